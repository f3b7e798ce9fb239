/*
 * Checks the order that DisplayOrder gives to character ids, without booting the game.
 */
#include "album/photo/BuyRoleWindow.h"
#include "core/UserManager.h"

namespace tuvo {
namespace {

TEST(BuyRoleWindow, TheOwnPetComesFirstThenTheOthersById) {
    // Listed in descending order, so that merely moving the own pet to the front would fail.
    const std::vector<int> ids{3001, 2001, 1001};
    EXPECT_EQ(BuyRoleWindow::DisplayOrder(static_cast<int>(UserManager::Role::Two), ids),
              (std::vector<int>{2001, 1001, 3001}));
    EXPECT_EQ(BuyRoleWindow::DisplayOrder(static_cast<int>(UserManager::Role::Big), ids),
              (std::vector<int>{1001, 2001, 3001}));
}

}  // namespace
}  // namespace tuvo
