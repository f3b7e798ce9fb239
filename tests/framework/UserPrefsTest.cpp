/*
 * Checks that preferences stored as text come back through typed getters, that delayed saves are
 * merged, and that an app session is recognised across runs. The fixture empties the store and
 * simulates the clock before each test, so time passes by skipping it rather than by waiting. The
 * save test watches the request flag of the shared KeyValueStore, and a second AppSession object
 * stands for the next run.
 */
#include "framework/UserPrefs.h"

#include <gmock/gmock.h>

#include "engine/storage/KeyValueStore.h"
#include "framework/AppSession.h"
#include "framework/EventBus.h"
#include "framework/threading/Looper.h"
#include "framework/threading/MainThread.h"

namespace tuvo {
namespace {

using testing::ElementsAre;

class UserPrefsTest : public testing::Test {
protected:
    void SetUp() override {
        // POSIX offsets count westward, so CST-8 means eight hours ahead of UTC; the ticks and ISO
        // texts expected below depend on it.
        setenv("TZ", "CST-8", 1);
        tzset();
        Clock::Simulate(DateTime::From(2030, 1, 7));
        UserPrefs::Clear();
        // Committing after the clear leaves no save pending, so IsSaveRequested later reflects the
        // test's own calls.
        KeyValueStore::Instance().Commit();
    }
};

TEST_F(UserPrefsTest, UnreadableValuesGiveTheFallback) {
    for (const char* text : {"", "1.5x", "<bad", "PGJhZA==", "+-5"}) {
        UserPrefs::SetString("k", text);
        EXPECT_EQ(UserPrefs::GetLong("k", 3), 3) << text;
        EXPECT_EQ(UserPrefs::GetDouble("k", 3), 3) << text;
        EXPECT_EQ(UserPrefs::GetDateTime("k", DateTime::Max()), DateTime::Max()) << text;
        EXPECT_THAT(UserPrefs::GetXml("k", std::vector{3}), ElementsAre(3)) << text;
        EXPECT_THAT(UserPrefs::GetJson("k", std::vector{3}), ElementsAre(3)) << text;
    }
    // Surrounding white space and one plus sign are accepted, while a trailing letter or two signs
    // spoil the whole text.
    UserPrefs::SetString("k", "\v+42\f");
    EXPECT_EQ(UserPrefs::GetLong("k", 3), 42);
    // Twenty-one digits exceed 64 bits, so no previous value is reported, yet the new one is still
    // written.
    UserPrefs::SetString("k", "123456789012345678901");
    EXPECT_EQ(UserPrefs::SetLongAndReturnPrevious("k", -42), std::nullopt);
    EXPECT_EQ(UserPrefs::SetLongAndReturnPrevious("k", 0), -42);
    UserPrefs::SetInt("flag", -1);
    EXPECT_FALSE(UserPrefs::GetBool("flag", true));
}

TEST_F(UserPrefsTest, DatesKeepTheirInstantAndKind) {
    const DateTime local = DateTime::From(1970, 1, 1, 8, 0, 0, DateKind::Local);
    UserPrefs::SetDateTimeDirect("k", local);
    // 08:00 local is midnight UTC, 621355968000000000 ticks, and a local date also sets the sign
    // bit: -2^63 + 621355968000000000.
    EXPECT_EQ(UserPrefs::GetString("k"), "-8602016068854775808");
    EXPECT_EQ(UserPrefs::GetDateTime("k").ToIso(), local.ToIso());

    UserPrefs::SetDateTime("k", local);
    // A UTC date sets bit 62 instead: 2^62 + 621355968000000000.
    EXPECT_EQ(UserPrefs::GetString("k"), "5233041986427387904");
    EXPECT_EQ(UserPrefs::GetDateTime("k").ToIso(), "1970-01-01T00:00:00Z");

    // In a zone east of Greenwich its UTC instant lies before the calendar.
    UserPrefs::SetDateTimeDirect("k", {0, DateKind::Local});
    // The result is held at the calendar's start; the fallback is not used, because the stored
    // text itself is readable.
    EXPECT_EQ(UserPrefs::GetDateTime("k", local), DateTime::Min());
}

TEST_F(UserPrefsTest, CollectionsTellEmptyFromMissing) {
    EXPECT_THAT(UserPrefs::GetCollectionAsList("k", {"none"}), ElementsAre("none"));
    // No items and one empty item must be stored differently, or one would come back as the other.
    for (const UserPrefs::Strings& items : {UserPrefs::Strings{}, {""}, {"a", ""}, {"a", "b", "c"}}) {
        UserPrefs::SetCollection("k", items);
        EXPECT_EQ(UserPrefs::GetCollectionAsList("k", {"none"}), items);
    }
    EXPECT_EQ(UserPrefs::GetCollectionAsStack("k").top(), "c");
    EXPECT_EQ(UserPrefs::GetCollectionAsQueue("k").front(), "a");
}

TEST_F(UserPrefsTest, HashNoticesAnAlteredValue) {
    UserPrefs::SetHash("coins", "a", "bc");
    EXPECT_EQ(UserPrefs::GetString("Y29pbnM="), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_TRUE(UserPrefs::CheckHash("coins", "a", "bc"));
    EXPECT_FALSE(UserPrefs::CheckHash("coins", "b", "bc"));
}

TEST_F(UserPrefsTest, DelayedSavesMergeOnlyWithAnExecutor) {
    {
        MainThread executor;
        UserPrefs::MainExecutor = executor;
        UserPrefs::SaveDelayed();
        UserPrefs::SaveDelayed();
        EXPECT_FALSE(KeyValueStore::Instance().IsSaveRequested());
        Clock::Skip(TimeSpan::FromSeconds(2));
        EXPECT_EQ(Looper::ThreadInstance()->LoopOnce(), 1);
        EXPECT_TRUE(KeyValueStore::Instance().IsSaveRequested());
    }
    KeyValueStore::Instance().Commit();
    // The executor went away with its block, so the save is requested at once instead of waiting
    // for a loop.
    UserPrefs::SaveDelayed();
    EXPECT_TRUE(KeyValueStore::Instance().IsSaveRequested());
}

TEST_F(UserPrefsTest, AppSessionEndsAfterAPauseOfMoreThanThreeMinutes) {
    EventBus bus;
    std::vector<double> ended;
    bus.AddListener(EventId::NEW_SESSION,
                    [&](const Value& span) { ended.push_back(span.As<TimeSpan>().TotalSeconds()); });
    AppSession first;
    first.EventBus = &bus;
    first.Init();
    EXPECT_TRUE(first.FirstStart);
    // Exactly 180 seconds does not end the session, nor does a clock set back by 600; 181 does.
    for (double pause : {180, -600, 181}) {
        Clock::Skip(TimeSpan::FromSeconds(1000));
        first.OnAppPause();
        Clock::Skip(TimeSpan::FromSeconds(pause));
        first.OnAppResume();
    }
    // The span runs to the start of the fatal pause, so its 181 seconds are not counted.
    EXPECT_THAT(ended, ElementsAre(3000 + 180 - 600));

    first.OnAppPause();
    Clock::Skip(TimeSpan::FromHours(1));
    AppSession nextRun;
    nextRun.EventBus = &bus;
    nextRun.Init();
    EXPECT_FALSE(nextRun.FirstStart);
    EXPECT_EQ(nextRun.SessionId, 2);
    EXPECT_EQ(nextRun.PauseDuration, TimeSpan::FromHours(1));
}

}  // namespace
}  // namespace tuvo
