#include "roomchoice.h"

#include "choicereach.h"
#include "projectrows.h"
#include "threadwidgetcall.h"
#include "threadwidgets.h"

#include <QComboBox>
#include <QPointer>
#include <QStringList>

namespace RoomChoice {

ThreadComboBox *make(QWidget *parent)
{
    auto *combo = new ThreadComboBox(parent);
    combo->setEditable(false);
    ProjectRows::fillRoomCombo(combo);
    return combo;
}

namespace {
const char heldRoom[] = "roomChoiceHeld";
} // namespace

int chosen(const QComboBox *combo)
{
    // Untouched over a room no item names: the room as read goes.
    if (ChoiceReach::saysAsRead(combo))
        return combo->property(heldRoom).toInt();
    return combo->currentData().isValid() ? combo->currentData().toInt() : -1;
}

void showRead(QComboBox *combo, int room)
{
    const int index = combo->findData(room);
    ThreadWidgetCall::post(combo, [held = QPointer<QComboBox>(combo), room] {
        if (held)
            held->setProperty(heldRoom, room);
    });
    ChoiceReach::showRead(combo, index, index < 0 ? QString::number(room) : QString());
}

} // namespace RoomChoice
