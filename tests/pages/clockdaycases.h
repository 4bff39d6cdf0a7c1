#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateEdit>
#include <QString>
#include <QtTest>

// A clock record of year - 2000, month, day, hour, minute, second whose
// date bytes name no day: it goes back as read while the user leaves the
// date alone, the time edited or not; a date the user stepped goes out as
// the day shown, stepped from 18 May 2005 (a Wednesday). The Save adds the
// weekday, Sunday 0. The date edit says such bytes as read (asRead) until
// the date is touched, then the day shown.
namespace ClockDayCases {

inline void addRows()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("asRead");   // the date edit's text; empty: it shows a day
    QTest::addColumn<QDate>("shown");      // the day it shows; none: said as read
    QTest::addColumn<QByteArray>("written");
    // 2024, 31 February, 10:20:30.
    QTest::newRow("31/2 nothing edited") << QByteArray("18021f0a141e") << QString() << QStringLiteral("31/02/2024")
                                         << QDate() << QByteArray("18021f0a141e03");
    QTest::newRow("31/2 hour stepped") << QByteArray("18021f0a141e") << QStringLiteral("hour")
                                       << QStringLiteral("31/02/2024") << QDate() << QByteArray("18021f0b141e03");
    // Thursday 19 May 2005.
    QTest::newRow("31/2 day stepped") << QByteArray("18021f0a141e") << QStringLiteral("day") << QString()
                                      << QDate(2005, 5, 19) << QByteArray("0505130a141e04");
    QTest::newRow("0/0 nothing edited") << QByteArray("1800000a141e") << QString() << QStringLiteral("00/00/2024")
                                        << QDate() << QByteArray("1800000a141e03");
    QTest::newRow("0/0 hour stepped") << QByteArray("1800000a141e") << QStringLiteral("hour")
                                      << QStringLiteral("00/00/2024") << QDate() << QByteArray("1800000b141e03");
    QTest::newRow("0/0 day stepped") << QByteArray("1800000a141e") << QStringLiteral("day") << QString()
                                     << QDate(2005, 5, 19) << QByteArray("0505130a141e04");
    // A real day read stays itself: Sunday 2 June 2024.
    QTest::newRow("2/6 hour stepped") << QByteArray("1806020a141e") << QStringLiteral("hour") << QString()
                                      << QDate(2024, 6, 2) << QByteArray("1806020b141e00");
}

// A date edit shows the day shown or, with none, says asRead.
inline void compareShown(const QDateEdit *edit, const QString &asRead, const QDate &shown)
{
    if (shown.isValid()) {
        QCOMPARE(edit->date(), shown);
        QCOMPARE(edit->text(), shown.toString(edit->displayFormat()));
    } else {
        QCOMPARE(edit->text(), asRead);
    }
}

} // namespace ClockDayCases
