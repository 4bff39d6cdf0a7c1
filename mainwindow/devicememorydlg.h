#pragma once

#include "mydialog.h"

class QCloseEvent;
class QLabel;
class QPushButton;
class ThreadLabel;
class ThreadLineEdit;
class ThreadProgressBar;

// The frame that backup and restore share: the target address, the file
// row, the progress and elapsed time, and start, stop and exit. Each dialog
// adds its texts (translated in its own context, so every text keeps its
// translation), its file button and its job.
class DeviceMemoryDlg : public MyDialog
{
    Q_OBJECT

public:
    void setBusy(bool busy) override;
    void reject() override;
    bool saysWhatItsStopLeft() const override { return true; }

    ThreadLineEdit *subnetField() const { return subnet; }
    ThreadLineEdit *deviceField() const { return device; }
    QLabel *pathLabel() const { return path; }
    ThreadProgressBar *progressBar() const { return progress; }
    ThreadLabel *elapsedLabel() const { return elapsed; }

public slots:
    void textChanged(QString text);
    void editingFinished();
    void pushButtonStart_clicked();
    void pushButtonStop_clicked();

protected:
    struct Texts
    {
        QString windowTitle;
        QString targetBox;
        QString subnetLabel;
        QString deviceLabel;
        QString fileBox;
        QString fileButton;
        QString fileButtonName;   // object name
        QString start;
        QString stop;
        QString exit;
        QString noAddress;
        QString noFile;
        QString warningTitle;
        QString stopQuestion;
    };

    DeviceMemoryDlg(const Texts &texts, QWidget *parent);

    void closeEvent(QCloseEvent *event) override;

    QPushButton *fileButton() const { return file; }
    void showElapsedSince(qint64 started);

    ThreadLineEdit *subnet;
    ThreadLineEdit *device;
    QLabel *path;
    ThreadProgressBar *progress;
    ThreadLabel *elapsed;

    // Taken on the GUI thread when the job starts.
    int targetSubnet = 0;
    int targetDevice = 0;
    QString targetPath;

private:
    bool stopConfirmed();
    // The dialog goes once what the stopped job says has landed.
    void closeOnceSaid();

    const Texts texts;
    QPushButton *stop;
    QPushButton *file = nullptr;
    // A close was confirmed while the job ran: it ends as a Stop ends it,
    // and what it says is shown where the user will be.
    bool closing = false;
};
