/*
 * Builds the light's controls by kind and turns what the user does with them into sends. A slider
 * move restarts a single-shot timer, and its end asks ready() and then calls send(); a click on a
 * button, the lamp or the swatch takes the same two steps at once. The sender reads the values
 * back through the getters, so the fields are set before send() runs. While loaded is false,
 * slider changes made by the code itself are ignored and so start no send.
 */
#include "lightcontrolpanel.h"

#include "colourconversions.h"
#include "sliderreadout.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"
#include "utilities.h"

#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QPixmap>
#include <QPushButton>

namespace {

ThreadSlider *percentSlider(QWidget *parent)
{
    auto *slider = new ThreadSlider(Qt::Horizontal, parent);
    slider->setRange(0, 100);
    slider->setValue(0);
    slider->setSingleStep(1);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setTickInterval(10);
    slider->setFocusPolicy(Qt::StrongFocus);
    return slider;
}

ThreadLabel *contrastLabel(QWidget *parent)
{
    auto *label = new ThreadLabel(parent);
    label->setPalette(textPaletteForBackground(parent->palette().color(QPalette::Base), 0));
    return label;
}

// Whole slider steps of 38 K, rounded down: 4600 K gives 1900 * 100 / 3800 = 50, and 4000 K gives
// 34.
int kelvinToSlider(float kelvin)
{
    return int((kelvin - LightControlPanel::warmestKelvin) * 100
               / (LightControlPanel::coolestKelvin - LightControlPanel::warmestKelvin));
}

} // namespace

// A switch light returns early and has no sliders, so levelSlider stays null and the shared
// methods test for it. The swatch exists only for Colour and the kelvin slider only for
// Temperature.
LightControlPanel::LightControlPanel(Kind kind, QWidget *parent)
    : QGroupBox(tr("Control"), parent)
    , panelKind(kind)
{
    auto *grid = new QGridLayout(this);
    lamp = new ThreadLabel(this);
    lamp->setFixedSize(36, 36);
    lamp->setScaledContents(true);
    lamp->setPixmap(QPixmap(QStringLiteral(":/myImages/icons/lamp_off.ico")));
    // The lamp is a label, so its clicks are picked up as mouse presses in eventFilter.
    lamp->installEventFilter(this);
    chooseColour = [this](const QColor &initial) { return UserPrompt::colour(initial, this->window(), QString()); };
    delay.setInterval(delayMs);
    delay.setSingleShot(true);
    connect(&delay, &QTimer::timeout, this, &LightControlPanel::slotDelaySend);

    if (kind == Kind::Switch) {
        turnOnButton = new QPushButton(tr("Turn On"), this);
        turnOffButton = new QPushButton(tr("Turn Off"), this);
        connect(turnOnButton, &QPushButton::clicked, this, &LightControlPanel::pushButtonTurnOn_clicked);
        connect(turnOffButton, &QPushButton::clicked, this, &LightControlPanel::pushButtonTurnOff_clicked);
        grid->addWidget(turnOnButton, 0, 0);
        grid->addWidget(turnOffButton, 1, 0);
        grid->addWidget(lamp, 0, 1, 2, 1);
        grid->setRowStretch(2, 1);
        return;
    }
    levelSlider = percentSlider(this);
    levelLabel = contrastLabel(this);
    levelLabel->setText(QStringLiteral("0%"));
    levelReadout = new SliderReadout(levelSlider, levelLabel, [](int value) { return QStringLiteral("%1%").arg(value); });
    // The level's mark is the panel's: what the slider, the lamp or a colour
    // set is the user's.
    levelHeld.bind(this);
    connect(levelSlider, &QSlider::valueChanged, this, &LightControlPanel::valueChanged);
    // A key or a wheel turn at the slider's end over a level held past it
    // moves nothing, but the level going out is now the slider's.
    UserMark::afterAction(levelSlider, this, [this] {
        if (loaded && UserMark::isMarkedFor(levelSlider))
            levelTouched(levelSlider->value());
    });
    // With a kelvin slider the lamp spans both rows; for a colour light the cell below it belongs
    // to the swatch.
    grid->addWidget(lamp, 0, 0, kind == Kind::Temperature ? 2 : 1, 1);
    grid->addWidget(levelSlider, 0, 1);
    grid->addWidget(levelLabel, 0, 2);
    if (kind == Kind::Colour) {
        swatch = new ThreadLabel(this);
        swatch->setFixedSize(36, 36);
        swatch->setAutoFillBackground(true);
        paintSwatch(Qt::black);
        swatch->installEventFilter(this);
        grid->addWidget(swatch, 1, 0);
    } else if (kind == Kind::Temperature) {
        kelvinSlider = percentSlider(this);
        kelvinLabel = contrastLabel(this);
        connect(kelvinSlider, &QSlider::valueChanged, this, &LightControlPanel::valueChanged);
        UserMark::watch(kelvinSlider, this);
        grid->addWidget(kelvinSlider, 1, 1);
        grid->addWidget(kelvinLabel, 1, 2);
    }
}

// May return more than 100: a level read as 200 stays 200 until the user touches the slider. The
// cast to uchar matters, since 200 held in a signed char would come back as -56.
int LightControlPanel::level() const
{
    if (!levelSlider)
        return onFlag ? 100 : 0;
    // Untouched, the level goes as read, also one past the slider's end.
    return uchar(levelHeld.outByte(char(levelSlider->value())));
}

// The on flag and the level are kept apart, so a light that is off at 60 keeps its slider at 60.
// The held level has to be read in before the lamp and swatch are drawn, because both ask level().
void LightControlPanel::load(bool on, int level, int hue, int saturation, float kelvin)
{
    loaded = false;
    onFlag = on;
    confirmedOn = on;
    hueValue = hue;
    saturationValue = saturation;
    if (levelSlider) {
        // A level past 100 is said as it came until the slider is touched.
        levelReadout->showRead(level);
        levelHeld.read(QByteArray(1, char(level)));
        lastLevel = qBound(0, level, 100);
    }
    if (kelvinSlider) {
        // Out-of-range values are pulled to the nearest end, so 0 becomes 2700. The loaded value
        // is kept exactly until the slider moves: 4000 K stays 4000, although slider step 34
        // stands for 3992.
        kelvinValue = qBound(float(warmestKelvin), kelvin, float(coolestKelvin));
        kelvinLabel->setText(QStringLiteral("%1(Kelvin)").arg(int(kelvinValue)));
        kelvinSlider->setValue(kelvinToSlider(kelvinValue));
    }
    showLamp();
    if (swatch)
        paintSwatch(swatchColour());
    loaded = true;
}

// Lightness runs to 240 here and 120 is the pure hue, so level 100 maps to 120 and level 50 to 60.
// Levels past 100 are capped, as they would wash the colour out towards white.
QColor LightControlPanel::swatchColour() const
{
    uchar r = 0;
    uchar g = 0;
    uchar b = 0;
    hsl240ToRgb(float(hueValue), float(saturationValue), float(qMin(level(), 100)) * 120 / 100, r, g, b);
    return QColor(r, g, b);
}

void LightControlPanel::paintSwatch(const QColor &colour)
{
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, colour);
    swatch->setPalette(palette);
}

// A dimmable light changes icon above half: 50 still shows the dim lamp, 51 the bright one. A
// light that is on at level 0 shows as off.
void LightControlPanel::showLamp()
{
    const int value = level();
    QString name = QStringLiteral("lamp_off");
    if (onFlag && value > 0)
        name = (panelKind == Kind::Switch || value > 50) ? QStringLiteral("lamp_on_max") : QStringLiteral("lamp_on_min");
    lamp->setPixmap(QPixmap(QStringLiteral(":/myImages/icons/%1.ico").arg(name)));
    lamp->setProperty("lampName", name);
}

// Works only as a slot: it tells the sliders apart by sender(), so a direct call from outside a
// signal changes nothing.
void LightControlPanel::valueChanged(int value)
{
    if (!loaded)
        return;
    if (sender() == levelSlider) {
        levelTouched(value);
        return;
    } else if (sender() == kelvinSlider) {
        // Integer arithmetic, 38 K a step: 50 gives 50 * 3800 / 100 + 2700 = 4600.
        kelvinValue = float(value * (coolestKelvin - warmestKelvin) / 100 + warmestKelvin);
        kelvinLabel->setText(QStringLiteral("%1(Kelvin)").arg(int(kelvinValue)));
    } else {
        return;
    }
    delay.start(delayMs);
}

// The mark comes first because level() hands out the value as read until it is set, and the lamp
// and swatch would be drawn from that old value. Moving the slider above 0 also turns an off light
// on, and moving it to 0 turns it off.
void LightControlPanel::levelTouched(int value)
{
    // A move while loaded is the user's: it is sent.
    UserMark::mark(this);
    onFlag = value > 0;
    lastLevel = value;
    levelLabel->setText(QStringLiteral("%1%").arg(value));
    showLamp();
    if (swatch)
        paintSwatch(swatchColour());
    // Starting a running timer restarts it, so a drag ends in one send.
    delay.start(delayMs);
}

// Both callbacks are tested because calling an empty std::function throws.
void LightControlPanel::slotDelaySend()
{
    delay.stop();
    if (ready && ready() && send)
        send();
}

void LightControlPanel::switchTo(bool on)
{
    // A switch light changes its icon only for a send that starts.
    if (!ready || !ready())
        return;
    // Set before send(), which reads on() and level(), and only after ready() agreed, so a refusal
    // leaves the icon as it was.
    onFlag = on;
    showLamp();
    if (send)
        send();
}

void LightControlPanel::pushButtonTurnOn_clicked()
{
    UserMark::mark(this);
    switchTo(true);
}

void LightControlPanel::pushButtonTurnOff_clicked()
{
    UserMark::mark(this);
    switchTo(false);
}

// Against the confirmed state, repeated clicks ask for the same thing until a new state is
// confirmed: with the light confirmed off, each click asks for on. The other mode flips what is
// shown.
void LightControlPanel::toggleLamp()
{
    // The user's click on the lamp.
    UserMark::mark(this);
    const bool shown = lampToggle == Toggle::BackToLastLevel;
    if (panelKind == Kind::Switch) {
        switchTo(shown ? !onFlag : !confirmedOn);
        return;
    }
    // A dimmer shows the toggle even when the send is then refused.
    loaded = false;
    // With the slider at 60 a click sets 0, and the next one brings back 60. That works because
    // valueChanged is muted here, so lastLevel is not overwritten with the 0.
    if (shown) {
        const int value = levelSlider->value() > 0 ? 0 : (lastLevel > 0 ? lastLevel : 100);
        levelSlider->setValue(value);
        levelLabel->setText(QStringLiteral("%1%").arg(value));
        onFlag = value > 0;
    } else {
        // Turning off leaves the slider where it is; only the on flag changes. Turning on from 0
        // has to raise the slider, or the lamp would still show as off.
        onFlag = !confirmedOn;
        if (onFlag && levelSlider->value() == 0) {
            levelSlider->setValue(100);
            levelLabel->setText(QStringLiteral("100%"));
        }
    }
    showLamp();
    if (swatch)
        paintSwatch(swatchColour());
    if (ready && ready() && send)
        send();
    loaded = true;
}

// A cancelled choice returns before the mark is set, so nothing counts as touched.
void LightControlPanel::colourChosen()
{
    const QColor chosen = chooseColour ? chooseColour(swatch->palette().color(QPalette::Window)) : QColor();
    if (!chosen.isValid())
        return;
    UserMark::mark(this);
    loaded = false;
    float h = 0;
    float s = 0;
    float l = 0;
    rgbToHsl240(chosen.red(), chosen.green(), chosen.blue(), h, s, l);
    hueValue = int(h);
    saturationValue = int(s);
    // The reverse of the swatch's scaling: lightness 60 gives level 50. Colours lighter than the
    // pure hue go past 100, such as 180 giving 150, and are capped at the slider's end; black
    // gives 0 and turns the light off.
    const int chosenLevel = int(l * 100 / 120);
    onFlag = chosenLevel > 0;
    levelSlider->setValue(qMin(chosenLevel, 100));
    levelLabel->setText(QStringLiteral("%1%").arg(levelSlider->value()));
    lastLevel = levelSlider->value();
    showLamp();
    // Paints the exact choice, not the colour worked out again from the truncated hue, saturation
    // and level.
    paintSwatch(chosen);
    if (ready && ready() && send)
        send();
    loaded = true;
}

// Reacts to a press of any mouse button and still passes the event on. Qt reports the second press
// of a double click as another event type, so a double click toggles once.
bool LightControlPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == lamp)
            toggleLamp();
        else if (watched == swatch)
            colourChosen();
    }
    return QGroupBox::eventFilter(watched, event);
}
