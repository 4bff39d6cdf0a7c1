/* The library's header and exports as a C program sees them. */
#include "halvic.h"

#include <stdio.h>
#include <string.h>

static int posted;

static void count(void *context, const char *text)
{
    (void)context;
    if (strcmp(text, "Get mcu type error") == 0)
        ++posted;
}

int main(void)
{
    const HalvicWindow window = {count, NULL};
    unsigned char data[16] = {0};
    uint32_t type = 0, size = 0;
    if (Crc("123456789", 9) != 0x31C3u) {
        fputs("Crc is wrong\n", stderr);
        return 1;
    }
    if (GetMCUInfo(&window, data, sizeof data, &type, &size) || posted != 1) {
        fputs("GetMCUInfo did not report a short image\n", stderr);
        return 1;
    }
    return 0;
}
