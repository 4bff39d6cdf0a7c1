#include "logicfields.h"

#include "spinreach.h"
#include "usermark.h"
#include "utilities.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <memory>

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
    // The last text that was a number: keys that make no number of it (a
    // point typed after a cap put back "10.0") are refused, as a number
    // field refuses them, instead of leaving a text that saves as 0.
    auto lastNumber = std::make_shared<QString>(edit->text());
    // A number put within while the user types is theirs as shown: the edit
    // stays one they made, so leaving the field picks it as any typed number.
    const auto putWithin = [edit, limits, written](const QString &text) {
        const bool typed = edit->isModified();
        if (text.toFloat() > float(limits.max()))
            edit->setText(written(limits.max()));
        else if (limits.lowWhileTyping && text.toFloat() < float(limits.min()))
            edit->setText(written(limits.min()));
        else
            return;
        if (typed)
            edit->setModified(true);
    };
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, limits, putWithin, lastNumber](const QString &text) {
        // A read's fill is shown as it came, also past the limits.
        if (!limits.onlyTyped && !SpinReach::showsRead(edit))
            putWithin(text);
        bool number = false;
        edit->text().toFloat(&number);
        if (number || edit->text().isEmpty())
            *lastNumber = edit->text();
    });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, limits, putWithin, lastNumber](const QString &edited) {
        // A keyboard's decimal comma is the decimal point, never a key the
        // field drops ("1,5" would become 15).
        const QString text = QString(edited).replace(QLatin1Char(','), QLatin1Char('.'));
        bool number = false;
        text.toFloat(&number);
        // A number begun: a sign or point alone, or an exponent's e (and its
        // sign) not yet followed by a digit ("1e39" reaches the cap, never
        // 139 with its e dropped).
        static const QRegularExpression begunNumber(QStringLiteral("^-?(\\.|[0-9]+\\.?[0-9]*([eE][-+]?)?|\\.[0-9]+[eE][-+]?)?$"));
        const bool begun = begunNumber.match(text).hasMatch();
        if (!number && !begun) {
            edit->setText(*lastNumber);
        } else if (text != edited) {
            const int at = edit->cursorPosition();
            edit->setText(text);
            edit->setCursorPosition(at);
        }
        if (limits.onlyTyped)
            putWithin(edit->text());
    });
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, limits, written] {
        if (SpinReach::showsRead(edit))
            return;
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
