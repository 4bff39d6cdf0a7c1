#pragma once

#include <QWidget>

class QAbstractSlider;
class QLineEdit;
class QtMaterialLineEdit;
class QtMaterialSlider;

// A level slider of the mood command forms; every change of its value, by
// the user or by setValue, is reported once through valueChanged.
class MoodSliderCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit MoodSliderCtrl(QWidget *parent = nullptr);

    void setValue(int value);
    int value() const;
    void setRange(int minimum, int maximum);
    void setOrientation(Qt::Orientation orientation);
    // The slider itself, for the user's mark and the readout beside it.
    QAbstractSlider *sliderWidget() const;

signals:
    void valueChanged(int value);

public slots:
    void slotsValueChanged(int value);

private:
    QtMaterialSlider *slider;
};

// Minutes and seconds in two number fields, each held to 59 as it is typed;
// the fields' texts are the whole state. A time set past that (a stored
// 75:08) is shown as given until the user's key changes a field; from then
// on that field is held to 59 again.
class MoodTimeCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit MoodTimeCtrl(QWidget *parent = nullptr);

    // "minutes:seconds" without leading zeros; a field that is no number counts as 0.
    QString timeText() const;
    // Two numbers separated by ":", each 0 when it cannot be read; shown as
    // they are, also past 59.
    void setTimeText(const QString &text);

    QtMaterialLineEdit *minutesField() const { return minutes; }
    QtMaterialLineEdit *secondsField() const { return seconds; }

public slots:
    void textChanged(QString text);
    void editingFinished();

private:
    QtMaterialLineEdit *makeField();
    static void holdTo59(QLineEdit *field);

    QtMaterialLineEdit *minutes;
    QtMaterialLineEdit *seconds;
};
