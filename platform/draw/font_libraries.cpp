// The font libraries opened by name at run time, and the table of their functions the layer calls.
#include "platform/draw/font_libraries.h"

#include <dlfcn.h>

#include <mutex>

namespace platform {
namespace {

// The shared object names of the libraries the build was made against (their ABI versions).
constexpr char kFontconfigLibrary[] = "libfontconfig.so.1";
constexpr char kFreeTypeLibrary[] = "libfreetype.so.6";

// Opens the library and fills each function; the first thing missing is the failure.
class Opener {
 public:
  explicit Opener(const char* name) : name(name), handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
    if (handle == nullptr)
      failure.append("cannot open ").append(name).append(": ").append(dlerror());
  }

  template <typename Function>
  void Bind(Function& function, const char* symbol) {
    if (handle == nullptr) return;
    function = reinterpret_cast<Function>(dlsym(handle, symbol));
    if (function == nullptr && failure.empty()) {
      failure.append(name).append(" has no function ").append(symbol);
    }
  }

  const char* name;
  void* handle;
  std::string failure;
};

// The library opened and its table filled by `bindAll` once per process, whoever asks first.
template <typename Functions, typename BindAll>
const Functions* OpenOnce(const char* name, BindAll bindAll, std::string& failure) {
  static Functions functions;
  static std::string why;
  static std::once_flag once;
  std::call_once(once, [&] {
    Opener library(name);
    bindAll(library, functions);
    why = library.failure;
  });
  failure = why;
  return failure.empty() ? &functions : nullptr;
}

}  // namespace

const FontconfigFunctions* OpenFontconfig(std::string& failure) {
  return OpenOnce<FontconfigFunctions>(
      kFontconfigLibrary,
      [](Opener& library, FontconfigFunctions& f) {
        library.Bind(f.initLoadConfigAndFonts, "FcInitLoadConfigAndFonts");
        library.Bind(f.configDestroy, "FcConfigDestroy");
        library.Bind(f.configSubstitute, "FcConfigSubstitute");
        library.Bind(f.configGetConfigFiles, "FcConfigGetConfigFiles");
        library.Bind(f.configGetConfigDirs, "FcConfigGetConfigDirs");
        library.Bind(f.configGetFontDirs, "FcConfigGetFontDirs");
        library.Bind(f.defaultSubstitute, "FcDefaultSubstitute");
        library.Bind(f.fontMatch, "FcFontMatch");
        library.Bind(f.patternCreate, "FcPatternCreate");
        library.Bind(f.patternDestroy, "FcPatternDestroy");
        library.Bind(f.patternAddString, "FcPatternAddString");
        library.Bind(f.patternGetString, "FcPatternGetString");
        library.Bind(f.patternGetInteger, "FcPatternGetInteger");
        library.Bind(f.strListNext, "FcStrListNext");
        library.Bind(f.strListDone, "FcStrListDone");
      },
      failure);
}

const FreeTypeFunctions* OpenFreeType(std::string& failure) {
  return OpenOnce<FreeTypeFunctions>(
      kFreeTypeLibrary,
      [](Opener& library, FreeTypeFunctions& f) {
        library.Bind(f.initFreeType, "FT_Init_FreeType");
        library.Bind(f.doneFreeType, "FT_Done_FreeType");
        library.Bind(f.newFace, "FT_New_Face");
        library.Bind(f.doneFace, "FT_Done_Face");
        library.Bind(f.setCharSize, "FT_Set_Char_Size");
        library.Bind(f.getCharIndex, "FT_Get_Char_Index");
        library.Bind(f.loadGlyph, "FT_Load_Glyph");
      },
      failure);
}

std::string FreeTypeLibraryFile(const FreeTypeFunctions& functions) {
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(functions.initFreeType), &info) == 0 ||
      info.dli_fname == nullptr) {
    return "";
  }
  return info.dli_fname;
}

}  // namespace platform
