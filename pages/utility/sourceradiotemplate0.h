#pragma once

#include "busoperation.h"
#include "devicepage.h"
#include "operationkinds.h"

#include <QSet>
#include <QVector>

#include <functional>

class EditListCtrl;
class QPushButton;
class QTableWidgetItem;
class ThreadCheckBox;
class ThreadLabel;
class SliderReadout;
class ThreadSlider;

// The audio player's operations, once. Its radio requests (0x2012) are
// answered by a series of 0x2013 replies of several kinds.
namespace AudioOps {
inline const BusOperation readSources{BusOperation::Reads, QStringLiteral("Get Source"), 0x0222, {}, 0, 0, 3, 2000, -1, {},
                                      QStringLiteral("Failed To Get Source (Time Out)!")};
inline const BusOperation writeSources{BusOperation::Writes, QStringLiteral("Save Source"), 0x0224, {}, 0, 0};
inline const BusOperation saveChannel{BusOperation::Writes, QStringLiteral("Save %1th Radio Channel"), 0xE142, {}, 0, 0};
constexpr quint16 radio = 0x2012;
constexpr quint16 afterSources = 0x0218;
} // namespace AudioOps

namespace RadioRecords {
// One stored radio channel as the device described it.
struct RadioChannelRecord
{
    QByteArray headerText;
    QByteArray comment;
    QByteArray frequency;
};

// The source bits of the five boxes: SD-Card, USB, AUX-1, AUX-2, Radio.
uchar sourceBits(const bool enabled[5]);
void sourcesOf(uchar bits, bool enabled[5]);
// A series reply's data split into its texts: 0x02 is skipped wherever it
// stands, 0x03 ends a text (the last text runs to the end).
QList<QByteArray> texts(const QByteArray &data, int count);
// A text written over a 256-byte buffer from its start (a shorter text keeps
// the tail of a longer one), read up to the first zero byte.
void overwrite(QByteArray &buffer, const QByteArray &text);
QString shown(const QByteArray &buffer);
// "87.5" gives 875: the number before the point times ten plus the one after.
int frequencyCode(const QString &text);
// The channel count of the information's first text: the number after its
// first "/" (none: keep count).
int channelCount(const QString &text, int count);
} // namespace RadioRecords

// The "Source And Radio" tab: the five sources (job 2 saves them), the
// volume, play, stop and search of the radio, and its channels (job 3 reads
// them anew, job 4 saves changed comments).
class SourceRadioTemplate0 : public DevicePage
{
    Q_OBJECT

public:
    explicit SourceRadioTemplate0(QWidget *parent = nullptr);

public slots:
    void setDlgChanged() {}
    void valueChanged(int value);
    void radioTableWidgetItemClicked(QTableWidgetItem *item);
    void pushButtonSource_clicked();
    void pushButtonPlay_clicked();
    void pushButtonStop_clicked();
    void pushButtonSearch_clicked();
    void pushButtonRefresh_clicked();
    void pushButtonRadio_clicked();

protected:
    void clearFields() override;
    void beforeRead() override;
    void captureInputs(int job) override;

    ThreadCheckBox *sourceBoxes[5];
    QPushButton *saveSourceButton;
    ThreadLabel *channelLabel;
    ThreadSlider *volumeSlider;
    ThreadLabel *volumeLabel;
    // The label tells a volume read past the slider as it came.
    SliderReadout *volumeReadout;
    // The volume the player holds as far as the page knows: read or sent.
    int volumeHeld = 0;
    QPushButton *playButton;
    QPushButton *stopButton;
    QPushButton *searchButton;
    QPushButton *refreshButton;
    QPushButton *saveChannelButton;
    EditListCtrl *radioTable;

    int currentChannelRow = -1;
    bool channelListLoaded = false;
    QVector<RadioRecords::RadioChannelRecord> channelRecords;
    // The device whose channels channelRecords holds (subnet << 8 | device).
    int channelsOf = -1;

private:
    void sendAfterSources();
    bool readInformationAndChannels();
    void saveComments();
    // Sends a radio request and gathers its series until every wanted kind
    // came; false when a wait ends without a datagram, or when take refuses
    // a kind's data (shorter than what it carries).
    bool collectSeries(const QByteArray &request, QSet<int> wanted,
                       const std::function<bool(int kind, const QByteArray &data)> &take);
    // The volume unread: the slider at 0 taking no input, the label empty.
    void clearVolume();
    void sendRadio(Bus::Kind kind, const QByteArray &content) const;
    void appendChannelRow(int number, const QString &frequency, const QString &comment);
    void showCurrentChannel();

    struct Row
    {
        QString number;
        QString frequency;
        QString comment;
    };
    QVector<Row> pendingRows;
};
