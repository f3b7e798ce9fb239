#pragma once

#include "engine/widgets/touch/TouchBehaviour.h"
#include "ui/WindowBase.h"

namespace engine {
class Label;
class Sprite;
class Table;
class TextInput;
class Tweener;
class Widget;
}  // namespace engine

namespace tuvo {

class SoundToggle;

// The player's profile, with the choice of name and avatar, and the switches for sound and music. In a room its level
// leads to the level ladder, which comes back to the room.
class SettingWin : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

private:
    void OnCreate() override;
    void BuildAvatarChooser();
    void UpdateView();
    void SetLabels();
    void UpdateAvatars();

    void OnAvatarClick(Ref<SceneObject> item);
    void OnSelectAvatarClick();
    void OnSelectAvatarCloseClick();
    void OnLevelClick();
    void OnSubmit();
    void SoundOnOff(bool enable);
    void MusicOnOff(bool enable);
    void MoreGameBtn();
    void BackDataBtnClick();

    Ref<TextInput> InputRef;
    Ref<Sprite> AvatarSpr;
    Ref<Label> LabelID, LabelLevel, LabelExp, LabelCreateDate, LabelQQ, LabelVersion;
    Ref<SoundToggle> SoundToggleRef, MusicToggleRef;
    Ref<SceneObject> DeclareRef, QQRef, SelectAvatar, mAvatarPref;
    Ref<Widget> LevelRow;
    Ref<SceneObject> LevelArrow;
    Ref<Tweener> m_chooserTween;
    Ref<Table> AvatarTable;
    std::vector<Ref<SceneObject>> mAvatarMarks;
};

// Dials customer service when its widget is clicked.
class SettingPhote : public TouchBehaviour {
public:
    void OnClick() override;
};

}  // namespace tuvo
