#include "acpanelparts.h"

#include "acstatus.h"
#include "globals.h"
#include "threadwidgetcall.h"
#include "threadwidgets.h"

#include <QPixmap>
#include <QSignalBlocker>

namespace AcPanel {

ThreadLabel *pictureLabel(const QString &picture, QWidget *parent)
{
    auto *label = new ThreadLabel(parent);
    label->setFixedSize(48, 48);
    label->setScaledContents(true);
    showPicture(label, picture);
    return label;
}

void showPicture(ThreadLabel *label, const QString &picture)
{
    ThreadWidgetCall::post(label, [label, picture] { label->QLabel::setPixmap(QPixmap(picture)); });
}

void showSliderQuietly(ThreadSlider *slider, int minimum, int maximum, int value)
{
    ThreadWidgetCall::post(slider, [slider, minimum, maximum, value] {
        const QSignalBlocker quiet(slider);
        slider->QSlider::setRange(minimum, maximum);
        slider->QSlider::setValue(value);
    });
}

ThreadSlider *setPointSlider(QWidget *parent)
{
    auto *slider = new ThreadSlider(Qt::Horizontal, parent);
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setTickInterval(10);
    slider->setSingleStep(1);
    slider->QSlider::setRange(0, 255);
    slider->QSlider::setValue(0);
    return slider;
}

ThreadLabel *roomLabel(const QString &text, QWidget *parent)
{
    auto *label = new ThreadLabel(text, parent);
    label->QLabel::setPalette(textPaletteWhite);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

ThreadLabel *setPointLabel(QWidget *parent)
{
    auto *label = new ThreadLabel(parent);
    label->setFixedHeight(48);
    label->QLabel::setPalette(textPaletteWhite);
    label->setAlignment(Qt::AlignCenter);
    QFont big = label->font();
    big.setPointSize(32);
    label->setFont(big);
    return label;
}

QLabel *unitPicture(QWidget *parent)
{
    auto *picture = new QLabel(parent);
    picture->setFixedSize(48, 48);
    picture->setScaledContents(true);
    picture->setStyleSheet(QStringLiteral("QLabel{border-image:url(:/myImages/png/ac/airconditoner.png);}"));
    return picture;
}

void showRoomAndPower(ThreadLabel *roomLabel, ThreadLabel *powerLabel, const AcStatus &status, const QString &unit)
{
    roomLabel->setText(QStringLiteral("Room Temperature(%1 %2)").arg(int(qint8(status.roomTemperature))).arg(unit));
    showPicture(powerLabel, status.power ? QStringLiteral(":/myImages/png/ac/on.png")
                                         : QStringLiteral(":/myImages/png/ac/off.png"));
}

void describe(QWidget *widget, const QString &text)
{
    ThreadWidgetCall::post(widget, [widget, text] { widget->setAccessibleDescription(text); });
}

QString roomAndPowerText(const AcStatus &status, const QString &unit)
{
    return QStringLiteral("Power %1, Room %2 %3")
        .arg(status.power ? QStringLiteral("On") : QStringLiteral("Off"))
        .arg(int(qint8(status.roomTemperature)))
        .arg(unit);
}

} // namespace AcPanel
