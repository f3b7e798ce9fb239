#pragma once

#include <string>
#include <vector>

#include "album/photo/ARDataControl.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

namespace tuvo {

struct ArphotographTable;
class BuyRoleWindow;
class CameraPhotoWin;

// One character of the picker: its model, name and price, and a buy button while it is not to be had.
class BuyRoleChildCtrl : public Behaviour {
public:
    Ref<SceneObject> BuyButton, RoleObj, RolePlace;
    Ref<engine::Label> Name, Price;
    Ref<BuyRoleWindow> ParentWin;
    ARRole Role = ARRole::Big;
    bool IsActive = false;

    void Describe(Fields& fields) override;
    void Init(ARRole role, Ref<BuyRoleWindow> win);
    void RoleClick();
    void BuyButtonClick();

private:
    void CreateRole(ARRole role);
    void PayBack(const Value& data);
    bool m_listening = false;
};

// The character picker inside the camera photo window, two cells a row with the own pet first.
class BuyRoleWindow : public Behaviour {
public:
    static constexpr const char* ItemTemplate = "UI/ARPhotograph/BuyRoleItem";

    Ref<CameraPhotoWin> PhotoWin;
    Ref<SceneObject> Cells, SelectMask, SelectEffect;
    ARRole OriginTuvo = ARRole::Big;
    ARRole SelectedRole = ARRole::Big;
    bool IsInit = false;
    std::vector<const ArphotographTable*> ARphotoDatas;
    std::vector<int> TableIDList;
    std::vector<Ref<BuyRoleChildCtrl>> Roles;

    // The own pet's character first, then the others by id.
    static std::vector<int> DisplayOrder(int userRole, std::vector<int> ids);

    void Describe(Fields& fields) override;
    void WindowInit();
    void RoleSelected(Vec3 pos, bool playeffect);
    void Click();
};

}  // namespace tuvo
