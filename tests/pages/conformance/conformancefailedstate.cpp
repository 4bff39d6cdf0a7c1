// A failed keyed read judged by each editor's own state: an editor the key's
// record fills, after that read failed, holds nothing or takes no input.
// What the group shows at rest or under the other key excuses nothing: a
// radio left ticked, a combo left on its first choice or a spin box left
// enabled reads as a value of the key picked.
#include "failedstate.h"

#include <algorithm>

#include "conformancedevice.h"
#include "pagehands.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextEdit>

namespace Conformance::FailedState {

namespace {

// An editor a user changes (a scroll bar is no value).
bool isEditor(const QWidget *widget)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->isCheckable();
    if (qobject_cast<const QLineEdit *>(widget))
        return !ownedText(widget);
    return qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || (qobject_cast<const QAbstractSlider *>(widget) && !qobject_cast<const QScrollBar *>(widget))
           || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget);
}

// Over a table's cells, in a combo's popup, or of a selector.
bool leftOut(const QWidget *widget, const QWidget *page, const QSet<QWidget *> &besides)
{
    for (const QWidget *up = widget; up && up != page; up = up->parentWidget()) {
        if (besides.contains(const_cast<QWidget *>(up)))
            return true;
        if (up != widget && (qobject_cast<const QAbstractItemView *>(up) || qobject_cast<const QComboBox *>(up)))
            return true;
    }
    return false;
}

} // namespace

QString placeOf(const QWidget *widget, const QWidget *page)
{
    QStringList steps;
    for (const QWidget *at = widget; at && at != page; at = at->parentWidget()) {
        const QWidget *parent = at->parentWidget();
        int nth = 0;
        if (parent) {
            for (const QObject *sibling : parent->children()) {
                if (sibling == at)
                    break;
                if (sibling->isWidgetType() && sibling->metaObject() == at->metaObject())
                    ++nth;
            }
        }
        steps.prepend(QStringLiteral("%1:%2").arg(QString::fromLatin1(at->metaObject()->className())).arg(nth));
    }
    return steps.join(QLatin1Char('/'));
}

QWidget *editorAt(QWidget *page, const QString &place)
{
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (isEditor(widget) && placeOf(widget, page) == place)
            return widget;
    }
    return nullptr;
}

namespace {

QString stateOf(const QWidget *widget)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return (button->autoExclusive() ? QStringLiteral("radio ") : QStringLiteral("tick ")) + button->text()
               + (button->isChecked() ? QStringLiteral(" ticked") : QStringLiteral(" clear"));
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return QStringLiteral("combo %1 %2").arg(combo->currentIndex()).arg(combo->currentText());
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return QStringLiteral("spin ") + spin->text();
    if (auto *slider = qobject_cast<const QAbstractSlider *>(widget))
        return QStringLiteral("slider %1").arg(slider->value());
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return QStringLiteral("edit ") + edit->text();
    if (auto *text = qobject_cast<const QTextEdit *>(widget))
        return QStringLiteral("text ") + text->toPlainText();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return QStringLiteral("text ") + plain->toPlainText();
    return QString();
}

// What the editor still holds while it takes input (empty: nothing, or it
// takes none).
QString stillHeld(const QWidget *widget)
{
    if (!widget->isEnabled())
        return QString();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->isChecked() ? stateOf(widget) : QString();
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentIndex() >= 0 ? stateOf(widget) : QString();
    // A slider or spin box with one value, or read-only, takes no input.
    if (auto *slider = qobject_cast<const QAbstractSlider *>(widget))
        return slider->minimum() < slider->maximum() ? stateOf(widget) : QString();
    if (auto *spin = qobject_cast<const QSpinBox *>(widget))
        return spin->minimum() < spin->maximum() && !spin->isReadOnly() ? stateOf(widget) : QString();
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return spin->isReadOnly() ? QString() : stateOf(widget);
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text().isEmpty() ? QString() : stateOf(widget);
    if (auto *text = qobject_cast<const QTextEdit *>(widget))
        return text->toPlainText().isEmpty() ? QString() : stateOf(widget);
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return plain->toPlainText().isEmpty() ? QString() : stateOf(widget);
    return QString();
}

// A declared field that is a choice or ticks (a number's and a text's
// bytes differ by the pattern already).
bool choiceOrTicks(const FieldAt &field)
{
    return !field.text && field.floating == FieldAt::Float::None && field.other != 'A';
}

// Each offset of the record the declared field covers (of a list: in each
// item carried).
QVector<int> offsetsOf(const Read &read, const FieldAt &field)
{
    QVector<int> out;
    const auto add = [&](int base) {
        for (int i = 0; i < field.width; ++i) {
            if (base + field.offset + i < read.length)
                out << base + field.offset + i;
        }
    };
    if (!read.fieldsPerItem) {
        add(0);
        return out;
    }
    for (int base = read.first; read.itemSize > 0 && base + read.itemSize <= read.length; base += read.itemSize)
        add(base);
    return out;
}

bool fixedAt(const Read &read, int offset)
{
    for (const ByteAt &one : read.fixed) {
        if (one.first == offset)
            return true;
    }
    return offset == read.countOffset;
}

} // namespace

QMap<QString, QString> editorsOf(QWidget *page, const QSet<QWidget *> &besides)
{
    QMap<QString, QString> out;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (!isEditor(widget) || !widget->isVisibleTo(page) || leftOut(widget, page, besides))
            continue;
        out.insert(placeOf(widget, page), stateOf(widget));
    }
    return out;
}

QStringList filledByKey(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList out;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.contains(it.key()) && after.value(it.key()) != it.value())
            out << it.key();
    }
    return out;
}

QStringList notEmptied(QWidget *page, const QStringList &places, const QSet<QWidget *> &besides, int *judged)
{
    QStringList out;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (!isEditor(widget) || !widget->isVisibleTo(page) || leftOut(widget, page, besides))
            continue;
        if (!places.contains(placeOf(widget, page)))
            continue;
        if (judged)
            ++*judged;
        const QString held = stillHeld(widget);
        if (!held.isEmpty())
            out << QStringLiteral("%1 (in \"%2\", enabled)").arg(held, groupOf(widget));
    }
    return out;
}

void keysApart(HarnessDevice &device, const Row &row)
{
    QStringList keyed;
    for (const Read &one : row.pickReads) {
        if (!keyed.contains(one.group))
            keyed << one.group;
    }
    const int all = row.reads.size() + row.pickReads.size();
    for (int index = 0; index < all; ++index) {
        const bool first = index < row.reads.size();
        const Read &one = first ? row.reads.at(index) : row.pickReads.at(index - row.reads.size());
        if (!keyed.contains(one.group) || !one.fieldsDeclared)
            continue;
        for (const FieldAt &field : one.fields) {
            if (!choiceOrTicks(field))
                continue;
            for (const int offset : offsetsOf(one, field)) {
                if (fixedAt(one, offset))
                    continue;
                // A byte a pick's read holds as its key (the theme picked):
                // the first key is another one, or the pick is of the key shown.
                const bool pickKey = first && std::any_of(row.pickReads.cbegin(), row.pickReads.cend(), [&](const Read &pick) {
                    return pick.group == one.group && pick.operation == one.operation
                           && pick.fixed.contains(ByteAt(offset, field.other));
                });
                device.setByte(index, offset, first && !pickKey ? field.other : field.rest);
            }
        }
    }
}

} // namespace Conformance::FailedState
