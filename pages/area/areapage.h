#pragma once

#include "areatabpage.h"

#include <QStringList>
#include <QVector>

#include <memory>

class AreaSetupFrame;
class QTableWidgetItem;
class ThreadLabel;
class ThreadTableWidget;

// What an area tab shows, and what its setup dialog edits.
struct AreaData
{
    struct Area
    {
        int number = 0;
        QString comment;
        int channels = 0;
        QByteArray heldComment;   // the comment's bytes as the device holds them
    };
    struct Channel
    {
        int number = 0;
        QString name;
        int online = -1;   // -1: the source marks no online state
    };

    QVector<Area> areas;
    QVector<Channel> channels;   // of the area in row areaRow
    int deviceAreas = -1;        // the number of areas the device reported
    bool areasRead = false;      // every area was read
    bool channelsRead = false;   // every channel of the current area was read
    int areaRow = -1;
    int channelRow = -1;
    // A module: entry 0 the number of areas, entry i the area of channel i ("0": none).
    QStringList channelAreas;
    // A Zigbee gateway: its channel numbers, those of the current area, its
    // limit of areas.
    QStringList channelList;
    QStringList areaChannels;
    int maxAreaCount = 0;
};

class AreaPage;

// Where an area tab's areas and channels come from, and which setup dialog
// edits them.
class AreaSource
{
public:
    virtual ~AreaSource() = default;
    // Job 1 after the firmware (worker thread): the areas; failures are reported.
    virtual bool readAreas(AreaPage &page, AreaData &data) = 0;
    // The channels of area number area into data.channels (worker thread).
    virtual bool readChannels(AreaPage &page, int area, AreaData &data) = 0;
    // The setup dialog over what the page shows (GUI thread).
    virtual std::unique_ptr<AreaSetupFrame> setupDialog(AreaPage &page, AreaData &shown) = 0;
};

// The "Area" tab: the device's areas with their comments and channel counts,
// the channels of the current area, and the comment and setup dialogs. Job 1
// reads everything, job 2 the channels of another area. The page writes
// nothing itself; after a setup the device accepted it reads again.
//
// The area row chooses what the channel table shows, so it does not move
// while a job runs; "Setup" opens only on a complete read, since the setup
// saves every channel's area (or an area's whole list) at once.
class AreaPage : public AreaTabPage
{
    Q_OBJECT

public:
    ThreadTableWidget *areaTable = nullptr;
    ThreadTableWidget *channelTable = nullptr;
    ThreadLabel *currentAreaLabel = nullptr;
    ThreadLabel *currentChannelLabel = nullptr;

    // The job fills the page's own members: it is joined before they go.
    ~AreaPage() override;

    // What the page shows (GUI thread).
    const AreaData &data() const { return shown; }
    // Whether the setup dialog may open: the areas and the current area's
    // channels were read whole.
    bool setupReady() const;

public slots:
    void setDlgChanged() {}
    void areaTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void channelTableWidgetItemClicked(QTableWidgetItem *item);
    void channelTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void pushButtonComment_clicked();
    void pushButtonSetup_clicked();

protected:
    AreaPage(const char *className, std::unique_ptr<AreaSource> source, bool help, QWidget *parent);

    void run() override;
    void clearFields() override;
    void captureInputs(int job) override;

private:
    friend class ModuleAreaSource;
    friend class ZigbeeAreaSource;

    bool readAll();
    bool readChannelsOfArea();
    void install(const AreaData &data);
    void showCurrentArea();
    void showCurrentChannel();

    std::unique_ptr<AreaSource> source;
    AreaData shown;
    AreaData work;   // the running job's
};

// Relay, dimmer and room-controller modules and the DMX controller.
class AreaTemplate0 : public AreaPage
{
    Q_OBJECT
public:
    explicit AreaTemplate0(QWidget *parent = nullptr);
};

// The Zigbee gateways.
class AreaTemplate1 : public AreaPage
{
    Q_OBJECT
public:
    explicit AreaTemplate1(QWidget *parent = nullptr);
};
