#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The window classes of the source tree that read from a device, found in
// the sources themselves when the census runs, so that a new window is in the
// list the moment it is written, whatever its name.
//
// A class is a window when one of its bases, or one of theirs, is a widget
// of Qt's (a dialog of any kind, a main window, a plain widget), and it is
// defined in any folder of the program's code (the tests, benchmarks and
// fuzzers are none; the bases of frame/ are looked through, not counted).
// It reads when its own code (its class body, its member functions and the
// file-local functions they call) declares a read (a block, a read held as
// a block's) or names a way to the bus (a bus operation, a call, a job
// started, a row write), when one of its bases does, or when its code
// names a helper class (no window) that reads.
namespace DialogCensus {

struct Window
{
    QString file;           // where the class is defined, from the root
    QStringList bases;      // every name of its base clause
    QString why;            // what reads: its own code's word, or the base that does
    bool topLevel = false;  // a dialog or a main window, not a plain widget
    QStringList namedBy;    // the other windows whose code names it (but those made of it)
};

// root: the source tree. Every reading window class by name.
QMap<QString, Window> readingWindows(const QString &root);

// How each window is judged, given the classes that are rows and the
// exempt ones with their reasons: "row", "exempt: " and the reason, as a
// base judged as the windows made of it (each of them judged), as a part of
// a window that holds it (a plain widget, its holder judged); empty: not at
// all. A base is no exemption of its own.
QMap<QString, QString> judged(const QMap<QString, Window> &windows, const QSet<QString> &rows,
                              const QMap<QString, QString> &reasons);

} // namespace DialogCensus
