#pragma once

#include "logictopotable.h"

#include <QWidget>

// A panel of the pin setup dialog that edits the condition of one pin type.
// It shows a pin's stored bytes, whatever type wrote them, and hands back
// the bytes it edits; every other byte keeps what the caller passed in.
// Panels never touch the table, the bus or the device.
class LogicTopoPinPanel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    // A focused editor losing its focus as the widget goes (editingFinished)
    // reaches no slot of a panel already taken apart.
    ~LogicTopoPinPanel() override;

    virtual void setPinParameters(const LogicTopoPin &pin, const QString &comment) = 0;
    virtual void getPinParameters(LogicTopoPin &pin, QString &comment) const = 0;

protected:
    // A line edit's text as a decimal number; 0 when it is none.
    static int number(const QString &text);
};
