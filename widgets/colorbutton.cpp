#include "colorbutton.h"

ColorButton::ColorButton()
    : QPushButton(nullptr)
{
    // Automatic: an emission from a job is delivered in the button's thread.
    connect(this, &ColorButton::signalStyleSheet, this, &QWidget::setStyleSheet, Qt::AutoConnection);
}

void ColorButton::setColor(const QColor &color)
{
    emit signalStyleSheet(QStringLiteral("QPushButton{background-color: rgb(%1,%2,%3);}")
                              .arg(color.red())
                              .arg(color.green())
                              .arg(color.blue()));
}

void ColorButton::slotStyleSheet(QString style)
{
    setStyleSheet(style);
}
