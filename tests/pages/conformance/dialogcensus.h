#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The dialog classes of the source tree that send a bus operation, found in
// the sources themselves when the census runs, so that a new dialog is in the
// list the moment it is written.
//
// A class is a dialog when its name ends in "Dlg" or "Dialog" and it is
// defined under pages/ or editors/. It sends when its own code (its class
// body, its member functions and the file-local functions they call) names
// a way to the bus (a bus operation, a call, a job started, a row write), or
// when one of its bases sends.
namespace DialogCensus {

struct Dialog
{
    QString file;           // where the class is defined, from the root
    QStringList bases;      // every name of its base clause
    QString why;            // what sends: its own code's word, or the base that sends
};

// root: the source tree. Every sending dialog class by name.
QMap<QString, Dialog> sendingDialogs(const QString &root);

} // namespace DialogCensus
