/*
 * Reads an add-on's properties from its catalogue row at each call and derives a few texts from
 * them. The row is held by a bare pointer and must outlive the add-on; state and stock belong to
 * the object itself.
 */
#include "decor/addons/AddOnItem.h"

#include "data/tables/ItemTables.h"
#include "framework/Assert.h"

namespace tuvo {

// The catalogue getters all pass through here, so calling one on an AddOnSubItem, which has no
// row, trips the assertion.
const DecorationTable& AddOnItem::Row() const {
    Assert::State(m_row, "A costume's part has no row in the catalogue");
    return *m_row;
}

void AddOnItem::SetStock(int stock) {
    Assert::IsTrue(stock >= 0, "stock must be >= 0");
    m_stock = stock;
}

int AddOnItem::Id() const { return Row().Id; }
const std::string& AddOnItem::Name() const { return Row().Name; }
const std::string& AddOnItem::Description() const { return Row().Description; }
int AddOnItem::Category() const { return Row().Category; }
int AddOnItem::Position() const { return Row().Position; }
std::string AddOnItem::Icon() const { return Format("addon_{}", Id()); }

// Just the value 1 counts as yes; an empty cell is read as 0 and means no.
bool AddOnItem::IsBuy() const { return Row().Isbuy == 1; }
int AddOnItem::PriceType() const { return Row().Buytype; }
int AddOnItem::Price() const { return Row().Price; }
int AddOnItem::UnlockType() const { return Row().Unlocktype; }
int AddOnItem::UnlockLevel() const { return Row().UnlockLevel; }
int AddOnItem::DirctPriceType() const { return Row().Directbuy; }
int AddOnItem::UnlockPrice() const { return Row().Directprice; }
int AddOnItem::Booster() const { return Row().Booster; }
// Dividing by 10.0 keeps the fraction, and the g format drops trailing zeros: 15 gives "+1.5" and
// 20 gives "+2".
std::string AddOnItem::BoosterText() const { return Format("+{:.7g}", Booster() / 10.0); }

const std::string& AddOnItem::ResourcePath() const { return Row().Resource; }
const std::string& AddOnItem::MaterialPath() const { return Row().MaterialResource; }
const std::string& AddOnItem::CostumeHeadWearPath() const { return Row().HeadResource; }
const std::string& AddOnItem::CostumeEyeWearPath() const { return Row().EyeResource; }
const std::string& AddOnItem::CostumeTiePath() const { return Row().TieResource; }
const std::string& AddOnItem::CostumeDressPath() const { return Row().DressResource; }

std::string AddOnItem::ToString() const {
    return Format("[AddOnItem: Id={0}, Name={1}, Description={2}]", Id(), Name(), Description());
}

// Overridden because the base version reads the row.
std::string AddOnSubItem::ToString() const { return Format("[AddOnSubItem: State={0}]", tuvo::ToString(State)); }

std::string ToString(AddOnItemState state) {
    // The names follow the order of AddOnItemState, so a new state needs its name at the same
    // place. A value past the end makes at() throw.
    return std::array{"NotBought", "Ready", "Enabled"}.at(static_cast<int>(state));
}

}  // namespace tuvo
