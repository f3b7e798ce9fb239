#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Marks the slot items that stand for wearing nothing.
class EmptySlotItem {};

// What an add-on shows, and how that is built in the scene. Models and materials are loaded by `Id`.
class SlotItem {
public:
    explicit SlotItem(int id, std::string resourcePath = {}, std::string materialPath = {})
        : Id(id), ResourcePath(std::move(resourcePath)), MaterialPath(std::move(materialPath)) {}
    virtual ~SlotItem() = default;

    int Id;  // negative for the empty kinds
    std::string ResourcePath;
    std::string MaterialPath;

    bool IsEmpty() const { return dynamic_cast<const EmptySlotItem*>(this) != nullptr; }
    std::string ToString() const;
};

}  // namespace tuvo
