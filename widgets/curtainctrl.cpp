/*
 * Lays out curtain pictures in a grid and turns mouse presses on seven of them into signals. The
 * constructor makes the widget the event filter of those labels, so presses arrive in eventFilter,
 * which checks the enabled state and then the gate before it emits. The lift percentage has no
 * field of its own: it lives in the label's text, which stepLiftPercent reads, changes and writes
 * back before it signals.
 */
#include "curtainctrl.h"

#include "globals.h"
#include "threadwidgets.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QPixmap>
#include <QRegularExpression>

namespace {

ThreadLabel *curtainPicture(const QString &name, QWidget *parent)
{
    auto *label = new ThreadLabel(parent);
    label->setFixedSize(36, 36);
    label->setScaledContents(true);
    // A still picture: the first frame of the GIF.
    label->setPixmap(QPixmap(QStringLiteral(":/myImages/gif/curtain/%1.gif").arg(name)));
    return label;
}

} // namespace

CurtainCtrl::CurtainCtrl(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setPalette(windowPaletteBlue);

    auto *grid = new QGridLayout(this);
    // The layout sets no size limits on this widget, which leaves its size to whoever embeds it.
    grid->setSizeConstraint(QLayout::SetNoConstraint);

    tiltPicture = curtainPicture(QStringLiteral("curtain_tilt"), this);
    tiltOpen = curtainPicture(QStringLiteral("curtain_tilt_open"), this);
    tiltStop = curtainPicture(QStringLiteral("curtain_tilt_stop"), this);
    tiltClose = curtainPicture(QStringLiteral("curtain_tilt_close"), this);
    grid->addWidget(tiltPicture, 0, 0);
    grid->addWidget(tiltOpen, 0, 1);
    grid->addWidget(tiltStop, 0, 2);
    grid->addWidget(tiltClose, 0, 3);

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Plain);
    separator->setPalette(textPaletteWhite);
    grid->addWidget(separator, 1, 0, 1, 4);

    liftPicture = curtainPicture(QStringLiteral("curtain_lift"), this);
    liftOpen = curtainPicture(QStringLiteral("curtain_lift_open"), this);
    liftUp = curtainPicture(QStringLiteral("curtain_lift_up"), this);
    percentLabel = new ThreadLabel(tr("0%"), this);
    percentLabel->QLabel::setPalette(textPaletteWhite);
    liftClose = curtainPicture(QStringLiteral("curtain_lift_close"), this);
    liftDown = curtainPicture(QStringLiteral("curtain_lift_down"), this);
    grid->addWidget(liftPicture, 2, 0, 3, 1, Qt::AlignCenter);
    grid->addWidget(liftOpen, 2, 1);
    grid->addWidget(liftUp, 2, 3);
    grid->addWidget(percentLabel, 3, 3, Qt::AlignCenter);
    grid->addWidget(liftClose, 4, 1);
    grid->addWidget(liftDown, 4, 3);
    // The empty row 5 takes up spare height, so the rows above stay together at the top.
    grid->setRowStretch(5, 1);

    // The tilt and lift pictures and the percentage are left out, so pressing them does nothing
    // here.
    for (ThreadLabel *pressable : {tiltOpen, tiltStop, tiltClose, liftOpen, liftUp, liftClose, liftDown})
        pressable->installEventFilter(this);
}

int CurtainCtrl::liftPercent() const
{
    // Only the leading number counts, so "40%" reads as 40 whatever follows it.
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = leadingNumber.match(percentLabel->text());
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const qlonglong value = match.captured(1).toLongLong(&ok);
    // A number too long for 64 bits counts as 0. The limit of 1000 either way keeps the conversion
    // to int, and the step added later, from overflowing.
    return ok ? int(qBound<qlonglong>(-1000, value, 1000)) : 0;
}

void CurtainCtrl::stepLiftPercent(int step)
{
    int value = liftPercent();
    // The limit is tested on the old value. Counting from 0% in tens, 90 still goes up to 100,
    // where another press up is ignored, and 10 goes down to 0, where a press down is.
    if (step > 0 ? value > 99 : value <= 0)
        return;
    value += step;
    // The text is the stored value, so it changes before the signal: a press handled while a slot
    // runs already counts from the new number.
    percentLabel->setText(QStringLiteral("%1%").arg(value));
    emit setLiftPercent(value);
}

bool CurtainCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // Nothing acts on a press of a disabled part or one the gate holds.
        auto *part = qobject_cast<QWidget *>(watched);
        if (part && !part->isEnabled())
            return QObject::eventFilter(watched, event);
        // The gate is asked after the enabled check, so a disabled part never triggers its
        // message. Returning true also keeps the press from the label itself.
        if (pressGate && !pressGate())
            return true;
        if (watched == tiltOpen)
            emit setTiltStatus(1);
        else if (watched == tiltStop)
            emit setTiltStatus(0);
        else if (watched == tiltClose)
            emit setTiltStatus(2);
        else if (watched == liftOpen)
            emit setLiftStatus(255);
        else if (watched == liftClose)
            emit setLiftStatus(0);
        else if (watched == liftUp)
            stepLiftPercent(10);
        else if (watched == liftDown)
            stepLiftPercent(-10);
    }
    // A press that was acted on still goes on to the label, as do all other events.
    return QObject::eventFilter(watched, event);
}
