#include "dravicdatabase.h"

#include "hexreader.h"
#include "passwordhash.h"
#include "textutil.h"

#include "halvic.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <vector>

namespace dravic {

namespace {

struct TableDefinition
{
    const char *name;
    const char *create;
};

// In the order they are checked and created.
const TableDefinition tables[] = {
    {"tbl_User", "create table tbl_User(ID integer primary key,User varchar,Password varchar)"},
    {"tbl_OperationType", "create table tbl_OperationType(ID integer primary key,Type varchar)"},
    {"tbl_Device",
     "create table tbl_Device(ID integer,Model varchar,Type integer,Size integer,BaudRate integer)"},
    {"tbl_DeviceOperation",
     "create table tbl_DeviceOperation(ID integer primary key,DeviceID integer,TypeID integer)"},
    {"tbl_Product", "create table tbl_Product(ID integer primary key,DeviceID integer,ProductName "
                    "varchar,ModuleNo varchar,Remark varchar)"},
    {"tbl_UserData",
     "create table tbl_UserData(ID integer primary key,Type integer,SerialPort integer default "
     "-1,IPAddress integer default -1,TransferMode integer default -1,OperationType integer "
     "default -1,SubnetID integer default 1,DeviceID integer default 1,TargetSubnetID integer "
     "default 1,TargetDeviceID integer default 1,DeviceType integer default -1,OperationObject "
     "integer default -1,SendFile varchar,RecvFile varchar,InitData integer default 255,TypeSize "
     "integer default 0,TypeBaudRate integer default 0)"},
    {"tbl_map_type",
     "create table tbl_map_type(id integer primary key,type integer,model nvarchar,desc "
     "nvarchar,picture nvarchar)"},
};

const char *const operationTypes[] = {"Firmware", "Picture Data", "Config Data", "Command Data"};

struct DefaultModel
{
    int id;
    const char *model;
    int type;
    int size;
    int baudRate;
};

const DefaultModel models[] = {
    {0, "Network", 0, 1024, 115200},     {1, "AVR", 0, 1024, 115200},
    {2, "STM8", 0, 128, 115200},         {3, "STM32 OLD", 9010, 2048, 256000},
    {4, "STM32 NEW", 0, 2048, 115200},   {5, "CS32L", 0, 512, 19200},
};

// (model, operation object) pairs.
const int modelObjects[][2] = {{0, 1}, {0, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 1}, {3, 2},
                               {3, 3}, {3, 4}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {5, 1}};

struct DefaultProduct
{
    int deviceId;
    const char *name;
    const char *moduleNo;
    const char *remark;
};

// The product list shipped with the program, by model.
const DefaultProduct products[] = {
    {1, "Relay Module 4CH", "KZ-R4.10", ""},
    {1, "Relay Module 8CH", "KZ-R8.10", ""},
    {1, "Relay Module 12CH", "KZ-R12.10", ""},
    {1, "Dimmer Module 2CH", "KZ-D2.10", ""},
    {1, "Dimmer Module 4CH", "KZ-D4.10", ""},
    {1, "Dimmer Module 6CH", "KZ-D6.10", ""},
    {1, "Curtain Module 2CH", "KZ-C2.10", ""},
    {1, "Dry Contact Module 4Z", "KZ-DI4.10", ""},
    {1, "Dry Contact Module 8Z", "KZ-DI8.10", ""},
    {1, "Power Supply 24V", "KZ-PS24.10", ""},
    {2, "Wall Switch 4G", "KZ-WS4.20", ""},
    {2, "Wall Switch 6G", "KZ-WS6.20", ""},
    {4, "Logic Module", "KZ-LG.40", ""},
    {4, "Security Module", "KZ-SEC.40", ""},
    {4, "IR Emitter", "KZ-IR.40", ""},
    {4, "Motion Sensor", "KZ-MS.40", ""},
    {4, "DALI Gateway", "KZ-DALI.40", ""},
    {4, "KNX Gateway", "KZ-KNX.40", ""},
    {4, "Modbus Gateway", "KZ-MB.40", ""},
    {4, "Energy Meter", "KZ-EM.40", ""},
    {4, "Touch Panel 4.3", "KZ-TP43.40", ""},
    {4, "IP Gateway", "KZ-IPG.40", "IAP Version is V1.20 or above"},
    {4, "Audio Player", "", ""},
    {3, "IP Gateway", "KZ-IPG.30", "IAP Version is below V1.20"},
};

QSettings dravicSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kez"),
                     QStringLiteral("Dravic"));
}

void insertDefaultRows(const QString &table)
{
    pyrelle::CppSQLite3DB &db = database();
    if (table == QLatin1String("tbl_User")) {
        const QString hash = hashPassword(initialUserPassword());
        if (hash.isEmpty())
            throw pyrelle::CppSQLite3Exception(pyrelle::CppSQLite3Exception::wrapperError,
                                               QStringLiteral("Unable to hash the password"));
        db.execDML(QStringLiteral("insert into tbl_User(User,Password) values(?,?)"),
                   {initialUserName(), hash});
    } else if (table == QLatin1String("tbl_OperationType")) {
        for (const char *type : operationTypes)
            db.execDML(QString::asprintf("insert into tbl_OperationType(Type) values('%s')", type));
    } else if (table == QLatin1String("tbl_Device")) {
        for (const DefaultModel &m : models)
            db.execDML(QString::asprintf(
                "insert into tbl_Device(ID,Model,Type,Size,BaudRate) values(%d,'%s',%d,%d,%d)", m.id,
                m.model, m.type, m.size, m.baudRate));
    } else if (table == QLatin1String("tbl_DeviceOperation")) {
        for (const auto &pair : modelObjects)
            db.execDML(QString::asprintf(
                "insert into tbl_DeviceOperation(DeviceID,TypeID) values(%d,%d)", pair[0], pair[1]));
    } else if (table == QLatin1String("tbl_Product")) {
        for (const DefaultProduct &p : products)
            db.execDML(QString::asprintf("insert into tbl_Product(DeviceID,ProductName,ModuleNo,Remark) "
                                         "values(%d,'%s','%s','%s')",
                                         p.deviceId, p.name, p.moduleNo, p.remark));
    } else if (table == QLatin1String("tbl_UserData")) {
        for (int type = 0; type < 3; ++type)
            db.execDML(QString::asprintf("insert into tbl_UserData(Type) values(%d)", type));
    }
}

} // namespace

pyrelle::CppSQLite3DB &database()
{
    static pyrelle::CppSQLite3DB connection;
    return connection;
}

QString databasePath()
{
    return programFolder() + QStringLiteral("/database.db3");
}

QString initialUserName()
{
    return dravicSettings().value(QStringLiteral("user/initialUserName"), QStringLiteral("qorvu")).toString();
}

QString initialUserPassword()
{
    return dravicSettings()
        .value(QStringLiteral("user/initialUserPassword"), QStringLiteral("qorvu"))
        .toString();
}

void openDatabase()
{
    pyrelle::CppSQLite3DB &db = database();
    for (const TableDefinition &table : tables) {
        const QString name = QString::fromLatin1(table.name);
        const int count = db.execScalar(QString::asprintf(
            "select count(*) from sqlite_master where type='table' and name='%s'", table.name));
        if (count >= 1)
            continue;
        db.execDML(QString::fromLatin1(table.create));
        insertDefaultRows(name);
    }
}

QByteArray toUtf8(const QString &text)
{
    return text.toUtf8();
}

QVariant boundText(const QString &text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

bool queryExists(const QString &sql, const QVariantList &params)
{
    pyrelle::CppSQLite3Query query = database().execQuery(sql, params);
    const bool found = !query.eof();
    query.finalize();
    return found;
}

bool queryString(const QString &sql, const QString &column, QString &out, const QVariantList &params)
{
    pyrelle::CppSQLite3Query query = database().execQuery(sql, params);
    if (query.eof())
        return false;
    out = query.getStringField(query.fieldIndex(column), QString());
    return true;
}

int queryStringList(const QString &sql, const QString &column, QStringList &list,
                    const QVariantList &params)
{
    pyrelle::CppSQLite3Query query = database().execQuery(sql, params);
    if (!query.eof()) {
        const int field = query.fieldIndex(column);
        for (; !query.eof(); query.nextRow())
            list << query.getStringField(field, QString());
    }
    return list.size();
}

int queryInt(const QString &sql, const QString &column, const QVariantList &params)
{
    pyrelle::CppSQLite3Query query = database().execQuery(sql, params);
    if (query.eof())
        return 0;
    return query.getIntField(query.fieldIndex(column), 0);
}

int queryIntTextList(const QString &sql, const QString &column, QStringList &list,
                     const QVariantList &params)
{
    pyrelle::CppSQLite3Query query = database().execQuery(sql, params);
    if (!query.eof()) {
        const int field = query.fieldIndex(column);
        for (; !query.eof(); query.nextRow())
            list << QString::number(query.getIntField(field, 0));
    }
    return list.size();
}

QString deviceTypeText(quint16 type)
{
    const QString hex = QString::asprintf("0x%04x", type).toUpper();
    QString model;
    if (queryString(QString::asprintf("select model from tbl_map_type where type =%d", int(type)),
                    QStringLiteral("model"), model))
        return model + QLatin1Char('(') + hex + QLatin1Char(')');
    return hex;
}

bool isPlainFirmwareFile(const HalvicWindow *window, const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    const QByteArray nativePath = ToNarrow(path, CodePage::Ansi);
    if (nativePath.isEmpty())
        return false;

    std::vector<uchar> buffer;
    if (path.contains(QLatin1String(".hex"))) {
        buffer.assign(hexImageBufferSize, 0xFF);
        quint32 size = 0;
        if (loadHexFile(nativePath.constData(), buffer.data(), size, hexImageBufferSize) != HexLoaded)
            return false;
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        buffer.assign(size_t(file.size()) + 1, 0xFF);
    }
    // The library reads the file into the buffer itself and never past its size.
    quint32 imageStart = 0, appStart = 0, fileSize = 0, appArea = 0, mcuType = 0, mcuSize = 0,
            deviceType = 0, encryptVersion = 0;
    quint32 version[6] = {};
    const bool packed = Decrypt_IAP_STM_Agent(window, nativePath.constData(), &imageStart, &appStart,
                                              &fileSize, &appArea, &mcuType, &mcuSize, &deviceType,
                                              &encryptVersion, buffer.data(),
                                              quint32(buffer.size()), version);
    return !packed;
}

} // namespace dravic
