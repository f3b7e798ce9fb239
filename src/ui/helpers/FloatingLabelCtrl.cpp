/*
 * Registers the label and the TweenEnd handler under the names given here.
 */
#include "ui/helpers/FloatingLabelCtrl.h"

namespace tuvo {

REGISTER_BEHAVIOUR(FloatingLabelCtrl);

void FloatingLabelCtrl::Describe(Fields& fields) {
    fields.Add("Label", m_label).Handler("TweenEnd", this, &FloatingLabelCtrl::TweenEnd);
}

}  // namespace tuvo
