#include "devicetypetable.h"

#include <QDebug>

using namespace pyrelle;

void openDeviceTypeDatabase(CppSQLite3DB &db, const QString &file)
{
    db.open(file);
    const int tables = db.execScalar(
        QStringLiteral("select count(*) from sqlite_master where type='table' and name='%1'")
            .arg(QStringLiteral("tbl_map_type")));
    if (tables < 1)
        db.execDML(QStringLiteral("create table tbl_map_type(id integer primary key,type integer,"
                                  "model nvarchar,desc nvarchar,picture nvarchar)"));
}

QString formatDeviceType(CppSQLite3DB &db, quint16 type)
{
    const QString hex = QString::asprintf("0x%04x", type).toUpper();
    const QString sql = QStringLiteral("select model from tbl_map_type where type =%1").arg(type);
    try {
        QString model;
        if (QueryExists(db, sql) && QueryText(db, sql, QStringLiteral("model"), model))
            return model + QStringLiteral(" ( ") + hex + QStringLiteral(" )");
    } catch (const CppSQLite3Exception &error) {
        qWarning().noquote() << error.errorMessage();
    }
    return hex;
}
