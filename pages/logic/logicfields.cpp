#include "logicfields.h"

#include "utilities.h"

#include <QLineEdit>

namespace LogicFields {

void keepWithin(QLineEdit *edit, int min, int max)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, max](const QString &text) {
        if (text.toInt() > max)
            edit->setText(QString::number(max));
    });
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, min] {
        if (edit->text().toInt() < min)
            edit->setText(QString::number(min));
    });
}

void keepOrdered(QLineEdit *from, QLineEdit *to)
{
    for (QLineEdit *edit : {from, to}) {
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [from, to] {
            if (from->text().toInt() > to->text().toInt())
                from->setText(to->text());
        });
    }
}

void contrast(QWidget *label)
{
    label->setPalette(textPaletteForBackground(label->palette().color(QPalette::Base), 0));
}

} // namespace LogicFields
