#include "rooms/foodshop/FoodShopController.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "data/tables/ItemTables.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/WrapContent.h"
#include "framework/EventBus.h"
#include "pet/OwnPet.h"
#include "rooms/foodshop/FoodShelves.h"
#include "rooms/foodshop/FoodShopState.h"

namespace tuvo {

REGISTER_BEHAVIOUR(FoodShopController);

namespace {

constexpr int PageCount = FoodShopData::FOOD_TYPE_NUM;
constexpr std::string_view LOCK_ICON = "foodshop_icon_lock";

int IndexOf(const std::vector<Ref<SceneObject>>& objects, Ref<SceneObject> object) {
    return static_cast<int>(std::ranges::find(objects, object) - objects.begin());
}

template <class T>
T& Part(const SceneObject& parent, std::string_view name) {
    return *parent.FindDescendant(name)->Get<T>();
}

// A page stands a screen's width from the next, so that no neighbour shows beside it.
float PageSpacing() { return std::floor(WidgetRoot::ScreenSize().x) + 5; }

void Prepare(TweenPosition& slide, float fromX, float toX) {
    slide.From = {fromX, 0, 0};
    slide.To = {toX, 0, 0};
    slide.Duration = 0.5f;
    slide.SetEnabled(false);
    slide.Object().SetLocalPosition(slide.From);
}

}  // namespace

void FoodShopController::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("PageScrollView", PageScrollView).Add("PageCenter", PageCenter).Add("WrapContent", WrapContent);
    fields.Add("tweenPositionMain", tweenPositionMain).Add("tweenPositionPages", tweenPositionPages);
    fields.Add("BoughtAnmationPanel", BoughtAnmationPanel).Add("BottomLeft", BottomLeft).Add("TopRight", TopRight);
    fields.Add("Pages", mPages).Add("Icons", mIcons).Add("TypeButtons", mTypeButtons).Add("IconSpacing", IconSpacing);
    fields.Handler("OnButtonTypeSelect", this, &FoodShopController::OnButtonTypeSelect);
    fields.Handler("OnIconBtnClick", this, &FoodShopController::OnIconBtnClick);
    fields.Handler("OnButtonCloseClick", this, &FoodShopController::OnButtonCloseClick);
    fields.Handler("OnButtonLeftClick", [this](const Args&) { TurnTo(CurrentPage() + PageCount - 1); });
    fields.Handler("OnButtonRightClick", [this](const Args&) { TurnTo(CurrentPage() + 1); });
}

void FoodShopController::OnCreate() {
    WindowBase::OnCreate();
    FoodShopData::Instance().Controller = this;
    initPages();
}

void FoodShopController::initPages() {
    const FoodShopData& data = FoodShopData::Instance();
    for (int i = 0; i < PageCount; ++i) {
        for (const FoodPlatform& shelf : data.FoodPages[i].Platforms) mPages.at(i)->Add(shelf, PageScrollView);
    }
}

void FoodShopController::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    mViewWidth = PageSpacing();
    WrapContent->ItemSize = mViewWidth;
    WrapContent->ResetItems();
    initAnimation();
    ReCycle();
    UpdateMainIconBtns();
    // The pages lie under the menu until a type is chosen: the first picture leaves them out, and the frame after it
    // lays them out and paints them.
    tweenPositionPages->Object().SetActive(false);
    m_openedFrame = Clock::FrameCount();
    CallLater("ActiveDelayDeal", 0.3f, {this, &FoodShopController::ActiveDelayDeal});
    // A pet asleep in the bedroom may grow a level while the player shops: its pages open then.
    Main::Instance->EventBus->AddListener(EventId::XP_CHANGE, {this, &FoodShopController::UpdateMainIconBtns});
}

void FoodShopController::OnClose() {
    WindowBase::OnClose();
    Main::Instance->EventBus->RemoveListener(EventId::XP_CHANGE, {this, &FoodShopController::UpdateMainIconBtns});
}

void FoodShopController::ShowPages() { tweenPositionPages->Object().SetActive(true); }

void FoodShopController::initAnimation() {
    Prepare(*tweenPositionMain, 0, -mViewWidth);
    Prepare(*tweenPositionPages, 100, 0);
}

void FoodShopController::UpdateMainIconBtns() {
    for (int i = 0; i < PageCount; ++i) {
        const FoodTypeTable* type = FoodShopData::Instance().FoodPages[i].Table;
        if (!type) continue;
        const bool locked = Needs().Level() < type->level;
        mPages.at(i)->ShowLock(locked, type->level);
        for (const SceneObject* sign : {&*mIcons.at(i), &*mTypeButtons.at(i)}) {
            Part<Sprite>(*sign, "Icon").SetSpriteName(type->icon3);
            Part<Sprite>(*sign, "Icon").SetAlpha(locked ? 0.3f : 1);
            Part<Label>(*sign, "Label").SetText(type->name);
        }
        Part<Sprite>(*mTypeButtons[i], "Sprite").SetSpriteName(locked ? LOCK_ICON : type->icon2);
    }
}

// The strip of icons follows the pages, each icon as far from the middle as its page is.
void FoodShopController::LateTick() {
    if (Clock::FrameCount() > m_openedFrame) ShowPages();
    if (const float spacing = PageSpacing(); mViewWidth > 0 && spacing != mViewWidth) FitToScreen(spacing);
    const float middle = PageScrollView->View().ClipOffset.x;
    for (int i = 0; i < PageCount && mViewWidth > 0; ++i) {
        const float pagesAway = (mPages[i]->Object().LocalPosition().x - middle) / mViewWidth;
        mIcons[i]->SetLocalPosition({pagesAway * IconSpacing, 0, 0});
        mIcons[i]->SetLocalScale(Lerp(1, 0.75f, std::abs(pagesAway)));
    }
}

// A window resized while the shop is open: the pages stand apart by the new width, the one in the middle stays there,
// and the menu that has slid away goes as far as the new edge. Left at the old width, a wider window showed the menu
// over the left of the page and the next page beside it.
void FoodShopController::FitToScreen(float spacing) {
    const Ref<SceneObject> centred = PageCenter->CenteredObject();
    mViewWidth = spacing;
    WrapContent->ItemSize = spacing;
    WrapContent->ResetItems();
    if (centred) {
        PageScrollView->MoveRelative(
            Vec2(PageScrollView->View().ClipOffset.x - PageScrollView->PlaceOf(*centred).x, 0));
        PageCenter->CenterOn(centred);
    }
    TweenPosition& menu = *tweenPositionMain;
    const bool away = menu.Enabled() || menu.Object().LocalPosition() != menu.From;
    menu.To = {-spacing, 0, 0};
    if (away && !menu.Enabled()) menu.Object().SetLocalPosition(menu.To);
}

void FoodShopController::ActiveDelayDeal() {
    const int type = GameStateManager::Instance().FoodShopState->PreShowType;
    if (type >= 0) GoToShop(type);
}

bool FoodShopController::IsSliding() const { return tweenPositionMain->Enabled(); }

void FoodShopController::OnButtonTypeSelect(Ref<SceneObject> button) {
    if (!IsSliding()) GoToShop(IndexOf(mTypeButtons, button));
}

void FoodShopController::GoToShop(int type) {
    ShowPages();
    ReCycle();
    const float spring = std::exchange(PageCenter->SpringStrength, 800);
    TurnTo(type);
    PageCenter->SpringStrength = spring;
    tweenPositionMain->Restart();
    tweenPositionPages->Restart();
}

int FoodShopController::CurrentPage() const {
    const Ref<SceneObject> centred = PageCenter->CenteredObject();
    return centred ? centred->SiblingIndex() : 0;
}

void FoodShopController::TurnTo(int page) {
    AudioManager::PlayClick();
    PageCenter->CenterOn(mPages.at(page % PageCount)->Object());
}

void FoodShopController::OnIconBtnClick(Ref<SceneObject> icon) { TurnTo(IndexOf(mIcons, icon)); }

void FoodShopController::OnButtonCloseClick() {
    AudioManager::PlayClick();
    if (!IsSliding()) GameStateManager::Instance().FireAction(GameAction::CloseFoodShop);
}

void FoodShopController::PlayItemBoughtAnimation() {
    const Ref<SceneObject> picture = std::exchange(m_animationObject, nullptr);
    if (!picture) return;
    AudioManager::PlayClick();
    const Ref<SceneObject> copy = picture->Clone(BoughtAnmationPanel);
    const Vec3 start = BoughtAnmationPanel->ToLocal(picture->Position());
    const Vec3 peak{start.x + (start.x < 0 ? 30 : -30), start.y + 60, 0};
    copy->SetLocalPosition(start);
    copy->SetLocalScale(1.1f);
    Tween::Sequence(*copy)
        .Append(Tween::LocalMove(*copy, peak, 0.2f))
        .Append(Tween::LocalMove(*copy, GetRandomTargetPos(), (peak.y + 568) / 1136 * 0.7f).SetEase(Ease::InQuad));
    mBoughtObjects.push_back(copy);
}

// The pile rises by a quarter of its area with every five purchases.
Vec3 FoodShopController::GetRandomTargetPos() const {
    const Vec3 low = BottomLeft->LocalPosition();
    const Vec3 high = TopRight->LocalPosition();
    return {Random::Range(low.x, high.x), Lerp(low.y, high.y, 0.25f * static_cast<float>(mBoughtObjects.size() / 5)),
            0};
}

void FoodShopController::ReCycle() {
    for (const Ref<SceneObject>& bought : std::exchange(mBoughtObjects, {})) bought->Destroy();
}

}  // namespace tuvo
