// The control widgets: painting, focus and command reporting of each kind.
#include "platform/window/controls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QValidator>
#include <utility>

#include "platform/image/qimage_bridge.h"
#include "platform/window/accessibility.h"
#include "platform/window/layer_state.h"

namespace platform::detail {
namespace {

// Typed and pasted letters become lower case; texts set by the program stay as they are.
class LowerCaseValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    input = input.toLower();
    return Acceptable;
  }
};

QColor ToQColor(Colour colour) {
  return QColor(colour.red, colour.green, colour.blue);
}

Qt::BrushStyle HatchPattern(HatchStyle hatch) {
  switch (hatch) {
    case HatchStyle::Horizontal:
      return Qt::HorPattern;
    case HatchStyle::Vertical:
      return Qt::VerPattern;
    case HatchStyle::ForwardDiagonal:
      return Qt::FDiagPattern;
    case HatchStyle::BackwardDiagonal:
      return Qt::BDiagPattern;
    case HatchStyle::Cross:
      return Qt::CrossPattern;
    case HatchStyle::DiagonalCross:
      return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

void FillWithBrush(QPainter& painter, const QRect& area, const Brush& brush) {
  switch (brush.kind) {
    case BrushKind::Solid:
      painter.fillRect(area, ToQColor(brush.colour));
      break;
    case BrushKind::Hatched:
      painter.fillRect(area, QBrush(ToQColor(brush.colour), HatchPattern(brush.hatch)));
      break;
    case BrushKind::None:
      break;
  }
}

Qt::Alignment HorizontalAlignment(ControlKind kind) {
  switch (kind) {
    case ControlKind::RightText:
      return Qt::AlignRight;
    case ControlKind::CentredText:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

// Top and left edges dark, bottom and right light: a surface pressed into the dialog.
void DrawSunkenEdge(QPainter& painter, const QRect& r) {
  painter.setPen(QColor(128, 128, 128));
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(Qt::white);
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
}

// Draws the border (outside) and sunken edge (inside it) of a static control; returns the rest.
QRect DrawEdges(QPainter& painter, QRect r, ControlFlag flags) {
  if (HasFlag(flags, ControlFlag::Border)) {
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
  }
  if (HasFlag(flags, ControlFlag::Sunken)) {
    DrawSunkenEdge(painter, r);
    r.adjust(1, 1, -1, -1);
  }
  return r;
}

// Sends focus gained and lost of the control it watches, alternately: a dialog that is shown
// sends its focused control an extra focus-in before the one of the window's activation.
class FocusReporter : public QObject {
 public:
  FocusReporter(QObject* watched, const CommandSink& sink) : QObject(watched), commandSink(sink) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    const bool gained = event->type() == QEvent::FocusIn;
    if ((gained || event->type() == QEvent::FocusOut) && gained != focused) {
      focused = gained;
      commandSink(gained ? Notification::FocusGained : Notification::FocusLost);
    }
    return false;
  }

 private:
  CommandSink commandSink;
  bool focused = false;
};

}  // namespace

std::optional<Shortcut> ShortcutOf(const QKeyEvent& event) {
  if (event.matches(QKeySequence::Copy)) return Shortcut::Copy;
  if (event.matches(QKeySequence::Save)) return Shortcut::Save;
  if (event.matches(QKeySequence::Print)) return Shortcut::Print;
  // The menu key comes as a context menu request of its own (DialogWidget).
  if (event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier) return Shortcut::Menu;
  return std::nullopt;
}

std::optional<NavigationKey> NavigationKeyOf(const QKeyEvent& event) {
  if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) {
    return std::nullopt;
  }
  switch (event.key()) {
    case Qt::Key_Left:
      return NavigationKey::Left;
    case Qt::Key_Right:
      return NavigationKey::Right;
    case Qt::Key_Up:
      return NavigationKey::Up;
    case Qt::Key_Down:
      return NavigationKey::Down;
    case Qt::Key_Plus:
      return NavigationKey::Plus;
    case Qt::Key_Minus:
      return NavigationKey::Minus;
    case Qt::Key_Backspace:
      return NavigationKey::Backspace;
    default:
      return std::nullopt;
  }
}

StaticText::StaticText(ControlKind k, ControlFlag f, QWidget* parent)
    : QFrame(parent), kind(k), flags(f) {
  const int edge = EdgeWidth(flags);
  setContentsMargins(edge, edge, edge, edge);
  // Static texts let clicks through to what lies beneath, as on the platform.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StaticText::SetText(const QString& newText) {
  const QString previous = std::exchange(text, newText);
  update();
  AnnounceTextChange(this, previous);
  // Progress texts ("Wait, please...") are set just before a long handler goes on computing:
  // they must be on screen then, not once it has returned.
  if (HandlerScope::Active()) FlushScreen();
}

void StaticText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  StaticTextColours colours;
  const bool answered = colourSource && colourSource(colours);
  if (answered) FillWithBrush(painter, rect(), colours.background);
  const QRect inside = DrawEdges(painter, rect(), flags);
  painter.setFont(font());
  const QColor textColour = !isEnabled() ? palette().color(QPalette::Disabled, QPalette::WindowText)
                            : answered   ? ToQColor(colours.text)
                                         : palette().color(QPalette::WindowText);
  // One line that fits sits in the middle of the control; longer texts wrap from the top.
  const bool oneLine = !text.contains(QLatin1Char('\n')) &&
                       painter.fontMetrics().horizontalAdvance(text) <= inside.width();
  const int flagsForText = static_cast<int>(HorizontalAlignment(kind)) |
                           (oneLine ? Qt::AlignVCenter : Qt::AlignTop | Qt::TextWordWrap);
  if (answered && !colours.transparentText) {
    const QRect cell = painter.boundingRect(inside, flagsForText, text);
    painter.fillRect(cell, Qt::white);
  }
  painter.setPen(textColour);
  painter.drawText(inside, flagsForText, text);
}

EditField::EditField(ControlFlag flags, QWidget* parent) : QLineEdit(parent) {
  if (HasFlag(flags, ControlFlag::LowerCase)) setValidator(new LowerCaseValidator(this));
  SetReadOnlyLook(HasFlag(flags, ControlFlag::ReadOnly));
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (commandSink) commandSink(Notification::TextChanged);
  });
}

void EditField::SetCommandSink(CommandSink sink) {
  commandSink = std::move(sink);
  new FocusReporter(this, commandSink);
}

void EditField::SetProgramText(const QString& newText) {
  // Only typing is lowered: the program's own texts ("???????") stay as written.
  const QValidator* typing = validator();
  setValidator(nullptr);
  setText(newText);
  setValidator(typing);
  setCursorPosition(0);
  if (commandSink) commandSink(Notification::TextChanged);
}

void EditField::keyPressEvent(QKeyEvent* event) {
  const std::optional<Shortcut> shortcut = ShortcutOf(*event);
  if (shortcut && !(shortcut == Shortcut::Copy && hasSelectedText())) {
    event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void EditField::SetReadOnlyLook(bool readOnly) {
  setReadOnly(readOnly);
  // A read-only field shows the dialog's face colour behind its text, so it reads as frozen.
  QPalette colours = palette();
  const QPalette standard = parentWidget() != nullptr ? parentWidget()->palette() : QPalette();
  colours.setColor(QPalette::Base,
                   readOnly ? standard.color(QPalette::Window) : standard.color(QPalette::Base));
  setPalette(colours);
}

PushButton::PushButton(const QString& text, bool isDefault, QWidget* parent)
    : QPushButton(text, parent), defaultButton(isDefault) {
  // The dialog decides what Enter presses; a focused default button still takes it itself.
  setAutoDefault(false);
  setDefault(isDefault);
}

ProgramRadioButton::ProgramRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent) {
  setAutoExclusive(false);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  if (ShortcutOf(*event)) {
    event->ignore();
    return;
  }
  QListWidget::keyPressEvent(event);
}

ListBox::ListBox(ControlFlag flags, QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSortingEnabled(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(HasFlag(flags, ControlFlag::VerticalScroll) ? Qt::ScrollBarAsNeeded
                                                                         : Qt::ScrollBarAlwaysOff);
  setUniformItemSizes(true);
  // The selection, not the current row: taking the focus makes a row current without
  // selecting it, and clicking that row later selects it without moving the current row.
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    if (!programSelecting && commandSink) commandSink(Notification::SelectionChanged);
  });
}

void ListBox::SetCommandSink(CommandSink sink) {
  commandSink = std::move(sink);
  new FocusReporter(this, commandSink);
}

void ListBox::AddFromProgram(const QString& text) {
  programSelecting = true;
  addItem(text);
  programSelecting = false;
}

void ListBox::ResetFromProgram() {
  programSelecting = true;
  clear();
  programSelecting = false;
}

bool ListBox::SelectFromProgram(int row) {
  programSelecting = true;
  const bool inRange = row >= 0 && row < count();
  if (inRange) {
    setCurrentRow(row);
  } else {
    setCurrentRow(-1);
    clearSelection();
  }
  programSelecting = false;
  return inRange;
}

BitmapView::BitmapView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BitmapView::SetImage(const QImage& newImage) {
  image = newImage;
  update();
}

void BitmapView::paintEvent(QPaintEvent*) {
  if (image.isNull()) return;
  QPainter painter(this);
  const QPoint corner((width() - image.width()) / 2, (height() - image.height()) / 2);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);  // scaled screens: unblurred
  painter.drawImage(corner, image);
}

GrayFrame::GrayFrame(ControlFlag f, QWidget* parent) : QWidget(parent), flags(f) {
  const int edge = EdgeWidth(flags);
  setContentsMargins(edge, edge, edge, edge);
}

void GrayFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(128, 128, 128));
  DrawEdges(painter, rect(), flags);
}

QImage ImageOfSurface(const Surface& surface) {
  return surface.IsEmpty() ? QImage() : WrapAsQImage(surface).copy();
}

}  // namespace platform::detail
