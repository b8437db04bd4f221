// Printing a picture through the toolkit's print dialog.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw/drawing_record.h"
#include "platform/window/window_handle.h"

namespace platform {

enum class PrintOutcome : std::uint8_t { Printed, Cancelled, Failed };

// Opens the print dialog over `owner` and prints the record as vectors, as large as the page's
// printable area allows and centred on it, as the document `documentName`. On Failed,
// `failure` says why.
PrintOutcome PrintPicture(Window owner, const DrawingRecord& record, std::string_view documentName,
                          std::string& failure);

}  // namespace platform
