#pragma once

#include <QString>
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

// A colour temperature step (0 = 6500 K, 100 = 2700 K, 38 K each) and its
// kelvin by that formula, also past the scale (step 150 = 800 K).
int kelvinFromStep(int step);
int stepFromKelvin(int kelvin);

// A temperature as said: "4600(Kelvin)"; where the formula leaves no kelvin
// (zero or below, a step past 171) the step is said ("step 200"), and the
// text reads back to the same step.
QString kelvinText(int kelvin);

// A scene's cool-warm state, "Level:40%;Temperature:4600(Kelvin);" (or
// "...Temperature:step 200;"), and back: false where the text is no such
// state (level and kelvin untouched past what was read).
QString sceneTemperatureText(int level, int kelvin);
bool scanSceneTemperature(const QString &text, int &level, int &kelvin);
