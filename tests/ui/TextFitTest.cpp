/*
 * Types two ten-character names into the settings of a new game, one in wide Chinese letters and
 * one in wide Latin ones, and measures the laid-out input box after each.
 */
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/TextInput.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

using TextFitTest = GameFixture;

// The longest name that the settings take, in the widest letters, is written whole beside the pencil, not under it.
TEST_F(TextFitTest, ALongNameInTheSettingsStaysClearOfThePencil) {
    NewGame();
    Play("include steps/open-settings.play");
    for (const char* name : {"胖胖胖胖胖胖胖胖胖胖", "WWWWWWWWWW"}) {
        // Twelve backspaces more than clear the ten characters left by the first round, so the
        // second name does not run on from it.
        Play(
            Format("tap InputRef; type backspace 12; type \"{}\"; type enter; "
                   "wait 0.3",
                   name));
        const Ref<TextInput> input = Scenes::FindShown<TextInput>("InputRef");
        ASSERT_TRUE(input);
        EXPECT_EQ(input->Text(), name);
        const SceneObject& box = input->Object();
        const Label& label = *box.Find("Label")->Get<Label>();
        const std::optional<Rect> labelArea = Widget::BoundsOf(label.Object(), box);
        const std::optional<Rect> pencil = Widget::BoundsOf(*box.Find("Pencil"), box);
        ASSERT_TRUE(labelArea && pencil);
        // Both bounds are relative to the box, so their x values compare directly.
        EXPECT_LE(labelArea->Max().x, pencil->Min().x) << name;
        EXPECT_LE(label.TextSize().x, label.Width() + 0.5f) << name;
    }
}

}  // namespace
}  // namespace tuvo
