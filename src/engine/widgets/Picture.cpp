/*
 * Stretches the whole texture over the widget's rectangle, whatever its proportions, and draws
 * nothing without one.
 */
#include "engine/widgets/Picture.h"

#include "engine/content/ObjectLoader.h"
#include "engine/widgets/Painter.h"

namespace engine {

REGISTER_BEHAVIOUR(Picture);
static const bool registered = ObjectLoader::AddObjectElement("picture", {"Picture"});

void Picture::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Keep(Image);
}

void Picture::Paint(Painter& painter) const {
    // The painter brings the alpha, so the tint gives only its colour.
    if (Image) painter.Quad(Image.get(), LocalRect(), {0, 0, 1, 1}, Tint.WithAlpha(1));
}

}  // namespace engine
