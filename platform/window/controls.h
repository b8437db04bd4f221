// The widgets behind the template's control kinds, each behaving as the program expects of it.
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <optional>

#include "platform/window/dialog.h"

class QKeyEvent;

namespace platform::detail {

// Sends a control's command to its dialog (which decides whether it is delivered).
using CommandSink = std::function<void(Notification)>;
// Asks the dialog's handler for a static text's colours; false: the defaults.
using ColourSource = std::function<bool(StaticTextColours&)>;

// The dialog shortcut the key press is, if any.
std::optional<Shortcut> ShortcutOf(const QKeyEvent& event);
// The navigation key the key press is, if any: without Ctrl, Alt or Meta.
std::optional<NavigationKey> NavigationKeyOf(const QKeyEvent& event);

// Left, right or centred text, wrapped at words like the platform's static texts; asks for its
// colours before each repaint.
class StaticText : public QFrame {
  Q_OBJECT
 public:
  StaticText(ControlKind kind, ControlFlag flags, QWidget* parent);
  void SetText(const QString& text);
  QString Text() const { return text; }
  void SetColourSource(ColourSource source) { colourSource = std::move(source); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ControlKind kind;
  ControlFlag flags;
  QString text;
  ColourSource colourSource;
};

// Single-line edit field: horizontal scroll, optional lower case, read-only keeps the face colour.
class EditField : public QLineEdit {
  Q_OBJECT
 public:
  EditField(ControlFlag flags, QWidget* parent);
  void SetCommandSink(CommandSink sink);
  void SetProgramText(const QString& text);  // sends text-changed like typing does
  void SetReadOnlyLook(bool readOnly);

 protected:
  // Copy copies a selected text; without one, Copy and Save go on to the dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CommandSink commandSink;
};

// Push button that never handles Enter on its own unless it has the focus and is the default.
class PushButton : public QPushButton {
  Q_OBJECT
 public:
  PushButton(const QString& text, bool isDefault, QWidget* parent);
  bool IsDefaultButton() const { return defaultButton; }

 private:
  bool defaultButton;
};

// Radio button whose check mark only the program sets: a click sends the command, nothing more.
class ProgramRadioButton : public QRadioButton {
  Q_OBJECT
 public:
  ProgramRadioButton(const QString& text, QWidget* parent);

 protected:
  void nextCheckState() override {}
  // The whole rectangle is the button, not only its circle and text.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Unsorted list; the user's selection changes are reported, the program's are not.
class ListBox : public QListWidget {
  Q_OBJECT
 public:
  ListBox(ControlFlag flags, QWidget* parent);
  void SetCommandSink(CommandSink sink);
  void AddFromProgram(const QString& text);
  void ResetFromProgram();
  bool SelectFromProgram(int row);

 protected:
  // Copy and Save belong to the dialog, not to the current entry.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CommandSink commandSink;
  bool programSelecting = false;
};

// A 32 x 32 image shown centred at its own size.
class BitmapView : public QWidget {
  Q_OBJECT
 public:
  explicit BitmapView(QWidget* parent);
  void SetImage(const QImage& image);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image;
};

// Gray filled rectangle, optionally sunken and bordered; its client area lies inside the edges.
class GrayFrame : public QWidget {
  Q_OBJECT
 public:
  GrayFrame(ControlFlag flags, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ControlFlag flags;
};

// QImage of a surface's pixels (copied).
QImage ImageOfSurface(const Surface& surface);

}  // namespace platform::detail
