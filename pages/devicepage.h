#pragma once

#include "busoperation.h"
#include "mydialog.h"

#include <QHash>
#include <QVector>
#include <functional>

// What every device tab shares. Jobs are registered by number; job 1 reads the
// firmware version, announces it (tabWidgetChanged, then dlgChanged, whose
// handler applies the page's gates) and runs the page's read steps in order,
// stopping at the first that fails. A job works on the device as it was when
// the job started, so switching the device meanwhile never mixes two devices.
class DevicePage : public MyDialog
{
    Q_OBJECT

public:
    // The device a job works on, taken when it starts.
    struct Target
    {
        int subnetId = 0;
        int deviceId = 0;
        int deviceType = 0;
        QString info;
        QString model;
    };

    explicit DevicePage(QWidget *parent = nullptr);
    // A running job uses the page's members: it is joined before they go.
    ~DevicePage() override;

    void run() override;
    void refresh() override;

    // Starts job number unless a job of this page runs; false when it does.
    bool startJob(int number);

protected:
    using Job = std::function<void()>;
    using ReadStep = std::function<bool()>;

    void addJob(int number, Job work);
    // A step of job 1 after the firmware read; it reports its own failure.
    void addReadStep(ReadStep step);

    // The clear step of refresh (GUI thread).
    virtual void clearFields() {}
    // Takes what the job needs from the widgets (GUI thread, before it starts).
    virtual void captureInputs(int job) { Q_UNUSED(job) }
    // Shows the firmware text job 1 read (worker thread: thread-safe widgets only).
    virtual void showFirmware(const QString &text) { Q_UNUSED(text) }

    const Target &target() const { return running; }
    BusReply call(const BusOperation &operation, const QByteArray &data = QByteArray()) const;
    // A message for the user; a cancelled job says nothing.
    void report(const QString &text, InfoAudioType type = InfoFailure);
    // Reports a failed reply with its operation's text; true when the reply is ok.
    bool check(const BusReply &reply, const BusOperation &operation);

private:
    void readDevice();

    QHash<int, Job> jobs;
    QVector<ReadStep> readSteps;
    Target running;
};
