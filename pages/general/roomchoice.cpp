#include "roomchoice.h"

#include "projectids.h"
#include "threadwidgets.h"

#include <QStringList>

namespace RoomChoice {

ThreadComboBox *make(QWidget *parent)
{
    auto *combo = new ThreadComboBox(parent);
    combo->setEditable(false);
    QStringList names;
    QStringList ids;
    projectRoomChoices(QStringLiteral("N/A"), names, ids);
    for (int i = 0; i < names.size(); ++i)
        combo->QComboBox::addItem(names.at(i), ids.at(i).toInt());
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
