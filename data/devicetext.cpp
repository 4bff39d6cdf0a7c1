#include "devicetext.h"

void copyDeviceText(char *buffer, const uchar *data, int length, bool printableOnly)
{
    // The buffer keeps room for its terminating zero.
    length = qBound(0, length, 255);
    while (length > 0 && data[length - 1] == 0xFF)
        --length;
    for (int i = 0; i < length; ++i) {
        if (printableOnly && (data[i] < 32 || data[i] > 126))
            break;
        buffer[i] = char(data[i]);
    }
}
