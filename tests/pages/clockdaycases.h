#pragma once

#include <QByteArray>
#include <QString>
#include <QtTest>

// A clock record of year - 2000, month, day, hour, minute, second whose
// date bytes name no day: shown as 18 May 2005 (a Wednesday), it goes back
// as read while the user leaves the date alone, the time edited or not; a
// date the user stepped goes out as the day shown. The Save adds the
// weekday, Sunday 0.
namespace ClockDayCases {

inline void addRows()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QByteArray>("written");
    // 2024, 31 February, 10:20:30.
    QTest::newRow("31/2 nothing edited") << QByteArray("18021f0a141e") << QString() << QByteArray("18021f0a141e03");
    QTest::newRow("31/2 hour stepped") << QByteArray("18021f0a141e") << QStringLiteral("hour")
                                       << QByteArray("18021f0b141e03");
    // Thursday 19 May 2005.
    QTest::newRow("31/2 day stepped") << QByteArray("18021f0a141e") << QStringLiteral("day")
                                      << QByteArray("0505130a141e04");
    QTest::newRow("0/0 hour stepped") << QByteArray("1800000a141e") << QStringLiteral("hour")
                                      << QByteArray("1800000b141e03");
    QTest::newRow("0/0 day stepped") << QByteArray("1800000a141e") << QStringLiteral("day")
                                     << QByteArray("0505130a141e04");
    // A real day read stays itself: Sunday 2 June 2024.
    QTest::newRow("2/6 hour stepped") << QByteArray("1806020a141e") << QStringLiteral("hour")
                                      << QByteArray("1806020b141e00");
}

} // namespace ClockDayCases
