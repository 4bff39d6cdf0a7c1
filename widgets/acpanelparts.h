#pragma once

#include <QByteArray>
#include <QString>

struct AcStatus;
class QLabel;
class QWidget;
class ThreadLabel;
class ThreadSlider;

// Pieces the AC and floor-heating widgets share.
namespace AcPanel {

// A 48x48 label with scaled contents showing a picture.
ThreadLabel *pictureLabel(const QString &picture, QWidget *parent);

// Shows a picture from any thread; the pixmap is made on the label's thread,
// where pixmaps may live.
void showPicture(ThreadLabel *label, const QString &picture);

// Sets range and value from any thread without the slider reporting a
// change: a redraw must never be taken for the user moving it.
void showSliderQuietly(ThreadSlider *slider, int minimum, int maximum, int value);

// The set-point slider: horizontal, ticks on both sides every 10, range 0..255.
ThreadSlider *setPointSlider(QWidget *parent);

// The room temperature line: white, centred.
ThreadLabel *roomLabel(const QString &text, QWidget *parent);

// The set point between the arrows: white, centred, 32 points, 48 high.
ThreadLabel *setPointLabel(QWidget *parent);

// The 48x48 air-conditioner picture beside the slider.
QLabel *unitPicture(QWidget *parent);

// The room temperature (a signed byte) in unit, and the power picture.
void showRoomAndPower(ThreadLabel *roomLabel, ThreadLabel *powerLabel, const AcStatus &status, const QString &unit);

// What a painted control shows, for screen readers: the accessible
// description of widget, set from any thread.
void describe(QWidget *widget, const QString &text);
// "Power On, Room 24 °C": the start of every control's description.
QString roomAndPowerText(const AcStatus &status, const QString &unit);

} // namespace AcPanel
