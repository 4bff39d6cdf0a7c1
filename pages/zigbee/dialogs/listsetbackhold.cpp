/*
 * Collects a dialog's inputs once and has the base class hold or release them as the record
 * stands. After follow(), the end of a job or news of a setback queues a fresh apply() on the
 * thread of the context object.
 */
#include "listsetbackhold.h"

#include "deviceliststore.h"
#include "mydialog.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>

#include <utility>

ListSetbackHold::ListSetbackHold(std::function<bool()> recordStands)
    : ReadHold(std::move(recordStands))
{
}

ListSetbackHold::~ListSetbackHold()
{
    // No listener runs once forget returned: the context is not posted to as it goes.
    ListSetbackNews::forget(news);
}

void ListSetbackHold::applyLater()
{
    // Queued even when called on the GUI thread, so it runs after the slots called directly by the
    // same signal.
    QMetaObject::invokeMethod(&context, [this] { apply(); }, Qt::QueuedConnection);
}

void ListSetbackHold::follow(MyDialog *dialog)
{
    followJobsOf(dialog);
    QObject::connect(dialog, &MyDialog::jobFinished, &context, [this] { applyLater(); });
    // The new listener is registered before the old one is forgotten, so a repeated call replaces
    // it.
    ListSetbackNews::forget(std::exchange(news, ListSetbackNews::listen([this](const BusAddress &) { applyLater(); })));
}

void ListSetbackHold::holdInputsOf(QWidget *dialog, const QWidget *exit, const QVector<QWidget *> &wholes)
{
    if (!taken) {
        taken = true;
        // A scroll bar only moves what is shown.
        const auto partOfAnother = [dialog, &wholes](const QWidget *widget) {
            // Walks up to the dialog, so the line edit inside a spin box is skipped and only the
            // spin box itself is held.
            for (QWidget *up = widget->parentWidget(); up && up != dialog; up = up->parentWidget()) {
                if (qobject_cast<const QComboBox *>(up) || qobject_cast<const QAbstractSpinBox *>(up)
                    || wholes.contains(up))
                    return true;
            }
            return false;
        };
        // Wholes go in first, whatever their type; their children are then left out. Later calls
        // skip this collecting, so widgets added afterwards are not held.
        QVector<QWidget *> inputs = wholes;
        for (QWidget *widget : dialog->findChildren<QWidget *>()) {
            if (widget == exit || wholes.contains(widget) || qobject_cast<QScrollBar *>(widget)
                || partOfAnother(widget))
                continue;
            if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QAbstractSlider *>(widget)
                || qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget)
                || qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QTextEdit *>(widget))
                inputs << widget;
        }
        keep(inputs);
    }
    apply();
}
