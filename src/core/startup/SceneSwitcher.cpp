/*
 * Switches scenes by name or number and remembers the one last asked for. SwitchToSceneAsync loads
 * nothing but the loading screen, which then reads CurrentSceneName and does the rest; the other
 * switches load the scene directly. Numbers are positions in the list that SceneNames builds.
 */
#include "core/startup/SceneSwitcher.h"

#include "core/Level.h"
#include "net/HttpLite.h"

namespace tuvo {
namespace {

std::vector<std::string> SceneNames() {
    std::vector<std::string> names = {"StartUp", "Main", "MainGui"};
    for (const Level* level : Level::All) {
        // Only the level that GetLevel returns for its name is listed, so levels sharing a name
        // take up one number.
        if (Level::GetLevel(level->Name) == level) names.push_back(level->Name);
    }
    return names;
}

int IndexOf(const std::string& name) {
    const std::vector<std::string> names = SceneNames();
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

void SceneSwitcher::SwitchToSceneAsync(const std::string& name) {
    CurrentSceneName = name;
    // -1 means not yet known; CurrentSceneID then goes by the scene actually loaded.
    s_sceneIndex = -1;
    IsLoading = true;
    // Far from everything, so that its camera sees it alone.
    if (const Ref<SceneObject> screen = Resources::LoadTemplate("UI/Loading/LoadingWindow")) {
        screen->Clone()->SetPosition(Vec3(-999));
    }
}

// at() throws for a number outside the list, such as -1.
void SceneSwitcher::SwitchToScene(int index) { SwitchToScene(SceneNames().at(index)); }

void SceneSwitcher::SwitchToScene(const std::string& name) {
    Resources::UnloadUnused();
    CurrentSceneName = name;
    s_sceneIndex = IndexOf(name);
    HttpLite::ClearHttpRequest();
    Scenes::Load(name);
}

// A current scene that is not listed has index -1, so its next scene is 0, "StartUp".
void SceneSwitcher::SwitchToNextScene() { SwitchToScene(IndexOf(Scenes::Current()) + 1); }

void SceneSwitcher::SwtichToPreviousScene() { SwitchToScene(IndexOf(Scenes::Current()) - 1); }

Routine SceneSwitcher::AwaitLoad(std::shared_ptr<SceneLoad> load) {
    while (!load->Done) co_await NextFrame();
}

int SceneSwitcher::CurrentSceneID() {
    if (s_sceneIndex >= 0) return s_sceneIndex;
    const int loaded = IndexOf(Scenes::Current());
    if (!IsLoading) s_sceneIndex = loaded;
    return loaded;
}

}  // namespace tuvo
