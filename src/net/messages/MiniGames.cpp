/*
 * Field lists of the fruit game's two requests. An unset game_type is 0, which names no game, so
 * the sender has to set it.
 */
#include "net/messages/MiniGames.h"

#include "engine/core/Fields.h"

namespace tuvo::Cmd {

// Without a friend both friend fields stay 0 and are not written.
void UploadGameResult::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1)
        .Add("game_type", game_type, 2)
        .Add("my_score", my_score, 3)
        .Optional("friendId", friendId, 4)
        .Optional("friend_score", friend_score, 5)
        .Keep(unknown);
}

void StartGameChallenge::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1)
        .Add("game_type", game_type, 2)
        .Add("score", score, 3)
        .Add("friendIds", friendIds, 4)
        .Keep(unknown);
}

}  // namespace tuvo::Cmd
