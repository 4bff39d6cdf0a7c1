#pragma once

// The project's lights as the app editor leaves them (an id, a room, a
// remark, a brightness), for the Zigbee page tests whose reports move a
// light's row; after the test, none.

#include "cppsqlite3db.h"
#include "globals.h"
#include "testenv.h"

#include <QString>

class AppEditorLights
{
public:
    // values: rows of id, light_id, subnet, device, channel, room, remark
    // and brightness, as an insert's values list.
    explicit AppEditorLights(const QString &values)
    {
        made = workDatabase.execDML(QStringLiteral("delete from tbl_project_light"))
               && workDatabase.execDML(QStringLiteral("insert into tbl_project_light(%1) values%2").arg(columns, values));
    }
    ~AppEditorLights()
    {
        workDatabase.execDML(QStringLiteral("delete from tbl_project_light"));
    }
    AppEditorLights(const AppEditorLights &) = delete;
    AppEditorLights &operator=(const AppEditorLights &) = delete;

    bool ready() const { return made; }
    // Every row by id, its columns joined by '|', as sqlite3 reads them.
    QString rows() const
    {
        return TestEnv::sqliteSays(workDatabase.databaseName(),
                                   QStringLiteral("select %1 from tbl_project_light order by id").arg(columns));
    }

private:
    const QString columns = QStringLiteral("id,light_id,subnet_id,device_id,channel,room_id,light_remark,brightness");
    bool made = false;
};
