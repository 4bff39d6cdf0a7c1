#pragma once

#include "devicepage.h"
#include "securitylog.h"

#include <QMutex>

class QDateTimeEdit;
class QPushButton;
class ThreadLabel;
class ThreadLineEdit;
class ThreadTextEdit;

// The "Log" tab of the Zigbee gateways with a security function: the log
// read page by page through the gateway's long frames (object 4), newest
// first, searched by time and text; the clear and password dialogs act on
// the device's log.
class ZigbeeLogDlg : public DevicePage
{
    Q_OBJECT

public:
    explicit ZigbeeLogDlg(QWidget *parent = nullptr);

    static constexpr int logObject = 4;

    ThreadLineEdit *searchEdit;
    QDateTimeEdit *startTimeEdit;
    QDateTimeEdit *endTimeEdit;
    ThreadLabel *countLabel;
    ThreadTextEdit *logView;
    QPushButton *pushButtonSearch;
    QPushButton *pushButtonClear;
    QPushButton *pushButtonRefresh;
    QPushButton *pushButtonPassword;

    // GUI thread, no job running.
    QVector<LogRecord> fullLog() const;
    QVector<LogRecord> searchResult() const { return found; }

signals:
    void signalAddItems(int type);

public slots:
    void setDlgChanged() {}
    void slotAddItems(int type);
    void pushButtonSearch_clicked();
    void pushButtonClear_clicked();
    void pushButtonRefresh_clicked();
    void pushButtonModifyPassword_clicked();

protected:
    void clearFields() override;

private:
    bool loadLog();
    void clearLog();

    mutable QMutex logLock;
    QVector<LogRecord> log;
    QVector<LogRecord> found;
};
