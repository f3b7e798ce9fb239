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
        return;
    }
    m_record = {};
    for (const ArphotographTable& row : Main::Instance->TableManager->GetTable<ArphotographTable>()) {
        m_record.ArphotoParamList.push_back({.ID = row.ID});
    }
    AvatarIndex = DefaultID;
    PhotoIndex = 0;
    SaveData();
}

void ARDataControl::SaveData() {
    m_record.AvatarIndex = AvatarIndex;
    m_record.FrameIndex = PhotoIndex;
    UserPrefs::SetXml(KeyName, m_record);
    UserPrefs::Save();
}

bool ARDataControl::CheckRoleStatus(int roleId) const {
    const auto found = std::ranges::find(m_record.ArphotoParamList, roleId, &ARPhotoParams::ID);
    return found != m_record.ArphotoParamList.end() && found->IsBuy;
}

void ARDataControl::UpdateBuyStatus(int roleId) {
    for (ARPhotoParams& role : m_record.ArphotoParamList) role.IsBuy |= role.ID == roleId;
    SaveData();
}

int ARDataControl::GetRoleAction(int roleId) const {
    const auto found = std::ranges::find(m_record.ArphotoParamList, roleId, &ARPhotoParams::ID);
    return found != m_record.ArphotoParamList.end() ? found->ActionIndex : 1;
}

void ARDataControl::UpdateRoleAction(int roleId, int action) {
    const auto found = std::ranges::find(m_record.ArphotoParamList, roleId, &ARPhotoParams::ID);
    if (found != m_record.ArphotoParamList.end()) found->ActionIndex = action;
}

}  // namespace tuvo
