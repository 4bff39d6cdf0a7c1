#include "publicscene.h"

#include "tiles.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "userprompt.h"

#include <QSqlQuery>

namespace {

const TileList sceneList = {ManagerItem::PublicScene, 192, 192,
                            "select scene_no,scene_remark from tbl_project_scene where scene_type=0 "
                            "order by scene_no asc",
                            "scene_no", "scene_remark", nullptr, false, false};

} // namespace

PageSettingPublicScene::PageSettingPublicScene(const QString &pageId, const QString &pageName, QWidget *parent)
    : TileListPage(sceneList, pageId, pageName, parent)
{
    setObjectName(QStringLiteral("PageSettingPublicScene"));
    runSceneDialog = [](int sceneNo) {
        PublicSceneDlg dialog;
        dialog.sceneNo = sceneNo;
        dialog.loadSceneName();
        return UserPrompt::exec(dialog) == QDialog::Accepted;
    };
}

void PageSettingPublicScene::slotsEdit(int type, int id)
{
    if (type == ManagerItem::PublicScene && runSceneDialog && runSceneDialog(id))
        loadTiles();
}

PublicSceneDlg::PublicSceneDlg(QWidget *parent)
    : NameDialog(QStringLiteral("PublicSceneDlg"), tr("Public Scene"), tr("Public Scene"), tr("Scene Name"), tr("Ok"),
                 220, parent)
{
    resize(400, 220);
}

void PublicSceneDlg::loadSceneName()
{
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select scene_remark from tbl_project_scene where scene_no=? and scene_type=0"), {sceneNo});
    setNameText(query.next() ? query.value(0).toString() : QString());
}

void PublicSceneDlg::pushButtonOk_clicked()
{
    const QString name = nameText();
    if (name.isEmpty()) {
        emit signalsInformation(tr("Please input the complete content!"));
        return;
    }
    if (!workDatabase.execDML(
            QStringLiteral("update tbl_project_scene set scene_remark=? where scene_no=? and scene_type=0"),
            {name, sceneNo})) {
        emit signalsInformation(tr("Failed to save!"));
        return;
    }
    accept();
}
