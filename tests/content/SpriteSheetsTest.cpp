// Every sprite of content/, which may show the game's own models.

#include <set>

#include "engine/core/Log.h"
#include "engine/sprites/Bitmap.h"
#include "engine/sprites/SpriteLibrary.h"
#include "engine/sprites/SpritePainter.h"

namespace tuvo {
namespace {

TEST(SpriteSheets, EverySpriteShowsSomethingAndHasItsNameToItself) {
    std::set<std::pair<std::string, std::string>> names;
    for (const SpriteInfo* sprite : SpriteLibrary::All()) {
        // The second part of the result is false when the pair is already there. Names must be
        // unique only within an atlas, so two atlases may share one.
        EXPECT_TRUE(names.emplace(sprite->Atlas, sprite->Name).second) << sprite->Name;
        Log::Guard(sprite->Name, [&] {
            // The scale is 32 divided by the sprite's width.
            EXPECT_GT(PaintSprite(*sprite, 32 / sprite->Size.x).VisibleArea().width, 0) << sprite->Name;
        });
    }
    // Without this, an empty library would pass.
    EXPECT_FALSE(names.empty());
    EXPECT_EQ(Log::TakeFaults(), std::vector<std::string>());
}

}  // namespace
}  // namespace tuvo
