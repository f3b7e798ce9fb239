#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

// Owns every object tree and sends behaviours their notices. For the engine's scene code only.
class Stage {
public:
    static Stage& Instance();

    // Ownership. An object made off stage gets no notices until it, or its children, are brought on.
    SceneObject& Create(std::string_view name, SceneObject* parent);
    SceneObject& CreateOffStage(std::string_view name);
    void BringOn(SceneObject& root, SceneObject* parent);
    void BringOnChildren(SceneObject& root);
    void Move(SceneObject& object, SceneObject* parent);
    std::vector<Ref<SceneObject>> Roots() const;
    std::vector<std::unique_ptr<SceneObject>>& Siblings(const SceneObject& object);

    // Sends the notices that a change of the active or enabled flags calls for.
    void Update(SceneObject& object);
    void Update(Behaviour& behaviour);

    // Destruction.
    void Destroy(const std::vector<Ref<SceneObject>>& objects);
    void DestroyAfter(SceneObject& object, float seconds);
    void DestroyScene();
    void Remove(Behaviour& behaviour);
    void RemoveLater(Behaviour& behaviour);
    void DestroyDue();
    void FreeDestroyed();

    // Notices to every active behaviour, in order of activation.
    void Begin();
    void PhysicsTick() { NotifyBegun(&Behaviour::PhysicsTick); }
    void Tick() { NotifyBegun(&Behaviour::Tick); }
    void LateTick() { NotifyBegun(&Behaviour::LateTick); }
    void DebugPanel() { NotifyBegun(&Behaviour::OnDebugPanel); }
    void SceneLoaded(const std::string& scene);
    void PauseChanged(bool paused);
    void FocusChanged(bool focused);
    void Exit();

    template <class F>
    static void Guard(const Behaviour& behaviour, const F& notice) {
        try {
            notice();
        } catch (const std::exception& error) {
            Report(behaviour, error);
        }
    }

private:
    struct Doomed {
        Ref<SceneObject> object;
        float time;
    };

    static void Report(const Behaviour& behaviour, const std::exception& error);
    static void MarkActive(SceneObject& object, std::vector<Ref<Behaviour>>& affected);
    static void MarkDying(SceneObject& object, std::vector<Ref<Behaviour>>& affected);
    void UpdateAll(const std::vector<Ref<Behaviour>>& behaviours);
    void Release(Behaviour& behaviour);
    void EndLives(SceneObject& object);
    void NotifyBegun(void (Behaviour::*notice)());
    void NotifyActive(const std::function<void(Behaviour&)>& notice);
    SceneObject& Attach(std::unique_ptr<SceneObject> object, SceneObject* parent);
    std::unique_ptr<SceneObject> Detach(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> m_roots;  // off-stage ones too
    std::vector<Behaviour*> m_ticking;                  // pruned before any memory is freed
    std::vector<Ref<Behaviour>> m_beginning;
    std::vector<Doomed> m_doomedObjects;
    std::vector<Ref<Behaviour>> m_doomedBehaviours;
    std::vector<std::unique_ptr<Tracked>> m_destroyed;
};

}  // namespace engine
