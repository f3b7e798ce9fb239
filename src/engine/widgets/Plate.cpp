/*
 * Builds a box from back to front: shadow, edge, face and highlight, each laid over the one
 * before. Sprite::Paint has set the fill by then, so it cuts these layers too.
 */
#include "engine/widgets/Plate.h"

#include "engine/content/ObjectLoader.h"
#include "engine/widgets/Painter.h"

namespace engine {
namespace {

constexpr Color ShadowColor = Color::Hex(0x3a2416, 0.22f);

// Deeper as well as darker, so that the rim does not turn grey.
Color Darker(Color color) {
    // A channel of 1 becomes 0.8 and one of 0.5 about 0.31, so weak channels lose more and the
    // colour grows richer.
    const auto shade = [](float channel) { return std::pow(channel, 1.35f) * 0.8f; };
    return {shade(color.r), shade(color.g), shade(color.b), color.a};
}

}  // namespace

REGISTER_BEHAVIOUR(Plate);
static const bool registered = ObjectLoader::AddObjectElement("plate", {"Plate"});

void Plate::Describe(Fields& fields) {
    Sprite::Describe(fields);
    fields.Add("Face", Face).Add("Edge", Edge).Add("EdgeWidth", EdgeWidth).Add("Radius", Radius);
    fields.Add("Lip", Lip).Add("Gloss", Gloss).Add("Shadow", Shadow);
}

void Plate::PaintPicture(Painter& painter) const {
    if (!SpriteName().empty()) return Sprite::PaintPicture(painter);

    const Rect whole = LocalRect();
    // The lip takes height from the face, so a box 40 high with a lip of 10 allows a radius of 15.
    const float radius = std::min({Radius, whole.width / 2, (whole.height - Lip) / 2});
    const Color face = Face * Tint.WithAlpha(1);
    if (Shadow > 0) painter.Halo(whole, radius, Shadow, ShadowColor);
    if (EdgeWidth > 0 || Lip > 0) painter.RoundedBox(whole, radius, Edge.value_or(Darker(face)));

    const Rect top{whole.x + EdgeWidth, whole.y + EdgeWidth + Lip, whole.width - 2 * EdgeWidth,
                   whole.height - 2 * EdgeWidth - Lip};
    // The smaller radius keeps the edge equally wide round the corners.
    painter.RoundedBox(top, radius - EdgeWidth, face);
    if (Gloss <= 0) return;
    const float height = std::min(top.height * 0.28f, 22.f);
    const float inset = std::max(radius * 0.5f, 6.f);
    // The radius given is too large on purpose: RimOf halves it to fit, which gives round ends.
    painter.RoundedBox({top.x + inset, top.Max().y - height - 4, top.width - 2 * inset, height}, height,
                       Color::White().WithAlpha(Gloss));
}

}  // namespace engine
