#pragma once

#include <deque>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/messages/Common.h"
#include "ui/WindowBase.h"

namespace tuvo {

// The popup that presents won items anywhere in the game. It credits nothing. Arguments, all but the first optional:
// the items, the OK callback, a tag ("ar" picks that atlas, "online.N" is step N of the rewards for time played),
// a title, and the callback of the button that doubles the reward for an advertisement.
class ExRewardWindow : public WindowBase {
public:
    using Items = std::vector<Cmd::ExchangeItem>;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;
    // Opens the window, or, while it shows other rewards, once those have been closed, in the order they came. What
    // comes by itself, such as a late answer, goes this way, so that it neither replaces nor is lost behind them.
    static void Show(Args args);
    // Whether rewards are on show now, or open later in this frame, or wait to open in the next, after the close of
    // those before them.
    static bool IsShowing();

private:
    void SetItemsOne(const Cmd::ExchangeItem& item, const std::string& atlas);
    void SetItemsMore(const Items& items);
    Vec3 OkButtonPlace(size_t count) const;
    void SetButtonTexts(const std::string& tag);
    void OfferDoubling(const Value& callback);

    void OkBtnClick() { CloseAndRun(okDelegate); }
    void AdsOkBtnClick() { CloseAndRun(adsOkDelegate); }
    void CloseAndRun(Callback callback);
    void OpenNext();

    Ref<Label> TitleLabel;
    Ref<SceneObject> OneObject;
    Ref<Sprite> OneSprite;
    Ref<Label> OneLabel;
    Ref<SceneObject> MoreObject;
    std::vector<Ref<SceneObject>> Lines, Cells;
    Ref<SceneObject> okBtn, adsBtnObj;
    Ref<Widget> Frame;

    Callback okDelegate;
    Callback adsOkDelegate;
    std::deque<Args> m_next;
    // The window that lists rewards still to come, closed or not.
    static inline Ref<ExRewardWindow> s_withNext;
};

}  // namespace tuvo
