// Dravic's own Intel HEX reader, from a file and from text in memory.
#include "hexreader.h"

#include "fuzzsupport.h"

#include <QFile>

#include <cstdint>
#include <vector>

namespace {

constexpr quint32 capacity = 64 * 1024;

} // namespace

KEZ_FUZZ_TARGET(dravichex)
{
    if (size > 1024 * 1024)
        return 0;
    // The in-memory passes, in the order the file reader runs them.
    const std::vector<char> text(data, data + size);
    const qint64 length = qint64(text.size());
    if (dravic::checkHexText(text.data(), length) == dravic::HexLoaded) {
        quint32 lowest = 0;
        quint32 imageSize = 0;
        if (dravic::findHexRange(text.data(), length, lowest, imageSize) == dravic::HexLoaded
            && imageSize <= capacity) {
            std::vector<uchar> image(imageSize);
            dravic::fillHexImage(text.data(), length, lowest, imageSize, image.data());
        }
    }

    std::vector<uchar> image(capacity, 0xFF);
    quint32 loaded = 0;
    const QString path = FuzzSupport::writeScratch(FuzzSupport::bytes(data, size), QStringLiteral(".hex"));
    const int result = dravic::loadHexFile(QFile::encodeName(path).constData(), image.data(), loaded, capacity);
    if (result == dravic::HexLoaded && loaded > capacity)
        __builtin_trap();
    return 0;
}
