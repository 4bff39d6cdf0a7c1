#pragma once

// Workbooks read back by an independent reader (openpyxl, through python3).
#include <QJsonObject>
#include <QMap>
#include <QString>

namespace WorkbookReader {

// The interpreter that has openpyxl (the system one, before any other on
// PATH); empty when there is none.
QString python();
// Every sheet of the workbook as {name: {"cells": {"A1": text, ...},
// "merged": [...], "widths": {...}}}, and "__order__": the sheet names.
QJsonObject readBack(const QString &path);
QMap<QString, QString> cellsOf(const QJsonObject &book, const QString &sheet);

} // namespace WorkbookReader
