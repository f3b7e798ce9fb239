#pragma once

#include "framework/Singleton.h"
#include "framework/SingletonBehaviour.h"

namespace engine {
class Sprite;
}

namespace tuvo {

class CubeObject;

enum class CubeType { None, CubeBlue, CubeGreen, CubePurple, CubeRed, CubeYellow };
constexpr std::string_view EnumNames(CubeType) { return "None CubeBlue CubeGreen CubePurple CubeRed CubeYellow"; }

// The picture of a colour.
std::string_view CubeSprite(CubeType type);

// One cube of the board. The board, the hint and the views all hold it.
class CubeItem {
public:
    CubeType Type = CubeType::None;
    // Row 0 is the top.
    int Row = 0, Col = 0;
    int InitRow = 0, InitCol = 0;
    // Visited by the group search.
    bool Queued = false;

    ~CubeItem();

    bool Compare(const std::shared_ptr<CubeItem>& item) const { return item && item->Type == Type; }
    void SetItemObject(Ref<CubeObject> cube);
    Ref<CubeObject> View() const { return m_view; }
    void ChangeType(CubeType type);
    // Black for a second: not a group.
    void ChangeColor();
    void ReturnWhite();
    void FallDown();
    // Leaves the board: credits its coin unless the run is over, and gives its view and effects back.
    void Eliminate();
    void AddFlashEffect();
    void RemoveFlashEffect();
    void AddBreakEffect();
    void RemoveBreakEffect();
    Vec3 GetObjectWorldPos() const;
    bool HasGold() const { return m_hasGold; }
    void SetHasGold(bool gold);
    // Forgets a pending return to white.
    void StopTimers();

private:
    Ref<CubeObject> m_view;
    Ref<SceneObject> m_flash, m_break;
    bool m_hasGold = false;
};

using CubePtr = std::shared_ptr<CubeItem>;

// The rules of the dot board: 7 by 7 cubes of five colours; a tap removes a same-colour group of three or more, the
// rest falls and new cubes drop in. There is always a group to remove.
class DotGameLogic : public Singleton<DotGameLogic> {
public:
    static constexpr int ItemRow = 7, ItemCol = 7, ItemTypes = 5;
    static constexpr float CubeWidth = 87, CubeHeigth = 89;
    static constexpr float WaitExpTime = 0.2f, CubeFallTime = 0.2f, CubeLeftTime = 0.3f;

    std::array<std::array<CubePtr, ItemCol>, ItemRow> ItemArray;
    std::vector<CubePtr> CurAnimItems;

    void CreateAllItem();
    CubePtr CreateRandomCube(int row, int col);
    CubePtr GetCubeItem(int row, int col) const;
    void ItemIsClicked(const CubePtr& item);
    std::vector<CubePtr> GetSameCubes(const CubePtr& item) const;
    void DoEliminateCubes(const std::vector<CubePtr>& group);
    bool DoMoveCubeDown();
    void FillCubeDown();
    void CheckGameAvailable();
    bool HasCanClickCube() const;
    CubePtr GetCanClickCube() const;
    void AddRandomCoin();
    void CaculateScore(const std::vector<CubePtr>& group) const;
    static int GroupScore(int cubes, int combo);
    std::vector<CubePtr> GetMaxList();
    void ShowMaxItems();
    void CancelMaxItems();
    // Cancels a pending refill.
    void StopTimer();
    // Lets go of everything the board holds, for a scene that goes.
    void Drop();

    std::vector<CubePtr> GetFourDirItems(const CubePtr& item) const;
    int SameNeighbours(const CubePtr& item) const;

private:
    void ClearQueued();
};

// The view of a cube.
class CubeObject : public Behaviour {
public:
    CubePtr Item;
    Ref<engine::Sprite> CubeSprite, GoldSprite;

    void Describe(Fields& fields) override;
    void Click();
    void ObjectInit();

protected:
    void OnBegin() override;
};

// Lays the views out in seven columns.
class CubeItemManager : public SingletonBehaviour<CubeItemManager> {
public:
    std::vector<Ref<SceneObject>> ColArray;
    bool CanTouch = true;

    void InitCubeItems();
    void CreateCubeItem(int row, int col, bool anim);
    void CreateFallDownCubeItem(int row, int col, int falldownrow);
    static Vec3 GetCubePosition(int row, int col);
    void ResetAllCubes();

private:
    Ref<CubeObject> PlaceView(int row, int col, float startY);
};

// The cube views and the effects, made once and lent out.
class CubePoolManager : public SingletonBehaviour<CubePoolManager> {
public:
    Ref<SceneObject> Cube, FlashEffect, BreakEffect;

    void Describe(Fields& fields) override;
    Ref<CubeObject> GetCube(Ref<SceneObject> parent);
    void DespawnCube(Ref<CubeObject> cube);
    Ref<SceneObject> GetFlashEffect(Ref<SceneObject> parent);
    void DespawnFlashEffect(Ref<SceneObject> effect);
    Ref<SceneObject> GetBreakEffect(Vec3 position);
    void DespawnBreakEffect(Ref<SceneObject> effect);
    // Empties the list of free views; they stay under their columns.
    void ClearCubes() { m_cubes.clear(); }
    int FreeCubes() const { return static_cast<int>(m_cubes.size()); }

protected:
    void OnCreate() override;

private:
    std::vector<Ref<CubeObject>> m_cubes;
    std::vector<Ref<SceneObject>> m_flashes, m_breaks;
};

}  // namespace tuvo
