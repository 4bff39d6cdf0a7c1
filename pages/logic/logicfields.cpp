#include "logicfields.h"

#include "usermark.h"
#include "utilities.h"

#include <QLineEdit>

namespace LogicFields {

Limits Limits::fixed(double min, double max)
{
    Limits limits;
    limits.min = [min] { return min; };
    limits.max = [max] { return max; };
    return limits;
}

void keepWithin(QLineEdit *edit, double min, double max)
{
    keepWithin(edit, Limits::fixed(min, max));
}

// Compared in single precision, so a limit such as 655.35 is itself allowed.
void keepWithin(QLineEdit *edit, const Limits &limits)
{
    const auto written = [limits](double value) {
        return limits.text ? limits.text(value) : QString::number(value);
    };
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, limits, written](const QString &text) {
        if (text.toFloat() > float(limits.max()))
            edit->setText(written(limits.max()));
        else if (limits.lowWhileTyping && text.toFloat() < float(limits.min()))
            edit->setText(written(limits.min()));
    });
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, limits, written] {
        if (edit->text().isEmpty() && !limits.empty.isEmpty())
            edit->setText(limits.empty);
        else if (edit->text().isEmpty() || edit->text().toFloat() < float(limits.min()))
            edit->setText(written(limits.min()));
    });
}

void keepOrdered(QLineEdit *from, QLineEdit *to)
{
    for (QLineEdit *edit : {from, to}) {
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, from, to] {
            if (from->text().toFloat() > to->text().toFloat()) {
                from->setText(to->text());
                // What the user typed into To moved From with it.
                if (UserMark::isMarked(edit))
                    UserMark::mark(from);
            }
        });
    }
}

void contrast(QWidget *label)
{
    label->setPalette(textPaletteForBackground(label->palette().color(QPalette::Base), 0));
}

} // namespace LogicFields
