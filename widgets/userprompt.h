#pragma once

#include <QColorDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;

// Every message box and file dialog of the program goes through here, so a
// test can answer them instead of a person (and no test waits on a modal box).
//
// Every modal box and dialog also runs through here. A window deleted by code
// while one runs (MainPlatform::closeAll, the end of the desktop session, a
// timer) would free the dialog under its own exec, and its caller after it:
// the window's deletion waits until the dialog has returned to its caller,
// and the dialog ends as Escape would end it.
namespace UserPrompt {

enum class Kind { Question, Warning, Information, Critical, OpenFile, SaveFile, Directory };

struct Request
{
    Kind kind;
    QString title;
    QString text;       // the message, or the file dialog's caption
    QString folder;     // file dialogs: the folder they start in
    QString filter;     // file dialogs: the name filter
};

// The answer of a test: for boxes the button pressed, for file dialogs the path
// chosen (empty: cancelled).
struct Answer
{
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QString path;
};

using Responder = std::function<Answer(const Request &)>;

// With a responder set, no box opens: the responder answers every request.
void setResponder(Responder responder);
void clearResponder();
// What was asked since the responder was set, for tests to check.
QList<Request> asked();

QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text);
QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text);

QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
QString saveFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
QString existingDirectory(QWidget *parent, const QString &caption, const QString &folder);
// Invalid when cancelled, as QColorDialog::getColor.
QColor colour(const QColor &initial, QWidget *parent, const QString &title = QString(),
              QColorDialog::ColorDialogOptions options = QColorDialog::ColorDialogOptions());

// Runs a dialog of the caller's modally: its result, or QDialog::Rejected when
// its window went while it ran.
int exec(QDialog &dialog);

} // namespace UserPrompt
