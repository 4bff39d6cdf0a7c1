#include "scenetemperaturectrl.h"

#include "colourconversions.h"
#include "fieldwidth.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>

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

QString kelvinText(int kelvin)
{
    return QStringLiteral("%1(Kelvin)").arg(kelvin);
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
        connect(scrollBar, &QScrollBar::valueChanged, this, &SceneTemperatureCtrl::valueChanged);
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
                                     {kelvinText(kelvinFromPosition(0)), kelvinText(kelvinFromPosition(100))}, 100);
    temperatureValue->setPalette(blueText);
    row->addWidget(temperatureValue, 1);
}

SceneTemperatureCtrl::~SceneTemperatureCtrl() = default;

int SceneTemperatureCtrl::level() const
{
    return levelBar->value();
}

int SceneTemperatureCtrl::temperature() const
{
    return kelvinFromPosition(temperatureBar->value());
}

void SceneTemperatureCtrl::valueChanged(int value)
{
    if (sender() == levelBar) {
        levelValue->setText(QStringLiteral("%1%").arg(value));
        emit temperatureValueChanged(value, temperature());
    } else if (sender() == temperatureBar) {
        const int kelvin = kelvinFromPosition(value);
        temperatureValue->setText(kelvinText(kelvin));
        emit temperatureValueChanged(levelBar->value(), kelvin);
    }
}

void SceneTemperatureCtrl::setValue(int level, int kelvin)
{
    levelValue->setText(QStringLiteral("%1%").arg(level));
    levelBar->setValue(level);
    const int limited = qBound(2700, kelvin, 6500);
    temperatureValue->setText(kelvinText(limited));
    temperatureBar->setValue(positionFromKelvin(limited));
}
