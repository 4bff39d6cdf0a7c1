#pragma once

#include <QWidget>

class QSpinBox;

// A running time as minutes and seconds, 0 to 59 each.
class EasyCommandTimeCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit EasyCommandTimeCtrl(QWidget *parent = nullptr);

    void value(int &minutes, int &seconds) const;
    // Values outside 0..59 are held at the nearest end.
    void setValue(int minutes, int seconds);

    QSpinBox *spinBoxMinutes;
    QSpinBox *spinBoxSeconds;
};
