/*
 * Pins down the edge cases of the string, encoding, collection and scene helpers: which input is
 * refused, what counts as blank or equal, and what an empty entry does. The first tests work on
 * plain values. The last one builds scene objects, looks a component up through its singleton
 * accessor and calls a method on it by name.
 */
#include <gmock/gmock.h>

#include "engine/scene/Frame.h"
#include "framework/SingletonBehaviour.h"
#include "framework/util/CollectionUtils.h"
#include "framework/util/EncryptUtils.h"
#include "framework/util/InvokeUtils.h"
#include "framework/util/Pair.h"
#include "framework/util/SceneObjectUtils.h"
#include "framework/util/StringUtils.h"

namespace tuvo {
namespace {

using testing::ElementsAre;

TEST(StringUtilsTest, SplitRespectsQuotesAndEmptyTokens) {
    using StringUtils::Split;
    // Without trimming or dropping, n separators give n + 1 tokens: three commas, four tokens.
    EXPECT_THAT(Split("a,,b,", ",", false, false), ElementsAre("a", "", "b", ""));
    // The ideographic space is trimmed to nothing, and the empty token is then dropped.
    EXPECT_THAT(Split(" a ;\u3000; b ", ";", true, true), ElementsAre("a", "b"));
    // The last argument holds opening and closing characters in pairs, which may nest. That is why
    // a lone opening bracket is refused below.
    EXPECT_THAT(Split("x(a,(b,c)),d", ",", false, false, "[]()"), ElementsAre("x(a,(b,c))", "d"));
    EXPECT_THAT(StringUtils::CommaDelimitedListToStringList(R"("a,b",c)"), ElementsAre(R"("a,b")", "c"));
    EXPECT_THROW(Split("a", ",", false, false, "("), ArgumentError);
}

TEST(StringUtilsTest, EveryKindOfBlankIsNoText) {
    for (const char* blank : {"   ", "\t\v\f", "\u3000", "\u00a0", "\u2003", "\u200a\u202f", "\u205f", "\u2028"}) {
        EXPECT_FALSE(StringUtils::HasText(blank)) << blank;
        EXPECT_TRUE(StringUtils::HasLength(blank));
    }
    // A zero-width space shows nothing, but is not white space.
    EXPECT_TRUE(StringUtils::HasText("\u200b"));
    EXPECT_EQ(StringUtils::Trim("\u2002豆豆\u2009"), "豆豆");
}

TEST(StringUtilsTest, CountsReadBack) {
    std::string value;
    int count = 0;
    for (int written : {1, 3}) {
        EXPECT_TRUE(StringUtils::TryParsingCombinedStringWithCount(
            StringUtils::CombineStringWithCount("apple", written), value, count));
        EXPECT_EQ(count, written);
    }
    // A count that is no number fails the parse, but the name before the equals sign is still
    // handed out.
    EXPECT_FALSE(StringUtils::TryParsingCombinedStringWithCount("pear=x", value, count));
    EXPECT_EQ(value, "pear");
    // The equals sign separates name and count, so a name containing one could not be read back.
    EXPECT_THROW(StringUtils::CombineStringWithCount("a=b", 1), ArgumentError);
}

TEST(EncryptUtilsTest, Base64IsStrict) {
    EXPECT_EQ(EncryptUtils::Base64Encrypt("1000"), "MTAwMA==");
    // These inputs cover two, one and no padding characters; the last is six bytes in UTF-8.
    for (const char* text : {"", "a", "ab", "金币"}) {
        EXPECT_EQ(EncryptUtils::Base64Decrypt(EncryptUtils::Base64Encrypt(text)), text);
    }
    // Missing, surplus, early or lone padding is refused, as is a character outside the alphabet.
    for (const char* text : {"MA", "M===", "MA==MA==", "MA=A", "M!A=", "===="}) {
        EXPECT_THROW(EncryptUtils::Base64Decrypt(text), FormatError) << text;
    }
}

TEST(CollectionUtilsTest, SearchesAndShuffles) {
    using namespace CollectionUtils;
    using Maybes = std::vector<std::optional<int>>;
    // Asks whether one value repeats throughout, not whether duplicates are absent. An empty entry
    // before the first value is passed over; one after it counts as different.
    EXPECT_TRUE(HasUniqueObject(Maybes{std::nullopt, 1, 1}));
    EXPECT_FALSE(HasUniqueObject(Maybes{1, std::nullopt}));
    EXPECT_EQ(FindFirstMatch(std::vector{1, 2, 3}, std::set{3, 2}), 2);
    EXPECT_THROW(EnumerateElementAtIndex(std::set{1, 2}, 2), ArgumentOutOfRangeError);
    EXPECT_EQ((Pair<int, std::optional<int>>{3, {}}.ToString()), "[Pair: First=3, Second=]");

    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        std::vector list{1, 2, 3};
        Shuffle(list);
        ASSERT_TRUE(EqualsAll(list, std::set{1, 2, 3}));
        orders.insert(list);
    }
    // Three elements have 3! = 6 orders. A fair shuffle misses one of them in 200 tries with a
    // chance below one in 10^14.
    EXPECT_EQ(orders.size(), 6u);
}

struct Lamp : SingletonBehaviour<Lamp> {
    // Registers the method under the name that Invoke looks up.
    void Describe(Fields& fields) override { fields.Handler("Dim", this, &Lamp::Dim); }
    void Dim(int level) { Level = level; }

    int Level = 0;
};

TEST(SceneHelpersTest, FindsTheScenesInstanceAndCallsItByName) {
    EXPECT_FALSE(Lamp::Get());
    // The second round proves that Get finds the new lamp after the scene was cleared: level 2 is
    // sent through Get and read from the new object.
    for (int level : {1, 2}) {
        const Ref<Lamp> lamp = SceneObjectUtils::CreateEmpty("Lamp")->Add<Lamp>();
        EXPECT_TRUE(InvokeUtils::Invoke(*Lamp::Get(), "Dim", {level}));
        EXPECT_FALSE(InvokeUtils::Invoke(*lamp, "Dim", {"text"}));
        EXPECT_EQ(lamp->Level, level);
        Frame::Clear();
    }
    EXPECT_THROW(SceneObjectUtils::CreateFromResource("nothing/here", "x"), ArgumentNullError);
}

}  // namespace
}  // namespace tuvo
