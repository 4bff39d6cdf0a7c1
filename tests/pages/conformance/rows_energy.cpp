// The area pages (they only read: the dialogs they open write) and the
// energy pages: the power of every channel, saved back, and the day records
// of the first channel for the chart.
#include "rows_energy.h"

#include "familyrows.h"
#include "generalrows.h"

#include <QStringList>

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));

// A module whose channels all sit in area 1: the areas, then the comments
// of the channels of area 1.
Row moduleAreaPage(int type, int channels)
{
    Row r{QStringLiteral("AreaTemplate0"), type, {}, {}};
    for (Read area : areaTabReads(channels)) {
        area.group = QStringLiteral("Area");
        r.reads << area;
    }
    for (int c = 1; c <= channels; ++c)
        r.reads << read(0xF00E, QByteArray(1, char(c)), 20, QStringLiteral("Channels Of Current Area"),
                        QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(c))
                       .mayBeShort(0);
    return r;
}

// Four channels: the count, four powers, then four on-times of today. The
// save sends the count and the powers.
void powerAndRecords(Row &r)
{
    const QString general = QStringLiteral("Energy General Information");
    r.reads << read(0xDA00, QByteArray(), 3, QStringLiteral("Chart"), QStringLiteral("Failed To Get Device Time!"), f8)
            << statusRead(0x2024, 0x34, 17, general, QStringLiteral("Failed To Get Power!")).list(0, 1, 4)
            // The day records of channel 1: four bytes not used, the count,
            // then 7 bytes a record.
            << read(0x2024, bytes("3000"), 5 + 3 * 7, QStringLiteral("Chart"),
                    QStringLiteral("Failed To Get Energy Consumption!"), f8)
                   .list(4, 5, 7);
    Save power = save(general, {write(0x2024, bytes("35"), r.reads.size() - 2).range(0, 9)});
    power.edit = firstRowCellEdit(1, {QStringLiteral("100"), QStringLiteral("200")});
    r.saves << power;
}

} // namespace

QVector<Row> areaRows()
{
    return {moduleAreaPage(424, 4)};
}

QVector<Row> energyRows()
{
    QVector<Row> rows;
    {
        // A relay module outside the mode check: no mode read.
        Row r{QStringLiteral("EnergyTemplate0"), 424, {}, {}};
        powerAndRecords(r);
        rows << r;
    }
    // The other two members always read the mode; 1 lists every channel.
    for (const auto &member : {qMakePair(QStringLiteral("EnergyTemplate1"), 32794),
                               qMakePair(QStringLiteral("EnergyTemplate2"), 32796)}) {
        Row r{member.first, member.second, {}, {}};
        r.reads << read(0xA10D, QByteArray(), 1, QStringLiteral("Energy General Information"),
                        QStringLiteral("Failed To Get Mode!"))
                       .withFixed(0, 1);
        powerAndRecords(r);
        rows << r;
    }
    return rows;
}

} // namespace Conformance
