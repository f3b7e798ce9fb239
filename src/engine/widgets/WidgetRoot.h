#pragma once

#include "engine/widgets/Panel.h"

namespace engine {

// The top of an interface: as large as the screen, and scaled so that its height is two world units.
class WidgetRoot : public Panel {
public:
    static constexpr float DefaultHeight = 1136;

    // The oldest active root, or null.
    static Ref<WidgetRoot> First();
    // The screen in the interface units of the first root.
    static Vec2 ScreenSize();
    static float UnitsPerPixel();

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    Vec2 Size() const override;

    float ContentHeight() const { return m_contentHeight; }
    void SetContentHeight(float height);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    float m_contentHeight = DefaultHeight;
};

}  // namespace engine
