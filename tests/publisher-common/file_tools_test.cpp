#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "publisher-common/caller.h"
#include "publisher-common/directories.h"
#include "publisher-common/file_search.h"
#include "publisher-common/files.h"
#include "publisher-common/identity.h"
#include "publisher-common/package_manifest.h"
#include "publisher-common/paths.h"
#include "support/temporary_folder.h"

using namespace Corvane::Common;
using testing::HasSubstr;

struct Tool {};

namespace {

namespace fs = std::filesystem;

TEST(PathsTest, NormalizeTurnsSlashesForwardAndTrimsOnlyTheEnds) {
    EXPECT_EQ(Paths::Normalize("  C:\\My Tools\\bin\\ "), "C:/My Tools/bin/");
    EXPECT_EQ(Paths::Combine("a\\b", "c d.txt"), "a/b/c d.txt");
    EXPECT_EQ(Paths::Combine({"a", "b", "c"}), "a/b/c");
    EXPECT_EQ(Paths::GetDirectoryName(" a\\b\\c.txt"), "a/b");
    EXPECT_EQ(Paths::GetDirectoryName("/"), std::nullopt);
    EXPECT_EQ(Paths::GetFileName("a\\b\\c.txt "), "c.txt");
}

class SearchTest : public testing::Test {
protected:
    void SetUp() override {
        folder.Write("top/one/two/three/deep.txt", "x");
        folder.Write("top/side/Settings.asset", "x");
        fs::create_directories(folder / "top/one/two/three/Editor");
    }
    std::string At(std::string_view path) const { return (folder / path).generic_string(); }

    TemporaryFolder folder;
};

TEST_F(SearchTest, FindsBelowTheLocationAndClimbsOnlyAsFarAsAsked) {
    auto file = Files::Find(At("top"), "dee?.*");
    ASSERT_TRUE(file->IsSuccess());
    EXPECT_EQ(file->Result(), At("top/one/two/three/deep.txt"));
    EXPECT_EQ(file->Message(), "");

    auto editor = Directories::Find(At("top"), "Edit*");
    ASSERT_TRUE(editor->IsSuccess());
    EXPECT_EQ(editor->Result(), At("top/one/two/three"));

    // From three, side is found two levels up but not one.
    auto near = Files::Find(At("top/one/two/three"), "Settings.asset", 1);
    EXPECT_FALSE(near->IsSuccess());
    EXPECT_EQ(near->Result(), "");
    EXPECT_EQ(near->Message(),
              fmt::format("File [Settings.asset] not found within at path [{}] with upwards depth of [1]",
                          At("top/one/two/three")));
    auto far = Files::Find(At("top/one/two/three"), "Settings.asset", 3);
    ASSERT_TRUE(far->IsSuccess());
    EXPECT_EQ(far->Result(), At("top/side/Settings.asset"));

    auto missing = Directories::Find(At("top/one"), "Nowhere", 2);
    EXPECT_EQ(missing->Message(),
              fmt::format("Directory not found at [{}] and within [2] steps upwards", At("top/one")));
    EXPECT_EQ(Directories::Find(At("top"), "Nowhere")->Message(),
              fmt::format("Directory not found at [{}]", At("top")));
    EXPECT_EQ(Files::Find(At("top"), "none.txt")->Message(),
              fmt::format("File [none.txt] not found within at path [{}]", At("top")));
}

TEST_F(SearchTest, BadArgumentsAndMissingFoldersAreThrownInThatOrder) {
    try {
        Files::Find(" ", "*.txt");
        ADD_FAILURE();
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Invalid arguments: location -> [ ], pattern -> [*.txt]");
    }
    try {
        Directories::Find(At("gone"), "*");
        ADD_FAILURE();
    } catch (const DirectoryNotFoundException& error) {
        EXPECT_EQ(error.what(), fmt::format("Directory [{}] doesn't exist", At("gone")));
    }
    try {
        Files::Find(At("top"), "*", 0);
        ADD_FAILURE();
    } catch (const OutOfRangeException& error) {
        EXPECT_THAT(error.what(), HasSubstr("Search upwards level must be greater than zero"));
    }
}

TEST(WildcardTest, StarsAndQuestionMarksMatchAsInAShell) {
    for (auto [name, pattern, matches] : {std::tuple{"deep.txt", "*.txt", true},
                                          {"deep.txt", "d??p.*", true},
                                          {"deep.txt", "*.tx", false},
                                          {"a.b.c", "*.*.*", true},
                                          {"abc", "a*b*c*", true},
                                          {"ab", "a?b", false},
                                          {"", "*", true}})
        EXPECT_EQ(FileSearch::Matches(name, pattern), matches) << name << " " << pattern;
}

TEST(DirectoriesTest, EmptinessDeletionAndCopy) {
    TemporaryFolder folder;
    const std::string root = folder.Path().generic_string();
    EXPECT_FALSE(Directories::IsEmpty(root + "/missing"));
    Directories::DeleteIfEmpty(root + "/missing");
    Directories::Create({root + "/empty", root + "/a/b"});
    EXPECT_TRUE(Directories::IsEmpty(root + "/empty"));
    EXPECT_FALSE(Directories::IsEmpty(root + "/a"));

    folder.Write("a/b/c.META", "x");
    folder.Write("a/keep.txt", "x");
    EXPECT_FALSE(Directories::IsEmpty(root + "/a", {".meta"}));
    fs::remove(folder / "a/keep.txt");
    EXPECT_TRUE(Directories::IsEmpty(root + "/a", {".meta"}));
    EXPECT_FALSE(Directories::IsEmpty(root + "/a", {}));

    Directories::DeleteIfEmpty({root + "/empty", root + "/a"});
    EXPECT_FALSE(fs::exists(folder / "empty"));
    EXPECT_TRUE(fs::exists(folder / "a"));

    folder.Write("source/one.txt", "1");
    folder.Write("source/sub/two.txt", "2");
    Directories::Copy(root + "/source", root + "/copy");
    EXPECT_EQ(folder.Read("copy/one.txt"), "1");
    EXPECT_EQ(folder.Read("copy/sub/two.txt"), "2");
    // A copy onto a folder that holds something fails before it copies anything.
    folder.Write("source/three.txt", "3");
    EXPECT_THROW(Directories::Copy(root + "/source", root + "/copy"), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(folder / "copy/three.txt"));

    Directories::Delete(root + "\\copy ");
    EXPECT_FALSE(fs::exists(folder / "copy"));
}

TEST(FilesTest, ReplaceAllTextMakesTheFolderAndRefusesAPathWithoutAName) {
    TemporaryFolder folder;
    const std::string root = folder.Path().generic_string();
    Files::ReplaceAllText(root + "/new/deeper", "settings.json", "{}");
    Files::ReplaceAllText(root + "/new/deeper/settings.json", "{\"a\":1}");
    EXPECT_EQ(folder.Read("new/deeper/settings.json"), "{\"a\":1}");
    try {
        Files::ReplaceAllText(root + "/new/", "x");
        ADD_FAILURE();
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.what(), "File name is null or empty. Path: " + root + "/new/");
    }
    EXPECT_THROW(Files::ReplaceAllText("/", "x"), InvalidOperationException);
    EXPECT_ANY_THROW(Files::WriteAllText(root + "/absent/file.txt", "x"));
}

TEST(IdentityTest, UniqueIdsJoinTheNamesAndTheTypeWithUnderscores) {
    const Identity identity(" A B ", "C-D");
    EXPECT_EQ(identity.Value(), "A B_C-D");
    EXPECT_EQ(identity.GetUniqueId<Tool>(" P "), "P_A_B_C_D_Tool");
    EXPECT_EQ(identity.GetUniqueId<Tool>("  ", "\t"), "A_B_C_D_Tool");
    EXPECT_EQ(identity.GetUniqueId<Identity>({}, "v1.0,x"), "A_B_C_D_Corvane_Common_Identity_v1_0_x");
}

TEST(PackageManifestTest, ReadsThePackageAboveTheSourceFileAndStopsAtAProjectRoot) {
    TemporaryFolder folder;
    folder.Write("package/package.json",
                 R"({"name": "com.tools.build", "displayName": "Build Tools", "version": "1.2.0-preview.3"})");
    fs::create_directories(folder / "project/Assets");
    folder.Write("project/package.json", R"({"name": "not-a-package"})");
    folder.Write("broken/package.json", "{ not json");
    folder.Write("bare/package.json", R"({"name": "bare"})");

    const PackageManifest package(folder / "package/src/tool/tool.cpp");
    EXPECT_EQ(package.Name(), "com.tools.build");
    EXPECT_EQ(package.Version(), "1.2.0.3");
    EXPECT_EQ(package.Identity(), "Build Tools 1.2.0.3");
    EXPECT_EQ(package.ToString(),
              "Data { name = com.tools.build, displayName = Build Tools, version = 1.2.0-preview.3 }");

    for (const char* file : {"project/code/tool.cpp", "broken/tool.cpp"}) {
        const PackageManifest none(folder / file);
        EXPECT_EQ(none.Name(), "Undefined") << file;
        EXPECT_EQ(none.DisplayName(), "Undefined") << file;
        EXPECT_EQ(none.Version(), "0.0.0.1") << file;
        EXPECT_EQ(none.ToString(), "No manifest data") << file;
    }

    const PackageManifest bare(folder / "bare/tool.cpp");
    EXPECT_EQ(bare.DisplayName(), "");
    EXPECT_THROW((void)bare.Version(), FormatException);

    // Made in code, it finds the manifest of the package that holds that code, if the build kept the source path.
    EXPECT_EQ(PackageManifest().Name(), PackageManifest(fs::path(Caller::CallerFilePath())).Name());
    EXPECT_THAT(Caller::File(), testing::EndsWith("caller.cpp"));
    EXPECT_EQ(Caller::Directory(), fs::path(Caller::File()).parent_path().generic_string());
}

}  // namespace
