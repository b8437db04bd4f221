// The blocking pause that keeps windows drawn, the local date, bitmaps from the resources and
// the main loop.
#include "platform/window/system.h"

#include <QApplication>
#include <QDate>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <chrono>
#include <thread>

#include "platform/image/image_files.h"
#include "platform/window/layer_state.h"

namespace platform {
namespace {

struct MainLoopState {
  QEventLoop* loop = nullptr;
  bool quitPosted = false;
  std::int32_t exitCode = 0;
};

MainLoopState& MainLoop() {
  static MainLoopState state;
  return state;
}

}  // namespace

void sleepMs(std::int32_t ms) {
  if (ms <= 0) return;
  if (QCoreApplication::instance() == nullptr) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  detail::PauseBegins();
  detail::FlushScreen();
  // Only window-system work runs meanwhile (exposure, repaints of what is already drawn); input
  // stays queued for afterwards and the layer holds back commands and paint handlers.
  QEventLoop pause;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &pause, &QEventLoop::quit);
  timer.start(ms);
  pause.exec(QEventLoop::ExcludeUserInputEvents);
  detail::PauseEnds();
}

namespace {

// Swallows every input event while a run polls, noting whether one was Escape.
class EscapeWatch : public QObject {
 public:
  bool escapePressed = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      escapePressed = true;
    }
    return IsInput(event->type());
  }

 private:
  static bool IsInput(QEvent::Type type) {
    switch (type) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::Enter:
      case QEvent::Leave:
      case QEvent::HoverEnter:
      case QEvent::HoverLeave:
      case QEvent::HoverMove:
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

bool EscapePressedMeanwhile() {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return false;
  detail::PauseBegins();
  EscapeWatch watch;
  application->installEventFilter(&watch);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  application->removeEventFilter(&watch);
  detail::PauseEnds();
  return watch.escapePressed;
}

LocalDate CurrentLocalDate() {
  const QDate today = QDate::currentDate();
  return LocalDate{today.day(), today.month(), today.year()};
}

Colour DialogFaceColour() {
  return Colour{239, 239, 239};
}

// Transparent pixels of the artwork already carry the face colour, so dropping alpha suffices.
Surface LoadBitmapResource(std::string_view name) {
  return LoadBitmap(std::string(name)).value_or(Surface());
}

std::int32_t RunMessageLoop() {
  MainLoopState& state = MainLoop();
  if (!state.quitPosted && QCoreApplication::instance() != nullptr) {
    QEventLoop loop;
    state.loop = &loop;
    loop.exec();
    state.loop = nullptr;
  }
  state.quitPosted = false;
  return state.exitCode;
}

void PostQuit(std::int32_t exitCode) {
  MainLoopState& state = MainLoop();
  state.quitPosted = true;
  state.exitCode = exitCode;
  if (state.loop != nullptr) state.loop->quit();
}

}  // namespace platform
