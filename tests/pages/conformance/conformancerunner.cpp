#include "conformancerunner.h"

#include "conformancep6parts.h"

#include "hangwatch.h"
#include "heldout.h"
#include "pagehands.h"
#include "runnershared.h"
#include "sentbytes.h"
#include "runnerparts.h"

#include "broadcastsocket.h"
#include "editedcells.h"
#include "devicepage.h"
#include "editlistctrl.h"
#include "fieldeditor.h"
#include "multilistctrl.h"
#include "busnetwork.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "pagetabs.h"
#include "tabsets.h"
#include "testenv.h"
#include "usermark.h"
#include "userprompt.h"
#include "cppsqlite3db.h"
#include "globals.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QSet>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <cstdio>

namespace Conformance {

// The sanitizer build runs one pattern; the normal build all three, and so
// does any build asked to by KEZ_CONFORMANCE_EVERY_PATTERN (the planted
// pages' own test: a planted fault may show under one pattern only).
const QVector<Pattern> patterns = [] {
#ifdef KEZ_SANITIZERS
    if (!qEnvironmentVariableIsSet("KEZ_CONFORMANCE_EVERY_PATTERN"))
        return QVector<Pattern>{Pattern::Odd};
#endif
    return QVector<Pattern>{Pattern::Zeros, Pattern::Ones, Pattern::Odd};
}();

QString readName(const Read &read)
{
    return QString::asprintf("%04X", read.operation) + (read.key.isEmpty() ? QString() : QLatin1Char('/') + QString::fromLatin1(read.key.toHex().toUpper()));
}

bool saysFailed(const Read &read, const QStringList &said)
{
    return read.polled ? !said.contains(QStringLiteral("Success!")) : said.contains(read.failed);
}

const Save *saveMirroring(const Row &row, int read)
{
    for (const Save &save : row.saves) {
        for (const Write &write : save.writes) {
            if (write.mirrors == read)
                return &save;
        }
    }
    return nullptr;
}

QString saveTag(const Row &row, int save)
{
    const QString &group = row.saves.at(save).group;
    int same = 0;
    int before = 0;
    for (int i = 0; i < row.saves.size(); ++i) {
        if (row.saves.at(i).group != group)
            continue;
        ++same;
        before += i < save ? 1 : 0;
    }
    return same > 1 ? QStringLiteral("%1 #%2").arg(group).arg(before + 1) : group;
}

Runner::Runner(Suite suite, QObject *parent)
    : QObject(parent)
    , suite(std::move(suite))
{
}

Runner::~Runner() = default;

void Runner::initTestCase()
{
    PageFixture::prepare();
    registerKnownPages();
    // The device answers at once, from this thread: a job is waited for on
    // events, and a reply wait the device left quiet gets nothing more.
    PageFixture::waitOnEvents([this] { return device && device->quiet(); });
    UserPrompt::setResponder([](const UserPrompt::Request &) {
        UserPrompt::Answer reply;
        reply.button = QMessageBox::Yes;
        return reply;
    });
}

void Runner::prepareForCaseLists()
{
    PageFixture::prepare();
    registerKnownPages();
    TestEnv::openProgramDatabase();
    if (suite.prepareDatabase)
        suite.prepareDatabase();
}

void Runner::init()
{
    if (!suite.steps.isEmpty() && !suite.steps.contains(QLatin1String(QTest::currentTestFunction())))
        QSKIP("not a step of this program's rows");
    // Each case on the program's database as its first start makes it, and
    // the suite's seeds: no row another case left stands in it.
    TestEnv::openProgramDatabase();
    if (suite.prepareDatabase)
        suite.prepareDatabase();
    const QStringList seedingFailed = TestEnv::takeSqlFailures();
    QVERIFY2(seedingFailed.isEmpty(), qPrintable(seedingFailed.join(QStringLiteral("; "))));
    caseSave = {};
    pending.clear();
    pendingClass.clear();
    pendingRecords = 0;
    FieldEditor::forgetStrayChanges();
    QVERIFY(TestEnv::openLoopbackBus(QStringLiteral("127.0.0.2")));
}

void failOnRefusalsAndSqlErrors()
{
    // A write the project-row writer refused is a broken rule on this case's road.
    const QStringList refused = TestEnv::takeRefusals();
    if (!refused.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("the project-row writer refused: ") + refused.join(QStringLiteral("; "))),
                     __FILE__, __LINE__);
    // So is a statement that failed, on a database as the program makes it.
    const QStringList sqlFailed = TestEnv::takeSqlFailures();
    if (!sqlFailed.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("%1 SQL statement(s) failed: ").arg(sqlFailed.size())
                                + sqlFailed.mid(0, 3).join(QStringLiteral("; "))),
                     __FILE__, __LINE__);
}

void Runner::cleanup()
{
    failOnRefusalsAndSqlErrors();
    // A job that wrote undeclared would be dropped as a read while it waited
    // its turn: the class fails, naming each.
    const QStringList undeclared = MyDialog::undeclaredSaves();
    MyDialog::forgetUndeclaredSaves();
    if (!undeclared.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("a job wrote to the device without being declared a save: ")
                                + undeclared.join(QStringLiteral("; "))),
                     __FILE__, __LINE__);
    // An editor whose value changed by neither a read's fill, setForUser
    // nor the user's input: the case fails, naming each.
    QApplication::processEvents();
    const QStringList strays = FieldEditor::strayChanges();
    FieldEditor::forgetStrayChanges();
    if (!strays.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("an editor changed by neither a read, the user nor setForUser: ")
                                + strays.mid(0, 4).join(QStringLiteral("; "))),
                     __FILE__, __LINE__);
    if (!pendingClass.isEmpty()) {
        if (QTest::currentTestFailed())
            failedIn(pendingClass, pending);
        else
            covered(pendingClass, pending, pendingRecords);
    }
    device.reset();
    busSocket.closeSockets();
    if (!otherDevices.isEmpty())
        workDatabase.execDML(QStringLiteral("delete from tbl_online"));
    otherDevices.clear();
}

bool Runner::checks(const QString &pageClass, const QString &check, const QString &save)
{
    // The Save of the case by its tag first (one of several of its group),
    // then by its group.
    const bool tagged = !caseSave.first.isEmpty() && save == caseSave.second && caseSave.first != save;
    QString why = tagged ? heldOut(pageClass, check, caseSave.first) : QString();
    if (why.isEmpty())
        why = heldOut(pageClass, check, save);
    if (why.isEmpty())
        return true;
    held[pageClass].insert(save.isEmpty() ? check : check + QStringLiteral(" of ") + (tagged ? caseSave.first : save), why);
    return false;
}

void Runner::notCompared(const QString &pageClass, const QString &step, const QString &why)
{
    ++uncompared[pageClass][step][why];
}

void Runner::covered(const QString &pageClass, const QString &property, int count)
{
    ran[pageClass] << property;
    records[property] += count;
    ++cases[property];
    comparedBy[pageClass][property] += count;
}

void Runner::failedIn(const QString &pageClass, const QString &property)
{
    failed[pageClass] << property;
}

void Runner::cleanupTestCase()
{
    const QStringList order{"P1", "P2", "P3", "P4", "P5", "P6"};
    for (const Row &row : qAsConst(suite.rows)) {
        QStringList done;
        QStringList broken;
        // A property is the class's once its cases compared something.
        for (const QString &property : order) {
            if (failed.value(row.pageClass).contains(property))
                broken << property;
            else if (comparedBy.value(row.pageClass).value(property) > 0)
                done << property;
        }
        // What P5's steps did, each one the class has a place for.
        QStringList handsDone;
        bool handsCompared = false;
        for (const QString &step : {QStringLiteral("opened"), QStringLiteral("escaped"), QStringLiteral("typed-as-shown"),
                                    QStringLiteral("changed-in-field"),
                                    QStringLiteral("held-bytes"), QStringLiteral("typed-back"), QStringLiteral("past-bytes"), QStringLiteral("past-bytes-sent"),
                                    QStringLiteral("during-job"), QStringLiteral("typed-before-reply"), QStringLiteral("editors-given-back"),
                                    QStringLiteral("reported"), QStringLiteral("buttons"), QStringLiteral("picks-kept"),
                                    QStringLiteral("picks-other"), QStringLiteral("synced"), QStringLiteral("synced-onto-shown"),
                                    QStringLiteral("picked-as-shown"), QStringLiteral("picked-again"),
                                    QStringLiteral("reads-back"),
                                    QStringLiteral("unregistered-selectors"),
                                    QStringLiteral("refusals-told"), QStringLiteral("pairs"),
                                    QStringLiteral("letters"), QStringLiteral("floats"), QStringLiteral("config"),
                                    QStringLiteral("pressed-while-held"), QStringLiteral("shown-after-save"),
                                    QStringLiteral("row-end-and-escape"), QStringLiteral("tab-roads"),
                                    QStringLiteral("shown-as-sent"),
                                    QStringLiteral("refused-save"), QStringLiteral("keys-into-cells"),
                                    QStringLiteral("keys-into-cells-by-fields"),
                                    QStringLiteral("keys-into-cells-not-by-fields"),
                                    QStringLiteral("keys-into-cells-unmoved"),
                                    QStringLiteral("keys-typed"), QStringLiteral("two-saves"),
                                    QStringLiteral("beyond-reach"), QStringLiteral("beyond-reach-cells"),
                                QStringLiteral("canvas-during-save"),
                                QStringLiteral("moved-saved-again")}) {
            if (steps.value(row.pageClass).contains(step)) {
                handsDone << QStringLiteral("%1 %2").arg(step).arg(steps.value(row.pageClass).value(step));
                handsCompared = handsCompared || steps.value(row.pageClass).value(step) > 0;
            }
        }
        // P5 is the class's only where one of its steps compared something.
        if (!handsDone.isEmpty() && !handsCompared && done.removeAll(QStringLiteral("P5")) > 0)
            held[row.pageClass].insert(QStringLiteral("P5"), QStringLiteral("every step compared nothing: ")
                                                                 + handsDone.join(QStringLiteral(", ")));
        for (QString &property : done) {
            if (property == QLatin1String("P5") && !handsDone.isEmpty())
                property += QStringLiteral("(%1)").arg(handsDone.join(QStringLiteral(", ")));
            if (property == QLatin1String("P6"))
                property += p6Steps(steps.value(row.pageClass));
        }
        std::printf("conformance covered: %s %s%s\n", qPrintable(row.pageClass), qPrintable(done.join(' ')),
                    broken.isEmpty() ? "" : qPrintable(QStringLiteral(" (failed: %1)").arg(broken.join(' '))));
        QMap<QString, QString> why = held.value(row.pageClass);
        const auto notMade = uncompared.value(row.pageClass);
        for (auto step = notMade.cbegin(); step != notMade.cend(); ++step) {
            QStringList reasons;
            for (auto it = step.value().cbegin(); it != step.value().cend(); ++it)
                reasons << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
            QString &text = why[step.key()];
            text += (text.isEmpty() ? QString() : QStringLiteral("; ")) + QStringLiteral("not compared: ")
                    + reasons.join(QStringLiteral("; "));
        }
        for (auto it = why.cbegin(); it != why.cend(); ++it)
            std::printf("conformance held out: %s %s: %s\n", qPrintable(row.pageClass), qPrintable(it.key()),
                        qPrintable(it.value()));
    }
    for (const Exemption &exempt : qAsConst(suite.exemptions))
        std::printf("conformance exempt: %s %s\n", qPrintable(exempt.pageClass), qPrintable(exempt.reason));
    // Guards of the project-row writer no page's road reaches: each stops
    // only a write outside what its page may write, which fails the case
    // as a refusal. Their unit program holds them.
    for (const char *guard :
         {"an identity change (a row's device, channel or zone written anew): no page writes a row's own key columns "
          "but by a renumbering the device reported",
          "the cause cap (a Save's or a deletion's write inside a read's reply or a report): no page saves while it "
          "takes a reply",
          "a thing named without its device (a Save's thing by a row's id alone): every page names its device",
          "a thing of one device's rows alone (ofDevice) over another device's row in its room: no page names a thing "
          "so but the homepage meter, whose one row lists several gateways' meters in its texts and whose entries "
          "are judged one by one (homepage-ticked-over, homepage-renamed-beside)"})
        std::printf("conformance writer guard not tried: %s (tst_projectrowwriter holds it)\n", guard);
    // The DALI dialogs' guard of an address shown but not read.
    std::printf("conformance dali guard not tried: a Save while the address box shows an address not read: each "
                "address the user steps to is read before a Save can go (at once, or when the running job ends; "
                "a failed read leaves no address read), so only a change made by code shows one (tst_dalipages "
                "parameterPaths holds it)\n");
    // The table dialog frame's own guard of a row its opener never filled:
    // no row hands a table dialog such a row.
    std::printf("conformance frame guard not tried: a row a table dialog is handed unfilled (its editors and the "
                "synchronous copy): the openers of the rows fill each row they list, even with one of their row "
                "reads cut, and an empty comment, which may come so, is a row read (tst_tabledialogframe "
                "unreadRowTakesNoEdit holds it)\n");
    // What each of P5's steps judged, over the program's classes.
    for (const QString &step : {QStringLiteral("pressed-while-held"), QStringLiteral("shown-after-save"),
                                QStringLiteral("row-end-and-escape"), QStringLiteral("tab-roads"),
                                QStringLiteral("shown-as-sent"),
                                QStringLiteral("refused-save"), QStringLiteral("keys-into-cells"),
                                QStringLiteral("keys-into-cells-by-fields"),
                                QStringLiteral("keys-into-cells-not-by-fields"),
                                QStringLiteral("keys-into-cells-unmoved"),
                                QStringLiteral("keys-typed"), QStringLiteral("two-saves"),
                                QStringLiteral("beyond-reach"), QStringLiteral("beyond-reach-cells"),
                                QStringLiteral("canvas-during-save"),
                                QStringLiteral("moved-saved-again")}) {
        int classes = 0;
        int judged = 0;
        for (auto it = steps.cbegin(); it != steps.cend(); ++it) {
            const int count = it.value().value(step);
            classes += count > 0 ? 1 : 0;
            judged += count;
        }
        std::printf("conformance P5 %s: %d classes, %d judged\n", qPrintable(step), classes, judged);
    }
    // The roads shown-as-sent left unjudged, and the classes they stand in.
    {
        int classes = 0;
        int roads = 0;
        for (auto it = uncompared.cbegin(); it != uncompared.cend(); ++it) {
            const auto reasons = it.value().value(QStringLiteral("P5 shown as sent"));
            for (auto why = reasons.cbegin(); why != reasons.cend(); ++why)
                roads += why.value();
            classes += reasons.isEmpty() ? 0 : 1;
        }
        std::printf("conformance P5 shown-as-sent not compared: %d classes, %d roads\n", classes, roads);
    }
    for (const QString &property : order) {
        int classes = 0;
        for (auto it = comparedBy.cbegin(); it != comparedBy.cend(); ++it)
            classes += it.value().value(property) > 0 ? 1 : 0;
        std::printf("conformance %s: %d classes, %d records, %d cases\n", qPrintable(property), classes,
                    records.value(property), cases.value(property));
    }
    std::fflush(stdout);
    PageFixture::waitOnEvents(nullptr);
}

const Row &Runner::rowNamed(const QString &name) const
{
    for (const Row &row : suite.rows) {
        if (row.pageClass == name)
            return row;
    }
    qFatal("no row %s", qPrintable(name));
}

const Row &Runner::rowOfCase(const QString &property)
{
    QFETCH(QString, page);
    pendingClass = page;
    pending = property;
    return rowNamed(page);
}

void Runner::addSaveCases(const char *what, const std::function<bool(const Row &row, int save)> &taken)
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("save");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.saves.size(); ++i) {
            if (taken(row, i))
                QTest::addRow("%s %s %s", qPrintable(row.pageClass), qPrintable(saveTag(row, i)), what)
                    << row.pageClass << i;
        }
    }
}

void Runner::onSaveCase(const QString &property, const QString &check,
                        const std::function<void(const Row &row, const Save &pressed, const QString &step)> &step)
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    const Row *row = nullptr;
    const Save &pressed = saveOfCase(property, row);
    if (checks(row->pageClass, check, pressed.group))
        step(*row, pressed, check + QStringLiteral(" of ") + pressed.group);
}

const Save &Runner::saveOfCase(const QString &property, const Row *&row)
{
    QFETCH(QString, page);
    QFETCH(int, save);
    row = &rowNamed(page);
    const Save &pressed = row->saves.at(save);
    caseSave = qMakePair(saveTag(*row, save), pressed.group);
    pendingClass = page;
    pending = property;
    return pressed;
}

namespace {

// The window a device page stands in, as a tab of its own: it goes with the page.
const char *const tabHostName = "conformanceTabHost";

// A device page stands in a tab of a device window, current, in the scroll
// area that window gives it; a dialog a page opens is a window of its own.
void showAsTheProgramDoes(MyDialog *page, const QString &pageClass, bool inTab)
{
    if (!inTab) {
        page->resize(1200, 900);
        page->show();
        return;
    }
    auto *host = new QMainWindow;
    host->setObjectName(QLatin1String(tabHostName));
    auto *tabs = new QTabWidget(host);
    host->setCentralWidget(tabs);
    PageTabs::setUp(host, tabs);
    tabs->setCurrentIndex(tabs->addTab(PageTabs::scrollAreaFor(page, host), pageClass));
    host->resize(1280, 960);
    host->show();
}

} // namespace

void ClosePage::operator()(MyDialog *page) const
{
    // Hidden first, as a closed window is before it goes: a field that
    // held the focus finishes its editing while the page is still whole.
    QWidget *host = page->window();
    host->hide();
    emit busSocket.threadStop();
    delete page;
    if (host != page && host->objectName() == QLatin1String(tabHostName))
        delete host;
}

OpenPage Runner::open(const Row &row, uchar deviceNumber)
{
    if (row.beforeOpen)
        row.beforeOpen();
    OpenPage page(row.make ? row.make() : PageRegistry::create(row.pageClass, nullptr));
    page->setDeviceContext(1, deviceNumber, row.type, QStringLiteral("1-%1-X").arg(deviceNumber), QStringLiteral("X"),
                           QString());
    if (!otherDevices.isEmpty()) {
        // The page's device and the others of its kind, as a search lists them.
        workDatabase.execDML(QStringLiteral("delete from tbl_online"));
        QVector<uchar> listed = QVector<uchar>{2} + otherDevices;
        if (!listed.contains(deviceNumber))
            listed << deviceNumber;
        for (const uchar number : qAsConst(listed))
            workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark)"
                                                " values(1,1,%1,%2,'1-%1-X','X','')")
                                     .arg(number)
                                     .arg(row.type));
        page->updateDeviceList();
    }
    showAsTheProgramDoes(page.get(), row.pageClass, P6::isTabPage(row));
    if (row.opened) {
        row.opened(page.get());
        PageFixture::waitIdle(page.get());
    }
    return page;
}

OpenPage Runner::begin(const Row &row, Pattern pattern, Opening opening, bool apart, QStringList *said)
{
    device = std::make_unique<HarnessDevice>(row);
    device->answerAlsoAs(otherDevices);
    device->distinguish(apart);
    device->reset(pattern);
    OpenPage page = open(row);
    if (opening == Opening::Read && !readAll(page.get(), row, said))
        page.reset();
    return page;
}

bool Runner::clickRead(MyDialog *page, const Read &read)
{
    if (read.beforeClick)
        read.beforeClick(page);
    QPushButton *reader = PageFixture::button(page, read.group, read.button);
    if (!reader)
        return false;
    reader->click();
    return PageFixture::waitIdle(page);
}

bool Runner::readAll(MyDialog *page, const Row &row, QStringList *said)
{
    QSignalSpy spy(page, &MyDialog::signalsMessage);
    page->refresh();
    if (!PageFixture::waitIdle(page))
        return false;
    for (const Read &read : row.reads) {
        if (!read.button.isEmpty() && !clickRead(page, read))
            return false;
    }
    if (said)
        *said = PageFixture::messages(spy);
    return true;
}

QPushButton *Parts::saveButton(QWidget *page, const Save &save)
{
    QPushButton *button = PageFixture::button(page, save.group, save.button);
    // A group titled by the key it shows (a schedule's number): the button
    // where its values are edited.
    for (QPushButton *found : !button && save.editedIn && save.editedIn(page)
                                  ? save.editedIn(page)->findChildren<QPushButton *>()
                                  : QList<QPushButton *>()) {
        if (!button && found->text() == save.button)
            button = found;
    }
    if (save.buttonIndex > 0) {
        QGroupBox *box = PageFixture::group(page, save.group);
        int place = 0;
        button = nullptr;
        for (QPushButton *found : box ? box->findChildren<QPushButton *>() : QList<QPushButton *>()) {
            if (found->text() == save.button && place++ == save.buttonIndex)
                button = found;
        }
        // One button per item, each in a group of its own of that title.
        if (!button)
            button = buttonsLike(page, save.group, save.button).value(save.buttonIndex);
    }
    // Outside: the last of that text, a shown one standing in no group first
    // (a dialog with a Save in a group, another under its table and a
    // hidden one of an embedded editor).
    int best = -1;
    for (QPushButton *found : save.buttonOutside ? page->findChildren<QPushButton *>() : QList<QPushButton *>()) {
        const int rank = (shownOn(found, page) ? 2 : 0) + (groupOf(found).isEmpty() ? 1 : 0);
        if (found->text() != save.button || rank < best)
            continue;
        button = found;
        best = rank;
    }
    return button;
}

void Parts::answerWhileSaving(QTimer &poll, const Save &save)
{
    if (!save.answer)
        return;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, &save] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && save.answer(modal))
            poll.stop();
    });
    poll.start(10);
}

QList<HarnessDevice::Sent> Runner::press(MyDialog *page, const Save &save, QStringList *said,
                                         const std::function<void()> &during)
{
    if (save.before)
        save.before(page);
    // A job the page started on its own (a status poll) ends first.
    PageFixture::waitIdle(page);
    device->clear();
    QSignalSpy spy(page, &MyDialog::signalsMessage);
    QPushButton *button = Parts::saveButton(page, save);
    if (!button) {
        if (said)
            *said = QStringList{QStringLiteral("no button %1 in %2").arg(save.button, save.group)};
        return {};
    }
    // A dialog the Save opens is answered once it runs; polled, since it
    // runs modally inside the click.
    QTimer poll;
    Parts::answerWhileSaving(poll, save);
    button->click();
    if (during)
        during();
    PageFixture::waitIdle(page);
    poll.stop();
    if (said)
        *said = PageFixture::messages(spy);
    return device->writes();
}

QStringList Runner::expected(const Save &save) const
{
    QStringList out;
    for (const Write &write : save.writes) {
        if (write.asked)
            continue;
        out << QString::asprintf("%04X ", write.operation) + QString::fromLatin1(device->expectedWrite(write).toHex(' '));
    }
    return out;
}

QStringList Runner::expected(const Row &of, const Save &save, int row) const
{
    QStringList out;
    for (const Write &write : save.writes) {
        if (write.asked)
            continue;
        Write item = write;
        const Read *list = write.mirrors >= 0 && write.mirrors < of.reads.size() ? &of.reads.at(write.mirrors) : nullptr;
        // Only a write of one item (a whole list goes out as read).
        if (list && list->countOffset >= 0 && write.from >= list->first && write.to >= 0
            && write.to - write.from <= list->itemSize && row > 0) {
            int left = row;
            for (int page = write.mirrors; page < of.reads.size(); ++page) {
                const Read &at = of.reads.at(page);
                if (page > write.mirrors && (!at.listPage || at.operation != list->operation))
                    break;
                const QByteArray record = device->record(page);
                const int carried = record.size() > at.first ? (record.size() - at.first) / at.itemSize : 0;
                const int count = qMin(carried, record.size() > at.countOffset ? int(uchar(record.at(at.countOffset))) : 0);
                if (left < count) {
                    const int shift = left * at.itemSize + (at.first - list->first);
                    item.mirrors = page;
                    item.from += shift;
                    if (item.to >= 0)
                        item.to += shift;
                    break;
                }
                left -= count;
            }
        }
        out << QString::asprintf("%04X ", item.operation) + QString::fromLatin1(device->expectedWrite(item).toHex(' '));
    }
    return out;
}

QStringList Runner::asText(const QList<HarnessDevice::Sent> &sent)
{
    QStringList out;
    for (const HarnessDevice::Sent &one : sent)
        out << (one.device == 2 ? QString() : QString::asprintf("to 1-%d ", one.device))
                   + QString::asprintf("%04X ", one.operation) + QString::fromLatin1(one.content.toHex(' '));
    return out;
}

void Runner::everyClassIsARowOrExempt()
{
    // A class named twice would hide one of its rows.
    QSet<QString> named;
    for (const Row &row : qAsConst(suite.rows)) {
        QVERIFY2(!named.contains(row.pageClass), qPrintable(row.pageClass));
        named << row.pageClass;
        if (row.make)
            continue;
        QVERIFY2(PageRegistry::has(row.pageClass), qPrintable(row.pageClass));
        QVERIFY2(TabSets::pageClasses().contains(row.pageClass), qPrintable(row.pageClass));
    }
    for (const Exemption &exempt : qAsConst(suite.exemptions)) {
        QVERIFY2(!named.contains(exempt.pageClass), qPrintable(exempt.pageClass));
        QVERIFY(!exempt.reason.isEmpty());
        named << exempt.pageClass;
    }
}

Spoil Runner::cutFailing(const Read &read)
{
    // Cut by one, or to nothing where a text may come that short; a read that
    // may come empty gets garbage for its status, or else is answered only
    // by another device (no cut fails it).
    if (read.shortest < 0 || read.length - 1 < read.shortest)
        return Spoil::CutByOne;
    return read.shortest > 0 ? Spoil::CutToNothing : read.lead.isEmpty() ? Spoil::OnlyForeign : Spoil::Garbage;
}

int run(int argc, char **argv, Suite suite)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Runner runner(std::move(suite));
    const HangWatch watch;
    if (std::any_of(argv, argv + argc, [](const char *arg) { return qstrcmp(arg, "-datatags") == 0; })) {
        runner.prepareForCaseLists();
        // The list printed, QTest ends the program from inside qExec: the
        // database closes before the connections it was opened on go.
        std::atexit([] { workDatabase.close(); });
    }
    return QTest::qExec(&runner, argc, argv);
}

} // namespace Conformance
