#pragma once

// A person entering values into a logic item's editors with their own hands:
// each editor re-entered, also one already holding its value (a text typed
// over itself, a choice picked away and back, a spin box stepped there and
// back, a box ticked twice), so each carries the mark a user's input leaves;
// a field typed into is left as by Tab, so its edit ends as a user's does.
#include "logicitems.h"
#include "mydialog.h"
#include "pagefixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVector>

#include <memory>

namespace LogicSim {

// What an editor holds: its text, choice, tick or number.
struct EditorState
{
    QString text;
    int index = -1;
    bool checked = false;
    int value = 0;
};

inline EditorState stateOf(const QWidget *editor)
{
    EditorState state;
    if (const auto *edit = qobject_cast<const QLineEdit *>(editor))
        state.text = edit->text();
    else if (const auto *combo = qobject_cast<const QComboBox *>(editor))
        state.index = combo->currentIndex();
    else if (const auto *spin = qobject_cast<const QSpinBox *>(editor))
        state.value = spin->value();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(editor))
        state.checked = button->isChecked();
    return state;
}

inline void putBack(QWidget *editor, const EditorState &state)
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setText(state.text);
    else if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->setCurrentIndex(state.index);
    else if (auto *spin = qobject_cast<QSpinBox *>(editor))
        spin->setValue(state.value);
    else if (auto *button = qobject_cast<QAbstractButton *>(editor))
        button->setChecked(state.checked);
}

// Leaving a field may start a job (a flag number reads its comment): the
// next input waits for it, as a person sees the page busy.
inline void settle(QWidget *editor)
{
    for (QWidget *widget = editor; widget; widget = widget->parentWidget()) {
        if (auto *page = qobject_cast<MyDialog *>(widget)) {
            PageFixture::waitIdle(page);
            return;
        }
    }
}

inline void pickAgain(QComboBox *combo, int index)
{
    // The item shown is picked away and back.
    if (combo->currentIndex() == index && combo->count() > 1)
        PageFixture::pick(combo, index == 0 ? 1 : 0);
    PageFixture::pick(combo, index);
}

inline void stepAgain(QSpinBox *spin, int value)
{
    if (spin->value() == value) {
        const int away = value < spin->maximum() ? 1 : -1;
        PageFixture::step(spin, away);
        PageFixture::step(spin, -away);
        return;
    }
    spin->setFocus();
    PageFixture::stepTo(spin, value);
}

inline void tickAgain(QAbstractButton *box, bool checked)
{
    // A radio button is chosen by a click on it, also when it is chosen.
    if (box->isChecked() == checked && box->autoExclusive()) {
        PageFixture::clickBox(box);
        return;
    }
    if (box->isChecked() == checked)
        PageFixture::clickBox(box);
    PageFixture::clickBox(box);
}

// A person tabbing on from a field they typed into: its edit ends there
// (a flag number typed is picked and its comment read).
inline void leave(QLineEdit *edit)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &out);
}

// One editor brought to state by hand.
inline void enterInto(QWidget *editor, const EditorState &state)
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        PageFixture::typeInto(edit, state.text);
        leave(edit);
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        pickAgain(combo, state.index);
    } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        stepAgain(spin, state.value);
    } else if (auto *button = qobject_cast<QAbstractButton *>(editor)) {
        // Of a pair of radio buttons only the one to be chosen is clicked.
        if (!button->autoExclusive() || state.checked)
            tickAgain(button, state.checked);
    }
    settle(editor);
}

// An item's check box and values (each slice: the check state, then the
// item's own; its comment is typed apart). What each editor is to hold is
// what the item shows of the values; the person then enters it: the box
// ticked first when its editors wait for it, the values, the box last.
template<typename Item, typename Values>
void enter(const Item &item, const Values &values)
{
    QVector<QWidget *> editors;
    for (QWidget *editor : item->editors()) {
        if (editor != item->commentField())
            editors << editor;
    }
    QVector<EditorState> before;
    QVector<EditorState> wanted;
    {
        QVector<std::shared_ptr<QSignalBlocker>> quiet;
        for (QWidget *editor : editors) {
            quiet << std::make_shared<QSignalBlocker>(editor);
            before << stateOf(editor);
        }
        item->show(values);
        for (QWidget *editor : editors)
            wanted << stateOf(editor);
        for (int i = 0; i < editors.size(); ++i)
            putBack(editors.at(i), before.at(i));
    }
    QAbstractButton *box = item->checkBox();
    const bool boxTicked = box && wanted.value(editors.indexOf(box)).checked;
    if (box && !box->isChecked())
        PageFixture::clickBox(box);
    for (int i = 0; i < editors.size(); ++i) {
        if (editors.at(i) != box)
            enterInto(editors.at(i), wanted.at(i));
    }
    // A field its leaving moved (a range's From above the To it then had,
    // pulled down to it) is typed again once the rest stand, as a person
    // seeing it would.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < editors.size(); ++i) {
            auto *edit = qobject_cast<QLineEdit *>(editors.at(i));
            if (edit && edit->text() != wanted.at(i).text)
                enterInto(edit, wanted.at(i));
        }
    }
    if (box)
        tickAgain(box, boxTicked);
    settle(box);
}

// A comment typed as a person reaches it: the field of an item switched off
// takes no input, so its box is ticked for the typing and unticked again.
template<typename Item>
void typeComment(const Item &item, const QString &text)
{
    QAbstractButton *box = item->checkBox();
    const bool off = box && box->isEnabled() && !box->isChecked();
    if (off)
        PageFixture::clickBox(box);
    PageFixture::typeInto(item->commentField(), text);
    if (off)
        PageFixture::clickBox(box);
}

} // namespace LogicSim
