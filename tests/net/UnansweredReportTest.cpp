/*
 * Keeps acts reported to a host in UserPrefs until the host's answer names them, and checks what
 * stays after each step. Add appends an act to the report of its host, Kept gives the report that
 * waits first, KeptAt gives the acts of one host, and Answered strikes out what the answered
 * report lists. The cases share nothing but the preferences, which are cleared before each one.
 */
#include "net/UnansweredReport.h"

#include <gmock/gmock.h>

#include "engine/storage/KeyValueStore.h"
#include "net/messages/OnlineFarm.h"
#include "net/messages/PetWorld.h"
#include "net/messages/Protocol.h"

namespace tuvo {
namespace {

// Only land and planting time vary, as these two tell one steal from another in the cases below;
// the crop id is the same throughout.
Cmd::PetOpInfo Steal(int land, const char* plantTime) {
    return {.opType = Cmd::PetOpType::P_FARM,
            .farmInfo = Cmd::PetLandInfo{
                .id = land, .isHasBuild = true, .build = Cmd::PetBuildInfo{.id = 994001, .plantTime = plantTime}}};
}

// No report gives an empty list, so a missing report fails a comparison instead of being
// dereferenced. Each act must carry farmInfo, as those from Steal do.
std::vector<int> Lands(const std::optional<Cmd::PetOpList>& kept) {
    std::vector<int> lands;
    if (kept) {
        for (const Cmd::PetOpInfo& steal : kept->lists) lands.push_back(steal.farmInfo->id);
    }
    return lands;
}

class UnansweredReportTest : public testing::Test {
protected:
    void SetUp() override {
        UserPrefs::Clear();
        KeyValueStore::Instance().Commit();
    }

    UnansweredReport<Cmd::PetOpList> Steals{"Unanswered"};
};

TEST_F(UnansweredReportTest, WhatIsAnsweredGoesAndWhatCameSinceStays) {
    EXPECT_FALSE(Steals.Kept());
    Steals.Add(77, Steal(1, "100"));
    Steals.Add(77, Steal(2, "200"));
    // A copy, taken before the third steal is added: it goes on listing lands 1 and 2 while the
    // store grows to three.
    const Cmd::PetOpList sent = *Steals.Kept();
    EXPECT_EQ(sent.visitId, 77);
    Steals.Add(77, Steal(3, "300"));
    // The answer to a report of another host, or to none, leaves everything.
    Steals.Answered({.visitId = 78, .lists = sent.lists});
    EXPECT_THAT(Lands(Steals.Kept()), testing::ElementsAre(1, 2, 3));

    Steals.Answered(sent);
    // Lands 1 and 2 were in the copy and go; land 3 was added after it was taken and has had no
    // answer yet.
    EXPECT_THAT(Lands(Steals.Kept()), testing::ElementsAre(3));
    // The same land with another crop is another steal.
    Steals.Answered({.visitId = 77, .lists = {Steal(3, "301")}});
    EXPECT_THAT(Lands(Steals.Kept()), testing::ElementsAre(3));
    Steals.Answered({.visitId = 77, .lists = {Steal(3, "300")}});
    EXPECT_FALSE(Steals.Kept());
    // With the last act gone the key itself goes too, not just its contents.
    EXPECT_FALSE(UserPrefs::HasKey("Unanswered"));
}

// Each host's acts wait in a report of their own, the first host's first, until each is answered; the one report that
// an earlier version stored is read as the first.
TEST_F(UnansweredReportTest, EachHostKeepsItsOwnReportAndADamagedValueIsNone) {
    Steals.Add(77, Steal(1, "100"));
    Steals.Add(78, Steal(2, "200"));
    // This joins the report that host 77 already has, so 77 stays ahead of 78 and lists lands 1
    // and 3.
    Steals.Add(77, Steal(3, "300"));
    EXPECT_EQ(Steals.Kept()->visitId, 77);
    EXPECT_THAT(Lands(Steals.Kept()), testing::ElementsAre(1, 3));
    EXPECT_THAT(Lands(Cmd::PetOpList{.lists = Steals.KeptAt(78)}), testing::ElementsAre(2));
    EXPECT_TRUE(Steals.KeptAt(79).empty());
    Steals.Answered(*Steals.Kept());
    EXPECT_EQ(Steals.Kept()->visitId, 78);
    EXPECT_TRUE(Steals.KeptAt(77).empty());

    // A lone report is stored here, not a list of them. The Add for host 80 must read it first and
    // queue behind it, or the steal on land 4 would be lost.
    UserPrefs::SetString("Unanswered", Records::ToJson(Cmd::PetOpList{.visitId = 79, .lists = {Steal(4, "400")}}));
    Steals.Add(80, Steal(5, "500"));
    EXPECT_EQ(Steals.Kept()->visitId, 79);
    EXPECT_THAT(Lands(Steals.Kept()), testing::ElementsAre(4));
    EXPECT_THAT(Lands(Cmd::PetOpList{.lists = Steals.KeptAt(80)}), testing::ElementsAre(5));

    // Broken text, a cut-off object, a number too long for 64 bits, and well-formed reports that
    // name no host, alone and in a list: each reads as no report.
    for (const char* garbage :
         {"\xff<&%s", "{\"visitId\":", "-99999999999999999999", "{\"lists\":[]}", "[{\"lists\":[]}]"}) {
        UserPrefs::SetString("Unanswered", garbage);
        EXPECT_FALSE(Steals.Kept()) << garbage;
    }
}

// What is kept is what goes on the wire again: the message comes back from the store whole.
TEST_F(UnansweredReportTest, AFarmReportComesBackFromTheStoreWhole) {
    UnansweredReport<Cmd::FarmOpInfoList> operations{"Operations"};
    const Cmd::FarmOpInfo steal{.land = Cmd::LandInfo{.id = 4,
                                                      .isHasCrop = true,
                                                      .crop = Cmd::CropInfo{.id = 994001,
                                                                            .plantTime = "1893456000",
                                                                            .states = {Cmd::CropBuff::Insects}}},
                                .opType = Cmd::FarmOpType::steal};
    operations.Add(1000000011, steal);
    const auto kept = operations.Kept();
    ASSERT_TRUE(kept);
    // Comparing the serialized bytes covers whatever the message sends, nested crop and states
    // included, so a field lost in the store would show.
    EXPECT_EQ(Protocol::ProtoBufSerialize(*kept),
              Protocol::ProtoBufSerialize(Cmd::FarmOpInfoList{.visitId = 1000000011, .lists = {steal}}));
}

}  // namespace
}  // namespace tuvo
