#pragma once

#include <QMetaType>
#include <QVector>

// Message kind of a page's user messages: 0 tip, 1 failure, 2 success; other values show as a tip.
// A fixed underlying type: kinds beyond these (shown as tips) are values too.
enum InfoAudioType : int { InfoTip = 0, InfoFailure = 1, InfoSuccess = 2 };
Q_DECLARE_METATYPE(InfoAudioType)

// Registers the value types that queued signals and variants carry.
void registerBusValueTypes();
