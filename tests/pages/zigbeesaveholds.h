#pragma once

// What a Zigbee device dialog's Save holds while it runs, for the dialog
// tests: the comment, the number and the controls of its project row.

#include "mydialog.h"
#include "pagefixture.h"

#include <QList>
#include <QSignalSpy>
#include <QString>
#include <QWidget>

#include <functional>

// Empty when save() starts a job that holds each control of held (none can
// be edited) until it ends with "Success!" alone, and none after; else what
// went otherwise.
inline QString heldDuringSave(MyDialog *dialog, const QList<QWidget *> &held, const std::function<void()> &save)
{
    const auto name = [](const QWidget *control) { return QString::fromLatin1(control->metaObject()->className()); };
    for (const QWidget *control : held) {
        if (!control->isEnabled())
            return QStringLiteral("held before the save: ") + name(control);
    }
    QSignalSpy said(dialog, &MyDialog::signalsMessage);
    save();
    if (!dialog->isThreadRunning())
        return QStringLiteral("no save ran");
    for (const QWidget *control : held) {
        if (control->isEnabled())
            return QStringLiteral("editable during the save: ") + name(control);
    }
    if (!PageFixture::waitIdle(dialog))
        return QStringLiteral("the save did not end");
    if (PageFixture::messages(said) != QStringList{QStringLiteral("Success!")})
        return QStringLiteral("said ") + PageFixture::messages(said).join(QStringLiteral(" | "));
    for (const QWidget *control : held) {
        if (!control->isEnabled())
            return QStringLiteral("held after the save: ") + name(control);
    }
    return QString();
}
