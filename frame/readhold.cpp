#include "readhold.h"

#include "mydialog.h"
#include "mymainwindow.h"

#include <utility>

ReadHold::ReadHold(std::function<bool()> well)
    : readWell(std::move(well))
{
}

ReadHold::~ReadHold()
{
    QObject::disconnect(jobEnds);
}

void ReadHold::showIn(const QVector<QWidget *> &shown, std::function<void()> given)
{
    keep(shown, std::move(given));
    apply();
}

void ReadHold::keep(const QVector<QWidget *> &shown, std::function<void()> given)
{
    for (QWidget *editor : shown)
        editors << editor;
    if (given)
        givenBack = std::move(given);
}

void ReadHold::followJobsOf(MyDialog *dialog)
{
    QObject::disconnect(jobEnds);
    // Right after the job's own release of what it held.
    jobEnds = QObject::connect(dialog, &MyDialog::jobFinished, dialog, [this] { apply(); }, Qt::DirectConnection);
}

void ReadHold::followJobsOf(MyMainWindow *window)
{
    QObject::disconnect(jobEnds);
    jobEnds = QObject::connect(window, &MyMainWindow::jobFinished, window, [this] { apply(); }, Qt::DirectConnection);
}

void ReadHold::apply()
{
    if (readWell()) {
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
        // One the end of a job gave back meanwhile is held again; one the
        // window disabled itself stays the window's.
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
