// The accessible interfaces of the windows Qt would misread (static texts drawn by hand, radio
// buttons the program checks, class windows, dialogs without a caption), the names from the
// templates' labels, the announcement of changed texts, and the names and descriptions the
// program sets on a window.
#include "platform/window/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>

#include "platform/window/class_window_widget.h"
#include "platform/window/controls.h"
#include "platform/window/dialog_widget.h"
#include "platform/window/layer_state.h"
#include "platform/window/template_labels.h"

namespace platform {
namespace detail {
namespace {

// A button's caption without the mnemonic marks Qt would underline ("&&" stays one "&").
QString WithoutMnemonics(const QString& caption) {
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

// A label that reads its text, offered whole through the text interface too, so that readers
// can follow its changes.
class StaticTextInterface : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit StaticTextInterface(StaticText* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return Shown();
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // Nothing in a static text can be selected, and it has no caret.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return Shown().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

 private:
  QString Shown() const { return static_cast<const StaticText*>(widget())->Text(); }
};

// Qt takes a button that checks but does not exclude its siblings for a check box; these only
// look and act as radio buttons whose check mark the program sets.
class RadioButtonInterface : public QAccessibleWidget {
 public:
  explicit RadioButtonInterface(QAbstractButton* button)
      : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return WithoutMnemonics(Button()->text());
    }
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Button()->isChecked();
    return s;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    // A press is a click: the program hears it and decides about the check mark.
    if (action == pressAction()) {
      if (Button()->isEnabled()) Button()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A window with its own painting: inside a dialog a picture, whose name and description its
// owner sets; on its own a window named by its title.
class ClassWindowInterface : public QAccessibleWidget {
 public:
  explicit ClassWindowInterface(QWidget* window)
      : QAccessibleWidget(window, window->isWindow() ? QAccessible::Window : QAccessible::Graphic) {
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return widget()->windowTitle();
    }
    return QAccessibleWidget::text(kind);
  }
};

// A dialog named by its caption or, without one (the start dialog), by its first text.
class DialogInterface : public QAccessibleWidget {
 public:
  explicit DialogInterface(DialogWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

  QString text(QAccessible::Text kind) const override {
    const QString given = QAccessibleWidget::text(kind);
    if (kind != QAccessible::Name || !given.isEmpty()) return given;
    const auto* dialog = static_cast<const DialogWidget*>(widget());
    for (const std::int32_t id : dialog->ControlIds()) {
      const auto* label = qobject_cast<const StaticText*>(dialog->ControlWidget(id));
      if (label != nullptr && !label->isHidden() && !label->Text().trimmed().isEmpty()) {
        return label->Text();
      }
    }
    return given;
  }
};

QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
  if (auto* dialog = qobject_cast<DialogWidget*>(object)) return new DialogInterface(dialog);
  if (auto* label = qobject_cast<StaticText*>(object)) return new StaticTextInterface(label);
  if (auto* radio = qobject_cast<ProgramRadioButton*>(object)) {
    return new RadioButtonInterface(radio);
  }
  if (auto* window = qobject_cast<ClassWindowWidget*>(object)) {
    return new ClassWindowInterface(window);
  }
  if (auto* bitmap = qobject_cast<BitmapView*>(object)) {
    return new QAccessibleWidget(bitmap, QAccessible::Graphic);
  }
  return nullptr;
}

QWidget* WidgetOf(Window window) {
  const WindowRecord* record = Find(window);
  return record != nullptr ? record->widget.data() : nullptr;
}

QString FromLatin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// What a reader is told, as the window layer's one-byte text.
std::string Read(Window window, QAccessible::Text kind) {
  QWidget* widget = WidgetOf(window);
  QAccessibleInterface* face =
      widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  return face != nullptr ? face->text(kind).toLatin1().toStdString() : std::string();
}

}  // namespace

void InstallAccessibility() {
  QAccessible::installFactory(InterfaceFor);
}

void NameFromTemplate(QWidget* widget, std::span<const ControlTemplate> controls,
                      const ControlTemplate& control) {
  const std::string name =
      NameFromLabel(controls, static_cast<std::size_t>(&control - controls.data()));
  if (!name.empty()) widget->setAccessibleName(FromLatin1(name));
}

void AnnounceTextChange(QWidget* label, const QString& previous) {
  const auto* text = qobject_cast<StaticText*>(label);
  if (!QAccessible::isActive() || text == nullptr || text->Text() == previous) return;
  // A name the program chose stays; only the shown text changed then.
  if (label->accessibleName().isEmpty()) {
    QAccessibleEvent renamed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
  QAccessibleTextUpdateEvent replaced(label, 0, previous, text->Text());
  QAccessible::updateAccessibility(&replaced);
}

}  // namespace detail

void Window::SetAccessibleName(std::string_view name) const {
  if (QWidget* widget = detail::WidgetOf(*this))
    widget->setAccessibleName(detail::FromLatin1(name));
}

std::string Window::AccessibleName() const {
  return detail::Read(*this, QAccessible::Name);
}

void Window::SetAccessibleDescription(std::string_view description) const {
  if (QWidget* widget = detail::WidgetOf(*this)) {
    widget->setAccessibleDescription(detail::FromLatin1(description));
  }
}

std::string Window::AccessibleDescription() const {
  return detail::Read(*this, QAccessible::Description);
}

}  // namespace platform
