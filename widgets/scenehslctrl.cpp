#include "scenehslctrl.h"

#include "childsignals.h"
#include "colourconversions.h"
#include "fieldwidth.h"
#include "userprompt.h"

#include <QColorDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <limits>

namespace {

SceneHSLCtrl::ColorChooser &colorChooser()
{
    static SceneHSLCtrl::ColorChooser chooser;
    return chooser;
}

QLineEdit *caption(const QString &text, int height, QWidget *parent, int minimumWidth = 0)
{
    auto *field = new QLineEdit(text, parent);
    field->setEnabled(false);
    field->setAlignment(Qt::AlignCenter);
    field->setMinimumHeight(height);
    fitFieldToTexts(field, {text}, minimumWidth);
    return field;
}

} // namespace

int sceneFieldValue(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return 0;
    return int(qBound<qlonglong>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max()));
}

QColor sceneHslColor(int level, int hue, int saturation)
{
    uchar r = 0;
    uchar g = 0;
    uchar b = 0;
    hsl240ToRgb(float(hue), float(saturation), float(level * 120.0 / 100.0), r, g, b);
    return QColor(r, g, b);
}

SceneHSLCtrl::SceneHSLCtrl(int height)
    : QWidget(nullptr)
{
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);

    // Wide enough for the largest value (100 for the level, 240 else).
    auto valueField = [this, height](int largest) {
        auto *field = new QLineEdit(tr("0"), this);
        field->setMinimumHeight(height);
        fitFieldToTexts(field, {QString::number(largest)});
        connect(field, &QLineEdit::textChanged, this, &SceneHSLCtrl::textChanged);
        connect(field, &QLineEdit::editingFinished, this, &SceneHSLCtrl::editingFinished);
        return field;
    };

    row->addWidget(caption(tr("Level:"), height, this), 1);
    levelField = valueField(100);
    row->addWidget(levelField, 1);
    row->addWidget(caption(tr("Hue:"), height, this), 1);
    hueField = valueField(240);
    row->addWidget(hueField, 1);
    row->addWidget(caption(tr("Saturation:"), height, this, 100), 1);
    saturationField = valueField(240);
    row->addWidget(saturationField, 1);

    swatch = new QLabel(QString(), this);
    swatch->setMinimumHeight(height);
    swatch->setAutoFillBackground(true);
    swatch->setStyleSheet(QStringLiteral("QLabel{background-color: black;}"));
    swatch->installEventFilter(this);
    row->addWidget(swatch, 4);
}

SceneHSLCtrl::~SceneHSLCtrl()
{
    detachChildSignals(this);
}

void SceneHSLCtrl::setColorChooser(ColorChooser chooser)
{
    colorChooser() = std::move(chooser);
}

int SceneHSLCtrl::level() const
{
    return sceneFieldValue(levelField->text());
}

int SceneHSLCtrl::hue() const
{
    return sceneFieldValue(hueField->text());
}

int SceneHSLCtrl::saturation() const
{
    return sceneFieldValue(saturationField->text());
}

void SceneHSLCtrl::setValue(int level, int hue, int saturation)
{
    const QScopedValueRollback<bool> setting(settingValues, true);
    levelField->setText(QString::number(level));
    hueField->setText(QString::number(hue));
    saturationField->setText(QString::number(saturation));
    showSwatch(level, hue, saturation);
}

void SceneHSLCtrl::showSwatch(int level, int hue, int saturation)
{
    // The swatch shows the nearest colour of a value beyond the range.
    showSwatchColor(sceneHslColor(qBound(0, level, 100), qBound(0, hue, 240), qBound(0, saturation, 240)));
}

void SceneHSLCtrl::showSwatchColor(const QColor &color)
{
    swatch->setStyleSheet(QStringLiteral("QLabel{background-color: rgb(%1,%2,%3);}")
                              .arg(color.red())
                              .arg(color.green())
                              .arg(color.blue()));
}

void SceneHSLCtrl::textChanged(QString text)
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    if (field && !settingValues) {
        const int limit = field == levelField ? 100 : 240;
        // The corrected text runs this handling once more, inside this one.
        if (sceneFieldValue(text) > limit)
            field->setText(QString::number(limit));
    }
    const int levelValue = level();
    const int hueValue = hue();
    const int saturationValue = saturation();
    showSwatch(levelValue, hueValue, saturationValue);
    emit hslValueChanged(levelValue, hueValue, saturationValue);
}

void SceneHSLCtrl::editingFinished()
{
    // Leaving a field is no change: only an emptied field becomes 0 (and
    // reports that through textChanged).
    auto *field = qobject_cast<QLineEdit *>(sender());
    if (field && field->text().isEmpty())
        field->setText(QStringLiteral("0"));
}

void SceneHSLCtrl::chooseColor()
{
    const QColor start = sceneHslColor(level(), hue(), saturation());
    const QColor chosen = colorChooser() ? colorChooser()(start, this)
                                         : UserPrompt::colour(start, this, QString(), QColorDialog::ColorDialogOptions());
    if (!chosen.isValid())
        return;
    float h = 0;
    float s = 0;
    float l = 0;
    rgbToHsl240(chosen.red(), chosen.green(), chosen.blue(), h, s, l);
    hueField->setText(QString::number(int(h)));
    saturationField->setText(QString::number(int(s)));
    levelField->setText(QString::number(qMin(int(l * 100 / 120), 100)));
    showSwatchColor(chosen);
}

bool SceneHSLCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == swatch && event->type() == QEvent::MouseButtonPress)
        chooseColor();
    return QObject::eventFilter(watched, event);
}
