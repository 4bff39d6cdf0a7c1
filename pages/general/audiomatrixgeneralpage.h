#pragma once

#include "generalpage.h"

class QLabel;
class SliderReadout;
class ThreadLabel;

// The four-zone audio matrix player: which zone each of its four outputs
// plays (job 4 saves the zone type), the volume it starts with (firmware
// 1.05 on, job 5), and each zone's room in the app project, rewritten when
// the comment is saved for the zone chosen in "Zone NO:".
class GeneralTemplate52 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate52(QWidget *parent = nullptr);

    static bool hasVolumeSetting(const DeviceState &device);
    Block &zoneBlock() const { return *zones; }
    Block &volumeBlock() const { return *volume; }
    ThreadComboBox *zoneNumber() const { return zoneCombo; }
    ThreadComboBox *rooms() const { return roomCombo; }
    // The zone under each output, R1, L1, L2, R2.
    QStringList outputZones() const;
    QString volumeText() const;

public slots:
    void zoneTypeChanged(int index);
    void zoneNumberChanged(int index);

protected:
    void clearFields() override;
    void beforeRead() override;
    void captureInputs(int job) override;
    bool commentSaved(const QString &comment) override;
    QList<ProjectRow> projectKeys() const override;

private:
    QWidget *outputDrawing();
    void showVolumeRow();

    Block *zones;
    Block *volume;
    ThreadComboBox *zoneCombo;
    ThreadComboBox *roomCombo;
    ThreadLabel *outputs[4];
    QLabel *volumeCaption;
    ThreadLabel *volumeValue;
    SliderReadout *volumeReadout = nullptr;
    int savedZone = 1;
    int savedRoom = -1;
    bool roomPicked = false;
};
