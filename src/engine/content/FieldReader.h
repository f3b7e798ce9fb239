#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Sets described fields from content. References are looked up from `object`, or are templates when there is none.
class FieldReader {
public:
    explicit FieldReader(SceneObject* object) : m_object(object) {}

    // All of a record's element.
    void Read(const ContentNode& node, const Fields& fields);

    // Its parts. Each answers false when no field has that name.
    bool ReadAttribute(const ContentNode& node, const ContentNode::Attribute& attribute, const Fields& fields);
    bool ReadChild(const ContentNode& child, const Fields& fields);
    // Binds each reference that was not given to the descendant of its name.
    void BindRest(const ContentNode& node, const Fields& fields);

private:
    bool ReadText(const FieldType& type, void* value, std::string_view text);
    bool ReadList(const FieldType& type, void* list, std::string_view text);
    void ReadElement(const FieldType& type, void* value, const ContentNode& node);
    bool ReadReference(const FieldType& type, void* ref, std::string_view text);
    bool ReadHandler(HandlerCall& call, std::string_view text);
    void AppendMatching(const FieldType& type, void* list, std::string_view prefix);
    // Offers the objects at `path`, from the reader's own outwards, until one is accepted.
    bool Search(std::string_view path, const std::function<bool(SceneObject&)>& accept) const;

    SceneObject* m_object;
    std::set<void*> m_given;
};

}  // namespace engine
