#include "roomchoice.h"

#include "projectrows.h"
#include "threadwidgets.h"

#include <QStringList>

namespace RoomChoice {

ThreadComboBox *make(QWidget *parent)
{
    auto *combo = new ThreadComboBox(parent);
    combo->setEditable(false);
    ProjectRows::fillRoomCombo(combo);
    return combo;
}

int chosen(const QComboBox *combo)
{
    return combo->currentData().isValid() ? combo->currentData().toInt() : -1;
}

void select(QComboBox *combo, int room)
{
    const int index = combo->findData(room);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace RoomChoice
