#include "userprompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMutex>
#include <QPointer>
#include <QPushButton>

namespace UserPrompt {

namespace {

struct State
{
    QMutex mutex;
    Responder responder;
    QList<Request> asked;
};

State &state()
{
    static State instance;
    return instance;
}

// The responder's answer when one is set.
bool answered(const Request &request, Answer &answer)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    if (!s.responder)
        return false;
    s.asked << request;
    const Responder responder = s.responder;
    lock.unlock();
    answer = responder(request);
    return true;
}

// Holds the deferred deletion of the windows around a running dialog: the
// dialog ends at once and the window goes once the dialog's exec has
// returned to its caller. Every window of the program is deleted this way
// (deleteLater, or a close with Qt::WA_DeleteOnClose).
class HeldDeletions : public QObject
{
public:
    explicit HeldDeletions(QDialog &dialog) : dialog(&dialog) { qApp->installEventFilter(this); }
    ~HeldDeletions() override
    {
        qApp->removeEventFilter(this);
        for (const QPointer<QObject> &object : qAsConst(held)) {
            if (object)
                object->deleteLater();
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::DeferredDelete || !dialog || !encloses(watched))
            return false;
        if (!held.contains(watched))
            held << watched;
        // Past the dialog's own reject and close, which may ask a question,
        // but through its done: a dialog ends its job there, before the
        // exec returns and its opener destroys it.
        dialog->done(QDialog::Rejected);
        return true;
    }

private:
    bool encloses(const QObject *object) const
    {
        for (const QObject *up = dialog->parent(); up; up = up->parent()) {
            if (up == object)
                return true;
        }
        return false;
    }

    QPointer<QDialog> dialog;
    QList<QPointer<QObject>> held;
};

// The button Escape presses: Cancel, a lone button, else Close, Abort or No.
QMessageBox::StandardButton escapeAnswer(QMessageBox::StandardButtons buttons)
{
    if (buttons & QMessageBox::Cancel)
        return QMessageBox::Cancel;
    int count = 0;
    QMessageBox::StandardButton lone = QMessageBox::NoButton;
    for (uint mask = QMessageBox::FirstButton; mask <= QMessageBox::LastButton; mask <<= 1) {
        if (buttons & mask) {
            ++count;
            lone = QMessageBox::StandardButton(mask);
        }
    }
    if (count == 1)
        return lone;
    for (const QMessageBox::StandardButton button : {QMessageBox::Close, QMessageBox::Abort, QMessageBox::No}) {
        if (buttons & button)
            return button;
    }
    return QMessageBox::NoButton;
}

// Made on the heap and guarded, so that even a parent deleted outright takes
// only its own child with it.
QMessageBox::StandardButton runBox(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
                                   QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QPointer<QMessageBox> box = new QMessageBox(icon, title, text, QMessageBox::NoButton, parent);
    // The default as QMessageBox's own static boxes choose it: the one asked
    // for, else the first that accepts.
    for (uint mask = QMessageBox::FirstButton; mask <= QMessageBox::LastButton; mask <<= 1) {
        if (!(buttons & mask))
            continue;
        QPushButton *button = box->addButton(QMessageBox::StandardButton(mask));
        if (box->defaultButton())
            continue;
        if (defaultButton == QMessageBox::NoButton ? box->buttonRole(button) == QMessageBox::AcceptRole
                                                   : mask == uint(defaultButton))
            box->setDefaultButton(button);
    }
    exec(*box);
    if (!box)
        return escapeAnswer(buttons);
    QAbstractButton *clicked = box->clickedButton();
    const QMessageBox::StandardButton answer = clicked ? box->standardButton(clicked) : escapeAnswer(buttons);
    delete box.data();
    return answer;
}

QMessageBox::StandardButton box(Kind kind, QWidget *parent, const QString &title, const QString &text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    Answer answer;
    if (answered({kind, title, text, QString(), QString()}, answer))
        return answer.button;
    switch (kind) {
    case Kind::Question: return runBox(QMessageBox::Question, parent, title, text, buttons, defaultButton);
    case Kind::Warning: return runBox(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
    case Kind::Critical: return runBox(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
    default: return runBox(QMessageBox::Information, parent, title, text, buttons, defaultButton);
    }
}

// The first path chosen, as QFileDialog's static functions give it.
QString runFileDialog(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                      QFileDialog::FileMode mode, QFileDialog::AcceptMode accept)
{
    QPointer<QFileDialog> dialog = new QFileDialog(parent, caption, folder, filter);
    dialog->setFileMode(mode);
    dialog->setAcceptMode(accept);
    if (mode == QFileDialog::Directory)
        dialog->setOption(QFileDialog::ShowDirsOnly, true);
    const bool accepted = exec(*dialog) == QDialog::Accepted && dialog;
    const QString path = accepted ? dialog->selectedFiles().value(0) : QString();
    delete dialog.data();
    return path;
}

} // namespace

void setResponder(Responder responder)
{
    QMutexLocker lock(&state().mutex);
    state().responder = std::move(responder);
    state().asked.clear();
}

void clearResponder()
{
    setResponder(Responder());
}

QList<Request> asked()
{
    QMutexLocker lock(&state().mutex);
    return state().asked;
}

QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return box(Kind::Question, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return box(Kind::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text)
{
    return box(Kind::Information, parent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text)
{
    return box(Kind::Critical, parent, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    Answer answer;
    if (answered({Kind::OpenFile, caption, caption, folder, filter}, answer))
        return answer.path;
    return runFileDialog(parent, caption, folder, filter, QFileDialog::ExistingFile, QFileDialog::AcceptOpen);
}

QString saveFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    Answer answer;
    if (answered({Kind::SaveFile, caption, caption, folder, filter}, answer))
        return answer.path;
    return runFileDialog(parent, caption, folder, filter, QFileDialog::AnyFile, QFileDialog::AcceptSave);
}

QString existingDirectory(QWidget *parent, const QString &caption, const QString &folder)
{
    Answer answer;
    if (answered({Kind::Directory, caption, caption, folder, QString()}, answer))
        return answer.path;
    return runFileDialog(parent, caption, folder, QString(), QFileDialog::Directory, QFileDialog::AcceptOpen);
}

QColor colour(const QColor &initial, QWidget *parent, const QString &title, QColorDialog::ColorDialogOptions options)
{
    QPointer<QColorDialog> dialog = new QColorDialog(parent);
    // Left empty, the dialog keeps its own translated title.
    if (!title.isEmpty())
        dialog->setWindowTitle(title);
    dialog->setOptions(options);
    dialog->setCurrentColor(initial);
    exec(*dialog);
    const QColor chosen = dialog ? dialog->selectedColor() : QColor();
    delete dialog.data();
    return chosen;
}

int exec(QDialog &dialog)
{
    HeldDeletions hold(dialog);
    QPointer<QDialog> guard(&dialog);
    const int result = dialog.exec();
    // Its loop was ended under it (the program quits): the dialog is closed
    // as any close does, so its job ends before its opener destroys it.
    if (guard && dialog.isVisible()) {
        dialog.done(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return result;
}

} // namespace UserPrompt
