#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Force blocks every touch outside the target; in a Free step any press ends it.
enum class GuideType { Force, Free };
constexpr std::string_view EnumNames(GuideType) { return "Force Free"; }

enum class FinishConditionType {
    Always,  // has no trigger of its own
    ClickTarget,
    PressTargetDown,
    PressTargetUp,
    PressDown_NOT_UI,  // a click on an object of the outdoor world
    WaitForSignal,
    Delay,
    PressDown_NOT_UI_ROOM,  // a press on an object of a room
};
constexpr std::string_view EnumNames(FinishConditionType) {
    return "Always ClickTarget PressTargetDown PressTargetUp PressDown_NOT_UI WaitForSignal Delay "
           "PressDown_NOT_UI_ROOM";
}

// One step of a guide: what it points at, what it says and how it ends. Positions are in interface units.
struct GuideSeq {
    // The guide's number * 1000 + the step's, both counting from 1.
    int Id = 0;
    GuideType GuideMode = GuideType::Force;
    FinishConditionType FinishCondition = FinishConditionType::Always;
    float DelayTime = 0;
    // Names the step's pair of GuideMessageID events; a step without one is silent.
    std::string MessageID;

    // The step is shown only once an active object has this name or path ending.
    std::string TargetPath;
    // The open area around it: in interface units for a widget, in world units otherwise.
    Vec3 TargetColliderCenter{0};
    Vec2 TargetColliderSize{0};
    // The open area of a step that waits for a signal.
    Vec2 MaskTargetPos{0};
    Vec2 MaskTargetSize{0};

    // So that a missing target cannot trap the player: touches are held off for this long, and then the finger
    // points at `DetourPath`, the button that leads to the target. Without a detour the step is skipped.
    // 0 waits for ever, with the screen left free.
    float WaitTime = 0;
    std::string DetourPath;

    bool HasMask = false;
    bool HasFinger = false;
    Vec2 FingerPos{0};
    // Keeps the blockers up in a Free step.
    bool SwallowTouchAfterFinish = false;
    std::string Dialog;
    // A sprite that says the same to a child who cannot read yet.
    std::string DialogIcon;
    Vec2 DialogPos{0};

    void Describe(Fields& fields);

    int GuideId() const { return Id / 1000; }
    int SeqId() const { return Id % 100; }
    bool HasDialog() const { return !Dialog.empty(); }
    bool ShouldSendMsg() const { return !MessageID.empty(); }
    int MsgID_Begin() const { return ShouldSendMsg() ? Id * 10 + 1 : -1; }
    int MsgID_Finish() const { return ShouldSendMsg() ? Id * 10 + 2 : -1; }

    void SendMessageOnBegin() const;
    void SendMessageOnFinish(bool isOnTarget) const;
};

struct GuideItem {
    int GuideID = 0;
    std::string GuideEnumName;
    std::vector<GuideSeq> GuideSeqs;
};

}  // namespace tuvo
