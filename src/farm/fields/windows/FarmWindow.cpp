/*
 * Draws the farm on the plots of the outdoor scene and turns taps on plots, marks and windows into
 * events. FarmManager holds the fields; this view reads them for a full redraw in UpdateViews and
 * otherwise plays single changes such as planting, watering or harvesting. OnCreate builds plot
 * views, marks and windows before it attaches itself to the farm, and OnRelease detaches and
 * closes what would stay open. The seed shop and the detail panel are opened once to subscribe to
 * them and then reused. Once the guide is finished, Tick moves the two advertisement marks to
 * fitting plots.
 */
#include "farm/fields/windows/FarmWindow.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "economy/PetOnceLockManager.h"
#include "engine/physics/Collider.h"
#include "farm/FarmRules.h"
#include "farm/fields/FarmManager.h"
#include "farm/fields/windows/FarmDetailWindow.h"
#include "farm/fields/windows/FarmSeedShopWindow.h"
#include "framework/EventBus.h"
#include "framework/GameLog.h"
#include "net/ServiceTime.h"
#include "pet/MainGameLogic.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsManager.h"
#include "progression/guide/GuideManager.h"
#include "progression/guide/GuideMessageID.h"
#include "social/VisitController.h"
#include "ui/WindowManager.h"
#include "ui/common/TipsWindow.h"
#include "ui/gain/PetAlwaysTopWindow.h"
#include "world/manager/PetManager.h"
#include "world/manager/PetTouchController.h"
#include "world/manager/PetTouchHandler.h"

namespace tuvo {
namespace {

// The camera looks past the plot, which leaves the upper half of the screen to the seed shop.
const Vec3 CameraFocusFix{0, 0, 8};
const Vec3 AboveGround{0, 0.03f, 0};
const Vec3 AccelerateMarkFix{0, -0.72f, -0.61f};
const Vec3 GroundMarkFix{-0.33f, -0.2f, -0.07f};
constexpr float MarkInterval = 2;
constexpr float PlantSeconds = 4;
constexpr float WaterSeconds = 1.3f;
constexpr float EffectSeconds = 2;

FarmManager& Farm() { return *Main::Instance->FarmManager; }

Ref<SceneObject> FarmTemplate(std::string_view name) {
    return PetManager::LoadResource(name, PetManager::ResourceType::Farm);
}

// Shows an advertisement's mark there when it can be played, and reports its appearing.
void ShowAdsMark(SceneObject& mark, std::optional<Vec3> place, AdsManager::AndroidAdsType type,
                 std::string_view event) {
    // No place hides the mark just as a missing advertisement does. The old state is read before
    // SetActive, so a mark that stays visible through many refreshes is reported once.
    const bool show = place && Main::Instance->AdsManager->CanShowNewAds(type);
    if (show && !mark.ActiveSelf()) Analytics::Report(event);
    if (show) mark.SetPosition(*place);
    mark.SetActive(show);
}

}  // namespace

REGISTER_BEHAVIOUR(FarmWindow);

void FarmWindow::OnCreate() {
    mFieldParent = Scenes::Find("FarmManager/Fields");
    for (int index = 0; index < FarmManager::MAX_FIELD_NUM; ++index) {
        // The scene counts plots from 1 and the code from 0: field_1 becomes plot 0 and field_16
        // plot 15.
        const Ref<FarmFieldView> view = mFieldParent->Find(Format("field_{}", index + 1))->Add<FarmFieldView>();
        view->FieldId = index;
        view->OnFieldClick.Add({this, [this](int clicked) { FieldClickEvent(clicked); }});
        mFieldViews.push_back(view);
    }
    InitResources();
    InitWindows();
    Listen(true);
    // Last, so that the plot views, the marks and both windows exist before the farm gets hold of
    // this view.
    Farm().SetWindow(this);
}

void FarmWindow::InitResources() {
    SelectedHighLitEffect = CreateMark(FarmTemplate("FieldHighLit"));
    StealableHandEffect = CreateMark(Resources::LoadTemplate("Effect/1013"));
    // A tap on this mark counts as a tap on the plot below it. currentFieldId is read at the time
    // of the tap, so it follows the mark when FreshAdsMark moves it.
    AdsMark = CreateMark(FarmTemplate("GroundAdsMark"), {this, [this] { FieldClickEvent(currentFieldId); }});
    AccelerateAdsMark = CreateMark(FarmTemplate("LiKeChengShuAdsMark"), {this, [this] { OnAdsAccelerateClick(); }});
}

Ref<SceneObject> FarmWindow::CreateMark(Ref<SceneObject> original, Callback onClick) {
    const Ref<SceneObject> mark = original->Clone(mFieldParent);
    // A template used with onClick must have a PetTouchHandler for GetInChildren to find. Marks
    // without onClick need none.
    if (onClick) mark->GetInChildren<PetTouchHandler>()->AddClickListener(onClick);
    mark->SetActive(false);
    return mark;
}

// Closed windows are kept for reuse, so these two are the ones that every later opening brings back. They outlive
// the scene; their events hold this view weakly.
void FarmWindow::InitWindows() {
    mSeedShopWindow = WindowManager::OpenWindow(WindowType::FarmSeedShopWindow).As<FarmSeedShopWindow>();
    mSeedShopWindow->OnSeedItemClick.Add({this, [this](int seedId) { SeedClickEvent(seedId); }});
    mSeedShopWindow->OnAdsSeedItemClick.Add({this, [this](int seedId) { AdsSeedClickEvent(seedId); }});
    mSeedShopWindow->OnExitFromSeedShop.Add({this, &FarmWindow::OnSeedShopLeft});
    mSeedShopWindow->Close();

    mDetailWindow = WindowManager::OpenWindow(WindowType::FarmDetailWindow).As<FarmDetailWindow>();
    mDetailWindow->OnAccelerateClick.Add({this, [this](int index) { OnAccelerateClick(index); }});
    mDetailWindow->Close();
}

// Adding and removing share this one list, so what OnCreate adds OnRelease takes away. A new event
// belongs here, not in either of them.
void FarmWindow::Listen(bool listen) {
    FarmRules::Listen(listen, EventId::PET_CLICK_OBJECT, {this, &FarmWindow::OnTouchOther});
    FarmRules::Listen(listen, EventId::Level_Up_unlocak_farm, {this, &FarmWindow::OnLevelUpUnlock});
    FarmRules::Listen(listen, GuideMessageID::MoveCameraToFarm_begin, {this, &FarmWindow::OnCameraMoveToFarm});
    FarmRules::Listen(listen, GuideMessageID::PlantFinish_begin, {this, &FarmWindow::OnPlantFinish});
    FarmRules::Listen(listen, GuideMessageID::WaterFinish_finsih, {this, &FarmWindow::OnWaterFinish});
}

void FarmWindow::OnRelease() {
    // With Main gone there is no farm and no event bus left to detach from.
    if (!Main::Instance) return;
    Farm().DisAttachWindow();
    Listen(false);
    // Otherwise they would follow the player into the house.
    CloseDetail();
    if (mSeedShopWindow && !mSeedShopWindow->Closed) mSeedShopWindow->Close();
}

Ref<FarmFieldView> FarmWindow::GetFieldView(int index) const {
    // Null for an index without a plot, such as the -1 that the searches of FarmManager give.
    return index >= 0 && index < std::ssize(mFieldViews) ? mFieldViews[index] : nullptr;
}

// Brings all plots in line with the fields at once, without sounds or unlock effects. It serves
// both modes, since the same views show the player's farm and a friend's.
void FarmWindow::UpdateViews(FarmMode mode) {
    currentMode = mode;
    for (const FarmField& field : Farm().GetFields()) {
        FarmFieldView& view = View(field.Id());
        const FarmCrop* crop = field.Crop();
        if (!crop) {
            // The view may still hold a crop from the farm that was shown before.
            view.RemoveCrop();
            continue;
        }
        view.SetCrop(crop->Table.Id, crop->Stage());
        view.ShowWaterIcon(crop->Stage() == FarmCropStage::Raw);
        // A redraw passes through no change of stage, so the effect that ChangeCropStage gives a
        // ripe crop is started here too.
        if (crop->IsRipe()) view.PlayEffect(FarmEffectType::Mature, 0, 0);
    }
    mode == FarmMode::Self ? ShowOwnLooks(false) : ShowVisitedLooks();
}

// Plots that open together ring once: as many rings in one frame only made a single, harsh blast that also took
// most of the sound pool.
void FarmWindow::ShowOwnLooks(bool celebrate) {
    FieldLook nextLocked = FieldLook::LockWithSign;
    bool rung = false;
    for (const FarmField& field : Farm().GetFields()) {
        FarmFieldView& view = View(field.Id());
        if (!field.IsActive(FarmRules::PlayerLevel())) {
            // The exchange hands out the sign once. With plots 0 to 5 open, plot 6 gets
            // LockWithSign and plots 7 to 15 get Locking.
            view.SetLook(std::exchange(nextLocked, FieldLook::Locking));
        } else if (celebrate && view.Look() != FieldLook::Active) {
            // Compared with the look still on screen, so only plots that were not open a moment
            // ago celebrate. The exchange gives false the first time, which makes that plot ring
            // and the later ones stay silent.
            ShowUnlock(view, !std::exchange(rung, true));
        } else {
            view.SetLook(FieldLook::Active);
        }
    }
}

void FarmWindow::ShowVisitedLooks() {
    const std::optional<Cmd::VisitUserInfo>& host = Main::Instance->VisitController->UserInfo;
    // A host without experience, or with text that is no number, counts as having 0.
    const double xp = host ? ParseDouble(host->exp.value_or("")).value_or(0) : 0;
    const int level = Main::Instance->MainGameLogic->GetLevelForXp(xp);
    for (const FarmField& field : Farm().GetFields()) {
        // A crop proves its plot open even where the host's level would not. Without a host, only
        // plots with crops look open.
        View(field.Id())
            .SetLook(field.Crop() || (host && field.IsActive(level)) ? FieldLook::Active : FieldLook::Locking);
    }
}

void FarmWindow::ShowUnlock(FarmFieldView& view, bool ring) {
    if (ring) AudioManager::PlaySound(AudioEnum::FARM_UNLOCK);
    view.SetLook(FieldLook::Active);
    view.PlayEffect(FarmEffectType::Unlock, 0, EffectSeconds);
}

void FarmWindow::Expend(int index, bool ring) {
    // On a visit the views show someone else's plots, which an own unlock must not change.
    if (Farm().Mode() != FarmMode::Self) return;
    ShowUnlock(View(index), ring);
    // Moves the sign on to the next locked plot. The field must already be open in the farm's
    // data, or this pass would show the plot as locked again.
    ShowOwnLooks(false);
}

void FarmWindow::OnLevelUpUnlock() {
    // Celebrates, as one level may open several plots; those already open stay quiet.
    if (Farm().Mode() == FarmMode::Self) ShowOwnLooks(true);
}

void FarmWindow::Select(int index) {
    CloseDetail();
    // Switched off before PlaceOnPlot switches it on, so it is activated afresh even when the
    // selection goes straight from one plot to another.
    SelectedHighLitEffect->SetActive(false);
    SelectedHighLitEffect->SetLocalRotation(View(index).Object().LocalRotation());
    PlaceOnPlot(*SelectedHighLitEffect, index);
    AudioManager::PlayClick();
    CameraMoveTo(index);
    // Remembered for OnSeedShopLeft, which centres the camera on this plot once the shop is gone.
    m_shopPlot = index;
    WindowManager::OpenWindow(WindowType::FarmSeedShopWindow);
}

// The camera kept the plot low for the shop above it; now the plots come back up from under the buttons.
void FarmWindow::OnSeedShopLeft() {
    // The exchange also clears the plot, so the camera returns once for a selection. The event
    // below goes out in any case, even if no plot was selected.
    if (m_shopPlot >= 0 && PetTouchController::Instance)
        PetTouchController::Instance->MoveTo(View(std::exchange(m_shopPlot, -1)).Object().Position());
    OnExitFromSeedShop();
}

void FarmWindow::PlaceOnPlot(SceneObject& mark, int index) const {
    // Local positions are enough, as marks and plots are both children of mFieldParent.
    mark.SetLocalPosition(View(index).Object().LocalPosition() + AboveGround);
    mark.SetActive(true);
}

void FarmWindow::UnFocus() { SelectedHighLitEffect->SetActive(false); }

void FarmWindow::CameraMoveTo(int index) {
    PetTouchController::Instance->MoveTo(View(index).Object().Position() + CameraFocusFix);
}

void FarmWindow::CloseSeedShop() {
    // The shop slides out first, so on this way OnSeedShopLeft runs only when the tween has ended.
    // OnRelease and OnPlantFinish call Close instead and do not wait for it.
    if (mSeedShopWindow) mSeedShopWindow->AnimateAndClose();
}

void FarmWindow::CloseDetail() {
    if (mDetailWindow && mDetailWindow->IsShowing()) mDetailWindow->Close();
}

void FarmWindow::Plant(int index, const FarmSeedTable& seed) { StartRoutine(PlantSequence(index, seed.Id)); }

// Takes the crop's id by value: the routine runs on for seconds after Plant has returned, when a
// reference to the seed might no longer hold. Crop and water icon appear only after the four
// seconds of the sowing effect.
Routine FarmWindow::PlantSequence(int index, int cropId) {
    AudioManager::PlaySound(AudioEnum::FARM_PRE_PLANT);
    View(index).PlayEffect(FarmEffectType::Plant, 0, PlantSeconds);
    co_await Seconds(PlantSeconds);
    View(index).SetCrop(cropId, FarmCropStage::Raw);
    View(index).ShowWaterIcon(true);
    View(index).PlayEffect(FarmEffectType::GrowUp, 0, EffectSeconds);
    AudioManager::PlaySound(AudioEnum::FARM_PLANT);
}

// Takes away the icon and plays the watering, but leaves the crop's model alone; a new model comes
// through ChangeCropStage.
void FarmWindow::Bud(int index) {
    CloseDetail();
    View(index).ShowWaterIcon(false);
    View(index).PlayEffect(FarmEffectType::Water, 0, WaterSeconds);
    AudioManager::PlaySound(AudioEnum::FARM_WATER);
}

void FarmWindow::ChangeCropStage(int index, int cropId, FarmCropStage stage) {
    View(index).SetCrop(cropId, stage);
    // Relies on the order of the stages: Mature and those after it count as ripe, the earlier ones
    // as growing.
    if (stage >= FarmCropStage::Mature) {
        View(index).PlayEffect(FarmEffectType::Mature, 0, 0);
        // There is a single hand, so this moves it to the first stealable plot. If there is none,
        // the index is -1 and the hand is hidden.
        ShowStealableHand(true, Farm().GetFirstStealableFieldId());
    } else {
        View(index).PlayEffect(FarmEffectType::GrowUp, 0, EffectSeconds);
    }
    // Crops sown together grow together: one ring for all the plots that change in a frame.
    if (std::exchange(m_stageRungFrame, Clock::FrameCount()) != Clock::FrameCount()) {
        AudioManager::PlaySound(AudioEnum::FARM_HARVEST);
    }
}

void FarmWindow::SpeedUp(int index, const FarmSeedTable& seed) {
    CloseDetail();
    View(index).PlayEffect(FarmEffectType::GrowUp, 0, EffectSeconds);
    // Brings the ripe model, its effect, the hand and the sound, just as when the crop ripens by
    // itself.
    ChangeCropStage(index, seed.Id, FarmCropStage::Mature);
}

void FarmWindow::Harvest(int index, const FarmSeedTable& seed, int gain) {
    CloseDetail();
    View(index).RemoveCrop();
    View(index).PlayEffect(FarmEffectType::Harvest, 0, EffectSeconds);
    AudioManager::PlaySound(AudioEnum::FARM_HARVEST);
    // The gain starts from the plot itself, which stays when its crop is removed.
    const Vec3 from = View(index).Object().Position();
    Main::Instance->PetManager->AlwaysTopWindow->PlayGainAnimWithExp(seed.Icon, gain, seed.Exp, from);
}

void FarmWindow::Steal(int index, const FarmSeedTable& seed, int gain) {
    CloseDetail();
    AudioManager::PlaySound(AudioEnum::FARM_HARVEST);
    View(index).SetCrop(seed.Id, FarmCropStage::MatureStoled);
    View(index).PlayEffect(FarmEffectType::Harvest, 0, EffectSeconds);
    // The robbed look is shown in either mode, but a gain flies up only on a visit, where the
    // player is the one who takes.
    if (Farm().Mode() != FarmMode::Visit) return;
    Main::Instance->PetManager->AlwaysTopWindow->PlayGainAnim(seed.Icon, gain, View(index).Object().Position());
}

void FarmWindow::ShowStealableHand(bool show, int index) {
    // The hand needs all three: a wish to show it, a real plot and a finished guide. Otherwise it
    // is hidden, so callers can pass the result of a search without checking for -1.
    if (show && index >= 0 && GuideManager::Instance().IsFinishAll()) return PlaceOnPlot(*StealableHandEffect, index);
    StealableHandEffect->SetActive(false);
}

void FarmWindow::ShowExpendConfirmWindow(const FarmLandTable& plot) {
    AudioManager::PlayClick();
    CloseDetail();
    // Neither callback carries the plot: one stands for paying, the other for watching an
    // advertisement, and the farm keeps the plot on offer in mOfferedIndex.
    PetOnceLockManager::Instance().OpenOnceWindow(
        plot.Needlv, plot.Num, "当前地块", static_cast<ConsumeType>(plot.Costtype), PetOnceLockManager::LockType::Farm,
        {this, [this] { OnExpendConfirmClick(); }}, {this, [this] { OnAdsExpendConfirmClick(); }});
}

void FarmWindow::CloseExpendConfirmWindow() {
    Main::Instance->EventBus->FireEvent(EventId::Pet_Once_Lock_Window_Close);
}

void FarmWindow::ShowTips(const std::string& tips) {
    GameLog::Info("Tips : {0}", tips);
    TipsWindow::Show(tips);
}

void FarmWindow::ShowDetail(int index, const FarmCrop& crop) {
    // During a guide step the panel would come between the player and the step, so the tap is
    // dropped without a sound.
    if (GuideManager::Instance().IsGuiding()) return;
    AudioManager::PlayClick();
    WindowManager::OpenWindow(WindowType::FarmDetailWindow);
    // ServiceTime settles how much is left at this moment; from then on the widget counts down in
    // real time on its own.
    mDetailWindow->ShowDetailPanel(index, crop, View(index).Object().Position(), ServiceTime::CurTime());
}

// A plot's own tap has just opened or closed the detail. The panel's widgets keep their taps from the world.
void FarmWindow::OnTouchOther(const Value& clicked) {
    const Ref<Collider> collider = clicked.Or(Ref<Collider>());
    // A touch that brings no collider is treated like one beside the plots and closes the panel.
    if (!collider || !collider->Object().Get<FarmFieldView>()) CloseDetail();
}

// With a fourth plot to sow the shop is still open, and would cover the plots that are to be watered.
void FarmWindow::OnPlantFinish() {
    if (mSeedShopWindow && !mSeedShopWindow->Closed) mSeedShopWindow->Close();
    OnCameraMoveToFarm();
}

void FarmWindow::OnWaterFinish() { GuideManager::Instance().StartGuide(GuideEnum::Pasture); }

void FarmWindow::Tick() {
    if (!GuideManager::Instance().IsFinishAll()) return;
    m_sinceMarks += Clock::DeltaTime();
    // Both marks are looked over once in two seconds, so they may trail a change of the fields by
    // about that long.
    if (m_sinceMarks < MarkInterval) return;
    m_sinceMarks = 0;
    FreshAccelerateAdsMark();
    FreshAdsMark();
}

void FarmWindow::FreshAccelerateAdsMark() {
    std::vector<int> growing;
    for (const FarmField& field : Farm().GetFields()) {
        // Goes by the mode last drawn, so on a visit the list stays empty and the mark is hidden.
        if (currentMode == FarmMode::Self && field.Crop() && field.Crop()->IsGrowing()) growing.push_back(field.Id());
    }
    std::optional<Vec3> place;
    // Takes the middle one of the growing plots, the earlier of two middles: for plots 2, 5, 7 and
    // 9 the index is 3 / 2 = 1, which is plot 5. A single plot gives index 0.
    if (!growing.empty()) place = View(growing[(growing.size() - 1) / 2]).Object().Position() + AccelerateMarkFix;
    ShowAdsMark(*AccelerateAdsMark, place, AdsManager::AndroidAdsType::LiKeChengShu, UmengEvents::ev_likechengshu_show);
}

// A visited farm has no plot with the sign.
void FarmWindow::FreshAdsMark() {
    const auto next = std::ranges::find(mFieldViews, FieldLook::LockWithSign, [](auto& view) { return view->Look(); });
    std::optional<Vec3> place;
    if (next != mFieldViews.end()) {
        // Kept for the tap on the mark. With no plot to offer, the old value stays, but the mark
        // is hidden then.
        currentFieldId = (*next)->FieldId;
        place = (*next)->Object().Position() + GroundMarkFix;
    }
    ShowAdsMark(*AdsMark, place, AdsManager::AndroidAdsType::JieSuoTuDi, UmengEvents::ev_jiesuotudi_show);
}

}  // namespace tuvo
