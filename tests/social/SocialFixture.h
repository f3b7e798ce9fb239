#pragma once

#include "core/Main.h"
#include "support/PreparedReplies.h"

namespace tuvo {

// The running game, with a server that gives prepared replies and fails where it has none.
class SocialFixture : public PreparedRepliesFixture {
protected:
    void Start() {
        Play("include steps/quiet-world.play; include steps/new-game.play; wait 1");
        TakeRequests();
    }
};

}  // namespace tuvo
