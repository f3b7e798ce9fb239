#include "ui/helpers/WindowAtlasManager.h"

namespace tuvo {

static constexpr int FirstMiniGameItem = 990005;
static constexpr int LastMiniGameItem = 990009;
static constexpr std::string_view FoodIdPrefix = "40";

REGISTER_BEHAVIOUR(WindowAtlasManager);

void WindowAtlasManager::Describe(Fields& fields) {
    fields.Add("MainAtlas", MainAtlas).Add("ShopAtlas", ShopAtlas).Add("MiniGameAtlas", MiniGameAtlas);
}

const std::string& WindowAtlasManager::GetByType(AtlasType type) const {
    return type == AtlasType::MiniGame ? MiniGameAtlas : type == AtlasType::Shop ? ShopAtlas : MainAtlas;
}

const std::string& WindowAtlasManager::GetByItemId(int id) const {
    if (id >= FirstMiniGameItem && id <= LastMiniGameItem) return MiniGameAtlas;
    return std::to_string(id).starts_with(FoodIdPrefix) ? ShopAtlas : MainAtlas;
}

}  // namespace tuvo
