#pragma once

#include <QStringList>
#include <QVector>

#include "tabledialogframe.h"

class QCheckBox;

// Which scene each area of a relay or dimmer module resumes when power
// returns: the scene before power off, or one specified scene. Two byte
// lists, one byte per area, read when the dialog opens and written back
// together.
class SceneResumeDlg : public TableDialogFrame
{
    Q_OBJECT

public:
    explicit SceneResumeDlg(QWidget *parent = nullptr);
    ~SceneResumeDlg() override;

    QString totalAreasText;
    int sceneCount = 0;

    void initDevice();
    void refresh() override;
    void run() override;

protected:
    void openRowEditors(int row) override;
    void comboChanged(int column, int index) override;
    void comboPicked(int column, int index) override;
    QByteArray rowContent(int row) override;
    void saveOwn(const QVector<QByteArray> &rows) override;
    bool tableRead() const override { return !readModes.isEmpty(); }

private:
    void readResume();
    void openSceneEditor(int row);

    QCheckBox *syncMode;
    // The lists as read or last saved (GUI thread): a cell the user did not
    // change goes back as its byte here.
    QByteArray readModes;
    QByteArray readScenes;
};
