#pragma once

#include "mydialog.h"

class QCloseEvent;
class QLabel;
class QPushButton;
class ThreadLabel;
class ThreadLineEdit;
class ThreadProgressBar;

// Copies the memory of one device, block by block, into a backup file
// (.sbd). The file is written beside its final name and put in place only
// when the whole backup succeeded, so a failed one leaves an earlier file.
class MenuBackupDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit MenuBackupDlg(QWidget *parent = nullptr);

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
    void pushButtonSaveAs_clicked();
    void pushButtonStart_clicked();
    void pushButtonStop_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void backup();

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
