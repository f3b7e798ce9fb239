/*
 * Turns catalogue add-ons into wardrobe items, each paired with the slot item for its category.
 * CreateItem builds a costume from four parts and wraps those parts as items of their own, while
 * the other categories get a single slot item. A missing add-on leads to an empty slot item of the
 * matching kind, so callers get an object to work with even when nothing is worn.
 */
#include "decor/wardrobe/WardrobeItemFactory.h"

#include "decor/slots/ClothingSlotItems.h"

namespace tuvo {
namespace {

using Category = WardrobeItemCategory;

constexpr const char* RES_PATH = "Tuvo/";
constexpr const char* MAT_PATH = "Tuvo/Materials/";

template <class Kind, class EmptyKind>
std::shared_ptr<SlotItem> Garment(const AddOnPtr& addOn) {
    // The empty kind keeps the category's type, so wearing no hat is still told apart from wearing
    // no tie.
    if (!addOn) return std::make_shared<EmptyKind>();
    return std::make_shared<Kind>(addOn->Id(), addOn->ResourcePath(), addOn->MaterialPath());
}

// The catalogue gives a costume's parts as ids in text; anything else leaves the part empty.
template <class Kind, class EmptyKind>
std::shared_ptr<Kind> CostumePart(const std::string& text) {
    const std::optional<int> id = ParseInt(text);
    if (!id) return std::make_shared<EmptyKind>();
    // The text serves as both id and file name: "123" gives id 123, "Tuvo/123" and
    // "Tuvo/Materials/123".
    return std::make_shared<Kind>(*id, RES_PATH + text, MAT_PATH + text);
}

std::shared_ptr<CostumeSlotItem> Costume(const AddOnPtr& addOn) {
    if (!addOn) return std::make_shared<EmptyCostumeSlotItem>();
    return std::make_shared<CostumeSlotItem>(
        addOn->Id(), CostumePart<DressSlotItem, EmptyDressSlotItem>(addOn->CostumeDressPath()),
        CostumePart<HeadwearSlotItem, EmptyHeadwearSlotItem>(addOn->CostumeHeadWearPath()),
        CostumePart<EyewearSlotItem, EmptyEyewearSlotItem>(addOn->CostumeEyeWearPath()),
        CostumePart<TieSlotItem, EmptyTieSlotItem>(addOn->CostumeTiePath()));
}

Outfit PartItems(const CostumeSlotItem& costume) {
    const auto part = [](Category* category, std::shared_ptr<SlotItem> slot) {
        // Every part gets an AddOnSubItem of its own. The item manager sets the state of these
        // parts when the costume is worn, and that must not reach the other parts or a catalogue
        // add-on.
        return std::pair(category, std::make_shared<WardrobeItem>(category, std::make_shared<AddOnSubItem>(), slot));
    };
    return {part(Category::Headwear, costume.HeadWearSlotItem), part(Category::Eyewear, costume.EyewearSlotItem),
            part(Category::Tie, costume.TieSlotItem), part(Category::Dress, costume.DressSlotItem)};
}

std::shared_ptr<SlotItem> SingleSlotItem(const Category* category, const AddOnPtr& addOn) {
    if (category == Category::Headwear) return Garment<HeadwearSlotItem, EmptyHeadwearSlotItem>(addOn);
    if (category == Category::Eyewear) return Garment<EyewearSlotItem, EmptyEyewearSlotItem>(addOn);
    if (category == Category::Tie) return Garment<TieSlotItem, EmptyTieSlotItem>(addOn);
    if (category == Category::Dress) return Garment<DressSlotItem, EmptyDressSlotItem>(addOn);
    // Whatever is not one of the four garments ends here as a fur. The add-on must not be null,
    // since a fur has no empty kind.
    return std::make_shared<FurSlotItem>(addOn->Id(), addOn->ResourcePath(), addOn->MaterialPath());
}

}  // namespace

std::shared_ptr<WardrobeItem> WardrobeItemFactory::CreateItem(WardrobeItemCategory* category, const AddOnPtr& addOn) {
    if (category == Category::Costume) {
        const std::shared_ptr<CostumeSlotItem> costume = Costume(addOn);
        // PartItems runs for the empty costume as well, so that item also carries an entry for
        // each of the four categories.
        return std::make_shared<WardrobeItem>(category, addOn, costume, PartItems(*costume));
    }
    return std::make_shared<WardrobeItem>(category, addOn, SingleSlotItem(category, addOn));
}

}  // namespace tuvo
