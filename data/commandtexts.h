#pragma once

#include "easycommand.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The readable texts of one command: its type name, target and the four
// parameters. Command types are numbered three ways (the policy column of
// tbl_fnt_type): policy 1 is the general numbering, policy 2 that of digital
// inputs, motion sensors, the logic diagram and the security module, policy 3
// that of the sensor-function editor and the older IR and logic pages. Names
// come from tbl_fnt_type, tbl_fnt_prm1, tbl_comp2_item and tbl_comp3_item of
// the working database; a type without a row is said as read, its number and
// its four parameters, and a parameter without a row keeps "N/A".

// The eight cells (number, type, subnet, device, p1..p4) of a table row for an
// 8-byte record (number, type, subnet, device, p1..p4) of policy 1. The number
// cell shows label when useLabel is set, else record[0] + numberOffset. A
// table appends them with appendCommandRow (commandrows.h).
QStringList commandRowCells(const uchar *record, int numberOffset, bool useLabel, const QString &label);

// The same for the older record layout (number, subnet, device, p1..p4, type)
// whose types use policy 3.
QStringList commandRowCellsPolicy3(const uchar *record, int numberOffset);

// Overwrites the seven texts of command in the numbering of policy (1, 2 or
// 3; any other value writes nothing). deviceType is the 16-bit type of the
// device whose table is edited; policy 2 stores some commands differently on
// a few device types.
void easyCommandTexts(int policy, int deviceType, EasyCommand command, QString *typeText, QString *subnetText,
                      QString *deviceText, QString *p1Text, QString *p2Text, QString *p3Text, QString *p4Text);

// Whether a row of tbl_fnt_type names the stored command type in policy's
// numbering (p1 decides the broadcast forms).
bool commandTypeNamed(int policy, int deviceType, quint8 type, quint8 p1);

// Policy 1: rewrites the texts that the command kind (the index of its
// tbl_fnt_type row) gives; the caller presets them. A kind outside 0..18
// changes nothing.
void policy1ParamTexts(int kind, quint8 subnet, quint8 device, quint8 p1, quint8 p2, quint8 p3, quint8 p4,
                       QString *subnetText, QString *deviceText, QString *p1Text, QString *p2Text, QString *p3Text,
                       QString *p4Text);

// Policy 2: command.type holds the kind (the type after the policy-2
// remapping); each writes only its own texts.
void policy2Param1Text(EasyCommand command, QString *p1Text);
void policy2Param2Text(EasyCommand command, QString *p2Text);
void policy2Param34Texts(EasyCommand command, QString *p3Text, QString *p4Text);

// Policy 3: the kind is the type value.
void policy3Param1Text(quint8 p1, quint8 kind, QString *p1Text);
void policy3Param2Text(quint8 p1, quint8 p2, quint8 kind, QString *p2Text);
void policy3Param34Texts(quint8 p1, quint8 p2, quint8 p3, quint8 p4, quint8 kind, QString *p3Text,
                         QString *p4Text);

// Four device types (118, 133, 1108, 3049) store the policy-2 scene command
// under type 0 and the invalid command under 3: between what such a device
// stores and the policy-2 numbering the values 0 and 3 change places. The
// exchange is its own inverse, so loading and storing use this one function.
// Any other policy, device type or value is returned unchanged.
int exchangeStoredSceneType(int policy, int deviceType, int type);

// The policy-2 type under which a device of deviceType stores command type
// (a scene to area 255 is the broadcast scene, a channel 255 the broadcast
// channel; the stored scene type is exchanged as above).
quint8 policy2DisplayType(int deviceType, quint8 type, quint8 p1);
