// Answering the toolkit's own modal windows from a GUI test: a pop-up menu, a file dialog or a
// message box opened by the code under test, found by object name from inside its loop.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// Runs `step` with the next visible window named `objectName` that opens (none open now), from
// inside its loop. When none appears within five seconds the test fails.
void OnNextToolkitWindow(const QString& objectName, std::function<void(QWidget*)> step);

// The texts of a menu's entries, each with " (disabled)" when it cannot be chosen and
// " (checked)" or " (unchecked)" when it is on or off.
std::vector<std::string> MenuEntries(QWidget* menu);
// Chooses the entry whose text starts with `text` as the keyboard does; then Escape when the
// menu is still open (no such entry, or a disabled one).
void ChooseMenuEntry(QWidget* menu, const QString& text);

// Types `path` into a file dialog and accepts it.
void AcceptFileDialog(QWidget* dialog, const QString& path);

// The text of a message box, then closes it with its OK button.
QString CloseMessageBox(QWidget* box);

}  // namespace testsupport
