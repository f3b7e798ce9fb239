/*
 * Owns the root objects and carries out changes to the tree, to activity and to lifetimes. Flags
 * are set across a whole tree first, then the affected behaviours are notified one by one through
 * Update. What is destroyed leaves the tree at once but stays in m_destroyed until FreeDestroyed,
 * so code still running inside it keeps its memory. Frame notices walk m_ticking, which may hold
 * inactive behaviours until that same clean-up.
 */
#include "engine/scene/Stage.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

// The item must be in the list. Ownership is moved out before the erase, so nothing is freed, and
// the others keep their order.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto found = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*found);
    owners.erase(found);
    return taken;
}

}  // namespace

Stage& Stage::Instance() {
    // Never destroyed: objects that are left at exit must not run destructors against statics that went before them.
    static Stage& stage = *new Stage;
    return stage;
}

SceneObject& Stage::Create(std::string_view name, SceneObject* parent) {
    SceneObject& object = Attach(std::unique_ptr<SceneObject>(new SceneObject), parent);
    object.Name = name;
    object.Layer = parent ? parent->Layer : DefaultLayer;
    // Set directly, since a new object has no behaviours to notify.
    object.m_activeInScene = !parent || parent->m_activeInScene;
    return object;
}

SceneObject& Stage::CreateOffStage(std::string_view name) {
    SceneObject& object = Create(name, nullptr);
    object.m_offStage = true;
    object.m_activeInScene = false;
    return object;
}

void Stage::BringOn(SceneObject& root, SceneObject* parent) {
    root.m_offStage = false;
    Move(root, parent);
    Update(root);
}

void Stage::BringOnChildren(SceneObject& root) {
    std::vector<Ref<Behaviour>> affected;
    // Walks a copy, as each move shortens the real list. All children are marked before the first
    // notice, so an OnCreate can already find objects under the other new roots.
    for (const Ref<SceneObject>& child : root.Children()) {
        Move(*child, nullptr);
        MarkActive(*child, affected);
    }
    // The children have moved out, so only the container itself dies.
    Destroy({root});
    UpdateAll(affected);
}

// Sends no notices; callers follow up with Update or MarkActive, because the new parent may be
// hidden.
void Stage::Move(SceneObject& object, SceneObject* parent) { Attach(Detach(object), parent).InvalidateWorldMatrix(); }

std::vector<Ref<SceneObject>> Stage::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : m_roots) {
        if (!root->m_offStage) roots.push_back(root.get());
    }
    return roots;
}

std::vector<std::unique_ptr<SceneObject>>& Stage::Siblings(const SceneObject& object) {
    return object.m_parent ? object.m_parent->m_children : m_roots;
}

SceneObject& Stage::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    // Must come first, since Siblings picks the list by the parent. Detach works the other way
    // round and clears the parent last.
    object->m_parent = parent;
    auto& siblings = Siblings(*object);
    return *siblings.emplace_back(std::move(object));
}

std::unique_ptr<SceneObject> Stage::Detach(SceneObject& object) {
    std::unique_ptr<SceneObject> detached = TakeOut(Siblings(object), object);
    object.m_parent = nullptr;
    return detached;
}

// The whole tree is marked before the first notice, so that every notice sees it in its new state.
void Stage::Update(SceneObject& object) {
    std::vector<Ref<Behaviour>> affected;
    MarkActive(object, affected);
    UpdateAll(affected);
}

void Stage::MarkActive(SceneObject& object, std::vector<Ref<Behaviour>>& affected) {
    const bool active = object.m_activeSelf && !object.m_offStage && !object.m_dying &&
                        (!object.m_parent || object.m_parent->m_activeInScene);
    // Children depend on this flag and their own, so no change here means none below. It is stored
    // before the recursion, which reads it as the parent's state.
    if (active == object.m_activeInScene) return;
    object.m_activeInScene = active;
    for (const auto& behaviour : object.m_behaviours) affected.push_back(behaviour.get());
    for (const auto& child : object.m_children) MarkActive(*child, affected);
}

void Stage::UpdateAll(const std::vector<Ref<Behaviour>>& behaviours) {
    for (const Ref<Behaviour>& behaviour : behaviours) {
        // An earlier notice may have destroyed this one.
        if (behaviour) Update(*behaviour);
    }
}

void Stage::Update(Behaviour& behaviour) {
    // Evaluated afresh each time, because OnCreate may hide the object or remove the behaviour.
    const auto shown = [&] { return behaviour.m_object->m_activeInScene && !behaviour.m_released; };
    if (shown() && !std::exchange(behaviour.m_created, true)) Guard(behaviour, [&] { behaviour.OnCreate(); });
    // Hiding the object or releasing the behaviour stops its routines; merely disabling the
    // behaviour does not stop them here.
    if (!shown()) behaviour.StopAllRoutines();

    const bool active = shown() && behaviour.m_enabled;
    // Only a change is notified, so repeated updates are harmless.
    if (active == std::exchange(behaviour.m_active, active)) return;
    if (!active) return Guard(behaviour, [&] { behaviour.OnDeactivate(); });

    // May queue a behaviour twice if it is switched off and on before Begin, which then skips the
    // second entry. m_listed keeps the other list free of such doubles.
    if (!behaviour.m_begun) m_beginning.push_back(behaviour);
    if (!std::exchange(behaviour.m_listed, true)) m_ticking.push_back(&behaviour);
    Guard(behaviour, [&] { behaviour.OnActivate(); });
}

// Handles stay good until the last OnRelease of all the objects has run.
void Stage::Destroy(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<SceneObject>> dying;
    std::vector<Ref<Behaviour>> affected;
    for (const Ref<SceneObject>& object : objects) {
        // Marking covers the whole subtree, so for a parent followed by its child only the parent
        // is taken.
        if (!object || object->m_dying) continue;
        dying.push_back(object);
        MarkDying(*object, affected);
    }
    UpdateAll(affected);
    // A second pass, so every OnDeactivate has run before the first OnRelease.
    for (const Ref<Behaviour>& behaviour : affected) {
        if (behaviour) Release(*behaviour);
    }
    for (const Ref<SceneObject>& object : dying) {
        if (!object) continue;
        // The plain reference is still needed after EndLives, which ends the life that the handle
        // follows.
        SceneObject& doomed = *object;
        EndLives(doomed);
        m_destroyed.push_back(Detach(doomed));
    }
}

void Stage::MarkDying(SceneObject& object, std::vector<Ref<Behaviour>>& affected) {
    object.m_dying = true;
    object.m_activeInScene = false;
    // Inactive behaviours are gathered too, because any that had OnCreate is owed OnRelease.
    for (const auto& behaviour : object.m_behaviours) affected.push_back(behaviour.get());
    for (const auto& child : object.m_children) MarkDying(*child, affected);
}

void Stage::Release(Behaviour& behaviour) {
    if (std::exchange(behaviour.m_released, true)) return;
    // With m_released set, this counts as hidden, so a behaviour still active gets OnDeactivate
    // before OnRelease.
    Update(behaviour);
    if (behaviour.m_created) Guard(behaviour, [&] { behaviour.OnRelease(); });
}

void Stage::EndLives(SceneObject& object) {
    // Marked again for children that the notices attached after MarkDying had passed.
    object.m_dying = true;
    object.EndLife();
    for (const auto& behaviour : object.m_behaviours) behaviour->EndLife();
    for (const auto& child : object.m_children) EndLives(*child);
}

void Stage::DestroyAfter(SceneObject& object, float seconds) {
    m_doomedObjects.push_back({object, Clock::Time() + seconds});
}

void Stage::DestroyScene() {
    std::vector<Ref<SceneObject>> roots = Roots();
    std::erase_if(roots, [](const Ref<SceneObject>& root) { return root->m_kept; });
    Destroy(roots);
}

void Stage::Remove(Behaviour& behaviour) {
    if (behaviour.m_released) return;
    Release(behaviour);
    behaviour.EndLife();
    m_destroyed.push_back(TakeOut(behaviour.m_object->m_behaviours, behaviour));
}

void Stage::RemoveLater(Behaviour& behaviour) { m_doomedBehaviours.push_back(behaviour); }

void Stage::DestroyDue() {
    // The list is taken out first, so removals requested during OnRelease wait for the next call
    // instead of growing the list being walked.
    for (const Ref<Behaviour>& behaviour : std::exchange(m_doomedBehaviours, {})) {
        if (behaviour) Remove(*behaviour);
    }
    std::vector<Ref<SceneObject>> due;
    std::erase_if(m_doomedObjects, [&](const Doomed& doomed) {
        // Entries whose object is already gone are dropped as well; Destroy skips the null handle.
        if (doomed.object && doomed.time > Clock::Time()) return false;
        due.push_back(doomed.object);
        return true;
    });
    Destroy(due);
}

void Stage::FreeDestroyed() {
    // m_ticking holds plain pointers, so inactive entries must leave before the memory is freed
    // below. Clearing m_listed lets a later activation list the behaviour again.
    std::erase_if(m_ticking, [](Behaviour* behaviour) {
        behaviour->m_listed = behaviour->m_active;
        return !behaviour->m_listed;
    });
    Scheduler::Instance().Sweep();
    std::exchange(m_destroyed, {}).clear();
}

void Stage::Begin() {
    // An OnBegin may activate further behaviours, so this repeats until none is waiting.
    while (!m_beginning.empty()) {
        for (const Ref<Behaviour>& ref : std::exchange(m_beginning, {})) {
            Behaviour* behaviour = ref.Get();
            if (!behaviour || !behaviour->m_active || std::exchange(behaviour->m_begun, true)) continue;
            Guard(*behaviour, [&] { behaviour->OnBegin(); });
        }
    }
}

void Stage::NotifyBegun(void (Behaviour::*notice)()) {
    Begin();
    // Indexed with a fixed count, since a notice may append and move the elements; newcomers wait
    // for the next round.
    for (std::size_t i = 0, count = m_ticking.size(); i < count; ++i) {
        Behaviour& behaviour = *m_ticking[i];
        if (behaviour.m_active && behaviour.m_begun) Guard(behaviour, [&] { (behaviour.*notice)(); });
    }
}

void Stage::NotifyActive(const std::function<void(Behaviour&)>& notice) {
    // Walks a copy for the same reason. It does not ask for m_begun, so OnSceneLoaded can arrive
    // before OnBegin.
    for (Behaviour* behaviour : std::vector(m_ticking)) {
        if (behaviour->m_active) Guard(*behaviour, [&] { notice(*behaviour); });
    }
}

void Stage::SceneLoaded(const std::string& scene) {
    NotifyActive([&](Behaviour& behaviour) { behaviour.OnSceneLoaded(scene); });
}

void Stage::PauseChanged(bool paused) {
    NotifyActive([&](Behaviour& behaviour) { behaviour.OnAppPauseChanged(paused); });
}

void Stage::FocusChanged(bool focused) {
    NotifyActive([&](Behaviour& behaviour) { behaviour.OnAppFocusChanged(focused); });
}

void Stage::Exit() {
    NotifyActive([](Behaviour& behaviour) { behaviour.OnAppExit(); });
}

void Stage::Report(const Behaviour& behaviour, const std::exception& error) {
    Log::Fault(Format("{} on {}: {}", TypeName(typeid(behaviour)), behaviour.Object().Path(), error.what()));
}

}  // namespace engine
