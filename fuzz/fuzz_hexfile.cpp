// The application's Intel HEX reader, from a file and from text in memory.
#include "hexfile.h"

#include "fuzzsupport.h"

#include <cstdint>
#include <vector>

namespace {

// The upgrade page's buffer is 1 MiB; a smaller one here keeps runs fast and
// still exercises the refusal of images that do not fit.
constexpr uint capacity = 64 * 1024;

} // namespace

KEZ_FUZZ_TARGET(hexfile)
{
    if (size > 1024 * 1024)
        return 0;
    const std::vector<char> text(data, data + size);
    const int length = int(text.size());

    checkHexText(text.data(), length);
    for (int position = 0; position < length && position < 64; ++position) {
        HexRecord record;
        parseHexRecord(text.data(), length, position, record);
    }
    uint lowest = 0;
    uint imageSize = 0;
    uint start = 0;
    if (findHexRange(text.data(), length, lowest, imageSize, start) == HexLoaded && imageSize <= capacity) {
        std::vector<uchar> image(imageSize);
        fillHexImage(text.data(), length, image.data(), imageSize, lowest);
    }

    std::vector<uchar> image(capacity, 0xFF);
    uint loaded = 0;
    const QString path = FuzzSupport::writeScratch(FuzzSupport::bytes(data, size), QStringLiteral(".hex"));
    const int result = loadHexFile(toAnsiString(path).c_str(), image.data(), loaded, capacity);
    if (result == HexLoaded && loaded > capacity)
        __builtin_trap();
    return 0;
}
