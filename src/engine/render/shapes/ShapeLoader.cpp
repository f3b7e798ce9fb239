// Reads the shape elements of docs/models.md into the mesh of the object they stand in.

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/content/ObjectLoader.h"
#include "engine/core/Strings.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/StockPictures.h"
#include "engine/render/shapes/Mesh.h"
#include "engine/render/shapes/Polygon.h"

namespace engine {
namespace {

using Kind = Shape::Kind;

// Every element takes these. An attribute that is read but stands neither here nor in its row of
// `Elements` is refused by `ElementOf`.
constexpr std::string_view CommonAttributes =
    "at rot rotation scale color outline gloss glow pattern color2 cell material paint tone bone mirror picture-area";
// Marks an outline that no element has set yet; `Add` settles it once it knows whether the shape
// is see-through.
constexpr float Unset = -1;

// "width height depth", or one number for all three. Two numbers are the two extents of something flat.
Vec3 ReadTriple(const ContentNode& node, std::string_view attribute, Vec3 fallback) {
    if (Words(node.Get(attribute, "")).size() == 1) return Vec3(node.Get<float>(attribute));
    return node.Get(attribute, fallback);
}

// The pose is written as for objects.
Quat ReadRotation(const ContentNode& node) {
    const std::string_view attribute = node.Has("rot") ? "rot" : "rotation";
    // One number turns the shape around z alone.
    if (Words(node.Get(attribute, "")).size() == 1) return FromEuler({0, 0, node.Get<float>(attribute)});
    return FromEuler(node.Get(attribute, Vec3(0)));
}

Vec3 ReadScale(const ContentNode& node) {
    const Vec3 scale = ReadTriple(node, "scale", Vec3(1));
    // Two numbers stretch width and height and leave the depth as it is.
    return Words(node.Get("scale", "")).size() == 2 ? Vec3(scale.x, scale.y, 1) : scale;
}

// Height and depth may be 0, which the callers take as not given and fill in or refuse.
Vec3 ReadSize(const ContentNode& node) {
    const Vec3 size = ReadTriple(node, "size", Vec3(0));
    if (size.x <= 0 || size.y < 0 || size.z < 0) node.Fail("<" + node.Name + "> needs a positive \"size\"");
    return size;
}

Vec3 ReadSolidSize(const ContentNode& node) {
    const Vec3 size = ReadSize(node);
    if (size.y == 0) node.FailValue("size");
    return {size.x, size.y, size.z > 0 ? size.z : size.x};
}

// For what lies in the xz plane: "3 2" becomes (3, 0, 2), and of three numbers the middle one is
// dropped.
Vec3 ReadLevelSize(const ContentNode& node) {
    const Vec3 size = ReadSize(node);
    return {size.x, 0, size.z > 0 ? size.z : size.y};
}

std::vector<Vec3> ReadPoints(const ContentNode& node, std::size_t atLeast) {
    std::vector<Vec3> points;
    for (const std::string& text : Split(node.Get("points"), ',')) {
        Vec3 point(0);
        if (!FromText(Trim(text), point)) node.FailValue("points");
        // A repeated point would make an edge without a direction. It is dropped before the count,
        // so "0 0, 0 0, 1 0" has two points.
        if (points.empty() || points.back() != point) points.push_back(point);
    }
    if (points.size() < atLeast) node.FailValue("points");
    return points;
}

Polygon::Points ReadFlatPoints(const ContentNode& node, std::size_t atLeast) {
    const std::vector<Vec3> points = ReadPoints(node, atLeast);
    return {points.begin(), points.end()};
}

// Size has to bound the points around the origin, so it is twice the farthest coordinate: x from 1
// to 3 gives a width of 6. The points are appended, which works because only groups and balls,
// which have none, hand their shape on to children.
void SetPoints(Shape& shape, const Polygon::Points& points) {
    shape.Size = Vec3(0);
    for (const Vec2& point : points) {
        shape.Points.emplace_back(point, 0);
        shape.Size = glm::max(shape.Size, glm::abs(shape.Points.back()) * 2.0f);
    }
}

// Multiplies on the right, so each move happens within the space of those before it; calls go from
// the outermost pose inwards.
void Move(Shape& shape, Vec3 by, Quat rotation = {1, 0, 0, 0}, Vec3 scale = Vec3(1)) {
    shape.Placement *= Compose(by, rotation, scale);
}

// Stands the shape between `from` and `to`, and answers the length.
float SpanEnds(const ContentNode& node, Shape& shape) {
    const Vec3 from = node.Get<Vec3>("from"), to = node.Get<Vec3>("to"), way = Normalized(to - from);
    const Vec3 axis = glm::cross(Vec3(0, 1, 0), way);
    // Turns the y axis onto `way`: from 0 0 0 to 2 0 0 it takes 90 degrees around -z, with the
    // middle at 1 0 0. Rounding may push way.y just past 1, where acos has no answer. For a
    // vertical `way` the cross product vanishes, and any level axis will do.
    const float angle = std::acos(std::clamp(way.y, -1.0f, 1.0f)) * RadToDeg;
    Move(shape, (from + to) / 2.0f, AngleAxis(angle, glm::length(axis) > 1e-4f ? Normalized(axis) : Vec3(1, 0, 0)));
    return glm::distance(from, to);
}

// The size of an upright shape with a round section; one that is not as deep as wide is squeezed afterwards.
Vec2 ReadUpright(const ContentNode& node, Shape& shape) {
    if (node.Has("from")) return {node.Get<float>("radius") * 2, SpanEnds(node, shape)};
    const Vec3 size = ReadSolidSize(node);
    // "2 3 1" is built round with width 2, then squeezed to half along z.
    Move(shape, Vec3(0), {1, 0, 0, 0}, {1, 1, size.z / size.x});
    return size;
}

void ReadBall(const ContentNode& node, Shape& shape) {
    shape.Size = ReadSolidSize(node);
    shape.Square = Clamp01(node.Get("square", 0.0f));
    shape.Taper = node.Get("taper", 0.0f);
    shape.Cut = std::clamp(node.Get("cut", 1.0f), 0.01f, 1.0f);
}

// The shape arrives as a copy of the ball's, and Size, Square, Taper and Cut are left alone so
// that the spot fits that ball's surface.
void ReadSpot(const ContentNode& node, Shape& shape) {
    const Vec3 toward = Normalized(node.Get<Vec3>("toward"));
    if (toward == Vec3(0)) node.FailValue("toward");
    // Within about 8 degrees of vertical, y is too close to `toward` to serve as up.
    const Vec3 up = std::abs(toward.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(0, 0, -1);
    shape.Toward = LookRotation(toward, up) * AngleAxis(node.Get("turn", 0.0f), {0, 0, 1});
    shape.Angle = glm::clamp(Vec2(ReadTriple(node, "angle", Vec3(15))), 0.5f, 170.0f);
    shape.Outline = 0;
}

void ReadBox(const ContentNode& node, Shape& shape) {
    shape.Size = ReadSolidSize(node);
    shape.Round = node.Get("round", std::min({shape.Size.x, shape.Size.y, shape.Size.z}) * 0.12f);
    shape.Taper = node.Get("taper", 0.0f);
}

// Builds half a section from the axis at the bottom to the axis at the top. Size "2 3" with top
// 0.5 gives (0, -1.5), (1, -1.5), (0.5, 1.5), (0, 1.5). A pointed top already ends on the axis and
// needs no fourth point. "radius2" is a length and wins over "top", a share of the radius.
void ReadCylinder(const ContentNode& node, Shape& shape) {
    const Vec2 half = ReadUpright(node, shape) / 2.0f;
    float top = half.x * node.Get("top", node.Name == "cone" ? 0.0f : 1.0f);
    top = node.Get("radius2", top);
    Polygon::Points profile{{0, -half.y}, {half.x, -half.y}, {top, half.y}};
    if (top > 0) profile.emplace_back(0, half.y);
    SetPoints(shape, profile);
    shape.Size.z = shape.Size.x;
    shape.Round = node.Get("round", std::min(half.x, half.y) * 0.2f);
}

void ReadCapsule(const ContentNode& node, Shape& shape) {
    const Vec2 size = ReadUpright(node, shape);
    shape.Radius = size.x / 2;
    shape.EndRadius = node.Get("radius2", shape.Radius);
    // Between "from" and "to" the caps stick out past the ends; a "size" includes them. So "1 3"
    // has radius 0.5 and points at -1 and 1, and a height below the width leaves both points at
    // the centre.
    const float half = node.Has("from") ? size.y / 2 : std::max(0.0f, size.y / 2 - shape.Radius);
    const float widest = std::max(shape.Radius, shape.EndRadius);
    shape.Points = {{0, -half, 0}, {0, half, 0}};
    shape.Size = Vec3(widest, half + widest, widest) * 2.0f;
}

void ReadLathe(const ContentNode& node, Shape& shape) {
    // Smoothing comes before the ends are joined to the axis, so the flat ends it adds keep their
    // corners. The points "1 0, 0.5 2" become (0, 0), (1, 0), (0.5, 2), (0, 2).
    Polygon::Points profile = Polygon::Smoothed(ReadFlatPoints(node, 2), false, node.Get("smooth", 0));
    if (profile.front().x > 0) profile.insert(profile.begin(), {0, profile.front().y});
    if (profile.back().x > 0) profile.emplace_back(0, profile.back().y);
    SetPoints(shape, Polygon::Anticlockwise(profile));
    shape.Size.z = shape.Size.x;
    shape.Round = node.Get("round", shape.Size.x * 0.03f);
}

void ReadTorus(const ContentNode& node, Shape& shape) {
    shape.Size = ReadLevelSize(node);
    // "size" measures the middle line of the ring, so the thickness is added afterwards. Size "2"
    // has a default thickness of 0.4 and ends up as (2.4, 0.4, 2.4).
    shape.Radius = shape.EndRadius = node.Get("thickness", shape.Size.x / 5) / 2;
    shape.Size += shape.Radius * 2;
    shape.Arc = std::clamp(node.Get("arc", 360.0f), 1.0f, 360.0f);
}

void ReadTube(const ContentNode& node, Shape& shape) {
    shape.Points = ReadPoints(node, 2);
    shape.Radius = node.Get<float>("radius");
    shape.EndRadius = node.Get("radius2", shape.Radius);
    // The points are centred on their box and the placement takes up the offset, as Size is
    // measured around the origin. For x from 1 to 3 and radius 0.1 that is -1 to 1, with a width
    // of 2 * 1.2 + 0.2 = 2.6.
    Vec3 low(1e9f), high(-1e9f);
    for (const Vec3& point : shape.Points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    for (Vec3& point : shape.Points) point -= (low + high) / 2.0f;
    Move(shape, (low + high) / 2.0f);
    shape.Size = (high - low) * 1.2f + 2 * std::max(shape.Radius, shape.EndRadius);
}

void ReadPrism(const ContentNode& node, Shape& shape) {
    Polygon::Points outline = node.Has("form") ? Polygon::Named(node.Get("form")) : ReadFlatPoints(node, 3);
    if (outline.empty()) node.FailValue("form");
    const Vec3 size = node.Has("form") ? ReadSize(node) : Vec3(1, 1, 0);
    for (Vec2& point : outline) point *= Vec2(size);
    SetPoints(shape, Polygon::Anticlockwise(Polygon::Smoothed(outline, true, node.Get("smooth", 0))));
    // One number fills the depth as well, so the words are counted: only a depth that was written
    // out is used.
    const bool depthInSize = Words(node.Get("size", "")).size() == 3;
    shape.Size.z = node.Get("depth", depthInSize ? size.z : shape.Size.x * 0.2f);
    shape.Round = node.Get("round", std::min({shape.Size.x * 0.04f, shape.Size.y * 0.04f, shape.Size.z * 0.3f}));
}

void ReadQuad(const ContentNode& node, Shape& shape) {
    shape.Size = Vec3(Vec2(ReadSize(node)), 0);
    shape.Look.Picture = node.Get("picture", "");
    shape.Look.SeeThrough = !shape.Look.Picture.empty();
    shape.Look.Flat = true;
    shape.Outline = 0;
}

void ReadDisc(const ContentNode& node, Shape& shape) {
    const bool shadow = node.Name == "shadow";
    shape.Size = ReadLevelSize(node);
    shape.Hole = Clamp01(node.Get("hole", 0.0f));
    shape.Soft = Clamp01(node.Get("soft", shadow ? 0.4f : 0.0f));
    shape.Look.SeeThrough = shape.Soft > 0;
    shape.Outline = 0;
    if (!shadow) return;
    // Lifted a little, so that it doesn't share a plane with the ground it lies on.
    Move(shape, {0, 0.004f, 0});
    // Read again, because `ReadLook` fell back on the inherited colour, which a shadow must not
    // take.
    shape.Tint = node.Get("color", Color::Hex(0x3a2350, 0.22f));
    // Drops material, paint and pattern, so that all shadows compare equal and share one finish.
    shape.Look = {.Paint = {}, .Pattern = {}, .Picture = {}, .SeeThrough = true};
}

struct Element {
    std::string_view name;
    Kind form;
    void (*read)(const ContentNode&, Shape&);
    std::string_view attributes;
};

// Each row is also registered as an element below. A group has no reader and so adds no shape; its
// form only has to differ from Spot for the check in `Place`.
constexpr Element Elements[] = {
    {"group", Kind::Ball, nullptr, ""},
    {"ball", Kind::Ball, ReadBall, "size square taper cut"},
    {"spot", Kind::Spot, ReadSpot, "toward angle turn"},
    {"box", Kind::Box, ReadBox, "size round taper"},
    {"cylinder", Kind::Lathe, ReadCylinder, "size top round from to radius radius2"},
    {"cone", Kind::Lathe, ReadCylinder, "size top round from to radius radius2"},
    {"capsule", Kind::Capsule, ReadCapsule, "size from to radius radius2"},
    {"lathe", Kind::Lathe, ReadLathe, "points smooth round"},
    {"torus", Kind::Torus, ReadTorus, "size thickness arc"},
    {"tube", Kind::Tube, ReadTube, "points radius radius2"},
    {"prism", Kind::Prism, ReadPrism, "points form size depth round smooth"},
    {"quad", Kind::Quad, ReadQuad, "size picture"},
    {"disc", Kind::Disc, ReadDisc, "size hole soft"},
    {"shadow", Kind::Disc, ReadDisc, "size soft"},
};

// Finds whole words only: "area" within "picture-area" doesn't count.
bool HasWord(std::string_view words, std::string_view word) {
    for (std::size_t at = words.find(word); at != words.npos; at = words.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) return true;
    }
    return false;
}

const Element& ElementOf(const ContentNode& node) {
    const auto element = std::ranges::find(Elements, node.Name, &Element::name);
    // `Fail` must not return here, as the code below uses the element found.
    if (element == std::end(Elements)) node.Fail("<" + node.Name + "> is not a shape");
    for (const ContentNode::Attribute& attribute : node.Attributes) {
        if (HasWord(CommonAttributes, attribute.Name) || HasWord(element->attributes, attribute.Name)) continue;
        node.Fail("<" + node.Name + "> has no attribute \"" + attribute.Name + "\"");
    }
    return *element;
}

// "LeftArm" becomes "RightArm" and "ArmL" becomes "ArmR"; a name without a side, or an empty one,
// comes back unchanged.
std::string OtherSide(std::string bone) {
    if (bone.find("Left") != bone.npos) return ReplaceAll(bone, "Left", "Right");
    if (bone.find("Right") != bone.npos) return ReplaceAll(bone, "Right", "Left");
    if (bone.ends_with('L') || bone.ends_with('R')) bone.back() = bone.back() == 'L' ? 'R' : 'L';
    return bone;
}

// What the node leaves out keeps the value inherited from its parent. This runs before the
// element's reader, which may overrule it, as spots, quads and discs do with the outline.
void ReadLook(const ContentNode& node, Shape& shape) {
    // A colour of its own ends the paint that a shape would inherit.
    if (node.Has("color") || node.Has("paint")) shape.Look.Paint = node.Get("paint", "");
    shape.Tint = node.Get("color", shape.Tint);
    shape.Look.Slot = node.Get("material", shape.Look.Slot);
    // Tone is part of the finish, so without paint it goes to 0, or it would split shapes that
    // could be drawn together.
    shape.Look.Tone = shape.Look.Paint.empty() ? 0 : node.Get("tone", shape.Look.Tone);
    shape.Look.Pattern = node.Get("pattern", shape.Look.Pattern);
    shape.PatternTint = node.Get("color2", shape.PatternTint);
    shape.Cell = node.Get("cell", shape.Cell);
    shape.Outline = node.Get("outline", shape.Outline);
    shape.Gloss = node.Get("gloss", shape.Gloss);
    shape.Glow = node.Get("glow", shape.Glow);
    shape.Bone = node.Get("bone", shape.Bone);
    if (node.Has("picture-area")) {
        const Vec4 area = node.Get<Vec4>("picture-area");
        // Width and height are divisors when the mesh works out picture coordinates.
        if (area.z <= 0 || area.w <= 0) node.FailValue("picture-area");
        shape.PictureArea = Rect{area.x, area.y, area.z, area.w};
        shape.Look.Mapped = true;
    }
    if (shape.Look.Slot < 0) node.FailValue("material");
    if (shape.Cell <= 0) node.FailValue("cell");
    if (!shape.Look.Pattern.empty() && !StockPictures::IsPattern(shape.Look.Pattern)) node.FailValue("pattern");
}

// Walks one element and its children: `Load` places a node once or, when mirrored, twice, and
// `Place` calls `Load` for each child with the shape they inherit. The two state members belong to
// the ball being read.
class ShapeLoader {
public:
    explicit ShapeLoader(Mesh& mesh) : m_mesh(mesh) {}

    void Load(const ContentNode& node, const Shape& outer, bool mirrored) {
        Place(node, outer, mirrored);
        if (!node.Get("mirror", false)) return;
        Shape twin = outer;
        // Flips x in the parent's space, ahead of the node's own pose, so a ball at 1 0 0 gets its
        // twin at -1 0 0. A mirror within a mirror swaps the bone's side back.
        Move(twin, Vec3(0), {1, 0, 0, 0}, {-1, 1, 1});
        // Twin spots lie on the same ball, so they keep its bone.
        Place(node, twin, node.Name == "spot" ? mirrored : !mirrored);
    }

private:
    void Place(const ContentNode& node, Shape shape, bool mirrored) {
        const Element& element = ElementOf(node);
        if ((element.form == Kind::Spot) != m_inBall) node.Fail("A <ball> holds <spot>s, and nothing else does");
        // Spots don't inherit the ball's pattern, but may name their own in the next step.
        if (m_inBall) shape.Look.Pattern.clear();
        ReadLook(node, shape);
        // Must come before the reader, whose own moves belong inside this pose.
        Move(shape, node.Get("at", Vec3(0)), ReadRotation(node), ReadScale(node));
        if (element.read) {
            shape.Form = element.form;
            element.read(node, shape);
            // Adds a copy, so children inherit the shape without what `Add` fills in. The outline
            // can still be unset for them, and the bone's side is swapped once for each shape, not
            // once for each level.
            Add(shape, mirrored);
        }
        if (node.Children.empty()) return;
        if (element.read && element.form != Kind::Ball) node.Fail("<" + node.Name + "> holds no other shapes");
        // True under a ball, false under a group. Balls can't nest, so setting it back to false
        // afterwards is enough.
        m_inBall = element.read != nullptr;
        m_spots.clear();
        for (const ContentNode& child : node.Children) Load(child, shape, mirrored);
        m_inBall = false;
    }

    void Add(Shape shape, bool mirrored) {
        if (mirrored) shape.Bone = OtherSide(shape.Bone);
        // Has to be settled before the outline, which see-through shapes lack by default.
        if (shape.Tint.a < 1) shape.Look.SeeThrough = true;
        if (shape.Outline == Unset) shape.Outline = shape.Look.SeeThrough ? 0 : 1;
        // No opacity means that no second colour was given; a white shape then gets (0.86, 0.83,
        // 0.82).
        if (shape.PatternTint.a == 0) shape.PatternTint = shape.Tint * Color{0.86f, 0.83f, 0.82f, 1};
        if (shape.Form == Kind::Spot) RaiseAboveOthers(shape);
        m_mesh.Add(std::move(shape));
    }

    // Puts a spot one coat above each earlier one it may touch, so later spots cover earlier ones.
    // Spots of 15 and 20 degrees whose directions lie 30 apart count as touching, as 30 < 35, and
    // the second gets coat 2. Mirrored twins are compared too, since the direction includes the
    // placement.
    void RaiseAboveOthers(Shape& spot) {
        const auto direction = [](const Shape& s) { return glm::mat3(s.Placement) * (s.Toward * Vec3(0, 0, 1)); };
        const auto reach = [](const Shape& s) { return std::max(s.Angle.x, s.Angle.y); };
        for (const Shape& other : m_spots) {
            if (AngleBetween(direction(spot), direction(other)) >= reach(spot) + reach(other)) continue;
            spot.Coat = std::max(spot.Coat, other.Coat + 1);
        }
        m_spots.push_back(spot);
    }

    Mesh& m_mesh;
    std::vector<Shape> m_spots;  // of the ball being read
    bool m_inBall = false;
};

// Elements of the same object all add to its one mesh, which the first of them creates.
void LoadShape(SceneObject& owner, const ContentNode& node) {
    std::shared_ptr<Mesh>& mesh = owner.GetOrAdd<ModelRenderer>()->Shapes;
    if (!mesh) mesh = std::make_shared<Mesh>();
    Shape plain;
    plain.Outline = Unset;
    plain.PatternTint = Color::Clear();
    try {
        ShapeLoader(*mesh).Load(node, plain, false);
    } catch (const std::length_error& error) {
        node.Fail(error.what());
    }
}

// Runs during static initialization; the table is constexpr and so is ready by then.
[[maybe_unused]] const bool registered = [] {
    for (const Element& element : Elements) ObjectLoader::AddPartElement(element.name, &LoadShape);
    return true;
}();

}  // namespace
}  // namespace engine
