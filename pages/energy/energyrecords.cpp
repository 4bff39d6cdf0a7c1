#include "energyrecords.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace EnergyRecords {

namespace {

int at(const QByteArray &bytes, int index)
{
    return uchar(bytes.at(index));
}

int u16(const QByteArray &bytes, int index)
{
    return at(bytes, index) << 8 | at(bytes, index + 1);
}

double rounded(double value, const char *format)
{
    return QString::asprintf(format, value).toDouble();
}

bool samePeriod(const QDate &a, const QDate &b, bool annual)
{
    return a.year() == b.year() && a.month() == b.month() && (annual || a.day() == b.day());
}

const Record *firstOf(const QVector<Record> &records, const QDate &period, bool annual)
{
    for (const Record &record : records) {
        if (samePeriod(record.date(), period, annual))
            return &record;
    }
    return nullptr;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("EnergyPage", text);
}

} // namespace

QDate Record::date() const
{
    return QDateTime::fromSecsSinceEpoch(qint64(time)).date();
}

QVector<Record> decodeRecords(const QByteArray &content)
{
    QVector<Record> records;
    const int count = countedItems(content, 4, 5, 7);
    for (int i = 0; i < count; ++i) {
        const int base = 5 + 7 * i;
        Record record;
        record.tag = at(content, base);
        record.time = quint32(u16(content, base + 1)) << 16 | quint32(u16(content, base + 3));
        record.minutes = u16(content, base + 5);
        records << record;
    }
    return records;
}

QVector<Channel> decodePower(const QByteArray &content)
{
    QVector<Channel> channels;
    const int count = countedItems(content, 0, 1, 4);
    for (int i = 0; i < count; ++i)
        channels << Channel{u16(content, 1 + 2 * i), u16(content, 1 + 2 * count + 2 * i)};
    return channels;
}

int powerValue(const QString &text)
{
    return qBound(0, text.trimmed().toInt(), 65535);
}

QString typedPower(const QString &typed)
{
    return powerValue(typed) <= maxPower ? typed : QString::number(maxPower);
}

QByteArray powerRecord(const QStringList &channelPowers, const QStringList &rowChannels, const QStringList &rowPowers)
{
    QByteArray record(1, char(channelPowers.size() & 0xFF));
    for (const QString &power : channelPowers) {
        const int value = powerValue(power);
        record += char(value >> 8);
        record += char(value & 0xFF);
    }
    for (int row = 0; row < rowChannels.size() && row < rowPowers.size(); ++row) {
        const int channel = rowChannels.at(row).toInt();
        if (channel < 1 || channel > channelPowers.size())
            continue;
        const int value = powerValue(rowPowers.at(row));
        record[2 * channel - 1] = char(value >> 8);
        record[2 * channel] = char(value & 0xFF);
    }
    return record;
}

QVector<QDate> periods(const QDate &date, bool annual)
{
    QVector<QDate> out;
    const int count = annual ? 12 : 30;
    for (int i = count - 1; i >= 0; --i)
        out << (annual ? date.addMonths(-i) : date.addDays(-i));
    return out;
}

QStringList periodTexts(const QVector<Record> &records, const QDate &date, double power, int todayMinutes, bool annual)
{
    QStringList texts;
    const QVector<QDate> steps = periods(date, annual);
    for (int i = 0; i < steps.size(); ++i) {
        double kwh = 0;
        if (!annual && i == steps.size() - 1) {
            kwh = power * todayMinutes / 60000;
        } else if (const Record *record = firstOf(records, steps.at(i), annual)) {
            kwh = power * record->minutes / 60000;
        }
        texts << QString::asprintf("%.2f", kwh);
    }
    return texts;
}

double axisTop(const QVector<Record> &records, const QDate &date, int power, bool annual)
{
    double top = annual ? 200 : 20;
    if (records.isEmpty())
        return top;
    const QVector<QDate> window = periods(date, annual);
    double peak = 0;
    for (const Record &record : records) {
        const double value = rounded(double(qint64(power) * record.minutes) / 60000, "%.1f");
        const QDate day = record.date();
        const bool inWindow = std::any_of(window.cbegin(), window.cend(),
                                          [&](const QDate &step) { return samePeriod(day, step, annual); });
        if (value > peak && inWindow)
            peak = value;
    }
    if (peak > top) {
        const double step = peak > 5000 ? 5000 : peak > 1000 ? 1000 : peak >= 500 ? 500 : annual ? 200 : 20;
        top = (int(peak / step) + 1) * step;
    }
    if (peak > 0.8 * top)
        top *= 1.2;
    return top;
}

ChartModel chartModel(const QVector<Record> &records, const QDate &date, const QString &power, int todayMinutes,
                      bool annual)
{
    ChartModel model;
    model.axisTop = axisTop(records, date, power.toInt(), annual);
    const QVector<QDate> steps = periods(date, annual);
    // The first step of the next month (or year) says which month (or year) it starts.
    bool turned = false;
    for (const QDate &step : steps) {
        const bool other = annual ? step.year() != steps.first().year() : step.month() != steps.first().month();
        const int small = annual ? step.month() : step.day();
        if (other && !turned) {
            turned = true;
            model.labels << QString::asprintf("%d/%d", annual ? step.year() : step.month(), small);
        } else {
            model.labels << QString::number(small);
        }
    }
    for (const QString &text : periodTexts(records, date, power.toDouble(), todayMinutes, annual))
        model.values << text.toDouble();
    return model;
}

bool needsModeCheck(int deviceType)
{
    static const QVector<int> types{32791, 32792, 32793, 32795, 32799, 32804, 32805, 32806, 32814, 32818, 32833, 32835,
                                    32843, 32844, 32847, 32851, 32875, 32894, 32895, 32896, 32907, 32908, 32909, 32915};
    return types.contains(deviceType);
}

QString countMismatch(int mode, int channels)
{
    if (channels <= 2 && mode != 1)
        return tr("Invalid mode,please select light mode in the tab with the name of digital outputs again!");
    if (channels == 3 && mode != 1 && mode != 4)
        return tr("Invalid mode,please select light mode or 1curtain/light mode in the tab with the name of digital "
                  "outputs again!");
    if (channels > 3 && mode != 1 && mode != 14)
        return tr("Invalid mode,please select light mode or curtain/light mode in the tab with the name of digital "
                  "outputs again!");
    return QString();
}

const Member &template0()
{
    static const Member member{"EnergyTemplate0", needsModeCheck, true, {1, 4, 14},
                               [](int mode, int channels) { return (mode == 4 || mode == 14) && channels >= 3 ? 2 : 0; },
                               true};
    return member;
}

const Member &template1()
{
    static const Member member{"EnergyTemplate1", [](int) { return true; }, false, {1, 4, 13, 15, 20},
                               [](int mode, int) {
                                   switch (mode) {
                                   case 4: return 2;
                                   case 13: return 4;
                                   case 15: return 6;
                                   case 20: return 8;
                                   default: return 0;
                                   }
                               },
                               false};
    return member;
}

const Member &template2()
{
    static const Member member{"EnergyTemplate2", [](int) { return true; }, false, {1, 4},
                               [](int mode, int) { return mode == 4 ? 2 : 0; }, false};
    return member;
}

QString channelName(const Member &member, const DeviceState &device, int channel)
{
    if (member.namesAcChannels) {
        const bool newer = device.version >= 1.27f;
        QStringList names;
        if (device.type == 119 || (device.type == 32824 && newer))
            names = QStringList{tr("AC Cool"), tr("AC Heat"), tr("AC FAN")};
        else if (device.type == 32831 && newer)
            names = QStringList{tr("Relay"), tr("AC Cool"), tr("AC Heat"), tr("AC FAN")};
        if (!names.isEmpty())
            return names.value(channel - 1);
    }
    return QString::number(channel);
}

} // namespace EnergyRecords
