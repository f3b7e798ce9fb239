#pragma once

#include "framework/Prelude.h"
#include "framework/Singleton.h"

namespace tuvo {

// The popup about the official account. Each place shows it once a day and a run, and three times in all.
class GongZhongManager : public Singleton<GongZhongManager> {
public:
    enum class GZType { Common, Bedroom, Pet };

    bool CanShow(GZType type);
    void Show(GZType type);

private:
    std::map<GZType, bool> canShowDict;
};

constexpr std::string_view EnumNames(GongZhongManager::GZType) { return "Common Bedroom Pet"; }

}  // namespace tuvo
