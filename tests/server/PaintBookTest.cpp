/*
 * Packs a small paint book from files written to a temporary folder, then checks the result on
 * disk and as the server hands it out. SetUp packs the source before the server starts, so a test
 * finds version 3 ready under Packed(). Read and Unpacked turn files and archives back into
 * strings, which lets the tests compare contents byte for byte.
 */
#include "data/files/MD5Tool.h"
#include "data/files/ZipUtils.h"
#include "engine/core/Files.h"
#include "server/PaintBook.h"
#include "server/ServerFixture.h"

namespace tuvo {
namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;

std::string Read(const fs::path& file) { return engine::Files::Read(file.string()).value(); }

std::map<std::string, std::string> Unpacked(const fs::path& archive, const fs::path& folder) {
    fs::create_directories(folder);
    ZipUtils::UnZipFile(archive.string(), folder.string());
    std::map<std::string, std::string> files;
    // The walk does not enter subfolders, and files left by another archive would be counted too,
    // so each caller passes a folder of its own.
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename()] = Read(entry.path());
    return files;
}

class PaintBookTest : public ServerFixture {
protected:
    void SetUp() override {
        fs::create_directories(Source() / "cat");
        engine::Files::Write((Source() / "Version.txt").string(), " 3\n");
        // The length is given because the data holds a zero byte: without it the string would end
        // after 4 of the 8 bytes.
        engine::Files::Write((Source() / "cat" / "cat.png").string(), std::string("\x89PNG\0cat", 8));
        engine::Files::Write((Source() / "cat" / "cat.xml").string(), "<page/>");
        engine::Files::Write((Source() / "dog.txt").string(), "woof");
        PaintBook::Pack(Source(), Packed());
        ServerFixture::SetUp();
    }

    fs::path Source() const { return m_folder.Path() / "source"; }
    fs::path Packed() const { return m_folder.Path() / "packed"; }
};

TEST_F(PaintBookTest, PacksTheBookWholeAndPageByPageWithAListOfSizesAndSums) {
    EXPECT_EQ(Read(Packed() / "Version.txt"), "3\n");
    // Two pages give two lines, and the piece after the last newline makes three.
    const auto lines = Split(Read(Packed() / "3" / "Update.txt"), '\n');
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : {lines[0], lines[1]}) {
        const auto fields = Split(Trim(line), ';');
        ASSERT_EQ(fields.size(), 3u) << line;
        const std::string bytes = Read(Packed() / "3" / fields[0]);
        EXPECT_EQ(fields[1], std::to_string(bytes.size()));
        EXPECT_EQ(fields[2], MD5Tool::GetMd5Hash(bytes));
    }
    EXPECT_THAT(lines[0], testing::StartsWith("cat.zip;"));
    EXPECT_EQ(
        Unpacked(Packed() / "3" / "cat.zip", m_folder.Path() / "cat"),
        (std::map<std::string, std::string>{{"cat.png", std::string("\x89PNG\0cat", 8)}, {"cat.xml", "<page/>"}}));

    const auto whole = Unpacked(Packed() / "APaint.Zip", m_folder.Path() / "whole");
    EXPECT_THAT(whole, UnorderedElementsAre(testing::Key("Version.txt"), testing::Key("Update.txt"),
                                            testing::Key("cat.png"), testing::Key("cat.xml"), testing::Key("dog.txt")));
    EXPECT_EQ(whole.at("Update.txt"), Read(Packed() / "3" / "Update.txt"));
}

TEST_F(PaintBookTest, ABookWithoutPagesIsVersionOneWithAnEmptyList) {
    // The target still holds version 3 from SetUp: the count of 2 below shows that its cat and dog
    // files do not stay in APaint.Zip.
    PaintBook::Pack(m_folder.Path() / "none", Packed());
    EXPECT_EQ(Read(Packed() / "Version.txt"), "1\n");
    EXPECT_EQ(Read(Packed() / "1" / "Update.txt"), "");
    EXPECT_EQ(Unpacked(Packed() / "APaint.Zip", m_folder.Path() / "empty").size(), 2u);
    // A version that is not a number stops the pack instead of counting as 1.
    engine::Files::Write((Source() / "Version.txt").string(), "new");
    EXPECT_THROW(PaintBook::Pack(Source(), Packed()), std::runtime_error);
}

TEST_F(PaintBookTest, TheServerHandsOutWhatWasPackedAndNothingOutsideIt) {
    m_server.reset();
    // The fixture's server was started with an empty value where Packed() stands here.
    m_server.emplace(GameServer::Options{m_folder.Path(), fs::path(Build::SourceFolder) / "content", Packed(), 0,
                                         [this] { return m_now.load(); }});
    EXPECT_EQ(Fetch("tuvo/paint/Version.txt"), "3\n");
    EXPECT_EQ(Fetch("tuvo/paint/3/Update.txt"), Read(Packed() / "3" / "Update.txt"));
    EXPECT_EQ(Fetch("tuvo/paint/3/dog.zip"), Read(Packed() / "3" / "dog.zip"));
    EXPECT_EQ(Fetch("tuvo/paint/APaint.Zip"), Read(Packed() / "APaint.Zip"));
    // Taken from the packed folder, 3/../../source/dog.txt leads to a file that SetUp wrote, and
    // %2e%2e is .. in percent encoding.
    for (const char* path : {"tuvo/paint/3/fox.zip", "tuvo/paint/../server.db", "tuvo/paint/%2e%2e/server.db",
                             "tuvo/paint/3/../../source/dog.txt", "tuvo/paint/"}) {
        EXPECT_FALSE(Fetch(path)) << path;
    }
}

}  // namespace
}  // namespace tuvo
