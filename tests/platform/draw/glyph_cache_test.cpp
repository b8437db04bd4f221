// The glyph cache: cached glyphs are the rendered ones, bit for bit; any change of what they
// depend on, and any damage to the file, renders again and rewrites it; an unusable folder and
// writers at the same time cost only the rendering.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/draw/drawing_objects.h"
#include "platform/draw/glyph_cache.h"

namespace {

namespace fs = std::filesystem;
using platform::Glyph;
using platform::GlyphSource;

// The cell widths of every font height a picture may choose.
std::vector<std::int32_t> CellWidths() {
  std::set<std::int32_t> widths;
  for (std::int32_t height = 6; height <= 40; ++height) {
    widths.insert(platform::MeasureFont(platform::Font{height}).averageCharWidth);
  }
  return {widths.begin(), widths.end()};
}

std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::string& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A copy of the face of its own (so that it can be touched) and a cache file in a fresh folder.
class GlyphCache : public ::testing::Test {
 public:  // the cases below change the fixture's files
  void SetUp() override {
    root = fs::temp_directory_path() / ("curvimo_glyph_cache_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    face.path = (root / fs::path(CURVIMO_FACE_FILE).filename()).string();
    fs::copy_file(CURVIMO_FACE_FILE, face.path);
    cacheFile = (root / "cache" / "glyphs").string();
  }

  void TearDown() override { fs::remove_all(root); }

  // The line of the cache file that starts with `start`, replaced by `by`.
  void ReplaceLine(const std::string& start, const std::string& by) const {
    std::string text = ReadAll(cacheFile);
    const std::size_t at = text.find("\n" + start);
    ASSERT_NE(at, std::string::npos) << start;
    text.replace(at + 1, text.find('\n', at + 1) - at - 1, by);
    WriteAll(cacheFile, text);
  }

  // Every glyph of `text` at `cellWidth` from a fresh source, the cache saved afterwards.
  std::vector<Glyph> Draw(std::int32_t cellWidth, const std::string& text, int& rendered,
                          bool& freeType) const {
    GlyphSource source(face, cacheFile);
    EXPECT_EQ(source.Failure(), "");
    std::vector<Glyph> glyphs;
    for (const char c : text) {
      const Glyph* glyph = source.GlyphOf(cellWidth, static_cast<unsigned char>(c));
      EXPECT_NE(glyph, nullptr);
      if (glyph != nullptr) glyphs.push_back(*glyph);
    }
    source.SaveIfChanged();
    rendered = source.Rendered();
    freeType = source.FreeTypeStarted();
    return glyphs;
  }

  // The same glyphs rendered by FreeType without any cache.
  std::vector<Glyph> Rendered(std::int32_t cellWidth, const std::string& text) const {
    GlyphSource source(face, "");
    std::vector<Glyph> glyphs;
    for (const char c : text) glyphs.push_back(*source.GlyphOf(cellWidth, (unsigned char)c));
    return glyphs;
  }

  fs::path root;
  platform::FaceFile face;
  std::string cacheFile;
};

TEST_F(GlyphCache, CachedGlyphsAreTheRenderedOnes) {
  std::string characters;
  for (int c = 1; c <= 255; ++c) characters.push_back(static_cast<char>(c));
  const std::vector<std::int32_t> widths = CellWidths();
  {
    GlyphSource warm(face, cacheFile);
    for (const std::int32_t width : widths) {
      for (const char c : characters) warm.GlyphOf(width, static_cast<unsigned char>(c));
    }
    warm.SaveIfChanged();
    EXPECT_TRUE(warm.FreeTypeStarted());
  }
  GlyphSource cached(face, cacheFile);
  GlyphSource rendered(face, "");
  int inked = 0;
  for (const std::int32_t width : widths) {
    for (const char c : characters) {
      const unsigned char character = static_cast<unsigned char>(c);
      const Glyph* fromCache = cached.GlyphOf(width, character);
      const Glyph* fromFreeType = rendered.GlyphOf(width, character);
      ASSERT_NE(fromCache, nullptr);
      ASSERT_NE(fromFreeType, nullptr);
      EXPECT_EQ(*fromCache, *fromFreeType) << "width " << width << ", character " << int(c);
      inked += fromFreeType->coverage.empty() ? 0 : 1;
    }
  }
  EXPECT_GT(inked, 150 * int(widths.size()));  // the glyphs compared are real ones
  EXPECT_EQ(cached.Rendered(), 0);
  EXPECT_FALSE(cached.FreeTypeStarted());
}

TEST_F(GlyphCache, ChangedKeyOrDamagedFileRendersAndRewrites) {
  struct Case {
    const char* change;
    std::function<void(GlyphCache&)> apply;
  };
  const std::vector<Case> cases = {
      {"the face file is written",
       [](GlyphCache& t) { std::ofstream(t.face.path, std::ios::app) << '\0'; }},
      {"the face file is replaced by a copy",
       [](GlyphCache& t) {
         fs::remove(t.face.path);
         fs::copy_file(CURVIMO_FACE_FILE, t.face.path);
       }},
      {"another version of the program wrote it",
       [](GlyphCache& t) { t.ReplaceLine("program\t", "program\t0.0.1"); }},
      {"another FreeType rendered it",
       [](GlyphCache& t) {
         const std::string other = (t.root / "libfreetype.so.6").string();
         std::ofstream(other) << "another build\n";
         t.ReplaceLine("freetype\t", "freetype\t" + platform::FileStamp(other) + "\t" + other);
         // Read as valid while the library is as it was: the stamp is what is checked.
         GlyphSource reader(t.face, t.cacheFile);
         EXPECT_FALSE(reader.FreeTypeStarted());
         std::ofstream(other, std::ios::app) << "updated\n";
       }},
      {"FreeType's properties are set",
       [](GlyphCache&) { setenv("FREETYPE_PROPERTIES", "truetype:interpreter-version=40", 1); }},
      {"a byte of a glyph is changed",
       [](GlyphCache& t) {
         std::string text = ReadAll(t.cacheFile);
         text[text.size() - 3] = static_cast<char>(text[text.size() - 3] ^ 0x10);
         WriteAll(t.cacheFile, text);
       }},
      {"the file is cut short",
       [](GlyphCache& t) { fs::resize_file(t.cacheFile, fs::file_size(t.cacheFile) - 5); }},
      {"the file is cut inside its header",
       [](GlyphCache& t) { fs::resize_file(t.cacheFile, 30); }},
      {"the file claims more glyphs than it holds",
       [](GlyphCache& t) {
         const std::string text = ReadAll(t.cacheFile);
         const std::size_t at = text.find("\nglyphs\t") + 8;
         const int count = std::atoi(text.c_str() + at);
         t.ReplaceLine("glyphs\t", "glyphs\t" + std::to_string(count + 1) +
                                       text.substr(text.find('\t', at),
                                                   text.find('\n', at) - text.find('\t', at)));
       }},
      {"another program's file is there",
       [](GlyphCache& t) { WriteAll(t.cacheFile, "face\t0\n"); }},
      {"the file is empty", [](GlyphCache& t) { WriteAll(t.cacheFile, ""); }},
  };
  const std::string text = "x = -1.5e+3 (sin)";
  const std::vector<Glyph> expected = Rendered(9, text);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TearDown();
    SetUp();
    int rendered = 0;
    bool freeType = false;
    EXPECT_EQ(Draw(9, text, rendered, freeType), expected);
    EXPECT_GT(rendered, 0);
    EXPECT_EQ(Draw(9, text, rendered, freeType), expected);
    EXPECT_FALSE(freeType) << "the unchanged cache answers";

    c.apply(*this);
    EXPECT_EQ(Draw(9, text, rendered, freeType), expected);
    EXPECT_TRUE(freeType);
    EXPECT_GT(rendered, 0);
    EXPECT_EQ(Draw(9, text, rendered, freeType), expected);
    EXPECT_FALSE(freeType) << "rewritten";
    unsetenv("FREETYPE_PROPERTIES");
  }
}

// A cache that cannot be written costs only the rendering, every time.
TEST_F(GlyphCache, UnusableFolderStillRenders) {
  std::ofstream(root / "cache") << "a file where the folder would go\n";
  const std::vector<Glyph> expected = Rendered(7, "y'(x)");
  for (int i = 0; i < 2; ++i) {
    int rendered = 0;
    bool freeType = false;
    EXPECT_EQ(Draw(7, "y'(x)", rendered, freeType), expected);
    EXPECT_TRUE(freeType);
  }
}

// Writers at the same time leave one whole file from one of them, and no partial files.
TEST_F(GlyphCache, WritersAtTheSameTimeLeaveAWholeFile) {
  std::vector<std::thread> writers;
  for (std::int32_t width = 5; width < 11; ++width) {
    writers.emplace_back([this, width] {
      for (int round = 0; round < 3; ++round) {
        GlyphSource source(face, cacheFile);
        source.GlyphOf(width + round, 'a');
        source.SaveIfChanged();
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(root / "cache")) {
    files.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(files, std::vector<std::string>{"glyphs"});
  const GlyphSource reader(face, cacheFile);
  EXPECT_FALSE(reader.FreeTypeStarted()) << "the file left is read";
}

}  // namespace
