#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Sets the engine up for the game, and calls the per-frame callbacks of those who are not behaviours.
class GameMain : public Behaviour {
public:
    // Takes the frame time. Registering twice means being called twice; unregistering takes off the later one.
    using UpdatePerFrame = Delegate<void(float)>;
    static void RegisterUpdate(const UpdatePerFrame& callback);
    static void UnRegisterUpdate(const UpdatePerFrame& callback);
    static void RegisterLateUpdate(const UpdatePerFrame& callback);
    static void UnRegisterLateUpdate(const UpdatePerFrame& callback);

    static int StaResourceVer() { return s_resourceVersion; }
    static void SetStaResourceVer(int version);

    // Why the managers could not be set up; the host then ends the game.
    static inline std::optional<std::string> StartFailure;

    static constexpr const char* SOFT_VERSION = "1.2.1";

    // What may still be taken from the pasture last visited; kept here because it outlives scenes.
    static inline int VisiterID = 0;
    static inline int VisiterCount = 2;
    static inline std::vector<int> IsStealArrary;

private:
    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;
    void LateTick() override;

    static inline Ref<GameMain> Instance;
    static inline int s_resourceVersion = 100;
};

}  // namespace tuvo
