#include "engine/sprites/PictureFiles.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/text/Fonts.h"

namespace engine {
namespace {

// The stand-in server draws the picture book's pages on its own threads while the game draws its letters.
TEST(PictureFiles, PicturesAndLettersAreMadeOnTwoThreadsAtOnce) {
    constexpr int Rounds = 400;
    const std::string page =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="8"><rect width="12" height="8"/></svg>)";
    std::thread pages([&] {
        for (int round = 0; round < Rounds; ++round) EXPECT_EQ(PictureFiles::DrawSvg(page).Width, 12);
    });
    for (int round = 0; round < Rounds; ++round)
        EXPECT_FALSE(Fonts::RenderGlyph(U'A' + round % 26, 20, 0).Picture.Empty());
    pages.join();
}

}  // namespace
}  // namespace engine
