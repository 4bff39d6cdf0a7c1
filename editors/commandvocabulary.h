#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The words of a command table: which command a Type text names, which editor
// each parameter cell gets for it, and how a row of texts becomes the command
// bytes. The three numberings of tbl_fnt_type (policy 1 general, 2 inputs and
// motion sensors, 3 sensor functions) name the same kinds of command; the
// tables below are written once per kind, and the few ways in which the
// dialogs differ are the switches of CommandVocabulary.

enum class CommandKind {
    Invalid, Scene, Sequence, Universal, SingleChannel, Curtain, Sms, Panel, BroadcastScene, BroadcastChannel,
    Security, Audio, UpbChannel, UpbScene, ModbusCoil, ModbusRegister, DimUp, DimDown, HsbRgb, Infrared, Reverse,
    BroadcastCurtain,
    NoRule,   // a type the vocabulary has no editors for
};

struct CommandVocabulary
{
    int policy = 1;
    bool universalSeconds = true;    // Universal Switch keeps a time in Prm3 (sent in P3)
    int curtainMax = 99;
    int upbChannelMin = 1;           // the least UPB channel number
    bool upbLevelWarns = true;
    bool audioZoneWarns = true;
    int playListMin = 1;             // the least play-list or radio-channel number
    bool playListTimes60 = false;    // that number travels times 60 in P3:P4, else alone in P3
    bool riseReduceWithoutPrm3 = false; // panel AC "Rise"/"Reduce" take no Prm3 (sent as 0)
    bool upbFadeAlways = true;       // UPB Scene Prm4 also without a chosen operation
    bool keyModeFixesIntensity = false; // key modes 3 and 5 keep the intensity at 0
    const char *sequenceHint = "(Sequene NO.)"; // Sequence Switch Prm2, as the table words it
    QVector<CommandKind> withoutRule; // kinds of the numbering that get no editors here

    // The kind a Type text names in this numbering (Invalid when it names none).
    CommandKind kindOf(const QString &typeText) const;
    // The stored type value of a Type text (0 when it names none).
    int typeValue(const QString &typeText) const;
};

namespace Vocabularies {
// Key, light, mood, logic and gateway command tables.
extern const CommandVocabulary general;
// AC control items: the general words with their own exceptions.
extern const CommandVocabulary acControl;
// Digital inputs (policy 2).
extern const CommandVocabulary digitalInput;
// Motion sensors (policy 2 without security and UPB rules) and sensor functions (policy 3).
extern const CommandVocabulary motionSensor;
extern const CommandVocabulary sensorFunction;
// The Zigbee generation's tables (logic blocks, SMS, alarm actions, remote
// keys): the general words, the audio zone without a warning.
extern const CommandVocabulary zigbee;
// A gateway's scene switch keys: the general words, "(Sequence NO.)" spelled out.
extern const CommandVocabulary gatewayKey;
// A Zigbee converter's remote keys: the Zigbee words, "(Sequence NO.)" spelled out.
extern const CommandVocabulary remoteKey;
// The IP-port gateway's C-Bus group commands: the general words without key modes.
extern const CommandVocabulary cbus;
} // namespace Vocabularies

// What a row's editors depend on besides its texts.
struct CommandContext
{
    bool panelAllowed = true;   // the panel AC and heating functions (25 to 38)
    int keyMode = 0;
};

// One cell's editor: what MultiListCtrl is told and opens.
struct CellEditor
{
    enum Form { Kept, Fixed, Text, List, Slider, Time };
    Form form = Kept;
    int min = 0;
    int max = 255;
    QString hint;
    bool warn = false;
    QString text;        // Fixed: the cell's new text
    QStringList items;   // List

    static CellEditor kept() { return CellEditor(); }
    static CellEditor fixed(const QString &text, int min = 0, int max = 255, const QString &hint = QString());
    static CellEditor notAvailable() { return fixed(QStringLiteral("N/A")); }
    static CellEditor number(int min, int max, const QString &hint = QString(), bool warn = false);
    static CellEditor list(const QStringList &items, const QString &hint = QString());
    static CellEditor slider(const QString &hint);
    static CellEditor time();

    // The same editor: a cell it covers means the same.
    bool operator==(const CellEditor &other) const
    {
        return form == other.form && min == other.min && max == other.max && hint == other.hint && warn == other.warn
            && text == other.text && items == other.items;
    }
    bool operator!=(const CellEditor &other) const { return !(*this == other); }
};

// The current choices of the row's list editors, which later cells follow.
struct RowChoices
{
    QString text[8];     // the current text of the list editor of each column ("" without one)
    int position[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
};

// The editor of parameter column 4 (Prm1) to 7 (Prm4) for kind.
CellEditor parameterEditor(const CommandVocabulary &vocabulary, const CommandContext &context, CommandKind kind,
                           int column, const RowChoices &choices);

// The hint of the SubID (2) and DevID (3) columns for kind.
QString addressHint(CommandKind kind, int column);

// The command a row of texts (NO., Type, SubID, DevID, Prm1..Prm4) encodes.
struct CommandFields
{
    int number = 0;      // the NO. text as a number
    int type = 0;        // the type value in the vocabulary's numbering
    int subnet = 0;
    int device = 0;
    int p[4] = {0, 0, 0, 0};
};

CommandFields encodeCommand(const CommandVocabulary &vocabulary, const CommandContext &context,
                            const QStringList &rowTexts);

// The parameter bytes (bit i for P(i+1)) that encodeCommand takes from the
// cell of column (Prm1 4 to Prm4 7) for kind: a time, an address or a value
// of 16 bits fills two, and a cell may fill a byte other than its own.
int parameterBytes(const CommandVocabulary &vocabulary, CommandKind kind, int column, const QStringList &rowTexts);

// The reference lists of the editors: item column of table/policy by [index].
QStringList referenceItems(const QString &table, int policy);
// The [index] of item in table/policy (0 when there is none).
int referenceIndex(const QString &table, int policy, const QString &item);
// A cell text before its unit hint, and as a number (0 when it is none).
QString cellValueOf(const QString &text);
int cellNumber(const QString &text);
// "m:s" before the hint, as seconds.
int runningSeconds(const QString &text);
