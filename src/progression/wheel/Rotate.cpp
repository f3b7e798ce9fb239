#include "progression/wheel/Rotate.h"

#include "core/Main.h"
#include "core/UserManager.h"
#include "economy/ItemId.h"
#include "farm/pasture/PastureController.h"
#include "farm/pasture/PastureItem.h"
#include "pet/MainGameLogic.h"
#include "progression/wheel/Zhuanpanwindow.h"

namespace tuvo {
namespace {

constexpr int AnimalBuildings = 6;

// Of the last building in the unbroken run of bought ones; 0 when the first is not bought.
int LastBoughtProduct() {
    int product = 0;
    for (int id = PastureController::DATA_ID; id < PastureController::DATA_ID + AnimalBuildings; ++id) {
        const Ref<PastureItem> building =
            PastureController::Instance ? PastureController::Instance->GetItemById(id) : nullptr;
        if (!building || !building->IsBuyBuilding()) break;
        product = PastureController::GetProduceID_ByBuilding(id);
    }
    return product;
}

struct Outcome {
    int LastNumber;
    Cmd::ExchangeItem Prize;
    float StartSpeed;
};

Outcome OutcomeOf(int number) {
    const int level = Main::Instance->MainGameLogic->Level();
    const Outcome outcomes[] = {
        {10, {LastBoughtProduct(), 2}, 423},
        {20, {ItemId::Coin, 10}, 433},
        {25, {ItemId::Coin, level}, 403},
        {35, {ItemId::Experience, 5}, 398},
        {40, {ItemId::Experience, level}, 406},
        {60, {}, 394},
        {80, {}, 410},
        {82, {ItemId::Diamond, 2}, 383},
        {91, {ItemId::Flower, 1}, 375},
        {100, {ItemId::Egg, 1}, 370},
    };
    return *std::ranges::lower_bound(outcomes, number, {}, &Outcome::LastNumber);
}

}  // namespace

REGISTER_BEHAVIOUR(Rotate);

void Rotate::Describe(Fields& fields) { fields.Handler("OnClick", this, &Rotate::OnClick); }

void Rotate::OnClick() {
    if (IsSpinning() || !Main::Instance->UserManager->UseUserEnergy()) return;
    if (const auto window = Object().GetInParents<Zhuanpanwindow>()) window->UpdateLabel();
    Object().SetLocalEuler(Vec3(0));

    // From 1: a draw of 0 would keep the speed of a spinner at rest, and so take the energy for neither a turn nor
    // a prize.
    const Outcome outcome = OutcomeOf(Random::Range(1, 101));
    if (outcome.Prize.id != 0) WheelPrize::Credit(outcome.Prize);
    m_speed = outcome.StartSpeed;
}

void Rotate::PhysicsTick() {
    if (!IsSpinning()) return;
    Object().Rotate({0, 0, -m_speed * Clock::FixedStep});
    m_speed -= 1;
}

}  // namespace tuvo
