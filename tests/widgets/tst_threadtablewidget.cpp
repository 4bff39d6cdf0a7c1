// The table operations a job may call: order, reads after inserts, items of
// a table that is gone, and reads that must not hang a stopping job.
#include "testenv.h"
#include "threadtablewidget.h"

#include <QLabel>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

namespace {

// Tells when the table (or anyone) deleted it.
class TrackedItem : public QTableWidgetItem
{
public:
    TrackedItem(const QString &text, bool *deleted) : QTableWidgetItem(text), deleted(deleted) {}
    ~TrackedItem() override { *deleted = true; }

private:
    bool *deleted;
};

} // namespace

class TestThreadTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void onOwnThreadAtOnce()
    {
        ThreadTableWidget table(0, 2);
        table.insertRow(0);
        QCOMPARE(table.rowCount(), 1);
        table.setItem(0, 1, new QTableWidgetItem(QStringLiteral("x")));
        QCOMPARE(table.item(0, 1)->text(), QStringLiteral("x"));
        table.setRowCount(3);
        QCOMPARE(table.rowCount(), 3);
    }

    void jobSeesItsOwnInserts()
    {
        ThreadTableWidget table(0, 2);
        int afterInserts = 0;
        int again = 0;
        QString cell;
        int afterClear = -1;
        QVERIFY(TestEnv::runJob([&]() {
            for (int i = 0; i < 3; ++i)
                table.insertRow(0);
            afterInserts = table.rowCount();
            again = table.rowCount();
            table.setItem(2, 1, new QTableWidgetItem(QStringLiteral("last")));
            QTableWidgetItem *item = table.item(2, 1);
            cell = item ? item->text() : QString();
            table.insertRow(0);
            table.setRowCount(0);
            afterClear = table.rowCount();
            return true;
        }));
        QCOMPARE(afterInserts, 3);
        QCOMPARE(again, 3);
        QCOMPARE(cell, QStringLiteral("last"));
        QCOMPARE(afterClear, 0);
    }

    // Rows a job appends together land after the rows there, with their
    // items, in one insertion (one layout of the table); those for a table
    // that is gone are deleted.
    void rowsAppendedTogether()
    {
        ThreadTableWidget table(1, 2);
        int insertions = 0;
        connect(table.model(), &QAbstractItemModel::rowsInserted, this, [&insertions] { ++insertions; });
        int seen = 0;
        QVERIFY(TestEnv::runJob([&]() {
            QVector<QVector<QTableWidgetItem *>> rows;
            for (const char *text : {"a", "b", "c"})
                rows.append(QVector<QTableWidgetItem *>{new QTableWidgetItem(QString::fromLatin1(text)),
                                                              new QTableWidgetItem(QString::fromLatin1(text).toUpper())});
            table.appendRows(rows);
            seen = table.rowCount();
            return true;
        }));
        QCOMPARE(seen, 4);
        QCOMPARE(insertions, 1);
        QCOMPARE(table.QTableWidget::item(0, 0), nullptr);
        QCOMPARE(table.QTableWidget::item(1, 0)->text(), QStringLiteral("a"));
        QCOMPARE(table.QTableWidget::item(3, 1)->text(), QStringLiteral("C"));

        auto *gone = new ThreadTableWidget(0, 1);
        bool deleted = false;
        QThread *job = QThread::create([&]() { gone->appendRows({{new TrackedItem(QStringLiteral("x"), &deleted)}}); });
        job->start();
        QVERIFY(job->wait(10000));
        delete job;
        delete gone;
        QCoreApplication::processEvents();
        QVERIFY(deleted);
    }

    // Items are set in call order: the last one set for a cell wins.
    void setItemsKeepOrder()
    {
        ThreadTableWidget table(1, 1);
        QVERIFY(TestEnv::runJob([&]() {
            for (int i = 0; i < 50; ++i)
                table.setItem(0, 0, new QTableWidgetItem(QString::number(i)));
            return true;
        }));
        QCoreApplication::processEvents();
        QCOMPARE(table.QTableWidget::item(0, 0)->text(), QStringLiteral("49"));
    }

    void itemForAGoneTableIsDeleted()
    {
        auto *table = new ThreadTableWidget(1, 1);
        bool deleted = false;
        QThread *job = QThread::create([&]() { table->setItem(0, 0, new TrackedItem(QStringLiteral("x"), &deleted)); });
        job->start();
        QVERIFY(job->wait(10000)); // the queued call has not run: this thread spun no events
        delete job;
        delete table;
        QCoreApplication::processEvents();
        QVERIFY(deleted);
    }

    // A job's cell widget lands in its cell and goes with removeCellWidget;
    // one for a table that is gone, or a cell outside it, is deleted.
    void cellWidgetsOfAJob()
    {
        ThreadTableWidget table(1, 2);
        QPointer<QLabel> placed = new QLabel(QStringLiteral("state"));
        QPointer<QLabel> outside = new QLabel;
        QVERIFY(TestEnv::runJob([&]() {
            table.setCellWidget(0, 1, placed);
            table.setCellWidget(3, 1, outside);
            return true;
        }));
        QCoreApplication::processEvents();
        QCOMPARE(table.cellWidget(0, 1), static_cast<QWidget *>(placed.data()));
        QTRY_VERIFY(outside.isNull());
        table.removeCellWidget(0, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(placed.isNull());

        auto *gone = new ThreadTableWidget(1, 1);
        QPointer<QLabel> orphan = new QLabel;
        QThread *job = QThread::create([&]() { gone->setCellWidget(0, 0, orphan); });
        job->start();
        QVERIFY(job->wait(10000));
        delete job;
        delete gone;
        QCoreApplication::processEvents();
        QVERIFY(orphan.isNull());
    }

    void itemOutsideTheTableIsDeleted()
    {
        ThreadTableWidget table(1, 1);
        bool deleted = false;
        table.setItem(5, 0, new TrackedItem(QStringLiteral("x"), &deleted));
        QVERIFY(deleted);
        deleted = false;
        QVERIFY(TestEnv::runJob([&]() {
            table.setItem(0, 3, new TrackedItem(QStringLiteral("y"), &deleted));
            return true;
        }));
        QCoreApplication::processEvents();
        QVERIFY(deleted);
    }

    // A job's clear does not wait for the GUI thread (here busy until the
    // job says so), and what the job then appends and reads comes after it.
    void clearOfAJobDoesNotWait()
    {
        ThreadTableWidget table(3, 1);
        QSemaphore cleared;
        int seen = 0;
        QThread *job = QThread::create([&]() {
            table.clearRows();
            cleared.release();
            table.appendRows({{new QTableWidgetItem(QStringLiteral("new"))}});
            seen = table.rowCount();
        });
        job->start();
        // A waiting clear would give up only after the read limit.
        const bool wentOn = cleared.tryAcquire(1, ThreadWidgetCall::readLimitMs / 2);
        QVERIFY(wentOn);
        QCOMPARE(table.QTableWidget::rowCount(), 3);
        QTRY_VERIFY(job->isFinished());
        delete job;
        QCOMPARE(seen, 1);
        QCOMPARE(table.QTableWidget::item(0, 0)->text(), QStringLiteral("new"));
    }

    // A job asked to stop gets no answer while the GUI thread waits for it,
    // and must not hang there.
    void readOfAStoppingJobDoesNotHang()
    {
        ThreadTableWidget table(2, 1);
        QSemaphore go;
        int seen = 0;
        QThread *job = QThread::create([&]() {
            go.acquire();
            seen = table.rowCount();
        });
        job->start();
        job->requestInterruption();
        go.release();
        QVERIFY(job->wait(30000)); // blocks this thread, as a page's stop does
        delete job;
        QCOMPARE(seen, -1);
    }
};

QTEST_MAIN(TestThreadTableWidget)
#include "tst_threadtablewidget.moc"
