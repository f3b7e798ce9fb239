#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/Prelude.h"

#include "engine/render/RenderTexture.h"

namespace engine {
class Camera;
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
    enum class enumPageCurlDirection { Left2Right = 0, Right2Left = 1 };
    static constexpr int pageConvotionLength = 101;

    // Tuning that the scene may change.
    int vertexDensity_Default = 8;
    // How far the eye is from the page, in page units, for the perspective of the swing.
    float diatance_me2camera = 500;
    float speed = 1;
    // A pixel of horizontal move, as the turn reads it.
    float MouseScale = 0.1f;
    // How much darker the front grows as it stands up.
    float Shade = 0.3f;
    // The paper of the back face, when the scene gives no picture for it.
    Color BackColor{0.96f, 0.93f, 0.86f, 1};

    // The camera that draws the album; a capture records its view. The one that shows the page's layer, unless set.
    Ref<engine::Camera> renderCamera;
    std::shared_ptr<engine::Texture> backTexture;
    // Screen-sized, for the captures.
    engine::RenderTexture currentRenderTexture;

    Ref<TravelPanel> manager;
    bool initok = false;
    float width = 1, height = 1;
    // 0 with the page flat, 50 standing edge on, 100 laid over to the left of the spine.
    float tmp = 0;
    TurnProcedure turnProcedure = TurnProcedure::None;
    enumPageCurlDirection direction = enumPageCurlDirection::Left2Right;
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
    // A page chosen by other means, such as the chooser or a photo just won, takes the place of a turn under way: the
    // sheet goes, and the turn's own change of page never comes.
    void Drop();
    // The sheet shows this picture of a page.
    void SetCache2Squad(std::shared_ptr<engine::Texture> picture);
    // The camera draws once into `rt`, and `tex` takes the page's part of what it drew.
    void WriteScreen2Texture(engine::RenderTexture& rt, std::shared_ptr<engine::Texture>& tex) const;
    // The page's pixels of the active target, as a new picture.
    std::shared_ptr<engine::Texture> CacheTexture() const;
    void Cache();

    // The shapes, as functions a test can call.
    static std::array<PageConvolution, pageConvotionLength> _dataWarmup(float width);
    static Vec3 CaculatePointInCone(Vec3 p, float theta, float Ay);
    // The entry of the table from whose step on the progress lies.
    static int EntryAt(const std::array<PageConvolution, pageConvotionLength>& table, float step);
    // The flat page bent as the table's entry for this progress says.
    std::vector<Vec3> _get_vertices(float angle) const;
    // The precomputed frame for a progress.
    const std::vector<Vec3>& FindCurrectVertices(float delta) const;
    static std::vector<Vec3> GridVertices(float width, float height, int cells);
    // Front and back triangles of the grid, the back wound the other way.
    static std::array<std::vector<std::uint16_t>, 2> GridTriangles(int cells);
    // Where a point of the sheet lies on the page once it swung by `degrees`, seen from `eye` in front of its middle.
    static Vec3 Swing(Vec3 point, float degrees, Vec2 middle, float eye);

    // Shows a progress: the bend of its frame, eased towards it unless `dontuselerp`, and the swing.
    void _updatePage(float delta, bool dontuselerp);
    // The swing about the spine for a progress.
    void _setSquadEuler(float t);
    // Steps an automatic finish, or a drag, by one frame.
    void Advance(float deltaTime);

protected:
    void OnCreate() override;
    void Tick() override;

private:
    void FitCaptureToScreen();
    Routine ComputeFrames();
    Routine CapturePrevious();
    void BuildMesh(Vec3 pos, float xLength, float yLength, int n, std::shared_ptr<engine::Texture> texture0,
                   std::shared_ptr<engine::Texture> texture1);
    void ApplyRate(float deltaTime);
    // The finger has gone: the turn goes on by itself the way the drag last went.
    void FinishDrag();
    void _showSquad();
    void HideSquad();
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
