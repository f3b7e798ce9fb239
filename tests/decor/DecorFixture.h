#pragma once

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "decor/addons/AddOnManager.h"
#include "decor/rooms/RoomEditController.h"
#include "decor/rooms/RoomItemManager.h"
#include "decor/wardrobe/WardrobeEditController.h"
#include "decor/wardrobe/WardrobeItemManager.h"
#include "support/GameFixture.h"

namespace tuvo {

// A new game on the terrace, with short ways to its furniture and clothes.
class DecorFixture : public GameFixture {
protected:
    static constexpr int Cap = 9101001, StrawHat = 9101002, PartyHat = 9101003, TopHat = 9101004;
    static constexpr int BowTie = 9101201, Shirt = 9101301, Hero = 9101401;
    static constexpr int DefaultBed = 9246101, CloudBed = 9246102, CastleBed = 9246103;

    void SetUp() override {
        GameFixture::SetUp();
        NewGame();
    }

    static AddOnManager& AddOns() { return *Main::Instance->AddOnManager; }
    static WardrobeItemManager& Clothes() { return *Main::Instance->WardrobeItemManager; }
    static RoomItemManager& Furniture() { return *Main::Instance->RoomItemManager; }
    static WardrobeEditController& Wardrobe() { return *Main::Instance->WardrobeEditController; }
    static RoomEditController& Decorator() { return *Main::Instance->RoomEditController; }
    static AddOnStock Stored() { return Main::Instance->UserManager->LoadAddOnStock(); }
    static AddOnItemState StateOf(int id) { return AddOns().GetAddOn(id)->State; }

    // Starts over from this stock, as after a restore.
    static void Restore(const AddOnStock& stock) {
        AddOns().Init(&stock);
        Clothes().Setup();
        Furniture().Setup();
        Wardrobe().Init();
        Decorator().Init();
    }

    // The stored ids of the clothes that are worn, bar the fur.
    static std::vector<int> Worn() {
        std::vector<int> ids = Stored().EnabledItems;
        std::erase_if(ids, [](int id) { return id / 100000 != 91; });
        return ids;
    }
};

}  // namespace tuvo
