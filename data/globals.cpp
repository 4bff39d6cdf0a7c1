#include "globals.h"

#include "cppsqlite3db.h"

// One translation unit keeps the construction order fixed.
QString appDirPath;
QString currentProjectPath;
QString fontSelect;
QString fontFamily;
QString fontPointSize;
QString fontItalic;
QString fontBold;
QString fontStrikeOut;
QString fontUnderline;
QString languageSetting;
CppSQLite3DB workDatabase;
CppSQLite3DB receiveDatabase;
QPalette textPaletteRed(Qt::black);
QPalette textPaletteGreen(Qt::black);
QPalette textPaletteWhite(Qt::black);
QPalette textPaletteYellow(Qt::black);
QPalette windowPaletteBlack(Qt::black);
QPalette windowPaletteBlue(Qt::black);
QPalette windowPaletteDarkBlue(Qt::black);
QThread workThread;

int availableScreenWidth = 0;
int availableScreenHeight = 0;

QString rawConsoleText;

void buildGlobalPalettes()
{
    // Built from the application's palette, so only the one role differs.
    auto text = [](const QColor &colour) {
        QPalette palette;
        palette.setColor(QPalette::WindowText, colour);
        return palette;
    };
    auto window = [](const QColor &colour) {
        QPalette palette;
        palette.setColor(QPalette::Window, colour);
        return palette;
    };
    textPaletteRed = text(QColor(0xFF, 0x00, 0x00));
    textPaletteGreen = text(QColor(0x00, 0xFF, 0x00));
    textPaletteWhite = text(Qt::white);
    textPaletteYellow = text(QColor(0xFF, 0xFF, 0x00));
    windowPaletteBlack = window(Qt::black);
    windowPaletteBlue = window(QColor(0x00, 0x00, 0xFF));
    windowPaletteDarkBlue = window(QColor(2, 4, 117));
}
