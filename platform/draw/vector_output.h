// Vector pictures for programs that link no GUI library: the file types, and the export module
// that writes them, loaded only when one is written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/draw/drawing_record.h"

namespace platform {

enum class VectorFormat : std::uint8_t { Svg, Pdf };

// The vector format a file name asks for by its extension (".svg", ".pdf", any case), if any.
std::optional<VectorFormat> VectorFormatOf(std::string_view path);

// The export module's entry, by this name and type.
inline constexpr char kVectorModuleEntry[] = "curvimo_save_vector_picture";
using VectorModuleEntry = void (*)(const DrawingRecord& record, const std::string& path,
                                   VectorFormat format, std::string_view title,
                                   std::string& failure);

// Writes the record through the export module beside the program (or in its library folder
// when installed), as platform/vector's SaveVectorPicture does. Empty on success, otherwise what
// failed, the module's absence among it.
std::string SaveVectorPictureThroughModule(const DrawingRecord& record, const std::string& path,
                                           VectorFormat format, std::string_view title);

}  // namespace platform
