#pragma once

#include <QByteArray>
#include <QWidget>

class QtMaterialLabel;
class QtMaterialLineEdit;

// The texts of the music records: at most 127 bytes of UTF-8 and a NUL.
constexpr int musicTextSize = 128;
// Puts text into a record field, cut at a character boundary.
void setMusicText(char (&field)[musicTextSize], const QString &text);
QString musicText(const char (&field)[musicTextSize]);

// An audio matrix on the bus: its address (0 = none) and firmware version.
struct MusicMatrixSettings
{
    qint32 subnetId;
    qint32 deviceId;
    char version[musicTextSize];
};

// A network music player: the zone through which the app sets its volume
// (0 = none), and the player's texts. Only the IP and the zone are edited;
// the others pass through.
struct WifiPlayerSettings
{
    qint32 zoneSubnetId;
    qint32 zoneDeviceId;
    qint32 zoneNo;
    char name[musicTextSize];
    char ip[musicTextSize];
    char local[musicTextSize];
    char mac[musicTextSize];
    char version[musicTextSize];
};

// The audio matrix's address and version; Refresh asks the matrix for its
// firmware version, and its answer replaces the version shown.
class MusicMatrix : public QWidget
{
    Q_OBJECT

public:
    explicit MusicMatrix(QWidget *parent = nullptr);

    void clear();
    void setSettings(MusicMatrixSettings record);
    // The record from the fields, or all zero when the address is incomplete.
    MusicMatrixSettings settings();

    QtMaterialLineEdit *subnetEdit;
    QtMaterialLineEdit *deviceEdit;
    QtMaterialLineEdit *versionEdit;
    QtMaterialLabel *refreshIcon;

public slots:
    void dataIsComming(QByteArray recv_data);
    void labelRefresh_pressed();

private:
    MusicMatrixSettings stored;
};

// The network player's IP and zone, its version, and player functions this
// program does not offer ("Not support!").
class MusicWifiPlayer : public QWidget
{
    Q_OBJECT

public:
    explicit MusicWifiPlayer(QWidget *parent = nullptr);

    void clear();
    void setSettings(WifiPlayerSettings record);
    WifiPlayerSettings settings();

    QtMaterialLineEdit *ipEdit;
    QtMaterialLabel *versionLabel;
    QtMaterialLineEdit *zoneSubnetEdit;
    QtMaterialLineEdit *zoneDeviceEdit;
    QtMaterialLineEdit *zoneNoEdit;
    // Config, Add, Music Link, Refresh and Factory Reset.
    QList<QWidget *> functionButtons;

public slots:
    void notSupported();

private:
    WifiPlayerSettings stored;
};
