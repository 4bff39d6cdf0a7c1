#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAbstractSlider;
class QLabel;

// The label beside a slider that tells its value. It follows the slider,
// but a value read past the slider's reach (a level 150 under a 0-100
// slider) is told as it came, the slider standing at its nearest end, until
// the user touches the slider (UserMark: a key or a wheel turn at its end
// too); from then on it tells what the slider holds. So the label always
// tells what goes out: untouched, the page sends the bytes read; touched,
// the code of the slider's value.
class SliderReadout : public QObject
{
public:
    using Text = std::function<QString(int value)>;

    // The readout is the slider's child; text words a value ("%1%").
    SliderReadout(QAbstractSlider *slider, QLabel *label, Text text);

    // A read's fill, from any thread (run on the slider's, in call order):
    // the slider at value, or at its nearest end, the label telling value.
    void showRead(int value);
    // A read's fill whose slider was set by another hand (a bound field):
    // the label tells value, also past the slider's reach.
    void tellRead(int value);
    // The same for a value the slider's scale cannot word (a kelvin past
    // its positions): the label says told.
    void tellText(const QString &told);
    // The label tells what the slider holds (clearing, a value set for the user).
    void follow();

    QAbstractSlider *slider() const { return watched; }
    QLabel *label() const { return shown; }

private:
    QPointer<QAbstractSlider> watched;
    QPointer<QLabel> shown;
    Text text;
};
