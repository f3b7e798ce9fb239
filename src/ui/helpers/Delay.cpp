#include "ui/helpers/Delay.h"

namespace tuvo {

REGISTER_BEHAVIOUR(Delay);

void Delay::Describe(Fields& fields) {
    fields.Add("delayTime", delayTime).Add("IsStartShow", IsStartShow);
    fields.Handler("ShowEffect", this, &Delay::ShowEffect).Handler("StopEffect", this, &Delay::StopEffect);
}

void Delay::OnBegin() {
    Object().SetActive(false);
    if (IsStartShow) ShowEffect();
}

void Delay::ShowEffect() {
    Object().SetActive(false);
    CallLater("Show", delayTime, [this] { Object().SetActive(true); });
}

void Delay::StopEffect() {
    Object().SetActive(false);
    CancelCall("Show");
}

}  // namespace tuvo
