// P6 over a keyed block whose read failed: the page was read well under one
// key, the user picks another whose read fails (the device silent, or its
// reply one byte short), types into the Save's group and saves. Nothing goes
// out, to either key, the Save says why, and no project row changes; nothing
// the first key showed stays anywhere on the page. A good pick reads its own
// key, and every Save that sent before it still sends.
#include "conformancerunner.h"

#include "conformancep6parts.h"
#include "failedstate.h"
#include "pagehands.h"
#include "projectwrites.h"
#include "runnerparts.h"

#include "cppsqlite3db.h"
#include "devicepage.h"
#include "globals.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTextEdit>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace Conformance {

namespace {

const QString clearedHeld = QStringLiteral("P6 keyed read failed, shown by its clear");

} // namespace

using namespace P6;

namespace {

enum class Failing { Silent, Short, OtherKey };

// What a group's editors show: each text, ticked box or radio, pick past
// the first item, spin box's number, label, and the non-empty cells and
// items of its tables and lists (empty: nothing). The widgets of besides
// (the page's selectors) and those in them are no value. A disabled editor
// shows its value too: read as the key's, it misleads as much.
QStringList valuesIn(QWidget *group, const QSet<QWidget *> &besides = {})
{
    QStringList shown;
    const auto aside = [group, &besides](QWidget *widget) {
        for (QWidget *up = widget; up && up != group; up = up->parentWidget()) {
            if (besides.contains(up) || (up != widget && qobject_cast<QComboBox *>(up)))
                return true;
        }
        return false;
    };
    for (QWidget *widget : group->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(group) || aside(widget))
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (!label->text().isEmpty())
                shown << QStringLiteral("label ") + label->text();
            continue;
        }
        QString value;
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            if (!qobject_cast<QAbstractSpinBox *>(edit->parentWidget()) && !edit->text().isEmpty())
                value = QStringLiteral("edit ") + edit->text();
        } else if (auto *box = qobject_cast<QAbstractButton *>(widget)) {
            if (box->isCheckable() && box->isChecked())
                value = (box->autoExclusive() ? QStringLiteral("radio ") : QStringLiteral("tick ")) + box->text();
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            value = combo->currentIndex() > 0 ? QStringLiteral("combo ") + combo->currentText() : QString();
        } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
            value = QStringLiteral("spin ") + spin->text();
        } else if (auto *text = qobject_cast<QTextEdit *>(widget)) {
            value = text->toPlainText().isEmpty() ? QString() : QStringLiteral("text ") + text->toPlainText();
        } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            const QAbstractItemModel *model = view->model();
            for (int r = 0; model && r < model->rowCount(); ++r) {
                for (int c = 0; c < model->columnCount(); ++c) {
                    const QModelIndex at = model->index(r, c);
                    const QString cell = at.data(Qt::DisplayRole).toString();
                    const bool ticked = at.data(Qt::CheckStateRole).toInt() == Qt::Checked;
                    if (!cell.isEmpty() || ticked)
                        shown << QStringLiteral("cell ") + cell + (ticked ? QStringLiteral(" ticked") : QString());
                }
            }
        }
        if (!value.isEmpty())
            shown << value;
    }
    return shown;
}

// Of values, those in what (each taken once).
QStringList among(const QStringList &values, QStringList what)
{
    QStringList out;
    for (const QString &value : values) {
        if (what.removeOne(value))
            out << value;
    }
    return out;
}

// values with each of less taken away once.
QStringList without(QStringList values, const QStringList &less)
{
    for (const QString &value : less)
        values.removeOne(value);
    return values;
}

// Whether a pick's reads are the row's own asked again: it picks among the
// records they hold (a schedule number no request names), no pick read
// declared.
bool picksOwnReads(const Row &row)
{
    return row.pickReads.isEmpty() && row.picksAmongRecords;
}

// The reads whose records a pick keys: the row's pick reads, or the row's
// own where a pick asks them again.
const QVector<Read> &keyedReads(const Row &row)
{
    return picksOwnReads(row) ? row.reads : row.pickReads;
}

// The page's selectors: the row's and those it registers.
QSet<QWidget *> selectorsOf(MyDialog *page, const Row &row)
{
    QSet<QWidget *> out;
    for (const Selector &one : row.selectors) {
        if (QWidget *found = selectorIn(page, one))
            out << found;
    }
    for (QWidget *one : registeredIn(page))
        out << one;
    return withGroupsWhole(out);
}

// Whether a Save writes a record of one of groups: its own group's, or a
// group's whose record it mirrors (a tab's one Save among the selectors).
bool writesAny(const Row &row, const Save &one, const QStringList &groups)
{
    if (groups.contains(one.group))
        return true;
    for (const Write &each : one.writes) {
        if (each.mirrors >= 0 && each.mirrors < row.reads.size() && groups.contains(row.reads.at(each.mirrors).group))
            return true;
    }
    return false;
}

// A text field of a pick read and the same field of the row's read it
// keys (the record shown under the first key; read -1: none declared).
struct KeyedText
{
    Row::HeldBytes picked;
    Row::HeldBytes first{-1, 0, {}};
};

// The row's read whose record a pick read reads under another key: the one
// read of the same operation into the same group with its text field at
// the same place (-1: none, or several, such as two flags' comments, of
// which the pick keys one).
int keyedRead(const Row &row, const Read &pick, const FieldAt &field)
{
    int found = -1;
    for (int j = 0; j < row.reads.size(); ++j) {
        const Read &one = row.reads.at(j);
        if (one.operation != pick.operation || one.group != pick.group || !one.fieldsDeclared || one.fieldsPerItem)
            continue;
        if (std::any_of(one.fields.cbegin(), one.fields.cend(), [&field](const FieldAt &at) {
                return at.text && at.offset == field.offset && at.width == field.width;
            })) {
            if (found >= 0)
                return -1;
            found = j;
        }
    }
    return found;
}

// The plain text each pick read's record carries in each text it declares
// (the device's record for the key picked), so that the page is seen to
// show the picked key's text, not the one it showed before; and the text
// the same field carries under the first key, so that where the page shows
// the field is known by where that one stood.
QVector<KeyedText> pickedTexts(const Row &row)
{
    QVector<KeyedText> out;
    for (int i = 0; i < row.pickReads.size(); ++i) {
        const Read &one = row.pickReads.at(i);
        const int index = int(row.reads.size()) + i;
        const QByteArray plain = QStringLiteral("Key %1").arg(index).toLatin1();
        if (!one.fieldsDeclared || one.fieldsPerItem)
            continue;
        for (const FieldAt &field : one.fields) {
            if (!field.text || field.keepsAfterNul || field.width < plain.size())
                continue;
            KeyedText text;
            text.picked = Row::HeldBytes{index, field.offset, plain.leftJustified(field.width, '\0')};
            const int first = keyedRead(row, one, field);
            const QByteArray was = QStringLiteral("Was %1").arg(first).toLatin1();
            if (first >= 0 && field.width >= was.size())
                text.first = Row::HeldBytes{first, field.offset, was.leftJustified(field.width, '\0')};
            out << text;
        }
    }
    return out;
}

// The bytes pickedTexts has the device hold.
QVector<Row::HeldBytes> heldOf(const QVector<KeyedText> &texts)
{
    QVector<Row::HeldBytes> out;
    for (const KeyedText &one : texts) {
        out << one.picked;
        if (one.first.read >= 0 && std::none_of(out.cbegin(), out.cend(), [&one](const Row::HeldBytes &held) {
                return held.read == one.first.read && held.offset == one.first.offset;
            }))
            out << one.first;
    }
    return out;
}

QString plainOf(const Row::HeldBytes &text)
{
    return QString::fromLatin1(text.bytes).section(QChar(0), 0, 0);
}

// What a widget shows as one value: an edit's, a label's, a button's or a
// text's text, a combo's current item (a list shows many keys' at once, and
// is none).
QString oneValueShown(QWidget *widget)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *edit = qobject_cast<QTextEdit *>(widget))
        return edit->toPlainText();
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentText();
    return QString();
}

// Whether the page shows text anywhere: an edit, a label, a text, a combo's
// item, a button's text, a cell of a view, or what a canvas says it paints.
bool shownOn(QWidget *page, const QString &text)
{
    const QStringList shows = Parts::pageShows(page);
    if (std::any_of(shows.cbegin(), shows.cend(), [&text](const QString &one) { return one.contains(text); }))
        return true;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(page))
            continue;
        if (oneValueShown(widget).contains(text))
            return true;
        QAbstractItemModel *model = nullptr;
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            model = combo->model();
        else if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            model = view->model();
        for (int r = 0; model && r < model->rowCount(); ++r) {
            for (int c = 0; c < model->columnCount(); ++c) {
                if (model->index(r, c).data(Qt::DisplayRole).toString().contains(text))
                    return true;
            }
        }
    }
    return false;
}

// Whether shown holds text whole ("Key 1" is not in "Key 12").
bool holdsText(const QString &shown, const QString &text)
{
    return shown.contains(QRegularExpression(QRegularExpression::escape(text) + QStringLiteral("(?!\\d)")));
}

// The widgets showing text as their one value, the page's selectors and
// what stands in them aside: where the page shows the field that holds it.
QVector<QPointer<QWidget>> fieldShowing(QWidget *page, const QString &text, const QSet<QWidget *> &besides)
{
    QVector<QPointer<QWidget>> out;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(page))
            continue;
        bool aside = false;
        for (QWidget *up = widget; up && up != page && !aside; up = up->parentWidget())
            aside = besides.contains(up);
        if (!aside && holdsText(oneValueShown(widget), text))
            out << widget;
    }
    return out;
}

} // namespace

namespace P6 {

// The Save's own group edited as the user would (its own edit, a text
// typed, its first field but a selector: a pick there reads another key);
// false: no edit could be made.
bool editGroupOf(MyDialog *page, const Save &one, const QSet<QWidget *> &selectors)
{
    // A group titled by the key it shows (a schedule's number) is found
    // where its values are edited.
    QWidget *box = Parts::groupNamed(page, one.group);
    if (!box && one.editedIn)
        box = one.editedIn(page);
    bool roomPicked = false;
    bool made = false;
    for (const int attempt : {2, 3}) {
        if (box && !made && box->isEnabled())
            made = editOwnedBy(box, one, attempt, &roomPicked);
    }
    if (box && !made && box->isEnabled() && !one.edit) {
        Edited state;
        markTicked(box);
        made = editFirst(box, state, 0, nullptr, selectors);
    }
    return made;
}

// The record Saves of a row.
QVector<Save> recordSaves(const Row &row)
{
    QVector<Save> out;
    for (const Save &one : row.saves) {
        if (!one.command)
            out << one;
    }
    return out;
}

} // namespace P6

void Runner::keyedReadFailed_data()
{
    QTest::addColumn<QString>("page");
    // A selector of the row; -1 - i: the page's registered selector i.
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("failing");
    for (const Row &row : qAsConst(suite.rows)) {
        const bool saves = !recordSaves(row).isEmpty();
        // Every selector, whether or not a Save follows its pick: what a
        // failed read leaves shown and the key picked again are judged alike.
        QVector<QPair<int, QString>> picks;
        for (int i = 0; i < row.selectors.size(); ++i) {
            const Selector &one = row.selectors.at(i);
            if (!one.devices && one.noPick.isEmpty())
                picks << qMakePair(i, one.name);
        }
        picks += registeredPicks(row, true);
        // A reply one byte short is a record where every read a pick makes
        // may come short.
        const bool cutFails = saves || std::any_of(row.pickReads.cbegin(), row.pickReads.cend(),
                                                   [](const Read &one) { return one.shortest < 0; });
        for (const auto &pick : qAsConst(picks)) {
            const QByteArray name = pick.second.toLocal8Bit();
            QTest::addRow("%s %s, its read silent", qPrintable(row.pageClass), name.constData())
                << row.pageClass << pick.first << pick.second << int(Failing::Silent);
            if (cutFails)
                QTest::addRow("%s %s, its reply short", qPrintable(row.pageClass), name.constData())
                    << row.pageClass << pick.first << pick.second << int(Failing::Short);
            QTest::addRow("%s %s, read again: another key's reply", qPrintable(row.pageClass), name.constData())
                << row.pageClass << pick.first << pick.second << int(Failing::OtherKey);
        }
    }
}

// The Saves a pick keys are those that send otherwise once it was picked
// well: each edited alike and pressed before and after the pick. Then, on
// a page read anew, the pick made over a read that fails: each such Save,
// edited, sends nothing, says why, and changes no project row.
void Runner::keyedReadFailed()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, selector);
    QFETCH(QString, group);
    QFETCH(int, failing);
    const Row &row = rowNamed(page);
    Selector picked;
    if (selector >= 0) {
        picked = row.selectors.at(selector);
    } else {
        picked.registered = -1 - selector;
        picked.name = group;
    }
    const QString step = QStringLiteral("P6 keyed read failed of ") + picked.name;
    // The census asks which registered selectors a case judged.
    QSet<int> &judgedHere = registeredJudged[page];
    bool judgedAny = false;
    pendingClass = page;
    pending = QStringLiteral("P6");
    const QStringList tables = keptTables(row);
    const ProjectTablesKept restored;
    // A page read with the two keys told apart in every choice and tick.
    const QVector<KeyedText> texts = pickedTexts(row);
    const auto beginApart = [this, &row, &texts] {
        OpenPage opened = begin(row, p6Pattern, Opening::Unread, true);
        FailedState::keysApart(*device, row);
        device->setBytes(heldOf(texts));
        // After the page's opening emptied the project's tables.
        if (row.firstKeyOnHomepage)
            row.firstKeyOnHomepage();
        if (opened && !readAll(opened.get(), row))
            opened.reset();
        return opened;
    };
    // The editors the picked key's record fills (their states differ
    // between the keys) and what they hold under it.
    QStringList filled;
    QMap<QString, QString> statesTwo;
    // The editors holding the same under both keys (no pattern told them
    // apart): after the failed read they hold what the page holds never
    // read, or take no input.
    QStringList alike;
    // The reads whose very request the good pick asked as the page's reads
    // had: records the pick does not key (a price unit of the season, asked
    // again on a pick of the method).
    QVector<int> askedAlike;
    // Each record Save edited as the user would, then pressed; what it sent
    // (what the row does not declare, a write under another key, too).
    // made: whether each edit was made.
    const auto editedSaves = [this, &row](MyDialog *shown, QVector<bool> *made = nullptr) {
        QVector<QStringList> sent;
        for (const Save &one : recordSaves(row)) {
            Save plain = one;
            plain.before = nullptr;
            const QStringList was = Parts::pageShows(shown);
            bool edited = editGroupOf(shown, one, selectorsOf(shown, row));
            // A row's own edit finds nothing to edit where the pick put
            // other editors in its group (a picture kind for another).
            if (one.edit)
                edited = edited && Parts::pageShows(shown) != was;
            if (made)
                *made << edited;
            QStringList out = asText(press(shown, plain));
            sent << (out << device->unknown());
        }
        return sent;
    };
    // The Saves the pick keys: edited alike on a page read anew, they send
    // otherwise once the pick was made well (each read's record is its own).
    QVector<bool> keyed;
    QVector<QStringList> before;
    // What the good pick asked (the reads a row declares for it).
    QStringList pickAsked;
    bool readsShownAgain = false;
    // The groups holding a record of the row's whose operation the good pick
    // never asked (a flag's comment read beside the condition record): the
    // pick keys a part of them alone.
    QStringList partKeyed;
    // Of each group a pick reads, what it shows under the first key, then
    // what it shows under both; the labels it shows under the second (one
    // may name the key picked).
    QMap<QString, QStringList> keyOne;
    QMap<QString, QStringList> labelsTwo;
    // What the whole page shows under the first key alone (not under the
    // second): the values the pick keys, wherever they stand.
    QStringList pageOne;
    // What the page shows under the second key outside the groups the pick
    // reads (a block read once, whose value may match one of the first key's).
    QStringList besideKeyed;
    {
        OpenPage shown = beginApart();
        QVERIFY(shown);
        before = editedSaves(shown.get());
    }
    {
        OpenPage shown = beginApart();
        QVERIFY(shown);
        QWidget *widget = selectorIn(shown.get(), picked);
        QVERIFY2(widget, qPrintable(QStringLiteral("no selector %1").arg(picked.name)));
        // Another item than the one shown (a registered selector may rest on
        // its second item).
        if (selectedItem(widget) == picked.item && picked.registered >= 0)
            picked.item = 0;
        // The user's picks first: they may be what enables the selector.
        if (picked.before) {
            picked.before(shown.get());
            QVERIFY(PageFixture::waitIdle(shown.get()));
        }
        if (!widget->isEnabled() || !widget->isVisible() || selectedItem(widget) == picked.item) {
            held[page].insert(step, QStringLiteral("the selector takes no pick of item %1 on the page at rest (%2)")
                                        .arg(picked.item)
                                        .arg(whyNoPick(shown.get(), widget, picked.item)));
            return;
        }
        const QSet<QWidget *> besides = selectorsOf(shown.get(), row);
        for (const Read &one : keyedReads(row)) {
            if (QWidget *box = Parts::groupNamed(shown.get(), one.group))
                keyOne[one.group] = valuesIn(box, besides);
        }
        pageOne = valuesIn(shown.get(), besides);
        const QMap<QString, QString> statesOne = FailedState::editorsOf(shown.get(), besides);
        // Where the first key's record put each text: the field's own
        // widgets, which the key picked fills with its text in turn.
        QVector<QVector<QPointer<QWidget>>> textShownIn;
        for (const KeyedText &text : texts)
            textShownIn << (text.first.read >= 0 ? fieldShowing(shown.get(), plainOf(text.first), besides)
                                                 : QVector<QPointer<QWidget>>());
        // What the page's own reads asked of each read of the row.
        QSet<QString> askedByRead;
        for (const HarnessDevice::Sent &one : device->answeredInOrder())
            askedByRead << QString::asprintf("%04X %s", one.operation, one.content.toHex(' ').constData());
        device->clear();
        QSignalSpy goodSpy(shown.get(), &MyDialog::signalsMessage);
        // The pick's first request held a moment: what the editors show
        // then the pick itself set, before any record came.
        device->holdFromNow();
        Parts::keysWait(false);
        const bool took = pickItem(widget, picked.item);
        Parts::keysWait(true);
        waitForHeld(shown.get(), *device);
        const QMap<QString, QString> statesPicked = FailedState::editorsOf(shown.get(), besides);
        device->release();
        if (!took) {
            PageFixture::waitIdle(shown.get());
            held[page].insert(step, QStringLiteral("the selector takes no pick of item %1 (%2)")
                                        .arg(picked.item)
                                        .arg(whyNoPick(shown.get(), widget, picked.item)));
            return;
        }
        QVERIFY(PageFixture::waitIdle(shown.get()));
        // The picked key's record is what its editors show: each text the
        // pick read, as the device holds it for that key.
        QStringList unshown;
        QVector<QString> askedFor(texts.size());
        for (const HarnessDevice::Sent &one : device->answeredInOrder()) {
            const int index = device->readIndexOf(one.operation, one.content);
            for (int t = 0; t < texts.size(); ++t) {
                if (texts.at(t).picked.read != index || !askedFor.at(t).isEmpty())
                    continue;
                askedFor[t] = asText({one}).value(0);
                const QString plain = plainOf(texts.at(t).picked);
                if (!shownOn(shown.get(), plain))
                    unshown << QStringLiteral("\"%1\" (%2)").arg(plain, askedFor.at(t));
            }
        }
        QVERIFY2(unshown.isEmpty() || !checks(page, QStringLiteral("P6 keyed read failed"), picked.name),
                 qPrintable(QStringLiteral("%1 picked well shows nowhere the texts the device holds for the key "
                                           "picked: %2")
                                .arg(picked.name, unshown.join(QStringLiteral(", ")))));
        // And where the first key's text stood outside the selectors (the
        // field's own editor or label), a text the pick read for that field
        // stands now: not the first key's kept there while the key picked
        // shows in a selector's item.
        QStringList misplaced;
        for (int t = 0; t < texts.size(); ++t) {
            const Row::HeldBytes &first = texts.at(t).first;
            if (askedFor.at(t).isEmpty() || first.read < 0)
                continue;
            QStringList ofField;
            for (int u = 0; u < texts.size(); ++u) {
                if (!askedFor.at(u).isEmpty() && texts.at(u).first.read == first.read
                    && texts.at(u).first.offset == first.offset)
                    ofField << plainOf(texts.at(u).picked);
            }
            for (const QPointer<QWidget> &widget : textShownIn.at(t)) {
                if (!widget || !widget->isVisibleTo(shown.get()))
                    continue;
                const QString now = oneValueShown(widget);
                const QString entry = QStringLiteral("%1 shows \"%2\" where the first key's \"%3\" stood (the key "
                                                     "picked's: %4)")
                                          .arg(FailedState::placeOf(widget, shown.get()), now, plainOf(first),
                                               ofField.join(QStringLiteral(" or ")));
                if (std::none_of(ofField.cbegin(), ofField.cend(), [&now](const QString &one) { return holdsText(now, one); })
                    && !misplaced.contains(entry))
                    misplaced << entry;
            }
        }
        QVERIFY2(misplaced.isEmpty() || !checks(page, QStringLiteral("P6 keyed read failed"), picked.name),
                 qPrintable(QStringLiteral("%1 picked well does not show the key picked's texts where the page shows "
                                           "their field: %2")
                                .arg(picked.name, misplaced.join(QStringLiteral("; ")))));
        statesTwo = FailedState::editorsOf(shown.get(), besides);
        filled = FailedState::filledByKey(statesOne, statesTwo);
        // An editor the pick put as it shows under the key picked before its
        // reads were answered (the command range of a press kind) shows the
        // pick, not the key's record.
        filled.erase(std::remove_if(filled.begin(), filled.end(),
                                    [&](const QString &place) {
                                        return statesPicked.contains(place)
                                               && statesPicked.value(place) == statesTwo.value(place);
                                    }),
                     filled.end());
        alike = FailedState::alikeByKey(statesOne, statesTwo);
        // What a group shows under both keys is no value the pick keys (a
        // block beside the keyed one that the pick does not read).
        for (auto it = keyOne.begin(); it != keyOne.end(); ++it) {
            QWidget *box = Parts::groupNamed(shown.get(), it.key());
            const QStringList two = box ? valuesIn(box, besides) : QStringList();
            it.value() = among(two, it.value());
            for (const QString &value : two) {
                if (value.startsWith(QLatin1String("label ")))
                    labelsTwo[it.key()] << value;
            }
        }
        pageOne = without(pageOne, valuesIn(shown.get(), besides));
        besideKeyed = valuesIn(shown.get(), besides);
        for (auto it = keyOne.cbegin(); it != keyOne.cend(); ++it) {
            if (QWidget *box = Parts::groupNamed(shown.get(), it.key()))
                besideKeyed = without(besideKeyed, valuesIn(box, besides));
        }
        // The good pick read well: every request it made is a read the row
        // declares (else the device leaves it unanswered and the pick's
        // record is never compared), and none of them failed.
        const QStringList undeclared = device->unknown();
        QSet<quint16> operationsAsked;
        for (const HarnessDevice::Sent &one : device->answeredInOrder()) {
            pickAsked << QString::asprintf("%04X %s", one.operation, one.content.toHex(' ').constData());
            operationsAsked << one.operation;
            const int index = device->readIndexOf(one.operation, one.content);
            if (index >= 0 && askedByRead.contains(pickAsked.last()) && !askedAlike.contains(index))
                askedAlike << index;
        }
        for (const Read &one : row.reads) {
            if (!operationsAsked.isEmpty() && !operationsAsked.contains(one.operation) && !partKeyed.contains(one.group))
                partKeyed << one.group;
        }
        // A selector's pick reads the key picked, where the row declares
        // what a pick reads (a list read whole in job 1 only shows its item).
        QVERIFY2(!pickAsked.isEmpty() || !undeclared.isEmpty() || row.pickReads.isEmpty()
                     || !checks(page, QStringLiteral("P6 keyed read failed"), picked.name),
                 qPrintable(QStringLiteral("%1 picked well at rest read nothing").arg(picked.name)));
        // A page that saves nothing of its own, whose row declares no read
        // a pick makes: what the pick asked goes unanswered, and nothing of
        // the key picked can be compared.
        if (!undeclared.isEmpty() && row.pickReads.isEmpty() && recordSaves(row).isEmpty()) {
            notCompared(page, step, QStringLiteral("the row declares no read of the pick (it asked %1)")
                                        .arg(undeclared.join(QStringLiteral(", "))));
            return;
        }
        QStringList failedWords;
        for (const QString &one : PageFixture::messages(goodSpy)) {
            for (const QVector<Read> *reads : {&row.reads, &row.pickReads}) {
                for (const Read &declared : *reads) {
                    if (!declared.failed.isEmpty() && one == declared.failed && !failedWords.contains(one))
                        failedWords << one;
                }
            }
        }
        QVERIFY2((undeclared.isEmpty() && failedWords.isEmpty()) || !checks(page, QStringLiteral("P6 keyed read failed"), picked.name),
                 qPrintable(QStringLiteral("%1 picked well did not read well: %2")
                                .arg(picked.name,
                                     undeclared.isEmpty()
                                         ? QStringLiteral("it said %1").arg(failedWords.join(QStringLiteral(" | ")))
                                         : QStringLiteral("declare the read of %1 among the row's pick reads")
                                               .arg(undeclared.join(QStringLiteral(", "))))));
        // The pick read its own key: a request the page's reads never made
        // that the device answers as a read of the row (one whose key it
        // does not name) brought the first key's record, and the good pick
        // compares nothing of its own.
        // A record of no key (the row's read asked again, declared among the
        // pick reads too) is the pick's own read.
        const auto declaredForPick = [&row](quint16 operation, const QByteArray &content) {
            return std::any_of(row.pickReads.cbegin(), row.pickReads.cend(), [&](const Read &read) {
                return read.operation == operation && !read.key.isEmpty() && content.startsWith(read.key);
            });
        };
        QStringList otherKeys;
        for (const HarnessDevice::Sent &one : device->answeredInOrder()) {
            const int index = device->readIndexOf(one.operation, one.content);
            const QString asked = QString::asprintf("%04X %s", one.operation, one.content.toHex(' ').constData());
            if (index >= 0 && index < row.reads.size() && !device->writeNamed(one.operation, one.content)
                && !declaredForPick(one.operation, one.content) && !askedByRead.contains(asked)
                && !otherKeys.contains(asked))
                otherKeys << asked;
        }
        QVERIFY2(otherKeys.isEmpty() || !checks(page, QStringLiteral("P6 keyed read failed"), picked.name),
                 qPrintable(QStringLiteral("%1 picked well asked %2, which the page's reads never asked, and got the "
                                           "row's record of the first key: declare the pick's own read of it among "
                                           "the row's pick reads")
                                .arg(picked.name, otherKeys.join(QStringLiteral(", ")))));
        // The good pick read the key picked: one of the row's pick reads, not
        // the key shown's records again.
        QStringList keyedGroups;
        for (const Read &one : row.pickReads)
            keyedGroups << one.group;
        bool pickRead = false;
        QStringList shownAgain;
        for (const HarnessDevice::Sent &one : device->answeredInOrder()) {
            const int index = device->readIndexOf(one.operation, one.content);
            pickRead = pickRead || index >= row.reads.size();
            if (index >= 0 && index < row.reads.size() && keyedGroups.contains(row.reads.at(index).group)
                && !device->writeNamed(one.operation, one.content))
                shownAgain << asText({one});
        }
        // A radio group's choice that is no part of any request (a unit)
        // reads the records shown again, to show them its way: those are
        // its reads, failed below as every read is.
        readsShownAgain = !pickRead && !pickAsked.isEmpty() && declaredGroupOf(widget)
                          && std::all_of(pickAsked.cbegin(), pickAsked.cend(),
                                         [&askedByRead](const QString &one) { return askedByRead.contains(one); });
        QVERIFY2(pickRead || shownAgain.isEmpty() || readsShownAgain
                     || !checks(page, QStringLiteral("P6 keyed read failed"), picked.name),
                 qPrintable(QStringLiteral("%1 picked well read the key shown again (%2), none of its own reads")
                                .arg(picked.name, shownAgain.join(QStringLiteral(", ")))));
        QVector<bool> editedAfter;
        const QVector<QStringList> after = editedSaves(shown.get(), &editedAfter);
        // A Save that sent before the pick sends after a good pick too, its
        // edit made again: the pick read what the Save keeps (or the page
        // lets nothing go).
        // A radio choice that asked the device nothing changes what the
        // Saves send (it chose what the page holds), else it did nothing.
        QVERIFY2(!declaredGroupOf(widget) || !pickAsked.isEmpty() || !undeclared.isEmpty() || after != before
                     || std::all_of(before.cbegin(), before.cend(), [](const QStringList &one) { return one.isEmpty(); })
                     || !checks(page, QStringLiteral("P6 keyed read failed"), picked.name),
                 qPrintable(QStringLiteral("%1 picked well asked nothing, and every Save sends as before the pick: "
                                           "the pick did nothing")
                                .arg(picked.name)));
        QStringList stopped;
        for (int i = 0; i < before.size(); ++i) {
            keyed << (!after.at(i).isEmpty() && after.at(i) != before.at(i));
            if (!before.at(i).isEmpty() && after.at(i).isEmpty() && editedAfter.at(i))
                stopped << recordSaves(row).at(i).group;
        }
        QVERIFY2(stopped.isEmpty() || !checks(page, QStringLiteral("P6 keyed read failed"), picked.name),
                 qPrintable(QStringLiteral("after a good pick of %1 (it asked %2) the Save of %3 sends nothing, which "
                                           "sent before the pick")
                                .arg(picked.name, pickAsked.isEmpty() ? QStringLiteral("nothing")
                                                                      : pickAsked.join(QStringLiteral(", ")),
                                     stopped.join(QStringLiteral(", ")))));
    }
    const QVector<Save> saves = recordSaves(row);
    // The key picked well and shown, then read again with its own reads
    // failing (silent, short, or another key's reply): by its own pick made
    // once more, else its group's Read button, else the page's Read (which
    // empties every block first). Each Save keyed by it, edited, sends
    // nothing, declared or not, and says no "Success!".
    int againCompared = 0;
    QStringList againFaults;
    const auto readAgainFailing = [&] {
        OpenPage again = beginApart();
        if (again && picked.before) {
            picked.before(again.get());
            PageFixture::waitIdle(again.get());
        }
        QWidget *chooser = again ? selectorIn(again.get(), picked) : nullptr;
        if (!chooser || !pickItem(chooser, picked.item) || !PageFixture::waitIdle(again.get())) {
            notCompared(page, step, QStringLiteral("read again: the pick was not taken"));
            return;
        }
        // A pick among the records the row's reads hold reads them again:
        // those fail, silent or cut (no request names its key,
        // so no other key's reply can come).
        const bool ownReads = picksOwnReads(row);
        if (ownReads && failing == int(Failing::OtherKey)) {
            notCompared(page, step, QStringLiteral("read again: no request names the key picked"));
            return;
        }
        const auto ofPick = [&row, ownReads](int index) { return index >= row.reads.size() || (ownReads && index >= 0); };
        device->clear();
        // Silent: the first of them the good pick asked (the frame's own
        // reads before them come, so that the page's Read reaches them).
        if (ownReads && failing == int(Failing::Silent) && !askedAlike.isEmpty())
            device->silenceRead(askedAlike.first());
        else if (ownReads && failing == int(Failing::Silent))
            device->silenceFromNow();
        else if (ownReads)
            device->spoilEveryRead(Spoil::CutByOne);
        else
            device->failPickReads(failing == int(Failing::Silent),
                                  failing == int(Failing::Short)      ? Spoil::CutByOne
                                  : failing == int(Failing::OtherKey) ? Spoil::AnotherKeysReply
                                                                      : Spoil::None);
        const auto failingEnds = [this, ownReads] {
            device->dropHeld();
            device->release();
            device->failPickReads(false);
            if (ownReads)
                device->spoilEveryRead(Spoil::None);
        };
        QSignalSpy said(again.get(), &MyDialog::signalsMessage);
        const auto pickReadFailed = [this, &ofPick] {
            const QVector<int> now = device->failedReads();
            return std::any_of(now.cbegin(), now.cend(), ofPick);
        };
        if (picked.readAgain) {
            picked.readAgain(again.get());
            PageFixture::waitIdle(again.get());
            const bool failedAgain = pickReadFailed();
            failingEnds();
            if (!failedAgain) {
                notCompared(page, step, QStringLiteral("read again by the page's own road: no read of the pick failed"));
                return;
            }
            // The key shown whose read failed is no key read well: picked
            // once more, it is read.
            device->clear();
            if (pickAgain(chooser, picked.item))
                PageFixture::waitIdle(again.get());
            const auto asked = device->answeredInOrder();
            ++againCompared;
            if (std::none_of(asked.cbegin(), asked.cend(), [this, &ofPick](const HarnessDevice::Sent &one) {
                    return ofPick(device->readIndexOf(one.operation, one.content));
                }))
                againFaults << QStringLiteral("the key shown, read again by the page's own road and failed, picked "
                                              "once more asks none of its reads");
            return;
        }
        // The same item picked again: a combo's in its popup, Enter on a
        // number, a row clicked.
        if (pickAgain(chooser, picked.item))
            PageFixture::waitIdle(again.get());
        QStringList buttons;
        for (const Read &one : row.reads) {
            bool keyedGroup = ownReads;
            for (const Read &pick : row.pickReads)
                keyedGroup = keyedGroup || pick.group == one.group;
            if (keyedGroup && !one.button.isEmpty() && !buttons.contains(one.group + one.button) && !pickReadFailed()) {
                buttons << one.group + one.button;
                if (QPushButton *reader = PageFixture::button(again.get(), one.group, one.button)) {
                    reader->click();
                    PageFixture::waitIdle(again.get());
                }
            }
        }
        if (!pickReadFailed()) {
            again->refresh();
            PageFixture::waitIdle(again.get());
        }
        const QVector<int> failedNow = device->failedReads();
        failingEnds();
        QStringList groups;
        for (const int index : failedNow) {
            if (index >= row.reads.size())
                groups << row.pickReads.at(index - row.reads.size()).group;
            else if (ofPick(index) && !groups.contains(row.reads.at(index).group))
                groups << row.reads.at(index).group;
        }
        if (groups.isEmpty()) {
            notCompared(page, step, QStringLiteral("read again: the page's Read asks no read only a pick makes"));
            return;
        }
        const QString saidByRead = PageFixture::messages(said).join(QStringLiteral(" | "));
        for (int i = 0; i < saves.size(); ++i) {
            if (!keyed.at(i) || !writesAny(row, saves.at(i), groups))
                continue;
            editGroupOf(again.get(), saves.at(i), selectorsOf(again.get(), row));
            Save plain = saves.at(i);
            plain.before = nullptr;
            QStringList saidBySave;
            const QStringList sent = asText(press(again.get(), plain, &saidBySave)) + device->unknown();
            ++againCompared;
            if (!sent.isEmpty() || saidBySave.contains(QStringLiteral("Success!")))
                againFaults << QStringLiteral("%1 Save after the key shown was read again (%2; it said %3): sent [%4], "
                                              "said %5")
                                   .arg(saves.at(i).group, failing == int(Failing::Silent) ? QStringLiteral("silent")
                                                           : spoilName(failing == int(Failing::Short) ? Spoil::CutByOne
                                                                                                      : Spoil::AnotherKeysReply),
                                        saidByRead, sent.join(QStringLiteral(", ")),
                                        saidBySave.join(QStringLiteral(" | ")));
        }
    };
    if (failing == int(Failing::OtherKey)) {
        readAgainFailing();
        if (againCompared > 0 && selector < 0)
            judgedHere << picked.registered;
        QVERIFY2(againFaults.isEmpty() || !checks(page, QStringLiteral("P6 keyed read failed"), picked.name),
                 qPrintable(againFaults.join(QStringLiteral("; "))));
        steps[page][QStringLiteral("keyed-read-again")] += againCompared;
        pendingRecords = 1;
        return;
    }
    // What the groups a pick reads show on a page never read (a list's
    // range, a first item): no value of any key.
    QMap<QString, QStringList> atRest;
    // What the whole page shows never read (a range's bounds, boxes unticked).
    QStringList pageAtRest;
    // What each editor holds once the page is emptied, never read.
    QMap<QString, QString> statesUnread;
    {
        OpenPage unreadPage = begin(row, p6Pattern, Opening::Unread, true);
        QVERIFY(unreadPage);
        const QSet<QWidget *> besides = selectorsOf(unreadPage.get(), row);
        for (const Read &one : keyedReads(row)) {
            if (QWidget *box = Parts::groupNamed(unreadPage.get(), one.group))
                atRest[one.group] = valuesIn(box, besides);
        }
        pageAtRest = valuesIn(unreadPage.get(), besides);
        pageOne = without(pageOne, pageAtRest);
        statesUnread = FailedState::unreadStates(*device, unreadPage.get(), besides);
    }
    OpenPage shown = beginApart();
    QVERIFY(shown);
    QWidget *widget = selectorIn(shown.get(), picked);
    QVERIFY(widget);
    // What the user's picks under the first key made the page show.
    QStringList chosen;
    if (picked.before) {
        const QStringList unpicked = valuesIn(shown.get(), selectorsOf(shown.get(), row));
        picked.before(shown.get());
        QVERIFY(PageFixture::waitIdle(shown.get()));
        chosen = without(valuesIn(shown.get(), selectorsOf(shown.get(), row)), unpicked);
    }
    const auto rowsBefore = projectRowsIn(tables);
    QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
    device->clear();
    if (failing == int(Failing::Silent)) {
        device->silenceFromNow();
    } else {
        device->spoilEveryRead(Spoil::CutByOne);
    }
    const int asked = device->requestCount();
    Parts::keysWait(false);
    const bool took = pickItem(widget, picked.item);
    Parts::keysWait(true);
    // A request the job sent and went on without (a state asked of the
    // device, answered by a report if ever) is no read of the pick.
    waitForHeld(shown.get(), *device);
    const bool waited = shown->isThreadRunning() && device->heldCount() > 0;
    PageFixture::waitIdle(shown.get());
    // A read the pick made that failed: one the silent device held, or one
    // of the row's it cut (its fixed answers come whole).
    const bool read = failing == int(Failing::Silent)
                          ? (device->heldCount() > 0 || device->requestCount() > asked)
                                && (waited || !PageFixture::messages(spy).isEmpty())
                          : !device->failedReads().isEmpty();
    // The groups whose records only a pick reads (the row's pick reads),
    // none of which the pick read well, hold nothing of the key picked; a
    // group read whole in job 1 (a list whose record the editor asks again)
    // holds what its list shows and may save.
    QStringList unread;
    for (const Read &one : row.pickReads) {
        if (!unread.contains(one.group))
            unread << one.group;
    }
    for (const HarnessDevice::Sent &one : device->answeredInOrder()) {
        const int index = device->readIndexOf(one.operation, one.content);
        if (index >= row.reads.size() && !device->failedReads().contains(index))
            unread.removeAll(row.pickReads.at(index - row.reads.size()).group);
    }
    // The pick's own reads that failed (the groups a pick reads).
    QVector<int> failedByPick;
    for (const int index : device->failedReads()) {
        if (index >= row.reads.size() && !failedByPick.contains(index))
            failedByPick << index;
    }
    // Every read the pick made that failed (a read of the row's it asked
    // again too), before the spoil is taken off.
    const QVector<int> failedAtPick = device->failedReads();
    // A pick among the records the row's reads hold asks them again: those
    // that failed are the pick's, their groups show nothing of
    // either key, and a Save the pick keys writes none of them.
    QStringList failedOwn;
    for (const int index : failedAtPick) {
        if (picksOwnReads(row) && index >= 0 && index < row.reads.size()
            && !failedOwn.contains(row.reads.at(index).group))
            failedOwn << row.reads.at(index).group;
    }
    for (const QString &group : qAsConst(failedOwn)) {
        if (!unread.contains(group))
            unread << group;
    }
    // The silent device stays silent for what it was asked meanwhile.
    device->dropHeld();
    device->release();
    device->spoilEveryRead(Spoil::None);
    QVERIFY2(took, qPrintable(QStringLiteral("%1 took no pick over a failing read").arg(picked.name)));
    if (!read) {
        notCompared(page, step, QStringLiteral("the pick made no read that failed"));
        return;
    }
    const QStringList saidByPick = PageFixture::messages(spy);
    QStringList faults;
    // A failed read always says so, as a failure.
    const auto failure = [&row](const QString &one) {
        for (const QVector<Read> *reads : {&row.reads, &row.pickReads}) {
            for (const Read &declared : *reads) {
                if (!declared.failed.isEmpty() && one == declared.failed)
                    return true;
            }
        }
        // A time-out said with or without its final mark.
        return one.endsWith(QLatin1String("(Time Out)!")) || one.endsWith(QLatin1String("(Time Out)"))
               || one.contains(QLatin1String("fail"), Qt::CaseInsensitive);
    };
    if (saidByPick.isEmpty())
        faults << QStringLiteral("the pick's failed read said nothing");
    else if (saidByPick.contains(QStringLiteral("Success!")))
        faults << QStringLiteral("the pick's failed read said \"Success!\"");
    else if (std::none_of(saidByPick.cbegin(), saidByPick.cend(), failure))
        faults << QStringLiteral("the pick's failed read said no failure");
    // A group whose pick read failed shows nothing of either key: no text,
    // tick, radio, number, label, cell or pick past the first item beyond
    // what it shows never read, the group holding the selector too (its
    // selectors aside; a label may name the key picked). Where the page took the pick back, the key shown
    // is the first, read well: the selector's group shows it.
    QStringList failedGroups = failedOwn;
    for (const int index : qAsConst(failedByPick)) {
        const QString &title = row.pickReads.at(index - row.reads.size()).group;
        if (!failedGroups.contains(title))
            failedGroups << title;
    }
    const bool pickStands = selectedItem(widget) == picked.item;
    const QSet<QWidget *> besides = selectorsOf(shown.get(), row);
    const QStringList saidAsLabels = [&saidByPick] {
        QStringList out;
        for (const QString &one : saidByPick)
            out << QStringLiteral("label ") + one;
        return out;
    }();
    for (const QString &title : qAsConst(failedGroups)) {
        QWidget *box = Parts::groupNamed(shown.get(), title);
        if (!box || (!pickStands && box->isAncestorOf(widget)))
            continue;
        QStringList still = without(valuesIn(box, besides), atRest.value(title) + keyOne.value(title)
                                                                      + labelsTwo.value(title) + saidAsLabels);
        // A value the page's own clear puts there, held out by its text alone.
        still.erase(std::remove_if(still.begin(), still.end(),
                                   [&](const QString &value) { return !checks(page, clearedHeld, value); }),
                    still.end());
        if (!still.isEmpty())
            faults << QStringLiteral("%1 still shows %2").arg(title, still.join(QStringLiteral(", ")));
    }
    // Nothing the first key alone showed stays anywhere on the page: in a
    // group beside, a label naming it, the page's own editors and lists.
    if (pickStands) {
        // A value the page shows never read is no key's where it stands as
        // often as there (a range edit's "1" beside a key's field of 1).
        const QStringList standing = besideKeyed + without(pageAtRest, besideKeyed);
        const QStringList left = among(without(valuesIn(shown.get(), besides), standing), pageOne);
        if (!left.isEmpty())
            faults << QStringLiteral("the page still shows the first key's %1").arg(left.join(QStringLiteral(", ")));
        const QStringList picks = among(valuesIn(shown.get(), besides), chosen);
        if (!picks.isEmpty())
            faults << QStringLiteral("the page still shows what was picked under the first key: %1")
                          .arg(picks.join(QStringLiteral(", ")));
    }
    // Each editor the picked key's record fills, judged by its own state:
    // nothing held, or no input taken.
    if (pickStands) {
        int judged = 0;
        int cells = 0;
        const QStringList kept = FailedState::notEmptied(shown.get(), filled, besides, &judged, &cells);
        if (!kept.isEmpty())
            faults << QStringLiteral("after the failed read, editors the key's record fills still hold a value and "
                                     "take input: %1")
                          .arg(kept.join(QStringLiteral(", ")));
        // A radio left ticked with the first key's choice shows it, taking
        // input or not; and no editor the key's record fills takes input.
        const QStringList radios = FailedState::radiosNotAsUnread(shown.get(), filled, statesUnread, besides, &judged);
        if (!radios.isEmpty())
            faults << QStringLiteral("after the failed read, radios still ticked as under the first key, never read "
                                     "clear: %1")
                          .arg(radios.join(QStringLiteral(", ")));
        const QStringList live = FailedState::takingInput(shown.get(), filled, besides);
        if (!live.isEmpty())
            faults << QStringLiteral("after the failed read, editors the key's record fills take input: %1")
                          .arg(live.join(QStringLiteral(", ")));
        if (judged == 0)
            notCompared(page, step, QStringLiteral("no editor shown holds another value under the two keys"));
        judgedAny = judgedAny || judged > 0 || !kept.isEmpty();
        steps[page][QStringLiteral("failed-state")] += judged;
        steps[page][QStringLiteral("failed-cells")] += cells;
        // An editor alike under both keys, in a group whose pick read failed
        // (one outside them is another block's, read well and kept): it
        // holds what the page holds never read, or takes no input. A group
        // where the good pick asked a record again as the page's reads had,
        // and the failing pick did not fail it, holds a block the pick does
        // not key: which of its editors is whose is not told apart, so the
        // alike ones there go unjudged.
        QStringList unkeyed;
        for (const int index : qAsConst(askedAlike)) {
            const Read &one = index < row.reads.size() ? row.reads.at(index) : row.pickReads.at(index - row.reads.size());
            if (!failedAtPick.contains(index) && !unkeyed.contains(one.group))
                unkeyed << one.group;
        }
        for (const QString &group : qAsConst(partKeyed)) {
            if (!unkeyed.contains(group))
                unkeyed << group;
        }
        QStringList alikeInFailed;
        for (const QString &place : qAsConst(alike)) {
            QWidget *editor = FailedState::editorAt(shown.get(), place);
            for (const QString &title : qAsConst(failedGroups)) {
                if (unkeyed.contains(title))
                    continue;
                QWidget *box = Parts::groupNamed(shown.get(), title);
                if (editor && box && box->isAncestorOf(editor) && !alikeInFailed.contains(place))
                    alikeInFailed << place;
            }
        }
        int alikeJudged = 0;
        const QStringList shownAlike =
            FailedState::notAsUnread(shown.get(), alikeInFailed, statesUnread, besides, &alikeJudged);
        if (!shownAlike.isEmpty())
            faults << QStringLiteral("after the failed read, editors alike under both keys hold what the page never "
                                     "read does not and take input: %1")
                          .arg(shownAlike.join(QStringLiteral(", ")));
        steps[page][QStringLiteral("failed-alike")] += alikeJudged;
        judgedAny = judgedAny || alikeJudged > 0 || !shownAlike.isEmpty();
    }
    int compared = 0;
    // A Save pressed over the failed read (made: the user's edit stands in
    // it): it sends nothing, and says why without "Success!" or that nothing
    // changed.
    const auto refusedOver = [&](const Save &one, bool made, const QString &what) {
        Save plain = one;
        plain.before = nullptr;
        device->clear();
        QStringList said;
        QStringList sent = asText(press(shown.get(), plain, &said));
        sent << device->unknown();
        QStringList wrong;
        if (!sent.isEmpty())
            wrong << QStringLiteral("sent %1").arg(sent.join(QStringLiteral(", ")));
        if (said.contains(QStringLiteral("Success!")))
            wrong << QStringLiteral("said \"Success!\"");
        else if (said.isEmpty() && made)
            wrong << QStringLiteral("said nothing");
        // The edit stands: a refusal that says nothing changed misleads.
        else if (made && said.contains(QStringLiteral("The data has not been changed!")))
            wrong << QStringLiteral("said the data had not changed over the edit");
        if (!wrong.isEmpty())
            faults << QStringLiteral("%1 %2: %3; said %4")
                          .arg(one.group, what, wrong.join(QStringLiteral(", ")), said.join(QStringLiteral(" | ")));
        ++compared;
    };
    for (int i = 0; i < saves.size(); ++i) {
        if (!keyed.at(i) || !writesAny(row, saves.at(i), unread))
            continue;
        const bool made = editGroupOf(shown.get(), saves.at(i), selectorsOf(shown.get(), row));
        refusedOver(saves.at(i), made, made ? QStringLiteral("Save (edited)") : QStringLiteral("Save (nothing to edit)"));
    }
    // A Save beside the selector that keeps the project rows of what it
    // picks (a heater's name and room): over the failed read it is refused
    // likewise, and changes no row (judged with the rows below).
    for (const Save &one : projectSavesOf(row)) {
        if (selector < 0 || one.group != picked.group)
            continue;
        QWidget *box = Parts::groupNamed(shown.get(), one.group);
        if (!box || !box->isEnabled() || !one.edit)
            continue;
        one.edit(box, false);
        refusedOver(one, true, QStringLiteral("project Save (edited)"));
    }
    // A pick that keys a Save is read under its own key: the row declares
    // those reads, or no failed read of them is ever tried.
    QVERIFY2(compared > 0 || !keyed.contains(true) || !row.pickReads.isEmpty() || readsShownAgain
                 || !checks(page, QStringLiteral("P6 keyed read failed"), picked.name),
             qPrintable(QStringLiteral("%1 keys a Save, but the row declares no read only a pick makes: declare the "
                                       "reads it asked (%2) among the row's pick reads")
                            .arg(picked.name, pickAsked.join(QStringLiteral(", ")))));
    if (compared == 0)
        notCompared(page, step, keyed.contains(true) ? QStringLiteral("no Save keyed by the pick stands in a group only a pick reads")
                                                     : QStringLiteral("no Save sends otherwise after a good pick"));
    const QStringList rows = tablesChanged(tables, rowsBefore, projectRowsIn(tables));
    if (!rows.isEmpty())
        faults << QStringLiteral("project rows %1").arg(rows.join(QStringLiteral("; ")));
    // The key whose read failed, picked again by its own pick (the same
    // item activated in a combo's popup, the same row clicked): it reads,
    // and its editors then hold its record.
    // A silent device held what the pick asked, a fixed answer's request
    // too (which no read of the row counts).
    if (pickStands && failedAtPick.isEmpty() && failing != int(Failing::Silent)) {
        notCompared(page, step, QStringLiteral("picked again: no read of the pick failed first"));
    } else if (pickStands) {
        device->clear();
        QSignalSpy saidAgain(shown.get(), &MyDialog::signalsMessage);
        const bool again = pickAgain(widget, picked.item);
        PageFixture::waitIdle(shown.get());
        // A page whose list over a failed read holds nothing to act on may
        // refuse the pick, saying the list must be read again first.
        const QStringList refusals = PageFixture::messages(saidAgain);
        const bool refusedToReRead = std::any_of(refusals.cbegin(), refusals.cend(), [](const QString &one) {
            return one.contains(QLatin1String("Please read again"));
        });
        if (!again) {
            notCompared(page, step, QStringLiteral("picked again: the same item cannot be picked once more"));
        } else {
            bool readAgain = false;
            for (const HarnessDevice::Sent &one : device->answeredInOrder()) {
                const int index = device->readIndexOf(one.operation, one.content);
                // Where the silent device held no read of the row's, any
                // request is one asked again.
                readAgain = readAgain || failedAtPick.contains(index) || failedAtPick.isEmpty();
            }
            if (!readAgain && !refusedToReRead)
                faults << QStringLiteral("the key whose read failed, picked again, read nothing (it asked [%1])")
                              .arg(asText(device->answeredInOrder()).join(QStringLiteral(", ")));
            QStringList otherwise;
            const QMap<QString, QString> now = FailedState::editorsOf(shown.get(), besides);
            for (const QString &place : qAsConst(filled)) {
                if (now.contains(place) && now.value(place) != statesTwo.value(place))
                    otherwise << QStringLiteral("%1 (read well: %2)").arg(now.value(place), statesTwo.value(place));
            }
            if (readAgain && !otherwise.isEmpty())
                faults << QStringLiteral("the key whose read failed, picked again, shows otherwise than picked at "
                                         "rest: %1")
                              .arg(otherwise.join(QStringLiteral(", ")));
            if (readAgain)
                steps[page][QStringLiteral("failed-picked-again")] += 1;
            judgedAny = true;
        }
    }
    readAgainFailing();
    faults << againFaults;
    steps[page][QStringLiteral("keyed-read-again")] += againCompared;
    judgedAny = judgedAny || compared > 0 || againCompared > 0 || !faults.isEmpty();
    if (judgedAny && selector < 0)
        judgedHere << picked.registered;
    QVERIFY2(faults.isEmpty() || !checks(page, QStringLiteral("P6 keyed read failed"), picked.name),
             qPrintable(QStringLiteral("%1 picked over a failing read (it said %2): %3")
                            .arg(picked.name, saidByPick.join(QStringLiteral(" | ")), faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("keyed-read-failed")] += compared;
    pendingRecords = 1;
}

} // namespace Conformance
