// Pop-up menus over a Qt menu run in its own loop.
#include "platform/window/popup_menu.h"

#include <QMenu>

#include "platform/window/layer_state.h"

namespace platform {

std::int32_t TrackPopupMenu(Window window, Point client, std::span<const MenuEntry> entries) {
  const detail::WindowRecord* record = detail::Find(window);
  if (record == nullptr || record->widget.isNull()) return 0;
  QWidget* widget = record->widget.data();
  // Without a parent: the window may be destroyed while the menu is open.
  QMenu menu;
  menu.setObjectName(QStringLiteral("popupMenu"));
  menu.setFont(detail::DialogFont());
  for (const MenuEntry& entry : entries) {
    QAction* action = menu.addAction(
        QString::fromLatin1(entry.text.data(), static_cast<qsizetype>(entry.text.size())));
    action->setEnabled(entry.enabled);
    action->setCheckable(entry.checkable);
    action->setChecked(entry.checked);
    action->setData(entry.command);
  }
  const QPoint at = widget->mapToGlobal(detail::ClientOrigin(widget) + QPoint(client.x, client.y));
  const QAction* chosen = menu.exec(at);
  return chosen != nullptr ? chosen->data().toInt() : 0;
}

}  // namespace platform
