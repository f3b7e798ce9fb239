#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Sets the engine up for the game, and calls the per-frame callbacks of those who are not behaviours.
class GameMain : public Behaviour {
public:
    // Takes the frame time. Registering twice means being called twice; unregistering takes off the later one.
    using UpdatePerFrame = Delegate<void(float)>;
    using LateUpdatePerFrame = UpdatePerFrame;
    static void RegisterUpdate(const UpdatePerFrame& callback);
    static void UnRegisterUpdate(const UpdatePerFrame& callback);
    static void RegisterLateUpdate(const UpdatePerFrame& callback);
    static void UnRegisterLateUpdate(const UpdatePerFrame& callback);

    static int StaResourceVer() { return s_resourceVersion; }
    static void SetStaResourceVer(int version);

    // Why the managers could not be set up; the host then ends the game.
    static inline std::optional<std::string> StartFailure;

    static constexpr bool IS_USE_NETWORK = true;
    static constexpr bool IS_ENABLE_RECHARGE = false;
    static constexpr const char* SUPPORT_LANG = "zh";
    static constexpr const char* SOFT_VERSION = "1.2.1";
    static constexpr int MIN_PASSWORD_LEN = 6;
    static constexpr int MAX_PASSWORD_LEN = 8;
    static constexpr int MIN_USER_NAME_LEN = 5;

    // What the device offers, as found at start-up and rechecked while the game runs.
    static inline bool HasGyro = false;
    static inline bool IsHaveJoystick = false;

    // What may still be taken from the pasture last visited; kept here because it outlives scenes.
    static inline int VisiterID = 0;
    static inline int VisiterCount = 2;
    static inline std::vector<int> IsStealArrary;

private:
    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;
    void LateTick() override;
    void CheckJoystick();

    static inline Ref<GameMain> Instance;
    static inline int s_resourceVersion = 100;
};

}  // namespace tuvo
