#include "engine/scene/Scenes.h"
#include "minigames/fruit/ThrowFruitManager.h"
#include "minigames/fruit/ThrowFruitWindow.h"
#include "support/GameFixture.h"

namespace tuvo {

class FruitTest : public GameFixture {};

TEST_F(FruitTest, AChallengeCarriesItsScoreOnlyAsJsonOfTheFruitGame) {
    const std::pair<const char*, int> cases[] = {
        {R"({"type":1,"score":24})", 24}, {R"({"type":2,"score":24})", 0}, {"", 0}, {"not json {", 0}};
    for (const auto& [json, score] : cases) EXPECT_EQ(ThrowFruitManager::ChallengeScore(json), score) << json;
}

TEST_F(FruitTest, ClosingTheGameLeavesNoFruitInTheAir) {
    NewGame();
    Play("tap FruitBtn; until window 3900; until visible FruitItemPref within 6; wait 0.2; tap CloseObj");
    // The next game counts down while the old fruit would still be falling.
    Play("until not window 3900; tap FruitBtn; until window 3900; wait 3.5");
    EXPECT_EQ(ThrowFruitManager::Instance().Heart, 3);
}

TEST_F(FruitTest, ThreeMissesEndTheGameWithTheScoreReached) {
    NewGame();
    Play("tap FruitBtn; until window 3900; until window 3903 within 70");
    EXPECT_LE(ThrowFruitManager::Instance().Heart, 0);
    Play("expect text \"分数: 0\"; tap GameDoneWindow/CloseBtn; until not window 3903");
    EXPECT_FALSE(ThrowFruitManager::Instance().IsNewGame());
}

}  // namespace tuvo
