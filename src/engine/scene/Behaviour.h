#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/scene/Routine.h"

namespace engine {

class ContentNode;
class SceneObject;

// A piece of logic or appearance on a scene object. An exception that leaves one of its notices is logged with the
// object's path, and the frame goes on.
class Behaviour : public Tracked {
public:
    Behaviour();
    ~Behaviour() override;

    // Lists what content can set and a clone takes over. Call the base class's first.
    virtual void Describe(Fields&) {}
    // Offers a child element of the behaviour's own element that names no field. True when it was understood.
    virtual bool LoadChild(const ContentNode&) { return false; }
    // All of the loaded scene or template has its fields; no notice has been sent yet. Not repeated for clones.
    virtual void OnLoaded() {}

    // Still usable during the frame in which the object was destroyed.
    SceneObject& Object() const { return *m_object; }

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the scene.
    bool IsActive() const { return m_active; }
    // Removes the behaviour from its object at the end of the frame, or at once.
    void Remove();
    void RemoveNow();

    // A routine runs to its first wait at once, and stops when the object is hidden.
    void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
    void StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Named calls after some game time. They go on while the object is hidden, and die with the behaviour.
    void CallLater(std::string_view name, float delay, Callback call);
    void CallRepeatedly(std::string_view name, float delay, float interval, Callback call);
    bool IsCallPending(std::string_view name) const;
    void CancelCall(std::string_view name);
    void CancelAllCalls();

protected:
    // Once, when the object is first active in the scene, even if the behaviour is disabled.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    // Once, before the first Tick.
    virtual void OnBegin() {}
    virtual void PhysicsTick() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void OnDebugPanel() {}
    virtual void OnDeactivate() {}
    // Only after OnCreate.
    virtual void OnRelease() {}

    virtual void OnSceneLoaded(const std::string& /*scene*/) {}
    virtual void OnAppPauseChanged(bool /*paused*/) {}
    virtual void OnAppFocusChanged(bool /*focused*/) {}
    virtual void OnAppExit() {}

private:
    friend class SceneObject;
    friend class Stage;
    friend class Scheduler;

    SceneObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_active = false;
    bool m_begun = false;
    bool m_listed = false;
    bool m_released = false;
    bool m_hasRoutines = false;
};

extern template class Registry<Behaviour>;

// A handler that content names, as in click="OnOk": that of the nearest behaviour on the object or above it that has
// one of this name. "Shop:OnOk" looks on the object called Shop instead.
struct HandlerCall {
    std::string Name;
    Ref<Behaviour> Target;

    void Describe(Fields& fields);
    explicit operator bool() const { return static_cast<bool>(Target); }
    // Does nothing when unbound.
    void operator()(const Args& args = {}) const;
};

}  // namespace engine

// Lets content name the behaviour, and clones copy it. Put in its source file, inside its namespace.
#define REGISTER_BEHAVIOUR(Class) REGISTER_CLASS(::engine::Behaviour, Class)
