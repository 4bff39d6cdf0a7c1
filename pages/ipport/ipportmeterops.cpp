#include "ipportmeterops.h"

#include <QStringList>

#include <cstring>

namespace {

struct Named
{
    BusOperation::Access access;
    int sub;
    const char *name;
    const char *failed;
    // A read's record after the status (a block measures its own).
    int record = 0;
};

const Named names[] = {
    {BusOperation::Reads, IpPortMeter::BasicInformation, "Get Meter Basic Information", nullptr, 4 * IpPortMeter::basicValues},
    {BusOperation::Reads, IpPortMeter::TotalsA, "Get Energy Consumption", "Failed Get Energy Consumption!", IpPortMeter::totalsBytes},
    {BusOperation::Reads, IpPortMeter::TotalsB, "Get Energy Consumption", "Failed Get Energy Consumption!", IpPortMeter::totalsBytes},
    {BusOperation::Writes, IpPortMeter::WriteSystemType, "Save System Type And Blackit Time", nullptr},
    {BusOperation::Reads, IpPortMeter::ReadSystemType, "Get System Type And Blackit Time", nullptr, IpPortMeter::systemTypeBytes},
    {BusOperation::Writes, IpPortMeter::WriteClock, "Save Device Time", nullptr},
    {BusOperation::Reads, IpPortMeter::ReadClock, "Get Device Time", nullptr, IpPortMeter::clockRecordBytes},
    {BusOperation::Writes, IpPortMeter::WriteTariff, "Save Tariff", nullptr},
    {BusOperation::Reads, IpPortMeter::ReadTariff, "Get Tariff", "Failed Get Tariff!",
     IpPortMeter::tariffCount * IpPortMeter::tariffRecordBytes},
};

} // namespace

const IpPortMeter::Measurement IpPortMeter::measurements[30] = {
    {0, "Line to Neutral Volts Phase 1:", "%.1f(V)"},   {1, "Line to Neutral Volts Phase 2:", "%.1f(V)"},
    {2, "Line to Neutral Volts Phase 3:", "%.1f(V)"},   {3, "Current Phase 1:", "%.1f(A)"},
    {4, "Current Phase 2:", "%.1f(A)"},                 {5, "Current Phase 3:", "%.1f(A)"},
    {6, "Active Power Phase 1:", "%.1f(W)"},            {7, "Active Power Phase 2:", "%.1f(W)"},
    {8, "Active Power Phase 3:", "%.1f(W)"},            {9, "Apparent Power Phase 1:", "%.1f(VA)"},
    {10, "Apparent Power Phase 2:", "%.1f(VA)"},        {11, "Apparent Power Phase 3:", "%.1f(VA)"},
    {12, "Reactive Power Phase 1:", "%.1f(VAr)"},       {13, "Reactive Power Phase 2:", "%.1f(VAr)"},
    {14, "Reactive Power Phase 3:", "%.1f(VAr)"},       {15, "Power Factor Phase 1:", "%.1f"},
    {16, "Power Factor Phase 2:", "%.1f"},              {17, "Power Factor Phase 3:", "%.1f"},
    {18, "Phase Angle Phase 1:", "%.1f(Degrees)"},      {19, "Phase Angle Phase 2:", "%.1f(Degrees)"},
    {20, "Phase Angle Phase 3:", "%.1f(Degrees)"},      {21, "Average Line To Neutral Volts:", "%.1f(V)"},
    {23, "Average Line Current:", "%.1f(A)"},           {24, "Sum Of Line Currents:", "%.1f(A)"},
    {26, "Total System Power:", "%.1f(W)"},             {28, "Total System Volt Amps:", "%.1f(VA)"},
    {30, "Total System VAr:", "%.1f(VAr)"},             {31, "Total System Power Factor:", "%.1f"},
    {33, "Total System Phase Angle:", "%.1f(Degrees)"}, {35, "Frequency Of Supply Voltages:", "%.1f(Hz)"},
};

BusOperation IpPortMeter::operation(int sub)
{
    for (const Named &named : names) {
        if (named.sub == sub) {
            BusOperation op{named.access, QString::fromLatin1(named.name), 0x2010, {}, 2, 0, 4, 1000, -3};
            if (named.failed)
                op.failedOverride = QString::fromLatin1(named.failed);
            return named.access == BusOperation::Reads ? op.replying(named.record) : op;
        }
    }
    return BusOperation{};
}

BusOperation IpPortMeter::keyedOperation(int sub)
{
    BusOperation op = operation(sub);
    op.subCommand = QByteArray(1, char(sub));
    return op;
}

QByteArray IpPortMeter::request(int meter, int sub, const QByteArray &data)
{
    QByteArray content;
    content.append(char(meter)).append(char(sub));
    return content + data;
}

int IpPortMeter::bcdDecode(int byte)
{
    return Field::bcd(0).decode(QByteArray(1, char(byte))).toInt();
}

int IpPortMeter::bcdEncode(int value)
{
    QByteArray byte;
    Field::bcd(0).encode(byte, value);
    return uchar(byte.at(0));
}

QByteArray IpPortMeter::float32be(float value)
{
    QByteArray bytes;
    Field::f32be(0).encode(bytes, double(value));
    return bytes;
}

float IpPortMeter::float32At(const QByteArray &bytes, int at)
{
    return float(Field::f32be(at).decode(bytes).toDouble());
}

QDateTime IpPortMeter::clockOf(const QByteArray &data)
{
    const QDate date = clockDate.decode(data).toDate();
    const QTime time(clockHour.decode(data).toInt(), clockMinute.decode(data).toInt(), clockSecond.decode(data).toInt());
    return QDateTime(date, time);
}

void IpPortMeter::putClockDate(QByteArray &record, const QDate &date)
{
    clockWeekday.encode(record, date.dayOfWeek());
    clockDate.encode(record, date);
}

QByteArray IpPortMeter::clockBytes(const QDateTime &when)
{
    QByteArray bytes(clockRecordBytes, '\0');
    clockSecond.encode(bytes, when.time().second());
    clockMinute.encode(bytes, when.time().minute());
    clockHour.encode(bytes, when.time().hour());
    putClockDate(bytes, when.date());
    return bytes + clockEnd;
}

QVector<QPair<QString, QString>> IpPortMeter::tariffRows(const QByteArray &data, const QString &none)
{
    QVector<QPair<QString, QString>> rows;
    for (int i = 0; i < tariffCount && (i + 1) * tariffRecordBytes <= data.size(); ++i) {
        const int type = uchar(data.at(3 * i));
        const int minute = bcdDecode(uchar(data.at(3 * i + 1)));
        const int hour = bcdDecode(uchar(data.at(3 * i + 2)));
        rows << qMakePair(type == 0 ? none : QStringLiteral("T%1").arg(type), QStringLiteral("%1:%2").arg(hour).arg(minute));
    }
    return rows;
}

QByteArray IpPortMeter::tariffRecords(const QVector<QPair<QString, QString>> &rows, const QString &none,
                                      const QByteArray &held, const QVector<QPair<bool, bool>> &edited)
{
    QByteArray records;
    for (int i = 0; i < rows.size(); ++i) {
        const auto &row = rows.at(i);
        const bool inHeld = (i + 1) * tariffRecordBytes <= held.size();
        const QPair<bool, bool> touched = edited.value(i, qMakePair(true, true));
        const QString &type = row.first;
        if (inHeld && !touched.first)
            records += held.at(i * tariffRecordBytes);
        else
            // "T" and the tariff's number, also one no choice offers ("T255").
            records += char(type == none ? 0 : qBound(0, type.mid(1).toInt(), 255));
        if (inHeld && !touched.second) {
            records += held.mid(i * tariffRecordBytes + 1, 2);
            continue;
        }
        const QStringList parts = row.second.split(QLatin1Char(':'));
        records += char(bcdEncode(parts.value(1).trimmed().toInt()));
        records += char(bcdEncode(parts.value(0).trimmed().toInt()));
    }
    return records;
}

QString IpPortMeter::systemTypeText(int index)
{
    static const char *const types[] = {"1P2W", "3P3W", "3P4W", "1P3W"};
    return QString::fromLatin1(types[qBound(0, index, 3)]);
}
