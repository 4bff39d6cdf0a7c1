// The device window: what it refreshes and cancels, its title, how it
// retargets its pages, the radar page's leave signal, closing, and the one
// window per device. Pages are probes that log what the window asks of them
// and read the simulated device like every page.
#include "devicepage.h"
#include "mouseevents.h"
#include "qtmaterialsnackbar.h"
#include "mymainwindow.h"
#include "pageregistry.h"
#include "placeholderpage.h"
#include "savingprobe.h"
#include "sorttablewidget.h"
#include "tabsprobe.h"
#include "windowfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTableWidget>

#include <memory>

using namespace WindowFixture;

namespace {

QStringList events;
int radarLeaves = 0;

class ProbePage : public PlaceholderPage
{
    Q_OBJECT

public:
    ProbePage(const QString &name, QWidget *parent)
        : PlaceholderPage(name, parent)
    {
    }

    void updateDeviceList() override
    {
        events << QStringLiteral("list:") + pageClass();
        PlaceholderPage::updateDeviceList();
    }

    void refresh() override
    {
        events << QStringLiteral("refresh:") + pageClass();
        PlaceholderPage::refresh();
    }
};

class RadarProbe : public ProbePage
{
    Q_OBJECT

public:
    using ProbePage::ProbePage;

public slots:
    void slotsLeaveRadarConfig() { ++radarLeaves; }
};

const QStringList probedClasses = {"GeneralTemplate56", "LogicTemplate20", "TimeTemplate0", "DryInputSecurityTemplate1",
                                   "DigitalInputTemplate0", "GeneralTemplate70", "IREmitterTemplate1",
                                   "GeneralTemplate61", "OtherTemplate5", "GeneralTemplate0"};

QStringList refreshes()
{
    return events.filter(QStringLiteral("refresh:"));
}

// Firmware requests addressed to the simulated device.
int firmwareReads(const SimDevice *sim)
{
    int count = 0;
    for (const QByteArray &request : sim->requests()) {
        if (request.size() >= 25 && uchar(request.at(21)) == 0xEF && uchar(request.at(22)) == 0xFD
            && uchar(request.at(23)) == subnet && uchar(request.at(24)) == device)
            ++count;
    }
    return count;
}

// Two device windows over the simulated device, at 1-20 and 1-40, each
// with a General page whose Device Comment saves with 0x0010, opened from
// a main window; 1-20's comment Save can be held for its answer.
// The page's device combo of the "Select Devices" group, or null.
QComboBox *deviceCombo(QWidget *page)
{
    for (QGroupBox *group : page->findChildren<QGroupBox *>()) {
        if (group->title() == QLatin1String("Select Devices"))
            return group->findChild<QComboBox *>();
    }
    return nullptr;
}

struct TwoCommentWindows
{
    explicit TwoCommentWindows(SimDevice *device)
        : sim(device)
    {
        sim->answerAlsoAs({{uchar(subnet), uchar(40)}});
        sim->setReply(0x0010, QByteArray(1, char(0xF8)));
        workDatabase.execDML(QStringLiteral("delete from tbl_online"));
        for (int id : {20, 40})
            workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,remark) "
                                                "values(1,?,?,32802,?,'Hall')"),
                                 {subnet, id, QStringLiteral("1-%1-ABC").arg(id)});
        mainWindow.show();
    }

    ~TwoCommentWindows()
    {
        sim->setHoldWhen(nullptr);
        sim->releaseHeld();
        MainPlatform::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sim->answerAlsoAs({});
        workDatabase.execDML(QStringLiteral("delete from tbl_online"));
    }

    bool open()
    {
        first = MainPlatform::openFor(subnet, 20, 32802, QStringLiteral("1-20-ABC"), QStringLiteral("ABC"), QString(),
                                      &mainWindow);
        if (!settle(first))
            return false;
        waiting = MainPlatform::openFor(subnet, 40, 32802, QStringLiteral("1-40-ABC"), QStringLiteral("ABC"),
                                        QString(), &mainWindow);
        return settle(waiting) && settle(first);
    }

    static QGroupBox *commentBox(QWidget *page)
    {
        for (QGroupBox *group : page->findChildren<QGroupBox *>()) {
            if (group->title() == QLatin1String("Device Comment"))
                return group;
        }
        return nullptr;
    }
    static QLineEdit *commentEdit(QWidget *page) { return commentBox(page)->findChild<QLineEdit *>(); }
    static QPushButton *commentSave(QWidget *page) { return commentBox(page)->findChild<QPushButton *>(); }

    // 1-20's comment "Alpha" saved, its write held unanswered.
    bool holdFirstSave()
    {
        sim->setHoldWhen([](const QByteArray &request) {
            return uchar(request.at(21)) == 0x00 && uchar(request.at(22)) == 0x10 && uchar(request.at(24)) == 20;
        });
        MyDialog *page = first->pageAt(0);
        PageFixture::typeInto(commentEdit(page), QStringLiteral("Alpha"));
        commentSave(page)->click();
        return QTest::qWaitFor([this] { return sim->heldCount() == 1; }, 5000);
    }

    void release()
    {
        sim->setHoldWhen(nullptr);
        sim->releaseHeld();
    }

    // The content of the comment writes sent to device.
    QByteArrayList commentWrites(int device) const
    {
        QByteArrayList writes;
        for (const QByteArray &request : sim->requests()) {
            if (uchar(request.at(21)) == 0x00 && uchar(request.at(22)) == 0x10 && uchar(request.at(24)) == device)
                writes << request.mid(25, uchar(request.at(16)) - 11);
        }
        return writes;
    }

    static QString remark(int device)
    {
        QSqlQuery query = workDatabase.execQuery(
            QStringLiteral("select remark from tbl_online where subnet_id=? and dev_id=?"), {subnet, device});
        return query.next() ? query.value(0).toString() : QStringLiteral("<no row>");
    }

    SimDevice *sim;
    MyMainWindow mainWindow;
    QPointer<MainPlatform> first;
    QPointer<MainPlatform> waiting;
};

} // namespace

class TestMainPlatform : public QObject
{
    Q_OBJECT

    SimDevice *sim = nullptr;
    QHash<QString, PageRegistry::Factory> replaced;
    QMetaObject::Connection stopLog;

    MainPlatform *openLogged(int type, const QString &firmware = QStringLiteral("Kez V1.20"))
    {
        sim->setReply(0xEFFD, firmware.toLatin1());
        MainPlatform *window = open(type);
        connect(window, &MainPlatform::signalsLeaveRadarConfig, this, [] { events << QStringLiteral("leave"); });
        return window;
    }

private slots:
    void initTestCase() { setUpOnce(); }

    void init()
    {
        sim = startDevice(this);
        QVERIFY(sim && sim->isListening());
        for (const QString &name : probedClasses)
            replaced.insert(name, PageRegistry::add(name, [name](QWidget *parent) -> MyDialog * {
                                return new ProbePage(name, parent);
                            }));
        replaced.insert(QStringLiteral("RadarConfigTemplate0"),
                        PageRegistry::add(QStringLiteral("RadarConfigTemplate0"), [](QWidget *parent) -> MyDialog * {
                            return new RadarProbe(QStringLiteral("RadarConfigTemplate0"), parent);
                        }));
        stopLog = connect(&busSocket, &BroadcastSocket::threadStop, this, [] { events << QStringLiteral("stop"); });
        events.clear();
        radarLeaves = 0;
    }

    void cleanup()
    {
        stopDevice(sim);
        disconnect(stopLog);
        for (auto it = replaced.cbegin(); it != replaced.cend(); ++it)
            PageRegistry::add(it.key(), it.value());
        replaced.clear();
    }

    // Opening refreshes the first page only; the read that runs elsewhere
    // (here a page waiting for a device that never answers) is cut, as one
    // worker runs one job, and says so.
    void openingRefreshesFirstPageOnly()
    {
        QPointer<MainPlatform> waiting =
            MainPlatform::openFor(subnet, 21, 32944, QStringLiteral("1-21-ABC"), QStringLiteral("ABC"), QString());
        QPointer<MyDialog> waitingPage = waiting->pageAt(0);
        QVERIFY(waitingPage->isThreadRunning());
        QSignalSpy said(waitingPage.data(), &MyDialog::signalsMessage);
        events.clear();

        QPointer<MainPlatform> window = openLogged(32944);
        QVERIFY(!waitingPage->isThreadRunning());
        QCOMPARE(events.mid(0, 2), (QStringList{"list:GeneralTemplate56", "refresh:GeneralTemplate56"}));
        QVERIFY(settle(window));
        QCOMPARE(refreshes(), QStringList{"refresh:GeneralTemplate56"});
        QCOMPARE(firmwareReads(sim), 1);
        QCoreApplication::processEvents();
        QCOMPARE(PageFixture::messages(said),
                 QStringList{"The read was interrupted by another job, please read again!"});
    }

    void title()
    {
        QPointer<MainPlatform> window = openLogged(32944, QStringLiteral("V1.02"));
        QCOMPARE(window->windowTitle(), deviceInfo());
        QVERIFY(settle(window));
        const QString expected = QStringLiteral("1-20-ABC(Firmware Version:V1.02,Software Version:11.05,OS Name:")
                                 + QSysInfo::prettyProductName() + QLatin1Char(')');
        QCOMPARE(window->windowTitle(), expected);
        QCOMPARE(window->tabWidget->count(), 5);
    }

    // A type without an updater: the report changes the title only.
    void reportWithoutUpdater()
    {
        QPointer<MainPlatform> window = openLogged(133, QStringLiteral("Kez V0.10"));
        QVERIFY(settle(window));
        QCOMPARE(tabTitles(window), (QStringList{"General", "Configuration"}));
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("1-20-ABC(Firmware Version:Kez V0.10,")));
        QCOMPARE(refreshes().size(), 1);
    }

    void tabChange_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Logic") << "Logic" << QStringList{"leave", "list:LogicTemplate20", "refresh:LogicTemplate20"};
        QTest::newRow("Security") << "Security"
                                  << QStringList{"leave", "list:DryInputSecurityTemplate1",
                                                 "refresh:DryInputSecurityTemplate1"};
        QTest::newRow("Radar Config") << "Radar Config"
                                      << QStringList{"list:RadarConfigTemplate0", "refresh:RadarConfigTemplate0"};
    }

    // The window's own jobs end (no stop of every job in the program), then
    // the new page's device list and refresh; only leaving for a tab other
    // than "Radar Config" tells the radar page.
    void tabChange()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, expected);
        QPointer<MainPlatform> window = openLogged(32954);
        QVERIFY(settle(window));
        events.clear();
        radarLeaves = 0;
        window->tabWidget->setCurrentIndex(window->findPageTab(title));
        QCOMPARE(events.mid(0, expected.size()), expected);
        QVERIFY(!events.contains(QStringLiteral("stop")));
        QVERIFY(settle(window));
        QCOMPARE(refreshes().size(), 1);
        QCOMPARE(events.count(QStringLiteral("leave")), expected.first() == QLatin1String("leave") ? 1 : 0);
        QCOMPARE(radarLeaves, events.count(QStringLiteral("leave")));
    }

    void currentChangedIgnoresNoTab()
    {
        QPointer<MainPlatform> window = openLogged(32954);
        QVERIFY(settle(window));
        events.clear();
        window->currentChanged(-1);
        QVERIFY(events.isEmpty());
    }

    // Tabs added while the current one stays: no refresh, no threadStop.
    void updateKeepsCurrentTab()
    {
        QPointer<MainPlatform> window = openLogged(32944, QStringLiteral("Kez V1.00"));
        QVERIFY(settle(window));
        QCOMPARE(window->tabWidget->count(), 4);
        QVERIFY(makeCurrent(window, QStringLiteral("Time")));
        events.clear();
        emit window->pageAt(2)->tabWidgetChanged(QStringLiteral("Kez V1.15"), 1.15f, 0, 0);
        QCOMPARE(window->tabWidget->count(), 6);
        QCOMPARE(currentTitle(window), QStringLiteral("Time"));
        QVERIFY(events.isEmpty());
        QVERIFY(window->windowTitle().contains(QStringLiteral("Firmware Version:Kez V1.15,")));
        QVERIFY(window->isTabChangeArmed());
    }

    void updateRemovesCurrentTab_data()
    {
        QTest::addColumn<QString>("current");
        QTest::newRow("Digital Inputs") << "Digital Inputs";
        QTest::newRow("Radar Config") << "Radar Config";
    }

    // The last kept tab becomes current and is refreshed once; the radar page
    // hears that it was left.
    void updateRemovesCurrentTab()
    {
        QFETCH(QString, current);
        QPointer<MainPlatform> window = openLogged(32944, QStringLiteral("Kez V1.15"));
        QVERIFY(settle(window));
        QVERIFY(makeCurrent(window, current));
        events.clear();
        radarLeaves = 0;
        QPointer<MyDialog> removed = window->pageAt(window->tabWidget->currentIndex());
        sim->setReply(0xEFFD, QByteArray("Kez V1.00"));
        emit removed->tabWidgetChanged(QStringLiteral("Kez V1.00"), 1.00f, 0, 0);
        QCOMPARE(currentTitle(window), QStringLiteral("Security"));
        const QStringList expected{"leave", "list:DryInputSecurityTemplate1", "refresh:DryInputSecurityTemplate1"};
        QCOMPARE(events.mid(0, expected.size()), expected);
        QCOMPARE(radarLeaves, 1);
        QVERIFY(settle(window));
        QVERIFY(removed.isNull());
        QCOMPARE(refreshes().size(), 1);
        QCOMPARE(window->tabWidget->count(), 4);
    }

    // Built or inserted, a RadarConfigTemplate0 under "Radar Config" hears the
    // leave signal; under another title it does not.
    void radarLeave()
    {
        QPointer<MainPlatform> window = openLogged(32944, QStringLiteral("Kez V1.00"));
        QVERIFY(settle(window));
        QVERIFY(deliver(window, sim, QStringLiteral("Kez V1.01")));
        QCOMPARE(window->findPageTab(QStringLiteral("Radar Config")), 4);
        radarLeaves = 0;
        QVERIFY(makeCurrent(window, QStringLiteral("Radar Config")));
        QCOMPARE(radarLeaves, 0);
        QVERIFY(makeCurrent(window, QStringLiteral("Time")));
        QCOMPARE(radarLeaves, 1);

        window->addPageTab(PageRegistry::create(QStringLiteral("RadarConfigTemplate0"), window),
                           QStringLiteral("Radar"));
        events.clear();
        radarLeaves = 0;
        window->close();
        // Heard by the one radar page under its own title only.
        QCOMPARE(events, QStringList{"leave"});
        QCOMPARE(radarLeaves, 1);
    }

    void deviceChanged_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("newSubnet");
        QTest::addColumn<int>("newDevice");
        QTest::newRow("another device") << "3-40-XYZ" << 3 << 40;
        QTest::newRow("no numbers") << "ABC" << subnet << device;
        QTest::newRow("subnet only") << "7-x-Q" << 7 << device;
        QTest::newRow("empty") << "" << subnet << device;
    }

    // Every page gets the new info text and resets; the window and its
    // pages read their address from the text where they can.
    void deviceChanged()
    {
        QFETCH(QString, text);
        QFETCH(int, newSubnet);
        QFETCH(int, newDevice);
        QPointer<MainPlatform> window = openLogged(32954);
        QVERIFY(settle(window));
        QList<QSharedPointer<QSignalSpy>> resets;
        for (int i = 0; i < window->tabWidget->count(); ++i)
            resets << QSharedPointer<QSignalSpy>::create(window->pageAt(i), &MyDialog::resetDlgResource);
        emit window->pageAt(1)->deviceChanged(text);
        QCOMPARE(window->info, text);
        QCOMPARE(window->windowTitle(), text);
        QCOMPARE(window->subnetId, newSubnet);
        QCOMPARE(window->deviceId, newDevice);
        for (int i = 0; i < window->tabWidget->count(); ++i) {
            QCOMPARE(window->pageAt(i)->info, text);
            // A page's next job goes where the window's device is.
            QCOMPARE(window->pageAt(i)->subnetId, newSubnet);
            QCOMPARE(window->pageAt(i)->deviceId, newDevice);
            QCOMPARE(resets.at(i)->size(), 1);
        }
        QCOMPARE(MainPlatform::windowFor(newSubnet, newDevice), window.data());
    }

    // A device that answers at a new address takes its window along: the
    // window, its pages and a dialog a page opened on the device take the
    // new address; a dialog a page opened on another device keeps its own.
    void aMovedDeviceTakesItsPagesAndDialogs()
    {
        QPointer<MainPlatform> window = openLogged(32954);
        QVERIFY(settle(window));
        auto *own = new MyDialog(window->pageAt(0));
        window->pageAt(0)->handDeviceTo(*own);
        auto *other = new MyDialog(window->pageAt(0));
        other->setDeviceContext(subnet, 7, 1, QStringLiteral("1-7-X"), QStringLiteral("X"), QString());
        QVERIFY(MainPlatform::updateAddress(2, 30, subnet, device));
        QCOMPARE(window->info, QStringLiteral("2-30-ABC"));
        QList<MyDialog *> moved{own};
        for (int i = 0; i < window->tabWidget->count(); ++i)
            moved << window->pageAt(i);
        for (const MyDialog *page : moved) {
            QCOMPARE(page->subnetId, 2);
            QCOMPARE(page->deviceId, 30);
            QCOMPARE(page->info, QStringLiteral("2-30-ABC"));
        }
        QCOMPARE(other->subnetId, subnet);
        QCOMPARE(other->deviceId, 7);
        QCOMPARE(other->info, QStringLiteral("1-7-X"));
    }

    // A page larger than the window scrolls; a double-click in a table on it
    // still reaches the table (real mouse events on its viewport).
    void doubleClickInAScrollingPage()
    {
        QPointer<MainPlatform> window = openLogged(1);
        QVERIFY(settle(window));
        auto *table = new QTableWidget(40, 3);
        for (int row = 0; row < table->rowCount(); ++row)
            table->setItem(row, 0, new QTableWidgetItem(QString::number(row)));
        table->setMinimumSize(3000, 3000);
        window->insertPageTab(0, table, QStringLiteral("Large"));
        window->tabWidget->setCurrentIndex(0);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        QList<QTableWidgetItem *> opened;
        connect(table, &QTableWidget::itemDoubleClicked, this, [&opened](QTableWidgetItem *item) { opened << item; });
        MouseEvents::doubleClick(table->viewport(), table->visualItemRect(table->item(2, 0)).center());
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0), table->item(2, 0));
    }

    void findAndInsert()
    {
        QScopedPointer<MainPlatform> empty(new MainPlatform);
        QCOMPARE(empty->findPageTab(QStringLiteral("General")), -1);
        QCOMPARE(empty->windowTitle(), QStringLiteral("MainWindow"));
        QCOMPARE(empty->objectName(), QStringLiteral("MainPlatform"));
        QVERIFY(!empty->isTabChangeArmed());

        QPointer<MainPlatform> window = openLogged(1);
        QVERIFY(settle(window));
        window->addPageTab(PageRegistry::create(QStringLiteral("TimeTemplate0"), window), QStringLiteral("Same"));
        window->addPageTab(PageRegistry::create(QStringLiteral("TimeTemplate0"), window), QStringLiteral("Same"));
        QCOMPARE(window->findPageTab(QStringLiteral("Same")), 1);
        QCOMPARE(window->findPageTab(QStringLiteral("same")), -1);
        window->insertPageTab(99, PageRegistry::create(QStringLiteral("LogicTemplate20"), window),
                              QStringLiteral("Last"));
        QCOMPARE(window->findPageTab(QStringLiteral("Last")), 3);
        QCOMPARE(window->pageAt(3)->info, deviceInfo());
        QCOMPARE(window->pageAt(3)->deviceType, 1);

        // A plain widget is wrapped but is no page: no device, no refresh.
        auto *plain = new QLabel(QStringLiteral("plain"));
        window->insertPageTab(1, plain, QStringLiteral("Plain"));
        QCOMPARE(window->findPageTab(QStringLiteral("Plain")), 1);
        QVERIFY(!window->pageAt(1));
        QCOMPARE(qobject_cast<QScrollArea *>(window->tabWidget->widget(1))->widget(), plain);
        events.clear();
        window->tabWidget->setCurrentIndex(1);
        QCOMPARE(events, QStringList{"leave"});
        emit window->pageAt(0)->deviceChanged(QStringLiteral("2-3-X"));
        QCOMPARE(window->pageAt(2)->info, QStringLiteral("2-3-X"));
    }

    void closing()
    {
        QPointer<MainPlatform> window = openLogged(32954);
        QVERIFY(settle(window));
        QList<QPointer<MyDialog>> pages;
        for (int i = 0; i < window->tabWidget->count(); ++i)
            pages << window->pageAt(i);
        events.clear();
        radarLeaves = 0;
        window->close();
        // The window's own jobs end; no stop goes to every job of the program.
        QCOMPARE(events, QStringList{"leave"});
        QCOMPARE(radarLeaves, 1);
        QVERIFY(MainPlatform::openWindows().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        for (const QPointer<MyDialog> &page : qAsConst(pages))
            QVERIFY(page.isNull());
    }

    // A page that still waits for its device is cancelled by the close and
    // says nothing.
    void closingCancelsRunningJob()
    {
        QPointer<MainPlatform> window =
            MainPlatform::openFor(subnet, 21, 32944, QStringLiteral("1-21-ABC"), QStringLiteral("ABC"), QString());
        QPointer<MyDialog> page = window->pageAt(0);
        QVERIFY(page->isThreadRunning());
        QSignalSpy said(page.data(), &MyDialog::signalsMessage);
        window->close();
        QVERIFY(!page->isThreadRunning());
        QCoreApplication::processEvents();
        QCOMPARE(said.size(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        QVERIFY(page.isNull());
    }

    // A page's save that has begun to write is let end: the window stays
    // while the write waits for its answer, and goes once the save has said
    // how it ended. A read is cancelled at once (above).
    void closingLetsASaveEnd()
    {
        QPointer<MainPlatform> window = openLogged(32954);
        QVERIFY(settle(window));
        QPointer<SavingProbe> page = new SavingProbe(window);
        window->addPageTab(page, QStringLiteral("Saving"));
        sim->setReply(0x3456, QByteArray(1, char(0xF8)));
        sim->holdOperation(0x3456);
        QSignalSpy said(page.data(), &MyDialog::signalsMessage);
        QVERIFY(page->startJob(7));
        QTRY_COMPARE(sim->requestCount(0x3456), 1);
        events.clear();
        window->close();
        QCoreApplication::processEvents();
        QVERIFY(window->isVisible());
        QVERIFY(page->isThreadRunning());
        QVERIFY(!events.contains(QStringLiteral("stop")));
        QVERIFY(MainPlatform::openWindows().contains(window.data()));
        sim->releaseHeld();
        QTRY_VERIFY(window.isNull());
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.at(0).at(0).toString(), QStringLiteral("Success!"));
        QVERIFY(MainPlatform::openWindows().isEmpty());
    }

    // The window's own tab switch ends a read at once, and silently; the
    // new tab reads at once.
    void aTabSwitchEndsARead()
    {
        QPointer<MainPlatform> window =
            MainPlatform::openFor(subnet, 21, 32954, QStringLiteral("1-21-ABC"), QStringLiteral("ABC"), QString());
        QPointer<MyDialog> reading = window->pageAt(0);
        QVERIFY(reading->isThreadRunning());
        QSignalSpy said(reading.data(), &MyDialog::signalsMessage);
        QTRY_VERIFY(!sim->requests().isEmpty());
        const int before = sim->requests().size();
        window->tabWidget->setCurrentIndex(window->findPageTab(QStringLiteral("Logic")));
        QVERIFY(!reading->isThreadRunning());
        MyDialog *next = window->pageAt(window->tabWidget->currentIndex());
        QVERIFY(next->isThreadRunning());
        QTRY_VERIFY(sim->requests().size() > before);
        QCoreApplication::processEvents();
        QCOMPARE(said.size(), 0);
        window->close();
    }

    // The window's own tab switch lets a save that has begun to write end
    // (the new tab's read waits and runs after it), and how the save ended
    // is shown where the user is: on the tab they went to, or with the main
    // window when the device window has closed meanwhile.
    void aTabSwitchLetsTheWindowsSaveEnd_data()
    {
        QTest::addColumn<bool>("switchTab");
        QTest::addColumn<bool>("closeWindow");
        QTest::addColumn<QString>("onTab");
        QTest::addColumn<QStringList>("inMainWindow");
        QTest::newRow("tab switched") << true << false << "Saving: Success!" << QStringList();
        QTest::newRow("tab switched, then the window closed")
            << true << true << "Saving: Success!" << QStringList{"1-20-ABC Saving: Success!"};
        QTest::newRow("the window closed") << false << true << QString() << QStringList{"1-20-ABC Saving: Success!"};
    }

    void aTabSwitchLetsTheWindowsSaveEnd()
    {
        QFETCH(bool, switchTab);
        QFETCH(bool, closeWindow);
        QFETCH(QString, onTab);
        QFETCH(QStringList, inMainWindow);
        MyMainWindow mainWindow;
        mainWindow.show();
        QSignalSpy told(&mainWindow, &MyMainWindow::signalsMessage);
        sim->setReply(0xEFFD, QByteArray("Kez V1.20"));
        QPointer<MainPlatform> window = MainPlatform::openFor(subnet, device, 32954, deviceInfo(),
                                                              QStringLiteral("ABC"), QString(), &mainWindow);
        QVERIFY(settle(window));
        QPointer<SavingProbe> page = new SavingProbe(window);
        window->addPageTab(page, QStringLiteral("Saving"));
        QVERIFY(makeCurrent(window, QStringLiteral("Saving")));
        QVERIFY(settle(window));
        sim->setReply(SavingProbe::code, QByteArray(1, char(0xF8)));
        sim->holdOperation(SavingProbe::code);
        QSignalSpy said(page.data(), &MyDialog::signalsMessage);
        QVERIFY(page->startJob(7));
        QTRY_COMPARE(sim->heldCount(), 1);
        const int readsBefore = firmwareReads(sim);
        MyDialog *logic = nullptr;
        std::unique_ptr<QSignalSpy> shownOnTab;
        if (switchTab) {
            window->tabWidget->setCurrentIndex(window->findPageTab(QStringLiteral("Logic")));
            logic = window->pageAt(window->tabWidget->currentIndex());
            shownOnTab.reset(new QSignalSpy(logic->messageBar(), &QtMaterialSnackbar::messageShown));
            QVERIFY(page->isThreadRunning());
            // The new tab's read waits its turn.
            QVERIFY(logic->isThreadRunning());
            QTest::qWait(100);
            QCOMPARE(firmwareReads(sim), readsBefore);
        }
        if (closeWindow) {
            window->close();
            QCoreApplication::processEvents();
            QVERIFY(window->isVisible());
        }
        QVERIFY(page->isThreadRunning());
        sim->releaseHeld();
        sim->setHoldWhen(nullptr);
        if (closeWindow) {
            QTRY_VERIFY(window.isNull());
        } else {
            QVERIFY(settle(window));
            QVERIFY(firmwareReads(sim) > readsBefore);
        }
        if (shownOnTab)
            QCOMPARE(PageFixture::messages(*shownOnTab).value(0), onTab);
        QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        QCOMPARE(sim->requestCount(SavingProbe::code), 1);
        QCOMPARE(PageFixture::messages(told), inMainWindow);
    }

    // A window of pages of its own (the AC information window, the IR
    // learner) does the same: its tab switch lets a save that has begun to
    // write end, the new tab reads after it, and the save's end is shown on
    // the tab the user went to.
    void aPageTabsWindowsTabSwitchLetsASaveEnd()
    {
        TabsProbe window(subnet, device, 32954, deviceInfo());
        auto *saving = new SavingProbe(nullptr);
        auto *reading = new ProbePage(QStringLiteral("TimeTemplate0"), nullptr);
        window.addPage(saving, QStringLiteral("Saving"));
        window.addPage(reading, QStringLiteral("Time"));
        window.show();
        window.pagesAdded();
        QVERIFY(settle(&window));
        sim->setReply(SavingProbe::code, QByteArray(1, char(0xF8)));
        sim->holdOperation(SavingProbe::code);
        QSignalSpy said(saving, &MyDialog::signalsMessage);
        QSignalSpy shown(reading->messageBar(), &QtMaterialSnackbar::messageShown);
        QVERIFY(saving->startJob(7));
        QTRY_COMPARE(sim->heldCount(), 1);
        const int readsBefore = firmwareReads(sim);
        window.tabWidget->setCurrentIndex(1);
        QVERIFY(saving->isThreadRunning());
        QVERIFY(reading->isThreadRunning());
        QTest::qWait(100);
        QCOMPARE(firmwareReads(sim), readsBefore);
        sim->releaseHeld();
        QVERIFY(settle(&window));
        QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        QVERIFY(firmwareReads(sim) > readsBefore);
        QCOMPARE(PageFixture::messages(shown).value(0), QStringLiteral("Saving: Success!"));
    }

    // Another device window's close or tab switch ends that window's jobs
    // alone: a Device Comment save in this window, whose device answers
    // late, ends with the answer, says "Success!" and writes its remark;
    // the other window's new tab reads once the save has ended.
    void anotherWindowLetsASaveEnd_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("the other window closed") << true;
        QTest::newRow("the other window's tab switched") << false;
    }

    void anotherWindowLetsASaveEnd()
    {
        QFETCH(bool, close);
        const int otherDevice = 40;
        sim->answerAlsoAs({{uchar(subnet), uchar(otherDevice)}});
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_online")));
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,remark) "
                                                    "values(1,?,?,32802,'1-20-ABC','Hall')"),
                                     {subnet, device}));
        QPointer<MainPlatform> saving =
            MainPlatform::openFor(subnet, device, 32802, deviceInfo(), QStringLiteral("ABC"), QString());
        QVERIFY(settle(saving));
        QPointer<MainPlatform> other = MainPlatform::openFor(subnet, otherDevice, 32954, QStringLiteral("1-40-ABC"),
                                                             QStringLiteral("ABC"), QString());
        QVERIFY(settle(other));
        MyDialog *page = saving->pageAt(0);
        QGroupBox *box = nullptr;
        for (QGroupBox *group : page->findChildren<QGroupBox *>()) {
            if (group->title() == QLatin1String("Device Comment"))
                box = group;
        }
        QVERIFY(box);
        PageFixture::typeInto(box->findChild<QLineEdit *>(), QStringLiteral("Alpha"));
        sim->setReply(0x0010, QByteArray(1, char(0xF8)));
        sim->holdOperation(0x0010);
        QSignalSpy said(page, &MyDialog::signalsMessage);
        events.clear();
        box->findChild<QPushButton *>()->click();
        QTRY_COMPARE(sim->heldCount(), 1);
        if (close)
            other->close();
        else
            other->tabWidget->setCurrentIndex(other->findPageTab(QStringLiteral("Logic")));
        QCoreApplication::processEvents();
        QVERIFY(page->isThreadRunning());
        sim->releaseHeld();
        QVERIFY(settle(saving));
        QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        {
            QSqlQuery remark = workDatabase.execQuery(
                QStringLiteral("select remark from tbl_online where subnet_id=? and dev_id=?"), {subnet, device});
            QVERIFY(remark.next());
            QCOMPARE(remark.value(0).toString(), QStringLiteral("Alpha"));
        }
        if (!close) {
            QVERIFY(settle(other));
            QCOMPARE(refreshes(), QStringList{"refresh:LogicTemplate20"});
        }
        QVERIFY(!events.contains(QStringLiteral("stop")));
        sim->answerAlsoAs({});
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_online")));
    }

    // Two windows of devices with a Device Comment, 1-20 and 1-40: 1-20's
    // comment Save waits for its answer; "Beta" typed into 1-40's comment and
    // saved waits its turn behind it. Then 1-40's tab is switched, its
    // window closed, or nothing done: each time "Beta" goes to 1-40 once
    // 1-20's save has ended, the device list keeps it, and "Success!" is
    // shown where the user is: on the tab gone to, with the main window, or
    // on the page itself.
    void aSaveWaitingItsTurnEndsWhole_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<QStringList>("onPage");
        QTest::addColumn<QString>("onTab");
        QTest::addColumn<QStringList>("inMainWindow");
        QTest::newRow("left alone") << "" << QStringList{"Success!"} << "" << QStringList();
        QTest::newRow("its tab switched") << "switch" << QStringList{"Success!"} << "General: Success!"
                                          << QStringList();
        QTest::newRow("its window closed") << "close" << QStringList{"Success!"} << ""
                                           << QStringList{"1-40-ABC General: Success!"};
    }

    void aSaveWaitingItsTurnEndsWhole()
    {
        QFETCH(QString, then);
        QFETCH(QStringList, onPage);
        QFETCH(QString, onTab);
        QFETCH(QStringList, inMainWindow);
        TwoCommentWindows rig(sim);
        QVERIFY(rig.open());
        QSignalSpy told(&rig.mainWindow, &MyMainWindow::signalsMessage);
        QVERIFY(rig.holdFirstSave());
        QPointer<MyDialog> page = rig.waiting->pageAt(0);
        PageFixture::typeInto(rig.commentEdit(page), QStringLiteral("Beta"));
        QSignalSpy said(page.data(), &MyDialog::signalsMessage);
        rig.commentSave(page)->click();
        QVERIFY(page->isThreadRunning());
        QVERIFY(!rig.commentSave(page)->isEnabled());
        std::unique_ptr<QSignalSpy> shownOnTab;
        if (then == QLatin1String("switch")) {
            rig.waiting->tabWidget->setCurrentIndex(rig.waiting->findPageTab(QStringLiteral("Time")));
            MyDialog *time = rig.waiting->pageAt(rig.waiting->tabWidget->currentIndex());
            shownOnTab.reset(new QSignalSpy(time->messageBar(), &QtMaterialSnackbar::messageShown));
            QVERIFY(time->isThreadRunning());
        } else if (then == QLatin1String("close")) {
            rig.waiting->close();
            QCoreApplication::processEvents();
            QVERIFY(rig.waiting && rig.waiting->isVisible());
        }
        QVERIFY(page->isThreadRunning());
        QCOMPARE(rig.commentWrites(40), QByteArrayList());
        rig.release();
        if (then == QLatin1String("close"))
            QTRY_VERIFY_WITH_TIMEOUT(rig.waiting.isNull(), 10000);
        else
            QVERIFY(settle(rig.waiting));
        QVERIFY(settle(rig.first));
        QCOMPARE(rig.commentWrites(40), QByteArrayList{QByteArray("Beta").leftJustified(20, '\0')});
        QCOMPARE(rig.remark(40), QStringLiteral("Beta"));
        QCOMPARE(rig.remark(20), QStringLiteral("Alpha"));
        QCOMPARE(PageFixture::messages(said), onPage);
        if (shownOnTab)
            QCOMPARE(PageFixture::messages(*shownOnTab), QStringList{onTab});
        QCOMPARE(PageFixture::messages(told), inMainWindow);
    }

    // A device has one window: 1-20's window, its close held for its
    // comment Save, stays the device's window for an open (the same window
    // brought forward), for a close of every window and for another
    // window's combo set to 1-20, until it is gone.
    void aHeldCloseKeepsTheWindowOnTheList_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("opened again") << "open";
        QTest::newRow("every window closed") << "close all";
        QTest::newRow("another window switched onto it") << "switch";
    }

    void aHeldCloseKeepsTheWindowOnTheList()
    {
        QFETCH(QString, then);
        TwoCommentWindows rig(sim);
        QVERIFY(rig.open());
        QVERIFY(rig.holdFirstSave());
        QVERIFY(MainPlatform::closeFor(subnet, 20));
        QCoreApplication::processEvents();
        QVERIFY(rig.first->isVisible());
        QVERIFY(MainPlatform::openWindows().contains(rig.first.data()));
        MainPlatform *expected = rig.first;
        if (then == QLatin1String("open")) {
            QCOMPARE(MainPlatform::openFor(subnet, 20, 32802, QStringLiteral("1-20-ABC"), QStringLiteral("ABC"),
                                           QString(), &rig.mainWindow),
                     rig.first.data());
        } else if (then == QLatin1String("close all")) {
            MainPlatform::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(rig.first->isVisible());
            QVERIFY(rig.waiting.isNull());
        } else {
            QComboBox *combo = deviceCombo(rig.waiting->pageAt(0));
            combo->setCurrentIndex(combo->findText(QStringLiteral("1-20-ABC")));
            QCOMPARE(rig.waiting->deviceId, 40);
        }
        QCOMPARE(MainPlatform::windowFor(subnet, 20), expected);
        QCOMPARE(rig.mainWindow.findChildren<MainPlatform *>().size(), then == QLatin1String("close all") ? 1 : 2);
        rig.release();
        QTRY_VERIFY(rig.first.isNull());
        QCOMPARE(rig.remark(20), QStringLiteral("Alpha"));
        QVERIFY(!MainPlatform::windowFor(subnet, 20));
    }

    // 1-40's device answers at 1-20 while 1-20's window waits to close for
    // its comment Save: the device at 1-20 is the one 1-40's window shows.
    // That window is 1-20's one window from then on (an open brings it
    // forward, the held one is found by no open), and the held one goes as
    // its Save ends, a failed one too: its words go to the main window, and
    // no window of another device stays at 1-20.
    void aHeldWindowGoesForTheDeviceThatTookItsAddress_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("its save succeeds") << false;
        QTest::newRow("its save fails") << true;
    }

    void aHeldWindowGoesForTheDeviceThatTookItsAddress()
    {
        QFETCH(bool, fails);
        TwoCommentWindows rig(sim);
        QVERIFY(rig.open());
        QVERIFY(rig.holdFirstSave());
        QSignalSpy told(&rig.mainWindow, &MyMainWindow::signalsMessage);
        QVERIFY(MainPlatform::updateAddress(subnet, 20, subnet, 40));
        QCoreApplication::processEvents();
        QVERIFY(rig.first && rig.first->isVisible());
        QCOMPARE(rig.waiting->deviceId, 20);
        QCOMPARE(MainPlatform::windowFor(subnet, 20), rig.waiting.data());
        QCOMPARE(MainPlatform::openFor(subnet, 20, 32802, QStringLiteral("1-20-ABC"), QStringLiteral("ABC"),
                                       QString(), &rig.mainWindow),
                 rig.waiting.data());
        QCOMPARE(rig.mainWindow.findChildren<MainPlatform *>().size(), 2);
        if (fails)
            sim->setReply(0x0010, QByteArray(1, char(0xF5)));
        rig.release();
        QTRY_VERIFY(rig.first.isNull());
        QCOMPARE(MainPlatform::openWindows(), QList<MainPlatform *>{rig.waiting.data()});
        QCOMPARE(PageFixture::messages(told),
                 QStringList{fails ? QStringLiteral("1-20-ABC General: Save Comment (Time Out)!")
                                   : QStringLiteral("1-20-ABC General: Success!")});
        sim->setReply(0x0010, QByteArray(1, char(0xF8)));
    }

    // A page's device combo set to a device whose window is open, or held
    // closing for its Save, does not switch: the page and its window stay
    // on their own device with what the user typed (nothing cleared or
    // read), and the device's window keeps its own. A held window whose
    // Save then fails stays the device's one window; once it has gone the
    // combo switches.
    void aComboDoesNotSwitchOntoADeviceWithAWindow_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("fails");
        QTest::newRow("open") << false << false;
        QTest::newRow("held, save fails") << true << true;
        QTest::newRow("held, save succeeds") << true << false;
    }

    void aComboDoesNotSwitchOntoADeviceWithAWindow()
    {
        QFETCH(bool, held);
        QFETCH(bool, fails);
        TwoCommentWindows rig(sim);
        QVERIFY(rig.open());
        if (held) {
            QVERIFY(rig.holdFirstSave());
            QVERIFY(MainPlatform::closeFor(subnet, 20));
            QCoreApplication::processEvents();
            QVERIFY(rig.first->isVisible());
        } else {
            PageFixture::typeInto(rig.commentEdit(rig.first->pageAt(0)), QStringLiteral("Alpha"));
        }
        MyDialog *page = rig.waiting->pageAt(0);
        PageFixture::typeInto(rig.commentEdit(page), QStringLiteral("Gamma"));
        QComboBox *combo = deviceCombo(page);
        QVERIFY(combo);
        const auto pick20 = [combo] { combo->setCurrentIndex(combo->findText(QStringLiteral("1-20-ABC"))); };
        const auto stayedOn40 = [&] {
            return rig.waiting->deviceId == 40 && page->deviceId == 40 && page->info == QStringLiteral("1-40-ABC")
                && combo->currentText() == QStringLiteral("1-40-ABC") && !page->isThreadRunning()
                && rig.commentEdit(page)->text() == QStringLiteral("Gamma");
        };
        const auto windowsOf20 = [] {
            int windows = 0;
            for (const MainPlatform *window : MainPlatform::openWindows())
                windows += window->deviceId == 20 ? 1 : 0;
            return windows;
        };
        pick20();
        QVERIFY(stayedOn40());
        QCOMPARE(MainPlatform::windowFor(subnet, 20), rig.first.data());
        QCOMPARE(windowsOf20(), 1);
        QCOMPARE(rig.commentEdit(rig.first->pageAt(0))->text(), QStringLiteral("Alpha"));
        if (!held)
            return;

        if (fails)
            sim->setReply(0x0010, QByteArray(1, char(0xF5)));
        rig.release();
        if (fails) {
            QTRY_VERIFY(!rig.first->pageAt(0)->isThreadRunning());
            QTest::qWait(50);
            QVERIFY(rig.first && rig.first->isVisible());
            QCOMPARE(windowsOf20(), 1);
            pick20();
            QVERIFY(stayedOn40());
            QCOMPARE(MainPlatform::windowFor(subnet, 20), rig.first.data());
            QCOMPARE(rig.mainWindow.findChildren<MainPlatform *>().size(), 2);
            sim->setReply(0x0010, QByteArray(1, char(0xF8)));
            return;
        }
        QTRY_VERIFY(rig.first.isNull());
        pick20();
        QCOMPARE(rig.waiting->deviceId, 20);
        QCOMPARE(MainPlatform::windowFor(subnet, 20), rig.waiting.data());
        QCOMPARE(windowsOf20(), 1);
    }

    // A read waiting its turn is dropped by its window's tab switch, and
    // silently: 1-40's General read never goes, the tab gone to reads after
    // 1-20's save. A Stop on a save still waiting sends nothing and says so.
    void aWaitingReadGoesAndAStoppedSaveSaysSo()
    {
        TwoCommentWindows rig(sim);
        QVERIFY(rig.open());
        QVERIFY(rig.holdFirstSave());
        QPointer<MyDialog> general = rig.waiting->pageAt(0);
        QSignalSpy readSaid(general.data(), &MyDialog::signalsMessage);
        const int commentReads = rig.sim->requestCount(0x000E);
        general->refresh();
        QVERIFY(general->isThreadRunning());
        rig.waiting->tabWidget->setCurrentIndex(rig.waiting->findPageTab(QStringLiteral("Time")));
        QVERIFY(!general->isThreadRunning());
        MyDialog *time = rig.waiting->pageAt(rig.waiting->tabWidget->currentIndex());
        QVERIFY(time->isThreadRunning());
        rig.release();
        QVERIFY(settle(rig.waiting));
        QVERIFY(settle(rig.first));
        QCOMPARE(rig.sim->requestCount(0x000E), commentReads);
        QCOMPARE(PageFixture::messages(readSaid), QStringList());

        QVERIFY(makeCurrent(rig.waiting, QStringLiteral("General")));
        QVERIFY(rig.holdFirstSave());
        auto *page = qobject_cast<DevicePage *>(general.data());
        QVERIFY(page);
        PageFixture::typeInto(rig.commentEdit(page), QStringLiteral("Gamma"));
        QSignalSpy said(page, &MyDialog::signalsMessage);
        rig.commentSave(page)->click();
        QVERIFY(page->isThreadRunning());
        page->stopByUser();
        QVERIFY(!page->isThreadRunning());
        rig.release();
        QVERIFY(settle(rig.first));
        QVERIFY(settle(rig.waiting));
        QCOMPARE(rig.commentWrites(40), QByteArrayList());
        QCOMPARE(PageFixture::messages(said), QStringList{MyDialog::saveNotSent()});
        QCOMPARE(rig.remark(40), QStringLiteral("Hall"));
    }

    // A save that fails after its window was closed is shown: the window
    // stays open on the failure (again the device's window when every window
    // was closed), and a close after it goes at once.
    void aFailedSaveKeepsTheWindowOpen_data()
    {
        QTest::addColumn<bool>("everyWindow");
        QTest::newRow("its own close") << false;
        QTest::newRow("every window closed") << true;
    }

    void aFailedSaveKeepsTheWindowOpen()
    {
        QFETCH(bool, everyWindow);
        QPointer<MainPlatform> window = openLogged(32954);
        QVERIFY(settle(window));
        QPointer<SavingProbe> page = new SavingProbe(window);
        window->addPageTab(page, QStringLiteral("Saving"));
        sim->setReply(SavingProbe::code, QByteArray(1, char(0xF5)));
        sim->holdOperation(SavingProbe::code);
        QSignalSpy said(page.data(), &MyDialog::signalsMessage);
        QSignalSpy ended(window.data(), &MainPlatform::closeWaitEnded);
        QVERIFY(page->startJob(7));
        QTRY_COMPARE(sim->requestCount(SavingProbe::code), 1);
        if (everyWindow)
            MainPlatform::closeAll();
        else
            window->close();
        QCoreApplication::processEvents();
        QVERIFY(window->isVisible());
        sim->releaseHeld();
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(ended.at(0).at(0).toBool(), false);
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.at(0).at(0).toString(), QStringLiteral("Failed To Save Probe!"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(MainPlatform::openWindows(), QList<MainPlatform *>{window.data()});
        window->close();
        QVERIFY(MainPlatform::openWindows().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
    }

    // The security module's command lists are reads whose requests carry no
    // name of their own: closing the window during one goes at once, and
    // nothing more is asked.
    void closingDuringACommandListRead()
    {
        sim->setResponder(0x0248, [](const QByteArray &request) {
            return request.mid(25, 1) + QByteArray::fromHex("01") + QByteArray("Hall") + QByteArray(16, char(0xFF));
        });
        sim->setResponder(0x0250, [](const QByteArray &request) {
            return request.mid(25, 1) + QByteArray::fromHex("013c1e280501");
        });
        sim->setResponder(0x024C, [](const QByteArray &request) {
            return request.mid(25, 3) + QByteArray::fromHex("03012801050000");
        });
        QPointer<MainPlatform> window = openLogged(3049);
        QVERIFY(settle(window));
        QVERIFY(makeCurrent(window, QStringLiteral("Basic")));
        QVERIFY(sim->requestCount(0x024C) >= 8);
        sim->clearRequests();
        sim->holdOperation(0x024C);
        MyDialog *page = window->pageAt(window->tabWidget->currentIndex());
        page->refresh();
        QTRY_COMPARE(sim->requestCount(0x024C), 1);
        QVERIFY(page->isThreadRunning());
        window->close();
        QVERIFY(!window->isVisible());
        QVERIFY(MainPlatform::openWindows().isEmpty());
        sim->releaseHeld();
        QTest::qWait(100);
        QCOMPARE(sim->requestCount(0x024C), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
    }

    // Destroying a window while a page's job runs ends that job first.
    void destroyingWithRunningJob()
    {
        auto *window = new MainPlatform;
        window->subnetId = subnet;
        window->deviceId = 21;
        window->deviceType = 32944;
        window->info = QStringLiteral("1-21-ABC");
        window->buildTabs();
        QPointer<MyDialog> page = window->pageAt(0);
        QVERIFY(page->isThreadRunning());
        delete window;
        QVERIFY(page.isNull());
        QVERIFY(sim->isListening());
    }

    // All windows closed by code while a page's table warns that it does not
    // sort: the warning ends, and the window goes once it has returned.
    void closeAllUnderAWarning()
    {
        QPointer<MainPlatform> window = openLogged(32954);
        QVERIFY(settle(window));
        auto *table = new SortTableWidget(1, 2, window->pageAt(0));
        table->setSortable(false);
        table->show();
        bool warned = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!QApplication::activeModalWidget())
                return;
            warned = true;
            poll.stop();
            MainPlatform::closeAll();
        });
        poll.start(5);
        emit table->horizontalHeader()->sectionClicked(0);
        QVERIFY(warned);
        QVERIFY(window);
        QVERIFY(MainPlatform::openWindows().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
    }

    void oneWindowPerDevice()
    {
        QPointer<MainPlatform> first = openLogged(32954);
        QPointer<MyDialog> firstPage = first->pageAt(0);
        QVERIFY(settle(first));
        events.clear();
        QCOMPARE(open(32954), first.data());
        QCOMPARE(first->pageAt(0), firstPage.data());
        QVERIFY(refreshes().isEmpty());
        QCOMPARE(MainPlatform::openWindows(), QList<MainPlatform *>{first});

        QPointer<MainPlatform> other =
            MainPlatform::openFor(subnet, 21, 1, QStringLiteral("1-21-X"), QStringLiteral("X"), QString());
        QCOMPARE(MainPlatform::openWindows(), (QList<MainPlatform *>{first, other}));
        QCOMPARE(MainPlatform::windowFor(subnet, 21), other.data());

        // Closing takes the window out of the list at once; it goes a moment later.
        QVERIFY(MainPlatform::closeFor(subnet, device));
        QCOMPARE(MainPlatform::openWindows(), QList<MainPlatform *>{other});
        QVERIFY(!MainPlatform::closeFor(subnet, device));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());

        // Close and open again: a new window built afresh.
        QPointer<MainPlatform> again = open(32954);
        QVERIFY(again != first);
        QVERIFY(MainPlatform::closeFor(subnet, device));
        QPointer<MainPlatform> fresh = open(32954);
        QVERIFY(fresh != again);
        QCOMPARE(MainPlatform::openWindows().size(), 2);

        // A readdressed window is found by its new address only.
        QVERIFY(!MainPlatform::updateAddress(5, 6, 9, 9));
        QVERIFY(MainPlatform::updateAddress(2, 30, subnet, 21));
        QCOMPARE(MainPlatform::windowFor(2, 30), other.data());
        QVERIFY(!MainPlatform::windowFor(subnet, 21));
        QVERIFY(!MainPlatform::closeFor(subnet, 21));

        // Closed by the user: out of the list.
        other->close();
        QCOMPARE(MainPlatform::openWindows(), QList<MainPlatform *>{fresh});
        QVERIFY(!MainPlatform::closeFor(2, 30));

        QPointer<MainPlatform> third =
            MainPlatform::openFor(subnet, 22, 1, QStringLiteral("1-22-X"), QStringLiteral("X"), QString());
        MainPlatform::closeAll();
        QVERIFY(MainPlatform::openWindows().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(fresh.isNull());
        QVERIFY(third.isNull());
        QVERIFY(other.isNull());
        QVERIFY(again.isNull());
    }
};

QTEST_MAIN(TestMainPlatform)
#include "tst_mainplatform.moc"
