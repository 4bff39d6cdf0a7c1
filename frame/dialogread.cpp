#include "dialogread.h"

#include "mydialog.h"
#include "mymainwindow.h"

#include <utility>

DialogRead::DialogRead(MyDialog *dialog, const QString &refusal)
    : say([dialog](const QString &text) { emit dialog->signalsMessage(text, InfoFailure); })
    , refusalText(refusal)
{
    // Right after the job's own release of what it held: a read that did not
    // come whole leaves nothing taking input, not even for an event's time.
    jobEnds = QObject::connect(dialog, &MyDialog::jobFinished, dialog, [this] { apply(); }, Qt::DirectConnection);
}

DialogRead::DialogRead(MyMainWindow *window, const QString &refusal)
    : say([window](const QString &text) { emit window->signalsMessage(text, InfoFailure); })
    , refusalText(refusal)
{
    jobEnds = QObject::connect(window, &MyMainWindow::jobFinished, window, [this] { apply(); }, Qt::DirectConnection);
}

DialogRead::~DialogRead()
{
    QObject::disconnect(jobEnds);
}

void DialogRead::showIn(const QVector<QWidget *> &shown, std::function<void()> given)
{
    for (QWidget *editor : shown)
        editors << editor;
    givenBack = std::move(given);
    apply();
}

void DialogRead::forget()
{
    whole = false;
    apply();
}

bool DialogRead::refusesSave() const
{
    if (whole)
        return false;
    say(refusalText);
    return true;
}

void DialogRead::apply()
{
    if (whole) {
        const QVector<QPointer<QWidget>> held = std::exchange(disabled, {});
        for (const QPointer<QWidget> &editor : held) {
            if (editor)
                editor->setEnabled(true);
        }
        if (!held.isEmpty() && givenBack)
            givenBack();
        return;
    }
    for (const QPointer<QWidget> &editor : qAsConst(editors)) {
        if (!editor)
            continue;
        // One the job gave back meanwhile is held again; one the dialog
        // disabled itself stays the dialog's.
        if (disabled.contains(editor)) {
            editor->setEnabled(false);
            continue;
        }
        if (editor->testAttribute(Qt::WA_ForceDisabled))
            continue;
        editor->setEnabled(false);
        disabled << editor;
    }
}
