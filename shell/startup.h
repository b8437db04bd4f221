// Start-up, the hidden main window whose creation runs the whole interaction, and shutdown.
#pragma once

#include <cstdint>

namespace shell {

// The class of the hidden main window.
inline constexpr const char* kMainWindowClass = "Interpreter";
// The name of the log file, in the working directory.
inline constexpr const char* kLogFileName = "kvel.log";

// Builds every global record the dialogs rely on, in the start-up order: palette, log file,
// bitmaps, status, help tables, interpreter, date text, plot state and the remaining settings.
void Initialise();

// Releases the bitmaps and cursors loaded at start-up.
void ReleaseStartupResources();

// The whole program once the application object exists: registers the window classes, loads
// the cursors, initialises, creates the hidden main window (whose creation runs the start
// dialog) and runs the message loop. Returns the exit code, 0.
std::int32_t RunProgram();

}  // namespace shell
