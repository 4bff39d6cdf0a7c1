// P5 letters typed into number fields: each line edit of a Save's group that
// holds a number (a price, a float, an integer typed as text; spin boxes take
// no letters) gets "1a5" and then "abc" typed over it by the user's keys, and
// the Save is pressed. Either the field takes no letter and what goes out is
// what the same Save sends for the text it then shows typed by hand, or the
// Save is refused with words and sends nothing. Never "Success!" with a
// value the field does not show: letters it shows, or a number it emptied.
// A float field (one showing a decimal point as read, or whose validator
// takes one) also gets "1,5", as a
// keyboard with a decimal comma types it: shown so, the Save sends 1.5's
// big-endian float bytes in that field's place and nothing else changed;
// and a number past a single float's range ("1e39", forty nines): shown so,
// the Save is refused with words naming the field and sends nothing, never
// infinity or 0. A field that does not take either text goes as letters do.
#include "conformancerunner.h"

#include "pagehands.h"
#include "runnerparts.h"
#include "runnershared.h"

#include "mydialog.h"
#include "pagefixture.h"

#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

namespace Conformance {

namespace {

// What the user types, one case each: letters into every number field; into
// a float field, a decimal comma and a number past a single float's range.
struct Typed
{
    enum Kind { Letters, DecimalComma, PastRange, Zero };
    QString text;
    Kind kind;
    // The field's bytes a decimal comma's number goes out as.
    QByteArray bytes;
};
const QVector<Typed> typedTexts{
    {QStringLiteral("1a5"), Typed::Letters, {}},
    {QStringLiteral("abc"), Typed::Letters, {}},
    {QStringLiteral("1,5"), Typed::DecimalComma, QByteArray::fromHex("3fc00000")},
    {QStringLiteral("1e39"), Typed::PastRange, {}},
    {QString(40, QLatin1Char('9')), Typed::PastRange, {}},
    // A zero below a field's range, which a Save may make its least: shown
    // so after the Save, it goes out as that least typed by hand.
    {QStringLiteral("0"), Typed::Zero, {}},
};

// A number as a field shows one (a comma may be its decimal point).
bool numberTextValue(const QString &text, double &value)
{
    bool number = false;
    value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
    return number;
}

bool numberText(const QString &text)
{
    double value = 0;
    return numberTextValue(text, value);
}

// What the field's own validator makes of a text given whole.
QValidator::State validated(const QLineEdit *edit, const QString &text)
{
    QString copy = text;
    int at = 0;
    return edit->validator()->validate(copy, at);
}

// A field made for a float, whatever it shows as read (a number, "nan", a
// text no number): its validator takes a decimal point, and neither a
// letter nor a second point (an address's dots).
bool floatValidated(const QLineEdit *edit)
{
    return edit->validator() && validated(edit, QStringLiteral("1.5")) == QValidator::Acceptable
           && validated(edit, QStringLiteral("a")) == QValidator::Invalid
           && validated(edit, QStringLiteral("1.2.3")) == QValidator::Invalid;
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
        || qobject_cast<const QDoubleValidator *>(edit->validator()) || floatValidated(edit))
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

// A float as a field shows one: a number with a decimal point.
bool floatText(const QString &text)
{
    return numberText(text) && (text.contains(QLatin1Char('.')) || text.contains(QLatin1Char(',')));
}

// The caption the user reads beside a field: the nearest label before it in
// its line of the layout holding it, without its colon (empty: none).
QString captionOf(QWidget *field)
{
    QWidget *parent = field->parentWidget();
    if (!parent)
        return {};
    QList<QLayout *> layouts = parent->findChildren<QLayout *>();
    if (parent->layout())
        layouts.prepend(parent->layout());
    const auto labelIn = [](QLayoutItem *item) {
        auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        QString text = label && label->isVisible() ? label->text().trimmed() : QString();
        while (text.endsWith(QLatin1Char(':')))
            text.chop(1);
        return text.trimmed();
    };
    for (QLayout *layout : qAsConst(layouts)) {
        const int at = layout->indexOf(field);
        if (at < 0)
            continue;
        if (auto *form = qobject_cast<QFormLayout *>(layout)) {
            auto *label = qobject_cast<QLabel *>(form->labelForField(field));
            return label ? labelIn(form->itemAt(form->indexOf(label))) : QString();
        }
        auto *grid = qobject_cast<QGridLayout *>(layout);
        int line = 0;
        int column = 0;
        int lines = 0;
        int columns = 0;
        if (grid)
            grid->getItemPosition(at, &line, &column, &lines, &columns);
        for (int before = (grid ? column : at) - 1; before >= 0; --before) {
            const QString text = labelIn(grid ? grid->itemAtPosition(line, before) : layout->itemAt(before));
            if (!text.isEmpty())
                return text;
        }
        return {};
    }
    return {};
}

// Whether sent are the reference writes with the bytes of one field alone
// changed, to bytes.
bool onlyFieldBecame(const QList<HarnessDevice::Sent> &sent, const QList<HarnessDevice::Sent> &reference,
                     const QByteArray &bytes)
{
    if (sent.size() != reference.size())
        return false;
    int in = -1;
    int first = -1;
    int last = -1;
    for (int i = 0; i < sent.size(); ++i) {
        const HarnessDevice::Sent &one = sent.at(i);
        const HarnessDevice::Sent &was = reference.at(i);
        if (one.operation != was.operation || one.device != was.device || one.content.size() != was.content.size())
            return false;
        for (int at = 0; at < one.content.size(); ++at) {
            if (one.content.at(at) == was.content.at(at))
                continue;
            if (in >= 0 && in != i)
                return false;
            in = i;
            first = first < 0 ? at : first;
            last = at;
        }
    }
    if (in < 0)
        return false;
    for (int at = std::max(0, last - int(bytes.size()) + 1); at <= first; ++at) {
        if (sent.at(in).content.mid(at, bytes.size()) == bytes)
            return true;
    }
    return false;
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
        // The group's number fields, as the odd record shows them, and which
        // of them show a float.
        QVector<FieldKey> fields;
        QVector<bool> floats;
        {
            OpenPage probe = begin(row, Pattern::Odd, Opening::Read);
            QVERIFY(probe);
            QWidget *box = groupToEdit(probe.get(), pressed);
            QVERIFY2(box, qPrintable(pressed.group));
            for (QLineEdit *edit : box->findChildren<QLineEdit *>()) {
                if (numberField(edit)) {
                    fields << keyOf(box, edit);
                    // A float wherever the field is one, not only where the
                    // read shows a decimal point.
                    floats << (floatText(edit->text()) || floatValidated(edit));
                }
            }
        }
        // (A group without one has no place for the step.)
        if (fields.isEmpty())
            return;
        // A text typed by hand into the field over the same read, and what
        // the Save then sends (asShown false: typed, it shows otherwise).
        const auto typedByHand = [&](const FieldKey &key, const QString &typed, const QString &what,
                                     QStringList *saidTyped, bool &asShown) {
            asShown = false;
            OpenPage again = begin(row, Pattern::Odd, Opening::Read);
            QWidget *other = again ? groupToEdit(again.get(), pressed) : nullptr;
            auto *same = other ? qobject_cast<QLineEdit *>(fieldAt(other, key)) : nullptr;
            if (!same) {
                QTest::qFail(qPrintable(what + QStringLiteral(": the field is not there on the page read again")),
                             __FILE__, __LINE__);
                return QList<HarnessDevice::Sent>();
            }
            typeInto(same, typed);
            PageFixture::waitIdle(again.get());
            asShown = same->text() == typed;
            if (!asShown)
                return QList<HarnessDevice::Sent>();
            return press(again.get(), pressed, saidTyped);
        };
        // The Save's bytes against those of the same text typed by hand over
        // the same read (saying: what the field showed); false: a failure
        // was recorded and the step ends.
        const auto sentAsTypedByHand = [&](const FieldKey &key, const QString &text, const QString &what,
                                           const QStringList &sent, const QStringList &said, const QString &saying,
                                           const QString &otherwise, int &counted) {
            QStringList saidTyped;
            bool asShown = false;
            const QStringList byHand = asText(typedByHand(key, text, what, &saidTyped, asShown));
            if (QTest::currentTestFailed())
                return false;
            if (!asShown) {
                notCompared(page, step, otherwise);
                return true;
            }
            ++counted;
            if (sent == byHand)
                return true;
            QTest::qFail(qPrintable(QStringLiteral("%1: %2 and the Save sent [%3]; \"%4\" typed by hand sends [%5] "
                                                   "(said %6 | %7)")
                                        .arg(what, saying, sent.join(", "), text, byHand.join(", "),
                                             said.join(" | "), saidTyped.join(" | "))),
                         __FILE__, __LINE__);
            return false;
        };
        int compared = 0;
        int floatsCompared = 0;
        int refusals = 0;
        for (int f = 0; f < fields.size(); ++f) {
            const FieldKey &key = fields.at(f);
            for (const Typed &typed : typedTexts) {
                if (typed.kind != Typed::Letters && typed.kind != Typed::Zero && !floats.at(f))
                    continue;
                int &counted = typed.kind == Typed::Letters || typed.kind == Typed::Zero ? compared : floatsCompared;
                OpenPage shown = begin(row, Pattern::Odd, Opening::Read);
                QVERIFY(shown);
                QWidget *box = groupToEdit(shown.get(), pressed);
                auto *field = box ? qobject_cast<QLineEdit *>(fieldAt(box, key)) : nullptr;
                if (!field || !numberField(field)) {
                    notCompared(page, step, QStringLiteral("a number field is not there on the page read again"));
                    continue;
                }
                const QString was = field->text();
                const QString caption = captionOf(field);
                typeInto(field, typed.text);
                PageFixture::waitIdle(shown.get());
                const QString showing = field->text();
                const bool taken = showing == typed.text;
                QStringList said;
                const QList<HarnessDevice::Sent> wrote = press(shown.get(), pressed, &said);
                const QStringList sent = asText(wrote);
                const bool refused = sent.isEmpty() && !said.isEmpty() && !said.contains(QStringLiteral("Success!"));
                const QString what = QStringLiteral("%1, \"%2\" typed into the %3 %4 showing \"%5\"")
                                         .arg(pressed.group, typed.text, QString::fromLatin1(key.kind))
                                         .arg(key.nth)
                                         .arg(was);
                // A zero the Save made another number: what the field shows
                // once the Save went, typed by hand, sends what it sent.
                if (typed.kind == Typed::Zero) {
                    const QString after = field->text();
                    if (!taken || refused || sent.isEmpty() || after == showing || after.trimmed().isEmpty())
                        continue;
                    if (!sentAsTypedByHand(key, after, what, sent, said,
                                           QStringLiteral("the Save made it \"%1\"").arg(after),
                                           QStringLiteral("typed by hand, what the Save made of a zero shows otherwise"),
                                           counted))
                        return;
                    continue;
                }
                if (typed.kind != Typed::Letters && taken && carriesText(sent, showing)) {
                    notCompared(page, step, QStringLiteral("a text field that shows a number as read"));
                    continue;
                }
                // A number past a float's range, shown: it has no float to go
                // out as (infinity, or 0 the user did not type).
                if (typed.kind == Typed::PastRange && taken && (refused || !sent.isEmpty())) {
                    QVERIFY2(refused && said.join(QLatin1Char(' ')).contains(caption, Qt::CaseInsensitive),
                             qPrintable(QStringLiteral("%1: the Save sent [%2]; said %3: a number past a float's range "
                                                       "is refused with words naming \"%4\" and sends nothing")
                                            .arg(what, sent.join(", "), said.join(" | "), caption)));
                    ++refusals;
                    ++counted;
                    continue;
                }
                // Nor do forty nines become the field's own 0 once left. (A cap
                // that shows the field's maximum is the field's range; a pair
                // rule that gives a From its To's text, "-0.0" say, is the
                // pair's.)
                const auto becameOther = [&typed](const QString &shown) {
                    const QRegularExpression notDigit(QStringLiteral("[^0-9]"));
                    const QRegularExpression zero(QStringLiteral("^0*[.,]?0*$"));
                    return !typed.text.contains(notDigit) && !shown.isEmpty() && zero.match(shown).hasMatch();
                };
                QVERIFY2(typed.kind != Typed::PastRange || taken || refused || sent.isEmpty() || !becameOther(showing),
                         qPrintable(QStringLiteral("%1: it shows \"%2\" and the Save sent [%3]; said %4: a number past "
                                                   "a float's range is refused with words, never sent as another")
                                        .arg(what, showing, sent.join(", "), said.join(" | "))));
                QVERIFY2(typed.kind != Typed::DecimalComma || !taken || !refused,
                         qPrintable(QStringLiteral("%1: refused (said %2): a decimal comma is a decimal point")
                                        .arg(what, said.join(" | "))));
                // Nor is an exponent's e dropped, "1e39" going out as 139.
                QVERIFY2(typed.kind != Typed::PastRange || showing != QString(typed.text).remove(QLatin1Char('e'))
                             || typed.text == showing || refused || sent.isEmpty(),
                         qPrintable(QStringLiteral("%1: it shows \"%2\" and the Save sent [%3]; said %4: a number past "
                                                   "a float's range is refused with words, never sent as another")
                                        .arg(what, showing, sent.join(", "), said.join(" | "))));
                // Nor is the comma dropped, "1,5" going out as 15.
                QVERIFY2(typed.kind != Typed::DecimalComma || showing != QString(typed.text).remove(QLatin1Char(','))
                             || refused || sent.isEmpty(),
                         qPrintable(QStringLiteral("%1: it shows \"%2\" and the Save sent [%3]; said %4: a decimal comma "
                                                   "is a decimal point, never dropped")
                                        .arg(what, showing, sent.join(", "), said.join(" | "))));
                if (refused) {
                    ++refusals;
                    ++counted;
                    continue;
                }
                if (sent.isEmpty()) {
                    notCompared(page, step, QStringLiteral("the Save sends nothing after the typing (another Save's "
                                                           "field)"));
                    continue;
                }
                // A decimal comma's number, shown: its float's bytes go out in
                // the field's place, and nothing else changes from the Save
                // of the field's own text typed back.
                if (typed.kind == Typed::DecimalComma && taken) {
                    QStringList saidBack;
                    bool backAsShown = false;
                    const QList<HarnessDevice::Sent> back = typedByHand(key, was, what, &saidBack, backAsShown);
                    if (QTest::currentTestFailed())
                        return;
                    if (back.isEmpty()) {
                        notCompared(page, step, QStringLiteral("the field's own text typed back shows otherwise or sends nothing"));
                        continue;
                    }
                    ++counted;
                    QVERIFY2(onlyFieldBecame(wrote, back, typed.bytes),
                             qPrintable(QStringLiteral("%1: the Save sent [%2]; \"%3\" typed back sends [%4]: the "
                                                       "number's bytes %5 go out in the field's place alone (said %6)")
                                            .arg(what, sent.join(", "), was, asText(back).join(", "),
                                                 QString::fromLatin1(typed.bytes.toHex(' ')), said.join(" | "))));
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
                // the typed text's Save sent.
                if (!sentAsTypedByHand(key, showing, what, sent, said, QStringLiteral("it shows \"%1\"").arg(showing),
                                       QStringLiteral("typed by hand, what the field showed shows otherwise"), counted))
                    return;
            }
        }
        steps[page][QStringLiteral("letters")] += compared;
        steps[page][QStringLiteral("floats")] += floatsCompared;
        steps[page][QStringLiteral("refusals-told")] += refusals;
        pendingRecords = compared + floatsCompared;
    });
}

} // namespace Conformance
