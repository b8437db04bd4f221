// The dialog driver over the window layer's dialog widgets.
#include "dialog_driver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include "platform/window/dialog_widget.h"
#include "platform/window/layer_state.h"

namespace dialog_driver {
namespace {

using platform::detail::DialogWidget;

// Qt lists hidden top-level widgets too, so a dialog that exists but is not shown is filtered out
// here.
QList<DialogWidget*> OpenDialogs() {
  QList<DialogWidget*> open;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<DialogWidget*>(widget);
    if (dialog != nullptr && dialog->isVisible()) open.append(dialog);
  }
  return open;
}

// Null when the handle has no record, or when its widget is gone or is not a dialog widget.
// Callers check for null before using the result.
DialogWidget* WidgetOf(platform::Dialog dialog) {
  const platform::detail::WindowRecord* record = platform::detail::Find(dialog);
  return record != nullptr ? qobject_cast<DialogWidget*>(record->widget.data()) : nullptr;
}

QWidget* ControlOf(platform::Dialog dialog, std::int32_t control) {
  DialogWidget* widget = WidgetOf(dialog);
  return widget != nullptr ? widget->ControlWidget(control) : nullptr;
}

}  // namespace

// Returns at once, so it is called before the action that opens the dialog. The modal loop of that
// dialog then delivers the timer's ticks, and `step` runs inside one of them.
void OnNextDialog(std::function<void(platform::Dialog)> step) {
  QSet<DialogWidget*> before;
  for (DialogWidget* dialog : OpenDialogs()) before.insert(dialog);
  auto* timer = new QTimer;
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QObject::connect(timer, &QTimer::timeout, [timer, before, clock, step = std::move(step)] {
    for (DialogWidget* dialog : OpenDialogs()) {
      if (before.contains(dialog)) continue;
      // The timer stops before `step` runs: a step that delivers events or opens another dialog
      // would otherwise let it fire again and run the step twice. Deletion is deferred because the
      // timer owns the connection holding this very lambda, and `step` with it.
      timer->stop();
      timer->deleteLater();
      step(platform::Dialog(dialog->Handle()));
      // Leaves the loop at once, since the step may have closed dialogs that the list still points
      // to.
      return;
    }
    if (clock->elapsed() > 5000) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "the expected dialog did not open";
      for (DialogWidget* dialog : OpenDialogs()) dialog->End(-1);
    }
  });
  timer->start(1);
}

// A failed ASSERT leaves only this helper; the calling step goes on.
void Click(platform::Dialog dialog, std::int32_t control) {
  QWidget* widget = ControlOf(dialog, control);
  ASSERT_NE(widget, nullptr) << "no control " << control;
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void PressKey(platform::Dialog dialog, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  DialogWidget* widget = WidgetOf(dialog);
  ASSERT_NE(widget, nullptr);
  QWidget* target = widget->focusWidget() != nullptr ? widget->focusWidget() : widget;
  QTest::keyClick(target, key, modifiers);
}

void PostKey(platform::Dialog dialog, Qt::Key key) {
  DialogWidget* widget = WidgetOf(dialog);
  ASSERT_NE(widget, nullptr);
  QWidget* target = widget->focusWidget() != nullptr ? widget->focusWidget() : widget;
  // Posted events must be on the heap, as Qt's queue takes ownership of them. Press and release
  // share a target and priority, so they arrive in that order.
  QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
  QApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

void SelectListEntry(platform::Dialog dialog, std::int32_t control, std::int32_t index) {
  auto* list = qobject_cast<QListWidget*>(ControlOf(dialog, control));
  ASSERT_NE(list, nullptr) << "no list " << control;
  QListWidgetItem* item = list->item(index);
  ASSERT_NE(item, nullptr);
  // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
  // list itself. The entry has to be scrolled into view for its centre to be hit.
  const QRect place = list->visualItemRect(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
}

void TypeText(platform::Dialog dialog, std::int32_t control, const char* text) {
  auto* edit = qobject_cast<QLineEdit*>(ControlOf(dialog, control));
  ASSERT_NE(edit, nullptr) << "no edit field " << control;
  edit->setFocus();
  // Selecting everything and deleting it first means that an empty `text` leaves the field empty.
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  // Letters beyond ASCII have no key code of their own; they arrive as the key's text.
  for (const QChar c : QString::fromUtf8(text)) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(edit, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

platform::StaticTextColours ColoursOf(platform::Dialog dialog, std::int32_t control) {
  platform::StaticTextColours colours;
  // Without a widget the colours keep their initial values.
  if (DialogWidget* widget = WidgetOf(dialog)) widget->RequestColours(control, colours);
  return colours;
}

bool BitmapShows(platform::Dialog dialog, std::int32_t control, const platform::Surface& picture) {
  QWidget* widget = ControlOf(dialog, control);
  if (widget == nullptr) return false;
  const QImage shown = widget->grab().toImage();
  // Offsets of the centred picture: a control 40 pixels wide showing a 32 pixel picture gives dx =
  // 4. In a control clearly smaller than the picture the offset is negative, the pixel read there
  // is an invalid colour, and the result is false.
  const int dx = (shown.width() - picture.Width()) / 2;
  const int dy = (shown.height() - picture.Height()) / 2;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const platform::Colour c = picture.PixelAt(x, y);
      if (shown.pixelColor(x + dx, y + dy) != QColor(c.red, c.green, c.blue)) return false;
    }
  }
  return true;
}

bool Visible(platform::Dialog dialog, std::int32_t control) {
  QWidget* widget = ControlOf(dialog, control);
  return widget != nullptr && widget->isVisible();
}

std::string RestPointerOver(platform::Dialog dialog, std::int32_t control) {
  QWidget* widget = ControlOf(dialog, control);
  if (widget == nullptr) return {};
  // Static texts let the pointer through: the rest goes to the dialog, as it does on a screen.
  QToolTip::hideText();
  // A point just inside the control's top left corner. The help event needs it both in the dialog
  // window's coordinates and in global ones.
  const QPoint global = widget->mapToGlobal(QPoint(2, 2));
  QHelpEvent rest(QEvent::ToolTip, widget->window()->mapFromGlobal(global), global);
  // Sent, not posted, so the handler has finished before the tooltip is read.
  QApplication::sendEvent(widget->window(), &rest);
  return QToolTip::isVisible() ? QToolTip::text().toLatin1().toStdString() : std::string();
}

}  // namespace dialog_driver
