#include "commandtabledialogs.h"

#include "easycommandctrl.h"
#include "firmwaregate.h"
#include "multilistctrl.h"
#include "queryhelpers.h"
#include "textnumbers.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>

namespace {

QStringList typeItems(const QString &sql)
{
    QStringList items;
    queryStringList(sql, QStringLiteral("item"), items);
    return items;
}

QStringList policyTypes(int policy)
{
    return typeItems(QStringLiteral("select item from tbl_fnt_type where policy=%1 order by [index] asc").arg(policy));
}

void removeWhen(QStringList &types, bool condition, std::initializer_list<const char *> names)
{
    if (!condition)
        return;
    for (const char *name : names)
        types.removeOne(QString::fromLatin1(name));
}

} // namespace

// --- general command table ------------------------------------------------

EditFunctionDlg::EditFunctionDlg(QWidget *parent)
    : CommandTableDialog({"EditFunctionDlg", "Edit Key Function", Vocabularies::general}, parent)
{
}

void EditFunctionDlg::prepare()
{
    addGeneralRow(QCoreApplication::translate(context, "Current Key:"), QString::number(keyNo));
    header[0] = keyNo;
    numberOffset = commandNoOffset;
    QVector<Byte> bytes{Byte::Header0, Byte::Number, Byte::Type, Byte::Subnet, Byte::Device,
                        Byte::P1, Byte::P2, Byte::P3, Byte::P4};
    bytes.resize(recordLength);   // the bytes past the command are 0
    setRecordLayout(bytes);
    setStrategy(Strategy::EachChangedRow, prefixedWrite ? KeyCommandOps::savePrefixedCommand(writeOpcode)
                                                        : KeyCommandOps::saveCommand(writeOpcode, checkReplyStatus));
}

bool EditFunctionDlg::panelAllowed() const
{
    return CommandGates::panelControl.passes(deviceType, firmwareVersion);
}

QStringList EditFunctionDlg::commandTypeNames() const
{
    QStringList types = policyTypes(1);
    removeWhen(types, !allowBroadcast, {"Broadcast Scene", "Broadcast Channel"});
    removeWhen(types, !allowAudio, {"Audio Player"});
    removeWhen(types, !allowUPB, {"UPB Channel", "UPB Scene"});
    removeWhen(types, !CommandGates::modbus.passes(deviceType, firmwareVersion),
               {"Modbus Coil", "Modbus Holding Register"});
    removeWhen(types, !CommandGates::dim.passes(deviceType, firmwareVersion), {"Dim Up", "Dim Down"});
    removeWhen(types, !CommandGates::hsbRgb.passes(deviceType, firmwareVersion), {"HSB RGB"});
    return types;
}

QByteArray EditFunctionDlg::rowContent(int row)
{
    return prefixedWrite ? QByteArray(1, char(prefixByte & 0xFF)) + record(row) : record(row);
}

bool EditFunctionDlg::saveAllCommands()
{
    header[0] = keyNo;   // the page has changed it since initDevice
    const RowWrite plain = KeyCommandOps::saveCommand(writeOpcode, false);
    for (int row = 0; row < commandTableWidget->rowCount(); ++row) {
        if (rowWasRead(row) && sendWrite(plain, record(row)) != WriteResult::Ok)
            return false;
    }
    return true;
}

// --- AC control items -----------------------------------------------------

EditACControlCommandDlg::EditACControlCommandDlg(QWidget *parent)
    : CommandTableDialog({"EditACControlCommandDlg", "Edit Key Function", Vocabularies::acControl, {}, 0, false,
                          AcControlOps::saveCommand},
                         parent)
{
}

void EditACControlCommandDlg::prepare()
{
    addGeneralRow(QCoreApplication::translate(context, "Current Key:"), QString::number(acControlValue));
    header[0] = acControlIndex;
    header[1] = acControlValue;
    QVector<Byte> bytes{Byte::Header0, Byte::Header1, Byte::RowValue, Byte::Type, Byte::Subnet,
                        Byte::Device, Byte::P1, Byte::P2, Byte::P3, Byte::P4};
    // This controller takes the record without the item's position.
    if (deviceType == 7070)
        bytes.removeFirst();
    setRecordLayout(bytes);
}

int EditACControlCommandDlg::rowValue(int row)
{
    // The row's NO. text names a value of the control item.
    const int policy = queryInt(QStringLiteral("select policy from tbl_airconditioner_control where value=?"),
                                QStringLiteral("policy"), {acControlValue});
    return queryInt(QStringLiteral("select value from tbl_airconditioner_control_prm1_item where policy=? and type=0 "
                                   "and item=?"),
                    QStringLiteral("value"), {policy, cellText(row, 0)});
}

QStringList EditACControlCommandDlg::commandTypeNames() const
{
    if (!CommandGates::acFullCommands.passes(deviceType, firmwareVersion)) {
        return {QCoreApplication::translate(context, "Invalid Switch"),
                QCoreApplication::translate(context, "Scene Switch"),
                QCoreApplication::translate(context, "Universal Switch"),
                QCoreApplication::translate(context, "Single Channel Lighting")};
    }
    QStringList types = policyTypes(1);
    removeWhen(types, !allowUPB, {"UPB Channel", "UPB Scene"});
    removeWhen(types, true, {"Dim Up", "Dim Down"});
    removeWhen(types, !CommandGates::acHsbRgb.passes(deviceType, firmwareVersion), {"HSB RGB"});
    return types;
}

// --- digital inputs -------------------------------------------------------

DigitalInputCommandDlg::DigitalInputCommandDlg(QWidget *parent)
    : CommandTableDialog({"DigitalInputCommandDlg", "Command", Vocabularies::digitalInput,
                          {Byte::Header0, Byte::Header1, Byte::Number, Byte::Type, Byte::Subnet, Byte::Device,
                           Byte::P1, Byte::P2, Byte::P3, Byte::P4},
                          -1, true, DigitalInputOps::saveCommand},
                         parent)
{
}

void DigitalInputCommandDlg::prepare()
{
    addGeneralRow(QCoreApplication::translate(context, "Current Digital Input NO:"), inputNumberText);
    addGeneralRow(QCoreApplication::translate(context, "Current Status:"), inputStatusText);
    header[0] = inputIndex;
    header[1] = inputFlag;
}

QStringList DigitalInputCommandDlg::commandTypeNames() const
{
    if (!CommandGates::inputUpb.passes(deviceType, firmwareVersion))
        return typeItems(QStringLiteral(
            "select item from tbl_fnt_type where policy=2 and value !=112 and value !=113 order by [index] asc"));
    return policyTypes(2);
}

// --- motion sensors -------------------------------------------------------

EditPIRCommandDlg::EditPIRCommandDlg(QWidget *parent)
    : CommandTableDialog({"EditPIRCommandDlg", "Command", Vocabularies::motionSensor,
                          {Byte::Zero, Byte::Header0, Byte::Number, Byte::Subnet, Byte::Device, Byte::P1, Byte::P2,
                           Byte::P3, Byte::P4, Byte::Type},
                          -1, true, MotionSensorOps::saveCommand},
                         parent)
{
}

void EditPIRCommandDlg::prepare()
{
    addGeneralRow(QCoreApplication::translate(context, "Action Type:"),
                  QCoreApplication::translate(context, actionType < 1 ? "Motion" : "Motionless"));
    header[0] = actionType;
}

QStringList EditPIRCommandDlg::commandTypeNames() const
{
    return typeItems(QStringLiteral("select item from tbl_fnt_type where policy=2 and value < 20 order by [index] asc"));
}

// --- sensor functions -----------------------------------------------------

EditSensorFunctionDlg::EditSensorFunctionDlg(QWidget *parent)
    : CommandTableDialog({"EditSensorFunctionDlg", "Edit Key Function", Vocabularies::sensorFunction}, parent)
{
}

void EditSensorFunctionDlg::prepare()
{
    addGeneralRow(QCoreApplication::translate(context, "Current Key:"), QString::number(keyNumber));
    header[0] = keyNumber - 1;
    numberOffset = commandNumberOffset;
    QVector<Byte> bytes{Byte::Number, Byte::Subnet, Byte::Device, Byte::P1, Byte::P2, Byte::P3, Byte::P4, Byte::Type};
    bytes.prepend(Byte::Header0);
    if (keyInSecondByte)
        bytes.prepend(Byte::Zero);
    bytes.resize(contentLength);
    setRecordLayout(bytes);
    setStrategy(Strategy::EachChangedRow, SensorFunctionOps::saveCommand(operationCode));
}

QStringList EditSensorFunctionDlg::commandTypeNames() const
{
    QStringList types = policyTypes(3);
    removeWhen(types, !CommandGates::sensorUpb.passes(deviceType, firmwareVersion), {"UPB Channel", "UPB Scene"});
    return types;
}

// --- security module ------------------------------------------------------

SecurityCommandDlg::SecurityCommandDlg(QWidget *parent)
    : CommandTableDialog({"SecurityCommandDlg", "Command", Vocabularies::motionSensor, {}, 0, true}, parent)
{
}

void SecurityCommandDlg::prepare()
{
    addGeneralRow(QCoreApplication::translate(context, "Current Area NO:"), areaText);
    addGeneralRow(QCoreApplication::translate(context, "Current Status:"), statusText);
    header[0] = TextNumbers::leadingInt(areaText);
    header[1] = TextNumbers::leadingInt(statusText);
    QVector<Byte> bytes{Byte::Number, Byte::Type, Byte::Subnet, Byte::Device, Byte::P1, Byte::P2, Byte::P3, Byte::P4};
    if (autoDialOutLayout) {
        bytes.prepend(Byte::Header0);
    } else {
        if (vacationLayout)
            bytes.prepend(Byte::RowValue);
        bytes.prepend(Byte::Header1);
        bytes.prepend(Byte::Header0);
    }
    setRecordLayout(bytes);
    setStrategy(Strategy::EachChangedRow, RowWrite{saveOpcode, 0, true});
}

QStringList SecurityCommandDlg::commandTypeNames() const
{
    // The module's commands have no rules past Reverse Control.
    return typeItems(QStringLiteral("select item from tbl_fnt_type where policy=2 and value < 20 order by [index] asc"));
}

// --- Zigbee command tables -------------------------------------------------

ZigbeeEditFunctionDlg::ZigbeeEditFunctionDlg(QWidget *parent, const CommandVocabulary &words)
    : CommandTableDialog({"ZigbeeEditFunctionDlg", "Edit Key Function", words, {}, -1}, parent)
{
}

void ZigbeeEditFunctionDlg::prepare()
{
    addGeneralRow(QCoreApplication::translate(context, "Current Key:"), QString::number(entryNumber));
    // The record starts with the command's index, NO. - 1.
    setRecordLayout({Byte::Number, Byte::Type, Byte::Subnet, Byte::Device, Byte::P1, Byte::P2, Byte::P3, Byte::P4});
    const int rows = (srcTable ? srcTable->rowCount() : 0) + keptRecords.size();
    BlockSave save;
    save.write = ZigbeeCommandOps::saveTable;
    save.writePrefix = QByteArray(4, '\0');
    save.writePrefix[0] = char(entryNumber & 0xFF);
    save.writePrefix[2] = 1;
    save.writePrefix[3] = char(rows & 0xFF);
    setBlockSave(save);
    setStrategy(Strategy::WholeList);
}

QByteArray ZigbeeEditFunctionDlg::blockTrailer(const QByteArray &rows) const
{
    Q_UNUSED(rows)
    QByteArray kept;
    for (const QByteArray &record : keptRecords)
        kept += record;
    return kept;
}

void ZigbeeEditFunctionDlg::embed()
{
    setWindowFlags(Qt::Widget);
    generalBox->hide();
    pushButtonOk->hide();
    pushButtonExit->hide();
}

void ZigbeeEditFunctionDlg::reload(QTableWidget *rows)
{
    clearRows();
    srcTable = rows;
    copySourceRows();
    QStringList numbers;
    for (int row = 0; row < commandTableWidget->rowCount(); ++row)
        numbers << cellText(row, 0);
    easyCommandCtrl->setCommandNumbers(numbers);
    if (commandTableWidget->rowCount() > 0)
        emit easyCommandCtrl->initEasyCommand(easyCommandOf(0));
}

QVector<QByteArray> ZigbeeEditFunctionDlg::rowRecords()
{
    closeEditedRow();
    QVector<QByteArray> records;
    for (int row = 0; row < commandTableWidget->rowCount(); ++row)
        records << record(row);
    return records;
}

void ZigbeeEditFunctionDlg::rowsSaved(const QVector<QByteArray> &records)
{
    for (int row = 0; row < records.size(); ++row)
        showSaved(row, records.at(row));
    markUnchanged();
}

QString ZigbeeEditFunctionDlg::rowRefusal(int row)
{
    Q_UNUSED(row)
    if (readComplete)
        return {};
    return QCoreApplication::translate(context, "Data have not been read yet,it can not be modified,Please read again!");
}

QStringList ZigbeeEditFunctionDlg::commandTypeNames() const
{
    return policyTypes(1);
}
