// Whatever the code, the tables and the templates name must be in the data folder.

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <set>

#include "engine/content/resources.h"
#include "game/config/config_manager.h"
#include "platform/headless_platform.h"
#include "support/game_test.h"

namespace redoubt {
namespace {

using Names = std::set<std::string>;

// The first group of each match of a pattern, in the lines of a folder's files.
Names Find(const std::string& folder, const std::string& clue, const char* pattern) {
  // Joining an absolute path to root replaces root, so the macro may hold either an absolute path
  // or one relative to root. canonical() throws if the folder does not exist, which ends the test
  // at once.
  const auto root = std::filesystem::path(DataFolder::BesideProgram()).parent_path();
  const DataFolder project(std::filesystem::canonical(root / REDOUBT_SOURCE_DIR));
  const std::regex expression(pattern);
  Names found;
  for (const std::string& file : project.List(folder)) {
    const std::string text = project.Read(file).value_or("");
    for (const std::string_view view : Split(text, '\n')) {
      const std::string line(Trim(view));
      // Lines are trimmed first, so an indented comment line is skipped too. The clue is a cheap
      // test that spares most lines the regex. Since the search goes line by line, a name that
      // stands on another line than the call or key before it is not found.
      if (line.starts_with("//") || line.find(clue) == std::string::npos) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end;
           ++match) {
        // Every pattern passed in needs a first group. The set drops duplicates, so each name is
        // checked once.
        found.insert((*match)[1]);
      }
    }
  }
  // Without this, a pattern that no longer matches anything would let the loops over its result
  // pass without checking a single name.
  EXPECT_FALSE(found.empty()) << "nothing in " << folder << " matches " << pattern;
  return found;
}

class ShippedData : public GameTest {
 protected:
  // The resource paths of the templates or scenes that can be loaded by themselves.
  std::vector<std::string> Loadable(const std::string& folder) {
    std::vector<std::string> paths;
    for (const std::filesystem::path file : game.platform().data().List(folder)) {
      // A leading underscore marks a file that cannot stand alone. For the rest the extension is
      // dropped, since resources are loaded without it: "Prefabs/UI/X.json" becomes
      // "Prefabs/UI/X".
      if (!file.filename().string().starts_with('_'))
        paths.push_back(file.parent_path() / file.stem());
    }
    return paths;
  }

  static bool IsTemplate(const std::string& path) {
    return Resources::LoadTemplate("Prefabs/" + path);
  }
  static bool IsClip(const std::string& name) { return Resources::LoadClip("Audio/" + name); }
  static bool IsKey(const std::string& key) {
    // Asks the first language only, and needs at least one, because begin() is dereferenced
    // unchecked.
    return ConfigManager::Instance().languages.begin()->second.contains(key);
  }
};

TEST_F(ShippedData, EveryTemplateAndSceneLoads) {
  for (const char* folder : {"Prefabs", "Scenes"}) {
    // An empty list would make the loop below succeed without loading anything.
    ASSERT_FALSE(Loadable(folder).empty());
    for (const std::string& path : Loadable(folder))
      EXPECT_TRUE(Resources::LoadTemplate(path)) << path;
  }
}

TEST_F(ShippedData, EveryTemplateThatIsNamedExists) {
  // The last character before the closing quote must be a word character, so a literal such as
  // "UI/Obstacles/", to which code appends a name, is left out.
  for (const std::string& path :
       Find("src/game", "/", R"re("((?:UI|Mine|Base|Boss\w*|Amy\w+|Player\w+)/[\w/]*\w)")re")) {
    EXPECT_TRUE(IsTemplate(path)) << path;
  }
  for (const std::string& name :
       Find("src/game", "Tank", R"re("(\w+(?:Light|Normal|Middle|Heavy)Tank\d?)")re")) {
    EXPECT_TRUE(IsTemplate("AmyTanks/" + name)) << name;
  }
  // The pattern has no opening quote before the key, so it also matches longer keys that end in
  // BulletName. An empty value does not match, as \w+ needs a character.
  for (const std::string& name :
       Find("assets/Prefabs/Boss", "Name", R"re(BulletName": "(\w+))re")) {
    EXPECT_TRUE(IsTemplate("BossBullet/" + name)) << name;
  }
  for (const std::string& name : Find("assets/Prefabs", "Name", R"re(AnimationName": "(\w+))re")) {
    EXPECT_TRUE(IsTemplate("UI/Obstacles/" + name)) << name;
  }
  for (const auto& [id, obstacle] : ConfigManager::Instance().mapObstacles) {
    EXPECT_TRUE(IsTemplate("UI/Obstacles/" + obstacle.resName)) << obstacle.resName;
  }
}

TEST_F(ShippedData, EveryClipThatIsPlayedExistsAndEveryClipIsPlayed) {
  for (const std::string& name :
       Find("src/game", "Play", R"re(Play(?:Sound|Music|Click)\("([^"]+))re")) {
    EXPECT_TRUE(IsClip(name)) << name;
  }
  // This way round, a misspelt constant shows too.
  const Names texts = Find("src/game", "\"", R"re("([^"]*)")re");
  for (const std::filesystem::path file : game.platform().data().List("Audio")) {
    if (file.extension() == ".json") continue;
    // Any string literal in the game's code that equals the file's name without folder and
    // extension counts as playing it, so clips passed on through a constant are accepted.
    EXPECT_TRUE(texts.contains(file.stem())) << file;
  }
}

TEST_F(ShippedData, EveryTextKeyAndIconThatIsNamedExists) {
  Names keys = Find("src/game", "Localized", R"re(Localized\("([^"]+))re");
  // merge() leaves keys that are already present in the temporary set, which is then discarded.
  keys.merge(Find("assets/Prefabs", "key", R"re("key": "([^"]+))re"));
  Names icons;
  for (const auto& [id, item] : ConfigManager::Instance().shopItems) {
    keys.insert({item.name, item.description});
    icons.insert({item.icon1, item.icon2, item.icon3});
  }
  for (const auto& [id, talent] : ConfigManager::Instance().talentItems) {
    keys.insert({talent.name, talent.description});
    icons.insert({talent.resName, talent.selectedresName});
  }
  for (const std::string& key : keys) EXPECT_TRUE(IsKey(key)) << key;
  for (const std::string& icon : icons) EXPECT_TRUE(Resources::LoadSprite(icon)) << icon;
}

TEST_F(ShippedData, EveryTextIsTranslatedAndHasItsGlyphs) {
  ASSERT_EQ(ConfigManager::Instance().languages.size(), 9U);
  for (const auto& [language, texts] : ConfigManager::Instance().languages) {
    for (const auto& [key, text] : texts) {
      // Trimming makes a text of nothing but spaces count as untranslated.
      EXPECT_FALSE(Trim(text).empty()) << key;
      for (std::string_view rest = text; !rest.empty();) {
        // TakeCharacter shortens rest by the character it returns, which is what ends this loop.
        EXPECT_TRUE(game.platform().canvas().HasGlyph(TakeCharacter(rest), FontFace::Simplified))
            << text;
      }
    }
  }
}

}  // namespace
}  // namespace redoubt
