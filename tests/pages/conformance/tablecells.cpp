#include "tablecells.h"

#include "pagehands.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTableWidget>

namespace Conformance {

bool editorText(QWidget *widget, QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        text = edit->text();
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        // No item current: what it says instead (a value no item names).
        text = combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        text = spin->text();
    else if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
        text = QString::number(slider->value());
    else
        return false;
    return true;
}

// What a cell shows: the text of the editor standing over it (a widget
// holding one: a time control's frame), else its item's text. (A road may
// leave a cell's editor open where the same road over the bytes read back
// leaves it closed: the text is what is compared.)
QString cellNow(QTableWidget *table, int row, int column)
{
    QWidget *over = table->cellWidget(row, column);
    QString text;
    if (over && editorText(over, text))
        return text;
    for (QWidget *inside : over ? over->findChildren<QWidget *>() : QList<QWidget *>()) {
        if (!ownedText(inside) && editorText(inside, text))
            return text;
    }
    // A picture: the label's over the cell, else the item's icon, told by
    // its pixels beside the item's text.
    QImage picture;
    QList<QLabel *> labels = over ? over->findChildren<QLabel *>() : QList<QLabel *>();
    if (auto *label = qobject_cast<QLabel *>(over))
        labels.prepend(label);
    for (const QLabel *label : qAsConst(labels)) {
        if (picture.isNull() && label->pixmap() && !label->pixmap()->isNull())
            picture = label->pixmap()->toImage();
    }
    const QTableWidgetItem *item = table->item(row, column);
    if (picture.isNull() && item && !item->icon().isNull())
        picture = item->icon().pixmap(16, 16).toImage();
    text = item ? item->text() : QString();
    if (!picture.isNull())
        text += QStringLiteral(" [picture %1]").arg(qHashBits(picture.constBits(), size_t(picture.sizeInBytes())), 0, 16);
    return text;
}

// What every cell of a table shows, row by row.
QStringList tableNow(QTableWidget *table)
{
    QStringList out;
    for (int r = 0; table && r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (!table->isColumnHidden(c))
                out << cellNow(table, r, c);
        }
    }
    return out;
}

QString editorKind(QTableWidget *table, int row, int column)
{
    QWidget *over = table->cellWidget(row, column);
    return over ? QString::fromLatin1(over->metaObject()->className()) : QStringLiteral("no editor");
}

// The tables of a group a user types into: shown, enabled, with rows, no
// selector of the page's.
QVector<QPointer<QTableWidget>> typedTables(QWidget *group, QWidget *page, const QSet<QWidget *> &besides)
{
    QVector<QPointer<QTableWidget>> out;
    for (QTableWidget *table : group ? group->findChildren<QTableWidget *>() : QList<QTableWidget *>()) {
        if (shownOn(table, page) && table->isEnabled() && table->rowCount() > 0 && !besides.contains(table))
            out << table;
    }
    return out;
}

} // namespace Conformance
