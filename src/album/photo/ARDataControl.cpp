/*
 * Holds the photo choices in memory and copies them to and from a stored XML record. Init must run
 * first, since it fills the role list that the other methods search. Bought roles are stored at
 * once, while a new pose, character or frame waits for the next SaveData.
 */
#include "album/photo/ARDataControl.h"

#include "core/Main.h"
#include "data/tables/PastimeTables.h"
#include "data/tables/TableManager.h"
#include "framework/UserPrefs.h"

namespace tuvo {

void ARDataControl::ARPhotoParams::Describe(Fields& fields) {
    fields.Add("ID", ID).Add("IsBuy", IsBuy).Add("ActionIndex", ActionIndex);
}

void ARDataControl::ArPhotoSavaField::Describe(Fields& fields) {
    fields.Add("AvatarIndex", AvatarIndex).Add("FrameIndex", FrameIndex).Add("ArphotoParamList", ArphotoParamList);
}

void ARDataControl::Init() {
    if (auto stored = UserPrefs::GetXml<ArPhotoSavaField>(KeyName)) {
        m_record = std::move(*stored);
        AvatarIndex = m_record.AvatarIndex;
        PhotoIndex = m_record.FrameIndex;
        // A character that a record of an earlier table lacks could be paid for and never kept: it joins unbought.
        if (AddMissingRoles()) SaveData();
        return;
    }
    // The first run: the defaults have to be set before SaveData, which copies the public
    // character and frame numbers over those in the record.
    m_record = {};
    AddMissingRoles();
    AvatarIndex = DefaultID;
    PhotoIndex = 0;
    SaveData();
}

bool ARDataControl::AddMissingRoles() {
    std::vector<ARPhotoParams>& roles = m_record.ArphotoParamList;
    // Searches the list afresh for each row, entries just added included, so an ID that occurs
    // twice in the table is added once.
    const auto known = [&roles](int id) { return std::ranges::find(roles, id, &ARPhotoParams::ID) != roles.end(); };
    bool added = false;
    for (const ArphotographTable& row : Main::Instance->TableManager->GetTable<ArphotographTable>()) {
        if (known(row.ID)) continue;
        roles.push_back({.ID = row.ID});
        added = true;
    }
    return added;
}

void ARDataControl::SaveData() {
    m_record.AvatarIndex = AvatarIndex;
    m_record.FrameIndex = PhotoIndex;
    UserPrefs::SetXml(KeyName, m_record);
    UserPrefs::Save();
}

// A role that the record does not hold counts as not bought.
bool ARDataControl::CheckRoleStatus(int roleId) const {
    const auto found = std::ranges::find(m_record.ArphotoParamList, roleId, &ARPhotoParams::ID);
    return found != m_record.ArphotoParamList.end() && found->IsBuy;
}

std::vector<int> ARDataControl::BoughtRoles() const {
    std::vector<int> ids;
    for (const ARPhotoParams& role : m_record.ArphotoParamList) {
        if (role.IsBuy) ids.push_back(role.ID);
    }
    return ids;
}

void ARDataControl::UpdateBuyStatus(int roleId) {
    // The |= can set the mark but never clear it, so buying twice changes nothing. An unknown ID
    // marks no role, though the record is still written.
    for (ARPhotoParams& role : m_record.ArphotoParamList) role.IsBuy |= role.ID == roleId;
    SaveData();
}

int ARDataControl::GetRoleAction(int roleId) const {
    const auto found = std::ranges::find(m_record.ArphotoParamList, roleId, &ARPhotoParams::ID);
    return found != m_record.ArphotoParamList.end() ? found->ActionIndex : 1;
}

// Changes memory alone and ignores an unknown role. The pose number is taken as given, with no
// range check.
void ARDataControl::UpdateRoleAction(int roleId, int action) {
    const auto found = std::ranges::find(m_record.ArphotoParamList, roleId, &ARPhotoParams::ID);
    if (found != m_record.ArphotoParamList.end()) found->ActionIndex = action;
}

}  // namespace tuvo
