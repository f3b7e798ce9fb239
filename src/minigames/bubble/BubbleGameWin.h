#pragma once

#include <optional>

#include "framework/Prelude.h"
#include "minigames/bubble/BubbleControl.h"

namespace engine {
class CircleCollider2D;
class Collider;
class Label;
class RigidBody2D;
class Sprite;
class Widget;
}  // namespace engine

namespace tuvo {

class Avatar;
class BubbleGameWin;
struct MinigameTable;

// How a bubble on the board moves: with the board's drift, falling away, or sliding into place during a refill.
enum class BubbeVerticalType { Normal = 0, Sequence = 1, ResetProduce = 2 };

// Where a settling shot goes: a cell beside the bubble it touched, and its place beside that bubble's view.
struct BubbleLanding {
    int Row = 0;
    int Column = 0;
    bool IsIdentitation = false;
    Vec3 Position{0};
};

// One bubble on the screen: on the board, waiting above it, in the shooter, flying, bursting or falling. It places
// and moves its bubble, finds the cell where a shot settles, lets the prop ball burst what it touches, and ends the
// run when the board reaches the line.
class BubbleItemView : public Behaviour {
public:
    // The height below which the board has come too far, and falling bubbles are gone.
    static constexpr float OverLineY = -235;

    // World units a second.
    float BubbleMoveSpeed = 2;
    float VerticalStartY = 515;
    float HorizontalStartX = -273;
    float HorizontalDistance = 78;
    float VerticalDistance = 69;
    float HorizontalIdentitationDis = 39;
    // The drift, in thirtieths of a world unit a second, as it was tuned for the game's thirty frames a second; it
    // grows by VerticalChangeVale every InterTime seconds of the run.
    float VerticalSpeedMin = 2;
    float VerticalSpeedMax = 5;
    float VerticalChangeVale = 0.2f;
    float InterTime = 5;
    // Local units a second.
    float SequenceVerticalSpeed = 5;
    float ResetProduceVerticalSpeed = 5;
    Vec3 PropPos{248, -415, 0};
    Vec3 EmissionPos{0, -380, 0};
    Vec3 PreparePos{-190, -505, 0};
    BubbeVerticalType VerticalType = BubbeVerticalType::Normal;
    Ref<engine::Sprite> BubbleSpr;
    Ref<engine::RigidBody2D> RigidBody2;
    Ref<engine::CircleCollider2D> CircleCollider2;
    Ref<SceneObject> BubbleEffect;
    Ref<SceneObject> BombEffect;
    Ref<SceneObject> TrailEffect;
    std::string m_iconName = "ppl_icon_0";

    void Describe(Fields& fields) override;

    void Init(BubblePtr bubble, BubbleGameWin* bubbleGameWin);
    void SetBubbleInfo();
    void Clear();
    // Towards a point of the world.
    void BubbleShoot(Vec3 target);
    const BubblePtr& Bubble() const { return m_bubble; }
    // Its bubble is still in the cell of the board or the queue that the view shows; false once it burst or fell.
    bool InItsCell() const;
    void SetColliderEnabled(bool enabled);
    void SetVelocity(Vec2 velocity);
    // Slides it down so many rows in a refill, at ResetProduceVerticalSpeed, to stop there until the refill ends.
    void SlideRows(int rows);
    // Back to the drift, in the cell that the slide was heading for even if the board stood still on the way.
    void EndSlide();
    // The place of a cell under the board's object.
    Vec3 CellPosition(int row, int column, bool isIdentitation) const;

    void OnTouchEnter(engine::Collider& other);
    // Settles this shot beside the view it touched; false when there is no free cell for it there.
    bool CalculateEmissionBubbleRowColumn(const BubbleItemView& touched);
    // The cell beside the touched view, as the angle of the touch decides; nothing when none fits.
    std::optional<BubbleLanding> FindLanding(const BubbleItemView& touched) const;
    void BubbleMoveFinish(Vec3 pos, bool isIdentitation, int row, int column);
    void DelayDestrBall();

    // Degrees of the shot's centre seen from the touched bubble's: 0 to its right, 90 above, -90 below, ±180 left.
    static float TouchAngle(float dx, float dy);
    // The drift after so many seconds of a run.
    float DriftSpeed(double runSeconds) const;

protected:
    void OnCreate() override;
    void Tick() override;

private:
    BubblePtr m_bubble;
    BubbleGameWin* m_bubbleWin = nullptr;
    // What is left of a refill's slide.
    float m_slideLeft = 0;
};

// The bubble shooter's scene: turns the board into views and keeps them in step, runs the timed checks, aims and
// shoots, sells and fires the prop ball, shows the pet that throws, and plays its part with the common window.
class BubbleGameWin : public Behaviour, public BubbleBoardWindow {
public:
    static constexpr int MAX_BUBBLE_ITEM_COUNT = 100;
    static constexpr const char* ItemPath = "UI/BubbleGame/Item";
    static constexpr float PushCheckInterval = 0.1f;

    Ref<engine::Label> PriceLbl;
    Ref<SceneObject> ZuanShiSpr;
    Ref<SceneObject> CenterOBj;
    Ref<SceneObject> GuiWinGo;
    Ref<SceneObject> PropBtnCollider;
    Ref<engine::Widget> sprBG;
    // Where the pet stands and throws.
    Ref<SceneObject> AvatarPlace;

    bool IsShoot = true;
    float LastTime = 0;
    bool IsNewGuid = false;
    bool m_isProduce = false;
    int itemusecount = 0;
    int m_propNum = 0;

    void Describe(Fields& fields) override;

    void GameStartBtnStartOnClick();
    void GameWindowUIBtnCloseCallBack();
    void ExitGameBtnRestartCallBack();
    void GameOverBtnBuyCallBack();
    void ClearingRestartBtnCallBack();
    void ClearingCloseBtnCallBack();
    void JoyStick(Vec3 screenPos);
    void PropOnClick();
    void PauseGame();
    void RestoreGame();
    void EventBubblePrepareBottom();
    void CheckProduceBubbleTop();
    void OverProduceBubbleTop();
    void InitBubbleItemView();
    void ClearBubbleItemView();
    Ref<BubbleItemView> FindBubbleItemView();
    void RecycleBubbleItemView(Ref<BubbleItemView> itemView);

    void CreatePropBubble() override;
    void CreateEmissionBubble() override;
    void CreatePrepareBubble() override;
    void RefreshPrepareBubble() override;
    void ProduceBubbleItemTop(int status) override;
    void DestroyBubble(bool isDelay) override;

    void AdvancleBubbleItem(int status);
    void FillBubbleItem(BubbleItemView& item);
    void DelayDestroyBubble();
    void RecycleNormalBubble();
    void DestroySequency();
    void RecycleSequenceBubble();
    void CheckScreeBubble();
    void ResetForwardPosInfo();
    void OverBubbleGame();

    // What the views need to know of the window.
    Ref<SceneObject> Center() const { return CenterOBj; }
    Ref<BubbleItemView> BoardView(int row, int column) const;
    Ref<BubbleItemView> QueueView(int k, int column) const;
    Ref<BubbleItemView> EmissionItem() const { return m_emissionItem; }
    Ref<BubbleItemView> PropItem() const { return m_propItem; }
    std::size_t PoolSize() const { return m_bubbleItemViewPool.size(); }
    std::size_t FlyingCount() const { return m_flyingList.size(); }
    std::size_t FallingCount() const { return m_sequenList.size(); }
    Ref<Avatar> Thrower() const { return m_avatar; }
    // The throw that a tap at this angle plays, or nothing outside the cone.
    static std::optional<std::string> ThrowFor(float angle);

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnRelease() override;

private:
    void BindSlots();
    void ShowPrice();
    void SetPropButton(bool enabled);
    // The prop ball on its button goes into the shooter and a new one takes its place.
    void LoadPropBall();
    Ref<BubbleItemView> MakeView();
    void Launch(Ref<BubbleItemView> view, Vec3 target);
    void Forget(const Ref<BubbleItemView>& view);
    void MakeQueueRow(int k);
    void NewBoard(bool keepScore);
    void CreateThrower();

    const MinigameTable* m_minigametable = nullptr;
    Ref<SceneObject> m_bubbleItemViewContainer;
    std::vector<Ref<BubbleItemView>> m_bubbleItemViewPool;
    std::array<std::array<Ref<BubbleItemView>, BubbleControl::MaxColumn>, BubbleControl::AdvanceRow> m_forwardGoArr;
    BubbleControl::Grid<Ref<BubbleItemView>> m_bubbleGOArry;
    Ref<BubbleItemView> m_emissionItem, m_prepareItem, m_propItem, m_curBubbItem;
    std::vector<Ref<BubbleItemView>> m_normalList;
    std::vector<Ref<BubbleItemView>> m_sequenList;
    // Shots on their way; a new board takes them back.
    std::vector<Ref<BubbleItemView>> m_flyingList;
    Ref<Avatar> m_avatar;
    // A throw whose end loads the next bubble; a new board forgets it.
    bool m_throwPending = false;
};

// The tap area over the play field: hands the last touch's screen position to the bubble window.
class JoyStick : public Behaviour {
public:
    Ref<BubbleGameWin> BubbleWin;

    void Describe(Fields& fields) override;
    void OnClick();
};

}  // namespace tuvo
