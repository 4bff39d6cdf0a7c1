#pragma once

#include "channelsettings.h"
#include "devicepage.h"

#include <QHash>
#include <QStringList>
#include <QVector>

class QGroupBox;
class QPushButton;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadLabel;
class ThreadTableWidget;

// The channel tab of dimmer and relay modules. Dimmer modules group their
// channels into areas: the page lists the areas, shows the channels of the
// selected one and re-reads them (job 2) when another area is chosen; the
// relay module has one table of its channels 71 to 78. Job 1 reads the
// firmware, the areas and the channel table. The page only reads: every
// write is done by a channel dialog, which puts what it saved back into the
// page's table and values.
//
// Each ChannelTemplateN is a declaration: its columns, buttons, reads and help.
class ChannelPage : public DevicePage
{
    Q_OBJECT

public:
    enum class Column { Number, Comment, LoadType, LowestLimit, HighestLimit, SwitchOnDelay, ProtectionDelay,
                        BlackOut, SpecifiedValue };
    enum class Button { Comment, LoadType, Channel8Limit, LowestLimit, HighestLimit, SwitchOnDelay,
                        ProtectionDelay, Test, AutoRelease, Patch, BlackOut };

    struct ColumnSpec
    {
        Column column;
        QString header;
        int width;          // 0: the rest
    };
    struct ButtonSpec
    {
        Button button;
        QString text;
        // Shown (after each firmware read) and usable only when it holds; none: always.
        std::function<bool(const ChannelDevice &)> condition;
    };
    struct ReadSpec
    {
        ChannelSetting setting;
        std::function<bool(const ChannelDevice &)> condition;
    };
    struct Spec
    {
        QString objectName;
        bool areas = true;          // false: the relay module's single table
        QVector<ColumnSpec> columns;
        QVector<ButtonSpec> buttons;
        QVector<ReadSpec> reads;    // in the order they are read
        bool blackOut = false;
        QStringList help;
        // Device type whose limits may be shown on the 0..255 scale.
        int scale255Type = -1;
    };

    struct Area
    {
        int number = 0;
        QString comment;
        int channels = 0;
    };
    struct Row
    {
        int channel = 0;
        QString comment;
    };

    explicit ChannelPage(const Spec &spec, QWidget *parent = nullptr);
    ~ChannelPage() override;

    void run() override;
    void updateDeviceList() override;

    // What the dialogs read and write back (GUI thread, while no job runs).
    ThreadTableWidget *channelTable() const { return channels; }
    ThreadTableWidget *areaTable() const { return areas; }
    ChannelDevice channelDevice() const;
    const ChannelValues &values(ChannelSetting setting) const;
    const BlackOutValues &blackOutValues() const { return shown.blackOut; }
    // The same as the last read brought them, kept past the dialogs' saves.
    QString areaText() const;
    // What "Current Channel:" names.
    QString channelText() const;
    // The page's column of a setting, -1 when it does not show it.
    int columnOf(Column column) const;
    // A dialog saved: the cell and, for a listed channel, the value and text.
    void setCell(int row, Column column, const QString &text);
    void setValue(ChannelSetting setting, int channel, int value, const QString &text);
    void setBlackOut(int index, int flag, int level);
    QPushButton *button(Button which) const { return buttons.value(int(which)); }

public slots:
    void setDlgChanged();
    void channelTableWidgetItemClicked(QTableWidgetItem *item);
    void channelTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void openDialog(Button which);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void clearFields() override;
    void beforeRead() override;
    void captureInputs(int job) override;

    ThreadComboBox *deviceCombo;
    ThreadTableWidget *areas = nullptr;
    ThreadTableWidget *channels;

private:
    // What a job reads (worker thread) and, once it ends, what the page shows.
    struct Model
    {
        QStringList areaList;
        QVector<Area> areas;
        QHash<int, ChannelValues> values;
        BlackOutValues blackOut;
        QVector<Row> rows;
        int areaRow = -1;
        int channelRow = -1;
        // The channel rows of areaRow came whole.
        bool rowsRead = false;
        bool show255 = false;
    };

    void buildAreaLayout();
    void buildRelayLayout();
    QWidget *buildSelect();
    QWidget *buildButtons();
    bool readAreas();
    bool readAreaTable();
    // The channel rows of the area shown; after a failure none is current.
    bool readChannelTable();
    bool readChannelRows();
    // The channels the device has (worker thread): those of the system
    // configuration, or the relay module's eight.
    int deviceChannels() const;
    static constexpr int relayChannels = 8;
    void install(const Model &model);
    void showTables();
    void showCurrentArea();
    void showCurrentChannel();
    QString rowText(int row) const;
    bool dialogAllowed(Button which);

    Spec spec;
    Model shown;
    // What the last read brought (the dialogs set a value back to it as read).
    Model asRead;
    Model work;
    // A job's result is shown only when no refresh came since it started.
    int generation = 0;
    int jobGeneration = 0;
    QHash<int, QPushButton *> buttons;
    ThreadLabel *helpIcon = nullptr;   // the event filter sees events before it is built
    ThreadLabel *currentArea = nullptr;
    ThreadLabel *totalAreas = nullptr;
    ThreadLabel *currentChannel = nullptr;
};

// The channel comments every page and dialog of the family reads and writes:
// 20 bytes of UTF-8, trailing 0xFF dropped, ending at the first NUL.
namespace ChannelComments {
QString decode(const QByteArray &bytes);
// Reads the comment of channel (or area) number with operation; the reply's
// state tells whether it came.
BusReply read(const BusOperation &operation, int subnet, int device, int number, QString &comment,
               QByteArray *bytes = nullptr);
BusReply write(int subnet, int device, int channel, const QString &comment);
// Writes the comment's 20 bytes as they stand (fewer: zero-filled).
BusReply writeBytes(int subnet, int device, int channel, const QByteArray &bytes);
} // namespace ChannelComments
