/*
 * Halvic: reads and checks the firmware images of the bus devices'
 * microcontrollers and prepares a device's boot-loader packages A, B and C
 * for in-application programming.
 *
 * Plain C interface, usable from C and C++. The library keeps no state
 * between calls and allocates nothing that outlives a call; the caller owns
 * every buffer and out-value. Out-values are written through the caller's
 * pointers as each step succeeds; a null out-pointer is skipped.
 *
 * Errors: a failing call reports one constant text through the caller's
 * window (see HalvicWindow) and returns false. Every size the library works
 * with is given by the caller and checked; nothing is read or written past
 * the end of a buffer.
 */
#ifndef HALVIC_H
#define HALVIC_H

#include <stdbool.h>
#include <stdint.h>

#if defined(__GNUC__) || defined(__clang__)
#define HALVIC_API __attribute__((visibility("default")))
#else
#define HALVIC_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Called with the failure text of a call, at most once per call, on the
 * calling thread before the call returns. The text is a constant 8-bit
 * string that lives as long as the library is loaded; never free it. */
typedef void (*HalvicErrorCallback)(void *context, const char *text);

/* Where a call reports its failure: the caller's callback and its context.
 * A null window, or one without a callback, drops the text. */
typedef struct HalvicWindow {
    HalvicErrorCallback post;
    void *context;
} HalvicWindow;

/* The largest image file the readers take (the whole flash of the 512 KB chips). */
#define HALVIC_MAX_FILE_SIZE 524288u

/* The package area of Encrypt_IAP_STM_Agent: three slots for packages A, B, C. */
#define HALVIC_PACKAGE_SLOT_SIZE 6000u
#define HALVIC_PACKAGE_AREA_SIZE 18000u
#define HALVIC_PACKAGE_MAX_LENGTH 1024u

/* Forms of a package in its slot or source buffer (the layout code). */
#define HALVIC_LAYOUT_LONG_FRAME 0 /* reply long frame: length at 18-19, package from 20 */
#define HALVIC_LAYOUT_DATAGRAM 1   /* reply datagram with its prefix: length at 32-33, package from 34 */
#define HALVIC_LAYOUT_PACKAGE 2    /* the 528-byte package itself from byte 0 */

/* The display text of Debug_IAP_STM_Agent always fits this many bytes. */
#define HALVIC_DISPLAY_TEXT_SIZE 1024u

/* SD images are at least this long: the information block's CRC table covers it. */
#define HALVIC_SD_IMAGE_MIN_SIZE 65536u

/* CRC-16/XMODEM of count bytes, in the low 16 bits. */
HALVIC_API uint32_t Crc(const void *data, uint32_t count);

/* Packed application image: reads the file at path into buffer (bufferSize
 * bytes; the file must fit) and its header. firmwareVersion receives the
 * 24-byte version text as six words, byte for byte as in the file. */
HALVIC_API bool Decrypt_IAP_STM_Agent(const HalvicWindow *window, const char *path,
                                      uint32_t *imageStartAddress, uint32_t *appStartAddress,
                                      uint32_t *fileSize, uint32_t *appAreaSizeKb,
                                      uint32_t *mcuType, uint32_t *mcuSize, uint32_t *deviceType,
                                      uint32_t *encryptVersion, unsigned char *buffer,
                                      uint32_t bufferSize, uint32_t firmwareVersion[6]);

/* MCU codes of a boot-loader image in memory. */
HALVIC_API bool GetMCUInfo(const HalvicWindow *window, const unsigned char *data, uint32_t dataSize,
                           uint32_t *mcuType, uint32_t *mcuSize);

/* STM8 factory image read from a file into buffer (bufferSize bytes). */
HALVIC_API bool Decrypt_IAP_STM8_Factroy(const HalvicWindow *window, const char *path,
                                         uint32_t *imageStartAddress, uint32_t *appStartAddress,
                                         uint32_t *fileSize, uint32_t *appAreaSizeKb,
                                         uint32_t *mcuType, uint32_t *mcuSize,
                                         uint32_t *deviceType, uint32_t *encryptVersion,
                                         unsigned char *buffer, uint32_t bufferSize,
                                         uint32_t firmwareVersion[6],
                                         uint32_t *bootloaderVersion);

/* STM8 factory image in memory. */
HALVIC_API bool Decrypt_STVP_STM8_Factroy(const HalvicWindow *window, const unsigned char *data,
                                          uint32_t dataSize, uint32_t firmwareVersion[6],
                                          uint32_t *bootloaderVersion, uint32_t *mcuType,
                                          uint32_t *mcuSize, uint32_t *deviceType,
                                          uint32_t *encryptVersion);

/* STM32 factory image in memory, F103 or F401 layout. */
HALVIC_API bool Decrypt_STLINK_STM32_Factroy(const HalvicWindow *window, const unsigned char *data,
                                             uint32_t dataSize, uint32_t firmwareVersion[6],
                                             uint32_t *bootloaderVersion, uint32_t *mcuType,
                                             uint32_t *mcuSize, uint32_t *deviceType,
                                             uint32_t *encryptVersion);

/* SD image in memory; words receives the eight words of its information block. */
HALVIC_API bool Decrypt_STLINK_STM32SD_Agent(const HalvicWindow *window, const unsigned char *data,
                                             uint32_t dataSize, uint32_t firmwareVersion[6],
                                             uint32_t words[8], uint32_t *mcuType,
                                             uint32_t *mcuSize, uint32_t *deviceType,
                                             uint32_t *encryptVersion);

/* Packs one image for one device: packages is the 18000-byte area of three
 * slots (packageAreaSize must be at least that), lengths the three package
 * lengths it returns, image the buffer of Decrypt_IAP_STM_Agent (imageSize
 * bytes, covering the application area). On failure nothing is changed. */
HALVIC_API bool Encrypt_IAP_STM_Agent(const HalvicWindow *window, unsigned char *packages,
                                      uint32_t packageAreaSize, uint32_t lengths[3],
                                      uint32_t encryptVersion, uint32_t deviceType,
                                      uint32_t layout, uint32_t imageStartAddress,
                                      uint32_t mcuType, uint32_t mcuSize, unsigned char *image,
                                      uint32_t imageSize, unsigned char finalFlag);

/* Unmasks package C in source (sourceSize bytes) in place and writes its
 * device record as zero-terminated GBK lines into output (outputSize bytes;
 * HALVIC_DISPLAY_TEXT_SIZE always suffices). */
HALVIC_API bool Debug_IAP_STM_Agent(const HalvicWindow *window, unsigned char *source,
                                    uint32_t sourceSize, uint32_t layout, char *output,
                                    uint32_t outputSize);

/* Renews the information block of an SD image (imageSize bytes, at least
 * HALVIC_SD_IMAGE_MIN_SIZE). seed fixes the filler generator; null seeds
 * it from the current time in seconds. second and fifth are not used. */
HALVIC_API bool Encrypt_STLINK_STM32SD_Agent(const HalvicWindow *window, uint32_t second,
                                             uint32_t encryptVersion, unsigned char *image,
                                             uint32_t imageSize, void *fifth,
                                             const uint32_t *seed);

/* Fills the check data of a new boot-loader image (imageSize bytes, at
 * least the chip's boot-loader size). */
HALVIC_API bool TransformNewIAP(const HalvicWindow *window, uint32_t mcuType, uint32_t mcuSize,
                                uint32_t formatVersion, unsigned char *image, uint32_t imageSize);

#ifdef __cplusplus
}
#endif

#endif /* HALVIC_H */
