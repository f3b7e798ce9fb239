#pragma once

#include "core/PublishAttr.h"
#include "minigames/MiniGameManager.h"
#include "platform/UmengEvents.h"

namespace tuvo {

// Reports to the analytics kit, and knows the channels that the game is published on.
class UmengController : public UmengEvents {
public:
    // The package's channel once the kit has started.
    static inline std::string Channel = "vornapix";
    // By channel symbol.
    static OrderedMap<std::string, PublishAttr> Channels();
    static std::string LevelName(MiniGameManager::Game game);

    // Starts the kit.
    UmengController(const std::string& appKey, const std::string& channel);

    void Event(const std::string& ev) const;
    void SetUserLevel(int level) const;
    void StartLevel(MiniGameManager::Game game) const;
    void FinishLevel(MiniGameManager::Game game) const;
    void FailLevel(MiniGameManager::Game game) const;
    // Real money.
    void Pay(double cash, int diamond) const;
    void Pay(double cash, const std::string& item, int amount) const;
    // Coins and diamonds.
    void Buy(const std::string& item, int amount, double price) const;
    void Use(const std::string& item, int amount, double price) const;
};

}  // namespace tuvo
