// Device backup files (.sbd) read the way the restore reads them.
#include "backupfile.h"

#include "fuzzsupport.h"

#include <cstdint>

KEZ_FUZZ_TARGET(backupfile)
{
    FuzzSupport::initialise();
    BackupFileReader file;
    if (!file.load(FuzzSupport::writeScratch(FuzzSupport::bytes(data, size), QStringLiteral(".sbd"))))
        return 0;
    const QString base = QStringLiteral("[Base]");
    file.readNumber(base, QStringLiteral("SubnetID"));
    file.readNumber(base, QStringLiteral("DeviceType"));
    const qint64 blockCount = file.readNumber(base, QStringLiteral("TotalQTY"));
    // The restore walks up to 65535 blocks; a few suffice to reach every path.
    for (qint64 n = 1; n <= qMin<qint64>(blockCount, 32); ++n) {
        const QString section = QStringLiteral("[%1]").arg(n);
        file.readNumber(section, QStringLiteral("LenOfFlashData"));
        file.readNumber(section, QStringLiteral("FlagOfMemory"));
        file.readNumber(section, QStringLiteral("StartAddress"));
        uchar block[BackupFile::maxBlockData] = {};
        if (file.readData(section, block, BackupFile::maxBlockData) > BackupFile::maxBlockData)
            __builtin_trap();
    }
    return 0;
}
