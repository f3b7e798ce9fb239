/*
 * Fits an interface to the screen: the content height is fixed, the width follows the screen's
 * shape, and the object is scaled to match. Active roots keep themselves in a shared list, and the
 * static queries read its front or fall back to the default height.
 */
#include "engine/widgets/WidgetRoot.h"

#include "engine/core/Device.h"
#include "engine/scene/ActiveList.h"

namespace engine {
namespace {

Vec2 ScreenOfHeight(float height) { return {height * Device::ScreenWidth / Device::ScreenHeight, height}; }

}  // namespace

REGISTER_BEHAVIOUR(WidgetRoot);

Ref<WidgetRoot> WidgetRoot::First() {
    const auto& roots = ActiveList<WidgetRoot>::All();
    return roots.empty() ? nullptr : roots.front();
}

Vec2 WidgetRoot::ScreenSize() { return First() ? First()->Size() : ScreenOfHeight(DefaultHeight); }
float WidgetRoot::UnitsPerPixel() { return ScreenSize().y / Device::ScreenHeight; }

void WidgetRoot::Describe(Fields& fields) {
    Panel::Describe(fields);
    fields.Add("ContentHeight", m_contentHeight);
}

void WidgetRoot::OnLoaded() { SetContentHeight(m_contentHeight); }
Vec2 WidgetRoot::Size() const { return ScreenOfHeight(m_contentHeight); }

void WidgetRoot::SetContentHeight(float height) {
    m_contentHeight = height;
    // A height of 1000 gives a scale of 0.002, and 1000 * 0.002 is two world units.
    Object().SetLocalScale(2 / height);
}

void WidgetRoot::OnActivate() {
    Panel::OnActivate();
    ActiveList<WidgetRoot>::Add(this);
    SetContentHeight(m_contentHeight);
}

void WidgetRoot::OnDeactivate() {
    Panel::OnDeactivate();
    ActiveList<WidgetRoot>::Remove(this);
}

}  // namespace engine
