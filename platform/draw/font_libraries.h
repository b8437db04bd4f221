// The font libraries, opened when text is first drawn, not when the program starts: the commands
// that draw nothing then pay neither their loading nor their relocations.
#pragma once

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace platform {

// The functions of fontconfig's library that the face lookup calls.
struct FontconfigFunctions {
  decltype(&FcInitLoadConfigAndFonts) initLoadConfigAndFonts = nullptr;
  decltype(&FcConfigDestroy) configDestroy = nullptr;
  decltype(&FcConfigSubstitute) configSubstitute = nullptr;
  decltype(&FcConfigGetConfigFiles) configGetConfigFiles = nullptr;
  decltype(&FcConfigGetConfigDirs) configGetConfigDirs = nullptr;
  decltype(&FcConfigGetFontDirs) configGetFontDirs = nullptr;
  decltype(&FcDefaultSubstitute) defaultSubstitute = nullptr;
  decltype(&FcFontMatch) fontMatch = nullptr;
  decltype(&FcPatternCreate) patternCreate = nullptr;
  decltype(&FcPatternDestroy) patternDestroy = nullptr;
  decltype(&FcPatternAddString) patternAddString = nullptr;
  decltype(&FcPatternGetString) patternGetString = nullptr;
  decltype(&FcPatternGetInteger) patternGetInteger = nullptr;
  decltype(&FcStrListNext) strListNext = nullptr;
  decltype(&FcStrListDone) strListDone = nullptr;
};

// The functions of FreeType that render the glyphs.
struct FreeTypeFunctions {
  decltype(&FT_Init_FreeType) initFreeType = nullptr;
  decltype(&FT_Done_FreeType) doneFreeType = nullptr;
  decltype(&FT_New_Face) newFace = nullptr;
  decltype(&FT_Done_Face) doneFace = nullptr;
  decltype(&FT_Set_Char_Size) setCharSize = nullptr;
  decltype(&FT_Get_Char_Index) getCharIndex = nullptr;
  decltype(&FT_Load_Glyph) loadGlyph = nullptr;
};

// Each library opened once per process and never closed; nothing when it or one of its
// functions is missing, with the reason in `failure`.
const FontconfigFunctions* OpenFontconfig(std::string& failure);
const FreeTypeFunctions* OpenFreeType(std::string& failure);

// The file the opened FreeType was loaded from, as the loader found it; empty when unknown.
std::string FreeTypeLibraryFile(const FreeTypeFunctions& functions);

}  // namespace platform
