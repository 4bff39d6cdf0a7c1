#pragma once

#include "busoperation.h"
#include "dialogread.h"
#include "field.h"
#include "heldvalue.h"
#include "mydialog.h"

#include <QVector>

#include <atomic>
#include <functional>

class QLabel;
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
        QLabel *serial = nullptr;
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
    // How many of the rows the device keeps: those are read and saved, the
    // others hidden.
    void setLinkCount(int count);
    int links() const { return activeLinks; }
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

    int activeLinks = linkCount;
    BusOperation readLinks;
    BusOperation writeLinks;
    QByteArray pendingLinks;
    // The links the device holds (read or last saved): a box or edit still
    // showing its byte sends that byte, also one above the channel cap.
    QByteArray heldLinks;
    // The enable boxes show it (each box enables its channel edits): no
    // input before a good read, and no save of links never read.
    DialogRead linksRead;
    // Each byte of each link (the box, channel A, channel B) as the device
    // holds it and the user's mark on its widget: untouched, it goes back as
    // held (a channel past the edit's cap), touched as shown.
    QVector<HeldValue> linkHeld;
    QVector<quint64> pendingSerials;
    // GUI thread: the bytes the widgets now show (read) or that were sent.
    void holdLinks(const QByteArray &links, bool read, const QVector<quint64> &serials = {});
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

// The converter's links, in the same messages: 8 below firmware 1.28, else
// 16. The comments name the converter's lights.
class ZigbeeChannelLinkingDlg : public ChannelLinkingDialog
{
    Q_OBJECT

public:
    explicit ZigbeeChannelLinkingDlg(QWidget *parent = nullptr);
    // Sets the link count from the converter handed over, then reads.
    void initConverter();
};
