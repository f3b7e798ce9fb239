/*
 * Rolls drop tables thousands of times against a few hand-made groups and compares the share of
 * each outcome with the expected one. The seed is set anew for each table, so a failure repeats
 * and no case depends on the one before.
 */
#include "progression/rewards/DropManager.h"

#include <gmock/gmock.h>

#include "data/tables/TableManager.h"

namespace tuvo {
namespace {

const std::vector<SubdropTable> Groups{
    {1, 4, {11, 0}, {10, 5}, {}},
    {2, 4, {12, 11}, {1, 20}, {}},
    {3, 1, {13, 0, 14}, {3, 9, 4}, {9000, 5000, 1000}},
    {4, 2, {15}, {1}, {}},
};

// How often each outcome, written as "item:count ...", comes up in a hundred rolls.
std::map<std::string, double> Percentages(const DropTable& drop) {
    constexpr int Rolls = 5000;
    DropManager drops;
    drops.Init(Groups);
    Random::Seed(1);
    std::map<std::string, double> outcomes;
    for (int roll = 0; roll < Rolls; ++roll) {
        std::string text;
        for (const auto& item : drops.GetDrop(drop)) text += Format("{}:{} ", item.ID, item.Num);
        outcomes[std::string(Trim(text))] += 100.0 / Rolls;
    }
    return outcomes;
}

TEST(DropManagerTest, EachAlgorithmGivesItsOutcomesAtTheirOdds) {
    // In the first case 3000 of 10000 picks group 1, and 5000 picks group 3, whose weights of 9000
    // and 1000 split those 50 percent into 45 and 5. Entries for 0 take no share, and the 2000
    // left over gives nothing, hence 20.
    const std::pair<DropTable, std::map<std::string, double>> cases[] = {
        {{0, 1, 0, 0, {1, 0, 3}, {3000, 7000, 5000}}, {{"11:10", 30}, {"13:3", 45}, {"14:4", 5}, {"", 20}}},
        {{0, 2, 0, 0, {1, 2, 1}, {2500, 2500, 1000}}, {{"11:10", 25}, {"11:30 12:1", 25}, {"11:40 12:1", 50}}},
        {{0, 3, 2, 1, {2, 3}, {}}, {{"11:30 12:1 13:3 14:4", 50}, {"11:50 12:2 13:6 14:8", 50}}},
        {{0, 3, 0, 99, {2}, {}}, {{"12:1 11:20", 100}}},
        {{0, 4, 0, 0, {2, 99, 4, 1}, {}}, {{"12:1 11:30", 100}}},
        {{0, 5, 0, 0, {1}, {10000}}, {{"", 100}}},
    };
    for (const auto& [drop, expected] : cases) {
        SCOPED_TRACE(drop.algorithm);
        auto outcomes = Percentages(drop);
        EXPECT_EQ(outcomes.size(), expected.size());
        for (const auto& [outcome, percent] : expected) EXPECT_NEAR(outcomes[outcome], percent, 2.5) << outcome;
    }
}

}  // namespace
}  // namespace tuvo
