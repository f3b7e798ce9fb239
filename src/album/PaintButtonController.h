#pragma once

#include "framework/Prelude.h"

namespace engine {
class Sprite;
}

namespace tuvo {

class TipsWindow;

// The picture-book button on the terrace. The pages ship with the game, so it marks them as there and goes straight
// in; while a download or an update that the hub started runs, it shows how far it got and stops it when pressed.
class PaintButtonController : public Behaviour {
public:
    Ref<SceneObject> DownloadContainer, DownloadSprite, UpdateSprite, SliderContainer;
    Ref<engine::Sprite> SliderSprite;

    void Describe(Fields& fields) override;
    void PaintBtnClick();
    // What a button of the book shows of its state: a download or an update to offer, and the bar while one runs.
    static void ShowState(SceneObject& container, SceneObject& download, SceneObject& update, SceneObject& slider);

    // "正在下载，大小为…M，已下载…%", the progress cut to a whole percent.
    static std::string ProgressText(const std::string& size, float progress);
    // While a transfer runs, on either button of the book: fills its bar, and tells how far the transfer got in a tip,
    // opened once while `tipShown` is false, which tells `button` when it closes.
    static void ShowTransfer(SceneObject& button, engine::Sprite& bar, Ref<TipsWindow>& tip, bool& tipShown);
    // Whether the book may open by itself as its download ends: only from the main display or the hub, or from the
    // download's own progress tip, never over a reward, a question or a video that the player is in the middle of,
    // nor as the player walks home from the hub.
    static bool IsFreeToOpenBook(const Ref<TipsWindow>& progressTip);
    // On either button of the book, as a transfer starts or ends: one that starts shows its progress tip anew; once
    // the book is there, it opens, or waits for the next press when something else stands in front.
    static void TransferChanged(bool started, const Ref<TipsWindow>& progressTip, bool& tipShown);
    bool IsShowTipWindow = false;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;
    void OnRelease() override;

private:
    void Redraw();
    void StartDownloadEvent(const Value& started);
    void CanUpdateEvent(const Value& data);
    void ForgetTip();

    Ref<TipsWindow> tipsWindow;
    // The downloader's state as the button last showed it: the hub starts and stops transfers too, and a transfer
    // that fails changes the state without a word.
    int m_shownState = -1;
};

}  // namespace tuvo
