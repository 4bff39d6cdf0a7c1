#include "stepsetupdlg.h"

#include "bytelist.h"
#include "channelpage.h"
#include "multilistctrl.h"
#include "sceneoperations.h"
#include "sequenceoperations.h"
#include "textnumbers.h"
#include "timectrl.h"

#include <QCheckBox>
#include <QGroupBox>

StepSetupDlg::StepSetupDlg(QWidget *parent)
    : TableDialogFrame("StepSetupDlg", tr("Step Setup"), {tr("Step NO."), tr("Scene NO."), tr("Step Time(mm:ss:ms)")},
                       parent)
    , scenesRead(this, notReadText())
{
    modifyBox->setTitle(tr("Modify Step Information"));
    syncScene = addSyncBox(tr("Synchronously Modify Scene NO"), 0, 0);
    syncTime = addSyncBox(tr("Synchronously Modify Step Time"), 1, 0);
    setColumnWidths({150, 150});
    RowWrite write{SequenceOps::writeStep, 0, true, QStringLiteral("Save %1th Step (Time Out)!"),
                   QStringLiteral("Failed To Save %1th Step!")};
    setStrategy(Strategy::EachChangedRow, write);
    saveJob = 2;
    connect(commandTableWidget, &MultiListCtrl::cellWidgetTimeCtrlExValueChanged, this,
            &StepSetupDlg::cellWidgetTimeCtrlExValueChanged);
    scenesRead.showIn({commandTableWidget, syncScene, syncTime});
}

StepSetupDlg::~StepSetupDlg()
{
    threadStop();
}

int StepSetupDlg::stepTimeToTenths(const QString &text)
{
    int parts[3] = {0, 0, 0};
    TextNumbers::scanIntegers(text, {QString(), QStringLiteral(":"), QStringLiteral(":"), QString()}, parts, 3);
    return (parts[0] * 60 + parts[1]) * 10 + parts[2];
}

void StepSetupDlg::loadStepTable()
{
    showDevice();
    addGeneralRow(tr("Current Area:"), currentAreaText);
    addGeneralRow(tr("Current Sequence:"), currentSequenceText);
    copySourceRows(-1);
    refresh();
}

void StepSetupDlg::refresh()
{
    // Reached by a pick or a tab shown, which the base makes once no job
    // runs; the Refresh menu is refused with words during a job.
    if (isThreadRunning())
        return;
    closeEditedRow();
    sceneList.clear();
    scenesRead.forget();
    setBusy(true);
    job = 1;
    startThread(true);
}

void StepSetupDlg::run()
{
    if (job == 1)
        readSceneList();
    else
        TableDialogFrame::run();
}

void StepSetupDlg::readSceneList()
{
    scenesRead.failed();
    QStringList items{QStringLiteral("Invalid")};
    for (int scene = 1; scene <= sceneCount; ++scene) {
        const BusReply reply = callDevice(SceneOps::readSceneComment, subnetId, deviceId, byteList({areaNo, scene}));
        if (!reply.ok()) {
            if (reply.state() != BusReply::Cancelled)
                emit signalsMessage(QStringLiteral("Get %1th Scene Comment (Time Out)!").arg(scene), InfoFailure);
            return;
        }
        items << QStringLiteral("%1-%2").arg(scene).arg(ChannelComments::decode(reply.content()));
    }
    QMetaObject::invokeMethod(this, [this, items] { sceneList = items; }, Qt::QueuedConnection);
    scenesRead.landed();
}

void StepSetupDlg::openRowEditors(int row)
{
    commandTableWidget->createCellEditor(row, 1, MultiListCtrl::ComboBoxEditor);
    commandTableWidget->addComboItems(1, sceneList);
    commandTableWidget->selectComboItemByText(row, 1);
    commandTableWidget->setColumnEditor(2, 0, 0, 255, QString(), 0, QStringLiteral(":"), 0, 60, 0, 59, 0, 9, 0);
    commandTableWidget->createCellEditor(row, 2, MultiListCtrl::TimeCtrlExEditor);
}

void StepSetupDlg::comboPicked(int column, int index)
{
    if (column != 1 || commandTableWidget->comboCurrentIndex(1) < 0 || index < 0 || index >= sceneList.size())
        return;
    if (!syncScene->isChecked())
        return;
    for (int row = 0; row < commandTableWidget->QTableWidget::rowCount(); ++row) {
        if (row == editedRow())
            continue;
        // The user's choice, copied: those rows are changed too.
        setCellText(row, 1, sceneList.at(index));
        commandTableWidget->setCellEdited(row, 1, true);
    }
}

void StepSetupDlg::cellWidgetTimeCtrlExValueChanged(int column, QString value)
{
    if (column == 2) {
        if (stepTimeToTenths(value) > SequenceOps::maxStepTenths) {
            emit signalsMessage(QStringLiteral("Over allowable time 60 minute"), InfoFailure);
            value = QStringLiteral("60:0:0");
            if (auto *editor = qobject_cast<TimeCtrlEx *>(commandTableWidget->cellWidget(editedRow(), 2))) {
                const QSignalBlocker quiet(editor);
                editor->setTimeText(value);
            }
        }
        if (syncTime->isChecked()) {
            for (int row = 0; row < commandTableWidget->QTableWidget::rowCount(); ++row) {
                if (row == editedRow())
                    continue;
                setCellText(row, 2, value);
                commandTableWidget->setCellEdited(row, 2, true);
            }
        }
    }
    markChanged();
}

QString StepSetupDlg::saveRefusal() const
{
    return scenesRead.isRead() ? QString() : notReadText();
}

bool StepSetupDlg::rowLeftAsRead(int row) const
{
    return !commandTableWidget->rowEdited(row);
}

QByteArray StepSetupDlg::rowContent(int row)
{
    // Area, sequence, step, scene, time: a field the user did not set goes
    // back as the device holds it (a scene beyond the list, a time past 60
    // minutes), where the opener kept the record.
    QByteArray content = byteList({areaNo, sequenceNo,
                                   TextNumbers::leadingInt(cellText(row, 0)), 0, 0, 0});
    const QByteArray held = heldRecord(row);
    if (held.size() == content.size())
        content.replace(3, 3, held.mid(3));
    const bool fromTexts = held.size() != content.size();
    if (fromTexts || commandTableWidget->cellEdited(row, 1)) {
        const QString scene = cellText(row, 1);
        content[3] = char(scene == QLatin1String("Invalid") ? 0 : TextNumbers::leadingInt(scene));
    }
    if (fromTexts || commandTableWidget->cellEdited(row, 2)) {
        const int tenths = qMin(stepTimeToTenths(cellText(row, 2)), SequenceOps::maxStepTenths);
        content[4] = char(tenths >> 8);
        content[5] = char(tenths & 0xFF);
    }
    return content;
}
