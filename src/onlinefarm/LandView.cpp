/*
 * Draws one farm land and keeps it in step with the Land bound through SetData. UpdateView reads
 * the land and its crop afresh and sets picture, signs, lock, glow and ground, so a change in the
 * model shows after its next call. On an own land two delayed calls, "grow" and "sick", redraw the
 * view and arm themselves again from the crop's times. Where an operation brings coins, its flight
 * goes to the farm window or straight to the purse. SetData neither draws nor starts timers, so
 * UpdateView and SetTimer have to follow it.
 */
#include "onlinefarm/LandView.h"

#include "core/Main.h"
#include "core/Utils.h"
#include "data/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/sprites/Bitmap.h"
#include "engine/sprites/SpriteLibrary.h"
#include "engine/sprites/SpritePainter.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "onlinefarm/FarmGameControler.h"
#include "onlinefarm/FarmGameData.h"
#include "onlinefarm/FarmService.h"

namespace tuvo {

REGISTER_BEHAVIOUR(LandView);

namespace {

constexpr float PicturePixelsPerUnit = 2;

// Crop pictures are sprites of the farm's sheet, painted once into a texture of their own.
std::shared_ptr<Texture> FindCropTexture(const std::string& path) {
    // The cache lasts as long as the program and is shared by the land views. A path without a
    // sprite is not stored, so it is looked up again at the next call.
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> painted;
    if (const auto found = painted.find(path); found != painted.end()) return found->second;
    const SpriteInfo* sprite = SpriteLibrary::Find(path);
    if (!sprite) return nullptr;
    return painted[path] = PaintSprite(*sprite, PicturePixelsPerUnit).ToTexture();
}

// Tests in the same order as PictureOf, theft before stage, so the fallback shows the same state
// as the picture it replaces.
const char* FallbackOf(const Crop& crop) {
    if (crop.StolenTimes > 0) return "apple_stolen";
    switch (crop.Stage()) {
        case CropStage::Middle: return "apple_mid";
        case CropStage::MatureSoon: return "apple_75";
        case CropStage::Mature: return "apple_final";
        default: return "apple_prime";
    }
}

}  // namespace

// CropCollider and the effects without the Pb_ prefix are left out because OnCreate fills them
// itself.
void LandView::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("LandRender", LandRender)
        .Add("Default", Default)
        .Add("Locking", Locking)
        .Add("HighLight", HighLight)
        .Add("Panel", Panel)
        .Add("TipsPanel", TipsPanel)
        .Add("RemainTime", RemainTime)
        .Add("RemainBar", RemainBar)
        .Add("Lock", Lock)
        .Add("CropRender", CropRender)
        .Add("States", States)
        .Add("StateSpr1", StateSpr1)
        .Add("StateSpr2", StateSpr2)
        .Add("HandTips", HandTips)
        .Add("StateCollider", StateCollider)
        .Add("Pb_WaterFinishEffect", Pb_WaterFinishEffect)
        .Add("Pb_KillInsectsFinishEffect", Pb_KillInsectsFinishEffect)
        .Add("Pb_GrowUpEffect", Pb_GrowUpEffect)
        .Add("Pb_HarvestEffect", Pb_HarvestEffect)
        .Add("Pb_MatureEffect", Pb_MatureEffect);
}

// The clone becomes a child of this land and starts switched off, so nothing plays until
// PlayEffect is called. The small offset is local to the land.
Ref<SceneObject> LandView::MakeEffect(const Ref<SceneObject>& prefab) {
    const Ref<SceneObject> effect = prefab->Clone(Object());
    effect->SetLocalScale(1);
    effect->SetLocalPosition({0, 0.4f, -0.4f});
    effect->SetActive(false);
    return effect;
}

void LandView::OnCreate() {
    WaterFinishEffect = MakeEffect(Pb_WaterFinishEffect);
    KillInsectsFinishEffect = MakeEffect(Pb_KillInsectsFinishEffect);
    GrowUpEffect = MakeEffect(Pb_GrowUpEffect);
    HarvestEffect = MakeEffect(Pb_HarvestEffect);
    MatureEffect = MakeEffect(Pb_MatureEffect);
    // Both names hold one object, so the end of an unlock effect also hides a growth effect that
    // is running, and the reverse.
    UnlockEffect = GrowUpEffect;
    TipsPanel->SetActive(false);
    CropCollider = CropRender->Object().Get<Collider>();
}

void LandView::OnRelease() {
    // The land holds a plain pointer back to its view, which must not outlive the view. If another
    // view has taken the land over meanwhile, its binding is left alone.
    if (_land && _land->View() == this) _land->SetView(nullptr);
}

void LandView::SetData(std::shared_ptr<Land> land) {
    // The land shown before must not reach a view that now shows another.
    if (_land && _land != land && _land->View() == this) _land->SetView(nullptr);
    _land = std::move(land);
    if (_land) _land->SetView(this);
}

// Stolen fruit outranks the stage: a mature crop with StolenTimes of 1 gives Stolentype, not
// Finaltype. The result is just a name from the seed's row; UpdateView finds out whether a sprite
// exists for it.
std::string LandView::PictureOf(const Crop& crop) {
    const FarmSeedTable& seed = crop.Table;
    if (crop.StolenTimes > 0) return seed.Stolentype;
    switch (crop.Stage()) {
        case CropStage::Middle: return seed.Midtype;
        case CropStage::MatureSoon: return seed.Soontype;
        case CropStage::Mature: return seed.Finaltype;
        default: return seed.Primetype;
    }
}

// Switches the signs off first and then turns on what the crop calls for, so nothing stays from
// the state before. This also hides HandTips and drops a hover highlight, so whoever wants those
// must set them again afterwards.
void LandView::UpdateView() {
    if (!_land) return;
    const Crop* crop = _land->Crops.get();
    const bool own = _land->LandMode == FarmMode::Self;
    CropRender->Object().SetActive(crop != nullptr);
    States->SetActive(false);
    StateSpr1->SetActive(false);
    StateSpr2->SetActive(false);
    HandTips->SetActive(false);
    // The lock marks an own closed land whose predecessor check passes; other closed lands show
    // just the locked ground.
    Lock->SetActive(own && !_land->IsActive() && FarmGameData::Instance().IsPreLandOpen(*_land));
    bool ripeAndHealthy = false;
    if (crop) {
        m_picture = PictureOf(*crop);
        std::shared_ptr<Texture> picture = FindCropTexture(CROP_TEX_PATH_PRE + m_picture);
        if (!picture) {
            // m_picture is changed along with the texture, so CropPicture reports the name really
            // used and not the one that was not found.
            m_picture = FallbackOf(*crop);
            picture = FindCropTexture(CROP_TEX_PATH_PRE + m_picture);
        }
        const std::shared_ptr<Material> material = CropRender->OwnMaterial();
        material->SetTexture("_MainTex", picture);
        const CropStage stage = crop->Stage();
        if (CropCollider) CropCollider->SetEnabled(stage != CropStage::Prime);
        if (crop->Has(CropBuff::Thirsty)) {
            States->SetActive(true);
            StateSpr1->SetActive(true);
        }
        if (crop->Has(CropBuff::Insects)) {
            States->SetActive(true);
            StateSpr2->SetActive(true);
        }
        // The signs sit lower over a crop in its first stage, at 120 instead of 140.
        States->SetLocalPosition({0, stage == CropStage::Prime ? 120.0f : 140.0f, 0});
        ripeAndHealthy = stage == CropStage::Mature && !crop->IsSick();
        material->SetColor("_Emission", Color::Black());
    } else {
        m_picture.clear();
    }
    // The ripe glow lasts as long as there is a ripe, healthy crop to take.
    if (ripeAndHealthy) {
        // A duration of 0 schedules no end, so the glow stays until an update takes the other
        // branch.
        PlayEffect(0, MatureEffect, 0);
    } else {
        MatureEffect->SetActive(false);
    }
    // On a visited farm the land counts as open when something grows on it, so bare land there has
    // the locked ground.
    const bool open = own ? _land->IsActive() : crop != nullptr;
    SetLandMaterial(open ? Default : Locking);
}

void LandView::SetLandMaterial(const std::shared_ptr<Material>& material) {
    // Setting the material is skipped when it is already the first one, since updates and hovering
    // ask for the same one repeatedly.
    if (LandRender->Materials.empty() || LandRender->Materials.front() != material) LandRender->SetMaterial(material);
}

// Both calls are cancelled before the mode is checked, so a view that changes from an own land to
// a visited one keeps no timer of the old crop.
void LandView::SetTimer() {
    CancelCall("grow");
    CancelCall("sick");
    if (!_land || _land->LandMode != FarmMode::Self) return;
    SetGrowTimer();
    SetSickTimer();
}

void LandView::SetGrowTimer() {
    CancelCall("grow");
    const Crop* crop = _land ? _land->Crops.get() : nullptr;
    if (!crop || crop->IsMature()) return;
    // The next picture change comes at half, three quarters or the full growing time. With a
    // Needtime of 60 minutes, progress 0.3 aims at 30 minutes after sowing, 0.6 at 45, and 0.8 at
    // HarvestTime.
    const double progress = crop->GetProgress();
    DateTime target = crop->HarvestTime();
    if (progress < 0.5) {
        target = crop->SowTime.AddMinutes(crop->Table.Needtime * 0.5);
    } else if (progress < 0.75) {
        target = crop->SowTime.AddMinutes(static_cast<float>(crop->Table.Needtime) * 0.25f * 3);
    }
    const double wait = std::floor((target - FarmService::Now()).TotalSeconds()) + 0.5;
    // A target already past still waits half a second: 3.2 seconds late gives -4 + 0.5, raised to
    // 0.5.
    CallLater("grow", static_cast<float>(std::max(wait, 0.5)), {this, &LandView::GrowTimer});
}

// Rearming comes last and ends by itself, because SetGrowTimer returns without a call once the
// crop is mature.
void LandView::GrowTimer() {
    if (!_land || !_land->Crops) return;
    PlayEffect(0, GrowUpEffect, 1);
    UpdateView();
    SetGrowTimer();
}

void LandView::SetSickTimer() {
    CancelCall("sick");
    const Crop* crop = _land ? _land->Crops.get() : nullptr;
    if (!crop) return;
    const double seconds = (crop->NextTrySickTime - FarmService::Now()).TotalSeconds();
    // Rounding down and adding 1.5 puts the call between 0.5 and 1.5 seconds after the due time:
    // 10.7 seconds left become a wait of 11.5. A time already past gives no wait.
    const float wait = seconds > 0 ? static_cast<float>(std::floor(seconds) + 1.5) : 0;
    CallLater("sick", wait, {this, &LandView::SickTimer});
}

void LandView::SickTimer() {
    if (!_land || !_land->Crops) return;
    // TrySick runs before the redraw so that a new sign shows at once, and before rearming, which
    // reads NextTrySickTime again.
    _land->Crops->TrySick();
    UpdateView();
    SetSickTimer();
}

// Starts the effect after delay and hides it duration seconds later; the callback runs at delay +
// delayToDeal, independent of the effect's end. With delay 1 and duration 1 the effect runs from
// second 1 to 2, and the callback comes at second 1.
void LandView::PlayEffect(float delay, Ref<SceneObject> effect, float duration, std::function<void()> callback,
                          float delayToDeal) {
    if (!effect) return;
    // The running number gives each play its own call names, so overlapping effects do not share a
    // start, end or deal call.
    const std::string name = Format("effect{0}", m_effectCalls++);
    CallLater(name, delay, {this, [this, effect, duration, name] {
                                // The effect is tested again here because it may be gone by the
                                // time the delayed call runs.
                                if (!effect) return;
                                effect->SetActive(false);
                                Utils::PlayParticleSystem(*effect);
                                if (duration > 0) {
                                    CallLater(name + "end", duration, {this, [effect] {
                                                                           if (effect) effect->SetActive(false);
                                                                       }});
                                }
                            }});
    if (callback) CallLater(name + "deal", delay + delayToDeal, {this, [callback] { callback(); }});
}

void LandView::PlayFlyCoinAnim(int flight) {
    CoinPurse& purse = FarmGameData::Instance().Coins;
    if (FarmGameControler* window = FarmGameData::Instance().Window()) {
        window->PlayCoinFly(Object(), flight);
    } else {
        // With no window there is nothing to fly the coins, so the held flight is paid out at
        // once.
        purse.Pay(flight);
    }
}

void LandView::OnUnlock() {
    PlayEffect(0, UnlockEffect, 1);
    UpdateView();
    AudioManager::PlaySound(AudioEnum::FARM_UNLOCK);
}

void LandView::OnHarvest(int flight) {
    UpdateView();
    PlayEffect(0, HarvestEffect, 1);
    AudioManager::PlaySound(AudioEnum::FARM_HARVEST);
    PlayFlyCoinAnim(flight);
}

void LandView::OnWater(int flight) {
    // The redraw waits for the effect, so the thirst sign stays up for that second. CheckHandTips
    // comes after UpdateView, which would otherwise switch off a hand tip just shown.
    PlayEffect(1, WaterFinishEffect, 1, [this] {
        UpdateView();
        FarmGameData::Instance().CheckHandTips();
    });
    AudioManager::PlaySound(AudioEnum::FARM_WATER);
    PlayFlyCoinAnim(flight);
}

void LandView::OnKillInsects(int flight) {
    PlayEffect(1, KillInsectsFinishEffect, 1, [this] {
        UpdateView();
        FarmGameData::Instance().CheckHandTips();
    });
    PlayFlyCoinAnim(flight);
}

void LandView::SetDepth(int depth) { Panel->Depth = depth; }

// With a tool in hand a planted crop is lit up; with none, empty ground is. The other two pairings
// change nothing, and neither does a closed land.
void LandView::OnHover(bool isHover, bool isOpWithTools) {
    if (!_land || !_land->IsActive()) return;
    if (_land->Crops && !isOpWithTools) return;
    if (isOpWithTools) {
        if (_land->Crops) {
            CropRender->OwnMaterial()->SetColor("_Emission", isHover ? Color{0.3f, 0.3f, 0.3f, 0} : Color::Black());
        }
        return;
    }
    SetLandMaterial(isHover ? HighLight : Default);
}

void LandView::SetCollider(bool enabled) {
    StateCollider->SetEnabled(enabled);
    // A crop in its first stage has no collider of its own in use, the same rule as in UpdateView.
    const bool cropReady = enabled && _land && _land->Crops && _land->Crops->Stage() != CropStage::Prime;
    if (CropCollider) CropCollider->SetEnabled(cropReady);
}

void LandView::ShowTips(bool isShow) {
    const bool ripe = _land && _land->Crops && _land->Crops->IsMature();
    // A request to show is turned into hiding for an empty, visited or ripe land, which has no
    // time left to tell.
    if (!_land || _land->LandMode == FarmMode::Visit || ripe || !_land->Crops) isShow = false;
    TipsPanel->SetActive(isShow);
    if (isShow) FillTips();
}

bool LandView::IsTipsShowing() const { return TipsPanel->ActiveSelf(); }

bool LandView::IsRipeGlowing() const { return MatureEffect->ActiveSelf(); }

void LandView::ShowHandTips(bool show) { HandTips->SetActive(show); }

// Reads the signs on show and not the crop, so the answer is as old as the last UpdateView.
bool LandView::IsHealthy() const { return !StateSpr1->ActiveSelf() && !StateSpr2->ActiveSelf(); }

std::string LandView::RemainText(TimeSpan remain) {
    const std::int64_t seconds = remain.Ticks / TimeSpan::TicksPerSecond;
    // For example, 90061 seconds, a day and a bit, become 25:01:01.
    return Format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void LandView::FillTips() {
    const Crop* crop = _land ? _land->Crops.get() : nullptr;
    if (!crop) return;
    const TimeSpan remain = crop->MatureRemain();
    RemainTime->SetText(RemainText(remain));
    const double total = crop->Table.Needtime * 60.0;
    // The bar shows the share of time left and so empties as the crop grows: with a Needtime of
    // 10, 150.8 seconds left give 150 / 600 = 0.25. A Needtime of zero gives an empty bar instead
    // of a division by zero.
    RemainBar->FillAmount = total > 0 ? static_cast<float>(std::floor(remain.TotalSeconds()) / total) : 0;
}

void LandView::Tick() {
    // The countdown is worked out anew per tick, but just while the panel is up.
    if (TipsPanel->ActiveSelf()) FillTips();
}

}  // namespace tuvo
