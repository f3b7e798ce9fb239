#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layer.h"

namespace engine {

enum class Hidden { Skip, Include };
enum class Keep { WorldPose, LocalPose };

// A named place in the scene graph with its behaviours and children. The scene owns it; hold it by `Ref`.
class SceneObject final : public Tracked {
public:
    // A new empty object, on its parent's layer.
    static Ref<SceneObject> Create(std::string_view name, Ref<SceneObject> parent = nullptr);
    ~SceneObject() override;

    std::string Name;
    std::string Tag;
    int Layer = DefaultLayer;

    void SetLayerRecursively(int layer);
    std::string Path() const;
    // By whole names; a leading "/" means from the root.
    bool PathEndsWith(std::string_view path) const;

    // A copy of a template or a live object named "x(Clone)", with the same local pose. References inside the copied
    // tree point into the copy.
    Ref<SceneObject> Clone(Ref<SceneObject> parent = nullptr) const;
    // At the end of the frame, or at once. Either way the memory lasts to the end of the frame.
    void Destroy();
    void DestroyNow();
    void DestroyAfter(float seconds);
    void DestroyChildren();  // at once
    // Lets the tree that this object belongs to survive scene loads.
    void KeepAcrossScenes();

    // Showing and hiding.
    void SetActive(bool active);
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInScene() const { return m_activeInScene; }

    // The tree.
    Ref<SceneObject> Parent() const { return m_parent; }
    Ref<SceneObject> Root();
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Ref<SceneObject> Child(int index) const { return m_children.at(index).get(); }
    std::vector<Ref<SceneObject>> Children() const;
    std::vector<SceneObject*> Descendants() const;  // nearest first
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsWithin(const SceneObject& ancestor) const;  // also true of the object itself
    // By a path of child names ("Fields/field_1"), hidden ones included. Null when there is none.
    Ref<SceneObject> Find(std::string_view path) const;
    // The nearest descendant with this name or path ending, at any depth.
    Ref<SceneObject> FindDescendant(std::string_view path) const;

    // Behaviours. Getters answer null when there is none; T may be a base class.
    template <class T>
    Ref<T> Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Behaviour& Add(std::unique_ptr<Behaviour> behaviour);
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FindBehaviour(&Is<T>));
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    // These three begin with the object itself.
    template <class T>
    Ref<T> GetInParents() const {
        return static_cast<T*>(FindInParents(&Is<T>));
    }
    template <class T>
    Ref<T> GetInChildren(Hidden hidden = Hidden::Skip) const {
        return static_cast<T*>(FindInChildren(&Is<T>, hidden));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) const {
        std::vector<Ref<T>> found;
        for (Behaviour* behaviour : CollectInChildren(&Is<T>, hidden)) found.push_back(static_cast<T*>(behaviour));
        return found;
    }
    // For walks that add and remove nothing.
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return m_behaviours; }
    const std::vector<std::unique_ptr<SceneObject>>& OwnedChildren() const { return m_children; }

    // Calls the handler of this name on each of the object's behaviours. False when none has it.
    bool SendMessage(std::string_view handler, const Args& args = {});

    // Pose relative to the parent.
    Vec3 LocalPosition() const { return m_position; }
    Quat LocalRotation() const { return m_rotation; }
    Vec3 LocalEuler() const { return ToEuler(m_rotation); }
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void ResetLocalPose();

    // Pose in the world.
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = {0, 1, 0});
    void Rotate(Vec3 degrees);  // about its own axes

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class Stage;
    using Test = bool (*)(const Behaviour&);

    SceneObject() = default;

    template <class T>
    static bool Is(const Behaviour& behaviour) {
        return dynamic_cast<const T*>(&behaviour) != nullptr;
    }
    Behaviour* FindBehaviour(Test test) const;
    Behaviour* FindInParents(Test test) const;
    Behaviour* FindInChildren(Test test, Hidden hidden) const;
    std::vector<Behaviour*> CollectInChildren(Test test, Hidden hidden) const;
    void InvalidateWorldMatrix();

    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Behaviour>> m_behaviours;

    Vec3 m_position{0};
    Quat m_rotation{1, 0, 0, 0};
    Vec3 m_scale{1};
    mutable Mat4 m_world{1};
    mutable bool m_worldStale = true;

    bool m_activeSelf = true;
    bool m_activeInScene = false;
    bool m_offStage = false;  // the root of a template, or of a tree still being built
    bool m_kept = false;
    bool m_dying = false;
};

}  // namespace engine
