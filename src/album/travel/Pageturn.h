#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/Prelude.h"

namespace engine {
class DynamicMesh;
class Material;
class Texture;
}  // namespace engine

namespace tuvo {

class TravelPanel;

// One shape of the page's bend: from `step` of the turn on, the page bends along a cone of half-angle `θ` whose apex
// lies at `Ay` below the page.
struct PageConvolution {
    float step = 0;
    float radian = 0;
    float theta = 0;
    float Ay = 0;
};

// The album's pages turn like paper: a picture of the page is laid on a two-sided sheet over it, which bends along a
// cone and swings about the spine at the page's left edge. A horizontal drag, or the album's arrows, turns it, and it
// finishes by itself once the finger lifts.
class Pageturn : public Behaviour {
public:
    enum class TurnProcedure { None = 0, Start = 1, Turnning = 2, Over = 3 };
    enum class Direction { Left2Right = 0, Right2Left = 1 };
    static constexpr int pageConvotionLength = 101;

    // Tuning that the scene may change.
    int vertexDensity_Default = 8;
    // How far the eye is from the page, in page units, for the perspective of the swing.
    float diatance_me2camera = 500;
    float speed = 1;
    // A pixel of horizontal move, as the turn reads it.
    float MouseScale = 0.1f;
    // How far below the page the apex of the bend lies, in page widths: the further, the gentler the bend.
    float ApexDepth = 0.5f;
    // How much darker the front grows as it stands up.
    float Shade = 0.3f;
    Color BackColor{0.96f, 0.93f, 0.86f, 1};

    Ref<TravelPanel> manager;
    bool initok = false;
    float width = 1, height = 1;
    // 0 with the page flat, 50 standing edge on, 100 laid over to the left of the spine.
    float tmp = 0;
    TurnProcedure turnProcedure = TurnProcedure::None;
    Direction direction = Direction::Left2Right;
    float horizontal = 0;
    std::vector<float> dragPath;
    bool runAuto = false;
    // The swing about the spine, in degrees.
    float eulerY = 0;

    std::array<PageConvolution, pageConvotionLength> pageConvolutions;
    std::vector<Vec3> bornVertices;
    std::vector<std::vector<Vec3>> anchor_vertice_list;
    // The bent sheet before it swings, and its picture on the screen.
    std::vector<Vec3> currentVertices;
    Ref<SceneObject> _current_page;
    Ref<engine::DynamicMesh> mesh;

    void Describe(Fields& fields) override;

    // The album's arrows: to the page before, and to the next.
    void Left2Right();
    void Right2Left();
    // The sheet shows this picture of a page.
    void SetCache2Squad(std::shared_ptr<engine::Texture> picture);
    // What the screen shows of the page now.
    std::shared_ptr<engine::Texture> CacheTexture() const;
    void Cache();

    // The shapes, as functions a test can call.
    static std::array<PageConvolution, pageConvotionLength> DataWarmup(float width, float apexDepth = 0.5f);
    static Vec3 CaculatePointInCone(Vec3 p, float theta, float Ay);
    // The entry of the table from whose step on the progress lies.
    static int EntryAt(const std::array<PageConvolution, pageConvotionLength>& table, float step);
    static std::vector<Vec3> GridVertices(float width, float height, int cells);
    // Front and back triangles of the grid, the back wound the other way.
    static std::array<std::vector<std::uint16_t>, 2> GridTriangles(int cells);
    // Where a point of the sheet lies on the page once it swung by `degrees`, seen from `eye` in front of its middle.
    static Vec3 Swing(Vec3 point, float degrees, Vec2 middle, float eye);

    // Shows a progress: the bend of its frame, eased towards it unless `dontuselerp`, and the swing.
    void _updatePage(float delta, bool dontuselerp);
    // Steps an automatic finish, or a drag, by one frame.
    void Advance(float deltaTime);

protected:
    void OnCreate() override;
    void Tick() override;

private:
    Routine ComputeFrames();
    Routine CapturePrevious();
    void BuildMesh();
    void ApplyRate(float deltaTime);
    void ShowMesh(bool shown);
    void Redraw();
    void _r2l();
    void _l2r();
    void _l2r_end();
    void _r2l_end();
    void ReadTouch();

    // A turn that ended under a finger waits for the next touch.
    bool m_waitForTouch = false;
    std::shared_ptr<engine::Material> m_front, m_back;
};

}  // namespace tuvo
