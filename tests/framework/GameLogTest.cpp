/*
 * Checks the path of a log line from GameLog or a reported fault to the file, and the kinds of
 * error raised by the Assert helpers. The log test writes through shared static settings, stops
 * the logger and then compares the whole file line by line.
 */
#include "framework/GameLog.h"

#include <gmock/gmock.h>

#include "driver/TemporaryFolder.h"
#include "framework/Assert.h"
#include "framework/FileLogger.h"
#include "framework/KivoLogHandler.h"
#include "framework/util/GameFile.h"

namespace tuvo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

TEST(GameLogTest, LinesReachTheFileByLevel) {
    const driver::TemporaryFolder folder;
    Device::DataFolder = folder.Path();
    FileLogger::Clear();
    // The extra 42.5 milliseconds show that the time is cut and not rounded: the line reads .042.
    Clock::Simulate(DateTime::From(2026, 12, 18, 8, 5, 9, DateKind::Local).AddSeconds(0.0425));

    GameLog::ErrorT("Looper", "bad {0}", 7);
    // Without arguments the text is not treated as a format, so the braces reach the file as they
    // are.
    GameLog::Info("a {0}");
    GameLog::Level = GameLog::LogLevel::WARN;
    GameLog::Info("dropped");
    GameLog::Warn(FormatError("torn"), "kept");
    KivoLogHandler::RegisterMe();
    // Of two faults in a row, just the first is expected in the file.
    Log::Fault("first");
    Log::Fault("second");
    Log::TakeFaults();
    FileLogger::Stop();

    EXPECT_THAT(Split(GameFile::ReadAllText(FileLogger::LogPath()), '\n'),
                ElementsAre(MatchesRegex(R"(ERROR 2026-12-18 08:05:09.042 \(t[0-9]+\) -- #Looper -- bad 7)"),
                            EndsWith("-- a {0}"), EndsWith("kept <FormatError: torn>"),
                            HasSubstr("Exception with message: 'first'"), ""));

    Device::DataFolder = folder.Path() / "missing";
    EXPECT_NO_THROW(GameLog::Error("nowhere to go"));
}

TEST(AssertTest, EachCheckRaisesItsOwnKind) {
    const std::vector<int*> oneNull{nullptr};
    EXPECT_THAT([] { Assert::HasText("   ", "name"); },
                testing::ThrowsMessage<ArgumentNullError>(
                    "Argument 'name' cannot be null or resolve to an empty string : '   '"));
    EXPECT_THAT([] { Assert::NotNull(Ref<SceneObject>(), "pet"); },
                testing::ThrowsMessage<ArgumentNullError>(HasSubstr("'pet' cannot be destroyed")));
    EXPECT_THROW(Assert::HasElements(oneNull, "list"), ArgumentError);
    EXPECT_NO_THROW(Assert::HasLength(oneNull, "list"));

    const auto missing = [] { Assert::NotNull(false, "x"); };
    // Fail passes when the action throws the very type named. Another type raises an ArgumentError
    // naming both, and an action that throws nothing raises an InvalidOperationError.
    EXPECT_NO_THROW(Assert::Fail(missing, typeid(ArgumentNullError)));
    EXPECT_THAT([&] { Assert::Fail(missing, typeid(ArgumentError)); },
                testing::ThrowsMessage<ArgumentError>("Expected ArgumentError but got ArgumentNullError"));
    EXPECT_THROW(Assert::Fail([] {}, typeid(ArgumentError)), InvalidOperationError);

    const FormatError error("");
    EXPECT_THROW(Assert::Type<ArgumentError>(&error, "error", "wrong"), ArgumentError);
}

}  // namespace
}  // namespace tuvo
