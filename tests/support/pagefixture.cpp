/*
 * Drives pages and dialogs in tests as a person would: it sends keys and clicks to widgets, waits
 * for the jobs they start, and reads back what was shown, asked or stored. A test calls prepare()
 * first, then startGeneralDevice() if it needs a device, and stopDevice() at the end. waitIdle()
 * links an input to its check, since most inputs only start work that goes on in the event loop.
 * It relies on HeldPage to notice a page that goes away meanwhile, and on the check given to
 * waitOnEvents(), which is shared by the whole process.
 */
#include "pagefixture.h"

#include "block.h"
#include "busvaluetypes.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "settings.h"
#include "mydialog.h"
#include "mymainwindow.h"
#include "broadcastsocket.h"
#include "simdevice.h"
#include "testenv.h"
#include "userprompt.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScroller>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>

QString PageFixture::prepare()
{
    const QString home = TestEnv::isolate();
    // Registered by name so that the type can travel through queued connections and be recorded by
    // a QSignalSpy.
    qRegisterMetaType<InfoAudioType>("InfoAudioType");
    buildGlobalPalettes();
    // The folder the program works in, with the location list its start
    // writes beside the working database.
    if (appDirPath.isEmpty())
        appDirPath = home;
    TestEnv::openProgramDatabase();
    copyFile(QStringLiteral(":/myFiles/database/location.db"), appDirPath + QStringLiteral("/database/location.db"),
             true);
    return home;
}

// Writes each room as an update or an insert, so naming a room twice renames its one row. It stops
// at the first write that fails, and the rooms before it stay written.
bool PageFixture::nameRooms(const QList<QPair<int, QString>> &rooms)
{
    for (const auto &room : rooms) {
        QSqlQuery held = workDatabase.execQuery(QStringLiteral("select count(*) from tbl_project_room where room_id=?"),
                                                {room.first});
        const bool there = held.next() && held.value(0).toInt() > 0;
        // The select is ended here so that no read statement is still open when the row is
        // written.
        held.finish();
        const bool written = there ? workDatabase.execDML(QStringLiteral("update tbl_project_room set room_name=? "
                                                                         "where room_id=?"),
                                                          {room.second, room.first})
                                   : workDatabase.execDML(QStringLiteral("insert into tbl_project_room(room_id,"
                                                                         "display_type,icon_name,room_name) "
                                                                         "values(?,0,'',?)"),
                                                          {room.first, room.second});
        if (!written)
            return false;
    }
    return true;
}

// Leaves just the named rooms and room 0, which is kept without being named: for rooms 3 and 7 the
// delete spares 0, 3 and 7. The ids are printed integers, so they can be joined into the statement
// without quoting.
bool PageFixture::projectRooms(const QList<QPair<int, QString>> &rooms)
{
    if (!nameRooms(rooms))
        return false;
    QStringList named{QStringLiteral("0")};
    for (const auto &room : rooms)
        named << QString::number(room.first);
    return workDatabase.execDML(QStringLiteral("delete from tbl_project_room where room_id not in (%1)")
                                    .arg(named.join(QLatin1Char(','))));
}

// The device is made only once the bus is open; on false the caller's pointer is left as it was.
// Without a firmware, no reply to 0xEFFD is set here.
bool PageFixture::startGeneralDevice(SimDevice *&device, QObject *owner, quint16 type, const QByteArray &firmware,
                                     const QByteArray &comment)
{
    const QHostAddress address(QStringLiteral("127.0.0.2"));
    if (!TestEnv::openLoopbackBus(address.toString()))
        return false;
    device = new SimDevice(address, TestEnv::busPort(), 1, 2, type, owner);
    if (!firmware.isEmpty())
        device->setReply(0xEFFD, firmware);
    device->setReply(0x000E, comment);
    device->setReply(0xF003, QByteArray::fromHex("0102030405060708"));
    return true;
}

// Can be called twice, because the caller's pointer is set to null. Deleting the device also takes
// it off its owner's list of children, so the owner does not delete it again.
void PageFixture::stopDevice(SimDevice *&device)
{
    delete device;
    device = nullptr;
    busSocket.closeSockets();
}

namespace {

// While this is empty waitIdle() polls with short sleeps. Once it is set, every later wait in the
// process runs on events, until waitOnEvents() is given an empty function.
std::function<bool()> quietDevices;

// While waitIdle waits on events for a job, the windows' repaints wait too:
// each change the job makes would repaint a whole table again. They are
// asked again, once, when it has ended, so what is shown is painted.
class PaintsDeferred : public QObject
{
public:
    PaintsDeferred() { qApp->installEventFilter(this); }
    ~PaintsDeferred() override
    {
        qApp->removeEventFilter(this);
        // Windows are held by QPointer since a job may delete one before this runs. The requests
        // are posted, not sent, so the painting happens at the next round of events.
        for (const QPointer<QWidget> &window : qAsConst(windows)) {
            if (window)
                QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        }
    }
    // As a filter on the application it sees an event before its target does, and returning true
    // drops it. A window is noted once, so three dropped requests give one repaint.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::UpdateRequest || !object->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(object);
        if (!windows.contains(window))
            windows << window;
        return true;
    }

private:
    QVector<QPointer<QWidget>> windows;
};

} // namespace

void PageFixture::waitOnEvents(std::function<bool()> quiet)
{
    quietDevices = std::move(quiet);
}

// Waits for exactly one held request, so that the stop meets a job in the middle of its exchange.
// If that does not come within five seconds the result is false, with the page not stopped and the
// hold still set.
bool PageFixture::stopWhileHeld(MyDialog *page, SimDevice *device)
{
    if (!QTest::qWaitFor([device] { return device->heldCount() == 1; }, 5000))
        return false;
    page->stopByUser();
    device->dropHeld();
    device->setHoldWhen(nullptr);
    return waitIdle(page);
}

// Returns an empty text when all went as it should, else the deviations joined by "; ". The caller
// has started the save and told the device to hold its request. The dialog must refuse the close
// without a question, then go by itself once the request is released, with one request of this
// operation counted in all.
QString PageFixture::closedDuringItsSave(MyDialog &dialog, SimDevice &device, quint16 operation)
{
    if (!QTest::qWaitFor([&] { return device.requestCount(operation) > 0; }, 5000))
        return QStringLiteral("the save sent no request to hold");
    // Questions asked earlier in the test are counted here, so only new ones are reported.
    const int asked = UserPrompt::asked().size();
    QStringList out;
    if (dialog.close())
        out << QStringLiteral("closed at once");
    if (UserPrompt::asked().size() != asked)
        out << QStringLiteral("asked \"%1\" over the save").arg(UserPrompt::asked().last().text);
    device.releaseHeld();
    if (!QTest::qWaitFor([&] { return !dialog.isVisible(); }, 10000))
        out << QStringLiteral("still open after the save");
    else if (UserPrompt::asked().size() != asked)
        out << QStringLiteral("asked \"%1\"").arg(UserPrompt::asked().last().text);
    if (device.requestCount(operation) != 1)
        out << QStringLiteral("%1 requests sent").arg(device.requestCount(operation));
    return out.join(QStringLiteral("; "));
}

// What a HeldPage watches, held by shared pointer so that its copies see the same flag.
struct PageFixture::HeldPage::State
{
    QPointer<MyDialog> page;
    // Each tab widget above the page and its tab (the widget it stacks) that holds the page.
    QList<QPair<QPointer<QTabWidget>, QPointer<QWidget>>> tabs;
    bool going = false;
    QList<QMetaObject::Connection> watched;

    // The connections capture a bare pointer to this State, so they must end with it, or a widget
    // destroyed later would write into freed memory.
    ~State()
    {
        for (const QMetaObject::Connection &one : qAsConst(watched))
            QObject::disconnect(one);
    }
};

PageFixture::HeldPage::HeldPage(MyDialog *page)
    : state(std::make_shared<State>())
{
    state->page = page;
    if (!page)
        return;
    // The lambdas take the bare pointer because a captured shared pointer would keep the State
    // alive for as long as the connections that its own destructor is to end.
    State *held = state.get();
    QWidget *below = nullptr;
    // Climbs from the page to its window with below one step behind, so each tab widget on the way
    // is noted, nested ones too. A page that is itself the tab needs no climb in the inner loop.
    for (QWidget *widget = page; widget; widget = widget->parentWidget()) {
        auto *tabs = qobject_cast<QTabWidget *>(widget);
        if (tabs && below && qobject_cast<QStackedWidget *>(below)) {
            // below is the tab widget's stack: the tab is the stack's child on the way up.
            QWidget *tab = page;
            while (tab->parentWidget() != below)
                tab = tab->parentWidget();
            held->tabs << qMakePair(QPointer<QTabWidget>(tabs), QPointer<QWidget>(tab));
        }
        // The page itself needs no connection, since its QPointer turns null when it goes.
        if (widget != page)
            held->watched << QObject::connect(widget, &QObject::destroyed, [held] { held->going = true; });
        below = widget;
    }
}

// A tab taken out of a QTabWidget is not deleted by it, so live pointers are not enough: the tab
// must still have an index there.
bool PageFixture::HeldPage::whole() const
{
    if (state->going || !state->page)
        return false;
    for (const auto &tab : qAsConst(state->tabs)) {
        if (!tab.first || !tab.second || tab.first->indexOf(tab.second) < 0)
            return false;
    }
    return true;
}

MyDialog *PageFixture::HeldPage::get() const
{
    return whole() ? state->page.data() : nullptr;
}

// A page whose tab was removed stays a child of the tab widget's stack, so findChildren() still
// returns it; whole() keeps it out of the list.
QList<PageFixture::HeldPage> PageFixture::pagesOf(QWidget *window)
{
    QList<HeldPage> pages;
    if (!window)
        return pages;
    for (MyDialog *page : window->findChildren<MyDialog *>()) {
        HeldPage held(page);
        if (held.whole())
            pages << held;
    }
    return pages;
}

// The pages are listed once, and waiting for one may take another away, so get() asks again before
// each wait. Results are dropped here: a caller that must know of a timeout uses waitIdle()
// itself.
void PageFixture::waitIdleAll(QWidget *window)
{
    for (const HeldPage &page : pagesOf(window)) {
        if (MyDialog *whole = page.get())
            waitIdle(whole);
    }
}

// The window is found through a dynamic property of the page. A page that is null, lacks the
// property or holds another kind of object there gives null.
MyMainWindow *PageFixture::hostedWindow(const MyDialog *page)
{
    return page ? qobject_cast<MyMainWindow *>(page->property("hostedWindow").value<QObject *>()) : nullptr;
}

// A job of the hosted window counts as the page's own, so a wait on the page covers both. The page
// must not be null.
bool PageFixture::jobRuns(const MyDialog *page)
{
    const MyMainWindow *window = hostedWindow(page);
    return page->isThreadRunning() || (window && window->isThreadRunning());
}

// True when no job runs or the page has gone, false after 60 seconds. Without a quiet check it
// sleeps in short steps; with one it blocks on events and also ends a reply wait on the bus that
// has nothing left to wait for.
bool PageFixture::waitIdle(MyDialog *page)
{
    // The page's job may end by taking it away: from then on it is not asked.
    const HeldPage held(page);
    // A wait is ended only after it stayed quiet over several rounds of
    // events, so a request still queued or a reply on its way gets through.
    constexpr qint64 quietMs = 25;
    QElapsedTimer clock;
    clock.start();
    int quietWait = 0;
    qint64 quietSince = 0;
    // Waiting on events, a look is taken at least this often.
    QTimer tick;
    if (quietDevices)
        tick.start(5);
    std::unique_ptr<PaintsDeferred> deferred;
    if (quietDevices)
        deferred = std::make_unique<PaintsDeferred>();
    // A job that ends may leave a queued follow-up (a change made while it
    // ran), which starts when events are processed: idle is when none does.
    while (clock.elapsed() < 60000) {
        if (!held.whole())
            return true;
        if (!jobRuns(page)) {
            // The deferred repaints are released first, so that the round of events below paints
            // the final state. If that round starts another job, the loop goes on without
            // deferring.
            deferred.reset();
            QCoreApplication::processEvents();
            if (!held.whole() || !jobRuns(page))
                return true;
        }
        if (quietDevices) {
            // The value tells one reply wait from the next, and 0 means none. A new value, or
            // devices that are not quiet, starts the count again: a wait first seen quiet at 100
            // ms and unchanged at 125 ms is ended.
            const int wait = busSocket.replyWaitRunning();
            if (wait == 0 || !quietDevices()) {
                quietWait = 0;
            } else if (wait != quietWait) {
                quietWait = wait;
                quietSince = clock.elapsed();
            } else if (clock.elapsed() - quietSince >= quietMs) {
                busSocket.endReplyWait(wait);
                quietWait = 0;
            }
            // As QTest::qWait does, less its sleep.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // processEvents() does not carry out deleteLater(), so without this a page deleted
            // that way would still look whole.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }
        QTest::qWait(5);
    }
    return false;
}

// Takes the first argument of each recorded emission, so the spied signal must have one.
QStringList PageFixture::messages(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &args : spy)
        texts << args.at(0).toString();
    return texts;
}

// The same button and path answer each question until another responder is set or the responder is
// cleared.
void PageFixture::answerAll(int button, const QString &path)
{
    UserPrompt::setResponder([button, path](const UserPrompt::Request &) {
        UserPrompt::Answer answer;
        answer.button = QMessageBox::StandardButton(button);
        answer.path = path;
        return answer;
    });
}

// Covers the whole list UserPrompt keeps; to see only new questions, note its size beforehand as
// closedDuringItsSave() does.
QStringList PageFixture::askedTexts()
{
    QStringList texts;
    for (const UserPrompt::Request &request : UserPrompt::asked())
        texts << request.text;
    return texts;
}

// Fills the text up to 20 bytes with 0xFF: "Hall" gets 16 of them. The text must not be longer
// than 20 bytes.
QByteArray PageFixture::deviceText(const QByteArray &text)
{
    return text + QByteArray(20 - text.size(), char(0xFF));
}

// A cell without an item reads as an empty text, so that list positions match row numbers.
QStringList PageFixture::column(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// The first row sets the number of columns, so no later row should be longer. An empty list gives
// a table without rows or columns. The table owns its items.
std::unique_ptr<QTableWidget> PageFixture::sourceTable(const QList<QStringList> &rows)
{
    auto table = std::make_unique<QTableWidget>(0, rows.value(0).size());
    for (const QStringList &cells : rows) {
        const int row = table->rowCount();
        table->insertRow(row);
        for (int c = 0; c < cells.size(); ++c)
            table->setItem(row, c, new QTableWidgetItem(cells.at(c)));
    }
    return table;
}

// Reads items only: text still in an open cell editor is not seen before the editor writes it
// back.
QList<QStringList> PageFixture::rows(const QTableWidget *table)
{
    QList<QStringList> all;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList texts;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            texts << (item ? item->text() : QString());
        }
        all << texts;
    }
    return all;
}

QGroupBox *PageFixture::group(QWidget *page, const QString &title)
{
    // Pages keep a group per record form under one title, and show only the
    // device's: the one not hidden, else the first.
    QGroupBox *first = nullptr;
    for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
        if (box->title() != title)
            continue;
        // isHidden() is used, not isVisible(), so a group counts even while the page around it is
        // not shown.
        if (!box->isHidden())
            return box;
        if (!first)
            first = box;
    }
    return first;
}

bool PageFixture::labelled(QWidget *box, const QString &text)
{
    for (QLabel *label : box->findChildren<QLabel *>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

// Finds the grid that holds the widget and looks in the first column after its span: a widget in
// column 1 spanning two columns has its label in column 3. An empty cell or another kind of widget
// there gives null.
QLabel *PageFixture::labelBeside(QWidget *widget)
{
    QGridLayout *grid = nullptr;
    int index = -1;
    for (QGridLayout *one : widget->parentWidget() ? widget->parentWidget()->findChildren<QGridLayout *>()
                                                   : QList<QGridLayout *>()) {
        index = one->indexOf(widget);
        if (index >= 0) {
            grid = one;
            break;
        }
    }
    if (!grid)
        return nullptr;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    QLayoutItem *item = grid->itemAtPosition(row, column + columnSpan);
    return item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
}

// The group that group() chooses is searched first, even if hidden; after it come the other groups
// of that title that are not hidden. Null when none has the button.
QPushButton *PageFixture::button(QWidget *page, const QString &title, const QString &text)
{
    QGroupBox *box = group(page, title);
    for (QPushButton *found : box ? box->findChildren<QPushButton *>() : QList<QPushButton *>()) {
        if (found->text() == text)
            return found;
    }
    // A form of untitled groups (an item each): the first shown one holding the button.
    for (QGroupBox *other : page->findChildren<QGroupBox *>()) {
        if (other == box || other->title() != title || other->isHidden())
            continue;
        for (QPushButton *found : other->findChildren<QPushButton *>()) {
            if (found->text() == text)
                return found;
        }
    }
    return nullptr;
}

// Searches all levels below the group, so the inner line edit of a spin box is among the results.
// No such group gives an empty list.
QList<QLineEdit *> PageFixture::edits(QWidget *page, const QString &title)
{
    QGroupBox *box = group(page, title);
    return box ? box->findChildren<QLineEdit *>() : QList<QLineEdit *>();
}

const QStringList &PageFixture::closeRoads()
{
    static const QStringList roads{QStringLiteral("Escape"), QStringLiteral("Exit"), QStringLiteral("window close")};
    return roads;
}

// True means the road was taken, not that the dialog closed. Only "Exit" can fail, when no visible
// button has that text; a road that is neither Escape nor Exit closes the window.
bool PageFixture::closeBy(QWidget *dialog, const QString &road)
{
    if (road == QLatin1String("Escape")) {
        const int asked = UserPrompt::asked().size();
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && dialog->isAncestorOf(focus) ? focus : dialog, Qt::Key_Escape);
        QApplication::processEvents();
        // An open editor or popup may have used up the first Escape. A second goes to the dialog
        // itself, unless the first led to a question, which would otherwise be asked twice.
        if (dialog->isVisible() && UserPrompt::asked().size() == asked)
            QTest::keyClick(dialog, Qt::Key_Escape);
        return true;
    }
    if (road == QLatin1String("Exit")) {
        for (QPushButton *exit : dialog->findChildren<QPushButton *>()) {
            if (exit->isVisible() && exit->text() == QLatin1String("Exit")) {
                exit->click();
                return true;
            }
        }
        return false;
    }
    dialog->close();
    return true;
}

namespace {

// The point is in viewport coordinates and holds only until the table scrolls again, so it is
// taken right before the click.
QPoint cellCentre(QTableWidget *table, int row, int column)
{
    // The drag-scrolling gesture swallows the presses of synthetic clicks
    // (it replays only the window system's own): the clicks here are taps.
    QScroller::ungrabGesture(table->viewport());
    const QModelIndex index = table->model()->index(row, column);
    table->scrollTo(index);
    return table->visualRect(index).center();
}

} // namespace

// Expects the table to place its editor as a cell widget, which may happen some events after the
// double-click. Null when no line edit appears within ten seconds.
QLineEdit *PageFixture::openCellEditor(QTableWidget *table, int row, int column)
{
    const QPoint point = cellCentre(table, row, column);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QLineEdit *editor = nullptr;
    QTest::qWaitFor([&] {
        editor = qobject_cast<QLineEdit *>(table->cellWidget(row, column));
        return editor != nullptr;
    }, 10000);
    if (editor)
        editor->setFocus();
    return editor;
}

// Lists only fields that hold something, so a cleared form gives an empty list. An unticked box
// and a combo on its first item count as empty; a combo in field 3 on a later item "Hall" gives
// "field 3: Hall".
QStringList PageFixture::valuesShown(const Block &block)
{
    QStringList shown;
    for (int i = 0; i < block.fieldCount(); ++i) {
        QWidget *widget = block.widget(i);
        QString value;
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            value = edit->text();
        else if (auto *box = qobject_cast<QAbstractButton *>(widget))
            value = box->isChecked() ? QStringLiteral("ticked") : QString();
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            value = combo->currentIndex() > 0 ? combo->currentText() : QString();
        if (!value.isEmpty())
            shown << QStringLiteral("field %1: %2").arg(i).arg(value);
    }
    return shown;
}

void PageFixture::typeInto(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    // A control character has no key: the person pastes such a text.
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isPrint(); })) {
        // This replaces what the clipboard held. Surrogate halves are not printable either, so a
        // text with characters beyond the basic plane is pasted whole.
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    // The old text goes by a key of its own; for an empty text this key is the whole input.
    if (text.isEmpty() || edit->hasSelectedText())
        QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar c : text) {
        // QTest knows keys of ASCII only; another character comes as the
        // text of a key press, as an input method sends it.
        if (c.unicode() < 0x80) {
            QTest::keyClick(edit, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

// Aims at the indicator because a check box stretched wider than its text ignores clicks on the
// empty part. The fixed point serves when the style gives no valid rectangle.
void PageFixture::clickBox(QAbstractButton *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const bool radio = qobject_cast<QRadioButton *>(box);
    const QRect indicator = box->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.isValid() ? indicator.center() : QPoint(4, 4));
}

// If several visible buttons carry the text, the last one found is clicked. The result tells
// whether there was one, not what the click did.
bool PageFixture::clickShown(QWidget *window, const QString &text)
{
    QPushButton *shown = nullptr;
    for (QPushButton *found : window->findChildren<QPushButton *>()) {
        if (found->text() == text && found->isVisible())
            shown = found;
    }
    if (shown)
        QTest::mouseClick(shown, Qt::LeftButton);
    return shown;
}

void PageFixture::pick(QComboBox *combo, int index)
{
    // The popup opened with the keyboard, the item highlighted with the
    // arrows and taken with Return: the pick goes straight there, also to
    // the item already shown.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView *view = combo->view();
    // No popup opened, so the keys go to the combo itself. It then passes through the items in
    // between, which the popup's road avoids.
    if (!view->isVisible()) {
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        return;
    }
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
}

// The sign gives the direction: -3 presses Down three times.
void PageFixture::step(QWidget *editor, int steps)
{
    editor->setFocus();
    for (int i = 0; i < qAbs(steps); ++i)
        QTest::keyClick(editor, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
}

// Starts from the slider's minimum and ends when the value is reached or a key changes nothing.
// The last step may pass the target: with steps of 5, a target of 12 ends at 15.
void PageFixture::slideTo(QAbstractSlider *slider, int value)
{
    QTest::keyClick(slider, Qt::Key_Home);
    // Up to value, or as far as the slider lets the keys go.
    for (int last = slider->value() - 1; slider->value() < value && slider->value() != last;) {
        last = slider->value();
        QTest::keyClick(slider, Qt::Key_Up);
    }
}

// A '\b' in keys presses Backspace: "\b\b7" turns "120" into "17". The keys must be ASCII, as each
// is cut down to one char.
void PageFixture::typeAtEnd(QLineEdit *edit, const QString &keys)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    for (const QChar c : keys) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClick(edit, char(c.unicode()));
    }
}

namespace {

// A person's key on a widget with the focus, its window active, or (key 0)
// a wheel turn up or down over it.
void pressWidget(QWidget *widget, Qt::Key key, bool up)
{
    // A widget gets the focus only in the active window, so the window is made active first.
    QApplication::setActiveWindow(widget->window());
    widget->setFocus();
    if (key) {
        QTest::keyClick(widget, key);
        return;
    }
    const QPoint at = widget->rect().center();
    QWheelEvent turn(at, widget->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &turn);
}

} // namespace

// With key 0 the wheel turns towards the end the slider stands at. At the maximum, normal controls
// give up (true != false) and inverted ones down (true != true). A value short of the maximum is
// treated like the minimum.
void PageFixture::pressSlider(QAbstractSlider *slider, Qt::Key key)
{
    // A scroll bar's controls are inverted: the wheel turned up steps it down.
    pressWidget(slider, key, (slider->value() == slider->maximum()) != slider->invertedControls());
}

// The wheel turns up here whatever the value, so with key 0 a spin box is pushed towards its
// maximum only.
void PageFixture::pressSpin(QAbstractSpinBox *spin, Qt::Key key)
{
    pressWidget(spin, key, true);
}

// Name and key pairs for test rows. The last one has key 0, which pressSlider() and pressSpin()
// take as the wheel.
QList<QPair<const char *, Qt::Key>> PageFixture::keysPastEnd(bool maximum)
{
    if (maximum)
        return {{"Right", Qt::Key_Right}, {"Up", Qt::Key_Up}, {"PageUp", Qt::Key_PageUp}, {"End", Qt::Key_End},
                {"wheel", Qt::Key(0)}};
    return {{"Left", Qt::Key_Left}, {"Down", Qt::Key_Down}, {"PageDown", Qt::Key_PageDown}, {"Home", Qt::Key_Home},
            {"wheel", Qt::Key(0)}};
}

// Reads the number from the shown text, so the spin box must have no prefix or suffix. An
// overshoot downwards is corrected upwards: with steps of 5, going from 20 to 12 passes 15 and 10
// and ends at 15. The limit of 1000 presses ends the try for a value out of reach.
void PageFixture::stepTo(QAbstractSpinBox *spin, int value)
{
    const auto now = [spin] { return spin->text().toInt(); };
    for (int tries = 0; now() > value && tries < 1000; ++tries)
        QTest::keyClick(spin, Qt::Key_Down);
    for (int tries = 0; now() < value && tries < 1000; ++tries)
        QTest::keyClick(spin, Qt::Key_Up);
}

// Leaves the editor open and the text uncommitted, for tests that look at the editor or choose how
// it ends.
QLineEdit *PageFixture::typeIntoCell(QTableWidget *table, int row, int column, const QString &text)
{
    QLineEdit *editor = openCellEditor(table, row, column);
    if (!editor)
        return nullptr;
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    return editor;
}

// Commits with Return and waits for the table to take the editor away. The text must not be empty:
// no key would then replace the selected old text.
bool PageFixture::retypeCell(QTableWidget *table, int row, int column, const QString &text)
{
    QLineEdit *editor = openCellEditor(table, row, column);
    if (!editor)
        return false;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    return QTest::qWaitFor([&] { return table->cellWidget(row, column) == nullptr; }, 10000);
}

void PageFixture::clickCell(QTableWidget *table, int row, int column)
{
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(table, row, column));
}

// The position allows for horizontal scrolling, but unlike cellCentre() nothing scrolls the column
// into view first.
void PageFixture::clickHeader(QTableWidget *table, int column)
{
    QHeaderView *header = table->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                             header->height() / 2));
}

// Answers each question with Ok and returns all that UserPrompt lists as asked. Clearing the
// responder at the end also ends one set earlier by answerAll().
QStringList PageFixture::pressHeader(QTableWidget *table, int column, int presses)
{
    UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Ok, {}}; });
    for (int press = 0; press < presses; ++press) {
        clickHeader(table, column);
        QApplication::processEvents();
    }
    QStringList said;
    for (const UserPrompt::Request &request : UserPrompt::asked())
        said << request.text;
    UserPrompt::clearResponder();
    return said;
}

// The cell's editor must be open already. field counts its spin boxes in the order they are found,
// and the value is set directly, without keys. A failed check returns from here only.
void PageFixture::stepCellTime(QTableWidget *table, int row, int column, int field, int value)
{
    QWidget *editor = table->cellWidget(row, column);
    QVERIFY(editor);
    const QList<QSpinBox *> fields = editor->findChildren<QSpinBox *>();
    QVERIFY(fields.size() > field);
    fields.at(field)->setValue(value);
}

// Asks the sqlite3 command line tool, a separate process, so it sees what is committed to the file
// and not what the program's own connection still holds. Columns are parted by "|" and rows by
// line breaks. An empty text can mean no rows, but also that the tool did not start.
QString PageFixture::sqliteRows(const QString &sql)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {workDatabase.databaseName(), sql});
    sqlite.waitForFinished(10000);
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

// Returns what the page said from the typing until it was idle. The field is typed into only where
// it differs, so saving an unchanged comment sends no keys. The page must have the Save button.
QStringList PageFixture::saveComment(MyDialog *page, const QString &text)
{
    QSignalSpy said(page, &MyDialog::signalsMessage);
    // Typed by the user where it is not what the field shows.
    for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
        QLineEdit *field = box->title() == QStringLiteral("Device Comment") ? box->findChild<QLineEdit *>() : nullptr;
        if (field && field->text() != text)
            typeInto(field, text);
    }
    button(page, QStringLiteral("Device Comment"), QStringLiteral("Save"))->click();
    waitIdle(page);
    return messages(said);
}

// With no current item currentText() would be empty, while the person sees the placeholder.
QString PageFixture::comboShows(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText();
}
