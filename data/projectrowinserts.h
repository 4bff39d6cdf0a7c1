#pragma once

#include <QString>

// The start of the statements that add a row to a project table, every
// column named in table order; each caller adds its own values(...).
namespace ProjectRowInserts {

inline const QString airConditioner = QStringLiteral(
    "insert into tbl_project_air_conditioner(air_conditioner_no,air_conditioner_type,remark,"
    "subnet_id,device_id,channel,status,mode,speed,current_temperature,"
    "current_cool_temperature,current_heat_temperature,current_auto_temperature,"
    "current_dry_temperature,temperature_unit,function,high_limit,low_limit,room_temperature,"
    "room_temperature_type,original_type,version,room_id) ");

} // namespace ProjectRowInserts
