#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Each target is one function over one input. Built as a fuzzer it is
// libFuzzer's entry; built into the regression test (KEZ_FUZZ_REGRESSION) it
// is fuzz_<name>, which the test calls with every kept input.
#ifdef KEZ_FUZZ_REGRESSION
#define KEZ_FUZZ_TARGET(name) int fuzz_##name(const uint8_t *data, size_t size)
#else
#define KEZ_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
#endif

// Shared pieces of the fuzz targets: a Qt application object for the parsers
// that need one, a private working folder, and a scratch file to hand bytes
// to the parsers that read from a path.
namespace FuzzSupport {

// Creates the QCoreApplication once (unless the program has one) and points KEZ_HOME and XDG_CONFIG_HOME
// at a fresh temporary folder; returns that folder.
QString initialise();

// The input as a QByteArray that owns a copy.
inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

// Writes the bytes to one scratch file of the process (same path each time)
// and returns its path.
QString writeScratch(const QByteArray &bytes, const QString &suffix = QString());

} // namespace FuzzSupport
