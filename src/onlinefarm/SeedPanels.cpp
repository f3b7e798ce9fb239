/*
 * Runs the farm's seed bag strip, seed shop, land unlock window and short tips. A purchase goes
 * from a shop item to SeedShop::Buy, which takes the coins and puts one seed into the bag held by
 * FarmGameData; the strip shows it at its next UpdateViews. Bag items are filled by their place in
 * the sorted strip, shop items from table rows held by pointer. SeedBagWin::Init has to sort the
 * strip before it is filled or paged, and SeedShopWin::Build has to run before the shop has items
 * to refresh.
 */
#include "onlinefarm/SeedPanels.h"

#include <cmath>
#include <limits>

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "data/tables/TableManager.h"
#include "economy/PurchaseManager.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/ScrollView.h"
#include "framework/EventBus.h"
#include "onlinefarm/FarmGameControler.h"
#include "onlinefarm/FarmGameData.h"
#include "pet/MainGameLogic.h"
#include "ui/WindowManager.h"
#include "ui/helpers/CenterElements.h"

namespace tuvo {

REGISTER_BEHAVIOUR(BagItemView);
REGISTER_BEHAVIOUR(SeedBagWin);
REGISTER_BEHAVIOUR(ShopItemView);
REGISTER_BEHAVIOUR(SeedShopWin);
REGISTER_BEHAVIOUR(UnlockWin);
REGISTER_BEHAVIOUR(FarmTips);
REGISTER_BEHAVIOUR(FarmVisitWarnPanel);

namespace {

int PlayerLevel() { return Main::Instance->MainGameLogic->Level(); }
void Click() { AudioManager::PlayClick(); }

}  // namespace

void BagItemView::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("Name", Name).Add("Count", Count).Add("Icon", Icon);
}

// A null seed and a count of zero are treated alike: the item lets go of its seed and hides.
// Otherwise it keeps its own copy, which stays as it was until the next update.
void BagItemView::UpdateView(const Seed* seed) {
    if (seed && seed->Count > 0) {
        mSeed = *seed;
        Object().SetActive(true);
        Name->SetText(seed->Table->Name);
        Count->SetNumber(seed->Count);
        Icon->SetSpriteName("icon/" + seed->Table->Icon);
        return;
    }
    mSeed.reset();
    // The place is reset just on the change from shown to hidden, so an item already hidden is not
    // touched again.
    if (Object().ActiveSelf()) {
        Object().SetActive(false);
        Object().SetLocalPosition(Vec3(0));
    }
}

std::string BagItemView::getSprName() const { return Icon->SpriteName(); }

// The slot is the number at the end of the object's name: "BagItemView12" gives 12. A name with
// another beginning, or with no readable number, gives 0.
int BagItemView::Slot() const {
    constexpr std::string_view prefix = "BagItemView";
    const std::string& name = Object().Name;
    return name.starts_with(prefix) ? ParseInt(std::string_view(name).substr(prefix.size())).value_or(0) : 0;
}

void SeedBagWin::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("ItemViews", ItemViews)
        .Add("ScrollView", ScrollView)
        .Add("Grid", Grid)
        .Add("CenterOnChild", CenterOnChild)
        .Add("SeedPanel", SeedPanel)
        .Add("NoSeedPanel", NoSeedPanel)
        .Add("BtnLeft", BtnLeft)
        .Add("BtnRight", BtnRight)
        .Add("tween", tween);
    fields.Handler("OnCloseClick", this, &SeedBagWin::OnCloseClick)
        .Handler("OnButtonLeftClick", this, &SeedBagWin::OnButtonLeftClick)
        .Handler("OnButtonRightClick", this, &SeedBagWin::OnButtonRightClick)
        .Handler("OnBuySeedClick", this, &SeedBagWin::OnBuySeedClick);
}

void SeedBagWin::Init() {
    // Sorting by number and not by name puts 10 after 2. UpdateViews pairs the views with the
    // bag's seeds by index, and Page takes its neighbours from this order.
    std::ranges::sort(ItemViews, {}, [](const Ref<BagItemView>& item) { return item->Slot(); });
}

void SeedBagWin::OnBegin() { UpdateViews(true); }

// Fills the strip from the bag, lays it out, and if asked slides the items from their old places.
// Seeds beyond the number of item views are not shown.
void SeedBagWin::UpdateViews(bool isSmooth) {
    const SeedBag& bag = *FarmGameData::Instance().Bag;
    const bool any = !bag.IsEmpty();
    SeedPanel->SetActive(any);
    NoSeedPanel->SetActive(!any);
    std::vector<std::optional<Vec3>> before;
    for (int slot = 0; slot < std::ssize(ItemViews); ++slot) {
        SceneObject& item = ItemViews[slot]->Object();
        // The place must be noted before the item is updated, because hiding moves it to zero and
        // the grid then moves the rest. An item that was hidden has no old place to slide from.
        before.push_back(item.ActiveSelf() ? std::optional(item.LocalPosition()) : std::nullopt);
        ItemViews[slot]->UpdateView(slot < std::ssize(bag.Seeds) ? &bag.Seeds[slot] : nullptr);
    }
    Grid->Reposition();
    // Smoothly, the seeds that stay slide into their new places.
    for (int slot = 0; isSmooth && slot < std::ssize(ItemViews); ++slot) {
        SceneObject& item = ItemViews[slot]->Object();
        // Items now hidden, just shown or not moved stay where the grid put them.
        if (!item.ActiveSelf() || !before[slot] || *before[slot] == item.LocalPosition()) continue;
        const Vec3 to = item.LocalPosition();
        // The grid has already placed the item, so it is put back to its old spot for the tween to
        // start from there.
        item.SetLocalPosition(*before[slot]);
        Tween::LocalMove(item, to, 0.25f);
    }
    // The arrows appear from five kinds of seed on.
    const bool paging = bag.SeedTypeRealCount() >= 5;
    BtnLeft->SetActive(paging);
    BtnRight->SetActive(paging);
}

void SeedBagWin::Show() {
    showing = true;
    // Filled without sliding, as the strip comes in by its own tween.
    UpdateViews(false);
    // Centring stays off here; Page switches it on just around its own call.
    CenterOnChild->SetEnabled(false);
    Grid->Reposition();
    tween->PlayForward();
}

void SeedBagWin::OnCloseClick() {
    Click();
    tween->PlayReverse();
    // The window counts as closed from the click on, whether or not the closing tween has
    // finished.
    showing = false;
}

void SeedBagWin::OnBuySeedClick() {
    SeedShop::Instance().ShowWin(true);
    Click();
}

// Finds the item nearest the middle and centres its neighbour on the wanted side. The neighbour is
// the first candidate to the right or the last to the left, which relies on the sorted ItemViews.
void SeedBagWin::Page(Direction direction) {
    Click();
    // The item in the middle of the strip as the player sees it: at the start the strip rests at its left end, and
    // a drag moves it on, so the item centred last by an arrow may lie anywhere.
    const int axis = ScrollView->AxisIndex();
    const float middle = ScrollView->RestingOffset()[axis];
    int c = 0;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<BagItemView>& item : ItemViews) {
        if (!item->Object().ActiveSelf()) continue;
        const float distance = std::abs(ScrollView->PlaceOf(item->Object())[axis] - middle);
        // Of two items equally near, the one with the lower slot wins, as a later one must be
        // strictly nearer.
        if (distance < nearest) {
            nearest = distance;
            c = item->Slot();
        }
    }
    std::vector<Ref<BagItemView>> candidates;
    for (const Ref<BagItemView>& item : ItemViews) {
        const int slot = item->Slot();
        if (!item->Object().ActiveSelf()) continue;
        if (direction == Direction::Right ? slot > c : slot < c) candidates.push_back(item);
    }
    // Paging stops before the end of the strip. With slots 0 to 5 shown, right from 2 finds 3, 4
    // and 5 and centres 3, while right from 3 finds just two and does nothing. Left from 2 centres
    // 1, and left from 1 does nothing. An empty strip also ends here.
    const std::size_t needed = direction == Direction::Right ? 3 : 2;
    if (candidates.size() < needed) return;
    const Ref<BagItemView> target = direction == Direction::Right ? candidates.front() : candidates.back();
    CenterOnChild->SetEnabled(true);
    CenterOnChild->CenterOn(&target->Object());
    CenterOnChild->SetEnabled(false);
}

// Holds the strip still while a seed is pressed. IsSeedPressed has to be set by the time the
// routine first checks it, or scrolling comes straight back.
void SeedBagWin::InterruptScroll() {
    ScrollView->SetEnabled(false);
    StartRoutine("interrupt", ScrollOnRelease());
}

// The routine stops with the strip, so it may hold it by `this`.
Routine SeedBagWin::ScrollOnRelease() {
    co_await Until([this] { return !IsSeedPressed; });
    ScrollView->SetEnabled(true);
}

void ShopItemView::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("Name", Name)
        .Add("CostTime", CostTime)
        .Add("Price", Price)
        .Add("ItemNumHas", ItemNumHas)
        .Add("Earn", Earn)
        .Add("LockNeedLevel", LockNeedLevel)
        .Add("SeedSpr", SeedSpr)
        .Add("CostSpr", CostSpr)
        .Add("Bottom", Bottom)
        .Add("Strings", Strings)
        .Add("Plane", Plane)
        .Add("LockSpr", LockSpr)
        .Optional("PriceCenter", PriceCenter)
        .Add("HasCenter", HasCenter)
        .Add("EarnCenter", EarnCenter)
        .Add("Anim", Anim)
        .Add("BuyButton", BuyButton);
    fields.Handler("OnBtnClick", this, &ShopItemView::OnBtnClick);
}

// Keeps the address of the row, so the table must outlive the view. Nothing is drawn until
// UpdateView, which in turn does nothing without a row.
void ShopItemView::SetData(const FarmSeedTable& table) { _table = &table; }

void ShopItemView::UpdateView() {
    if (!_table) return;
    // A seed is sold from exactly its UnlockLevel on: level 5 is enough for an UnlockLevel of 5.
    const bool locked = PlayerLevel() < _table->UnlockLevel;
    BuyButton->SetActive(!locked);
    LockSpr->SetActive(locked);
    // A locked seed is a dark shadow of itself until its level comes.
    const Color tint = locked ? Color::Black().WithAlpha(1 - SATURATION) : Color::White();
    Plane->Tint = tint;
    SeedSpr->Tint = tint;
    LockNeedLevel->SetText(Format("{0}级", _table->UnlockLevel));
    Name->SetText(_table->Name);
    SeedSpr->SetSpriteName("icon/" + _table->Icon);
    CostTime->SetText(Format("{0}分钟", _table->Needtime));
    Price->SetNumber(_table->Price);
    // A seed the bag does not hold comes back as null and is shown as 0.
    const Seed* owned = FarmGameData::Instance().Bag->Get(_table->Id);
    ItemNumHas->SetNumber(owned ? owned->Count : 0);
    Earn->SetNumber(_table->Gain);
    // Centring follows after the numbers are set, so it works with the new texts. PriceCenter is
    // registered as optional and may be unset, unlike the other two.
    if (PriceCenter) PriceCenter->Center();
    EarnCenter->Center();
    HasCenter->Center();
    const bool odd = _table->Id % 2 != 0;
    Bottom->Object().SetLocalPosition({0, -160, 0});
    // Neighbouring ids mirror the bottom picture: 101 is drawn as it is, 102 flipped.
    Bottom->FlipX = !odd;
    constexpr std::array clear{101, 104, 105, 108, 109, 112};
    // For the listed ids Strings is made fully transparent rather than switched off: 101 gets
    // alpha 0, 102 gets 1.
    Strings->Tint = Color::White().WithAlpha(std::ranges::find(clear, _table->Id) != clear.end() ? 0.0f : 1.0f);
}

void ShopItemView::OnBtnClick() {
    if (!_table) return;
    Click();
    // A refused purchase leaves the item as it is. After a successful one the update brings the
    // new owned count.
    if (!SeedShop::Instance().Buy(*_table)) return;
    Anim->Restart();
    UpdateView();
}

void SeedShopWin::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("ToFruit", ToFruit)
        .Add("ToVege", ToVege)
        .Add("ToFruitSpr", ToFruitSpr)
        .Add("ToVegeSpr", ToVegeSpr)
        .Add("FruitKind", FruitKind)
        .Add("VegeKind", VegeKind)
        .Add("FruitTable", FruitTable)
        .Add("VegeTable", VegeTable);
    fields.Handler("OnCloseClick", this, &SeedShopWin::OnCloseClick)
        .Handler("OnTabClick", this, &SeedShopWin::OnTabClick);
}

// Every seed is a vegetable or a grain, so all stand on that page; the fruit page, which opens first, says that its
// seeds are still to come instead of showing blank items that would sell nothing.
void SeedShopWin::Build() {
    if (m_built) return;
    // A second call returns at once, so the items are not cloned twice.
    m_built = true;
    const Ref<SceneObject> item = Resources::LoadTemplate(ItemPath);
    for (const FarmSeedTable* row : SeedShop::Instance().FarmSeedTables) {
        const Ref<ShopItemView> view = item->Clone(VegeTable)->Get<ShopItemView>();
        // The row has to be set first, since UpdateView returns early without one.
        view->SetData(*row);
        view->UpdateView();
        ItemViews.push_back(view);
    }
    // The pages are set directly, because OnTabClick ignores a click on the page already shown.
    FruitKind->SetActive(true);
    VegeKind->SetActive(false);
    SetTabs(true);
}

void SeedShopWin::UpdateViews() {
    for (const Ref<ShopItemView>& item : ItemViews) item->UpdateView();
}

// A pet asleep at home may grow a level while the shop is open: the seeds of the new level are sold at once.
void SeedShopWin::OnActivate() {
    Main::Instance->EventBus->AddListener(EventId::XP_CHANGE, {this, &SeedShopWin::UpdateViews});
}

void SeedShopWin::OnDeactivate() {
    // Main may already be gone when the game shuts down. The same target and method as in
    // OnActivate name the listener to remove.
    if (Main::Instance) Main::Instance->EventBus->RemoveListener(EventId::XP_CHANGE, {this, &SeedShopWin::UpdateViews});
}

void SeedShopWin::OnCloseClick() { SeedShop::Instance().ShowWin(false); }

bool SeedShopWin::IsFruitShown() const { return FruitKind->ActiveSelf(); }

// The tab is told by its object's name. A click on the page already shown, or on an object with
// another name, changes nothing.
void SeedShopWin::OnTabClick(Ref<SceneObject> tab) {
    if (!tab) return;
    if (tab->Name == "ToFruit" && !FruitKind->ActiveSelf()) {
        FruitKind->SetActive(true);
        VegeKind->SetActive(false);
        SetTabs(true);
    } else if (tab->Name == "ToVege" && !VegeKind->ActiveSelf()) {
        VegeKind->SetActive(true);
        FruitKind->SetActive(false);
        SetTabs(false);
    }
}

void SeedShopWin::SetTabs(bool fruitSelected) {
    // The tab not selected takes the s02 picture on either side, mirrored when it is the fruit
    // tab; each selected tab has a picture of its own.
    ToFruitSpr->SetSpriteName(fruitSelected ? "game_farm_btn_shop_s01_n" : "game_farm_btn_shop_s02_n");
    ToFruitSpr->FlipX = !fruitSelected;
    ToVegeSpr->SetSpriteName(fruitSelected ? "game_farm_btn_shop_s02_n" : "game_farm_btn_shop_s03_n");
    // A held tab glows warm when it is the page shown and cool when it would change the page.
    static constexpr Color SelectedPress = Color::Hex(0xe5cc99), OtherPress = Color::Hex(0xa3b7ff);
    ToFruit->Get<Button>()->PressedColor = fruitSelected ? SelectedPress : OtherPress;
    ToVege->Get<Button>()->PressedColor = fruitSelected ? OtherPress : SelectedPress;
}

void SeedShop::Init() {
    // Clearing first keeps a repeated Init from listing the seeds twice. The list points into the
    // table, so the rows must stay in place while the shop is used.
    FarmSeedTables.clear();
    for (const FarmSeedTable& row : Main::Instance->TableManager->GetTable<FarmSeedTable>()) {
        FarmSeedTables.push_back(&row);
    }
}

void SeedShop::ShowWin(bool isShow) {
    if (!m_window) return;
    m_window->Object().SetActive(isShow);
    // A hidden shop does not listen for level changes, so it catches up with level and owned
    // counts whenever it is shown.
    if (isShow) m_window->UpdateViews();
}

bool SeedShop::Showing() const { return m_window && m_window->Object().ActiveSelf(); }

// Sells one seed. The balance is checked before anything changes, so a refusal takes no coins and
// adds no seed; it opens the coin shop instead and returns false.
bool SeedShop::Buy(const FarmSeedTable& row) {
    PurchaseManager& wallet = *Main::Instance->PurchaseManager;
    if (!wallet.HasEnoughCoinToSpend(row.Price)) {
        WindowManager::OpenWindow(WindowType::GoldShop);
        return false;
    }
    wallet.ConsumeCoin(row.Price);
    FarmGameData::Instance().Bag->AddSeed(row.Id, 1);
    return true;
}

void UnlockWin::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("LabelNeedLv", LabelNeedLv)
        .Add("LabelNeedMoney", LabelNeedMoney)
        .Add("NeedMoneyTypeSpr", NeedMoneyTypeSpr)
        .Add("Center", Center)
        .Add("tween", tween);
    fields.Handler("OnCloseClick", this, &UnlockWin::OnCloseClick)
        .Handler("OnUnlockClick", this, &UnlockWin::OnUnlockClick);
}

void UnlockWin::Show(Land& land) {
    // The land is kept by plain pointer and not cleared by Hide, so it must live as long as this
    // window may be asked about it.
    mland = &land;
    Object().SetActive(true);
    LabelNeedLv->SetNumber(land.Table->Needlv);
    NeedMoneyTypeSpr->SetSpriteName("game_dds_icon_jbf2b");
    LabelNeedMoney->SetNumber(land.Table->Num);
    Center->Center();
    // Rewinding first makes the opening play in full when the window is shown again.
    tween->ResetToBeginning();
    tween->PlayForward();
}

void UnlockWin::Hide() { Object().SetActive(false); }

bool UnlockWin::Showing() const { return Object().ActiveSelf(); }

// Becomes true when the land on offer has been opened while the window is still up, which makes
// the offer pointless.
bool UnlockWin::OffersAnOpenLand() const { return Showing() && mland && mland->IsActive(); }

void UnlockWin::OnCloseClick() {
    Click();
    Hide();
}

void UnlockWin::OnUnlockClick() {
    // A visited land is not opened from here. The window does not hide itself after the attempt.
    if (mland && FarmGameData::Instance().IsOwn(*mland)) FarmGameData::Instance().TryForceOpen(*mland);
}

void FarmTips::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("LabelTips", LabelTips).Add("tweenAlpha", tweenAlpha);
}

void FarmTips::ShowTips(const std::string& tips) {
    // Hiding, rewinding and showing again makes a new tip start afresh even while an older one is
    // still fading. The fade begins after a delay of 2, and the text is changed while the object
    // is off.
    Object().SetActive(false);
    tweenAlpha->ResetToBeginning();
    tweenAlpha->Delay = 2;
    tweenAlpha->PlayForward();
    LabelTips->SetText(tips);
    Object().SetActive(true);
}

std::string FarmTips::Text() const { return LabelTips->Text(); }

}  // namespace tuvo
