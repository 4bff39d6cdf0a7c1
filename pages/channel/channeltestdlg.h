#pragma once

#include "devicepage.h"

#include <QHostAddress>
#include <QSet>
#include <QTimer>
#include <QVector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QSpinBox;
class ThreadLabel;
class ThreadLineEdit;

// Tests the load on one output channel: switches it fully on, then off and
// on again at the chosen interval, shows every channel as a lamp that follows
// the device's reports, switches a channel when its lamp is clicked, and reads
// or changes a channel's comment. The lamps belong to the GUI thread: a job
// builds a new list and hands it over whole.
class ChannelTestDlg : public DevicePage
{
    Q_OBJECT

public:
    struct Lamp
    {
        int channel = 0;
        int level = 0;
        QString comment;
    };

    explicit ChannelTestDlg(QWidget *parent = nullptr);
    ~ChannelTestDlg() override;

    void loadSettings();
    void refresh() override;

    // What a test may look at.
    const QVector<Lamp> &lamps() const { return lampList; }
    QTimer *testTimer() { return &timer; }
    ThreadLineEdit *intervalField() const { return interval; }
    ThreadLineEdit *subnetField() const { return subnetEdit; }
    ThreadLineEdit *deviceField() const { return deviceEdit; }
    QSpinBox *channelBox() const { return channel; }
    ThreadLineEdit *commentField() const { return comment; }
    QLabel *onOffLabel() const { return onOff; }
    ThreadLabel *statusLabel() const { return status; }
    QListWidget *lampWidget() const { return lampView; }
    bool addressChanged() const { return changedAddress; }
    // The interval in ms that a test runs at: 2 to 60 s, never 0.
    int intervalMs() const;

signals:
    void signalsStartTest();

public slots:
    void loadTest();
    void slotsStartTest();
    void dataIsComming(QByteArray recv_data, QHostAddress addr);
    void lampItemClicked(QListWidgetItem *item);
    void textChanged(QString text);
    void editingFinished();
    void pushButtonStartTest_clicked();
    void pushButtonStopTest_clicked();
    void pushButtonTurnOff_clicked();
    void pushButtonReadChannelComment_clicked();
    void pushButtonModifyChannelComment_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void captureInputs(int job) override;

private:
    bool readLampList();
    void startTest();
    void readComment();
    void modifyComment();
    void install(const QVector<Lamp> &lamps);
    // Empties the lamps; no channel's comment counts as read.
    void forgetLamps();
    // The comment field takes input only over its channel's comment read whole.
    void settleCommentField();
    void renameLamp(int number, const QString &text);
    // The first lamp of the channel, and the status when it is the tested one.
    void showChannelLevel(int number, int level);
    void showStatus(int level);
    void sendLevel(int channel, int level);
    bool refuseAfterAddressChange();
    enum class TestState { Started, Stopped, TurnedOff };
    QString statusText(TestState state) const;

    QTimer timer;
    int nextLevel = 100;
    bool changedAddress = false;
    QVector<Lamp> lampList;
    // The channels whose comment was read whole from the dialog's device (or
    // saved to it) since its last lamp list read: Modify writes no other.
    QSet<int> commentsRead;
    ThreadLineEdit *interval;
    ThreadLineEdit *subnetEdit;
    ThreadLineEdit *deviceEdit;
    QSpinBox *channel;
    ThreadLineEdit *comment;
    ThreadLabel *status;
    QLabel *statusPicture;
    QLabel *onOff;
    QListWidget *lampView;
    // Taken when a job starts.
    struct Inputs
    {
        bool readLamps = false;
        int channel = 0;
        QString comment;
        QVector<Lamp> lamps;
    } inputs;
};
