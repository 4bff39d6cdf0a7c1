#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QtGlobal>

// Small shared helpers of pages, dialogs and windows. None keeps state.

// Byte fields that users type as text. The formatters write each byte as two
// hexadecimal digits or as a decimal number, separator between neighbours,
// and upper-case the whole text (separator included).
QString bytesToHexText(const uchar *bytes, int count, const QString &separator);
QString bytesToDecimalText(const uchar *bytes, int count, const QString &separator);

// The parsers cut text at each separator and read every non-empty piece the
// way scanf's "%x" / "%d" would (blanks, sign and "0x" accepted, reading stops
// at the first unfit character, no number reads 0), storing its low 8 bits.
// At most capacity bytes are stored; pieces beyond it are dropped. Returns the
// number of bytes written.
int parseHexBytes(QString text, uchar *buffer, int capacity, QChar separator);
int parseDecimalBytes(QString text, uchar *buffer, int capacity, QChar separator);

// Installs ":/myImages/language/<language>.qm" in place of the previous
// translation; keeps the previous one and warns when it cannot be loaded.
void loadTranslation();
// Installs the translation file at path the same way; false when it failed.
bool installTranslationFile(const QString &path);

// Sets the application font from the font settings of group "project".
void applyFontSettings();

// The settable range of a thermostat or AC set point. Some devices with older
// firmware take it from tbl_temperature_range (unit 0 Celsius, 1 Fahrenheit;
// kind 0..7 is its [index]); every other case is 0..60 °C or 32..140 °F.
void temperatureLimits(int deviceType, float version, int unit, int kind, int &min, int &max);

// Rounded to the nearest degree, halves away from zero.
int celsiusToFahrenheit(int celsius);

// Dark means red, green and blue each 100 or less.
bool isDarkColor(const QColor &color);

// The application palette with one text role recoloured so that it stays
// readable on background: kind 1 the Text role blue (yellow when dark), kind 2
// the WindowText role black (white), any other kind WindowText blue (yellow).
QPalette textPaletteForBackground(const QColor &background, int kind);

// A gateway MAC as eight groups joined by "-" (empty groups are skipped; the
// groups themselves are not checked).
bool isValidMacText(QString text);

// Device-type sets; only the low 16 bits of deviceType count.
bool isZigbeeDeviceType(int deviceType);
bool isModeDiagramDeviceType(int deviceType);

// A hardware mark "H1", "H2" or "H3" anywhere in a firmware version text.
bool versionHasHMark(const QString &version);

// Plays a sound file (or resource) without waiting, when the system has an
// audio output; otherwise does nothing.
void playSound(const QString &path);
