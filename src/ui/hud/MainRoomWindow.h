#pragma once

#include "ui/WindowBase.h"

namespace engine {
class Sprite;
}

namespace tuvo {

class TipsWindow;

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
    Ref<SceneObject> DownloadContainer, DownloadSprite, UpdateSprite, SliderContainer;
    Ref<Sprite> SliderSprite;
    Ref<TipsWindow> tipsWindow;
    bool IsShowTipWindow = false;
    // The downloader's state as the badge last showed it: the terrace's button starts and stops transfers too, and a
    // transfer that fails changes the state without a word.
    int m_shownState = -1;
    bool m_goingHome = false;
};

}  // namespace tuvo
