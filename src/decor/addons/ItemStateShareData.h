#pragma once

#include "ui/WindowBase.h"

namespace tuvo {

class BaseGameState;

// The data of the actions that open the wardrobe or a room's decoration on one item, or failing that on a category,
// and that say where to go back to afterwards.
template <class I, class C>
struct ItemStateShareData {
    static constexpr int NoLevel = -1;

    ItemStateShareData(std::shared_ptr<I> item, C* category) : ItemStateShareData(item, category, nullptr, 0) {}
    ItemStateShareData(std::shared_ptr<I> item, C* category, BaseGameState* returnState, int level = NoLevel)
        : Item(std::move(item)), Category(category), ReturnToState(returnState), ReturnToLevel(level) {}
    ItemStateShareData(std::shared_ptr<I> item, C* category, BaseGameState* returnState, Ref<WindowBase> window)
        : ItemStateShareData(item, category, returnState) {
        ReturnToOpenWindow = window;
    }

    std::shared_ptr<I> Item;
    C* Category;
    BaseGameState* ReturnToState;
    int ReturnToLevel;
    Ref<WindowBase> ReturnToOpenWindow;
};

class RoomItem;
class RoomItemCategory;
class WardrobeItem;
class WardrobeItemCategory;

using RoomShareData = ItemStateShareData<RoomItem, RoomItemCategory>;
using WardrobeShareData = ItemStateShareData<WardrobeItem, WardrobeItemCategory>;

}  // namespace tuvo
