/*
 * Checks that a described struct is written to XML and JSON in a fixed form and read back
 * unchanged. Farm and Plot name their members in Describe, which serves writing and reading alike,
 * and their defaulted equality lets a test compare whole records. Sample is shared by the tests of
 * the stored form and the round trip.
 */
#include "engine/storage/Records.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

enum class Crop { Wheat, Corn };
// The names stand in the order of the values. XML stores Corn by its name and JSON by its number
// 1, so reordering the values changes what stored JSON means.
constexpr std::string_view EnumNames(Crop) { return "Wheat Corn"; }

struct Plot {
    Crop Sown = Crop::Wheat;
    std::int64_t Since = 0;

    void Describe(Fields& fields) { fields.Add("Sown", Sown).Add("Since", Since); }
    bool operator==(const Plot&) const = default;
};

struct Farm {
    std::string Name = "new";
    bool Open = false;
    float Yield = 0;
    std::vector<int> Seeds = {1};
    std::vector<std::optional<Plot>> Plots = {};
    std::optional<DateTime> Visited = {};

    void Describe(Fields& fields) {
        fields.Add("Name", Name).Add("Open", Open).Add("Yield", Yield);
        fields.Add("Seeds", Seeds).Add("Plots", Plots).Add("Visited", Visited);
    }
    bool operator==(const Farm&) const = default;
};

// Since needs more than 32 bits. The empty Plot becomes a nil element or null, while the unset
// Visited is left out of the XML but written as null in JSON.
const Farm Sample{"<田 & \"地\">", true, 0.1f, {7, 8}, {Plot{Crop::Corn, 5'000'000'000}, std::nullopt}};

TEST(RecordsTest, XmlHasTheStoredForm) {
    EXPECT_EQ(Records::ToXml(Sample),
              R"(<?xml version="1.0" encoding="utf-16"?>)"
              R"(<Farm xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
              R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema">)"
              R"(<Name>&lt;田 &amp; "地"&gt;</Name><Open>true</Open><Yield>0.1</Yield>)"
              R"(<Seeds><int>7</int><int>8</int></Seeds>)"
              R"(<Plots><Plot><Sown>Corn</Sown><Since>5000000000</Since></Plot><Plot xsi:nil="true"/></Plots></Farm>)");
}

TEST(RecordsTest, JsonHasTheStoredForm) {
    EXPECT_EQ(Records::ToJson(Sample), R"({"Name":"<田 & \"地\">","Open":true,"Yield":0.1,"Seeds":[7,8],)"
                                       R"("Plots":[{"Sown":1,"Since":5000000000},null],"Visited":null})");
}

TEST(RecordsTest, BothReadBack) {
    // A new Farm holds "new" and {1}, so the empty name and lists show that reading replaces a
    // default, and the last Farm shows that {1} does not grow to {1, 1}.
    for (const Farm& farm : {Sample, Farm{" ", false, 0, {}, {}, DateTime::From(2030, 1, 7, 9)}, Farm{""}}) {
        EXPECT_EQ(Records::FromXml<Farm>(Records::ToXml(farm)), farm);
        EXPECT_EQ(Records::FromJson<Farm>(Records::ToJson(farm)), farm);
    }
}

TEST(RecordsTest, MissingMembersKeepDefaultsAndBadTextsGiveNothing) {
    EXPECT_EQ(Records::FromXml<Farm>("<Farm>\n  <Later>1</Later>\n</Farm>"), Farm());
    EXPECT_EQ(Records::FromJson<Farm>(R"({"Later": 1})"), Farm());
    for (const char* xml : {"", "<Farm>", "<Plot/>", "<Farm><Seeds><int>x</int></Seeds></Farm>"}) {
        EXPECT_EQ(Records::FromXml<Farm>(xml), std::nullopt) << xml;
    }
    // 9999999999 does not fit an int, and one bad element rejects the whole record, not just its
    // list.
    for (const char* json : {"", "{", "null", "[]", R"({"Seeds": 3})", R"({"Seeds": [9999999999]})"}) {
        EXPECT_EQ(Records::FromJson<Farm>(json), std::nullopt) << json;
    }
}

}  // namespace
}  // namespace engine
