/*
 * Matches arriving icons with the tips they should show. The Play methods for counters put sprite
 * and amount into the counter's Waiting and then start the flight; OnGainAnimFinish receives just
 * a sprite name, picks the counter by it and shows the oldest waiting entry. Targets are kept in
 * the local space of GainAnimCtrl's object, and one that follows a widget is worked out again when
 * it is read. Unlock flights keep their id in a member instead of a queue.
 */
#include "ui/gain/PetAlwaysTopWindow.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/WidgetRoot.h"
#include "framework/EventBus.h"
#include "ui/gain/GainAnimControl.h"
#include "ui/helpers/FloatingLabelCtrl.h"

namespace tuvo {
namespace {

// An item and its experience land to either side of where they came from.
constexpr GainAnimPara ToTheRight{.JumpEndOffset = 50};
constexpr GainAnimPara ToTheLeft{.JumpEndOffset = -50};

// The sign of y sets the direction as well as the side: tips at -75 float down, those at 65 float
// up.
void PlaceTips(GainTips& tips, float y) {
    tips.TweenPositionDir = {0, glm::sign(y), 0};
    tips.Object().SetLocalPosition({0, y, 0});
}

}  // namespace

REGISTER_BEHAVIOUR(PetAlwaysTopWindow);

void PetAlwaysTopWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("GainAnimCtrl", GainAnimCtrl).Add("FloatingLabel", FloatingLabel).Add("BarnTweenScale", BarnTweenScale);
    fields.Add("TipsItem", m_barn.Tips)
        .Add("TipsExp", m_exp.Tips)
        .Add("TipsCoin", m_coin.Tips)
        .Add("TipsDiamond", m_diamond.Tips);
}

void PetAlwaysTopWindow::OnCreate() {
    WindowBase::OnCreate();
    GainAnimCtrl->OnGainAnimFinish.Add({this, &PetAlwaysTopWindow::OnGainAnimFinish});
    BarnTweenScale->Finished.Add({this, [this] { BarnTweenScale->Object().SetLocalScale(0); }});
}

void PetAlwaysTopWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    BarnTweenScale->Object().SetLocalScale(0);
    for (Counter* counter : {&m_exp, &m_coin, &m_diamond}) PlaceTips(*counter->Tips, -75);
    PlaceTips(*m_barn.Tips, 65);
}

// Depth is dropped, as it would otherwise add to the distance from which the flight time is taken.
Vec3 PetAlwaysTopWindow::ToOverlay(Vec3 worldPos) const { return {Vec2(GainAnimCtrl->Object().ToLocal(worldPos)), 0}; }

void PetAlwaysTopWindow::Anchor(Counter& counter, Vec3 worldPos) {
    // The null ends any following; otherwise At would replace the fixed position with the
    // widget's.
    counter.Place = {nullptr, ToOverlay(worldPos)};
    // The parent is moved because the tips' own local position holds the offset set by PlaceTips.
    counter.Tips->Object().Parent()->SetLocalPosition(counter.Place.Position);
}

void PetAlwaysTopWindow::Follow(Counter& counter, Ref<SceneObject> widget) {
    counter.Place.Follows = widget;
    counter.Tips->Object().Parent()->SetLocalPosition(At(counter.Place));
}

Vec3 PetAlwaysTopWindow::At(Target& target) const {
    // The result is stored too, so the last place read still serves once Follows is null.
    if (target.Follows) target.Position = ToOverlay(target.Follows->Position());
    return target.Position;
}

// The tips wait where their counters are now.
void PetAlwaysTopWindow::LateTick() {
    for (Counter* counter : {&m_barn, &m_exp, &m_coin, &m_diamond}) {
        if (counter->Place.Follows) counter->Tips->Object().Parent()->SetLocalPosition(At(counter->Place));
    }
}

void PetAlwaysTopWindow::SetBarnIconWorldPos(Vec3 position) { Anchor(m_barn, position); }

void PetAlwaysTopWindow::PlayGainAnim(const std::string& sprite, int count, Vec3 from) {
    // Queued before the flight starts: with an empty pool the icon arrives inside the next call,
    // and its tip must be waiting by then.
    m_barn.Waiting.push_back({sprite, count});
    GainAnimCtrl->PlayGainAnim(sprite, from, At(m_barn.Place));
}

void PetAlwaysTopWindow::PlayGainAnimWithExp(const std::string& sprite, int count, int exp, Vec3 from) {
    m_barn.Waiting.push_back({sprite, count});
    GainAnimCtrl->PlayGainAnim(sprite, from, At(m_barn.Place), ToTheRight);
    PlayExpAnim(exp, from);
}

void PetAlwaysTopWindow::PlayExpAnim(int exp, Vec3 from) {
    m_exp.Waiting.push_back({ExpSpriteName, exp});
    GainAnimCtrl->PlayGainAnim(ExpSpriteName, from, At(m_exp.Place), ToTheLeft);
}

// Several icons share one tip. With num 100 and spriteNum 5, the first arrival shows "+100" and
// the other four find nothing waiting, so they stay silent. If a second gain is queued meanwhile,
// a later icon of the first may show it.
void PetAlwaysTopWindow::PlayMutiCoinAnim(int num, int spriteNum, Vec3 from) {
    m_coin.Waiting.push_back({CoinSpriteName, num});
    GainAnimCtrl->PlayGainAnim(CoinSpriteName, spriteNum, from, At(m_coin.Place));
}

void PetAlwaysTopWindow::PlayMutiDiamondAnim(int num, int spriteNum, Vec3 from) {
    m_diamond.Waiting.push_back({DiamondSpriteName, num});
    GainAnimCtrl->PlayGainAnim(DiamondSpriteName, spriteNum, from, At(m_diamond.Place));
}

void PetAlwaysTopWindow::PlayWardrobeAnim(const std::string& sprite, Vec3 from) {
    GainAnimCtrl->PlayGainAnim(sprite, from, At(mWardrobePos));
}
void PetAlwaysTopWindow::PlayPetAnim(const std::string& sprite, Vec3 from) {
    GainAnimCtrl->PlayGainAnim(sprite, from, At(mPetPos));
}
void PetAlwaysTopWindow::PlayParkAnim(const std::string& sprite, Vec3 from) {
    GainAnimCtrl->PlayGainAnim(sprite, from, At(mParkPos));
}

void PetAlwaysTopWindow::PlayUnlockAnim(const std::string& sprite, Vec3 from, Vec3 localTo, int farmId) {
    unlockFarmId = farmId;
    GainAnimCtrl->PlayGainAnim(sprite, from, localTo * WidgetRoot::UnitsPerPixel());
}

void PetAlwaysTopWindow::PlayUnlockPetAnim(const std::string& sprite, Vec3 from, Vec3 localTo, int id) {
    unlockId = id;
    // An arrival carries no id, so this flag marks that an unlock is due.
    unlockPet = true;
    GainAnimCtrl->PlayGainAnim(sprite, from, localTo * WidgetRoot::UnitsPerPixel());
}

void PetAlwaysTopWindow::PlayFloatingLabel(std::string_view text) {
    // TweenEnd destroys its object, so the text goes on a clone and the template stays usable.
    const Ref<SceneObject> label = FloatingLabel->Clone(Object());
    label->SetActive(true);
    label->Get<FloatingLabelCtrl>()->Init(text);
}

void PetAlwaysTopWindow::CallOffFlights() {
    GainAnimCtrl->CallOff();
    for (Counter* counter : {&m_barn, &m_exp, &m_coin, &m_diamond}) {
        // CallOff reports no arrivals, so entries left here would be shown by later icons with the
        // wrong amounts.
        counter->Waiting.clear();
        counter->Tips->Clear();
    }
    // Stopped first, or the tween could write its own scale over the 0.
    BarnTweenScale->SetEnabled(false);
    BarnTweenScale->Object().SetLocalScale(0);
    unlockPet = false;
}

// The result tells the caller whether to add the sound or the pulse. An amount of zero or less
// also gives true, although GainTips::Play shows nothing for it.
bool PetAlwaysTopWindow::Counter::ShowNextTip() {
    if (Waiting.empty()) return false;
    Tips->Play(Waiting.front());
    Waiting.pop_front();
    return true;
}

// The fixed sprite names are tested first, and whatever is left falls to the pet unlock and then
// the barn. The exchange clears the flag, so one unlock claims one arrival. A wardrobe or park
// icon with another sprite gets this far too, and shows nothing if neither is waiting.
void PetAlwaysTopWindow::OnGainAnimFinish(const std::string& sprite) {
    if (sprite == ExpSpriteName) {
        if (m_exp.ShowNextTip()) AudioManager::PlaySound(AudioEnum::GET_EXP);
    } else if (sprite == CoinSpriteName || sprite == DiamondSpriteName) {
        if ((sprite == CoinSpriteName ? m_coin : m_diamond).ShowNextTip()) AudioManager::PlaySound(AudioEnum::GET_COIN);
    } else if (sprite == LandSpriteName) {
        Main::Instance->EventBus->FireEvent(EventId::Level_Up_unlocak_farm, unlockFarmId);
    } else if (std::exchange(unlockPet, false)) {
        Main::Instance->EventBus->FireEvent(EventId::Level_Up_unlocak_pet, unlockId);
    } else if (m_barn.ShowNextTip()) {
        PulseBarn();
    }
}

void PetAlwaysTopWindow::PulseBarn() {
    // Starting at 1.1 also brings the object back from the scale of 0 at which it rests.
    BarnTweenScale->From = Vec3(1.1f);
    BarnTweenScale->To = Vec3(1.3f);
    BarnTweenScale->Restart();
}

}  // namespace tuvo
