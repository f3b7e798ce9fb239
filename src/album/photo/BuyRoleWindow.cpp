/*
 * Fills a picker with one cell per table row and lets a click choose the character for the photo
 * window. WindowInit builds the cells on first use and places each one before its Init, because a
 * cell that finds itself selected reports its position back through RoleSelected. RoleClick
 * changes the selection and the shared AvatarIndex, and the window's Click hides the picker and
 * hands that index to the photo window. A purchase goes out through the SDK manager and comes back
 * as an event that opens the cell.
 */
#include "album/photo/BuyRoleWindow.h"

#include <algorithm>

#include "album/photo/CameraPhotoWin.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/audio/AudioManager.h"
#include "data/resources/ResourceMgr.h"
#include "data/tables/PastimeTables.h"
#include "data/tables/TableManager.h"
#include "economy/SDKProduct.h"
#include "engine/content/Resources.h"
#include "engine/widgets/Label.h"
#include "framework/EventBus.h"
#include "pet/Avatar.h"
#include "pet/OwnPet.h"
#include "platform/SDKManager.h"

namespace tuvo {
namespace {

int UserRole() { return static_cast<int>(Main::Instance->UserManager->GetUserRole()); }

// Every user role other than Big maps to Two.
ARRole OwnRole() { return UserRole() == static_cast<int>(UserManager::Role::Big) ? ARRole::Big : ARRole::Two; }

}  // namespace

REGISTER_BEHAVIOUR(BuyRoleChildCtrl);
REGISTER_BEHAVIOUR(BuyRoleWindow);

void BuyRoleChildCtrl::Describe(Fields& fields) {
    fields.Add("BuyButton", BuyButton).Add("Name", Name).Add("Price", Price);
    fields.Handler("RoleClick", this, &BuyRoleChildCtrl::RoleClick)
        .Handler("BuyButtonClick", this, &BuyRoleChildCtrl::BuyButtonClick);
}

// The window and role are stored first because CreateRole compares them with the window's
// selection and may call back into it.
void BuyRoleChildCtrl::Init(ARRole role, Ref<BuyRoleWindow> win) {
    ParentWin = win;
    Role = role;
    CreateRole(role);
}

void BuyRoleChildCtrl::CreateRole(ARRole role) {
    const int id = static_cast<int>(role);
    if (role == ARRole::Tenvi) {
        // This character is no Avatar: it comes from the resource manager, so its layer is set by
        // hand, where the pets are given the "UI" layer as they are made.
        RoleObj = ResourceMgr::Instantiate(903001, RegularResType::CharacterBase);
        if (RoleObj) RoleObj->SetLayerRecursively(UILayer);
        Name->SetText("Tenvik");
    } else {
        const int petRole =
            role == ARRole::Big ? static_cast<int>(UserManager::Role::Big) : static_cast<int>(UserManager::Role::Two);
        // The player's own pet is made from its present model, and the other pet is created from a
        // base ID and role.
        RoleObj = UserRole() == petRole ? Avatar::CreateFromObject(Pet().Model(), "UI")
                                        : Avatar::Create(901001, petRole, false, "UI");
        if (RoleObj) {
            RoleObj->Get<Avatar>()->SetMovrixControl(role == ARRole::Big ? "MovrixControl/ARPhotoBigControl"
                                                                         : "MovrixControl/ARPhotoTwoControl");
        }
        Name->SetText(role == ARRole::Big ? "Dorvaki" : "Dorvemi");
    }
    Price->SetText(SDKProduct::PriceText(id));
    // The two pets can be chosen whatever the record says; the third character needs its bought
    // mark.
    IsActive = ARDataControl::Instance().CheckRoleStatus(id) || role == ARRole::Big || role == ARRole::Two;
    BuyButton->SetActive(!IsActive);
    if (RoleObj) {
        RoleObj->SetParent(&Object(), Keep::LocalPose);
        RoleObj->SetLocalPosition({-125, -150, -100});
        RoleObj->SetLocalEuler({5, 180, 0});
        RoleObj->SetLocalScale(role == ARRole::Tenvi ? 170 : 220);
    }
    // Marks the cell chosen on an earlier visit, without the effect that a fresh click plays.
    if (ParentWin && role == ParentWin->SelectedRole) ParentWin->RoleSelected(Object().LocalPosition(), false);
}

void BuyRoleChildCtrl::RoleClick() {
    // A locked cell and the one already selected ignore the click, so the effect does not replay
    // for the same character.
    if (!IsActive || !ParentWin || ParentWin->SelectedRole == Role) return;
    AudioManager::PlayClick();
    ParentWin->SelectedRole = Role;
    ParentWin->RoleSelected(Object().LocalPosition(), true);
    // Kept in memory for now; the photo window stores it when it closes.
    ARDataControl::Instance().AvatarIndex = static_cast<int>(Role);
}

void BuyRoleChildCtrl::BuyButtonClick() {
    AudioManager::PlayClick();
    EventBus& events = *Main::Instance->EventBus;
    // A payment that has not answered yet leaves its listener in place. Taking it off first keeps
    // one listener per cell, so one answer is not handled twice.
    if (m_listening) events.RemoveListener(EventId::SDK_PAY, {this, &BuyRoleChildCtrl::PayBack});
    // Listening starts before DoPay, so even an answer given during that call is caught.
    events.AddListener(EventId::SDK_PAY, {this, &BuyRoleChildCtrl::PayBack});
    m_listening = true;
    Main::Instance->SDKManager->DoPay(static_cast<int>(Role));
}

// The purchase itself is recorded by the payment handler; the cell only opens.
void BuyRoleChildCtrl::PayBack(const Value& data) {
    // One answer ends the wait, whether the payment succeeded or failed; a new attempt registers
    // again.
    Main::Instance->EventBus->RemoveListener(EventId::SDK_PAY, {this, &BuyRoleChildCtrl::PayBack});
    m_listening = false;
    const auto back = data.As<SDKManager::PayBackData>();
    if (!back.State) return;
    if (back.Id == 1001 || back.Id == 2001 || back.Id == 3001) {
        BuyButton->SetActive(false);
        IsActive = true;
    }
}

std::vector<int> BuyRoleWindow::DisplayOrder(int userRole, std::vector<int> ids) {
    const int own = static_cast<int>(userRole == static_cast<int>(UserManager::Role::Big) ? ARRole::Big : ARRole::Two);
    // For an own ID of 2001, the list 1001, 2001, 3001 becomes 2001, 1001, 3001. The own ID
    // compared with itself gives false, as sorting requires.
    std::ranges::sort(ids, [own](int a, int b) { return a == own ? b != own : b != own && a < b; });
    return ids;
}

void BuyRoleWindow::Describe(Fields& fields) {
    fields.Add("Cells", Cells).Add("SelectMask", SelectMask).Add("SelectEffect", SelectEffect);
    fields.Optional("PhotoWin", PhotoWin);
    fields.Handler("Click", this, &BuyRoleWindow::Click);
}

void BuyRoleWindow::WindowInit() {
    // Done on each opening, ahead of the early return, so that an effect left from the last choice
    // is not showing.
    SelectEffect->SetActive(false);
    if (IsInit) return;
    for (const ArphotographTable& row : Main::Instance->TableManager->GetTable<ArphotographTable>()) {
        // Keeps addresses of table rows, so the table has to stay loaded and in place while the
        // window uses them.
        ARphotoDatas.push_back(&row);
    }
    OriginTuvo = OwnRole();
    SelectedRole = static_cast<ARRole>(ARDataControl::Instance().AvatarIndex);
    std::vector<int> ids;
    for (const ArphotographTable* row : ARphotoDatas) ids.push_back(row->ID);
    TableIDList = DisplayOrder(UserRole(), ids);
    for (std::size_t i = 0; i < TableIDList.size(); ++i) {
        const Ref<SceneObject> cell = Resources::Instantiate(ItemTemplate, Cells);
        if (!cell) return;
        cell->SetActive(true);
        cell->SetLocalScale(1);
        // Two columns, filled row by row: cell 0 at (0, 0), cell 1 at (260, 0), cell 2 at (0,
        // -440). Init below may read this position, so it is set first.
        cell->SetLocalPosition({260.0f * static_cast<float>(i % 2), -440.0f * static_cast<float>(i / 2), 0});
        const Ref<BuyRoleChildCtrl> control = cell->Get<BuyRoleChildCtrl>();
        Roles.push_back(control);
        control->Init(static_cast<ARRole>(TableIDList[i]), this);
    }
    IsInit = true;
}

void BuyRoleWindow::RoleSelected(Vec3 pos, bool playeffect) {
    SelectMask->SetLocalPosition(pos + Vec3(-125, 0, 0));
    SelectEffect->SetLocalPosition(pos + Vec3(-125, 0, 0));
    // Switched off before it is switched on, so an effect still showing from the last choice
    // starts over.
    SelectEffect->SetActive(false);
    if (playeffect) SelectEffect->SetActive(true);
}

void BuyRoleWindow::Click() {
    AudioManager::PlayClick();
    Object().SetActive(false);
    // The photo window hid its character when the picker opened, so ShowRole is needed even when
    // the choice has not changed.
    if (PhotoWin) PhotoWin->ShowRole(static_cast<ARRole>(ARDataControl::Instance().AvatarIndex));
}

}  // namespace tuvo
