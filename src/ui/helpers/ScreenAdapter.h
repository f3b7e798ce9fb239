#pragma once

#include "framework/Prelude.h"

namespace engine {
class Widget;
}

namespace tuvo {

// Keeps the interface clear of a screen's notch and of the banner advertisement.
class ScreenAdapter : public Behaviour {
public:
    static constexpr int AdsHeight = 100;

    // The first one that was created; it lasts for the whole run.
    static inline Ref<ScreenAdapter> Instance;

    Rect AdapterRect{0, 0, 1, 1};

    void Describe(Fields& fields) override;

    // Asks the platform about the notch.
    void Init();
    bool NeedAdapter() const { return topHeight != 0; }
    int TopHeight() const { return topHeight; }

    // With a notch: moves the object's widget down, moves only its top edge down, moves it up.
    void ChangeTopAchor(Ref<SceneObject> object, int otherH) const;
    void ChangeRightAchor(Ref<SceneObject> object) const;
    void ChangeBottomAchor(Ref<SceneObject> object) const;
    // On every screen.
    void ChangeBottomAds(Ref<Widget> widget) const;

private:
    void OnCreate() override;
    void Shift(Ref<SceneObject> object, int bottom, int top) const;

    int topHeight = 0;
};

}  // namespace tuvo
