// A window opened from a row of a list whose read again failed. Read well,
// each road that opens a window from a list's first row (a double-click,
// Enter, a context menu's entry, a button of the page with the row picked)
// is found by taking it; then the list's read again fails and each road
// found is taken again, the device answering well once more: it opens
// nothing, or a window that shows nothing and takes no input (as a window
// whose first read failed stands), and the failure was said.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "failedstate.h"
#include "pagehands.h"
#include "runnerparts.h"
#include "runnershared.h"

#include "mydialog.h"
#include "pagefixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace Conformance {

using namespace P6;

namespace {

const QString listStep = QStringLiteral("P6 window from a failed list");

// A road from a list's first row to a window.
struct RowRoad
{
    enum Kind { DoubleClick, Enter, MenuEntry, Button };
    Kind kind = DoubleClick;
    // The view's place on the page, and a button's or a menu entry's.
    QString view;
    QString entry;
    QString button;
    // The radio that shows the view (empty: the page shows it as it stands).
    QString shownBy;

    QString name() const
    {
        const QString where = shownBy.isEmpty() ? view : QStringLiteral("%1 (\"%2\" picked)").arg(view, shownBy);
        switch (kind) {
        case DoubleClick: return QStringLiteral("a double-click on the first row of %1").arg(where);
        case Enter: return QStringLiteral("Enter on the first row of %1").arg(where);
        case MenuEntry: return QStringLiteral("\"%1\" of the context menu of %2's first row").arg(entry, where);
        case Button: return QStringLiteral("\"%1\" (%2) with the first row of %3 picked").arg(entry, button, where);
        }
        return QString();
    }
};

// The radio of that text on the page, shown.
QAbstractButton *radioNamed(QWidget *page, const QString &text)
{
    for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
        if (button->isCheckable() && button->autoExclusive() && button->isVisibleTo(page)
            && QString(button->text()).remove(QLatin1Char('&')) == text)
            return button;
    }
    return nullptr;
}

// The entry of the page's own context menu that starts with entry, taken
// (asked for at the page's centre, as a right click beside its lists);
// false: its menu has none.
bool takePageMenu(QWidget *page, const QString &entry)
{
    bool taken = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            if (!taken && action->isEnabled() && QString(action->text()).remove(QLatin1Char('&')).startsWith(entry)) {
                taken = true;
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        menu->close();
    });
    poll.start(10);
    const QPoint at = page->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, page->mapToGlobal(at));
    QApplication::sendEvent(page, &event);
    poll.stop();
    return taken;
}

// The list a radio shows put on the page as the user picks it, what the
// pick reads ended.
void showList(QWidget *page, const QString &radio)
{
    QAbstractButton *button = radio.isEmpty() ? nullptr : radioNamed(page, radio);
    if (!button || button->isChecked())
        return;
    PageFixture::clickBox(button);
    QApplication::processEvents();
    if (auto *dialog = qobject_cast<MyDialog *>(page))
        PageFixture::waitIdle(dialog);
    QApplication::processEvents();
}

// The lists of a page a user opens windows from: shown, with a model, not
// a combo's popup.
QVector<QAbstractItemView *> listsOn(QWidget *page)
{
    QVector<QAbstractItemView *> out;
    for (QAbstractItemView *view : page->findChildren<QAbstractItemView *>()) {
        if (view->isVisibleTo(page) && view->model() && view->model()->columnCount() > 0
            && !qobject_cast<QComboBox *>(view->parentWidget()))
            out << view;
    }
    return out;
}

template <typename Widget>
Widget *atPlace(QWidget *page, const QString &place)
{
    for (Widget *widget : page->findChildren<Widget *>()) {
        if (FailedState::placeOf(widget, page) == place)
            return widget;
    }
    return nullptr;
}

// The centre of the list's first row, its first cell (none: the list is empty).
QPoint firstRow(QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model || model->rowCount() == 0)
        return QPoint(-1, -1);
    const QRect cell = view->visualRect(model->index(0, 0));
    return cell.isValid() ? cell.center() : QPoint(-1, -1);
}

// Words a button's text says of what it does that no road to a window
// takes: it writes, reads, takes rows away or leaves the window.
bool actsOtherwise(const QString &text)
{
    static const QStringList words{QStringLiteral("Save"),   QStringLiteral("Read"),    QStringLiteral("Refresh"),
                                   QStringLiteral("Delete"), QStringLiteral("Remove"),  QStringLiteral("Clear"),
                                   QStringLiteral("Close"),  QStringLiteral("Exit"),    QStringLiteral("Cancel"),
                                   QStringLiteral("Upgrade"), QStringLiteral("Write"),  QStringLiteral("Send"),
                                   QStringLiteral("Stop"),   QStringLiteral("Search"),  QStringLiteral("Scan"),
                                   QStringLiteral("Reset"),  QStringLiteral("Default"), QStringLiteral("Test"),
                                   QStringLiteral("Import"), QStringLiteral("Export"),  QStringLiteral("Load")};
    return text.isEmpty()
           || std::any_of(words.cbegin(), words.cend(), [&text](const QString &word) {
                  return text.contains(word, Qt::CaseInsensitive);
              });
}

// The words of a box a page asks or tells in: its text, or its labels'.
QStringList boxWords(QWidget *modal)
{
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        return {box->text()};
    QStringList out;
    for (QLabel *label : modal->findChildren<QLabel *>()) {
        if (!label->text().trimmed().isEmpty())
            out << label->text();
    }
    return out;
}

// What a window opened over a failed list holds live: each editor still
// holding a value or taking input (nothing, when it stands disabled).
QStringList liveIn(QWidget *window)
{
    if (auto *dialog = qobject_cast<MyDialog *>(window))
        PageFixture::waitIdle(dialog);
    const QStringList places = FailedState::editorsOf(window, {}).keys();
    int judged = 0;
    QStringList live = FailedState::notEmptied(window, places, {}, &judged);
    for (const QString &place : FailedState::takingInput(window, places, {})) {
        if (!live.contains(place))
            live << place;
    }
    return live;
}

// Watches what a road opens: message boxes are answered No (their texts
// kept), a menu asked for is answered with its entry (or its entries are
// listed), and every other window is named, judged when judging, and
// closed.
class RoadWatch
{
public:
    // listReads: how many reads of the lists the device has answered.
    RoadWatch(QWidget *page, bool judging, std::function<int()> listReads = {})
        : page(page), judging(judging), listReads(std::move(listReads))
    {
        QObject::connect(&poll, &QTimer::timeout, &poll, [this] { look(); });
    }

    // Takes road on page; what it opened goes to opened, their live
    // editors (judging) to live.
    void take(const RowRoad &road)
    {
        // (A window kept hidden between its openings is no window standing.)
        windowsBefore.clear();
        judged.clear();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                windowsBefore << window;
        }
        entry = road.kind == RowRoad::MenuEntry ? road.entry : QString();
        listing = false;
        // A list read anew by its pick (one the page no longer holds read,
        // read as it is shown) stands read: no road of it is one over a
        // failed read any more.
        const int listReadsBefore = listReads ? listReads() : 0;
        showList(page, road.shownBy);
        if (listReads && listReads() > listReadsBefore)
            readAnew << road.shownBy;
        if (readAnew.contains(road.shownBy)) {
            reached = false;
            return;
        }
        poll.start(10);
        QAbstractItemView *view = atPlace<QAbstractItemView>(page, road.view);
        const QPoint at = view ? firstRow(view) : QPoint(-1, -1);
        if (view && at.x() >= 0) {
            reached = true;
            switch (road.kind) {
            case RowRoad::DoubleClick: QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at); break;
            case RowRoad::Enter:
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                view->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(view, Qt::Key_Return);
                break;
            case RowRoad::MenuEntry: askMenu(view, at); break;
            case RowRoad::Button:
                if (QAbstractButton *button = atPlace<QAbstractButton>(page, road.button)) {
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                    if (button->isEnabled() && button->isVisibleTo(page))
                        button->click();
                }
                break;
            }
        } else {
            reached = false;
        }
        QApplication::processEvents();
        look();
        poll.stop();
        // A window shown without a loop of its own.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!windowsBefore.contains(window) && window->isVisible() && window != page->window()
                && !qobject_cast<QMenu *>(window))
                judge(window);
        }
    }

    // The entries of the first row's context menu of view.
    QStringList entriesOf(QAbstractItemView *view)
    {
        entries.clear();
        listing = true;
        poll.start(10);
        const QPoint at = firstRow(view);
        if (at.x() >= 0)
            askMenu(view, at);
        QApplication::processEvents();
        poll.stop();
        listing = false;
        return entries;
    }

    QStringList opened;
    QStringList live;
    QStringList boxes;
    // The road's row stood on the page.
    bool reached = false;

private:
    void askMenu(QAbstractItemView *view, const QPoint &at)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
    }

    void look()
    {
        if (busy)
            return;
        busy = true;
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            QAction *wanted = nullptr;
            for (QAction *action : menu->actions()) {
                const QString text = QString(action->text()).remove(QLatin1Char('&'));
                if (action->isSeparator() || action->menu() || !action->isEnabled() || !action->isVisible())
                    continue;
                if (listing && !entries.contains(text))
                    entries << text;
                if (!listing && text == entry)
                    wanted = action;
            }
            if (wanted) {
                menu->setActiveAction(wanted);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
            busy = false;
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes << box->text();
            box->reject();
        } else if (modal && modal != page && modal != page->window() && !windowsBefore.contains(modal)) {
            judge(modal);
        }
        busy = false;
    }

    void judge(QWidget *window)
    {
        // (Named once a road; closed each time it shows.)
        if (!judged.contains(window)) {
            judged << window;
            name(window);
        }
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        window->close();
    }

    void name(QWidget *window)
    {
        opened << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(window->metaObject()->className()),
                                                  window->windowTitle());
        if (judging) {
            const QStringList held = liveIn(window);
            if (!held.isEmpty())
                live << QStringLiteral("%1: %2").arg(opened.last(), held.mid(0, 4).join(QStringLiteral(", ")));
        }
    }

    QWidget *page;
    const bool judging;
    const std::function<int()> listReads;
    // The radios whose pick read their list anew.
    QSet<QString> readAnew;
    QTimer poll;
    QList<QWidget *> windowsBefore;
    QList<QWidget *> judged;
    QString entry;
    bool listing = false;
    bool busy = false;
    QStringList entries;
};

} // namespace

void Runner::windowFromFailedList_data()
{
    QTest::addColumn<QString>("page");
    for (const Row &row : qAsConst(suite.rows)) {
        const bool listed = std::any_of(row.reads.cbegin(), row.reads.cend(), [](const Read &one) {
            return !one.bySave && !one.polled && !one.early;
        });
        if (listed)
            QTest::addRow("%s", qPrintable(row.pageClass)) << row.pageClass;
    }
}

void Runner::windowFromFailedList()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    const Row &row = rowOfCase(QStringLiteral("P6"));
    const QString &page = row.pageClass;
    OpenPage shown = begin(row, p6Pattern, Opening::Read, true);
    QVERIFY(shown);
    QWidget *pageWidget = shown.get();
    const QSet<QWidget *> selectors = Parts::selectorsOn(pageWidget, row);
    QSet<QString> groupsRead;
    for (const Read &one : row.reads)
        groupsRead << one.group;
    // The group whose read fills a list: the nearest group of a read around it.
    const auto groupOfList = [&](const QWidget *view) {
        for (const QWidget *up = view->parentWidget(); up && up != pageWidget; up = up->parentWidget()) {
            auto *group = qobject_cast<const QGroupBox *>(up);
            if (group && groupsRead.contains(group->title()))
                return group->title();
        }
        return QString();
    };
    // Read well: each road from a list's first row that opens a window.
    QVector<RowRoad> roads;
    QMap<QString, QString> listGroup;
    // The lists as the page stands, then those each declared radio shows
    // (the radio standing picked at first shows the first).
    QStringList showers{QString()};
    for (const QString &radio : row.listsShownBy) {
        QAbstractButton *button = radioNamed(pageWidget, radio);
        QVERIFY2(button, qPrintable(QStringLiteral("no radio \"%1\" shows a list").arg(radio)));
        for (QAbstractButton *other : button->group() ? button->group()->buttons()
                                                      : button->parentWidget()->findChildren<QAbstractButton *>()) {
            if (other->autoExclusive() && other->isChecked() && !row.listsShownBy.contains(other->text()))
                showers.first() = QString(other->text()).remove(QLatin1Char('&'));
        }
        showers << radio;
    }
    {
        RoadWatch watch(pageWidget, false);
        QSet<QString> listsSeen;
        for (const QString &shower : qAsConst(showers)) {
            showList(pageWidget, shower);
            for (QAbstractItemView *view : listsOn(pageWidget)) {
                if (firstRow(view).x() < 0)
                    continue;
                const QString place = FailedState::placeOf(view, pageWidget);
                const QString group = groupOfList(view);
                if (!groupsRead.contains(group) || listsSeen.contains(place))
                    continue;
                listsSeen << place;
                QVector<RowRoad> tried{{RowRoad::DoubleClick, place, {}, {}, shower},
                                       {RowRoad::Enter, place, {}, {}, shower}};
                for (const QString &entry : watch.entriesOf(view))
                    tried << RowRoad{RowRoad::MenuEntry, place, entry, {}, shower};
                // The buttons beside the list that open a window over its row.
                QWidget *box = group.isEmpty() ? pageWidget : Parts::groupNamed(pageWidget, group);
                for (QAbstractButton *button : box ? box->findChildren<QAbstractButton *>() : QList<QAbstractButton *>()) {
                    const QString text = QString(button->text()).remove(QLatin1Char('&'));
                    bool ofSelector = false;
                    for (QWidget *up = button; up && up != pageWidget; up = up->parentWidget())
                        ofSelector = ofSelector || selectors.contains(up);
                    if (!button->isVisibleTo(pageWidget) || !button->isEnabled() || button->isCheckable() || ofSelector
                        || qobject_cast<QTabBar *>(button->parentWidget()) || view->isAncestorOf(button)
                        || button->objectName().startsWith(QLatin1String("qt_")) || actsOtherwise(text))
                        continue;
                    tried << RowRoad{RowRoad::Button, place, text, FailedState::placeOf(button, pageWidget), shower};
                }
                for (const RowRoad &road : qAsConst(tried)) {
                    const int openedBefore = watch.opened.size();
                    watch.take(road);
                    PageFixture::waitIdle(shown.get());
                    if (qEnvironmentVariableIsSet("KEZ_FAILED_LIST_TRACE"))
                        qInfo("%s: opened [%s]", qPrintable(road.name()),
                              qPrintable(watch.opened.mid(openedBefore).join(QStringLiteral(", "))));
                    if (watch.opened.size() > openedBefore) {
                        roads << road;
                        listGroup.insert(place, group);
                    }
                }
            }
        }
        // The page as it stood.
        showList(pageWidget, showers.first());
    }
    if (roads.isEmpty()) {
        notCompared(page, listStep, QStringLiteral("no road from a list's first row opens a window"));
        return;
    }
    // Each list's read again fails: the roads taken again over it.
    QStringList faults;
    int judged = 0;
    QSet<QString> failedGroups;
    for (const QString &group : listGroup) {
        if (failedGroups.contains(group))
            continue;
        failedGroups << group;
        QVector<int> reads;
        for (int i = 0; i < row.reads.size(); ++i) {
            const Read &one = row.reads.at(i);
            if (one.group == group && !one.bySave && !one.polled && !one.early)
                reads << i;
        }
        if (reads.isEmpty())
            continue;
        // The group read again by its own reading buttons (each read's, its
        // Read or Refresh, a button reading it), by each key selector picked
        // away and back (or its own road that reads the key again), and by
        // the page's Read, every reply cut by one while it runs.
        struct Reader
        {
            QString name;
            // Done before the read again (a pick away); false: not here.
            std::function<bool()> prepare;
            std::function<void()> act;
            // A list this road picks a row of, not read again by it: a pick
            // of its row reads that row's key (the keyed reads' step).
            QString pickedList;
        };
        QVector<Reader> readers;
        QWidget *box = group.isEmpty() ? pageWidget : Parts::groupNamed(pageWidget, group);
        for (QAbstractButton *button : box ? box->findChildren<QAbstractButton *>() : QList<QAbstractButton *>()) {
            const QString text = QString(button->text()).remove(QLatin1Char('&'));
            const bool declared = !text.isEmpty() && std::any_of(reads.cbegin(), reads.cend(), [&](int i) {
                return row.reads.at(i).button == text;
            });
            if (!button->isVisibleTo(pageWidget) || button->isCheckable()
                || !(declared || text.startsWith(QLatin1String("Read")) || text == QLatin1String("Refresh")))
                continue;
            QPointer<QAbstractButton> reader(button);
            readers << Reader{QStringLiteral("\"%1\"").arg(text), [reader] { return reader && reader->isEnabled(); },
                              [reader] {
                                  if (reader)
                                      reader->click();
                              }};
        }
        for (const Selector &one : row.selectors) {
            if (one.devices || !one.noPick.isEmpty() || !one.radio.isEmpty() || one.before)
                continue;
            if (one.readAgain) {
                const auto readAgain = one.readAgain;
                readers << Reader{QStringLiteral("%1's own road reading the key again").arg(one.name),
                                  [] { return true; }, [readAgain, &shown] { readAgain(shown.get()); }};
                continue;
            }
            auto first = std::make_shared<int>(-1);
            const Selector picked = one;
            QWidget *selectorWidget = selectorIn(shown.get(), one);
            readers << Reader{QStringLiteral("the %1 picked away and back").arg(one.name),
                              [picked, first, &shown] {
                                  QWidget *widget = selectorIn(shown.get(), picked);
                                  *first = widget ? selectedItem(widget) : -1;
                                  if (*first < 0 || *first == picked.item || !pickItem(widget, picked.item))
                                      return false;
                                  return PageFixture::waitIdle(shown.get());
                              },
                              [picked, first, &shown] {
                                  if (QWidget *widget = selectorIn(shown.get(), picked))
                                      pickItem(widget, *first);
                              },
                              selectorWidget ? FailedState::placeOf(selectorWidget, pageWidget) : QString()};
        }
        readers << Reader{QStringLiteral("the page's Read"), [] { return true; }, [&shown] { shown->refresh(); }};
        if (!row.listsReadByPageMenu.isEmpty()) {
            const QString entry = row.listsReadByPageMenu;
            readers << Reader{QStringLiteral("the page menu's \"%1\"").arg(entry), [] { return true; }, [&shown, entry] {
                                  QVERIFY2(takePageMenu(shown.get(), entry),
                                           qPrintable(QStringLiteral("the page's menu has no \"%1\"").arg(entry)));
                              }};
        }
        // The ways the group's read fails: for each cut that fails a read of
        // it (by one; a text that may come short: to nothing, or a garbled
        // status), the group's reads of that cut together. (Every reply cut
        // at once is no failure: a list one item shorter, counted by a
        // record cut too, reads whole.)
        QMap<int, QVector<int>> byCut;
        for (int i = 0; i < row.reads.size() + row.pickReads.size(); ++i) {
            const Read &one = i < row.reads.size() ? row.reads.at(i) : row.pickReads.at(i - row.reads.size());
            // (No reply of its own at all would be waited out read by read.)
            if (one.group == group && !one.bySave && !one.polled && !one.early && cutFailing(one) != Spoil::OnlyForeign)
                byCut[int(cutFailing(one))] << i;
        }
        // Each reader taken with each list of the group shown: a read again
        // may leave a list it does not show as it stood.
        for (const QString &shower : qAsConst(showers)) {
            for (const Reader &reader : qAsConst(readers)) {
                bool failedThere = false;
                QString how;
                QStringList boxed;
                std::unique_ptr<QSignalSpy> spy;
                for (auto cut = byCut.cbegin(); cut != byCut.cend() && !failedThere; ++cut) {
                    QVERIFY(readAll(shown.get(), row));
                    showList(shown.get(), shower);
                    if (!reader.prepare())
                        break;
                    device->clear();
                    spy = std::make_unique<QSignalSpy>(shown.get(), &MyDialog::signalsMessage);
                    device->spoil(cut.value().first(), Spoil(cut.key()));
                    device->spoilAlso(cut.value());
                    QStringList named;
                    for (const int i : cut.value())
                        named << readName(i < row.reads.size() ? row.reads.at(i) : row.pickReads.at(i - row.reads.size()));
                    if (named.size() > 4)
                        named = named.mid(0, 3) << QStringLiteral("%1 more").arg(named.size() - 3);
                    how = QStringLiteral("%1 %2").arg(named.join(QStringLiteral(", ")), spoilName(Spoil(cut.key())));
                    boxed.clear();
                    {
                        // A box the read says its failure in is answered, its
                        // words kept.
                        QTimer answering;
                        answerModals(answering, [&boxed](QWidget *modal) {
                            boxed << boxWords(modal);
                            return false;
                        });
                        reader.act();
                        PageFixture::waitIdle(shown.get());
                    }
                    failedThere = device->spoiledAnswersAll() > 0;
                    device->spoil(-1, Spoil::None);
                    device->spoilAlso({});
                }
                if (qEnvironmentVariableIsSet("KEZ_FAILED_LIST_TRACE"))
                    qInfo("%s read again by %s: %s", qPrintable(group), qPrintable(reader.name),
                          failedThere ? qPrintable(how) : "failed by no cut");
                if (!failedThere)
                    continue;
                const QStringList said = PageFixture::messages(*spy) + boxed;
                const QString again = shower.isEmpty()
                                          ? QStringLiteral("%1 read again by %2 (%3)").arg(group, reader.name, how)
                                          : QStringLiteral("%1 read again by %2 with \"%3\" picked (%4)")
                                                .arg(group, reader.name, shower, how);
                if (said.contains(QStringLiteral("Success!")))
                    faults << QStringLiteral("%1 failed and said \"Success!\"").arg(again);
                else if (said.isEmpty())
                    faults << QStringLiteral("%1 failed and said nothing").arg(again);
                // The group's reads the device answered (a pick reading a list anew).
                const auto listReads = [&] {
                    int out = 0;
                    for (const HarnessDevice::Sent &asked : device->answeredInOrder()) {
                        for (const auto &each : byCut) {
                            for (const int i : each) {
                                const Read &one = i < row.reads.size() ? row.reads.at(i) : row.pickReads.at(i - row.reads.size());
                                if (one.operation == asked.operation && asked.content.startsWith(one.key))
                                    ++out;
                            }
                        }
                    }
                    return out;
                };
                RoadWatch watch(shown.get(), true, listReads);
                for (const RowRoad &road : qAsConst(roads)) {
                    // Of the lists a radio shows, the one shown when the read
                    // again failed is that read's; another may be read apart.
                    if (listGroup.value(road.view) != group || road.view == reader.pickedList
                        || road.shownBy != shower)
                        continue;
                    const int liveBefore = watch.live.size();
                    watch.take(road);
                    PageFixture::waitIdle(shown.get());
                    ++judged;
                    if (qEnvironmentVariableIsSet("KEZ_FAILED_LIST_TRACE"))
                        qInfo("  then %s (%s; boxes [%s]): opened [%s], live [%s]", qPrintable(road.name()),
                              watch.reached ? "its row stood" : "no row", qPrintable(watch.boxes.join(QStringLiteral(", "))),
                              qPrintable(watch.opened.join(QStringLiteral(", "))),
                              qPrintable(watch.live.mid(liveBefore).join(QStringLiteral("; "))));
                    if (watch.live.size() > liveBefore)
                        faults << QStringLiteral("after %1 failed, %2 opened a window live: %3")
                                      .arg(again, road.name(), watch.live.mid(liveBefore).join(QStringLiteral("; ")));
                }
            }
        }
    }
    if (judged == 0) {
        notCompared(page, listStep, QStringLiteral("no road reads a list whose row opens a window again so that it fails"));
        return;
    }
    QVERIFY2(faults.isEmpty() || !checks(page, listStep),
             qPrintable(QStringLiteral("a window opened from a list read again that failed: %1")
                            .arg(faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("window-from-failed-list")] += judged;
    pendingRecords = 1;
}

} // namespace Conformance
