#pragma once

#include <QString>
#include <QVector>

// The fixed key lists of the universal-switch types 0 to 5 (TV, TV box, IPTV,
// DVD, projector, hotel services). Each key carries the code that a command
// stores as its universal switch number; texts are untranslated, for tr()
// in the context of EasyCommandCtrl.
struct UniversalSwitchKey
{
    const char *text;
    int code;
};

// The keys of type in list order; empty for any type outside 0..5.
const QVector<UniversalSwitchKey> &universalSwitchKeys(int type);

// The fixed-key type a stored code belongs to (types 1 and 2 share theirs
// and give 1), or -1 when the code is no fixed key.
int universalSwitchKeyType(int code);

// The universal-switch types as the type combo lists them: each entry's code
// is the type (0 TV to 7 Message), its text untranslated as the keys' are.
const QVector<UniversalSwitchKey> &universalSwitchTypes();
// The name the type combo shows for type, translated; empty for none of them.
QString universalSwitchTypeName(int type);
