/*
 * Checks time conversion, effect lengths and unpacked zip sizes against worked values. The time
 * zone is set for the whole process and is not put back afterwards.
 */
#include "core/Utils.h"

#include <gmock/gmock.h>
#include <zip.h>

#include "driver/TemporaryFolder.h"
#include "engine/render/Particles.h"

namespace tuvo {
namespace {

TEST(UtilsTest, UnixSecondsAreLocalAndDaysTurnAtMidnight) {
    // In this notation the sign is reversed: CST-8 lies eight hours ahead of UTC. tzset makes the
    // change count.
    setenv("TZ", "CST-8", 1);
    tzset();
    const DateTime epoch = Utils::Unix2DateTime(0);
    EXPECT_EQ(epoch, DateTime::From(1970, 1, 1, 8));
    // The fraction is cut towards zero: -1.9 gives -1, not -2.
    EXPECT_EQ(Utils::DateTime2Unix(epoch.AddSeconds(-1.9)), -1);
    EXPECT_EQ(Utils::Unix2DateTime("abc"), DateTime::Min());
    EXPECT_EQ(Utils::Unix2DateTime("9223372036854775807"), DateTime::Max());

    const DateTime late = DateTime::From(2030, 1, 7, 23, 59);
    // Whole days are compared: the answer is false only where the second time falls on a later
    // day, here two minutes on but past midnight.
    EXPECT_FALSE(Utils::CompareDateTime(late, late.AddMinutes(2)));
    EXPECT_TRUE(Utils::CompareDateTime(late.Date(), late));
    EXPECT_TRUE(Utils::CompareDateTime(late, late.AddDays(-3)));

    // Britain kept summer time all through 1970, and that offset holds for every date.
    setenv("TZ", "Europe/London", 1);
    tzset();
    EXPECT_EQ(Utils::Unix2DateTime(1'893'456'000), DateTime::From(2030, 1, 1, 1));
    EXPECT_EQ(Utils::DateTime2Unix(DateTime::From(2030, 1, 1, 1)), 1'893'456'000);
}

TEST(UtilsTest, EffectLastsAsLongAsItsLongestEmitter) {
    const Ref<SceneObject> effect = SceneObject::Create("Effect");
    const Ref<Particles> sparks = SceneObject::Create("Sparks", effect)->Add<Particles>();
    sparks->StartDelay = 1;
    sparks->StartLifetime = 3;
    EXPECT_EQ(Utils::GetParticleSystemDuration(*effect), 4);
    sparks->Loop = true;
    EXPECT_EQ(Utils::GetParticleSystemDuration(*effect), -1);
    // A switched-off emitter counts as 0 even though Loop is still set.
    sparks->EmissionEnabled = false;
    EXPECT_EQ(Utils::GetParticleSystemDuration(*effect), 0);
    EXPECT_EQ(Utils::GetAnimatorTime(*effect), 0);
}

TEST(UtilsTest, ZipSizeCountsUnpackedFiles) {
    const driver::TemporaryFolder folder;
    const std::string path = folder.Path() / "a.zip";
    EXPECT_THROW(Utils::GetDecompressedFileSize(path), std::runtime_error);

    const std::string bytes(2000, 'x');
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    zip_dir_add(zip, "folder", 0);
    // The source does not copy the buffer, so bytes must live until zip_close writes the archive.
    // The folder entry adds nothing to the 3000.
    zip_file_add(zip, "folder/a", zip_source_buffer(zip, bytes.data(), 1000, 0), 0);
    zip_file_add(zip, "b", zip_source_buffer(zip, bytes.data(), 2000, 0), 0);
    zip_close(zip);
    EXPECT_EQ(Utils::GetDecompressedFileSize(path), 3000);
}

}  // namespace
}  // namespace tuvo
