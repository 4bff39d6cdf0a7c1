#pragma once

#include "mydialog.h"

#include <QStringList>
#include <QVector>

class QTableWidget;
class ThreadProgressBar;

// Writes the main window's device list into a workbook with the sheets
// "Light devices" (one block per device with output channels, each channel's
// comment read from the device) and "All devices". Shows the progress and
// closes itself when the job ends; a failed save is reported before it goes.
class ExcelDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit ExcelDlg(QWidget *parent = nullptr);

    void startExport();
    void run() override;
    bool writeWorkbook();
    void reject() override;

    QTableWidget *deviceTable = nullptr;
    QString fileName;

    ThreadProgressBar *progressBar() const { return progress; }
    // The outcome of the last export, for the opener and tests.
    bool lastExportSaved() const { return saved; }
    QString lastError() const { return saveError; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // A device-table row as the job sees it, taken when the export starts.
    struct DeviceRow
    {
        QStringList texts;   // table columns 1 to 5
        int subnetId = 0;
        int deviceId = 0;
        int channels = -1;   // -1: not a light device
    };

    void exportFinished(bool ok, const QString &error);

    ThreadProgressBar *progress;
    QVector<DeviceRow> rows;
    bool saved = false;
    QString saveError;
};
