#include "sceneresumedlg.h"

#include "bytelist.h"
#include "broadcastsocket.h"
#include "multilistctrl.h"
#include "sceneoperations.h"
#include "textnumbers.h"

#include <QCheckBox>
#include <QGroupBox>

namespace {

const QString beforePowerOff = QStringLiteral("Resume the same scene as before power off");
const QString specifyScene = QStringLiteral("Specify Scene");
const QString sceneBeforePowerOff = QStringLiteral("Scene before power off");

} // namespace

SceneResumeDlg::SceneResumeDlg(QWidget *parent)
    : TableDialogFrame("SceneResumeDlg", tr("Scene Resume When Power On"),
                       {tr("Area NO."), tr("Resume Mode"), tr("Scene NO")}, parent)
{
    modifyBox->setTitle(tr("Modify Resume When Power On"));
    syncMode = addSyncBox(tr("Synchronously Modify Resume Mode"), 0, 0);
    setColumnWidths({150, 150});
    setStrategy(Strategy::Own);
    saveJob = 2;
}

SceneResumeDlg::~SceneResumeDlg()
{
    threadStop();
}

void SceneResumeDlg::initDevice()
{
    showDevice();
    addGeneralRow(tr("Total Area:"), totalAreasText);
    refresh();
}

void SceneResumeDlg::refresh()
{
    // Reached by a pick or a tab shown, which the base makes once no job
    // runs; the Refresh menu is refused with words during a job.
    if (isThreadRunning())
        return;
    closeEditedRow();
    commandTableWidget->QTableWidget::setRowCount(0);
    readModes.clear();
    readScenes.clear();
    markUnchanged();
    setBusy(true);
    job = 1;
    startThread(true);
}

void SceneResumeDlg::run()
{
    if (job == 1)
        readResume();
    else
        TableDialogFrame::run();
}

void SceneResumeDlg::readResume()
{
    const int areas = TextNumbers::leadingInt(totalAreasText);
    if (areas <= 0)
        return;
    // Each list carries a byte for every area: a shorter one is a failed read.
    QByteArray lists[2];
    const BusOperation reads[2] = {SceneOps::readResumeMode.replying(areas), SceneOps::readResumeScene.replying(areas)};
    for (int k = 0; k < 2; ++k) {
        const BusReply reply = callDevice(reads[k], subnetId, deviceId);
        if (!reply.ok()) {
            if (reply.state() != BusReply::Cancelled)
                emit signalsMessage(reply.message(reads[k]), InfoFailure);
            return;
        }
        lists[k] = reply.content().left(areas);
    }
    const QByteArray modes = lists[0];
    const QByteArray scenes = lists[1];
    QVector<QStringList> rows;
    for (int i = 0; i < areas; ++i) {
        const bool specified = modes.at(i) != 0;
        rows.append({QString::number(i + 1), specified ? specifyScene : beforePowerOff,
                     specified ? QString::number(uchar(scenes.at(i))) : sceneBeforePowerOff});
    }
    QMetaObject::invokeMethod(
        this,
        [this, rows, modes, scenes] {
            for (const QStringList &texts : rows) {
                const int row = commandTableWidget->QTableWidget::rowCount();
                commandTableWidget->QTableWidget::insertRow(row);
                for (int column = 0; column < texts.size(); ++column)
                    setCellText(row, column, texts.at(column));
            }
            readModes = modes;
            readScenes = scenes;
        },
        Qt::QueuedConnection);
}

void SceneResumeDlg::openSceneEditor(int row)
{
    commandTableWidget->setColumnEditor(2, 0, 0, sceneCount, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9,
                                        0);
    commandTableWidget->createCellEditor(row, 2, MultiListCtrl::LineEditEditor);
}

void SceneResumeDlg::openRowEditors(int row)
{
    commandTableWidget->setColumnEditor(1, 0, 0, 255, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
    commandTableWidget->createCellEditor(row, 1, MultiListCtrl::ComboBoxEditor);
    commandTableWidget->addComboItems(1, {beforePowerOff, specifyScene});
    commandTableWidget->selectComboItemByText(row, 1);
    if (commandTableWidget->comboCurrentIndex(1) == 1)
        openSceneEditor(row);
    else
        setCellText(row, 2, sceneBeforePowerOff);
}

void SceneResumeDlg::comboChanged(int column, int index)
{
    const int row = editedRow();
    if (column != 1 || row < 0)
        return;
    MultiListCtrl *table = commandTableWidget;
    if (index == 1) {
        // Back to an area read as naming a scene: its scene shows and stays
        // as held. Else a scene to name: 0 until the user types one.
        if (cellText(row, 2) == sceneBeforePowerOff) {
            const bool readNamed = row < readModes.size() && readModes.at(row) != 0 && row < readScenes.size();
            setCellText(row, 2, readNamed ? QString::number(uchar(readScenes.at(row))) : QStringLiteral("0"));
            table->setCellEdited(row, 2, !readNamed);
        }
        openSceneEditor(row);
    } else {
        // The scene an area keeps while it resumes before power off stays as held.
        table->commitCellEditor(row, 2);
        setCellText(row, 2, sceneBeforePowerOff);
        table->setCellEdited(row, 2, false);
    }
}

// The mode the user picked (the one shown too) goes to every other area.
void SceneResumeDlg::comboPicked(int column, int index)
{
    const int row = editedRow();
    if (column != 1 || row < 0)
        return;
    MultiListCtrl *table = commandTableWidget;
    if (syncMode->isChecked() && table->comboCurrentIndex(1) >= 0) {
        const QString mode = index == 1 ? specifyScene : beforePowerOff;
        for (int other = 0; other < table->QTableWidget::rowCount(); ++other) {
            if (other == row)
                continue;
            // The user's choice, copied: the other rows' modes are changed too.
            setCellText(other, 1, mode);
            table->setCellEdited(other, 1, true);
            // Each keeps its scene: one it names stays as it is, one it kept
            // while resuming before power off shows and stays as held.
            if (index == 1 && cellText(other, 2) == sceneBeforePowerOff) {
                const bool held = other < readScenes.size();
                setCellText(other, 2, held ? QString::number(uchar(readScenes.at(other))) : QStringLiteral("0"));
                table->setCellEdited(other, 2, !held);
            } else if (index != 1) {
                setCellText(other, 2, sceneBeforePowerOff);
                table->setCellEdited(other, 2, false);
            }
        }
    }
}

QByteArray SceneResumeDlg::rowContent(int row)
{
    // Two bytes a row: its mode and its scene number. What the user did not
    // set goes back as the byte read (a mode other than 0 and 1, a scene
    // beyond the dialog's range, the kept scene of an area that resumes the
    // scene before power off).
    const MultiListCtrl *table = commandTableWidget;
    const bool modeHeld = row < readModes.size() && !table->cellEdited(row, 1);
    const bool sceneHeld = row < readScenes.size() && !table->cellEdited(row, 2);
    const char mode = modeHeld ? readModes.at(row) : char(cellText(row, 1) == specifyScene ? 1 : 0);
    const char scene = sceneHeld ? readScenes.at(row) : char(TextNumbers::leadingInt(cellText(row, 2)));
    return byteList({mode, scene});
}

void SceneResumeDlg::saveOwn(const QVector<QByteArray> &rows)
{
    QByteArray modes;
    QByteArray scenes;
    for (const QByteArray &row : rows) {
        modes.append(row.at(0));
        scenes.append(row.at(1));
    }
    const QPair<const BusOperation *, QByteArray> writes[] = {{&SceneOps::writeResumeMode, modes},
                                                              {&SceneOps::writeResumeScene, scenes}};
    for (int k = 0; k < 2; ++k) {
        const BusReply reply = callDevice(*writes[k].first, subnetId, deviceId, writes[k].second);
        if (reply.state() == BusReply::Cancelled) {
            noteNotSent({writes[0].first->name, writes[1].first->name}, k);
            return;
        }
        if (!reply.ok()) {
            emit signalsMessage(writes[k].first->timeoutText(), InfoFailure);
            return;
        }
    }
    // What went out is what the next save compares with.
    QMetaObject::invokeMethod(
        this,
        [this, modes, scenes] {
            readModes = modes;
            readScenes = scenes;
            commandTableWidget->clearEdited();
        },
        Qt::QueuedConnection);
    finishSave();
}
