#include <gtest/gtest.h>

#include "platform/game_files.h"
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

}  // namespace
}  // namespace lv
