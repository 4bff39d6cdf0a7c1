#pragma once

#include "devicepage.h"
#include "digitaloutputrecords.h"
#include "projectrowwriter.h"

#include <QStringList>
#include <QVector>

#include <functional>
#include <vector>

class DigitalOutputModeDiagramCtrl;
class EditListCtrl;
class MultiListCtrl;
class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadGroupBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadRadioButton;
class ThreadSpinBox;

// The "Digital Outputs" tab of the output modules. One frame for the whole
// family: the output mode with the channel comments and their rooms in the
// app project, the auto release and black out of each channel, the curtain
// running times, the HVAC timing with the CPH time of a thermostat wiring,
// the fan's level after a power failure and the wiring diagram. A member page
// is a declaration of what its module has (Member); the frame builds the
// groups, numbers the jobs, reads them in job 1 and words the messages.
//
// Job 1 reads in a fixed order: mode, CPH record, channel comments, the
// on/off group, HVAC timing, curtain running times, fan setting. The saves
// are numbered from 2 in the order mode, on/off group, HVAC, curtains, fan,
// over the groups the member has.
//
// The mode save brings the device's light and curtain rows of the app
// project in step in one transaction, through the project-row writer, with
// what the user changed: the channels whose part the mode pick changed, the
// rooms picked, the comments typed, the curtain types picked (a row whose
// thing stays keeps its id and the app editor's columns). A read removes
// nothing. Where the mode read gives a channel no light or curtain (a code
// the page cannot name, "None", a thermostat wiring, a curtain's second
// channel), the channel is what the project holds for it: its room is shown,
// a typed comment goes to that row, and a pick leaves those rows alone
// unless it makes the channel something it was not.
class DigitalOutputPage : public DevicePage
{
    Q_OBJECT

public:
    // One output mode the module offers.
    struct ModeOption
    {
        enum Kind {
            NoOutputs,   // "None" and the thermostat wirings: no channel is a light or a curtain
            OnOff,       // every channel a light
            Curtains,    // channels 2k and 2k + 1 form curtain k; the rest are lights
        };

        QString text;
        int code = 0;
        Kind kind = NoOutputs;
        int curtains = 0;
        // The channels' names where the mode has its own (fan speeds, HVAC).
        QStringList names;
        bool showsCph = false;
        // The AUX relay row (a combo for the CPH record's first byte) beside this option.
        bool showsAuxRelay = false;
        // The HVAC table can be edited in this mode only (where any mode says so).
        bool enablesHvacTable = false;
        // Where the module knows the mode only from some firmware: elsewhere
        // the option is hidden and the code reads as "None".
        Gate offered;

        static ModeOption none();
        static ModeOption onOff();
        // Its curtain count is the mode's (DigitalOutputRecords::curtainsOfMode).
        static ModeOption curtain(const QString &text, int code);
        static ModeOption wiring(const QString &text, int code, const QStringList &names = QStringList());
        ModeOption &withCph();
        ModeOption &withAuxRelay();
        ModeOption &enablingHvacTable();
        ModeOption &onlyWhen(Gate gate);
    };

    // What the "On/Off Channel" group holds.
    enum class OnOffGroup {
        None,
        LightTable,    // auto release and black out per channel
        StatusFlag,    // one flag: back to the last status after a power failure
    };

    // A channel's part in a mode.
    enum class Role { Free, Light, CurtainHead, CurtainTail, Fan };

    struct Member
    {
        int channels = 0;
        // A row after the channels for the fan output's comment.
        bool fanRow = false;
        // The first channel's number on this device (1 unless given).
        std::function<int(const DeviceState &)> channelBase;
        QVector<ModeOption> options;
        bool optionsInColumn = false;
        int curtainSpinBoxes = 0;
        bool curtainGroupRight = false;
        OnOffGroup onOff = OnOffGroup::None;
        int blackOutWidth = 200;
        // The light table shows only channels both lists name.
        bool lightRowsInBothLists = false;
        // Where the module has an auto-release record (everywhere unless given).
        Gate autoRelease;
        bool hvac = false;
        bool cph = false;
        // Where the curtain section exists only on some devices (everywhere
        // unless given): elsewhere it is hidden, neither read nor saved.
        Gate curtainSection;
        // The wiring diagram of this drawing family, -1 for none.
        int diagram = -1;
        // False where the module's diagram group stays hidden: the diagram
        // itself still follows the device type and the mode.
        bool diagramGroupShown = true;
        // Lights on channels from this number on are stored with light type 1 (0: never).
        int lightTypeOneFrom = 0;
        bool fanBlackOut = false;
    };

    DigitalOutputPage(const Member &member, QWidget *parent);
    ~DigitalOutputPage() override;

    void updateDeviceList() override;
    void setBusy(bool busy) override;

    // The frame's rules, for the member's declaration and its tests.
    const Member &member() const { return declared; }
    Role role(int option, int row) const;
    bool mayHoldRoom(int option, int row) const;
    QStringList channelNames(int option, const DeviceState &device) const;
    int channelNumber(int row, const DeviceState &device) const;
    // The checked option's index, 0 ("None") when none is.
    int checkedOption() const;

public slots:
    virtual void setDlgChanged();
    void radioButtonMode_clicked();
    void radioButtonBlackOut_clicked();
    void pushButtonMode_clicked();
    void pushButtonLight_clicked();
    void pushButtonHVAC_clicked();
    void pushButtonCurtain_clicked();
    void pushButtonBlackOut_clicked();
    void channelCommentTableWidgetItemClicked(QTableWidgetItem *item);
    void lightTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void textChanged(QString text);
    void editingFinished();

protected:
    enum Save { SaveMode, SaveOnOff, SaveHvac, SaveCurtain, SaveFan };
    // The records the groups read and write.
    enum Record { ModeRecord, CphRecord, ReleaseRecord, BlackOutRecord, FlagRecord, HvacRecord, CurtainRecord,
                  FanRecord, RecordCount };

    void clearFields() override;
    void captureInputs(int job) override;
    // A member's own blocks go below the frame's groups.
    void placeGroup(QGroupBox *group, Column column) override;

    // A group below the frame's own (a member's own settings).
    void addGroup(QGroupBox *group);
    // The frame's data-read condition: false, with the message, while a table
    // the saves depend on is empty (a member's own Save guards with it too).
    bool tablesRead();
    // Whether save may go: every table and each record it sends were read
    // (asks nothing, says nothing). What no Save can send takes no input.
    bool saveCanGo(Save save) const;
    bool tablesWhole() const;
    int jobOf(Save save) const { return saveJobs.value(save); }

    ThreadComboBox *deviceCombo = nullptr;
    QVector<ThreadRadioButton *> modeButtons;
    QButtonGroup *modeGroup = nullptr;
    QPushButton *modeSave = nullptr;
    MultiListCtrl *channelTable = nullptr;
    ThreadLabel *cphLabel = nullptr;
    ThreadLineEdit *cphField = nullptr;
    ThreadLabel *cphHint = nullptr;
    ThreadLabel *auxLabel = nullptr;
    ThreadComboBox *auxCombo = nullptr;
    MultiListCtrl *lightTable = nullptr;
    ThreadCheckBox *statusFlag = nullptr;
    QPushButton *onOffSave = nullptr;
    EditListCtrl *hvacTable = nullptr;
    QPushButton *hvacSave = nullptr;
    QVector<ThreadSpinBox *> curtainSpins;
    QVector<ThreadLabel *> curtainLabels;
    QGroupBox *curtainGroup = nullptr;
    QPushButton *curtainSave = nullptr;
    ThreadRadioButton *fanSameLevel = nullptr;
    ThreadRadioButton *fanSpecifiedLevel = nullptr;
    ThreadComboBox *fanLevel = nullptr;
    QPushButton *fanSave = nullptr;
    ThreadGroupBox *diagramGroup = nullptr;
    DigitalOutputModeDiagramCtrl *diagram = nullptr;

private:
    // A record as the device holds it: read, or last saved. A value the
    // user did not touch since goes back as these bytes, also where its
    // widget could not show them; a touched one as the code of what its
    // widget (or table cell) holds.
    struct Held
    {
        bool read = false;
        QByteArray record;
    };
    // What a job was given when it started (GUI thread).
    struct ChannelRow
    {
        QString comment;
        bool commentEdited = false;
        // The room or the curtain type picked by the user.
        bool roomEdited = false;
        bool typeEdited = false;
        int roomId = -1;
        bool relays = false;
        bool isFan = false;
    };
    struct Inputs
    {
        int option = 0;
        QVector<ChannelRow> rows;
        DigitalOutputRecords::ChannelList autoRelease;
        DigitalOutputRecords::ChannelList blackOut;
        QVector<int> curtainSeconds;
        QStringList hvacCells;
        int cph = 0;
        int auxIndex = 0;
        bool status = false;
        bool fanSame = true;
        int fanLevelIndex = -1;
        Held held[RecordCount];
        // Per value of a record of the page's own widgets: the user's mark
        // on its widget when the job started (0: untouched).
        QVector<quint64> marks[RecordCount];
        // Per value of a table record: whether the user edited its cell.
        QVector<bool> edited[RecordCount];
    };
    // What a Mode Save does to a channel's light and curtain rows in the app
    // project, from the user's marks and what the project holds.
    struct ChannelPlan
    {
        int channel = 0;
        bool headPosition = false;
        // The channel's part in the mode sent.
        Role part = Role::Free;
        // The user's mode pick changed the channel's part: what it becomes
        // takes every column the page owns, unless the project already holds
        // the channel as that part (its row then stays as it stands).
        bool moved = false;
        bool partHeld = false;
        // The pick makes them absent: the channel's room light, its curtains;
        // its homepage tiles with the light it was.
        bool lightGoes = false;
        bool curtainsGo = false;
        bool tilesGo = false;
        bool commentEdited = false;
        bool roomEdited = false;
        bool typeEdited = false;
        int roomId = -1;
        QString comment;
        bool relays = false;
    };
    // What a Save does to the row a channel shows: the one of its part in
    // the mode sent, or, where that gives it none, the project's light (else
    // its curtain) the Room cell shows, whose remark a typed comment sets.
    struct ShownEdit
    {
        Role part = Role::Free;
        bool removes = false;   // its room taken
        bool room = false;
        bool remark = false;
        bool type = false;
        bool any() const { return removes || room || remark || type; }
    };
    // The rows the project holds for a channel (worker thread).
    struct ChannelRows
    {
        ChannelRows(const ::ProjectRow &light, bool lightStands, const QVector<int> &curtains,
                    const QVector<int> &tiles = {})
            : light(light), lightStands(lightStands), curtains(curtains), tiles(tiles)
        {
        }
        // The channel's room light (its homepage tile is another thing).
        ::ProjectRow light;
        bool lightStands = false;
        // The device's curtains naming the channel, by id.
        QVector<int> curtains;
        // The channel's homepage tiles (room 0), by id: gone with its light.
        QVector<int> tiles;
    };
    void buildSelectGroup();
    void buildModeGroup();
    void buildOnOffGroup();
    void buildHvacGroup();
    void buildCurtainGroup();
    void buildFanGroup();
    void buildDiagramGroup();
    void placeLeft(QGroupBox *group);
    void updateModeWidgets();
    void updateDiagram(int code);
    void showOption(int option);
    // What every Save does: refused before the tables were read, open editors
    // committed, then the group's own check; nothing while a job runs.
    bool startSave(Save save, const std::function<bool()> &check = {});
    void closeEditors();
    bool commentsComplete();
    void setRoomCell(int row, const QString &text, int roomId);
    void setCellText(MultiListCtrl *table, int row, int column, const QString &text);
    bool isHeadPosition(int row) const;
    // The option of the mode code the device holds (since the last read or
    // save); -1 for a code no option names, or none read.
    int heldOption() const;
    // The room of the project's row for what a pick makes the channel, where
    // the user did not pick one.
    void showHeldRoom(int row, Role part);
    bool hasCurtainSection(const DeviceState &device) const;
    int lightType(int channel) const;
    // What the project holds for a channel: a light, a curtain it heads (worker thread).
    ChannelRows projectRows(int channel, bool headPosition) const;
    QVector<Role> projectRoles(const ChannelRows &rows) const;
    // {room id, room text} of the channel's room light and of the curtain it
    // heads, as the Room cell keeps them for a mode pick (worker thread).
    QPair<QVariantList, QVariantList> heldRooms(int channel, bool headPosition) const;

    // Job steps (worker thread).
    bool readMode();
    bool readCph();
    bool readChannelComments();
    bool readLightTable();
    bool readOnOffStatus();
    bool readHvac();
    bool readCurtainTimes();
    bool readFanSetting();
    void saveMode();
    void saveOnOff();
    void saveHvac();
    void saveCurtainTimes();
    void saveFanSetting();
    // Brings the project rows of channels whose part, room, comment or
    // curtain type the user changed in step, in one transaction under a Save
    // naming those things; the others stay as they are (ids and every
    // column).
    // gone: what went of the things the pick made absent (goneText).
    bool rewriteProject(const QVector<ChannelPlan> &plans, QString *gone);
    // The message naming the things a Save's plans make absent and where
    // each of their rows stood; empty when none (worker thread, before the
    // write).
    static QString goneText(const QVector<ChannelPlan> &plans, const std::vector<ChannelRows> &rows);
    // The things the user changed on the Save, and what of them.
    WriteCause savedThings(const QVector<ChannelPlan> &plans, const std::vector<ChannelRows> &rows) const;
    static ShownEdit shownEdit(const ChannelPlan &plan, const ChannelRows &rows);
    // One write of a Save; after a Stop the writes it names to follow are
    // named as not sent with it.
    bool saveStep(const BusOperation &operation, const QByteArray &data, const QStringList &after = {});
    // The page's own widget that holds each value of a record (none for a
    // table's record; null where no widget shows the value).
    QVector<QWidget *> valueWidgets(Record record) const;
    // The option a mode code reads as.
    int optionOfCode(int code, const DeviceState &state) const;
    // Whether one of the page's options is the mode of code.
    bool namesCode(int code, const DeviceState &state) const;
    // Where each of those values lies in the record.
    static QVector<QPair<int, int>> valueBytes(Record record, int size);
    // The table and the columns whose cells hold a record's values (none
    // for a record of the page's own widgets): a list's flags, then its
    // values, row by row; the HVAC row's cells in order.
    QTableWidget *tableOf(Record record) const;
    QVector<int> columnsOf(Record record) const;
    // Whether the user edited each value's cell, in the order of valueBytes
    // (GUI thread).
    QVector<bool> editedValues(Record record) const;
    // The records a Save sends.
    QVector<Record> recordsOf(Save save) const;
    // The record to send: fresh, with the values the user did not touch (a
    // table cell not edited, a widget not marked) put back as the held bytes
    // (worker thread, from the job's inputs).
    QByteArray keptAsHeld(Record record, QByteArray fresh) const;
    // The device holds this record now (worker thread): read, or saved.
    void holdRead(Record record, const QByteArray &bytes);
    void holdSaved(Record record, const QByteArray &bytes);
    // Hands work to the GUI thread, in order.
    void onGui(std::function<void()> work);

    Member declared;
    QHash<int, int> saveJobs;
    QGridLayout *leftColumn = nullptr;
    QGridLayout *rightColumn = nullptr;
    bool busyNow = false;
    int leftRows = 0;
    int rightRows = 0;

    Inputs inputs;
    Held held[RecordCount];
    // Worker side of a job.
    int jobOption = 0;
    // False when the mode read is a code no option names (shown as "None").
    bool jobCodeNamed = true;
    int auxRelay = 0;
    // The comments as the device holds them, one per row of the channel table.
    QStringList storedComments;
};
