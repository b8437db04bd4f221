// The face lookup's cache: answered without fontconfig while nothing fontconfig read has changed,
// asked again (and right) after each kind of change, and never answering with a removed face.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/face_file.h"

namespace {

namespace fs = std::filesystem;

constexpr char kFamily[] = "DejaVu Sans Mono";
constexpr char kStyle[] = "Book";

// A fontconfig of its own: one configuration file naming one font folder that holds a copy of
// the face, its caches in the test's folder, and a home without any user configuration.
class FaceCache : public ::testing::Test {
 public:  // the cases below change the fixture's files
  void SetUp() override {
    root = fs::temp_directory_path() / ("curvimo_face_cache_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "home");
    cacheFile = (root / "cache" / "curvimo" / "face").string();
    config = (root / "fonts.conf").string();
    CopyFace("fonts");
    WriteConfig(config, "fonts");
    saved = {Saved("FONTCONFIG_FILE"), Saved("HOME"), Saved("XDG_CONFIG_HOME")};
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    setenv("HOME", (root / "home").c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
  }

  void TearDown() override {
    for (const auto& [name, value] : saved) {
      if (value.has_value()) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    fs::remove_all(root);
  }

  static std::pair<std::string, std::optional<std::string>> Saved(const char* name) {
    const char* value = std::getenv(name);
    return {name, value == nullptr ? std::nullopt : std::optional<std::string>(value)};
  }

  std::string FacePath(const std::string& folder) const {
    return (root / folder / fs::path(CURVIMO_FACE_FILE).filename()).string();
  }

  void CopyFace(const std::string& folder) {
    fs::create_directories(root / folder);
    fs::copy_file(CURVIMO_FACE_FILE, FacePath(folder), fs::copy_options::overwrite_existing);
  }

  void WriteConfig(const std::string& file, const std::string& folder) {
    std::ofstream(file) << "<fontconfig><dir>" << (root / folder).string() << "</dir><cachedir>"
                        << (root / "fccache").string() << "</cachedir></fontconfig>\n";
  }

  // Fontconfig's own cache of a folder holds while the folder's modification time does (to the
  // second on some versions): a changed folder is moved on so that fontconfig sees the change.
  static void MoveOn(const fs::path& path) {
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
  }

  platform::FaceFile Find() const { return platform::FindFaceFile(kFamily, kStyle, cacheFile); }

  fs::path root;
  std::string cacheFile;
  std::string config;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(FaceCache, AnswersUntilWhatFontconfigReadChanges) {
  struct Case {
    const char* change;
    std::function<void(FaceCache&)> apply;
    std::string expectedFolder;  // empty: no face at all
  };
  const std::vector<Case> cases = {
      {"the configuration names another font folder",
       [](FaceCache& t) {
         t.CopyFace("other");
         t.WriteConfig(t.config, "other");
       },
       "other"},
      {"the face file is removed",
       [](FaceCache& t) {
         fs::remove(t.FacePath("fonts"));
         MoveOn(t.root / "fonts");
       },
       ""},
      {"the face moves to a new subfolder of the font folder",
       [](FaceCache& t) {
         t.CopyFace("fonts/sub");
         fs::remove(t.FacePath("fonts"));
         MoveOn(t.root / "fonts");
       },
       "fonts/sub"},
      {"another configuration file is named in the environment",
       [](FaceCache& t) {
         t.CopyFace("third");
         const std::string other = (t.root / "third.conf").string();
         t.WriteConfig(other, "third");
         setenv("FONTCONFIG_FILE", other.c_str(), 1);
       },
       "third"},
      {"a user configuration appears",
       [](FaceCache& t) {
         std::ofstream(t.root / "home" / ".fonts.conf") << "<fontconfig></fontconfig>\n";
       },
       "fonts"},
      {"the cache file is gone", [](FaceCache& t) { fs::remove(t.cacheFile); }, "fonts"},
      {"the cache file is cut short",
       [](FaceCache& t) { fs::resize_file(t.cacheFile, fs::file_size(t.cacheFile) / 2); }, "fonts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TearDown();
    SetUp();
    const platform::FaceFile first = Find();
    ASSERT_EQ(first.failure, "");
    EXPECT_FALSE(first.fromCache);
    EXPECT_EQ(first.path, FacePath("fonts"));
    const platform::FaceFile second = Find();
    EXPECT_TRUE(second.fromCache);
    EXPECT_EQ(second.path, first.path);
    EXPECT_EQ(second.index, first.index);

    c.apply(*this);
    const platform::FaceFile changed = Find();
    EXPECT_FALSE(changed.fromCache);
    if (c.expectedFolder.empty()) {
      EXPECT_EQ(changed.failure, "fontconfig finds no face of the family DejaVu Sans Mono");
      EXPECT_FALSE(Find().fromCache);  // a failure is not kept
    } else {
      EXPECT_EQ(changed.failure, "");
      EXPECT_EQ(changed.path, FacePath(c.expectedFolder));
      const platform::FaceFile again = Find();
      EXPECT_TRUE(again.fromCache);
      EXPECT_EQ(again.path, changed.path);
    }
  }
}

// A cache that cannot be written costs only the lookup.
TEST_F(FaceCache, UnwritableCacheStillFindsTheFace) {
  std::ofstream(root / "cache") << "a file where the folder would go\n";
  for (int i = 0; i < 2; ++i) {
    const platform::FaceFile face = Find();
    EXPECT_EQ(face.failure, "");
    EXPECT_EQ(face.path, FacePath("fonts"));
    EXPECT_FALSE(face.fromCache);
  }
}

}  // namespace
