/*
 * Names a step's data fields and fires its begin and finish events, whose numbers come from the
 * step's Id.
 */
#include "progression/guide/GuideSeq.h"

#include "core/Main.h"
#include "framework/EventBus.h"

namespace tuvo {

// Id is not among these fields, though the step's event numbers and its guide's number are worked
// out from it.
void GuideSeq::Describe(Fields& fields) {
    fields.Add("GuideMode", GuideMode)
        .Add("FinishCondition", FinishCondition)
        .Add("DelayTime", DelayTime)
        .Add("MessageID", MessageID)
        .Add("TargetPath", TargetPath)
        .Add("TargetColliderCenter", TargetColliderCenter)
        .Add("TargetColliderSize", TargetColliderSize)
        .Add("MaskTargetPos", MaskTargetPos)
        .Add("MaskTargetSize", MaskTargetSize)
        .Add("WaitTime", WaitTime)
        .Add("DetourPath", DetourPath)
        .Add("HasMask", HasMask)
        .Add("HasFinger", HasFinger)
        .Add("FingerPos", FingerPos)
        .Add("SwallowTouchAfterFinish", SwallowTouchAfterFinish)
        .Add("Dialog", Dialog)
        .Add("DialogIcon", DialogIcon)
        .Add("DialogPos", DialogPos);
}

// A step with Id 3002 and a MessageID fires 30021 here and 30022 when it finishes; without a
// MessageID both stay silent.
void GuideSeq::SendMessageOnBegin() const {
    if (ShouldSendMsg()) Main::Instance->EventBus->FireEvent(MsgID_Begin());
}

void GuideSeq::SendMessageOnFinish(bool isOnTarget) const {
    if (ShouldSendMsg()) Main::Instance->EventBus->FireEvent(MsgID_Finish(), isOnTarget);
}

}  // namespace tuvo
