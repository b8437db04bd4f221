// Inside the window layer: what assistive technology reads of the controls and class windows (their
// roles and names through Qt's accessibility interface), and the announcement of changed texts.
#pragma once

#include <QString>
#include <QWidget>
#include <span>

#include "platform/window/dialog_template.h"

namespace platform::detail {

// Makes static texts labels, radio buttons radio buttons and class windows images (child
// windows) or windows (top-level ones) for every reader that asks; once, at set-up.
void InstallAccessibility();

// Gives the widget built from `control`, an element of `controls`, the name of its label in the
// template, when its kind takes one (an edit field, a list box).
void NameFromTemplate(QWidget* widget, std::span<const ControlTemplate> controls,
                      const ControlTemplate& control);

// Tells readers that a static text now shows something else than `previous`: result lines and
// readouts change while the user looks elsewhere.
void AnnounceTextChange(QWidget* label, const QString& previous);

}  // namespace platform::detail
