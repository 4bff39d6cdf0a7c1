#pragma once

class QMainWindow;
class QScrollArea;
class QTabWidget;
class QWidget;

// What the windows that hold device pages as tabs share: a tab bar that
// scrolls (buttons, dragging) and does not stretch its tabs, the smallest
// size every such window keeps (1280 x 728, or the screen when smaller), and
// each page in a frameless scroll area dragged with the mouse.
namespace PageTabs {

void setUp(QMainWindow *window, QTabWidget *tabs);
QScrollArea *scrollAreaFor(QWidget *page, QWidget *parent);

} // namespace PageTabs
