#pragma once

#include <QWidget>

#include <functional>

class ThreadLabel;

// Curtain buttons: tilt open / stop / close, lift open / close, and arrows
// that move a lift percentage in steps of 10. It sends nothing itself; the
// dialog that embeds it turns the signals into commands.
class CurtainCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CurtainCtrl(QWidget *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Asked on each press before it acts: false takes the press (the
    // dialog said why), and nothing moves or is sent.
    void setPressGate(std::function<bool()> gate) { pressGate = std::move(gate); }

signals:
    void setTiltStatus(int status);     // 1 open, 0 stop, 2 close
    void setLiftPercent(int percent);
    void setLiftStatus(int status);     // 255 open, 0 close

private:
    // The whole number at the start of the percentage label, 0 when none.
    int liftPercent() const;
    void stepLiftPercent(int step);

    std::function<bool()> pressGate;
    ThreadLabel *tiltPicture = nullptr;
    ThreadLabel *tiltOpen = nullptr;
    ThreadLabel *tiltStop = nullptr;
    ThreadLabel *tiltClose = nullptr;
    ThreadLabel *liftPicture = nullptr;
    ThreadLabel *liftOpen = nullptr;
    ThreadLabel *liftUp = nullptr;
    ThreadLabel *percentLabel = nullptr;
    ThreadLabel *liftClose = nullptr;
    ThreadLabel *liftDown = nullptr;
};
