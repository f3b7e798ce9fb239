#pragma once

#include "core/UserManager.h"

namespace tuvo {

// The outdoor world's side of the tutorial: it picks the guide to run, and between the steps moves the camera and
// tops up what the next step will cost.
class WorldGuide {
public:
    // The tutorial is on and has guides left.
    static bool IsRunning();

    void CheckGuide(UserManager::Role role);
    void RegistGuideMsg(bool regist);

private:
    void OnInPetWaitRoleBegin();
    void StartNextGuide();
    void OnHarvestLastOneFinish();
    void OnPastureMoveCameraBegin();
    void OnFeedChickenFinish();
    void OnBuildParkBegin();
    void OnPutParkDone();
    void OnCreateTaskBegin();
    void OnClickCall();

    std::vector<std::pair<int, Delegate<void(const Value&)>>> m_listeners;
};

}  // namespace tuvo
