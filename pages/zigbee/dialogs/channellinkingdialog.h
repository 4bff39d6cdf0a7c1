#pragma once

#include "busoperation.h"
#include "field.h"
#include "mydialog.h"

#include <QVector>

#include <atomic>
#include <functional>

class ThreadCheckBox;
class ThreadLabel;
class ThreadLineEdit;

// The 16 channel links of a Zigbee device: each an enable flag and a pair of
// channels (A, B), with the names of the devices that hold those numbers.
// The family gives its read and write and how a channel is named. A save
// before a successful read is refused: it would write links never read.
class ChannelLinkingDialog : public MyDialog
{
    Q_OBJECT

public:
    static constexpr int linkCount = 16;
    static constexpr int maxChannel = 100;
    // One link on the wire: enable, channel A, channel B.
    static const Field linkEnable;
    static const Field linkChannelA;
    static const Field linkChannelB;
    static constexpr int linkWidth = 3;

    struct Row
    {
        ThreadLabel *commentA = nullptr;
        ThreadLineEdit *channelA = nullptr;
        ThreadCheckBox *enable = nullptr;
        ThreadLineEdit *channelB = nullptr;
        ThreadLabel *commentB = nullptr;
    };
    QVector<Row> rows;
    QPushButton *saveButton = nullptr;
    QPushButton *exitButton = nullptr;

    // The name of the device that holds a channel number; false: none does.
    std::function<bool(int channel, QString &name)> channelName;

    void initDevice();
    // The derived comment: the name, or "Unknown".
    QString channelComment(int channel) const;

public slots:
    void refresh() override;
    void run() override;
    void pushButtonOk_clicked();
    void checkBoxChannelLinking_toggled(bool checked);
    void textChanged(const QString &text);
    void editingFinished();

protected:
    ChannelLinkingDialog(const BusOperation &read, const BusOperation &write, QWidget *parent);

private:
    void clearTable();
    void showComment(ThreadLabel *label, int channel);
    void readChannelLinks();
    void saveChannelLinks();

    BusOperation readLinks;
    BusOperation writeLinks;
    QByteArray pendingLinks;
    std::atomic<bool> linksRead{false};
};

// The gateway's links: [0x8A] → [0x8A, status, 48 bytes]; [0x8B, 48 bytes] →
// [0x8B, status]. The comments name the gateway's lights.
class KezChannelLinkingDlg : public ChannelLinkingDialog
{
    Q_OBJECT

public:
    static const BusOperation readChannelLinking;
    static const BusOperation saveChannelLinking;
    explicit KezChannelLinkingDlg(QWidget *parent = nullptr);
};
