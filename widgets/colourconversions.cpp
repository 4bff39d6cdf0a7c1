/*
 * Converts between byte RGB and HSL, between levels and percentages, and between kelvin, slider
 * positions, steps and scene text. The 240-scale functions only rescale and pass through the 0-360
 * and 0-100 pair, so a change to that pair reaches both forms. No function keeps state.
 * sceneTemperatureText writes what scanSceneTemperature reads back, so their wording has to change
 * together.
 */
#include "colourconversions.h"

#include "textnumbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

double clampTo(double value, double low, double high)
{
    return std::min(std::max(value, low), high);
}

// One channel of the usual HSL-to-RGB construction.
double hueToChannel(double p, double q, double t)
{
    // The thirds are single precision on purpose: the blue channel of a pure
    // hue lands a hair below 2/3, which decides its last bit.
    const double twoThirds = 2.0f / 3.0f;
    // For a hue within one turn, a shift of a third leaves 0..1 by less than 1, so one wrap is
    // enough: blue at hue 0 has t = -1/3, which becomes 2/3.
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (6 * t < 1)
        return p + (q - p) * 6 * t;
    if (2 * t < 1)
        return q;
    if (3 * t < 2)
        return p + (q - p) * (twoThirds - t) * 6;
    return p;
}

uchar toByte(double channel)
{
    // The cast cuts the fraction, so a channel of 0.5 (127.5) becomes 127. The clamp has to come
    // first, as converting a double outside the byte range is undefined.
    return static_cast<uchar>(clampTo(channel * 255, 0, 255));
}

} // namespace

void rgbToHsl(const uchar rgb[3], float &h, float &s, float &l)
{
    const double red = rgb[0] / 255.0;
    const double green = rgb[1] / 255.0;
    const double blue = rgb[2] / 255.0;
    const double max = std::max({red, green, blue});
    const double min = std::min({red, green, blue});
    const double lightness = (max + min) / 2;
    double hue = 0;
    double saturation = 0;

    // Equal channels are split off first because d would be 0 and the hue divides by it.
    if (max == min) {
        // The colour chooser shows greys at hue 240.
        hue = 240;
        saturation = 0;
    } else {
        const double d = max - min;
        if (max == red) {
            // Magenta-reds come out negative and are turned once round: (255, 0, 128) gives about
            // -30.1, then 329.9.
            hue = (green - blue) * 60 / d;
            if (green < blue)
                hue += 360;
        } else if (max == green) {
            hue = (blue - red) * 60 / d + 120;
        } else {
            hue = (red - green) * 60 / d + 240;
        }
        hue = clampTo(hue, 0, 360);

        if (lightness == 0)
            saturation = 0;
        else if (lightness <= 0.5)
            saturation = d / (max + min);
        else
            saturation = d / (2 - (max + min));
        saturation = clampTo(saturation, 0, 1);
    }
    h = static_cast<float>(hue);
    s = static_cast<float>(saturation * 100);
    l = static_cast<float>(clampTo(lightness, 0, 1) * 100);
}

void hslToRgb(float h, float s, float l, uchar rgb[3])
{
    const double lightness = static_cast<double>(l) / 100;
    // Without saturation the hue is ignored, so the 240 that rgbToHsl reports for greys has no
    // effect on the way back.
    if (s == 0) {
        rgb[0] = rgb[1] = rgb[2] = toByte(lightness);
        return;
    }
    const double saturation = static_cast<double>(s) / 100;
    // q is the strongest channel and p the weakest: lightness 50 with saturation 100 gives q = 1
    // and p = 0.
    const double q = lightness < 0.5 ? lightness * (1 + saturation)
                                     : lightness + saturation - lightness * saturation;
    const double p = 2 * lightness - q;
    const double hue = static_cast<double>(h) / 360;
    const double oneThird = 1.0f / 3.0f;
    rgb[0] = toByte(hueToChannel(p, q, hue + oneThird));
    rgb[1] = toByte(hueToChannel(p, q, hue));
    rgb[2] = toByte(hueToChannel(p, q, hue - oneThird));
}

void rgbToHsl240(int r, int g, int b, float &h, float &s, float &l)
{
    const uchar rgb[3] = {static_cast<uchar>(r), static_cast<uchar>(g), static_cast<uchar>(b)};
    float hue = 0, saturation = 0, lightness = 0;
    rgbToHsl(rgb, hue, saturation, lightness);
    h = static_cast<float>(static_cast<double>(hue) * 240 / 360);
    s = static_cast<float>(static_cast<double>(saturation) * 240 / 100);
    l = static_cast<float>(static_cast<double>(lightness) * 240 / 100);
}

void hsl240ToRgb(float h, float s, float l, uchar &r, uchar &g, uchar &b)
{
    uchar rgb[3] = {0, 0, 0};
    hslToRgb(static_cast<float>(static_cast<double>(h) * 360 / 240),
             static_cast<float>(static_cast<double>(s) * 100 / 240),
             static_cast<float>(static_cast<double>(l) * 100 / 240), rgb);
    r = rgb[0];
    g = rgb[1];
    b = rgb[2];
}

float valueToPercent(float value, float min, float max)
{
    if (min >= max)
        return -(min + 1);
    // Cut, not rounded: 127 in 0..255 is 49.8 and gives 49, which percentToValue turns into
    // 124.95, so a round trip can lose a little.
    return static_cast<float>(std::trunc((static_cast<double>(value) - min) * 100 / (static_cast<double>(max) - min)));
}

float percentToValue(float percent, float min, float max)
{
    if (min >= max)
        return -(min + 1);
    return static_cast<float>(min + static_cast<double>(percent) * (static_cast<double>(max) - min) / 100);
}

float roundValue(float x, int decimals)
{
    // The same .4 rule on the last kept decimal.
    const double scale = decimals > 0 ? std::pow(10.0, decimals) : 1.0;
    // The wanted decimals move in front of the point first: 2.45 with one decimal becomes 24.5,
    // goes up to 25 and returns 2.5. A negative count of decimals acts as 0.
    const double scaled = static_cast<double>(x) * scale;
    const double whole = std::trunc(scaled);
    const double rounded = scaled - whole > 0.4 ? whole + 1 : whole;
    return static_cast<float>(rounded / scale);
}

int kelvinFromPosition(int position)
{
    return 2700 + position * 3800 / 100;
}

int positionFromKelvin(int kelvin)
{
    const int limited = std::min(std::max(kelvin, 2700), 6500);
    // A temperature between two positions takes the lower one: 4630 K is 50.8 and gives 50.
    return static_cast<int>((limited - 2700) * 100.0 / 3800);
}

int kelvinFromStep(int step)
{
    return 6500 - 38 * step;
}

int stepFromKelvin(int kelvin)
{
    // Whole-number division gives back the exact step for any result of kelvinFromStep: 4600 K is
    // 1900 / 38 = 50.
    return (6500 - kelvin) / 38;
}

QString kelvinText(int kelvin)
{
    if (kelvin > 0)
        return QStringLiteral("%1(Kelvin)").arg(kelvin);
    // Step 172 stands at -36 kelvin, and 6536 / 38 leads back to 172.
    return QStringLiteral("step %1").arg(stepFromKelvin(kelvin));
}

QString sceneTemperatureText(int level, int kelvin)
{
    return QStringLiteral("Level:%1%;Temperature:%2;").arg(level).arg(kelvinText(kelvin));
}

bool scanSceneTemperature(const QString &text, int &level, int &kelvin)
{
    // The step form is tried on a copy, so a failed try leaves the caller's values alone.
    int values[2] = {level, kelvin};
    if (TextNumbers::scanIntegers(text, {QStringLiteral("Level:"), QStringLiteral("%;Temperature:step "),
                                         QStringLiteral(";")},
                                  values, 2)
        == 2) {
        level = values[0];
        kelvin = kelvinFromStep(values[1]);
        return true;
    }
    // The first scan may have put a step here, so the caller's kelvin is restored before the
    // second.
    values[1] = kelvin;
    const int read = TextNumbers::scanIntegers(
        text, {QStringLiteral("Level:"), QStringLiteral("%;Temperature:"), QStringLiteral("(Kelvin);")}, values, 2);
    level = values[0];
    kelvin = values[1];
    return read == 2;
}
