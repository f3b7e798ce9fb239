#pragma once

#include "framework/Prelude.h"

namespace tuvo {

enum class AtlasType { Main, Shop, MiniGame };

// Knows which sprite atlas holds an item's icon. The answers are for `Sprite::Atlas`.
class WindowAtlasManager : public Behaviour {
public:
    static inline Ref<WindowAtlasManager> Instance;

    void Describe(Fields& fields) override;

    const std::string& GetByType(AtlasType type) const;
    const std::string& GetByItemId(int id) const;
    const std::string& GetByItem(const auto& dropItem) const { return GetByItemId(dropItem.ID); }

private:
    void OnCreate() override { Instance = this; }

    std::string MainAtlas = "Main";
    std::string ShopAtlas = "Shop";
    std::string MiniGameAtlas = "MiniGame";
};

}  // namespace tuvo
