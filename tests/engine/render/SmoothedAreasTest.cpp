#include <gmock/gmock.h>

#include "engine/render/SmoothedAreas.h"

namespace engine {
namespace {

constexpr int Width = 40, Height = 30, Cell = 4, Reach = 2;
const PixelBox Picture{glm::ivec2(0), {Width, Height}};

// A picture of one colour, and the same with some pixels changed; the areas asked about `area`.
struct Changed {
    std::vector<std::uint32_t> before = std::vector<std::uint32_t>(Width * Height, 0xff204060);
    std::vector<std::uint32_t> now = before;

    void Change(int x, int y) { now[y * Width + x] = 0xff000000; }
    SmoothingAreas Split(const PixelBox& area) const {
        const PixelBox read = area.Grown(Cell).Within(Picture);
        std::vector<std::uint32_t> box;
        for (int y = read.Low.y; y < read.High.y; ++y) {
            for (int x = read.Low.x; x < read.High.x; ++x) box.push_back(now[y * Width + x]);
        }
        return AreasToSmooth(box, read, before, Width, area, Cell, Reach);
    }
    std::vector<PixelBox> Areas(const PixelBox& area) const {
        SmoothingAreas split = Split(area);
        split.Edges.insert(split.Edges.end(), split.Flat.begin(), split.Flat.end());
        return split.Edges;
    }
};

bool Covers(const std::vector<PixelBox>& areas, glm::ivec2 pixel) {
    return std::ranges::any_of(areas, [&](const PixelBox& box) {
        return !PixelBox{pixel, pixel + 1}.Within(box).Empty();
    });
}

int Distance(glm::ivec2 a, glm::ivec2 b) {
    const glm::ivec2 apart = glm::abs(a - b);
    return std::max(apart.x, apart.y);
}

TEST(AreasToSmooth, NothingChangedGivesNone) { EXPECT_THAT(Changed{}.Areas({{5, 5}, {30, 25}}), testing::IsEmpty()); }

// Every pixel within reach of a change is smoothed anew, and never one outside the area; a change just outside the
// area counts too. Only the cells that hold such a pixel are taken, so that a change near one side of its cell leaves
// the cells on the other side out.
TEST(AreasToSmooth, CoverWhatIsWithinReachOfAChange) {
    const PixelBox area{{5, 5}, {30, 25}};
    for (const glm::ivec2& change :
         {glm::ivec2(17, 14), {16, 12}, {19, 15}, {18, 13}, {5, 5}, {29, 24}, {2, 14}, {33, 27}, {0, 0}}) {
        Changed picture;
        picture.Change(change.x, change.y);
        const std::vector<PixelBox> areas = picture.Areas(area);
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const glm::ivec2 pixel(x, y);
                const bool inArea = !PixelBox{pixel, pixel + 1}.Within(area).Empty();
                const int distance = Distance(pixel, change);
                if (inArea && distance <= Reach) {
                    EXPECT_TRUE(Covers(areas, pixel)) << x << "," << y << " near " << change.x << "," << change.y;
                }
                if (!inArea || distance >= Cell + Reach) {
                    EXPECT_FALSE(Covers(areas, pixel)) << x << "," << y << " far from " << change.x << "," << change.y;
                }
            }
        }
    }
}

// Along a row of several hundred pixels, whose box starts between the cells of the grid, each change is found wherever
// it lies, and only what lies within reach of it is taken.
TEST(AreasToSmooth, EachChangeAlongALongRowIsFound) {
    constexpr int wide = 300, high = 9;
    const PixelBox whole{glm::ivec2(0), {wide, high}}, area{{5, 1}, {297, 8}};
    const PixelBox read = area.Grown(Cell).Within(whole);
    for (const int changed : {5, 62, 63, 64, 65, 66, 67, 126, 127, 128, 129, 130, 191, 192, 254, 255, 256, 296}) {
        const std::vector<std::uint32_t> before(std::size_t(wide) * high, 0xff204060);
        std::vector<std::uint32_t> now;
        for (int y = read.Low.y; y < read.High.y; ++y) {
            for (int x = read.Low.x; x < read.High.x; ++x)
                now.push_back(x == changed && y == 4 ? 0xff000000 : before[0]);
        }
        SmoothingAreas split = AreasToSmooth(now, read, before, wide, area, Cell, Reach);
        split.Edges.insert(split.Edges.end(), split.Flat.begin(), split.Flat.end());
        for (int x = area.Low.x; x < area.High.x; ++x) {
            const int distance = Distance({x, 4}, {changed, 4});
            if (distance <= Reach) {
                EXPECT_TRUE(Covers(split.Edges, {x, 4})) << x << " near " << changed;
            } else if (distance >= Cell + Reach) {
                EXPECT_FALSE(Covers(split.Edges, {x, 4})) << x << " far from " << changed;
            }
        }
    }
}

// A change beyond reach of the area asks for nothing, even from the next cell.
TEST(AreasToSmooth, AChangeBeyondReachIsLeftOut) {
    Changed picture;
    picture.Change(1, 14);
    EXPECT_THAT(picture.Areas({{Cell, 5}, {30, 25}}), testing::IsEmpty());
}

// A column of changes gives one tall box of edges, not one box in each row of cells, with the flat cells beside it.
TEST(AreasToSmooth, RowsOfTheSameColumnsAreJoined) {
    Changed picture;
    for (int y = 0; y < Height; ++y) picture.Change(22, y);
    const SmoothingAreas areas = picture.Split(Picture);
    ASSERT_THAT(areas.Edges, testing::SizeIs(1));
    EXPECT_EQ(areas.Edges[0], (PixelBox{{20, 0}, {24, Height}}));
    EXPECT_THAT(areas.Flat, testing::ElementsAre(PixelBox{{24, 0}, {28, Height}}));
}

// A cell is flat only when no pixel of it, nor one beside it, differs from another in brightness by as much as the
// smoothing looks for, short of the rounding of its means; see-through counts as bright.
TEST(AreasToSmooth, FlatCellsAreThoseWithoutContrastNearby) {
    const auto grey = [](int level, int alpha = 255) {
        return std::uint32_t(alpha) << 24 | std::uint32_t(level) * 0x010101u;
    };
    struct Case {
        std::uint32_t beside;  // a pixel just outside the cell at (8, 8)
        bool flat;
    } const cases[] = {
        {grey(100), true}, {grey(110), true},      {grey(113), false},
        {grey(85), false}, {grey(100, 250), true}, {grey(100, 230), false},
    };
    for (const Case& test : cases) {
        Changed picture;
        std::ranges::fill(picture.before, grey(100));
        picture.now = picture.before;
        picture.now[8 * Width + 7] = test.beside;
        picture.before[9 * Width + 9] = grey(0);
        const SmoothingAreas areas = picture.Split({{8, 8}, {12, 12}});
        EXPECT_EQ(areas.Flat.size(), test.flat ? 1u : 0u) << std::hex << test.beside;
        EXPECT_EQ(areas.Edges.size(), test.flat ? 0u : 1u) << std::hex << test.beside;
    }
}

// With nothing to compare with, all of the area is smoothed or copied, in cells of the picture's own grid.
TEST(AreasToSmooth, WithoutAPictureBeforeAllOfTheAreaCounts) {
    Changed picture;
    picture.Change(20, 14);
    const PixelBox area{{3, 2}, {37, 29}};
    const SmoothingAreas areas = AreasToSmooth(picture.now, Picture, {}, Width, area, Cell, Reach);
    int covered = 0;
    for (const auto* boxes : {&areas.Edges, &areas.Flat}) {
        for (const PixelBox& box : *boxes) {
            covered += (box.High.x - box.Low.x) * (box.High.y - box.Low.y);
            for (const glm::ivec2& corner : {box.Low, box.High}) {
                EXPECT_TRUE(corner.x % Cell == 0 || corner.x == area.Low.x || corner.x == area.High.x) << corner.x;
                EXPECT_TRUE(corner.y % Cell == 0 || corner.y == area.Low.y || corner.y == area.High.y) << corner.y;
            }
        }
    }
    EXPECT_EQ(covered, 34 * 27);
    EXPECT_THAT(areas.Edges, testing::ElementsAre(PixelBox{{16, 12}, {24, 16}}));
}

long Area(const PixelBox& box) { return box.Empty() ? 0 : long(box.High.x - box.Low.x) * (box.High.y - box.Low.y); }

// What changed in two places far apart is drawn again in two boxes, each no larger than what it holds, and not in
// the box round both; boxes that would waste little are one, and none overlap.
TEST(Gathered, FarPlacesKeepTheirOwnBoxes) {
    const PixelBox within{{0, 0}, {640, 640}};
    const std::vector<PixelBox> changes = {
        {{10, 10}, {50, 40}},     {{45, 30}, {90, 70}},      // one place, overlapping
        {{400, 500}, {430, 520}}, {{436, 500}, {460, 530}},  // another, a little apart
        {{630, 0}, {700, 5}},                                // beyond `within` in part
    };
    const std::vector<PixelBox> boxes = Gathered(changes, within, 32, 4096, 8);
    EXPECT_THAT(boxes, testing::UnorderedElementsAre(PixelBox{{10, 10}, {90, 70}}, PixelBox{{400, 500}, {460, 530}},
                                                     PixelBox{{630, 0}, {640, 5}}));
}

// However the changes lie, every pixel of them inside is in exactly one box, and there are never more than asked.
TEST(Gathered, EveryChangedPixelIsInOneBox) {
    std::vector<PixelBox> changes;
    for (int i = 0; i < 60; ++i) {
        const glm::ivec2 low((i * 97) % 600, (i * 61) % 600);
        changes.push_back({low, low + glm::ivec2(4 + i % 40, 4 + (i * 7) % 30)});
    }
    const PixelBox within{{8, 8}, {620, 610}};
    for (const std::size_t most : {1u, 3u, 8u}) {
        const std::vector<PixelBox> boxes = Gathered(changes, within, 32, 4096, most);
        EXPECT_LE(boxes.size(), most);
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            EXPECT_EQ(boxes[a].Within(within), boxes[a]);
            for (std::size_t b = a + 1; b < boxes.size(); ++b) EXPECT_TRUE(boxes[a].Within(boxes[b]).Empty());
        }
        for (const PixelBox& change : changes) {
            const PixelBox inside = change.Within(within);
            long covered = 0;
            for (const PixelBox& box : boxes) covered += Area(inside.Within(box));
            EXPECT_EQ(covered, Area(inside)) << change.Low.x << "," << change.Low.y << " of " << most;
        }
    }
}

}  // namespace
}  // namespace engine
