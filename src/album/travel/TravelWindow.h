#pragma once

#include <string>

#include "ui/WindowBase.h"

namespace engine {
class Label;
}

namespace tuvo {

class TipsWindow;
class TouchRemapper;
class TravelPanel;

// Window 4000 over the travel scene: the energy or the wait for the next free energy, the outing button, the album,
// a free energy for an advertisement and the energy gift pack.
class TravelWindow : public WindowBase {
public:
    static constexpr float BottomOutY = -220;

    Ref<SceneObject> BottomPanel, CloseContainer, TopContainer, AdsBtnObj, Effect, EffectObj;
    Ref<TravelPanel> tPanel;
    Ref<engine::Label> EnergyLabel, AdsLabel;
    Ref<TouchRemapper> touchObj;
    bool isTraveling = false;
    int curTravelId = 0;
    int levelT = 0;
    int coolTime = 0;
    // The real times at which the two counts end: time spent away from the game counts too.
    double levelEndsAt = 0;
    double coolEndsAt = 0;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    void OnEnergyChange(const Value& = {});
    void OnRewardChange(const Value& = {});
    void CloseBtnClick();
    void EnergyBtnClick();
    void AdsBtnClick();
    void TravelBtnClick();
    void PhotoBtnClick();
    void TravelPanelCloseBtnClick();
    void CloseBtnShow(bool isShow);
    void TuvoAnim(const std::string& name);
    void MoveTuvo();
    // An outing whose photo came back only after the album had opened without it and said the outing failed: while
    // that tip is still up, the photo opens in its place.
    bool WaitsForLatePhoto() const;
    void ShowLatePhoto(int photoId);
    // Any other photo that comes back late only joins the album, which shows it where it is open.
    void PhotoJoined();

    // 23:59:58 for the wait until the next free energy, 04:59 for an advertisement's cool-down.
    static std::string TimeText(int seconds);
    static std::string CoolText(int seconds);

private:
    void DoTravelBtnClick();
    Routine TravelSequence();
    void ShowPhotoPage();
    void ShowPhoto();
    void ShowEffect();
    void ShowAds();
    void ShowAdsButton();
    void OnNewDay();
    void AdsDoneDel(const Value& = {});
    void LevelTime();
    void TimeCooling();
    // The wait for the next free energy, and the advertisement's cool-down, on their labels.
    void ChangeTimeLabel();
    void AdsLabelUpdate(int t);
    void SetControlsShown(bool shown);
    void SlideBottom(float y);
    // The pet and the controls as they were before an outing.
    void EndOuting();

    Ref<TipsWindow> m_failedTip;
    bool m_photoMissed = false;
    // The close button was pressed: the window is on its way out, and no outing starts in it.
    bool m_leaving = false;
};

}  // namespace tuvo
