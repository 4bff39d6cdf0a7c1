/*
 * Implements the noise and air quality conditions of a logic block, and the status lines that show
 * live readings as a number or a level. Each item moves its data through a small array of ints:
 * takeOwn fills it from the widgets and encodeOwn writes it to the record, while decodeOwn and
 * showOwn go the other way. The index of a value must therefore mean the same in all four and in
 * editsValue. The widgets exist only after buildOwn, which has to run before anything that shows,
 * takes, resets or enables them. The status lines are closures that read a reply at offsets fixed
 * when they are made.
 */
#include "logicreadingitems.h"

#include "logicfields.h"
#include "threadwidgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LogicPage", text);
}

void putNumber(QByteArray &record, int offset, int value, bool word)
{
    if (word)
        LogicRecord::putWord(record, offset, value);
    else
        LogicRecord::putByte(record, offset, value);
}

int numberAt(const QByteArray &record, int offset, bool word)
{
    return word ? LogicRecord::wordAt(record, offset) : LogicRecord::byteAt(record, offset);
}

// Three values in a fixed order: from, to and time. The two levels are bytes or words as the
// device's record has them; the time is a byte in both layouts.
class NoiseItem : public LogicItem
{
public:
    NoiseItem(quint16 bit, int fromOffset, int toOffset, int timeOffset, bool words)
        : LogicItem(Kind::Plain, bit, 3, tr("The noise has been changed!"))
        , at{fromOffset, toOffset, timeOffset}
        , wide(words)
    {
        checkText = tr("Noise");
    }

protected:
    void encodeOwn(const int *values, QByteArray &record) const override
    {
        putNumber(record, at[0], values[0], wide);
        putNumber(record, at[1], values[1], wide);
        LogicRecord::putByte(record, at[2], values[2]);
    }
    void decodeOwn(const QByteArray &record, int *values) const override
    {
        values[0] = numberAt(record, at[0], wide);
        values[1] = numberAt(record, at[1], wide);
        values[2] = LogicRecord::byteAt(record, at[2]);
    }
    void buildOwn(QGridLayout *grid) override
    {
        // The reference to the pointer makes the assignment land in edits; a plain copy would
        // leave the array null.
        for (ThreadLineEdit *&edit : edits)
            edit = new ThreadLineEdit(page);
        auto *hint = new QLabel(QStringLiteral("(0~40s)"), page);
        LogicFields::contrast(hint);
        int column = 1;
        for (QWidget *widget : std::initializer_list<QWidget *>{
                 edits[0], new QLabel(tr("To"), page), edits[1], new QLabel(QStringLiteral("(dBA)"), page),
                 new QLabel(tr("Time:"), page), edits[2], hint})
            grid->addWidget(widget, 0, column++);
        // The limit is 255 in the word layout too, so a level typed within it leaves the high byte
        // 0.
        LogicFields::keepWithin(edits[0], 0, 255);
        LogicFields::keepWithin(edits[1], 0, 255);
        LogicFields::keepOrdered(edits[0], edits[1]);
        LogicFields::keepWithin(edits[2], 0, 40);
        for (int i = 0; i < 3; ++i)
            editsValue(i, {edits[i]});
    }
    void showOwn(const int *values) override
    {
        for (int i = 0; i < 3; ++i)
            edits[i]->setText(QString::number(values[i]));
    }
    void takeOwn(int *values) const override
    {
        // toInt gives 0 for an empty field, so after resetOwn this takes three zeros.
        for (int i = 0; i < 3; ++i)
            values[i] = edits[i]->text().toInt();
    }
    void resetOwn() override
    {
        for (ThreadLineEdit *edit : edits)
            edit->setText(QString());
    }
    void enableOwn(bool enabled, bool) override
    {
        for (ThreadLineEdit *edit : edits)
            edit->setEnabled(enabled);
    }

private:
    int at[3];
    bool wide;
    ThreadLineEdit *edits[3] = {};
};

// One condition with two editors for the same bytes, levels or numbers, chosen by usesNumbers each
// time it is needed. That function must be set, since it is called without a check.
class AirQualityItem : public LogicItem
{
public:
    AirQualityItem(const QString &text, quint16 bit, int fromOffset, int toOffset, int max, const QString &unit,
                   const QString &changedText, std::function<bool()> numberForm)
        : LogicItem(Kind::Plain, bit, 5, changedText)
        , at{fromOffset, toOffset}
        , highest(max)
        , unitText(unit)
        , usesNumbers(std::move(numberForm))
    {
        checkText = text;
    }

    void firmwareChanged() override
    {
        // Only visibility changes here. The hidden form already holds matching content, because
        // the handlers in buildOwn keep it in step.
        const bool numbers = usesNumbers();
        for (int i = 0; i < 2; ++i) {
            levels[i]->setVisible(!numbers);
            numberEdits[i]->setVisible(numbers);
        }
        unitLabel->setVisible(numbers);
    }

protected:
    static constexpr int levelCount = 5;

    // values: the form (1 numbers, 0 levels), both level indexes, both numbers.
    void encodeOwn(const int *values, QByteArray &record) const override
    {
        for (int i = 0; i < 2; ++i) {
            // The -1 that decodeOwn leaves as the form also counts as true, so decoded values go
            // back as the words they were read from, whichever form the page shows.
            if (values[0])
                LogicRecord::putWord(record, at[i], values[3 + i]);
            else
                LogicRecord::putWord(record, at[i], LogicRecord::wrapped(quint32(values[1 + i]) + 1u));
        }
    }
    // Both forms from the same bytes: the page shows the one its firmware uses.
    void decodeOwn(const QByteArray &record, int *values) const override
    {
        values[0] = -1;
        for (int i = 0; i < 2; ++i) {
            // The level is the low byte of the word, hence the + 1. A word of 0x0103 gives code 3,
            // level index 2 (Low Risk), and the number 259.
            const int code = LogicRecord::byteAt(record, at[i] + 1);
            // A code is its level's index + 1 (one no level names too).
            values[1 + i] = code - 1;
            values[3 + i] = LogicRecord::wordAt(record, at[i]);
        }
    }
    void buildOwn(QGridLayout *grid) override
    {
        // The order is part of the record format: a level's index + 1 is what goes out, so moving
        // a text changes what saved conditions mean.
        const QStringList texts{tr("Excellent"), tr("Normal"), tr("Low Risk"), tr("Medium Risk"), tr("High Risk")};
        for (int i = 0; i < 2; ++i) {
            levels[i] = new ThreadComboBox(page);
            levels[i]->addItems(texts);
            numberEdits[i] = new ThreadLineEdit(page);
            LogicFields::keepWithin(numberEdits[i], 0, highest);
            // Both forms share a cell; the level form shows until the firmware says otherwise.
            grid->addWidget(levels[i], 0, 1 + 2 * i);
            grid->addWidget(numberEdits[i], 0, 1 + 2 * i);
            numberEdits[i]->setVisible(false);
        }
        LogicFields::keepOrdered(numberEdits[0], numberEdits[1]);
        for (int i = 0; i < 2; ++i) {
            editsValue(1 + i, {levels[i]});
            editsValue(3 + i, {numberEdits[i]});
            // Both forms show the same bytes: the one not in use follows what
            // the other one puts there, as a read of what goes would show it.
            ThreadComboBox *level = levels[i];
            ThreadLineEdit *edit = numberEdits[i];
            // The handlers cannot chase each other: this one works only in the number form and the
            // one below only in the level form, so the change each makes is ignored by the other.
            // Both use this item, which must be alive whenever the widgets can signal.
            QObject::connect(edit, &QLineEdit::textChanged, edit, [this, level](const QString &text) {
                if (showing || !usesNumbers())
                    return;
                // Just the low byte names a level, as in decodeOwn: 300 gives code 44, index 43,
                // which is none of the five.
                const int code = text.toInt() & 0xFF;
                LogicChoice::show(level, code - 1, code);
            });
            QObject::connect(level, QOverload<int>::of(&QComboBox::currentIndexChanged), level,
                             [this, edit](int index) {
                                 if (!showing && index >= 0 && !usesNumbers())
                                     edit->setText(QString::number(index + 1));
                             });
        }
        grid->addWidget(new QLabel(tr("To"), page), 0, 2);
        unitLabel = new QLabel(unitText, page);
        unitLabel->setVisible(false);
        grid->addWidget(unitLabel, 0, 4);
        grid->setColumnStretch(5, 1);
    }
    void showOwn(const int *values) override
    {
        // Setting a text or an index from code emits the change signals too. The mark keeps the
        // handlers from deriving one form from the other while both are filled from values.
        showing = true;
        for (int i = 0; i < 2; ++i) {
            LogicChoice::show(levels[i], values[1 + i], values[1 + i] + 1);
            // A negative number stands for a form that was not taken, as takeOwn leaves it, and
            // shows as an empty field.
            numberEdits[i]->setText(values[3 + i] < 0 ? QString() : QString::number(values[3 + i]));
        }
        showing = false;
    }
    // Only the form shown counts; the other one's values are -1.
    void takeOwn(int *values) const override
    {
        // Asked once, so that all five values belong to the same form. Numbers 10 to 200 give 1,
        // -1, -1, 10, 200; an empty number field counts as 0.
        const bool numbers = usesNumbers();
        values[0] = numbers ? 1 : 0;
        for (int i = 0; i < 2; ++i) {
            values[1 + i] = numbers ? -1 : LogicChoice::take(levels[i]);
            values[3 + i] = numbers ? numberEdits[i]->text().toInt() : -1;
        }
    }
    void resetOwn() override
    {
        // Without the mark, emptying a number in the number form would put code 0 into the level
        // box just cleared.
        showing = true;
        for (int i = 0; i < 2; ++i) {
            LogicChoice::clear(levels[i]);
            numberEdits[i]->setText(QString());
        }
        showing = false;
    }
    void enableOwn(bool enabled, bool) override
    {
        // The hidden form is switched as well, so it is in the right state if firmwareChanged
        // brings it up.
        for (int i = 0; i < 2; ++i) {
            levels[i]->setEnabled(enabled);
            numberEdits[i]->setEnabled(enabled);
        }
    }

private:
    int at[2];
    int highest;
    QString unitText;
    std::function<bool()> usesNumbers;
    ThreadComboBox *levels[2] = {};
    ThreadLineEdit *numberEdits[2] = {};
    QLabel *unitLabel = nullptr;
    // While a read or a clear fills both forms.
    bool showing = false;
};

} // namespace

namespace LogicItems {

std::unique_ptr<LogicItem> noise(quint16 bit, int fromOffset, int toOffset, int timeOffset, bool words)
{
    return std::make_unique<NoiseItem>(bit, fromOffset, toOffset, timeOffset, words);
}

std::unique_ptr<LogicItem> airQuality(const QString &text, quint16 bit, int fromOffset, int toOffset, int max,
                                      const QString &unit, const QString &changedText,
                                      std::function<bool()> numberForm)
{
    return std::make_unique<AirQualityItem>(text, bit, fromOffset, toOffset, max, unit, changedText,
                                            std::move(numberForm));
}

} // namespace LogicItems

namespace LogicStatus {

LogicStatusLine number(const char *format, int offset, bool word)
{
    // The closure copies the pointer and not the text, so format must outlive the line, as a
    // string literal does.
    return [=](const QByteArray &reply, const LogicBaseline &) {
        return QString::fromUtf8(format).arg(numberAt(reply, offset, word));
    };
}

LogicStatusLine airQuality(const char *name, const char *unit, int numberOffset, bool wordNumber, int levelOffset,
                           std::function<bool()> numberForm, std::function<bool()> offered)
{
    // name and unit are held as pointers as well and must stay valid. numberForm has to be set,
    // but offered may be empty, and then the reading counts as offered.
    return [=](const QByteArray &reply, const LogicBaseline &) {
        const QString prefix = QLatin1String(name) + QLatin1Char(':');
        // Comes before the form is asked for, so a reading that is not offered shows dashes in
        // both forms.
        if (offered && !offered())
            return tr(qPrintable(prefix + QStringLiteral("---")));
        if (numberForm())
            return prefix + QString::number(numberAt(reply, numberOffset, wordNumber)) + QLatin1String(unit);
        static const char *const levels[] = {"Not Ready", "Excellent", "Normal", "Low Risk", "Medium Risk",
                                             "High Risk"};
        const int level = LogicRecord::byteAt(reply, levelOffset);
        // The code indexes the list directly, since Not Ready takes place 0: 2 reads Normal,
        // matching what encodeOwn writes for that level. Codes above 5 show question marks and
        // never reach the array. Name and level are looked up together as one text.
        return tr(qPrintable(prefix + QLatin1String(level <= 5 ? levels[level] : "???")));
    };
}

} // namespace LogicStatus
