#include "conformancerunner.h"

#include "heldout.h"
#include "runnerparts.h"

#include "broadcastsocket.h"
#include "editedcells.h"
#include "devicepage.h"
#include "editlistctrl.h"
#include "multilistctrl.h"
#include "busnetwork.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "pagetabs.h"
#include "referencetables.h"
#include "tabsets.h"
#include "testenv.h"
#include "usermark.h"
#include "userprompt.h"
#include "workingschema.h"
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
#include <cstring>
#include <tuple>
#include <cstdio>

namespace Conformance {

namespace {

// The sanitizer build runs one pattern; the normal build all three.
#ifdef KEZ_SANITIZERS
const QVector<Pattern> patterns{Pattern::Odd};
#else
const QVector<Pattern> patterns{Pattern::Zeros, Pattern::Ones, Pattern::Odd};
#endif

// Cut to nothing first: what the group then shows is what every other
// failure of the read must show.
const QVector<Spoil> shortSpoils{Spoil::CutToNothing, Spoil::CutByOne, Spoil::CutByHalf, Spoil::CountPlusOne,
                                 Spoil::BelowShortest};
const QVector<Spoil> foreignSpoils{Spoil::FromAnotherAddress, Spoil::UnderAnotherKey, Spoil::BadCrc};

QString readName(const Read &read)
{
    return QString::asprintf("%04X", read.operation) + (read.key.isEmpty() ? QString() : QLatin1Char('/') + QString::fromLatin1(read.key.toHex().toUpper()));
}

// What one widget shows: its text, choice, tick or cells.
void showWidget(QWidget *widget, QStringList &out)
{
    // Scroll bars come and go with a table's size, not with what it shows.
    if (qobject_cast<QPushButton *>(widget) || qobject_cast<QScrollBar *>(widget))
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        out << QStringLiteral("edit ") + edit->text();
    else if (auto *text = qobject_cast<QTextEdit *>(widget))
        out << QStringLiteral("text ") + text->toPlainText();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        out << QStringLiteral("text ") + plain->toPlainText();
    else if (auto *list = qobject_cast<QListWidget *>(widget)) {
        out << QStringLiteral("items %1").arg(list->count());
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text()
                       + (list->item(i)->flags() & Qt::ItemIsUserCheckable
                              ? QStringLiteral(" %1").arg(int(list->item(i)->checkState()))
                              : QString());
    }
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        out << QStringLiteral("combo %1 %2").arg(combo->currentIndex()).arg(combo->currentText());
    else if (auto *box = qobject_cast<QAbstractButton *>(widget)) {
        out << QStringLiteral("tick %1").arg(box->isChecked());
        // Which of a set of radios is picked, by its text.
        if (box->autoExclusive() && box->isChecked())
            out << QStringLiteral("picked ") + box->text();
    }
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        out << QStringLiteral("spin ") + spin->text();
    else if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
        out << QStringLiteral("slider %1").arg(slider->value());
    else if (auto *label = qobject_cast<QLabel *>(widget))
        out << QStringLiteral("label ") + label->text();
    else if (auto *table = qobject_cast<QTableWidget *>(widget)) {
        out << QStringLiteral("rows %1").arg(table->rowCount());
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c)
                out << (table->item(r, c) ? table->item(r, c)->text() : QString());
        }
    }
    // A painted widget (a diagram, a chart, a control) says what it
    // paints from in its accessible description.
    else if (!widget->accessibleDescription().isEmpty())
        out << QStringLiteral("painted ") + widget->accessibleDescription();
}

// What a group shows, widget by widget: the texts, choices, ticks and cells.
QStringList shownIn(QWidget *group)
{
    QStringList out;
    if (!group)
        return out;
    for (QWidget *widget : group->findChildren<QWidget *>())
        showWidget(widget, out);
    return out;
}

// The words of a button that writes to the device.
bool writes(const QPushButton *button)
{
    static const QRegularExpression words(QStringLiteral("\\b(save|add|modify|insert|delete|send|apply|write)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return words.match(QString(button->text()).remove(QLatin1Char('&'))).hasMatch();
}

// The title of the group a widget stands in (empty: none).
QString groupOf(const QWidget *widget)
{
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto *box = qobject_cast<const QGroupBox *>(up))
            return box->title();
    }
    return QString();
}

// Shown to the user once the tab or page holding it is picked: not hidden
// itself, nor any of its parents up to page other than a tab's page.
bool shownOn(const QWidget *widget, const QWidget *page)
{
    for (const QWidget *at = widget; at && at != page; at = at->parentWidget()) {
        if (at->isHidden() && !qobject_cast<const QStackedWidget *>(at->parentWidget()))
            return false;
    }
    return true;
}

// The page's shown buttons of text in groups titled group, in order.
QList<QPushButton *> buttonsLike(QWidget *page, const QString &group, const QString &text)
{
    QList<QPushButton *> out;
    for (QPushButton *found : page->findChildren<QPushButton *>()) {
        if (found->text() == text && groupOf(found) == group && shownOn(found, page))
            out << found;
    }
    return out;
}

// The painted widgets standing in no group (a diagram canvas below the
// groups), by what they paint from.
QStringList paintedOutsideGroups(QWidget *page)
{
    QStringList out;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (qobject_cast<QGroupBox *>(widget) || !groupOf(widget).isEmpty()
            || widget->accessibleDescription().isEmpty())
            continue;
        // Only what is read as painted: no edit, label or table.
        QStringList entries;
        showWidget(widget, entries);
        if (entries.size() == 1 && entries.constFirst().startsWith(QLatin1String("painted ")))
            out << entries;
    }
    return out;
}

QStringList shownOnPage(QWidget *page)
{
    QStringList out;
    for (QGroupBox *box : page->findChildren<QGroupBox *>())
        out << QStringLiteral("[%1]").arg(box->title()) << shownIn(box);
    // A dialog without groups shows its record on itself.
    if (out.isEmpty())
        out << shownIn(page);
    else
        out << QStringLiteral("[]") << paintedOutsideGroups(page);
    return out;
}

// What one widget shows to a user who also opens its list and drags it: a
// combo's items beside the one picked (scene and area comments), a slider's
// bounds (an AC mode's limits).
void showWidgetFully(QWidget *widget, QStringList &out)
{
    showWidget(widget, out);
    // A list item shown only as its picture or tool tip says in its
    // accessible description what that shows (a lamp on, a channel's device).
    if (auto *list = qobject_cast<QListWidget *>(widget)) {
        for (int i = 0; i < list->count(); ++i) {
            const QString said = list->item(i)->data(Qt::AccessibleDescriptionRole).toString();
            if (!said.isEmpty())
                out << QStringLiteral("item %1 described %2").arg(i).arg(said);
        }
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        out << QStringLiteral("listed %1").arg(combo->count());
        for (int i = 0; i < combo->count(); ++i)
            out << QStringLiteral("item ") + combo->itemText(i);
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
        if (!qobject_cast<QScrollBar *>(widget))
            out << QStringLiteral("bounds %1 %2").arg(slider->minimum()).arg(slider->maximum());
    }
}

QStringList shownFullyIn(QWidget *group)
{
    QStringList out;
    for (QWidget *widget : group->findChildren<QWidget *>())
        showWidgetFully(widget, out);
    return out;
}

bool inGroup(const QWidget *widget)
{
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QGroupBox *>(up))
            return true;
    }
    return false;
}

// All a page shows, for the fields check: each group's widgets in full, and
// beside groups every widget standing in none (a dialog's comment and number
// edits), not only the painted ones.
QStringList shownFullyOnPage(QWidget *page)
{
    QStringList out;
    for (QGroupBox *box : page->findChildren<QGroupBox *>())
        out << QStringLiteral("[%1]").arg(box->title()) << shownFullyIn(box);
    if (out.isEmpty())
        return shownFullyIn(page);
    out << QStringLiteral("[]");
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (!qobject_cast<QGroupBox *>(widget) && !inGroup(widget))
            showWidgetFully(widget, out);
    }
    return out;
}

// The group of a read or Save; no title: the untitled group, or else the
// dialog itself (a dialog whose record stands in no group of its own).
QWidget *groupIn(QWidget *page, const QString &title)
{
    if (QGroupBox *box = PageFixture::group(page, title))
        return box;
    return title.isEmpty() ? page : nullptr;
}

// A Save's group on its page, in the mode its before picks there (the one in
// which the group's editors can be edited); null: no such group.
QWidget *groupToEdit(MyDialog *page, const Save &pressed)
{
    QWidget *box = groupIn(page, pressed.group);
    if (box && pressed.before) {
        pressed.before(page);
        PageFixture::waitIdle(page);
    }
    return box;
}

// Changes the first editable widget of a group that takes another value
// (back: puts it as it was). False when the group has none. Every change is
// made as a user makes it: keys typed, picked, stepped, ticked.
struct Edited
{
    QWidget *widget = nullptr;
    QString text;
    int index = -1;
    bool checked = false;
    // The key that stepped a spin box, slider or combo away (its opposite
    // steps back).
    int key = 0;
};

bool accepts(QLineEdit *edit, QString text)
{
    if (!edit->validator())
        return true;
    int position = 0;
    return edit->validator()->validate(text, position) == QValidator::Acceptable;
}

// A line edit that is the text of a combo or spin box is edited with it.
bool ownedText(const QWidget *widget)
{
    return qobject_cast<QComboBox *>(widget->parentWidget()) || qobject_cast<QAbstractSpinBox *>(widget->parentWidget());
}

void focusOn(QWidget *widget)
{
    QApplication::setActiveWindow(widget->window());
    widget->setFocus(Qt::TabFocusReason);
}

// Selects all of a line edit's text and types text over it (an empty text:
// the selection deleted); then leaves it as Tab would.
void typeInto(QLineEdit *edit, const QString &text)
{
    focusOn(edit);
    PageFixture::typeInto(edit, text);
    QMetaObject::invokeMethod(edit, "editingFinished");
}

// The page a widget stands on, or null.
MyDialog *pageOf(QWidget *widget)
{
    for (QWidget *up = widget; up; up = up->parentWidget()) {
        if (auto *page = qobject_cast<MyDialog *>(up))
            return page;
    }
    return nullptr;
}

// Off while the user types into a page whose job 1 waits for a held reply.
bool waitAfterKeys = true;

// A key pressed on a widget that has the focus; a job it starts (a pick
// that reads another item) ends before the user goes on.
void keyOn(QWidget *widget, int key)
{
    focusOn(widget);
    QTest::keyClick(widget, Qt::Key(key));
    MyDialog *page = waitAfterKeys ? pageOf(widget) : nullptr;
    if (page)
        PageFixture::waitIdle(page);
}

// The user's pick of an item of a combo, with the keys that walk its items
// (each step is the user's pick, as the popup reports it).
void pick(QComboBox *combo, int index)
{
    focusOn(combo);
    for (int step = 0; step < combo->count() && combo->currentIndex() != index; ++step) {
        const int was = combo->currentIndex();
        QTest::keyClick(combo, index > was ? Qt::Key_Down : Qt::Key_Up);
        if (combo->currentIndex() == was)
            break;
    }
}

// Other texts the line edit takes, in the order tried (a number one up or
// down; the last character changed, then the first: a text a read showed
// past the field's bytes is cut back to them when typed, and its last
// character with it).
QStringList otherTexts(QLineEdit *edit)
{
    const QString was = edit->text();
    QStringList tries;
    bool number = false;
    const int value = was.toInt(&number);
    const auto other = [](QChar c) { return c == QLatin1Char('1') ? QLatin1Char('2') : QLatin1Char('1'); };
    if (number)
        tries << QString::number(value + 1) << QString::number(value - 1) << QStringLiteral("1") << QStringLiteral("0");
    else if (!was.isEmpty())
        tries << was.left(was.size() - 1) + other(was.back()) << QString(other(was.front())) + was.mid(1)
              << was + QLatin1Char('1');
    else
        tries << QStringLiteral("1") << QStringLiteral("A");
    QStringList taken;
    for (const QString &text : tries) {
        if (text != was && accepts(edit, text) && !taken.contains(text))
            taken << text;
    }
    return taken;
}

// The first of them; null when there is none.
QString otherText(QLineEdit *edit)
{
    return otherTexts(edit).value(0);
}

// What a spin box or slider shows, to tell whether a key moved it.
QString valueOf(QWidget *widget)
{
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        return spin->text();
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
        return QString::number(slider->value());
    return QString();
}

// Steps a spin box or slider by key, up or else down; the key that moved it
// (0: none did).
int stepAway(QWidget *widget)
{
    const QString was = valueOf(widget);
    for (const int key : {int(Qt::Key_Up), int(Qt::Key_Down)}) {
        keyOn(widget, key);
        if (valueOf(widget) != was)
            return key;
    }
    return 0;
}

int opposite(int key)
{
    return key == Qt::Key_Up ? Qt::Key_Down : key == Qt::Key_Down ? Qt::Key_Up : key;
}

// Whether editOne would find something to change in widget.
bool editable(QWidget *widget)
{
    if (!widget->isVisible() || !widget->isEnabled() || qobject_cast<QPushButton *>(widget))
        return false;
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return !edit->isReadOnly() && !ownedText(edit) && !otherText(edit).isNull();
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->count() >= 2;
    if (auto *box = qobject_cast<QAbstractButton *>(widget))
        return box->isCheckable() && !(box->autoExclusive() && box->isChecked());
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        return !spin->isReadOnly();
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
        return !qobject_cast<QScrollBar *>(slider) && slider->maximum() > slider->minimum();
    return false;
}

// Changes widget to another value it takes (a number one up or down, a
// text with its last character changed, the next item, the other tick, a
// step). False when it is no editable field or takes no other value.
bool editOne(QWidget *widget, Edited &state)
{
    if (!editable(widget))
        return false;
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        state = Edited{edit, edit->text(), -1, false, 0};
        // An edit the field keeps: what it shows then is no start of what
        // it showed (a text cut back to its bytes took the change away).
        for (const QString &text : otherTexts(edit)) {
            typeInto(edit, text);
            if (!state.text.startsWith(edit->text()))
                return true;
        }
        return false;
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        state = Edited{combo, QString(), combo->currentIndex(), false, 0};
        int key = combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up;
        keyOn(combo, key);
        if (combo->currentIndex() == state.index)
            keyOn(combo, key = opposite(key));
        state.key = key;
        return combo->currentIndex() != state.index;
    }
    if (auto *box = qobject_cast<QAbstractButton *>(widget)) {
        state = Edited{box, QString(), -1, box->isChecked(), 0};
        keyOn(box, Qt::Key_Space);
        return box->isChecked() != state.checked;
    }
    if (qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QAbstractSlider *>(widget)) {
        state = Edited{widget, valueOf(widget), -1, false, 0};
        state.key = stepAway(widget);
        return state.key != 0;
    }
    return false;
}

// Edits the first editable widget of the group after skip others; the
// widget's place among the group's widgets goes to at.
bool editFirst(QWidget *group, Edited &state, int skip, int *at = nullptr)
{
    int seen = 0;
    const QList<QWidget *> widgets = group->findChildren<QWidget *>();
    for (int i = 0; i < widgets.size(); ++i) {
        if (!editable(widgets.at(i)) || seen++ < skip || !editOne(widgets.at(i), state))
            continue;
        if (at)
            *at = i;
        return true;
    }
    return false;
}

// Each pick, tick and typed value of the group changed once by the user's
// keys, one radio of each set; a slider is left as read (one that follows a
// live level takes the device's report). How many were changed.
int editEachValue(QWidget *group, MyDialog *page)
{
    int edits = 0;
    QSet<QObject *> sets;
    for (QWidget *widget : group->findChildren<QWidget *>()) {
        auto *radio = qobject_cast<QAbstractButton *>(widget);
        QObject *set = radio && radio->autoExclusive()
                           ? (radio->group() ? static_cast<QObject *>(radio->group()) : radio->parent())
                           : nullptr;
        Edited state;
        if (qobject_cast<QAbstractSlider *>(widget) || (set && sets.contains(set)) || !editOne(widget, state))
            continue;
        if (set)
            sets << set;
        PageFixture::waitIdle(page);
        ++edits;
    }
    return edits;
}

void editBack(const Edited &state)
{
    if (auto *edit = qobject_cast<QLineEdit *>(state.widget)) {
        typeInto(edit, state.text);
    } else if (auto *combo = qobject_cast<QComboBox *>(state.widget)) {
        pick(combo, state.index);
    } else if (auto *box = qobject_cast<QAbstractButton *>(state.widget)) {
        if (box->autoExclusive()) {
            // A radio is put back by picking the one that was ticked.
            for (QAbstractButton *other : box->parentWidget()->findChildren<QAbstractButton *>()) {
                if (other->property("conformanceWasTicked").toBool()) {
                    keyOn(other, Qt::Key_Space);
                    other->setProperty("conformanceWasTicked", QVariant());
                }
            }
        } else if (box->isChecked() != state.checked) {
            keyOn(box, Qt::Key_Space);
        }
    } else if (state.widget && state.key) {
        keyOn(state.widget, opposite(state.key));
    }
}

// Changes a field to another value the user can type: a text's characters
// beyond ASCII typed as plain letters (a device's text need not be one the
// page takes typed), any other value as editOne changes it.
bool plainOther(QWidget *widget, Edited &state)
{
    auto *edit = qobject_cast<QLineEdit *>(widget);
    if (edit && editable(edit)) {
        QString plain = edit->text();
        for (QChar &character : plain) {
            if (character.unicode() > 0x7E)
                character = QLatin1Char('e');
        }
        if (plain != edit->text() && accepts(edit, plain)) {
            state = Edited{edit, edit->text(), -1, false, 0};
            typeInto(edit, plain);
            return edit->text() == plain;
        }
    }
    return editOne(widget, state);
}

// Whether asShown finds an input in widget.
bool reenterable(QWidget *widget)
{
    return editable(widget)
           || (qobject_cast<QAbstractButton *>(widget) && widget->isVisible() && widget->isEnabled()
               && static_cast<QAbstractButton *>(widget)->isCheckable());
}

// The user re-enters what a field shows: its own text typed over it, another
// item picked and then the shown one, a step up and down, a tick twice, a
// slider moved away and back. False when the field takes no input; then why
// says what the field did instead (a value its widget cannot hold, read from
// the device, is the usual cause, and no fault).
bool asShown(QWidget *widget, QString *why = nullptr)
{
    const QString what = QString::fromLatin1(widget->metaObject()->className());
    auto said = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    if (!reenterable(widget))
        return said(QStringLiteral("a %1 that takes no input").arg(what));
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        const QString was = edit->text();
        typeInto(edit, was);
        if (edit->text() == was)
            return true;
        if (was.startsWith(edit->text()))
            return said(QStringLiteral("a %1's text typed back is cut to its bytes (the read's text is "
                                       "longer in UTF-8 than its field)")
                            .arg(what));
        return said(QStringLiteral("a %1 corrects its text typed back (the read's value is outside what "
                                   "it holds)")
                        .arg(what));
    }
    if (auto *box = qobject_cast<QAbstractButton *>(widget)) {
        // A radio not ticked shows no value of its own: its ticked one is
        // re-entered (another picked, then it again).
        if (box->autoExclusive() && !box->isChecked())
            return said(QStringLiteral("a radio not ticked"));
        if (box->autoExclusive()) {
            for (QAbstractButton *other : box->parentWidget()->findChildren<QAbstractButton *>()) {
                if (other != box && other->autoExclusive() && other->isVisible() && other->isEnabled()) {
                    keyOn(other, Qt::Key_Space);
                    keyOn(box, Qt::Key_Space);
                    return box->isChecked() || said(QStringLiteral("a radio picked back is not ticked"));
                }
            }
            return said(QStringLiteral("a radio with no other to pick"));
        }
        const bool was = box->isChecked();
        keyOn(box, Qt::Key_Space);
        keyOn(box, Qt::Key_Space);
        return box->isChecked() == was || said(QStringLiteral("a %1 ticked twice shows another tick").arg(what));
    }
    // A combo showing no item cannot be picked back to nothing.
    if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->currentIndex() < 0)
        return said(QStringLiteral("a combo showing no item"));
    const bool stepped = qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QAbstractSlider *>(widget);
    Edited state;
    if (!editOne(widget, state)) {
        return said(stepped ? QStringLiteral("a %1 that steps neither up nor down (at a bound, its pair "
                                             "holding it there)")
                                  .arg(what)
                            : QStringLiteral("a %1 that takes no other value").arg(what));
    }
    editBack(state);
    return valueOf(widget) == state.text || !stepped
           || said(QStringLiteral("a %1 stepped away and back shows another value").arg(what));
}

// Whether a widget stands over a table's cell (an in-place editor).
bool overCell(const QWidget *widget)
{
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        auto *table = qobject_cast<const QTableWidget *>(up->parentWidget());
        if (table && up == table->viewport())
            return true;
    }
    return false;
}

// What a group shows beside a row of a table whose cells are re-entered:
// that row left out (its editors open and close, and a cell re-entered
// shows the code of what its editor showed), the editors over cells too.
QStringList shownBesideRow(QWidget *group, QTableWidget *table, int row)
{
    QStringList out;
    for (QWidget *widget : group->findChildren<QWidget *>()) {
        if (overCell(widget))
            continue;
        if (widget != table) {
            showWidget(widget, out);
            continue;
        }
        out << QStringLiteral("rows %1").arg(table->rowCount());
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c)
                out << (r == row ? QStringLiteral("(re-entered)") : table->item(r, c) ? table->item(r, c)->text() : QString());
        }
    }
    return out;
}

// Whether a page said what a failed read says (a dropped poll reply: at
// least no "Success!").
bool saysFailed(const Read &read, const QStringList &said)
{
    return read.polled ? !said.contains(QStringLiteral("Success!")) : said.contains(read.failed);
}

// Radios remember which one was ticked before the edit.
void markTicked(QWidget *group)
{
    for (QAbstractButton *box : group->findChildren<QAbstractButton *>()) {
        if (box->autoExclusive() && box->isChecked())
            box->setProperty("conformanceWasTicked", true);
    }
}

// The Save whose write mirrors read (its edit comes before the read).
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

// The editors of a group (reachable: only those a user can reach now): its
// tables and the fields a user types into, picks, steps or ticks.
int editorsIn(QWidget *box, bool reachable = false)
{
    int count = 0;
    for (QWidget *widget : box->findChildren<QWidget *>()) {
        const auto *button = qobject_cast<QAbstractButton *>(widget);
        const bool field = (qobject_cast<QLineEdit *>(widget) && !ownedText(widget)) || qobject_cast<QComboBox *>(widget)
                           || qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QTableWidget *>(widget)
                           || (button && button->isCheckable())
                           || (qobject_cast<QAbstractSlider *>(widget) && !qobject_cast<QScrollBar *>(widget));
        count += field && !qobject_cast<QTableWidget *>(widget->parentWidget())
                         && (!reachable || (widget->isVisible() && widget->isEnabled()))
                     ? 1
                     : 0;
    }
    return count;
}

// What a user does to a group without meaning to change a value: every row
// of an in-place table clicked (its editors open and close), Up and Down
// through the rows, every cell of an in-place list double-clicked and left
// with Return, and every field focused and left.
// Returns how many editors it opened (cells clicked, fields focused).
int handle(QWidget *box, MyDialog *page)
{
    int opened = 0;
    QApplication::setActiveWindow(page->window());
    for (MultiListCtrl *table : box->findChildren<MultiListCtrl *>()) {
        if (!table->isVisible() || !table->isEnabled())
            continue;
        opened += table->rowCount();
        const int column = table->columnCount() > 1 ? 1 : 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (QTableWidgetItem *cell = table->QTableWidget::item(row, column))
                table->scrollToItem(cell);
            PageFixture::clickCell(table, row, column);
            PageFixture::waitIdle(page);
        }
        if (table->rowCount() < 2)
            continue;
        table->setFocus();
        table->setCurrentCell(table->rowCount() - 1, column);
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
            for (int step = 1; step < table->rowCount(); ++step) {
                QTest::keyClick(table, key);
                PageFixture::waitIdle(page);
            }
        }
    }
    for (EditListCtrl *table : box->findChildren<EditListCtrl *>()) {
        if (!table->isVisible() || !table->isEnabled())
            continue;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (QTableWidgetItem *cell = table->QTableWidget::item(row, column))
                    table->scrollToItem(cell);
                const QRect rect = table->visualRect(table->model()->index(row, column));
                QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
                if (auto *editor = qobject_cast<QLineEdit *>(table->cellWidget(row, column))) {
                    QTest::keyClick(editor, Qt::Key_Return);
                    ++opened;
                }
                QTest::qWait(15);
            }
        }
        table->closeEditors();
    }
    for (QWidget *widget : box->findChildren<QWidget *>()) {
        const auto *box = qobject_cast<QAbstractButton *>(widget);
        const bool field = qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget)
            || qobject_cast<QAbstractSpinBox *>(widget) || (box && box->isCheckable())
            || (qobject_cast<QAbstractSlider *>(widget) && !qobject_cast<QScrollBar *>(widget));
        if (!field || !widget->isVisible() || !widget->isEnabled() || widget->focusPolicy() == Qt::NoFocus
            || qobject_cast<QComboBox *>(widget->parentWidget()))
            continue;
        widget->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ++opened;
    }
    page->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    PageFixture::waitIdle(page);
    return opened;
}

// How far apart two lists of writes are: the span from the first byte that
// differs to the last, when they differ in one write only; -1 when they are
// not writes of the same records or differ in more than one.
int bytesApart(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return -1;
    int span = 0;
    int differing = 0;
    for (int i = 0; i < a.size(); ++i) {
        const QStringList x = a.at(i).split(QLatin1Char(' '));
        const QStringList y = b.at(i).split(QLatin1Char(' '));
        if (x.size() != y.size() || x.value(0) != y.value(0))
            return -1;
        int first = -1;
        int last = -1;
        for (int at = 1; at < x.size(); ++at) {
            if (x.at(at) != y.at(at)) {
                first = first < 0 ? at : first;
                last = at;
            }
        }
        if (first >= 0) {
            ++differing;
            span = last - first + 1;
        }
    }
    return differing == 1 ? span : -1;
}

// Whether the writes sent differ from those of the read only within one
// run of at most width bytes of one write (equal: true).
bool withinOneField(const QStringList &sent, const QStringList &read, int width)
{
    if (sent == read)
        return true;
    const int apart = bytesApart(sent, read);
    return apart >= 1 && apart <= width;
}

// The writes with each byte a Save carries in every write (Save::carriedBytes)
// told once, by the first write: in the later ones a byte equal to the
// first's is blanked.
QStringList carriedOnce(const Save &save, QStringList writes)
{
    if (save.carriedBytes.isEmpty() || writes.isEmpty())
        return writes;
    const QStringList first = writes.first().split(QLatin1Char(' '));
    for (int i = 1; i < writes.size(); ++i) {
        QStringList parts = writes.at(i).split(QLatin1Char(' '));
        for (const int byte : save.carriedBytes) {
            if (byte + 1 < parts.size() && parts.at(byte + 1) == first.value(byte + 1))
                parts[byte + 1] = QStringLiteral("..");
        }
        writes[i] = parts.join(QLatin1Char(' '));
    }
    return writes;
}

// For a Save that sends only the records changed: each write sent is set
// beside the read's write of its operation and length closest to it. The
// span of the one that differs (0: none does); -1 when a write has no such
// read, or more than one differs.
int changedApart(const QStringList &sent, const QStringList &read)
{
    int span = 0;
    int differing = 0;
    for (const QString &one : sent) {
        int closest = -1;
        for (const QString &other : read) {
            const int apart = bytesApart({one}, {other});
            const int same = one == other ? 0 : -1;
            const int here = same == 0 ? 0 : apart;
            if (here >= 0 && (closest < 0 || here < closest))
                closest = here;
        }
        if (closest < 0)
            return -1;
        if (closest > 0) {
            ++differing;
            span = closest;
        }
    }
    return differing <= 1 ? span : -1;
}

// Whether what a write changed from its read is a text: printable
// characters and the zeros that pad them (a comment typed into a cell).
bool textChanged(const QStringList &sent, const QStringList &read)
{
    bool printable = false;
    for (const QString &one : sent) {
        const QStringList x = one.split(QLatin1Char(' '));
        for (const QString &other : read) {
            const QStringList y = other.split(QLatin1Char(' '));
            if (x.size() != y.size() || x.value(0) != y.value(0) || x.value(1) != y.value(1))
                continue;
            for (int at = 1; at < x.size(); ++at) {
                if (x.at(at) == y.at(at))
                    continue;
                const int byte = x.at(at).toInt(nullptr, 16);
                if (byte != 0 && (byte < 0x20 || byte > 0x7E))
                    return false;
                printable = printable || byte != 0;
            }
            break;
        }
    }
    return printable;
}

// A field found by what it is, not by its place among all the group's
// widgets (a busy indicator a page makes while it reads shifts those): its
// class and its place among the group's widgets of that class.
struct FieldKey
{
    QByteArray kind;
    int nth = -1;
};

FieldKey keyOf(QWidget *group, QWidget *field)
{
    FieldKey key{field->metaObject()->className(), 0};
    for (QWidget *widget : group->findChildren<QWidget *>()) {
        if (widget == field)
            return key;
        if (key.kind == widget->metaObject()->className())
            ++key.nth;
    }
    return FieldKey{};
}

QWidget *fieldAt(QWidget *group, const FieldKey &key)
{
    int nth = 0;
    for (QWidget *widget : group ? group->findChildren<QWidget *>() : QList<QWidget *>()) {
        if (key.kind == widget->metaObject()->className() && nth++ == key.nth)
            return widget;
    }
    return nullptr;
}

// A field re-entered as shown: its place among its group's widgets, the
// value it showed and what the Save then sent.
struct Reentered
{
    int at = -1;
    QVariant value;
    QStringList sent;
    // A table cell: its row and column; at is then the table's place among
    // its group's tables.
    int row = -1;
    int column = -1;
    // A field: what it is, as it is found again on another page.
    FieldKey key;
};

// The value a field shows, as enterValue takes it.
QVariant enteredValue(QWidget *widget)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentIndex();
    if (auto *box = qobject_cast<QAbstractButton *>(widget))
        return box->isChecked();
    return valueOf(widget);
}

// Enters value into a field that shows another one, as the user does (a
// number typed, an item picked, a tick, a slider stepped). False when it
// already shows it or cannot take it; a text that is no number is left out
// (a text typed back goes out as its read's bytes).
bool enterValue(QWidget *widget, const QVariant &value)
{
    if (!widget->isVisible() || !widget->isEnabled() || enteredValue(widget) == value)
        return false;
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        bool number = false;
        value.toString().toDouble(&number);
        if (!number || edit->isReadOnly() || ownedText(edit))
            return false;
        typeInto(edit, value.toString());
        return edit->text() == value.toString();
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        pick(combo, value.toInt());
        return combo->currentIndex() == value.toInt();
    }
    if (auto *box = qobject_cast<QAbstractButton *>(widget)) {
        if (!box->isCheckable() || (box->autoExclusive() && !value.toBool()))
            return false;
        keyOn(box, Qt::Key_Space);
        return box->isChecked() == value.toBool();
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
        if (spin->isReadOnly())
            return false;
        focusOn(spin);
        spin->selectAll();
        for (const QChar character : value.toString())
            QTest::sendKeyEvent(QTest::Click, spin, Qt::Key_unknown, QString(character), Qt::NoModifier);
        spin->interpretText();
        return spin->text() == value.toString();
    }
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
        const int target = value.toInt();
        for (int step = 0; step < 512 && slider->value() != target; ++step) {
            const int was = slider->value();
            keyOn(slider, target > was ? Qt::Key_Up : Qt::Key_Down);
            if (slider->value() == was)
                break;
        }
        return slider->value() == target;
    }
    return false;
}

// Why enterValue took no value into widget.
QString notEntered(QWidget *widget, const QVariant &value)
{
    if (!widget)
        return QStringLiteral("the field is not there over zeros");
    if (!widget->isVisible() || !widget->isEnabled())
        return QStringLiteral("the field is hidden or disabled over zeros");
    if (enteredValue(widget) == value)
        return QStringLiteral("over zeros the field already shows the value");
    bool number = false;
    value.toString().toDouble(&number);
    if (qobject_cast<QLineEdit *>(widget) && !number)
        return QStringLiteral("a text that is no number is not typed over zeros");
    return QStringLiteral("over zeros the field does not take the value");
}

// What the user sees of a group's fields: each field that takes input, with
// the value it shows.
using Screen = QVector<QPair<FieldKey, QVariant>>;

Screen screenOf(QWidget *group)
{
    Screen out;
    for (QWidget *widget : group->findChildren<QWidget *>()) {
        auto *radio = qobject_cast<QAbstractButton *>(widget);
        if (!reenterable(widget) || (radio && radio->autoExclusive() && !radio->isChecked()))
            continue;
        out << qMakePair(keyOf(group, widget), enteredValue(widget));
    }
    return out;
}

// The screen entered by the user into a group showing another record (twice
// over, as a pair rule may hold a value back until its partner moved). What
// could not be entered; empty: every field shows what the screen showed.
QString enterScreen(QWidget *group, const Screen &screen, MyDialog *page)
{
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto &one : screen) {
            QWidget *field = fieldAt(group, one.first);
            if (!field || enteredValue(field) == one.second)
                continue;
            if (auto *edit = qobject_cast<QLineEdit *>(field); edit && editable(edit))
                typeInto(edit, one.second.toString());
            else
                enterValue(field, one.second);
            PageFixture::waitIdle(page);
        }
    }
    for (const auto &one : screen) {
        QWidget *field = fieldAt(group, one.first);
        if (!field)
            return QStringLiteral("a %1 is not there").arg(QString::fromLatin1(one.first.kind));
        if (enteredValue(field) != one.second)
            return QStringLiteral("a %1 does not take %2").arg(QString::fromLatin1(one.first.kind), one.second.toString());
    }
    return QString();
}

// A cell's re-entry refused with words: the cell and the value it showed.
struct RefusedCell
{
    QString what;
    QString words;
    Reentered cell;
};

// A re-entry's Save refused with words, and the screen it was refused on.
struct RefusedScreen
{
    QString what;
    QString words;
    Screen screen;
};

// A table whose cells the user edits in place, as it stands now.
bool inPlace(QTableWidget *table)
{
    return (qobject_cast<MultiListCtrl *>(table) || qobject_cast<EditListCtrl *>(table)) && table->isVisible()
           && table->isEnabled() && table->rowCount() > 0;
}

// The user opens a table cell's in-place editor: a MultiListCtrl cell
// clicked (its row's editors open), an EditListCtrl cell double-clicked.
// Null when the cell opens no editor that takes input.
QWidget *openCell(QTableWidget *table, int row, int column, MyDialog *page)
{
    if (QTableWidgetItem *cell = table->QTableWidget::item(row, column))
        table->scrollToItem(cell);
    const QPoint centre = table->visualRect(table->model()->index(row, column)).center();
    QApplication::setActiveWindow(table->window());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    if (qobject_cast<MultiListCtrl *>(table)) {
        PageFixture::waitIdle(page);
        return table->cellWidget(row, column);
    }
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    auto *editor = qobject_cast<QLineEdit *>(table->cellWidget(row, column));
    return editor && !editor->isReadOnly() ? editor : nullptr;
}

// The user re-enters what a table cell shows in its in-place editor: a
// MultiListCtrl cell's editor re-entered as shown; an EditListCtrl cell's
// own text typed over it and Return. The value re-entered goes to value (as
// enterValue takes it). False when the cell opens no editor, or its
// MultiListCtrl line editor cannot hold what it shows (a text cut to the
// field's bytes, a number to its range): then what was typed is cancelled
// with Escape, as the user does, and the cell is left untouched.
bool cellAsShown(QTableWidget *table, int row, int column, MyDialog *page, QVariant *value, bool *picked = nullptr)
{
    QWidget *editor = openCell(table, row, column, page);
    auto *typed = qobject_cast<QLineEdit *>(editor);
    const bool list = qobject_cast<EditListCtrl *>(table) != nullptr;
    if (picked)
        *picked = qobject_cast<QComboBox *>(editor) != nullptr;
    if (editor && !typed) {
        if (!asShown(editor))
            return false;
        *value = enteredValue(editor);
        return true;
    }
    if (!typed || (!list && !editable(typed)))
        return false;
    const QString was = typed->text();
    focusOn(typed);
    PageFixture::typeInto(typed, was);
    if (!list && typed->text() != was) {
        QTest::keyClick(typed, Qt::Key_Escape);
        PageFixture::waitIdle(page);
        return false;
    }
    *value = typed->text();
    if (list)
        QTest::keyClick(typed, Qt::Key_Return);
    else
        QMetaObject::invokeMethod(typed, "editingFinished");
    PageFixture::waitIdle(page);
    return true;
}

// The user enters value into a table cell showing another one (its editor
// opened; an EditListCtrl cell then left with Return). False when the cell
// opens no editor, already shows value or cannot take it (why says which).
bool cellEntered(QTableWidget *table, int row, int column, MyDialog *page, const QVariant &value, QString *why)
{
    QWidget *editor = openCell(table, row, column, page);
    if (!editor) {
        *why = QStringLiteral("over zeros the cell opens no editor");
        return false;
    }
    const bool entered = enterValue(editor, value);
    if (!entered)
        *why = notEntered(editor, value);
    if (qobject_cast<EditListCtrl *>(table))
        QTest::keyClick(editor, Qt::Key_Return);
    PageFixture::waitIdle(page);
    return entered;
}

// The bytes in which two lists of writes of the same records differ, as
// (write, byte) places; empty when they are no writes of the same records.
QVector<QPair<int, int>> differingPlaces(const QStringList &a, const QStringList &b)
{
    QVector<QPair<int, int>> out;
    if (a.size() != b.size())
        return out;
    for (int i = 0; i < a.size(); ++i) {
        const QStringList x = a.at(i).split(QLatin1Char(' '));
        const QStringList y = b.at(i).split(QLatin1Char(' '));
        if (x.size() != y.size() || x.value(0) != y.value(0))
            return {};
        for (int at = 1; at < x.size(); ++at) {
            if (x.at(at) != y.at(at))
                out << qMakePair(i, at);
        }
    }
    return out;
}

// For a Save that sends only the records changed: the bytes in which each
// write sent differs from the read's write of its operation and length
// closest to it (the record it rewrites), as (write, byte) places; empty
// when a write has no such read.
QVector<QPair<int, int>> changedPlaces(const QStringList &sent, const QStringList &read)
{
    QVector<QPair<int, int>> out;
    for (int i = 0; i < sent.size(); ++i) {
        QVector<QPair<int, int>> closest;
        bool found = false;
        for (const QString &other : read) {
            const QVector<QPair<int, int>> here = differingPlaces({sent.at(i)}, {other});
            if ((here.isEmpty() && sent.at(i) != other) || (found && here.size() >= closest.size()))
                continue;
            closest = here;
            found = true;
        }
        if (!found)
            return {};
        for (const auto &place : qAsConst(closest))
            out << qMakePair(i, place.second);
    }
    return out;
}

// Whether byte place of a write sent (as byteAt counts it: the operation
// first) is one the device computes over its record (a checksum its read
// is completed by), not a value of a field.
bool computedByte(const Row &row, const Save &save, const QString &sent, int place)
{
    const QStringList parts = sent.split(QLatin1Char(' '));
    const QByteArray content = QByteArray::fromHex(parts.mid(1).join(QString()).toLatin1());
    for (const Write &write : save.writes) {
        if (write.asked || write.mirrors < 0 || write.operation != parts.value(0).toUShort(nullptr, 16)
            || !content.startsWith(write.key) || !row.reads.at(write.mirrors).completed
            || row.reads.at(write.mirrors).completedValues)
            continue;
        const Read &read = row.reads.at(write.mirrors);
        // The bytes it computes are those it sets over two records.
        const QByteArray zeros(read.length, '\0');
        const QByteArray odd(read.length, char(0x5A));
        QByteArray overZeros = zeros;
        QByteArray overOdd = odd;
        read.completed(overZeros);
        read.completed(overOdd);
        int at = write.key.size() + 1;
        for (int i = write.from; i < (write.to < 0 ? read.length : write.to); ++i) {
            if (write.omitted.contains(i))
                continue;
            if (at++ == place && (overZeros.at(i) != zeros.at(i) || overOdd.at(i) != odd.at(i)))
                return true;
        }
    }
    return false;
}

QString byteAt(const QStringList &writes, const QPair<int, int> &place)
{
    return writes.value(place.first).split(QLatin1Char(' ')).value(place.second);
}

// Whether the writes sent differ from those of the read in one write only,
// within four bytes that are the IEEE single of the number typed (either
// byte order): one float field re-entered, not a neighbour re-coded.
bool typedFloat(const QStringList &sent, const QStringList &read, const Edited &state)
{
    bool number = false;
    const float typed = state.text.toFloat(&number);
    if (!qobject_cast<QLineEdit *>(state.widget) || !number || bytesApart(sent, read) < 1 || bytesApart(sent, read) > 4)
        return false;
    quint32 bits = 0;
    std::memcpy(&bits, &typed, sizeof bits);
    const uchar high[4] = {uchar(bits >> 24), uchar(bits >> 16), uchar(bits >> 8), uchar(bits)};
    const QVector<QPair<int, int>> places = differingPlaces(sent, read);
    const QStringList write = sent.value(places.first().first).split(QLatin1Char(' '));
    // Each window of four bytes over the run that differs.
    for (int start = places.last().second - 3; start <= places.first().second; ++start) {
        if (start < 1 || start + 4 > write.size())
            continue;
        bool highFirst = true;
        bool lowFirst = true;
        for (int i = 0; i < 4; ++i) {
            const uint byte = write.at(start + i).toUInt(nullptr, 16);
            highFirst = highFirst && byte == high[i];
            lowFirst = lowFirst && byte == high[3 - i];
        }
        if (highFirst || lowFirst)
            return true;
    }
    return false;
}

// The entries over zeros of fields that may show one value together: the
// bytes each changed, and what every re-entered field showed at its Save.
struct SharedValues
{
    struct Told
    {
        int entry = -1;
        QString failure;
        QVector<QVariant> showing;
    };
    QHash<int, QVector<QPair<int, int>>> places;
    QVector<Told> entries;

    void entered(int entry, const QVector<QPair<int, int>> &changed) { places.insert(entry, changed); }
    void told(int entry, const QString &failure, const QVector<QVariant> &showing)
    {
        entries << Told{entry, failure, showing};
    }
    // Each other field whose entry changed a byte of this one's showed at its
    // Save what it showed as read.
    bool fair(const Told &one, const QVector<Reentered> &reentered) const
    {
        const QVector<QPair<int, int>> own = places.value(one.entry);
        for (auto other = places.cbegin(); other != places.cend(); ++other) {
            const bool meets = std::any_of(own.cbegin(), own.cend(), [&](const QPair<int, int> &place) {
                return other.value().contains(place);
            });
            if (other.key() != one.entry && meets
                && one.showing.value(other.key()) != reentered.at(other.key()).value)
                return false;
        }
        return true;
    }
};

// The bytes one edited field may span: a text its width, a number, choice
// or tick two (a value of two bytes).
int fieldWidth(const Edited &state, const QStringList &sent, const QStringList &read)
{
    auto *typed = qobject_cast<QLineEdit *>(state.widget);
    bool number = false;
    if (typed)
        state.text.toInt(&number);
    return (typed && !number) || (!typed && textChanged(sent, read)) ? 64 : 2;
}

} // namespace

// The runner's hands and eyes, for the steps kept in files of their own.
namespace Parts {

QStringList pageShows(QWidget *page)
{
    return shownOnPage(page);
}

QStringList groupShows(QWidget *group)
{
    return shownIn(group);
}

QWidget *groupNamed(QWidget *page, const QString &title)
{
    return groupIn(page, title);
}

bool editSomething(QWidget *group)
{
    return editSkipping(group, 0);
}

bool editSkipping(QWidget *group, int skip)
{
    Edited state;
    markTicked(group);
    return editFirst(group, state, skip);
}

void keysWait(bool wait)
{
    waitAfterKeys = wait;
}

void pressKey(QWidget *widget, int key)
{
    keyOn(widget, key);
}

} // namespace Parts

std::function<void(MyDialog *page)> pickModeEnabling(const QString &modeGroup, const QString &group)
{
    return [modeGroup, group](MyDialog *page) {
        QWidget *modes = PageFixture::group(page, modeGroup);
        QWidget *box = PageFixture::group(page, group);
        if (!modes || !box)
            return;
        QAbstractButton *best = nullptr;
        int most = -1;
        for (QAbstractButton *radio : modes->findChildren<QAbstractButton *>()) {
            if (!radio->autoExclusive() || !radio->isVisible() || !radio->isEnabled())
                continue;
            keyOn(radio, Qt::Key_Space);
            QApplication::processEvents();
            const int now = editorsIn(box, true);
            if (now > most) {
                most = now;
                best = radio;
            }
        }
        if (best)
            keyOn(best, Qt::Key_Space);
        QApplication::processEvents();
    };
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
    if (suite.projectTables) {
        for (const QString &table : projectTableNames())
            QVERIFY(workDatabase.execDML(createTableStatement(table)));
    }
    if (suite.referenceTables) {
        for (const QString &table : referenceTableNames())
            QVERIFY(workDatabase.execDML(createTableStatement(table)));
        fillModeDataTable();
    }
    if (suite.commandTypes)
        PageFixture::fillCommandReferenceTables();
    if (suite.prepareDatabase)
        suite.prepareDatabase();
    registerKnownPages();
    UserPrompt::setResponder([](const UserPrompt::Request &) {
        UserPrompt::Answer reply;
        reply.button = QMessageBox::Yes;
        return reply;
    });
}

void Runner::init()
{
    caseSave = {};
    pending.clear();
    pendingClass.clear();
    pendingRecords = 0;
    QVERIFY(TestEnv::openLoopbackBus(QStringLiteral("127.0.0.2")));
}

void Runner::cleanup()
{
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
        for (const QString &step : {QStringLiteral("opened"), QStringLiteral("typed-as-shown"),
                                    QStringLiteral("held-bytes"), QStringLiteral("past-bytes"), QStringLiteral("during-job"),
                                    QStringLiteral("reported"), QStringLiteral("buttons"), QStringLiteral("picks-kept"),
                                    QStringLiteral("picks-other"),
                                    QStringLiteral("refusals-told"), QStringLiteral("pairs")}) {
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
    for (const QString &property : order) {
        int classes = 0;
        for (auto it = comparedBy.cbegin(); it != comparedBy.cend(); ++it)
            classes += it.value().value(property) > 0 ? 1 : 0;
        std::printf("conformance %s: %d classes, %d records, %d cases\n", qPrintable(property), classes,
                    records.value(property), cases.value(property));
    }
    std::fflush(stdout);
}

const Row &Runner::rowNamed(const QString &name) const
{
    for (const Row &row : suite.rows) {
        if (row.pageClass == name)
            return row;
    }
    qFatal("no row %s", qPrintable(name));
}

namespace {

// The window a device page stands in, as a tab of its own: it goes with the page.
const char *const tabHostName = "conformanceTabHost";

// A device page stands in a tab of a device window, current, in the scroll
// area that window gives it; a dialog a page opens is a window of its own.
void showAsTheProgramDoes(MyDialog *page, const QString &pageClass)
{
    static const QStringList tabPages = TabSets::pageClasses();
    if (!tabPages.contains(pageClass)) {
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
    emit busSocket.threadStop();
    QWidget *host = page->window();
    delete page;
    if (host != page && host->objectName() == QLatin1String(tabHostName))
        delete host;
}

OpenPage Runner::open(const Row &row)
{
    if (row.beforeOpen)
        row.beforeOpen();
    OpenPage page(row.make ? row.make() : PageRegistry::create(row.pageClass, nullptr));
    page->setDeviceContext(1, 2, row.type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
    if (!otherDevices.isEmpty()) {
        // The page's device and the others of its kind, as a search lists them.
        workDatabase.execDML(QStringLiteral("delete from tbl_online"));
        for (const uchar number : QVector<uchar>{2} + otherDevices)
            workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark)"
                                                " values(1,1,%1,%2,'1-%1-X','X','')")
                                     .arg(number)
                                     .arg(row.type));
        page->updateDeviceList();
    }
    showAsTheProgramDoes(page.get(), row.pageClass);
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

QList<HarnessDevice::Sent> Runner::press(MyDialog *page, const Save &save, QStringList *said,
                                         const std::function<void()> &during)
{
    if (save.before)
        save.before(page);
    // A job the page started on its own (a status poll) ends first.
    PageFixture::waitIdle(page);
    device->clear();
    QSignalSpy spy(page, &MyDialog::signalsMessage);
    QPushButton *button = PageFixture::button(page, save.group, save.button);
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
    if (!button) {
        if (said)
            *said = QStringList{QStringLiteral("no button %1 in %2").arg(save.button, save.group)};
        return {};
    }
    // A dialog the Save opens is answered once it runs; polled, since it
    // runs modally inside the click.
    QTimer poll;
    if (save.answer) {
        connect(&poll, &QTimer::timeout, &poll, [&poll, &save] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && save.answer(modal))
                poll.stop();
        });
        poll.start(10);
    }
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

void Runner::roundTrip_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("pattern");
    for (const Row &row : qAsConst(suite.rows)) {
        for (Pattern pattern : patterns)
            QTest::addRow("%s %s", qPrintable(row.pageClass), qPrintable(patternName(pattern)))
                << row.pageClass << int(pattern);
    }
}

void Runner::roundTrip()
{
    // A suite may have no case of this property (no Save of a record).
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, pattern);
    const Row &row = rowNamed(page);
    pendingClass = page;
    pending = QStringLiteral("P1");
    QStringList said;
    OpenPage shown = begin(row, Pattern(pattern), Opening::Read, false, &said);
    QVERIFY(shown);
    QVERIFY2(device->unknown().isEmpty(), qPrintable(QStringLiteral("asked outside the row: ") + device->unknown().join(", ")));
    // A read of the row that failed says so; none may.
    for (const Read &read : row.reads)
        QVERIFY2(!said.contains(read.failed), qPrintable(read.failed));
    int count = 0;
    for (const Save &save : row.saves) {
        if (save.command)
            continue;
        const QStringList wanted = save.onlyChanged ? QStringList() : expected(save);
        QStringList result;
        const QStringList sent = asText(press(shown.get(), save, &result));
        QVERIFY2(sent == wanted, qPrintable(QStringLiteral("%1: sent [%2], the read's [%3]; said %4")
                                                        .arg(save.group, sent.join(", "), wanted.join(", "),
                                                             (said + result).join(" | "))));
        if (!save.quietUntouched)
            QVERIFY2(result.contains(QStringLiteral("Success!")), qPrintable(save.group + ": " + result.join(" | ")));
        count += save.writes.size();
    }
    // The values the row names are where the page's description puts them.
    if (pattern == int(Pattern::Odd)) {
        QVERIFY2(!row.shows.isEmpty() || row.reads.isEmpty() || !checks(page, QStringLiteral("P1 shown values")),
                 qPrintable(QStringLiteral("the row names no value shown")));
        for (const Shown &value : row.shows) {
            // A value of no group: anywhere on the page (a dialog whose
            // record stands beside an untitled group of its own).
            QWidget *box = value.group.isEmpty() ? shown.get() : groupIn(shown.get(), value.group);
            QVERIFY2(box, qPrintable(value.group));
            QStringList there = shownIn(box);
            // A form of untitled groups (an item each): any shown one of them.
            for (QGroupBox *other : shown->findChildren<QGroupBox *>()) {
                if (other != box && other->title() == value.group && shownOn(other, shown.get()))
                    there << shownIn(other);
            }
            QVERIFY2(there.contains(value.text), qPrintable(QStringLiteral("%1 shows no \"%2\": %3")
                                                              .arg(value.group, value.text, there.join(" | "))));
            ++count;
        }
    }
    // The records compared, counted once over the patterns.
    pendingRecords = pattern == int(Pattern::Odd) ? count : 0;
}

namespace {

// A field a row declares, placed in the record of its read.
struct PlacedField
{
    int read = 0;
    FieldAt field;
    int at = 0;
    // Of a list: moved on the first and last items only (the bytes of every
    // item are kept out of the bytes outside the fields).
    bool moved = true;
};

QVector<PlacedField> placedFields(const Row &row)
{
    QVector<PlacedField> out;
    for (int i = 0; i < row.reads.size(); ++i) {
        const Read &read = row.reads.at(i);
        if (!read.fieldsDeclared)
            continue;
        const int items = read.fieldsPerItem ? (read.length - read.first) / read.itemSize : 1;
        for (int item = 0; item < items; ++item) {
            const int base = read.fieldsPerItem ? read.first + item * read.itemSize : 0;
            for (const FieldAt &field : read.fields)
                out << PlacedField{i, field, base + field.offset, item == 0 || item == items - 1};
        }
    }
    return out;
}

// A byte the device answers the same whatever the record holds.
bool keptByDevice(const Read &read, int offset)
{
    if (offset == read.countOffset)
        return true;
    for (const ByteAt &fixed : read.fixed) {
        if (fixed.first == offset)
            return true;
    }
    return false;
}

// The lines where two readings of a page differ, a few of them.
QString shownApart(const QStringList &was, const QStringList &now)
{
    QStringList out;
    for (int i = 0; i < qMax(was.size(), now.size()) && out.size() < 6; ++i) {
        if (was.value(i) != now.value(i))
            out << was.value(i) + QStringLiteral(" -> ") + now.value(i);
    }
    return out.join(QStringLiteral("; "));
}

} // namespace

void Runner::fieldsShown_data()
{
    QTest::addColumn<QString>("page");
    for (const Row &row : qAsConst(suite.rows)) {
        if (std::any_of(row.reads.cbegin(), row.reads.cend(), [](const Read &read) { return read.fieldsDeclared; }))
            QTest::addRow("%s", qPrintable(row.pageClass)) << row.pageClass;
    }
}

void Runner::fieldsShown()
{
    // A suite may have no row that declares its fields.
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    const Row &row = rowNamed(page);
    if (!checks(page, QStringLiteral("P1 fields shown")))
        return;
    pendingClass = page;
    pending = QStringLiteral("P1");
    const QVector<PlacedField> fields = placedFields(row);
    for (const PlacedField &one : fields)
        QVERIFY2(one.at >= 0 && one.at + one.field.width <= row.reads.at(one.read).length,
                 qPrintable(QStringLiteral("%1: a field at %2 past the record").arg(readName(row.reads.at(one.read))).arg(one.at)));
    OpenPage shown = begin(row, Pattern::Odd, Opening::Unread);
    using Bytes = QVector<std::tuple<int, int, uchar>>;
    QStringList said;
    // What the page shows of the odd pattern with these bytes changed.
    const auto showing = [&](const Bytes &changed) {
        device->reset(Pattern::Odd);
        for (const auto &[read, offset, value] : changed)
            device->setByte(read, offset, value);
        if (row.beforeOpen)
            row.beforeOpen();
        said.clear();
        if (!readAll(shown.get(), row, &said))
            return QStringList{QStringLiteral("the read did not end")};
        if (row.openedToShow) {
            row.openedToShow(shown.get());
            PageFixture::waitIdle(shown.get());
        }
        return shownFullyOnPage(shown.get());
    };
    const auto within = [&fields](int read, int offset) {
        return std::any_of(fields.cbegin(), fields.cend(), [read, offset](const PlacedField &one) {
            return one.read == read && offset >= one.at && offset < one.at + one.field.width;
        });
    };
    QStringList faults;
    // Outside every field a byte shows nothing: a field moved there fails.
    const QStringList asRead = showing({});
    Bytes outside;
    for (int i = 0; i < row.reads.size(); ++i) {
        const Read &read = row.reads.at(i);
        const QByteArray pattern = patterned(Pattern::Odd, read.length);
        for (int offset = 0; read.fieldsDeclared && offset < read.length; ++offset) {
            if (!within(i, offset) && !keptByDevice(read, offset))
                outside << std::make_tuple(i, offset, uchar(pattern.at(offset) == 0 ? 'A' : 0));
        }
    }
    const QStringList outsideShown = showing(outside);
    if (outsideShown != asRead)
        faults << QStringLiteral("the bytes outside the fields change what is shown: %1; said %2")
                      .arg(shownApart(asRead, outsideShown), said.join(QStringLiteral(" | ")));
    // Every field zero (or at its rest): each first and last byte moved
    // alone shows.
    Bytes zeros;
    for (const PlacedField &one : fields) {
        for (int i = 0; i < one.field.width; ++i)
            zeros << std::make_tuple(one.read, one.at + i, one.field.restAt(i));
    }
    const QStringList zeroShown = showing(zeros);
    int moved = 0;
    for (const PlacedField &one : fields) {
        if (!one.moved)
            continue;
        const Read &read = row.reads.at(one.read);
        const QString name = QStringLiteral("%1 field %2..%3").arg(readName(read)).arg(one.at).arg(one.at + one.field.width - 1);
        const int last = one.at + one.field.width - 1;
        for (int i : one.field.movedBytes()) {
            const int offset = one.at + i;
            if (keptByDevice(read, offset))
                continue;
            // A text shows its last byte after the others (it ends at a zero).
            Bytes base = zeros;
            for (int before = one.at; one.field.text && before < offset; ++before)
                base << std::make_tuple(one.read, before, one.field.other);
            const QStringList still = one.field.text && offset > one.at ? showing(base) : zeroShown;
            const QStringList after = showing(base + Bytes{std::make_tuple(one.read, offset, one.field.other)});
            if (after == still)
                faults << name + (offset == one.at   ? QStringLiteral(": its first byte shows nothing")
                                  : offset == last ? QStringLiteral(": its last byte shows nothing")
                                                   : QStringLiteral(": its byte %1 shows nothing").arg(offset));
            ++moved;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    pendingRecords = moved;
}

void Runner::shortReplies_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("spoil");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.reads.size(); ++i) {
            const Read &read = row.reads.at(i);
            for (Spoil spoil : row.spoils(i) ? shortSpoils : QVector<Spoil>()) {
                if (spoil == Spoil::CountPlusOne && read.countOffset < 0)
                    continue;
                // A read that may come short is also cut right below its
                // shortest, where the other cuts leave it whole enough.
                if (spoil == Spoil::BelowShortest
                    && (read.shortest <= 1 || read.shortest - 1 == read.length / 2 || read.shortest > read.length))
                    continue;
                const int left = spoil == Spoil::CutByOne ? read.length - 1
                                 : spoil == Spoil::CutByHalf ? read.length / 2
                                 : spoil == Spoil::CutToNothing ? 0
                                 : spoil == Spoil::BelowShortest ? read.shortest - 1
                                                               : read.length;
                if (spoil != Spoil::CountPlusOne && read.shortest >= 0 && left >= read.shortest)
                    continue;
                QTest::addRow("%s %s %s", qPrintable(row.pageClass), qPrintable(readName(read)),
                              qPrintable(spoilName(spoil)))
                    << row.pageClass << i << int(spoil);
            }
            // A read that may come empty, which no cut fails: no reply of its
            // own, and one byte of garbage in place of its status.
            if (!row.spoils(i) || read.shortest != 0 || read.bySave)
                continue;
            // (No reply of its own is waited out: the row's first such read
            // only, as the waits would add much time.)
            bool first = true;
            for (int j = 0; j < i; ++j)
                first = first && !(row.spoils(j) && row.reads.at(j).shortest == 0 && !row.reads.at(j).bySave);
            for (Spoil spoil : {Spoil::OnlyForeign, Spoil::Garbage}) {
                if ((spoil == Spoil::Garbage && read.lead.isEmpty()) || (spoil == Spoil::OnlyForeign && !first))
                    continue;
                QTest::addRow("%s %s %s", qPrintable(row.pageClass), qPrintable(readName(read)),
                              qPrintable(spoilName(spoil)))
                    << row.pageClass << i << int(spoil);
            }
        }
    }
}

void Runner::shortReplies()
{
    // A suite may have no case of this property (no Save of a record).
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, read);
    QFETCH(int, spoil);
    const Row &row = rowNamed(page);
    const Read &spoiled = row.reads.at(read);
    // A read that may come empty failed by no reply or garbage: a case the
    // rows gained late, held out where it finds what is not mended yet.
    if ((Spoil(spoil) == Spoil::OnlyForeign || Spoil(spoil) == Spoil::Garbage)
        && !checks(page, QStringLiteral("P2 may come empty"), readName(spoiled)))
        return;
    pendingClass = page;
    pending = QStringLiteral("P2");
    OpenPage shown = begin(row, Pattern::Odd, Opening::Unread);
    if (spoiled.bySave) {
        // The Save reads first: its read fails with its message and it writes nothing.
        const Save *saving = saveMirroring(row, read);
        QVERIFY2(saving && saving->edit, qPrintable(spoiled.group));
        QVERIFY(readAll(shown.get(), row));
        device->spoil(read, Spoil(spoil));
        saving->edit(groupIn(shown.get(), saving->group), false);
        QStringList result;
        const QStringList sent = asText(press(shown.get(), *saving, &result));
        QVERIFY2(saysFailed(spoiled, result), qPrintable(QStringLiteral("said: ") + result.join(" | ")));
        QVERIFY2(sent.isEmpty(), qPrintable(saving->group + QStringLiteral(" sent ") + sent.join(", ")));
        pendingRecords = 1;
        return;
    }
    QWidget *box = groupIn(shown.get(), spoiled.group);
    QVERIFY2(box, qPrintable(spoiled.group));
    // What the group shows once emptied, before any read of the page (a read
    // ahead of the frame's fails too).
    if (spoiled.early)
        device->spoil(read, Spoil::CutToNothing);
    device->stopAtFrame(true);
    shown->refresh();
    QVERIFY(PageFixture::waitIdle(shown.get()));
    const QStringList unread = shownIn(box);
    const QStringList unreadOutside = paintedOutsideGroups(shown.get());
    device->stopAtFrame(false);
    // The first read of its group must leave it as never read.
    bool firstOfGroup = true;
    for (int i = 0; i < read; ++i)
        firstOfGroup = firstOfGroup && row.reads.at(i).group != spoiled.group;
    QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
    if (spoiled.button.isEmpty()) {
        device->spoil(read, Spoil(spoil));
        shown->refresh();
        QVERIFY(PageFixture::waitIdle(shown.get()));
    } else {
        QVERIFY(readAll(shown.get(), row));
        spy.clear();
        device->spoil(read, Spoil(spoil));
        QVERIFY(clickRead(shown.get(), spoiled));
    }
    const QStringList said = PageFixture::messages(spy);
    // No reply of its own at all is said as the wait that ran out.
    const bool waitedOut = Spoil(spoil) == Spoil::OnlyForeign
                           && std::any_of(said.cbegin(), said.cend(), [](const QString &one) {
                                  return one.endsWith(QLatin1String("(Time Out)!"));
                              });
    QVERIFY2(saysFailed(spoiled, said) || waitedOut, qPrintable(QStringLiteral("said: ") + said.join(" | ")));
    if (firstOfGroup || spoiled.listPage)
        QCOMPARE(shownIn(box), unread);
    if (spoiled.paintedOutside)
        QCOMPARE(paintedOutsideGroups(shown.get()), unreadOutside);
    // However the read fails, the group shows what it shows when the reply
    // brings nothing: nothing of the spoiled reply.
    const QPair<QString, int> failure(page, read);
    // (A read that may come empty: its first failure shows it.)
    if (Spoil(spoil) == Spoil::CutToNothing || (spoiled.shortest == 0 && !nothingShown.contains(failure)))
        nothingShown.insert(failure, shownIn(box));
    else if (nothingShown.contains(failure))
        QCOMPARE(shownIn(box), nothingShown.value(failure));
    // Job 1 stops at the failure: what was read before still saves as read.
    int count = 0;
    for (const Save &save : row.saves) {
        bool mirrorsSpoiled = false;
        bool allBefore = true;
        for (const Write &write : save.writes) {
            mirrorsSpoiled = mirrorsSpoiled || write.mirrors == read;
            allBefore = allBefore && write.mirrors >= 0 && write.mirrors < read
                        && row.reads.at(write.mirrors).button.isEmpty() == spoiled.button.isEmpty();
        }
        if (mirrorsSpoiled) {
            // Edited first, so that a Save of changed records has one to send.
            QWidget *saveBox = groupIn(shown.get(), save.group);
            Edited state;
            if (saveBox)
                markTicked(saveBox);
            const bool ownEdit = saveBox && save.editsAfterFailure && save.edit;
            if (ownEdit)
                save.edit(saveBox, false);
            const bool edited = saveBox && !ownEdit && editFirst(saveBox, state, 0);
            QStringList result;
            const QList<HarnessDevice::Sent> wrote = press(shown.get(), save, &result);
            if (edited)
                editBack(state);
            // A Save missing from a group that is there sends nothing either:
            // the row names a button the page lacks. (A group named by what
            // it shows is not there after a failed read.)
            QVERIFY2(!groupIn(shown.get(), save.group) || !result.value(0).startsWith(QLatin1String("no button ")),
                     qPrintable(result.value(0)));
            // A Save of changed records may send those of the reads that
            // came whole; never the record whose read failed.
            QList<HarnessDevice::Sent> refused = wrote;
            if (save.onlyChanged || save.savesItemsRead) {
                refused.clear();
                for (const HarnessDevice::Sent &one : wrote) {
                    bool other = false;
                    for (const Write &write : save.writes)
                        other = other || (write.operation == one.operation && !write.key.isEmpty()
                                          && one.content.startsWith(write.key) && write.mirrors != read
                                          && write.mirrors >= 0);
                    if (!other)
                        refused << one;
                }
            }
            const QStringList sent = asText(refused);
            QVERIFY2(sent.isEmpty(), qPrintable(save.group + QStringLiteral(" sent ") + sent.join(", ")));
            QVERIFY2(save.savesItemsRead || wrote.size() > refused.size() || !result.contains(QStringLiteral("Success!")),
                     qPrintable(save.group));
            ++count;
        } else if (allBefore && !save.command && !spoiled.goesOn && spoiled.guardsSaves) {
            // The list the Save is guarded by was not read: it sends nothing.
            QVERIFY2(asText(press(shown.get(), save)).isEmpty(), qPrintable(save.group));
        } else if (allBefore && !save.command && !spoiled.goesOn) {
            const QStringList sent = asText(press(shown.get(), save));
            QCOMPARE(sent, save.onlyChanged ? QStringList() : expected(save));
        }
    }
    pendingRecords = 1;
}

void Runner::secondSave_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("save");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.saves.size(); ++i) {
            if (!row.saves.at(i).command)
                QTest::addRow("%s %s", qPrintable(row.pageClass), qPrintable(saveTag(row, i)))
                    << row.pageClass << i;
        }
    }
}

void Runner::secondSave()
{
    // A suite may have no case of this property (no Save of a record).
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, save);
    const Row &row = rowNamed(page);
    const Save &pressed = row.saves.at(save);
    caseSave = qMakePair(saveTag(row, save), pressed.group);
    pendingClass = page;
    pending = QStringLiteral("P3");
    OpenPage shown = begin(row, Pattern::Odd, Opening::Unread);
    // A group named by what it shows (a schedule's number) is found once read.
    QWidget *box = groupIn(shown.get(), pressed.group);
    Edited state;
    const auto edit = [&](int skip) {
        markTicked(box);
        if (pressed.edit) {
            pressed.edit(box, false);
            return skip == 0;
        }
        return editFirst(box, state, skip);
    };
    const auto back = [&] {
        if (pressed.edit)
            pressed.edit(box, true);
        else
            editBack(state);
    };
    // First an edit that reaches the write: edit, save, set back, save.
    QVERIFY(readAll(shown.get(), row));
    // Once read, the group of the device's record form is the one shown.
    if (QWidget *read = groupIn(shown.get(), pressed.group))
        box = read;
    QVERIFY2(box, qPrintable(pressed.group));
    int skip = 0;
    QStringList asRead = expected(pressed);
    QStringList first;
    for (; skip < 6; ++skip) {
        if (!edit(skip))
            break;
        first = asText(press(shown.get(), pressed));
        if (!first.isEmpty() && first != asRead)
            break;
        back();
    }
    if (!(skip < 6 && !first.isEmpty() && first != asRead)) {
        // Held out: the case ends here, its set back never compared.
        QVERIFY2(!checks(page, QStringLiteral("P3 set back"), pressed.group),
                 qPrintable(pressed.group + QStringLiteral(": no edit reached the write")));
        return;
    }
    back();
    QStringList said;
    const QStringList setBack = asText(press(shown.get(), pressed, &said));
    QVERIFY2(pressed.silentSuccess ? said.isEmpty() : said.contains(QStringLiteral("Success!")),
             qPrintable(said.join(" | ")));
    // The field set back is touched: it goes out as the code of what it
    // shows, which is what the same field re-entered as shown right after
    // the read sends (the read's bytes wherever it can hold them); the rest
    // of the record as read.
    device->reset(Pattern::Odd);
    QVERIFY(readAll(shown.get(), row));
    if (QWidget *read = groupIn(shown.get(), pressed.group))
        box = read;
    QVERIFY(edit(skip));
    back();
    const QStringList shownCode = asText(press(shown.get(), pressed, &said));
    QVERIFY2(withinOneField(carriedOnce(pressed, shownCode), carriedOnce(pressed, asRead),
                            fieldWidth(state, shownCode, asRead))
                 || pressed.onlyChanged
                 || !checks(page, QStringLiteral("P3 set back"), pressed.group),
             qPrintable(QStringLiteral("typed as shown: sent [%1], the read's [%2]")
                            .arg(shownCode.join(", "), asRead.join(", "))));
    // A Save of changed records may leave out a record that goes out as read.
    const auto changed = [&asRead, &pressed](QStringList sent) {
        if (pressed.onlyChanged)
            sent.erase(std::remove_if(sent.begin(), sent.end(), [&asRead](const QString &one) { return asRead.contains(one); }),
                       sent.end());
        return sent;
    };
    QVERIFY2(changed(setBack) == changed(shownCode) || !checks(page, QStringLiteral("P3 set back"), pressed.group),
             qPrintable(QStringLiteral("set back: sent [%1], as shown [%2], the read's [%3]")
                            .arg(setBack.join(", "), shownCode.join(", "), asRead.join(", "))));
    // Read that record: edit, Save, Save untouched (the saved record is the
    // baseline), set back, Save: the code of what it shows again.
    device->reset(Pattern::Odd);
    QVERIFY(readAll(shown.get(), row));
    if (QWidget *read = groupIn(shown.get(), pressed.group))
        box = read;
    QVERIFY(edit(skip));
    first = asText(press(shown.get(), pressed, &said));
    QVERIFY2(!first.isEmpty() && first != asRead, qPrintable(said.join(" | ")));
    QCOMPARE(asText(press(shown.get(), pressed)), pressed.onlyChanged ? QStringList() : first);
    back();
    const QStringList again = asText(press(shown.get(), pressed, &said));
    QVERIFY2(pressed.silentSuccess ? said.isEmpty() : said.contains(QStringLiteral("Success!")),
             qPrintable(said.join(" | ")));
    QVERIFY2(changed(again) == changed(shownCode) || !checks(page, QStringLiteral("P3 set back"), pressed.group),
             qPrintable(QStringLiteral("set back after a save: sent [%1], as shown [%2]")
                            .arg(again.join(", "), shownCode.join(", "))));
    // What the device holds reads back and goes out as it came.
    QVERIFY(readAll(shown.get(), row));
    QCOMPARE(asText(press(shown.get(), pressed)), pressed.onlyChanged ? QStringList() : expected(pressed));
    pendingRecords = pressed.writes.size();
}

void Runner::foreignReplies_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("spoil");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.reads.size(); ++i) {
            for (Spoil spoil : row.spoils(i) ? foreignSpoils : QVector<Spoil>()) {
                if (spoil == Spoil::UnderAnotherKey && (row.reads.at(i).key.isEmpty() || !row.reads.at(i).echoed))
                    continue;
                QTest::addRow("%s %s %s", qPrintable(row.pageClass), qPrintable(readName(row.reads.at(i))),
                              qPrintable(spoilName(spoil)))
                    << row.pageClass << i << int(spoil);
            }
        }
        // The notices the page sends beside its reads (read -1): their
        // answers spoiled as well, each a success that is not the device's.
        for (Spoil spoil : row.notices.isEmpty() ? QVector<Spoil>() : QVector<Spoil>{Spoil::CutToNothing, Spoil::FromAnotherAddress, Spoil::BadCrc})
            QTest::addRow("%s notices %s", qPrintable(row.pageClass), qPrintable(spoilName(spoil)))
                << row.pageClass << -1 << int(spoil);
    }
}

void Runner::foreignReplies()
{
    // A suite may have no case of this property (no Save of a record).
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, read);
    QFETCH(int, spoil);
    const Row &row = rowNamed(page);
    pendingClass = page;
    pending = QStringLiteral("P4");
    if (read >= 0 && row.reads.at(read).bySave) {
        // The Save that reads first writes what it writes after a true reply.
        const Save *saving = saveMirroring(row, read);
        QVERIFY(saving && saving->edit);
        const auto editAndSave = [&](bool spoiled) {
            OpenPage shown = begin(row, Pattern::Odd, Opening::Unread);
            readAll(shown.get(), row);
            if (spoiled)
                device->spoil(read, Spoil(spoil));
            saving->edit(PageFixture::group(shown.get(), saving->group), false);
            return asText(press(shown.get(), *saving));
        };
        const QStringList truly = editAndSave(false);
        QCOMPARE(editAndSave(true), truly);
        QVERIFY(!truly.isEmpty());
        pendingRecords = 1;
        return;
    }
    QStringList truly;
    {
        OpenPage good = begin(row, Pattern::Odd, Opening::Read);
        QVERIFY(good);
        truly = shownOnPage(good.get());
    }
    // Read -1: a spoiled answer to a notice changes nothing shown or saved
    // either (the page takes it as it takes a refusal).
    if (read < 0)
        device->spoilNotices(Spoil(spoil));
    else
        device->spoil(read, Spoil(spoil));
    OpenPage shown = open(row);
    QStringList said;
    QVERIFY(readAll(shown.get(), row, &said));
    QVERIFY2(read >= 0 || device->noticesSpoiled() > 0, "no notice was sent");
    if (read >= 0 && Spoil(spoil) == Spoil::UnderAnotherKey && row.reads.at(read).otherKeyRefuses) {
        // The reply for another key fails the read, as the device refused it.
        QVERIFY2(said.contains(row.reads.at(read).failed), qPrintable(said.join(" | ")));
        pendingRecords = 1;
        return;
    }
    QCOMPARE(shownOnPage(shown.get()), truly);
    for (const Save &save : row.saves) {
        if (save.command)
            continue;
        QCOMPARE(asText(press(shown.get(), save)), save.onlyChanged ? QStringList() : expected(save));
    }
    pendingRecords = 1;
}

void Runner::userHands_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("save");
    QTest::addColumn<int>("pattern");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.saves.size(); ++i) {
            if (row.saves.at(i).command)
                continue;
            for (Pattern pattern : patterns)
                QTest::addRow("%s %s %s", qPrintable(row.pageClass), qPrintable(saveTag(row, i)),
                              qPrintable(patternName(pattern)))
                    << row.pageClass << i << int(pattern);
        }
    }
}

void Runner::userHands()
{
    // A suite may have no case of this property (no Save of a record).
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, save);
    QFETCH(int, pattern);
    const Row &row = rowNamed(page);
    const Save &pressed = row.saves.at(save);
    caseSave = qMakePair(saveTag(row, save), pressed.group);
    pendingClass = page;
    pending = QStringLiteral("P5");
    QStringList asRead;
    // The edit that reaches the Save's write (skip: the editable widgets
    // passed over first), as the second-save property finds it; -1: none.
    int reaching = -1;
    int reachingAt = -1;
    QStringList readShown;
    QVector<Reentered> reentered;
    QVector<RefusedScreen> refusedOnScreen;
    QVector<RefusedCell> refusedCells;
    {
        // Every editor opened and left: the read goes back as it came.
        OpenPage shown = begin(row, Pattern(pattern), Opening::Read);
        QVERIFY(shown);
        // What the device holds once read (a page may write a correction).
        asRead = pressed.onlyChanged ? QStringList() : expected(pressed);
        QWidget *box = groupToEdit(shown.get(), pressed);
        QVERIFY2(box, qPrintable(pressed.group));
        readShown = shownIn(box);
        const int opened = handle(box, shown.get());
        // A group with editors of which none could be opened opened nothing:
        // its row picks (before) the mode that enables them.
        QVERIFY2(opened > 0 || editorsIn(box) == 0 || !checks(page, QStringLiteral("P5 editors opened"), pressed.group),
                 qPrintable(QStringLiteral("%1: none of its %2 editors could be opened")
                                .arg(pressed.group).arg(editorsIn(box))));
        steps[page][QStringLiteral("opened")] += opened;
        QStringList said;
        const QStringList sent = asText(press(shown.get(), pressed, &said));
        QVERIFY2(sent == asRead || !checks(page, QStringLiteral("P5 editors opened"), pressed.group),
                 qPrintable(QStringLiteral("%1, editors opened: sent [%2], the read's [%3]; said %4")
                                                .arg(pressed.group, sent.join(", "), asRead.join(", "),
                                                     said.join(" | "))));
        // Typed as shown: each field re-entered as it shows; the Save sends
        // the code of what it shows, which changes the record in that field
        // only and reads back as shown.
        int typedAsShown = 0;
        QStringList recoded;
        // The cell being re-entered (its table, row and column; the value
        // its re-entry took), and whether its editor is a pick.
        Reentered cellPlace;
        bool cellPicked = false;
        // The record of the last good save of a re-entry (none yet: empty).
        QStringList lastSaved;
        // One re-entry (act; false: the field takes no input), then the
        // Save: the record changes in that field only, and the group
        // shows what it showed. A cell is told by its table (its editor
        // may be gone once the Save closed it) and its shown texts
        // without the open editors.
        const auto reenterOne = [&](MyDialog *onPage, QWidget *field, int at, const QString &what,
                                    const std::function<bool()> &act, const std::function<QStringList()> &showing,
                                    bool cell) {
            const QString check = cell ? QStringLiteral("P5 cells typed as shown") : QStringLiteral("P5 typed as shown");
            const QStringList held = expected(pressed);
            // After a good save its record is the page's baseline too (it
            // differs from the device's where the device answers a byte
            // fixed, whatever it was sent).
            const QStringList saved = lastSaved;
            const QStringList before = showing();
            if (!act())
                return false;
            PageFixture::waitIdle(onPage);
            // A widget that cannot hold the byte read shows its own value
            // once re-entered; the Save may show either.
            const QStringList shownReentered = showing();
            const QStringList one = asText(press(onPage, pressed, &said));
            // Refused with a word: right only where the values on the
            // screen break the rule it names. The fields as they show are
            // entered over the zeros record once the re-entries are done
            // (refusedOnScreen); a cell's re-entry is told by its words only.
            if (one.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!"))) {
                const QString words = said.join(QStringLiteral(" | "));
                if (pattern == int(Pattern::Zeros))
                    notCompared(page, check + QStringLiteral(" of ") + pressed.group,
                                QStringLiteral("over zeros the re-entry's Save is refused: \"%1\"").arg(words));
                else if (cell)
                    refusedCells << RefusedCell{what, words, cellPlace};
                else
                    refusedOnScreen << RefusedScreen{what, words, screenOf(box)};
                return false;
            }
            // A Save of changed records that sends nothing for a re-entry
            // drops what the user entered: a value picked back goes out as
            // held. Only a field that takes no keystroke to show what it
            // shows (an empty text typed back) has nothing to send.
            if (pressed.onlyChanged && one.isEmpty()) {
                auto *typed = qobject_cast<QLineEdit *>(field);
                const bool nothingTyped = typed && typed->text().isEmpty();
                const bool emptyCell = cell && cellPlace.value.toString().isEmpty()
                                       && cellPlace.value.type() == QVariant::String;
                if (nothingTyped || emptyCell) {
                    notCompared(page, check + QStringLiteral(" of ") + pressed.group,
                                QStringLiteral("an empty text typed back takes no keystroke"));
                    return false;
                }
                // A room is the project's, not the device's: its Save writes
                // the project rows, which the project-row steps compare.
                auto *grid = cell ? qobject_cast<QTableWidget *>(field) : nullptr;
                const QTableWidgetItem *header = grid ? grid->horizontalHeaderItem(cellPlace.column) : nullptr;
                if (header && header->text().contains(QStringLiteral("Room"), Qt::CaseInsensitive)) {
                    notCompared(page, check + QStringLiteral(" of ") + pressed.group,
                                QStringLiteral("a room cell holds no byte of the device's records"));
                    return false;
                }
                if (!checks(page, check, pressed.group))
                    return false;
                // A widget whose own change sends nothing either is no value
                // of the Save's records (a box that copies an edit to other
                // rows): its re-entry has nothing to send.
                Edited once;
                if (!cell && editOne(field, once)) {
                    PageFixture::waitIdle(onPage);
                    QStringList saidOnce;
                    const QStringList changed = asText(press(onPage, pressed, &saidOnce));
                    editBack(once);
                    PageFixture::waitIdle(onPage);
                    if (changed.isEmpty()) {
                        notCompared(page, check + QStringLiteral(" of ") + pressed.group,
                                    QStringLiteral("a %1 whose own change sends nothing either: no value of the "
                                                   "Save's records")
                                        .arg(what));
                        return false;
                    }
                }
                QTest::qVerify(false, "a re-entry reaches the Save",
                               qPrintable(QStringLiteral("%1, typed as shown (%2): the Save of changed records sent "
                                                         "nothing for the re-entered field; said %3")
                                              .arg(pressed.group, what, said.join(" | "))),
                               __FILE__, __LINE__);
                return false;
            }
            if (!pressed.onlyChanged && !one.isEmpty() && said.contains(QStringLiteral("Success!")))
                lastSaved = one;
            if (pattern != int(Pattern::Zeros)) {
                reentered << (cell ? Reentered{cellPlace.at, cellPlace.value, one, cellPlace.row, cellPlace.column}
                                   : Reentered{at, enteredValue(field), one, -1, -1, keyOf(box, field)});
            }
            if (one != held) {
                QStringList there;
                if (!cell)
                    showWidget(field, there);
                recoded << QStringLiteral("%1 [%2] sent [%3]")
                               .arg(what, there.join(QStringLiteral(", ")), one.join(QStringLiteral(", ")));
            }
            Edited state;
            state.widget = field;
            if (auto *typed = qobject_cast<QLineEdit *>(field))
                state.text = typed->text();
            // A Save of changed records may rewrite records beside the
            // field's (a count of those it sends): it is not held to the
            // field's bytes.
            if (pressed.onlyChanged)
                notCompared(page, check + QStringLiteral(" of ") + pressed.group,
                            QStringLiteral("a Save of changed records is not held to the re-entered field's bytes"));
            const bool inField = pressed.onlyChanged
                                 || withinOneField(carriedOnce(pressed, one), carriedOnce(pressed, held),
                                                   fieldWidth(state, one, held))
                                 || (!saved.isEmpty()
                                     && withinOneField(carriedOnce(pressed, one), carriedOnce(pressed, saved),
                                                       fieldWidth(state, one, saved)))
                                 || typedFloat(one, held, state) || !checks(page, check, pressed.group);
            // A pick (an item picked away and back) may rebuild the cells
            // beside it: those the user did not touch go out as read, in
            // a Save of changed records too.
            const bool pick = cell ? cellPicked : qobject_cast<QComboBox *>(field) != nullptr;
            if (pick && pressed.onlyChanged) {
                int apart = changedApart(one, held);
                // A checksum the device computes moves with any value: the
                // bytes that differ apart from it, where the writes pair up.
                if (one.size() == held.size()) {
                    QVector<QPair<int, int>> places = differingPlaces(one, held);
                    places.erase(std::remove_if(places.begin(), places.end(),
                                                [&](const QPair<int, int> &place) {
                                                    return computedByte(row, pressed, one.at(place.first), place.second);
                                                }),
                                 places.end());
                    if (places.isEmpty())
                        apart = 0;
                    else if (places.first().first == places.last().first)
                        apart = places.last().second - places.first().second + 1;
                }
                const bool kept = (apart >= 0 && apart <= 2) || !checks(page, check, pressed.group);
                if (!QTest::qVerify(kept, "a pick keeps the cells beside it",
                                    qPrintable(QStringLiteral("%1, typed as shown (%2): picked back, it sent [%3]; "
                                                              "the read's [%4]: what the user did not touch is not "
                                                              "the read's bytes; said %5")
                                                   .arg(pressed.group, what, one.join(", "), held.join(", "),
                                                        said.join(" | "))),
                                    __FILE__, __LINE__))
                    return false;
                steps[page][QStringLiteral("picks-kept")] += 1;
            }
            if (!QTest::qVerify(inField, "within one field",
                                qPrintable(QStringLiteral("%1, typed as shown (%2): sent [%3], held [%4]; said %5")
                                               .arg(pressed.group, what, one.join(", "), held.join(", "),
                                                    said.join(" | "))),
                                __FILE__, __LINE__))
                return false;
            const QStringList after = showing();
            QStringList moved;
            for (int i = 0; i < qMax(after.size(), before.size()); ++i) {
                if (after.value(i) != before.value(i) && after.value(i) != shownReentered.value(i))
                    moved << before.value(i) + QStringLiteral(" -> ") + after.value(i);
            }
            const bool stays = !said.contains(QStringLiteral("Success!")) || moved.isEmpty()
                               || !checks(page, check, pressed.group);
            QTest::qVerify(stays, "the group shows what it showed",
                           qPrintable(QStringLiteral("%1, typed as shown (%2): the group shows another value: "
                                                     "%3; sent [%4]")
                                          .arg(pressed.group, what, moved.join(", "), one.join(", "))),
                           __FILE__, __LINE__);
            return true;
        };
        {
            QList<QWidget *> widgets = box->findChildren<QWidget *>();
            const QString fieldsStep = QStringLiteral("P5 typed as shown of ") + pressed.group;
            for (int place = 0; place < widgets.size(); ++place) {
                QWidget *field = widgets.at(place);
                const QString what = QString::fromLatin1(field->metaObject()->className());
                if (qobject_cast<QCheckBox *>(field) && !pressed.boxSetsField.isEmpty()) {
                    notCompared(page, fieldsStep, pressed.boxSetsField);
                    continue;
                }
                bool tookNoEntry = false;
                QString why;
                const QStringList beforeEntry = shownIn(box);
                if (reenterOne(shown.get(), field, place, what,
                               [field, &tookNoEntry, &why] {
                                   const bool could = reenterable(field);
                                   tookNoEntry = could && !asShown(field, &why);
                                   return could && !tookNoEntry;
                               },
                               [&] { return shownIn(box); }, false))
                    ++typedAsShown;
                if (QTest::currentTestFailed())
                    return;
                // A radio not ticked shows no value of its own, nor a combo
                // showing no item; any other field takes back what it shows.
                auto *radio = qobject_cast<QAbstractButton *>(field);
                auto *combo = qobject_cast<QComboBox *>(field);
                if (tookNoEntry && !(radio && radio->autoExclusive() && !radio->isChecked())
                    && !(combo && combo->currentIndex() < 0))
                    notCompared(page, fieldsStep, why);
                // A field that took no entry but was left showing another
                // value (a text its field refuses typed back) is touched: the
                // user leaves the page unsaved and opens it again, so the next
                // field's Save carries no more than that field.
                if (tookNoEntry && shownIn(box) != beforeEntry) {
                    shown = open(row);
                    QVERIFY(readAll(shown.get(), row));
                    box = groupToEdit(shown.get(), pressed);
                    QVERIFY2(box, qPrintable(pressed.group));
                    widgets = box->findChildren<QWidget *>();
                }
            }
            // A group none of whose fields was re-entered says why.
            if (typedAsShown == 0 && !uncompared.value(page).contains(fieldsStep)
                && !held.value(page).contains(fieldsStep))
                notCompared(page, fieldsStep,
                            QStringLiteral("no field of the group takes back what it shows (none takes input: its "
                                           "values stand in lists, tables or buttons)"));
            // What was sent reads back as it was shown.
            if (typedAsShown > 0) {
                const QStringList reenteredShown = shownIn(box);
                QVERIFY(readAll(shown.get(), row));
                if (QWidget *again = groupIn(shown.get(), pressed.group))
                    box = again;
                const QStringList readBack = shownIn(box);
                QStringList differ;
                for (int i = 0; i < qMax(readBack.size(), readShown.size()); ++i) {
                    if (readBack.value(i) != readShown.value(i) && readBack.value(i) != reenteredShown.value(i))
                        differ << readShown.value(i) + QStringLiteral(" -> ") + readBack.value(i);
                }
                QVERIFY2(differ.isEmpty() || !checks(page, QStringLiteral("P5 typed as shown"), pressed.group),
                         qPrintable(pressed.group + QStringLiteral(", typed as shown: what was sent reads back "
                                                                   "as another value: ")
                                    + differ.join(", ") + QStringLiteral("; re-coded: ") + recoded.join("; ")));
                if (!pressed.onlyChanged)
                    asRead = expected(pressed);
            }
        }
        // Counted where the code of what it shows is told (over zeros), below.
        steps[page][QStringLiteral("typed-as-shown")] += 0;
        const QStringList heldRecords = expected(pressed);
        // One field edited beside them: only its bytes go out changed.
        bool tried = false;
        QStringList triedOn;
        for (int skip = 0; skip < 6 && reaching < 0; ++skip) {
            Edited state;
            markTicked(box);
            int at = -1;
            if (pressed.edit)
                pressed.edit(box, false);
            else if (!editFirst(box, state, skip, &at))
                break;
            const QStringList one = asText(press(shown.get(), pressed, &said));
            // Refused with a word (the pattern left another value of the
            // record invalid): the edit is not dropped unsaid.
            tried = tried || !(one.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!")));
            QStringList there;
            if (state.widget)
                showWidget(state.widget, there);
            triedOn << QStringLiteral("%1 [%2] sent [%3] said [%4]")
                           .arg(state.widget ? QString::fromLatin1(state.widget->metaObject()->className())
                                             : QStringLiteral("the row's edit"),
                                there.join(QStringLiteral(", ")), one.join(QStringLiteral(", ")),
                                said.join(QStringLiteral(" | ")));
            if (!one.isEmpty() && one != asRead) {
                reaching = skip;
                reachingAt = at;
                // A record changes in that field only: outside its bytes
                // (a number, choice or tick: two; a text: its width) it is
                // the read's byte for byte. (A Save of changed records: each
                // write beside the read's record it writes.)
                const QStringList held = pressed.onlyChanged ? heldRecords : asRead;
                const int width = fieldWidth(state, one, held);
                const int apart = pressed.onlyChanged ? changedApart(one, held)
                                                      : bytesApart(carriedOnce(pressed, one), carriedOnce(pressed, held));
                QVERIFY2((apart >= (pressed.onlyChanged ? 0 : 1) && apart <= width)
                             || !checks(page, QStringLiteral("P5 one edit"), pressed.group),
                         qPrintable(QStringLiteral("%1, one edit: sent [%2], the read's [%3]; said %4")
                                        .arg(pressed.group, one.join(", "), held.join(", "), said.join(" | "))));
            }
            if (pressed.edit)
                break;
            editBack(state);
            if (reaching >= 0)
                break;
        }
        // No edit made, or each refused with a word: nothing to compare.
        if (reaching < 0 && !tried)
            notCompared(page, QStringLiteral("P5 one edit of ") + pressed.group,
                        triedOn.isEmpty() ? QStringLiteral("no field of the group takes an edit")
                                          : QStringLiteral("each edit's Save is refused with a word"));
        // An edit that reaches no write: the Save drops what the user did.
        QVERIFY2(reaching >= 0 || !tried || !checks(page, QStringLiteral("P5 one edit"), pressed.group),
                 qPrintable(pressed.group + QStringLiteral(", one edit: no edit reached the write: ")
                            + triedOn.join(QStringLiteral("; "))));
        // (Taken before another page replaces the one they are on.)
        const QList<QTableWidget *> tables = box->findChildren<QTableWidget *>();
        // A text typed past its bytes stops within them at a whole character,
        // so what the field shows is what its Save sends: as many plain
        // letters as the field takes tell its bytes, and then as many
        // two-byte letters take at most those bytes. (Fields taking a number,
        // a mask or hidden text are left out, and one taking 40 letters
        // tells nothing.)
        if (checks(page, QStringLiteral("P5 typed past its bytes"), pressed.group)) {
            const auto textField = [](QLineEdit *edit) {
                bool number = false;
                edit->text().toDouble(&number);
                return editable(edit) && !number && !edit->validator() && edit->inputMask().isEmpty()
                       && edit->echoMode() == QLineEdit::Normal;
            };
            const QList<QLineEdit *> edits = box->findChildren<QLineEdit *>();
            if (std::any_of(edits.cbegin(), edits.cend(), textField)) {
                OpenPage probe = begin(row, Pattern(pattern), Opening::Read);
                QVERIFY(probe);
                QWidget *group = groupToEdit(probe.get(), pressed);
                QVERIFY2(group, qPrintable(pressed.group));
                int fields = 0;
                for (QLineEdit *edit : group->findChildren<QLineEdit *>()) {
                    if (!textField(edit))
                        continue;
                    typeInto(edit, QString(40, QLatin1Char('a')));
                    const int bytes = int(edit->text().toUtf8().size());
                    if (bytes == 0 || bytes >= 40) {
                        notCompared(page, QStringLiteral("P5 typed past its bytes of ") + pressed.group,
                                    bytes ? QStringLiteral("a text field takes 40 letters")
                                          : QStringLiteral("a text field takes no letters"));
                        continue;
                    }
                    typeInto(edit, QString(40, QChar(0xE9)));
                    const QString typed = edit->text();
                    QVERIFY2(typed.toUtf8().size() <= bytes,
                             qPrintable(QStringLiteral("%1, typed past its bytes: a field of %2 letters shows %3 "
                                                       "two-byte letters (%4 bytes)")
                                            .arg(pressed.group)
                                            .arg(bytes)
                                            .arg(typed.size())
                                            .arg(typed.toUtf8().size())));
                    ++fields;
                }
                if (fields > 0)
                    steps[page][QStringLiteral("past-bytes")] += fields;
            }
        }
        // Each in-place cell of the first and the last row of the group's
        // tables, on a page of its own (an editor left open holds what the
        // user entered): opened by the user's hands and re-entered as shown;
        // what was sent reads back as it was shown, and a Save of changed
        // records pressed again untouched sends nothing more.
        if (std::any_of(tables.cbegin(), tables.cend(), inPlace)
            && checks(page, QStringLiteral("P5 cells typed as shown"), pressed.group)) {
            shown.reset();
            OpenPage cells = begin(row, Pattern(pattern), Opening::Read);
            QVERIFY(cells);
            lastSaved.clear();
            QWidget *group = groupToEdit(cells.get(), pressed);
            QVERIFY2(group, qPrintable(pressed.group));
            // (Read without the editors over cells, which come and go.)
            const QStringList cellsShown = shownBesideRow(group, nullptr, -1);
            // What the group shows once the last re-entry is saved: the Save
            // closed the row's editors, which a later cell's click may open
            // again over the cells they cover (an editor opening on its own
            // bound shows the value the re-entry then sent).
            QStringList savedShown;
            int cellsAsShown = 0;
            // A warning a cell's editor raises (a value out of its range) is
            // closed as the user closes it.
            QTimer warnings;
            connect(&warnings, &QTimer::timeout, &warnings, [] {
                if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    dialog->reject();
            });
            warnings.start(20);
            const QList<QTableWidget *> groupTables = group->findChildren<QTableWidget *>();
            for (QTableWidget *table : groupTables) {
                if (!inPlace(table))
                    continue;
                const int last = table->rowCount() - 1;
                for (const int row : last > 0 ? QVector<int>{0, last} : QVector<int>{0}) {
                    // A row whose click opens no editor (a list that picks
                    // what another group reads) has no cell to re-enter.
                    if (qobject_cast<MultiListCtrl *>(table)) {
                        PageFixture::clickCell(table, row, table->columnCount() > 1 ? 1 : 0);
                        PageFixture::waitIdle(cells.get());
                        bool opens = false;
                        for (int column = 0; column < table->columnCount(); ++column)
                            opens = opens || table->cellWidget(row, column);
                        if (!opens)
                            continue;
                    }
                    for (int column = 0; column < table->columnCount(); ++column) {
                        const QString what = QStringLiteral("%1 cell %2,%3 \"%4\"")
                                                 .arg(QString::fromLatin1(table->metaObject()->className()))
                                                 .arg(row)
                                                 .arg(column)
                                                 .arg(table->item(row, column) ? table->item(row, column)->text() : QString());
                        cellPlace = Reentered{int(groupTables.indexOf(table)), QVariant(), {}, row, column};
                        if (reenterOne(
                                cells.get(), table, -1, what,
                                [&] {
                                    return cellAsShown(table, row, column, cells.get(), &cellPlace.value, &cellPicked);
                                },
                                [&] { return shownBesideRow(group, table, row); }, true)) {
                            ++cellsAsShown;
                            savedShown = shownBesideRow(group, nullptr, -1);
                        }
                        if (QTest::currentTestFailed())
                            return;
                    }
                }
            }
            steps[page][QStringLiteral("typed-as-shown")] += 0;
            const QString check = QStringLiteral("P5 cells typed as shown");
            if (cellsAsShown == 0)
                notCompared(page, check + QStringLiteral(" of ") + pressed.group,
                            QStringLiteral("no cell of the first and last rows takes back what it shows"));
            if (cellsAsShown > 0 && pressed.onlyChanged) {
                const QStringList again = asText(press(cells.get(), pressed, &said));
                QVERIFY2(again.isEmpty() || !checks(page, check, pressed.group),
                         qPrintable(QStringLiteral("%1, cells typed as shown: the Save pressed again untouched sent "
                                                   "[%2]; said %3")
                                        .arg(pressed.group, again.join(", "), said.join(" | "))));
            } else if (cellsAsShown > 0) {
                const QStringList reenteredShown = shownBesideRow(group, nullptr, -1);
                QVERIFY(readAll(cells.get(), row));
                if (QWidget *again = groupIn(cells.get(), pressed.group))
                    group = again;
                const QStringList readBack = shownBesideRow(group, nullptr, -1);
                QStringList differ;
                for (int i = 0; i < qMax(readBack.size(), cellsShown.size()); ++i) {
                    if (readBack.value(i) != cellsShown.value(i) && readBack.value(i) != reenteredShown.value(i)
                        && readBack.value(i) != savedShown.value(i))
                        differ << cellsShown.value(i) + QStringLiteral(" -> ") + readBack.value(i);
                }
                QVERIFY2(differ.isEmpty() || !checks(page, check, pressed.group),
                         qPrintable(pressed.group + QStringLiteral(", cells typed as shown: what was sent reads back "
                                                                   "as another value: ")
                                    + differ.join(", ") + QStringLiteral("; re-coded: ") + recoded.join("; ")));
            }
        }
    }
    // A re-entry's Save refused with words is right only where the values on
    // the screen break the rule the words name: the screen entered over the
    // zeros record is refused with the same words there.
    for (const RefusedScreen &one : qAsConst(refusedOnScreen)) {
        const QString step = QStringLiteral("P5 typed as shown of ") + pressed.group;
        OpenPage zeros = begin(row, Pattern::Zeros, Opening::Read);
        QVERIFY(zeros);
        QWidget *box = groupToEdit(zeros.get(), pressed);
        QVERIFY2(box, qPrintable(pressed.group));
        const QString notMade = enterScreen(box, one.screen, zeros.get());
        if (!notMade.isEmpty()) {
            notCompared(page, step, QStringLiteral("a re-entry refused, its screen over zeros: ") + notMade);
            continue;
        }
        QStringList said;
        const QStringList sent = asText(press(zeros.get(), pressed, &said));
        const bool refused = sent.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!"));
        const QString words = refused ? said.join(QStringLiteral(" | ")) : QString();
        if (words == one.words) {
            steps[page][QStringLiteral("refusals-told")] += 1;
            continue;
        }
        if (sent.isEmpty()) {
            notCompared(page, step,
                        words.isEmpty() ? QStringLiteral("a re-entry refused, its screen over zeros sends nothing")
                                        : QStringLiteral("a re-entry refused, its screen over zeros is refused "
                                                         "otherwise: \"%1\"")
                                              .arg(words));
            continue;
        }
        QVERIFY2(!checks(page, QStringLiteral("P5 typed as shown"), pressed.group),
                 qPrintable(QStringLiteral("%1, typed as shown (%2): the Save is refused \"%3\", but the values the "
                                           "screen shows, entered over zeros, are sent [%4]")
                                .arg(pressed.group, one.what, one.words, sent.join(", "))));
    }
    // A cell's re-entry refused likewise: its rule may stand on values the
    // group does not show (the other limit, on the opener). So the cell is
    // first saved at another value, and then entered as it showed: a value
    // the screen's rule takes is sent now, where the held bytes refused it.
    for (const RefusedCell &one : qAsConst(refusedCells)) {
        const QString step = QStringLiteral("P5 cells typed as shown of ") + pressed.group;
        OpenPage again = begin(row, Pattern(pattern), Opening::Read);
        QVERIFY(again);
        QWidget *group = groupToEdit(again.get(), pressed);
        QVERIFY2(group, qPrintable(pressed.group));
        QTimer warnings;
        connect(&warnings, &QTimer::timeout, &warnings, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        warnings.start(20);
        auto *table = group->findChildren<QTableWidget *>().value(one.cell.at);
        QWidget *editor = table && one.cell.row < table->rowCount()
                              ? openCell(table, one.cell.row, one.cell.column, again.get())
                              : nullptr;
        Edited state;
        if (!editor || !editOne(editor, state)) {
            notCompared(page, step, QStringLiteral("a cell's re-entry refused: the cell takes no other value"));
            continue;
        }
        if (qobject_cast<QLineEdit *>(editor))
            QMetaObject::invokeMethod(editor, "editingFinished");
        if (qobject_cast<EditListCtrl *>(table))
            QTest::keyClick(editor, Qt::Key_Return);
        PageFixture::waitIdle(again.get());
        QStringList said;
        const QStringList other = asText(press(again.get(), pressed, &said));
        if (other.isEmpty() || !said.contains(QStringLiteral("Success!"))) {
            notCompared(page, step, QStringLiteral("a cell's re-entry refused: another value's Save is not a good one"));
            continue;
        }
        QString why;
        if (!cellEntered(table, one.cell.row, one.cell.column, again.get(), one.cell.value, &why)) {
            notCompared(page, step, QStringLiteral("a cell's re-entry refused, then: ") + why);
            continue;
        }
        const QStringList back = asText(press(again.get(), pressed, &said));
        const bool refused = back.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!"));
        if (refused && said.join(QStringLiteral(" | ")) == one.words) {
            steps[page][QStringLiteral("refusals-told")] += 1;
            continue;
        }
        if (back.isEmpty()) {
            notCompared(page, step, QStringLiteral("a cell's re-entry refused, entered after another value's save "
                                                   "it sends nothing: \"%1\"")
                                        .arg(said.join(QStringLiteral(" | "))));
            continue;
        }
        QVERIFY2(!checks(page, QStringLiteral("P5 cells typed as shown"), pressed.group),
                 qPrintable(QStringLiteral("%1, typed as shown (%2 showing %3): re-entered, the Save is refused "
                                           "\"%4\"; the same value entered after another value's save is sent [%5]")
                                .arg(pressed.group, one.what, one.cell.value.toString(), one.words, back.join(", "))));
    }
    // A status report the device sends between the user's edits and the
    // Save, bringing what the device holds, changes none of them: the Save
    // sends what the same edits send on a page that had no report.
    if (row.report.operation && pattern == int(Pattern::Odd) && !pressed.command) {
        QStringList unreported;
        for (const bool reported : {false, true}) {
            OpenPage edited = begin(row, Pattern::Odd, Opening::Read);
            QVERIFY(edited);
            QWidget *box = groupToEdit(edited.get(), pressed);
            QVERIFY2(box, qPrintable(pressed.group));
            QVERIFY2(editEachValue(box, edited.get()) > 0,
                     qPrintable(pressed.group + QStringLiteral(": nothing to edit before the report")));
            if (reported) {
                QSignalSpy arrived(&busSocket, &BroadcastSocket::dataIsComming);
                device->sendReport();
                QTRY_VERIFY(!arrived.isEmpty());
                PageFixture::waitIdle(edited.get());
            }
            QStringList said;
            const QStringList sent = asText(press(edited.get(), pressed, &said));
            if (!reported) {
                QVERIFY2(!sent.isEmpty(), qPrintable(pressed.group + QStringLiteral(": the edits sent nothing; said ")
                                                     + said.join(" | ")));
                unreported = sent;
                continue;
            }
            steps[page][QStringLiteral("reported")] += 1;
            QVERIFY2(sent == unreported || !checks(page, QStringLiteral("P5 report kept"), pressed.group),
                     qPrintable(QStringLiteral("%1, edited, then a report: sent [%2], without the report [%3]; said %4")
                                    .arg(pressed.group, sent.join(", "), unreported.join(", "), said.join(" | "))));
        }
    }
    // The code of a value shown does not hang on the record it was read
    // from: the same value entered over the zeros record sends, in the
    // bytes it changes there, what it sent when re-entered as shown (a Save
    // of changed records: in each write, beside the record it rewrites).
    // The group's fields on one page, its cells on another.
    const auto overZeros = [&](bool cells) {
        OpenPage shown = begin(row, Pattern::Zeros, Opening::Read);
        QVERIFY(shown);
        QWidget *box = groupToEdit(shown.get(), pressed);
        QVERIFY2(box, qPrintable(pressed.group));
        QTimer warnings;
        connect(&warnings, &QTimer::timeout, &warnings, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        if (cells)
            warnings.start(20);
        const QList<QTableWidget *> tables = box->findChildren<QTableWidget *>();
        const QString check = cells ? QStringLiteral("P5 cells typed as shown") : QStringLiteral("P5 typed as shown");
        const QString step = check + QStringLiteral(" of ") + pressed.group;
        const auto refusal = [](const QStringList &sent, const QStringList &said) {
            return sent.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!"));
        };
        // The zeros record saved untouched first: a refusal it brings (a
        // record no Save takes) tells nothing of an entry; so does one an
        // earlier entry on this page brought.
        QStringList saidUntouched;
        const QStringList untouched = asText(press(shown.get(), pressed, &saidUntouched));
        bool refusedOnPage = refusal(untouched, saidUntouched);
        // A value shown by several fields (an hour and a minute in one word
        // of minutes): the code of one hangs on what the others show. So a
        // field's entry is told once all entries are made, and only when
        // each field whose entry met its bytes showed at its Save what it
        // showed as read.
        SharedValues shared;
        for (int entry = 0; entry < reentered.size(); ++entry) {
            const Reentered &one = reentered.at(entry);
            if ((one.row >= 0) != cells)
                continue;
            const QStringList held = expected(pressed);
            QWidget *field = cells ? tables.value(one.at) : fieldAt(box, one.key);
            auto *table = qobject_cast<QTableWidget *>(field);
            QString why = QStringLiteral("over zeros the table has no such row");
            const bool entered = cells ? table && inPlace(table) && one.row < table->rowCount()
                                             && cellEntered(table, one.row, one.column, shown.get(), one.value, &why)
                                       : field && enterValue(field, one.value);
            if (!entered) {
                notCompared(page, step, cells ? why : notEntered(field, one.value));
                continue;
            }
            QStringList said;
            const QStringList sent = asText(press(shown.get(), pressed, &said));
            // Refused over zeros with words of its own: a check across
            // fields (a lowest limit over a highest one of zero) may say
            // so rightly; its words are told.
            if (refusal(sent, said)) {
                notCompared(page, step,
                            refusedOnPage || one.sent.isEmpty()
                                ? QStringLiteral("over zeros the Save is refused before the entry")
                                : QStringLiteral("sent as shown, refused over zeros: \"%1\"")
                                      .arg(said.join(QStringLiteral(" | "))));
                refusedOnPage = true;
                continue;
            }
            // Nothing sent and a success said is a failure said as one.
            QVERIFY2(!sent.isEmpty() || pressed.onlyChanged || !said.contains(QStringLiteral("Success!"))
                         || !checks(page, check, pressed.group),
                     qPrintable(QStringLiteral("%1, typed as shown (%2): entered over zeros the Save sent nothing "
                                               "and said %3")
                                    .arg(pressed.group, one.value.toString(), said.join(" | "))));
            QVector<QPair<int, int>> places = pressed.onlyChanged
                                                  ? changedPlaces(sent, held)
                                                  : differingPlaces(carriedOnce(pressed, sent), carriedOnce(pressed, held));
            // A checksum the device computes moves with any field.
            places.erase(std::remove_if(places.begin(), places.end(),
                                        [&](const QPair<int, int> &place) {
                                            return place.first >= sent.size()
                                                   || computedByte(row, pressed, sent.at(place.first), place.second);
                                        }),
                         places.end());
            if (!cells)
                shared.entered(entry, places);
            // Only where the entry changed its own bytes there: one byte for a
            // tick (its bits only: ticks share bytes), two neighbours at most
            // for a number or choice. (An entry that also moved other values
            // there tells nothing of this field's code.)
            const bool tick =
                cells ? pressed.cellsShareBytes : qobject_cast<QAbstractButton *>(field) != nullptr;
            const bool nibble = !cells && places.size() == 1
                                && pressed.nibbleBytes.contains(places.first().second - 1);
            QString notMade;
            if (one.sent.size() != sent.size())
                notMade = QStringLiteral("over zeros the Save sends another number of writes than as shown");
            else if (places.isEmpty())
                notMade = QStringLiteral("over zeros the entry changes no byte of the record");
            else if (places.size() > (tick ? 1 : 2) || places.first().first != places.last().first
                     || places.last().second - places.first().second > 1)
                notMade = QStringLiteral("over zeros the entry changes bytes of other values too");
            if (!notMade.isEmpty()) {
                notCompared(page, step, notMade);
                continue;
            }
            // The write as shown is one of the same operation and length.
            const QStringList shownWrite = one.sent.at(places.first().first).split(QLatin1Char(' '));
            const QStringList enteredWrite = sent.at(places.first().first).split(QLatin1Char(' '));
            if (shownWrite.size() != enteredWrite.size() || shownWrite.value(0) != enteredWrite.value(0)) {
                notCompared(page, step, QStringLiteral("as shown the write is of another operation or length"));
                continue;
            }
            QStringList wrong;
            for (const auto &place : places) {
                const int shownByte = byteAt(one.sent, place).toInt(nullptr, 16);
                const int enteredByte = byteAt(sent, place).toInt(nullptr, 16);
                const int changed = enteredByte ^ byteAt(held, place).toInt(nullptr, 16);
                const int bits = tick     ? changed
                                 : nibble ? ((changed & 0xF0) ? 0xF0 : 0) | ((changed & 0x0F) ? 0x0F : 0)
                                          : 0xFF;
                if ((shownByte ^ enteredByte) & bits)
                    wrong << QStringLiteral("byte %1 of write %2: %3 as shown, %4 entered over zeros")
                                 .arg(place.second - 1)
                                 .arg(place.first + 1)
                                 .arg(byteAt(one.sent, place), byteAt(sent, place));
            }
            const QString what = cells ? QStringLiteral("%1 cell %2,%3")
                                             .arg(QString::fromLatin1(field->metaObject()->className()))
                                             .arg(one.row)
                                             .arg(one.column)
                                       : QString::fromLatin1(field->metaObject()->className());
            const QString failure =
                wrong.isEmpty() ? QString()
                                : QStringLiteral("%1, typed as shown (%2 showing %3): not the code of what it "
                                                 "shows: %4; as shown [%5], over zeros [%6]")
                                      .arg(pressed.group, what, one.value.toString(), wrong.join(", "),
                                           one.sent.join(", "), sent.join(", "));
            if (cells) {
                steps[page][QStringLiteral("typed-as-shown")] += 1;
                QVERIFY2(failure.isEmpty() || !checks(page, check, pressed.group), qPrintable(failure));
                continue;
            }
            QVector<QVariant> showing;
            for (const Reentered &other : qAsConst(reentered))
                showing << (other.row < 0 && fieldAt(box, other.key) ? enteredValue(fieldAt(box, other.key)) : QVariant());
            shared.told(entry, failure, showing);
        }
        for (const SharedValues::Told &one : qAsConst(shared.entries)) {
            if (one.failure.isEmpty()) {
                steps[page][QStringLiteral("typed-as-shown")] += 1;
                continue;
            }
            if (!shared.fair(one, reentered)) {
                notCompared(page, step,
                            QStringLiteral("its bytes carry a value shown with other fields, which showed "
                                           "otherwise over zeros at its Save"));
                continue;
            }
            steps[page][QStringLiteral("typed-as-shown")] += 1;
            QVERIFY2(!checks(page, check, pressed.group), qPrintable(one.failure));
        }
    };
    const auto anyReentered = [&](bool cells) {
        return std::any_of(reentered.cbegin(), reentered.cend(),
                           [cells](const Reentered &one) { return (one.row >= 0) == cells; });
    };
    if (anyReentered(false) && pressed.onlyChanged)
        notCompared(page, QStringLiteral("P5 typed as shown of ") + pressed.group,
                    QStringLiteral("a Save of changed records: its fields are not entered over zeros"));
    if (anyReentered(false) && !pressed.onlyChanged) {
        overZeros(false);
        if (QTest::currentTestFailed())
            return;
    }
    if (anyReentered(true)) {
        overZeros(true);
        if (QTest::currentTestFailed())
            return;
    }
    if (pattern == int(Pattern::Odd)) {
        heldAsShown(row, pressed);
        if (QTest::currentTestFailed())
            return;
        picksOther(row, pressed);
        if (QTest::currentTestFailed())
            return;
    }
    // Typed while job 1 runs: once the group shows its read, job 1's next
    // reply is held until the typing has landed; the field typed into is
    // the user's.
    bool inFirstJob = true;
    int lastRead = -1;
    for (const Write &write : pressed.writes) {
        inFirstJob = inFirstJob && write.mirrors >= 0 && row.reads.at(write.mirrors).button.isEmpty()
                     && !row.reads.at(write.mirrors).bySave;
        lastRead = qMax(lastRead, write.mirrors);
    }
    // The group's last read in job 1: its next reply is the one held.
    for (int i = 0; i < row.reads.size(); ++i) {
        const Read &one = row.reads.at(i);
        if (one.group == pressed.group && one.button.isEmpty() && !one.bySave)
            lastRead = qMax(lastRead, i);
    }
    if (pattern == int(Pattern::Odd) && (!inFirstJob || pressed.writes.isEmpty() || reaching < 0)) {
        // No place for the step, said with its reason.
        notCompared(page, QStringLiteral("P5 typed during job 1 of ") + pressed.group,
                    pressed.writes.isEmpty() ? QStringLiteral("the Save names no write")
                    : !inFirstJob           ? QStringLiteral("the Save writes a record job 1 does not read")
                                            : QStringLiteral("no edit of the group reaches the Save's write"));
    } else if (pattern == int(Pattern::Odd) && checks(page, QStringLiteral("P5 typed during job 1"), pressed.group)) {
        OpenPage shown = begin(row, Pattern(pattern), Opening::Unread);
        device->holdAfter(lastRead);
        shown->refresh();
        QElapsedTimer clock;
        clock.start();
        // Job 1 waits for the held reply; the group shows its read once it
        // shows what a whole read shows.
        while (shown->isThreadRunning() && device->heldCount() == 0 && clock.elapsed() < 10000)
            QTest::qWait(2);
        // What the read's reply posted to the group lands first.
        QApplication::processEvents();
        QTest::qWait(5);
        QWidget *box = groupIn(shown.get(), pressed.group);
        const bool running = shown->isThreadRunning() && device->heldCount() > 0;
        QString why;
        // Whether the job had asked its next request when it ended is a race
        // of the job's thread (a dialog whose reads its opener made): told
        // by the job alone, one reason.
        if (!shown->isThreadRunning())
            why = QStringLiteral("job 1 waits for no reply after the group's last read");
        else if (device->heldCount() == 0)
            why = QStringLiteral("job 1 asks nothing after the group's last read");
        else if (!running)
            why = QStringLiteral("job 1 ended while its next reply was held");
        else if (!box || shownIn(box) != readShown)
            why = QStringLiteral("the group does not show its read while job 1 waits for its next reply");
        Edited state;
        bool typed = false;
        if (why.isEmpty()) {
            markTicked(box);
            const QList<QWidget *> widgets = box->findChildren<QWidget *>();
            QWidget *field = pressed.edit ? nullptr : widgets.value(reachingAt);
            if (pressed.edit) {
                // The row's own edit cannot say it found nothing: it is
                // taken only where an editor of the group takes input now.
                typed = editorsIn(box, true) > 0;
                if (typed)
                    pressed.edit(box, false);
            } else {
                // The same field as above, or else the first that takes input
                // while job 1 runs (a ticked radio: another picked).
                waitAfterKeys = false;
                typed = (field && editOne(field, state)) || editFirst(box, state, 0);
                waitAfterKeys = true;
            }
            QApplication::processEvents();
            if (!typed)
                why = QStringLiteral("no field of the group takes input while job 1 runs");
        }
        device->release();
        QVERIFY(PageFixture::waitIdle(shown.get()));
        // A group read last in job 1 has no time in it to be typed into,
        // and one whose fields are disabled while job 1 runs takes no
        // input: the step has no place there, said with its reason.
        if (!why.isEmpty()) {
            held[page].insert(QStringLiteral("P5 typed during job 1 of ") + pressed.group, why);
            pendingRecords = pressed.writes.size();
            return;
        }
        // What the device holds before the Save (after it, it holds what was sent).
        const QStringList held = expected(pressed);
        QStringList said;
        const QStringList sent = asText(press(shown.get(), pressed, &said));
        if (sent.isEmpty() || sent == held) {
            // Held out, the step is not counted as taken.
            QVERIFY2(!checks(page, QStringLiteral("P5 typed during job 1"), pressed.group),
                     qPrintable(QStringLiteral("%1, typed during job 1: sent [%2]; said %3")
                                    .arg(pressed.group, sent.join(", "), said.join(" | "))));
        } else {
            steps[page][QStringLiteral("during-job")] += 1;
        }
    }
    pendingRecords = pressed.writes.size();
}

void Runner::pairsInOrder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("pair");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.pairs.size(); ++i)
            QTest::addRow("%s %s pair %d", qPrintable(row.pageClass), qPrintable(saveTag(row, row.pairs.at(i).save)),
                          i + 1)
                << row.pageClass << i;
    }
}

void Runner::pairsInOrder()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, pair);
    const Row &row = rowNamed(page);
    const Pair &limits = row.pairs.at(pair);
    const Save &pressed = row.saves.at(limits.save);
    caseSave = qMakePair(saveTag(row, limits.save), pressed.group);
    pendingClass = page;
    pending = QStringLiteral("P5");
    const QString check = QStringLiteral("P5 pair in order");
    if (!checks(page, check, pressed.group))
        return;
    const auto refused = [](const QStringList &sent, const QStringList &said) {
        return sent.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!"));
    };
    // A page over the zeros record with the pair (and the row's switches)
    // held; its pair's editors: the group's sliders, or else its combos.
    struct Editors
    {
        QAbstractSlider *lowSlider = nullptr;
        QAbstractSlider *highSlider = nullptr;
        QComboBox *lowCombo = nullptr;
        QComboBox *highCombo = nullptr;
    };
    const auto openHolding = [&](uchar low, uchar high, Editors &editors) {
        OpenPage shown = begin(row, Pattern::Zeros, Opening::Unread);
        for (const ByteAt &set : limits.with)
            device->setByte(limits.read, set.first, set.second);
        device->setByte(limits.read, limits.low, low);
        device->setByte(limits.read, limits.high, high);
        if (!readAll(shown.get(), row))
            shown.reset();
        QWidget *box = shown ? groupToEdit(shown.get(), pressed) : nullptr;
        if (!box) {
            shown.reset();
            return shown;
        }
        const QList<QAbstractSlider *> sliders = box->findChildren<QAbstractSlider *>();
        const QList<QComboBox *> combos = box->findChildren<QComboBox *>();
        if (!sliders.isEmpty()) {
            editors.lowSlider = sliders.value(limits.lowEditor);
            editors.highSlider = sliders.value(limits.highEditor);
        } else {
            editors.lowCombo = combos.value(limits.lowEditor);
            editors.highCombo = combos.value(limits.highEditor);
        }
        return shown;
    };
    const QString words = limits.words;
    int compared = 0;
    // Untouched over an inverted pair: sent as held, or refused where the
    // page judges the pair as it goes out, moved or not.
    {
        Editors editors;
        OpenPage shown = openHolding(limits.invertedLow, limits.invertedHigh, editors);
        QVERIFY2(shown, qPrintable(pressed.group + QStringLiteral(": the inverted pair was not read")));
        QVERIFY2((editors.lowSlider && editors.highSlider) || (editors.lowCombo && editors.highCombo),
                 qPrintable(pressed.group + QStringLiteral(": the pair's editors are not in the group")));
        // The editors named are the pair's: each shows its own byte where
        // its slider reaches it.
        for (const auto &one : {qMakePair(editors.lowSlider, limits.invertedLow),
                                qMakePair(editors.highSlider, limits.invertedHigh)}) {
            if (one.first && one.second >= one.first->minimum() && one.second <= one.first->maximum())
                QVERIFY2(one.first->value() == one.second,
                         qPrintable(QStringLiteral("%1: the pair's slider shows %2 for its byte %3")
                                        .arg(pressed.group)
                                        .arg(one.first->value())
                                        .arg(one.second)));
        }
        for (const auto &one : {qMakePair(editors.lowCombo, limits.invertedLow),
                                qMakePair(editors.highCombo, limits.invertedHigh)}) {
            if (one.first)
                QVERIFY2(one.first->currentText().contains(QString::number(one.second)),
                         qPrintable(QStringLiteral("%1: the pair's combo shows \"%2\" for its byte %3")
                                        .arg(pressed.group, one.first->currentText())
                                        .arg(one.second)));
        }
        const QStringList held = expected(pressed);
        QStringList said;
        const QStringList sent = asText(press(shown.get(), pressed, &said));
        if (limits.refusedUntouched)
            QVERIFY2(sent.isEmpty() && said == QStringList{words},
                     qPrintable(QStringLiteral("%1, untouched over an inverted pair (%2 over %3): sent [%4]; said %5; "
                                               "the pair's refusal is \"%6\"")
                                    .arg(pressed.group)
                                    .arg(limits.invertedLow)
                                    .arg(limits.invertedHigh)
                                    .arg(sent.join(", "), said.join(" | "), words)));
        else
            QVERIFY2(sent == held && !said.contains(words),
                     qPrintable(QStringLiteral("%1, untouched over an inverted pair (%2 over %3): sent [%4], held "
                                               "[%5]; said %6: a pair left alone goes back as held")
                                    .arg(pressed.group)
                                    .arg(limits.invertedLow)
                                    .arg(limits.invertedHigh)
                                    .arg(sent.join(", "), held.join(", "), said.join(" | "))));
        ++compared;
    }
    // Moved by the user's hands so that the pair would go out inverted:
    // the high limit stepped down against a low one held past its reach,
    // the low limit stepped up against a high one held below its reach, or
    // (combos) the low limit picked at its last entry and the high one at
    // its first. Refused with the pair's words and nothing sent, or sent in
    // order with the limit the user left alone as held.
    bool sliders = false;
    int lowest = 0;
    int highest = 255;
    {
        Editors ranges;
        OpenPage probe = openHolding(limits.invertedHigh, limits.invertedLow, ranges);
        QVERIFY(probe);
        sliders = ranges.lowSlider != nullptr;
        if (sliders) {
            lowest = ranges.lowSlider->minimum();
            highest = ranges.highSlider->maximum();
        }
    }
    struct Move
    {
        bool highDown;
        uchar low;
        uchar high;
    };
    QVector<Move> moves;
    if (sliders) {
        if (highest < 255)
            moves << Move{true, uchar(highest + 1), uchar(highest + 1)};
        if (lowest > 0)
            moves << Move{false, uchar(lowest - 1), uchar(lowest - 1)};
        if (moves.isEmpty())
            notCompared(page, check + QStringLiteral(" of ") + pressed.group,
                        QStringLiteral("each slider reaches every value of its byte"));
    } else {
        moves << Move{false, limits.invertedHigh, limits.invertedLow};
    }
    int refusals = 0;
    for (const Move &move : moves) {
        Editors editors;
        OpenPage shown = openHolding(move.low, move.high, editors);
        QVERIFY(shown);
        QString how;
        if (editors.lowSlider) {
            PageFixture::step(move.highDown ? static_cast<QWidget *>(editors.highSlider) : editors.lowSlider,
                              move.highDown ? -1 : 1);
            how = move.highDown ? QStringLiteral("the high limit stepped down under a low limit held at %1")
                                      .arg(move.low)
                                : QStringLiteral("the low limit stepped up over a high limit held at %1").arg(move.high);
        } else {
            pick(editors.lowCombo, editors.lowCombo->count() - 1);
            pick(editors.highCombo, 0);
            how = QStringLiteral("the low limit picked at \"%1\", the high one at \"%2\"")
                      .arg(editors.lowCombo->currentText(), editors.highCombo->currentText());
        }
        PageFixture::waitIdle(shown.get());
        QStringList said;
        const QStringList sent = asText(press(shown.get(), pressed, &said));
        ++compared;
        if (refused(sent, said)) {
            QVERIFY2(said == QStringList{words},
                     qPrintable(QStringLiteral("%1, %2: refused with \"%3\"; the pair's refusal is \"%4\"")
                                    .arg(pressed.group, how, said.join(" | "), words)));
            ++refusals;
            continue;
        }
        const QByteArray record = device->record(limits.read);
        const uchar low = uchar(record.at(limits.low));
        const uchar high = uchar(record.at(limits.high));
        const bool leftAsHeld = !editors.lowSlider || (move.highDown ? low == move.low : high == move.high);
        QVERIFY2(!sent.isEmpty() && low <= high && leftAsHeld,
                 qPrintable(QStringLiteral("%1, %2: sent [%3], the device now holds %4 over %5; said %6: a pair "
                                           "moved inverted is refused with \"%7\" and sends nothing")
                                .arg(pressed.group, how, sent.join(", "))
                                .arg(low)
                                .arg(high)
                                .arg(said.join(" | "), words)));
    }
    steps[page][QStringLiteral("pairs")] += compared;
    steps[page][QStringLiteral("refusals-told")] += refusals;
    pendingRecords = compared;
}

void Runner::busNumbersRefused_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("numbers");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.busNumbers.size(); ++i)
            QTest::addRow("%s %s bus numbers %d", qPrintable(row.pageClass),
                          qPrintable(saveTag(row, row.busNumbers.at(i).save)), i + 1)
                << row.pageClass << i;
    }
}

void Runner::busNumbersRefused()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, numbers);
    const Row &row = rowNamed(page);
    const Row::BusNumbers &declared = row.busNumbers.at(numbers);
    const Save &pressed = row.saves.at(declared.save);
    caseSave = qMakePair(saveTag(row, declared.save), pressed.group);
    pendingClass = page;
    pending = QStringLiteral("P5");
    if (!checks(page, QStringLiteral("P5 bus numbers refused"), pressed.group))
        return;
    // Over the zeros record each number holds a value of its own (100 on),
    // by which its line edit is found.
    OpenPage shown = begin(row, Pattern::Zeros, Opening::Unread);
    for (const ByteAt &set : declared.with)
        device->setByte(declared.read, set.first, set.second);
    for (int i = 0; i < declared.offsets.size(); ++i)
        device->setByte(declared.read, declared.offsets.at(i), uchar(100 + i));
    QVERIFY(shown && readAll(shown.get(), row));
    QWidget *box = groupToEdit(shown.get(), pressed);
    QVERIFY2(box, qPrintable(pressed.group));
    const QList<QLineEdit *> edits = box->findChildren<QLineEdit *>();
    int refusals = 0;
    for (int i = 0; i < declared.offsets.size(); ++i) {
        const QString value = QString::number(100 + i);
        QLineEdit *field = nullptr;
        for (QLineEdit *edit : edits) {
            if (edit->text() == value) {
                QVERIFY2(!field, qPrintable(QStringLiteral("%1: two fields show the bus number of byte %2")
                                                .arg(pressed.group)
                                                .arg(declared.offsets.at(i))));
                field = edit;
            }
        }
        QVERIFY2(field && editable(field), qPrintable(QStringLiteral("%1: no field shows the bus number of byte %2")
                                                           .arg(pressed.group)
                                                           .arg(declared.offsets.at(i))));
        typeInto(field, QStringLiteral("255"));
        QStringList said;
        const QStringList sent = asText(press(shown.get(), pressed, &said));
        QVERIFY2(sent.isEmpty() && said == QStringList{declared.words},
                 qPrintable(QStringLiteral("%1, 255 typed as the bus number of byte %2: sent [%3]; said %4: a number "
                                           "that reaches every device is refused with \"%5\"")
                                .arg(pressed.group)
                                .arg(declared.offsets.at(i))
                                .arg(sent.join(", "), said.join(" | "), declared.words)));
        ++refusals;
        // Typed back, the next one is refused on its own.
        typeInto(field, value);
    }
    steps[page][QStringLiteral("refusals-told")] += refusals;
    pendingRecords = refusals;
}

// The reads of a row that a writing button stands on: those it names, or
// else every read of its group.
static bool standsOn(const Row &row, const Button &button, int read)
{
    return button.reads.isEmpty() ? row.reads.at(read).group == button.group : button.reads.contains(read);
}

OpenPage Runner::beginHeld(const Row &row)
{
    OpenPage page = begin(row, Pattern::Odd, Opening::Unread);
    device->setBytes(row.heldBytes);
    if (!readAll(page.get(), row))
        page.reset();
    return page;
}

// Over the row's held bytes, each field of the Save's group re-entered as it
// shows them, then Save, against the same value entered over the zeros
// record: a Save refused on one side and sent on the other, or refused with
// other words, is a value judged by the record it was read from. And once
// another value was saved, the field put back as the read showed it goes
// out as it did re-entered right after the read.
void Runner::heldAsShown(const Row &row, const Save &pressed)
{
    bool writesHeld = false;
    for (const Write &write : pressed.writes) {
        for (const Row::HeldBytes &set : row.heldBytes)
            writesHeld = writesHeld || write.mirrors == set.read;
    }
    if (!writesHeld || pressed.command)
        return;
    const QString &page = row.pageClass;
    // What a Save did: sent, or refused with words (nothing sent, no
    // success said).
    struct Outcome
    {
        QStringList sent;
        QString refusal;
    };
    const auto saveOn = [&](MyDialog *on) {
        QStringList said;
        Outcome out;
        out.sent = asText(press(on, pressed, &said));
        if (out.sent.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!")))
            out.refusal = said.join(QStringLiteral(" | "));
        return out;
    };
    // A refusal is the entry's own when the page's untouched Save before it
    // did not say it: one the pattern's other values bring (a zeros record
    // no Save takes) tells nothing of the field.
    const auto ownRefusal = [](const Outcome &before, const Outcome &after) {
        return !after.refusal.isEmpty() && after.refusal != before.refusal;
    };
    const auto describe = [](const Outcome &one) {
        return one.refusal.isEmpty() ? QStringLiteral("sent [%1]").arg(one.sent.join(QStringLiteral(", ")))
                                     : QStringLiteral("refused: %1").arg(one.refusal);
    };
    // The fields a user can re-enter, by their place among the group's widgets.
    QVector<FieldKey> fields;
    {
        OpenPage first = beginHeld(row);
        QVERIFY(first);
        QWidget *box = groupToEdit(first.get(), pressed);
        QVERIFY2(box, qPrintable(pressed.group));
        for (QWidget *widget : box->findChildren<QWidget *>()) {
            if (reenterable(widget))
                fields << keyOf(box, widget);
        }
    }
    // Each field on pages of its own, so that no other field's entry
    // refuses its Save.
    const auto fieldOn = [&pressed](MyDialog *on, const FieldKey &at) -> QWidget * {
        return fieldAt(on ? groupToEdit(on, pressed) : nullptr, at);
    };
    int compared = 0;
    for (const FieldKey &at : qAsConst(fields)) {
        // Re-entered as it shows the held bytes, then Save.
        OpenPage asHeld = beginHeld(row);
        QVERIFY(asHeld);
        QWidget *field = fieldOn(asHeld.get(), at);
        QVERIFY2(field, qPrintable(pressed.group));
        const QString what = QString::fromLatin1(field->metaObject()->className());
        const Outcome heldBefore = saveOn(asHeld.get());
        if (QString why; !asShown(field, &why)) {
            notCompared(page, QStringLiteral("P5 typed as shown of ") + pressed.group,
                        QStringLiteral("over held bytes ") + why);
            continue;
        }
        PageFixture::waitIdle(asHeld.get());
        const QVariant value = enteredValue(field);
        const Outcome shown = saveOn(asHeld.get());
        asHeld.reset();

        // Another value saved, then the field put back as the read showed it:
        // it goes out as re-entered right after the read.
        if (!pressed.onlyChanged) {
            OpenPage saved = beginHeld(row);
            QVERIFY(saved);
            QWidget *again = fieldOn(saved.get(), at);
            QVERIFY2(again, qPrintable(pressed.group));
            Edited state;
            markTicked(groupIn(saved.get(), pressed.group));
            const QString setBack = QStringLiteral("P3 set back over held bytes of ") + pressed.group;
            if (!plainOther(again, state))
                notCompared(page, setBack, QStringLiteral("a %1 takes no other value").arg(what));
            else {
                QStringList said;
                const QStringList other = asText(press(saved.get(), pressed, &said));
                const bool good = !other.isEmpty()
                                  && (pressed.silentSuccess ? said.isEmpty() : said.contains(QStringLiteral("Success!")));
                if (!good)
                    notCompared(page, setBack, QStringLiteral("another value's Save is not a good one"));
                else {
                    editBack(state);
                    PageFixture::waitIdle(saved.get());
                    const Outcome back = saveOn(saved.get());
                    QVERIFY2((back.sent == shown.sent && back.refusal == shown.refusal)
                                 || !checks(page, QStringLiteral("P3 set back"), pressed.group),
                             qPrintable(QStringLiteral("%1, over held bytes (%2 showing %3): put back after a save "
                                                       "of another value %4; re-entered right after the read %5")
                                            .arg(pressed.group, what, value.toString(), describe(back),
                                                 describe(shown))));
                    ++compared;
                }
            }
        }

        // The same value entered over the zeros record, then Save.
        OpenPage zeros = begin(row, Pattern::Zeros, Opening::Read);
        QVERIFY(zeros);
        QWidget *zeroField = fieldOn(zeros.get(), at);
        QVERIFY2(zeroField, qPrintable(pressed.group));
        const Outcome zerosBefore = saveOn(zeros.get());
        if (!enterValue(zeroField, value)) {
            notCompared(page, QStringLiteral("P5 typed as shown of ") + pressed.group,
                        QStringLiteral("over held bytes, then: ") + notEntered(zeroField, value));
            continue;
        }
        PageFixture::waitIdle(zeros.get());
        const Outcome entered = saveOn(zeros.get());
        const bool shownRefused = ownRefusal(heldBefore, shown);
        const bool enteredRefused = ownRefusal(zerosBefore, entered);
        const bool differ = (shownRefused && !entered.sent.isEmpty()) || (enteredRefused && !shown.sent.isEmpty())
                            || (shownRefused && enteredRefused && shown.refusal != entered.refusal);
        QVERIFY2(!differ || !checks(page, QStringLiteral("P5 typed as shown"), pressed.group),
                 qPrintable(QStringLiteral("%1, over held bytes (%2 showing %3): re-entered as shown %4; entered "
                                           "over zeros %5")
                                .arg(pressed.group, what, value.toString(), describe(shown), describe(entered))));
        // Both sent: the bytes the entry changed over zeros carry, as shown,
        // the same code (what a field shows is what goes out, whatever the
        // device held there).
        if (!shown.sent.isEmpty() && !entered.sent.isEmpty() && !pressed.onlyChanged
            && zerosBefore.sent.size() == entered.sent.size() && shown.sent.size() == entered.sent.size()) {
            QStringList wrong;
            const QVector<QPair<int, int>> places = differingPlaces(entered.sent, zerosBefore.sent);
            for (const auto &place : places) {
                if (place.first < shown.sent.size() && !computedByte(row, pressed, shown.sent.at(place.first), place.second)
                    && byteAt(shown.sent, place) != byteAt(entered.sent, place))
                    wrong << QStringLiteral("byte %1 of write %2: %3 as shown, %4 entered over zeros")
                                 .arg(place.second - 1)
                                 .arg(place.first + 1)
                                 .arg(byteAt(shown.sent, place), byteAt(entered.sent, place));
            }
            if (places.size() <= 2)
                QVERIFY2(wrong.isEmpty() || !checks(page, QStringLiteral("P5 typed as shown"), pressed.group),
                         qPrintable(QStringLiteral("%1, over held bytes (%2 showing %3): not the code of what it "
                                                   "shows: %4; as shown [%5], over zeros [%6]")
                                        .arg(pressed.group, what, value.toString(), wrong.join(", "),
                                             shown.sent.join(", "), entered.sent.join(", "))));
        }
        ++compared;
    }
    steps[page][QStringLiteral("held-bytes")] += compared;
}

namespace {

// What an editor is, as a user tells one from another: its kind and what it
// offers (a combo's items, a range, a validator's bounds), not the value it
// shows. No editor: a cell showing its text alone.
QString lookOf(QWidget *editor)
{
    if (!editor)
        return QStringLiteral("none");
    QStringList out{QString::fromLatin1(editor->metaObject()->className())};
    QList<QWidget *> parts{editor};
    parts << editor->findChildren<QWidget *>();
    for (QWidget *part : qAsConst(parts)) {
        if (auto *combo = qobject_cast<QComboBox *>(part)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            out << QStringLiteral("items ") + items.join(QLatin1Char('|'));
        } else if (auto *spin = qobject_cast<QSpinBox *>(part)) {
            out << QStringLiteral("spin %1..%2 %3").arg(spin->minimum()).arg(spin->maximum()).arg(spin->suffix());
        } else if (auto *slider = qobject_cast<QAbstractSlider *>(part)) {
            out << QStringLiteral("range %1..%2").arg(slider->minimum()).arg(slider->maximum());
        } else if (auto *edit = qobject_cast<QLineEdit *>(part)) {
            QString rule = QStringLiteral("line %1 %2").arg(edit->maxLength()).arg(edit->inputMask());
            if (auto *number = qobject_cast<const QIntValidator *>(edit->validator()))
                rule += QStringLiteral(" %1..%2").arg(number->bottom()).arg(number->top());
            else if (auto *pattern = qobject_cast<const QRegExpValidator *>(edit->validator()))
                rule += QLatin1Char(' ') + pattern->regExp().pattern();
            else if (auto *expression = qobject_cast<const QRegularExpressionValidator *>(edit->validator()))
                rule += QLatin1Char(' ') + expression->regularExpression().pattern();
            out << rule;
        }
    }
    return out.join(QStringLiteral("; "));
}

// A cell of a row whose editors are open, as the user sees it: its editor,
// the value shown, and whether the page counts it as the user's.
struct CellSeen
{
    QString look;
    QStringList value;
    bool marked = false;
};

CellSeen cellSeen(QTableWidget *table, int row, int column)
{
    CellSeen seen;
    QWidget *editor = table->cellWidget(row, column);
    seen.look = lookOf(editor);
    if (editor) {
        showWidget(editor, seen.value);
        for (QWidget *part : editor->findChildren<QWidget *>())
            showWidget(part, seen.value);
    } else if (QTableWidgetItem *cell = table->QTableWidget::item(row, column)) {
        seen.value << cell->text();
    }
    if (auto *multi = qobject_cast<MultiListCtrl *>(table))
        seen.marked = multi->cellEdited(row, column);
    else if (auto *list = qobject_cast<EditListCtrl *>(table))
        seen.marked = list->cellEdited(row, column);
    else
        seen.marked = EditedCells::isEdited(table, row, column);
    return seen;
}

// A neighbour of a pick whose editor the pick left as it was: marked, it
// shows another value (one the pick set, the user's choice too); a cell
// unmarked shows what it showed (its bytes go out as held). (A field may
// show another item's record unmarked: a combo that also picks what the
// group shows.) What is wrong, or empty.
QString fieldKept(const QString &what, const QStringList &then, const QStringList &now, bool marked, bool cell)
{
    if (marked && now == then)
        return QStringLiteral("%1 marked, its editor and value as they were (%2)")
            .arg(what, now.join(QStringLiteral(", ")));
    if (cell && !marked && now != then)
        return QStringLiteral("%1 shows %2, unmarked, its editor as it was, where it showed %3")
            .arg(what, now.join(QStringLiteral(", ")), then.join(QStringLiteral(", ")));
    return QString();
}

// The value a byte of a write sent carries, as the row declares the record
// it mirrors: the declared field's place in fields (its index), -1 for a
// byte no declared field covers, -2 where the row declares nothing of it (a
// write to another device, of no read, a key, padding or tail byte).
int unitOf(const Row &row, const QVector<PlacedField> &fields, const HarnessDevice &device, const QString &sent,
           int place)
{
    const QStringList parts = sent.split(QLatin1Char(' '));
    if (parts.value(0).startsWith(QLatin1String("to")))
        return -2;
    const QByteArray content = QByteArray::fromHex(parts.mid(1).join(QString()).toLatin1());
    const Write *write = device.writeNamed(parts.value(0).toUShort(nullptr, 16), content);
    if (!write || write->mirrors < 0 || !row.reads.at(write->mirrors).fieldsDeclared)
        return -2;
    const Read &read = row.reads.at(write->mirrors);
    int at = place - 1 - write->key.size();
    if (at < 0)
        return -2;
    int offset = -1;
    for (int i = write->from; i < (write->to < 0 ? read.length : write->to) && offset < 0; ++i) {
        if (!write->omitted.contains(i) && at-- == 0)
            offset = i;
    }
    if (offset < 0)
        return -2;
    // A run sent again in another place carries its source's value.
    for (const Write::Copy &copy : write->copied) {
        if (offset >= copy.to && offset < copy.to + copy.length)
            offset = copy.from + offset - copy.to;
    }
    for (int i = 0; i < fields.size(); ++i) {
        const PlacedField &one = fields.at(i);
        if (one.read == write->mirrors && offset >= one.at && offset < one.at + one.field.width)
            return i;
    }
    return -1;
}

// How many values a Save's bytes that differ from those held belong to: the
// fields the row declares them in, or the runs of neighbouring bytes of one
// write (a value of two bytes may span two declared ones), the fewer. A run
// that each of several writes carries alike, in the same place, is one value
// the Save repeats in each record. The widest run goes to widest (0: the
// bytes are one declared value).
int valuesChanged(const Row &row, const HarnessDevice &device, const QStringList &sent,
                  const QVector<QPair<int, int>> &places, int *widest)
{
    const QVector<PlacedField> fields = placedFields(row);
    // Each run: its write, first place and the bytes sent there.
    struct Run
    {
        int write;
        int from;
        QStringList bytes;
        bool declared = true;
    };
    QVector<Run> runs;
    QSet<int> declared;
    for (const auto &place : places) {
        const int unit = unitOf(row, fields, device, sent.value(place.first), place.second);
        if (unit >= 0)
            declared << unit;
        const bool joins = !runs.isEmpty() && runs.last().write == place.first
                           && runs.last().from + runs.last().bytes.size() == place.second;
        if (!joins)
            runs << Run{place.first, place.second, {}};
        runs.last().bytes << byteAt(sent, place);
        runs.last().declared = runs.last().declared && unit >= 0;
    }
    QSet<QString> alike;
    QSet<QString> undeclared;
    *widest = 0;
    for (const Run &run : qAsConst(runs)) {
        const QString signature = QStringLiteral("%1 %2").arg(run.from).arg(run.bytes.join(QLatin1Char(' ')));
        alike << signature;
        if (!run.declared)
            undeclared << signature;
        *widest = qMax(*widest, int(run.bytes.size()));
    }
    const int byFields = int(declared.size()) + int(undeclared.size());
    if (undeclared.isEmpty() && declared.size() <= 1)
        *widest = 0;
    return qMin(int(alike.size()), byFields);
}

// For each write sent, the held write of its operation and length closest
// to it (the record it rewrites), as changedPlaces pairs them; itself where
// none is.
QStringList pairedHeld(const QStringList &sent, const QStringList &held)
{
    QStringList out;
    for (const QString &one : sent) {
        QString best = one;
        int fewest = -1;
        for (const QString &other : held) {
            const QVector<QPair<int, int>> here = differingPlaces({one}, {other});
            if ((here.isEmpty() && one != other) || (fewest >= 0 && here.size() >= fewest))
                continue;
            best = other;
            fewest = int(here.size());
        }
        out << best;
    }
    return out;
}

// The bytes in which two lists of writes differ, a few of them, as a
// message says them.
QString placesSaid(const QStringList &sent, const QStringList &held, const QVector<QPair<int, int>> &places)
{
    QStringList out;
    for (const auto &place : places) {
        if (out.size() == 12) {
            out << QStringLiteral("...");
            break;
        }
        const QString was = held.size() == sent.size() ? byteAt(held, place) : QStringLiteral("?");
        out << QStringLiteral("write %1 (%2) byte %3: %4 -> %5")
                   .arg(place.first + 1)
                   .arg(sent.value(place.first).section(QLatin1Char(' '), 0, 0))
                   .arg(place.second - 1)
                   .arg(was, byteAt(sent, place));
    }
    return out.join(QStringLiteral(", "));
}

} // namespace

// A pick of another item (a combo of the group, a combo cell of its tables'
// first rows) over the odd record and the row's held bytes, then Save: the
// bytes the user did not touch go out as read. Only the picked value's own
// bytes may change, those of the fields and cells the page marked as the
// user's because the pick gave them another editor, and checksums. A cell
// whose editor the pick left as it was keeps what it shows and stays
// unmarked. Bytes are told to values by the fields the row declares; where
// it declares none (most tables), by runs: the changed records differ in
// one run of at most four bytes, and one more run for each marked value.
void Runner::picksOther(const Row &row, const Save &pressed)
{
    const QString &page = row.pageClass;
    const QString check = QStringLiteral("P5 picks other");
    const QString step = check + QStringLiteral(" of ") + pressed.group;
    if (pressed.command || !checks(page, check, pressed.group))
        return;
    OpenPage shown = beginHeld(row);
    QVERIFY(shown);
    QWidget *box = groupToEdit(shown.get(), pressed);
    QVERIFY2(box, qPrintable(pressed.group));
    QHash<const Write *, QString> saved;
    QStringList lastSent;
    const auto reopen = [&] {
        // (The page goes first: two of one dialog on one device answer each other.)
        saved.clear();
        lastSent.clear();
        shown.reset();
        shown = beginHeld(row);
        box = shown ? groupToEdit(shown.get(), pressed) : nullptr;
        return box != nullptr;
    };
    const auto refusal = [](const QStringList &sent, const QStringList &said) {
        return sent.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!"));
    };
    // The bytes that differ from those held, checksums left out; false when
    // the Save sends other records than those held.
    const auto changed = [&](const QStringList &sent, const QStringList &held, QVector<QPair<int, int>> *places) {
        *places = pressed.onlyChanged ? changedPlaces(sent, held) : differingPlaces(sent, held);
        if ((pressed.onlyChanged && places->isEmpty() && !sent.isEmpty())
            || (!pressed.onlyChanged && (sent.size() != held.size() || (places->isEmpty() && sent != held))))
            return false;
        places->erase(std::remove_if(places->begin(), places->end(),
                                     [&](const QPair<int, int> &place) {
                                         return computedByte(row, pressed, sent.at(place.first), place.second);
                                     }),
                      places->end());
        return true;
    };
    // After a good save, what it sent is the page's baseline for those
    // records (the device answers some bytes fixed, whatever it was sent):
    // a Save of every record in the order of its writes, one of changed
    // records by the write each names alone.
    const auto baseline = [&] {
        QStringList held = expected(pressed);
        if (!pressed.onlyChanged)
            return lastSent.size() == held.size() ? lastSent : held;
        int at = 0;
        for (const Write &write : pressed.writes) {
            if (write.asked)
                continue;
            if (saved.contains(&write) && at < held.size())
                held[at] = saved.value(&write);
            ++at;
        }
        return held;
    };
    const auto writeOfSent = [&](const QString &one) -> const Write * {
        const QStringList parts = one.split(QLatin1Char(' '));
        const QByteArray content = QByteArray::fromHex(parts.mid(1).join(QString()).toLatin1());
        const quint16 operation = parts.value(0).toUShort(nullptr, 16);
        if (parts.value(0).startsWith(QLatin1String("to")))
            return nullptr;
        int naming = 0;
        for (const Write &write : pressed.writes)
            naming += !write.asked && write.operation == operation && content.startsWith(write.key) ? 1 : 0;
        return naming == 1 ? device->writeNamed(operation, content) : nullptr;
    };
    // Judges one pick's Save; what went wrong, or empty.
    const auto judge = [&](const QString &what, int marked, QStringList *notMade) -> QString {
        const QStringList held = baseline();
        QStringList said;
        const QStringList sent = asText(press(shown.get(), pressed, &said));
        if (said.contains(QStringLiteral("Success!")) && !sent.isEmpty()) {
            lastSent = sent;
            for (const QString &one : sent) {
                if (const Write *write = writeOfSent(one))
                    saved.insert(write, one);
            }
        }
        if (refusal(sent, said)) {
            *notMade << QStringLiteral("the pick's Save is refused: \"%1\"").arg(said.join(QStringLiteral(" | ")));
            return QString();
        }
        QVector<QPair<int, int>> places;
        if (sent.isEmpty() || !changed(sent, held, &places)) {
            *notMade << (sent.isEmpty() ? QStringLiteral("the pick's Save sends nothing")
                                        : QStringLiteral("the pick's Save sends other records than those held"));
            return QString();
        }
        int widest = 0;
        const int values = valuesChanged(row, *device, sent, places, &widest);
        steps[page][QStringLiteral("picks-other")] += 1;
        // (A choice's own bytes: one or two; a sign coded into each byte of
        // its coordinate, or a unit into a value's: up to four.)
        if (values <= 1 + marked && (marked > 0 || widest <= 4))
            return QString();
        return QStringLiteral("%1, picked another item (%2): %3 values changed, %4 marked by the page as rebuilt: "
                              "%5; said %6")
            .arg(pressed.group, what)
            .arg(values)
            .arg(marked)
            .arg(placesSaid(sent, pressed.onlyChanged ? pairedHeld(sent, held) : held, places),
                 said.join(QStringLiteral(" | ")));
    };
    // Whether a widget is, holds or stands in the picked one.
    const auto ofPicked = [](QWidget *widget, QWidget *picked) {
        return widget == picked || picked->isAncestorOf(widget) || widget->isAncestorOf(picked);
    };

    // A selector's pick shows another item's record (read then or before):
    // no value of this one.
    const auto selector = [&](QWidget *widget) {
        for (const Selector &one : row.selectors) {
            if (Parts::selectorOf(shown.get(), one) == widget)
                return true;
        }
        auto *devicePage = qobject_cast<DevicePage *>(shown.get());
        return devicePage && devicePage->registeredSelectors().contains(widget);
    };
    // The group's combos, each picked to its next item on the page the last
    // pick's Save left (its record the baseline then).
    QVector<FieldKey> combos;
    for (QComboBox *combo : box->findChildren<QComboBox *>()) {
        if (!overCell(combo) && editable(combo) && combo->currentIndex() >= 0 && !selector(combo))
            combos << keyOf(box, combo);
    }
    int picked = 0;
    for (const FieldKey &key : qAsConst(combos)) {
        auto *combo = qobject_cast<QComboBox *>(fieldAt(box, key));
        if (!combo || !editable(combo) || combo->currentIndex() < 0)
            continue;
        const int was = combo->currentIndex();
        const int requests = device->requestCount();
        struct FieldSeen
        {
            QPointer<QWidget> widget;
            QString look;
            QStringList value;
            bool marked;
        };
        QVector<FieldSeen> before;
        for (QWidget *widget : box->findChildren<QWidget *>()) {
            if (reenterable(widget) && !ofPicked(widget, combo) && !overCell(widget)) {
                QStringList value;
                showWidget(widget, value);
                before << FieldSeen{widget, lookOf(widget), value, UserMark::isMarked(widget)};
            }
        }
        pick(combo, was + 1 < combo->count() ? was + 1 : was - 1);
        PageFixture::waitIdle(shown.get());
        if (combo->currentIndex() == was)
            continue;
        QStringList notMade;
        // A pick that reads (a selector) shows another item's record: no
        // value of this one.
        if (device->requestCount() != requests) {
            notCompared(page, step, QStringLiteral("a combo whose pick reads another record"));
            QVERIFY(reopen());
            continue;
        }
        // The fields the pick rebuilt: those the page marked as the user's,
        // and those it showed anew (a mode that gives them), whose bytes go
        // out as they show from then on.
        QSet<QWidget *> takingInput;
        for (const FieldSeen &then : qAsConst(before))
            takingInput << then.widget.data();
        int marked = 0;
        for (QWidget *widget : box->findChildren<QWidget *>()) {
            if (ofPicked(widget, combo) || overCell(widget))
                continue;
            marked += UserMark::isMarked(widget) || (reenterable(widget) && !takingInput.contains(widget)) ? 1 : 0;
        }
        const QString what = QString::fromLatin1(combo->metaObject()->className()) + QLatin1Char(' ') + combo->currentText();
        QStringList kept;
        for (const FieldSeen &then : qAsConst(before)) {
            if (!then.widget || then.marked || lookOf(then.widget) != then.look)
                continue;
            QStringList value;
            showWidget(then.widget, value);
            kept << fieldKept(QString::fromLatin1(then.widget->metaObject()->className()), then.value, value,
                              UserMark::isMarked(then.widget), false);
        }
        kept.removeAll(QString());
        QVERIFY2(kept.isEmpty() || !checks(page, check, pressed.group),
                 qPrintable(QStringLiteral("%1, picked another item (%2): %3")
                                .arg(pressed.group, what, kept.join(QStringLiteral("; ")))));
        const QString failure = judge(what, marked, &notMade);
        QVERIFY2(failure.isEmpty() || !checks(page, check, pressed.group), qPrintable(failure));
        for (const QString &why : qAsConst(notMade))
            notCompared(page, step, why);
        if (!notMade.isEmpty())
            QVERIFY(reopen());
        ++picked;
    }

    // The combo cells of each in-place table's first row, on a page of
    // their own.
    if (combos.isEmpty() && box->findChildren<MultiListCtrl *>().isEmpty()) {
        notCompared(page, step, QStringLiteral("the group has no combo and no in-place table"));
        return;
    }
    const int tableCount = int(box->findChildren<MultiListCtrl *>().size());
    if (tableCount > 0)
        QVERIFY(reopen());
    QTimer warnings;
    connect(&warnings, &QTimer::timeout, &warnings, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    warnings.start(20);
    for (int t = 0; t < tableCount; ++t) {
        auto *table = box->findChildren<MultiListCtrl *>().value(t);
        if (!table || !inPlace(table))
            continue;
        for (int column = 0; column < table->columnCount(); ++column) {
            // The row's editors open once (a Save closes them): a click
            // while they are open opens nothing new.
            bool open = false;
            for (int other = 0; other < table->columnCount(); ++other)
                open = open || table->cellWidget(0, other);
            QWidget *opened = open ? table->cellWidget(0, column) : openCell(table, 0, column, shown.get());
            auto *combo = qobject_cast<QComboBox *>(opened);
            if (!combo || !editable(combo) || combo->currentIndex() < 0)
                continue;
            QVector<CellSeen> before;
            for (int other = 0; other < table->columnCount(); ++other)
                before << cellSeen(table, 0, other);
            const int was = combo->currentIndex();
            const int requests = device->requestCount();
            const QString what = QStringLiteral("%1 cell 0,%2 \"%3\"")
                                     .arg(QString::fromLatin1(table->metaObject()->className()))
                                     .arg(column)
                                     .arg(combo->currentText());
            // The next item down that gives a later cell a pick of its own
            // (a command type with a choice among its parameters), so that
            // this cell's pick is followed by one in a cell it rebuilt; else
            // the next item.
            const auto laterPick = [&] {
                for (int other = column + 1; other < table->columnCount(); ++other) {
                    auto *later = qobject_cast<QComboBox *>(table->cellWidget(0, other));
                    if (later && later->count() >= 2)
                        return true;
                }
                return false;
            };
            bool found = false;
            for (int item = was + 1; item < combo->count() && !found; ++item) {
                pick(combo, item);
                PageFixture::waitIdle(shown.get());
                found = combo->currentIndex() == item && laterPick();
            }
            if (!found)
                pick(combo, was + 1 < combo->count() ? was + 1 : was - 1);
            PageFixture::waitIdle(shown.get());
            if (combo->currentIndex() == was)
                continue;
            if (device->requestCount() != requests) {
                notCompared(page, step, QStringLiteral("a cell whose pick reads another record"));
                QVERIFY(reopen());
                table = box->findChildren<MultiListCtrl *>().value(t);
                QVERIFY(table);
                continue;
            }
            // A cell whose editor stays keeps what it shows and stays
            // unmarked; one given another editor may be marked. A type
            // picked gives every cell after it a new meaning (a command's
            // parameters): those may be rebuilt and marked whatever their
            // editor.
            const QTableWidgetItem *header = table->horizontalHeaderItem(column);
            const bool typePicked = header && header->text().contains(QStringLiteral("Type"), Qt::CaseInsensitive);
            // Held out for the Save, or for a pick in this column only.
            const auto cellChecks = [&] {
                return checks(page, check, pressed.group)
                       && checks(page, check + QStringLiteral(" in the column ") + (header ? header->text() : QString()),
                                 pressed.group);
            };
            int marked = 0;
            QStringList kept;
            for (int other = 0; other < table->columnCount(); ++other) {
                if (other == column)
                    continue;
                const CellSeen now = cellSeen(table, 0, other);
                const CellSeen &then = before.at(other);
                marked += now.marked && !then.marked ? 1 : 0;
                if (now.look != then.look || (typePicked && other > column))
                    continue;
                if (!then.marked)
                    kept << fieldKept(QStringLiteral("cell 0,%1").arg(other), then.value, now.value, now.marked, true);
            }
            kept.removeAll(QString());
            QVERIFY2(kept.isEmpty() || !cellChecks(),
                     qPrintable(QStringLiteral("%1, picked another item (%2): %3")
                                    .arg(pressed.group, what, kept.join(QStringLiteral("; ")))));
            QStringList notMade;
            const QString failure = judge(what, marked, &notMade);
            QVERIFY2(failure.isEmpty() || !cellChecks(), qPrintable(failure));
            for (const QString &why : qAsConst(notMade))
                notCompared(page, step, why);
            if (!notMade.isEmpty()) {
                QVERIFY(reopen());
                table = box->findChildren<MultiListCtrl *>().value(t);
                QVERIFY(table);
            }
            ++picked;
        }
    }
    if (picked == 0)
        notCompared(page, step, QStringLiteral("no combo of the group, nor of its tables' first rows, takes another item"));
}

void Runner::writingButtons_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("read");
    // Every read cut: the row's named writing buttons are refused, and so is
    // every other enabled button of its group (a dialog row: of the dialog).
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.reads.size(); ++i) {
            // A read failed only by the wait for its own reply: where a named
            // button stands on it.
            bool stands = false;
            for (const Button &button : row.buttons)
                stands = stands || standsOn(row, button, i);
            if (cutFailing(row.reads.at(i)) == Spoil::OnlyForeign && !stands)
                continue;
            if (row.spoils(i) && !row.reads.at(i).bySave)
                QTest::addRow("%s %s", qPrintable(row.pageClass), qPrintable(readName(row.reads.at(i))))
                    << row.pageClass << i;
        }
    }
}

namespace {

// Whether a request may go out after read was cut: a write of a Save whose
// every write mirrors a read the cut left standing.
bool leftStanding(const Row &row, int cut, const Write *write)
{
    if (!write || write->mirrors < 0 || write->asked)
        return false;
    const Read &spoiled = row.reads.at(cut);
    for (const Save &save : row.saves) {
        bool holds = false;
        for (const Write &one : save.writes)
            holds = holds || &one == write;
        if (!holds || save.command)
            continue;
        bool standing = true;
        for (const Write &one : save.writes) {
            const int j = one.mirrors;
            const bool sameJob = j >= 0 && row.reads.at(j).button.isEmpty() == spoiled.button.isEmpty();
            // A job 1 cut clears every block, the buttons' reads too.
            const bool clearedByRefresh = j >= 0 && spoiled.button.isEmpty() && !row.reads.at(j).button.isEmpty();
            standing = standing && j >= 0 && j != cut && !clearedByRefresh
                       && !(sameJob && j > cut && !spoiled.goesOn) && !(sameJob && j < cut && spoiled.guardsSaves)
                       && !row.reads.at(j).bySave;
        }
        return standing;
    }
    return false;
}

// Words of a button that reads.
bool reads(const QPushButton *button)
{
    static const QRegularExpression words(QStringLiteral("^(read|refresh|reload)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return words.match(QString(button->text()).remove(QLatin1Char('&')).trimmed()).hasMatch();
}

// Words of a button that closes its window, or opens a file dialog for a
// file the user picks: nothing read to send.
bool closes(const QPushButton *button)
{
    static const QRegularExpression words(QStringLiteral("^(close|cancel|exit|quit|browse|export|import)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return words.match(QString(button->text()).remove(QLatin1Char('&')).trimmed()).hasMatch();
}

} // namespace

Spoil Runner::cutFailing(const Read &read)
{
    // Cut by one, or to nothing where a text may come that short; a read that
    // may come empty gets garbage for its status, or else is answered only
    // by another device (no cut fails it).
    if (read.shortest < 0 || read.length - 1 < read.shortest)
        return Spoil::CutByOne;
    return read.shortest > 0 ? Spoil::CutToNothing : read.lead.isEmpty() ? Spoil::OnlyForeign : Spoil::Garbage;
}

int Runner::pressEveryButton(MyDialog *page, const Row &row, int cut, QStringList &faults)
{
    const Read &spoiled = row.reads.at(cut);
    // Held out for the whole class: nothing pressed (a press may start a job
    // that does not end).
    if (!checks(row.pageClass, QStringLiteral("P5 every button")))
        return 0;
    // A dialog row: every button of the dialog; a page: of the cut read's group.
    QWidget *scope = row.make ? page : groupIn(page, spoiled.group);
    if (!scope) {
        notCompared(row.pageClass, QStringLiteral("P5 every button after ") + readName(spoiled) + QStringLiteral(" cut"),
                    QStringLiteral("the read's group is not shown once it was cut"));
        return 0;
    }
    // A field of the group edited, so that a Save of changed records has one.
    Edited state;
    markTicked(scope);
    editFirst(scope, state, 0);
    int pressed = 0;
    // Why buttons were passed over, and how many: said when none was pressed.
    QMap<QString, int> passed;
    // A reading button may write nothing: one of each group and words is
    // pressed (a table's thirty cells' Read each wait out what they ask).
    QSet<QString> readersPressed;
    const QList<QPushButton *> found = scope->findChildren<QPushButton *>();
    for (const QPointer<QPushButton> button : QVector<QPointer<QPushButton>>(found.cbegin(), found.cend())) {
        if (!button || !shownOn(button, page)) {
            passed[QStringLiteral("hidden")] += 1;
            continue;
        }
        if (!button->isEnabled()) {
            passed[QStringLiteral("disabled")] += 1;
            continue;
        }
        if (closes(button)) {
            passed[QStringLiteral("closing the dialog")] += 1;
            continue;
        }
        const QString group = groupOf(button);
        const QString text = button->text();
        if (reads(button) && !readersPressed.contains(group + QLatin1Char('\n') + text))
            readersPressed.insert(group + QLatin1Char('\n') + text);
        else if (reads(button)) {
            passed[QStringLiteral("a reader like one pressed")] += 1;
            continue;
        }
        bool named = false;
        // Named a command that reads nothing first, with its reason; or a read
        // of the row (its own button reads).
        for (const Unread &other : row.unread)
            named = named || (other.text == text && (other.group == group || other.group.isEmpty()));
        for (const Read &read : row.reads)
            named = named || (read.button == text && read.group == group);
        if (named) {
            passed[QStringLiteral("named by the row as writing no read record, or reading one")] += 1;
            continue;
        }
        std::function<bool(QWidget *)> answer;
        // A writing button of the row that does not stand on the cut read
        // may write (its own reads came whole).
        bool free = false;
        for (const Button &one : row.buttons) {
            if (one.text != text || (one.group != group && !one.group.isEmpty()))
                continue;
            if (one.answer)
                answer = one.answer;
            free = free || !standsOn(row, one, cut);
        }
        for (const Save &one : row.saves) {
            if (one.button == text && one.group == group && one.answer)
                answer = one.answer;
        }
        // A dialog it opens is answered as the row says, or else closed: a
        // question yes (UserPrompt), a form or file dialog unanswered.
        QTimer poll;
        connect(&poll, &QTimer::timeout, &poll, [&answer] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || (answer && answer(modal)))
                return;
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        });
        poll.start(10);
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        PageFixture::waitIdle(page);
        device->clear();
        QSignalSpy spy(page, &MyDialog::signalsMessage);
        button->click();
        PageFixture::waitIdle(page);
        poll.stop();
        // A window it opened beside the page is closed.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!windows.contains(window) && window->isVisible() && window != page->window())
                window->close();
        }
        PageFixture::waitIdle(page);
        QStringList wrong;
        for (const HarnessDevice::Sent &one : device->writes()) {
            if (!leftStanding(row, cut, device->writeNamed(one.operation, one.content)))
                wrong << QString::asprintf("%04X ", one.operation) + QString::fromLatin1(one.content.toHex(' '));
        }
        // A button that reads by its words (Read, Refresh) may ask what the
        // row does not name; it may write nothing.
        if (!reads(button))
            wrong << device->unknown();
        const QString label = group + QLatin1Char('/') + text;
        // A writing button of the row whose reads came whole may write:
        // pressed, nothing compared.
        if (free) {
            wrong.clear();
            notCompared(row.pageClass, QStringLiteral("P5 every button"),
                        QStringLiteral("a writing button of the row that does not stand on the cut read"));
            passed[QStringLiteral("writing, not standing on the cut read")] += 1;
        } else {
            ++pressed;
        }
        if (!wrong.isEmpty() && checks(row.pageClass, QStringLiteral("P5 every button"), label))
            faults << QStringLiteral("%1, after %2 cut: sent [%3]; said %4")
                          .arg(label, readName(spoiled), wrong.join(", "), PageFixture::messages(spy).join(" | "));
        if (!page->isVisible())
            page->show();
    }
    if (state.widget)
        editBack(state);
    if (pressed == 0) {
        QStringList why;
        for (auto it = passed.cbegin(); it != passed.cend(); ++it)
            why << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
        notCompared(row.pageClass, QStringLiteral("P5 every button"),
                    why.isEmpty() ? QStringLiteral("its scope has no button")
                                  : QStringLiteral("no button pressed: ") + why.join(QStringLiteral(", ")));
    }
    return pressed;
}

void Runner::writingButtons()
{
    // A suite may have no case of this property (no writing button).
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, read);
    const Row &row = rowNamed(page);
    const Read &spoiled = row.reads.at(read);
    pendingClass = page;
    pending = QStringLiteral("P5");
    const Spoil spoil = cutFailing(spoiled);
    OpenPage shown = begin(row, Pattern::Odd, Opening::Unread);
    auto spy = std::make_unique<QSignalSpy>(shown.get(), &MyDialog::signalsMessage);
    // The named buttons are refused on a page never read whole; then once
    // more, and every other button of the group, after a good read that the
    // cut read follows: what the good one showed stays where the page keeps
    // it, so only the buttons' own guards stand in their way.
    int count = 0;
    // (A read that may come empty fails only by a wait for its own reply:
    // it is cut after a good read alone.)
    for (const bool afterGood : {false, true}) {
        if (!afterGood && spoil == Spoil::OnlyForeign)
            continue;
        if (afterGood) {
            device->spoil(-1, Spoil::None);
            QVERIFY(readAll(shown.get(), row));
        }
        spy->clear();
        if (spoiled.button.isEmpty() && !afterGood) {
            device->spoil(read, spoil);
            QVERIFY(readAll(shown.get(), row));
        } else {
            if (!afterGood)
                QVERIFY(readAll(shown.get(), row));
            spy->clear();
            device->spoil(read, spoil);
            // A program-wide list the page read is emptied, so it reads it again.
            if (afterGood && row.beforeOpen)
                row.beforeOpen();
            if (spoiled.button.isEmpty()) {
                shown->refresh();
                QVERIFY(PageFixture::waitIdle(shown.get()));
            } else {
                QVERIFY(clickRead(shown.get(), spoiled));
            }
            // A read the page makes only as it opens (a dialog's opener's
            // list) is not made again: the page is opened anew with it cut.
            if (afterGood && device->spoiledAnswers() == 0) {
                shown.reset();
                shown = open(row);
                spy = std::make_unique<QSignalSpy>(shown.get(), &MyDialog::signalsMessage);
                QVERIFY(readAll(shown.get(), row));
            }
        }
        // No reply of its own at all is said as the wait that ran out.
        const QStringList cutSaid = PageFixture::messages(*spy);
        const bool waitedOut = spoil == Spoil::OnlyForeign
                               && std::any_of(cutSaid.cbegin(), cutSaid.cend(), [](const QString &one) {
                                      return one.endsWith(QLatin1String("(Time Out)!"));
                                  });
        QVERIFY2(saysFailed(spoiled, cutSaid) || waitedOut,
                 qPrintable(readName(spoiled) + QStringLiteral(" cut: said ") + PageFixture::messages(*spy).join(" | ")));
        for (const Button &button : row.buttons) {
            if (!standsOn(row, button, read))
                continue;
            if (button.before)
                button.before(shown.get());
            // A field of its group edited, so that only the failed read stands
            // in the button's way.
            Edited state;
            if (QWidget *box = groupIn(shown.get(), button.group)) {
                markTicked(box);
                editFirst(box, state, 0);
            }
            Save pressed;
            pressed.group = button.group;
            pressed.button = button.text;
            pressed.answer = button.answer;
            pressed.buttonIndex = button.index;
            // A group named by what it shows has lost its title with the failed
            // read; its button is still there to press. No group: a dialog's
            // button under its groups.
            pressed.buttonOutside = button.group.isEmpty() || !groupIn(shown.get(), button.group);
            QStringList said;
            // A dialog its page did not open again (its read failed) stands
            // disabled: nothing in it can be pressed, which refuses enough.
            const bool notOpened = !shown->isEnabled();
            const QStringList sent = asText(press(shown.get(), pressed, &said));
            const QString what = button.group + QLatin1Char('/') + button.text
                                 + (afterGood ? QStringLiteral(" (after a good read)") : QString());
            QVERIFY2(!said.value(0).startsWith(QLatin1String("no button ")), qPrintable(said.value(0)));
            // Nor a request the row does not know (a delete, a send); it says
            // why, and never that it worked.
            const bool refused = sent.isEmpty() && device->unknown().isEmpty()
                                 && (notOpened || (!said.isEmpty() && !said.contains(QStringLiteral("Success!"))));
            if (state.widget)
                editBack(state);
            if (!refused && afterGood
                && !checks(page, QStringLiteral("P5 buttons after a good read"), button.group + QLatin1Char('/') + button.text))
                continue;
            QVERIFY2(sent.isEmpty(), qPrintable(what + QStringLiteral(" sent ") + sent.join(", ")));
            QVERIFY2(device->unknown().isEmpty(), qPrintable(what + QStringLiteral(" sent ") + device->unknown().join(", ")));
            QVERIFY2(notOpened || (!said.isEmpty() && !said.contains(QStringLiteral("Success!"))),
                     qPrintable(what + QStringLiteral(" said [") + said.join(" | ") + QLatin1Char(']')));
            ++count;
        }
    }
    QStringList faults;
    const int swept = pressEveryButton(shown.get(), row, read, faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    steps[page][QStringLiteral("buttons")] += swept;
    pendingRecords = count + swept;
}

void Runner::buttonsNamed_data()
{
    QTest::addColumn<QString>("page");
    for (const Row &row : qAsConst(suite.rows))
        QTest::addRow("%s", qPrintable(row.pageClass)) << row.pageClass;
}

void Runner::buttonsNamed()
{
    QFETCH(QString, page);
    const Row &row = rowNamed(page);
    pendingClass = page;
    pending = QStringLiteral("P5");
    OpenPage shown = begin(row, Pattern::Odd, Opening::Read);
    QVERIFY(shown);
    QStringList unnamed;
    for (QPushButton *found : shown->findChildren<QPushButton *>()) {
        if (!writes(found) || !shownOn(found, shown.get()))
            continue;
        const QString group = groupOf(found);
        const QString text = found->text();
        const int index = int(buttonsLike(shown.get(), group, text).indexOf(found));
        // A row names a button by its group, or by none for one outside
        // every group (a dialog's Save under its table).
        const auto names = [&](const QString &named, const QString &label, bool outside = false) {
            return label == text && (named == group || outside || (named.isEmpty() && group.isEmpty()));
        };
        bool named = false;
        for (const Save &save : row.saves)
            named = named || names(save.group, save.button, save.buttonOutside);
        // A Button is one of the buttons of its text: each needs its own.
        for (const Button &button : row.buttons)
            named = named || (names(button.group, button.text) && button.index == qMax(0, index));
        for (const Unread &other : row.unread)
            named = named || names(other.group, other.text);
        if (!named)
            unnamed << QStringLiteral("%1 / %2").arg(group, text) + (index > 0 ? QStringLiteral(" #%1").arg(index) : QString());
    }
    QVERIFY2(unnamed.isEmpty() || !checks(page, QStringLiteral("P5 buttons named")),
             qPrintable(QStringLiteral("writing buttons no row names: ") + unnamed.join(", ")));
    pendingRecords = 0;
}

int run(int argc, char **argv, Suite suite)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Runner runner(std::move(suite));
    return QTest::qExec(&runner, argc, argv);
}

} // namespace Conformance
