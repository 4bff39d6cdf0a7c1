// The highlight and a press, as a mouse and keys give them on an active
// window (so the focus moves as it does for a user):
//  - a key picked in any selector (a combo, a row view, a number field, a
//    tool button, a declared radio group), then every road that can move
//    it: the picked row's cells and the page's fields typed and left by
//    Return, Tab or a click elsewhere, an arrow key on a view, each button
//    beside the Saves (a dialog opened and closed, the rows read again), a
//    sort, each Save: after each, the item shown picked is the key the page
//    shows (the key picked, but where the arrow's row was read as a pick or
//    the list was made anew), and each Save goes under the key its first
//    Save after the pick went under;
//  - a number typed into a selector field (a spin box, a line edit) and not
//    left, then a Save clicked: the click's own focus move picks the number,
//    and the Save still sends, or says why not. Never nothing in silence.
//    The same pressed on a button that takes no focus (the number stays
//    unpicked), and the button reached by Tab and pressed by Space. What goes out is the typed number's records as the same
//    Save sends them after the number picked at rest, or as the device holds
//    them (an edit made before the pick was of the number read), its texts
//    unlike the number read's; none under the number read, also under a key
//    the row names no record for; and picked at rest, read well and edited,
//    the Save goes. The Saves beside the field (a flag's comment Save) are
//    pressed so too.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "failedstate.h"
#include "pagehands.h"
#include "runnerparts.h"

#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>

#include <memory>

namespace Conformance {

using namespace P6;

namespace {

// A selector of a row as a case names it: the row's selector i, or the
// page's registered selector -1 - i.
Selector selectorOfCase(const Row &row, int selector, const QString &name)
{
    if (selector >= 0)
        return row.selectors.at(selector);
    Selector picked;
    picked.registered = -1 - selector;
    picked.name = name;
    return picked;
}

// The row's selectors and the page's registered ones beside them whose
// widget passes kind, as the page stands built.
// With `before`, the selectors the user readies first (a flag ticked before
// its number takes input) are among them too.
QVector<QPair<int, QString>> selectorsOfKind(const Row &row, const std::function<bool(QWidget *)> &kind,
                                             bool withBefore = false)
{
    QVector<QPair<int, QString>> out;
    std::unique_ptr<MyDialog> built(row.make ? row.make() : PageRegistry::create(row.pageClass, nullptr));
    if (!built)
        return out;
    QSet<QWidget *> named;
    for (int i = 0; i < row.selectors.size(); ++i) {
        const Selector &one = row.selectors.at(i);
        QWidget *widget = selectorIn(built.get(), one);
        named << widget;
        if (widget && !one.devices && one.noPick.isEmpty() && (withBefore || !one.before) && kind(widget))
            out << qMakePair(i, one.name);
    }
    const QVector<QWidget *> registered = registeredIn(built.get());
    for (int i = 0; i < registered.size(); ++i) {
        const bool namedOne = std::any_of(named.cbegin(), named.cend(),
                                          [&](QWidget *one) { return sameSelector(one, registered.at(i)); });
        if (!namedOne && kind(registered.at(i)))
            out << qMakePair(-1 - i, QStringLiteral("registered %1 in \"%2\"").arg(i).arg(groupOf(registered.at(i))));
    }
    return out;
}

bool isRowView(QWidget *widget)
{
    return qobject_cast<QTableWidget *>(widget) || qobject_cast<QListWidget *>(widget);
}

bool isNumberField(QWidget *widget)
{
    return qobject_cast<QSpinBox *>(widget) || (qobject_cast<QLineEdit *>(widget) && !ownedText(widget));
}

// The page's window shown and active, as the user has it before a click.
bool activated(MyDialog *page)
{
    QWidget *window = page->window();
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// The mouse's click at a widget's centre, on its active window.
void clickOn(QWidget *widget, const QPoint &at = QPoint())
{
    QApplication::setActiveWindow(widget->window());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
}

// Waits while a cell editor goes (an edit list removes it a moment after its
// edit ended), then for the job its end started.
void editorGone(MyDialog *page, const QPointer<QWidget> &editor)
{
    for (int turn = 0; turn < 50 && editor && editor->isVisible(); ++turn)
        QTest::qWait(10);
    QApplication::processEvents();
    PageFixture::waitIdle(page);
}

bool under(const QWidget *widget, const QWidget *parent)
{
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (up == parent)
            return true;
    }
    return false;
}

bool underAny(const QWidget *widget, const QSet<QWidget *> &parents)
{
    return std::any_of(parents.cbegin(), parents.cend(), [widget](QWidget *one) { return under(widget, one); });
}

// A field the user may click into beside the view and the selectors: a
// text or number field of the page, shown and enabled.
QWidget *elsewhere(MyDialog *page, QWidget *view, const QSet<QWidget *> &selectors)
{
    for (QWidget *field : page->findChildren<QWidget *>()) {
        const bool kind = (qobject_cast<QLineEdit *>(field) && !ownedText(field)) || qobject_cast<QAbstractSpinBox *>(field);
        if (kind && field->isVisible() && field->isEnabled() && (field->focusPolicy() & Qt::ClickFocus)
            && !under(field, view) && !underAny(field, selectors))
            return field;
    }
    return nullptr;
}

// The page's job ended and what its end posted done (the base puts its
// selectors back on the keys shown once the job's words have landed).
void settled(MyDialog *page)
{
    for (int turn = 0; turn < 3; ++turn) {
        PageFixture::waitIdle(page);
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// Any selector the census knows: a key combo, a row view, a number field,
// a tool button, a radio of a declared group.
bool isSelectorKind(QWidget *widget)
{
    return isRowView(widget) || isNumberField(widget) || qobject_cast<QComboBox *>(widget)
        || qobject_cast<QToolButton *>(widget) || declaredGroupOf(widget);
}

// The item a selector shows picked, and the key the page takes as shown
// (a view: its current row, where it is also the one selected, or none is).
QString highlightFault(QWidget *view, MyDialog *page, int key, int keyShown)
{
    const int current = selectedItem(view);
    int selected = -1;
    bool others = false;
    if (auto *table = qobject_cast<QTableWidget *>(view)) {
        for (QTableWidgetItem *item : table->selectedItems()) {
            others = others || (selected >= 0 && item->row() != selected);
            selected = item->row();
        }
    } else if (auto *list = qobject_cast<QListWidget *>(view)) {
        for (QListWidgetItem *item : list->selectedItems()) {
            const int at = list->row(item);
            others = others || (selected >= 0 && at != selected);
            selected = at;
        }
    }
    QStringList faults;
    if (current != key)
        faults << (isRowView(view) ? QStringLiteral("row %1 is current") : QStringLiteral("item %1 is shown picked"))
                      .arg(current);
    if (others || (selected >= 0 && selected != key))
        faults << QStringLiteral("row %1 is selected").arg(selected);
    const int shownKey = page->declaredSelectors().contains(view) ? page->shownKey(view) : keyShown;
    if (shownKey != keyShown)
        faults << QStringLiteral("the page takes key %1 as shown").arg(shownKey);
    return faults.join(QStringLiteral(", "));
}

// The keys the writes of a Save went under: each write's operation and the
// bytes its declared write's key takes of it.
QStringList keysSent(const Save &save, const QList<HarnessDevice::Sent> &sent)
{
    QStringList out;
    for (const HarnessDevice::Sent &one : sent) {
        const auto write = std::find_if(save.writes.cbegin(), save.writes.cend(), [&](const Write &declared) {
            return declared.operation == one.operation && !declared.key.isEmpty();
        });
        if (write != save.writes.cend())
            out << QString::asprintf("%04X ", one.operation)
                       + QString::fromLatin1(one.content.left(write->key.size()).toHex(' '));
    }
    out.removeDuplicates();
    out.sort();
    return out;
}

// The fields a user types into beside the selectors, in the page's order
// (at most a few: each is left by one road).
QVector<QWidget *> fieldsBeside(MyDialog *page, QWidget *view, const QSet<QWidget *> &selectors)
{
    QVector<QWidget *> out;
    for (QWidget *field : page->findChildren<QWidget *>()) {
        const bool kind = (qobject_cast<QLineEdit *>(field) && !ownedText(field)
                           && !qobject_cast<QAbstractSpinBox *>(field->parentWidget())
                           && !qobject_cast<QComboBox *>(field->parentWidget()))
            || qobject_cast<QAbstractSpinBox *>(field);
        if (!kind || !field->isVisible() || !field->isEnabled() || !(field->focusPolicy() & Qt::ClickFocus)
            || under(field, view) || underAny(field, selectors))
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(field); edit && edit->isReadOnly())
            continue;
        out << field;
        if (out.size() == 6)
            break;
    }
    return out;
}

// The page's buttons that are no Save or writing button of its row: those
// that open its dialogs, read its rows again, copy or move a view's rows
// (at most a few), none of the device selector's or a close.
QVector<QPushButton *> roadButtons(MyDialog *page, const Row &row, const QSet<QWidget *> &selectors)
{
    QStringList taken{QStringLiteral("Close"), QStringLiteral("Exit"), QStringLiteral("Cancel"), QStringLiteral("OK")};
    for (const Save &one : row.saves)
        taken << one.button;
    for (const Button &one : row.buttons)
        taken << one.text;
    for (const Unread &one : row.unread)
        taken << one.text;
    QSet<QWidget *> deviceGroups;
    for (const Selector &one : row.selectors) {
        if (!one.devices)
            continue;
        if (QWidget *combo = selectorIn(page, one); combo && combo->parentWidget() != page)
            deviceGroups << combo->parentWidget();
    }
    QVector<QPushButton *> out;
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        const QString text = button->text().remove(QLatin1Char('&')).trimmed();
        if (!button->isVisible() || !button->isEnabled() || text.isEmpty() || taken.contains(text)
            || underAny(button, selectors) || underAny(button, deviceGroups))
            continue;
        out << button;
        if (out.size() == 6)
            break;
    }
    return out;
}

} // namespace

OpenPage Runner::readActive(const Row &row)
{
    OpenPage shown = begin(row, p6Pattern, Opening::Unread, true);
    if (!shown)
        return shown;
    FailedState::keysApart(*device, row);
    if (!readAll(shown.get(), row) || !activated(shown.get()))
        shown.reset();
    return shown;
}

void Runner::highlightThroughEdits_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("name");
    for (const Row &row : qAsConst(suite.rows)) {
        for (const auto &pick : selectorsOfKind(row, isSelectorKind))
            QTest::addRow("%s %s", qPrintable(row.pageClass), qPrintable(pick.second))
                << row.pageClass << pick.first << pick.second;
    }
}

void Runner::highlightThroughEdits()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, selector);
    QFETCH(QString, name);
    const Row &row = rowNamed(page);
    Selector picked = selectorOfCase(row, selector, name);
    const QString step = QStringLiteral("P6 highlight through edits");
    pendingClass = page;
    pending = QStringLiteral("P6");
    OpenPage shown = readActive(row);
    QVERIFY(shown);
    QWidget *view = selectorIn(shown.get(), picked);
    QVERIFY2(view, qPrintable(QStringLiteral("no selector %1").arg(picked.name)));
    if (picked.registered >= 0 && selectedItem(view) == picked.item)
        picked.item = 0;
    const bool declared = shown->declaredSelectors().contains(view);
    const int before = selectedItem(view);
    if (!view->isEnabled() || !pickItem(view, picked.item) || !PageFixture::waitIdle(shown.get())
        || (before >= 0 && selectedItem(view) != picked.item)) {
        notCompared(page, step, QStringLiteral("the selector takes no pick of item %1 at rest (%2)")
                                    .arg(picked.item)
                                    .arg(whyNoPick(shown.get(), view, picked.item)));
        return;
    }
    // A button that picks shows no item: the key it made shown is judged.
    int key = selectedItem(view);
    int keyShown = declared ? shown->shownKey(view) : key;
    const QSet<QWidget *> selectors = Parts::selectorsOn(shown.get(), row);
    QTimer warnings;
    closeWarnings(warnings);
    QStringList faults;
    // (Judged apart: a list that names its keys by place cannot follow one.)
    QStringList sortFaults;
    int judged = 0;
    QVector<QStringList> keysPicked(row.saves.size());
    // (The selector judged is no value a Save's edit changes.)
    QSet<QWidget *> besides = withGroupsWhole(selectors);
    besides << view;
    if (QButtonGroup *group = declaredGroupOf(view)) {
        for (QAbstractButton *radio : group->buttons())
            besides << radio;
    }
    // The selector's items listed anew (read again, one added or cleared)
    // since the last judge.
    int listedAnew = 0;
    QAbstractItemModel *items = nullptr;
    if (auto *combo = qobject_cast<QComboBox *>(view))
        items = combo->model();
    else if (auto *itemView = qobject_cast<QAbstractItemView *>(view))
        items = itemView->model();
    if (items) {
        const auto anew = [&listedAnew] { ++listedAnew; };
        for (const auto &changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            QObject::connect(items, changed, &warnings, anew);
        QObject::connect(items, &QAbstractItemModel::modelReset, &warnings, anew);
    }
    const auto judge = [&](const QString &after) {
        ++judged;
        if (!shown->isVisible())
            return false;
        // A list made anew shows the page's key, or none picked (a range
        // read again that lists none): the key judged from then on.
        if (std::exchange(listedAnew, 0) > 0) {
            const int now = selectedItem(view);
            const int shownNow = declared ? shown->shownKey(view) : now;
            if ((now == shownNow || now < 0) && now != key) {
                key = now;
                keyShown = shownNow;
                // What the Saves sent under the old key compares nothing now.
                keysPicked.fill(QStringList());
            }
        }
        const QString fault = highlightFault(view, shown.get(), key, keyShown);
        if (!fault.isEmpty())
            faults << QStringLiteral("after %1: %2, not the key picked (%3)").arg(after, fault).arg(key);
        return fault.isEmpty();
    };
    // Each Save of the page clicked at rest: the keys its writes go under
    // are the key picked's, which every later Save goes under too.
    QTimer modals;
    answerModals(modals, [](QWidget *) { return false; });
    const auto clickSaves = [&](bool first) {
        for (int i = 0; i < row.saves.size(); ++i) {
            const Save &one = row.saves.at(i);
            QPushButton *button = Parts::saveButton(shown.get(), one);
            if (!button || !button->isVisible() || !button->isEnabled())
                continue;
            // Its group edited, so that it has something to send (not by the
            // row's own edit: that may pick a row of the selector first).
            if (QWidget *box = groupOfSave(shown.get(), one); box && !one.command) {
                Edited state;
                markTicked(box);
                editFirst(box, state, 0, nullptr, besides);
                PageFixture::waitIdle(shown.get());
            }
            device->clear();
            clickOn(button);
            PageFixture::waitIdle(shown.get());
            // (A write under a key the device holds no record for goes
            // unanswered: it went all the same.)
            QList<HarnessDevice::Sent> went = device->writes();
            for (const QString &stranger : device->unknown())
                went << HarnessDevice::Sent{quint16(stranger.left(4).toUInt(nullptr, 16)),
                                            QByteArray::fromHex(stranger.mid(5).toLatin1())};
            const QStringList keys = keysSent(one, went);
            const QString after = QStringLiteral("\"%1\" of \"%2\" clicked").arg(one.button, one.group);
            if (!judge(after))
                continue;
            if (first) {
                keysPicked[i] = keys;
                continue;
            }
            QStringList other;
            for (const QString &sent : keys) {
                if (!keysPicked.at(i).isEmpty() && !keysPicked.at(i).contains(sent))
                    other << sent;
            }
            if (!other.isEmpty())
                faults << QStringLiteral("after the roads, %1 sent under another key [%2], the key picked's went "
                                         "under [%3]")
                              .arg(after, other.join(QStringLiteral(", ")), keysPicked.at(i).join(QStringLiteral(", ")));
        }
    };
    clickSaves(true);
    modals.stop();
    // Each cell of the picked row that opens an editor, typed and left by
    // each road a user leaves it by.
    const QStringList roads{QStringLiteral("Return"), QStringLiteral("Tab"), QStringLiteral("a click elsewhere")};
    const auto leave = [&](QWidget *editor, const QString &road, QWidget *away) {
        QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : editor;
        if (road == roads.at(0))
            QTest::keyClick(focused, Qt::Key_Return);
        else if (road == roads.at(1))
            QTest::keyClick(focused, Qt::Key_Tab);
        else
            clickOn(away);
    };
    if (auto *table = qobject_cast<QTableWidget *>(view)) {
        QWidget *away = elsewhere(shown.get(), view, selectors);
        for (int column = 0; column < table->columnCount(); ++column) {
            for (const QString &road : roads) {
                if (road == roads.last() && !away)
                    continue;
                QPointer<QWidget> editor = openCell(table, key, column, shown.get());
                if (!editor || !editor->isEnabled())
                    break;
                if (auto *edit = qobject_cast<QLineEdit *>(editor.data())) {
                    const QString other = otherText(edit);
                    if (other.isNull())
                        break;
                    edit->setFocus(Qt::MouseFocusReason);
                    PageFixture::typeInto(edit, other);
                } else {
                    Edited state;
                    if (!editOne(editor, state))
                        break;
                }
                if (editor)
                    leave(editor, road, away);
                editorGone(shown.get(), editor);
                judge(QStringLiteral("cell %1 typed and left by %2").arg(column).arg(road));
            }
        }
    }
    // (A cell opened by a double-click leaves its button down, as no hand
    // does: let go first, off the view.)
    QTest::mouseRelease(shown.get(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    // Each field beside the selectors typed and left, by one road each.
    const QVector<QWidget *> fields = fieldsBeside(shown.get(), view, selectors);
    for (int i = 0; i < fields.size(); ++i) {
        QPointer<QWidget> field = fields.at(i);
        QWidget *away = fields.value(i + 1, fields.value(i - 1));
        const QString road = roads.at(i % roads.size());
        if (!field || !field->isVisible() || !field->isEnabled() || (road == roads.last() && !away))
            continue;
        clickOn(field);
        if (auto *edit = qobject_cast<QLineEdit *>(field.data())) {
            const QString other = otherText(edit);
            if (other.isNull())
                continue;
            PageFixture::typeInto(edit, other);
        } else {
            Edited state;
            if (!editOne(field, state))
                continue;
        }
        if (field)
            leave(field, road, away);
        QApplication::processEvents();
        PageFixture::waitIdle(shown.get());
        judge(QStringLiteral("%1 \"%2\" of \"%3\" typed and left by %4")
                  .arg(QString::fromLatin1(field ? field->metaObject()->className() : "field"), QString::number(i),
                       field ? groupOf(field) : QString(), road));
    }
    // An arrow key on a declared view moves its row by no pick: the row goes
    // back to the key shown, or is read as a pick (then the page shows it).
    if (isRowView(view) && declared && key >= 0 && view->isEnabled() && shown->isVisible()) {
        view->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(view, Qt::Key_Down);
        QApplication::processEvents();
        PageFixture::waitIdle(shown.get());
        QApplication::processEvents();
        ++judged;
        const int now = selectedItem(view);
        if (now != shown->shownKey(view))
            faults << QStringLiteral("after Down on the view: row %1 is current, the page takes key %2 as shown")
                          .arg(now)
                          .arg(shown->shownKey(view));
        if (now != key && (!pickItem(view, key) || !PageFixture::waitIdle(shown.get())))
            faults << QStringLiteral("the row picked cannot be picked again after Down");
    }
    // Each button of the page beside its Saves (a dialog opened from the
    // row and closed untouched, the rows read again). A dialog still
    // reading is stopped as the user stops it, then closed.
    answerModals(modals, [](QWidget *modal) {
        if (auto *dialog = qobject_cast<MyDialog *>(modal); dialog && dialog->isThreadRunning())
            dialog->stopByUser();
        return false;
    });
    for (const QPointer<QPushButton> &button : roadButtons(shown.get(), row, selectors)) {
        if (!button || !button->isVisible() || !button->isEnabled() || !shown->isVisible())
            continue;
        const QString text = button->text();
        clickOn(button);
        settled(shown.get());
        judge(QStringLiteral("\"%1\" clicked and what it opened closed").arg(text));
    }
    modals.stop();
    // A sort by the view's first column (a table that sorts, or sorts on
    // a header click): the same row stays current, and the page takes it as
    // shown where it now stands.
    if (auto *table = qobject_cast<QTableWidget *>(view);
        table && (table->isSortingEnabled() || table->inherits("SortTableWidget")) && key >= 0
        && table->horizontalHeader()->isVisible() && shown->isVisible()) {
        const auto rowTexts = [table](int at) {
            QStringList out;
            for (int column = 0; column < table->columnCount(); ++column)
                out << (table->item(at, column) ? table->item(at, column)->text() : QString());
            return out;
        };
        // Twice: a list already in order moves nothing on the first press,
        // the second reverses it.
        for (int press = 0; press < 2; ++press) {
            const QStringList picked = rowTexts(key);
            QHeaderView *header = table->horizontalHeader();
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(header->sectionViewportPosition(0) + header->sectionSize(0) / 2,
                                     header->height() / 2));
            settled(shown.get());
            ++judged;
            const int now = table->currentRow();
            const int shownNow = declared ? shown->shownKey(view) : now;
            if (now < 0 || rowTexts(now) != picked || shownNow != now)
                sortFaults << QStringLiteral("after a%1 sort by the first column: row %2 is current showing [%3], "
                                             "the page takes key %4 as shown, not the row picked [%5]")
                                  .arg(press ? QStringLiteral(" second (reversed)") : QString())
                                  .arg(now)
                                  .arg(rowTexts(now).join(QStringLiteral(" | ")))
                                  .arg(shownNow)
                                  .arg(picked.join(QStringLiteral(" | ")));
            key = now;
            keyShown = shownNow;
        }
    }
    // Each Save clicked again: the next action goes to the key picked.
    answerModals(modals, [](QWidget *) { return false; });
    if (shown->isVisible())
        clickSaves(false);
    modals.stop();
    warnings.stop();
    if (judged == 0) {
        notCompared(page, step, QStringLiteral("no cell of the row picked takes input, and no Save is shown"));
        return;
    }
    QVERIFY2(faults.isEmpty() || !checks(page, step, picked.name),
             qPrintable(QStringLiteral("%1 picked: %2").arg(picked.name, faults.join(QStringLiteral("; ")))));
    QVERIFY2(sortFaults.isEmpty() || !checks(page, QStringLiteral("P6 highlight through a sort"), picked.name),
             qPrintable(QStringLiteral("%1 picked: %2").arg(picked.name, sortFaults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("highlight-kept")] += judged;
    pendingRecords = 1;
}

namespace {

// The write of pressed a sent record stands for: the one of its operation
// whose key leads it, else the first of its operation (a key the row does not
// name: another number's); -1: none.
int declaredWrite(const Save &pressed, const HarnessDevice::Sent &sent)
{
    int first = -1;
    for (int i = 0; i < pressed.writes.size(); ++i) {
        const Write &write = pressed.writes.at(i);
        if (write.operation != sent.operation)
            continue;
        if (sent.content.startsWith(write.key))
            return i;
        if (first < 0)
            first = i;
    }
    return first;
}

// The records sent of writes pressed declares under the number the field
// showed as read (its key that number's byte) that went under it again,
// though another number was typed there.
QStringList underTheNumberRead(const Save &pressed, const QList<HarnessDevice::Sent> &sent, const QString &read,
                               const QString &typed)
{
    bool isNumber = false;
    const int number = read.toInt(&isNumber);
    if (!isNumber || number < 0 || number > 255 || typed.toInt() == number)
        return {};
    const QByteArray key(1, char(number));
    QStringList out;
    for (const HarnessDevice::Sent &one : sent) {
        const bool keyed = std::any_of(pressed.writes.cbegin(), pressed.writes.cend(), [&](const Write &write) {
            return write.operation == one.operation && write.key == key;
        });
        if (keyed && one.content.startsWith(key))
            out << QString::asprintf("%04X ", one.operation) + QString::fromLatin1(one.content.toHex(' '));
    }
    return out;
}

// What the device took of a Save since the counts given: the row's writes,
// and the requests of the Save's operations under keys the row names for
// none of its reads or writes (another number's record).
QList<HarnessDevice::Sent> sentSince(const HarnessDevice &device, const Save &pressed, int writesFrom,
                                     int answeredFrom)
{
    QList<HarnessDevice::Sent> out = device.writes().mid(writesFrom);
    const auto same = [](const HarnessDevice::Sent &a, const HarnessDevice::Sent &b) {
        return a.operation == b.operation && a.content == b.content;
    };
    for (const HarnessDevice::Sent &one : device.answeredInOrder().mid(answeredFrom)) {
        const bool ofSave = std::any_of(pressed.writes.cbegin(), pressed.writes.cend(),
                                        [&one](const Write &write) { return write.operation == one.operation; });
        if (!ofSave || device.readIndexOf(one.operation, one.content) >= 0
            || device.writeNamed(one.operation, one.content)
            || std::any_of(out.cbegin(), out.cend(), [&](const HarnessDevice::Sent &sent) { return same(sent, one); }))
            continue;
        out << one;
    }
    return out;
}

// The records of the number typed as the device holds them, as the Save's
// writes send them untouched: each write's key and its read's with the byte
// of the number read put to the number typed, where a pick's read holds
// that number's record (an edit made under the number read is gone with
// the pick that reads the typed one).
QList<HarnessDevice::Sent> typedUntouched(const HarnessDevice &device, const Row &row, const Save &pressed,
                                          const QString &read, const QString &typed)
{
    bool isRead = false;
    bool isTyped = false;
    const int from = read.toInt(&isRead);
    const int to = typed.toInt(&isTyped);
    if (!isRead || !isTyped || from < 0 || from > 255 || to < 0 || to > 255 || from == to)
        return {};
    const auto renumbered = [from, to](QByteArray key) {
        const int at = key.lastIndexOf(char(from));
        if (at < 0)
            return QByteArray();
        key[at] = char(to);
        return key;
    };
    QList<HarnessDevice::Sent> out;
    for (const Write &write : pressed.writes) {
        if (write.mirrors < 0 || write.mirrors >= row.reads.size())
            continue;
        const Read &source = row.reads.at(write.mirrors);
        const QByteArray key = renumbered(write.key);
        const QByteArray readKey = renumbered(source.key);
        const int typedRead = readKey.isEmpty() ? -1 : device.readIndexOf(source.operation, readKey);
        if (key.isEmpty() || typedRead < row.reads.size())
            continue;
        Write typedWrite = write;
        typedWrite.key = key;
        typedWrite.mirrors = typedRead;
        out << HarnessDevice::Sent{write.operation, device.expectedWrite(typedWrite)};
    }
    return out;
}

// The Save of a case: the row's, then those beside the selector's field.
const Save &typedCaseSave(const Row &row, const Selector &picked, int save)
{
    return save < row.saves.size() ? row.saves.at(save) : picked.saves.at(save - row.saves.size());
}

// A Save beside the field: the first button of its text in the nearest box
// around the field that holds one.
QPushButton *saveBeside(QWidget *field, const Save &pressed)
{
    for (QWidget *up = field ? field->parentWidget() : nullptr; up; up = up->isWindow() ? nullptr : up->parentWidget()) {
        for (QPushButton *button : up->findChildren<QPushButton *>()) {
            if (button->text() == pressed.button)
                return button;
        }
    }
    return nullptr;
}

// The texts the pick reads bring stand apart from those read before, so a
// Save sending the number read's text under the number typed is seen.
void typedTextsApart(HarnessDevice &device, const Row &row)
{
    static const char apart[] = "Typed";
    for (int i = 0; i < row.pickReads.size(); ++i) {
        for (const FieldAt &field : row.pickReads.at(i).fields) {
            for (int b = 0; field.text && b < qMin(field.width, 5); ++b)
                device.setByte(row.reads.size() + i, field.offset + b, uchar(apart[b]));
        }
    }
}

} // namespace

void Runner::pressAfterTypedPick_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("save");
    for (const Row &row : qAsConst(suite.rows)) {
        for (const auto &pick : selectorsOfKind(row, isNumberField, true)) {
            for (int save = 0; save < row.saves.size(); ++save)
                QTest::addRow("%s %s, then %s", qPrintable(row.pageClass), qPrintable(pick.second),
                              qPrintable(saveTag(row, save)))
                    << row.pageClass << pick.first << pick.second << save;
            const QVector<Save> beside = pick.first >= 0 ? row.selectors.at(pick.first).saves : QVector<Save>();
            for (int i = 0; i < beside.size(); ++i)
                QTest::addRow("%s %s, then its %s", qPrintable(row.pageClass), qPrintable(pick.second),
                              qPrintable(beside.at(i).button))
                    << row.pageClass << pick.first << pick.second << int(row.saves.size()) + i;
        }
    }
}

void Runner::pressAfterTypedPick()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, selector);
    QFETCH(QString, name);
    QFETCH(int, save);
    const Row &row = rowNamed(page);
    const Selector picked = selectorOfCase(row, selector, name);
    const Save &pressed = typedCaseSave(row, picked, save);
    const bool beside = save >= row.saves.size();
    const QString step = QStringLiteral("P6 press after a typed pick");
    pendingClass = page;
    pending = QStringLiteral("P6");
    // The page read, the Save's group edited (so that it has an edit to
    // send) and another number typed into the field, which keeps the focus;
    // empty: the comparison cannot be made, noted.
    struct Typed
    {
        OpenPage shown;
        QLineEdit *edit = nullptr;
        QPushButton *button = nullptr;
        QString other;
        // The number the field showed as read.
        QString read;
        // What the pick at rest said (its reads failed or not).
        QStringList pickSaid;
    };
    const auto typed = [&](bool atRest) -> Typed {
        Typed out;
        out.shown = readActive(row);
        if (!out.shown)
            return out;
        typedTextsApart(*device, row);
        MyDialog *at = out.shown.get();
        if (pressed.before)
            pressed.before(at);
        PageFixture::waitIdle(at);
        if (picked.before)
            picked.before(at);
        PageFixture::waitIdle(at);
        QWidget *field = selectorIn(at, picked);
        QPushButton *button = beside ? saveBeside(field, pressed) : Parts::saveButton(at, pressed);
        if (!field || !button || !field->isVisible() || !field->isEnabled() || !button->isVisible()
            || !button->isEnabled()) {
            notCompared(page, step, QStringLiteral("the field or the Save is not shown enabled after the read"));
            return out;
        }
        const auto editGroup = [&] {
            if (QWidget *box = groupOfSave(at, pressed); box && !pressed.command) {
                Edited state;
                markTicked(box);
                if (pressed.edit)
                    pressed.edit(box, false);
                else
                    editFirst(box, state, 0, nullptr, Parts::selectorsOn(at, row));
                PageFixture::waitIdle(at);
            }
        };
        if (!atRest)
            editGroup();
        auto *edit = qobject_cast<QLineEdit *>(field);
        if (!edit)
            edit = field->findChild<QLineEdit *>();
        QString other;
        if (auto *spin = qobject_cast<QSpinBox *>(field))
            other = QString::number(spin->value() < spin->maximum() ? spin->value() + 1 : spin->value() - 1);
        else if (edit && selector >= 0)
            other = QString::number(picked.item + 1); // the number the simulated device holds a record for
        else if (edit)
            other = otherText(edit);
        if (edit && other == edit->text())
            other = otherText(edit);
        if (!edit || other.isEmpty()) {
            notCompared(page, step, QStringLiteral("the field takes no other number"));
            return out;
        }
        out.read = edit->text();
        clickOn(edit);
        PageFixture::typeInto(edit, other);
        if (!edit->hasFocus()) {
            notCompared(page, step, QStringLiteral("the field keeps no focus as a number is typed"));
            return out;
        }
        if (atRest) {
            QSignalSpy said(at, &MyDialog::signalsMessage);
            QTest::keyClick(edit, Qt::Key_Return);
            PageFixture::waitIdle(at);
            out.pickSaid = PageFixture::messages(said);
            editGroup();
        }
        out.edit = edit;
        out.button = button;
        out.other = other;
        return out;
    };
    // The pick at rest: the number typed left with Return, its read ended,
    // the group edited, the Save pressed: the typed number's record, under
    // that number.
    QStringList atRest;
    QList<HarnessDevice::Sent> atRestSent;
    QStringList restUnder;
    QString restOther;
    QString restRead;
    QStringList restRefused;
    {
        Typed rest = typed(true);
        if (!rest.edit)
            return;
        device->clear();
        QSignalSpy said(rest.shown.get(), &MyDialog::signalsMessage);
        QTimer modals;
        answerModals(modals, [&pressed](QWidget *modal) { return pressed.answer && pressed.answer(modal); });
        QApplication::setActiveWindow(rest.button->window());
        QTest::mouseClick(rest.button, Qt::LeftButton, Qt::NoModifier, rest.button->rect().center());
        PageFixture::waitIdle(rest.shown.get());
        QApplication::processEvents();
        PageFixture::waitIdle(rest.shown.get());
        modals.stop();
        atRestSent = sentSince(*device, pressed, 0, 0);
        atRest = asText(atRestSent);
        restUnder = underTheNumberRead(pressed, atRestSent, rest.read, rest.other);
        restOther = rest.other;
        restRead = rest.read;
        // Picked well at rest and its group edited, the typed number's
        // record goes.
        // (A write the device does not answer went too.)
        if (rest.pickSaid.isEmpty() && atRestSent.isEmpty() && device->unknown().isEmpty() && !pressed.command)
            restRefused = PageFixture::messages(said);
    }
    QStringList faults;
    if (!restRefused.isEmpty())
        faults << QStringLiteral("\"%1\" typed into %2 and left, read well, \"%3\" of \"%4\" clicked: it sent nothing "
                                 "and said [%5]")
                      .arg(restOther, picked.name, pressed.button, pressed.group,
                           restRefused.join(QStringLiteral(" | ")));
    if (!restUnder.isEmpty())
        faults << QStringLiteral("\"%1\" typed into %2 over %3 and left, \"%4\" of \"%5\" clicked: it sent [%6] under "
                                 "the number read")
                      .arg(restOther, picked.name, restRead, pressed.button, pressed.group,
                           restUnder.join(QStringLiteral(", ")));
    // Pressed as a mouse makes it (the button down moves the focus: the
    // field's pick may start its read then, the button up clicks), and by a
    // button that takes no focus (the field keeps it: no pick is made).
    // And from the keyboard: Tab onto the button (the field's edit ends and
    // its read holds the button, whose focus moves on), then Space.
    enum class Road { Click, ClickKeepingFocus, TabThenSpace };
    for (const Road by : {Road::Click, Road::ClickKeepingFocus, Road::TabThenSpace}) {
        const bool focusMoves = by != Road::ClickKeepingFocus;
        const QString road = by == Road::Click            ? QStringLiteral("clicked")
            : by == Road::ClickKeepingFocus ? QStringLiteral("clicked keeping the focus")
                                            : QStringLiteral("reached by Tab and pressed by Space");
        Typed now = typed(false);
        if (!now.edit)
            return;
        MyDialog *at = now.shown.get();
        QPushButton *button = now.button;
        const QString &other = now.other;
        device->clear();
        QSignalSpy said(at, &MyDialog::signalsMessage);
        QStringList asked;
        QTimer modals;
        answerModals(modals, [&asked, &pressed](QWidget *modal) {
            asked << QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ') + modal->windowTitle();
            return pressed.answer && pressed.answer(modal);
        });
        // (A press gives the focus to the first of the button and the widgets
        // holding it that takes a click's: none, here.)
        QVector<QPair<QWidget *, Qt::FocusPolicy>> policies;
        for (QWidget *up = button; up && !focusMoves; up = up->isWindow() ? nullptr : up->parentWidget()) {
            policies << qMakePair(up, up->focusPolicy());
            up->setFocusPolicy(Qt::NoFocus);
        }
        const QStringList untouched = asText(typedUntouched(*device, row, pressed, now.read, other));
        Parts::keysWait(false);
        QApplication::setActiveWindow(button->window());
        if (by == Road::TabThenSpace)
            button->setFocus(Qt::TabFocusReason);
        else
            QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        const bool readStarted = at->isThreadRunning();
        const bool focusLeft = !focusMoves && QApplication::focusWidget() != now.edit;
        // What the press did is what came after the read its focus move
        // started: that read's own words are not the Save's.
        int saidBefore = readStarted ? -1 : 0;
        int writesBefore = 0;
        int answeredBefore = 0;
        int askedBefore = 0;
        const QMetaObject::Connection readEnded = QObject::connect(at, &MyDialog::jobFinished, at, [&] {
            if (saidBefore >= 0)
                return;
            saidBefore = said.count();
            writesBefore = device->writes().size();
            answeredBefore = device->answeredInOrder().size();
            askedBefore = asked.size();
        });
        if (by == Road::TabThenSpace) {
            QWidget *focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : button->window(), Qt::Key_Space);
        } else {
            QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        }
        Parts::keysWait(true);
        PageFixture::waitIdle(at);
        // A press kept for the end of the job its click started runs then.
        QApplication::processEvents();
        PageFixture::waitIdle(at);
        QObject::disconnect(readEnded);
        modals.stop();
        for (const auto &kept : qAsConst(policies))
            kept.first->setFocusPolicy(kept.second);
        if (focusLeft) {
            notCompared(page, step, QStringLiteral("a press moves the focus whatever the button takes"));
            continue;
        }
        const QStringList messages = PageFixture::messages(said).mid(qMax(saidBefore, 0));
        const QString what =
            QStringLiteral("\"%1\" typed into %2 and not left, \"%3\" of \"%4\" %5")
                .arg(other, picked.name, pressed.button, pressed.group, road);
        if (saidBefore < 0) {
            faults << what + QStringLiteral(": the read its focus move started never ended");
            continue;
        }
        const QList<HarnessDevice::Sent> sentNow = sentSince(*device, pressed, writesBefore, answeredBefore);
        const QStringList wrote = asText(sentNow);
        if (wrote.isEmpty() && messages.isEmpty() && asked.size() == askedBefore)
            faults << what
                          + QStringLiteral(": it sent nothing and said nothing%1 (asked [%2])")
                                .arg(!readStarted              ? QString()
                                         : by == Road::TabThenSpace ? QStringLiteral(" after the read its Tab started")
                                                                    : QStringLiteral(" after the read its click started"),
                                     asText(device->answeredInOrder()).join(QStringLiteral(", ")));
        // Each record the Save sends after the pick at rest goes out as then:
        // the typed number's, under that number (or it is not sent, and the
        // press says why).
        QStringList astray;
        for (const HarnessDevice::Sent &one : sentNow) {
            const int declared = declaredWrite(pressed, one);
            QStringList then;
            for (const HarnessDevice::Sent &before : atRestSent) {
                if (declaredWrite(pressed, before) == declared)
                    then << asText({before});
            }
            const QString text = asText({one}).value(0);
            if (!then.isEmpty() && !then.contains(text) && !untouched.contains(text))
                astray << text;
        }
        const QStringList under = underTheNumberRead(pressed, sentNow, now.read, other);
        if (!under.isEmpty())
            faults << what + QStringLiteral(": it sent [%1] under the number read (%2)")
                                 .arg(under.join(QStringLiteral(", ")), now.read);
        if (!astray.isEmpty())
            faults << what
                          + QStringLiteral(": it sent [%1]; after the pick at rest [%2]%3")
                                .arg(astray.join(QStringLiteral(", ")), atRest.join(QStringLiteral(", ")),
                                     untouched.isEmpty() ? QString()
                                                         : QStringLiteral(", untouched [%1]")
                                                               .arg(untouched.join(QStringLiteral(", "))));
    }
    QVERIFY2(faults.isEmpty() || !checks(page, step, pressed.group), qPrintable(faults.join(QStringLiteral("; "))));
    steps[page][QStringLiteral("press-after-typed-pick")] += 1;
    pendingRecords = 1;
}

} // namespace Conformance
