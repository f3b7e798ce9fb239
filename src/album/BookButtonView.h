#pragma once

#include "framework/Prelude.h"

namespace engine {
class Sprite;
}

namespace tuvo {

class TipsWindow;

// What a button of the picture book shows, on the terrace or at the front door: a download or an update to offer,
// and while one runs, a bar and a tip that tell how far it got. Both buttons show whatever transfer runs, whichever
// of them started it.
class BookButtonView {
public:
    // The button's parts, by the names that both buttons give them.
    void Describe(Fields& fields);

    // Shows the downloader's state as it is now.
    void Redraw();
    // Each frame, on `button`, the behaviour that holds this view: shows the state again once it has changed, as the
    // other button starts and stops transfers too and a transfer that fails changes it without a word, and while a
    // transfer runs fills the bar and tells its progress in a tip, which tells `button` when it closes.
    void Tick(SceneObject& button);
    // As a transfer starts or ends: one that starts shows its progress tip anew; once the book is there, it opens, or
    // waits for the next press when something else stands in front.
    void TransferChanged(bool started);
    // The progress tip has closed: the tip window is reused for other messages, which the progress must not overwrite.
    void ForgetTip(SceneObject& button);

    // "正在下载，大小为…M，已下载…%", the progress cut to a whole percent.
    static std::string ProgressText(const std::string& size, float progress);
    // Whether the book may open by itself as its download ends: only from the main display or the hub, or from the
    // download's own progress tip, never over a reward, a question or a video that the player is in the middle of,
    // nor as the player walks home from the hub.
    static bool IsFreeToOpenBook(const Ref<TipsWindow>& progressTip);

private:
    Ref<SceneObject> m_container, m_download, m_update, m_slider;
    Ref<engine::Sprite> m_bar;
    Ref<TipsWindow> m_tip;
    bool m_tipShown = false;
    // The downloader's state as the button last showed it.
    int m_shownState = -1;
};

}  // namespace tuvo
