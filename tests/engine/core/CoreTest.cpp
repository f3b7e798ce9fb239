/*
 * Checks the basic types the engine rests on: references, events, argument lists, dates,
 * rotations, wrapping and text. The tests share only the small Counter, which records calls made
 * through references and events. Most of the cases sit at an edge, such as a dead target, the last
 * day of a month, a vertical direction or a damaged byte.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"

namespace engine {
namespace {

// Deriving from Tracked is what lets a Ref or an event notice that the object has gone.
struct Counter : Tracked {
    int calls = 0;
    void Count() { ++calls; }
    void Add(int amount) { calls += amount; }
};

TEST(Ref, ReadsAsNullAndThrowsOnceItsTargetIsGone) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = counter.get();
    EXPECT_EQ(ref->calls, 0);
    counter.reset();
    // A Ref does not keep its target alive. Testing it after the target's end is allowed, while
    // using it throws instead of reading freed memory.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THROW(ref->Count(), std::logic_error);
}

TEST(Event, KnowsListenersByOwnerAndMethodAndSkipsDeadOnes) {
    Counter kept;
    auto gone = std::make_unique<Counter>();
    Event<int> event;
    event.Add({&kept, &Counter::Add});
    event.Add({&kept, &Counter::Add});
    event.Add({&kept, &Counter::Count});
    event.Add({gone.get(), &Counter::Add});
    gone.reset();
    event(10);
    // The second Add is a duplicate and is dropped, and the listener that is gone is passed over:
    // 10 from Add and 1 from Count make 11. Count takes no parameter, so a listener may ignore the
    // event's value.
    EXPECT_EQ(kept.calls, 11);
    event.Remove({&kept, &Counter::Add});
    event(10);
    EXPECT_EQ(kept.calls, 12);
}

TEST(Args, AreStrictAboutTypesButNotAboutLength) {
    const Args args{"text", DateKind::Local, nullptr};
    EXPECT_EQ(args[0].As<std::string>(), "text");
    // An enum is passed as its number and can be read as an int.
    EXPECT_EQ(args[1].As<int>(), 2);
    EXPECT_EQ(args[2].Or(5), 5);
    // An index past the end reads like a null argument and gives the fallback, whereas a present
    // value of the wrong type throws.
    EXPECT_EQ(args[9].Or(5), 5);
    EXPECT_THROW(args[0].Or(5), std::invalid_argument);
}

TEST(DateTime, FollowsTheCalendarAndStopsAtItsEnds) {
    const DateTime leap = DateTime::From(2028, 1, 31, 23, 59, 58);
    // February 2028 has no 31st, so the day is cut to the 29th and the time of day stays.
    EXPECT_EQ(leap.AddMonths(1).ToString("yyyy-MM-dd HH:mm:ss"), "2028-02-29 23:59:58");
    EXPECT_EQ(leap.AddSeconds(2).DayOfYear(), 32);
    EXPECT_EQ(leap.DayOfWeek(), 1);
    // Sums beyond the calendar stop at its ends instead of overflowing.
    EXPECT_EQ(leap + TimeSpan::Max(), DateTime::Max());
    EXPECT_EQ(leap + TimeSpan::Min(), DateTime::Min());
    EXPECT_EQ(DateTime::Max().ToIso(), "9999-12-31T23:59:59.9999999");
    for (const char* bad : {"", "2030-02-30", "2030-01-07T25:00:00", "2030-01-07T09:00:00x"}) {
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    }
}

TEST(DateTime, ConvertsByTheOffsetOfTheInstant) {
    // Fixes the zone by rule, so the result does not depend on the machine; tzset makes the C
    // library read the variable again. The offset is one hour in winter and two in summer, and the
    // two dates cover both.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    for (const auto& [utc, local] : {std::pair{"2030-01-07T08:00:00Z", "2030-01-07T09:00:00+01:00"},
                                     {"2030-07-07T07:00:00.5Z", "2030-07-07T09:00:00.5+02:00"}}) {
        EXPECT_EQ(DateTime::ParseIso(utc)->ToLocal().ToIso(), local);
        EXPECT_EQ(DateTime::ParseIso(local)->ToUtc().ToIso(), utc);
    }
}

TEST(Math, TurnsLeftHandedAndReadsEulerAnglesBack) {
    // A quarter turn about y takes forward to the right, and one about x tips it downwards; a
    // right-handed convention would flip the signs.
    EXPECT_NEAR((FromEuler({0, 90, 0}) * Vec3(0, 0, 1)).x, 1, 1e-5);
    EXPECT_NEAR((FromEuler({90, 0, 0}) * Vec3(0, 0, 1)).y, -1, 1e-5);
    // At a pitch of 90 yaw and roll turn about the same line, so many triples describe the
    // rotation; the one with no roll is expected. 300 and 350 show that angles come back within 0
    // to 360, not as negatives.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 0, 350), Vec3(90, 40, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f) << ToText(angles);
    }
    // Straight down is parallel to the up axis, so no sideways direction can be derived from the
    // two and LookRotation has to pick one.
    for (const Vec3& forward : {Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(0, 0.6f, -0.8f)}) {
        EXPECT_LT(glm::distance(LookRotation(forward) * Vec3(0, 0, 1), forward), 1e-4f) << ToText(forward);
    }
}

// Just short of a multiple of the length, as a looping clip's time comes after an hour of frames, is still in range.
TEST(Math, RepeatStaysWithinTheLength) {
    for (const float length : {0.7f, 1.1f, 2.5f}) {
        for (int turns = 1; turns < 20000; ++turns) {
            // The quotient can round up to the whole number of turns, and subtracting that many
            // lengths would then give a value below zero.
            const float value = std::nextafter(static_cast<float>(turns) * length, 0.f);
            const float wrapped = Repeat(value, length);
            ASSERT_TRUE(wrapped >= 0 && wrapped < length) << value << " in " << length << " is " << wrapped;
        }
    }
    EXPECT_FLOAT_EQ(Repeat(-0.25f, 2), 1.75f);
    EXPECT_FLOAT_EQ(Repeat(5.5f, 2), 1.5f);
    // Adding 2 to the smallest negative float rounds to 2 itself, which is outside the range, so 0
    // is expected.
    EXPECT_EQ(Repeat(std::nextafter(0.f, -1.f), 2), 0);
}

TEST(Strings, Utf8SurvivesTheRoundTripAndBadBytesDoNotEatTheRest) {
    // The four characters take one, two, three and four bytes.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé河🦛")), "aé河🦛");
    // The first two bytes begin a three-byte character that never ends. They become one
    // replacement mark, and the letter after them survives. The literal is split because the hex
    // escape would otherwise take in the "a".
    EXPECT_EQ(DecodeUtf8("\xE6\xB2"
                         "a\xFF"),
              U"\uFFFDa\uFFFD");
}

TEST(Strings, ANumberIsTheWholeTextAndFinite) {
    EXPECT_EQ(ParseDouble(" +12.5 "), 12.5);
    EXPECT_EQ(ParseInt("-3"), -3);
    // 1e999 overflows to infinity and is refused like a written one; so are hexadecimal and
    // trailing letters, which the C parser accepts in whole or in part.
    for (const char* bad : {"nan", "inf", "-infinity", "1e999", "12abc", "", "0x10"}) {
        EXPECT_FALSE(ParseDouble(bad)) << bad;
    }
}

}  // namespace
}  // namespace engine
