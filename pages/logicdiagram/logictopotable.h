#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QVector>

// Relation codes of a gate table as the device stores them.
enum LogicTopoRelation { NoRelation = 0, RelationAnd = 1, RelationOr = 2, RelationNand = 3, RelationNor = 4 };

// Pin type codes of an input pin.
enum LogicTopoPinType {
    PinInvalid = 0,
    PinLink = 1,
    PinYear = 2,
    PinDate = 3,
    PinWeek = 4,
    PinTime = 5,
    PinLogicSwitch = 6,
    PinExterior = 7,
    PinScene = 8,
    PinSequence = 9,
    PinUniversal = 10,
    PinChannel = 11,
    PinCurtain = 12,
    PinPanel = 13,
    PinSecurity = 14,
};

// One input pin: type, source byte, parameters 1 to 6 (8 bytes on the wire).
struct LogicTopoPin
{
    quint8 type = 0;
    quint8 source = 0;
    quint8 parameter[6] = {};

    QByteArray bytes() const;
    static LogicTopoPin fromBytes(const QByteArray &eight);
    bool operator==(const LogicTopoPin &other) const { return bytes() == other.bytes(); }
};

// One gate table of a diagram: a plain value copied whole between the canvas,
// the editor and the table dialogs.
struct LogicTopoTable
{
    static constexpr int pinCount = 4;
    static constexpr int width = 220;    // the box and the hit area: x .. x + 219
    static constexpr int height = 154;   // y .. y + 153

    quint8 activationStatus = 0;   // bit i: the device reports pin i + 1 active
    quint8 tableNo = 0;
    quint8 pinType[pinCount] = {};
    quint8 pinSource[pinCount] = {};
    quint8 pinParameter[pinCount][6] = {};
    QString titleText;             // "NO.%d:" and the table comment
    QString outputCommentText;
    // The two comments' bytes as read or last written: a comment left as it
    // shows goes back as these (empty: none held).
    QByteArray commentBytes;
    QByteArray outputCommentBytes;
    QString delayText;             // "Delay(S):%d"
    QString relationText;          // "NoRelation", "AND", "OR", "NAND", "NOR"
    QString pinText[pinCount];
    QString pinCommentText[pinCount];
    // A logic-switch pin's comment bytes as read or last written (empty:
    // none held).
    QByteArray pinCommentBytes[pinCount];
    int x = 0;
    int y = 0;
    QPoint linkStart[pinCount];
    QPoint pinAnchor[pinCount];

    LogicTopoPin pin(int i) const;
    void setPin(int i, const LogicTopoPin &pin);
    bool contains(const QPoint &point) const;
    // The number after the first ":" of the delay text (the whole text
    // without one); 0 when that is no number.
    int delaySeconds() const;
};

using LogicTopoDiagram = QVector<LogicTopoTable>;

// The device's form of a table: the 53-byte record and the table list.
namespace LogicTopoRecord {

constexpr int recordLength = 53;
// On the device y is stored this much larger than on the canvas.
constexpr int yOffset = 32;

QString relationText(int code);
int relationCode(const QString &text);

QByteArray pack(const LogicTopoTable &table, int logicNo);
// The fields a read takes from a record (table number, relation, position,
// delay, pins); false when the record is short.
bool unpack(const QByteArray &record, LogicTopoTable &table);
// [0, L, count, table numbers...]
QByteArray packList(int logicNo, const LogicTopoDiagram &tables);

} // namespace LogicTopoRecord
