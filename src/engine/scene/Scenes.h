#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

// A scene load spread over several frames.
struct SceneLoad {
    float Progress = 0;  // rests at 0.9 while activation is held back
    bool AllowActivation = true;
    bool Done = false;
};

// The scenes of content/scenes/, and searches through what is loaded.
namespace Scenes {

// Takes effect at the next frame boundary: the old objects' OnRelease, the new ones' OnCreate in file order,
// OnSceneLoaded, OnBegin. An unknown scene is a fault.
void Load(std::string_view name);
std::shared_ptr<SceneLoad> LoadInSteps(std::string_view name);
// For the frame loop.
void AdvanceLoads();
bool IsLoading();
const std::string& Current();

std::vector<Ref<SceneObject>> Roots();
// An active object with this name or path ending; null when there is none.
Ref<SceneObject> Find(std::string_view path);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

// The behaviours of this type on active objects.
template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : Roots()) {
        for (const Ref<T>& found : root->template GetAllInChildren<T>()) all.push_back(found);
    }
    return all;
}
template <class T>
Ref<T> FindFirst() {
    const std::vector<Ref<T>> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
}
// The behaviour of this type on an object of this name that is shown; null when there is none.
template <class T>
Ref<T> FindShown(std::string_view name) {
    for (const Ref<T>& found : FindAll<T>()) {
        if (found->Object().Name == name && found->Object().ActiveInScene()) return found;
    }
    return nullptr;
}

}  // namespace Scenes
}  // namespace engine
