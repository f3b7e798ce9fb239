#pragma once

#include "data/tables/TableID.h"
#include "framework/Prelude.h"

// Mini-games, photos and travel.
namespace tuvo {

// Timings of a whack-a-mole effect.
struct DadishueffectTable {
    static constexpr TableID Table = TableID::DadishueffectTableID;

    int ID = 0;
    int preposetime = 0;
    int hittime = 0;
    int backtime = 0;

    void Describe(Fields& fields);
};

// A character for camera photos.
struct ArphotographTable {
    static constexpr TableID Table = TableID::ArphotographTableID;

    int ID = 0;
    std::string Name;
    int BoneID = 0;
    std::string SkinID;
    std::string SkinID1;
    std::string SkinID2;
    std::string SkinID3;
    std::string SkinID4;
    std::string SkinID5;
    std::string SkinID6;
    int Price = 0;

    void Describe(Fields& fields);
};

// A mini-game.
struct MinigameTable {
    static constexpr TableID Table = TableID::MinigameTableID;

    int Id = 0;
    std::string Name;
    int ColdTime = 0;
    int EffectTime = 0;
    int ItemBuyType = 0;
    int ItemPrice = 0;
    int ReviveBuyType = 0;
    int RevivePrice = 0;

    void Describe(Fields& fields);
};

// A photo frame.
struct PhotoFrameTable {
    static constexpr TableID Table = TableID::PhotoFrameTableID;

    int ID = 0;
    std::string IconID;
    std::string PicID;

    void Describe(Fields& fields);
};

// A travel photo.
struct TravelPhotoTable {
    static constexpr TableID Table = TableID::TravelPhotoTableID;

    int ID = 0;
    int RoleType = 0;
    std::string Name;
    std::string Icon;

    void Describe(Fields& fields);
};

// The reward for collecting as many photos as the id says.
struct TravelRewardTable {
    static constexpr TableID Table = TableID::TravelRewardTableID;

    int ID = 0;
    int Reward_ID = 0;
    int Reward_Num = 0;

    void Describe(Fields& fields);
};

}  // namespace tuvo
