#pragma once

#include "decor/slots/SlotItem.h"

namespace engine {
class Material;
class ModelRenderer;
}  // namespace engine

namespace tuvo {

class CharacterData;
class TuvoSlotController;

// A garment: a model that follows the pet's bones.
class MeshSlotItem : public SlotItem {
public:
    using SlotItem::SlotItem;

    // Builds the garment on the pet and answers its object; null when there is nothing to show.
    virtual Ref<SceneObject> UpdateSlot(CharacterData& characterData, TuvoSlotController& tuvoSlotController) const;

protected:
    using Materials = std::vector<std::shared_ptr<Material>>;

    virtual Ref<ModelRenderer>& RendererIn(CharacterData& characterData) const = 0;
    virtual Materials LoadMaterials() const;
};

class HeadwearSlotItem : public MeshSlotItem {
public:
    using MeshSlotItem::MeshSlotItem;

private:
    Ref<ModelRenderer>& RendererIn(CharacterData& characterData) const override;
    Materials LoadMaterials() const override;
};

class EyewearSlotItem : public MeshSlotItem {
public:
    using MeshSlotItem::MeshSlotItem;

private:
    Ref<ModelRenderer>& RendererIn(CharacterData& characterData) const override;
};

class TieSlotItem : public MeshSlotItem {
public:
    using MeshSlotItem::MeshSlotItem;

private:
    Ref<ModelRenderer>& RendererIn(CharacterData& characterData) const override;
};

// The pet's whole body below the neck, wearing a dress. Without the dress's model it is the bare body.
class DressSlotItem : public MeshSlotItem {
public:
    using MeshSlotItem::MeshSlotItem;

    Ref<SceneObject> UpdateSlot(CharacterData& characterData, TuvoSlotController& tuvoSlotController) const override;

private:
    Ref<ModelRenderer>& RendererIn(CharacterData& characterData) const override;
    Materials LoadMaterials() const override;
};

// Colours the head and the eyelids.
class FurSlotItem : public SlotItem {
public:
    using SlotItem::SlotItem;

    void UpdateSlot(CharacterData& characterData) const;
};

// Four garments that are worn together.
class CostumeSlotItem : public SlotItem {
public:
    CostumeSlotItem(int id, std::shared_ptr<tuvo::DressSlotItem> dress, std::shared_ptr<HeadwearSlotItem> headwear,
                    std::shared_ptr<tuvo::EyewearSlotItem> eyewear, std::shared_ptr<tuvo::TieSlotItem> tie);

    std::shared_ptr<tuvo::DressSlotItem> DressSlotItem;
    std::shared_ptr<HeadwearSlotItem> HeadWearSlotItem;
    std::shared_ptr<tuvo::EyewearSlotItem> EyewearSlotItem;
    std::shared_ptr<tuvo::TieSlotItem> TieSlotItem;
};

struct EmptyHeadwearSlotItem : HeadwearSlotItem, EmptySlotItem {
    EmptyHeadwearSlotItem() : HeadwearSlotItem(-11) {}
};

struct EmptyEyewearSlotItem : EyewearSlotItem, EmptySlotItem {
    EmptyEyewearSlotItem() : EyewearSlotItem(-12) {}
};

struct EmptyTieSlotItem : TieSlotItem, EmptySlotItem {
    EmptyTieSlotItem() : TieSlotItem(-13) {}
};

struct EmptyDressSlotItem : DressSlotItem, EmptySlotItem {
    EmptyDressSlotItem() : DressSlotItem(-14) {}
};

struct EmptyCostumeSlotItem : CostumeSlotItem, EmptySlotItem {
    EmptyCostumeSlotItem();
};

}  // namespace tuvo
