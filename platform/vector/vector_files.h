// Pictures written as vectors: SVG and PDF files of a surface's drawing record.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw/drawing_record.h"
#include "platform/draw/vector_output.h"

namespace platform {

// Writes the record as an SVG or PDF picture of its surface's size (one pixel a point in a PDF),
// whole or not at all; `title` names the document. Empty on success, otherwise what failed.
// Needs a Qt application for the text's font; a program without one gets an offscreen one.
std::string SaveVectorPicture(const DrawingRecord& record, const std::string& path,
                              VectorFormat format, std::string_view title);

}  // namespace platform
