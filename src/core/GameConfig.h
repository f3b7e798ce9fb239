#pragma once

namespace tuvo {

// The designers' tuning numbers, from the general settings table.
class GameConfig {
public:
    // Fails at start-up, rather than in play, when a row is missing.
    void Init();
    int GetNum(int id) const;

    // The pet world. Times are minutes; energy is points of the sleep meter.
    int GetPetSpeed() const { return GetNum(1001); }  // the waiting that one diamond buys
    int GetPetWorkSpan() const { return GetNum(1002); }
    int GetPetWorkStand() const { return GetNum(1003); }
    int GetPetWrokProb() const { return GetNum(1004); }
    int GetRoleTaskSpace() const { return GetPetWorkSpan(); }
    int GetRoleLimitTime() const { return GetPetWorkStand(); }
    int GetPlayTaskChance() const { return GetPetWrokProb(); }
    int GetVisitRewardEnergy() const { return GetNum(1005); }
    int GetVisitRewardProb() const { return GetNum(1006); }
    int GetPetStealEnergy() const { return GetNum(1007); }
    int GetDogPrice() const { return GetNum(1008); }
    int GetDogKeepTime() const { return GetNum(1009); }
    int GetGoldToZuanShi() const { return GetNum(1010); }  // coins per diamond

    // How fast the meters fall.
    float GetLogicFun() const { return Thousandths(1011); }
    float GetLogicEat() const { return Thousandths(1012); }
    float GetLogicTeeth() const { return Thousandths(1013); }
    float GetLogicShow() const { return Thousandths(1014); }
    float GetLogicPee() const { return Thousandths(1015); }
    float GetLogicSleep() const { return Thousandths(1016); }

    // What care gains.
    float GetLogicPetPlay() const { return Thousandths(1017); }
    float GetLogicTouchPlay() const { return Thousandths(1018); }
    float GetLogicSleepAdd() const { return Thousandths(1019); }
    int GetLogicTeethAdd() const { return GetNum(1020); }
    int GetLogicShowAdd() const { return GetNum(1021); }
    float GetXpAdd() const { return static_cast<float>(GetNum(1022)) / 100; }

private:
    float Thousandths(int id) const { return static_cast<float>(GetNum(id)) / 1000; }
};

}  // namespace tuvo
