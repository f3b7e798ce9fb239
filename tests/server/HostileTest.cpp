#include <chrono>

#include "net/messages/MiniGames.h"
#include "net/messages/PetWorld.h"
#include "net/messages/Protocol.h"
#include "server/ServerFixture.h"

// Requests that the game would never send, but that are sound messages all the same.
namespace tuvo {
namespace {

using Cmd::Status;

using HostileTest = ServerFixture;

// One thread answers every player, so a command whose work grows faster than its list would keep them all waiting.
TEST_F(HostileTest, AnswersTheLongestListsAsFastAsItReadsThem) {
    Cmd::PetInfo world;
    world.roles = "";
    for (int land = 0; land < 60'000; ++land) world.farmInfo.push_back({land, true, Cmd::PetBuildInfo{1, "1"}});
    const std::string worldBackup = Protocol::ProtoBufSerialize(Cmd::UploadPetInfo{"7", world});
    Cmd::PetOpList steals{"8", 7};
    for (int land = 40'000; land-- > 0;) {
        steals.lists.push_back({Cmd::PetOpType::P_FARM, Cmd::PetLandInfo{land, true, Cmd::PetBuildInfo{1, "1"}}});
    }
    Cmd::StartGameChallenge challenge{"8", Cmd::MiniGameType::G_FRUIT, 5};
    challenge.friendIds.assign(100'000, 1001);

    const struct {
        const char* path;
        std::string body;
    } cases[] = {{"pet_bak", worldBackup},
                 {"pet_bak", worldBackup},
                 {"pet_op", Protocol::ProtoBufSerialize(steals)},
                 {"game_challenge", Protocol::ProtoBufSerialize(challenge)}};
    for (const auto& [path, body] : cases) {
        ASSERT_LT(body.size(), 1u << 20);
        const auto start = std::chrono::steady_clock::now();
        const auto reply = Fetch(path, body);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(reply) << path;
        EXPECT_NE(Protocol::ProtoBufDeserialize<Cmd::Default_out>(*reply).status, Status::FAILURE) << path;
        EXPECT_LT(took.count(), 1.5) << path;
    }
}

}  // namespace
}  // namespace tuvo
