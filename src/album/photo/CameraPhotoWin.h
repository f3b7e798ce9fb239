#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "album/photo/ARDataControl.h"
#include "engine/widgets/Label.h"
#include "ui/WindowBase.h"

namespace engine {
class CameraFeed;
class Picture;
class Sprite;
class Widget;
}  // namespace engine

namespace tuvo {

struct ArphotographTable;
struct PhotoFrameTable;

class ActionScrollView;
class CameraPhotoWin;

// One cell of the strip: a pose of the character, or a picture frame.
class ActionControl : public Behaviour {
public:
    enum class ViewType { Actions = 0, PhotoFrame = 1 };

    Ref<ActionScrollView> View;
    Ref<engine::Sprite> Sprite;
    Ref<SceneObject> Label;
    int ActionID = 1;
    int FrameID = 0;
    std::string FrameName;
    ViewType type = ViewType::Actions;

    void Describe(Fields& fields) override;
    void ActionInit(int id, const std::string& sprite);
    void FrameInit(int id, const std::string& icon, const std::string& frameSprite);
    void Click();
};

// The strip that picks a pose or a frame, five cells in view at a time.
class ActionScrollView : public Behaviour {
public:
    static constexpr float CellWidth = 123;

    Ref<CameraPhotoWin> CameraWin;
    Ref<SceneObject> CenterOnChild, SelectMask;
    Ref<engine::Widget> LeftButton, RightButton;
    // Read from the tables on first use.
    std::vector<const ArphotographTable*> ARActionDatas;
    std::vector<const PhotoFrameTable*> PhotoFrameDatas;
    std::vector<Ref<ActionControl>> ActionLists;
    int Focus = 0;
    int ItemCounts = 0;

    void Describe(Fields& fields) override;
    void Init(ARRole role, ActionControl::ViewType type);
    void ActionClick(Ref<SceneObject> cell);
    void ChangeAction(int id);
    void ChangeFrame(int frameid, const std::string& sprite);
    void FrameInit(int id);
    void LeftClick();
    void RightClick();

protected:
    void OnCreate() override;

private:
    void LoadTables();
    void EnsureCells(int count);
    void Highlight(int index);
};

// Window 3104: the camera's picture full screen with a character in front, dragged with one finger and grown or
// shrunk with two; poses, frames and photos saved as PNG files.
class CameraPhotoWin : public WindowBase {
public:
    static constexpr const char* GuidePath = "ARPhotoGuide";
    static constexpr int CamTexMaxHeight = 960;
    static constexpr float ZoomRate = 1.05f;

    Ref<engine::Picture> CameraQuad, ShareTextrue;
    Ref<engine::Label> ShareTitle;
    Ref<engine::Sprite> FrameSprite;
    Ref<SceneObject> RolePlace, UpButtons, BottomButtons, LogoSprite, SharePhotoWin, ShareBtnObj, DetailPanel,
        GuidePanel, Guide1, Guide2, ChangeRoleWin, StripPanel;
    Ref<ActionScrollView> ScrollView;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnOpen(const Args& args) override;
    void OnClose() override;
    void Tick() override;

    void TakePhotographOnClick();
    void ShareButtonOnClick();
    void ShareCloseOnClick();
    void ChangeCameraOnClick();
    void ChangeRoleOnClick();
    void ChangeActionOnClick();
    void ChangeFrameOnClick();
    void OpenDetailPanel();
    void CloseDetailPanel();
    void CloseOnClick();
    void GuideClick();
    // The strips, from the bottom buttons; the bottom buttons come back when the strip closes.
    void OpenActionStrip();
    void OpenFrameStrip();
    void CloseStrip();

    void ShowRole(ARRole role);
    void ChangeRoleAction(int id);
    void ChangCamera(int whichOne);
    void ShowFrame(const std::string& sprite);

    ARRole CurrentRole() const { return m_curRole; }
    Ref<SceneObject> CurRole;
    // The last photo's file, once saved.
    std::optional<std::string> path;
    // The photo being written.
    std::string saving;
    // The frames of the table, read on first use.
    const std::vector<const PhotoFrameTable*>& PhotoFrameDatas();
    // The interface's size in its own units, worked out once: (height, width).
    Vec2 ScreenSize();
    const std::string& CameraName() const { return m_cameraName; }

private:
    // The logical height of the interface, and the width of the screen's shape at that height.
    static Vec2 GetTexSize();
    // What the camera is asked for, landscape, no taller than the largest picture worth showing.
    static Vec2 GetWebCamTexSize();
    Routine OpenCamera(int whichOne);
    Routine GetPhtographTexture();
    Ref<SceneObject> MakeRole(ARRole role);
    void HandleTouches();

    std::string m_cameraName;
    int m_current = 0;
    ARRole m_curRole = ARRole::Big;
    std::vector<const PhotoFrameTable*> m_photoFrameDatas;
    std::optional<Vec2> screensize;
    std::map<ARRole, Ref<SceneObject>> RoleDict;
    Vec2 oldPosition{0}, oldPosition1{0}, oldPosition2{0};
    // A window came over the finger on the character: it moves nothing until it is lifted.
    bool fingerTaken = false;
};

}  // namespace tuvo
