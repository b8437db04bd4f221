// The operations on an open dialog, by control number, and runModal, which builds a dialog from
// its template and runs its modal loop.
#include "platform/window/dialog.h"

#include <QApplication>
#include <utility>

#include "platform/window/class_window_widget.h"
#include "platform/window/dialog_widget.h"
#include "platform/window/layer_state.h"

namespace platform {
namespace {

// Null both for a handle without a record and for one whose widget is not a dialog, so callers
// test only the pointer.
detail::DialogWidget* DialogWidgetOf(Window window) {
  const detail::WindowRecord* record = detail::Find(window);
  return record != nullptr ? qobject_cast<detail::DialogWidget*>(record->widget.data()) : nullptr;
}

}  // namespace

Window Dialog::Control(std::int32_t id) const {
  const auto* dialog = DialogWidgetOf(*this);
  return dialog != nullptr ? detail::HandleOf(dialog->ControlWidget(id)) : Window{};
}

// Only the first call counts: DialogWidget::End ignores later ones. A call during Init means
// RunLoop returns at once and the dialog is never shown.
void Dialog::end(std::int32_t result) const {
  if (auto* dialog = DialogWidgetOf(*this)) dialog->End(result);
}

// Both ends are included and numbers without a control are skipped. With 10, 12 and 11, control 11
// is checked while 10 and 12 are cleared; a `checked` outside the range clears them all.
void Dialog::CheckRadioButton(std::int32_t first, std::int32_t last, std::int32_t checked) const {
  for (std::int32_t id = first; id <= last; ++id) {
    const Window control = Control(id);
    if (control.IsValid()) control.SetCheck(id == checked);
  }
}

void Dialog::SetControlText(std::int32_t id, std::string_view text) const {
  Control(id).SetText(text);
}

std::int32_t Dialog::GetControlText(std::int32_t id, char* buffer, std::int32_t size) const {
  const Window control = Control(id);
  if (!control.IsValid()) {
    // Leaves the caller an empty string rather than old buffer contents.
    if (buffer != nullptr && size >= 1) buffer[0] = '\0';
    return 0;
  }
  return control.GetText(buffer, size);
}

std::int32_t runModal(const DialogTemplate& dialogTemplate, DialogHandler handler, Window owner) {
  detail::EnsureInitialised();
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return -1;
  const detail::WindowRecord* ownerRecord = detail::Find(owner);
  QWidget* ownerWidget = ownerRecord != nullptr ? ownerRecord->widget->window() : nullptr;
  auto* dialog = new detail::DialogWidget(dialogTemplate, std::move(handler), ownerWidget);
  // Init needs the controls to exist, and placing the dialog first lets a move made by the handler
  // during Init stand.
  dialog->BuildControls();
  dialog->PlaceInitially();
  const bool platformFocus = dialog->SendInit();
  dialog->RunLoop(platformFocus);
  // Read before the delete below, since the result lives in the widget.
  const std::int32_t result = dialog->Result();
  detail::DestroyClassWindowsIn(dialog);
  dialog->hide();
  delete dialog;
  return result;
}

}  // namespace platform
