// The glyphs of the pictures' face: rendered by FreeType, or read from a cache of earlier
// renderings beside the face cache, so that a picture whose glyphs are all cached loads no font
// library at all and gets the very same coverage.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/draw/face_file.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform {

struct FreeTypeFunctions;

// The fixed-pitch face and its design units: em square, ascender, descender and the advance
// every character has. The layouts are built from these numbers, so the face found must be this
// one.
namespace textface {
inline constexpr char kFamily[] = "DejaVu Sans Mono";
inline constexpr char kStyle[] = "Book";
inline constexpr std::int64_t unitsPerEm = 2048;
inline constexpr std::int64_t ascentUnits = 1901;
inline constexpr std::int64_t descentUnits = 483;
inline constexpr std::int64_t advanceUnits = 1233;
}  // namespace textface

// One character's coverage at one cell width: 0 (none) to 255 (full), `width` x `rows`, placed
// `left` right of the pen and `top` above the baseline.
struct Glyph {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t rows = 0;
  std::vector<std::uint8_t> coverage;

  bool operator==(const Glyph&) const = default;
};

// The face's glyphs by cell width and character. A cached answer holds while the program's
// version, the face file and the FreeType library that rendered it (and the variables that
// change how FreeType renders or which library is loaded) are as they were when it was written;
// otherwise glyphs are rendered and the cache written anew (SaveIfChanged). FreeType is opened only
// for a glyph the cache lacks. Not thread-safe: the caller holds a lock.
class GlyphSource {
 public:
  // An empty `cacheFile` renders every glyph.
  GlyphSource(const FaceFile& face, std::string cacheFile);
  ~GlyphSource();
  GlyphSource(const GlyphSource&) = delete;
  GlyphSource& operator=(const GlyphSource&) = delete;

  const std::string& Failure() const { return failure; }

  // Nothing when the face cannot be loaded; an empty glyph when it has no such character.
  const Glyph* GlyphOf(std::int32_t cellWidth, unsigned char character);

  // Writes the cache when glyphs were rendered since it was read or written: once per string
  // drawn, not once per character.
  void SaveIfChanged();

  // How many glyphs FreeType rendered for this source, and whether it was opened at all.
  int Rendered() const { return rendered; }
  bool FreeTypeStarted() const { return ft != nullptr; }

 private:
  bool StartFreeType();
  Glyph Render(std::int32_t cellWidth, unsigned char character);
  bool ReadCache();
  void WriteCache();

  FaceFile face;
  std::string cacheFile;
  std::string failure;
  const FreeTypeFunctions* ft = nullptr;
  FT_LibraryRec_* library = nullptr;
  FT_FaceRec_* freeTypeFace = nullptr;
  std::string freeTypeFile;  // the library's file, which keys the cache
  int rendered = 0;
  bool unsaved = false;                             // glyphs rendered that the cache file lacks
  std::unordered_map<std::uint32_t, Glyph> glyphs;  // by cell width << 8 | character
};

// $XDG_CACHE_HOME/curvimo/glyphs, else $HOME/.cache/curvimo/glyphs; empty when neither is set.
std::string GlyphCacheFile();

}  // namespace platform
