/*
 * Plays one brightness pulse on a model by swapping in its own material, driving the pulse from a
 * shared curve and then putting the first material back. OnBegin prepares both materials and
 * starts the effect unless the game state forbids it; Tick advances the clock and ends it.
 */
#include "pet/helpers/ObjectHighlightController.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "decor/rooms/EditRoomStates.h"
#include "engine/render/ModelRenderer.h"
#include "engine/tween/Ease.h"
#include "pet/MainGameLogic.h"
#include "progression/guide/GuideManager.h"
#include "social/VisitRoomState.h"

namespace tuvo {
namespace {

constexpr float PulseSeconds = 2;

bool IsHighlightingDisabled() {
    const GameStateManager& states = GameStateManager::Instance();
    // Sleep matters only in the bedroom; in other rooms a sleeping pet does not hold highlights
    // back.
    const bool asleepHere = states.CurrentState == states.BedroomState && Main::Instance->MainGameLogic->IsSleeping();
    return states.Current<CommonEditRoomState>() || states.Current<VisitRoomState>() || asleepHere ||
           GuideManager::Instance().IsGuiding();
}

}  // namespace

REGISTER_BEHAVIOUR(ObjectHighlightGlobalData);
REGISTER_BEHAVIOUR(ObjectHighlightController);

void ObjectHighlightGlobalData::Describe(Fields& fields) { fields.Add("PulseCurve", PulseCurve); }

void ObjectHighlightController::Describe(Fields& fields) {
    fields.Add("RendererToAnim", RendererToAnim).Add("BrightnessFactor", BrightnessFactor).Add("TimeDelay", TimeDelay);
}

void ObjectHighlightController::OnBegin() {
    // A scene that shares no pulse has no highlights.
    CanRun = CanRun && ObjectHighlightGlobalData::Instance;
    if (!CanRun) return;
    pulseCurve = ObjectHighlightGlobalData::Instance->PulseCurve;
    if (!RendererToAnim->Materials.empty()) OriginalMaterial = RendererToAnim->Materials.front();
    // The pulse writes to a copy, so other users of the original material do not light up too.
    BrightnessMaterial = OriginalMaterial ? OriginalMaterial->Copy() : std::make_shared<Material>();
    // The game state is tested only here. A direct call to RunHighlightEffect skips the test.
    if (!IsHighlightingDisabled()) RunHighlightEffect();
}

void ObjectHighlightController::RunHighlightEffect() {
    if (!CanRun || !BrightnessMaterial) return;
    IsRunning = true;
    RendererToAnim->SetMaterial(BrightnessMaterial);
    BrightnessMaterial->SetFloat("_Brightness", BrightnessFactor);
    // Time starts below zero to make the delay. With 0.5 it runs from -0.5 to 2, so the effect
    // lasts about 2.5 seconds.
    AnimationTime = -TimeDelay;
}

void ObjectHighlightController::Tick() {
    if (!IsRunning) return;
    if (AnimationTime >= PulseSeconds) return Stop();
    BrightnessMaterial->SetFloat("_Pulse", CurveAt(pulseCurve, AnimationTime));
    AnimationTime += Clock::DeltaTime();
}

void ObjectHighlightController::ForceStopRunningEffect() {
    // Clearing CanRun also blocks later calls to RunHighlightEffect, and the start in OnBegin if
    // that has not run yet.
    CanRun = false;
    if (IsRunning) Stop();
}

void ObjectHighlightController::Stop() {
    RendererToAnim->SetMaterial(OriginalMaterial);
    IsRunning = false;
}

}  // namespace tuvo
