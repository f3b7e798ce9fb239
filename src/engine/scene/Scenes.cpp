/*
 * Queues scene loads, carries them out one at a time from the frame loop, and searches the active
 * objects. AdvanceLoads builds the front request under a root of its own, then swaps it for the
 * current scene once its SceneLoad allows.
 */
#include "engine/scene/Scenes.h"

#include <deque>

#include "engine/content/ObjectLoader.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "engine/sprites/Atlas.h"

namespace engine::Scenes {
namespace {

// The SceneLoad is shared with the caller of LoadInSteps, who can watch it or hold activation
// back. The built root stays null until the first AdvanceLoads that reaches the request.
struct Request {
    std::string name;
    std::shared_ptr<SceneLoad> load;
    bool inSteps = false;
    Ref<SceneObject> built;
};

std::deque<Request> requests;
std::string current;

// A scene that cannot be built is replaced by an empty one, so that whoever waits for it goes on.
Ref<SceneObject> Build(const std::string& name) {
    Ref<SceneObject> root;
    Log::Info("Scene " + name);
    Log::Guard("Scene " + name, [&] { root = ObjectLoader::Build(Resources::Read("scenes/" + name)); });
    return root ? root : Stage::Instance().CreateOffStage(name);
}

void Activate(const Request& request) {
    Stage& stage = Stage::Instance();
    stage.DestroyScene();
    Atlas::ForgetUnshown();
    // Set before the new objects come on, so their OnCreate already reads the new name from
    // Current.
    current = request.name;
    stage.BringOnChildren(*request.built);
    *request.load = {.Progress = 1, .Done = true};
    stage.SceneLoaded(request.name);
}

template <class Test>
std::vector<Ref<SceneObject>> FindActive(Test test) {
    std::vector<Ref<SceneObject>> found;
    const auto visit = [&](const auto& self, SceneObject& object) -> void {
        // An inactive object has no active descendants, so cutting the walk here loses no match.
        if (!object.ActiveInScene()) return;
        if (test(object)) found.push_back(object);
        for (const auto& child : object.OwnedChildren()) self(self, *child);
    };
    for (const Ref<SceneObject>& root : Roots()) visit(visit, *root);
    return found;
}

Ref<SceneObject> First(const std::vector<Ref<SceneObject>>& objects) { return objects.empty() ? nullptr : objects[0]; }

}  // namespace

void Load(std::string_view name) { requests.push_back({std::string(name), std::make_shared<SceneLoad>()}); }

std::shared_ptr<SceneLoad> LoadInSteps(std::string_view name) {
    Load(name);
    requests.back().inSteps = true;
    return requests.back().load;
}

void AdvanceLoads() {
    if (requests.empty()) return;
    Request& request = requests.front();
    if (!request.built) {
        request.built = Build(request.name);
        request.load->Progress = 0.9f;
        // A load in steps activates in a later call at the earliest; a plain one goes straight on.
        if (request.inSteps) return;
    }
    // A load held back also holds up those queued behind it.
    if (!request.load->AllowActivation) return;
    const Request ready = std::move(request);
    // Removed before activation, so that notices which call Load or IsLoading do not meet the
    // finished request.
    requests.pop_front();
    Activate(ready);
}

bool IsLoading() { return !requests.empty(); }
const std::string& Current() { return current; }
std::vector<Ref<SceneObject>> Roots() { return Stage::Instance().Roots(); }

Ref<SceneObject> Find(std::string_view path) {
    return First(FindActive([&](const SceneObject& object) { return object.PathEndsWith(path); }));
}

Ref<SceneObject> FindWithTag(std::string_view tag) { return First(FindAllWithTag(tag)); }

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
    return FindActive([&](const SceneObject& object) { return object.Tag == tag; });
}

}  // namespace engine::Scenes
