#pragma once

#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"

namespace tuvo {

struct SignInTable;

// What the two detail panels of the sign-in window share: a row, a button, and views that are hidden until needed.
class SignPanel : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Show(bool show);
    bool IsShowing() const { return Object().ActiveSelf(); }

    const SignInTable* Table = nullptr;

protected:
    void Keep(const SignInTable* table);
    void Click();

private:
    Ref<SceneObject> Views, Button;
    Ref<TweenScale> Grow;
};

// A tooltip beside a day's cell.
class SignDetailWin : public SignPanel {
public:
    enum class Director { UpperLeft, UpperMid, UpperRight, LowerLeft, LowerMid, LowerRight };

    void Describe(Fields& fields) override;
    void Set(Vec3 position, const SignInTable* table, Director direction);

private:
    Ref<Widget> Container;
    Ref<Sprite> Background;
};

// A panel for a reward that was just received.
class SignGetItemWin : public SignPanel {
public:
    void Describe(Fields& fields) override;
    void Set(const SignInTable* table);

private:
    void OnCloseClick();

    Ref<SceneObject> BgWithButton, BgNoButton;
};

}  // namespace tuvo
