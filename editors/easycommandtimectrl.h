#pragma once

#include <QWidget>

class QSpinBox;
class TimeField;

// A running time as minutes and seconds, 0 to 59 each. A time set beyond
// them is shown and given as set until the user steps or types in either
// field; from then on the control is one value: both fields show and give
// their own, a key or wheel turn at a range's end included.
class EasyCommandTimeCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit EasyCommandTimeCtrl(QWidget *parent = nullptr);

    // What the fields show.
    void value(int &minutes, int &seconds) const;
    void setValue(int minutes, int seconds);

    QSpinBox *spinBoxMinutes;
    QSpinBox *spinBoxSeconds;

private:
    void touched();

    TimeField *minutesField;
    TimeField *secondsField;
    bool setting = false;
};
