#pragma once

#include "commandtabledialog.h"

// The command-table dialogs, each a declaration on CommandTableDialog: the
// members its opener sets, its command types, its rows of "General", its
// record and its write.

// The general command table of keys, lights, moods, IR receivers, logic
// blocks and the gateway's serial ports; the opener names the write.
class EditFunctionDlg : public CommandTableDialog
{
    Q_OBJECT

public:
    explicit EditFunctionDlg(QWidget *parent = nullptr);

    int keyNo = 0;
    int commandNoOffset = 0;
    quint16 writeOpcode = 0;
    quint8 recordLength = 0;
    int keyMode = 0;
    bool checkReplyStatus = false;
    bool allowBroadcast = true;
    bool allowAudio = true;
    bool allowUPB = false;
    bool prefixedWrite = false;
    int prefixByte = 0;

    QStringList commandTypeNames() const override;
    // Writes every row in its plain form, showing nothing (a page's paste job,
    // on the worker thread); false at the first row not accepted.
    bool saveAllCommands();

protected:
    void prepare() override;
    bool panelAllowed() const override;
    int currentKeyMode() const override { return keyMode; }
    QByteArray rowContent(int row) override;
};

// The commands of one AC control item: one row per value of the item.
class EditACControlCommandDlg : public CommandTableDialog
{
    Q_OBJECT

public:
    explicit EditACControlCommandDlg(QWidget *parent = nullptr);

    int acControlValue = 0;
    int acControlIndex = 0;
    bool allowUPB = false;

    QStringList commandTypeNames() const override;

protected:
    void prepare() override;
    int rowValue(int row) override;
};

// The commands of one digital input in one status.
class DigitalInputCommandDlg : public CommandTableDialog
{
    Q_OBJECT

public:
    explicit DigitalInputCommandDlg(QWidget *parent = nullptr);

    // The contact whose list was read: what the Save addresses.
    int inputIndex = 0;   // input number - 1
    int inputFlag = 1;    // 0 for the Off contact of a mechanical switch
    // What the header shows of it.
    QString inputNumberText;
    QString inputStatusText;

    QStringList commandTypeNames() const override;

protected:
    void prepare() override;
};

// The commands a motion sensor sends on motion (action type 0) or when
// motion ends (1).
class EditPIRCommandDlg : public CommandTableDialog
{
    Q_OBJECT

public:
    explicit EditPIRCommandDlg(QWidget *parent = nullptr);

    int actionType = 0;

    QStringList commandTypeNames() const override;

protected:
    void prepare() override;
};

// The commands of a sensor IR key or a logic block, in the older numbering;
// the opener names the write and where the key goes.
class EditSensorFunctionDlg : public CommandTableDialog
{
    Q_OBJECT

public:
    explicit EditSensorFunctionDlg(QWidget *parent = nullptr);

    int keyNumber = 0;
    int commandNumberOffset = 0;
    quint16 operationCode = 0;
    quint8 contentLength = 0;
    bool keyInSecondByte = false;

    QStringList commandTypeNames() const override;

protected:
    void prepare() override;
};

// The command lists of the security module's tabs: one area and action (a
// dial-out list has no action; a vacation list names its period and list).
class SecurityCommandDlg : public CommandTableDialog
{
    Q_OBJECT

public:
    explicit SecurityCommandDlg(QWidget *parent = nullptr);

    QString areaText;
    QString statusText;
    quint16 saveOpcode = 0;
    int extraValue = 0;
    bool autoDialOutLayout = false;
    bool vacationLayout = false;

    QStringList commandTypeNames() const override;

protected:
    void prepare() override;
    int rowValue(int row) override
    {
        Q_UNUSED(row)
        return extraValue;
    }
};

// The command table of one entry of a Zigbee-generation device (a logic
// block, an SMS command, an alarm action), written back whole in one request
// as page 0 of 1: [entry, 0x00, 0x01, row count, 8 bytes per row].
class ZigbeeEditFunctionDlg : public CommandTableDialog
{
    Q_OBJECT

public:
    explicit ZigbeeEditFunctionDlg(QWidget *parent = nullptr, const CommandVocabulary &words = Vocabularies::zigbee);

    int entryNumber = 0;
    // The entry's commands that the opener's table does not show: they go
    // out after the rows, so a save keeps them on the device.
    QVector<QByteArray> keptRecords;
    // Whether the opener's read reached the entry's last page: a table read
    // short of it is not saved, as it would drop the commands never read.
    bool readComplete = true;

    // What the openers call after setting the members.
    void loadCommandTable() { initDevice(); }

    // Inside a dialog that reads and saves the entry itself (a gateway's
    // key): no "General" box and no buttons of its own.
    void embed();
    // The rows that dialog read, in place of the table's (GUI thread).
    void reload(QTableWidget *rows);
    // Every row's record as it goes out, the edited row committed first.
    QVector<QByteArray> rowRecords();
    void clearChanged() { markUnchanged(); }
    // That dialog sent records, one a row (GUI thread): they are what the
    // rows hold and show from now on.
    void rowsSaved(const QVector<QByteArray> &records);

    QStringList commandTypeNames() const override;

protected:
    void prepare() override;
    QByteArray blockTrailer(const QByteArray &rows) const override;
    QString rowRefusal(int row) override;
};
