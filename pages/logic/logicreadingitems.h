#pragma once

#include "logicitems.h"

// Condition items and status lines for sensor readings beyond the common
// kinds: noise with its duration, and air quality as levels or numbers.
namespace LogicItems {

// "Noise": From and To in dBA (bytes, or words when words is set) and the
// time in seconds it must last (a byte).
std::unique_ptr<LogicItem> noise(quint16 bit, int fromOffset, int toOffset, int timeOffset, bool words);

// eCO2, TVOC or CO: each bound a word, either a number up to max or, in the
// level form, 0x00 and a level code (1 "Excellent" to 5 "High Risk"). Which
// form the page shows follows numberForm() when the firmware is read.
// Values: the check state, the form, both level indexes, both numbers.
std::unique_ptr<LogicItem> airQuality(const QString &text, quint16 bit, int fromOffset, int toOffset, int max,
                                      const QString &unit, const QString &changedText,
                                      std::function<bool()> numberForm);

} // namespace LogicItems

namespace LogicStatus {
// "<format>" with an unsigned byte (or big-endian word) for %1.
LogicStatusLine number(const char *format, int offset, bool word);
// "<name>:<reading><unit>" in the number form, "<name>:<level>" in the level
// form; "<name>:---" while the item is not offered.
LogicStatusLine airQuality(const char *name, const char *unit, int numberOffset, bool wordNumber, int levelOffset,
                           std::function<bool()> numberForm, std::function<bool()> offered = {});
} // namespace LogicStatus
