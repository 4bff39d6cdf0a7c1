/*
 * Reads a workbook by running a short Python script with openpyxl and parsing the JSON it prints.
 * python picks the interpreter, readBack runs the script and returns the sheets as one object, and
 * cellsOf turns one sheet of that object into a sorted map. A failed read ends as an empty object,
 * so a test must tell that from a workbook without content.
 */
#include "workbookreader.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace WorkbookReader {

// The interpreter that has openpyxl (the system one, before any other on PATH).
QString python()
{
    // Probed once per process, also when no candidate could import the module.
    static const QString found = [] {
        for (const QString &candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
            QProcess probe;
            probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
            if (probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
                return candidate;
        }
        return QString();
    }();
    return found;
}

// Every sheet of the workbook as {name: {"A1": text, ...}}, through openpyxl.
QJsonObject readBack(const QString &path)
{
    // Text is kept as it is and other values go through repr, so the number 5 and the text "5"
    // both come back as "5".
    static const char script[] =
        "import json, sys, openpyxl\n"
        "book = openpyxl.load_workbook(sys.argv[1])\n"
        "out = {}\n"
        "for sheet in book.worksheets:\n"
        "    cells = {}\n"
        "    for row in sheet.iter_rows():\n"
        "        for c in row:\n"
        "            if c.value is not None:\n"
        "                cells[c.coordinate] = c.value if isinstance(c.value, str) else repr(c.value)\n"
        "    out[sheet.title] = {\"cells\": cells, \"merged\": sorted(str(r) for r in sheet.merged_cells.ranges),\n"
        "                        \"widths\": {k: v.width for k, v in sheet.column_dimensions.items() if v.width}}\n"
        "out[\"__order__\"] = book.sheetnames\n"
        "print(json.dumps(out))\n";
    // The reader goes by the name: an .xls name holding a workbook is read as a copy.
    QString readable = path;
    // book.xls is copied to book.xls.xlsx beside it; an older copy is removed first because
    // QFile::copy does not overwrite.
    if (!path.endsWith(QLatin1String(".xlsx"))) {
        readable = path + QStringLiteral(".xlsx");
        QFile::remove(readable);
        QFile::copy(path, readable);
    }
    QProcess reader;
    reader.start(python(), {QStringLiteral("-c"), QString::fromLatin1(script), readable});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        qWarning() << reader.readAllStandardError();
        return QJsonObject();
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

QMap<QString, QString> cellsOf(const QJsonObject &book, const QString &sheet)
{
    QMap<QString, QString> cells;
    // A missing sheet gives an empty object at each step and so an empty map.
    const QJsonObject object = book.value(sheet).toObject().value(QStringLiteral("cells")).toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        cells.insert(it.key(), it.value().toString());
    return cells;
}

} // namespace WorkbookReader
