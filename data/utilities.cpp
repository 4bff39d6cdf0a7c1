/*
 * Converts bytes to text and back, applies the translation and font settings, and answers small
 * questions about device types, temperatures, colours and versions. The hexadecimal and decimal
 * functions are thin fronts for joinBytes and parseBytes, and the device type tests share
 * containsType. The settings globals must be loaded before loadTranslation and applyFontSettings
 * run, and tbl_temperature_range must be filled before temperatureLimits is asked about a listed
 * device. The installed translator is the only state kept here between calls.
 */
#include "utilities.h"

#include "globals.h"
#include "queryhelpers.h"

#include <QApplication>
#include <QAudioDeviceInfo>
#include <QFont>
#include <QMetaObject>
#include <QSound>
#include <QThread>
#include <QTranslator>
#include <QtDebug>

#include <cmath>
#include <limits>

namespace {

// The separator goes between bytes, not after the last: 0x0A and 0xFF joined with "-" give "0A-FF"
// or "10-255", depending on format. The closing toUpper also raises letters in the separator.
QString joinBytes(const uchar *bytes, int count, const QString &separator, const char *format)
{
    QString text;
    if (!bytes)
        return text;
    for (int i = 0; i < count; ++i)
        text += QString::asprintf(format, bytes[i]) + (i + 1 < count ? separator : QString());
    return text.toUpper();
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\v')
           || c == QLatin1Char('\f') || c == QLatin1Char('\r');
}

int digitValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    // Above both bases, so readNumber stops here just as it does at a digit too large for its
    // base.
    return 99;
}

// One piece read as scanf reads "%x" (base 16) or "%d" (base 10); only the low
// bits of the result are kept, so an overlong number wraps instead of failing.
quint32 readNumber(const QString &piece, int base)
{
    int i = 0;
    const int length = piece.size();
    while (i < length && isBlank(piece.at(i)))
        ++i;
    bool negative = false;
    if (i < length && (piece.at(i) == QLatin1Char('+') || piece.at(i) == QLatin1Char('-'))) {
        negative = piece.at(i) == QLatin1Char('-');
        ++i;
    }
    // "0x" counts as a prefix only when a hexadecimal digit follows it.
    if (base == 16 && i + 2 < length && piece.at(i) == QLatin1Char('0')
        && (piece.at(i + 1) == QLatin1Char('x') || piece.at(i + 1) == QLatin1Char('X'))
        && digitValue(piece.at(i + 2)) < 16)
        i += 2;
    // Without any digit the result stays 0. The first foreign character ends the number: "12g"
    // gives 0x12 in base 16, and "12a" gives 12 in base 10.
    quint32 value = 0;
    for (; i < length; ++i) {
        const int digit = digitValue(piece.at(i));
        if (digit >= base)
            break;
        value = value * quint32(base) + quint32(digit);
    }
    // Negation wraps as well: "-1" becomes 0xFFFFFFFF, which parseBytes cuts to 255.
    return negative ? quint32(0) - value : value;
}

// Returns the number of bytes written and leaves the rest of buffer untouched. Empty pieces take
// no place, so "01--02" split at "-" gives two bytes, but a piece without digits is stored as 0.
int parseBytes(QString text, uchar *buffer, int capacity, QChar separator, int base)
{
    if (!buffer || capacity <= 0)
        return 0;
    int written = 0;
    const QStringList pieces = text.split(separator);
    for (const QString &piece : pieces) {
        if (piece.isEmpty())
            continue;
        if (written >= capacity)
            break; // more pieces than the buffer holds
        // Keeps the low eight bits, so decimal "300" is stored as 44.
        buffer[written++] = uchar(readNumber(piece, base) & 0xFF);
    }
    return written;
}

// Device types whose firmware below a version keeps its own set-point range.
struct TableRangeDevice
{
    int deviceType;
    // Exclusive: a device at exactly this version gets the general limits. It is a float like the
    // version it is compared with, since a double 4.02 differs slightly from 4.02f.
    float belowVersion;
};

constexpr TableRangeDevice tableRangeDevices[] = {
    {119, 4.02f},   {426, 4.03f},   {440, 4.03f},   {6010, 1.11f},  {32836, 1.11f},
    {7070, 2.05f},  {9010, 2.3f},   {9210, 1.23f},  {32807, 1.01f}, {32808, 1.01f},
    {32809, 1.01f}, {32811, 1.07f}, {32813, 1.12f}, {32837, 1.12f}, {32845, 1.17f},
};

// Written in hexadecimal, unlike the decimal types above: 0x8032 is 32818.
constexpr quint16 zigbeeDeviceTypes[] = {
    0x8032, 0x8033, 0x812A, 0x812B, 0x812C, 0x812D, 0x812F, 0x8132,
    0x8133, 0x8134, 0x8136, 0x8137, 0x8139, 0x8142, 0x8143, 0x8144,
};

constexpr quint16 modeDiagramDeviceTypes[] = {
    0x8041, 0x8043, 0x8044, 0x8045, 0x804B, 0x804C, 0x804D, 0x804F,
    0x8053, 0x8085, 0x8086, 0x8087, 0x808B, 0x808C, 0x808D,
};

template<int N>
bool containsType(const quint16 (&types)[N], int deviceType)
{
    // Only the low 16 bits count, so a type that was read as a signed 16-bit number still matches:
    // -32718 becomes 0x8032.
    const quint16 type = quint16(deviceType & 0xFFFF);
    for (quint16 candidate : types) {
        if (candidate == type)
            return true;
    }
    return false;
}

// The translator installed by the last successful load.
QTranslator *installedTranslator = nullptr;

// Does nothing when there is no audio output. Call it on the GUI thread, as playSound arranges.
void playNow(const QString &path)
{
    if (QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty())
        return;
    QSound::play(path);
}

} // namespace

QString bytesToHexText(const uchar *bytes, int count, const QString &separator)
{
    return joinBytes(bytes, count, separator, "%02x");
}

// Numbers are not padded, so without a separator 1, 23 and 12, 3 both read "123".
QString bytesToDecimalText(const uchar *bytes, int count, const QString &separator)
{
    return joinBytes(bytes, count, separator, "%d");
}

// Bytes are found by separator, not by digit pairs: "0A0B" without one is a single piece and
// yields only 0x0B.
int parseHexBytes(QString text, uchar *buffer, int capacity, QChar separator)
{
    return parseBytes(std::move(text), buffer, capacity, separator, 16);
}

int parseDecimalBytes(QString text, uchar *buffer, int capacity, QChar separator)
{
    return parseBytes(std::move(text), buffer, capacity, separator, 10);
}

// Loads before touching the installed translator, so a failed load leaves the current language
// working.
bool installTranslationFile(const QString &path)
{
    auto *translator = new QTranslator;
    if (!translator->load(path)) {
        delete translator;
        qWarning().noquote() << "Failed to load translation file:" << path;
        return false;
    }
    // The new translator goes in before the old one is removed, so a translation is in place
    // throughout.
    QCoreApplication::installTranslator(translator);
    if (installedTranslator) {
        QCoreApplication::removeTranslator(installedTranslator);
        delete installedTranslator;
    }
    installedTranslator = translator;
    return true;
}

void loadTranslation()
{
    installTranslationFile(QStringLiteral(":/myImages/language/") + languageSetting + QStringLiteral(".qm"));
}

// Starts from the current application font, so properties not set here survive.
void applyFontSettings()
{
    QFont font = QApplication::font();
    font.setFamily(fontFamily);
    const int pointSize = fontPointSize.toInt();
    // Text that is no number converts to 0, and a font needs a positive size; the current size
    // then stays.
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setStyle(fontItalic.toInt() > 0 ? QFont::StyleItalic : QFont::StyleNormal);
    font.setWeight(fontBold.toInt() > 0 ? QFont::Bold : QFont::Normal);
    font.setStrikeOut(fontStrikeOut.toInt() > 0);
    font.setUnderline(fontUnderline.toInt() > 0);
    QApplication::setFont(font);
}

// A listed device below its version takes the range of its kind from the table; others get one
// general range, whatever the kind. Type 7070 at 2.04 with unit 0 and kind 2 gets 15 to 35, but at
// 2.05 it gets 0 to 60.
void temperatureLimits(int deviceType, float version, int unit, int kind, int &min, int &max)
{
    for (const TableRangeDevice &device : tableRangeDevices) {
        if (device.deviceType == deviceType && version < device.belowVersion) {
            const QString sql =
                QStringLiteral("select min,max from tbl_temperature_range where temperature_type=? and [index]=?");
            min = queryInt(sql, QStringLiteral("min"), {unit, kind});
            max = queryInt(sql, QStringLiteral("max"), {unit, kind});
            return;
        }
    }
    // The same limits in either unit: 0 and 60 Celsius are 32 and 140 Fahrenheit. A unit other
    // than 0 counts as Fahrenheit.
    if (unit == 0) {
        min = 0;
        max = 60;
    } else {
        min = 32;
        max = 140;
    }
}

int celsiusToFahrenheit(int celsius)
{
    // Worked in double, where no int input can overflow; 21 gives 69.8 and rounds to 70.
    const double fahrenheit = std::round(celsius * 1.8 + 32.0);
    // Beyond int the result saturates instead of overflowing.
    if (fahrenheit >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (fahrenheit <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(fahrenheit);
}

// Every channel must be at most 100, so pure blue does not count as dark.
bool isDarkColor(const QColor &color)
{
    return color.red() <= 100 && color.green() <= 100 && color.blue() <= 100;
}

// Kind 1 colours the Text role, which entry fields use; other kinds colour WindowText, which
// labels use. Kind 2 is white or black, the rest yellow or blue.
QPalette textPaletteForBackground(const QColor &background, int kind)
{
    const bool dark = isDarkColor(background);
    QPalette palette;
    if (kind == 1) {
        palette.setBrush(QPalette::Text, QBrush(dark ? Qt::yellow : Qt::blue));
    } else if (kind == 2) {
        palette.setBrush(QPalette::WindowText, QBrush(dark ? Qt::white : Qt::black));
    } else {
        palette.setBrush(QPalette::WindowText, QBrush(dark ? Qt::yellow : Qt::blue));
    }
    return palette;
}

// Checks only for eight non-empty parts between dashes; their characters are not examined.
bool isValidMacText(QString text)
{
    return text.split(QLatin1Char('-'), Qt::SkipEmptyParts).size() == 8;
}

bool isZigbeeDeviceType(int deviceType)
{
    return containsType(zigbeeDeviceTypes, deviceType);
}

bool isModeDiagramDeviceType(int deviceType)
{
    return containsType(modeDiagramDeviceTypes, deviceType);
}

// Matches anywhere in the text, capital H only.
bool versionHasHMark(const QString &version)
{
    return version.contains(QLatin1String("H1")) || version.contains(QLatin1String("H2"))
           || version.contains(QLatin1String("H3"));
}

void playSound(const QString &path)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    // The player belongs to the GUI thread; a call from a job is handed over.
    if (QThread::currentThread() != application->thread()) {
        // The path is captured by value because the caller may have returned before the GUI
        // thread's event loop runs this.
        QMetaObject::invokeMethod(application, [path]() { playNow(path); }, Qt::QueuedConnection);
        return;
    }
    playNow(path);
}
