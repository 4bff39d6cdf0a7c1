#pragma once

#include "namedialog.h"
#include "tilelistpage.h"

#include <functional>

// "Public Scene": the public scenes (scene_type 0) of the project; a press
// renames one.
class PageSettingPublicScene : public TileListPage
{
    Q_OBJECT

public:
    PageSettingPublicScene(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    // Runs the rename dialog for a scene; true when it was accepted.
    std::function<bool(int sceneNo)> runSceneDialog;

public slots:
    void slotsEdit(int type, int id) override;
};

// "Public Scene": the name of one public scene.
class PublicSceneDlg : public NameDialog
{
    Q_OBJECT

public:
    explicit PublicSceneDlg(QWidget *parent = nullptr);

    int sceneNo = 0;
    void loadSceneName();

public slots:
    void pushButtonOk_clicked();

protected slots:
    void acceptName() override { pushButtonOk_clicked(); }
};
