#pragma once

#include "data/tables/TableID.h"
#include "framework/Prelude.h"

// Levels, names, daily rewards and general settings.
namespace tuvo {

// A tip text.
struct TipsTable {
    static constexpr TableID Table = TableID::TipsTableID;

    int Id = 0;
    int Type = 0;
    std::string Titlename;
    std::string Contentone;
    std::string Contenttwo;
    int Tipstype = 0;
    std::string Buttoncontent;

    void Describe(Fields& fields);
};

// A level, from 1 without gaps. `needexp` is the total experience at which it is completed.
struct RoleLvupTable {
    static constexpr TableID Table = TableID::RoleLvupTableID;

    int lv = 0;
    int needexp = 0;
    int Type1 = 0;
    int ID1 = 0;
    std::string Name1;
    int Num1 = 0;
    std::string Icon1;
    int Type2 = 0;
    int ID2 = 0;
    std::string Name2;
    int Num2 = 0;
    std::string Icon2;
    int Type3 = 0;
    int ID3 = 0;
    std::string Name3;
    int Num3 = 0;
    std::string Icon3;

    void Describe(Fields& fields);
};

// A word that no name may hold; ids run from 1 without gaps.
struct SensitiveWordsTable {
    static constexpr TableID Table = TableID::SensitiveWordsTableID;

    int Id = 0;
    std::string content;

    void Describe(Fields& fields);
};

// A name to offer; ids run from 1 without gaps.
struct RandomNameTable {
    static constexpr TableID Table = TableID::RandomNameTableID;

    int Id = 0;
    std::string content;

    void Describe(Fields& fields);
};

// A sign-in reward; the id is cycle * 100 + day.
struct SignInTable {
    static constexpr TableID Table = TableID::SignInTableID;

    int Id = 0;
    int propsId = 0;
    int propsNum = 0;
    std::string iconId;

    void Describe(Fields& fields);
};

// A general setting.
struct ConfigTable {
    static constexpr TableID Table = TableID::ConfigTableID;

    int ID = 0;
    std::string Str;
    int Num = 0;

    void Describe(Fields& fields);
};

// A daily task.
struct DailyTaskTable {
    static constexpr TableID Table = TableID::DailyTaskTableID;

    int ID = 0;
    int Level = 0;
    std::string Name;
    int Target = 0;
    int TargetNum = 0;
    std::string Icon;

    void Describe(Fields& fields);
};

}  // namespace tuvo
