/*
 * Clones a scene object with everything below it. CopyTree builds the objects and behaviours and
 * notes in m_copies which copy belongs to which original; CopyAllFields then fills in the fields
 * and uses that map to redirect references. Clone does both while the copy is off stage, and only
 * then brings it on.
 */
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// Copies a tree in two passes: the objects and behaviours first, so that every reference among them has a new target.
class Cloner {
public:
    void CopyTree(const SceneObject& from, SceneObject& to) {
        m_copies[&from] = &to;
        to.Tag = from.Tag;
        to.Layer = from.Layer;
        to.SetActive(from.ActiveSelf());
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalRotation(from.LocalRotation());
        to.SetLocalScale(from.LocalScale());
        for (const auto& behaviour : from.Behaviours()) AddCopy(*behaviour, to);
        for (const auto& child : from.OwnedChildren()) CopyTree(*child, *SceneObject::Create(child->Name, to));
    }

    void CopyAllFields() {
        // Must wait for the whole tree, as a field may refer to an object that is copied later.
        for (const auto& [from, to] : m_behaviours) CopyFields(FieldsOf(*from), FieldsOf(*to));
    }

private:
    void AddCopy(Behaviour& from, SceneObject& object) {
        std::unique_ptr<Behaviour> copy = Registry<Behaviour>::Create(typeid(from));
        if (!copy) return Log::Fault(TypeName(typeid(from)) + " is not registered, so it cannot be cloned");
        copy->SetEnabled(from.Enabled());
        // Noted before the move below empties the pointer.
        m_copies[&from] = copy.get();
        m_behaviours.emplace_back(&from, &object.Add(std::move(copy)));
    }

    void CopyFields(const Fields& from, const Fields& to) {
        // Fields are paired by position, so both sides must list the same ones in the same order;
        // at() throws if the copy lists fewer.
        for (std::size_t i = 0; i < from.All().size(); ++i) {
            CopyValue(*from.All()[i].Type, from.All()[i].Address, to.All().at(i).Address);
        }
    }

    void CopyValue(const FieldType& type, void* from, void* to) {
        if (type.Kind == FieldKind::Reference) {
            Tracked* target = type.GetTarget(from);
            const auto copy = m_copies.find(target);
            // A reference within the tree moves to the copy, while one that leads out of it, or to
            // nothing, stays as it is. A button's link to its own label leads to the new label,
            // but its link to a shared camera is kept.
            type.SetTarget(to, copy == m_copies.end() ? target : copy->second);
        } else if (type.Kind == FieldKind::Record) {
            Fields fromFields, toFields;
            type.Describe(from, fromFields);
            type.Describe(to, toFields);
            CopyFields(fromFields, toFields);
        } else if (type.Element) {
            // Sized first, so that each element has a place to be copied into.
            type.Resize(to, type.Size(from));
            for (std::size_t i = 0; i < type.Size(from); ++i)
                CopyValue(type.Element(), type.At(from, i), type.At(to, i));
        } else {
            type.Copy(to, from);
        }
    }

    std::unordered_map<const Tracked*, Tracked*> m_copies;
    std::vector<std::pair<Behaviour*, Behaviour*>> m_behaviours;
};

}  // namespace

Ref<SceneObject> SceneObject::Clone(Ref<SceneObject> parent) const {
    SceneObject& copy = Stage::Instance().CreateOffStage(Name + "(Clone)");
    Cloner cloner;
    cloner.CopyTree(*this, copy);
    cloner.CopyAllFields();
    Stage::Instance().BringOn(copy, parent.Get());
    return copy;
}

}  // namespace engine
