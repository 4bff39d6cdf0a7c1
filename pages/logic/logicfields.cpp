#include "logicfields.h"

#include "utilities.h"

#include <QLineEdit>

namespace LogicFields {

// Compared in single precision, so a limit such as 655.35 is itself allowed.
void keepWithin(QLineEdit *edit, double min, double max)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, max](const QString &text) {
        if (text.toFloat() > float(max))
            edit->setText(QString::number(max));
    });
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, min] {
        if (edit->text().isEmpty() || edit->text().toFloat() < float(min))
            edit->setText(QString::number(min));
    });
}

void keepOrdered(QLineEdit *from, QLineEdit *to)
{
    for (QLineEdit *edit : {from, to}) {
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [from, to] {
            if (from->text().toFloat() > to->text().toFloat())
                from->setText(to->text());
        });
    }
}

void contrast(QWidget *label)
{
    label->setPalette(textPaletteForBackground(label->palette().color(QPalette::Base), 0));
}

} // namespace LogicFields
