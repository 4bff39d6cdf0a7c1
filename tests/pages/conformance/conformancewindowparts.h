#pragma once

#include <QString>
#include <QStringList>

class QSignalSpy;
class QtMaterialSnackbar;

// Where the outcome of a Save whose page went out of sight is shown
// (conformancewindows.cpp has them).
namespace Conformance::P6 {

// What a message bar showed: every message it brought up, and the one it shows.
QStringList barShowed(const QSignalSpy &spy, const QtMaterialSnackbar *bar);

// The messages of said that no text of shown names (as "<where>: <message>").
QStringList unshownOf(const QStringList &said, const QStringList &shown, const QString &where);

} // namespace Conformance::P6
