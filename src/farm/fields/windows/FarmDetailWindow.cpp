/*
 * Shows a growing crop's yield, countdown and ripening price over its plot. ShowDetailPanel places
 * the widget and hands it the crop; the widget turns the remaining time into a fixed moment and
 * recounts from it in Tick. A tap travels from the widget's event to the window's, with the plot's
 * index that Show stored.
 */
#include "farm/fields/windows/FarmDetailWindow.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "farm/FarmPanels.h"
#include "farm/fields/FarmCrop.h"
#include "framework/EventBus.h"
#include "ui/helpers/ClockText.h"
#include "world/manager/PetManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(FarmAccelerateWidget);
REGISTER_BEHAVIOUR(FarmDetailWindow);

void FarmAccelerateWidget::Describe(Fields& fields) {
    fields.Add("ItemIcon", ItemIcon).Add("ItemNumLabel", ItemNumLabel).Add("TickTimeLabel", TickTimeLabel);
    fields.Add("PriceLabel", PriceLabel);
    fields.Handler("OnAccelerateBtnClicked", [this](const Args&) { OnAccelerateClick(m_key); });
}

void FarmAccelerateWidget::Show(int index, const FarmCrop& crop, DateTime now) {
    m_key = index;
    // Only the end is stored, so the crop need not outlive this call. With 90 seconds left at real
    // time 100 it is 190, and at 130 Tick finds 60 seconds left.
    m_ripeAt = Clock::RealTime() + crop.RemainSeconds(now);
    ItemIcon->SetSpriteName(crop.Table.Icon);
    ItemNumLabel->SetText(Format("X{}", crop.GainNum()));
    Object().SetActive(true);
    // Fills in time and price at once; with less than a second left it hides the panel again.
    Tick();
}

void FarmAccelerateWidget::Tick() {
    // The cast drops the fraction: 59.5 seconds show as 59, and 0.9 already counts as ripe.
    const int seconds = static_cast<int>(m_ripeAt - Clock::RealTime());
    if (seconds < 1) {
        TickTimeLabel->SetText(Localization::Get("MATURE"));
        Object().SetActive(false);
        return;
    }
    TickTimeLabel->SetText(ClockText(TimeSpan::FromSeconds(seconds)));
    PriceLabel->SetNumber(Main::Instance->PetManager->GetDiamondSpeedUp(seconds));
}

void FarmDetailWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("DetailWidget", DetailWidget);
}

void FarmDetailWindow::OnCreate() {
    WindowBase::OnCreate();
    DetailWidget->OnAccelerateClick.Add({this, &FarmDetailWindow::OnAcclerateClick});
}

void FarmDetailWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    Main::Instance->EventBus->AddListener(EventId::PET_MOVE_CAMERA, {this, &FarmDetailWindow::Close});
}

void FarmDetailWindow::OnClose() {
    // The same pair as in OnOpen, so a window that is reused does not gather listeners.
    Main::Instance->EventBus->RemoveListener(EventId::PET_MOVE_CAMERA, {this, &FarmDetailWindow::Close});
    WindowBase::OnClose();
}

void FarmDetailWindow::ShowDetailPanel(int index, const FarmCrop& crop, Vec3 worldPos, DateTime now) {
    DetailWidget->Object().SetLocalPosition(FarmPanels::PanelAbove(worldPos));
    DetailWidget->Show(index, crop, now);
}

void FarmDetailWindow::OnAcclerateClick(int index) {
    if (OnAccelerateClick.Empty()) return;
    AudioManager::PlayClick();
    OnAccelerateClick(index);
}

}  // namespace tuvo
