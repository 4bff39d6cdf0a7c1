#pragma once

#include "busoperation.h"

// The bus operations of the panels' General pages, once. The same codes
// carry other layouts on other panels (0xE010 is a luminance record with a
// status byte on most, the keypad's indicator intensity without one): the
// record layouts live with the blocks, the codes here.
namespace PanelOps {

// Luminance and display settings: the reply leads with its status byte.
inline const BusOperation readLuminance{BusOperation::Reads, QStringLiteral("Get LED Luminance Setting"), 0xE010, {}, 0, 0};
inline const BusOperation writeLuminance{BusOperation::Writes, QStringLiteral("Save LED Luminance Setting"), 0xE012, {}, 0, 0};

// The keypads keep their indicator intensity under the same codes, and the
// read's reply has no status byte.
inline const BusOperation readIndicatorIntensity{BusOperation::Reads, QStringLiteral("Get Indicator Intensity"), 0xE010, {}, 0, -1};
inline const BusOperation writeIndicatorIntensity{BusOperation::Writes, QStringLiteral("Save Indicator Intensity"), 0xE012, {}, 0, 0};

// The push-button panels' backlight time: the replies echo both sub-command
// bytes, then the status.
inline const BusOperation readBacklight{BusOperation::Reads, QStringLiteral("Get LED Luminance Setting"), 0x2024,
                                        QByteArray::fromHex("6804"), 2, 0};
inline const BusOperation writeBacklight{BusOperation::Writes, QStringLiteral("Save LED Luminance Setting"), 0x2024,
                                         QByteArray::fromHex("6805"), 2, 0};

// The back-lit panels' back light (time, limits, colour).
inline const BusOperation readBackLight{BusOperation::Reads, QStringLiteral("Get Back Light Setting"), 0x2024, QByteArray(1, 0x5A), 1, 0};
inline const BusOperation writeBackLight{BusOperation::Writes, QStringLiteral("Save Back Light Setting"), 0x2024, QByteArray(1, 0x5B), 1,
                                         0};

// LED colours: the request leads with the LED state; the read's reply has
// no status byte (a reply shorter than the rows is "Failed To Get LED Color!").
inline const BusOperation readLedColour{BusOperation::Reads, QStringLiteral("Get LED Color"), 0xA138, {}, 0, -1};
inline const BusOperation writeLedColour{BusOperation::Writes, QStringLiteral("Save LED Color"), 0xA136, {}, 0, 0};
// Panels whose reply repeats the state first: a reply for the other state
// is not taken, so it ends as a time-out.
inline const BusOperation readLedColourEchoed{BusOperation::Reads, QStringLiteral("Get LED Color"), 0xA138, {}, 1, -1};

// LED showing method: one byte; the read's reply has no status byte.
inline const BusOperation readShowingMethod{BusOperation::Reads, QStringLiteral("Get LED Showing Method"), 0xA105, {}, 0, -1};
inline const BusOperation writeShowingMethod{BusOperation::Writes, QStringLiteral("Save LED Showing Method"), 0xA107, {}, 0, 0};

// The hotel indoor unit's card type and the bedside panel's IR emitter
// type: the reads' replies echo the sub-command and carry no status byte.
inline const BusOperation readCardType{BusOperation::Reads, QStringLiteral("Get Accept Card Type"), 0x2024, QByteArray(1, char(0xA6)), 1,
                                       -1};
inline const BusOperation writeCardType{BusOperation::Writes, QStringLiteral("Save Accept Card Type"), 0x2024, QByteArray(1, char(0xA7)), 1,
                                        0};
inline const BusOperation readIrEmitterType{BusOperation::Reads, QStringLiteral("Get IR Emitter Type"), 0x2024, QByteArray(1, char(0x9E)),
                                            1, -1};
inline const BusOperation writeIrEmitterType{BusOperation::Writes, QStringLiteral("Save IR Emitter Type"), 0x2024,
                                             QByteArray(1, char(0x9F)), 1, 0};

// The 2- and 4-gang panels' dimming setting (single-click percent, long
// press speed): the replies echo the sub-command, then the status.
inline const BusOperation readDimming{BusOperation::Reads, QStringLiteral("Get Dimming Setting"), 0x2024, QByteArray(1, 0x06), 1, 0};
inline const BusOperation writeDimming{BusOperation::Writes, QStringLiteral("Save Dimming Setting"), 0x2024, QByteArray(1, 0x07), 1, 0,
                                       3, 2000, -1, QString(),
                                       QStringLiteral("Failed To Save Dimming Setting !")};

} // namespace PanelOps
