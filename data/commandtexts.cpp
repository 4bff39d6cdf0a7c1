#include "commandtexts.h"

#include "queryhelpers.h"

namespace {

// The texts of one row, preset as a command without any lookup shows.
struct RowTexts
{
    RowTexts(quint8 subnetId, quint8 deviceId)
        : subnet(QString::number(subnetId)), device(QString::number(deviceId))
    {
    }
    QString type = QStringLiteral("Invalid Switch");
    QString subnet;
    QString device;
    QString p[4] = {QStringLiteral("N/A"), QStringLiteral("N/A"), QStringLiteral("N/A"), QStringLiteral("N/A")};
};

// The tbl_fnt_type row of policy and value (and flag, when given); false
// without one.
bool findTypeRow(int policy, int value, int flag, int *index, QString *name)
{
    QString sql = QStringLiteral("select [index],item from tbl_fnt_type where policy=? and value=?");
    QVariantList values = {policy, value};
    if (flag >= 0) {
        sql += QStringLiteral(" and flag=?");
        values << flag;
    }
    if (!queryExists(sql, values))
        return false;
    if (index)
        *index = queryInt(sql, QStringLiteral("index"), values);
    queryString(sql, QStringLiteral("item"), *name, values);
    return true;
}

int generalBroadcast(quint8 type, quint8 p1)
{
    // Only the scene and the single channel have a broadcast form, to 255.
    return ((type == 0x55 || type == 0x59) && p1 == 0xFF) ? 1 : 0;
}

// A type no row names is said as read, and so are its four parameters.
void unnamedTexts(quint8 type, quint8 p1, quint8 p2, quint8 p3, quint8 p4, RowTexts *texts)
{
    texts->type = QString::number(type);
    const quint8 p[4] = {p1, p2, p3, p4};
    for (int i = 0; i < 4; ++i)
        texts->p[i] = QString::number(p[i]);
}

void generalTexts(quint8 type, quint8 subnet, quint8 device, quint8 p1, quint8 p2, quint8 p3, quint8 p4,
                  RowTexts *texts)
{
    int kind = 0;
    if (!findTypeRow(1, type, generalBroadcast(type, p1), &kind, &texts->type)) {
        unnamedTexts(type, p1, p2, p3, p4, texts);
        return;
    }
    policy1ParamTexts(kind, subnet, device, p1, p2, p3, p4, &texts->subnet, &texts->device, &texts->p[0],
                      &texts->p[1], &texts->p[2], &texts->p[3]);
}

void inputTexts(int deviceType, EasyCommand command, RowTexts *texts)
{
    const quint8 stored = command.type;
    command.type = policy2DisplayType(deviceType, command.type, command.prm1);
    if (!findTypeRow(2, command.type, -1, nullptr, &texts->type)) {
        unnamedTexts(stored, command.prm1, command.prm2, command.prm3, command.prm4, texts);
        return;
    }
    policy2Param1Text(command, &texts->p[0]);
    policy2Param2Text(command, &texts->p[1]);
    policy2Param34Texts(command, &texts->p[2], &texts->p[3]);
}

void sensorTexts(quint8 type, quint8 p1, quint8 p2, quint8 p3, quint8 p4, RowTexts *texts)
{
    if (!findTypeRow(3, type, -1, nullptr, &texts->type)) {
        unnamedTexts(type, p1, p2, p3, p4, texts);
        return;
    }
    policy3Param1Text(p1, type, &texts->p[0]);
    policy3Param2Text(p1, p2, type, &texts->p[1]);
    policy3Param34Texts(p1, p2, p3, p4, type, &texts->p[2], &texts->p[3]);
}

QStringList rowCells(const QString &number, const RowTexts &texts)
{
    return {number, texts.type, texts.subnet, texts.device, texts.p[0], texts.p[1], texts.p[2], texts.p[3]};
}

void assign(QString *out, const QString &text)
{
    if (out)
        *out = text;
}

} // namespace

int exchangeStoredSceneType(int policy, int deviceType, int type)
{
    if (policy != 2)
        return type;
    switch (deviceType) {
    case 118: case 133: case 1108: case 3049:
        if (type == 0)
            return 3;
        if (type == 3)
            return 0;
        return type;
    default:
        return type;
    }
}

quint8 policy2DisplayType(int deviceType, quint8 type, quint8 p1)
{
    const bool toAll = p1 == 0xFF;
    type = quint8(exchangeStoredSceneType(2, deviceType, type));
    if (type == 3)
        return toAll ? 5 : 3;
    if (type == 4)
        return toAll ? 6 : 4;
    return type;
}

QStringList commandRowCells(const uchar *record, int numberOffset, bool useLabel, const QString &label)
{
    RowTexts texts(record[2], record[3]);
    generalTexts(record[1], record[2], record[3], record[4], record[5], record[6], record[7], &texts);
    return rowCells(useLabel ? label : QString::number(record[0] + numberOffset), texts);
}

QStringList commandRowCellsPolicy3(const uchar *record, int numberOffset)
{
    RowTexts texts(record[1], record[2]);
    sensorTexts(record[7], record[3], record[4], record[5], record[6], &texts);
    return rowCells(QString::number(record[0] + numberOffset), texts);
}

bool commandTypeNamed(int policy, int deviceType, quint8 type, quint8 p1)
{
    QString name;
    switch (policy) {
    case 1:
        return findTypeRow(1, type, generalBroadcast(type, p1), nullptr, &name);
    case 2:
        return findTypeRow(2, policy2DisplayType(deviceType, type, p1), -1, nullptr, &name);
    case 3:
        return findTypeRow(3, type, -1, nullptr, &name);
    default:
        return false;
    }
}

void easyCommandTexts(int policy, int deviceType, EasyCommand command, QString *typeText, QString *subnetText,
                      QString *deviceText, QString *p1Text, QString *p2Text, QString *p3Text, QString *p4Text)
{
    if (policy < 1 || policy > 3)
        return;
    RowTexts texts(command.subnetId, command.deviceId);
    switch (policy) {
    case 1:
        generalTexts(command.type, command.subnetId, command.deviceId, command.prm1, command.prm2, command.prm3,
                     command.prm4, &texts);
        break;
    case 2:
        inputTexts(deviceType, command, &texts);
        break;
    case 3:
        sensorTexts(command.type, command.prm1, command.prm2, command.prm3, command.prm4, &texts);
        break;
    }
    assign(typeText, texts.type);
    assign(subnetText, texts.subnet);
    assign(deviceText, texts.device);
    assign(p1Text, texts.p[0]);
    assign(p2Text, texts.p[1]);
    assign(p3Text, texts.p[2]);
    assign(p4Text, texts.p[3]);
}
