/*
 * Declares the record layouts that the panels' General pages share, mapping bytes of a device
 * record to captions, choices, ranges and editors. Small field helpers feed the block builders,
 * and a page then adds the result with its own save job and gates. A field is later found by its
 * place in the declaration, not by its byte, so the order of field and cell calls is a contract
 * with the functions that take an index. Functions that need live widgets, such as coupleLimits
 * and addDimCheck, work only on a block already added to a page.
 */
#include "panelblocks.h"

#include "fieldeditor.h"
#include "paneloperations.h"
#include "sliderreadout.h"
#include "threadwidgetcall.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "utilities.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <memory>

namespace PanelBlocks {

QVector<Choice> delayTimes()
{
    return {{0, QObject::tr("disable")},
            {30, QObject::tr("30 seconds")},
            {60, QObject::tr("1 minute")},
            {120, QObject::tr("2 minutes")},
            {180, QObject::tr("3 minutes")}};
}

// There is no 0 choice here, so a setting that uses this list cannot be switched off from the
// page.
QVector<Choice> intervalTimes()
{
    return {{30, QObject::tr("30 seconds")},
            {60, QObject::tr("1 minute")},
            {120, QObject::tr("2 minutes")},
            {180, QObject::tr("3 minutes")}};
}

QVector<Choice> backlightTimes()
{
    return {{0, QObject::tr("disable")},
            {30, QObject::tr("30 seconds")},
            {60, QObject::tr("1 minute")},
            {180, QObject::tr("3 minutes")}};
}

QVector<Choice> whiteOrangeShowing()
{
    return {{1, QObject::tr("On White/Off Null")},
            {3, QObject::tr("On Orange/Off White")},
            {4, QObject::tr("On White/Off Orange")},
            {5, QObject::tr("On Null/Off White")}};
}

QVector<Choice> orangeShowing()
{
    return {{1, QObject::tr("On White/Off Null")},
            {2, QObject::tr("On Orange/Off Null")},
            {3, QObject::tr("On Orange/Off White")}};
}

QVector<Choice> keypadShowing()
{
    return {{1, QObject::tr("On Blue/Off Null")},
            {2, QObject::tr("On Orange/Off Null")},
            {3, QObject::tr("On Orange/Off Blue")}};
}

QVector<Choice> whiteBlueShowing()
{
    return {{0, QObject::tr("On White/Off Blue")},
            {1, QObject::tr("On White/Off Null")},
            {2, QObject::tr("On Blue/Off White")},
            {3, QObject::tr("On Blue/Off Null")}};
}

namespace {

Field delay(int offset)
{
    return Field::u8(offset).choices(delayTimes());
}

Field interval(int offset)
{
    return Field::u8(offset).choices(intervalTimes());
}

// The 0 to 100 range belongs to the editor; the byte itself could carry up to 255.
Field percent(int offset)
{
    return Field::u8(offset).range(0, 100);
}

Field touchType(int offset)
{
    return Field::u8(offset).choices({{2, QStringLiteral("GT9137")}, {3, QStringLiteral("GT911")}});
}

// The luminance layouts all start here and share one pair of operations. They differ only in the
// bytes they cover, their length and their gates. backlight bears the same title but has
// operations of its own.
Block luminance(int saveJob)
{
    return Block(QObject::tr("LED Luminance Setting"), PanelOps::readLuminance, PanelOps::writeLuminance, saveJob);
}

// These are only marked for translation here and are translated in chosen, when a block is built.
// A tr call at this point would run during static initialisation, before a translator can be
// installed. The "QObject" context must match the QObject::tr used there.
const char *const lockDelayMissing = QT_TRANSLATE_NOOP("QObject", "Please select lock screen delay time!");
const char *const reduceTimeMissing = QT_TRANSLATE_NOOP("QObject", "Please select led brightness reduce time!");
const char *const typeMissing = QT_TRANSLATE_NOOP("QObject", "Please select type!");
const char *const displayMissing = QT_TRANSLATE_NOOP("QObject", "Please select display turn off time!");
const char *const dimMissing = QT_TRANSLATE_NOOP("QObject", "Please select dim led after time!");

// Makes a field one that must be filled in, with the message to give when it is not. missing has
// to be one of the marked strings above, or the lookup finds no translation.
Field chosen(Field field, const char *missing)
{
    return std::move(field.required(QObject::tr(missing)));
}

// Shared body of touchLuminance and touchLuminanceChosen, so that the two cannot drift apart in
// layout. The manual lock is field 1, which GeneralTemplate35 relabels, and the chip is field 4,
// whose list GeneralTemplate36 changes.
Block touchRecord(int saveJob, const QVector<Choice> &chips, Gate chipGate, bool mustChoose)
{
    // The requirement is put on the lock delay, the reduce time and the chip only. The flag and
    // the brightness have no unchosen state to ask about.
    auto pick = [mustChoose](Field field, const char *missing) {
        return mustChoose ? chosen(std::move(field), missing) : field;
    };
    return std::move(luminance(saveJob)
        .field(QObject::tr("Lock Screen Delay Time:"), pick(delay(0), lockDelayMissing))
        .field(QObject::tr("Enable Manual Lock"), Field::flag(1))
        .field(QObject::tr("LED Brightness Reduce Time:"), pick(delay(2), reduceTimeMissing))
        .field(QObject::tr("LED Brightness:"), percent(3))
        .field(QObject::tr("Type:"), pick(Field::u8(4).choices(chips).gate(std::move(chipGate)), typeMissing)));
}

// Shared body of limitLuminance and limitLuminanceChosen. The declaration order makes the high
// limit (byte 7) field 0, the low limit (byte 8) field 1 and the dim time (byte 4) field 2.
// Callers of coupleLimits therefore pass 1 for the low index and 0 for the high one, although the
// low limit stands in the upper row.
Block limitRecord(int saveJob, bool mustChoose)
{
    // The high limit is shown first, so the low one is held below it.
    // The save sends ten bytes; the panels reply with all ten, the sensor
    // panel that must choose its dim time with nine.
    return std::move(luminance(saveJob)
        .uncoveredAsZero()
        .length(10)
        .atLeast(mustChoose ? 9 : 10)
        .caption(0, 0, QObject::tr("LED-Low-Limit:"))
        .caption(1, 0, QObject::tr("LED-High-Limit:"))
        .caption(2, 0, QObject::tr("Dim LED After:"))
        .cell(1, 1, percent(7).shownAs(EditorKind::Slider))
        .cell(0, 1, percent(8).shownAs(EditorKind::Slider))
        .cell(2, 1, mustChoose ? chosen(delay(4), dimMissing) : delay(4)));
}

// Moves the block's Save to the right of column.
void saveAfter(Block &block, int column)
{
    // The button is taken out of the layout first, since adding it again would otherwise leave two
    // entries for one widget. The block must already have its grid.
    QGridLayout *grid = block.grid();
    grid->removeWidget(block.saveButton());
    grid->addWidget(block.saveButton(), 0, column + 1, Qt::AlignRight);
}

} // namespace

// One byte holds the scheme, and methods decides which values are on offer. The same number can
// name different schemes: 3 is "On Orange/Off White" in one list and "On Blue/Off Null" in
// another, so a page has to pass the list of its own panel.
Block showingMethod(int saveJob, const QVector<Choice> &methods)
{
    return std::move(Block(QObject::tr("LED Showing Method"), PanelOps::readShowingMethod, PanelOps::writeShowingMethod,
                 saveJob)
        .field(QString(), Field::u8(0).choices(methods).shownAs(EditorKind::Radio)));
}

// Here each field's index equals its byte, 0 to 6. nameBrightness relies on the minimum being
// field 3. displayGate guards both byte 5 and byte 6, so the turn-off time and the maximum come
// and go together.
Block fullLuminance(int saveJob, Gate typeGate, Gate displayGate)
{
    return std::move(luminance(saveJob)
        .field(QObject::tr("Lock Screen Delay Time:"), chosen(delay(0), lockDelayMissing))
        .field(QObject::tr("Enable Manual Lock"), Field::flag(1))
        .field(QObject::tr("LED Brightness Reduce Time:"), chosen(delay(2), reduceTimeMissing))
        .field(QObject::tr("LED Brightness Min:"), percent(3))
        .field(QObject::tr("Type:"), chosen(touchType(4).gate(typeGate), typeMissing))
        .field(QObject::tr("Display Turn Off Time:"), chosen(interval(5).gate(displayGate), displayMissing))
        .field(QObject::tr("LED Brightness Max:"), percent(6).gate(displayGate)));
}

// Field order and byte order part here: the maximum (byte 6) is declared before the turn-off time
// (byte 5), because the declaration sets the order on screen. An index into this block is
// therefore not a byte offset.
Block displayLuminance(int saveJob)
{
    return std::move(luminance(saveJob)
        .uncoveredAsZero()
        .length(7)
        .field(QObject::tr("Lock Screen Delay Time:"), delay(0))
        .field(QObject::tr("LED Brightness Reduce Time:"), delay(2))
        .field(QObject::tr("LED Brightness Min:"), percent(3))
        .field(QObject::tr("LED Brightness Max:"), percent(6))
        .field(QObject::tr("LCD/OLED Turn Off Time:"), interval(5)));
}

// Bytes 0 to 6 are laid out as in fullLuminance, but with no gates on them and no field that must
// be chosen. The default page adds byte 7 behind its gate. GeneralTemplate54 hides fields 0, 1 and
// 4 by index, so these must stay the lock delay, the manual lock and the type.
Block defaultPageLuminance(int saveJob, Gate defaultPageGate)
{
    return std::move(luminance(saveJob)
        .field(QObject::tr("Lock Screen Delay Time:"), delay(0))
        .field(QObject::tr("Enable Manual Lock"), Field::flag(1))
        .field(QObject::tr("LED Brightness Reduce Time:"), delay(2))
        .field(QObject::tr("LED Brightness Min:"), percent(3))
        .field(QObject::tr("Type:"), touchType(4))
        .field(QObject::tr("LCD/OLED Turn Off Time:"), interval(5))
        .field(QObject::tr("LED Brightness Max:"), percent(6))
        .field(QObject::tr("LCD Default Page:"), Field::u8(7)
                                                   .choices({{0, QObject::tr("Light Page 1")},
                                                             {1, QObject::tr("Light Page 2")},
                                                             {2, QObject::tr("Motor")},
                                                             {3, QObject::tr("AC")},
                                                             {4, QObject::tr("Floor Heat")},
                                                             {5, QObject::tr("Mood")},
                                                             {6, QObject::tr("Security")}})
                                                   .gate(defaultPageGate)));
}

// The length of 5 is given because the one field covers byte 0 only, and the record is longer than
// that.
Block lockDelayLuminance(int saveJob)
{
    return std::move(luminance(saveJob).length(5).field(QObject::tr("Lock Screen Delay Time:"), delay(0)));
}

// Bytes 2 and 3 become fields 0 and 1. The range caption goes in row 1, column 2, beside the
// brightness.
Block reduceTimeLuminance(int saveJob)
{
    return std::move(luminance(saveJob)
        .length(5)
        .field(QObject::tr("LED Brightness Reduce Time:"), delay(2))
        .field(QObject::tr("LED Brightness:"), percent(3))
        .caption(1, 2, QStringLiteral("(0~100)")));
}

Block touchLuminance(int saveJob, const QVector<Choice> &chips, Gate chipGate)
{
    return touchRecord(saveJob, chips, std::move(chipGate), false);
}

Block touchLuminanceChosen(int saveJob, const QVector<Choice> &chips, Gate chipGate)
{
    return touchRecord(saveJob, chips, std::move(chipGate), true);
}

Block limitLuminance(int saveJob)
{
    return limitRecord(saveJob, false);
}

Block limitLuminanceChosen(int saveJob)
{
    return limitRecord(saveJob, true);
}

// The gate is on the whole block, not on a field, so a panel without the setting has no such block
// at all.
Block backlight(int saveJob, Gate present)
{
    return std::move(Block(QObject::tr("LED Luminance Setting"), PanelOps::readBacklight, PanelOps::writeBacklight, saveJob)
        .field(QObject::tr("Turn Off Backlight If No In Use:"), Field::u8(0).choices(backlightTimes()))
        .gate(std::move(present)));
}

Block dimming(int saveJob, Gate present)
{
    return std::move(dimmingWith(PanelOps::readDimming, PanelOps::writeDimming, saveJob).gate(std::move(present)));
}

// The operations are arguments so that a device with the same two bytes under other commands can
// reuse the layout. The speed runs backwards, 1 being the fastest, which is why a caption says so
// in its row.
Block dimmingWith(BusOperation read, BusOperation write, int saveJob)
{
    return std::move(Block(QObject::tr("Dimming Setting"), std::move(read), std::move(write), saveJob)
        .field(QObject::tr("Percent Single Click:"), percent(0))
        .field(QObject::tr("Long Press Dimming Speed:"), Field::u8(1).range(1, 10))
        .caption(1, 2, QObject::tr("(1 is the fastest,10 is slowest)")));
}

// Bytes and rows cross here: byte 1 is the high limit in row 2, byte 2 the low limit in row 1. By
// declaration the high limit is field 1, the low one field 2, and R, G and B are fields 3 to 5.
// GeneralTemplate31 uses these indexes for coupleLimits and for its colour row. The colour parts
// have no range set.
Block backLight(int saveJob)
{
    return std::move(Block(QObject::tr("Back Light Setting"), PanelOps::readBackLight, PanelOps::writeBackLight, saveJob)
        .caption(0, 0, QObject::tr("Dim Back Light After:"))
        .caption(1, 0, QObject::tr("Back Light Low Limit:"))
        .caption(2, 0, QObject::tr("Back Light High Limit:"))
        .caption(3, 0, QObject::tr("Back Light Color:"))
        .caption(4, 0, QObject::tr("R:"))
        .caption(4, 2, QObject::tr("G:"))
        .caption(4, 4, QObject::tr("B:"))
        .cell(0, 1, delay(0))
        .cell(2, 1, percent(1).shownAs(EditorKind::Slider))
        .cell(1, 1, percent(2).shownAs(EditorKind::Slider))
        .cell(4, 1, Field::u8(3))
        .cell(4, 3, Field::u8(4))
        .cell(4, 5, Field::u8(5)));
}

Block indicatorIntensity(int saveJob)
{
    Block block(QObject::tr("Indicator Intensity"), PanelOps::readIndicatorIntensity, PanelOps::writeIndicatorIntensity,
                saveJob);
    block.caption(0, 0, QObject::tr("LED Color"))
        .caption(0, 1, QObject::tr("MIN"), Qt::AlignCenter)
        .caption(0, 2, QObject::tr("MAX"), Qt::AlignCenter);
    const QString colours[] = {QObject::tr("White"), QObject::tr("Orange"), QObject::tr("Blue")};
    // The MAX of the three colours, then their MIN, then the dim time.
    for (int colour = 0; colour < 3; ++colour) {
        // Each colour adds its MIN and then its MAX, so colour n has fields 2n and 2n + 1. Blue,
        // for example, is colour 2: its MIN is field 4 from byte 5, its MAX field 5 from byte 2.
        // intensityValid counts on this order.
        block.caption(1 + colour, 0, colours[colour])
            .cell(1 + colour, 1, percent(3 + colour))
            .cell(1 + colour, 2, percent(colour));
    }
    // The three colours take six fields, so the dim time is field 6 as well as byte 6, and
    // addDimCheck uses the number in both senses. 180 seconds still fits in one unsigned byte.
    return std::move(block.cell(4, 1, Field::u8(6).range(0, 180)));
}

// Field 3 is the minimum in fullLuminance. Both texts are set, so the label also changes back when
// the page moves to a device of the other kind. A missing label is passed over.
void nameBrightness(Block &fullLuminance, bool hasMaximum)
{
    if (auto *label = qobject_cast<QLabel *>(fullLuminance.label(3)))
        label->setText(hasMaximum ? QObject::tr("LED Brightness Min:") : QObject::tr("LED Brightness:"));
}

// Ties two sliders together in three ways: a read places the low one, a user's move is held in
// order, and a value read beyond the slider is kept until the user touches a limit. Call it once,
// after the block is added, because it takes the sliders and the grid from there.
void coupleLimits(Block &block, int lowIndex, int highIndex, int lowCap)
{
    auto *low = block.widgetAs<QSlider>(lowIndex);
    auto *high = block.widgetAs<QSlider>(highIndex);
    QGridLayout *grid = block.grid();
    int column = 0;
    // A read's low limit above its high one or its cap is a value the
    // sliders cannot show: its slider stands where the rule lets it, at the
    // high one or the cap, while its label (told below, after this) says it
    // as read and it goes as read until the user touches the limits.
    const auto placeLow = [low, high, lowCap, field = block.fieldAt(lowIndex)](const QByteArray &record) {
        // A record that does not yield the low limit leaves the slider where it is.
        const QVariant read = field.decode(record);
        if (!read.isValid())
            return;
        ThreadWidgetCall::post(low, [low, high, lowCap, read = read.toInt()] {
            // The high slider is looked at inside the posted call, not when it is posted. With the
            // cap at 50, a low limit read as 70 beside a high one of 90 is shown at 50; with the
            // cap at 100, a low of 80 beside a high of 60 is shown at 60.
            const int shown = qMin(read, qMin(high->value(), lowCap));
            if (low->value() != shown)
                low->setValue(shown);
        });
    };
    block.onShown(placeLow);
    block.onHeld(placeLow);
    SliderReadout *lowReadout = nullptr;
    for (int index : {lowIndex, highIndex}) {
        QSlider *slider = block.widgetAs<QSlider>(index);
        int row = 0, rowSpan = 0, columnSpan = 0;
        // column is kept after the loop: with the sliders in column 1 the value labels go in
        // column 2, and Save ends up in column 3.
        grid->getItemPosition(grid->indexOf(slider), &row, &column, &rowSpan, &columnSpan);
        auto *value = new ThreadLabel(QStringLiteral("0"), block.group());
        value->QLabel::setPalette(textPaletteForBackground(block.group()->palette().color(QPalette::Base), 0));
        grid->addWidget(value, row, column + 1);
        // The label tells what goes back: a byte read past the slider as it
        // came, until the user touches the slider.
        auto *readout = new SliderReadout(slider, value, [](int shown) { return QString::number(shown); });
        if (slider == low)
            lowReadout = readout;
        const auto tell = [readout, field = block.fieldAt(index)](const QByteArray &record) {
            readout->tellRead(field.decode(record).toInt());
        };
        // tell is registered after placeLow, so the label is told the value as read, not the one
        // the slider was moved to.
        block.onShown(tell);
        // A page's correction written back after the read is what then goes.
        block.onHeld(tell);
        // The low limit's slider stands at most at its cap; a read's fill
        // is placed once the whole record has landed (placeLow), a move of
        // the user's (its mark grown) is kept in order.
        auto seen = std::make_shared<quint64>(UserMark::serial(slider));
        QObject::connect(slider, &QSlider::valueChanged, value, [low, high, slider, lowCap, seen](int moved) {
            const quint64 mark = UserMark::serial(slider);
            const bool users = mark > *seen;
            *seen = mark;
            // A user's move of the low slider to 70 while the high one stands at 60 ends at 60. A
            // user's move of the high slider to 40 while the low one stands at 50 ends at 50. A
            // change that is not the user's is held to the low cap only, since the other slider
            // may not have its value yet.
            int shown = moved;
            if (slider == low)
                shown = qMin(users ? qMin(moved, high->value()) : moved, lowCap);
            else if (users && low->value() > moved)
                shown = low->value();
            // This sends valueChanged again from inside the handler. seen was updated before, so
            // the nested call no longer counts as the user's, finds nothing to correct and ends
            // there.
            if (shown != moved)
                slider->setValue(shown);
        });
    }
    // The high one touched (a move, or a key or wheel turn at its end) may
    // pass below a low one going as read above its slider: from then on the
    // low one goes as its slider shows, which the high one never passes.
    // The low one touched stands at most at the high one's slider, so never
    // above the high one going as read.
    UserMark::afterAction(high, low, [low, high, lowReadout] {
        // Nothing is done if the user has not touched the high limit, or if the low one is already
        // marked as touched.
        if (!UserMark::isMarkedFor(high) || UserMark::isMarkedFor(low))
            return;
        UserMark::markFor(low);
        lowReadout->follow();
    });
    saveAfter(block, column + 1);
}

// Made for indicatorIntensity: the box takes row 4, column 0, which that layout leaves free beside
// the seconds. The box is not part of the record; it stands for whether byte 6 is other than 0.
ThreadCheckBox *addDimCheck(Block &block)
{
    auto *seconds = block.widgetAs<QLineEdit>(6);
    auto *dim = new ThreadCheckBox(QObject::tr("Dim All LED After"), block.group());
    block.grid()->addWidget(dim, 4, 0);
    seconds->setEnabled(false);
    // toggled also fires when the code sets the box, so the field's state follows a read as well
    // as a click. clicked, used below, comes from the user alone.
    QObject::connect(dim, &QCheckBox::toggled, seconds, [seconds](bool checked) {
        seconds->setEnabled(checked);
        if (!checked)
            seconds->setText(QStringLiteral("0"));
    });
    // Unticked by the user, the time's 0 is the user's.
    QObject::connect(dim, &QCheckBox::clicked, seconds, [seconds](bool checked) {
        if (!checked)
            UserMark::mark(seconds);
    });
    // The size is checked first, because a short record has no byte 6. Comparing with 0 holds for
    // large times too: 180 may be negative as a char, yet it is not 0.
    block.onShown([dim](const QByteArray &record) { dim->setChecked(record.size() > 6 && record.at(6) != 0); });
    block.onCleared([dim, seconds] {
        // Part of the block's emptying: the time it empties is the read's.
        const FieldEditor::ReadFill fill;
        // The box goes first: unticking it writes "0" into the field, and the clear that follows
        // then leaves it empty.
        dim->setChecked(false);
        seconds->clear();
    });
    return dim;
}

// Reads the editors as they stand now. A MIN equal to its MAX passes; white with MIN 20 and MAX 10
// fails. An empty value counts as 0 through toInt.
bool intensityValid(const Block &block)
{
    for (int colour = 0; colour < 3; ++colour) {
        const FieldEditor *minimum = block.editor(2 * colour);
        const FieldEditor *maximum = block.editor(2 * colour + 1);
        if (maximum->value().toInt() < minimum->value().toInt())
            return false;
    }
    return true;
}

} // namespace PanelBlocks
