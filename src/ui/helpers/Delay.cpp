#include "ui/helpers/Delay.h"

namespace tuvo {

REGISTER_BEHAVIOUR(Delay);

void Delay::Describe(Fields& fields) {
    fields.Add("delayTime", delayTime).Add("IsStartShow", IsStartShow);
    fields.Handler("ShowEffect", this, &Delay::ShowEffect).Handler("StopEffect", this, &Delay::StopEffect);
}

// An object that is asked before its first frame begins only when its time has come, and must then stay.
void Delay::OnBegin() {
    if (m_asked) return;
    Object().SetActive(false);
    if (IsStartShow) ShowEffect();
}

void Delay::ShowEffect() {
    m_asked = true;
    Object().SetActive(false);
    CallLater("Show", delayTime, [this] { Object().SetActive(true); });
}

void Delay::StopEffect() {
    Object().SetActive(false);
    CancelCall("Show");
}

}  // namespace tuvo
