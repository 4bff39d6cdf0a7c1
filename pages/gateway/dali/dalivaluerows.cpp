/*
 * Builds the rows of tick box, slider and value text for a level, a colour temperature or an RGBW
 * colour, and converts between their widgets and the values on the wire. A show method keeps the
 * value it was given in raw; toggled, moved and picked mark the row as touched. The methods that
 * give the value to send return raw while the row is untouched and compute from the widgets
 * afterwards, so clamping and rounding in the display do not alter a value nobody edited. Calls
 * qualified with QSlider, QLineEdit or QCheckBox act on the widget directly and therefore belong
 * on the GUI thread.
 */
#include "dalivaluerows.h"

#include "daliops.h"
#include "globals.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QGridLayout>
#include <QLabel>

const QString DaliRows::mask = QStringLiteral("MASK");

ThreadSlider *DaliRows::rowSlider(QWidget *parent)
{
    auto *slider = new ThreadSlider(parent);
    slider->setOrientation(Qt::Horizontal);
    slider->QSlider::setRange(0, 100);
    slider->setSingleStep(1);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setTickInterval(10);
    slider->setFocusPolicy(Qt::StrongFocus);
    // The slider starts disabled, matching an unticked box; ticking the box or showing a value
    // enables it.
    slider->QSlider::setEnabled(false);
    return slider;
}

namespace {

ThreadLineEdit *valueEdit(QWidget *parent)
{
    auto *edit = new ThreadLineEdit(parent);
    edit->setEnabled(false);
    edit->setMaximumWidth(50);
    edit->QLineEdit::setPalette(textPaletteForBackground(parent->palette().color(QPalette::Base), 1));
    return edit;
}

ThreadCheckBox *rowBox(QWidget *parent, const QString &text)
{
    auto *box = new ThreadCheckBox(parent);
    box->QCheckBox::setText(text);
    return box;
}

// Rounds to the nearest hundred, with 50 going up: 2738 becomes 2700 and 2750 becomes 2800.
int roundHundred(int kelvin)
{
    if (kelvin % 100 == 0)
        return kelvin;
    return (kelvin / 100 + (kelvin % 100 > 49 ? 1 : 0)) * 100;
}

} // namespace

void DaliRows::Row::clearState()
{
    box->QCheckBox::setChecked(false);
    box->QCheckBox::setEnabled(true);
    // The slider goes to 0 before the text and touched are set. A change of its value can lead to
    // moved, which writes a number into the edit and sets touched, so both have to be put right
    // afterwards.
    slider->QSlider::setValue(0);
    slider->QSlider::setEnabled(false);
    edit->QLineEdit::setText(mask);
    touched = false;
}

// Unlike clearState this leaves touched and the enabled state of the box alone, so the user can
// still tick it.
void DaliRows::Row::showMask()
{
    box->setChecked(false);
    slider->setValue(0);
    edit->setText(mask);
    slider->setEnabled(false);
}

void DaliRows::NumberRow::build(QWidget *parent, QGridLayout *grid, int row, int column, const QString &title,
                                const QString &unit)
{
    box = rowBox(parent, title);
    slider = rowSlider(parent);
    edit = valueEdit(parent);
    grid->addWidget(box, row, column);
    grid->addWidget(slider, row, column + 1);
    grid->addWidget(edit, row, column + 2);
    grid->addWidget(new QLabel(unit, parent), row, column + 3);
}

// Returns true when the value is the marker for nothing set; the row then shows the mask and the
// caller has nothing more to show. The marker is still kept in raw, so an untouched row sends it
// back.
bool DaliRows::NumberRow::takeRaw(int value, int none)
{
    raw = value;
    if (value != none)
        return false;
    showMask();
    remembered = 0;
    return true;
}

void DaliRows::NumberRow::clear()
{
    clearState();
    // A raw of -1 stands for nothing read. The getters test for raw >= 0, so from here on they go
    // by the widgets.
    raw = -1;
    remembered = 0;
}

// The box is disabled as well, so the user cannot tick the row back on. raw is not changed here.
void DaliRows::Row::makeUnavailable()
{
    box->setChecked(false);
    box->setEnabled(false);
    slider->setValue(0);
    slider->setEnabled(false);
    edit->setText(mask);
}

// ---------------------------------------------------------------------------

void DaliRows::LevelRow::build(QWidget *parent, QGridLayout *grid, int row, int column)
{
    NumberRow::build(parent, grid, row, column, QObject::tr("Brightness Level"), QStringLiteral("%"));
}

void DaliRows::LevelRow::show(int byte)
{
    if (takeRaw(byte, Dali::noValue))
        return;
    // The byte is either a percentage already or a DALI level that has to be converted. With
    // percentages on the wire, 120 puts the slider at 100 but the text at 120, and byte returns
    // 120 until the row is touched.
    const int percent = percentOnWire ? Dali::clampPercent(byte) : Dali::percentFromLevel(byte);
    box->setChecked(true);
    slider->setValue(percent);
    // A percent past the slider's 100 is said as it came, and goes back so
    // until the slider is touched.
    edit->setText(QString::number(percentOnWire ? byte : percent));
    slider->setEnabled(true);
    remembered = percent;
}

void DaliRows::LevelRow::toggled(bool checked)
{
    touched = true;
    // Ticking brings back the remembered position, or 0 where the row does not remember. When
    // unticking, the jump to 0 cannot overwrite remembered through moved, because the box is no
    // longer checked by then. The text is set after the slider, since it is taken from the
    // slider's new value.
    slider->QSlider::setValue(checked && remembers ? remembered : 0);
    edit->QLineEdit::setText(checked ? QString::number(slider->value()) : mask);
    slider->QSlider::setEnabled(checked);
}

void DaliRows::LevelRow::moved(int value)
{
    touched = true;
    edit->QLineEdit::setText(QString::number(value));
    if (remembers && box->isChecked())
        remembered = value;
}

// An untouched row that was read gives its byte back unchanged. Otherwise an unticked box gives
// the marker for no value, and a ticked one the slider's percentage, converted to a level where
// the wire needs that.
int DaliRows::LevelRow::byte() const
{
    if (!touched && raw >= 0)
        return raw;
    if (!box->isChecked())
        return Dali::noValue;
    return percentOnWire ? slider->value() : Dali::levelFromPercent(slider->value());
}

// ---------------------------------------------------------------------------

void DaliRows::TemperatureRow::build(QWidget *parent, QGridLayout *grid, int row, int column)
{
    NumberRow::build(parent, grid, row, column, QObject::tr("Color Temperature"), QStringLiteral("K"));
}

void DaliRows::TemperatureRow::show(int mirekValue)
{
    if (takeRaw(mirekValue, 0xFFFF))
        return;
    box->setChecked(true);
    slider->setEnabled(true);
    // A mirek of 0 leaves what is shown.
    if (mirekValue == 0)
        return;
    // Mirek is one million divided by kelvin, so a value above 10000 names less than 100 K. It is
    // taken as 0 K here, which the bound below turns into the bottom of the slider.
    const int kelvin = mirekValue > 10000 ? 0 : Dali::kelvinFromMirek(mirekValue);
    const QPair<int, int> span = range();
    const int position = qBound(0, positionFromTemperature(kelvin, span.first, span.second), 100);
    // One below the slider's reach is said as the kelvin it names.
    edit->setText(Dali::kelvinText(mirekValue));
    slider->setValue(position);
    remembered = position;
}

void DaliRows::TemperatureRow::toggled(bool checked)
{
    touched = true;
    const QPair<int, int> span = range();
    slider->QSlider::setValue(checked && remembers ? remembered : 0);
    // Without remembers the slider stands at 0, and the coarse form then gives the exact lower end
    // of the range. The fine form would round it: a minimum of 2650 would read 2700.
    const int kelvin = remembers ? fineTemperature(slider->value(), span.first, span.second)
                                 : coarseTemperature(slider->value(), span.first, span.second);
    edit->QLineEdit::setText(checked ? QString::number(kelvin) : mask);
    slider->QSlider::setEnabled(checked);
}

void DaliRows::TemperatureRow::moved(int value)
{
    touched = true;
    const QPair<int, int> span = range();
    edit->QLineEdit::setText(QString::number(fineTemperature(value, span.first, span.second)));
    if (remembers && box->isChecked())
        remembered = value;
}

void DaliRows::TemperatureRow::rangeChanged()
{
    if (!box->isChecked())
        return;
    // The slider keeps its position, but in the new range that position means another temperature.
    // The row must count as touched, or mirek would go on returning the value read before.
    touched = true;
    const QPair<int, int> span = range();
    edit->QLineEdit::setText(QString::number(coarseTemperature(slider->value(), span.first, span.second)));
}

int DaliRows::TemperatureRow::mirek() const
{
    if (!touched && raw >= 0)
        return raw;
    // The temperature comes from the text and not from the slider, so what is sent is the kelvin
    // figure on display: 4000 K gives 250 mirek. The mask is no number and parses as 0, which ends
    // up as 0xFFFF.
    const int kelvin = edit->text().toInt();
    return box->isChecked() && kelvin > 0 ? Dali::mirekFromKelvin(kelvin) : 0xFFFF;
}

// ---------------------------------------------------------------------------

QColor DaliRows::colourOf(const QByteArray &rgbw)
{
    // Scales percentages to 0 to 255, so the parts must not exceed 100. The casts keep bytes from
    // being read as negative. Division cuts off the fraction: 50 becomes 127, and 127 converts
    // back to 49.
    return QColor(uchar(rgbw.at(0)) * 255 / 100, uchar(rgbw.at(1)) * 255 / 100, uchar(rgbw.at(2)) * 255 / 100);
}

// The swatch's palette is more than display: bytes reads the colour back from its Window role.
// With black set, the colour argument is ignored.
void DaliRows::paintSwatch(ThreadLabel *swatch, const QColor &colour, bool black)
{
    QPalette palette = windowPaletteBlack;
    if (!black) {
        // All three groups get the colour because a later lookup without a group uses the widget's
        // current one, which changes with focus and enabling.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Window, colour);
    }
    swatch->setPalette(palette);
    // What the swatch paints, in the percentages a save takes from it.
    const QString painted = black ? QStringLiteral("no colour")
                                  : QStringLiteral("RGB %1 %2 %3")
                                        .arg(colour.red() * 100 / 255)
                                        .arg(colour.green() * 100 / 255)
                                        .arg(colour.blue() * 100 / 255);
    ThreadWidgetCall::post(swatch, [swatch, painted] { swatch->setAccessibleDescription(painted); });
}

void DaliRows::RgbwRow::build(QWidget *parent, QGridLayout *grid, int row, int column)
{
    box = rowBox(parent, QObject::tr("RGBW"));
    swatch = new ThreadLabel(parent);
    swatch->setFixedSize(36, 36);
    swatch->setAutoFillBackground(true);
    paintSwatch(swatch, QColor(), true);
    slider = rowSlider(parent);
    edit = valueEdit(parent);
    grid->addWidget(box, row, column);
    grid->addWidget(new QLabel(QObject::tr("RGB:"), parent), row, column + 1);
    grid->addWidget(swatch, row, column + 2);
    grid->addWidget(new QLabel(QObject::tr("White:"), parent), row, column + 3);
    grid->addWidget(slider, row, column + 4);
    grid->addWidget(edit, row, column + 5);
    grid->addWidget(new QLabel(QStringLiteral("%"), parent), row, column + 6);
}

void DaliRows::RgbwRow::show(const QByteArray &rgbw)
{
    raw = rgbw;
    // Only four marker bytes together mean no colour. A single one among other values is taken as
    // a part and capped like the rest.
    if (rgbw == QByteArray(4, char(Dali::noValue))) {
        showMask();
        paintSwatch(swatch, QColor(), true);
        remembered = QByteArray(4, 0);
        return;
    }
    QByteArray capped;
    for (char part : rgbw)
        capped += char(Dali::clampPercent(uchar(part)));
    box->setChecked(true);
    paintSwatch(swatch, colourOf(capped), false);
    slider->setValue(uchar(capped.at(3)));
    // The white as it came, also past the slider's 100, until touched.
    edit->setText(QString::number(uchar(rgbw.at(3))));
    slider->setEnabled(true);
    remembered = capped;
}

void DaliRows::RgbwRow::makeUnavailable()
{
    Row::makeUnavailable();
    paintSwatch(swatch, QColor(), true);
    // With the marker in raw, an untouched row that is unavailable sends no colour, whatever was
    // read before.
    raw = QByteArray(4, char(Dali::noValue));
}

void DaliRows::RgbwRow::clear()
{
    clearState();
    paintSwatch(swatch, QColor(), true);
    raw.clear();
    remembered = QByteArray(4, 0);
    colourTouched = whiteTouched = false;
}

void DaliRows::RgbwRow::toggled(bool checked)
{
    // Ticking or unticking replaces the colour and the white together, so both parts count as
    // edited and neither is taken from raw later.
    touched = colourTouched = whiteTouched = true;
    const bool restore = checked && remembers;
    paintSwatch(swatch, restore ? colourOf(remembered) : QColor(), !restore);
    slider->QSlider::setValue(restore ? uchar(remembered.at(3)) : 0);
    edit->QLineEdit::setText(checked ? QString::number(slider->value()) : mask);
    slider->QSlider::setEnabled(checked);
}

void DaliRows::RgbwRow::moved(int value)
{
    touched = whiteTouched = true;
    edit->QLineEdit::setText(QString::number(value));
    // Only the white byte changes; the remembered colour parts stay for the next tick. The array
    // must hold four bytes, which clear and show see to.
    if (remembers && box->isChecked())
        remembered[3] = char(value);
}

void DaliRows::RgbwRow::picked(const QColor &colour)
{
    touched = colourTouched = true;
    paintSwatch(swatch, colour, false);
    if (remembers) {
        // The colour is remembered in the percentages bytes would take from the swatch, so a red
        // of 128 is kept as 50.
        remembered[0] = char(colour.red() * 100 / 255);
        remembered[1] = char(colour.green() * 100 / 255);
        remembered[2] = char(colour.blue() * 100 / 255);
    }
}

QByteArray DaliRows::RgbwRow::bytes() const
{
    if (!touched && raw.size() == 4)
        return raw;
    if (!box->isChecked())
        return QByteArray(4, char(Dali::noValue));
    const QColor colour = swatch->palette().color(QPalette::Window);
    QByteArray out;
    out.append(char(colour.red() * 100 / 255)).append(char(colour.green() * 100 / 255))
        .append(char(colour.blue() * 100 / 255)).append(char(slider->value()));
    // The part of a colour read that the user left goes as read: the swatch
    // rounds the red, green and blue, the slider stops the white at 100.
    if (raw.size() == 4 && raw != QByteArray(4, char(Dali::noValue))) {
        // If 50, 30, 20 and white 120 were read and the user only moves the white to 80, this
        // sends 50, 30, 20, 80. Taken from the swatch, the colour would have gone out as 49, 29,
        // 20.
        if (!colourTouched)
            out.replace(0, 3, raw.left(3));
        if (!whiteTouched)
            out[3] = raw.at(3);
    }
    return out;
}

// ---------------------------------------------------------------------------

int DaliRows::fineTemperature(int position, int minimum, int maximum)
{
    // In a range of 2700 to 6500, position 34 gives 3992, which is rounded to 4000.
    return roundHundred(minimum + ((maximum - minimum) * position) / 100);
}

int DaliRows::coarseTemperature(int position, int minimum, int maximum)
{
    // The division cuts the distance from the minimum down to whole hundreds: position 34 of 2700
    // to 6500 is 1292 above the minimum and gives 3900. The minimum itself is not rounded.
    return minimum + (((maximum - minimum) * position) / 10000) * 100;
}

int DaliRows::positionFromTemperature(int kelvin, int minimum, int maximum)
{
    // An empty range would divide by zero, so it gives position 0. In 2700 to 6500, 4000 K gives
    // 34. A temperature outside the range can give a position below 0 or above 100, which the
    // caller has to bound.
    return maximum == minimum ? 0 : ((kelvin - minimum) * 100) / (maximum - minimum);
}

int DaliRows::rangeKelvin(int position)
{
    // Maps positions 0 to 100 onto the fixed span of 2700 to 6500 K; 50 gives 4600.
    return roundHundred(38 * position + 2700);
}

int DaliRows::rangePosition(int kelvin)
{
    // The inverse of rangeKelvin, though rounding can shift a position by one: 33 gives 4000 K,
    // which comes back as 34. Nothing is clamped here, so 6880 K gives 110.
    return ((kelvin - 2700) * 100) / 3800;
}
