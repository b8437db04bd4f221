// The operations on window handles, translated to the widgets behind them.
#include "platform/window/window_handle.h"

#include <QEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "platform/window/class_window_widget.h"
#include "platform/window/controls.h"
#include "platform/window/dialog_widget.h"
#include "platform/window/layer_state.h"

namespace platform {
namespace {

// Carries out each operation of a window handle on the Qt widget behind it. The handle holds only
// a number, so every call looks up the record afresh, takes its widget and, where the operation
// suits one kind of control, casts to that kind. When a step of that path gives null, the
// operation does nothing and a query returns an empty, zero, false or -1 value, or the point it
// was given. Tooltips alone keep something between calls: a filter object owned by the widget,
// which asks a source for the text.
QWidget* WidgetOf(Window window) {
  const detail::WindowRecord* record = detail::Find(window);
  return record != nullptr ? record->widget.data() : nullptr;
}

// The cast gives null both for a missing widget and for one of another kind, so a list operation
// on an edit field, say, does nothing.
template <typename T>
T* As(Window window) {
  return qobject_cast<T*>(WidgetOf(window));
}

// The length is passed along, so the text needs no terminating zero; each byte becomes one
// character.
QString FromLatin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// One-byte text: characters outside Latin-1 become '?'.
std::string ToLatin1(const QString& text) {
  return text.toLatin1().toStdString();
}

// Gives a window's tooltip when the pointer rests over it: the source's text when it has one,
// asked then. Static texts let the pointer through to the dialog beneath, so for them the
// dialog's rests are watched and those over the text shown from here. One per widget, found
// again by its name.
class ToolTipSourceFilter : public QObject {
 public:
  static constexpr char kName[] = "curvimo-tooltip-source";

  // The widget is the filter's parent and deletes it. Whether the enclosing window is watched too
  // is decided only here, so the mouse-transparent attribute must be set before the filter is
  // made.
  explicit ToolTipSourceFilter(QWidget* widget) : QObject(widget), widget_(widget) {
    setObjectName(kName);
    widget->installEventFilter(this);
    if (widget->testAttribute(Qt::WA_TransparentForMouseEvents) && widget->window() != widget) {
      widget->window()->installEventFilter(this);
    }
  }
  Window::ToolTipSource source;

 protected:
  // Returning false lets the event go on, so when several static texts watch the same dialog, each
  // filter passes on the rests that are not over its own text. True ends the search once a tip is
  // shown.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    if (watched == widget_) {
      TakeFromSource();
      return false;  // the widget shows what is now its tooltip
    }
    const QPoint global = static_cast<QHelpEvent*>(event)->globalPos();
    // The event's position belongs to the dialog, so it is mapped through screen coordinates to
    // the text's own before the test.
    if (!widget_->isVisible() || !widget_->rect().contains(widget_->mapFromGlobal(global))) {
      return false;
    }
    TakeFromSource();
    if (widget_->toolTip().isEmpty()) return false;
    // The rectangle is in the widget's coordinates; Qt takes the tip away when the pointer leaves
    // it.
    QToolTip::showText(global, widget_->toolTip(), widget_, widget_->rect());
    return true;
  }

 private:
  // Without a source the text set by SetToolTip stays. With one, its answer replaces that text,
  // even when the answer is empty.
  void TakeFromSource() {
    if (!source) return;
    widget_->setToolTip(FromLatin1(source()));
  }

  QWidget* widget_;
};

// Only direct children are searched, or a dialog could be given the filter of one of its controls.
// The class has no Q_OBJECT macro, hence dynamic_cast. A new filter is not leaked, as the widget
// owns it.
ToolTipSourceFilter& FilterOf(QWidget* widget) {
  auto* filter = dynamic_cast<ToolTipSourceFilter*>(
      widget->findChild<QObject*>(ToolTipSourceFilter::kName, Qt::FindDirectChildrenOnly));
  return filter != nullptr ? *filter : *new ToolTipSourceFilter(widget);
}

// The last two values lie one past the last pixel, unlike QRect::right() and bottom(). A QRect at
// (10, 20) of size 30 x 40 gives 10, 20, 40, 60, where right() would be 39.
Rect ToRect(const QRect& r) {
  return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// A control the program hides or disables while it holds the focus leaves the focus with its
// dialog, as the dialogs expect: the toolkit would pass it on to the next control, and the next
// Enter or Space would press that one (Exit, after a stage's Ready).
void KeepFocusOffNextControl(QWidget* widget) {
  QWidget* top = widget->window();
  if (top == widget) return;
  const QWidget* focused = top->focusWidget();
  // The focus may also sit on a child of the widget, which is hidden or disabled along with it.
  if (focused != nullptr && (focused == widget || widget->isAncestorOf(focused))) {
    top->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace

bool Window::IsValid() const {
  return detail::Find(*this) != nullptr;
}

std::int32_t Window::ControlId() const {
  const detail::WindowRecord* record = detail::Find(*this);
  return record != nullptr ? record->id : 0;
}

void Window::Show(bool visible) const {
  QWidget* widget = WidgetOf(*this);
  if (widget == nullptr) return;
  // This must come before setVisible: once the widget is hidden, Qt has already moved the focus
  // on.
  if (!visible) KeepFocusOffNextControl(widget);
  widget->setVisible(visible);
}

// isHidden tells the widget's own state; isVisible would also be false while a parent is hidden.
bool Window::IsShown() const {
  const QWidget* widget = WidgetOf(*this);
  return widget != nullptr && !widget->isHidden();
}

void Window::Enable(bool enabled) const {
  QWidget* widget = WidgetOf(*this);
  if (widget == nullptr) return;
  if (!enabled) KeepFocusOffNextControl(widget);
  widget->setEnabled(enabled);
}

// Unlike IsShown this depends on the parents: a control in a disabled dialog reports false.
bool Window::IsEnabled() const {
  const QWidget* widget = WidgetOf(*this);
  return widget != nullptr && widget->isEnabled();
}

// Negative sizes count as 0. A dialog is placed by its frame, another top-level window by its
// geometry, and a child is shifted by the origin of its parent's client area: with that origin at
// (2, 2), a child put at (10, 5) lands at (12, 7) in the parent widget.
void Window::SetPosition(std::int32_t x, std::int32_t y, std::int32_t width,
                         std::int32_t height) const {
  QWidget* widget = WidgetOf(*this);
  if (widget == nullptr) return;
  const QRect place(x, y, std::max(0, width), std::max(0, height));
  if (auto* dialog = qobject_cast<detail::DialogWidget*>(widget)) {
    dialog->PlaceFrame(place);
  } else if (widget->isWindow()) {
    widget->setGeometry(place);
  } else {
    // Moving a child keeps its place among its siblings: Qt changes no stacking here.
    widget->setGeometry(place.translated(detail::ClientOrigin(widget->parentWidget())));
  }
}

// A top-level window's size is grown by its frame margins. With margins of 4 left, right and below
// and 30 above, a 200 x 100 window at (50, 60) gives 50, 60, 258, 194.
Rect Window::WindowRect() const {
  const QWidget* widget = WidgetOf(*this);
  if (widget == nullptr) return {};
  if (widget->isWindow()) {
    // pos() is the frame's corner for a window, shown or not.
    return ToRect(QRect(widget->pos(), widget->size().grownBy(detail::FrameMargins(widget))));
  }
  return ToRect(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

// Only the size of the contents rectangle is used; its offset inside the widget is what
// ClientOrigin adds in the coordinate conversions.
Rect Window::ClientRect() const {
  const QWidget* widget = WidgetOf(*this);
  if (widget == nullptr) return {};
  const QSize client = widget->contentsRect().size();
  return Rect{0, 0, client.width(), client.height()};
}

// Exact inverse of ClientToScreen. For a widget at screen (100, 100) with client origin (2, 2),
// screen (110, 105) is (10, 5) in the widget and (8, 3) in the client area. A null handle returns
// the point unchanged.
Point Window::ScreenToClient(Point screen) const {
  const QWidget* widget = WidgetOf(*this);
  if (widget == nullptr) return screen;
  const QPoint client =
      widget->mapFromGlobal(QPoint(screen.x, screen.y)) - detail::ClientOrigin(widget);
  return Point{client.x(), client.y()};
}

Point Window::ClientToScreen(Point client) const {
  const QWidget* widget = WidgetOf(*this);
  if (widget == nullptr) return client;
  const QPoint screen =
      widget->mapToGlobal(QPoint(client.x, client.y) + detail::ClientOrigin(widget));
  return Point{screen.x(), screen.y()};
}

// The kind of widget decides where the text goes; a widget of none of the listed kinds gets it as
// its window title. Text() must read from the same places, so a new kind has to be added to both.
void Window::SetText(std::string_view text) const {
  QWidget* widget = WidgetOf(*this);
  const QString value = FromLatin1(text);
  if (auto* label = qobject_cast<detail::StaticText*>(widget)) {
    label->SetText(value);
  } else if (auto* edit = qobject_cast<detail::EditField*>(widget)) {
    edit->SetProgramText(value);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(value);
  } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
    box->setTitle(value);
  } else if (widget != nullptr) {
    widget->setWindowTitle(value);
  }
}

std::string Window::Text() const {
  const QWidget* widget = WidgetOf(*this);
  if (const auto* label = qobject_cast<const detail::StaticText*>(widget)) {
    return ToLatin1(label->Text());
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return ToLatin1(edit->text());
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    return ToLatin1(button->text());
  }
  if (const auto* box = qobject_cast<const QGroupBox*>(widget)) return ToLatin1(box->title());
  return widget != nullptr ? ToLatin1(widget->windowTitle()) : std::string();
}

// One byte is kept for the zero: "curve" with size 4 copies "cur" and returns 3. A null handle
// still writes an empty string, so the buffer is terminated whenever it exists and size is at
// least 1.
std::int32_t Window::GetText(char* buffer, std::int32_t size) const {
  if (buffer == nullptr || size < 1) return 0;
  const std::string text = Text();
  const auto count = static_cast<std::int32_t>(
      std::min<std::size_t>(text.size(), static_cast<std::size_t>(size) - 1));
  std::copy_n(text.data(), count, buffer);
  buffer[count] = '\0';
  return count;
}

void Window::SetFocus() const {
  if (QWidget* widget = WidgetOf(*this)) widget->setFocus(Qt::OtherFocusReason);
}

// Asks which control its window remembers as focused, so the answer holds even while that window
// is not the active one.
bool Window::HasFocus() const {
  const QWidget* widget = WidgetOf(*this);
  return widget != nullptr && widget->window()->focusWidget() == widget;
}

void Window::SetToolTip(std::string_view text) const {
  QWidget* widget = WidgetOf(*this);
  if (widget == nullptr) return;
  // A static text gets a filter even without a source, because the pointer's rests reach the
  // dialog beneath and Qt would not show the text's tip by itself.
  if (widget->testAttribute(Qt::WA_TransparentForMouseEvents)) FilterOf(widget);
  const QString next = FromLatin1(text);
  if (next == widget->toolTip()) return;
  // A tip on screen would keep its old text until the pointer leaves (an empty text hides
  // nothing), so one that no longer holds goes now; the next rest shows the new text.
  if (QToolTip::isVisible() && QToolTip::text() == widget->toolTip()) QToolTip::hideText();
  widget->setToolTip(next);
}

// Replaces an earlier source. Nothing is asked now; the filter calls the source at the next rest.
void Window::SetToolTipSource(ToolTipSource source) const {
  if (QWidget* widget = WidgetOf(*this)) FilterOf(widget).source = std::move(source);
}

std::string Window::ToolTip() const {
  const QWidget* widget = WidgetOf(*this);
  return widget == nullptr ? std::string() : ToLatin1(widget->toolTip());
}

void Window::SetReadOnly(bool readOnly) const {
  if (auto* edit = As<detail::EditField>(*this)) edit->SetReadOnlyLook(readOnly);
}

void Window::SetTextLimit(std::int32_t characters) const {
  if (auto* edit = As<detail::EditField>(*this)) edit->setMaxLength(characters);
}

// Selects at once and again from the event loop. The edit field is the timer's context object, so
// the second call is dropped if the field is destroyed first.
void Window::SelectWholeText() const {
  auto* edit = As<detail::EditField>(*this);
  if (edit == nullptr) return;
  edit->selectAll();
  // A click that gave the focus moves the cursor once its press is handled; select again then.
  QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
}

std::int32_t Window::TextLimit() const {
  const auto* edit = As<detail::EditField>(*this);
  return edit == nullptr ? 0 : edit->maxLength();
}

bool Window::IsReadOnly() const {
  const auto* edit = As<detail::EditField>(*this);
  return edit != nullptr && edit->isReadOnly();
}

void Window::SetCheck(bool checked) const {
  if (auto* button = As<QAbstractButton>(*this)) button->setChecked(checked);
}

bool Window::IsChecked() const {
  const auto* button = As<QAbstractButton>(*this);
  return button != nullptr && button->isChecked();
}

void Window::SetImage(const Surface& image) const {
  if (auto* view = As<detail::BitmapView>(*this)) view->SetImage(detail::ImageOfSurface(image));
}

std::int32_t Window::AddString(std::string_view text) const {
  auto* list = As<detail::ListBox>(*this);
  if (list == nullptr) return -1;
  list->AddFromProgram(FromLatin1(text));
  // The entry was appended, so its index is the new count less one: 0 for the first.
  return list->count() - 1;
}

void Window::ResetContent() const {
  if (auto* list = As<detail::ListBox>(*this)) list->ResetFromProgram();
}

bool Window::SetCurrentSelection(std::int32_t index) const {
  auto* list = As<detail::ListBox>(*this);
  return list != nullptr && list->SelectFromProgram(index);
}

std::int32_t Window::CurrentSelection() const {
  const auto* list = As<detail::ListBox>(*this);
  // A list can have a current row that is not selected, so the selection is checked before the row
  // is believed.
  if (list == nullptr || list->selectedItems().isEmpty()) return -1;
  return list->currentRow();
}

std::int32_t Window::ItemCount() const {
  const auto* list = As<detail::ListBox>(*this);
  return list != nullptr ? list->count() : 0;
}

std::string Window::ItemText(std::int32_t index) const {
  const auto* list = As<detail::ListBox>(*this);
  if (list == nullptr || index < 0 || index >= list->count()) return {};
  return ToLatin1(list->item(index)->text());
}

void Window::SetRedraw(bool on) const {
  if (auto* list = As<detail::ListBox>(*this)) list->setUpdatesEnabled(on);
}

// Only a class window uses erase. A list box draws its entries in its viewport, so updating the
// list widget itself would not repaint them.
void Window::invalidate(bool erase) const {
  QWidget* widget = WidgetOf(*this);
  if (auto* window = qobject_cast<detail::ClassWindowWidget*>(widget)) {
    window->Invalidate(erase);
  } else if (auto* list = qobject_cast<detail::ListBox*>(widget)) {
    list->viewport()->update();
  } else if (widget != nullptr) {
    widget->update();
  }
}

Surface* Window::ScreenSurface() const {
  auto* window = As<detail::ClassWindowWidget>(*this);
  return window != nullptr ? &window->ScreenSurface() : nullptr;
}

// Handles to dialogs and controls fail the cast and are left alone.
void Window::Destroy() const {
  if (auto* window = As<detail::ClassWindowWidget>(*this)) window->DestroyTree();
}

}  // namespace platform
