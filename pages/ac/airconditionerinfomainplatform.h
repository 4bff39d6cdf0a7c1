#pragma once

#include <QMainWindow>
#include <QString>

class MyDialog;
class QTabWidget;

// The advanced settings of one AC of a device, as tabs of its own window:
// which tabs follows from the device type, the firmware the opener read, the
// AC number and (from the sensor pages) the humidity flag. Every tab change
// cancels the running job and reads the new tab; closing cancels too and
// tells the opener once (updateStatus).
class AirConditionerInfoMainPlatform : public QMainWindow
{
    Q_OBJECT

public:
    explicit AirConditionerInfoMainPlatform(QWidget *parent = nullptr);

    // Set by the opener before createPages.
    int subnetId = 0;
    int deviceId = 0;
    int deviceType = 0;
    int acNumber = 0;
    QString info;
    QString model;
    QString description;
    float firmwareVersion = 0.0f;
    bool humidity = false;

    QTabWidget *tabWidget = nullptr;

    // The tab titles the device gets, in order.
    static QStringList tabTitles(int deviceType, float firmwareVersion, int acNumber, bool humidity);

    void createPages();
    void addPage(MyDialog *page, const QString &title);
    MyDialog *pageAt(int index) const;

public slots:
    void currentChanged(int index);
    void refreshTab(int index);

signals:
    void updateStatus();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool pagesReady = false;
    bool closed = false;
};
