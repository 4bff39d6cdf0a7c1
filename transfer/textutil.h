#pragma once

#include <QByteArray>
#include <QString>

// What the transfer tools keep per user: the program folder with the
// database, the settings file and the logo, and the helpers around them.

// $KEZ_HOME when set, else the per-user data folder of the named program
// (~/.local/share/Kez/<program>).
QString defaultProgramFolder(const QString &programName);
// Set once at start-up; created when missing.
void setProgramFolder(const QString &folder);
QString programFolder();

// One copy per program folder. The lock file names the process that holds
// it, so a copy that crashed never locks the next one out.
bool takeSingleInstance(const QString &folder, const QString &programName);

// System.cfg in the program folder.
QString settingsFilePath();
// The value, at most 1023 characters, empty when missing; returns its length.
int ReadSetting(const QString &section, const QString &key, QString &out);
bool WriteSetting(const QString &section, const QString &key, const QString &value);

// The number at the start of a settings value ("12abc" gives 12, "" gives 0).
int leadingNumber(const QString &text);

enum class CodePage { Ansi, Utf8 };
// Ansi is the system's 8-bit encoding (file paths handed to the image library).
QByteArray ToNarrow(const QString &text, CodePage codePage);
QString ToWide(const QByteArray &bytes, CodePage codePage);

// Copies bytes while they are printable ASCII (0x20 to 0x7E), at most 24 and
// at most sourceSize; writes no terminator. Returns the number copied.
int CopyPrintable(char *destination, const char *source, int sourceSize = 24);
