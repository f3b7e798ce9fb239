#include "net/TakenOnce.h"

#include <gmock/gmock.h>

#include "engine/storage/KeyValueStore.h"
#include "framework/UserPrefs.h"

namespace tuvo {
namespace {

using testing::ElementsAre;

class TakenOnceTest : public testing::Test {
protected:
    void SetUp() override {
        UserPrefs::Clear();
        KeyValueStore::Instance().Commit();
    }

    TakenOnce Taken{"Taken", 3};
};

// Two eggs of one friend in one second are two, handed out again they are none, and a third one later is one more.
TEST_F(TakenOnceTest, EachIsTakenOnceAndTheSameTwiceInOneAnswerIsTwo) {
    EXPECT_THAT(Taken.Take({"egg", "egg", "flower"}), ElementsAre(true, true, true));
    EXPECT_THAT(Taken.Take({"flower", "egg", "egg"}), ElementsAre(false, false, false));
    EXPECT_THAT(Taken.Take({"egg"}), ElementsAre(false));
    EXPECT_THAT(Taken.Take({"egg", "egg", "egg", "follow"}), ElementsAre(false, false, true, true));
    EXPECT_THAT(Taken.Take({}), ElementsAre());
}

// The ones taken or seen last are remembered, and a store that cannot be read remembers nothing.
TEST_F(TakenOnceTest, RemembersTheLastOnesAndStartsAfreshOnGarbage) {
    Taken.Take({"a", "b", "c"});
    Taken.Take({"a"});
    Taken.Take({"d"});
    EXPECT_THAT(Taken.Take({"a", "b", "c", "d"}), ElementsAre(false, true, false, false));
    UserPrefs::SetString(Taken.Key(), "\xff<&%s");
    EXPECT_THAT(Taken.Take({"a"}), ElementsAre(true));
}

}  // namespace
}  // namespace tuvo
