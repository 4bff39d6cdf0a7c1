#pragma once

#include "mydialog.h"

#include <QByteArray>
#include <QVector>

class QCloseEvent;
class QLabel;
class QPushButton;
class ThreadLabel;
class ThreadLineEdit;
class ThreadProgressBar;

// Writes a backup file (.sbd) back into a device of the same type: the
// block count, then every block. The whole file is checked before anything
// is sent, so a damaged file never leaves a device half written.
class MenuRestoreDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit MenuRestoreDlg(QWidget *parent = nullptr);

    void run() override;
    void setBusy(bool busy) override;
    void reject() override;

    ThreadLineEdit *subnetField() const { return subnet; }
    ThreadLineEdit *deviceField() const { return device; }
    QLabel *pathLabel() const { return path; }
    ThreadProgressBar *progressBar() const { return progress; }
    ThreadLabel *elapsedLabel() const { return elapsed; }

public slots:
    void textChanged(QString text);
    void editingFinished();
    void pushButtonSelect_clicked();
    void pushButtonStart_clicked();
    void pushButtonStop_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Block
    {
        int memoryFlag;
        int startAddress;
        QByteArray data;
    };

    void restore();

    ThreadLineEdit *subnet;
    ThreadLineEdit *device;
    QLabel *path;
    ThreadProgressBar *progress;
    ThreadLabel *elapsed;
    QPushButton *stop;

    // Taken on the GUI thread when the job starts.
    int targetSubnet = 0;
    int targetDevice = 0;
    QString targetPath;
};
