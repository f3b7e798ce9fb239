#include "album/ARDataControl.h"

#include "framework/UserPrefs.h"

namespace tuvo {
namespace {

constexpr const char* KeyName = "ArPhotograph";

}  // namespace

void ARDataControl::ARPhotoParams::Describe(Fields& fields) {
    fields.Add("ID", ID).Add("IsBuy", IsBuy).Add("ActionIndex", ActionIndex);
}

void ARDataControl::ArPhotoSavaField::Describe(Fields& fields) {
    fields.Add("AvatarIndex", AvatarIndex).Add("FrameIndex", FrameIndex).Add("ArphotoParamList", ArphotoParamList);
}

void ARDataControl::Init() {
    m_record = UserPrefs::GetXml(KeyName, ArPhotoSavaField{.ArphotoParamList = {{1001}, {2001}, {3001}}});
}

bool ARDataControl::CheckRoleStatus(int roleId) const {
    const auto found = std::ranges::find(m_record.ArphotoParamList, roleId, &ARPhotoParams::ID);
    return found != m_record.ArphotoParamList.end() && found->IsBuy;
}

void ARDataControl::UpdateBuyStatus(int roleId) {
    for (ARPhotoParams& role : m_record.ArphotoParamList) role.IsBuy |= role.ID == roleId;
    UserPrefs::SetXml(KeyName, m_record);
    UserPrefs::Save();
}

}  // namespace tuvo
