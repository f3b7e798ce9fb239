#include <gmock/gmock.h>

#include "engine/render/SmoothedAreas.h"

namespace engine {
namespace {

constexpr int Width = 40, Height = 30, Reach = 4;
const PixelBox Picture{glm::ivec2(0), {Width, Height}};

// A picture of one colour, and the same with some pixels changed; the areas asked about `area`.
struct Changed {
    std::vector<std::uint32_t> before = std::vector<std::uint32_t>(Width * Height, 0xff204060);
    std::vector<std::uint32_t> now = before;

    void Change(int x, int y) { now[y * Width + x] = 0xff000000; }
    std::vector<PixelBox> Areas(const PixelBox& area) const {
        const PixelBox read = area.Grown(Reach).Within(Picture);
        std::vector<std::uint32_t> box;
        for (int y = read.Low.y; y < read.High.y; ++y) {
            for (int x = read.Low.x; x < read.High.x; ++x) box.push_back(now[y * Width + x]);
        }
        return AreasToSmooth(box, read, before, Width, area, Reach);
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

// Every pixel within reach of a change is smoothed anew, none far beyond it, and never one outside the area; a change
// just outside the area counts too.
TEST(AreasToSmooth, CoverWhatIsWithinReachOfAChange) {
    const PixelBox area{{5, 5}, {30, 25}};
    for (const glm::ivec2& change : {glm::ivec2(17, 14), {5, 5}, {29, 24}, {2, 14}, {33, 27}, {0, 0}}) {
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
                if (!inArea || distance > 3 * Reach) {
                    EXPECT_FALSE(Covers(areas, pixel)) << x << "," << y << " far from " << change.x << "," << change.y;
                }
            }
        }
    }
}

// A change beyond reach of the area asks for nothing.
TEST(AreasToSmooth, AChangeBeyondReachIsLeftOut) {
    Changed picture;
    picture.Change(0, 14);
    EXPECT_THAT(picture.Areas({{Reach + 1, 5}, {30, 25}}), testing::IsEmpty());
}

// A column of changes gives one tall box, not one box in each row of cells.
TEST(AreasToSmooth, RowsOfTheSameColumnsAreJoined) {
    Changed picture;
    for (int y = 0; y < Height; ++y) picture.Change(20, y);
    const std::vector<PixelBox> areas = picture.Areas(Picture);
    ASSERT_THAT(areas, testing::SizeIs(1));
    EXPECT_EQ(areas[0].Low.y, 0);
    EXPECT_EQ(areas[0].High.y, Height);
}

}  // namespace
}  // namespace engine
