// Inside the window layer: the widget of a modal dialog built from a template, which routes its
// controls' commands, colour requests and keys to the handler.
#pragma once

#include <QDialog>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <vector>

#include "platform/window/dialog.h"

namespace platform::detail {

class DialogWidget : public QDialog {
  Q_OBJECT
 public:
  DialogWidget(const DialogTemplate& dialogTemplate, DialogHandler handler, QWidget* owner);

  Window Handle() const { return handle; }
  QWidget* ControlWidget(std::int32_t id) const { return controls.value(id).data(); }
  // The numbers of its controls, in template order.
  std::vector<std::int32_t> ControlIds() const;

  // Builds every control of the template, in template order.
  void BuildControls();
  // Places the dialog as its style asks, at its template size.
  void PlaceInitially();
  // Sends Init; true when the platform is to give the focus.
  bool SendInit();
  // Shows the dialog and runs its modal loop until end (at once when it already ended).
  void RunLoop(bool platformFocus);
  std::int32_t Result() const { return result; }

  void End(std::int32_t value);
  // Sends a control's command unless the control is hidden or disabled, or input is held back.
  // Whether the handler acted on it.
  bool SendCommand(std::int32_t id, Notification notification);
  bool RequestColours(std::int32_t id, StaticTextColours& colours);

  // Moves and sizes the whole window, frame included.
  void PlaceFrame(const QRect& frame);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool Deliver(const DialogMessage& message);
  QWidget* BuildControl(const ControlTemplate& control);
  void SendCancel();
  void SendShortcut(Shortcut shortcut);
  // Whether the handler acted on the key.
  bool OfferKey(NavigationKey key);
  void PressDefaultButton();
  void GiveFirstFocus();
  bool Deliverable(const QWidget* control) const;

  std::span<const ControlTemplate> templateControls;
  DialogStyle style;
  DialogHandler handler;
  Window handle;
  QHash<std::int32_t, QPointer<QWidget>> controls;
  QEventLoop* loop = nullptr;
  bool ended = false;
  std::int32_t result = 0;
};

}  // namespace platform::detail
