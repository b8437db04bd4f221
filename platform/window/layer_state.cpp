// The window layer's shared state: handles, the message gate of pauses and paints, the screen
// flush, and the one-time set-up with the dialog font.
#include <QApplication>
#include <QFontMetrics>
#include <QStyleFactory>
#include <unordered_map>
#include <vector>

#include "platform/window/accessibility.h"
#include "platform/window/layer_state.h"

namespace platform::detail {
namespace {

struct LayerState {
  std::unordered_map<std::uint32_t, WindowRecord> windows;
  std::uint32_t nextSerial = 1;
  int handlerDepth = 0;
  int pauseDepth = 0;
  int paintDepth = 0;
  std::vector<QPointer<QWidget>> deferredPaints;
  bool initialised = false;
};

LayerState& State() {
  static LayerState state;
  return state;
}

const char* const serialProperty = "curvimoWindowSerial";

void ReleaseDeferredPaints() {
  LayerState& state = State();
  if (state.pauseDepth > 0 || state.paintDepth > 0) return;
  std::vector<QPointer<QWidget>> waiting;
  waiting.swap(state.deferredPaints);
  for (const QPointer<QWidget>& widget : waiting) {
    if (widget) QCoreApplication::postEvent(widget, new QEvent(paintRequestEvent));
  }
}

}  // namespace

Window Register(QWidget* widget, WindowRole role, ControlKind kind, std::int32_t id) {
  LayerState& state = State();
  const std::uint32_t serial = state.nextSerial++;
  state.windows[serial] = WindowRecord{widget, role, kind, id};
  widget->setProperty(serialProperty, serial);
  QObject::connect(widget, &QObject::destroyed, [serial] { State().windows.erase(serial); });
  return Window::FromSerial(serial);
}

const WindowRecord* Find(Window window) {
  LayerState& state = State();
  const auto it = state.windows.find(window.Serial());
  if (it == state.windows.end() || !it->second.widget) return nullptr;
  return &it->second;
}

void Unregister(const QWidget* widget) {
  State().windows.erase(HandleOf(widget).Serial());
}

Window HandleOf(const QWidget* widget) {
  if (widget == nullptr) return {};
  const QVariant serial = widget->property(serialProperty);
  return serial.isValid() ? Window::FromSerial(serial.toUInt()) : Window{};
}

QPoint ClientOrigin(const QWidget* widget) {
  return widget->contentsRect().topLeft();
}

QMargins FrameMargins(const QWidget* widget) {
  if (!widget->isWindow() || widget->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
  // A fixed frame of a captioned dialog, whatever the window manager draws: the program sizes
  // its dialogs from window rectangles, and the same sizes must give the same client areas on
  // every desktop (and before the window is shown, when no real frame is known yet).
  return QMargins(3, 22, 3, 3);
}

HandlerScope::HandlerScope() {
  ++State().handlerDepth;
}
HandlerScope::~HandlerScope() {
  --State().handlerDepth;
}
bool HandlerScope::Active() {
  return State().handlerDepth > 0;
}

bool Paused() {
  return State().pauseDepth > 0;
}
bool Painting() {
  return State().paintDepth > 0;
}

PaintScope::PaintScope() {
  ++State().paintDepth;
}
PaintScope::~PaintScope() {
  --State().paintDepth;
  ReleaseDeferredPaints();
}

void DeferPaint(QWidget* classWindow) {
  State().deferredPaints.emplace_back(classWindow);
}

void PauseBegins() {
  ++State().pauseDepth;
}
void PauseEnds() {
  --State().pauseDepth;
  ReleaseDeferredPaints();
}

void FlushScreen() {
  if (QCoreApplication::instance() == nullptr) return;
  // Pending widget repaints travel as update requests; sending just those paints and flushes
  // the backing stores without touching input.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void EnsureInitialised() {
  LayerState& state = State();
  if (state.initialised || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    return;
  }
  state.initialised = true;
  // Dialogs come and go while the program runs on; only PostQuit ends it.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(fusion);
  InstallAccessibility();
}

QFont DialogFont() {
  static const QFont font = [] {
    // The largest size whose average character and line fit 4 x 8 dialog units (22/15 and
    // 19/12 pixels per unit), measured the way dialog base units are.
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setStyleHint(QFont::SansSerif);
    for (int pixels = 14; pixels >= 8; --pixels) {
      chosen.setPixelSize(pixels);
      const QFontMetrics metrics(chosen);
      const double average = metrics.horizontalAdvance(alphabet) / 52.0;
      if (average <= 4.0 * 22.0 / 15.0 && metrics.height() <= 8.0 * 19.0 / 12.0) break;
    }
    return chosen;
  }();
  return font;
}

}  // namespace platform::detail
