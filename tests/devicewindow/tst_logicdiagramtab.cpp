// The logic-diagram device's window: its "Logic" tab is the real diagram page
// in every type whose tab set names it, and it reads when shown.
#include "expectedtabsets.h"
#include "windowfixture.h"

using namespace WindowFixture;

// Each test gets its own simulated device, started in init and stopped in cleanup.
class TestLogicDiagramTab : public QObject
{
    Q_OBJECT

    SimDevice *sim = nullptr;

private slots:
    void initTestCase() { setUpOnce(); }
    void init() { QVERIFY((sim = startDevice(this))); }
    void cleanup() { stopDevice(sim); }

    void everyTypeOpensTheRealPage()
    {
        int seen = 0;
        for (int type : ExpectedTabSets::types()) {
            const QStringList classes = ExpectedTabSets::classes(type);
            // The position in the expected class list is also the tab's index in the window.
            const int index = classes.indexOf(QStringLiteral("LogicTemplate18"));
            if (index < 0)
                continue;
            QPointer<MainPlatform> window = open(type);
            QVERIFY(window);
            QVERIFY(index < window->tabWidget->count());
            const MyDialog *page = window->pageAt(index);
            QVERIFY2(page && page->inherits("LogicTemplate18") && !page->inherits("PlaceholderPage"),
                     qPrintable(QString::number(type)));
            QCOMPARE(page->objectName(), QStringLiteral("LogicTemplate18"));
            window->tabWidget->setCurrentIndex(index);
            QVERIFY(settle(window));
            // The page is selected first because it reads when shown; the request count proves
            // that it asked the device.
            QVERIFY(sim->requestCount(0xF112) >= 1);
            window->close();
            // The closed window is deleted later; delivering that deletion here removes it before
            // the next type opens for the same device.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ++seen;
        }
        // Without this the test would pass if no type listed the page.
        QVERIFY(seen >= 1);
    }
};

QTEST_MAIN(TestLogicDiagramTab)
#include "tst_logicdiagramtab.moc"
