#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <functional>

class QGridLayout;
class QWidget;
class ThreadCheckBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadSlider;

// The rows of values the DALI colour pages edit: a level, a colour
// temperature, an RGBW colour. Each shows the bytes read (show, worker
// thread, through the thread-safe setters), keeps them, and gives them back
// as they were until the user changes the row (bytes, GUI thread). "MASK"
// stands for a value that is not part of the setting. A row that remembers
// brings its last value back when its box is checked again.
namespace DaliRows {

extern const QString mask;

struct Row
{
    ThreadCheckBox *box = nullptr;
    ThreadSlider *slider = nullptr;
    ThreadLineEdit *edit = nullptr;
    bool remembers = false;
    bool touched = false;
    // Put back the state of a cleared row (GUI thread).
    void clearState();
    // Box unchecked and disabled, slider 0 and disabled, "MASK" (worker thread).
    void makeUnavailable();
    // Box unchecked, slider 0 and disabled, "MASK" (worker thread).
    void showMask();
};

// A row with one number: the wire value read and the position remembered.
struct NumberRow : Row
{
    int raw = -1;
    int remembered = 0;
    void clear();
    // The check box titled title, the slider, the value and its unit, from column on.
    void build(QWidget *parent, QGridLayout *grid, int row, int column, const QString &title, const QString &unit);
    // Keeps value as read; the row masked (and true) when it is none, the wire's "no value".
    bool takeRaw(int value, int none);
};

// A horizontal slider of 0 to 100 as the DALI pages use them, disabled.
ThreadSlider *rowSlider(QWidget *parent);

// A level: an arc power level shown as a percentage, or (percentOnWire) a
// percentage on the wire as well, capped at 100.
struct LevelRow : NumberRow
{
    bool percentOnWire = false;
    void build(QWidget *parent, QGridLayout *grid, int row, int column);
    void show(int byte);
    void toggled(bool checked);
    void moved(int value);
    int byte() const;
};

// A colour temperature in kelvin within the page's range; mirek on the wire.
struct TemperatureRow : NumberRow
{
    // The range the slider spans: Min and Max kelvin.
    std::function<QPair<int, int>()> range;
    void build(QWidget *parent, QGridLayout *grid, int row, int column);
    void show(int mirek);
    void toggled(bool checked);
    void moved(int value);
    // The range changed: a checked row shows its place in the new range.
    void rangeChanged();
    int mirek() const;
};

// An RGBW colour: red, green and blue in a swatch, white on a slider.
struct RgbwRow : Row
{
    ThreadLabel *swatch = nullptr;
    QByteArray raw;
    QByteArray remembered = QByteArray(4, 0);
    // Which part the user changed: the colour picked, the white moved (a
    // tick of the box is both). The part left goes back as read.
    bool colourTouched = false;
    bool whiteTouched = false;
    void build(QWidget *parent, QGridLayout *grid, int row, int column);
    void show(const QByteArray &rgbw);
    void clear();
    void toggled(bool checked);
    void moved(int value);
    void picked(const QColor &colour);
    QByteArray bytes() const;
    void makeUnavailable();
};

// The swatch colour of percentages, and back.
QColor colourOf(const QByteArray &rgbw);
void paintSwatch(ThreadLabel *swatch, const QColor &colour, bool black);

// Kelvin on a setting slider within Min..Max: fine (rounded to 100) and
// coarse (whole hundreds of the span), and the position of a kelvin.
int fineTemperature(int position, int minimum, int maximum);
int coarseTemperature(int position, int minimum, int maximum);
int positionFromTemperature(int kelvin, int minimum, int maximum);
// The range sliders: 2700 K to 6500 K.
int rangeKelvin(int position);
int rangePosition(int kelvin);

} // namespace DaliRows
