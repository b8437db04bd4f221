// A window onto the running program for tests of the real thing: on SIGUSR1 it writes what its
// open dialogs show to standard output, since a screen's pixels cannot be read back as text.
#pragma once

namespace platform {

// From then on SIGUSR1 writes, for every dialog on screen, a line "dialog: CAPTION" and one
// line "ID<tab>TEXT" per shown control with a text, and for a tooltip on screen one line
// "tooltip<tab>LINE" per line of its text. Nothing else changes.
void InstallTextDumpOnSignal();

}  // namespace platform
