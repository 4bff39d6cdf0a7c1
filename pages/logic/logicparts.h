#pragma once

#include "logicitems.h"

// Items and status lines that many logic pages declare alike.
namespace LogicParts {

QString tr(const char *text);

std::unique_ptr<LogicItem> motion(quint16 bit, int offset);
// "Digital Input n", Disconnect or Connect.
std::unique_ptr<LogicItem> digitalInput(int n, quint16 bit, int offset);
// "Relay n", Off or On.
std::unique_ptr<LogicItem> relay(int n, quint16 bit, int offset);
// Flag A (which 0) or B: its number at offset, its state after it.
std::unique_ptr<LogicItem> flag(int which, quint16 bit, int offset);
std::unique_ptr<LogicItem> lux(quint16 bit, int fromOffset, int toOffset);
// Whole degrees, -40 to 60: kept while typing, an emptied field becomes 0.
LogicFields::Limits degrees();
// Whole degrees, -40 to 60, one signed byte each.
std::unique_ptr<LogicItem> temperature(const QString &text, quint16 bit, int fromOffset, int toOffset,
                                       const QString &changedText);
std::unique_ptr<LogicItem> humidity(quint16 bit, int fromOffset, int toOffset);

// "Digital Input n Connect" or "... Disconnect".
LogicStatusLine digitalInputLine(int n, int offset);
LogicStatusLine motionLine(int offset);
LogicStatusLine flagLine(int which, int offset);

} // namespace LogicParts
