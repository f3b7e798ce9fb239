/*
 * Sets described fields from the attributes and child elements of a content node. The kind of a
 * field's type picks the route: attributes go through ReadText and child elements through
 * ReadElement, both recursing through lists and nullables. References and handlers are looked up
 * from the reader's object, so the tree around it has to exist before reading starts. m_given
 * holds the addresses of fields that content has set; ReadChild and BindRest depend on it, so one
 * reader serves one described value.
 */
#include "engine/content/FieldReader.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

// Tries the object itself and then its behaviours in order, so of two fitting behaviours the
// earlier one is bound.
bool Bind(const FieldType& type, void* ref, SceneObject& object) {
    return type.SetTarget(ref, &object) || std::ranges::any_of(object.Behaviours(), [&](const auto& behaviour) {
               return type.SetTarget(ref, behaviour.get());
           });
}

// Makes room for one element and answers its address. A list of 2 grows to 3 and gives slot 2; a
// nullable has only slot 0, which is reused. Fill the slot before the next Append, since resizing
// may move the elements.
void* Append(const FieldType& type, void* list) {
    const std::size_t index = type.Kind == FieldKind::List ? type.Size(list) : 0;
    type.Resize(list, index + 1);
    return type.At(list, index);
}

// Semicolons go before commas, so that items may hold commas: "1,2; 3,4" gives "1,2" and "3,4".
// Only text with neither is split into words.
std::vector<std::string> ListItems(std::string_view text) {
    for (const char separator : {';', ','}) {
        if (text.find(separator) == text.npos) continue;
        std::vector<std::string> items = Split(text, separator);
        for (std::string& item : items) item = std::string(Trim(item));
        return items;
    }
    return Words(text);
}

}  // namespace

void FieldReader::Read(const ContentNode& node, const Fields& fields) {
    for (const ContentNode::Attribute& attribute : node.Attributes) {
        if (!ReadAttribute(node, attribute, fields)) node.FailUnknown(attribute.Name);
    }
    for (const ContentNode& child : node.Children) {
        if (!ReadChild(child, fields)) child.Fail(Format("<{}> cannot hold <{}>", node.Name, child.Name));
    }
    // Comes last, when m_given is complete; earlier it would bind references that content is about
    // to set.
    BindRest(node, fields);
}

bool FieldReader::ReadAttribute(const ContentNode& node, const ContentNode::Attribute& attribute,
                                const Fields& fields) {
    const Field* field = fields.Find(attribute.Name);
    if (!field) return false;
    m_given.insert(field->Address);
    if (!ReadText(*field->Type, field->Address, attribute.Value)) node.FailValue(attribute.Name);
    return true;
}

bool FieldReader::ReadChild(const ContentNode& child, const Fields& fields) {
    const Field* field = fields.Find(child.Name);
    if (!field) return false;
    const bool first = m_given.insert(field->Address).second;
    // The first child drops a list's default elements and later ones append. If an attribute has
    // already set the list, children add to its items.
    if (first && field->Type->Kind == FieldKind::List) field->Type->Resize(field->Address, 0);
    ReadElement(*field->Type, field->Address, child);
    return true;
}

void FieldReader::BindRest(const ContentNode& node, const Fields& fields) {
    for (const Field& field : fields.All()) {
        if (field.Type->Kind != FieldKind::Reference || field.Type->GetTarget(field.Address)) continue;
        const auto binds = [&](SceneObject* object) {
            return object->Name == field.Name && Bind(*field.Type, field.Address, *object);
        };
        // A reference given as "none" is in m_given and is not bound by name; if it is required,
        // it fails below.
        if (m_object && !m_given.contains(field.Address) && std::ranges::any_of(m_object->Descendants(), binds))
            continue;
        if (field.Required) {
            node.Fail(Format("<{}> needs a {} for \"{}\"", node.Name, TypeName(*field.Type->Info), field.Name));
        }
    }
}

bool FieldReader::ReadText(const FieldType& type, void* value, std::string_view text) {
    if (*type.Info == typeid(HandlerCall)) return ReadHandler(*static_cast<HandlerCall*>(value), text);
    switch (type.Kind) {
        case FieldKind::List: return ReadList(type, value, text);
        case FieldKind::Nullable: return ReadText(type.Element(), Append(type, value), text);
        case FieldKind::Reference: return ReadReference(type, value, text);
        default: return type.Parse && type.Parse(value, text);
    }
}

bool FieldReader::ReadList(const FieldType& type, void* list, std::string_view text) {
    const FieldType& element = type.Element();
    type.Resize(list, 0);
    // One vector has spaces of its own.
    if (element.Kind == FieldKind::Parsed && element.Parse(Append(type, list), text)) return true;
    // Drops the slot left by the failed attempt above.
    type.Resize(list, 0);
    for (const std::string& item : ListItems(text)) {
        if (element.Kind == FieldKind::Reference && item.ends_with('*')) {
            AppendMatching(type, list, std::string_view(item).substr(0, item.size() - 1));
            if (type.Size(list) == 0) return false;
        } else if (!ReadText(element, Append(type, list), item)) {
            return false;
        }
    }
    return true;
}

void FieldReader::ReadElement(const FieldType& type, void* value, const ContentNode& node) {
    if (type.Element) return ReadElement(type.Element(), Append(type, value), node);
    if (type.Kind == FieldKind::Record) {
        Fields fields;
        type.Describe(value, fields);
        // The record gets a given set of its own, but its references are looked up from the same
        // object.
        return FieldReader(m_object).Read(node, fields);
    }
    const std::string text = node.Get("value", std::string(Trim(node.Text)));
    if (!ReadText(type, value, text)) node.Fail(Format("<{}> cannot be \"{}\"", node.Name, text));
}

// Empty text and "none" clear the target, "@ui/Button" binds to the shared template of that path,
// and anything else is searched for among the objects. FindTemplate may build the template on the
// spot, and throws if it is already being built.
bool FieldReader::ReadReference(const FieldType& type, void* ref, std::string_view text) {
    if (text.empty() || text == "none") {
        type.SetTarget(ref, nullptr);
        return true;
    }
    if (!text.starts_with('@')) return Search(text, [&](SceneObject& object) { return Bind(type, ref, object); });
    const Ref<SceneObject> found = Resources::FindTemplate(text.substr(1));
    return found && Bind(type, ref, *found);
}

bool FieldReader::ReadHandler(HandlerCall& call, std::string_view text) {
    const std::size_t colon = text.find(':');
    // Without a colon, npos + 1 wraps to 0 and the name is the whole text. "Door:Open" gives the
    // name "Open", sought on Door.
    call = {std::string(text.substr(colon + 1)), nullptr};
    const auto accept = [&](SceneObject& object) {
        for (const auto& behaviour : object.Behaviours()) {
            if (!call.Target && FieldsOf(*behaviour).FindHandler(call.Name)) call.Target = behaviour.get();
        }
        return static_cast<bool>(call);
    };
    if (colon != text.npos) return Search(text.substr(0, colon), accept);
    // A bare name is sought on the object and its ancestors, nearest first, but not on
    // descendants.
    for (SceneObject* object = m_object; object; object = object->Parent().Get()) {
        if (accept(*object)) return true;
    }
    return text.empty();
}

// "Cell*" takes the descendants whose names begin so, and "Grid/*" the children of Grid, in file order.
void FieldReader::AppendMatching(const FieldType& type, void* list, std::string_view prefix) {
    const std::size_t slash = prefix.rfind('/');
    const auto collect = [&](const auto& self, SceneObject& parent) -> void {
        for (const auto& child : parent.OwnedChildren()) {
            if (child->Name.starts_with(prefix.substr(slash + 1))) {
                // A child that binds is not searched further. One with a matching name but no
                // fitting target gives its slot back, and without a slash its own children are
                // still tried.
                if (Bind(type.Element(), Append(type, list), *child)) continue;
                type.Resize(list, type.Size(list) - 1);
            }
            if (slash == prefix.npos) self(self, *child);
        }
    };
    Search(slash == prefix.npos ? "." : prefix.substr(0, slash), [&](SceneObject& parent) {
        collect(collect, parent);
        // Accepts the first parent found, so that the search does not go on to collect from a
        // second.
        return true;
    });
}

// A refusal by `accept` lets the search go on, so an object with the right path but no fitting
// behaviour does not hide another. Each round offers the descendants of the scope, then the scope,
// then moves to its parent. Wider rounds offer inner objects again, so `accept` must bear repeats.
bool FieldReader::Search(std::string_view path, const std::function<bool(SceneObject&)>& accept) const {
    if (!m_object) return false;
    if (path == ".") return accept(*m_object);
    if (path == "..") return m_object->Parent() && accept(*m_object->Parent());
    const auto matches = [&](SceneObject* object) { return object->PathEndsWith(path) && accept(*object); };
    for (SceneObject* scope = m_object; scope; scope = scope->Parent().Get()) {
        if (std::ranges::any_of(scope->Descendants(), matches) || matches(scope)) return true;
    }
    return false;
}

}  // namespace engine
