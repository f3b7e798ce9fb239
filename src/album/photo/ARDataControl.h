#pragma once

#include "framework/Prelude.h"
#include "framework/Singleton.h"

namespace tuvo {

// The characters that can pose in a photo.
enum class ARRole { Big = 1001, Two = 2001, Tenvi = 3001 };

// What the camera photos keep between runs: which characters are bought, each one's pose, and the character and frame
// shown last. The character and frame reach the stored record only with `SaveData`.
class ARDataControl : public Singleton<ARDataControl> {
public:
    static constexpr const char* KeyName = "ArPhotograph";
    static constexpr int DefaultID = static_cast<int>(ARRole::Big);

    struct ARPhotoParams {
        int ID = 0;
        bool IsBuy = false;
        int ActionIndex = 1;

        void Describe(Fields& fields);
    };
    struct ArPhotoSavaField {
        int AvatarIndex = DefaultID;
        int FrameIndex = 0;
        std::vector<ARPhotoParams> ArphotoParamList;

        void Describe(Fields& fields);
    };

    // The character on show and the frame: 0 for none, k for frame row 1000 + k.
    int AvatarIndex = DefaultID;
    int PhotoIndex = 0;

    // Loads the record, or makes one from the characters' table and stores it.
    void Init();
    void SaveData();

    bool CheckRoleStatus(int roleId) const;
    void UpdateBuyStatus(int roleId);
    std::vector<int> BoughtRoles() const;
    // The pose last chosen, 1 to 6; 1 for a character the record does not hold.
    int GetRoleAction(int roleId) const;
    void UpdateRoleAction(int roleId, int action);

    const ArPhotoSavaField& Record() const { return m_record; }

private:
    // Entries, unbought at pose 1, for the characters of the table that the record lacks; true when any were added.
    bool AddMissingRoles();

    ArPhotoSavaField m_record;
};

}  // namespace tuvo
