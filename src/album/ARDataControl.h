#pragma once

#include "framework/Prelude.h"
#include "framework/Singleton.h"

namespace tuvo {

// The characters that can pose in a photo. They can be won before there is a camera, so ownership is stored already.
// TODO(album): the camera window, its frames and poses, and the characters' table.
class ARDataControl : public Singleton<ARDataControl> {
public:
    void Init();

    bool CheckRoleStatus(int roleId) const;
    void UpdateBuyStatus(int roleId);

private:
    struct ARPhotoParams {
        int ID = 0;
        bool IsBuy = false;
        int ActionIndex = 1;

        void Describe(Fields& fields);
    };
    struct ArPhotoSavaField {
        int AvatarIndex = 1001;
        int FrameIndex = 0;
        std::vector<ARPhotoParams> ArphotoParamList;

        void Describe(Fields& fields);
    };

    ArPhotoSavaField m_record;
};

}  // namespace tuvo
