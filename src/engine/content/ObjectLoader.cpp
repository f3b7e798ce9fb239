/*
 * Builds a tree of objects and behaviours from a content node. Build checks the root, then a
 * Builder works in three passes: Make creates everything and sets the objects' own attributes,
 * ReadFields fills the behaviours through FieldReader, and SendLoaded calls OnLoaded. What Make
 * cannot place it notes in Made; ReadFields offers that to the behaviours in order, and leftovers
 * are an error. Elements have to be registered before Build meets them.
 */
#include "engine/content/ObjectLoader.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/content/FieldReader.h"
#include "engine/core/Strings.h"
#include "engine/scene/Stage.h"

namespace engine::ObjectLoader {
namespace {

// A static inside the function exists from the first call, so registrations during static
// initialisation work in whatever order the source files start. The value lists the behaviours
// that the element implies.
std::map<std::string, std::vector<std::string>, std::less<>>& ObjectElements() {
    static std::map<std::string, std::vector<std::string>, std::less<>> elements{{"object", {}}, {"scene", {}}};
    return elements;
}

std::map<std::string, PartLoader, std::less<>>& PartElements() {
    static std::map<std::string, PartLoader, std::less<>> elements;
    return elements;
}

// Answers false for a name that is not the object's own, which leaves the attribute to the
// behaviours.
bool SetOwnAttribute(SceneObject& object, const ContentNode& node, const ContentNode::Attribute& attribute) {
    const auto& [name, value] = attribute;
    if (name == "name") {
        object.Name = value;
    } else if (name == "tag") {
        object.Tag = value;
    } else if (name == "layer") {
        object.Layer = LayerNamed(value);
    } else if (name == "active") {
        object.SetActive(node.Get<bool>(name));
    } else if (name == "at") {
        object.SetLocalPosition(node.Get<Vec3>(name));
    } else if (name == "rotation" || name == "rot") {
        // A single number turns about z: "90" becomes (0, 0, 90).
        object.SetLocalEuler(ParseDouble(value) ? Vec3(0, 0, node.Get<float>(name)) : node.Get<Vec3>(name));
    } else if (name == "scale") {
        const Vec3 scale = ParseDouble(value) ? Vec3(node.Get<float>(name)) : node.Get<Vec3>(name);
        // Two numbers leave depth alone: "2 3" becomes (2, 3, 1).
        object.SetLocalScale(Words(value).size() == 2 ? Vec3(scale.x, scale.y, 1) : scale);
    } else {
        return false;
    }
    return true;
}

// Makes all objects and behaviours first and reads fields afterwards, so that a reference may point forwards.
class Builder {
public:
    // Child elements are matched as behaviours first, then object elements, then parts. A part
    // loader runs at once, when this object's behaviours exist but their fields are still unread.
    void Make(SceneObject& object, const ContentNode& node) {
        // The recursive Make below may move the elements of m_objects, so inside the loop the
        // index replaces `made`.
        const std::size_t index = m_objects.size();
        m_objects.push_back({&object, &node});
        Made& made = m_objects.back();
        for (const ContentNode::Attribute& attribute : node.Attributes) {
            if (!SetOwnAttribute(object, node, attribute)) made.attributes.push_back(&attribute);
        }
        for (const ContentNode* child : AddBehaviours(made)) {
            if (IsObjectElement(child->Name)) {
                Make(*SceneObject::Create(child->Name, object), *child);
            } else if (const auto part = PartElements().find(child->Name); part != PartElements().end()) {
                part->second(object, *child);
            } else {
                m_objects[index].children.push_back(child);
            }
        }
    }

    void Finish() {
        for (const Made& made : m_objects) ReadFields(made);
        // A separate loop, so that OnLoaded finds the fields of the whole tree read.
        for (const Made& made : m_objects) {
            for (std::size_t i = 0; i < made.object->Behaviours().size(); ++i) SendLoaded(made, i);
        }
    }

private:
    // What is left to do for one object. The node pointers lead into the content given to Build,
    // which has to outlive the Builder.
    struct Made {
        SceneObject* object;
        const ContentNode* node;
        std::vector<const ContentNode*> behaviourNodes;         // by behaviour; null for one the element implies
        std::vector<const ContentNode::Attribute*> attributes;  // left for the behaviours
        std::vector<const ContentNode*> children;               // likewise
    };

    // Answers the children that are not behaviours.
    static std::vector<const ContentNode*> AddBehaviours(Made& made) {
        const std::vector<std::string>& implied = ObjectElements().find(made.node->Name)->second;
        for (const std::string& name : implied) {
            std::unique_ptr<Behaviour> behaviour = Registry<Behaviour>::Create(name);
            if (!behaviour) made.node->Fail("unknown behaviour " + name);
            made.object->Add(std::move(behaviour));
        }
        // From here on entry i belongs to behaviour i of the object, so each Add below needs its
        // push_back. This counts on an object that starts without behaviours.
        made.behaviourNodes.resize(implied.size());
        std::vector<const ContentNode*> others;
        for (const ContentNode& child : made.node->Children) {
            const std::size_t index = std::ranges::find(implied, child.Name) - implied.begin();
            // The first child named like an implied behaviour configures that one, and a further
            // child of the name makes another. With Label implied, two Label children give two
            // behaviours, not three.
            if (index < implied.size() && !made.behaviourNodes[index]) {
                made.behaviourNodes[index] = &child;
            } else if (std::unique_ptr<Behaviour> behaviour = Registry<Behaviour>::Create(child.Name)) {
                made.object->Add(std::move(behaviour));
                made.behaviourNodes.push_back(&child);
            } else {
                others.push_back(&child);
            }
        }
        return others;
    }

    // Works on a copy, from which each behaviour removes what it used, so a `text` attribute goes
    // to the first behaviour with such a field. The behaviour's own element is read before the
    // object's attributes, so where both set a field, the object's attribute stays.
    static void ReadFields(Made made) {
        for (std::size_t i = 0; i < made.object->Behaviours().size(); ++i) {
            Behaviour& behaviour = *made.object->Behaviours()[i];
            // Behaviours past the end of behaviourNodes, such as one added by a part loader, have
            // no element of their own.
            const ContentNode* own = i < made.behaviourNodes.size() ? made.behaviourNodes[i] : nullptr;
            const Fields fields = FieldsOf(behaviour);
            FieldReader reader(made.object);
            if (own) ReadBehaviour(*own, behaviour, fields, reader);
            std::erase_if(made.attributes, [&](const ContentNode::Attribute* attribute) {
                return reader.ReadAttribute(*made.node, *attribute, fields);
            });
            std::erase_if(made.children, [&](const ContentNode* child) {
                return behaviour.LoadChild(*child) || reader.ReadChild(*child, fields);
            });
            // The same reader has seen the behaviour's element and the object's leftovers, so only
            // what neither gave is bound by name.
            reader.BindRest(own ? *own : *made.node, fields);
        }
        if (!made.attributes.empty()) made.node->FailUnknown(made.attributes.front()->Name);
        if (!made.children.empty())
            made.children.front()->Fail("unknown element <" + made.children.front()->Name + ">");
    }

    // FieldReader::Read would not do here: `enabled` is handled apart from the fields, LoadChild
    // is asked before them, and BindRest has to wait until ReadFields has tried the object's
    // attributes.
    static void ReadBehaviour(const ContentNode& node, Behaviour& behaviour, const Fields& fields,
                              FieldReader& reader) {
        for (const ContentNode::Attribute& attribute : node.Attributes) {
            if (attribute.Name == "enabled") {
                behaviour.SetEnabled(node.Get<bool>("enabled"));
            } else if (!reader.ReadAttribute(node, attribute, fields)) {
                node.FailUnknown(attribute.Name);
            }
        }
        for (const ContentNode& child : node.Children) {
            if (behaviour.LoadChild(child) || reader.ReadChild(child, fields)) continue;
            child.Fail(Format("<{}> cannot hold <{}>", node.Name, child.Name));
        }
    }

    static void SendLoaded(const Made& made, std::size_t index) {
        try {
            made.object->Behaviours()[index]->OnLoaded();
        } catch (const ContentError&) {
            // Passed on unchanged; other standard exceptions are reported below against the
            // object's element.
            throw;
        } catch (const std::exception& error) {
            made.node->Fail(error.what());
        }
    }

    std::vector<Made> m_objects;
};

}  // namespace

// Answers false when the element is already registered; the first registration then stays.
bool AddObjectElement(std::string_view element, std::vector<std::string> behaviours) {
    return ObjectElements().emplace(element, std::move(behaviours)).second;
}

bool AddPartElement(std::string_view element, PartLoader load) { return PartElements().emplace(element, load).second; }

bool IsObjectElement(std::string_view element) { return ObjectElements().contains(element); }

Ref<SceneObject> Build(const ContentNode& node) {
    if (!IsObjectElement(node.Name)) node.Fail("<" + node.Name + "> is not an object");
    SceneObject& root = Stage::Instance().CreateOffStage(node.Name);
    try {
        Builder builder;
        builder.Make(root, node);
        builder.Finish();
    } catch (...) {
        // Takes the half-built tree away before the error goes on to the caller.
        root.DestroyNow();
        throw;
    }
    return root;
}

}  // namespace engine::ObjectLoader
