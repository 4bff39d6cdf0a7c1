#pragma once

// Number Saves made one after the other in one opening of a Zigbee device
// dialog, for the dialog tests: the table's columns and the steps.

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>
#include <QtTest>

namespace ZigbeeNumberSaves {

// The columns of a table of such Saves, the device's rows standing under
// number 4 before the first.
inline void addColumns()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("seed");    // the app editor's rows under number 4
    QTest::addColumn<QString>("rows");    // their query
    QTest::addColumn<QString>("shown");   // the rows, %1 the number they stand under
    QTest::addColumn<QString>("noted");   // whose rows: number:row id, %1 the number
    QTest::addColumn<QByteArray>("head"); // the device save before the comment
    QTest::addColumn<QByteArray>("tail"); // and after the number
}

// One row of such a table, fetched in the test function.
struct Case
{
    QString kind, seed, rows, shown, noted;
    QByteArray head, tail;

    static Case fetch()
    {
        QFETCH(QString, kind);
        QFETCH(QString, seed);
        QFETCH(QString, rows);
        QFETCH(QString, shown);
        QFETCH(QString, noted);
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, tail);
        return Case{kind, seed, rows, shown, noted, head, tail};
    }
};

// 4 -> 6, 6 again untouched, 6 -> 8, 8 again untouched: what is typed
// (nothing: untouched) and the number the Save sends.
inline QVector<QPair<QString, int>> steps()
{
    return {qMakePair(QStringLiteral("6"), 6), qMakePair(QString(), 6), qMakePair(QStringLiteral("8"), 8),
            qMakePair(QString(), 8)};
}

// Whose rows the project notes for the device of gateway or converter 1.2,
// as number:row id.
inline QString notedRows()
{
    return QStringLiteral("select number||':'||row_id from tbl_zigbee_row_device where subnet_id=1 and device_id=2 "
                          "order by row_id");
}

} // namespace ZigbeeNumberSaves
