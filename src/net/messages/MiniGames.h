#pragma once

#include "net/messages/Common.h"

// Results and challenges of the fruit game. Their replies are never read.
namespace tuvo::Cmd {

enum class MiniGameType { G_FRUIT = 1 };
constexpr std::string_view EnumNames(MiniGameType) { return "G_FRUIT=1"; }

struct UploadGameResult {
    Text mac{};
    MiniGameType game_type{};
    int my_score = 0;
    int friendId = 0;
    int friend_score = 0;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct StartGameChallenge {
    Text mac{};
    MiniGameType game_type{};
    int score = 0;
    std::vector<int> friendIds{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

}  // namespace tuvo::Cmd
