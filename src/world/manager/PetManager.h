#pragma once

#include "core/UserManager.h"
#include "net/messages/PetWorld.h"
#include "world/manager/WorldGuide.h"

namespace tuvo {

class PetAlwaysTopWindow;
class PetSceneManager;

// The outdoor world's service: entering and leaving it, the guard dog, the steals of a visit, and the sums that
// farm, pasture and park share.
class PetManager {
public:
    // Also the name of the folder under "Pet/".
    enum class ResourceType { Park, Farm, Pasture };

    // The guard dog's role, item and product.
    static constexpr int Dogid = 906101;
    static constexpr const char* PetDogKey = "PetManager.dogkey";

    void InPetScene();
    void ExitPetScene();
    void InVisitState();
    void ExitVisitState();
    // Whether the current game state is the player's own world.
    static bool InOwnWorld();

    void ShowVip();
    void SetBoxAward();
    void ShowHungryTip();
    // A template; a missing one is a fault.
    static Ref<SceneObject> LoadResource(int id, ResourceType type);
    static Ref<SceneObject> LoadResource(std::string_view name, ResourceType type);

    void SetStealOp(Cmd::PetOpType type, int landId, int buildId, std::int64_t plantTime);
    const std::vector<Cmd::PetOpInfo>& GetStealList() const { return stealList; }
    // Whether a dog on guard notices a steal.
    bool StealHaveDog() const;

    // The diamonds that this much waiting is worth.
    int GetDiamondSpeedUp(int seconds) const;
    int GetDiamondSpeedUp(TimeSpan span) const;
    // Until the next harvest: zero when something is ready, `TimeSpan::Min()` when nothing grows.
    TimeSpan GetSoonRipe() const;

    bool IsHasDog() const;
    bool IsHasVisitDog() const;
    std::int64_t GetDogTime() const;
    // The end of every way of getting a dog.
    void PutDogDone();

    Ref<PetAlwaysTopWindow> AlwaysTopWindow;
    Ref<tuvo::PetSceneManager> PetSceneManager;
    bool CanShowLevelUp = true;
    // The level-up effect is playing, and the world takes no taps.
    bool IsShowLevelUp = false;
    // The friend messages are to be opened once.
    bool CanShowMsg = false;

private:
    void OpenOverlay();
    void CallOffGains();

    WorldGuide m_guide;
    std::vector<Cmd::PetOpInfo> stealList;
    std::int64_t m_visitDogTime = 0;
};

constexpr std::string_view EnumNames(PetManager::ResourceType) { return "Park Farm Pasture"; }

}  // namespace tuvo
