#pragma once

#include "converterrecords.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The cells of the converter page's tables, built from a record: the texts of
// every column after the record NO. (plain text; device texts as they stand).
namespace ConverterRowTexts {

// The column headers and widths of each kind's table (the last column stretches).
QStringList headers(ConverterKind kind);
QVector<int> widths(ConverterKind kind);

QStringList cells(const ConverterLightRecord &record, const ConverterInfo &converter);
QStringList cells(const ConverterCurtainRecord &record, const ConverterInfo &converter);
QStringList cells(const ConverterSensorRecord &record, const ConverterInfo &converter);
QStringList cells(const ConverterKeyRecord &record, const ConverterInfo &converter);
QStringList cells(const ConverterUnknownRecord &record, const ConverterInfo &converter);

// The single texts, shared by the tables and the dialogs.
QString shortAddress(const quint8 (&address)[2]);     // 0x0A1F: "10,31(0X0A1F)"
QString userNumber(quint8 number);                     // 255: "Unused"
QString sensorStatus(float status);                    // "Normal", "Detected", "Tampered", "Unknown"
int colourTemperature(quint8 level);                   // Kelvin: 6500 - 38 x min(level, 100)
QString updateTime(const quint8 (&seconds)[4]);        // UTC, "yyyy-MM-dd hh:mm:ss"

} // namespace ConverterRowTexts
