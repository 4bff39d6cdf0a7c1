// The window paints at most once a frame: a burst of updates is painted
// together, its last state included; an update after a quiet frame paints
// at once.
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
    PacedWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(label);
        label->setMinimumSize(120, 30);
        RepaintPacer::pace(&window);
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
