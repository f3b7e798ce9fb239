#include "world/ui/PetButtons.h"

#include "core/Main.h"
#include "engine/widgets/Label.h"
#include "world/manager/PetManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(PetButtonController);
REGISTER_BEHAVIOUR(PetJidiGiftBtn);

void PetButtonController::Describe(Fields& fields) {
    MainBannerBtn::Describe(fields);
    fields.Add("DianSprite", DianSprite).Add("TimeLabel", TimeLabel);
}

void PetButtonController::OnActivate() {
    m_time = Main::Instance->PetManager->GetSoonRipe();
    CancelCall("CountDown");
    if (m_time.Ticks > 0) CallRepeatedly("CountDown", 1, 1, {this, &PetButtonController::CountDown});
    Show();
}

void PetButtonController::CountDown() {
    m_time = std::max(TimeSpan(), m_time - TimeSpan::FromSeconds(1));
    if (m_time.Ticks == 0) CancelCall("CountDown");
    Show();
}

void PetButtonController::Show() {
    DianSprite->SetActive(m_time.Ticks == 0);
    TimeLabel->Object().SetActive(m_time.Ticks > 0);
    if (m_time.Ticks <= 0) return;
    const std::string days = m_time.Days() > 0 ? Format("{}.", m_time.Days()) : "";
    TimeLabel->SetText(Format("{}{:02}:{:02}:{:02}", days, m_time.Hours(), m_time.Minutes(), m_time.Seconds()));
}

}  // namespace tuvo
