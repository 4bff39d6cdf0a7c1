#pragma once

#include "busvaluetypes.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class QContextMenuEvent;
class QComboBox;
class QWidget;
class QtMaterialSnackbar;
class BusyIndicator;

// What MyDialog and MyMainWindow share: the message bar, the busy lock, the
// font follow-up and the refresh menu. Both bases call these with themselves.
namespace PageBase {

QtMaterialSnackbar *createSnackbar(QWidget *page);
BusyIndicator *createBusyIndicator(QWidget *page);

// Shows msg on the page's bar in the colours and for the time of its kind, with
// its sound; nothing at all while the page is hidden.
void showMessage(QWidget *page, QtMaterialSnackbar *snackbar, const QString &msg, InfoAudioType type);

// Ends the job of a page or window (finished or cancelled): stops its
// indicator and, when its job ran, clears the job number, unlocks the page
// through setBusy and joins the worker thread.
template<typename Page>
void endJob(Page *page, BusyIndicator *indicator, bool &running);

// Enables or disables every push button below page. With heldTables, every
// table too, held as input editors are: one already disabled stays as it is,
// one the page disables meanwhile (not read yet, its read failed) stays
// disabled; heldTables keeps what is held until busy ends.
void setButtonsBusy(QWidget *page, bool busy, QVector<QPointer<QWidget>> *heldTables);

// While a job of page runs, its input editors take no input, so nothing typed
// meanwhile is overwritten by what the job reads. Editors of ownHold (what
// the page holds and gives back itself, such as a block's group released
// once its read has landed) or below it, of another dialog inside page, and
// those already disabled stay as they are; one the page disables itself
// meanwhile stays disabled. Returns what was held, for releaseInputs.
QVector<QPointer<QWidget>> holdInputs(QWidget *page, const QVector<QWidget *> &ownHold);
void releaseInputs(QVector<QPointer<QWidget>> &held);
// Holds widgets by the same rule (any kind of widget): one already disabled
// stays as it is, one the page disables meanwhile stays disabled.
QVector<QPointer<QWidget>> holdWidgets(const QVector<QWidget *> &widgets);

// Gives every table below page, and its header, the application's font.
void applyApplicationFont(QWidget *page);

// The page's one-entry context menu; true when "Refresh" was chosen.
bool execRefreshMenu(QWidget *page, QContextMenuEvent *event, const char *context);

// The subnet and device IDs at the start of an info text "%d-%d-%s"; an ID that
// cannot be read is left as it is.
void parseInfo(const QString &info, int &subnetId, int &deviceId);

} // namespace PageBase

#include "busyindicator.h"
#include "workerthread.h"

template<typename Page>
void PageBase::endJob(Page *page, BusyIndicator *indicator, bool &running)
{
    indicator->stopAnimation();
    if (!running)
        return;
    page->job = 0;
    page->setBusy(false);
    JobLifecycle::stop(running);
}
