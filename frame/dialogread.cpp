#include "dialogread.h"

#include "mydialog.h"

#include <utility>

DialogRead::DialogRead(MyDialog *dialog, const QString &refusal)
    : owner(dialog)
    , refusalText(refusal)
{
    // Right after the job's own release of what it held: a read that did not
    // come whole leaves nothing taking input, not even for an event's time.
    jobEnds = QObject::connect(dialog, &MyDialog::jobFinished, dialog, [this] { apply(); }, Qt::DirectConnection);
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
    emit owner->signalsMessage(refusalText, InfoFailure);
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
