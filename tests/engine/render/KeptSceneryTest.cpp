#include <gmock/gmock.h>

#include <array>

#include "engine/render/DrawList.h"
#include "engine/render/KeptScenery.h"
#include "engine/render/ScreenChanges.h"
#include "engine/render/shapes/Mesh.h"

namespace engine {
namespace {

using Pass = DrawList::Pass;

// A frame of one camera: models named by a letter, in drawing order; a capital one is see-through. Each frame a
// model named in `moving` stands elsewhere. Panels of text follow the last model.
class Frames : public ::testing::Test {
protected:
    DrawList Frame(std::string_view models, std::string_view moving = "", int panels = 2) {
        DrawList list;
        list.ViewProjection = glm::ortho(0.0f, 64.0f, 0.0f, 64.0f, -10.0f, 10.0f) * m_camera;
        list.Viewport = {0, 0, 64, 64};
        for (const char name : models) {
            const bool seeThrough = std::isupper(name);
            ModelDraw& model = list.Models.emplace_back();
            model.Shapes = MeshNamed(name);
            const float shift = moving.find(name) == moving.npos ? 0.0f : float(1 + m_frame % 2);
            model.Bones = {glm::translate(Mat4(1), Vec3(shift, 0, 0))};
            list.Items.push_back({.Style = {.Order = m_order.contains(name) ? m_order[name] : DrawOrder{}},
                                  .Kind = seeThrough ? Pass::SeeThroughModel : Pass::OpaqueModel,
                                  .First = int(list.Models.size() - 1)});
        }
        for (int panel = 0; panel < panels; ++panel) {
            const std::uint32_t first = std::uint32_t(list.Vertices.size());
            for (int corner = 0; corner < 3; ++corner) {
                list.Vertices.push_back({{float(panel * 8 + corner * 4), float(corner % 2 * 6), 0}, {}, {}});
                list.Indices.push_back(first + std::uint32_t(corner));
            }
            list.Items.push_back({.Style = {.Order = {0, 10 + panel, 0}}, .First = int(first), .Count = 3});
        }
        ++m_frame;
        return list;
    }

    // Compares the frame, as the back end does, and returns what is to be kept, as letters before a bar.
    std::string Keep(const DrawList& list) {
        m_changes.Compare({&list, 1}, {64, 64}, Color::Black(), 9);
        const DrawingOrder order = SettledFirst({&list, 1}, &m_changes);
        const std::optional<KeptScenery::Plan> plan = m_scenery.Next({&list, 1}, m_changes, order);
        if (!plan) return "";
        std::string drawn;
        for (std::size_t at = 0; at < order[0].size(); ++at) {
            if (at == plan->From.Item) drawn += plan->Remake ? "!" : "|";
            const DrawList::Item& item = list.Items[order[0][at]];
            if (item.Kind != Pass::Triangles) drawn += Names().at(list.Models[item.First].Shapes.get());
        }
        return drawn;
    }

    // The plan of each of `frames` frames, the first few left out.
    std::vector<std::string> Plans(int frames, std::string_view models, std::string_view moving = "") {
        std::vector<std::string> plans;
        for (int frame = 0; frame < frames; ++frame) plans.push_back(Keep(Frame(models, moving)));
        return plans;
    }

    // The first plan that keeps anything, or none after some frames.
    std::string FirstKept(std::string_view models, std::string_view moving = "") {
        for (int frame = 0; frame <= KeptScenery::SettledFrames; ++frame) {
            if (std::string plan = Keep(Frame(models, moving)); !plan.empty()) return plan;
        }
        return "";
    }

    std::shared_ptr<Mesh> MeshNamed(char name) {
        std::shared_ptr<Mesh>& mesh = m_meshes[name];
        if (!mesh) mesh = std::make_shared<Mesh>();
        return mesh;
    }
    std::map<const Mesh*, char> Names() const {
        std::map<const Mesh*, char> names;
        for (const auto& [name, mesh] : m_meshes) names[mesh.get()] = name;
        return names;
    }

    Mat4 m_camera{1};
    std::map<char, DrawOrder> m_order;
    ScreenChanges m_changes;
    KeptScenery m_scenery;
    std::map<char, std::shared_ptr<Mesh>> m_meshes;
    int m_frame = 0;
};

TEST_F(Frames, WhatHasSettledIsKeptOnceAndThenReused) {
    const std::vector<std::string> plans = Plans(KeptScenery::SettledFrames + 3, "abc", "b");
    const std::vector<std::string> nothing(KeptScenery::SettledFrames, "");
    EXPECT_EQ(std::vector(plans.begin(), plans.begin() + KeptScenery::SettledFrames), nothing);
    // The moving model is drawn after the still ones of its place, which the depth allows.
    EXPECT_THAT(std::vector(plans.end() - 3, plans.end()), testing::ElementsAre("ac!b", "ac|b", "ac|b"));
}

// Two cameras: what is kept ends inside the first one's list, and the second one has models too. When the first list
// then holds fewer items than were kept, nothing is looked for past its end.
TEST_F(Frames, AKeptPartEndingInAListThatShrinksIsMadeAnew) {
    std::array<DrawList, 2> lists;
    std::optional<KeptScenery::Plan> plan;
    const auto next = [&](std::string_view first) {
        lists[0] = Frame(first, "c", 0);
        lists[1] = Frame("de", "", 0);
        ++m_frame;  // so that the moving model of the first list moves each frame
        m_changes.Compare(lists, {64, 64}, Color::Black(), 9);
        return m_scenery.Next(lists, m_changes, SettledFirst(lists, &m_changes));
    };
    for (int frame = 0; frame <= KeptScenery::SettledFrames; ++frame) plan = next("abc");
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->From, (DrawPlace{0, 2}));
    plan = next("a");
    ASSERT_TRUE(plan);
    EXPECT_TRUE(plan->Remake);
}

TEST_F(Frames, AllTheModelsMayBeKeptButNoPanelAboveThem) {
    EXPECT_EQ(FirstKept("ab"), "ab!");
    EXPECT_EQ(Keep(Frame("ab")), "ab|");
}

TEST_F(Frames, NothingIsKeptWhenTheFirstModelMoves) {
    // A see-through model is drawn over what is behind it, so its place in the order stays.
    EXPECT_EQ(FirstKept("Ab", "A"), "");
    // Nor do models leave their place in the order.
    m_order['b'] = {0, 1, 0};
    EXPECT_EQ(FirstKept("ab", "a"), "");
}

TEST_F(Frames, AChangeInWhatIsKeptMakesItAnew) {
    EXPECT_EQ(FirstKept("abc", "c"), "ab!c");
    // The first model moves there and back: it is drawn anew each frame until it has settled again.
    EXPECT_EQ(Keep(Frame("abc", "ac")), "b!ac");
    for (int frame = 0; frame < KeptScenery::SettledFrames; ++frame) EXPECT_EQ(Keep(Frame("abc", "c")), "b|ac");
    EXPECT_EQ(Keep(Frame("abc", "c")), "ab!c");
    // One that is gone changes what is kept; one that comes is drawn anew until it has settled.
    EXPECT_EQ(Keep(Frame("bc", "c")), "b!c");
    EXPECT_EQ(Keep(Frame("abc", "c")), "b|ac");
}

TEST_F(Frames, ACameraThatMovesKeepsNothing) {
    EXPECT_EQ(FirstKept("abc", "c"), "ab!c");
    m_camera = glm::translate(Mat4(1), Vec3(1, 0, 0));
    EXPECT_EQ(Keep(Frame("abc", "c")), "");
    EXPECT_EQ(FirstKept("abc", "c"), "ab!c");
}

}  // namespace
}  // namespace engine
