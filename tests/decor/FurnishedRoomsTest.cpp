/*
 * Puts stored furniture and clothes into the game, walks through the rooms with driver scripts and
 * checks what the camera draws and what answers a touch. Furnish must come before Enter, so that a
 * room is looked at with the chosen pieces in place.
 */
#include "DecorFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace tuvo {
namespace {

class FurnishedRoomsTest : public DecorFixture {
protected:
    // Collects the main camera's whole picture anew at each call, so the count belongs to the
    // frame reached last.
    static int TrianglesOnScreen() { return Camera::Main()->Collect(Camera::Main()->PixelRect()).TriangleCount(); }
    void Enter(std::string_view room) { Play(Format("tap {0}Btn; until state {0}; wait 1", room)); }
    static void Furnish(std::vector<int> ids) {
        // Restoring changes what is stored; the two updates then carry it over to the room and to
        // the pet.
        Restore({{}, std::move(ids), {}});
        Decorator().UpdateEnableItems();
        Wardrobe().UpdateEnableItems();
    }
};

TEST_F(FurnishedRoomsTest, TheMostOrnateRoomsAndClothesKeepToTheTriangleBudget) {
    Furnish({9101006, 9101108, 9101207, 9101308, 9213103, 9213203, 9213302, 9213403, 9213503, 9224103, 9224203, 9235102,
             9235202, 9235302, 9235403, 9246102, 9246203, 9246403});
    int most = 0;
    for (const char* room : {"Kitchen", "Bedroom", "Terrace", "Bathroom"}) {
        Enter(room);
        EXPECT_LE(TrianglesOnScreen(), DrawList::TriangleBudget) << room;
        most = std::max(most, TrianglesOnScreen());
    }
    // The lower bound keeps the first check from passing on empty rooms: were the budget 1000, the
    // fullest room would need more than 750.
    EXPECT_GT(most, DrawList::TriangleBudget * 3 / 4) << "the rooms are coarser than they need be";
}

TEST_F(FurnishedRoomsTest, EveryToiletBasinAndLampAnswersATouch) {
    Play("set level 20");
    for (const int style : {1, 2, 3}) {
        // Style 2, for example, gives toilet 9235202, basin 9235402 and lamp 9246302.
        const int toilet = 9235200 + style, basin = 9235400 + style, lamp = 9246300 + style;
        Furnish({toilet, basin, lamp, 9246100 + style});
        Enter("Bedroom");
        Play(Format("tap {}; until native event 1054", lamp));
        Enter("Bathroom");
        Play(Format("expect touchable {}; expect touchable {}", toilet, basin));
        Play("tap 70,720; until pet standby_surprise; tap 580,590; until window 3203");
        Play("wait 0.5; tap BackBtn; until state Bathroom; wait 1");
    }
}

}  // namespace
}  // namespace tuvo
