// The page base: one job at a time in the whole program, messages, the device
// combo helpers, the scaled fixed size and Escape on a page in a tab.
#include "broadcastsocket.h"
#include "closeaftersave.h"
#include "cppsqlite3db.h"
#include "devicepage.h"
#include "globals.h"
#include "multilistctrl.h"
#include "mymainwindow.h"
#include "ownergoes.h"
#include "pagefixture.h"
#include "pickwatcher.h"
#include "qtmaterialsnackbar.h"
#include "simdevice.h"
#include "testenv.h"
#include "userprompt.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QWheelEvent>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QRadioButton>
#include <QSpinBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// A page whose job 5 waits long on a silent device, job 6 asks once and
// job 7 saves.
class WaitingPage : public DevicePage
{
public:
    explicit WaitingPage(QWidget *parent = nullptr)
        : DevicePage(parent)
        , button(new QPushButton(QStringLiteral("Go"), this))
    {
        addJob(5, [this] {
            ++runs;
            if (!busSocket.sendAndWait(11, 0x1234, 1, 2, nullptr, 0, 0, 1, 300000, -1))
                report(QStringLiteral("Wait (Time Out)!"));
        });
        addJob(6, [this] {
            ++runs;
            report(QStringLiteral("Done"), InfoSuccess);
        });
        // Job 8 asks the silent device once, briefly.
        addJob(8, [this] {
            ++runs;
            if (!busSocket.sendAndWait(11, 0x1234, 1, 2, nullptr, 0, 0, 1, 200, -1))
                report(QStringLiteral("Wait (Time Out)!"));
        });
        // Job 7 saves one record; the device answers it when the test lets it.
        addJob(7, [this] {
            ++runs;
            const BusOperation save{BusOperation::Writes, QStringLiteral("Save Probe"), 0x3456, {}, 0, 0, 1, 300000};
            if (check(call(save, QByteArray(1, char(5))), save))
                report(QStringLiteral("Success!"), InfoSuccess);
        });
        setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("M"), QString());
    }
    QPushButton *button;
    QAtomicInt runs = 0;
};

// The same page declaring its job 7 a save.
class DeclaringPage : public WaitingPage
{
public:
    using WaitingPage::WaitingPage;
    bool jobSaves(int number) const override { return number == 7 || DevicePage::jobSaves(number); }
};

// A page, and a window, that note as their own destructor begins whether
// their job still ran: their members go from there on.
class GoingPage : public DeclaringPage
{
public:
    GoingPage(bool &jobRanAtDestruction, QWidget *window)
        : ranAtDestruction(jobRanAtDestruction)
    {
        setParent(window, Qt::Dialog);
    }
    ~GoingPage() override { ranAtDestruction = isThreadRunning(); }

private:
    bool &ranAtDestruction;
};

class GoingWindow : public MyMainWindow
{
public:
    explicit GoingWindow(bool &jobRanAtDestruction) : ranAtDestruction(jobRanAtDestruction) {}
    ~GoingWindow() override { ranAtDestruction = isThreadRunning(); }
    // Waits long on the silent device.
    void run() override { busSocket.sendAndWait(11, 0x1234, 1, 2, nullptr, 0, 0, 1, 300000, -1); }

private:
    bool &ranAtDestruction;
};

// A page whose widgets start its job 6 on a pick, each wired by the page
// itself in another way (the test's wiring), or declared to the base.
class WiredPage : public WaitingPage
{
public:
    explicit WiredPage(const QString &wiring)
    {
        auto *layout = new QVBoxLayout(this);
        combo = new QComboBox(this);
        combo->addItems({QStringLiteral("1"), QStringLiteral("2")});
        list = new QListWidget(this);
        list->addItems({QStringLiteral("1"), QStringLiteral("2")});
        spin = new QSpinBox(this);
        radios = new QButtonGroup(this);
        for (int i = 0; i < 2; ++i) {
            auto *radio = new QRadioButton(QString::number(i + 1), this);
            radios->addButton(radio, i);
            layout->addWidget(radio);
        }
        for (QWidget *widget : {static_cast<QWidget *>(combo), static_cast<QWidget *>(list),
                                static_cast<QWidget *>(spin)})
            layout->addWidget(widget);
        const auto start = [this] { startJob(6); };
        if (wiring == QLatin1String("declared combo"))
            startJobOnUserChange(combo, 6);
        else if (wiring == QLatin1String("combo activated"))
            connect(combo, QOverload<int>::of(&QComboBox::activated), this, start);
        else if (wiring == QLatin1String("combo by SIGNAL()"))
            connect(combo, SIGNAL(currentIndexChanged(int)), this, SIGNAL(dlgChanged()));
        else if (wiring == QLatin1String("list row, by a zero timer"))
            connect(list, &QListWidget::itemClicked, this, [this, start] { QTimer::singleShot(0, this, start); });
        else if (wiring == QLatin1String("radio, by a queued call"))
            connect(radios, &QButtonGroup::idClicked, this,
                    [this, start] { QMetaObject::invokeMethod(this, start, Qt::QueuedConnection); });
        else if (wiring == QLatin1String("spin box, by a signal it emits"))
            connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] { emit dlgChanged(); });
        connect(this, &MyDialog::dlgChanged, this, start);
        show();
    }
    QComboBox *combo;
    QListWidget *list;
    QSpinBox *spin;
    QButtonGroup *radios;
};

// A page whose table of four rows ("d", "c", "b", "a") is a declared
// selector: the row it shows is shownRow, and a pick reads the row picked.
class RowPage : public WaitingPage
{
public:
    RowPage()
        : table(new QTableWidget(4, 2, this))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(button);
        layout->addWidget(table);
        const QStringList names{"d", "c", "b", "a"};
        for (int row = 0; row < names.size(); ++row) {
            table->setItem(row, 0, new QTableWidgetItem(names.at(row)));
            table->setItem(row, 1, new QTableWidgetItem(QStringLiteral("x")));
        }
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        declareSelector(
            table, [this] { return shownRow; }, [] { return true; },
            [this](int row) {
                shownRow = row;
                reads << row;
            });
    }
    // Only a click on a row's name (column 0) picks it.
    void pickByName() { pickInColumn(table, 0); }
    // The page setting its row itself.
    void fillRow(int row)
    {
        const SelectorFill fill(this);
        table->setCurrentCell(row, 0);
    }
    QTableWidget *table;
    int shownRow = -1;
    QList<int> reads;
};

// Hides a widget as the one it watches loses the focus (before the field's
// edit ends and its read starts).
class HideOnLeaving : public QObject
{
public:
    explicit HideOnLeaving(QWidget *hidden)
        : hidden(hidden)
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            hidden->hide();
        return false;
    }

private:
    QWidget *hidden;
};

// A page whose number field picks what job 8 reads (the device answers it
// when the test lets it), with Go, whose handler runs job 6, and an action
// that reaches the same handler from no button.
class PickingPage : public DevicePage
{
public:
    PickingPage()
        : field(new QLineEdit(this))
        , go(new QPushButton(QStringLiteral("Go"), this))
        , goAction(new QAction(QStringLiteral("Go"), this))
        , unasked(new QPushButton(QStringLiteral("Go too"), this))
        , list(new QTableWidget(2, 1, this))
        , rows(new QListWidget(this))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(field);
        layout->addWidget(go);
        layout->addWidget(unasked);
        layout->addWidget(list);
        for (int row = 0; row < 2; ++row)
            list->setItem(row, 0, new QTableWidgetItem(QStringLiteral("Go %1").arg(row)));
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // A row's double-click, Enter or context menu acts as Go does.
        connect(list, &QTableWidget::cellDoubleClicked, this, &PickingPage::goPressed);
        connect(list, &QTableWidget::activated, this, &PickingPage::goPressed);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this, &PickingPage::goPressed);
        layout->addWidget(rows);
        rows->addItem(QStringLiteral("Row"));
        field->setText(QStringLiteral("1"));
        addJob(8, [this] {
            const BusOperation read =
                BusOperation{BusOperation::Reads, QStringLiteral("Get Probe"), 0x1238, {}, 0, 0, 1, 300000}.replying(0);
            check(call(read, QByteArray(1, char(picked))), read);
        });
        addJob(6, [this] { report(QStringLiteral("Done"), InfoSuccess); });
        declareSelector(field, [] { return true; }, [this](int key) {
            picked = key;
            startJob(8);
        });
        connect(go, &QPushButton::clicked, this, &PickingPage::goPressed);
        connect(goAction, &QAction::triggered, this, &PickingPage::goPressed);
        // A handler that starts its job without asking whether one runs.
        connect(unasked, &QPushButton::clicked, this, [this] {
            if (startJob(6))
                ++goes;
        });
        // A row picked reads the number typed; its double-click is Go.
        declareSelector(rows, [] { return true; }, [this](int) {
            picked = field->text().toInt();
            startJob(8);
        });
        connect(rows, &QListWidget::itemDoubleClicked, this, &PickingPage::goPressed);
        setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("M"), QString());
    }
    void goPressed()
    {
        if (pressWaitsForJob(sender()))
            return;
        ++goes;
        startJob(6);
    }
    QLineEdit *field;
    QPushButton *go;
    QAction *goAction;
    QPushButton *unasked;
    QTableWidget *list;
    QListWidget *rows;
    int picked = 0;
    int goes = 0;
};

// A page whose picture label acts on what reaches its filter (as a page's
// clickable picture does), inside a group job 8 reads into itself and that
// counts what Qt sends on to it.
class LabelPage : public DevicePage
{
public:
    struct Group : QGroupBox
    {
        using QGroupBox::QGroupBox;
        bool event(QEvent *event) override
        {
            if (isInput(event->type()))
                reached << event->type();
            // Taken here: the page's own menu stays shut.
            if (event->type() == QEvent::ContextMenu) {
                event->accept();
                return true;
            }
            return QGroupBox::event(event);
        }
        QList<QEvent::Type> reached;
    };

    LabelPage()
        : group(new Group(QStringLiteral("Pictures"), this))
        , label(new QLabel(QStringLiteral("Picture"), group))
    {
        (new QVBoxLayout(this))->addWidget(group);
        (new QVBoxLayout(group))->addWidget(label);
        label->setMinimumSize(80, 40);
        label->setFocusPolicy(Qt::StrongFocus);
        label->installEventFilter(this);
        holdInJob(8, group);
        addJob(8, [this] {
            const BusOperation read =
                BusOperation{BusOperation::Reads, QStringLiteral("Get Probe"), 0x1238, {}, 0, 0, 1, 300000}.replying(0);
            check(call(read), read);
        });
        // The label shows a record of its own, which job 9 reads: two bytes.
        keepEditorsUntilRead({label}, [this] { return !labelReadFailed; });
        addJob(9, [this] {
            const BusOperation read =
                BusOperation{BusOperation::Reads, QStringLiteral("Get Picture"), 0x1238, {}, 0, 0, 1, 2000}.replying(2);
            labelReadFailed = !check(call(read), read);
        });
        setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("M"), QString());
        setAcceptDrops(true);
        label->setAcceptDrops(true);
    }
    static bool isInput(QEvent::Type type)
    {
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
               || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel || type == QEvent::ContextMenu
               || type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::MouseMove
               || type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
    }
    // The page takes a file dropped anywhere on it, as the upgrade dialogs do.
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        pageActed << event->type();
        event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent *event) override
    {
        pageActed << event->type();
        event->acceptProposedAction();
    }
    void dropEvent(QDropEvent *event) override
    {
        pageActed << event->type();
        event->acceptProposedAction();
    }
    std::atomic<bool> labelReadFailed{false};
    QList<QEvent::Type> pageActed;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == label && isInput(event->type())) {
            acted << event->type();
            // A picture taking a file dropped on it.
            if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove
                || event->type() == QEvent::Drop) {
                static_cast<QDropEvent *>(event)->acceptProposedAction();
                return true;
            }
        }
        return DevicePage::eventFilter(watched, event);
    }
    Group *group;
    QLabel *label;
    QList<QEvent::Type> acted;
};

bool waitIdle(MyDialog *page)
{
    QElapsedTimer clock;
    clock.start();
    while (page->isThreadRunning() && clock.elapsed() < 30000)
        QTest::qWait(5);
    QCoreApplication::processEvents();
    return !page->isThreadRunning();
}

// A page with a field and a one-cell table (and a Save before them, when
// asked), shown in a tab or as a window of its own.
struct FieldsPage
{
    explicit FieldsPage(bool inTab, bool withSave = false)
        : page(new MyDialog)
    {
        auto *layout = new QVBoxLayout(page);
        if (withSave) {
            save = new QPushButton(QStringLiteral("Save"), page);
            layout->addWidget(save);
        }
        field = new QLineEdit(page);
        table = new MultiListCtrl(1);
        table->setColumnCount(1);
        table->setRowCount(1);
        layout->addWidget(field);
        layout->addWidget(table);
        if (inTab) {
            tabs.addTab(page, QStringLiteral("Page"));
            tabs.show();
        } else {
            page->show();
            owned.reset(page);
        }
    }
    // The cell's line editor, opened.
    QLineEdit *cellEditor()
    {
        table->setColumnEditor(0, 0, 0, 100, QString(), 0, QString(), 0, 0, 0, 0, 0, 0, 0);
        table->createCellEditor(0, 0, MultiListCtrl::LineEditEditor);
        return qobject_cast<QLineEdit *>(table->cellWidget(0, 0));
    }
    QTabWidget tabs;
    MyDialog *page;
    std::unique_ptr<MyDialog> owned;
    QPushButton *save = nullptr;
    QLineEdit *field = nullptr;
    MultiListCtrl *table = nullptr;
};

} // namespace

class TestMyDialog : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // Rows of each state the label is held in by each input.
    static void heldByInput(std::initializer_list<const char *> states, const QStringList &inputs)
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("input");
        for (const char *held : states) {
            for (const QString &input : inputs)
                QTest::addRow("%s, %s", held, qPrintable(input)) << QString::fromLatin1(held) << input;
        }
    }

    // The label page shown with its label as held says: "read of its group"
    // (job 8 runs, holding its group), "failed read" (job 9 read the label's
    // record short), "label disabled" (by the page) or "enabled".
    bool holdLabel(LabelPage &page, const QString &held)
    {
        device->setReply(0x1238, QByteArray(1, char(0xF8)));
        device->holdOperation(0x1238);
        page.show();
        QApplication::setActiveWindow(&page);
        if (!QTest::qWaitForWindowActive(&page))
            return false;
        if (held == QLatin1String("read of its group")) {
            return page.startJob(8) && QTest::qWaitFor([this] { return device->heldCount() == 1; });
        } else if (held == QLatin1String("failed read")) {
            // One byte of two: the label's read fails.
            device->setHoldWhen(nullptr);
            return page.startJob(9) && waitIdle(&page) && QTest::qWaitFor([&page] { return !page.label->isEnabled(); });
        } else if (held == QLatin1String("label disabled")) {
            page.label->setEnabled(false);
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        // The probe operations of these tests: a read and a write.
        Bus::declareForTests({0x1234, "", Bus::Kind::Read});
        Bus::declareForTests({0x3456, "", Bus::Kind::Write});
        Bus::declareForTests({0x1238, "", Bus::Kind::Read});
        const QString home = TestEnv::isolate();
        qRegisterMetaType<InfoAudioType>("InfoAudioType");
        TestEnv::openProgramDatabase(home + QStringLiteral("/kez.db3"));
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 600, this);
        device->setBehaviour(0x1234, SimDevice::Behaviour::Silent);
    }

    void secondPressIsIgnored()
    {
        WaitingPage page;
        page.show();
        QVERIFY(page.startJob(5));
        QVERIFY(!page.startJob(5));
        QVERIFY(!page.button->isEnabled());
        QTRY_COMPARE(device->requestCount(0x1234), 1);
        page.threadStop();
        device->clearRequests();
        QVERIFY(!page.isThreadRunning());
        QCOMPARE(int(page.runs), 1);
    }

    void startingAJobCancelsTheRunningOne()
    {
        WaitingPage first;
        WaitingPage second;
        first.show();
        second.show();
        QSignalSpy firstSaid(&first, &MyDialog::signalsMessage);
        QSignalSpy secondSaid(&second, &MyDialog::signalsMessage);
        QVERIFY(first.startJob(5));
        QTRY_COMPARE(device->requestCount(0x1234), 1);
        // One worker runs one job: the read waiting is joined before the new
        // job starts, and says it was cut (no silence, no time-out).
        QVERIFY(second.startJob(6));
        QVERIFY(!first.isThreadRunning());
        QCOMPARE(first.job, 0);
        QVERIFY(first.button->isEnabled());
        QVERIFY(waitIdle(&second));
        QCOMPARE(PageFixture::messages(firstSaid),
                 QStringList{"The read was interrupted by another job, please read again!"});
        QCOMPARE(secondSaid.size(), 1);
        QVERIFY(second.button->isEnabled());
        QCOMPARE(second.job, 0);
        device->clearRequests();
    }

    // A save that has begun to write is never cut by another page's job:
    // that job waits, and runs once the save has ended; stopped while it
    // waits (its window closed), it never runs.
    void aWriteUnderWayIsNotCutByAnotherJob_data()
    {
        QTest::addColumn<bool>("stopWaiting");
        QTest::newRow("the other job waits") << false;
        QTest::newRow("the waiting job stopped") << true;
    }

    void aWriteUnderWayIsNotCutByAnotherJob()
    {
        QFETCH(bool, stopWaiting);
        WaitingPage saving;
        WaitingPage other;
        QSignalSpy savingSaid(&saving, &MyDialog::signalsMessage);
        QSignalSpy otherSaid(&other, &MyDialog::signalsMessage);
        device->setReply(0x3456, QByteArray(1, char(0xF8)));
        device->holdOperation(0x3456);
        QVERIFY(saving.startJob(7));
        QTRY_COMPARE(device->heldCount(), 1);
        QVERIFY(other.startJob(6));
        QVERIFY(saving.isThreadRunning());
        QVERIFY(other.isThreadRunning());
        QVERIFY(!other.button->isEnabled());
        if (stopWaiting) {
            other.threadStop();
            QVERIFY(!other.isThreadRunning());
            QVERIFY(other.button->isEnabled());
        }
        QCoreApplication::processEvents();
        QCOMPARE(int(other.runs), 0);
        device->releaseHeld();
        QVERIFY(waitIdle(&saving));
        QVERIFY(waitIdle(&other));
        QCOMPARE(PageFixture::messages(savingSaid), QStringList{"Success!"});
        QCOMPARE(int(other.runs), stopWaiting ? 0 : 1);
        QCOMPARE(PageFixture::messages(otherSaid), stopWaiting ? QStringList() : QStringList{"Done"});
        device->setHoldWhen(nullptr);
        device->clearRequests();
    }

    // A save the user pressed is not cut by another page's job before its
    // first write either (here it asks the device something first): the
    // other job waits and runs once the save has ended.
    void aSaveBeforeItsFirstWriteIsNotCut()
    {
        WaitingPage saving;
        WaitingPage other;
        QSignalSpy savingSaid(&saving, &MyDialog::signalsMessage);
        QSignalSpy otherSaid(&other, &MyDialog::signalsMessage);
        QVERIFY(saving.startSaveJob(5));
        QTRY_COMPARE(device->requestCount(0x1234), 1);
        QVERIFY(other.startJob(6));
        QVERIFY(saving.isThreadRunning());
        QCOMPARE(int(other.runs), 0);
        saving.stopByUser();
        QVERIFY(waitIdle(&other));
        QCOMPARE(PageFixture::messages(savingSaid), QStringList());
        QCOMPARE(PageFixture::messages(otherSaid), QStringList{"Done"});
        device->clearRequests();
    }

    // A job that wrote without being declared a save is listed, by its page's
    // class and number, once; a declared save and a read are not.
    void anUndeclaredWriteIsListed_data()
    {
        QTest::addColumn<bool>("declaring");
        QTest::addColumn<bool>("bySaveJob");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("a write undeclared") << false << false << 7 << QStringList{"DevicePage job 7"};
        QTest::newRow("declared by jobSaves") << true << false << 7 << QStringList();
        QTest::newRow("declared by startSaveJob") << false << true << 7 << QStringList();
        QTest::newRow("a read") << false << false << 6 << QStringList();
    }

    void anUndeclaredWriteIsListed()
    {
        QFETCH(bool, declaring);
        QFETCH(bool, bySaveJob);
        QFETCH(int, number);
        QFETCH(QStringList, listed);
        MyDialog::forgetUndeclaredSaves();
        device->clearRequests();
        device->setReply(0x3456, QByteArray(1, char(0xF8)));
        std::unique_ptr<WaitingPage> page(declaring ? new DeclaringPage : new WaitingPage);
        for (int time = 0; time < 2; ++time) {
            QVERIFY(bySaveJob ? page->startSaveJob(number) : page->startJob(number));
            QVERIFY(waitIdle(page.get()));
        }
        QCOMPARE(int(page->runs), 2);
        QCOMPARE(device->requestCount(0x3456), number == 7 ? 2 : 0);
        QCOMPARE(MyDialog::undeclaredSaves(), listed);
        MyDialog::forgetUndeclaredSaves();
        QCOMPARE(MyDialog::undeclaredSaves(), QStringList());
        device->clearRequests();
    }

    // Behind another window's write under way, a declared save waiting its
    // turn survives its own window's tab switch and then goes; a read
    // waiting there is dropped, silently.
    void aDeclaredSaveWaitingSurvivesStopReads_data()
    {
        QTest::addColumn<bool>("declaring");
        QTest::addColumn<bool>("bySaveJob");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("runs");
        QTest::newRow("declared by jobSaves") << true << false << 7 << true;
        QTest::newRow("declared by startSaveJob") << false << true << 7 << true;
        QTest::newRow("a read") << false << false << 6 << false;
    }

    void aDeclaredSaveWaitingSurvivesStopReads()
    {
        QFETCH(bool, declaring);
        QFETCH(bool, bySaveJob);
        QFETCH(int, number);
        QFETCH(bool, runs);
        MyDialog::forgetUndeclaredSaves();
        device->clearRequests();
        WaitingPage first;
        QWidget window;
        WaitingPage *waiting = declaring ? new DeclaringPage(&window) : new WaitingPage(&window);
        QSignalSpy said(waiting, &MyDialog::signalsMessage);
        device->setReply(0x3456, QByteArray(1, char(0xF8)));
        device->holdOperation(0x3456);
        QVERIFY(first.startSaveJob(7));
        QTRY_COMPARE(device->heldCount(), 1);
        QVERIFY(bySaveJob ? waiting->startSaveJob(number) : waiting->startJob(number));
        QVERIFY(waiting->isThreadRunning());
        CloseAfterSave::stopReads(&window);
        QCOMPARE(waiting->isThreadRunning(), runs);
        QCOMPARE(CloseAfterSave::savingPage(&window), runs ? waiting : nullptr);
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(&first));
        QVERIFY(waitIdle(waiting));
        QCOMPARE(int(waiting->runs), runs ? 1 : 0);
        QCOMPARE(device->requestCount(0x3456), runs ? 2 : 1);
        QCOMPARE(PageFixture::messages(said), runs ? QStringList{"Success!"} : QStringList());
        QCOMPARE(MyDialog::undeclaredSaves(), QStringList());
        device->clearRequests();
    }

    // The Stop of a save whose write awaits its answer says the whole line in
    // the language chosen: here one that marks each text of the page base.
    // Said on a page seen nowhere, the line is kept for when it is shown.
    void theStopLineIsSaidInTheLanguageChosen()
    {
        struct Marking : QTranslator
        {
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *source, const char *, int) const override
            {
                const QByteArray in(context);
                if (in != "MyDialog" && in != "ManageAddressDlg")
                    return QString();
                return QStringLiteral("<%1>").arg(QString::fromLatin1(source));
            }
        } marking;
        QCoreApplication::installTranslator(&marking);
        WaitingPage page;
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        device->setReply(0x3456, QByteArray(1, char(0xF8)));
        device->holdOperation(0x3456);
        QVERIFY(page.startJob(7));
        QTRY_COMPARE(device->heldCount(), 1);
        page.stopByUser();
        QVERIFY(!page.isThreadRunning());
        const QString line = QStringLiteral("<The save was interrupted, please read the device again!> "
                                            "<Not Sent: Save Probe>");
        QCOMPARE(PageFixture::messages(said), QStringList{line});
        QSignalSpy shown(page.messageBar(), &QtMaterialSnackbar::messageShown);
        page.show();
        QTRY_COMPARE(PageFixture::messages(shown), QStringList{line});
        QCoreApplication::removeTranslator(&marking);
        device->setHoldWhen(nullptr);
        device->dropHeld();
        device->clearRequests();
    }

    void aLateEndNoticeDoesNotEndTheNextJob()
    {
        WaitingPage page;
        QVERIFY(page.startJob(6));
        // The job ends; its end notice is still queued when the page is
        // stopped by hand and starts again before events run.
        while (int(page.runs) == 0)
            QThread::msleep(1);
        QThread::msleep(20);
        page.threadStop();
        QVERIFY(page.startJob(5));
        QTRY_COMPARE(device->requestCount(0x1234), 1);
        QCoreApplication::processEvents();
        QVERIFY(page.isThreadRunning());
        page.threadStop();
        device->clearRequests();
    }

    // The job's thread ends as soon as its run returns, before the GUI
    // thread takes the job's end, so that end does not wait for it.
    void aJobsThreadEndsWithItsRun()
    {
        WaitingPage page;
        QSignalSpy finished(&page, &MyDialog::jobFinished);
        QVERIFY(page.startJob(6));
        // No events run meanwhile: the end notice is still queued.
        QVERIFY(workThread.wait(10000));
        QVERIFY(page.isThreadRunning());
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!page.isThreadRunning());
        QCOMPARE(int(page.runs), 1);
    }

    // Reply waits held for the job that runs (as a test holds a read while
    // it works the page) hold that job alone: a job started meanwhile (a
    // Save the hands pressed) ends by its time-out.
    void aJobBegunDuringAHoldKeepsItsTimeOut()
    {
        WaitingPage held;
        WaitingPage other;
        QSignalSpy said(&other, &MyDialog::signalsMessage);
        QVERIFY(held.startJob(5));
        QTRY_COMPARE(device->requestCount(0x1234), 1);
        BroadcastSocket::holdReplyDeadlines(true);
        QVERIFY(other.startJob(8));
        const bool ended = waitIdle(&other);
        BroadcastSocket::holdReplyDeadlines(false);
        QVERIFY(ended);
        QCOMPARE(PageFixture::messages(said), QStringList{"Wait (Time Out)!"});
        device->clearRequests();
    }

    void destroyingAPageJoinsItsJob()
    {
        auto *page = new WaitingPage;
        QVERIFY(page->startJob(5));
        QTRY_COMPARE(device->requestCount(0x1234), 1);
        delete page;
        QVERIFY(!workThread.isRunning());
        device->clearRequests();
    }

    void closingADialogJoinsItsJob_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("closed") << false;
    }

    // A close asked while the job runs (a save may be half-way) waits for
    // the job to end; the opener destroys a closed dialog at once, so its
    // job is over by then.
    void closingADialogJoinsItsJob()
    {
        QFETCH(bool, byEscape);
        WaitingPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.startJob(5));
        QTRY_COMPARE(device->requestCount(0x1234), 1);
        if (byEscape)
            QTest::keyClick(&page, Qt::Key_Escape);
        else
            page.close();
        QTest::qWait(50);
        QVERIFY(page.isVisible());
        QVERIFY(page.isThreadRunning());
        // The job ends (here stopped, as another window's start cuts a read).
        page.threadStop();
        QTRY_VERIFY(!page.isVisible());
        QVERIFY(!page.isThreadRunning());
        QVERIFY(!workThread.isRunning());
        device->clearRequests();
    }

    // A page whose job runs goes only once that job has ended, whatever takes
    // it away: its window deleted (a modal page ends, its job cut; a page
    // shown on its own keeps its window until a save has ended whole, a read
    // ends at once) or the program quitting (its last event loop ends, a
    // modal page's with it). A window's job likewise.
    void aJobsOwnerGoesOnlyOnceTheJobHasEnded_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<bool>("quits");
        for (const bool saves : {true, false}) {
            for (const char *owner : {"modal", "shown"}) {
                for (const bool quits : {false, true}) {
                    QTest::addRow("%s page, %s, %s", owner, saves ? "a save" : "a read",
                                  quits ? "the program quits" : "its window deleted")
                        << QString::fromLatin1(owner) << saves << quits;
                }
            }
        }
        QTest::newRow("window, its job, deleted") << "window" << false << false;
        QTest::newRow("window, its job, the program quits") << "window" << false << true;
    }

    void aJobsOwnerGoesOnlyOnceTheJobHasEnded()
    {
        QFETCH(QString, owner);
        QFETCH(bool, saves);
        QFETCH(bool, quits);
        const bool modal = owner == QLatin1String("modal");
        QPointer<QWidget> window = owner == QLatin1String("window") ? nullptr : new QWidget;
        if (window)
            window->show();
        bool ranAtDestruction = false;
        bool gone = false;
        device->setReply(0x3456, QByteArray(1, char(0xF8)));
        device->holdOperation(0x3456);
        const auto start = [saves](GoingPage &page) { QVERIFY(page.startJob(saves ? 7 : 5)); };
        QPointer<GoingPage> shown;
        QPointer<GoingWindow> ownWindow;
        const auto open = [&] {
            if (!window) {
                ownWindow = new GoingWindow(ranAtDestruction);
                QObject::connect(ownWindow, &QObject::destroyed, [&gone] { gone = true; });
                ownWindow->show();
                ownWindow->startThread();
                window = ownWindow.data();
                return;
            }
            if (!modal) {
                shown = new GoingPage(ranAtDestruction, window);
                QObject::connect(shown, &QObject::destroyed, [&gone] { gone = true; });
                shown->show();
                start(*shown);
                return;
            }
            {
                GoingPage page(ranAtDestruction, window);
                QTimer::singleShot(0, &page, [&page, start] { start(page); });
                UserPrompt::exec(page);
            }
            gone = true;
            OwnerGoes::openerReturned(quits);
        };
        const auto ready = [this, saves] {
            return saves ? device->heldCount() == 1 : device->requestCount(0x1234) == 1;
        };
        QVERIFY(OwnerGoes::run(open, ready, window, modal, quits));
        if (!modal && !quits && saves) {
            // The save ends whole; the window goes after it.
            QVERIFY(shown);
            QVERIFY(window);
            QVERIFY(shown->isThreadRunning());
            QSignalSpy said(shown.data(), &MyDialog::signalsMessage);
            device->setHoldWhen(nullptr);
            device->releaseHeld();
            QTRY_VERIFY(gone);
            QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        }
        if (!modal && !quits)
            QTRY_VERIFY(gone);
        if (quits && shown)
            QVERIFY(!shown->isThreadRunning());
        if (quits && ownWindow)
            QVERIFY(!ownWindow->isThreadRunning());
        if (modal)
            QVERIFY(gone);
        delete window.data();
        QVERIFY(!ranAtDestruction);
        QVERIFY(!workThread.isRunning());
        device->setHoldWhen(nullptr);
        device->dropHeld();
        device->clearRequests();
    }

    void messages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("duration");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("dismissOnClick");
        QTest::newRow("failure") << int(InfoFailure) << 2000 << QColor(Qt::red) << true;
        QTest::newRow("success") << int(InfoSuccess) << 500 << QColor(Qt::green) << true;
        QTest::newRow("tip") << int(InfoTip) << 1000 << QColor(Qt::yellow) << false;
        QTest::newRow("other kinds are tips") << 7 << 1000 << QColor(Qt::yellow) << false;
    }

    void messages()
    {
        QFETCH(int, type);
        QFETCH(int, duration);
        QFETCH(QColor, background);
        QFETCH(bool, dismissOnClick);
        MyDialog page;
        page.show();
        page.slotsMessage(QStringLiteral("hello"), InfoAudioType(type));
        QtMaterialSnackbar *bar = page.messageBar();
        QCOMPARE(bar->autoHideDuration(), duration);
        QCOMPARE(bar->backgroundColor(), background);
        QCOMPARE(bar->textColor(), QColor(Qt::black));
        QCOMPARE(bar->clickToDismissMode(), dismissOnClick);
        QVERIFY(bar->currentMessage() == QLatin1String("hello") || bar->pendingCount() == 1);
    }

    void aHiddenPageShowsNothing()
    {
        MyDialog page;
        page.slotsMessage(QStringLiteral("hidden"), InfoFailure);
        QCOMPARE(page.messageBar()->pendingCount(), 0);
        QVERIFY(page.messageBar()->currentMessage().isEmpty());
        // Emitted with the text alone, a message is a failure.
        page.show();
        emit page.signalsMessage(QStringLiteral("text alone"));
        QCOMPARE(page.messageBar()->autoHideDuration(), 2000);
    }

    // A job started while a pick of a widget the base was not told of is
    // delivered, or by what its delivery left, is found whatever the
    // spelling; a selector declared to the base is not.
    void anUndeclaredPickStartingAJobIsFound_data()
    {
        QTest::addColumn<QString>("wiring");
        QTest::addColumn<bool>("found");
        QTest::newRow("declared combo") << "declared combo" << false;
        QTest::newRow("combo activated") << "combo activated" << true;
        QTest::newRow("combo by SIGNAL()") << "combo by SIGNAL()" << true;
        QTest::newRow("list row, by a zero timer") << "list row, by a zero timer" << true;
        QTest::newRow("radio, by a queued call") << "radio, by a queued call" << true;
        QTest::newRow("spin box, by a signal it emits") << "spin box, by a signal it emits" << true;
    }

    void anUndeclaredPickStartingAJobIsFound()
    {
        QFETCH(QString, wiring);
        QFETCH(bool, found);
        // Run alone by anUndeclaredPickFailsItsTest: nothing expected.
        std::optional<PickWatcher::Expected> watched;
        if (!qEnvironmentVariableIsSet("KEZ_PICKS_UNEXPECTED"))
            watched.emplace();
        WiredPage page(wiring);
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        if (wiring.startsWith(QLatin1String("list"))) {
            QListWidget *list = page.list;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        } else if (wiring.startsWith(QLatin1String("radio"))) {
            PageFixture::clickBox(page.radios->button(1));
        } else if (wiring.startsWith(QLatin1String("spin"))) {
            PageFixture::step(page.spin, 1);
        } else {
            PageFixture::pick(page.combo, 1);
        }
        QTRY_VERIFY(page.runs > 0);
        QVERIFY(waitIdle(&page));
        if (watched)
            QCOMPARE(watched->faults().size(), found ? 1 : 0);
    }

    // The watcher's own failing road: each wiring run in a program of its
    // own with nothing expected. An undeclared pick that starts a job fails
    // the test it happens in, saying why; a declared one passes.
    void anUndeclaredPickFailsItsTest_data() { anUndeclaredPickStartingAJobIsFound_data(); }

    void anUndeclaredPickFailsItsTest()
    {
        QFETCH(QString, wiring);
        QFETCH(bool, found);
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KEZ_PICKS_UNEXPECTED"), QStringLiteral("1"));
        run.setProcessEnvironment(environment);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("anUndeclaredPickStartingAJobIsFound:") + wiring});
        QVERIFY(run.waitForFinished(120000));
        const QString out = QString::fromLocal8Bit(run.readAll());
        const bool failedThere =
            out.contains(QStringLiteral("FAIL!  : TestMyDialog::anUndeclaredPickStartingAJobIsFound(") + wiring)
            && out.contains(QStringLiteral("a pick that reads is declared to the dialog base (declareSelector)"));
        QVERIFY2(failedThere == found, qPrintable(out));
        QCOMPARE(run.exitCode(), found ? 1 : 0);
    }

    // A declared table's row 1 picked and read, then its row moved by
    // something other than a pick: it goes back on the row shown, nothing
    // read; the page's own fill and a click's pick move it.
    void aRowMovedByNoPickGoesBackToTheRowShown_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("reads");
        const QList<int> first{1};
        QTest::newRow("code sets the current cell") << "code" << 1 << first;
        QTest::newRow("arrow key") << "key" << 1 << first;
        QTest::newRow("row removed above") << "remove" << 1 << first;
        QTest::newRow("row inserted above") << "insert" << 1 << first;
        QTest::newRow("sorted") << "sort" << 1 << first;
        QTest::newRow("code during a job") << "job" << 1 << first;
        QTest::newRow("the page's own fill") << "fill" << 3 << first;
        QTest::newRow("a click picks") << "click" << 3 << QList<int>{1, 3};
    }

    void aRowMovedByNoPickGoesBackToTheRowShown()
    {
        QFETCH(QString, move);
        QFETCH(int, row);
        QFETCH(QList<int>, reads);
        RowPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTableWidget *table = page.table;
        PageFixture::clickCell(table, 1, 0);
        QCOMPARE(page.reads, QList<int>{1});
        QCOMPARE(table->currentRow(), 1);
        if (move == QLatin1String("code")) {
            table->setCurrentCell(3, 1);
        } else if (move == QLatin1String("key")) {
            table->setFocus();
            QTest::keyClick(table, Qt::Key_Down);
        } else if (move == QLatin1String("remove")) {
            table->removeRow(0);
        } else if (move == QLatin1String("insert")) {
            table->insertRow(0);
        } else if (move == QLatin1String("sort")) {
            table->sortItems(0);
        } else if (move == QLatin1String("job")) {
            QVERIFY(page.startJob(5));
            QTRY_COMPARE(device->requestCount(0x1234), 1);
            table->setCurrentCell(3, 0);
            page.threadStop();
            device->clearRequests();
        } else if (move == QLatin1String("fill")) {
            page.fillRow(3);
        } else {
            PageFixture::clickCell(table, 3, 0);
        }
        QVERIFY(waitIdle(&page));
        QCoreApplication::processEvents();
        QCOMPARE(table->currentRow(), row);
        const QModelIndexList selected = table->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), row);
        QCOMPARE(page.reads, reads);
    }

    // A press on another row of a table whose names pick: while the button
    // is held the row pressed shows (no flicker back); let go, a click on a
    // name picks and reads it, one elsewhere puts the row shown back.
    void aPressHeldIsJudgedOnItsRelease_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("reads");
        QTest::newRow("on a name") << 0 << 3 << QList<int>{1, 3};
        QTest::newRow("elsewhere") << 1 << 1 << QList<int>{1};
    }

    void aPressHeldIsJudgedOnItsRelease()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QList<int>, reads);
        RowPage page;
        page.pickByName();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTableWidget *table = page.table;
        PageFixture::clickCell(table, 1, 0);
        QCOMPARE(page.reads, QList<int>{1});
        const QPoint point = table->visualRect(table->model()->index(3, column)).center();
        QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QCoreApplication::processEvents();
        QCOMPARE(table->currentRow(), 3);
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QCoreApplication::processEvents();
        QCOMPARE(table->currentRow(), row);
        QCOMPARE(page.reads, reads);
    }

    void deviceCombo_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("subnet");
        QTest::addColumn<int>("deviceId");
        QTest::newRow("no device of the type") << 999 << "9-9-Old" << QStringList() << "" << 5 << 6;
        QTest::newRow("own entry selected") << 600 << "1-7-Stairs" << QStringList{"1-2-Hall", "1-7-Stairs", "3-1-Attic"}
                                            << "1-7-Stairs" << 1 << 7;
        QTest::newRow("own entry missing") << 600 << "2-9-Gone" << QStringList{"1-2-Hall", "1-7-Stairs", "3-1-Attic"}
                                           << "" << 2 << 9;
    }

    void deviceCombo()
    {
        QFETCH(int, type);
        QFETCH(QString, info);
        QFETCH(QStringList, entries);
        QFETCH(QString, current);
        QFETCH(int, subnet);
        QFETCH(int, deviceId);
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_online")));
        // Inserted out of order: the combo lists them by address.
        for (const char *row : {"3-1-Attic", "1-7-Stairs", "1-2-Hall"}) {
            const QStringList parts = QString::fromLatin1(row).split('-');
            QVERIFY(workDatabase.execDML(
                QStringLiteral("insert into tbl_online(subnet_id,dev_id,type,info) values(?,?,600,?)"),
                {parts.at(0).toInt(), parts.at(1).toInt(), QString::fromLatin1(row)}));
        }
        MyDialog page;
        page.setDeviceContext(5, 6, type, info, QString(), QString());
        QComboBox combo;
        QList<int> seen;
        connect(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [&](int) { seen << int(page.fillingDeviceCombo); });
        page.fillDeviceCombo(&combo);
        QStringList listed;
        for (int i = 0; i < combo.count(); ++i)
            listed << combo.itemText(i);
        QCOMPARE(listed, entries);
        QCOMPARE(combo.currentText(), current);
        QCOMPARE(page.subnetId, subnet);
        QCOMPARE(page.deviceId, deviceId);
        QVERIFY(!seen.contains(0));
        QVERIFY(!page.fillingDeviceCombo);
    }

    void selectingFromTheCombo_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("subnet");
        QTest::addColumn<int>("deviceId");
        QTest::newRow("numbers") << "1-25-Kitchen" << 1 << 25;
        QTest::newRow("no number") << "Kitchen" << 4 << 4;
    }

    void selectingFromTheCombo()
    {
        QFETCH(QString, entry);
        QFETCH(int, subnet);
        QFETCH(int, deviceId);
        MyDialog page;
        page.setDeviceContext(4, 4, 600, QStringLiteral("4-4-x"), QString(), QString());
        QComboBox combo;
        combo.addItem(entry);
        QSignalSpy changed(&page, &MyDialog::deviceChanged);
        page.selectDeviceFromCombo(&combo);
        QCOMPARE(page.subnetId, subnet);
        QCOMPARE(page.deviceId, deviceId);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toString(), entry);
    }

    // Escape in a line edit of a page, a field of its own or a table's cell
    // editor: a page inside a tab stays shown; a dialog of its own closes.
    void escapeClosesOnlyADialogOfItsOwn_data()
    {
        QTest::addColumn<bool>("inTab");
        QTest::addColumn<bool>("cellEditor");
        QTest::newRow("page field in a tab") << true << false;
        QTest::newRow("cell editor in a tab") << true << true;
        QTest::newRow("field of a dialog of its own") << false << false;
    }

    void escapeClosesOnlyADialogOfItsOwn()
    {
        QFETCH(bool, inTab);
        QFETCH(bool, cellEditor);
        FieldsPage shown(inTab);
        QVERIFY(QTest::qWaitForWindowExposed(shown.page->window()));
        QLineEdit *edit = cellEditor ? shown.cellEditor() : shown.field;
        QVERIFY(edit);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(shown.page->isVisible(), inTab);
        if (inTab)
            QVERIFY(shown.tabs.isVisible());
    }

    // Enter in a field or a table's cell editor ends the edit: it presses no
    // Save (the dialog's default button, the first of its buttons), on a
    // page in a tab, shown alone or a dialog of its own; a Save the user
    // focused still takes it.
    void enterPressesOnlyAFocusedButton_data()
    {
        QTest::addColumn<bool>("inTab");
        QTest::addColumn<int>("keyedOn");
        for (const bool inTab : {true, false}) {
            const char *where = inTab ? "in a tab" : "alone";
            QTest::addRow("field %s", where) << inTab << 0;
            QTest::addRow("cell editor %s", where) << inTab << 1;
            QTest::addRow("focused Save %s", where) << inTab << 2;
        }
    }

    void enterPressesOnlyAFocusedButton()
    {
        QFETCH(bool, inTab);
        QFETCH(int, keyedOn);
        FieldsPage shown(inTab, true);
        QSignalSpy pressed(shown.save, &QPushButton::clicked);
        QVERIFY(QTest::qWaitForWindowExposed(shown.page->window()));
        QApplication::setActiveWindow(shown.page->window());
        QWidget *keyed = keyedOn == 2 ? static_cast<QWidget *>(shown.save) : keyedOn == 1 ? shown.cellEditor() : shown.field;
        QVERIFY(keyed);
        keyed->setFocus();
        QTest::keyClick(keyed, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(pressed.size(), keyedOn == 2 ? 1 : 0);
        QVERIFY(shown.page->isVisible());
    }

    // A press that meets a job of its page runs once the job has ended, or
    // says why not: the click whose own focus move picks the number typed
    // (its read holds Go as the press arrives), Tab from the field onto Go
    // and Space, a click of a button the job left pressable; a press released off the button is no click, and a
    // cause that is no button (a menu's action, the double-click on the row
    // whose click started the read) is told why not.
    void aPressDuringAJobRunsAfterItOrSaysWhy_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("goes");
        QTest::addColumn<QStringList>("said");
        const QStringList done{QStringLiteral("Done")};
        QTest::newRow("click picking the field") << "click" << 1 << done;
        QTest::newRow("click released off Go") << "released off" << 0 << QStringList();
        QTest::newRow("Tab onto Go, Space") << "tab" << 1 << done;
        // The field's leaving hides Go before the read holds it (a page
        // showing another sub-page while it reads), and shows it after.
        QTest::newRow("Tab onto Go hidden by the read, Space") << "tab, hidden" << 1 << done;
        // Go is gone when the job ends: the press is not made, and said.
        QTest::newRow("Tab onto Go gone after the read, Space") << "tab, gone" << 0
                                                                << QStringList{PageFixture::working};
        QTest::newRow("button left pressable") << "button" << 1 << done;
        QTest::newRow("handler starting its job unasked") << "unasked" << 1 << done;
        const QStringList working{PageFixture::working};
        QTest::newRow("menu action") << "action" << 0 << working;
        QTest::newRow("row double-clicked") << "double-click" << 0 << working;
        QTest::newRow("Enter on a row") << "enter" << 0 << working;
        QTest::newRow("row's context menu") << "context menu" << 0 << working;
        QTest::newRow("double-click on the row read") << "row" << 0 << working;
    }

    void aPressDuringAJobRunsAfterItOrSaysWhy()
    {
        QFETCH(QString, road);
        QFETCH(int, goes);
        QFETCH(QStringList, said);
        device->setReply(0x1238, QByteArray(1, char(0xF8)));
        device->holdOperation(0x1238);
        PickingPage page;
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QTest::mouseClick(page.field, Qt::LeftButton);
        PageFixture::typeInto(page.field, QStringLiteral("7"));
        QVERIFY(page.field->hasFocus());
        const bool clicked = road == QLatin1String("click") || road == QLatin1String("released off");
        const bool tab = road.startsWith(QLatin1String("tab"));
        HideOnLeaving hiding(page.go);
        if (road != QLatin1String("tab") && tab) {
            page.field->installEventFilter(&hiding);
            if (road == QLatin1String("tab, hidden"))
                connect(&page, &MyDialog::jobFinished, page.go, &QWidget::show);
        }
        if (road == QLatin1String("row")) {
            emit page.rows->itemClicked(page.rows->item(0));
            QVERIFY(page.isThreadRunning());
        } else if (!clicked && !tab) {
            QTest::keyClick(page.field, Qt::Key_Return);
            QVERIFY(page.isThreadRunning());
        }
        QSignalSpy spoken(&page, &MyDialog::signalsMessage);
        if (clicked) {
            QTest::mousePress(page.go, Qt::LeftButton);
            QVERIFY(page.isThreadRunning());
            const QPoint at = road == QLatin1String("click") ? page.go->rect().center() : QPoint(-20, -20);
            QTest::mouseRelease(page.go, Qt::LeftButton, Qt::NoModifier, at);
        } else if (tab) {
            QTest::keyClick(page.field, Qt::Key_Tab);
            QVERIFY(page.isThreadRunning());
            QWidget *focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : &page, Qt::Key_Space);
        } else if (road == QLatin1String("button")) {
            emit page.go->clicked();
        } else if (road == QLatin1String("unasked")) {
            emit page.unasked->clicked();
        } else if (road == QLatin1String("row")) {
            emit page.rows->itemDoubleClicked(page.rows->item(0));
        } else if (road == QLatin1String("action")) {
            page.goAction->trigger();
        } else {
            const QPoint at = page.list->visualItemRect(page.list->item(0, 0)).center();
            if (road == QLatin1String("double-click")) {
                QTest::mouseDClick(page.list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            } else if (road == QLatin1String("enter")) {
                page.list->setCurrentCell(0, 0);
                page.list->setFocus();
                QTest::keyClick(page.list, Qt::Key_Return);
            } else {
                QContextMenuEvent menu(QContextMenuEvent::Mouse, at, page.list->viewport()->mapToGlobal(at));
                QApplication::sendEvent(page.list->viewport(), &menu);
            }
        }
        QTRY_COMPARE(device->heldCount(), 1);
        QCOMPARE(page.goes, 0);
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(&page));
        QTRY_COMPARE(page.goes, goes);
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.picked, 7);
        QStringList texts;
        for (const QList<QVariant> &message : qAsConst(spoken))
            texts << message.at(0).toString();
        QCOMPARE(texts, said);
    }

    // An input of a disabled widget reaches none of its filters: held for
    // its group's read, disabled inside a disabled group or by itself. It
    // goes on to the enabled parent, as Qt sends on what a disabled widget
    // refuses; the label enabled again, the filter hears it.
    void aDisabledWidgetsInputReachesNoFilter_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("input");
        heldByInput({"read of its group", "label disabled", "enabled"},
                    {"press", "release", "double-click", "wheel", "context menu", "key", "key release"});
    }

    void aDisabledWidgetsInputReachesNoFilter()
    {
        QFETCH(QString, held);
        QFETCH(QString, input);
        LabelPage page;
        QVERIFY(holdLabel(page, held));
        QLabel *label = page.label;
        const QPoint at = label->rect().center();
        QEvent::Type type = QEvent::None;
        if (input == QLatin1String("press")) {
            type = QEvent::MouseButtonPress;
            QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, at);
        } else if (input == QLatin1String("release")) {
            type = QEvent::MouseButtonRelease;
            QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, at);
        } else if (input == QLatin1String("double-click")) {
            type = QEvent::MouseButtonDblClick;
            QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, at);
        } else if (input == QLatin1String("wheel")) {
            type = QEvent::Wheel;
            QWheelEvent wheel(at, label->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // As the window system sends it (QTest's way): Qt sends on only
            // a spontaneous turn.
            QSpontaneKeyEvent::setSpontaneous(&wheel);
            qApp->notify(label, &wheel);
        } else if (input == QLatin1String("context menu")) {
            type = QEvent::ContextMenu;
            QContextMenuEvent menu(QContextMenuEvent::Mouse, at, label->mapToGlobal(at));
            QApplication::sendEvent(label, &menu);
        } else if (input == QLatin1String("key")) {
            type = QEvent::KeyPress;
            QTest::keyPress(label, Qt::Key_A);
        } else {
            type = QEvent::KeyRelease;
            QTest::keyRelease(label, Qt::Key_A);
        }
        const bool enabled = held == QLatin1String("enabled");
        QCOMPARE(page.acted.contains(type), enabled);
        if (held == QLatin1String("label disabled"))
            QVERIFY(page.group->reached.contains(type));
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(&page));
    }

    // A mouse move, a drag or a drop of a held widget (held by its page's
    // job, or by its own read that failed) reaches no handler or filter of
    // it, nor the page that takes drops around it: a drag over it is not
    // taken, a drop does nothing. A drop during the job is refused with the
    // words every action then hears. An enabled label takes them all.
    void aHeldWidgetsMovesDragsAndDropsReachNothing_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("input");
        heldByInput({"read of its group", "failed read", "enabled"},
                    {"mouse move", "drag enter", "drop", "drag enter on the page over it", "drop on the page over it"});
    }

    void aHeldWidgetsMovesDragsAndDropsReachNothing()
    {
        QFETCH(QString, held);
        QFETCH(QString, input);
        LabelPage page;
        QVERIFY(holdLabel(page, held));
        QLabel *label = page.label;
        QVERIFY(label->isEnabled() == (held == QLatin1String("enabled")));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        const QPoint at = label->rect().center();
        const bool onPage = input.endsWith(QLatin1String("on the page over it"));
        QWidget *target = onPage ? static_cast<QWidget *>(&page) : label;
        const QPoint point = onPage ? label->mapTo(&page, at) : at;
        QMimeData file;
        file.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/image.bin"))});
        QEvent::Type type = QEvent::None;
        bool taken = false;
        if (input == QLatin1String("mouse move")) {
            type = QEvent::MouseMove;
            QMouseEvent move(QEvent::MouseMove, point, label->mapToGlobal(point), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(target, &move);
        } else {
            // As a drag brings it: entering picks the widget that takes the
            // drag, and a drop goes to that one.
            QDragEnterEvent enter(point, Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            taken = enter.isAccepted() && enter.dropAction() != Qt::IgnoreAction;
            type = QEvent::DragEnter;
            if (input.startsWith(QLatin1String("drop"))) {
                type = QEvent::Drop;
                QDropEvent drop(point, Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(target, &drop);
                taken = drop.isAccepted() && drop.dropAction() != Qt::IgnoreAction;
            } else {
                QDragLeaveEvent leave;
                QApplication::sendEvent(target, &leave);
            }
        }
        const bool enabled = held == QLatin1String("enabled");
        const bool inJob = held == QLatin1String("read of its group");
        QCOMPARE((onPage ? page.pageActed : page.acted).contains(type), enabled || (inJob && onPage && type != QEvent::Drop));
        // Over the held label, Qt hands a drag on to the page around it:
        // during the job the page takes it, so that the drop comes to be
        // refused with words; over a failed read nothing takes it.
        const bool drag = type == QEvent::DragEnter;
        if (type != QEvent::MouseMove)
            QCOMPARE(taken, enabled || (inJob && drag));
        QCOMPARE(page.pageActed.contains(QEvent::Drop), enabled && type == QEvent::Drop && onPage);
        // Said only where a drop came during the job: never in silence.
        QCOMPARE(PageFixture::messages(said).contains(MyDialog::workingPleaseWait()), inJob && type == QEvent::Drop);
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(&page));
    }

    // What a page keeps itself until read (keepEditorsUntilRead) is held as
    // a dialog's read is: read again short, the label is held already as the
    // job's end is said, before anything queued after it runs; read whole
    // again, it is given back.
    void aKeptEditorIsHeldAsTheJobThatFailedEnds()
    {
        device->setReply(0x1238, QByteArray::fromHex("f80101"));
        LabelPage page;
        page.show();
        QVERIFY(page.startJob(9));
        QVERIFY(waitIdle(&page));
        QVERIFY(page.label->isEnabled());
        QList<bool> enabledAtEnd;
        connect(&page, &MyDialog::jobFinished, this, [&] { enabledAtEnd << page.label->isEnabled(); });
        device->setReply(0x1238, QByteArray::fromHex("f801"));
        QVERIFY(page.startJob(9));
        QVERIFY(waitIdle(&page));
        device->setReply(0x1238, QByteArray::fromHex("f80101"));
        QVERIFY(page.startJob(9));
        QVERIFY(waitIdle(&page));
        QCOMPARE(enabledAtEnd, (QList<bool>{false, true}));
        QVERIFY(page.label->isEnabled());
    }

    void fixedSizeFollowsTheFont_data()
    {
        QTest::addColumn<QString>("points");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("given");
        QTest::newRow("clamped") << "10" << QSize(1400, 800) << QSize(1280, 728);
        QTest::newRow("11 points") << "11" << QSize(900, 500) << QSize(990, 550);
        QTest::newRow("12 points") << "12" << QSize(1000, 600) << QSize(1200, 720);
        QTest::newRow("14 points, clamped") << "14" << QSize(1000, 600) << QSize(1280, 728);
    }

    void fixedSizeFollowsTheFont()
    {
        QFETCH(QString, points);
        QFETCH(QSize, asked);
        QFETCH(QSize, given);
        fontPointSize = points;
        MyDialog page;
        page.setFixedSizeScaled(asked.width(), asked.height());
        QCOMPARE(page.minimumSize(), given);
        QCOMPARE(page.maximumSize(), given);
    }
};

QTEST_MAIN(TestMyDialog)
#include "tst_mydialog.moc"
