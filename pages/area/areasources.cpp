/*
 * Fills AreaData over the bus for the area page and opens the setup dialog on it, with one source
 * for modules and one for Zigbee gateways. For a module, readAreas has to come first, because
 * readChannels picks its channels out of the channelAreas stored there; the gateway source asks
 * the device for the area's list instead. A failed step ends the read with false, and what was
 * stored until then stays in data. setupDialog lends the dialog pointers into the shown data.
 */
#include "areasources.h"

#include "areasetupframe.h"
#include "channeloperations.h"
#include "channelpage.h"
#include "gatewaylists.h"
#include "gatewayreader.h"
#include "projectrowwriter.h"
#include "sceneoperations.h"
#include "sceneprojectrows.h"

bool ModuleAreaSource::readAreas(AreaPage &page, AreaData &data)
{
    if (!page.readSystemConfiguration(data.channelAreas))
        return false;
    const int count = data.channelAreas.value(0).toInt();
    data.deviceAreas = count;
    QStringList comments;
    QVector<QByteArray> held;
    // A failure is only remembered here: the comments that did arrive still become areas below, so
    // data.areas can be shorter than deviceAreas when false is returned.
    const bool ok = page.readAreaCommentTexts(count, comments, &held);
    SceneProjectRows::Numbered project;
    for (int i = 0; i < comments.size(); ++i) {
        AreaData::Area area{i + 1, comments.at(i), 0, held.value(i)};
        // Entry 0 is the number of areas, so channels start at 1. With the list 2, 1, 2, 1 there
        // are two areas: area 1 gets two channels (1 and 3), area 2 gets one.
        for (int channel = 1; channel < data.channelAreas.size(); ++channel)
            area.channels += data.channelAreas.at(channel).toInt() == area.number ? 1 : 0;
        data.areas << area;
        project.append(qMakePair(area.number, area.comment));
    }
    // An area the DMX controller names (also before a failure) gets a row
    // where the project has none; the app editor's names stay.
    if (page.target().deviceType == SceneOps::dmxType
        && !SceneProjectRows::areas(page.target().subnetId, page.target().deviceId, SceneProjectRows::moduleSceneType)
                .read(project))
        page.report(ProjectRowWriter::failureText(QObject::tr("The project could not be updated!")));
    return ok;
}

// Asks for one comment per channel of the area and gives up at the first that fails; the channels
// appended before it stay in data.channels.
bool ModuleAreaSource::readChannels(AreaPage &page, int area, AreaData &data)
{
    for (int channel = 1; channel < data.channelAreas.size(); ++channel) {
        if (data.channelAreas.at(channel).toInt() != area)
            continue;
        QString comment;
        if (!ChannelComments::read(ChannelOperations::readChannelComment, page.target().subnetId,
                                   page.target().deviceId, channel, comment)
                 .ok()) {
            page.report(QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(channel));
            return false;
        }
        // The last value is the online state, 1 or 0 for a gateway's channel; a module's channels
        // carry -1 instead.
        data.channels << AreaData::Channel{channel, comment, -1};
    }
    return true;
}

std::unique_ptr<AreaSetupFrame> ModuleAreaSource::setupDialog(AreaPage &page, AreaData &shown)
{
    auto dialog = std::make_unique<AreaSetupDlg>(&page);
    // The dialog works on the page's own list through this pointer, so shown has to outlive the
    // dialog.
    dialog->channelAreas = &shown.channelAreas;
    return dialog;
}

BusReply readGatewayAreaChannels(int subnet, int device, int area, QStringList &channels)
{
    // Emptied before the call, so a failed read leaves no channels of another area behind.
    channels.clear();
    const BusReply reply = callDevice(SceneOps::readAreaChannelConfig, subnet, device, QByteArray(1, char(area)));
    if (reply.ok()) {
        // Byte 1 is the count and the numbers follow from byte 2: a count of 3 takes bytes 2, 3
        // and 4.
        for (int i = 0; i < reply.byte(1); ++i)
            channels << QString::number(reply.byte(2 + i));
    }
    return reply;
}

bool ZigbeeAreaSource::readAreas(AreaPage &page, AreaData &data)
{
    const DevicePage::Target &gateway = page.target();
    ZigbeeGatewayReader reader(
        GatewayInfo{gateway.subnetId, gateway.deviceId, gateway.deviceType, gateway.firmwareVersion},
        [&page](const QString &message) { page.report(message); });
    if (!reader.fillChannelCategories())
        return false;

    data.channelList.clear();
    const BusReply channels = page.call(SceneOps::readChannelConfig);
    if (!page.check(channels, SceneOps::readChannelConfig))
        return false;
    // Byte 0 is the count, so a count of 2 takes bytes 1 and 2.
    for (int i = 0; i < channels.byte(0); ++i)
        data.channelList << QString::number(channels.byte(1 + i));

    // [limit of areas, areas k, channel count of areas 1..k]
    const BusReply config = page.call(SceneOps::readAreaChannelCounts);
    if (!page.check(config, SceneOps::readAreaChannelCounts))
        return false;
    data.maxAreaCount = config.byte(0);
    data.deviceAreas = config.byte(1);
    QStringList comments;
    QVector<QByteArray> held;
    const bool ok = page.readAreaCommentTexts(data.deviceAreas, comments, &held);
    // The channel counts start at byte 2, which puts the count of area 3 (i = 2) at byte 4.
    for (int i = 0; i < comments.size(); ++i)
        data.areas << AreaData::Area{i + 1, comments.at(i), config.byte(2 + i), held.value(i)};
    return ok;
}

bool ZigbeeAreaSource::readChannels(AreaPage &page, int area, AreaData &data)
{
    const BusReply reply =
        readGatewayAreaChannels(page.target().subnetId, page.target().deviceId, area, data.areaChannels);
    if (!page.check(reply, SceneOps::readAreaChannelConfig))
        return false;
    const BusAddress gateway{page.target().subnetId, page.target().deviceId};
    for (const QString &entry : qAsConst(data.areaChannels)) {
        // Declared inside the loop, so a channel never inherits the name or online state of the
        // one before it.
        quint8 online = 0;
        QString name;
        findZigbeeChannelDevice(gateway, entry.toInt() & 0xFF, online, name);
        data.channels << AreaData::Channel{entry.toInt(), name, online ? 1 : 0};
    }
    return true;
}

std::unique_ptr<AreaSetupFrame> ZigbeeAreaSource::setupDialog(AreaPage &page, AreaData &shown)
{
    auto dialog = std::make_unique<ZigbeeAreaSetupDlg>(&page);
    dialog->channelList = &shown.channelList;
    dialog->areaChannels = &shown.areaChannels;
    // areaChannels means nothing without the area it was read for. With no areas the number is 0,
    // the dialog's value for an unknown area; otherwise areaRow must be a valid row of
    // shown.areas.
    dialog->areaChannelsArea = shown.areas.isEmpty() ? 0 : shown.areas.at(shown.areaRow).number;
    dialog->maxAreaCount = shown.maxAreaCount;
    return dialog;
}
