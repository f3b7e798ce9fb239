#pragma once

#include "album/BookButtonView.h"
#include "ui/WindowBase.h"

namespace tuvo {

// The hub before the front door: the ways into the house, the picture book and the alphabet corner. It shows how
// the picture book's download is getting on.
class MainRoomWindow : public WindowBase {
public:
    static inline Ref<MainRoomWindow> Instance;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

    void HomeBtnClick();
    void PaintBtnClick();
    void AbcStudyClick();
    // From the press on the home button until the hub is shown again: the door opens and the pet walks in.
    bool IsGoingHome() const { return m_goingHome; }

private:
    void OnCreate() override;
    void Tick() override;
    void OnRelease() override;

    std::array<std::pair<int, Delegate<void(const Value&)>>, 3> Listeners();
    void ShowItems(bool shown);
    void UpdateDownloadUI();
    void StartDownloadEvent(const Value& started);
    void ForgetTip();
    void TurnPetToDoor();
    void GoHome();
    void Gotoleyuan();

    Ref<SceneObject> petButton, TopContainer, LeftContainer, ButtomContainer;
    BookButtonView m_book;
    bool m_goingHome = false;
};

}  // namespace tuvo
