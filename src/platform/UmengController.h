#pragma once

#include "core/PublishAttr.h"
#include "minigames/common/MiniGameManager.h"
#include "platform/UmengEvents.h"

namespace tuvo {

// One entry of a channel list.
struct ChannelItem {
    std::string Name;
    std::string Macro;

    ChannelItem(std::string name, std::string macro) : Name(std::move(name)), Macro(std::move(macro)) {}
};

// Reports to the analytics kit, and knows the channels that the game is published on.
class UmengController : public UmengEvents {
public:
    // The package's channel once the kit has started.
    static inline std::string Channel = "vornapix";
    // The package id that the partners' packages extend.
    static constexpr const char* defaultPack = "com.vornapix.tuvo";
    // The channel symbols that key the channel table.
    static constexpr const char* Free = "FREE";
    static constexpr const char* MM = "MM";
    static constexpr const char* Jidi = "JIDI";
    static constexpr const char* WoShop = "WOSHOP";
    static constexpr const char* Egame = "EGAME";
    static constexpr const char* FourThree = "FOURTHREE";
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
