#include "busvaluetypes.h"

#include "easycommand.h"

#include <QHostAddress>
#include <QItemSelection>
#include <QListWidgetItem>
#include <QTableWidgetItem>
#include <QTextCharFormat>
#include <QTextCursor>

void registerBusValueTypes()
{
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<QTableWidgetItem *>("QTableWidgetItem *");
    qRegisterMetaType<QListWidgetItem *>("QListWidgetItem *");
    qRegisterMetaType<QItemSelection>("QItemSelection");
    qRegisterMetaType<char *>("char*");
    qRegisterMetaType<const char *>("const char*");
    qRegisterMetaType<quint8 *>("quint8*");
    qRegisterMetaType<InfoAudioType>("InfoAudioType");
    qRegisterMetaType<EasyCommand>("EasyCommand");
    qRegisterMetaType<QTextCursor>("QTextCursor");
    qRegisterMetaType<QHostAddress>("QHostAddress");
    qRegisterMetaType<QTextCharFormat>("QTextCharFormat");
}
