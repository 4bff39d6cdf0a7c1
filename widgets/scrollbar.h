#pragma once

#include <QWidget>

class QLineEdit;
class QScrollBar;

// A horizontal slider with a narrow number field beside it; typing moves the
// slider, moving the slider rewrites the field.
class ScrollBar : public QWidget
{
    Q_OBJECT

public:
    // height: the least height of the field and the slider (a table row's).
    explicit ScrollBar(int height);
    ~ScrollBar() override;

    Qt::Orientation orientation() const;
    // Neither touches the number field.
    void setMinimum(int min);
    int minimum() const;
    void setMaximum(int max);
    int maximum() const;
    void setSingleStep(int step);
    int singleStep() const;
    void setPageStep(int step);
    int pageStep() const;
    void setTracking(bool enable);
    bool hasTracking() const;
    void setSliderDown(bool down);
    bool isSliderDown() const;
    void setSliderPosition(int position);
    int sliderPosition() const;
    void setInvertedAppearance(bool inverted);
    bool invertedAppearance() const;
    void setInvertedControls(bool inverted);
    bool invertedControls() const;
    int value() const;
    // Sets the value; one beyond the range stands in the number field as
    // given (the slider at its end) until the user touches the slider or the
    // field: a step or wheel turn at the end then counts as the user's
    // change, reported with the slider's value, which the field shows.
    void showValue(int value);
    // The number the field shows for the slider.
    int shownValue() const;

signals:
    void scrollBarValueChanged(int value);

public slots:
    void setValue(int value);
    void setRange(int min, int max);
    void setOrientation(Qt::Orientation orientation);

    void valueChanged(int value);
    void textChanged(const QString &text);
    void editingFinished();

private:
    void fitNumberField();
    void touchedAtEnd(bool rewriteField);

    QLineEdit *numberField;
    QScrollBar *slider;
    int shownBeyond = 0;
    bool showsBeyond = false;
};

// A slider 0-100 standing for a colour temperature of 2700 K to 6500 K, with
// a display of the temperature beside it.
class KelvinScrollBar : public QWidget
{
    Q_OBJECT

public:
    KelvinScrollBar(int height, QWidget *parent);
    ~KelvinScrollBar() override;

    Qt::Orientation orientation() const;
    void setMinimum(int min);
    int minimum() const;
    void setMaximum(int max);
    int maximum() const;
    void setSingleStep(int step);
    int singleStep() const;
    void setPageStep(int step);
    int pageStep() const;
    void setTracking(bool enable);
    bool hasTracking() const;
    void setSliderDown(bool down);
    bool isSliderDown() const;
    void setSliderPosition(int position);
    int sliderPosition() const;
    void setInvertedAppearance(bool inverted);
    bool invertedAppearance() const;
    void setInvertedControls(bool inverted);
    bool invertedControls() const;
    // The slider position, not the temperature.
    int value() const;
    // Shows a kelvin as given (the slider as near as it stands) until the
    // user touches the slider: a step, drag or wheel turn, also one at its
    // end, then reports the slider's temperature, which the display shows.
    void showKelvin(int kelvin);
    // The temperature the display shows.
    int kelvin() const;

signals:
    // value is the colour temperature in kelvin.
    void kelvinScrollBarValueChanged(int value);

public slots:
    void setValue(int position);
    void setRange(int min, int max);
    void setOrientation(Qt::Orientation orientation);

    void valueChanged(int value);

private:
    void fitTemperatureField();

    QLineEdit *temperatureField;
    QScrollBar *slider;
    int kelvinShown = 0;
    bool showsKelvin = false;
};
