// The scene and sequence pages in the device window: each opens as itself in
// every type whose tab set names it.
#include "expectedtabsets.h"
#include "windowfixture.h"

using namespace WindowFixture;

namespace {

// The last check of the test compares this list's size with the set of classes seen, so a name may
// stand here once only and must occur in some type's expected set.
const QStringList ourClasses{"SceneTemplate0",    "SceneTemplate1",    "SceneTemplate2",
                             "SequenceTemplate0", "SequenceTemplate1", "SequenceTemplate2"};

} // namespace

class TestSceneTabs : public QObject
{
    Q_OBJECT

    SimDevice *sim = nullptr;

private slots:
    void initTestCase() { setUpOnce(); }
    void init() { QVERIFY((sim = startDevice(this))); }
    void cleanup() { stopDevice(sim); }

    void everyTypeOpensTheRealPage()
    {
        QSet<QString> seen;
        for (int type : ExpectedTabSets::types()) {
            const QStringList classes = ExpectedTabSets::classes(type);
            // Types that name none of the six classes are skipped, so no window is built for them.
            if (std::none_of(classes.cbegin(), classes.cend(), [](const QString &c) { return ourClasses.contains(c); }))
                continue;
            QPointer<MainPlatform> window = open(type);
            QVERIFY(window);
            for (int i = 0; i < classes.size() && i < window->tabWidget->count(); ++i) {
                if (!ourClasses.contains(classes.at(i)))
                    continue;
                const MyDialog *page = window->pageAt(i);
                // The null test comes first because inherits() is called on the page. A
                // placeholder in the tab's place fails here too.
                QVERIFY2(page && page->inherits(qPrintable(classes.at(i))) && !page->inherits("PlaceholderPage"),
                         qPrintable(QStringLiteral("%1 in %2").arg(classes.at(i)).arg(type)));
                QCOMPARE(page->objectName(), classes.at(i));
                seen << classes.at(i);
            }
            window->close();
            // This destroys the closed window now, before the next type opens its own.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(seen.size(), ourClasses.size());
    }
};

QTEST_MAIN(TestSceneTabs)
#include "tst_scenetabs.moc"
