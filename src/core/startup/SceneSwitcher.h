#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Scene switches that are not changes of the game state. Scenes are numbered: "StartUp", "Main", "MainGui", then
// those of the game states.
class SceneSwitcher {
public:
    // Through the loading screen.
    static void SwitchToSceneAsync(const std::string& name);

    // These also drop the pending server requests.
    static void SwitchToScene(int index);
    static void SwitchToScene(const std::string& name);
    static void SwitchToNextScene();
    static void SwtichToPreviousScene();

    static int CurrentSceneID();
    static Routine AwaitLoad(std::shared_ptr<SceneLoad> load);

    // The scene last asked for.
    static inline std::string CurrentSceneName;
    static inline bool IsLoading = false;
    // The account was sent at start-up, or the device is offline; the loading screen waits for this.
    static inline bool IsNetLoaded = false;

private:
    static inline int s_sceneIndex = -1;
};

}  // namespace tuvo
