#pragma once

#include <QString>

class QButtonGroup;
class QComboBox;
class QLabel;
class QWidget;

// A code read that no item of a combo or radio group names (a byte past its
// list) is said as read, no item current or ticked, until the user picks
// one: untouched, the page sends the bytes read; picked, the code of what is
// picked. A read an item names shows that item and ends the saying. From
// any thread: run on the widget's, in call order. The counterpart of
// SpinReach and SliderReadout for choices.
namespace ChoiceReach {

// index: the item that names the code, -1 for none (the combo then says
// asRead; an empty asRead says nothing: a cleared combo, which saysAsRead
// does not count).
void showRead(QComboBox *combo, int index, const QString &asRead);
// id: the button that names the code, -1 for none (no button ticked, said
// tells asRead beside them until a button is clicked; said may be null; an
// empty asRead: a cleared group).
void showRead(QButtonGroup *group, int id, const QString &asRead, QLabel *said);

// GUI thread: whether widget says a code no item names, untouched since.
bool saysAsRead(const QWidget *widget);
bool saysAsRead(const QButtonGroup *group);

} // namespace ChoiceReach
