/*
 * Runs the photo window: a live camera picture with a posed character and a frame over it,
 * captured to an image that is kept and can be shared. OnOpen starts the camera and restores the
 * last character and frame, Tick lets fingers move and scale the character, and
 * TakePhotographOnClick starts the routine that captures and saves. The strip of cells picks poses
 * or frames and reports to the window, which shows them. Choices gather in ARDataControl and are
 * stored by OnClose, which also finishes a pending photo and releases the camera.
 */
#include "album/photo/CameraPhotoWin.h"

#include <algorithm>
#include <utility>

#include "album/photo/BuyRoleWindow.h"
#include "album/photo/PhotoRules.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "data/resources/ResourceMgr.h"
#include "data/tables/PastimeTables.h"
#include "data/tables/TableManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFeed.h"
#include "engine/render/Capture.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetRoot.h"
#include "framework/util/SceneObjectUtils.h"
#include "pet/Avatar.h"
#include "pet/OwnPet.h"
#include "platform/SDKManager.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

// The running camera, one for every window.
std::unique_ptr<engine::CameraFeed> m_webCameraTexture;

constexpr const char* CellTemplate = "UI/ARPhotograph/ActionItem";
// The size a character starts with; pinching changes it from there.
constexpr float RoleScale = 320;

// In table order.
template <class Row>
std::vector<const Row*> RowsOf() {
    // The pointers lead into the loaded table, so they hold as long as its rows stay where they
    // are.
    std::vector<const Row*> rows;
    for (const Row& row : Main::Instance->TableManager->GetTable<Row>()) rows.push_back(&row);
    return rows;
}

int UserRole() { return static_cast<int>(Main::Instance->UserManager->GetUserRole()); }

}  // namespace

REGISTER_BEHAVIOUR(ActionControl);
REGISTER_BEHAVIOUR(ActionScrollView);
REGISTER_BEHAVIOUR(CameraPhotoWin);

void ActionControl::Describe(Fields& fields) {
    fields.Add("Sprite", Sprite).Add("Label", Label);
    fields.Handler("Click", this, &ActionControl::Click);
}

void ActionControl::Click() {
    if (View) View->ActionClick(&Object());
}

// Cells are reused for poses and frames, so the label and type have to be set again here. FrameID
// and FrameName may keep old values, which ActionClick ignores for this type.
void ActionControl::ActionInit(int id, const std::string& sprite) {
    SceneObjectUtils::SetAllActive({Label}, false);
    Sprite->SetSpriteName(sprite);
    type = ViewType::Actions;
    ActionID = id;
}

void ActionControl::FrameInit(int id, const std::string& icon, const std::string& frameSprite) {
    FrameID = id;
    // The cell for no frame shows its text label in place of a picture. Its empty frame name makes
    // ShowFrame hide the frame.
    const bool none = icon.empty() && frameSprite.empty();
    SceneObjectUtils::SetAllActive({Label}, none);
    Sprite->SetSpriteName(none ? "" : icon);
    FrameName = none ? "" : frameSprite;
    type = ViewType::PhotoFrame;
}

void ActionScrollView::Describe(Fields& fields) {
    fields.Add("CenterOnChild", CenterOnChild)
        .Add("SelectMask", SelectMask)
        .Add("LeftButton", LeftButton)
        .Add("RightButton", RightButton)
        .Optional("CameraWin", CameraWin);
    fields.Handler("LeftClick", this, &ActionScrollView::LeftClick)
        .Handler("RightClick", this, &ActionScrollView::RightClick);
}

void ActionScrollView::OnCreate() {
    // The names must match those given to Handler in Describe.
    LeftButton->Click = HandlerCall{"LeftClick", this};
    RightButton->Click = HandlerCall{"RightClick", this};
}

void ActionScrollView::LoadTables() {
    // Loaded on first need, from Init and from FrameInit, because the window asks for its frame
    // before a strip has been opened.
    if (ARActionDatas.empty()) ARActionDatas = RowsOf<ArphotographTable>();
    if (PhotoFrameDatas.empty()) PhotoFrameDatas = RowsOf<PhotoFrameTable>();
}

void ActionScrollView::EnsureCells(int count) {
    // The list grows but never shrinks: going from 6 to 9 adds cells 6, 7 and 8 to the right of
    // the others. Init hides those it does not need.
    while (static_cast<int>(ActionLists.size()) < count) {
        const Ref<SceneObject> cell = Resources::Instantiate(CellTemplate, CenterOnChild);
        if (!cell) return;
        cell->SetActive(true);
        cell->SetLocalPosition({CellWidth * static_cast<float>(ActionLists.size()), 0, 0});
        cell->SetLocalScale(1);
        const Ref<ActionControl> control = cell->Get<ActionControl>();
        // Without this link the cell's Click would do nothing.
        control->View = this;
        ActionLists.push_back(control);
    }
}

void ActionScrollView::Init(ARRole role, ActionControl::ViewType type) {
    LoadTables();
    // The strip may have been left scrolled from its last use.
    CenterOnChild->SetLocalPosition({0, 0, 0});
    if (type == ActionControl::ViewType::PhotoFrame) {
        // One more than the table has rows, for the cell without a frame at the front. The frame
        // of row 0 is therefore cell 1 with FrameID 1, and a stored PhotoIndex is also the index
        // of its cell.
        ItemCounts = static_cast<int>(PhotoFrameDatas.size()) + 1;
        EnsureCells(ItemCounts);
        ActionLists[0]->FrameInit(0, "", "");
        for (std::size_t i = 0; i < PhotoFrameDatas.size(); ++i) {
            ActionLists[i + 1]->FrameInit(static_cast<int>(i + 1), PhotoFrameDatas[i]->IconID,
                                          PhotoFrameDatas[i]->PicID);
        }
        Highlight(ARDataControl::Instance().PhotoIndex);
    } else {
        const auto found = std::ranges::find(ARActionDatas, static_cast<int>(role), &ArphotographTable::ID);
        // A role missing from the table still gets its pose cells, with empty sprite names.
        const ArphotographTable* row = found == ARActionDatas.end() ? nullptr : *found;
        // At least PoseCount cells, because the loop below fills that many without checking. Text
        // that is no number counts as 0 in atoi, and the minimum takes over.
        EnsureCells(row ? std::max(std::atoi(row->SkinID.c_str()), PhotoRules::PoseCount) : PhotoRules::PoseCount);
        // Six names, so PoseCount must not exceed six.
        const std::string sprites[] = {row ? row->SkinID1 : "", row ? row->SkinID2 : "", row ? row->SkinID3 : "",
                                       row ? row->SkinID4 : "", row ? row->SkinID5 : "", row ? row->SkinID6 : ""};
        ItemCounts = PhotoRules::PoseCount;
        for (int i = 0; i < ItemCounts; ++i) ActionLists[i]->ActionInit(i + 1, sprites[i]);
        // Poses count from 1 and cells from 0: pose 3 rings cell 2.
        Highlight(ARDataControl::Instance().GetRoleAction(static_cast<int>(role)) - 1);
    }
    // After a strip of 11 frame cells, a strip of 6 poses leaves 5 cells over, which are hidden
    // here and kept for later.
    for (std::size_t i = 0; i < ActionLists.size(); ++i) {
        ActionLists[i]->Object().SetActive(static_cast<int>(i) < ItemCounts);
    }
}

void ActionScrollView::Highlight(int index) {
    // Leaves the ring where it is when the index has no cell, as can happen with a stored number
    // from a longer table.
    if (index < 0 || index >= static_cast<int>(ActionLists.size())) return;
    Focus = index;
    // The ring becomes a child of the chosen cell, so it scrolls along with it.
    SelectMask->SetParent(&ActionLists[index]->Object(), Keep::LocalPose);
    // Drawn before the cell's picture, so that the ring leaves it in view.
    SelectMask->SetSiblingIndex(0);
    SelectMask->SetLocalPosition({0, 0, 0});
}

void ActionScrollView::ActionClick(Ref<SceneObject> cell) {
    const Ref<ActionControl> control = cell ? cell->Get<ActionControl>() : nullptr;
    if (!control) return;
    const auto found = std::ranges::find(ActionLists, control);
    if (found == ActionLists.end()) return;
    AudioManager::PlayClick();
    Highlight(static_cast<int>(found - ActionLists.begin()));
    // The type set when the cell was last filled tells which of its numbers is current.
    if (control->type == ActionControl::ViewType::PhotoFrame) {
        ChangeFrame(control->FrameID, control->FrameName);
    } else {
        ChangeAction(control->ActionID);
    }
}

void ActionScrollView::ChangeAction(int id) { CameraWin->ChangeRoleAction(id); }

void ActionScrollView::ChangeFrame(int frameid, const std::string& sprite) {
    CameraWin->ShowFrame(sprite);
    // Stored here because ShowFrame changes the picture alone.
    ARDataControl::Instance().PhotoIndex = frameid;
}

void ActionScrollView::FrameInit(int id) {
    LoadTables();
    // Frame 3 is looked up as row 1003, while Init numbers frame cells by their place in the
    // table. The two agree as long as the rows run 1001, 1002 and so on, in that order.
    const auto row = std::ranges::find(PhotoFrameDatas, 1000 + id, &PhotoFrameTable::ID);
    // Frame 0 and an unknown number both clear the frame. PhotoIndex is left to the caller.
    CameraWin->ShowFrame(id != 0 && row != PhotoFrameDatas.end() ? (*row)->PicID : "");
    // The window's own button may put a frame on while the strip of frames is up: the ring goes with it.
    if (!ActionLists.empty() && ActionLists.front()->type == ActionControl::ViewType::PhotoFrame) Highlight(id);
}

void ActionScrollView::LeftClick() {
    const Vec3 at = CenterOnChild->LocalPosition();
    // Moves one cell back, but not past the start: from one cell's width to the left it returns to
    // 0, and at 0 it stays.
    if (at.x <= -CellWidth) CenterOnChild->SetLocalPosition({at.x + CellWidth, at.y, at.z});
}

void ActionScrollView::RightClick() {
    const Vec3 at = CenterOnChild->LocalPosition();
    // With 8 items a move is allowed down to three cells' widths to the left, so the strip comes
    // to rest at four. With 4 items the limit lies right of the start and the strip does not move.
    if (at.x >= static_cast<float>(ItemCounts - 5) * -CellWidth) {
        CenterOnChild->SetLocalPosition({at.x - CellWidth, at.y, at.z});
    }
}

void CameraPhotoWin::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("CameraQuad", CameraQuad)
        .Add("ShareTextrue", ShareTextrue)
        .Add("FrameSprite", FrameSprite)
        .Add("RolePlace", RolePlace)
        .Add("UpButtons", UpButtons)
        .Add("BottomButtons", BottomButtons)
        .Add("LogoSprite", LogoSprite)
        .Add("SharePhotoWin", SharePhotoWin)
        .Add("ShareTitle", ShareTitle)
        .Add("ShareBtnObj", ShareBtnObj)
        .Add("DetailPanel", DetailPanel)
        .Add("GuidePanel", GuidePanel)
        .Add("Guide1", Guide1)
        .Add("Guide2", Guide2)
        .Add("StripPanel", StripPanel)
        .Add("ScrollView", ScrollView);
    fields.Add("ChangeRoleWin", ChangeRoleWin);
    fields.Handler("TakePhotographOnClick", this, &CameraPhotoWin::TakePhotographOnClick)
        .Handler("ShareButtonOnClick", this, &CameraPhotoWin::ShareButtonOnClick)
        .Handler("ShareCloseOnClick", this, &CameraPhotoWin::ShareCloseOnClick)
        .Handler("ChangeCameraOnClick", this, &CameraPhotoWin::ChangeCameraOnClick)
        .Handler("ChangeRoleOnClick", this, &CameraPhotoWin::ChangeRoleOnClick)
        .Handler("ChangeActionOnClick", this, &CameraPhotoWin::ChangeActionOnClick)
        .Handler("ChangeFrameOnClick", this, &CameraPhotoWin::ChangeFrameOnClick)
        .Handler("OpenDetailPanel", this, &CameraPhotoWin::OpenDetailPanel)
        .Handler("CloseDetailPanel", this, &CameraPhotoWin::CloseDetailPanel)
        .Handler("CloseOnClick", this, &CameraPhotoWin::CloseOnClick)
        .Handler("GuideClick", this, &CameraPhotoWin::GuideClick)
        .Handler("OpenActionStrip", this, &CameraPhotoWin::OpenActionStrip)
        .Handler("OpenFrameStrip", this, &CameraPhotoWin::OpenFrameStrip)
        .Handler("CloseStrip", this, &CameraPhotoWin::CloseStrip);
}

void CameraPhotoWin::OnCreate() {
    WindowBase::OnCreate();
    // Needed before OnOpen, where the strip's FrameInit calls ShowFrame through this link.
    ScrollView->CameraWin = this;
    if (const Ref<BuyRoleWindow> picker = ChangeRoleWin->Get<BuyRoleWindow>()) picker->PhotoWin = this;
}

void CameraPhotoWin::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // A device without a camera still opens the window, with the character and frame but no live
    // picture.
    if (!engine::CameraFeed::Devices().empty()) StartRoutine("OpenCamera", OpenCamera(0));
    ARDataControl& data = ARDataControl::Instance();
    // The stored character is passed with its bought mark, and the rule's answer replaces it
    // before anything is shown.
    data.AvatarIndex = PhotoRules::OpeningRole(UserRole(), data.AvatarIndex, data.CheckRoleStatus(data.AvatarIndex));
    ShowRole(static_cast<ARRole>(data.AvatarIndex));
    // ScreenSize gives the height first, so the two parts are swapped back for the upright frame.
    FrameSprite->SetSize({ScreenSize().y, ScreenSize().x});
    ScrollView->FrameInit(data.PhotoIndex);
    oldPosition = oldPosition1 = oldPosition2 = Vec2(0);
    SceneObjectUtils::SetAllActive({ChangeRoleWin, StripPanel, SharePhotoWin, LogoSprite, DetailPanel}, false);
    // The guide comes up until its second page has been clicked once.
    const bool guide = KeyValueStore::Instance().GetInt(GuidePath, 0) < 1;
    SceneObjectUtils::SetAllActive({GuidePanel, Guide1}, guide);
    SceneObjectUtils::SetAllActive({Guide2}, false);
}

Vec2 CameraPhotoWin::GetTexSize() {
    const Vec2 screen = Device::ScreenSize();
    const float height = WidgetRoot::First() ? WidgetRoot::First()->ContentHeight() : WidgetRoot::DefaultHeight;
    // The long side comes first because the camera picture is shown turned by a quarter. A 1080 by
    // 1920 screen with a content height of 1280 gives 1280 by 720.
    return {height, height * screen.x / screen.y};
}

Vec2 CameraPhotoWin::ScreenSize() {
    // Worked out once and kept as long as the window object lives.
    if (!screensize) screensize = GetTexSize();
    return *screensize;
}

Vec2 CameraPhotoWin::GetWebCamTexSize() {
    const Vec2 screen = Device::ScreenSize();
    // Also height first, and scaled down with the screen's proportions kept. If the cap were 1280,
    // a 1080 by 2400 screen would ask for 1280 by 576.
    if (screen.y > CamTexMaxHeight) return {static_cast<float>(CamTexMaxHeight), screen.x / screen.y * CamTexMaxHeight};
    return {screen.y, screen.x};
}

const std::vector<const PhotoFrameTable*>& CameraPhotoWin::PhotoFrameDatas() {
    if (m_photoFrameDatas.empty()) m_photoFrameDatas = RowsOf<PhotoFrameTable>();
    return m_photoFrameDatas;
}

void CameraPhotoWin::OnClose() {
    WindowBase::OnClose();
    // Stops the photo routine as well, so the code below takes over a photo it was still waiting
    // for.
    StopAllRoutines();
    // A photo that is still being written when the camera closes goes to the gallery all the same.
    if (!saving.empty()) {
        // Saving has to be finished before ShowKept is told about the photo.
        Capture::FinishSaving();
        PhotoRules::ShowKept(std::exchange(saving, {}));
    }
    // The feed is shared by the file and outlives a window, so it is stopped and released here by
    // hand.
    if (m_webCameraTexture) m_webCameraTexture->Stop();
    m_webCameraTexture.reset();
    CameraQuad->Image = nullptr;
    // Character, pose and frame changes since opening were in memory alone until now.
    ARDataControl::Instance().SaveData();
}

void CameraPhotoWin::GuideClick() {
    if (Guide1->ActiveSelf()) {
        Guide1->SetActive(false);
        Guide2->SetActive(true);
    } else if (Guide2->ActiveSelf()) {
        GuidePanel->SetActive(false);
        // Written after the second page, so closing the window earlier brings the guide back next
        // time.
        KeyValueStore::Instance().SetInt(GuidePath, 1);
    }
}

// The answer to the camera request decides: a refused camera shows no picture and is never started.
Routine CameraPhotoWin::OpenCamera(int whichOne) {
    co_await engine::CameraFeed::RequestPermission();
    if (!engine::CameraFeed::HasPermission()) co_return;
    // A new feed is made for the first start or another camera; asking again for the current one
    // just restarts it.
    if (!m_webCameraTexture || whichOne != m_current) {
        const auto devices = engine::CameraFeed::Devices();
        // A number beyond the list falls back to the first camera. With a single camera, a request
        // for 1 opens camera 0, while m_current becomes 1 so that the next switch asks for 0.
        m_cameraName = devices.at(whichOne < static_cast<int>(devices.size()) ? whichOne : 0);
        const Vec2 request = GetWebCamTexSize();
        m_webCameraTexture = std::make_unique<engine::CameraFeed>(m_cameraName, static_cast<int>(request.x),
                                                                  static_cast<int>(request.y), 30);
        m_webCameraTexture->Play();
        // A new feed brings its own picture, so the quad has to be pointed at it again.
        CameraQuad->Image = m_webCameraTexture->Picture();
        m_current = whichOne;
        CameraQuad->SetSize({std::floor(ScreenSize().x), std::floor(ScreenSize().y)});
        // Camera 0 and the others are turned in opposite directions to stand upright.
        CameraQuad->Object().SetLocalEuler({0, 0, whichOne == 0 ? 270.0f : 90.0f});
    } else {
        m_webCameraTexture->Stop();
        m_webCameraTexture->Play();
    }
    co_await NextFrame();
}

void CameraPhotoWin::ChangCamera(int whichOne) {
    if (m_webCameraTexture) m_webCameraTexture->Stop();
    // Ends an earlier OpenCamera that still waits for permission, so two of them cannot both start
    // a camera.
    StopAllRoutines();
    StartRoutine("OpenCamera", OpenCamera(whichOne));
}

void CameraPhotoWin::ChangeCameraOnClick() {
    AudioManager::PlayClick();
    ChangCamera(m_current == 0 ? 1 : 0);
}

Ref<SceneObject> CameraPhotoWin::MakeRole(ARRole role) {
    Ref<SceneObject> made;
    if (role == ARRole::Tenvi) {
        made = ResourceMgr::Instantiate(903001, RegularResType::CharacterBase);
        // The model can be null and the animator may sit on a child, so both are checked before
        // the pose graph is loaded.
        if (const Ref<Animator> animator = made ? made->GetInChildren<Animator>() : nullptr) {
            animator->LoadGraph("MovrixControl/ARPhotoTenviControl");
        }
        if (made) made->SetLayerRecursively(UILayer);
    } else {
        const int petRole =
            role == ARRole::Big ? static_cast<int>(UserManager::Role::Big) : static_cast<int>(UserManager::Role::Two);
        // The player's own pet is made from its current model; the other pet is built from a base
        // ID.
        if (UserRole() == petRole) {
            made = Avatar::CreateFromObject(Pet().Model(), "UI");
        } else {
            made = Avatar::Create(901001, petRole, false, "UI");
        }
        if (made) {
            made->Get<Avatar>()->SetMovrixControl(role == ARRole::Big ? "MovrixControl/ARPhotoBigControl"
                                                                      : "MovrixControl/ARPhotoTwoControl");
        }
    }
    // ShowRole then keeps an empty slot and tries again the next time this role is shown.
    if (!made) return nullptr;
    made->SetParent(RolePlace, Keep::LocalPose);
    made->SetLocalPosition({0, -200, -100});
    made->SetLocalEuler({0, 180, 0});
    made->SetLocalScale(RoleScale);
    // What a finger takes hold of to move the character.
    if (!made->Find("Bone")) {
        // The name matters: HandleTouches moves the character when its ray hits an object with
        // "Bone" or "903001" in its name.
        const Ref<SceneObject> bone = SceneObject::Create("Bone", made);
        bone->SetLocalPosition({0, 0.55f, 0});
        // Sizes are in model units. At scale 320 the box is 288 wide and 384 high, with its middle
        // 176 above the character's origin.
        bone->GetOrAdd<BoxCollider>()->Size = {0.9f, 1.2f, 0.9f};
    }
    return made;
}

void CameraPhotoWin::ShowRole(ARRole role) {
    if (CurRole) CurRole->SetActive(false);
    // Models are made once per role and then kept, so a character comes back with the place and
    // size the player gave it. The reference lets the new model land straight in the dictionary.
    Ref<SceneObject>& slot = RoleDict[role];
    if (!slot) slot = MakeRole(role);
    // Set before ChangeRoleAction, which stores the pose under this role.
    m_curRole = role;
    CurRole = slot;
    if (CurRole) CurRole->SetActive(true);
    ChangeRoleAction(ARDataControl::Instance().GetRoleAction(static_cast<int>(role)));
    // Hidden buttons mean that a strip is open. It may hold the previous character's poses, so it
    // closes.
    if (!BottomButtons->ActiveSelf()) {
        BottomButtons->SetActive(true);
        SceneObjectUtils::SetAllActive({StripPanel}, false);
    }
}

void CameraPhotoWin::ChangeRoleAction(int id) {
    if (CurRole) {
        const Ref<Avatar> avatar = CurRole->Get<Avatar>();
        // Pets carry an Avatar that knows its animator; the third character has none, so its
        // children are searched.
        const Ref<Animator> animator = avatar ? avatar->ModelAnimator() : CurRole->GetInChildren<Animator>();
        // The animation states are named by pose number, so pose 3 plays the state "3".
        if (animator) animator->Play(std::to_string(id));
    }
    // Recorded even when there is no model, so the pose is there once one can be made.
    ARDataControl::Instance().UpdateRoleAction(static_cast<int>(m_curRole), id);
}

void CameraPhotoWin::ChangeActionOnClick() {
    AudioManager::PlayClick();
    ChangeRoleAction(PhotoRules::NextPose(ARDataControl::Instance().GetRoleAction(static_cast<int>(m_curRole))));
}

void CameraPhotoWin::ShowFrame(const std::string& sprite) {
    FrameSprite->SetSpriteName(sprite);
    // An empty name hides the widget as well as clearing its sprite.
    FrameSprite->Object().SetActive(!sprite.empty());
}

void CameraPhotoWin::ChangeFrameOnClick() {
    AudioManager::PlayClick();
    ARDataControl& data = ARDataControl::Instance();
    const int n = static_cast<int>(PhotoFrameDatas().size());
    const int next = PhotoRules::NextFrame(data.PhotoIndex, n);
    // FrameInit shows the frame and moves the ring if the frame strip is up, but does not store
    // the number, hence the line after it.
    ScrollView->FrameInit(next);
    data.PhotoIndex = next;
}

void CameraPhotoWin::OpenActionStrip() {
    AudioManager::PlayClick();
    // Poses and frames share one strip, so it is filled anew before it appears.
    ScrollView->Init(m_curRole, ActionControl::ViewType::Actions);
    BottomButtons->SetActive(false);
    StripPanel->SetActive(true);
}

void CameraPhotoWin::OpenFrameStrip() {
    AudioManager::PlayClick();
    ScrollView->Init(m_curRole, ActionControl::ViewType::PhotoFrame);
    BottomButtons->SetActive(false);
    StripPanel->SetActive(true);
}

void CameraPhotoWin::CloseStrip() {
    AudioManager::PlayClick();
    StripPanel->SetActive(false);
    BottomButtons->SetActive(true);
}

void CameraPhotoWin::ChangeRoleOnClick() {
    AudioManager::PlayClick();
    // Hidden while the picker is up; the picker's Click brings a character back through ShowRole.
    if (CurRole) CurRole->SetActive(false);
    ChangeRoleWin->SetActive(true);
    if (const Ref<BuyRoleWindow> picker = ChangeRoleWin->Get<BuyRoleWindow>()) picker->WindowInit();
}

void CameraPhotoWin::OpenDetailPanel() { DetailPanel->SetActive(true); }
void CameraPhotoWin::CloseDetailPanel() { DetailPanel->SetActive(false); }

void CameraPhotoWin::CloseOnClick() {
    AudioManager::PlayClick();
    GameStateManager::Instance().FireAction(GameAction::BackButton);
}

void CameraPhotoWin::Tick() {
    WindowBase::Tick();
    HandleTouches();
}

void CameraPhotoWin::HandleTouches() {
    // Nothing moves without a character or while the guide, the preview or the picker is up.
    if (!CurRole || GuidePanel->ActiveSelf() || SharePhotoWin->ActiveSelf() || ChangeRoleWin->ActiveSelf()) return;
    const auto& touches = engine::Input::Touches();
    // A window over the camera, such as the exit question, keeps the finger off the character, and a finger it came
    // over moves nothing more until it is lifted, even once the window has gone.
    if (WindowManager::Instance && WindowManager::Instance->CurrentWindow() != this) {
        oldPosition = Vec2(0);
        fingerTaken = true;
        return;
    }
    // A new touch belongs to this window again, even if the end of the taken one was never seen.
    if (!touches.empty() && touches.front().Phase == engine::TouchPhase::Began) fingerTaken = false;
    if (fingerTaken) {
        // The frame in which the finger lifts clears the mark but still moves nothing.
        if (touches.empty() || touches.front().Phase == engine::TouchPhase::Ended) fingerTaken = false;
        return;
    }
    const auto pinch = engine::Input::Pinching();
    if (pinch) {
        // Forgetting the last place keeps the character from jumping when one finger of the pinch
        // stays down.
        oldPosition = Vec2(0);
        CurRole->SetLocalScale(PhotoRules::PinchScale(CurRole->LocalScale().x, pinch->Spread));
        return;
    }
    if (touches.empty()) {
        oldPosition = Vec2(0);
        return;
    }
    const engine::Touch& finger = touches.front();
    const Vec2 screen = Device::ScreenSize();
    const Vec2 ui = ScreenSize();
    // Pixels become widget units. ui.y is the width and ui.x the height, so on a 1080 wide screen
    // that is 720 units wide, pixel 540 becomes 360.
    const Vec2 position{finger.Position.x / screen.x * ui.y, finger.Position.y / screen.y * ui.x};
    if (finger.Phase == engine::TouchPhase::Ended) {
        oldPosition = Vec2(0);
        return;
    }
    // (0, 0) stands for no earlier sample. The first sample sets the starting point and moves
    // nothing.
    if (oldPosition == Vec2(0)) {
        oldPosition = position;
        return;
    }
    const Vec2 move = position - oldPosition;
    // Updated before the hit test, so a finger that slides onto the character moves it by its
    // latest step and not by the whole way it came.
    oldPosition = position;
    const Ref<Camera> camera = WindowManager::Instance ? WindowManager::Instance->CurUICamera : nullptr;
    if (!camera) return;
    // The ray needs the raw pixel position, not the widget units worked out above.
    const auto hit = Physics::Raycast(camera->ScreenRay(finger.Position), 1000, LayerMask::All());
    if (!hit) return;
    const std::string& name = hit->Target->Object().Name;
    if (name.find("Bone") == std::string::npos && name.find("903001") == std::string::npos) return;
    const Vec3 at = CurRole->LocalPosition();
    // The step is scaled by ZoomRate and the result passes through the clamp, which limits where
    // the character can go.
    CurRole->SetLocalPosition(
        PhotoRules::ClampRolePosition({at.x + move.x * ZoomRate, at.y + move.y * ZoomRate, at.z}));
}

void CameraPhotoWin::TakePhotographOnClick() {
    AudioManager::PlayClick();
    // Freezes the picture at the moment of the click, while the capture waits for the end of the
    // frame.
    if (m_webCameraTexture) m_webCameraTexture->Pause();
    UpButtons->SetActive(false);
    BottomButtons->SetActive(false);
    SceneObjectUtils::SetAllActive({StripPanel}, false);
    // The logo shows just for the shot; the routine hides it after the capture.
    LogoSprite->SetActive(true);
    StartRoutine("Photo", GetPhtographTexture());
}

Routine CameraPhotoWin::GetPhtographTexture() {
    // The screen is read once this frame has been drawn, with the buttons gone and the logo in
    // place.
    co_await EndOfFrame();
    const auto picture = Capture::Screen();
    saving.clear();
    if (picture) {
        ShareTextrue->Image = picture;
        // A name in `saving` marks a photo still on its way to disk, which OnClose looks for.
        saving = PhotoRules::KeepPhoto(*picture);
    }
    LogoSprite->SetActive(false);
    // The preview says whether the photo was kept, so it waits for the disk.
    co_await Until([this] { return Capture::Saved(saving).has_value(); });
    // Emptied as it is read, so OnClose does not report the same photo a second time.
    const std::string written = std::exchange(saving, {});
    const bool kept = PhotoRules::ShowKept(written);
    // A photo that was not kept leaves the earlier path in place, and the share button is hidden
    // for it below.
    if (kept) path = written;
    if (ShareTitle) ShareTitle->SetText(kept ? "照片存好啦！" : PhotoRules::NotKeptText);
    // Sharing needs both a kept photo and the platform's setting to read exactly "true".
    ShareBtnObj->SetActive(kept && Main::Instance->SDKManager->GetMetaValue("VORNAPIX_SHARE_TOGGLE") == "true");
    SharePhotoWin->SetActive(true);
    if (CurRole) CurRole->SetActive(false);
    // The camera runs on behind the preview, so the picture is live again when the preview closes.
    if (m_webCameraTexture) m_webCameraTexture->Play();
}

void CameraPhotoWin::ShareButtonOnClick() {
    AudioManager::PlayClick();
    if (path) Main::Instance->SDKManager->ShareImage(*path);
}

void CameraPhotoWin::ShareCloseOnClick() {
    AudioManager::PlayClick();
    UpButtons->SetActive(true);
    // A photo taken with a strip open also comes back to the buttons; the strip stays closed.
    BottomButtons->SetActive(true);
    if (CurRole) CurRole->SetActive(true);
    LogoSprite->SetActive(false);
    SharePhotoWin->SetActive(false);
    // The character was switched off for the preview, so its stored pose is played again.
    ChangeRoleAction(ARDataControl::Instance().GetRoleAction(static_cast<int>(m_curRole)));
}

}  // namespace tuvo
