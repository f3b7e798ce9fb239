#pragma once

#include "ui/WindowBase.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tuvo {

class FarmCrop;

// What a growing crop will give and when, with the price of ripening it now. It hides itself when the time is up.
class FarmAccelerateWidget : public Behaviour {
public:
    // With the plot's index.
    Event<int> OnAccelerateClick;

    void Describe(Fields& fields) override;
    void Show(int index, const FarmCrop& crop, DateTime now);

private:
    void Tick() override;

    Ref<Sprite> ItemIcon;
    Ref<Label> ItemNumLabel;
    Ref<Label> TickTimeLabel;
    Ref<Label> PriceLabel;
    int m_key = 0;
    double m_ripeAt = 0;  // in real time
};

// Holds that panel over its plot until the camera moves.
class FarmDetailWindow : public WindowBase {
public:
    // With the plot's index.
    Event<int> OnAccelerateClick;

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    void ShowDetailPanel(int index, const FarmCrop& crop, Vec3 worldPos, DateTime now);
    bool IsShowing() const { return !Closed; }

private:
    void OnCreate() override;

    void OnAcclerateClick(int index);

    Ref<FarmAccelerateWidget> DetailWidget;
};

}  // namespace tuvo
