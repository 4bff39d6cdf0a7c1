#pragma once

#include "servergeneralpage.h"

class BlackOutBlock;
class OtaServer;
class QTimer;
class ThreadTextEdit;

// The air purifier and dehumidifier: one black-out choice (Off/On), the
// network interface (its help and the server settings, style form), and
// the upgrade over the air: the device is told to enter its boot loader and
// fetch the chosen file by HTTP from this program's one-file server on port
// 8081.
class GeneralTemplate82 : public ServerGeneralPage
{
    Q_OBJECT

public:
    static constexpr quint16 serverPort = 8081;
    // What a device may take to ask for its file before the server stops.
    static constexpr int fetchWaitMs = 120000;

    explicit GeneralTemplate82(QWidget *parent = nullptr);
    ~GeneralTemplate82() override;

    // The firmware URL for a file, its name percent-encoded; empty when
    // it would not fit one bus packet.
    static QByteArray firmwareUrl(const QString &host, const QString &path);
    static QString helpText();

    ThreadLabel *pathLabel() const { return path; }
    ThreadTextEdit *logView() const { return log; }
    OtaServer *fileServer() const { return otaServer; }
    BlackOutBlock *blackOut() const { return blackOutBlock; }
    void setFetchWait(int ms);

signals:
    void signalsStartTask();

public slots:
    void pushButtonSelect_clicked();
    void pushButtonUpgrade_clicked();
    void slotsStartTask();
    void logMessage(QString msg, bool failed);
    void taskFinished();

protected:
    void clearFields() override;
    void captureInputs(int job) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void enterBootLoader();
    void fetchWaitOver();

    BlackOutBlock *blackOutBlock;
    ThreadLabel *path;
    ThreadTextEdit *log;
    OtaServer *otaServer = nullptr;
    QTimer *fetchWait;
    // Taken when the upgrade job starts.
    QByteArray url;
};
