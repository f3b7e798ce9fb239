/*
 * Turns a Shape into vertices and triangles. Tessellate makes a short-lived Tessellator, whose Run
 * picks a builder by Form; the builder appends to one Surface, which is moved out at the end. Each
 * builder lays out rows and columns with Grid and computes a vertex from its place in them, and
 * Prism adds triangulated faces to that. Lathe and Capsule share Turn, Torus and Tube share Sweep,
 * and Ball and Spot share the skin functions. For curves, Sides turns the tolerance into a number
 * of segments.
 */
#include "engine/render/shapes/Surface.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shapes/Polygon.h"
#include "engine/render/shapes/Shape.h"

namespace engine {
namespace {

using Polygon::RimPoint;
using Vertex = Surface::Vertex;

// Angles are in whole turns, from the second axis towards the first: 0 gives (0, 1) and 0.25 gives
// (1, 0). The builders rely on this start and direction.
Vec2 OnCircle(float turns) { return {std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi)}; }

// The length for a power of 2; higher powers make a ball of it squarer.
float Norm(Vec3 v, float power) {
    // The shortcut gives what the general form would. For (1, 1, 0) it is 1.41, while power 6
    // gives 1.12, so a point divided by its norm lies further out on the diagonal.
    if (power == 2) return glm::length(v);
    const Vec3 raised = glm::pow(glm::abs(v), Vec3(power));
    return std::pow(raised.x + raised.y + raised.z, 1 / power);
}

class Tessellator {
public:
    Tessellator(const Shape& shape, float tolerance) : m_shape(shape), m_tolerance(tolerance) {}

    // Can be called only on a temporary, as it moves the surface out and leaves nothing to run
    // again.
    Surface Run() && {
        switch (m_shape.Form) {
            case Shape::Kind::Ball: Ball(); break;
            case Shape::Kind::Spot: Spot(); break;
            case Shape::Kind::Box: Box(); break;
            case Shape::Kind::Capsule: Capsule(); break;
            case Shape::Kind::Lathe: Lathe(); break;
            case Shape::Kind::Torus: Torus(); break;
            case Shape::Kind::Tube: Tube(); break;
            case Shape::Kind::Prism: Prism(); break;
            case Shape::Kind::Quad: Quad(); break;
            case Shape::Kind::Disc: Disc(); break;
        }
        return std::move(m_surface);
    }

private:
    // The sides of a circle of this radius.
    int Sides(float radius) const {
        // A chord of an n-sided circle misses the arc by about radius * Pi² / (2 * n²); solving
        // that for the tolerance gives this count. Radius 1 and tolerance 0.01 give 22.2, so 23
        // sides. The clamp wins over the tolerance for very small and very large circles.
        return std::clamp(static_cast<int>(std::ceil(Pi * std::sqrt(radius / (2 * m_tolerance)))), 5, 64);
    }
    // The steps of a rounded corner; none when it would not show.
    int CornerSteps(float radius) const { return radius < 2 * m_tolerance ? 0 : (Sides(radius) + 2) / 4; }
    float Widest() const { return std::max(m_shape.Size.x, m_shape.Size.z) / 2; }
    float Largest() const { return std::max(Widest(), m_shape.Size.y / 2); }
    // A whole number of pattern cells around, so that the seam does not show.
    float CellsAround(float radius) const { return std::max(1.0f, std::round(2 * Pi * radius / m_shape.Cell)); }

    Polygon::Points FlatPoints() const { return {m_shape.Points.begin(), m_shape.Points.end()}; }

    template <class VertexAt>
    void Grid(int columns, int rows, VertexAt vertexAt) {
        // Indices count from the vertices already there, so a builder may call Grid several times.
        const int first = static_cast<int>(m_surface.Vertices.size());
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                m_surface.Vertices.push_back(vertexAt(column, row));
                // The last row and column only close the cells before them. A grid therefore has
                // one more vertex than cells each way, and a closed form repeats its first column
                // at the seam with another Uv.
                if (row == rows || column == columns) continue;
                const int here = first + row * (columns + 1) + column, above = here + columns + 1;
                m_surface.Triangles.push_back({here, here + 1, above + 1});
                m_surface.Triangles.push_back({here, above + 1, above});
            }
        }
    }

    // The direction need not have unit length, since the division by its norm puts it on the skin;
    // SkinVertex relies on that for its shifted directions. Taper narrows the top and widens the
    // bottom: 0.2 gives widths of 0.8 and 1.2.
    Vec3 SkinPoint(Vec3 direction) const {
        const Vec3 point = direction / Norm(direction, 2 + 4 * m_shape.Square);
        const float width = 1 - m_shape.Taper * point.y;
        return point * Vec3(width, 1, width) * m_shape.Size / 2.0f;
    }

    Vertex SkinVertex(Vec3 direction) const {
        // The helper must not be parallel to the direction, or the cross product would vanish, so
        // near the poles another axis takes over.
        const Vec3 helper = std::abs(direction.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
        const Vec3 across = glm::normalize(glm::cross(helper, direction)), along = glm::cross(direction, across);
        // The normal comes from differences between nearby skin points, which also holds for
        // squared and tapered skins. The cross product of across and along is the direction
        // itself, so the normal points outward.
        const auto slope = [&](Vec3 way) {
            return glm::normalize(SkinPoint(direction + way * 0.02f) - SkinPoint(direction - way * 0.02f));
        };
        const Vec3 normal = Normalized(glm::cross(slope(across), slope(along)));
        return {SkinPoint(direction), normal, normal, {}};
    }

    // Rounded up to an even count: 23 becomes 24. Square raises it because a squarer skin bends
    // more sharply at its corners.
    int BallSides() const { return (Sides(Largest() * (1 + 1.5f * m_shape.Square)) + 1) / 2 * 2; }

    void Ball() {
        const int sides = BallSides();
        // How far the skin reaches from the top, in turns: Cut 1 gives 0.5, down to the bottom
        // pole, and Cut 0.5 gives 0.25, down to the equator.
        const float sweep = std::acos(1 - 2 * m_shape.Cut) / (2 * Pi);
        const int rings = std::max(2, static_cast<int>(std::ceil(sides * sweep)));
        const bool open = m_shape.Cut < 1;
        const Vec3 down(0, -1, 0);
        // A cut ball gets two more rings: the rim once more with a normal facing down, for a hard
        // edge, and then the middle of the base.
        Grid(sides, rings + (open ? 2 : 0), [&](int side, int ring) {
            const float turns = sweep * std::min(ring, rings) / rings;
            const Vec2 around = OnCircle(float(side) / sides), tilt = OnCircle(turns);
            Vertex vertex = SkinVertex({around.x * tilt.x, tilt.y, around.y * tilt.x});
            vertex.Uv = {-CellsAround(Widest()) * side / sides, turns * Pi * m_shape.Size.y / m_shape.Cell};
            // Both copies of the rim get the same Hull, so that the outline does not split there.
            // This has to read the skin's normal before the next line replaces it.
            if (open && ring >= rings) vertex.Hull = Normalized(vertex.Normal + down);
            if (ring > rings) vertex.Normal = down;
            if (ring > rings + 1) vertex = {{0, vertex.Position.y, 0}, down, down, vertex.Uv};
            return vertex;
        });
    }

    void Spot() {
        const float widest = std::max(m_shape.Angle.x, m_shape.Angle.y);
        const int sides = Sides(Largest() * widest * DegToRad * 2) + 2;
        // Follows the ball's own density, with 300 in place of 360 degrees to be a little finer:
        // 24 sides and an angle of 30 give 2.4, so 3 rings.
        const int rings = static_cast<int>(std::ceil(BallSides() * widest / 300));
        // Flat triangles can sink below the curved skin by about the tolerance, so the lift is
        // somewhat more than that. Coat multiplies it, which puts a spot with Coat 2 above one
        // with Coat 1.
        const float lift = (m_tolerance * 1.3f + Largest() * 0.002f) * m_shape.Coat;
        Grid(sides, rings, [&](int side, int ring) {
            // The length of the offset is the angle from the middle of the spot, so Angle is
            // measured from the middle to the rim. Toward then carries +z to that middle.
            const Vec2 offset = OnCircle(float(side) / sides) * m_shape.Angle * (DegToRad * ring / rings);
            const Vec3 direction = Normalized(Vec3(offset, 0)) * std::sin(glm::length(offset));
            Vertex vertex = SkinVertex(m_shape.Toward * Vec3(direction.x, direction.y, std::cos(glm::length(offset))));
            vertex.Position += vertex.Normal * lift;
            vertex.Uv = offset * Largest() / m_shape.Cell;
            return vertex;
        });
    }

    void Box() {
        const Vec3 half = m_shape.Size / 2.0f;
        const float wanted = std::min({m_shape.Round, half.x, half.y, half.z});
        // Each face takes half the steps of a corner at either end of its grid. With 2 steps there
        // are 5 cells, and the middle one is the flat part; with none, the face is a single cell.
        const int steps = (CornerSteps(wanted) + 1) / 2, lines = 2 * steps + 1;
        const float round = steps ? wanted : 0;
        // Each face reaches halfway round its edges.
        const auto bend = [&](int line) {
            const int step = line <= steps ? line - steps : line - steps - 1;
            // The tangent spaces the normals at equal angles once they are normalized. At the ends
            // it is -1 or 1, which is 45 degrees, where the neighbouring face arrives at the same
            // position and normal.
            return steps ? std::tan(Pi / 4 * step / steps) : 0;
        };
        for (int face = 0; face < 6; ++face) {
            const int axis = face / 2, u = axis == 0 ? 2 : 0, v = axis == 1 ? 2 : 1;
            Grid(lines, lines, [&](int column, int row) {
                Vec3 corner, normal;
                corner[axis] = normal[axis] = face % 2 ? 1 : -1;
                corner[u] = column <= steps ? -1 : 1;
                corner[v] = row <= steps ? -1 : 1;
                normal[u] = bend(column);
                normal[v] = bend(row);
                normal = glm::normalize(normal);
                Vec3 position = corner * (half - round) + normal * round;
                // Depends only on the normal and the corner, so vertices that coincide on
                // adjoining faces move together and the outline stays closed, even on a sharp box.
                const Vec3 hull = glm::normalize(steps ? normal + corner * 0.4f : corner);
                const Vec2 uv = Vec2(position[u], -position[v]) / m_shape.Cell;
                const float width = 1 - m_shape.Taper * (position.y / m_shape.Size.y + 0.5f);
                // Leans the normal up as the walls close in: with Taper 0.5 on a box of width and
                // height 2, a wall's normal gains 0.5 / 2 * 1 = 0.25. It needs the position from
                // before the taper, so it comes ahead of the scaling.
                normal.y += m_shape.Taper / m_shape.Size.y * (normal.x * position.x + normal.z * position.z);
                position *= Vec3(width, 1, width);
                return Vertex{position, glm::normalize(normal), hull, uv};
            });
        }
    }

    // Spins the profile around the y axis, with a row for each point. A profile that touches the
    // axis must run from bottom to top, as the Hull there is down for the first row and up for
    // others.
    void Turn(const std::vector<RimPoint>& profile) {
        const int sides = Sides(Widest());
        Grid(sides, static_cast<int>(profile.size()) - 1, [&](int side, int row) {
            const RimPoint& point = profile[row];
            const Vec2 around = OnCircle(float(side) / sides);
            const auto turned = [&](Vec2 v) { return Vec3(around.x * v.x, v.y, around.y * v.x); };
            const Vec3 position = turned(point.Position);
            // On a level face the height does not change, so a wrapped pattern would smear into
            // streaks; such faces are mapped from above instead.
            const bool level = std::abs(point.Normal.y) > 0.999f && m_shape.Form == Shape::Kind::Lathe;
            const Vec2 uv = level ? Vec2(position.x, -position.z) / m_shape.Cell
                                  : Vec2(-CellsAround(Widest()) * side / sides, -position.y / m_shape.Cell);
            const Vec2 hull = point.Position.x == 0 ? Vec2(0, row == 0 ? -1 : 1) : point.Hull;
            return Vertex{position, turned(point.Normal), turned(hull), uv};
        });
    }

    void Lathe() { Turn(Polygon::Rim(FlatPoints(), false, m_shape.Round, CornerSteps(m_shape.Round))); }

    void Capsule() {
        const int steps = std::max(2, (Sides(Widest()) + 2) / 4);
        std::vector<RimPoint> profile;
        for (int end = 0; end < 2; ++end) {
            for (int step = 0; step <= steps; ++step) {
                // Goes from straight down at 0.5 turns to sideways at 0.25 for the first end, then
                // on to straight up at 0 for the second. The two sideways rows are joined by the
                // wall.
                const Vec2 normal = OnCircle(0.5f - 0.25f * (end + float(step) / steps));
                const float radius = end ? m_shape.EndRadius : m_shape.Radius;
                profile.push_back({Vec2(m_shape.Points[end]) + normal * radius, normal, normal});
            }
        }
        Turn(profile);
    }

    // A tube around the path, with round ends unless the path is a loop.
    void Sweep(const std::vector<Vec3>& path, bool loop) {
        // The path needs two points or more, since the radius is interpolated by i / last. A loop
        // must repeat its first point at the end.
        const int last = static_cast<int>(path.size()) - 1;
        const int sides = Sides(std::max(m_shape.Radius, m_shape.EndRadius)), cap = loop ? 0 : (sides + 3) / 4;
        std::vector<Vec3> tangents, acrosses;
        std::vector<float> lengths;
        for (int i = 0; i <= last; ++i) {
            // On a loop, both copies of the joint look past each other to the real neighbours and
            // so get the same tangent.
            const int before = i > 0 ? i - 1 : loop ? last - 1 : 0, after = i < last ? i + 1 : loop ? 1 : last;
            const Vec3 tangent = Normalized(path[after] - path[before]);
            // Each cross-section takes over the previous direction, made square to the new
            // tangent, so that the tube does not twist along its path.
            const Vec3 carried = i > 0 ? acrosses.back() : std::abs(tangent.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
            tangents.push_back(tangent);
            acrosses.push_back(Normalized(carried - tangent * glm::dot(carried, tangent)));
            lengths.push_back(i > 0 ? lengths.back() + glm::distance(path[i - 1], path[i]) : 0);
        }
        Grid(sides, last + 2 * cap, [&](int side, int row) {
            // Rows outside the path stay at its first or last point and tilt towards the tangent.
            // With a cap of 3, row 0 has beyond -3, a full quarter turn back, and row 3 is the
            // first open ring.
            const int i = std::clamp(row - cap, 0, last), beyond = row - cap - i;
            const Vec2 around = OnCircle(float(side) / sides), tilt = OnCircle(beyond ? 0.25f * beyond / cap : 0);
            const Vec3 outward = acrosses[i] * around.y + glm::cross(tangents[i], acrosses[i]) * around.x;
            const Vec3 normal = outward * tilt.y + tangents[i] * tilt.x;
            const float radius = Lerp(m_shape.Radius, m_shape.EndRadius, float(i) / last);
            const Vec2 uv(lengths[i] / m_shape.Cell, CellsAround(m_shape.Radius) * side / sides);
            return Vertex{path[i] + normal * radius, normal, normal, uv};
        });
    }

    void Torus() {
        const int steps = std::max(3, static_cast<int>(std::ceil(Sides(Widest()) * m_shape.Arc / 360)));
        std::vector<Vec3> path;
        for (int step = 0; step <= steps; ++step) {
            // The arc is centred on +z: 180 degrees run from -x through +z to +x. At 360 the last
            // point falls on the first, as Sweep expects of a loop.
            const Vec2 around = OnCircle(m_shape.Arc / 360 * (float(step) / steps - 0.5f));
            // The path is drawn in by the tube's radius, so that Size measures the outer edge.
            path.push_back(Vec3(around.x, 0, around.y) * (m_shape.Size / 2.0f - m_shape.Radius));
        }
        Sweep(path, m_shape.Arc >= 360);
    }

    void Tube() {
        const std::vector<Vec3>& points = m_shape.Points;
        const int last = static_cast<int>(points.size()) - 1;
        std::vector<Vec3> path{points.front()};
        for (int i = 0; i < last; ++i) {
            // A Catmull-Rom curve, which passes through every point: t = 0 gives b and t = 1 gives
            // c. At the ends the missing neighbour is replaced by the end point itself.
            const Vec3 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1];
            const Vec3 d = points[std::min(i + 2, last)];
            const int steps = last == 1 ? 1 : Sides(glm::distance(b, c)) / 4 + 1;
            for (int step = 1; step <= steps; ++step) {
                const float t = float(step) / steps;
                const Vec3 bend = 2.0f * a - 5.0f * b + 4.0f * c - d + (3.0f * (b - c) + d - a) * t;
                path.push_back(b + (c - a + bend * t) * (t / 2));
            }
        }
        Sweep(path, false);
    }

    void Prism() {
        // Stops short of half the depth, so that some wall is left between the two bevels.
        const float half = m_shape.Size.z / 2, bevel = std::min(m_shape.Round, half * 0.98f);
        const int steps = CornerSteps(bevel);
        const float inset = steps ? bevel : 0;
        const auto rim = Polygon::Rim(FlatPoints(), true, m_shape.Round * 2.5f, steps ? steps + 1 : 0);
        // The tilt blends from wall (0, 1) to face (1, 0). With half 1 and inset 0.2, the wall
        // ends at depth 0.8 on the outline, and the face lies at depth 1, drawn in by 0.2.
        const auto at = [&](const RimPoint& point, float side, Vec2 tilt) {
            const Vec2 position = point.Position - point.Normal * (inset * (1 - tilt.y));
            const Vec3 normal(point.Normal * tilt.y, side * tilt.x);
            return Vertex{Vec3(position, side * (half - inset * (1 - tilt.x))), normal,
                          glm::normalize(Vec3(point.Hull, side * 0.6f)), Vec2(position.x, -position.y) / m_shape.Cell};
        };
        const int count = static_cast<int>(rim.size());
        Grid(count, 2 * steps + 1, [&](int column, int row) {
            // Counts down to the wall on the back and up again on the front: 2, 1, 0, 0, 1, 2 for
            // 2 steps. The two zeros span the wall.
            const int step = row <= steps ? steps - row : row - steps - 1;
            return at(rim[column % count], row <= steps ? -1 : 1, OnCircle(step ? 0.25f * step / steps : 0));
        });
        // The face is cut up before it is inset, as the bevel may make its edge cross itself at a tip.
        Polygon::Points face;
        std::vector<RimPoint> corners;
        for (const RimPoint& point : rim) {
            // Neighbouring rim points at one position would give the triangulation edges without
            // length. Corners skips the same ones, so its indices match those of the face.
            if (!face.empty() && face.back() == point.Position) continue;
            face.push_back(point.Position);
            corners.push_back(point);
        }
        const auto triangles = Polygon::Triangulate(face);
        for (const float side : {-1.0f, 1.0f}) {
            const int first = static_cast<int>(m_surface.Vertices.size());
            for (const RimPoint& point : corners) m_surface.Vertices.push_back(at(point, side, {1, 0}));
            for (const auto& [a, b, c] : triangles) m_surface.Triangles.push_back({first + a, first + b, first + c});
        }
    }

    void Quad() {
        // Two sheets in the same place with opposite normals, so that either side can be lit.
        for (const float side : {-1.0f, 1.0f}) {
            Grid(1, 1, [&](int column, int row) {
                const Vec3 corner(column - 0.5f, row - 0.5f, 0), position = corner * m_shape.Size;
                const Vec2 uv =
                    m_shape.Look.Pattern.empty() ? Vec2(column, 1 - row) : Vec2(position.x, -position.y) / m_shape.Cell;
                return Vertex{position, {0, 0, side}, glm::normalize(corner), uv};
            });
        }
    }

    void Disc() {
        // A faded edge hides its facets, so it makes do with 24 sides at most.
        const int sides = m_shape.Soft > 0 ? std::min(Sides(Widest()), 24) : Sides(Widest() * 2);
        // Fractions of the radius: Hole 0.2 and Soft 0.3 give 0.2, 0.7 and 1, with the fade
        // between the last two. The maximum keeps the fade from starting inside the hole.
        const float rings[] = {m_shape.Hole, std::max(m_shape.Hole, 1 - m_shape.Soft), 1};
        Grid(sides, 2, [&](int side, int ring) {
            const Vec2 around = OnCircle(float(side) / sides);
            const Vec3 outward(around.x, 0, around.y), position = outward * m_shape.Size * (rings[ring] / 2);
            const Vec2 uv = Vec2(position.x, -position.z) / m_shape.Cell;
            return Vertex{position, {0, 1, 0}, outward, uv, ring == 2 && m_shape.Soft > 0 ? 0.0f : 1.0f};
        });
    }

    // Only a reference, so the shape must outlive the tessellator.
    const Shape& m_shape;
    float m_tolerance;
    Surface m_surface;
};

}  // namespace

Surface Tessellate(const Shape& shape, float tolerance) { return Tessellator(shape, tolerance).Run(); }

}  // namespace engine
