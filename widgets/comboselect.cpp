/*
 * Selects a combo item by its text, adding one only when the lookup fails.
 */
#include "comboselect.h"

#include <QComboBox>

void selectOrAppend(QComboBox *combo, const QString &text)
{
    int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        combo->addItem(text);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}
