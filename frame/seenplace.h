#pragma once

#include "busvaluetypes.h"

#include <QString>

class MyDialog;
class QWidget;

// Where a page's message goes when the page itself is not seen: its tab was
// left while its save ran, or its window closed once the save had ended. A
// save's outcome is never said to a page nobody sees.
namespace SeenPlace {

// Shows text of page, which is hidden, on the page the user has in front of
// them in the same window (the tab they went to), else with the window's
// opener. False when no place is seen.
bool show(MyDialog *page, const QString &text, InfoAudioType type);

// Shows text of page with its window's opener: the page the window was
// opened from while that is shown, else the program's main window (as a
// dialog closed during its save reports). False when there is none.
bool tellOpener(MyDialog *page, const QString &text, InfoAudioType type);
// The same for a window of its own that goes (a diagram editor): said is
// shown as it is.
bool tellOpenerOf(QWidget *window, const QString &said, InfoAudioType type);
// text as said away from where it comes from: named by the device (when
// given) and the tab or dialog it comes from.
QString from(const QString &device, const QString &place, const QString &text);

} // namespace SeenPlace
