#pragma once

#include <QPalette>
#include <QString>
#include <QThread>

#include "busnetwork.h"

class CppSQLite3DB;

// The program-wide state that lives for the whole run. The objects are made
// before main() runs, in the order below, and destroyed after it returns.
// The bus objects and the network choice come with the bus (busnetwork.h).
extern QString appDirPath;
extern QString currentProjectPath;
extern QString fontSelect;
extern QString fontFamily;
extern QString fontPointSize;
extern QString fontItalic;
extern QString fontBold;
extern QString fontStrikeOut;
extern QString fontUnderline;
extern QString languageSetting;
extern CppSQLite3DB workDatabase;
extern CppSQLite3DB receiveDatabase;
extern QPalette textPaletteRed;
extern QPalette textPaletteGreen;
extern QPalette textPaletteWhite;
extern QPalette textPaletteYellow;
extern QPalette windowPaletteBlack;
extern QPalette windowPaletteBlue;
extern QPalette windowPaletteDarkBlue;
extern QThread workThread;

extern int availableScreenWidth;
extern int availableScreenHeight;

// Shared with the raw packet console and the Zigbee gateway and logic pages;
// their element types come with those pages.
extern QString rawConsoleText;

// Fills the seven palettes; called by the entry routine once the GUI exists.
void buildGlobalPalettes();
