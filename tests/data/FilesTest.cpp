/*
 * Checks path texts, file and folder operations, zipping, and digests and ciphers. The file tests
 * work in a temporary folder of their own, reached through At. Several expectations join two
 * results into one text, so a failure may come from either half.
 */
#include <gmock/gmock.h>

#include "data/Archives.h"
#include "data/files/AESTools.h"
#include "data/files/FileTools.h"
#include "data/files/MD5Tool.h"
#include "data/files/ZipUtils.h"
#include "framework/Errors.h"

namespace tuvo {
namespace {

using namespace FileTools;

struct FilesTest : testing::Test {
    std::string At(const std::string& name) const { return folder.Path() / name; }

    driver::TemporaryFolder folder;
};

TEST(PathTexts, CutAndJoinAtTheirEdges) {
    EXPECT_EQ(CombinePaths({"a", "b/", "/c"}), "a/b/c");
    EXPECT_EQ(CombinePaths({"a"}), "a/");
    // A slash at the very start does not count as a separator, so "/abc" stays whole, while
    // "a/b/c.txt" gives "c.txt".
    EXPECT_EQ(GetFullName("/abc") + GetFullName("a/b/c.txt"), "/abcc.txt");
    // A leading dot begins a name, not an extension, and only the last extension is cut off.
    EXPECT_EQ(EraseExtension(".profile") + EraseExtension("a.tar.gz"), ".profilea.tar");
    EXPECT_EQ(GetExtension("file.") + GetExtension("a.tar.gz"), ".gz");
    EXPECT_EQ(PathInside("data", "a/../b"), "data/b");
    // A path may go up and down as long as it ends inside. Climbing out, absolute paths and
    // backslashes are refused, as are the empty name and ".", which name the folder itself.
    for (const char* name : {"../x", "a/../../x", "/etc/x", "..\\x", "", "."}) {
        EXPECT_THROW(PathInside("data", name), std::invalid_argument) << name;
    }
}

TEST_F(FilesTest, WritesReadsCopiesAndClears) {
    EXPECT_FALSE(WriteFile(At("absent/a"), "x"));
    ASSERT_TRUE(CreateDirectory(At("in/deep")) && WriteFile(At("in/deep/a.png"), "0123456789"));
    // Takes 3 bytes from position 1, "abc", and lays them over the start of the file without
    // shortening it: "abc3456789".
    EXPECT_TRUE(WriteFile(At("in/deep/a.png"), "-abc-", 1, 3));
    WriteFile(At("in/a.png.meta"), "");
    EXPECT_FALSE(ReadFile(At("in/a.png.meta"))) << "an empty file cannot be read";

    CopyDirectory(At("in"), At("out"));
    EXPECT_EQ(ReadFile(At("out/deep/a.png")), "abc3456789");
    EXPECT_FALSE(IsFileExist(At("out/a.png.meta")));
    // With a list of endings only matching files go and folders stay; without one the subfolders
    // go too.
    EXPECT_TRUE(ClearDirectory(At("in"), {".meta"}, {}));
    EXPECT_TRUE(!IsFileExist(At("in/a.png.meta")) && IsDirectoryExist(At("in/deep")));
    EXPECT_TRUE(ClearDirectory(At("in")) && !IsDirectoryExist(At("in/deep")));
    EXPECT_FALSE(ClearDirectory(At("absent")));
}

// The picture book's version file marks a book that is there whole: a game ended while the book is unpacked must
// not leave it beside half the pages.
TEST_F(FilesTest, UnzippingWritesTheFileNamedLastAfterAllTheOthers) {
    // The version file stands in the middle, so unpacking in the archive's order would write it
    // before b.txt.
    Files::Write(At("book.zip"), ZipOf({{"a.txt", "a"}, {"Version.txt", "3"}, {"b.txt", "b"}}));
    // A folder that is not empty stands where b.txt should go, which makes that one file fail.
    ASSERT_TRUE(CreateDirectory(At("flat/b.txt/in")));
    EXPECT_ANY_THROW(ZipUtils::UnZipFile(At("book.zip"), At("flat"), "Version.txt"));
    EXPECT_EQ(ReadFile(At("flat/a.txt")), "a");
    EXPECT_FALSE(IsFileExist(At("flat/Version.txt"))) << "written before the file that could not be";

    std::filesystem::remove_all(At("flat/b.txt"));
    ZipUtils::UnZipFile(At("book.zip"), At("flat"), "Version.txt");
    EXPECT_EQ(ReadFile(At("flat/b.txt")), "b");
    EXPECT_EQ(ReadFile(At("flat/Version.txt")), "3");
}

TEST_F(FilesTest, UnzippingFlattensAndZippingTakesOnlyTheNamedFiles) {
    // Folders inside the archive are dropped, so both 1.png entries meet at one path and the later
    // wins. The archive's own subfolder "sub" is kept.
    Files::Write(At("zips/sub/a.zip"), ZipOf({{"x/1.png", "first"}, {"y/1.png", "last"}, {"../2.png", "two"}}));
    ZipUtils::UnZipFolder(At("zips"), At("flat"));
    EXPECT_EQ(ReadFile(At("flat/sub/1.png")), "last");
    EXPECT_EQ(ReadFile(At("flat/sub/2.png")), "two");

    // The name is matched without its folder, but the entry keeps "sub/". CompressFile stores the
    // bare file name.
    ZipUtils::CreateZipFile(At("b.zip"), At("flat"), {"2.png"});
    ZipUtils::CompressFile(At("flat/sub/1.png"), At("c.zip"));
    for (const char* zip : {"b.zip", "c.zip"}) ZipUtils::Extract(At(zip), At("again"), [](double) {});
    EXPECT_TRUE(IsFileExist(At("again/sub/2.png")) && IsFileExist(At("again/1.png")));
    EXPECT_FALSE(IsFileExist(At("again/sub/1.png")));
}

TEST(Digests, Md5ComesInBothCasesAndAesPadsWithZeros) {
    EXPECT_EQ(GetMd5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_TRUE(MD5Tool::VerifyMd5Hash("abc", GetMd5("abc")));
    const driver::TemporaryFolder folder;
    const std::string file = folder.Path() / "long.bin", text(5000, 'z');
    WriteFile(file, text);
    EXPECT_EQ(GetMD5(file), GetMd5(text));
    EXPECT_EQ(GetMD5FromString(text), GetMd5(text));
    EXPECT_EQ(GetMD5(file + ".absent"), "");
    const std::string cipher = AESTools::AESEncrypt("seventeen letters");
    EXPECT_THAT(cipher, testing::Not(testing::HasSubstr("seventeen")));
    // The 17 bytes are filled up to two blocks of 16, and decrypting leaves the 15 zeros in place.
    // A caller has to cut them off.
    EXPECT_EQ(AESTools::AESDecrypt(cipher), "seventeen letters" + std::string(15, '\0'));
    EXPECT_THROW(AESTools::AESEncrypt(""), ArgumentNullError);
    EXPECT_EQ(AESTools::AESDecryptByteToStr(AESTools::AESEncryptStrToByte("河马")), "河马" + std::string(10, '\0'));
    // Cipher bytes read as text lose what is not UTF-8.
    EXPECT_NE(AESTools::AESEncryptStrToStr("河马"), AESTools::AESEncryptStrToByte("河马"));
}

}  // namespace
}  // namespace tuvo
