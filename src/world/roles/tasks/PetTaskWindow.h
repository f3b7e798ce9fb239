#pragma once

#include "economy/FuncAdsState.h"
#include "ui/WindowBase.h"
#include "world/roles/RoleEntity.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tuvo {

struct RoleTaskTable;

enum class TaskWinType { RoleTask, Gohome, Dog, AnotherDog, DogBuy, RaceTask };
using PetTaskCallBack = Callback;

// A role speaks to the player: it asks for goods, offers a race or says goodbye, or it is the guard dog.
// Arguments: the TaskWinType, the cancel and confirm callbacks (or nullptr), the role's id, the task's
// `const RoleTaskTable*`, the race's RewardType. Those left out keep their last values.
class PetTaskWindow : public WindowBase {
public:
    // The dog offer as it stood when its dialogue opened.
    static inline FuncAdsState StateWhenOpenUI = FuncAdsState::None;

    // One of the dog's dialogues.
    static Ref<WindowBase> OpenDog(TaskWinType type, PetTaskCallBack confirm = nullptr);

    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;
    void OnActive() override;

private:
    void ReadArguments(const Args& args);
    void CreatRole();
    void ShowPage(bool first);
    void WindowInit();
    void ShowGoods();
    void ShowDogOffer();
    void ShowBuyPage();
    int Missing() const;

    void ConfirmClick();
    void CancelClick();
    void HandOver();
    void SecondWinCancelClick();
    void SecondWinConfirmClick();
    void SecondWinAdsBtnClick();

    Ref<SceneObject> FirstWin, NeedItemObj, RaceItemObj, DogBuyTitle, MovieObj, AndroidAdsImg;
    Ref<Label> DetailText, ItemNum, RewardNum, RaceRewardNum, BuyBtnLabel;
    Ref<Sprite> ItemSprite, RewardSprite, RaceRewardSprite;
    Ref<SceneObject> SecondWin, SecondBuyBtn, SecondAdsBtn;
    Ref<Sprite> SecondItemSprite;
    Ref<Label> SecondItemNum, SecondPriceNum;
    Ref<SceneObject> Stage;

    TaskWinType m_Wintype = TaskWinType::RoleTask;
    PetTaskCallBack CancelCallBack, ConfirmCallBack;
    int m_RoleID = 0;
    const RoleTaskTable* m_TaskTable = nullptr;
    // When the role's task on offer was rolled: the task clock may bring another while the window is open.
    std::int64_t m_taskRolled = -1;
    RewardType m_RaceReward = RewardType::Gold;
    Ref<SceneObject> m_RoleObj;
    int m_missing = 0;
    int m_NeedDiamond = 0;
    // The goods are handed over, and the role is saying thank you.
    bool m_IsDelayed = false;
};

}  // namespace tuvo
