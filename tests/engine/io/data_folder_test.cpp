#include "engine/io/data_folder.h"

#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "engine/io/file.h"
#include "engine/io/log_file.h"
#include "engine/io/preferences.h"
#include "engine/scene/engine.h"

namespace paxhaven {
namespace {

class DataFolderTest : public testing::Test {
protected:
    TemporaryFolder _temporary;
    const std::filesystem::path _path = _temporary.Path();
};

TEST_F(DataFolderTest, ServesOneInstanceAtATime) {
    {
        const DataFolder first(_path / "data");
        EXPECT_THROW(std::ignore = DataFolder(_path / "data"), IoError);
        EXPECT_EQ(DataFolder::ServicesPath(), _path / "data/services");
    }
    EXPECT_NO_THROW(std::ignore = DataFolder(_path / "data"));
}

TEST_F(DataFolderTest, AFailedWriteIsReportedAndLeavesNothingBehind) {
    WriteFileAtomically(_path / "folder/file", "text");
    EXPECT_THROW(std::ignore = DataFolder(_path / "folder/file/data"), IoError);
    EXPECT_THROW(WriteFileAtomically(_path / "folder", "text"), IoError);
    EXPECT_THROW(ReadFile(_path / "folder"), IoError);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_path), {}), 1);
}

TEST_F(DataFolderTest, PreferencesComeBackWithTheirTypes) {
    {
        const DataFolder folder(_path);
        Preferences::SetString("name", "Zoë \"Z\"\n");
        Preferences::SetInt("volume", 1);
        Preferences::SetFloat("volume", 1);
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
    }
    EXPECT_FALSE(Preferences::HasKey("name"));

    const DataFolder folder(_path);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë \"Z\"\n");
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetInt("volume", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(DataFolderTest, PreferencesAreReplacedWholeAtTheEndOfTheFrameOnceTheyDiffer) {
    const DataFolder folder(_path);
    Preferences::SetString("name", "old");
    Engine::RunFrame(0);
    // A second name for the file shows whether it is written in place, or at all.
    std::filesystem::create_hard_link(_path / "preferences.json", _path / "before");
    Preferences::SetString("name", "new");
    Preferences::SetString("name", "old");
    Engine::RunFrame(0);
    EXPECT_TRUE(std::filesystem::equivalent(_path / "preferences.json", _path / "before"));
    Preferences::SetString("name", "new");
    Engine::RunFrame(0);
    EXPECT_NE(ReadFile(_path / "preferences.json").find("new"), std::string::npos);
    EXPECT_NE(ReadFile(_path / "before").find("old"), std::string::npos);
}

TEST_F(DataFolderTest, DamagedPreferencesAreSetAside) {
    WriteFileAtomically(_path / "preferences.json", R"({"name": "Zo)");
    const DataFolder folder(_path);
    EXPECT_FALSE(Preferences::HasKey("name"));
    Preferences::SetInt("level", 2);
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetInt("level"), 2);
    EXPECT_EQ(ReadFile(_path / "preferences.json.damaged"), R"({"name": "Zo)");
}

TEST_F(DataFolderTest, TheLogOfThePreviousRunIsKept) {
    for (const char* line : {"first run", "second run"}) {
        const LogFile file(_path);
        Log::Info(line);
        EXPECT_TRUE(Contains(ReadFile(_path / "paxhaven.log"), line));
    }
    EXPECT_TRUE(ReadFile(_path / "paxhaven-previous.log").ends_with("info: first run\n"));
}

}  // namespace
}  // namespace paxhaven
