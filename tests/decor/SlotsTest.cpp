/*
 * Checks how the slot controllers put clothes on the pet and furniture in the rooms. Most tests
 * store an outfit through Wear or hand an item straight to a controller, then look at the
 * renderers and scene objects that result. A Ref taken before a change serves as a probe: it turns
 * false once its object is destroyed, which tells a rebuilt piece from one left alone.
 */
#include "DecorFixture.h"
#include "decor/rooms/RoomSlotControllers.h"
#include "decor/slots/ClothingSlotItems.h"
#include "decor/slots/PrefabSlotItem.h"
#include "decor/slots/RoomPrefabSlotItem.h"
#include "decor/slots/TuvoSlotController.h"
#include "engine/render/ModelRenderer.h"
#include "pet/CharacterController.h"
#include "pet/CharacterData.h"
#include "pet/touch/SceneTouchHandler.h"

namespace tuvo {
namespace {

using Category = WardrobeItemCategory;

class SlotsTest : public DecorFixture {
protected:
    static TuvoSlotController& Pet() { return *Main::Instance->TuvoCharacter->TuvoSlotController; }
    static CharacterData& Parts() { return *Pet().CharacterData; }
    // The model of a category that is on the pet; negative for none.
    static int Showing(Category* category) { return Pet().ShownItem(category)->SlotItem->Id; }
    // Replaces the stored items with just these and dresses the pet from them; an empty list
    // leaves what the game itself puts on.
    static void Wear(std::vector<int> ids) {
        Restore({{}, std::move(ids), {}});
        Wardrobe().UpdateEnableItems();
    }
};

TEST_F(SlotsTest, ACostumeGivesWayWhileAGarmentIsTriedOn) {
    Wear({Hero});
    EXPECT_EQ(Showing(Category::Dress), 9150401);
    // Held across the next update: it would turn false if the costume were taken off and put on
    // again, even with an equal one.
    const Ref<ModelRenderer> cape = Parts().TieRenderer;
    Wardrobe().UpdateEnableItems();
    EXPECT_TRUE(cape) << "an unchanged outfit is not rebuilt";

    // Trying on a single garment takes the whole costume off, its cape and its dress included,
    // while something is still shown on the head.
    Wardrobe().SetItem(Clothes().FindItem(9101012));
    EXPECT_FALSE(cape);
    EXPECT_LT(Showing(Category::Dress), 0);
    EXPECT_EQ(Parts().HeadWearRenderer->Materials.size(), 2u);

    // The garment was tried on but not stored, so leaving the editor brings the costume's tie
    // back.
    Wardrobe().OnEditExit();
    EXPECT_FALSE(Parts().HeadWearRenderer);
    EXPECT_EQ(Showing(Category::Tie), 9140401);
}

TEST_F(SlotsTest, AnOutingAndAPartyChangeThePetOnlyForTheirTime) {
    Wear({Cap});
    // For the outing the cap goes and an item the outfit does not contain appears at the neck; the
    // end of it must take that item away again.
    Pet().OnTravelStart();
    EXPECT_EQ(Showing(Category::Tie), 9101248);
    EXPECT_FALSE(Parts().HeadWearRenderer);
    Pet().OnTravelEnd();
    EXPECT_FALSE(Parts().TieRenderer);

    Pet().OnLevelEnter();
    // A level draws the pet among the interface, so its clothes must change layer too, and both
    // layer and position must be as before afterwards.
    EXPECT_EQ(Parts().HeadWearRenderer->Object().Layer, UILayer);
    Pet().OnLevelExit();
    EXPECT_EQ(Parts().HeadWearRenderer->Object().Layer, LayerNamed("Player"));
    EXPECT_EQ(Pet().Object().Position(), Vec3(0));
}

TEST_F(SlotsTest, DirtShowsOnFurAndClothesButNotOnTheEyes) {
    Wear({Shirt});
    Play("set body 25; wait 0.1");
    for (const auto& material : {Parts().HeadRenderer->Materials[2], Parts().BodyRenderer->Materials[0]}) {
        // A body value of 25 is expected to show as dirt of 0.75, that is 1 - 25 / 100.
        EXPECT_NEAR(material->GetFloat("_DirtAlpha"), 0.75, 0.01);
    }
    EXPECT_EQ(Parts().LeftEyeRenderer->Materials[0]->GetFloat("_DirtAlpha"), 0);

    // Four different values, so that a mix-up shows: the second must reach the first head material
    // and the third the second one.
    Pet().UpdateTeethDirt(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_FLOAT_EQ(Parts().HeadRenderer->Materials[0]->GetFloat("_BurshClean"), 0.4f);
    EXPECT_FLOAT_EQ(Parts().HeadRenderer->Materials[1]->GetFloat("_PickClean"), 0.6f);
}

TEST_F(SlotsTest, ASecondPotionShowsForItsFullTime) {
    Pet().PlayEatEffect(400102);
    Play("expect sound 2008; wait 1.5");
    Pet().PlayEatEffect(400103);
    // The second potion has now run 1.5 seconds. Had the first one's ending hidden it, or cut its
    // time short, it would be gone already; 0.7 seconds later, at 2.2, it must be over.
    Wait(1.5);
    EXPECT_FALSE(Pet().Object().Find("6001(Clone)")->ActiveSelf());
    EXPECT_TRUE(Pet().Object().Find("6002(Clone)")->ActiveSelf());
    Wait(0.7);
    EXPECT_FALSE(Pet().Object().Find("6002(Clone)")->ActiveSelf());
}

TEST_F(SlotsTest, AMissingGarmentLeavesThePetBare) {
    Wear({Cap, Shirt});
    // Slot item 7 has no model to load. Each of the two updates must report one fault, and the cap
    // and shirt worn before must not stay on.
    Pet().UpdateItem(std::make_shared<WardrobeItem>(Category::Headwear, nullptr, std::make_shared<HeadwearSlotItem>(7)),
                     false);
    Pet().UpdateItem(std::make_shared<WardrobeItem>(Category::Dress, nullptr, std::make_shared<DressSlotItem>(7)),
                     false);

    EXPECT_EQ(Log::TakeFaults().size(), 2u);
    EXPECT_FALSE(Parts().HeadWearRenderer);
    // The body falls back to the plain fur and does not vanish with the shirt.
    EXPECT_EQ(Parts().BodyRenderer->Object().Name, "901001(Clone)");
}

TEST_F(SlotsTest, TheSecondPetWearsItsOwnFurAllOverWhateverWasStored) {
    Main::Instance->UserManager->ChangeRole(UserManager::Role::Two);
    // Both an empty store and one that names the first pet's fur must end with 902001 worn and
    // 901001 merely ready.
    for (const std::vector<int>& stored : {std::vector<int>{}, std::vector<int>{901001}}) {
        Wear(stored);
        EXPECT_EQ(StateOf(902001), AddOnItemState::Enabled);
        EXPECT_EQ(StateOf(901001), AddOnItemState::Ready);
        EXPECT_EQ(Parts().BodyRenderer->Object().Name, "902001(Clone)");
    }
}

TEST_F(SlotsTest, AnUnknownBoneDisturbsNoOther) {
    // The unknown bone comes first in the model, so a binding that gave up there, or shifted the
    // bones after it, would miss Head.
    Resources::AddFile("odd", R"(<model><ball bone="Antler" size="1"/><ball bone="Head" size="1"/></model>)");
    const Ref<SceneObject> garment = Resources::Instantiate("odd");
    TuvoSlotController::BindPrefab(*garment, Pet().Object(), true);
    EXPECT_EQ(garment->Get<ModelRenderer>()->BoneNamed("Head"), Pet().Object().FindDescendant("Head"));
}

TEST_F(SlotsTest, ANameIsSoughtAmongTheChildrenBeforeTheirDescendants) {
    // The tree is Root with children First and Tip; First holds another Tip and a Leaf with a
    // Knot, and the outer Tip holds a Knot too.
    const Ref<SceneObject> root = SceneObject::Create("Root");
    const Ref<SceneObject> first = SceneObject::Create("First", root);
    const Ref<SceneObject> deep = SceneObject::Create("Tip", first);
    const Ref<SceneObject> near = SceneObject::Create("Tip", root);
    SceneObject::Create("Knot", near);
    const Ref<SceneObject> inFirst = SceneObject::Create("Knot", SceneObject::Create("Leaf", first));
    EXPECT_EQ(TuvoSlotController::FindChildByName(*root, "Tip"), near);
    EXPECT_EQ(TuvoSlotController::FindChildByName(*first, "Tip"), deep);
    // No child of Root is called Knot, so the search enters the children in order and finds the
    // one three levels down in First before the one two levels down in Tip.
    EXPECT_EQ(TuvoSlotController::FindChildByName(*root, "Knot"), inFirst);
    // The object the search starts from is not itself a match.
    EXPECT_FALSE(TuvoSlotController::FindChildByName(*root, "Root"));
}

TEST_F(SlotsTest, ARigidPieceReplacesTheOneInItsFrame) {
    const Ref<SceneObject> frame = SceneObject::Create("Frame");
    const PrefabSlotItem slot(Cap);
    const Ref<SceneObject> piece = slot.UpdateSlot(frame, nullptr, *Clothes().FindItem(Cap));
    EXPECT_EQ(piece->Parent(), frame);
    // The default headwear has no piece to show, so the result is empty, yet the old piece handed
    // in must still be destroyed.
    EXPECT_FALSE(slot.UpdateSlot(frame, piece, *Category::Headwear->DefaultItem));
    EXPECT_FALSE(piece);
}

TEST_F(SlotsTest, FurnitureThatFailsToLoadLeavesTheOldPieceToBeReplacedLater) {
    CommonRoomSlotController& room = *CommonRoomSlotController::CurrentSlotController;
    RoomItemCategory* rugs = RoomItemCategory::TerraceRug;
    const Ref<SceneObject> oldRug = room.GetGameObjectByRoomItem(rugs->DefaultItem);

    room.CheckAndUpdateItem(std::make_shared<RoomItem>(rugs, nullptr, std::make_shared<RoomPrefabSlotItem>(7)));
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
    // A failed load must not clear the slot: the old rug stays, and the controller still knows it
    // well enough to remove it in the next update.
    EXPECT_TRUE(oldRug);

    room.UpdateItems(
        {{rugs, Furniture().FindItem(9213302)}, {RoomItemCategory::BedroomBed, Furniture().FindItem(CloudBed)}});
    EXPECT_FALSE(oldRug);
    EXPECT_TRUE(room.GetGameObjectByRoomItem(Furniture().FindItem(9213302)));
    // The bed came in the same update but is not for this room, so it is passed over without
    // hindering the rug.
    EXPECT_FALSE(room.GetGameObjectByRoomItem(Furniture().FindItem(CloudBed)));
}

TEST_F(SlotsTest, ARoomThatHasNotBegunShowsOnlyTheLastChangeItWasSent) {
    const Ref<KitchenSlotController> kitchen = SceneObject::Create("Decoration")->Add<KitchenSlotController>();
    const auto wall = [](int id) { return Furnishing{{RoomItemCategory::KitchenWall, Furniture().FindItem(id)}}; };
    // Both changes arrive before the new component has had a frame, so nothing may be built yet
    // and the second must take the place of the first.
    kitchen->UpdateItems(wall(9224402));
    kitchen->UpdateItems(wall(9224403));
    EXPECT_FALSE(kitchen->GetGameObjectByRoomItem(Furniture().FindItem(9224403)));

    Wait(0.1);
    EXPECT_TRUE(kitchen->GetGameObjectByRoomItem(Furniture().FindItem(9224403)));
    EXPECT_FALSE(kitchen->GetGameObjectByRoomItem(Furniture().FindItem(9224402)));
    // The change named a wall and no table, so the room does not add the default table by itself.
    EXPECT_FALSE(kitchen->GetGameObjectByRoomItem(RoomItemCategory::KitchenTable->DefaultItem));
}

TEST_F(SlotsTest, OnlyALampIsGivenALightSwitch) {
    const Ref<SceneObject> piece = SceneObject::Create("Piece");
    RoomPrefabSlotItem::SetBoxCollider(*piece, *RoomItemCategory::BedroomBed->DefaultItem);
    EXPECT_FALSE(piece->Get<SceneTouchHandler>());
    // The same object is used again, so the handler found below can come only from the lamp's
    // call.
    RoomPrefabSlotItem::SetBoxCollider(*piece, *RoomItemCategory::BedroomLamp->DefaultItem);
    EXPECT_EQ(piece->Get<SceneTouchHandler>()->Action, GameAction::SwitchLight);
}

}  // namespace
}  // namespace tuvo
