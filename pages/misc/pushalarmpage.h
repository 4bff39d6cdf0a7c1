#pragma once

#include "devicepage.h"

#include <QStringList>

class EditListCtrl;
class QPushButton;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadLabel;
class ThreadTableWidget;

// The "Push Alarm" tab: the eight app addresses a device pushes messages to
// (edited in PushAlarmAppDlg) and its message texts, edited in place. Job 1
// reads both lists, job 2 writes the texts that changed since they were read
// or last written. The members differ in how they read (Variant).
class PushAlarmPage : public DevicePage
{
    Q_OBJECT

public:
    struct Variant
    {
        bool slotsAtOnce;      // one request for all slots, with a status byte
        bool statusTested;     // message reads and writes carry a status byte
        bool moreMessages;     // 64 messages on the RS232 gateway from 1.8
    };

    ~PushAlarmPage() override;

    // Messages of the device the page shows.
    int messageCount() const;

public slots:
    void setDlgChanged() {}
    void appTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void pushButtonMSG_clicked();

protected:
    PushAlarmPage(const char *className, Variant variant, QWidget *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void clearFields() override;
    void captureInputs(int job) override;

    ThreadLabel *helpIcon;
    ThreadTableWidget *appTable;
    EditListCtrl *messageTable;
    QPushButton *saveButton;

private:
    bool readAppAddresses();
    bool readMessageComments();
    void saveMessages();
    void appendSlotRow(int slot, const QByteArray &record);
    QString helpText() const;

    const Variant variant;
    // Entry i: message i as last read from or written to the device.
    QStringList storedTexts;
    // Every message was read: a list read in part is a failed read and saves nothing.
    bool messagesRead = false;
    // What job 2 writes, taken when Save is pressed.
    QStringList savingTexts;
    QVector<bool> savingEdited;   // whether the user edited each message's cell
};
