#include "ui/settings/SettingWin.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "core/profile/NameEntry.h"
#include "data/audio/AudioManager.h"
#include "engine/tween/Tweener.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/touch/TouchListener.h"
#include "pet/MainGameLogic.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/UmengController.h"
#include "progression/levelup/LevelUpHelper.h"
#include "rooms/CommonRoomState.h"
#include "ui/settings/SoundToggle.h"

namespace tuvo {
namespace {

constexpr int AvatarCount = 6;

std::string DateText(DateTime date) {
    return Format("{:04}{}{:02}{}{:02}{}", date.Year(), Localization::Get("YY"), date.Month(), Localization::Get("MM"),
                  date.Day(), Localization::Get("DD"));
}

}  // namespace

REGISTER_BEHAVIOUR(SettingWin);
REGISTER_BEHAVIOUR(SettingPhote);

void SettingWin::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("InputRef", InputRef).Add("AvatarSpr", AvatarSpr).Add("LabelID", LabelID).Add("LabelLevel", LabelLevel);
    fields.Add("LabelExp", LabelExp)
        .Add("LabelCreateDate", LabelCreateDate)
        .Add("LabelQQ", LabelQQ)
        .Add("LabelVersion", LabelVersion);
    fields.Add("SoundToggleRef", SoundToggleRef)
        .Add("MusicToggleRef", MusicToggleRef)
        .Add("DeclareRef", DeclareRef)
        .Add("QQRef", QQRef)
        .Add("LevelRow", LevelRow)
        .Add("LevelArrow", LevelArrow);
    fields.Add("SelectAvatar", SelectAvatar)
        .Add("Tween", m_chooserTween)
        .Add("AvatarTable", AvatarTable)
        .Add("mAvatarPref", mAvatarPref);
    fields.Handler("OnSelectAvatarClick", this, &SettingWin::OnSelectAvatarClick);
    fields.Handler("OnSelectAvatarCloseClick", this, &SettingWin::OnSelectAvatarCloseClick);
    fields.Handler("OnLevelClick", this, &SettingWin::OnLevelClick);
    fields.Handler("OnCloseClick", this, &SettingWin::CloseWithSound).Handler("OnSubmit", this, &SettingWin::OnSubmit);
    fields.Handler("MoreGameBtn", this, &SettingWin::MoreGameBtn)
        .Handler("BackDataBtnClick", this, &SettingWin::BackDataBtnClick);
}

void SettingWin::OnCreate() {
    WindowBase::OnCreate();
    SoundToggleRef->ToggleEvent.Add({this, &SettingWin::SoundOnOff});
    MusicToggleRef->ToggleEvent.Add({this, &SettingWin::MusicOnOff});
    BuildAvatarChooser();
    DeclareRef->SetActive(ToLower(UmengController::Channel) == "egame");
}

void SettingWin::BuildAvatarChooser() {
    for (int i = 1; i < AvatarCount; ++i) mAvatarPref->Clone(AvatarTable->Object());
    for (int i = 0; i < AvatarCount; ++i) {
        const Ref<SceneObject> item = AvatarTable->Object().Child(i);
        item->Name = std::to_string(i);
        item->Find("back/Avatar")->Get<Sprite>()->SetSpriteName(UserManager::GetHeadIconById(i + 1));
        mAvatarMarks.push_back(item->Find("back/Avatar/Mark"));
        TouchListener::Of(item).Clicked.Add({this, &SettingWin::OnAvatarClick});
    }
    AvatarTable->Reposition();
    SelectAvatar->SetActive(false);
}

void SettingWin::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    const std::int64_t platformId = Main::Instance->SDKManager->getSnowUserid();
    QQRef->SetActive(platformId != 0);
    LabelQQ->SetNumber(platformId);
    const bool inRoom = dynamic_cast<CommonRoomState*>(GameStateManager::Instance().CurrentState);
    LevelRow->SetTouchable(inRoom);
    LevelArrow->SetActive(inRoom);
    UpdateView();
}

void SettingWin::UpdateView() {
    SetLabels();
    UpdateAvatars();
    SoundToggleRef->Init(AudioManager::SoundEnabled());
    MusicToggleRef->Init(AudioManager::MusicEnabled());
    AvatarSpr->SetSpriteName(Main::Instance->UserManager->GetUserHeadIcon());
}

void SettingWin::SetLabels() {
    const MainGameLogic& pet = *Main::Instance->MainGameLogic;
    InputRef->SetText(Main::Instance->UserManager->GetName());
    LabelID->SetText(Main::Instance->UserManager->GetUserId());
    LabelLevel->SetNumber(pet.Level());
    LabelExp->SetText(Format("{:.1f}", pet.ChargeXpBoost()));
    LabelCreateDate->SetText(DateText(Main::Instance->UserManager->GetCreateTime()));
    LabelVersion->SetText(Main::Instance->SDKManager->GetVersionName());
}

void SettingWin::UpdateAvatars() {
    for (int i = 0; i < AvatarCount; ++i)
        mAvatarMarks[i]->SetActive(Main::Instance->UserManager->GetUserHead() == i + 1);
}

void SettingWin::OnAvatarClick(Ref<SceneObject> item) {
    AudioManager::PlayClick();
    if (const std::optional<int> index = ParseInt(item->Name)) {
        Main::Instance->UserManager->ChangeUserHead(*index + 1);
        Analytics::Report(UmengEvents::ev_headchange_1031);
    }
    UpdateAvatars();
}

void SettingWin::OnSelectAvatarClick() {
    AudioManager::PlayClick();
    m_chooserTween->Restart();
    SelectAvatar->SetActive(true);
}

void SettingWin::OnSelectAvatarCloseClick() {
    AudioManager::PlayClick();
    SelectAvatar->SetActive(false);
    UpdateView();
}

// The level badge, which a player would tap for the ladder, opens this window.
void SettingWin::OnLevelClick() {
    // The press that took the focus from the name sent it, and a refusal's tip has come over this window: the player
    // reads it here, as the ladder would hide it until it closed with the room.
    if (!Actived) return;
    AudioManager::PlayClick();
    Close();
    // The player's own look at the ladder is a scene of its own, which comes back to this room. The level-up
    // action stays the celebration's: it opens its window in place.
    Main::Instance->LevelUpHelper->IsAutoUp = false;
    GameStateManager& states = GameStateManager::Instance();
    states.ChangeState(states.LevelUpState);
}

void SettingWin::OnSubmit() {
    // The field still shows the pet's name as it is: nothing was entered. Saved, the name that goes with the pet
    // would stay when the other one is chosen.
    if (InputRef->Text() == Main::Instance->UserManager->GetName()) return;
    const std::string name = UserManager::FilterSpecial(StripMarkup(InputRef->Text()));
    InputRef->SetText(name);
    // The filter takes out only the plain blank: wider blanks alone would leave the pet without a name to show.
    if (ShowsAName(name)) SubmitName(*InputRef, name);
}

void SettingWin::SoundOnOff(bool enable) {
    AudioManager::SetSoundEnabled(enable);
    AudioManager::PlayClick();
}

void SettingWin::MusicOnOff(bool enable) {
    AudioManager::SetMusicEnabled(enable);
    AudioManager::PlayClick();
}

void SettingWin::MoreGameBtn() { Main::Instance->SDKManager->MoreGame(); }
void SettingWin::BackDataBtnClick() { Main::Instance->SDKManager->restoreProduct(); }

void SettingPhote::OnClick() { Main::Instance->SDKManager->CallPhone(Settings::Get("service.phone", "000-0000-0000")); }

}  // namespace tuvo
