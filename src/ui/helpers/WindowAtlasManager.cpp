/*
 * Picks one of three atlas names by type or by item id; an id that is neither a mini-game item nor
 * food gets the main atlas.
 */
#include "ui/helpers/WindowAtlasManager.h"

#include "economy/ItemId.h"

namespace tuvo {

static constexpr int FirstMiniGameItem = 990005;
static constexpr int LastMiniGameItem = 990009;

REGISTER_BEHAVIOUR(WindowAtlasManager);

void WindowAtlasManager::Describe(Fields& fields) {
    fields.Add("MainAtlas", MainAtlas).Add("ShopAtlas", ShopAtlas).Add("MiniGameAtlas", MiniGameAtlas);
}

const std::string& WindowAtlasManager::GetByType(AtlasType type) const {
    return type == AtlasType::MiniGame ? MiniGameAtlas : type == AtlasType::Shop ? ShopAtlas : MainAtlas;
}

const std::string& WindowAtlasManager::GetByItemId(int id) const {
    // Both ends belong to the range, and it is tested before food.
    if (id >= FirstMiniGameItem && id <= LastMiniGameItem) return MiniGameAtlas;
    return ItemId::IsFood(id) ? ShopAtlas : MainAtlas;
}

}  // namespace tuvo
