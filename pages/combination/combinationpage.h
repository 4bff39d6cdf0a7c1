#pragma once

#include "devicepage.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <atomic>
#include <functional>

class ProjectRow;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadSpinBox;

// The "Combination" tab of relay modules. Neighbouring relays either drive a
// motor as an interlocked pair (close on the odd, open on the even relay, with
// a running time) or run a fan coil in groups of three. A relay serves one use
// at a time: ticking a box unticks every box whose relays overlap it.
//
// The motor pairs are kept in step with the app project: a successful save
// changes the rows of the pairs the user changed (its relays listed, its
// curtain's room and name; an untick takes them out), in one transaction; a
// read and an untouched save leave the rows as they stand.
//
// Larger modules add the fan-coil logic of each AC group with its temperature
// sensor, and relays that may be linked to a valve instead (a third use).
//
// Job 1 reads firmware, motor configuration, AC configuration, sensor source
// and valve links; job 2 saves them in that order, stopping at the first
// failure. Each CombinationTemplateN is a declaration.
class CombinationPage : public DevicePage
{
    Q_OBJECT

public:
    struct Spec
    {
        QString objectName;
        int pairs = 2;                 // pair rows built
        int firstChannel = 1;          // bus channel of relay 1
        int curtainBase = 40;          // curtain number of pair k is base + k
        bool wideMask = false;         // two mask bytes, high first
        int acGroups = 0;
        // Pairs the device has now; none: all.
        std::function<int(const DeviceState &)> activePairs;
        // Where the relay labels start counting (older firmware numbers from 2).
        std::function<int(const DeviceState &)> labelShift;
        // Whether the pairs' curtains are kept in the project; none: always.
        std::function<bool(const DeviceState &)> projectRows;
        // The AC save: 0 sends the kept block back with the group bytes
        // replaced; n sends the group bytes and zeros up to n bytes.
        std::function<int(const DeviceState &)> acZeroFilledLength;
        // The oldest firmware of this type (by its exact text) has no AC section.
        int noAcType = 0;
        QString noAcFirmware;
        // The module's own fan-coil logic, one row per AC group with the
        // temperature sensor that feeds it; none: the page has no such section.
        std::function<bool(const DeviceState &)> sensorSource;
        // Relays that can be linked to a valve instead, and when the section
        // is there; no relays: none.
        QVector<int> valveRelays;
        std::function<bool(const DeviceState &)> valveLink;
    };

    explicit CombinationPage(const Spec &spec, QWidget *parent = nullptr);
    ~CombinationPage() override;

    void updateDeviceList() override;

    // The relays (1-based) of pair k and of AC group g (0-based).
    static QVector<int> pairRelays(int pair);
    static QVector<int> groupRelays(int group);

    const Spec &declaration() const { return spec; }
    bool hasProjectRows() const;
    int activePairs() const;
    QByteArray keptAcBlock() const { return acBlock; }

    // Widgets, for the window's tests.
    ThreadCheckBox *pairBox(int pair) const { return pairRows.at(pair).box; }
    ThreadSpinBox *pairTime(int pair) const { return pairRows.at(pair).seconds; }
    ThreadLineEdit *pairName(int pair) const { return pairRows.at(pair).name; }
    ThreadComboBox *pairRoom(int pair) const { return pairRows.at(pair).room; }
    QLabel *pairLabel(int pair, int relay) const;
    ThreadCheckBox *groupBox(int group) const { return groupRows.at(group).box; }
    ThreadCheckBox *fcuBox(int group) const { return fcuRows.at(group).box; }
    // The sensor's subnet ID, device ID and channel edits of a group.
    ThreadLineEdit *sensorEdit(int group, int field) const { return fcuRows.at(group).edits[field]; }
    ThreadCheckBox *valveBox(int link) const { return valveBoxes.at(link); }
    QGroupBox *acSection() const { return acGroup; }
    QGroupBox *sensorSection() const { return sensorGroup; }
    QGroupBox *valveSection() const { return valveGroup; }
    QPushButton *saveButton() const { return save; }

public slots:
    void setDlgChanged();
    void checkBoxMotorControl_toggled(bool checked);
    void checkBoxAirControl_toggled(bool checked);
    void checkBoxFCULogicAir_toggled(bool checked);
    void checkBoxValveLink_toggled(bool checked);
    void textChanged(const QString &text);
    void editingFinished();
    void pushButtonCombination_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void clearFields() override;
    void captureInputs(int job) override;
    void showFirmware(const QString &text) override;

private:
    struct PairRow
    {
        ThreadCheckBox *box = nullptr;
        QLabel *relays[2] = {nullptr, nullptr};
        QVector<QWidget *> timeWidgets;
        QVector<QWidget *> projectWidgets;
        ThreadSpinBox *seconds = nullptr;
        ThreadLineEdit *name = nullptr;
        ThreadComboBox *room = nullptr;
    };
    struct GroupRow
    {
        ThreadCheckBox *box = nullptr;
        QLabel *relays[3] = {nullptr, nullptr, nullptr};
    };
    // A group's fan-coil logic: its box and the sensor's three address edits.
    struct FcuRow
    {
        ThreadCheckBox *box = nullptr;
        ThreadLineEdit *edits[3] = {nullptr, nullptr, nullptr};
    };
    // The records, for their editors.
    enum RecordKind { MotorKind, AcKind, SensorKind, ValveKind, RecordKinds };
    struct PairInput
    {
        bool enabled = false;
        QString name;
        int roomId = -1;
        bool roomPicked = false;
        bool nameTyped = false;
        bool boxTouched = false;

        // The pair's rows a Save writes: those of a pair the user changed
        // (an untick takes both out), its curtain where the change reaches
        // it. The check before the Save keys these alone.
        bool edited() const { return boxTouched || roomPicked || nameTyped; }
        bool writesShutter() const { return enabled ? edited() : boxTouched; }
        bool writesCurtain() const { return enabled ? edited() && (roomId >= 0 || roomPicked) : boxTouched; }
    };
    // What a save sends, taken when it starts: the records built from the
    // records as read and what the page shows.
    struct Inputs
    {
        QVector<PairInput> pairs;
        QByteArray motor;
        QByteArray ac;
        QByteArray sensor;          // the count, then four bytes per group
        QByteArray valve;           // one flag per link
        QString firmware;
        // The user's marks on each record's editors (editorsOf), when the save started.
        QVector<quint64> marks[4];
    };

    QGroupBox *buildMotorGroup();
    QGroupBox *buildAcGroup();
    QGroupBox *buildSensorGroup();
    QGroupBox *buildValveGroup();
    // The read's values are shown in the GUI thread between these marks: the
    // relay sharing rules answer the user's ticks, not the device's.
    void markShowingRead(bool on);
    void untickSharing(const QVector<int> &relays, QCheckBox *except);
    void untickForUser(QCheckBox *box);
    // The editors of a record's values, in the order the record holds them.
    QVector<QWidget *> editorsOf(RecordKind record) const;
    // The read reached a record's editors, or a save of it went out: what
    // they show is what the device holds.
    void holdShown(RecordKind record);
    void holdSaved(RecordKind record, const QVector<quint64> &marks);
    void enableFcuRow(int group);
    bool readMotor();
    bool readAc();
    bool readSensorSource();
    bool readValveLink();
    void saveAll();
    bool writeProjectRows(const Inputs &values);
    ProjectRow shutterRow(int subnet, int device, int pair) const;
    ProjectRow curtainRow(int subnet, int device, int pair) const;
    int roomIndex(int roomId) const;
    DeviceState jobState() const { return target().state(); }
    bool projectRowsFor(const DeviceState &state) const;
    int pairsFor(const DeviceState &state) const;
    bool acFor(const DeviceState &state, const QString &firmware) const;
    bool sensorSourceFor(const DeviceState &state) const;
    bool valveLinkFor(const DeviceState &state) const;

    Spec spec;
    ThreadComboBox *deviceCombo;
    ThreadLabel *helpIcon = nullptr;   // the event filter sees events before it is built
    QPushButton *save;
    QVector<PairRow> pairRows;
    QVector<GroupRow> groupRows;
    QVector<FcuRow> fcuRows;
    QVector<ThreadCheckBox *> valveBoxes;
    QGroupBox *acGroup = nullptr;
    QGroupBox *sensorGroup = nullptr;
    QGroupBox *valveGroup = nullptr;
    // The firmware text of the last read: the GUI thread's copy and the job's.
    QString shownFirmware;
    QString jobFirmware;
    // The room combos' items, the same in every pair: ids, -1 first for "N/A".
    QVector<int> roomIds;
    QStringList roomNames;
    // The records as the last read brought them, or as the last good save
    // sent them: a save starts from them, so what is untouched goes back as
    // it came. The AC block is kept whole in every save form.
    QByteArray motorBlock;
    QByteArray acBlock;
    QByteArray sensorBlock;
    QByteArray valveBlock;
    bool showingRead = false;
    // Set by job 1 when every read step succeeded: a save writes only what was read.
    std::atomic<bool> readDone{false};
    Inputs inputs;
};
