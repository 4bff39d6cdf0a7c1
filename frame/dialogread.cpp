#include "dialogread.h"

#include "mydialog.h"
#include "mymainwindow.h"

DialogRead::DialogRead(MyDialog *dialog, const QString &refusal)
    : ReadHold([this] { return whole.load(); })
    , say([dialog](const QString &text) { emit dialog->signalsMessage(text, InfoFailure); })
    , refusalText(refusal)
{
    followJobsOf(dialog);
}

DialogRead::DialogRead(MyMainWindow *window, const QString &refusal)
    : ReadHold([this] { return whole.load(); })
    , say([window](const QString &text) { emit window->signalsMessage(text, InfoFailure); })
    , refusalText(refusal)
{
    followJobsOf(window);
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
