/*
 * Keeps a fixed set of boxes moving up the road ahead of the car. The controller holds the highest
 * y given out so far, and a box goes one random span beyond it when it is left behind, or when it
 * ended a run that is then revived. A box notices the car through its collider and hands the crash
 * to the race, which decides between a burst and game over.
 */
#include "minigames/race/RaceBox.h"

#include "engine/physics/Collider.h"
#include "engine/widgets/Sprite.h"
#include "minigames/race/MiniRaceManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(RaceBox);
REGISTER_BEHAVIOUR(RaceBoxController);

void RaceBox::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("BoxSprite", BoxSprite).Add("Effect", Effect);
}

void RaceBox::OnCreate() {
    if (const Ref<engine::Collider> collider = Object().Get<engine::Collider>()) {
        collider->Entered.Add({this, &RaceBox::OnTouch});
    }
}

void RaceBox::OnBegin() {
    const Ref<BoxCollider> collider = Object().Get<BoxCollider>();
    const float x = Object().LocalPosition().x;
    const float centre = collider ? collider->Center.x : 0, half = collider ? collider->Size.x / 2 : 0;
    leftX = x + centre - half;
    rightX = x + centre + half;
}

void RaceBox::SetPos(float y, RaceDir xPos) {
    State = xPos;
    Object().SetLocalPosition({MiniRaceManager::Get()->LaneX(xPos), y, 0});
    BoxSprite->SetEnabled(true);
    Effect->SetActive(false);
}

bool RaceBox::IsInBoxRange(float y) const {
    const float half = MiniRaceManager::Get()->BoxHeightRange / 2;
    return y > Y() - half && y < Y() + half;
}

void RaceBox::BoxExplore() {
    BoxSprite->SetEnabled(false);
    Effect->SetActive(true);
}

// The sprite's enabled flag is the only record of a burst, so switching the sprite for another
// reason would also change whether the box stops the car.
bool RaceBox::IsIntact() const { return BoxSprite->Enabled(); }

void RaceBox::ResetBox() { MiniRaceManager::Get()->Boxs->ResetBox(*this); }

float RaceBox::GetBoxCrashX() const { return State == RaceDir::Right ? leftX : rightX; }

void RaceBox::OnTouch(Collider& other) {
    // The trigger is known by its object name alone, so renaming it in the scene would leave
    // passed boxes behind.
    if (other.Object().Name == "BoxAndCoinTrigger") return ResetBox();
    // A burst box lets the car through.
    if (other.Object().Get<RaceCarController>() && IsIntact()) MiniRaceManager::Get()->CarCrash(*this);
}

void RaceBoxController::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("Boxs", Boxs).Optional("InitY", InitY).Optional("MinSpan", MinSpan).Optional("MaxSpan", MaxSpan);
}

float RaceBoxController::GetRandomSpan() const { return Random::Range(MinSpan, MaxSpan); }

RaceDir RaceBoxController::RandomBoxPos() { return Random::Range(0, 10) > 4 ? RaceDir::Right : RaceDir::Left; }

void RaceBoxController::InitBoxs() {
    Log::Info("init boxs");
    for (std::size_t i = 0; i < Boxs.size(); ++i) {
        if (i == 0) {
            currentMaxY = InitY;
            // The first lane is fixed: the car starts in the left one, so the first box does not
            // stand in its way.
            Boxs[i]->SetPos(currentMaxY, RaceDir::Right);
        } else {
            currentMaxY += GetRandomSpan();
            Boxs[i]->SetPos(currentMaxY, RandomBoxPos());
        }
        Log::Info(Format("init boxs {}", currentMaxY));
    }
}

void RaceBoxController::ResetBox(RaceBox& box) {
    // Grows until InitBoxs starts over, so a moved box lands above the others: from 4000 the
    // default spans take it to between 4600 and 5000.
    currentMaxY += GetRandomSpan();
    box.SetPos(currentMaxY, RandomBoxPos());
}

void RaceBoxController::GameGoon() {
    if (overBox) ResetBox(*overBox);
}

void RaceBoxController::ExploreBoxs(float y) {
    for (const Ref<RaceBox>& box : Boxs) {
        if (box->Y() < y + 2000) box->BoxExplore();
    }
}

}  // namespace tuvo
