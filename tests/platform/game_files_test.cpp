#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/game_files.h"
#include "platform/headless_platform.h"
#include "temp_dir.h"

namespace lv {
namespace {

TEST(GameFiles, NamesResolveCaseInsensitivelyWithPicturesAsPng) {
  test::TempDir dir;
  dir.write("graphic/event/title.png", "p");
  dir.write("se/crash.wav", "w");
  dir.write("map/data/map12.", "m");
  dir.write("Speed.", "s");
  dir.write("fontcfg.txt", "f");
  struct Case {
    const char* name;
    GameFileKind kind;
    const char* path;  // relative to the folder
  };
  const Case cases[] = {
      {"graphic\\event\\title.", GameFileKind::Picture, "graphic/event/title.png"},
      {"Graphic\\EVENT\\Title.", GameFileKind::Picture, "graphic/event/title.png"},
      {"se\\Crash.wav", GameFileKind::Data, "se/crash.wav"},
      {"se\\crash.wav", GameFileKind::Data, "se/crash.wav"},
      {"map\\data\\map12.", GameFileKind::Data, "map/data/map12."},
      {"speed.", GameFileKind::Data, "Speed."},
      {"fontcfg.txt", GameFileKind::Data, "fontcfg.txt"},
      {"se\\\\crash.wav", GameFileKind::Data, "se/crash.wav"},  // a doubled separator
  };
  for (const Case& c : cases) {
    const ResolvedName r = resolveGameName(dir.str(), c.name, c.kind);
    ASSERT_TRUE(r.ok) << c.name << ": " << r.error;
    EXPECT_TRUE(r.exists) << c.name;
    EXPECT_EQ(r.path, dir.str() + "/" + c.path) << c.name;
  }
}

TEST(GameFiles, AMissingFileKeepsItsSpellingInsideTheFoldersFound) {
  test::TempDir dir;
  dir.write("Se/select.wav", "w");
  const ResolvedName save = resolveGameName(dir.str(), "Savelist.");
  EXPECT_TRUE(save.ok);
  EXPECT_FALSE(save.exists);
  EXPECT_EQ(save.path, dir.str() + "/Savelist.");
  const ResolvedName effect = resolveGameName(dir.str(), "se\\Buzzer.wav");
  EXPECT_FALSE(effect.exists);
  EXPECT_EQ(effect.path, dir.str() + "/Se/Buzzer.wav");
  // A picture whose name already has an extension keeps it.
  EXPECT_EQ(resolveGameName(dir.str(), "x.bmp", GameFileKind::Picture).path, dir.str() + "/x.bmp");
}

TEST(GameFiles, NamesThatLeaveTheFolderAreRefused) {
  test::TempDir dir;
  for (const std::string& name :
       {std::string("..\\secret"), std::string("/etc/passwd"), std::string("\\etc\\passwd"),
        std::string("C:\\game\\Save1."), std::string("se\\..\\..\\x"), std::string("Save1.\0x", 8),
        std::string(""), std::string(".")}) {
    const ResolvedName r = resolveGameName(dir.str(), name);
    EXPECT_FALSE(r.ok) << name;
    EXPECT_FALSE(r.error.empty()) << name;
  }
}

TEST(GameFiles, WholeFilesRoundTripBytesExactly) {
  test::TempDir dir;
  const std::string bytes = std::string("  \r\n\x80\x00!", 7);
  ASSERT_TRUE(writeWholeFile(dir.str() + "/Speed", bytes));
  std::string back;
  ASSERT_TRUE(readWholeFile(dir.str() + "/Speed", back));
  EXPECT_EQ(back, bytes);
  ASSERT_TRUE(writeWholeFile(dir.str() + "/Speed", "x"));  // replaces, never appends
  ASSERT_TRUE(readWholeFile(dir.str() + "/Speed", back));
  EXPECT_EQ(back, "x");
  EXPECT_FALSE(readWholeFile(dir.str() + "/missing", back));
  EXPECT_FALSE(readWholeFile(dir.str(), back));  // a folder is not a file
  EXPECT_FALSE(writeWholeFile(dir.str() + "/no/such/folder/x", "x"));
}

// A reader never waits on a pipe nor reads a device: it takes a regular
// file (through a link too) of sane size, and says which file it refused.
TEST(GameFiles, OnlyRegularFilesOfSaneSizeAreRead) {
  test::TempDir dir;
  const std::string d = dir.str();
  dir.write("real", "bytes");
  dir.write("folder/x", "x");
  ASSERT_EQ(::mkfifo((d + "/Save1").c_str(), 0644), 0);
  ASSERT_EQ(::symlink("/dev/zero", (d + "/Save2").c_str()), 0);
  ASSERT_EQ(::symlink((d + "/folder").c_str(), (d + "/Save3").c_str()), 0);
  ASSERT_EQ(::symlink((d + "/real").c_str(), (d + "/linked").c_str()), 0);
  ASSERT_EQ(::truncate((dir.write("huge", ""), d + "/huge").c_str(), 17 << 20), 0);
  struct Case {
    const char* name;
    const char* error;  // "" = it reads
  };
  const Case cases[] = {
      {"Save1", "is a pipe"},  {"Save2", "is a device"},    {"Save3", "is a folder"}, {"folder", "is a folder"},
      {"huge", "too large"},  {"missing", "No such file"}, {"linked", ""},
  };
  for (const Case& c : cases) {
    std::string bytes, error;
    const bool ok = readWholeFile(d + "/" + c.name, bytes, error);
    EXPECT_EQ(ok, c.error[0] == '\0') << c.name;
    if (ok) {
      EXPECT_EQ(bytes, "bytes");
    } else {
      EXPECT_NE(error.find(d + "/" + c.name), std::string::npos) << error;
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
  // A reader that opens the file itself checks it the same way.
  std::string error;
  EXPECT_FALSE(checkReadableFile(d + "/Save2", 1 << 20, error));
  EXPECT_TRUE(checkReadableFile(d + "/linked", 5, error));
  EXPECT_FALSE(checkReadableFile(d + "/linked", 4, error));
}

// The old file stays whole when the new one cannot be written, and a write
// that went through leaves nothing beside the file.
TEST(GameFiles, AFailedWriteKeepsTheOldFile) {
  test::TempDir dir;
  const std::string save = dir.str() + "/Save1";
  ASSERT_TRUE(writeWholeFile(save, "old"));
  std::filesystem::create_directory(save + ".new");  // in the way of the new file
  std::string error, back;
  EXPECT_FALSE(writeWholeFile(save, "new", error));
  EXPECT_NE(error.find(save + ".new"), std::string::npos) << error;
  ASSERT_TRUE(readWholeFile(save, back));
  EXPECT_EQ(back, "old");
  std::filesystem::remove(save + ".new");
  ASSERT_TRUE(writeWholeFile(save, "new", error)) << error;
  ASSERT_TRUE(readWholeFile(save, back));
  EXPECT_EQ(back, "new");
  EXPECT_FALSE(std::filesystem::exists(save + ".new"));
}

// What a write cut short by a crash left beside a file goes when the game
// next reads the file; the file is the last whole version.
TEST(GameFiles, AStaleNewFileIsRemovedWhenTheFileIsRead) {
  test::TempDir dir;
  dir.write("Save1", "whole");
  dir.write("Save1.new", "half");
  HeadlessPlatform platform(dir.str());
  std::string bytes;
  ASSERT_TRUE(platform.readFile("Save1", bytes));
  EXPECT_EQ(bytes, "whole");
  EXPECT_FALSE(std::filesystem::exists(dir.path / "Save1.new"));
  dir.write("Savelist..new", "half");  // the list had never been written
  EXPECT_FALSE(platform.readFile("Savelist.", bytes));
  EXPECT_FALSE(std::filesystem::exists(dir.path / "Savelist..new"));
}

}  // namespace
}  // namespace lv
