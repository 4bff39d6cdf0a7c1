#pragma once

#include <QtGlobal>

// Copies a device's text bytes into buffer (zeroed by the caller, 256 bytes):
// trailing 0xFF fill bytes are dropped; with printableOnly the copy stops
// before the first byte outside 32..126.
void copyDeviceText(char *buffer, const uchar *data, int length, bool printableOnly);
