#pragma once

class QComboBox;
class QWidget;
class ThreadComboBox;

// The "Room:" choice of a General page: "N/A" (-1) first, then the project's
// rooms above 0 in id order, each item carrying its room id.
namespace RoomChoice {

ThreadComboBox *make(QWidget *parent);
// The room id chosen; -1 for "N/A" or no choice; the room as read while
// the combo says one no item names.
int chosen(const QComboBox *combo);
// Shows the room a project row holds: its item, or for a room id no item
// names that id as read, no item current, until the user picks one.
void showRead(QComboBox *combo, int room);

} // namespace RoomChoice
