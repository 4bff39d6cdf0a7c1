/*
 * Pairs two scroll bars, for level and colour temperature, with read-only fields that show what
 * each stands for. setValue() stores the numbers given and marks both as set; while a mark holds,
 * level() and temperature() return the stored number instead of reading the bar. A user's action
 * reaches barTouched() first, which drops that bar's mark; if the bar then moves, valueChanged()
 * shows and reports the new value. Each report carries both parts, the untouched one still as it
 * was set.
 */
#include "scenetemperaturectrl.h"

#include "colourconversions.h"
#include "fieldwidth.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// widest: the texts the field must always show whole (its start text too);
// minimumWidth: the least width it has even so.
QLineEdit *readOnlyField(const QString &text, int height, QWidget *parent, QStringList widest = {},
                         int minimumWidth = 0)
{
    auto *field = new QLineEdit(text, parent);
    field->setEnabled(false);
    field->setMinimumHeight(height);
    fitFieldToTexts(field, widest << text, minimumWidth);
    return field;
}

} // namespace

SceneTemperatureCtrl::SceneTemperatureCtrl(int height)
    : QWidget(nullptr)
{
    QPalette blueText;
    blueText.setColor(QPalette::Text, Qt::blue);

    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);

    auto bar = [this, height]() {
        auto *scrollBar = new QScrollBar(Qt::Horizontal, this);
        scrollBar->setRange(0, 100);
        scrollBar->setValue(0);
        scrollBar->setMinimumHeight(height);
        // Connected after the range and value are set, so building the row reports nothing.
        connect(scrollBar, &QScrollBar::valueChanged, this, &SceneTemperatureCtrl::valueChanged);
        // The user's step, drag or wheel turn, also one at the bar's end.
        connect(scrollBar, &QAbstractSlider::actionTriggered, this, [this, scrollBar] { barTouched(scrollBar); });
        return scrollBar;
    };

    QLineEdit *levelCaption = readOnlyField(tr("Level:"), height, this);
    levelCaption->setAlignment(Qt::AlignCenter);
    row->addWidget(levelCaption, 1);
    levelBar = bar();
    row->addWidget(levelBar, 3);
    levelValue = readOnlyField(tr("0"), height, this, {QStringLiteral("100%")});
    levelValue->setPalette(blueText);
    row->addWidget(levelValue, 1);

    QLineEdit *temperatureCaption = readOnlyField(tr("Temperature:"), height, this, {}, 100);
    temperatureCaption->setAlignment(Qt::AlignCenter);
    row->addWidget(temperatureCaption, 1);
    temperatureBar = bar();
    row->addWidget(temperatureBar, 3);
    temperatureValue = readOnlyField(QString::number(2700), height, this,
                                     {kelvinText(kelvinFromPosition(0)), kelvinText(kelvinFromPosition(100)), kelvinText(kelvinFromStep(255))}, 100);
    temperatureValue->setPalette(blueText);
    row->addWidget(temperatureValue, 1);
}

SceneTemperatureCtrl::~SceneTemperatureCtrl() = default;

int SceneTemperatureCtrl::level() const
{
    return levelAsSet ? levelSet : levelBar->value();
}

int SceneTemperatureCtrl::temperature() const
{
    return kelvinAsSet ? kelvinSet : kelvinFromPosition(temperatureBar->value());
}

void SceneTemperatureCtrl::showLevel(int level)
{
    levelValue->setText(QStringLiteral("%1%").arg(level));
}

void SceneTemperatureCtrl::showKelvin(int kelvin)
{
    temperatureValue->setText(kelvinText(kelvin));
}

void SceneTemperatureCtrl::barTouched(QScrollBar *bar)
{
    // The bar's position is where the action leads; its value follows and
    // reports, unless it stands at its end already.
    bool &asSet = bar == levelBar ? levelAsSet : kelvinAsSet;
    // With no set value in force there is nothing to drop: a bar that moves reports through
    // valueChanged() by itself.
    if (!asSet)
        return;
    asSet = false;
    // Take a level set to 150: the bar stands at 100, the label says 150%. A step right leaves
    // position and value both at 100, so the lines below show 100% and report it. A step left puts
    // the position at 99 while the value is still 100, and valueChanged(99) does the rest.
    if (bar->sliderPosition() != bar->value())
        return;
    if (bar == levelBar)
        showLevel(levelBar->value());
    else
        showKelvin(temperature());
    emit temperatureValueChanged(level(), temperature());
}

void SceneTemperatureCtrl::valueChanged(int value)
{
    // Both bars share this slot and sender() tells them apart; a plain call from elsewhere matches
    // neither and does nothing.
    if (sender() == levelBar) {
        levelAsSet = false;
        showLevel(value);
        emit temperatureValueChanged(value, temperature());
    } else if (sender() == temperatureBar) {
        kelvinAsSet = false;
        const int kelvin = kelvinFromPosition(value);
        showKelvin(kelvin);
        emit temperatureValueChanged(level(), kelvin);
    }
}

void SceneTemperatureCtrl::setValue(int level, int kelvin)
{
    {
        // Unblocked, the bars would run valueChanged(), which would report the new level with the
        // old temperature before the single report at the end.
        const QSignalBlocker quietLevel(levelBar);
        const QSignalBlocker quietTemperature(temperatureBar);
        levelBar->setValue(level);
        temperatureBar->setValue(positionFromKelvin(kelvin));
    }
    levelSet = level;
    kelvinSet = kelvin;
    levelAsSet = true;
    kelvinAsSet = true;
    showLevel(level);
    showKelvin(kelvin);
    emit temperatureValueChanged(level, kelvin);
}
