// P5 letters typed into number fields: each line edit of a Save's group that
// holds a number (a price, a float, an integer typed as text; spin boxes take
// no letters) gets "1a5" and then "abc" typed over it by the user's keys, and
// the Save is pressed. Either the field takes no letter and what goes out is
// what the same Save sends for the text it then shows typed by hand, or the
// Save is refused with words and sends nothing. Never "Success!" with a
// value the field does not show: letters it shows, or a number it emptied.
#include "conformancerunner.h"

#include "pagehands.h"
#include "runnerparts.h"
#include "runnershared.h"

#include "mydialog.h"
#include "pagefixture.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>

namespace Conformance {

namespace {

// The letters the user types, one case each.
const QStringList typedLetters{QStringLiteral("1a5"), QStringLiteral("abc")};

// A number as a field shows one (a comma may be its decimal point).
bool numberText(const QString &text)
{
    bool number = false;
    QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
    return number;
}

// A line edit the user types a number into: shown and enabled, not the text
// of a combo or spin box nor an editor over a table's cell, with plain
// echo and no mask, showing a number as read (a comma may be its decimal
// point) or checked by a number validator.
bool numberField(QLineEdit *edit)
{
    if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly() || ownedText(edit) || overCell(edit)
        || edit->echoMode() != QLineEdit::Normal || !edit->inputMask().isEmpty())
        return false;
    if (qobject_cast<const QIntValidator *>(edit->validator())
        || qobject_cast<const QDoubleValidator *>(edit->validator()))
        return true;
    return numberText(edit->text());
}

// Letters that make no number ("1e+09" is one).
bool showsLetter(const QString &text)
{
    return !numberText(text) && std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// Whether the writes carry the text as its characters (one byte each, or
// two in either order): a text field that shows a number as read, whose
// letters go out as typed.
bool carriesText(const QStringList &sent, const QString &text)
{
    if (text.isEmpty())
        return false;
    QStringList single;
    QStringList lowFirst;
    QStringList highFirst;
    for (const QChar c : text) {
        const QString code = QString::asprintf("%02x", uint(c.unicode() & 0xFF));
        single << code;
        lowFirst << code << QStringLiteral("00");
        highFirst << QStringLiteral("00") << code;
    }
    lowFirst.removeLast();
    highFirst.removeFirst();
    const QString all = QLatin1Char(' ') + sent.join(QLatin1Char(' ')) + QLatin1Char(' ');
    const QVector<QStringList> forms{single, lowFirst, highFirst};
    return std::any_of(forms.cbegin(), forms.cend(), [&](const QStringList &bytes) {
        return all.contains(QLatin1Char(' ') + bytes.join(QLatin1Char(' ')) + QLatin1Char(' '), Qt::CaseInsensitive);
    });
}

} // namespace

void Runner::lettersInNumbers_data()
{
    addSaveCases("letters", [](const Row &row, int save) { return !row.saves.at(save).command; });
}

void Runner::lettersInNumbers()
{
    const QString check = QStringLiteral("P5 letters in numbers");
    onSaveCase(QStringLiteral("P5"), check, [&](const Row &row, const Save &pressed, const QString &step) {
        const QString &page = row.pageClass;
        // The group's number fields, as the odd record shows them.
        QVector<FieldKey> fields;
        {
            OpenPage probe = begin(row, Pattern::Odd, Opening::Read);
            QVERIFY(probe);
            QWidget *box = groupToEdit(probe.get(), pressed);
            QVERIFY2(box, qPrintable(pressed.group));
            for (QLineEdit *edit : box->findChildren<QLineEdit *>()) {
                if (numberField(edit))
                    fields << keyOf(box, edit);
            }
        }
        // (A group without one has no place for the step.)
        if (fields.isEmpty())
            return;
        int compared = 0;
        int refusals = 0;
        for (const FieldKey &key : qAsConst(fields)) {
            for (const QString &letters : typedLetters) {
                OpenPage shown = begin(row, Pattern::Odd, Opening::Read);
                QVERIFY(shown);
                QWidget *box = groupToEdit(shown.get(), pressed);
                auto *field = box ? qobject_cast<QLineEdit *>(fieldAt(box, key)) : nullptr;
                if (!field || !numberField(field)) {
                    notCompared(page, step, QStringLiteral("a number field is not there on the page read again"));
                    continue;
                }
                const QString was = field->text();
                typeInto(field, letters);
                PageFixture::waitIdle(shown.get());
                const QString showing = field->text();
                QStringList said;
                const QStringList sent = asText(press(shown.get(), pressed, &said));
                const bool refused = sent.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!"));
                const QString what = QStringLiteral("%1, \"%2\" typed into the %3 %4 showing \"%5\"")
                                         .arg(pressed.group, letters, QString::fromLatin1(key.kind))
                                         .arg(key.nth)
                                         .arg(was);
                if (refused) {
                    ++refusals;
                    ++compared;
                    continue;
                }
                if (sent.isEmpty()) {
                    notCompared(page, step, QStringLiteral("the Save sends nothing after the typing (another Save's "
                                                           "field)"));
                    continue;
                }
                if (showsLetter(showing) && carriesText(sent, showing)) {
                    notCompared(page, step, QStringLiteral("a text field that shows a number as read"));
                    continue;
                }
                // Letters shown, or a number emptied: what went out is no value
                // the user sees there.
                QVERIFY2(!showsLetter(showing) && !showing.trimmed().isEmpty(),
                         qPrintable(QStringLiteral("%1: it shows \"%2\" and the Save sent [%3]; said %4: a number field "
                                                   "showing %5 is refused with words and sends nothing")
                                        .arg(what, showing, sent.join(", "), said.join(" | "),
                                             showing.trimmed().isEmpty() ? QStringLiteral("no number")
                                                                         : QStringLiteral("letters"))));
                if (showsLetter(showing) || showing.trimmed().isEmpty())
                    continue;
                // What it shows, typed by hand over the same read, goes out as
                // the letters' Save sent.
                OpenPage again = begin(row, Pattern::Odd, Opening::Read);
                QVERIFY(again);
                QWidget *other = groupToEdit(again.get(), pressed);
                auto *same = other ? qobject_cast<QLineEdit *>(fieldAt(other, key)) : nullptr;
                QVERIFY2(same, qPrintable(what + QStringLiteral(": the field is not there on the page read again")));
                typeInto(same, showing);
                PageFixture::waitIdle(again.get());
                if (same->text() != showing) {
                    notCompared(page, step, QStringLiteral("typed by hand, what the field showed shows otherwise"));
                    continue;
                }
                QStringList saidTyped;
                const QStringList typed = asText(press(again.get(), pressed, &saidTyped));
                ++compared;
                QVERIFY2(sent == typed,
                         qPrintable(QStringLiteral("%1: it shows \"%2\" and the Save sent [%3]; \"%2\" typed by hand "
                                                   "sends [%4] (said %5 | %6)")
                                        .arg(what, showing, sent.join(", "), typed.join(", "), said.join(" | "),
                                             saidTyped.join(" | "))));
            }
        }
        steps[page][QStringLiteral("letters")] += compared;
        steps[page][QStringLiteral("refusals-told")] += refusals;
        pendingRecords = compared;
    });
}

} // namespace Conformance
