/*
 * Lays out the active children of an object in columns and rows. `Reposition` gathers them, lets
 * `Sort` reorder them and hands them to `Place`, which `Table` replaces to fit columns and rows to
 * their contents. Both work out a block's corner from `Align` first and then move the children,
 * keeping their z.
 */
#include "engine/widgets/layout/Grid.h"

#include "engine/content/ObjectLoader.h"

namespace engine {
namespace {

const bool registered =
    ObjectLoader::AddObjectElement("grid", {"Grid"}) && ObjectLoader::AddObjectElement("table", {"Table"});

// The column and the row of the child at `index`.
glm::ivec2 CellOf(const Grid& grid, int index) {
    // With 3 per line, index 7 gives (1, 2): second column, third row. The vertical direction
    // swaps this to (2, 1).
    const glm::ivec2 cell =
        grid.PerLine > 0 ? glm::ivec2(index % grid.PerLine, index / grid.PerLine) : glm::ivec2(index, 0);
    return grid.Direction == Axis::Horizontal ? cell : glm::ivec2(cell.y, cell.x);
}

// The top left corner of a block that has its point `align` at the origin.
Vec2 CornerOf(Vec2 size, Pivot align) { return (Vec2(0, 1) - FractionOf(align)) * size; }

void MoveTo(SceneObject& child, Vec2 position) { child.SetLocalPosition(Vec3(position, child.LocalPosition().z)); }

}  // namespace

REGISTER_BEHAVIOUR(Grid);
REGISTER_BEHAVIOUR(Table);

void Grid::Describe(Fields& fields) {
    fields.Add("Cell", CellSize).Add("Direction", Direction).Add("PerLine", PerLine).Add("Align", Align);
}

std::vector<Ref<SceneObject>> Grid::ShownChildren() const {
    std::vector<Ref<SceneObject>> children = Object().Children();
    std::erase_if(children, [](const Ref<SceneObject>& child) { return !child || !child->ActiveSelf(); });
    return children;
}

void Grid::Reposition() {
    // Remembers the order before sorting, because `LateTick` compares with an unsorted list; a
    // sorted one could differ in every frame.
    std::vector<Ref<SceneObject>> children = m_placed = ShownChildren();
    Sort(children);
    Place(children);
}

void Grid::LateTick() {
    if (ShownChildren() != m_placed) Reposition();
}

void Grid::Place(const std::vector<Ref<SceneObject>>& children) {
    const int count = static_cast<int>(children.size());
    glm::ivec2 last(0);
    // The block spans cell centres, so three columns of width 100 are 200 wide.
    for (int i = 0; i < count; ++i) last = glm::max(last, CellOf(*this, i));
    const Vec2 corner = CornerOf(Vec2(last) * CellSize, Align);
    for (int i = 0; i < count; ++i) MoveTo(*children[i], corner + Vec2(CellOf(*this, i)) * CellSize * Vec2(1, -1));
}

void Table::Describe(Fields& fields) {
    Grid::Describe(fields);
    fields.Add("Padding", Padding);
}

void Table::Place(const std::vector<Ref<SceneObject>>& children) {
    const int count = static_cast<int>(children.size());
    std::vector<Rect> bounds;
    // A column or row index stays below the number of children, so `count` entries suffice; unused
    // ones remain 0 and add nothing to the sums.
    std::vector<float> widths(count);
    std::vector<float> heights(count);
    for (int i = 0; i < count; ++i) {
        const glm::ivec2 cell = CellOf(*this, i);
        const Vec3 position = children[i]->LocalPosition();
        // A child without bounds counts as an empty rectangle at its own position.
        bounds.push_back(Widget::BoundsOf(*children[i], Object()).value_or(Rect{position.x, position.y, 0, 0}));
        widths[cell.x] = std::max(widths[cell.x], bounds[i].width + 2 * Padding.x);
        heights[cell.y] = std::max(heights[cell.y], bounds[i].height + 2 * Padding.y);
    }
    const auto sum = [](const std::vector<float>& sizes, int end) {
        return std::reduce(sizes.begin(), sizes.begin() + end);
    };
    const Vec2 corner = CornerOf({sum(widths, count), sum(heights, count)}, Align);
    for (int i = 0; i < count; ++i) {
        const glm::ivec2 cell = CellOf(*this, i);
        // With columns 50 and 80 wide, the second has its centre at 50 + 40 = 90 from the corner.
        const Vec2 center =
            corner + Vec2(sum(widths, cell.x) + widths[cell.x] / 2, -sum(heights, cell.y) - heights[cell.y] / 2);
        // Moves by the distance between the centres, since a child's origin need not be the middle
        // of its bounds.
        MoveTo(*children[i], Vec2(children[i]->LocalPosition()) + center - bounds[i].Center());
    }
}

}  // namespace engine
