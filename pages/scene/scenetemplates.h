#pragma once

#include "scenepage.h"
#include "sceneprojectrows.h"

// The scene tab of relay and dimmer modules and of the DMX controller: the
// system configuration gives each channel's area, a scene's running time and
// channel values come from one status read. The relay page shows a value as
// On or Off, the dimmer page as a level; the DMX controller offers 99 scenes,
// may show levels on 0-255 and keeps its project rows in step.
class ModuleScenePage : public ScenePage
{
    Q_OBJECT

public:
    // What the page read last (GUI thread): entry 0 the area count, then each channel's area.
    QStringList areaList;
    bool levelIn255 = false;
    const bool dimmer;

public slots:
    void pushButtonSceneResume_clicked();
    void pushButtonSceneSetup_clicked() override;

protected:
    ModuleScenePage(const char *className, bool dimmer, QWidget *parent);

    void run() override;
    void beforeRead() override;
    void captureInputs(int job) override;
    void clearPage() override;

    bool readAreas() override;
    bool checkChannels() override;
    bool readSceneRow(int scene, QStringList &cells, QByteArray &heldComment) override;
    bool readChannelRows(QVector<QStringList> &rows) override;
    void scenesRead(const QVector<QPair<int, QString>> &scenes) override;

private:
    QString valueText(int value) const;

    // The job's copies.
    QStringList jobAreas;
    bool jobLevelIn255 = false;
    SceneProjectRows::Numbered projectAreas;
    SceneProjectRows::Numbered projectScenes;
};

class SceneTemplate0 : public ModuleScenePage
{
    Q_OBJECT
public:
    explicit SceneTemplate0(QWidget *parent = nullptr);
};

class SceneTemplate1 : public ModuleScenePage
{
    Q_OBJECT
public:
    explicit SceneTemplate1(QWidget *parent = nullptr);
};
