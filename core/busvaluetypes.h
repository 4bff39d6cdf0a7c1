#pragma once

#include <QMetaType>
#include <QVector>

// Message kind of a page's user messages: 1 error, 2 success, else a tip.
enum InfoAudioType { InfoError = 1, InfoSuccess = 2, InfoTip = 3 };
Q_DECLARE_METATYPE(InfoAudioType)

// Registers the value types that queued signals and variants carry.
void registerBusValueTypes();
