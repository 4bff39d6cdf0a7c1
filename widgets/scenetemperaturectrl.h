#pragma once

#include <QWidget>

class QLineEdit;
class QScrollBar;

// A one-row editor of a light level (0-100 %) and a colour temperature
// (2700 K to 6500 K in steps of 38 K), each set with a scroll bar. The
// level and the kelvin set are shown and given as set, also where their bar
// cannot stand (a level past 100, a kelvin between steps or off the scale),
// until the user touches that bar: a step, drag or wheel turn, also one at
// its end, then gives the bar's value, which its label shows. The other
// part stays as set.
class SceneTemperatureCtrl : public QWidget
{
    Q_OBJECT

public:
    // height: the minimum height of every child (the hosting table's row height).
    explicit SceneTemperatureCtrl(int height);
    ~SceneTemperatureCtrl() override;

    int level() const;
    int temperature() const;
    // Reports the values set once.
    void setValue(int level, int kelvin);

signals:
    void temperatureValueChanged(int level, int temperature);

public slots:
    void valueChanged(int value);

private:
    void barTouched(QScrollBar *bar);
    void showLevel(int level);
    void showKelvin(int kelvin);

    QLineEdit *levelValue = nullptr;
    QScrollBar *levelBar = nullptr;
    QLineEdit *temperatureValue = nullptr;
    QScrollBar *temperatureBar = nullptr;
    // The values set, held while their bar is untouched.
    int levelSet = 0;
    int kelvinSet = 2700;
    bool levelAsSet = false;
    bool kelvinAsSet = false;
};
