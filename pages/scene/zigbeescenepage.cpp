/*
 * Reads a Zigbee gateway's areas, scenes and channel entries into the scene page and opens the
 * setup dialog on them. The device lists are made ready during the area read, because the channel
 * rows later look up names and online marks in them. Each channel row travels as seven strings,
 * five to show and two that carry the online mark and the raw entry. postChannelRow turns those
 * last two into an icon and item data, from which the setup dialog later builds its saves.
 */
#include "zigbeescenepage.h"

#include "colourconversions.h"

#include "bytelist.h"
#include "channeloperations.h"
#include "channelpage.h"
#include "commentdialogs.h"
#include "gatewaylists.h"
#include "gatewayreader.h"
#include "sceneoperations.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "zigbeescenesetupdlg.h"

#include <QIcon>

SceneTemplate2::SceneTemplate2(QWidget *parent)
    : ScenePage("SceneTemplate2", false,
                tr("Channels Of Current Scene (Each Channel Supports Up To %1 Scenes.)").arg(SceneOps::zigbeeSceneCount),
                {{tr("Channel NO."), 120}, {tr("Comment"), 200}, {tr("Type"), 100}, {tr("Action"), 100},
                 {tr("State"), 0}},
                parent)
{
}

void SceneTemplate2::beforeRead()
{
    sceneCount = SceneOps::zigbeeSceneCount;
}

bool SceneTemplate2::readAreas()
{
    const GatewayInfo gateway{target().subnetId, target().deviceId, target().deviceType, target().firmwareVersion};
    // The reader's failure texts are worded in this page's own context.
    ZigbeeGatewayReader reader(gateway, [this](const QString &message) { report(tr(qPrintable(message))); });
    // Done before the areas, because readChannelRows takes each channel's device name and online
    // state from these lists.
    if (!reader.fillChannelCategories())
        return false;
    const BusReply config = call(SceneOps::readAreaConfig);
    if (!check(config, SceneOps::readAreaConfig))
        return false;
    // Byte 1 of the configuration reply is the number of areas whose comments are read.
    return readAreaComments(config.byte(1), in.area);
}

bool SceneTemplate2::readSceneRow(int scene, QStringList &cells, QByteArray &heldComment)
{
    const BusReply comment = call(SceneOps::readSceneComment, byteList({char(in.area), char(scene)}));
    if (!comment.ok())
        return false;
    cells << ChannelComments::decode(comment.content());
    heldComment = CommentDialog::heldComment(comment.content());
    return true;
}

QStringList SceneTemplate2::entryTexts(const QByteArray &entry)
{
    // Bytes past the end of a short entry read as 0, so an empty entry shows as On Off, Disable,
    // Off.
    const auto byte = [&entry](int i) { return i < entry.size() ? int(uchar(entry.at(i))) : 0; };
    const int level = byte(2);
    QString kind;
    QString state;
    switch (byte(0)) {
    case 1:
        kind = tr("Dimmer");
        // The setup dialog parses the state texts back into bytes, so their wording here has to
        // match what saveContent scans there.
        state = QStringLiteral("%1(Intensity %)").arg(level);
        break;
    case 2:
        kind = tr("HSL");
        state = QStringLiteral("Level:%1%;Hue:%2;Saturation:%3;").arg(level).arg(byte(3)).arg(byte(4));
        break;
    case 3:
        kind = tr("Cool Warm");
        // The colour temperature comes as a step in byte 5 and is shown in kelvin; hue and
        // saturation are ignored for this kind.
        state = sceneTemperatureText(level, kelvinFromStep(byte(5)));
        break;
    default:
        kind = tr("On Off");
        state = level != 0 ? tr("On") : tr("Off");
        break;
    }
    return {kind, byte(1) == 1 ? tr("Enable") : tr("Disable"), state};
}

bool SceneTemplate2::readChannelRows(QVector<QStringList> &rows)
{
    const BusReply config = call(SceneOps::readAreaChannelConfig, QByteArray(1, char(in.area)));
    if (!check(config, SceneOps::readAreaChannelConfig))
        return false;
    const GatewayInfo gateway{target().subnetId, target().deviceId, target().deviceType, target().firmwareVersion};
    // Byte 1 is the number of channels and their numbers follow from byte 2: a count of 3 means
    // channels in bytes 2, 3 and 4.
    const int count = config.byte(1);
    for (int i = 0; i < count; ++i) {
        const int channel = config.byte(2 + i);
        // Offline and unnamed unless the lookup below fills them in.
        quint8 online = 0;
        QString name;
        findZigbeeChannelDevice(busAddressOf(gateway), channel, online, name);
        QByteArray request = byteList({char(channel), char(in.sceneNo)});
        // The older gateway before 1.3 takes no area number here.
        if (gateway.hasFirmware(1.3f))
            request.append(char(in.area));
        // Numbered with the channel, so a failure reported by check is tied to the channel that
        // did not answer.
        const BusOperation operation = SceneOps::readChannelSceneConfig.numbered(channel);
        const BusReply entry = call(operation, request);
        if (!check(entry, operation))
            return false;
        QStringList cells{QString::number(channel), name};
        cells << entryTexts(entry.content()) << (online ? QStringLiteral("1") : QStringLiteral("0"));
        // The entry as the gateway holds it, keyed as the scene setup saves
        // it: what the user leaves alone goes back as these bytes.
        const QByteArray held = byteList({char(channel), char(in.area), char(in.sceneNo)}) + entry.content().mid(1, 5);
        // Kept as hex because the row is a list of strings. Channel 3, area 1, scene 2, enabled at
        // level 60 gives 030102013c000000, the eight bytes the setup dialog expects.
        cells << QString::fromLatin1(held.toHex());
        postChannelRow(cells);
        rows << cells;
    }
    return true;
}

void SceneTemplate2::postChannelRow(const QStringList &cells)
{
    // The table is touched only inside the GUI call, and the cells are captured by value because
    // the caller's list may be gone by then.
    gui([this, cells] {
        appendRow(channelTable, cells.mid(0, 5));
        // The row just appended is the last one, so the icon and the record land on it as long as
        // both steps stay in the same call.
        const int row = channelTable->QTableWidget::rowCount() - 1;
        if (QTableWidgetItem *item = channelTable->QTableWidget::item(row, 0)) {
            item->setIcon(QIcon(cells.value(5) == QLatin1String("1") ? QStringLiteral(":/myImages/icons/green.ico")
                                                                      : QStringLiteral(":/myImages/icons/red.ico")));
            // Stored on the item of column 0, where the setup dialog also refreshes it after a
            // successful save.
            item->setData(TableDialogFrame::heldRecordRole, QByteArray::fromHex(cells.value(6).toLatin1()));
        }
    });
}

void SceneTemplate2::pushButtonSceneSetup_clicked()
{
    if (!channelChosen()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    ZigbeeSceneSetupDlg dialog(this);
    handDeviceTo(dialog);
    dialog.srcTable = channelTable;
    dialog.currentAreaText = areaText();
    dialog.areaNo = areaNumber();
    const int scene = cellText(sceneTable, currentSceneRow, 0).toInt();
    // The label joins number and comment: scene 3 named Evening reads 3-Evening. The number itself
    // goes separately into sceneNo, which the save uses.
    dialog.currentSceneText = QStringLiteral("%1-%2").arg(scene).arg(cellText(sceneTable, currentSceneRow, 1));
    dialog.sceneNo = scene;
    dialog.initDevice();
    UserPrompt::exec(dialog);
}
