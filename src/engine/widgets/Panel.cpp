/*
 * Makes "panel" an element of content and adds the sorting order and the clip settings to a
 * widget's fields.
 */
#include "engine/widgets/Panel.h"

#include "engine/content/ObjectLoader.h"

namespace engine {

REGISTER_BEHAVIOUR(Panel);
static const bool registered = ObjectLoader::AddObjectElement("panel", {"Panel"});

void Panel::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("SortingOrder", SortingOrder).Add("Clip", Clip).Add("ClipOffset", ClipOffset);
}

}  // namespace engine
