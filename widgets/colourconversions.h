#pragma once

#include <QtGlobal>

// Colour and dimmer-level conversions shared by the colour editors and the
// dimmer dialogs. HSL is hue 0-360, saturation and lightness 0-100; the 240
// form (what the devices' colour commands use) has all three on 0-240.

void rgbToHsl(const uchar rgb[3], float &h, float &s, float &l);
void hslToRgb(float h, float s, float l, uchar rgb[3]);

// Not rounded: callers truncate when they format.
void rgbToHsl240(int r, int g, int b, float &h, float &s, float &l);
void hsl240ToRgb(float h, float s, float l, uchar &r, uchar &g, uchar &b);

// A level in min..max as a whole percentage (truncated), and back (not
// rounded). An empty range (min >= max) gives -(min + 1).
float valueToPercent(float value, float min, float max);
float percentToValue(float percent, float min, float max);

// Rounds at .4 rather than .5 (a fraction above 0.4 goes up, toward +1),
// as the dimmer dialogs always have.
float roundValue(float x, int decimals);

// Colour temperature of a slider position 0-100: 2700 K to 6500 K in steps
// of 38 K, and the position of a temperature (limited to that range first).
int kelvinFromPosition(int position);
int positionFromKelvin(int kelvin);
