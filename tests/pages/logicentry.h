#pragma once

// What the user enters into a logic page's editors, as the tests stand in
// for their hands: the editors show the values and carry the user's mark,
// as typing, picking or ticking them leaves it.
#include "logicitems.h"
#include "usermark.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace LogicSim {

// An item's check box and values (its comment is typed apart).
template<typename Item, typename Values>
void enter(const Item &item, const Values &values)
{
    item->show(values);
    for (QWidget *editor : item->editors()) {
        if (editor != item->commentField())
            UserMark::mark(editor);
    }
}

inline void typeText(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    UserMark::mark(edit);
}

inline void tick(QAbstractButton *box, bool checked)
{
    box->setChecked(checked);
    UserMark::mark(box);
}

inline void pick(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    UserMark::mark(combo);
}

} // namespace LogicSim
