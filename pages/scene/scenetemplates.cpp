/*
 * Runs the scene page of the relay and dimmer modules and of the DMX controller, with one flag
 * choosing between On/Off and level display. A read works on job copies: captureInputs takes them,
 * the read overrides fill the channel-to-area list and the project rows, and run hands the list
 * back to the page. Channel rows depend on that list, since it decides which channels belong to
 * the chosen area. The DMX controller also has its areas and scenes inserted into the project
 * after the read. The two button slots open dialogs that receive the page's device and last read
 * state before they start.
 */
#include "scenetemplates.h"

#include "bytelist.h"
#include "channeloperations.h"
#include "channelpage.h"
#include "commentdialogs.h"
#include "colourconversions.h"
#include "projectrowwriter.h"
#include "queryhelpers.h"
#include "sceneoperations.h"
#include "sceneresumedlg.h"
#include "scenesetupdlg.h"
#include "settings.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QPushButton>

#include <memory>

int SceneOps::moduleSceneCount(int deviceType)
{
    // Two scenes per channel, held between 0 and 24: a 6-channel type gives 12, a 12-channel type
    // 24, and a 48-channel type would give 96 but stays at 24.
    const int channels = queryInt(QStringLiteral("select channel from tbl_channel where type=?"),
                                  QStringLiteral("channel"), {deviceType});
    return qBound(0, channels * 2, 24);
}

namespace {

const QStringList moduleHelp{
    QObject::tr("Scene Resume:"),
    QObject::tr("The scene a dimmer or relay module runs in each area when power returns after a failure; "
                "important for dimmers."),
    QObject::tr("Press Scene Resume and choose the scene before power off, or a specific scene number."),
    QObject::tr("Scene 0 turns all lights of the area off: advised in residential, not in commercial projects."),
    QObject::tr("Scene Setting:"),
    QObject::tr("Choose the area, type the range From..To and press Confirm."),
    QObject::tr("Press Scene Setup to edit the output brightness and the running (fade) time in minutes and "
                "seconds; press Comment to name the scenes."),
    QObject::tr("Areas and scenes let one command control many channels. Every area has scene 0, pre-programmed "
                "as scene off with all channels at 0%, which cannot be modified.")};

} // namespace

ModuleScenePage::ModuleScenePage(const char *className, bool isDimmer, QWidget *parent)
    : ScenePage(className, true, tr("Channels Of Current Scene"),
                {{tr("Channel NO."), 150}, {tr("Comment"), 250}, {isDimmer ? tr("Intensity%") : tr("On/Off Status"), 0}},
                parent)
    , dimmer(isDimmer)
{
    setHelp(moduleHelp);
    connect(resumeButton, &QPushButton::clicked, this, &ModuleScenePage::pushButtonSceneResume_clicked);
}

SceneTemplate0::SceneTemplate0(QWidget *parent)
    : ModuleScenePage("SceneTemplate0", false, parent)
{
}

SceneTemplate1::SceneTemplate1(QWidget *parent)
    : ModuleScenePage("SceneTemplate1", true, parent)
{
}

void ModuleScenePage::clearPage()
{
    // The area list and the 0-255 flag belong to the device that was read, so both go back to
    // their defaults with the page; beforeRead sets the flag again only for the DMX controller.
    ScenePage::clearPage();
    areaList.clear();
    levelIn255 = false;
}

void ModuleScenePage::beforeRead()
{
    const bool dmx = dimmer && deviceType == SceneOps::dmxType;
    sceneCount = dmx ? SceneOps::dmxSceneCount : SceneOps::moduleSceneCount(deviceType);
    if (dmx) {
        QString setting;
        readIniSetting(QStringLiteral("kez_name"), QStringLiteral("intenstiy_change_to_255"), setting);
        // A setting that is not a number counts as off, because toInt then gives 0.
        levelIn255 = setting.toInt() != 0;
    }
}

void ModuleScenePage::captureInputs(int job)
{
    ScenePage::captureInputs(job);
    jobAreas = areaList;
    jobLevelIn255 = levelIn255;
    // Emptied for every job, because run inserts whatever these lists hold: rows left from an
    // earlier job could otherwise be written under another area or device.
    projectAreas.clear();
    projectScenes.clear();
}

void ModuleScenePage::run()
{
    // The base run has to come first: the read overrides fill jobAreas, projectAreas and
    // projectScenes, and everything below uses them.
    ScenePage::run();
    const QStringList areas = jobAreas;
    // The lambda carries its own copy of the list, so the page's areaList is set on the GUI side
    // without touching the job's member.
    gui([this, areas] { areaList = areas; });
    // The DMX controller's areas and scenes the job read get rows where the
    // project has none, in one transaction; the app editor's names stay.
    if (!dimmer || target().deviceType != SceneOps::dmxType)
        return;
    const int type = SceneProjectRows::moduleSceneType;
    const SceneProjectRows areaRows = SceneProjectRows::areas(target().subnetId, target().deviceId, type);
    const SceneProjectRows sceneRows =
        SceneProjectRows::scenesOfArea(target().subnetId, target().deviceId, in.area, type);
    // Areas go in before scenes, and the scenes are not tried when the areas fail, because &&
    // stops at the first false.
    if (!ProjectRowWriter::write(
            [&] { return areaRows.insertMissing(projectAreas) && sceneRows.insertMissing(projectScenes); }))
        report(ProjectRowWriter::failureText(tr("The project could not be updated!")));
}

bool ModuleScenePage::readAreas()
{
    // Entry 0 of jobAreas is the area count and is needed for the comment read below, so nothing
    // else is asked when the configuration does not come.
    if (!readSystemConfiguration(jobAreas))
        return false;
    QStringList comments;
    const bool ok = readAreaComments(jobAreas.value(0).toInt(), in.area, &comments);
    // Comments come in area order from area 1, so index 0 becomes number 1. They are taken over
    // before the result is returned, so those that arrived count even when the read as a whole
    // failed.
    for (int i = 0; i < comments.size(); ++i)
        projectAreas.append(qMakePair(i + 1, comments.at(i)));
    return ok;
}

bool ModuleScenePage::checkChannels()
{
    if (hasAreaChannels(jobAreas))
        return true;
    report(QStringLiteral("There is no channels existing in the current area."));
    return false;
}

bool ModuleScenePage::readSceneRow(int scene, QStringList &cells, QByteArray &heldComment)
{
    // Both requests are keyed by area and then scene. The comment is asked first, and if either
    // reply fails the row is given up before a cell is added.
    const QByteArray key = byteList({char(in.area), char(scene)});
    const BusReply comment = call(SceneOps::readSceneComment, key);
    if (!comment.ok())
        return false;
    const BusReply status = call(SceneOps::readSceneStatus, key);
    if (!status.ok())
        return false;
    // The running time is two bytes, high byte first: 1 and 44 give 256 + 44 = 300 seconds.
    const int seconds = status.byte(0) << 8 | status.byte(1);
    cells << ChannelComments::decode(comment.content())
          << SceneSetupDlg::runningTimeText(seconds);
    heldComment = CommentDialog::heldComment(comment.content());
    return true;
}

void ModuleScenePage::scenesRead(const QVector<QPair<int, QString>> &scenes)
{
    projectScenes = scenes;
}

QString ModuleScenePage::valueText(int value) const
{
    if (!dimmer)
        return value != 0 ? tr("On") : tr("Off");
    // The device keeps percent; only the shown text is scaled to 0-255. The job's copy of the flag
    // is used, so one read shows all its rows on the same scale.
    if (jobLevelIn255)
        value = int(roundValue(percentToValue(value, 0, 255), 0));
    return QString::number(value);
}

bool ModuleScenePage::readChannelRows(QVector<QStringList> &rows)
{
    // The values reach the area's last channel.
    int highest = 0;
    // Finds the last channel of the chosen area. With areas 1, 2, 1, 2 for channels 1 to 4 and
    // area 1 chosen, highest ends at 3; the loop starts at 1 because entry 0 is the count.
    for (int channel = 1; channel < jobAreas.size(); ++channel)
        highest = jobAreas.at(channel).toInt() == in.area ? channel : highest;
    const BusOperation read = SceneOps::sceneValuesRead(in.sceneNo, highest);
    const BusReply status = call(read, byteList({char(in.area), char(in.sceneNo)}));
    if (!status.ok()) {
        // A cancelled read ends without a message; other failures are reported.
        if (status.state() != BusReply::Cancelled)
            report(status.message(read));
        return false;
    }
    // The first two bytes are the running time that readSceneRow shows. Without them channel k
    // stands at k - 1.
    const QByteArray values = status.content().mid(2);
    const QString area = QString::number(in.area);
    for (int channel = 1; channel < jobAreas.size(); ++channel) {
        if (jobAreas.at(channel).toInt() != in.area)
            continue;
        QString comment;
        if (!ChannelComments::read(ChannelOperations::readChannelComment, target().subnetId, target().deviceId,
                                   channel, comment)
                 .ok()) {
            // One missing comment ends the whole read, although rows posted before it are already
            // in the table.
            report(QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(channel));
            return false;
        }
        QStringList cells{QString::number(channel), comment};
        // The index relies on the reply reaching the highest channel found above. The cast to
        // uchar keeps a byte above 127 from turning negative.
        cells << valueText(uchar(values.at(channel - 1)));
        // Posted row by row, so the table fills while the comments of later channels are still
        // being read.
        postChannelRow(cells);
        rows << cells;
    }
    return true;
}

void ModuleScenePage::pushButtonSceneResume_clicked()
{
    if (areaCombo->count() == 0) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    SceneResumeDlg dialog(this);
    // The device, the area count and the scene count must be in place before initDevice, which
    // sets the dialog up from them.
    handDeviceTo(dialog);
    // The areas the read listed, not a label's text.
    dialog.totalAreasText = QString::number(areaCombo->count());
    dialog.sceneCount = sceneCount;
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

void ModuleScenePage::pushButtonSceneSetup_clicked()
{
    if (!channelChosen()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    // The class is picked at run time, so the dialog lives behind a base pointer, which destroys
    // it when the slot returns after exec.
    std::unique_ptr<SceneSetupDlg> opened;
    if (dimmer)
        opened = std::make_unique<SceneDimmerSetupDlg>(this);
    else
        opened = std::make_unique<SceneSetupDlg>(this);
    SceneSetupDlg &dialog = *opened;
    handDeviceTo(dialog);
    // The dialog gets the page's own tables, not copies, so a save can put its values straight
    // into them; the edit rows tell it which scene and channel the page has selected.
    dialog.pageSceneTable = sceneTable;
    dialog.pageChannelTable = channelTable;
    dialog.currentAreaText = areaText();
    dialog.areaNo = areaNumber();
    dialog.sceneEditRow = currentSceneRow;
    dialog.channelEditRow = currentChannelRow;
    dialog.levelIn255 = levelIn255;
    dialog.initDevice();
    UserPrompt::exec(dialog);
}
