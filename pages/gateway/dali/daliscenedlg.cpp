/*
 * Reads the channel information of one DALI address, works out from it which of the five stacked
 * sub-pages fits, and leaves the reading, saving and test sending of the scenes to that sub-page.
 * A read job stores its choice in chosen, and later save and send jobs go to that same sub-page,
 * while shown follows on the GUI thread through a queued call. What a save or send writes is taken
 * from the widgets in captureInputs, so a capture has to come before its job writes.
 */
#include "daliscenedlg.h"

#include "broadcastsocket.h"
#include "dalicolourscenes.h"
#include "dalilevelscenes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace {

// These are indexes into sceneTemplate, so their values must match the order in which the
// constructor creates the sub-pages.
constexpr int levels = 0;
constexpr int temperatures = 1;
constexpr int levelsWithComments = 2;
constexpr int temperaturesWithComments = 3;
constexpr int colours = 4;

} // namespace

// A job still running ends before this page's values go: its reads and
// saves call into them.
DaliSceneDlg::~DaliSceneDlg()
{
    threadStop();
}

DaliSceneDlg::DaliSceneDlg(QWidget *parent)
    : DaliAddressPage("DaliSceneDlg", tr("Scene Information"), parent)
{
    sceneTemplate = {new DaliSceneTemplate0(this, information), new DaliSceneTemplate1(this, information),
                     new DaliSceneTemplate2(this, information), new DaliSceneTemplate3(this, information),
                     new DaliSceneTemplate4(this, information)};
    for (DaliSceneSubPage *sub : sceneTemplate) {
        // The five sub-pages share one grid cell, so one must be visible at a time; show keeps to
        // that later on.
        informationGrid->addWidget(sub, 1, 0);
        sub->setVisible(sub == sceneTemplate[levels]);
        connect(sub, &DaliSceneSubPage::onSend, this, &DaliSceneDlg::pushButtonSend_clicked);
    }
    finishLayout(2);
    // The sub-pages' ticks and texts; their sliders follow the ticks.
    QVector<QWidget *> editors;
    for (DaliSceneSubPage *sub : sceneTemplate) {
        for (QCheckBox *box : sub->findChildren<QCheckBox *>())
            editors << box;
        for (QLineEdit *edit : sub->findChildren<QLineEdit *>())
            editors << edit;
        editors << sub->pickers();
    }
    keepValuesUntilRead(editors);
    addJob(SendJob, [this] { send(jobAddress()); });
    connect(this, &MyDialog::dlgChanged, this, &DaliSceneDlg::setDlgChanged);
}

// A 7080 without channel information gets the plain levels whatever the kind is. An RGBW channel
// gets sub-page 4 only where the firmware has colour scenes, and otherwise falls back to levels
// with comments, sub-page 2.
int DaliSceneDlg::subPageFor(int deviceType, float version, int channelKind)
{
    const Dali::Caps caps = Dali::caps(deviceType, version);
    if (deviceType == 7080)
        return caps.channelInformation && channelKind == Dali::kindColourTemperature ? temperatures : levels;
    if (deviceType != 7081 && !caps.roomController)
        return levels;
    if (channelKind == Dali::kindColourTemperature)
        return temperaturesWithComments;
    return channelKind == Dali::kindRgbw && caps.colourScenes ? colours : levelsWithComments;
}

void DaliSceneDlg::show(int index)
{
    shown = index;
    for (int i = 0; i < int(sceneTemplate.size()); ++i)
        sceneTemplate[size_t(i)]->setVisible(i == index);
}

void DaliSceneDlg::setDlgChanged()
{
    show(subPageFor(deviceType, firmwareVersion, channelKind));
}

void DaliSceneDlg::clearValues()
{
    // The kind has to be reset before subPageFor runs below, or the sub-page of the previous
    // channel would be picked again.
    channelKind = 0;
    for (DaliSceneSubPage *sub : sceneTemplate)
        sub->clearScenes();
    // The sub-page of a channel not read yet: none of the last address's
    // stays up when this read fails.
    chosen = subPageFor(deviceType, firmwareVersion, channelKind);
    show(chosen);
}

void DaliSceneDlg::captureInputs(int job)
{
    DaliAddressPage::captureInputs(job);
    // The capture goes by chosen, not shown, because saveValues and send write through chosen.
    // Capturing from another sub-page would leave the job with values that were not taken for it.
    if (job == SaveJob || job == SendJob)
        sceneTemplate[size_t(chosen)]->captureSave();
}

bool DaliSceneDlg::readValues(int address)
{
    const DevicePage::Target &device = target();
    const Dali::Caps caps = jobCaps();
    int kind = 0;
    QByteArray information;
    // Devices outside this condition are not asked for their kind; they go on with kind 0 and an
    // empty information array.
    const bool queried = caps.channelInformation && (device.deviceType == 7080 || device.deviceType == 7081
                                                     || caps.roomController);
    if (queried) {
        BusOperation operation = Dali::Ops::readChannelInformation;
        operation.name = QStringLiteral("Get Scene");
        const BusReply reply = call(operation, QByteArray(1, char(address)));
        if (!check(reply, operation))
            return false;
        information = reply.content();
        kind = Dali::Records::infoKind.decode(information).toInt();
    }
    channelKind = kind;
    chosen = subPageFor(device.deviceType, device.firmwareVersion, kind);
    // The sub-page follows the channel just read.
    const int index = chosen;
    // This runs in a job, so the widgets are switched by a queued call on the GUI thread. The
    // lambda carries its own copy of the index and does not read chosen later, when another job
    // may have changed it.
    QMetaObject::invokeMethod(this, [this, index] { show(index); }, Qt::QueuedConnection);
    DaliSceneSubPage *sub = sceneTemplate[size_t(chosen)];
    // Only the colour temperature and RGBW sub-pages need the information record, and only when it
    // was queried. If prepareRead refuses the record, the scenes are not read and the whole read
    // counts as failed.
    const bool prepared = !queried
        || !(chosen == temperatures || chosen == temperaturesWithComments || chosen == colours)
        || sub->prepareRead(information);
    if (prepared && sub->readScenes(address))
        return true;
    report(QStringLiteral("Failed To Get Scene!"));
    return false;
}

void DaliSceneDlg::saveValues(int address)
{
    if (sceneTemplate[size_t(chosen)]->saveScenes(address))
        report(QStringLiteral("Success!"), InfoSuccess);
    else
        report(QStringLiteral("Failed To Save Scene!"));
}

void DaliSceneDlg::pushButtonSend_clicked()
{
    requestSaveOfRead(shownAddress() > 0, SendJob);
}

void DaliSceneDlg::send(int address)
{
    // The base saveChannelScene just returns false, so without this return a send on a level
    // sub-page would be reported as a failed save.
    if (chosen != temperatures && chosen != temperaturesWithComments && chosen != colours)
        return;
    if (sceneTemplate[size_t(chosen)]->saveChannelScene(address))
        report(QStringLiteral("Success!"), InfoSuccess);
    else
        report(QStringLiteral("Failed To Save Channel Scene!"));
}
