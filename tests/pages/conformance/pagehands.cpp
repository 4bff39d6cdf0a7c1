/*
 * Turns what a page's widgets show into lists of text lines, and works those widgets with keys,
 * mouse events and drops, so that a step can compare a page before and after an action. The
 * reading side is split: showWidget gives values, markWidget gives pictures, ticks, colours and
 * highlight, and the group and page readers run one or the other over child widgets. The working
 * side rests on keyOn, typeInto and pick. editOne fills an Edited from which editBack restores the
 * field; for radios, markTicked has to run before the edit. Two file-level variables steer the
 * rest: waitAfterKeys decides whether keyOn waits for the page, and dialogsOpening tells the
 * modal-closing timers to spare a dialog being opened.
 */
#include "pagehands.h"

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
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QItemSelectionModel>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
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
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QValidator>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <cstdio>


namespace Conformance {

namespace {

// A picture by what it paints, not by the pixmap object that holds it (the
// same picture loaded again is another pixmap, and shows the same).
QString pictureOf(const QPixmap &pixmap)
{
    // An empty text means no picture, and the callers add no line for it.
    if (pixmap.isNull())
        return QString();
    // One fixed format makes the hash independent of how the pixmap was stored. At 32 bits a pixel
    // the rows have no padding, so sizeInBytes covers pixels alone: a 16x16 picture hashes 1024
    // bytes.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    return QStringLiteral("%1x%2 %3")
        .arg(image.width())
        .arg(image.height())
        .arg(qHashBits(image.constBits(), size_t(image.sizeInBytes())), 8, 16, QLatin1Char('0'));
}

QString pictureOf(const QIcon &icon)
{
    // The icon is asked for at one size, so icons that differ just in their other sizes compare as
    // equal.
    return icon.isNull() ? QString() : pictureOf(icon.pixmap(QSize(32, 32)));
}

// The colours a page gave a widget of its own (a palette or a style sheet
// set on it): a status told by colour alone.
void colourOf(const QWidget *widget, QStringList &out)
{
    // Qt sets this attribute for a palette given to the widget itself, so colours inherited from a
    // parent add no line. The Active colour group is read whatever the window's state, so losing
    // activation does not change the text.
    if (widget->testAttribute(Qt::WA_SetPalette)) {
        const QPalette &palette = widget->palette();
        out << QStringLiteral("colour %1 on %2")
                   .arg(palette.color(QPalette::Active, widget->foregroundRole()).name(QColor::HexArgb),
                        palette.color(QPalette::Active, widget->backgroundRole()).name(QColor::HexArgb));
    }
    if (!widget->styleSheet().isEmpty())
        out << QStringLiteral("style ") + widget->styleSheet();
}

// What a view's item shows beside its text: its tick, picture and colours.
QString itemMarks(const QModelIndex &index)
{
    QStringList marks;
    const QVariant tick = index.data(Qt::CheckStateRole);
    // An invalid variant means the item has no tick box at all, which must stay distinct from an
    // unticked box (0).
    if (tick.isValid())
        marks << QStringLiteral("tick %1").arg(tick.toInt());
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (decoration.canConvert<QIcon>() && !decoration.value<QIcon>().isNull())
        marks << QStringLiteral("picture ") + pictureOf(decoration.value<QIcon>());
    else if (decoration.canConvert<QPixmap>() && !decoration.value<QPixmap>().isNull())
        marks << QStringLiteral("picture ") + pictureOf(decoration.value<QPixmap>());
    // An item with no colour of its own gives no brush, or one of style NoBrush, and adds nothing.
    // Red ink reads "ink #ffff0000".
    for (const int role : {int(Qt::ForegroundRole), int(Qt::BackgroundRole)}) {
        const QVariant brush = index.data(role);
        if (brush.canConvert<QBrush>() && brush.value<QBrush>().style() != Qt::NoBrush)
            marks << QStringLiteral("%1 %2").arg(role == Qt::ForegroundRole ? "ink" : "fill",
                                                 brush.value<QBrush>().color().name(QColor::HexArgb));
    }
    // The leading blank lets markWidget append this straight after the cell's place: a ticked item
    // with a yellow fill in the first row, second column reads "item 1,2 [tick 2 fill #ffffff00]".
    return marks.isEmpty() ? QString() : QStringLiteral(" [") + marks.join(QLatin1Char(' ')) + QLatin1Char(']');
}

// Which row of a view the user sees highlighted: its current row and the
// rows selected.
QString highlightOf(const QAbstractItemView *view)
{
    // selectedRows lists rows selected across all their columns; a row with just some cells
    // selected is not named.
    QStringList rows;
    if (view->selectionModel()) {
        for (const QModelIndex &index : view->selectionModel()->selectedRows())
            rows << QString::number(index.row() + 1);
    }
    // The sort is by text, which gives an order that does not depend on how the rows were
    // selected: rows 2 and 10 come out as "10,2".
    std::sort(rows.begin(), rows.end());
    // Rows are counted from 1. Without a current index row() is -1, so the line says "highlight
    // 0".
    return QStringLiteral("highlight %1 selected %2").arg(view->currentIndex().row() + 1).arg(rows.join(QLatin1Char(',')));
}

} // namespace

// Adds the lines of this widget and not of its children, which the callers pass one by one. The
// order of the casts matters: push buttons and scroll bars leave early because they would
// otherwise match the QAbstractButton and QAbstractSlider branches below.
void showWidget(QWidget *widget, QStringList &out)
{
    // A painted widget (a diagram, a chart, a control, a label or button
    // drawn over) says what it paints from in its accessible description,
    // whatever else it shows: a value painted there is part of the group's.
    if (!widget->accessibleDescription().isEmpty())
        out << QStringLiteral("painted ") + widget->accessibleDescription();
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
        // The count comes first, so that adding or removing an item changes the lines even when
        // its text is empty.
        out << QStringLiteral("items %1").arg(list->count());
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text()
                       + (list->item(i)->flags() & Qt::ItemIsUserCheckable
                              ? QStringLiteral(" %1").arg(int(list->item(i)->checkState()))
                              : QString());
    }
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        // A code no item names is shown as its combo says it.
        out << QStringLiteral("combo %1 %2")
                   .arg(combo->currentIndex())
                   .arg(combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText());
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
        // A cell without an item still gives an empty line, so the later lines keep their places:
        // a table of 2 rows and 3 columns gives 1 + 6 lines. Widgets set into cells are children
        // of their own and are read separately.
        out << QStringLiteral("rows %1").arg(table->rowCount());
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c)
                out << (table->item(r, c) ? table->item(r, c)->text() : QString());
        }
    }
}

// Covers what showWidget leaves out: pictures, item marks, highlight and a widget's own colours. A
// change told by an icon or a colour shows up here and not in the values.
void markWidget(QWidget *widget, QStringList &out)
{
    if (qobject_cast<QScrollBar *>(widget))
        return;
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (!button->icon().isNull())
            out << QStringLiteral("picture ") + pictureOf(button->icon());
        // showWidget skips push buttons, so the state of a checkable one is recorded here.
        if (qobject_cast<QPushButton *>(widget) && button->isCheckable())
            out << QStringLiteral("button tick %1").arg(button->isChecked());
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        const QString picture = pictureOf(label->pixmap(Qt::ReturnByValue));
        if (!picture.isEmpty())
            out << QStringLiteral("picture ") + picture;
    }
    // Item views share this branch whatever their class. A table's header is such a view as well,
    // and it works on the table's model, so it repeats the table's item and highlight lines.
    if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
        const QAbstractItemModel *model = view->model();
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < model->rowCount(root); ++r) {
            for (int c = 0; c < model->columnCount(root); ++c) {
                const QString marks = itemMarks(model->index(r, c, root));
                if (!marks.isEmpty())
                    out << QStringLiteral("item %1,%2%3").arg(r + 1).arg(c + 1).arg(marks);
            }
        }
        // Written once for a view, even when its model has no rows.
        out << highlightOf(view);
    }
    colourOf(widget, out);
}

QStringList markedIn(QWidget *group)
{
    QStringList out;
    for (QWidget *widget : group ? group->findChildren<QWidget *>() : QList<QWidget *>())
        markWidget(widget, out);
    return out;
}

// Gives one widget's marks without the highlight line, unless its view is among selectors. For
// views where a moved highlight is not a change that counts, this keeps the rest of the marks
// comparable.
QStringList marksBesideHighlight(QWidget *widget, const QSet<QWidget *> &selectors)
{
    QStringList out;
    markWidget(widget, out);
    auto *view = qobject_cast<QAbstractItemView *>(widget);
    // A header's highlight is that of the table it belongs to, so the table is looked up in
    // selectors in its place.
    if (auto *header = qobject_cast<QHeaderView *>(widget))
        view = qobject_cast<QAbstractItemView *>(header->parentWidget());
    if (view && !selectors.contains(view))
        out.erase(std::remove_if(out.begin(), out.end(),
                                 [](const QString &line) { return line.startsWith(QLatin1String("highlight ")); }),
                  out.end());
    return out;
}

// Reads hidden widgets too, in the order of the widget tree, so two readings can be compared line
// by line as long as the tree stays the same. A null group gives an empty list.
QStringList shownIn(QWidget *group)
{
    QStringList out;
    if (!group)
        return out;
    for (QWidget *widget : group->findChildren<QWidget *>())
        showWidget(widget, out);
    return out;
}

// Finds the first button the user could press now. The mnemonic sign is dropped from the button's
// text, so "&Save" is found by "Save"; isVisible also requires that the window itself is shown.
QPushButton *liveButton(QWidget *window, const QString &text)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->isVisible() && button->isEnabled() && QString(button->text()).remove(QLatin1Char('&')) == text)
            return button;
    }
    return nullptr;
}

// Judges a button by whole words of its text: "Add row" writes, "Address" does not. The mnemonic
// sign goes first, since "S&ave" would otherwise split the word.
bool writes(const QPushButton *button)
{
    static const QRegularExpression words(QStringLiteral("\\b(save|add|modify|insert|delete|send|apply|write)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return words.match(QString(button->text()).remove(QLatin1Char('&'))).hasMatch();
}

// The search starts at the parent, so a group box reports the box around it and not itself. An
// empty text stands both for no group and for a group without a title.
QString groupOf(const QWidget *widget)
{
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto *box = qobject_cast<const QGroupBox *>(up))
            return box->title();
    }
    return QString();
}

// Looks at explicit hiding up to, but not including, page, so the answer holds even when the page
// is not on the screen. A stacked widget hides the pages that are not current; that hiding is
// passed over, so a widget on another tab still counts as shown.
bool shownOn(const QWidget *widget, const QWidget *page)
{
    for (const QWidget *at = widget; at && at != page; at = at->parentWidget()) {
        if (at->isHidden() && !qobject_cast<const QStackedWidget *>(at->parentWidget()))
            return false;
    }
    return true;
}

// Here the text must match exactly, mnemonic sign included, unlike in liveButton. Disabled buttons
// are listed, hidden ones are not.
QList<QPushButton *> buttonsLike(QWidget *page, const QString &group, const QString &text)
{
    QList<QPushButton *> out;
    for (QPushButton *found : page->findChildren<QPushButton *>()) {
        if (found->text() == text && groupOf(found) == group && shownOn(found, page))
            out << found;
    }
    return out;
}

QStringList paintedOutsideGroups(QWidget *page)
{
    QStringList out;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (qobject_cast<QGroupBox *>(widget) || !groupOf(widget).isEmpty()
            || widget->accessibleDescription().isEmpty())
            continue;
        // Only what is read as painted: no edit, label or table.
        QStringList entries;
        // showWidget puts the painted line first and adds more for a widget it reads in another
        // way. A single entry that starts with "painted " therefore means the description is all
        // there is; a described line edit gives two entries and is left out.
        showWidget(widget, entries);
        if (entries.size() == 1 && entries.constFirst().startsWith(QLatin1String("painted ")))
            out << entries;
    }
    return out;
}

QStringList shownOnPage(QWidget *page)
{
    // Each box adds its title line even when it holds nothing, so an empty list below means there
    // is no group box. Widgets in a nested box are listed under the inner box and under the outer
    // one.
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

QWidget *groupIn(QWidget *page, const QString &title)
{
    if (QGroupBox *box = PageFixture::group(page, title))
        return box;
    // An empty title falls back to the page itself, for dialogs without groups. A title that is
    // not found gives null, so a wrong name does not silently read the whole page.
    return title.isEmpty() ? page : nullptr;
}

QWidget *groupOfSave(QWidget *page, const Save &pressed)
{
    // The Save's own editedIn comes first when it is set; its group title is then not used.
    return pressed.editedIn ? pressed.editedIn(page) : groupIn(page, pressed.group);
}

// True for a string that does not parse as a number: "12 V" and an empty text are words, "12.5" is
// not, and a variant that holds an int is not.
bool wordsNoNumber(const QVariant &value)
{
    bool number = false;
    value.toString().toDouble(&number);
    return value.type() == QVariant::String && !number;
}

QWidget *groupToEdit(MyDialog *page, const Save &pressed)
{
    // The group is found before the hook runs, so the hook must leave that widget in place. A
    // missing group skips the hook altogether.
    QWidget *box = groupOfSave(page, pressed);
    if (box && pressed.before) {
        pressed.before(page);
        PageFixture::waitIdle(page);
    }
    return box;
}

// text is taken by value because validate may change the string it is given. An Intermediate
// result is refused. Length limits and input masks are not tested here, so callers check what the
// field holds after typing.
bool accepts(QLineEdit *edit, QString text)
{
    if (!edit->validator())
        return true;
    int position = 0;
    return edit->validator()->validate(text, position) == QValidator::Acceptable;
}

// Tells the inner line edit of an editable combo or a spin box, which is to be worked through its
// owner and not as a field of its own.
bool ownedText(const QWidget *widget)
{
    return qobject_cast<QComboBox *>(widget->parentWidget()) || qobject_cast<QAbstractSpinBox *>(widget->parentWidget());
}

void focusOn(QWidget *widget)
{
    // A widget gets the focus once its window is active, so the order matters. With the Tab reason
    // a line edit also selects its whole text, as it does when the user tabs into it.
    QApplication::setActiveWindow(widget->window());
    widget->setFocus(Qt::TabFocusReason);
}

void passThrough(const QVector<QWidget *> &widgets)
{
    // A focus move may rebuild what follows (a pick read anew).
    QVector<QPointer<QWidget>> held;
    for (QWidget *widget : widgets)
        held << widget;
    // A widget deleted by an earlier move turns null in its QPointer and is skipped.
    for (const QPointer<QWidget> &widget : qAsConst(held)) {
        if (!widget || !widget->isVisible() || !widget->isEnabled())
            continue;
        focusOn(widget);
        if (qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QLineEdit *>(widget)) {
            // These keys move the caret and leave the text alone, so passing through is no edit.
            for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right})
                QTest::keyClick(widget, key);
        }
        if (widget)
            QTest::keyClick(widget, Qt::Key_Tab);
        QApplication::processEvents();
    }
}

void typeInto(QLineEdit *edit, const QString &text)
{
    focusOn(edit);
    PageFixture::typeInto(edit, text);
    // The signal is raised by name, so handlers of a finished entry run while the edit still has
    // the focus.
    QMetaObject::invokeMethod(edit, "editingFinished");
}

// Starts with the widget itself and returns the nearest page, so for nested pages the inner one
// wins.
MyDialog *pageOf(QWidget *widget)
{
    for (QWidget *up = widget; up; up = up->parentWidget()) {
        if (auto *page = qobject_cast<MyDialog *>(up))
            return page;
    }
    return nullptr;
}

namespace {

// Off while the user types into a page whose job 1 waits for a held reply.
bool waitAfterKeys = true;

} // namespace

// Presses one key, then waits until the page is idle, so the caller sees what the page made of it.
// The widget is used again after the key to find its page, so it must outlive its own handler.
void keyOn(QWidget *widget, int key)
{
    focusOn(widget);
    QTest::keyClick(widget, Qt::Key(key));
    MyDialog *page = waitAfterKeys ? pageOf(widget) : nullptr;
    if (page)
        PageFixture::waitIdle(page);
}

void dragOn(QWidget *widget, const QPoint &from, const QPoint &by)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 3; ++step) {
        // Multiplying before dividing makes the last step land exactly on the end: for a drag of
        // 10 the steps are 3, 7 and 10.
        const QPoint at = from + by * step / 3;
        // The move is built by hand so that it carries the left button as held, which drag
        // handlers test.
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, from + by);
}

void pick(QComboBox *combo, int index)
{
    focusOn(combo);
    // The count bounds the walk. A combo steps over disabled items, so a target that cannot be
    // reached would otherwise make it go to and fro for ever. From item 1 to item 4 takes three
    // presses of Down.
    for (int step = 0; step < combo->count() && combo->currentIndex() != index; ++step) {
        const int was = combo->currentIndex();
        QTest::keyClick(combo, index > was ? Qt::Key_Down : Qt::Key_Up);
        if (combo->currentIndex() == was)
            break;
    }
}

// Lists texts to try in place of the one shown, without repeats and without those the validator
// refuses. "5" gives 6, 4, 1 and 0; "0" gives 1 and -1. A text toInt cannot read is changed letter
// by letter: "1.5" gives "1.1", "2.5" and "1.51".
QStringList otherTexts(QLineEdit *edit)
{
    const QString was = edit->text();
    QStringList tries;
    bool number = false;
    const int value = was.toInt(&number);
    // Swaps in a digit that surely differs from the one there, so the text has the same length and
    // still changes.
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

QString otherText(QLineEdit *edit)
{
    // A null string means no other text is accepted; editable relies on that.
    return otherTexts(edit).value(0);
}

QString valueOf(QWidget *widget)
{
    // A spin box's text includes its prefix and suffix. A widget of another kind gives a null
    // string.
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        return spin->text();
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
        return QString::number(slider->value());
    return QString();
}

// Returns the key that moved the value, so that editBack can press its opposite, or 0 when neither
// did. At the maximum Up changes nothing and Down is taken.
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

// Whether editOne has something to try. A ticked radio is refused because pressing it again does
// not untick it, and a combo needs a second item. Push buttons are refused before the button test,
// even checkable ones.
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

// Makes one change to the widget and returns whether it stayed. state is filled before the keys,
// so it holds the starting value. On false the widget may still have been typed into or stepped.
bool editOne(QWidget *widget, Edited &state)
{
    if (!editable(widget))
        return false;
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        state = Edited{edit, edit->text(), -1, false, 0};
        // An edit the field keeps: what it shows then is no start of what
        // it showed (a text cut back to its bytes took the change away).
        for (const QString &text : otherTexts(edit)) {
            // With "AB" shown, "A1" is tried first, then "1B", then "AB1". A field that cuts "AB1"
            // back to "AB" has not changed, and the try does not count.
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
        // The neighbour on that side may be disabled, so the other direction is tried before
        // giving up. The key that was pressed last is the one kept.
        if (combo->currentIndex() == state.index)
            keyOn(combo, key = opposite(key));
        state.key = key;
        return combo->currentIndex() != state.index;
    }
    if (auto *box = qobject_cast<QAbstractButton *>(widget)) {
        state = Edited{box, QString(), -1, box->isChecked(), 0};
        keyOn(box, Qt::Key_Space);
        // The page's handler may have put the tick back; that counts as no edit.
        return box->isChecked() != state.checked;
    }
    if (qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QAbstractSlider *>(widget)) {
        state = Edited{widget, valueOf(widget), -1, false, 0};
        state.key = stepAway(widget);
        return state.key != 0;
    }
    return false;
}

bool editFirst(QWidget *group, Edited &state, int skip, int *at, const QSet<QWidget *> &besides)
{
    int seen = 0;
    const QList<QWidget *> widgets = group->findChildren<QWidget *>();
    for (int i = 0; i < widgets.size(); ++i) {
        // The order of the tests carries the count: widgets in besides and those that are not
        // editable do not use up skip. With skip 2 the first two editable fields are passed over
        // and the third is tried; if its edit does not stay, the next one is.
        if (besides.contains(widgets.at(i)) || !editable(widgets.at(i)) || seen++ < skip
            || !editOne(widgets.at(i), state))
            continue;
        if (at)
            *at = i;
        return true;
    }
    return false;
}

void editBack(const Edited &state)
{
    if (auto *edit = qobject_cast<QLineEdit *>(state.widget)) {
        typeInto(edit, state.text);
    } else if (auto *combo = qobject_cast<QComboBox *>(state.widget)) {
        // The item is picked by its index, so it is reached even if the edit moved more than one
        // place.
        pick(combo, state.index);
    } else if (auto *box = qobject_cast<QAbstractButton *>(state.widget)) {
        if (box->autoExclusive()) {
            // A radio is put back by picking the one that was ticked.
            for (QAbstractButton *other : box->parentWidget()->findChildren<QAbstractButton *>()) {
                // The mark comes from markTicked, called on the group before the edit. Without it
                // no radio is put back.
                if (other->property("conformanceWasTicked").toBool()) {
                    keyOn(other, Qt::Key_Space);
                    // An invalid variant removes the property, so the mark does not carry over to
                    // the next edit.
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

// Wider than editable by the checkable buttons it refuses, above all the ticked radio, which can
// be entered again by picking another and then it.
bool reenterable(QWidget *widget)
{
    return editable(widget)
           || (qobject_cast<QAbstractButton *>(widget) && widget->isVisible() && widget->isEnabled()
               && static_cast<QAbstractButton *>(widget)->isCheckable());
}

// Enters the value already shown once more and says whether the widget takes it unchanged. On
// false why, if given, gets the reason; on true it is left untouched.
bool asShown(QWidget *widget, QString *why)
{
    const QString what = QString::fromLatin1(widget->metaObject()->className());
    // Returns false in each case, so a refusal can be written as one return, or as "condition ||
    // said(...)".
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
        // Two presses bring a tick box back to where it started, unless a handler interferes.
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
    // Values are compared for spin boxes and sliders; for a combo, having moved and been picked
    // back is enough.
    return valueOf(widget) == state.text || !stepped
           || said(QStringLiteral("a %1 stepped away and back shows another value").arg(what));
}

bool overCell(const QWidget *widget)
{
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        // Widgets set into cells live under the table's viewport, perhaps inside a container, so
        // each ancestor is tested. Headers and scroll bars lie outside the viewport and do not
        // match.
        auto *table = qobject_cast<const QTableWidget *>(up->parentWidget());
        if (table && up == table->viewport())
            return true;
    }
    return false;
}

// Remembers which radios were ticked, for editBack. Call it before the edit: afterwards the old
// choice can no longer be told from the widgets.
void markTicked(QWidget *group)
{
    for (QAbstractButton *box : group->findChildren<QAbstractButton *>()) {
        if (box->autoExclusive() && box->isChecked())
            box->setProperty("conformanceWasTicked", true);
    }
}

int editorsIn(QWidget *box, bool reachable)
{
    int count = 0;
    for (QWidget *widget : box->findChildren<QWidget *>()) {
        const auto *button = qobject_cast<QAbstractButton *>(widget);
        const bool field = (qobject_cast<QLineEdit *>(widget) && !ownedText(widget)) || qobject_cast<QComboBox *>(widget)
                           || qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QTableWidget *>(widget)
                           || (button && button->isCheckable())
                           || (qobject_cast<QAbstractSlider *>(widget) && !qobject_cast<QScrollBar *>(widget));
        // Parts whose direct parent is a table belong to the table, which counts once itself.
        // Editors in cells have the viewport as parent and do count. With reachable, just the
        // fields the user can get at now are counted.
        count += field && !qobject_cast<QTableWidget *>(widget->parentWidget())
                         && (!reachable || (widget->isVisible() && widget->isEnabled()))
                     ? 1
                     : 0;
    }
    return count;
}

// Names a field by its class and its place among widgets of that class, so that it can be found
// again in a group built anew. The third QLineEdit gets nth 2. A field outside the group gives a
// default key.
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
        // nth moves on for widgets of the right class alone, because the class is tested first.
        // The walk must stay the same as in keyOf, or a key would lead to another field.
        if (key.kind == widget->metaObject()->className() && nth++ == key.nth)
            return widget;
    }
    return nullptr;
}

// The type follows the widget: text for an edit, spin box or slider, an index for a combo, a bool
// for a button. enterValue compares against this, so values given to it should come from here.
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

namespace {

// Whether a text shown, typed, is what the user re-enters: an empty one
// takes no keystroke (its field stays untouched), and one showing bytes no
// letter codes (a stand-in or a control character) types other bytes.
bool typedAsItShows(const QString &text)
{
    return !text.isEmpty() && std::none_of(text.cbegin(), text.cend(), [](QChar letter) {
        return letter == QChar::ReplacementCharacter || letter.category() == QChar::Other_Control;
    });
}

} // namespace

// Enters the value by hand and returns whether the widget then shows it. A field that shows it
// already gives false, since nothing was entered; notEntered puts the reason for a false into
// words.
bool enterValue(QWidget *widget, const QVariant &value)
{
    if (!widget->isVisible() || !widget->isEnabled() || enteredValue(widget) == value)
        return false;
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        if (edit->isReadOnly() || ownedText(edit) || !typedAsItShows(value.toString()))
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
        // One press is enough: the test at the top has already established that the tick differs
        // from the value.
        keyOn(box, Qt::Key_Space);
        return box->isChecked() == value.toBool();
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
        if (spin->isReadOnly())
            return false;
        focusOn(spin);
        // With all selected, the first character replaces the old text. Characters are sent as
        // text with no key code of their own, so signs in a prefix or suffix can be typed too.
        spin->selectAll();
        for (const QChar character : value.toString())
            QTest::sendKeyEvent(QTest::Click, spin, Qt::Key_unknown, QString(character), Qt::NoModifier);
        // Makes the spin box take the typed text as its value without Return or a loss of focus.
        spin->interpretText();
        return spin->text() == value.toString();
    }
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
        const int target = value.toInt();
        // The bound ends a walk that cannot arrive. With a single step of 5 a slider at 5 passes a
        // target of 7 and goes between 5 and 10 until the presses are spent; the result is then
        // false.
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

// The first reason that fits is returned, and the tests follow those of enterValue. The empty text
// comes before the unreadable one because typedAsItShows refuses both.
QString notEntered(QWidget *widget, const QVariant &value)
{
    if (!widget)
        return QStringLiteral("the field is not there over zeros");
    if (!widget->isVisible() || !widget->isEnabled())
        return QStringLiteral("the field is hidden or disabled over zeros");
    if (enteredValue(widget) == value)
        return QStringLiteral("over zeros the field already shows the value");
    if (qobject_cast<QLineEdit *>(widget) && value.toString().isEmpty())
        return QStringLiteral("an empty text typed back takes no keystroke");
    if (qobject_cast<QLineEdit *>(widget) && !typedAsItShows(value.toString()))
        return QStringLiteral("the text shows bytes no letter codes (typed, its letters are no code of the read)");
    if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && edit->isReadOnly())
        return QStringLiteral("over zeros the text is read-only");
    if (qobject_cast<QLineEdit *>(widget) && ownedText(widget))
        return QStringLiteral("the text is a combo's or spin box's own (its owner takes the entry)");
    return QStringLiteral("over zeros the field does not take the value");
}

bool inPlace(QTableWidget *table)
{
    return (qobject_cast<MultiListCtrl *>(table) || qobject_cast<EditListCtrl *>(table)) && table->isVisible()
           && table->isEnabled() && table->rowCount() > 0;
}

QWidget *openCell(QTableWidget *table, int row, int column, MyDialog *page)
{
    if (QTableWidgetItem *cell = table->QTableWidget::item(row, column))
        table->scrollToItem(cell);
    // The place is taken after scrolling, since scrolling moves the cell within the viewport.
    const QPoint centre = table->visualRect(table->model()->index(row, column)).center();
    QApplication::setActiveWindow(table->window());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    if (qobject_cast<MultiListCtrl *>(table)) {
        // A click may start a job of the page, so the editor is looked up once the page is idle.
        // The result is null if the cell got no widget.
        PageFixture::waitIdle(page);
        return table->cellWidget(row, column);
    }
    // The other tables open their editor on a double click. A read-only editor counts as none.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    auto *editor = qobject_cast<QLineEdit *>(table->cellWidget(row, column));
    return editor && !editor->isReadOnly() ? editor : nullptr;
}


// Files as the user drops them from a file manager: one of each kind the
// program takes by a drop (a firmware image, a hex file, a gateway image).
namespace {

QList<QUrl> droppedFiles()
{
    // Static, so the files stay on disk between calls; they are written on the first one. The
    // folder is declared before the list because filling the list uses it.
    static QTemporaryDir folder;
    static const QList<QUrl> files = [] {
        QList<QUrl> out;
        for (const char *name : {"dropped.bin", "dropped.hex", "dropped.ebl"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(64, '\x5a'));
            out << QUrl::fromLocalFile(file.fileName());
        }
        return out;
    }();
    return files;
}

} // namespace

// Files dropped on the widget's middle as the window system hands a drop
// over: to the nearest widget under the point that takes drops, entered,
// moved over and dropped on while each step is taken (a held one refused).
int dropFiles(QWidget *widget)
{
    // Counts the drops delivered, that is, files whose enter and move were both accepted, whatever
    // the target then did with them.
    int dropped = 0;
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    for (const QUrl &file : droppedFiles()) {
        QWidget *target = window->childAt(at);
        if (!target)
            target = window;
        // Climbs to the nearest widget that takes drops and stops at the window, so the loop ends
        // even when none does.
        while (!target->isWindow() && !target->acceptDrops())
            target = target->parentWidget();
        if (!target->acceptDrops())
            return dropped;
        // The drag events keep a pointer to this data, so it must live until the drop has been
        // handled.
        QMimeData data;
        data.setUrls({file});
        data.setText(file.toLocalFile());
        const QPoint local = target->mapFrom(window, at);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        QDragEnterEvent enter(local, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            continue;
        QDragMoveEvent move(local, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        if (!move.isAccepted()) {
            // The target has already seen the drag enter; the leave lets it undo what it showed
            // for that.
            QDragLeaveEvent leave;
            QApplication::sendEvent(target, &leave);
            continue;
        }
        QDropEvent drop(local, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        ++dropped;
    }
    return dropped;
}

namespace {

// A count and not a flag, so that the end of an inner opening leaves an outer one under way.
int dialogsOpening = 0;

} // namespace

DialogOpening::DialogOpening()
{
    // Marks the time for which the object lives: OpenedByPage::refresh holds one around the
    // gesture that opens its dialog.
    ++dialogsOpening;
}

DialogOpening::~DialogOpening()
{
    --dialogsOpening;
}

bool DialogOpening::underWay()
{
    return dialogsOpening > 0;
}

// A modal dialog blocks the code that raised it, so closing has to come from a timer that fires
// inside the dialog's own event loop. Each tick rejects the topmost one, so stacked dialogs go one
// after another. The caller keeps the timer alive for as long as warnings may come.
void closeWarnings(QTimer &timer)
{
    QObject::connect(&timer, &QTimer::timeout, &timer, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // The dialog a page opens for the case is taken, not closed: closed
        // first, the case would get no table.
        if (!dialog || (DialogOpening::underWay() && !qobject_cast<QMessageBox *>(dialog)))
            return;
        dialog->reject();
    });
    timer.start(20);
}

// answer sees the modal first: true leaves it to answer, false or no answer at all closes it here.
// A modal that stays open is offered again 10 ms later, so answer must bear being called
// repeatedly. It is copied into the handler, which outlives this call.
void answerModals(QTimer &timer, const std::function<bool(QWidget *modal)> &answer)
{
    QObject::connect(&timer, &QTimer::timeout, &timer, [answer] {
        QWidget *modal = QApplication::activeModalWidget();
        // As for closeWarnings: the dialog a page opens for the case (a page
        // opened anew between clicks) is the case's, not a click's.
        if (!modal || (DialogOpening::underWay() && !qobject_cast<QMessageBox *>(modal)) || (answer && answer(modal)))
            return;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    timer.start(10);
}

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

// Tries the editable fields from the first one on and returns whether an edit stayed.
bool editSomething(QWidget *group)
{
    return editSkipping(group, 0);
}

bool editSkipping(QWidget *group, int skip)
{
    // The record of the edit ends with this call, so a caller cannot put the field back with
    // editBack.
    Edited state;
    markTicked(group);
    return editFirst(group, state, skip);
}

void keysWait(bool wait)
{
    // Holds for later keys on all pages until it is set again. While a reply is held back the
    // page's job cannot end, and keyOn would wait for it in vain.
    waitAfterKeys = wait;
}

void pressKey(QWidget *widget, int key)
{
    keyOn(widget, key);
}

} // namespace Parts

// Returns a step that tries each radio of modeGroup and leaves picked the one that makes the most
// fields of group reachable. The groups are looked up when the step runs, so it can serve a page
// made later; if either is missing it does nothing.
std::function<void(MyDialog *page)> pickModeEnabling(const QString &modeGroup, const QString &group)
{
    return [modeGroup, group](MyDialog *page) {
        QWidget *modes = PageFixture::group(page, modeGroup);
        QWidget *box = PageFixture::group(page, group);
        if (!modes || !box)
            return;
        QAbstractButton *best = nullptr;
        // Starting below zero lets the first radio win even if it enables no field.
        int most = -1;
        for (QAbstractButton *radio : modes->findChildren<QAbstractButton *>()) {
            if (!radio->autoExclusive() || !radio->isVisible() || !radio->isEnabled())
                continue;
            keyOn(radio, Qt::Key_Space);
            QApplication::processEvents();
            const int now = editorsIn(box, true);
            // Ties go to the earlier radio: with 2, 5 and 5 reachable fields the second is chosen.
            if (now > most) {
                most = now;
                best = radio;
            }
        }
        // The loop leaves the last radio it tried picked, so the best one has to be picked again.
        if (best)
            keyOn(best, Qt::Key_Space);
        QApplication::processEvents();
    };
}

} // namespace Conformance
