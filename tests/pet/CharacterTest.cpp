/*
 * Plays a new game through scripted steps and checks what the pet then does: the animator state
 * and clip it reaches, the sounds it makes, its colliders, its copies and the swap between the two
 * roles. Play runs a script of taps, waits and expectations, while direct calls on the controller,
 * its data and the needs set up what a tap cannot reach. These objects hang on the single
 * Main::Instance, so what a test changes there stays in force for its later steps. The order
 * within a script matters, because most expectations hold only after a room change or an animation
 * has had time to finish.
 */
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "decor/slots/TuvoSlotController.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "framework/EventBus.h"
#include "pet/Avatar.h"
#include "pet/CharacterController.h"
#include "pet/CurrentScene.h"
#include "pet/MainGameLogic.h"
#include "pet/SmrBoneInfo.h"
#include "pet/roleselect/DoorAnimatorCtrl.h"
#include "pet/roleselect/RoleSelectWindow.h"
#include "pet/roleselect/SelectYearCtrl.h"
#include "pet/states/PartyFingerState.h"
#include "progression/guide/GuideManager.h"
#include "rooms/TuvoSceneController.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::HasSubstr;
using testing::SizeIs;

class CharacterTest : public GameFixture {
protected:
    // The base fixture has to be set up before NewGame starts a game on it. Each test thus begins
    // with a new game and the first role.
    void SetUp() override {
        GameFixture::SetUp();
        NewGame();
    }
    // Looked up through Main::Instance at every call, so a test keeps no reference of its own
    // across steps that reload or swap the pet.
    static CharacterController& Pet() { return *Main::Instance->TuvoCharacter; }
    static MainGameLogic& Needs() { return *Main::Instance->MainGameLogic; }
    // Fills all six meters, so that a following "set food 10" leaves hunger as the one low need.
    // Without it, the low values of one table row would leak into the next.
    void Satisfy() { Play("set fun 100; set food 100; set body 100; set teeth 100; set pee 100; set sleep 100"); }

    // Collects the clips that a state can choose, by entering it 120 times from its start. Were
    // ten clips equally likely, a given one would escape all draws with a chance of 0.9^120, about
    // three in a million. The set drops repeats and sorts the names, so expected lists must be in
    // alphabetical order.
    std::set<std::string> ClipsOf(std::string_view state) {
        std::set<std::string> clips;
        for (int i = 0; i < 120; ++i) {
            Pet().Animator->PlayAt(state, 0);
            // A step of zero seconds lets the entered state settle on its clip without moving time
            // on.
            Pet().Animator->Step(0);
            clips.insert(Pet().Animator->CurrentClip());
        }
        return clips;
    }
};

TEST_F(CharacterTest, TheMostUrgentNeedDecidesWhatItDoesInEachRoom) {
    // The rows rank the needs against each other. Pee 0 wins over sleep 10 and food 10, and sleep
    // 10 wins over food 10. The room matters too: pee 0 has its own state in the Bedroom, and food
    // 10 leaves the pet in bedroom_standby there. Neighbouring rows name different rooms, so each
    // tap is a real room change.
    const struct {
        const char *meters, *room, *state;
    } cases[] = {
        {"set pee 0; set sleep 10; set food 10", "Kitchen", "peeing_urgency"},
        {"set sleep 10; set food 10", "Terrace", "Sleep_Standby"},
        {"set pee 0", "Bedroom", "peeing_urgency_bed"},
        {"set pee 50; set fun 40", "Bathroom", "WantEat_Wash_Teeth"},
        {"set food 10", "Bedroom", "bedroom_standby"},
        {"set pee 50", "Terrace", "standby_variant"},
    };
    for (const auto& [meters, room, state] : cases) {
        Satisfy();
        // The room name serves twice, as the button ("KitchenBtn") and as the game state to wait
        // for ("Kitchen").
        Play(Format("{0}; tap {1}Btn; until state {1}; until pet {2} within 2.5", meters, room, state));
    }
}

TEST_F(CharacterTest, ASleeperStaysInBedAndOneThatWokeLeavesTheLightOn) {
    Play("set sleep 30");
    // At 30 of sleep, turning the light off sends the pet to sleep. The sleeper must then stay
    // behind when the room changes: the Bathroom shows no model, pee 50 starts no toilet visit and
    // the light stays off.
    Needs().TurnBedroomLight(false);
    Play("set pee 50; set sleep 50; tap BathroomBtn; until state Bathroom; wait 0.5");
    EXPECT_FALSE(Pet().Model()->ActiveSelf());
    EXPECT_FALSE(Needs().IsPeeing());
    EXPECT_FALSE(Needs().IsBedroomLightOn());

    // Filling sleep to 100 and waiting in the Bedroom lets the pet wake up before the next room
    // change, so the Kitchen shows the model again.
    Play("tap BedroomBtn; until pet yawning_sleep_cycle; set sleep 100; wait 4; tap KitchenBtn; until state Kitchen");
    EXPECT_TRUE(Pet().Model()->ActiveSelf());
    EXPECT_TRUE(Needs().IsBedroomLightOn());
}

TEST_F(CharacterTest, AClosingWindowLeavesAToiletVisitAlone) {
    Play("set pee 5; tap BathroomBtn; until state Bathroom; wait 0.5");
    const Vec3 seat = Pet().Model()->Position();
    // Guards the comparison below: if the pet had never been moved to its seat, an unchanged
    // position would prove nothing.
    ASSERT_NE(seat, Vec3(0));
    Pet().Hide();
    Wait(0.2);
    // Coming back from a window shows the pet again after Hide. During a toilet visit this must
    // put it neither at another place nor into an ordinary standby state.
    Pet().BackFormWindow();
    Wait(0.5);
    EXPECT_EQ(Pet().Model()->Position(), seat);
    // Both states belong to a visit under way, and the time that has passed decides which of them
    // is playing.
    EXPECT_THAT(Pet().Animator->CurrentState().Name, AnyOf("shit_up", "peeing_standby"));
}

TEST_F(CharacterTest, NoToiletVisitBreaksIntoAShower) {
    // Pee drops to 50 only after the Bathroom has been entered, so that entering does not begin a
    // visit. The return from a window is then the moment at which one could push the shower aside.
    Play("tap BathroomBtn; until state Bathroom; wait 0.5; set pee 50");
    Needs().OnShoweringStart();
    Pet().BackFormWindow();
    EXPECT_EQ(Needs().GroomingState(), MainGameLogic::GroomingStateEnum::Showering);
}

TEST_F(CharacterTest, AResetBringsTheShadowBackFromItsWalk) {
    Pet().Data()->MoveShadowOut();
    Wait(0.6);
    // Makes sure that the shadow has really left, to the negative x side, before Reset is asked to
    // bring it back to exactly zero.
    ASSERT_LT(Pet().Data()->Shadow->LocalPosition().x, 0);
    Pet().Reset();
    Wait(0.5);
    EXPECT_EQ(Pet().Data()->Shadow->LocalPosition(), Vec3(0));
}

TEST_F(CharacterTest, AForcedReloadReplacesTheModelAndShowsIt) {
    // A Ref does not keep its object alive: it tests false once the object is destroyed. That is
    // how the old model is seen to be gone after the forced load, while the plain Load before it
    // reports false and replaces nothing.
    const Ref<SceneObject> old = Pet().Model();
    EXPECT_FALSE(Pet().Load());
    EXPECT_TRUE(Pet().Load(true));
    EXPECT_FALSE(old);
    EXPECT_TRUE(Pet().Show());
}

// The pet's left arm is on the player's right.
TEST_F(CharacterTest, EachPokeHasItsStateItsVoiceAndAKnock) {
    using enum AbstractCharacterController::Poke;
    // State names go by the side the player sees, so PokeRightArm leads to touch_hand_left. Both
    // arms share voice 3512 and both feet share 3513, which means that only the state tells the
    // sides apart.
    const struct {
        AbstractCharacterController::Poke poke;
        const char *state, *voice;
    } cases[] = {
        {PokeHeadRecover, "touch_head", "3508"},    {PokeBody, "touch_body", "3514"},
        {PokeRightArm, "touch_hand_left", "3512"},  {PokeLeftArm, "touch_hand_right", "3512"},
        {PokeRightFoot, "touch_foot_left", "3513"}, {PokeLeftFoot, "touch_foot_right", "3513"},
    };
    for (const auto& [poke, state, voice] : cases) {
        Satisfy();
        // Ends the reaction to the poke before, so that the state awaited below comes from this
        // poke.
        Pet().Reset();
        Play("wait 0.3");
        Pet().SetPoke(poke);
        EXPECT_EQ(Pet().Animator->GetInt("Poke"), static_cast<int>(poke)) << state;
        Play(Format("until pet {} within 0.2; expect sound {}; expect sound 2007", state, voice));
    }
}

// Only head pokes in a row knock the pet over.
TEST_F(CharacterTest, AnyOtherPokeStartsTheHeadCountAgain) {
    Play("until pet standby_scence");
    // Three head pokes in a row make the pet fall. Two, then an arm poke, then one more leave the
    // count at 1, although three head pokes have been made in total. The two after that bring it
    // to 3.
    TuvoSceneController& scene = *CurrentPetScene();
    scene.OnHeadPoke();
    scene.OnHeadPoke();
    Pet().SetPoke(AbstractCharacterController::Poke::PokeRightArm);
    scene.OnHeadPoke();
    EXPECT_FALSE(Pet().Animator->GetBool("Felldown"));
    scene.OnHeadPoke();
    scene.OnHeadPoke();
    EXPECT_TRUE(Pet().Animator->GetBool("Felldown"));
}

TEST_F(CharacterTest, ColliderSetsChooseWhatAnswersTouches) {
    CharacterData& parts = *Pet().Data();
    // Turns a list of colliders into plain on and off values, in list order, so that one matcher
    // can check the whole set.
    const auto enabled = [](const std::vector<Ref<Collider>>& colliders) {
        std::vector<bool> states;
        for (const Ref<Collider>& collider : colliders) states.push_back(collider->Enabled());
        return states;
    };
    // The normal touch colliders and the soap colliders take turns: false turns the soap set on
    // and the touch set off, true does the reverse.
    parts.OpenNormalCollider(false);
    EXPECT_THAT(enabled(parts.TouchColliders), Each(false));
    EXPECT_THAT(enabled(parts.SoapTouchColliders), Each(true));
    parts.OpenPeeingCollider();
    // Of the six touch colliders, those at index 1, 4 and 5 still answer during a toilet visit.
    // The order of TouchColliders is therefore part of the contract, and reordering the list
    // changes what can be touched.
    EXPECT_THAT(enabled(parts.TouchColliders), testing::ElementsAre(false, true, false, false, true, true));
    EXPECT_THAT(enabled(parts.SoapTouchColliders), Each(false));

    parts.SetToothWashTouchCollider(true);
    parts.SetToothWashCollider(true);
    EXPECT_TRUE(parts.WashLeftHeadCollider->Enabled() && parts.WashRightHeadCollider->Enabled());
    parts.CloseAllCollider();
    EXPECT_FALSE(parts.WashLeftHeadCollider->Enabled() || parts.ToothWashCollider->Enabled());
    EXPECT_THAT(enabled(parts.TouchColliders), Each(false));
    parts.OpenNormalCollider(true);
    EXPECT_THAT(enabled(parts.TouchColliders), Each(true));
    EXPECT_THAT(enabled(parts.SoapTouchColliders), Each(false));
}

TEST_F(CharacterTest, TheDanceNotesWhenTheSnapOfEachRoundHasCome) {
    const std::unique_ptr<engine::StateBehaviour> made =
        engine::Registry<engine::StateBehaviour>::Create("PartyFingerState");
    // The behaviour is created by its registered name, as a graph would ask for it. The cast to a
    // reference throws if that name yields another type.
    auto& dance = dynamic_cast<PartyFingerState&>(*made);
    AnimatorState state;
    // NormalizedTime goes on counting through the loops, so its fraction is the place within the
    // round: 1.2 is 0.2 into the second round and 2.9 is 0.9 into the third. All cases use the
    // same object, which means that the flag must fall again when a new round begins.
    const std::pair<float, bool> cases[] = {{0.5f, false}, {0.7f, true}, {1.2f, false}, {2.9f, true}};
    for (const auto& [time, snapped] : cases) {
        state.NormalizedTime = time;
        dance.OnUpdate(*Pet().Animator, state);
        EXPECT_EQ(dance.playSound, snapped) << time;
    }
}

TEST_F(CharacterTest, ATiredPetIgnoresStrokesButNotPokes) {
    // At 10 of sleep the drag across the pet must not count as play. The poke afterwards is still
    // answered by touch_head, and the pet then falls back into Sleep_Standby.
    Play("set sleep 10; tap KitchenBtn; until pet Sleep_Standby; drag 260,700 380,700 0.5");
    EXPECT_FALSE(Needs().IsMakingFun());
    Play("expect pet Sleep_Standby; tap PetHead; until pet touch_head within 0.2; until pet Sleep_Standby");
}

TEST_F(CharacterTest, ClipsAreChosenByRoleAndNeed) {
    // The first role has ten standby clips, none with "two" in its name. After the change of role
    // there are ten again, none with "one".
    EXPECT_THAT(ClipsOf("standby_variant"), testing::AllOf(SizeIs(10), Each(testing::Not(HasSubstr("two")))));
    Main::Instance->UserManager->ChangeRole(UserManager::Role::Two);
    EXPECT_THAT(ClipsOf("standby_variant"), testing::AllOf(SizeIs(10), Each(testing::Not(HasSubstr("one")))));

    GameStateManager& states = GameStateManager::Instance();
    // Assigned directly, so the visit is in force for the choice of clips without a real journey
    // there. It has to be put back by hand before the checks that follow.
    states.CurrentState = states.VisitTerraceState;
    EXPECT_THAT(ClipsOf("standby_variant"), testing::ElementsAre("visit_standby_one1", "visit_standby_one2"));
    states.CurrentState = states.TerraceState;

    Play("set fun 40");
    EXPECT_THAT(ClipsOf("WantEat_Wash_Teeth"), testing::ElementsAre("boring_want_to_play"));
    // Fun is still low here, yet its clip drops out once food and teeth are low as well. Hunger
    // and teeth then share the draw.
    Play("set food 40; set teeth 40");
    EXPECT_THAT(ClipsOf("WantEat_Wash_Teeth"), testing::ElementsAre("hunger_want_eat", "hunger_want_eat_two",
                                                                    "want_brush_teeth", "want_brush_teeth_two"));
    Satisfy();
    // Forces the pet into the state for wants while all meters are full. With nothing to want, it
    // must return to standby by itself.
    Pet().Animator->SetBool("IsWantTodoSomething", true);
    Pet().Animator->Play("WantEat_Wash_Teeth");
    Wait(0.2);
    Play("expect pet standby_scence");
}

TEST_F(CharacterTest, TheRoomAndTheTutorialNarrowTheChoiceOfClip) {
    EXPECT_THAT(ClipsOf("getup"), testing::ElementsAre("getup"));
    Play("expect sound 3511; tap KitchenBtn; until state Kitchen; wait 0.5");
    EXPECT_THAT(ClipsOf("getup"), testing::ElementsAre("restaurant_getup"));

    Satisfy();
    Play("set food 10");
    GuideManager::Instance().SetEnable(true);
    GuideManager::Instance().StartGuide(GuideEnum::GoToPet);
    // Without a running guide, the checks below would test the ordinary choice of clips. The guide
    // narrows hunger and yawning to one clip each.
    ASSERT_TRUE(GuideManager::Instance().IsGuiding());
    EXPECT_THAT(ClipsOf("WantEat_Wash_Teeth"), testing::ElementsAre("hunger_want_eat_one"));
    EXPECT_THAT(ClipsOf("standby_yawning"), testing::ElementsAre("standby_yawning_one"));
    Play("set food 100; wait 0.1");
    // With food filled up again, the pet must also stay in its standby state for four seconds
    // while the guide runs.
    Pet().Animator->Play("standby_scence");
    Play("wait 4; expect pet standby_scence");
}

// Behaviours name their clips and sounds in code, where the content check cannot see them.
TEST_F(CharacterTest, EveryStateFindsItsClipsAndSounds) {
    // Low meters give the states that choose by need something to choose from.
    Play("set food 10; set body 10; set teeth 10");
    for (const auto role : {UserManager::Role::Big, UserManager::Role::Two}) {
        for (const AnimatorGraph::State& state : Pet().Animator->Graph()->Layers[0].States) {
            // Set again before every state and not once per role, so that a state which changes
            // the role cannot affect the ones after it.
            Main::Instance->UserManager->ChangeRole(role);
            if (state.Name != "roleselect_in") ClipsOf(state.Name);
        }
    }
    // The loop asserts nothing itself. A clip or sound that cannot be found shows up as a logged
    // fault, and one fault fails the test.
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
}

// A clip passes over names that its figure lacks, so a misspelt bone would only stand still.
TEST_F(CharacterTest, EveryClipMovesPartsThatThePetHas) {
    for (const char* path : {"animations/pet/House", "Characters/MovrixControl/901001Animator"}) {
        for (const auto& clip : Resources::Load<AnimatorGraph>(path)->Motions.Clips) {
            // Gathers the names over all poses first, so a part used by many poses is looked up
            // and reported once per clip.
            std::set<std::string> names;
            clip->VisitAllPoses([&](const Pose& pose, float) {
                for (const Pose::Term& term : pose.Terms) names.insert(ClipTargets::Name(term.Target));
            });
            for (const std::string& name : names) {
                EXPECT_TRUE(name.empty() || Pet().Model()->FindDescendant(name)) << clip->Name << ": " << name;
            }
        }
    }
}

// The things that clips conjure up may touch the pet, but never pass into its head, snout or belly.
TEST_F(CharacterTest, NothingThatAClipShowsPassesThroughTheBody) {
    // An ellipsoid around a part of the body, tied to the bone that carries it.
    struct Volume {
        const char* Bone;
        Vec3 Center, Radii;  // at rest, in the model's space
    };
    const Volume body[] = {
        {"Head", {0, 0.93f, 0}, {0.31f, 0.28f, 0.27f}},
        {"Snout", {0, 0.826f, 0.205f}, {0.26f, 0.12f, 0.195f}},
        {"Body", {0, 0.4f, 0}, {0.27f, 0.28f, 0.24f}},
    };
    const std::pair<const char*, float> props[] = {{"Ball", 0.11f}, {"Butterfly", 0.05f}};

    for (const char* path : {"animations/pet/House", "Characters/MovrixControl/901001Animator"}) {
        for (const auto& clip : Resources::Load<AnimatorGraph>(path)->Motions.Clips) {
            // Each clip gets a new pet, so no pose left over from the clip before can shift the
            // rest position from which the centers are taken.
            const Ref<SceneObject> pet = Resources::Instantiate("Characters/901001");
            std::vector<Vec3> centers;
            for (const Volume& volume : body) {
                // Stored in the space of the bone while the pet is still at rest. When a clip
                // later moves the bone, the center moves along with it.
                centers.push_back(pet->FindDescendant(volume.Bone)->ToLocal(pet->ToWorld(volume.Center)));
            }
            Rig rig;
            clip->VisitAllPoses([&](const Pose& pose, float) { rig.Claim(pose); });
            for (float time = 0; time <= clip->Length; time += 1 / 30.0f) {
                // Every sample starts from the rest posture, so the weighted poses of one moment
                // add up without those of the moment before.
                Rig::Posture posture = rig.Rest();
                clip->Sample(time, [&](const Pose& pose, float weight) { rig.Add(pose, weight, posture); });
                rig.Apply(posture, *pet);
                for (const auto& [name, radius] : props) {
                    const Ref<SceneObject> prop = pet->FindDescendant(name);
                    const float size = prop->WorldScale().x / pet->WorldScale().x;
                    // A prop scaled down to almost nothing is not on show, so its position does
                    // not matter.
                    if (size < 0.01f) continue;
                    for (std::size_t i = 0; i < std::size(body); ++i) {
                        const Ref<SceneObject> bone = pet->FindDescendant(body[i].Bone);
                        // Measures how far the prop is from the center, in units of the ellipsoid
                        // grown by the prop's own radius; the scales convert that radius into the
                        // bone's units. With all scales at 1, the Ball beside the Body has a limit
                        // of 0.27 + 0.11 = 0.38 along x. At 0.38 the length is 1, which is a touch
                        // and passes; at 0.19 it is 0.5 and fails.
                        const Vec3 inside =
                            (bone->ToLocal(prop->Position()) - centers[i]) /
                            (body[i].Radii + radius * size * pet->WorldScale().x / bone->WorldScale().x);
                        EXPECT_GE(glm::length(inside), 1)
                            << clip->Name << " at " << time << " s: " << name << " in " << body[i].Bone;
                    }
                }
            }
            pet->DestroyNow();
        }
    }
}

TEST_F(CharacterTest, AConfirmationWithoutAYearOnlyPulsesTheArrows) {
    GameStateManager::Instance().FireAction(GameAction::OpenRoleSelect);
    Play("until window 3205; wait 1");
    // Centres the picker on an object that stands for no year, so the confirmation has nothing to
    // confirm. The arrows must pulse instead of the next step opening.
    Scenes::FindAll<SelectYearCtrl>().front()->CenterOn(SceneObject::Create("No year"));
    Play("tap ConfirmButton; wait 0.4; expect not visible RoleSelectConfirm");
    EXPECT_GT(Scenes::Find("NextButton")->LocalScale().x, 1.2f);
}

TEST_F(CharacterTest, TheWalkIntoTheHouseEndsEvenInAFrameThatIsTaken) {
    // Fires a poke in every frame, so that the walk never finds a frame free for its own change of
    // state.
    struct Poker : Behaviour {
        void Tick() override { GameStateManager::Instance().FireAction(GameAction::PokeBody); }
    };
    GameStateManager::Instance().FireAction(GameAction::OpenRoleSelect);
    Play("until window 3205; wait 1; tap ConfirmButton; tap RoleSelectConfirm; wait 4.5");
    const Ref<Poker> poker = SceneObject::Create("Poker")->Add<Poker>();
    Play("wait 1; expect state RoleSelect");
    // Once the pokes stop, the walk must still lead to the Terrace. An ending that is tried just
    // once, in a frame already taken, would leave the game in RoleSelect.
    poker->SetEnabled(false);
    Play("until state Terrace within 1");
}

TEST_F(CharacterTest, ChoosingAgainStartsFromTheOwnPetAndKeepsTheMoney) {
    Main::Instance->UserManager->ChangeRole(UserManager::Role::Two);
    Play("set coins 4321; wait 0.1");
    GameStateManager::Instance().FireAction(GameAction::OpenRoleSelect);
    // Confirms the window as it opens, without picking a pet, after the role was changed to Two.
    // The sound shows which pet it starts from.
    Play("until window 3205; wait 1; tap ConfirmButton; tap RoleSelectConfirm; expect sound 3536");
    Play("until state Terrace; expect coins = 4321; expect barn 994201 = 3");
    EXPECT_FALSE(GuideManager::Instance().IsGuiding());
}

TEST_F(CharacterTest, PreviewsOfBothPetsCanStandInAtTheDoor) {
    GameStateManager::Instance().FireAction(GameAction::OpenRoleSelect);
    Play("until window 3205; wait 1");
    DoorAnimatorCtrl& door = *DoorAnimatorCtrl::Get();
    // Creates both previews before the confirmation, so the window can put them at the door.
    door.CreateTuvos();
    Play("tap ConfirmButton");
    SceneObject& window = RoleSelectWindow::Instance->Object();
    // Calls the window's handlers by name, which stands in for its delay and for the player's
    // touch.
    window.SendMessage("DelayToTwoTuvoPlay");
    window.SendMessage("TouchClick");
    Play("wait 0.2; expect sound 3000");
    EXPECT_EQ(door.TwoTuvo->LocalPosition(), Vec3(0));
    EXPECT_TRUE(door.TwoTuvo->Get<Avatar>()->ModelAnimator()->IsIn("roleselect_in"));
    EXPECT_TRUE(door.BigTuvo->Get<Avatar>()->ModelAnimator()->IsIn("roleselect"));

    window.SendMessage("TwoBtnClick");
    Play("until state Terrace; expect native event 1002; expect pref UserManager.UserRole = 902001");
}

TEST_F(CharacterTest, TheOtherPetComesFromTheSecondDayOn) {
    // An account created now is on its first day, so the button gives just a message. Moving the
    // creation back by a day opens the swap. The message has to be gone first, so that it is not
    // taken for an answer to the second tap.
    Main::Instance->UserManager->SetCreateTime(Clock::Now());
    Play("tap ChangeRoleBtn; until text \"明天上线就能召唤Dorvemi哦！\"; until not text \"明天上线\" within 4");
    Main::Instance->UserManager->SetCreateTime(Clock::Now().AddDays(-1));
    Play("tap ChangeRoleBtn; expect not visible ChangeRoleBtn; until pet roleselect; until visible ChangeRoleBtn");
    EXPECT_EQ(Main::Instance->UserManager->GetUserRole(), UserManager::Role::Two);
    Play("tap KitchenBtn; until state Kitchen; expect not visible ChangeRoleBtn");
}

TEST_F(CharacterTest, APokeOrAStrokeDoesNotStopThePetFetchingTheOtherOne) {
    Main::Instance->UserManager->SetCreateTime(Clock::Now().AddDays(-1));
    Play("wait 1; tap ChangeRoleBtn; wait 0.1; tap PetBody; wait 0.1; expect pet roleselect_out");
    Play("swipe PetArmR PetArmL 600; until pet roleselect");
    EXPECT_EQ(Main::Instance->UserManager->GetUserRole(), UserManager::Role::Two);
    // Forgets what was recorded so far, because PetBody was already tapped during the fetch. Sound
    // 3514 must come from the new poke.
    Play("until pet standby_scence within 5; wait 0.5; forget");
    Play("tap PetBody; until pet touch_body within 0.2; expect sound 3514");
}

TEST_F(CharacterTest, APetFetchingTheOtherOneIsSwappedWhenTheRoomChangesOrAWindowHidesIt) {
    Main::Instance->UserManager->SetCreateTime(Clock::Now().AddDays(-1));
    // Leaving the room 0.3 s after the tap cuts the fetch short, and the role must change all the
    // same. The window opened below does the same on the way back to Big.
    Play("wait 1; tap ChangeRoleBtn; wait 0.3; tap KitchenBtn; until state Kitchen; wait 1");
    EXPECT_EQ(Main::Instance->UserManager->GetUserRole(), UserManager::Role::Two);
    Play("tap TerraceBtn; until state Terrace; until visible ChangeRoleBtn within 4; wait 1");
    Play("tap ChangeRoleBtn; wait 0.3; tap CoinRef; until window 3002; wait 3; tap CloseBtn; wait 1");
    EXPECT_EQ(Main::Instance->UserManager->GetUserRole(), UserManager::Role::Big);
    Play("until visible ChangeRoleBtn within 4; tap ChangeRoleBtn; wait 0.3");
    // Copying the model in the middle of a fetch must not stop the live pet from finishing it.
    const Ref<SceneObject> copy = Avatar::CreateFromObject(Pet().Model(), "UI");
    Play("until pet roleselect; wait 0.5");
    EXPECT_EQ(Main::Instance->UserManager->GetUserRole(), UserManager::Role::Two);
}

TEST_F(CharacterTest, CopiesAreCleanAndLeaveTheLivePetAlone) {
    Play("set body 20; wait 0.1");
    const Ref<SceneObject> copy = Avatar::CreateFromObject(Pet().Model(), "UI");
    Wait(0.2);
    CharacterData& parts = *copy->GetInChildren<CharacterData>();
    EXPECT_EQ(parts.HeadRenderer->Materials[2]->GetFloat("_DirtAlpha"), 0);
    // Dirt grows as the meter falls: 20 of body leaves 1 - 20 / 100 = 0.8 on the live pet. The
    // copy shows 0 at the same time, so the two cannot share this material.
    EXPECT_NEAR(Pet().Data()->HeadRenderer->Materials[2]->GetFloat("_DirtAlpha"), 0.8, 0.01);
    EXPECT_EQ(parts.BodyRenderer->Object().Layer, UILayer);
    // The copied skin has to follow the copy's own bones. Bound to the live skeleton, it would
    // move with the other pet.
    EXPECT_TRUE(parts.BodyRenderer->BoneNamed("Body")->IsWithin(*copy));
    EXPECT_EQ(copy->FindDescendant("Jaw")->LocalEuler(), Vec3(0));

    // Destroying the copy must take nothing from the live pet, which still has to react to a poke.
    copy->DestroyNow();
    Play("tap PetBody; until pet touch_body within 0.2");
}

TEST_F(CharacterTest, BonesThatTheCopyLacksAreLeftOut) {
    const Ref<SceneObject> skeleton = SceneObject::Create("Root");
    SceneObject::Create("Head")->SetParent(skeleton);
    const Ref<SmrBoneInfo> mesh = SceneObject::Create("Mesh")->Add<SmrBoneInfo>();
    // Tail has no match in the skeleton. The result closes the gap and keeps the order, so Head
    // moves from index 2 to index 1.
    mesh->BoneInfo = {"Root", "Tail", "Head"};
    const std::vector<Ref<SceneObject>> bones = mesh->FindBones(*skeleton);
    ASSERT_THAT(bones, SizeIs(2));
    EXPECT_EQ(bones[0]->Name, "Root");
    EXPECT_EQ(bones[1]->Name, "Head");
}

TEST_F(CharacterTest, ABuiltCopyThrowsBubblesAndAnUnknownRoleLeavesNothingBehind) {
    // Role 123 does not exist. The second check makes sure that the failed attempt leaves no
    // half-built Avatar in the scene.
    EXPECT_FALSE(Avatar::Create(901001, 123, false, "UI"));
    EXPECT_FALSE(Scenes::Find("Avatar"));

    const Ref<SceneObject> plain = Avatar::Create(901001, 902001, false, "UI");
    const auto& head = plain->GetInChildren<CharacterData>()->HeadRenderer->Materials;
    ASSERT_THAT(head, SizeIs(3));
    // The teeth first, then the fur of the role.
    EXPECT_TRUE(head[0]->Has("_BurshClean") && head[1]->Has("_BurshClean") && !head[2]->Has("_BurshClean"));
    EXPECT_EQ(head[2]->GetColor("Fur"), Color::Hex(0x7cc4ee));
    plain->DestroyNow();

    const Ref<Avatar> avatar = Avatar::Create(901001, 902001, true, "UI")->Get<Avatar>();
    EXPECT_FALSE(avatar->Object().GetInChildren<TuvoSlotController>());
    EXPECT_EQ(avatar->BaseResId(), 901001);
    EXPECT_FALSE(avatar->Object().FindDescendant("shadow(Clone)")->ActiveSelf());
    EXPECT_EQ(avatar->MaterialList.back()->GetColor("_EmissionColor").r, 0.65f);

    int throws = 0;
    // Counts the throws that the animation announces. Playing BubbleLeft once must announce
    // exactly one and then return to the standby state by itself.
    Main::Instance->EventBus->AddListener(EventId::Message_BUBBLE_GAME, [&](const Value&) { ++throws; });
    avatar->SetMovrixControl("MovrixControl/BubbleControl");
    avatar->PlayAnimation("BubbleLeft");
    Wait(2);
    EXPECT_EQ(throws, 1);
    EXPECT_TRUE(avatar->ModelAnimator()->IsIn("bubble_standby"));
}

}  // namespace
}  // namespace tuvo
