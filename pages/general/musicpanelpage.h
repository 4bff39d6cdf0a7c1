#pragma once

#include "generalpage.h"

#include <QVector>

// The music panel: the full luminance record (by firmware) and the audio
// zone the panel controls, with the room of the project that zone belongs
// to. The project's audio rows follow each accepted save, in one
// transaction.
class GeneralTemplate16 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate16(QWidget *parent = nullptr);
    // The panel knows the kind of audio device from 1.02, the zone from 1.11.
    static bool hasKind(const DeviceState &device);
    static bool hasZone(const DeviceState &device);
    static bool hasZoneAmplifier(const DeviceState &device);
public slots:
    void setDlgChanged() override;
protected:
    void showRows();
    void showRoom(const QByteArray &record);
    bool saveRoom(const QByteArray &record);

    Block *luminance;
    Block *zone;
    ThreadComboBox *roomCombo;
    QWidget *roomLabel;
    // Taken when the save starts.
    int savedRoom = -1;
    // The room picked, or the player it is of changed, when the save began.
    bool roomEdited = false;
    quint64 roomMark = 0;
};
