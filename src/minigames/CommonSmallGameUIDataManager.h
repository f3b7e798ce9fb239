#pragma once

#include "framework/Singleton.h"

namespace tuvo {

// What the running mini-game shares with its windows.
// TODO(minigames): score, revives and props.
class CommonSmallGameUIDataManager : public Singleton<CommonSmallGameUIDataManager> {
public:
    // A MiniGameManager::Game.
    int GameType = 0;
};

}  // namespace tuvo
