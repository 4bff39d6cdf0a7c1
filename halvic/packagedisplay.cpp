// Decodes package C of a device for display: the device record as lines of
// text in code page 936 (GBK).
#include "halvic_choices.h"
#include "halvic_common.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

using namespace halvic;

namespace {

constexpr const char *textNoPackage = "Get the package of C error";

// GBK texts of the lines.
constexpr const char *bootPassed =
    "\xD2\xFD\xB5\xBC\xC2\xEB\xBC\xEC\xD1\xE9\xB1\xEA\xD6\xBE\xCE\xBB:\xCD\xA8\xB9\xFD"; // 引导码检验标志位:通过
constexpr const char *bootFailed =
    "\xD2\xFD\xB5\xBC\xC2\xEB\xBC\xEC\xD1\xE9\xB1\xEA\xD6\xBE\xCE\xBB:\xB2\xBB\xCD\xA8\xB9\xFD(0x%x)"; // 引导码检验标志位:不通过(0x%x)
constexpr const char *mcuTypes[] = {
    "MCU\xC0\xE0\xD0\xCD: \xCE\xB4\xD6\xAA", // MCU类型: 未知
    "MCU\xC0\xE0\xD0\xCD: STM8",            // MCU类型: STM8
    "MCU\xC0\xE0\xD0\xCD: STM32F103",       // MCU类型: STM32F103
    "MCU\xC0\xE0\xD0\xCD: STM32F401",       // MCU类型: STM32F401
};
constexpr const char *flashSizes[] = {
    "MCU FLASH\xB4\xF3\xD0\xA1: \xCE\xB4\xD6\xAA", // MCU FLASH大小: 未知
    "MCU FLASH\xB4\xF3\xD0\xA1: 128K",            // MCU FLASH大小: 128K
    "MCU FLASH\xB4\xF3\xD0\xA1: 512K",            // MCU FLASH大小: 512K
    "MCU FLASH\xB4\xF3\xD0\xA1: 32K",             // MCU FLASH大小: 32K
};
constexpr const char *baudRateLine = "\xB2\xA8\xCC\xD8\xC2\xCA:%d";               // 波特率:%d
constexpr const char *iapVersionLine = "IAP \xB9\xCC\xBC\xFE\xB0\xE6\xB1\xBE:%c%c%c%c"; // IAP 固件版本:%c%c%c%c
constexpr const char *productionLine =
    "\xC9\xFA\xB2\xFA\xCA\xB1\xBC\xE4:%04d-%02d-%02d %02d:%02d:%02d"; // 生产时间:
constexpr const char *programmingLine =
    "\xC9\xD5\xC2\xBC\xCA\xB1\xBC\xE4:%04d-%02d-%02d %02d:%02d:%02d"; // 烧录时间:
constexpr const char *upgradeLine =
    "\xC9\xFD\xBC\xB6\xCA\xB1\xBC\xE4:%04d-%02d-%02d %02d:%02d:%02d"; // 升级时间:
constexpr const char *makerSt = "MCU\xC6\xB7\xC5\xC6:ST";                       // MCU品牌:ST
constexpr const char *makerGd = "MCU\xC6\xB7\xC5\xC6:GD";                       // MCU品牌:GD
constexpr const char *makerUnknown = "MCU\xC6\xB7\xC5\xC6:\xCE\xB4\xD6\xAA(0x%x)"; // MCU品牌:未知(0x%x)

// Collects the lines, each ended by CR LF; the text is far shorter than its room.
class Lines
{
public:
    void add(const char *format, ...)
    {
        va_list args;
        va_start(args, format);
        append(format, args);
        va_end(args);
        appendPlain("\r\n");
    }
    const char *text() const { return text_; }
    size_t length() const { return used_; }

private:
    void append(const char *format, va_list args)
    {
        const int n = std::vsnprintf(text_ + used_, sizeof text_ - used_, format, args);
        if (n > 0)
            used_ = std::min(sizeof text_ - 1, used_ + size_t(n));
    }
    void appendPlain(const char *plain)
    {
        const size_t n = std::strlen(plain);
        if (used_ + n < sizeof text_) {
            std::memcpy(text_ + used_, plain, n + 1);
            used_ += n;
        }
    }

    char text_[HALVIC_DISPLAY_TEXT_SIZE] = {};
    size_t used_ = 0;
};

void addTime(Lines &lines, const char *format, const uint8_t *record)
{
    const uint8_t m = record[0];
    auto part = [&](int i) { return int(uint8_t(record[i] ^ m)); };
    lines.add(format, part(1) * 256 + part(2), part(3), part(4), part(5), part(6), part(7));
}

// A version character stored as 0xFF would end the text early.
char versionChar(uint8_t stored)
{
    const char c = char(uint8_t(~stored));
    return c == '\0' ? '?' : c;
}

void formatRecord(Lines &lines, const uint8_t *c)
{
    const uint8_t flag = c[23];
    if (flag == 0)
        lines.add("%s", bootPassed);
    else
        lines.add(bootFailed, unsigned(flag));
    const uint32_t type = readLe32(c + 88);
    lines.add("%s", mcuTypes[type <= 3 ? type : 0]);
    const uint32_t size = readLe32(c + 92);
    lines.add("%s", flashSizes[size <= 3 ? size : 0]);
    lines.add(baudRateLine, int32_t(readLe32(c + 96)));
    lines.add(iapVersionLine, versionChar(c[100]), versionChar(c[101]), versionChar(c[102]),
              versionChar(c[103]));
    addTime(lines, productionLine, c + 104);
    addTime(lines, programmingLine, c + 116);
    addTime(lines, upgradeLine, c + 128);
    const uint16_t maker = readLe16(c + 212);
    if (maker == 0x0041)
        lines.add("%s", makerSt);
    else if (maker == 0x07A3)
        lines.add("%s", makerGd);
    else
        lines.add(makerUnknown, unsigned(maker));
}

} // namespace

extern "C" HALVIC_API bool Debug_IAP_STM_Agent(const HalvicWindow *window, unsigned char *source,
                                               uint32_t sourceSize, uint32_t layout, char *output,
                                               uint32_t outputSize)
{
    uint8_t work[HALVIC_PACKAGE_MAX_LENGTH];
    uint32_t length = 0;
    if (!takePackage(source, sourceSize, layout, work, &length)) {
        post(window, textNoPackage);
        return false;
    }
    applyMask(work, length);

    Lines lines;
    formatRecord(lines, work);
    // Both buffers stay untouched unless the whole text fits.
    if (!output || lines.length() + 1 > outputSize) {
        post(window, textBufferTooSmall);
        return false;
    }
    if (length > 0)
        std::memcpy(source + packageOffset(layout), work, length);
    std::memcpy(output, lines.text(), lines.length() + 1);
    return true;
}
