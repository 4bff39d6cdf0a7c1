#pragma once

#include "scenepage.h"

// The scene tab of the Zigbee gateways: areas from the gateway's area
// config, scenes 1 to 10 with their comments, and for the chosen scene the
// entry of every channel of the area (kind, action, state). Channels are named
// after the end device the gateway's device lists give them, with its online
// mark; a list that was never read is read here first.
class SceneTemplate2 : public ScenePage
{
    Q_OBJECT

public:
    explicit SceneTemplate2(QWidget *parent = nullptr);

    // A channel scene entry as the table shows it: kind, action and state from
    // the reply bytes after the status (kind, action, level, hue, saturation, step).
    static QStringList entryTexts(const QByteArray &entry);

public slots:
    void pushButtonSceneSetup_clicked() override;

protected:
    void beforeRead() override;
    bool readAreas() override;
    bool readSceneRow(int scene, QStringList &cells, QByteArray &heldComment) override;
    bool readChannelRows(QVector<QStringList> &rows) override;
    void postChannelRow(const QStringList &cells) override;
};
