/*
 * Keeps a tree of named objects, each with a local pose, behaviours and owned children. Changes of
 * place, activity or life go to Stage, which holds the roots and sends the notices, while searches
 * and pose arithmetic recurse here along parents or children. World matrices are cached: the local
 * setters mark an object and its subtree stale, and WorldMatrix rebuilds on demand. World setters
 * convert into the parent's space and then use the local setters, so they mark the cache too.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Stage.h"

namespace engine {
namespace {

// An axis with a zero divisor keeps its value, so a flattened object puts no infinity into a pose:
// (6, 4, 5) by (2, 0, 1) gives (3, 4, 5).
Vec3 DivideOrKeep(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0) value[axis] /= divisor[axis];
    }
    return value;
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string_view name, Ref<SceneObject> parent) {
    return Stage::Instance().Create(name, parent.Get());
}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayerRecursively(int layer) {
    Layer = layer;
    for (const auto& child : m_children) child->SetLayerRecursively(layer);
}

std::string SceneObject::Path() const { return m_parent ? m_parent->Path() + "/" + Name : Name; }

// Strips names off the end while climbing. For "/Menu/Play", Play takes its name and the slash,
// Menu gets "/Menu" and is left with "", which matches only if Menu is a root.
bool SceneObject::PathEndsWith(std::string_view path) const {
    if (!path.ends_with(Name)) return false;
    path.remove_suffix(Name.size());
    if (path.empty()) return !Name.empty();
    // The rest must end at a separator, so "Replay" does not match an object named "play".
    if (!path.ends_with('/')) return false;
    path.remove_suffix(1);
    return m_parent ? m_parent->PathEndsWith(path) : path.empty();
}

void SceneObject::Destroy() { DestroyAfter(0); }
void SceneObject::DestroyNow() { Stage::Instance().Destroy({this}); }
void SceneObject::DestroyAfter(float seconds) { Stage::Instance().DestroyAfter(*this, seconds); }
void SceneObject::DestroyChildren() { Stage::Instance().Destroy(Children()); }
// The mark goes on the root because DestroyScene looks at roots only.
void SceneObject::KeepAcrossScenes() { Root()->m_kept = true; }

void SceneObject::SetActive(bool active) {
    // Under a hidden parent this only records the wish: Update finds the object still inactive and
    // sends no notice.
    if (active == std::exchange(m_activeSelf, active)) return;
    Stage::Instance().Update(*this);
}

Ref<SceneObject> SceneObject::Root() { return m_parent ? m_parent->Root() : this; }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (m_dying || parent == m_parent) return;
    // A cycle would make every recursion along parents endless.
    if (parent && parent->IsWithin(*this)) throw std::invalid_argument(Path() + " cannot be its own ancestor");
    // Read before the move, since the world pose is worked out through the old parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    // An object that becomes a root inherits the mark of the tree it leaves; below a parent the
    // new root's mark counts. After the move, Root() would no longer reach the old tree.
    m_kept = !parent && Root()->m_kept;
    Stage::Instance().Move(*this, parent.Get());
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(parent ? DivideOrKeep(scale, parent->WorldScale()) : scale);
    }
    // Comes after the pose is restored, so notices caused by the new parent see the final pose.
    Stage::Instance().Update(*this);
}

// Returns a snapshot of handles, so a caller may move or destroy children while walking it.
std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : m_children) children.push_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Stage::Instance().Siblings(*this);
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (m_dying) return;
    auto& siblings = Stage::Instance().Siblings(*this);
    const auto from = siblings.begin() + SiblingIndex();
    // The list holds at least this object, so the upper bound is never negative; an index of 99
    // means last place.
    const auto to = siblings.begin() + std::clamp<int>(index, 0, siblings.size() - 1);
    // Shifts the objects between by one place and keeps their order. In A B C D, moving A to 2
    // gives B C A D, and moving D to 1 gives A D B C.
    if (from < to) std::rotate(from, from + 1, to + 1);
    if (to < from) std::rotate(to, from, from + 1);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : m_children) {
        if (child->Name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        // A failed branch does not end the search: with two children named "A", "A/B" is found
        // even if only the second has a "B".
        if (const Ref<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view path) const {
    for (SceneObject* descendant : Descendants()) {
        if (descendant->PathEndsWith(path)) return descendant;
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::Descendants() const {
    std::vector<SceneObject*> found;
    for (const auto& child : m_children) found.push_back(child.get());
    // The vector serves as its own queue, which yields level after level and lets FindDescendant
    // stop at the nearest match. Indexing is needed because push_back may move the elements.
    for (std::size_t i = 0; i < found.size(); ++i) {
        for (const auto& child : found[i]->m_children) found.push_back(child.get());
    }
    return found;
}

Behaviour& SceneObject::Add(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& added = *m_behaviours.emplace_back(std::move(behaviour));
    added.m_object = this;
    // The owner must be set by now, since Update reads it. On an active object OnCreate runs
    // before Add returns.
    Stage::Instance().Update(added);
    return added;
}

Behaviour* SceneObject::FindBehaviour(Test test) const {
    for (const auto& behaviour : m_behaviours) {
        if (test(*behaviour)) return behaviour.get();
    }
    return nullptr;
}

Behaviour* SceneObject::FindInParents(Test test) const {
    Behaviour* found = FindBehaviour(test);
    return found || !m_parent ? found : m_parent->FindInParents(test);
}

// Depth first, so a deep match under the first child beats a shallow one under the second. The
// starting object is searched even when it is hidden itself.
Behaviour* SceneObject::FindInChildren(Test test, Hidden hidden) const {
    if (Behaviour* found = FindBehaviour(test)) return found;
    for (const auto& child : m_children) {
        if (hidden == Hidden::Skip && !child->m_activeSelf) continue;
        if (Behaviour* found = child->FindInChildren(test, hidden)) return found;
    }
    return nullptr;
}

std::vector<Behaviour*> SceneObject::CollectInChildren(Test test, Hidden hidden) const {
    std::vector<Behaviour*> found;
    const auto collect = [&](const auto& self, const SceneObject& object) -> void {
        for (const auto& behaviour : object.m_behaviours) {
            if (test(*behaviour)) found.push_back(behaviour.get());
        }
        for (const auto& child : object.m_children) {
            if (hidden == Hidden::Include || child->m_activeSelf) self(self, *child);
        }
    };
    collect(collect, *this);
    return found;
}

bool SceneObject::SendMessage(std::string_view handler, const Args& args) {
    // Collected as handles first, because a handler may add or remove behaviours and so change the
    // list; one that is gone before its turn is skipped.
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& behaviour : m_behaviours) {
        if (FieldsOf(*behaviour).FindHandler(handler)) receivers.push_back(behaviour.get());
    }
    for (const Ref<Behaviour>& receiver : receivers) {
        if (receiver) Stage::Guard(*receiver, [&] { HandlerCall{std::string(handler), receiver}(args); });
    }
    return !receivers.empty();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    m_position = position;
    InvalidateWorldMatrix();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    m_rotation = rotation;
    InvalidateWorldMatrix();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    m_scale = scale;
    InvalidateWorldMatrix();
}

void SceneObject::ResetLocalPose() {
    SetLocalPosition(Vec3(0));
    SetLocalRotation({1, 0, 0, 0});
    SetLocalScale(1);
}

Quat SceneObject::Rotation() const { return m_parent ? m_parent->Rotation() * m_rotation : m_rotation; }
// Multiplies axis by axis and leaves rotation out, so it can differ from the scale within
// WorldMatrix when a rotated object sits under an unevenly scaled one.
Vec3 SceneObject::WorldScale() const { return m_parent ? m_parent->WorldScale() * m_scale : m_scale; }
void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
    // World is parent times local, so local is the inverse of parent times world. Normalizing
    // stops rounding errors from building up.
    SetLocalRotation(glm::normalize(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation));
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    if (Normalized(point - Position()) != Vec3(0)) SetRotation(LookRotation(point - Position(), up));
}

// Multiplying on the right turns about the object's own axes; the other order would use the
// parent's.
void SceneObject::Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(m_rotation * FromEuler(degrees))); }

const Mat4& SceneObject::WorldMatrix() const {
    if (m_worldStale) {
        m_world = Compose(m_position, m_rotation, m_scale);
        // The parent refreshes itself first through the same call, so no object is ever fresh
        // below a stale parent. InvalidateWorldMatrix relies on this to stop early.
        if (m_parent) m_world = m_parent->WorldMatrix() * m_world;
        m_worldStale = false;
    }
    return m_world;
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }

// Undone step by step, since the matrix of an object scaled to nothing has no inverse.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
    return DivideOrKeep(glm::inverse(m_rotation) * (inParent - m_position), m_scale);
}

void SceneObject::InvalidateWorldMatrix() {
    if (std::exchange(m_worldStale, true)) return;  // then the children are stale already
    for (const auto& child : m_children) child->InvalidateWorldMatrix();
}

}  // namespace engine
