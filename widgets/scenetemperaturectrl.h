#pragma once

#include <QWidget>

class QLineEdit;
class QScrollBar;

// A one-row editor of a light level (0-100 %) and a colour temperature
// (2700 K to 6500 K in steps of 38 K), each set with a scroll bar.
class SceneTemperatureCtrl : public QWidget
{
    Q_OBJECT

public:
    // height: the minimum height of every child (the hosting table's row height).
    explicit SceneTemperatureCtrl(int height);
    ~SceneTemperatureCtrl() override;

    int level() const;
    int temperature() const;
    void setValue(int level, int kelvin);

signals:
    void temperatureValueChanged(int level, int temperature);

public slots:
    void valueChanged(int value);

private:
    QLineEdit *levelValue = nullptr;
    QScrollBar *levelBar = nullptr;
    QLineEdit *temperatureValue = nullptr;
    QScrollBar *temperatureBar = nullptr;
};
