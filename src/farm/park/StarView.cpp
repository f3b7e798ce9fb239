/*
 * Lets a star jump from a fixed birthplace to a random landing spot, where it plays its rotation
 * and waits for a tap. The tap pays out at once when no advertisement can be shown; otherwise a
 * window offers the larger reward, and refusing it still pays the plain one. Both ways end in
 * `GetStar`, which removes the star and gives the experience.
 */
#include "farm/park/StarView.h"

#include "core/Main.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "pet/MainGameLogic.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsManager.h"
#include "ui/WindowManager.h"
#include "ui/gain/PetAlwaysTopWindow.h"
#include "world/manager/PetManager.h"
#include "world/manager/PetTouchHandler.h"

namespace tuvo {
namespace {

const Vec3 Birthplace{50, 40, -100};
constexpr float StartX = 30, StartZ = 50, LandingY = -11;
constexpr int AdsFactor = 5;

}  // namespace

REGISTER_BEHAVIOUR(StarView);

void StarView::Describe(Fields& fields) {
    fields.Add("TweRotation", TweRotation).Add("MinX", MinX).Add("MaxX", MaxX).Add("MinZ", MinZ).Add("MaxZ", MaxZ);
}

void StarView::OnCreate() { Object().Get<PetTouchHandler>()->AddClickListener({this, &StarView::StarOnClick}); }

void StarView::InitView(LandBasePtr land) {
    m_land = std::move(land);
    Object().SetLocalPosition(Birthplace);
    const float x = Random::Range(MinX, MaxX) + StartX;
    // The further right a star lands, the smaller its z. With the default limits x runs from 30 to
    // 105: 30 gives 50 + 0.6 * 90 = 104, and 105 gives 50 - 0.4 * 90 = 14. The sign is turned when
    // the jump is started.
    const float z = StartZ + (1 - x / (MaxX - MinX)) * (MaxZ - MinZ);
    Tween::LocalJump(Object(), {x, LandingY, -z}, 40, 2, 1.2f).OnComplete({this, &StarView::StarWaitAnimation});
}

void StarView::StarWaitAnimation() { TweRotation->PlayForward(); }

void StarView::StarOnClick() {
    if (!Main::Instance->AdsManager->CanShowPetAds(enumPetAds::XpStar)) return GetStar(false);
    Analytics::Report(UmengEvents::ev_wubeijingyananniu_show);
    WindowManager::OpenWindow(WindowType::AdsWindow, {"观看广告获取5倍经验！", Callback(this, &StarView::AdsCallBack),
                                                      Callback(this, [this] { GetStar(false); })});
}

void StarView::AdsCallBack() {
    Analytics::Report(UmengEvents::ev_wubeijingyananniu_click);
    const auto watched = [this](const Value&) {
        Analytics::Report(UmengEvents::ev_wubeijingyananniu_get);
        GetStar(true);
    };
    // The larger reward is paid only from the callback, not when the advertisement is requested.
    Main::Instance->AdsManager->ShowPetAds(enumPetAds::XpStar, {this, watched});
}

// The star goes first: a level-up redraws the land from its count.
void StarView::GetStar(bool ads) {
    // An `Exp` of 20 pays 20, or 100 after an advertisement. The amount and the position are both
    // read before the star is destroyed, and the calls after that use only these locals.
    const int xp = m_land->ParkDeviceBase()->Table.Exp * (ads ? AdsFactor : 1);
    const Vec3 place = Object().Position();
    m_land->ReduceStar();
    Object().DestroyNow();
    Analytics::Report(UmengEvents::ev_petxinxin_1060);
    Main::Instance->MainGameLogic->ApplyXpChange(xp, true);
    Main::Instance->PetManager->AlwaysTopWindow->PlayExpAnim(xp, place);
}

}  // namespace tuvo
