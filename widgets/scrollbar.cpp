/*
 * Couples a slider with a field in two widgets: in ScrollBar the field takes typed numbers, in
 * KelvinScrollBar it only displays the temperature of the slider's position. The slider holds the
 * value: typed text is pushed into it, and its valueChanged signal rewrites the field and sends
 * the widget's own signal. The round trip ends because neither child signals when set to what it
 * already holds. Both widgets can also show a number the slider cannot stand at, under a flag
 * (showsBeyond, showsKelvin) that lasts until the slider moves, the user acts or a new value is
 * set.
 */
#include "scrollbar.h"

#include "childsignals.h"
#include "colourconversions.h"
#include "fieldwidth.h"
#include "textnumbers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

ScrollBar::ScrollBar(int height) : QWidget(nullptr)
{
    numberField = new QLineEdit(tr("0"), this);
    numberField->setMinimumHeight(height);

    slider = new QScrollBar(Qt::Horizontal, this);
    slider->setRange(0, 100);
    slider->setMinimumHeight(height);
    // Reads the slider's range, so the slider has to exist by now.
    fitNumberField();

    auto *layout = new QGridLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(numberField, 0, 0);
    layout->addWidget(slider, 0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    connect(slider, &QScrollBar::valueChanged, this, &ScrollBar::valueChanged);
    connect(numberField, &QLineEdit::textChanged, this, &ScrollBar::textChanged);
    connect(numberField, &QLineEdit::editingFinished, this, &ScrollBar::editingFinished);
    // The user's step, drag or wheel turn, also one at the slider's end.
    connect(slider, &QAbstractSlider::actionTriggered, this, [this] {
        // The slider's position is where the action leads; its value follows.
        if (showsBeyond && slider->sliderPosition() == slider->value())
            touchedAtEnd(true);
        showsBeyond = false;
    });
    connect(numberField, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!showsBeyond)
            return;
        // After showValue(150) on a 0-100 slider, typing 1500 is corrected to 100: the slider does
        // not move, so touchedAtEnd() has to report. Cutting the text to 15 does move it, and
        // valueChanged() has then already reported and cleared showsBeyond.
        const int before = slider->value();
        // The slider takes the typed number now, whichever of the field's
        // reports comes first.
        textChanged(text);
        if (showsBeyond && slider->value() == before)
            touchedAtEnd(false);
        showsBeyond = false;
    });
}

void ScrollBar::touchedAtEnd(bool rewriteField)
{
    // Cleared before the report, so a listener asking shownValue() gets the slider's value.
    showsBeyond = false;
    // What is typed stays as the field corrected it.
    if (rewriteField) {
        const QSignalBlocker quiet(numberField);
        numberField->setText(QString::number(slider->value()));
    }
    emit scrollBarValueChanged(slider->value());
}

ScrollBar::~ScrollBar()
{
    // The field and the slider outlive this body: QWidget's destructor deletes them, when the
    // ScrollBar part of the object is already gone.
    detachChildSignals(this);
}

void ScrollBar::valueChanged(int value)
{
    showsBeyond = false;
    numberField->setText(QString::number(value));
    emit scrollBarValueChanged(value);
}

void ScrollBar::textChanged(const QString &text)
{
    // An emptied field leaves the slider alone while the user goes on typing; editingFinished()
    // fills in the minimum if it stays empty.
    if (text.isEmpty())
        return;
    // With a maximum of 100, typing 250 rewrites the field to 100. That re-enters this method,
    // which moves the slider; the last line then finds it already there.
    if (TextNumbers::leadingInt(text) > slider->maximum())
        numberField->setText(QString::number(slider->maximum()));
    // The slider keeps the number within its range; when that moves it, the
    // field is rewritten with the slider's value.
    slider->setValue(TextNumbers::leadingInt(numberField->text()));
}

void ScrollBar::editingFinished()
{
    if (numberField->text().isEmpty())
        numberField->setText(QString::number(slider->minimum()));
    slider->setValue(TextNumbers::leadingInt(numberField->text()));
}

void ScrollBar::setValue(int value)
{
    showsBeyond = false;
    numberField->setText(QString::number(value));
    // The new text has usually moved the slider through textChanged(); this call serves the case
    // where the field already held that text and signalled nothing.
    slider->setValue(value);
}

void ScrollBar::showValue(int value)
{
    // With the slider at 40 in a range of 0-100, showValue(150) first goes through setValue(),
    // which moves the slider to 100 and reports 100. The flag is set afterwards, since setValue()
    // clears it.
    setValue(value);
    if (value >= slider->minimum() && value <= slider->maximum())
        return;
    shownBeyond = value;
    showsBeyond = true;
    // Unblocked, the text would go to textChanged() and be cut back to the maximum.
    const QSignalBlocker quiet(numberField);
    numberField->setText(QString::number(value));
}

int ScrollBar::shownValue() const
{
    return showsBeyond ? shownBeyond : slider->value();
}

// Narrow, but never narrower than the numbers of the range.
void ScrollBar::fitNumberField()
{
    fitFieldToTexts(numberField, {QString::number(slider->minimum()), QString::number(slider->maximum())}, 30,
                    FieldFit::Fixed);
}

void ScrollBar::setRange(int min, int max)
{
    // A value outside the new range is pulled to the nearest end, which rewrites the field and
    // reports: at 80, setRange(0, 50) reports 50.
    slider->setRange(min, max);
    fitNumberField();
}
void ScrollBar::setOrientation(Qt::Orientation orientation) { slider->setOrientation(orientation); }
Qt::Orientation ScrollBar::orientation() const { return slider->orientation(); }
void ScrollBar::setMinimum(int min)
{
    // Qt lifts the maximum along when min exceeds it, so the field is fitted to the range the
    // slider ends up with.
    slider->setMinimum(min);
    fitNumberField();
}
int ScrollBar::minimum() const { return slider->minimum(); }
void ScrollBar::setMaximum(int max)
{
    slider->setMaximum(max);
    fitNumberField();
}
int ScrollBar::maximum() const { return slider->maximum(); }
void ScrollBar::setSingleStep(int step) { slider->setSingleStep(step); }
int ScrollBar::singleStep() const { return slider->singleStep(); }
void ScrollBar::setPageStep(int step) { slider->setPageStep(step); }
int ScrollBar::pageStep() const { return slider->pageStep(); }
void ScrollBar::setTracking(bool enable) { slider->setTracking(enable); }
bool ScrollBar::hasTracking() const { return slider->hasTracking(); }
void ScrollBar::setSliderDown(bool down) { slider->setSliderDown(down); }
bool ScrollBar::isSliderDown() const { return slider->isSliderDown(); }
// With tracking on, a new position passes through the slider's action signal, so it ends a number
// shown beyond the range as a drag would.
void ScrollBar::setSliderPosition(int position) { slider->setSliderPosition(position); }
int ScrollBar::sliderPosition() const { return slider->sliderPosition(); }
void ScrollBar::setInvertedAppearance(bool inverted) { slider->setInvertedAppearance(inverted); }
bool ScrollBar::invertedAppearance() const { return slider->invertedAppearance(); }
void ScrollBar::setInvertedControls(bool inverted) { slider->setInvertedControls(inverted); }
bool ScrollBar::invertedControls() const { return slider->invertedControls(); }
// Stays within the range: after showValue(150) on 0-100 this gives 100, shownValue() 150.
int ScrollBar::value() const { return slider->value(); }

KelvinScrollBar::KelvinScrollBar(int height, QWidget *parent) : QWidget(parent)
{
    temperatureField = new QLineEdit(QString::number(2700), this);
    temperatureField->setEnabled(false);
    temperatureField->setMinimumHeight(height);

    slider = new QScrollBar(Qt::Horizontal, this);
    slider->setRange(0, 100);
    slider->setMinimumHeight(height);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(temperatureField, 1);
    layout->addWidget(slider, 9);

    connect(slider, &QScrollBar::valueChanged, this, &KelvinScrollBar::valueChanged);
    connect(slider, &QAbstractSlider::actionTriggered, this, [this] {
        // At the slider's end no value change follows: the touch reports here.
        if (showsKelvin && slider->sliderPosition() == slider->value()) {
            showsKelvin = false;
            const int reached = kelvinFromPosition(slider->value());
            temperatureField->setText(QString::number(reached));
            emit kelvinScrollBarValueChanged(reached);
        }
        showsKelvin = false;
    });
    fitTemperatureField();
}

// The slider shrinks first: the field always shows the temperatures of the range.
void KelvinScrollBar::fitTemperatureField()
{
    fitFieldToTexts(temperatureField, {QString::number(kelvinFromPosition(slider->minimum())),
                                       QString::number(kelvinFromPosition(slider->maximum()))});
}

KelvinScrollBar::~KelvinScrollBar() = default;

void KelvinScrollBar::valueChanged(int value)
{
    showsKelvin = false;
    const int kelvin = kelvinFromPosition(value);
    temperatureField->setText(QString::number(kelvin));
    emit kelvinScrollBarValueChanged(kelvin);
}

void KelvinScrollBar::setValue(int position)
{
    showsKelvin = false;
    // Written here as well: a slider already at this position signals nothing, and the field could
    // still hold the number from showKelvin().
    temperatureField->setText(QString::number(kelvinFromPosition(position)));
    slider->setValue(position);
}

void KelvinScrollBar::showKelvin(int kelvin)
{
    // setValue() clears the flag and may report the position's temperature, so the kelvin is
    // stored and shown after it. 3000 K, for one, lies between the steps 2966 and 3004: the slider
    // stands near it while the field keeps 3000.
    setValue(positionFromKelvin(kelvin));
    kelvinShown = kelvin;
    showsKelvin = true;
    temperatureField->setText(QString::number(kelvin));
}

int KelvinScrollBar::kelvin() const
{
    return showsKelvin ? kelvinShown : kelvinFromPosition(slider->value());
}

void KelvinScrollBar::setRange(int min, int max)
{
    // The ends are slider positions, not temperatures: 0 to 50 spans 2700 K to 4600 K.
    slider->setRange(min, max);
    fitTemperatureField();
}
void KelvinScrollBar::setOrientation(Qt::Orientation orientation) { slider->setOrientation(orientation); }
Qt::Orientation KelvinScrollBar::orientation() const { return slider->orientation(); }
void KelvinScrollBar::setMinimum(int min)
{
    slider->setMinimum(min);
    fitTemperatureField();
}
int KelvinScrollBar::minimum() const { return slider->minimum(); }
void KelvinScrollBar::setMaximum(int max)
{
    // A slider beyond the new end moves to it, which also ends a kelvin shown as given.
    slider->setMaximum(max);
    fitTemperatureField();
}
int KelvinScrollBar::maximum() const { return slider->maximum(); }
void KelvinScrollBar::setSingleStep(int step) { slider->setSingleStep(step); }
int KelvinScrollBar::singleStep() const { return slider->singleStep(); }
void KelvinScrollBar::setPageStep(int step) { slider->setPageStep(step); }
int KelvinScrollBar::pageStep() const { return slider->pageStep(); }
void KelvinScrollBar::setTracking(bool enable) { slider->setTracking(enable); }
bool KelvinScrollBar::hasTracking() const { return slider->hasTracking(); }
void KelvinScrollBar::setSliderDown(bool down) { slider->setSliderDown(down); }
bool KelvinScrollBar::isSliderDown() const { return slider->isSliderDown(); }
void KelvinScrollBar::setSliderPosition(int position) { slider->setSliderPosition(position); }
int KelvinScrollBar::sliderPosition() const { return slider->sliderPosition(); }
void KelvinScrollBar::setInvertedAppearance(bool inverted) { slider->setInvertedAppearance(inverted); }
bool KelvinScrollBar::invertedAppearance() const { return slider->invertedAppearance(); }
void KelvinScrollBar::setInvertedControls(bool inverted) { slider->setInvertedControls(inverted); }
bool KelvinScrollBar::invertedControls() const { return slider->invertedControls(); }
int KelvinScrollBar::value() const { return slider->value(); }
