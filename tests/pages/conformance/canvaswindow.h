#pragma once

// A window a page's canvas menu opens, opened as the user opens it: a right
// click on the page's canvas, the menu's item picked.
#include <QList>
#include <QString>

class MyMainWindow;
class QWidget;

namespace Conformance {

// The visible top-level windows now.
QList<QWidget *> windowsShown();
// The window the page's canvas menu item action opens over page, once its
// read has ended; null with fault said.
MyMainWindow *openFromCanvasMenu(QWidget *page, const QString &action, QString *fault);

} // namespace Conformance
