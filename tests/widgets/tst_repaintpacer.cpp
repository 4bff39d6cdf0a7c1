// The window paints at most once a frame: a burst of updates is painted
// together, its last state included; an update after a quiet frame paints
// at once. While a job runs its paints wait for the job's end, or for the
// bound a long job keeps.
#include "repaintpacer.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Remembers what it painted last and how often.
class PaintedText : public QWidget
{
public:
    void show(const QString &value)
    {
        text = value;
        update();
    }

    QString text;
    QString painted;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).drawText(rect(), text);
        painted = text;
        ++paints;
    }
};

struct PacedWindow
{
    explicit PacedWindow(QThread *jobs = nullptr)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(label);
        label->setMinimumSize(120, 30);
        RepaintPacer::pace(&window, jobs);
        window.show();
    }

    // Lets the first paints pass and a frame go by with none.
    bool settled()
    {
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        QTest::qWait(5 * RepaintPacer::frameMs);
        return true;
    }

    QWidget window;
    PaintedText *label = new PaintedText;
};

// A job thread that runs from begin until ended (or the case is left).
struct RunningJob
{
    ~RunningJob() { end(); }
    void begin() { thread.start(); }
    bool end()
    {
        thread.quit();
        return thread.wait(5000);
    }
    QThread thread;
};

} // namespace

class RepaintPacerTest : public QObject
{
    Q_OBJECT

private slots:
    void quietWindowPaintsAtOnce()
    {
        PacedWindow paced;
        QVERIFY(paced.settled());
        paced.label->show(QStringLiteral("read"));
        QCoreApplication::processEvents();
        QCOMPARE(paced.label->painted, QStringLiteral("read"));
    }

    void burstPaintedTogetherWithItsLastState()
    {
        PacedWindow paced;
        QVERIFY(paced.settled());
        const int before = paced.label->paints;
        const int updates = 20;
        for (int i = 1; i <= updates; ++i) {
            paced.label->show(QString::number(i));
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(paced.label->painted, QString::number(updates));
        // One paint per reply was the cost a read waited for.
        QVERIFY2(paced.label->paints - before < updates / 2, qPrintable(QString::number(paced.label->paints - before)));
    }

    // A job's replies are handed over on this thread: a paint inside the job
    // would hold its next request up. The paint is made when the job has
    // ended, not a frame later.
    void paintHeldUntilTheJobEnds()
    {
        RunningJob job;
        PacedWindow paced(&job.thread);
        QVERIFY(paced.settled());
        // A paint just made: the bound a job keeps starts from it.
        paced.label->show(QStringLiteral("shown"));
        QCoreApplication::processEvents();
        QCOMPARE(paced.label->painted, QStringLiteral("shown"));
        QElapsedTimer clock;
        clock.start();
        job.begin();
        paced.label->show(QStringLiteral("read"));
        QTest::qWait(2 * RepaintPacer::frameMs);
        // Only where the machine kept the wait short of the bound.
        if (clock.elapsed() < RepaintPacer::jobHoldMs)
            QCOMPARE(paced.label->painted, QStringLiteral("shown"));
        QVERIFY(job.end());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(paced.label->painted, QStringLiteral("read"));
    }

    // A job that runs on (a long transfer, a device that does not answer)
    // still paints, its last state included.
    void longJobStillPaints()
    {
        RunningJob job;
        PacedWindow paced(&job.thread);
        QVERIFY(paced.settled());
        job.begin();
        for (const QString &step : {QStringLiteral("1 of 2"), QStringLiteral("2 of 2")}) {
            paced.label->show(step);
            QTRY_COMPARE(paced.label->painted, step);
        }
        QVERIFY(job.thread.isRunning());
    }

    void pacedOnce()
    {
        QWidget window;
        RepaintPacer::pace(&window);
        RepaintPacer::pace(&window);
        QCOMPARE(window.findChildren<RepaintPacer *>().size(), 1);
    }
};

QTEST_MAIN(RepaintPacerTest)
#include "tst_repaintpacer.moc"
