// Modal dialogs from templates: building the controls, the modal loop, the keys that send
// commands, and the gate that keeps commands of hidden or disabled controls from the handler.
#include "platform/window/dialog_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "platform/window/accessibility.h"
#include "platform/window/class_window_widget.h"
#include "platform/window/controls.h"
#include "platform/window/layer_state.h"
#include "platform/window/system.h"

namespace platform::detail {
namespace {

// Turns a template's constant control table into child widgets and funnels what they report into
// one handler. The constructor registers the dialog's window, BuildControls fills the map from
// number to widget, SendInit lets the handler prepare them, and RunLoop shows the dialog and
// blocks until End stores a result. Commands, cancel requests, shortcuts and activation are
// dropped while input is paused or once `ended` is set; Init and colour requests skip that check
// because their answers are used. Each of these paths finishes in Deliver.
QString Latin1(const char* text) {
  return QString::fromLatin1(text != nullptr ? text : "");
}

// Position and size are rounded separately, so a right edge can differ from the converted unit
// edge: x 1 and width 1 give 1 pixel each and end at 2, while unit 2 converts to 3.
QRect PixelRect(const ControlTemplate& control) {
  return QRect(DialogUnitsToPixelsX(control.x), DialogUnitsToPixelsY(control.y),
               DialogUnitsToPixelsX(control.width), DialogUnitsToPixelsY(control.height));
}

// The widget's rectangle: the template's, grown by the edges of a control that draws them outside.
QRect WidgetRect(const ControlTemplate& control) {
  // Example: a frame 30 units wide is 44 pixels; with Border and Sunken the edge is 2, so the
  // widget becomes 48 wide and starts 2 pixels further left.
  const int edge = EdgesOutside(control.kind) ? EdgeWidth(control.flags) : 0;
  return PixelRect(control).marginsAdded(QMargins(edge, edge, edge, edge));
}

// CustomizeWindowHint switches off Qt's default title bar hints, so only those added here apply.
// CloseBox has no effect without Caption.
Qt::WindowFlags FlagsForStyle(DialogStyle style) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
  if (HasStyle(style, DialogStyle::Caption)) {
    flags |= Qt::WindowTitleHint;
    if (HasStyle(style, DialogStyle::CloseBox)) flags |= Qt::WindowCloseButtonHint;
  } else {
    flags |= Qt::FramelessWindowHint;
  }
  if (HasStyle(style, DialogStyle::KeptOnTop)) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

bool IsDefaultPushButton(const ControlTemplate& control) {
  return control.kind == ControlKind::DefaultPushButton ||
         (control.kind == ControlKind::PushButton &&
          HasFlag(control.flags, ControlFlag::DefaultButton));
}

bool TakesFocus(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit:
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::RadioButton:
    case ControlKind::ListBox:
      return true;
    default:
      return false;
  }
}

QPalette DialogPalette(const QPalette& base) {
  QPalette colours = base;
  const Colour face = DialogFaceColour();
  const QColor faceColour(face.red, face.green, face.blue);
  colours.setColor(QPalette::Window, faceColour);
  colours.setColor(QPalette::Button, faceColour);
  // Black texts for usable controls only: disabled ones keep the style's gray, so they read as
  // disabled.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    colours.setColor(group, QPalette::WindowText, Qt::black);
    colours.setColor(group, QPalette::ButtonText, Qt::black);
  }
  return colours;
}

}  // namespace

// The template's controls are kept as a span, not copied, so the table must outlive the dialog.
DialogWidget::DialogWidget(const DialogTemplate& dialogTemplate, DialogHandler h, QWidget* owner)
    : QDialog(owner, FlagsForStyle(dialogTemplate.style)),
      templateControls(dialogTemplate.controls),
      style(dialogTemplate.style),
      handler(std::move(h)) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setModal(true);
  setWindowModality(Qt::ApplicationModal);
  setSizeGripEnabled(false);
  setFont(DialogFont());
  setPalette(DialogPalette(palette()));
  setWindowTitle(Latin1(dialogTemplate.caption));
  setObjectName(Latin1(dialogTemplate.name));
  // This is the client size without the frame: 100 x 60 units become 147 x 95 pixels.
  setFixedSize(DialogUnitsToPixelsX(dialogTemplate.width),
               DialogUnitsToPixelsY(dialogTemplate.height));
  // Must happen before BuildControls, which passes this handle as the parent of class windows, and
  // before any message, since Deliver wraps it for the handler.
  handle = Register(this, WindowRole::Dialog, ControlKind::Window, 0);
}

void DialogWidget::BuildControls() {
  bool defaultShown = false;
  std::vector<QWidget*> groupBoxes;
  for (const ControlTemplate& control : templateControls) {
    // Only the first default button looks like the default, and only it is pressed by Enter.
    ControlTemplate look = control;
    if (IsDefaultPushButton(control)) {
      if (defaultShown) look.kind = ControlKind::PushButton;
      look.flags =
          static_cast<ControlFlag>(static_cast<std::uint32_t>(look.flags) &
                                   ~static_cast<std::uint32_t>(ControlFlag::DefaultButton));
      defaultShown = true;
    }
    QWidget* widget = BuildControl(look);
    if (widget == nullptr) continue;
    NameFromTemplate(widget, templateControls, control);
    if (control.kind != ControlKind::Window) {
      widget->setGeometry(WidgetRect(control));
      widget->setVisible(!HasFlag(control.flags, ControlFlag::Hidden));
      Register(widget, WindowRole::Control, control.kind, control.id);
    }
    widget->setEnabled(!HasFlag(control.flags, ControlFlag::Disabled));
    if (!TakesFocus(control.kind)) widget->setFocusPolicy(Qt::NoFocus);
    // Buttons would move the focus with the arrows: the handler is asked first.
    if (qobject_cast<EditField*>(widget) == nullptr && qobject_cast<ListBox*>(widget) == nullptr) {
      widget->installEventFilter(this);
    }
    if (control.kind == ControlKind::GroupBox) groupBoxes.push_back(widget);
    // A number may repeat (-1 for controls never addressed); the first one answers.
    if (!controls.contains(control.id)) controls.insert(control.id, widget);
  }
  // Group boxes lie beneath the controls they frame.
  for (auto it = groupBoxes.rbegin(); it != groupBoxes.rend(); ++it) (*it)->lower();
}

QWidget* DialogWidget::BuildControl(const ControlTemplate& control) {
  const std::int32_t id = control.id;
  // Captures the number, not the widget; SendCommand looks the widget up again at each command.
  const auto sink = [this, id](Notification n) { SendCommand(id, n); };
  const QString text = Latin1(control.text);
  switch (control.kind) {
    case ControlKind::GroupBox: {
      auto* box = new QGroupBox(text, this);
      if (HasFlag(control.flags, ControlFlag::TitleCentred)) box->setAlignment(Qt::AlignHCenter);
      // The box covers the area of the controls it frames; mouse events over it go to the dialog
      // as if it were not there.
      box->setAttribute(Qt::WA_TransparentForMouseEvents);
      return box;
    }
    case ControlKind::LeftText:
    case ControlKind::RightText:
    case ControlKind::CentredText: {
      auto* label = new StaticText(control.kind, control.flags, this);
      label->SetText(text);
      label->SetColourSource([this, id](StaticTextColours& c) { return RequestColours(id, c); });
      return label;
    }
    case ControlKind::Edit: {
      auto* edit = new EditField(control.flags, this);
      // Set before the sink is attached, so the template's text cannot send TextChanged to a
      // handler that has not yet seen Init.
      edit->setText(text);
      edit->SetCommandSink(sink);
      return edit;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
      auto* button = new PushButton(text, IsDefaultPushButton(control), this);
      connect(button, &QPushButton::clicked, this, [sink] { sink(Notification::Clicked); });
      return button;
    }
    case ControlKind::RadioButton: {
      auto* radio = new ProgramRadioButton(text, this);
      connect(radio, &QRadioButton::clicked, this, [sink] { sink(Notification::Clicked); });
      return radio;
    }
    case ControlKind::ListBox: {
      auto* list = new ListBox(control.flags, this);
      list->SetCommandSink(sink);
      return list;
    }
    case ControlKind::Bitmap: {
      auto* view = new BitmapView(this);
      // A resource that fails to load yields an empty surface, so the view still exists and
      // answers to its number.
      view->SetImage(
          ImageOfSurface(LoadBitmapResource(control.text != nullptr ? control.text : "")));
      return view;
    }
    case ControlKind::Frame:
      return new GrayFrame(control.flags, this);
    case ControlKind::Window: {
      WindowFlag flags = WindowFlag::None;
      if (!HasFlag(control.flags, ControlFlag::Hidden)) flags = flags | WindowFlag::Visible;
      if (HasFlag(control.flags, ControlFlag::Border)) flags = flags | WindowFlag::Border;
      const QRect place = PixelRect(control);
      // Right and bottom are computed as left + width and top + height because QRect::right() is
      // one less: left 10 and width 40 give 50 here, not 49.
      const Window window =
          CreateWindowOfClass(control.text != nullptr ? control.text : "", "", handle,
                              Rect{place.left(), place.top(), place.left() + place.width(),
                                   place.top() + place.height()},
                              flags, id);
      const WindowRecord* record = Find(window);
      return record != nullptr ? record->widget.data() : nullptr;
    }
  }
  return nullptr;
}

void DialogWidget::PlaceInitially() {
  if (HasStyle(style, DialogStyle::AtScreenOrigin)) {
    move(0, 0);
    return;
  }
  // move() places the outer corner, so centring has to count the frame. A whole size of 300 x 200
  // on a 1024 x 768 area at the origin has its centre at (511, 383) and lands at (361, 283).
  const QSize whole = size().grownBy(FrameMargins(this));
  QRect area = QGuiApplication::primaryScreen() != nullptr
                   ? QGuiApplication::primaryScreen()->availableGeometry()
                   : QRect(0, 0, 1024, 768);
  // Without a placement of its own a dialog stands over the middle of its owner.
  if (!HasStyle(style, DialogStyle::Centred) && parentWidget() != nullptr &&
      parentWidget()->isVisible()) {
    area = parentWidget()->frameGeometry();
  }
  move(area.center() - QPoint(whole.width() / 2, whole.height() / 2));
}

bool DialogWidget::SendInit() {
  DialogMessage message;
  message.kind = DialogMessage::Kind::Init;
  return Deliver(message);
}

void DialogWidget::GiveFirstFocus() {
  // A focus the handler set during Init is left alone.
  if (focusWidget() != nullptr) return;
  for (const ControlTemplate& control : templateControls) {
    QWidget* widget = controls.value(control.id);
    if (widget != nullptr && TakesFocus(control.kind) && Deliverable(widget)) {
      widget->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

void DialogWidget::RunLoop(bool platformFocus) {
  // The handler may already have called end during Init; the dialog is then never shown.
  if (ended) return;
  if (platformFocus) GiveFirstFocus();
  show();
  raise();
  activateWindow();
  QEventLoop modalLoop;
  loop = &modalLoop;
  // Showing and activating can reach the handler, which may call end while `loop` is still null.
  // Entering the loop then would wait for a quit that has already been missed.
  if (!ended) modalLoop.exec(QEventLoop::DialogExec);
  // The loop lives on this stack frame, so the pointer must not outlast it.
  loop = nullptr;
}

void DialogWidget::End(std::int32_t value) {
  // The first call wins: End(1) followed by End(2) leaves the result at 1.
  if (ended) return;
  ended = true;
  result = value;
  if (loop != nullptr) loop->quit();
}

// isVisibleTo asks whether the control would show if the dialog did, so the test also works before
// the dialog is shown, as GiveFirstFocus needs.
bool DialogWidget::Deliverable(const QWidget* control) const {
  return control != nullptr && !control->isHidden() && control->isVisibleTo(this) &&
         control->isEnabled();
}

// Checks neither the pause nor `ended`; callers that must respect them do so first. The Dialog
// object lasts only for this call, so a handler must not keep a reference to it. Without a handler
// the answer is false.
bool DialogWidget::Deliver(const DialogMessage& message) {
  if (!handler) return false;
  HandlerScope scope;
  Dialog dialog(handle);
  return handler(dialog, message);
}

bool DialogWidget::SendCommand(std::int32_t id, Notification notification) {
  if (Paused() || ended) return false;
  if (!Deliverable(controls.value(id))) return false;
  DialogMessage message;
  message.kind = DialogMessage::Kind::Command;
  message.control = id;
  message.notification = notification;
  return Deliver(message);
}

// The handler writes straight into the caller's colours, through a pointer that is meant for this
// call only.
bool DialogWidget::RequestColours(std::int32_t id, StaticTextColours& colours) {
  DialogMessage message;
  message.kind = DialogMessage::Kind::StaticColour;
  message.control = id;
  message.colours = &colours;
  return Deliver(message);
}

// Escape and the close box: command 2, unless a control 2 exists and is hidden or disabled.
void DialogWidget::SendCancel() {
  if (Paused() || ended) return;
  // The entry remains even if the widget has been destroyed; its pointer is then null and
  // SendCommand sends nothing.
  if (controls.contains(2)) {
    SendCommand(2, Notification::Clicked);
    return;
  }
  DialogMessage message;
  message.kind = DialogMessage::Kind::Command;
  message.control = 2;
  Deliver(message);
}

// Enter: the focused push button; a focused field or list first asks the handler; or else the
// dialog's default button (the first default push button of the template, the one drawn as the
// default). Another default push button never stands in for a hidden or disabled one: in the
// analysis dialogs that would be Exit.
void DialogWidget::PressDefaultButton() {
  if (Paused() || ended) return;
  QWidget* focused = focusWidget();
  if (auto* button = qobject_cast<PushButton*>(focused); button && Deliverable(button)) {
    SendCommand(HandleOf(button).ControlId(), Notification::Clicked);
    return;
  }
  if ((qobject_cast<EditField*>(focused) != nullptr ||
       qobject_cast<ListBox*>(focused) != nullptr) &&
      SendCommand(HandleOf(focused).ControlId(), Notification::EnterPressed)) {
    return;
  }
  for (const ControlTemplate& control : templateControls) {
    if (IsDefaultPushButton(control)) {
      SendCommand(control.id, Notification::Clicked);  // nothing when it is hidden or disabled
      return;
    }
  }
}

// Copy, Save and Menu from anywhere in the dialog, unless a control kept the key for itself.
void DialogWidget::SendShortcut(Shortcut shortcut) {
  if (Paused() || ended) return;
  DialogMessage message;
  message.kind = DialogMessage::Kind::Shortcut;
  message.shortcut = shortcut;
  Deliver(message);
}

bool DialogWidget::OfferKey(NavigationKey key) {
  if (Paused() || ended) return false;
  DialogMessage message;
  message.kind = DialogMessage::Kind::Key;
  message.key = key;
  return Deliver(message);
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const std::optional<NavigationKey> key = NavigationKeyOf(*static_cast<QKeyEvent*>(e));
    if (key && OfferKey(*key)) return true;
  }
  return QDialog::eventFilter(watched, e);
}

void DialogWidget::keyPressEvent(QKeyEvent* e) {
  if (const std::optional<Shortcut> shortcut = ShortcutOf(*e)) {
    SendShortcut(*shortcut);
    return;
  }
  // A read-only field lets the keys it has no use for come here: they stay its own.
  const QWidget* focused = focusWidget();
  const bool fieldFocused = qobject_cast<const EditField*>(focused) != nullptr ||
                            qobject_cast<const ListBox*>(focused) != nullptr;
  if (const std::optional<NavigationKey> key = NavigationKeyOf(*e);
      key && !fieldFocused && OfferKey(*key)) {
    return;
  }
  switch (e->key()) {
    case Qt::Key_Escape:
      SendCancel();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      PressDefaultButton();
      return;
    default:
      QWidget::keyPressEvent(e);
  }
}

// The menu key, which the window system sends to the focused control as a context menu request:
// one that no control took for a menu of its own (an edit field's) is the dialog's.
void DialogWidget::contextMenuEvent(QContextMenuEvent* e) {
  if (e->reason() != QContextMenuEvent::Keyboard) {
    e->ignore();
    return;
  }
  SendShortcut(Shortcut::Menu);
}

void DialogWidget::closeEvent(QCloseEvent* e) {
  // A dialog closes only through end: the close box is a request, like Escape.
  e->ignore();
  SendCancel();
}

// QDialog's version would hide the dialog without calling End, leaving RunLoop waiting in its
// loop.
void DialogWidget::reject() {
  SendCancel();
}

bool DialogWidget::event(QEvent* e) {
  // The handler hears of the activation before Qt processes it, and Qt processes it in either
  // case.
  if (e->type() == QEvent::WindowActivate && !Paused() && !ended) {
    DialogMessage message;
    message.kind = DialogMessage::Kind::FocusGained;
    Deliver(message);
  }
  return QDialog::event(e);
}

void DialogWidget::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  if (!windowFlags().testFlag(Qt::FramelessWindowHint)) return;
  // Without a title bar the dialog draws its own raised edge, so it stands out from the desktop.
  QPainter painter(this);
  const QRect r = rect().adjusted(0, 0, -1, -1);
  painter.setPen(QColor(255, 255, 255));
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  // Drawn after the light lines, so the shared top-right and bottom-left corners end up dark.
  painter.setPen(QColor(96, 96, 96));
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
}

// Subtracts the frame to get the client size: 300 x 200 with margins of 4 left, right and bottom
// and 30 on top leaves 292 x 166. A frame smaller than its margins gives 0, not a negative size.
// The size is fixed anew because the constructor fixed it.
void DialogWidget::PlaceFrame(const QRect& frame) {
  const QMargins margins = FrameMargins(this);
  const QSize client(std::max(0, frame.width() - margins.left() - margins.right()),
                     std::max(0, frame.height() - margins.top() - margins.bottom()));
  setFixedSize(client);
  move(frame.topLeft());
}

// Repeated numbers appear as often as in the template, and a control that could not be built is
// listed too, so ControlWidget can return null for a listed number.
std::vector<std::int32_t> DialogWidget::ControlIds() const {
  std::vector<std::int32_t> ids;
  for (const ControlTemplate& control : templateControls) ids.push_back(control.id);
  return ids;
}

}  // namespace platform::detail
