#pragma once

#include <QString>

class QComboBox;

// Makes the item of exactly that text (letter case counts) current,
// appending it as the last item when there is none.
void selectOrAppend(QComboBox *combo, const QString &text);
