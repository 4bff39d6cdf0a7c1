#include "startupsteps.h"

#include "globals.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QTranslator>
#include <QtDebug>

void initProjectStorage()
{
    QDir().mkpath(appDirPath + QStringLiteral("/project"));
}

void loadTranslation()
{
    if (languageSetting == QStringLiteral("english"))
        return;
    static QTranslator translator;
    const QString file = QStringLiteral(":/myFiles/translations/%1.qm").arg(languageSetting);
    if (!translator.load(file)) {
        qDebug() << "Cannot load translation" << file;
        return;
    }
    QCoreApplication::installTranslator(&translator);
}

void applyFontSettings()
{
    QFont font(fontFamily);
    const int size = fontPointSize.toInt();
    if (size > 0)
        font.setPointSize(size);
    font.setItalic(fontItalic.toInt() > 0);
    font.setBold(fontBold.toInt() > 0);
    font.setStrikeOut(fontStrikeOut.toInt() > 0);
    font.setUnderline(fontUnderline.toInt() > 0);
    QApplication::setFont(font);
}
