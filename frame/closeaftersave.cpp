#include "closeaftersave.h"

#include "mydialog.h"
#include "seenplace.h"

#include <QPointer>

MyDialog *CloseAfterSave::savingPage(const QObject *window)
{
    const QList<MyDialog *> pages = window->findChildren<MyDialog *>();
    // A save waiting its turn behind another window's is held for as one
    // that writes.
    for (MyDialog *page : pages) {
        if (page->savesNow())
            return page;
    }
    return nullptr;
}

void CloseAfterSave::stopJobs(const QObject *window)
{
    const QList<MyDialog *> pages = window->findChildren<MyDialog *>();
    for (MyDialog *page : pages) {
        if (page->isThreadRunning())
            page->threadStop();
    }
}

void CloseAfterSave::stopReads(const QObject *window)
{
    const QList<MyDialog *> pages = window->findChildren<MyDialog *>();
    for (MyDialog *page : pages) {
        if (page->isThreadRunning() && !page->savesNow())
            page->threadStop();
    }
}

void CloseAfterSave::passOutcome(MyDialog *page)
{
    if (!page)
        return;
    for (const MyDialog::Said &said : page->lastJobSaid())
        SeenPlace::tellOpener(page, said.text, said.type);
}

bool CloseAfterSave::hold(QObject *window, const std::function<void(MyDialog *)> &ended)
{
    MyDialog *saving = savingPage(window);
    if (!saving)
        return false;
    if (connection)
        return true;
    QPointer<MyDialog> page = saving;
    connection = QObject::connect(saving, &MyDialog::jobFinished, window, [this, window, page, ended] {
        QObject::disconnect(connection);
        connection = QMetaObject::Connection();
        // Queued: the save's last updates and messages of the page land first.
        QMetaObject::invokeMethod(window, [page, ended] { ended(page); }, Qt::QueuedConnection);
    });
    return true;
}
