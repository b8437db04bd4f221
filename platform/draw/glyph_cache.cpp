// The face's glyphs rendered by FreeType, and the file that keeps them between programs: a text
// header that must match the face, the library and the program, then the glyphs and a checksum.
#include "platform/draw/glyph_cache.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "curvimo/version.h"
#include "platform/draw/font_libraries.h"

namespace platform {
namespace {

// Raised whenever the file's layout or the way glyphs are rendered changes; the build adds the
// hash of this file (CURVIMO_GLYPH_SOURCE) for changes made without raising it.
constexpr char kCacheHeader[] = "curvimo glyph cache 1";

// The variables that change how FreeType renders or which FreeType the loader opens. (Not
// LD_PRELOAD: tools that watch a program, such as profilers, set it for every run.)
constexpr const char* kEnvironment[] = {"FREETYPE_PROPERTIES", "LD_LIBRARY_PATH"};

// The printable ASCII characters, rendered together for a new cell width: a picture's labels
// then fill the cache in one go rather than one write per character.
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kLastPrintable = 0x7E;

// A glyph's numbers before its coverage: cell width, character, left, top, width, rows.
constexpr std::size_t kFields = 6;
// More than every size a window might show; a larger body is not written, nor a file of twice
// that read.
constexpr std::size_t kMostBytes = std::size_t{4} << 20;

std::uint32_t KeyOf(std::int32_t cellWidth, unsigned char character) {
  return (static_cast<std::uint32_t>(cellWidth) << 8) | character;
}

std::uint32_t Checksum(const char* bytes, std::size_t size) {
  return static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(bytes), static_cast<uInt>(size)));
}

// The lines that must be the file's first lines exactly, the library's line apart: the format,
// the program and the rendering code, the face, the environment.
std::string KeyText(const FaceFile& face) {
  std::string text;
  text.append(kCacheHeader).append("\nprogram\t").append(curvimo::kVersion).append("\t");
  text.append(CURVIMO_GLYPH_SOURCE).append("\n");
  text.append("face\t").append(std::to_string(face.index)).append("\t");
  text.append(FileStamp(face.path)).append("\t").append(face.path).append("\n");
  for (const char* name : kEnvironment) {
    const char* value = std::getenv(name);
    text.append("env\t").append(name).append("\t").append(value == nullptr ? "\x01" : value);
    text.append("\n");
  }
  return text;
}

// The next line of `text` from `at`, without its newline; false at the end.
bool NextLine(const std::string& text, std::size_t& at, std::string& line) {
  const std::size_t end = text.find('\n', at);
  if (end == std::string::npos) return false;
  line = text.substr(at, end - at);
  at = end + 1;
  return true;
}

bool ReadNumber(const std::string& text, std::size_t& at, unsigned long long& number) {
  const char* begin = text.c_str() + at;
  char* end = nullptr;
  number = std::strtoull(begin, &end, 10);
  if (end == begin || (*end != '\t' && *end != '\0')) return false;
  at += static_cast<std::size_t>(end - begin) + (*end == '\t' ? 1 : 0);
  return true;
}

}  // namespace

GlyphSource::GlyphSource(const FaceFile& face, std::string cacheFile)
    : face(face), cacheFile(std::move(cacheFile)), failure(face.failure) {
  if (!failure.empty()) return;
  // Without a cache the face is loaded at once, so that a face file FreeType cannot use is
  // reported before anything is drawn.
  if (!ReadCache()) StartFreeType();
}

GlyphSource::~GlyphSource() {
  if (ft == nullptr) return;
  if (freeTypeFace != nullptr) ft->doneFace(freeTypeFace);
  if (library != nullptr) ft->doneFreeType(library);
}

const Glyph* GlyphSource::GlyphOf(std::int32_t cellWidth, unsigned char character) {
  if (!failure.empty()) return nullptr;
  const std::uint32_t key = KeyOf(cellWidth, character);
  auto found = glyphs.find(key);
  if (found != glyphs.end()) return &found->second;
  if (!StartFreeType()) return nullptr;
  found = glyphs.emplace(key, Render(cellWidth, character)).first;
  if (!cacheFile.empty()) {
    for (unsigned printable = kFirstPrintable; printable <= kLastPrintable; ++printable) {
      const std::uint32_t other = KeyOf(cellWidth, static_cast<unsigned char>(printable));
      if (!glyphs.contains(other)) {
        glyphs.emplace(other, Render(cellWidth, static_cast<unsigned char>(printable)));
      }
    }
    unsaved = true;
  }
  return &found->second;
}

bool GlyphSource::StartFreeType() {
  if (ft != nullptr) return failure.empty();
  ft = OpenFreeType(failure);
  if (ft == nullptr) return false;
  freeTypeFile = FreeTypeLibraryFile(*ft);
  const std::string& file = face.path;
  if (ft->initFreeType(&library) != 0) {
    failure = "FreeType cannot start";
  } else if (ft->newFace(library, file.c_str(), face.index, &freeTypeFace) != 0) {
    failure.append("FreeType cannot read the face file ").append(file);
  } else if (freeTypeFace->units_per_EM != textface::unitsPerEm ||
             !FT_IS_FIXED_WIDTH(freeTypeFace)) {
    failure.append("the face file ").append(file).append(" is not the ");
    failure.append(textface::kFamily).append(" that the pictures are laid out for");
  }
  return failure.empty();
}

// The character scaled so that its advance is exactly `cellWidth` pixels, hinted vertically
// only (the horizontal positions come from the cells), with 256 levels of grey.
Glyph GlyphSource::Render(std::int32_t cellWidth, unsigned char character) {
  ++rendered;
  Glyph glyph;
  const double pixelSize = double(cellWidth) * textface::unitsPerEm / textface::advanceUnits;
  const FT_F26Dot6 size = static_cast<FT_F26Dot6>(std::lround(pixelSize * 64));
  if (ft->setCharSize(freeTypeFace, size, size, 72, 72) != 0) return glyph;
  const FT_UInt index = ft->getCharIndex(freeTypeFace, character);
  if (index == 0 ||
      ft->loadGlyph(freeTypeFace, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
    return glyph;
  }
  const FT_GlyphSlot slot = freeTypeFace->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<std::int32_t>(bitmap.width);
  glyph.rows = static_cast<std::int32_t>(bitmap.rows);
  glyph.coverage.resize(std::size_t(glyph.width) * std::size_t(glyph.rows));
  for (std::int32_t row = 0; row < glyph.rows; ++row) {
    const unsigned char* from = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
    std::copy_n(from, glyph.width, glyph.coverage.begin() + std::ptrdiff_t(row) * glyph.width);
  }
  return glyph;
}

// The cached glyphs when the header matches, the library is as it was, and the glyphs are whole;
// anything else (a foreign, cut or damaged file) is no answer.
bool GlyphSource::ReadCache() {
  if (cacheFile.empty()) return false;
  std::ifstream in(cacheFile, std::ios::binary | std::ios::ate);
  const std::streamoff size = in.tellg();
  if (!in || size < 0 || std::uint64_t(size) > 2 * kMostBytes) return false;
  std::string text(std::size_t(size), '\0');
  if (!in.seekg(0).read(text.data(), size)) return false;
  const std::string key = KeyText(face);
  if (text.compare(0, key.size(), key) != 0) return false;
  std::size_t at = key.size();
  std::string line;
  // freetype <stamp> <path>: the library that rendered them must be the one the loader opens.
  if (!NextLine(text, at, line) || line.rfind("freetype\t", 0) != 0) return false;
  const std::size_t tab = line.find('\t', 9);
  if (tab == std::string::npos || line[tab + 1] != '/') return false;
  const std::string library = line.substr(tab + 1);
  if (FileStamp(library) != line.substr(9, tab - 9)) return false;
  // glyphs <count> <bytes> <checksum>, then exactly that many bytes.
  if (!NextLine(text, at, line) || line.rfind("glyphs\t", 0) != 0) return false;
  std::size_t field = 7;
  unsigned long long count = 0, bytes = 0, checksum = 0;
  if (!ReadNumber(line, field, count) || !ReadNumber(line, field, bytes) ||
      !ReadNumber(line, field, checksum) || field != line.size()) {
    return false;
  }
  if (bytes != text.size() - at || checksum != Checksum(text.data() + at, bytes)) return false;
  std::unordered_map<std::uint32_t, Glyph> read;
  for (unsigned long long i = 0; i < count; ++i) {
    std::int32_t fields[kFields];
    if (text.size() - at < sizeof fields) return false;
    std::memcpy(fields, text.data() + at, sizeof fields);
    at += sizeof fields;
    const auto [cellWidth, character, left, top, width, rows] = fields;
    if (cellWidth < 1 || cellWidth > 0xFFFFFF || character < 0 || character > 0xFF || width < 0 ||
        rows < 0 || std::uint64_t(width) * std::uint64_t(rows) > text.size() - at) {
      return false;
    }
    Glyph glyph{left, top, width, rows, {}};
    const auto* coverage = reinterpret_cast<const std::uint8_t*>(text.data() + at);
    glyph.coverage.assign(coverage, coverage + std::size_t(width) * std::size_t(rows));
    at += glyph.coverage.size();
    read.insert_or_assign(KeyOf(cellWidth, static_cast<unsigned char>(character)),
                          std::move(glyph));
  }
  if (at != text.size()) return false;
  glyphs = std::move(read);
  freeTypeFile = library;
  return true;
}

// A cache that cannot be written (no folder, a read-only one) is no error: the next program
// renders again. Writers at the same time each rename a whole file; the last one stays.
void GlyphSource::SaveIfChanged() {
  if (unsaved) WriteCache();
}

void GlyphSource::WriteCache() {
  unsaved = false;
  if (freeTypeFile.empty() || freeTypeFile[0] != '/' ||
      (face.path + freeTypeFile).find_first_of("\t\n") != std::string::npos) {
    return;
  }
  std::string body;
  for (const auto& [key, glyph] : glyphs) {
    const std::int32_t fields[kFields] = {std::int32_t(key >> 8),
                                          std::int32_t(key & 0xFF),
                                          glyph.left,
                                          glyph.top,
                                          glyph.width,
                                          glyph.rows};
    body.append(reinterpret_cast<const char*>(fields), sizeof fields);
    body.append(glyph.coverage.begin(), glyph.coverage.end());
  }
  if (body.size() > kMostBytes) return;
  std::string text = KeyText(face);
  text.append("freetype\t").append(FileStamp(freeTypeFile)).append("\t").append(freeTypeFile);
  text.append("\nglyphs\t").append(std::to_string(glyphs.size())).append("\t");
  text.append(std::to_string(body.size())).append("\t");
  text.append(std::to_string(Checksum(body.data(), body.size()))).append("\n").append(body);
  MakeFoldersOf(cacheFile);
  WriteWhole(cacheFile, text);
}

std::string GlyphCacheFile() {
  std::string file = FaceCacheFile();
  if (!file.empty()) file.replace(file.size() - 4, 4, "glyphs");  // beside "face"
  return file;
}

}  // namespace platform
