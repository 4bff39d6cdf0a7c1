#pragma once

class QComboBox;
class QWidget;
class ThreadComboBox;

// The "Room:" choice of a General page: "N/A" (-1) first, then the project's
// rooms above 0 in id order, each item carrying its room id.
namespace RoomChoice {

ThreadComboBox *make(QWidget *parent);
// The room id chosen; -1 for "N/A" or no choice.
int chosen(const QComboBox *combo);
// Chooses room; a room the combo does not hold leaves the choice as it is.
void select(QComboBox *combo, int room);

} // namespace RoomChoice
