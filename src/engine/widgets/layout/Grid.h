#pragma once

#include <vector>

#include "engine/widgets/Widget.h"

namespace engine {

enum class Axis { Horizontal, Vertical };
constexpr std::string_view EnumNames(Axis) { return "Horizontal Vertical"; }

// Places its shown children in cells of one size, rightwards and downwards, before its first frame and whenever
// the shown children change.
class Grid : public Behaviour {
public:
    Vec2 CellSize{100, 100};  // "cell" in content
    Axis Direction = Axis::Horizontal;
    int PerLine = 0;  // 0 for a single line
    // Which point of the block of cell centres lies at the object.
    Pivot Align = Pivot::TopLeft;

    void Describe(Fields& fields) override;
    void Reposition();

protected:
    virtual void Sort(std::vector<Ref<SceneObject>>& /*children*/) {}
    virtual void Place(const std::vector<Ref<SceneObject>>& children);
    void LateTick() override;

private:
    std::vector<Ref<SceneObject>> ShownChildren() const;

    std::vector<Ref<SceneObject>> m_placed;
};

// A grid whose cells are as large as their contents, with `Padding` around each.
class Table : public Grid {
public:
    Vec2 Padding{0};

    void Describe(Fields& fields) override;

protected:
    void Place(const std::vector<Ref<SceneObject>>& children) override;
};

}  // namespace engine
