// Showing a stored command: the raw numbers of a row are looked up in the
// project tables and the matching equipment is selected in the lists. Each
// selection runs the list's own change handling at once, so the lists below
// it are filled before the next step reads them. A row the project does not
// describe ends the loading quietly with the lists concerned cleared.
#include "easycommandctrl.h"

#include "colourconversions.h"
#include "commandtexts.h"
#include "easycommandtimectrl.h"
#include "queryhelpers.h"
#include "scrollbar.h"
#include "threadwidgets.h"
#include "universalswitchkeys.h"
#include "usermark.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Texts of this length or longer have no terminating NUL inside the field.
QString commandNumberText(const EasyCommand &command)
{
    return QString::fromUtf8(command.commandNo, int(qstrnlen(command.commandNo, sizeof command.commandNo)));
}

} // namespace

void EasyCommandCtrl::slotInitEasyCommand(EasyCommand command)
{
    // Loaded, the control shows the row's command: untouched.
    UserMark::clear(this);
    panelRawKept = false;
    loaded = command;
    commandLoaded = true;
    comboBoxCommandNo->setCurrentIndex(-1);
    comboBoxCommandType->setCurrentIndex(-1);
    for (int kind = SceneSwitch; kind < NoKind; ++kind) {
        for (QWidget *widget : groupWidgets(Kind(kind)))
            widget->hide();
    }

    const int number = comboBoxCommandNo->findText(commandNumberText(command), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (number < 0)
        return;
    comboBoxCommandNo->setCurrentIndex(number);

    QString name;
    const int policy = commandPolicy == 2 || commandPolicy == 3 ? commandPolicy : 1;
    queryString(QStringLiteral("select item from tbl_fnt_type where policy=? and value=?"), QStringLiteral("item"),
                name, {policy, exchangeStoredSceneType(policy, deviceType, command.type)});
    const int type = comboBoxCommandType->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (name.isEmpty() || type < 0)
        return;
    comboBoxCommandType->setCurrentIndex(type);

    switch (kindOfText(comboBoxCommandType->currentText())) {
    case SceneSwitch: loadSceneSwitch(command); break;
    case UniversalSwitch: loadUniversalSwitch(command); break;
    case SingleChannelLighting: loadSingleChannelLighting(command); break;
    case CurtainSwitch: loadCurtainSwitch(command); break;
    case PanelControl: loadPanelControl(command); break;
    case SecurityModule: loadSecurityModule(command); break;
    case AudioPlayer: loadAudioPlayer(command); break;
    case HsbRgb: loadHsbRgb(command); break;
    case NoKind: break;
    }
}

void EasyCommandCtrl::loadSceneSwitch(const EasyCommand &command)
{
    const QString sceneSql =
        QStringLiteral("select * from tbl_project_scene where subnet_id=? and device_id=? and scene_no=?");
    const QVariantList scene = {command.subnetId, command.deviceId, command.prm2};
    if (!queryExists(sceneSql, scene)) {
        clearSelection({comboBoxSceneSwitchType, comboBoxSceneArea, comboBoxSceneNo});
        return;
    }
    const int sceneId = queryInt(sceneSql, QStringLiteral("scene_id"), scene);
    const int sceneType = queryInt(sceneSql, QStringLiteral("scene_type"), scene);
    if (!selectValue(comboBoxSceneSwitchType, sceneType))
        return;
    if (sceneType == 1 || sceneType == 2) {
        const QString areaSql = QStringLiteral(
            "select * from tbl_project_area where subnet_id=? and device_id=? and area_no=? and scene_type=?");
        const QVariantList area = {command.subnetId, command.deviceId, command.prm1, sceneType};
        if (!queryExists(areaSql, area)) {
            clearSelection({comboBoxSceneArea, comboBoxSceneNo});
            return;
        }
        if (!selectValue(comboBoxSceneArea, queryInt(areaSql, QStringLiteral("area_id"), area)))
            return;
        selectValue(comboBoxSceneNo, sceneId);
    } else if (sceneType == 0) {
        selectValue(comboBoxSceneNo, sceneId);
    }
}

void EasyCommandCtrl::loadUniversalSwitch(const EasyCommand &command)
{
    // The switch number tells how the switch is found: fixed keys by their
    // code range, flags and messages (200 to 240) by their own number.
    const int code = command.prm1;
    const QString byType =
        QStringLiteral("select * from tbl_project_universal_switch where subnet_id=? and device_id=? and type=?");
    QString sql;
    QVariantList values = {command.subnetId, command.deviceId};
    int switchType = -1;
    bool typeFromRow = false;
    bool functionFromRow = false;
    const int keyType = universalSwitchKeyType(code);
    if (keyType == 1) {
        sql = QStringLiteral("select * from tbl_project_universal_switch where subnet_id=? and device_id=? and "
                             "(type=? or type=?)");
        values << 1 << 2;
        typeFromRow = true;
    } else if (keyType >= 0) {
        sql = byType;
        values << keyType;
        switchType = keyType;
    } else if (code >= 200 && code <= 240) {
        sql = QStringLiteral(
            "select * from tbl_project_universal_switch where subnet_id=? and device_id=? and universal_switch_no=?");
        values << code;
        typeFromRow = true;
        functionFromRow = true;
    }
    int room = -1;
    int function = code;
    if (!sql.isEmpty() && queryExists(sql, values)) {
        room = queryInt(sql, QStringLiteral("room_id"), values);
        if (typeFromRow)
            switchType = queryInt(sql, QStringLiteral("type"), values);
        if (functionFromRow)
            function = queryInt(sql, QStringLiteral("universal_switch_id"), values);
    } else if (functionFromRow) {
        function = -1;
    }
    if (!selectValue(comboBoxUniversalSwitchType, switchType)) {
        clearSelection({comboBoxUniversalSwitchType, comboBoxUsRoom, comboBoxUsFunction, comboBoxUsSwitchStatus});
        return;
    }
    if (!selectValue(comboBoxUsRoom, room)) {
        clearSelection({comboBoxUsRoom, comboBoxUsFunction, comboBoxUsSwitchStatus});
        return;
    }
    if (!selectValue(comboBoxUsFunction, function)) {
        clearSelection({comboBoxUsFunction, comboBoxUsSwitchStatus});
        return;
    }
    if (!selectValue(comboBoxUsSwitchStatus, command.prm2)) {
        clearSelection({comboBoxUsSwitchStatus});
        return;
    }
    showNumber(lineEditUsSecond, command.prm3);
}

void EasyCommandCtrl::loadSingleChannelLighting(const EasyCommand &command)
{
    struct Search
    {
        QString sql;
        QVariantList values;
        QString idColumn;
        int kind;
    };
    const bool colourTemperature = command.prm1 > 100;
    const int channel8 = colourTemperature ? command.prm1 - 100 : command.prm1;
    const Search searches[] = {
        {QStringLiteral("select * from tbl_project_light where (light_type=? or light_type=?) and subnet_id=? and "
                        "device_id=? and channel=?"),
         {0, 1, command.subnetId, command.deviceId, command.prm1}, QStringLiteral("light_id"), 0},
        {QStringLiteral(
             "select * from tbl_project_light where light_type=? and subnet_id=? and device_id=? and channel=?"),
         {8, command.subnetId, command.deviceId, channel8}, QStringLiteral("light_id"), colourTemperature ? 3 : 2},
        {QStringLiteral("select * from tbl_project_curtain where (curtain_type=? or curtain_type=?) and subnet_id=? "
                        "and device_id=? and switch_no=?"),
         {2, 1, command.subnetId, command.deviceId, command.prm1}, QStringLiteral("curtain_id"), 1},
    };
    int id = -1, room = -1, kind = -1;
    for (const Search &search : searches) {
        if (queryExists(search.sql, search.values)) {
            id = queryInt(search.sql, search.idColumn, search.values);
            room = queryInt(search.sql, QStringLiteral("room_id"), search.values);
            kind = search.kind;
            break;
        }
    }
    if (!selectValue(comboBoxLightRoom, room)) {
        clearSelection({comboBoxLightRoom, comboBoxLightChannel});
        return;
    }
    if (!selectValueAndKind(comboBoxLightChannel, id, kind)) {
        clearSelection({comboBoxLightChannel});
        return;
    }
    // An intensity past the slider's 100 is shown as read until touched.
    scrollBarLightIntensity->showValue(command.prm2);
    const int seconds = command.prm3 * 256 + command.prm4;
    timeCtrlLightRunningTime->setValue(seconds / 60, seconds % 60);
}

void EasyCommandCtrl::loadCurtainSwitch(const EasyCommand &command)
{
    const QString sql = QStringLiteral(
        "select * from tbl_project_curtain where curtain_type=? and subnet_id=? and device_id=? and switch_no=?");
    const QVariantList values = {0, command.subnetId, command.deviceId, command.prm1};
    if (!queryExists(sql, values)) {
        clearSelection({comboBoxCurtainRoom, comboBoxCurtain, comboBoxCurtainSwitchStatus});
        return;
    }
    const int room = queryInt(sql, QStringLiteral("room_id"), values);
    const int curtain = queryInt(sql, QStringLiteral("curtain_id"), values);
    if (!selectValue(comboBoxCurtainRoom, room)) {
        clearSelection({comboBoxCurtainRoom, comboBoxCurtain, comboBoxCurtainSwitchStatus});
        return;
    }
    if (!selectValue(comboBoxCurtain, curtain)) {
        clearSelection({comboBoxCurtain, comboBoxCurtainSwitchStatus});
        return;
    }
    if (!selectValue(comboBoxCurtainSwitchStatus, command.prm2))
        clearSelection({comboBoxCurtainSwitchStatus});
}

void EasyCommandCtrl::loadPanelControl(const EasyCommand &command)
{
    QString sql;
    if (command.prm1 == 46) {
        comboBoxPanelControlType->setCurrentIndex(1);
        sql = QStringLiteral("select * from tbl_project_air_conditioner where subnet_id=? and device_id=? and "
                             "channel=? and air_conditioner_no>1");
    } else if (command.prm1 == 45) {
        comboBoxPanelControlType->setCurrentIndex(0);
        sql = QStringLiteral("select * from tbl_project_air_conditioner where subnet_id=? and device_id=? and "
                             "channel=? and air_conditioner_no<=1");
    } else {
        clearSelection({comboBoxPanelControlType, comboBoxPanelRoom, comboBoxPanelAcNo, comboBoxPanelFunction});
        return;
    }
    const QVariantList values = {command.subnetId, command.deviceId, command.prm2};
    if (!queryExists(sql, values)) {
        clearSelection({comboBoxPanelRoom, comboBoxPanelAcNo, comboBoxPanelFunction});
        return;
    }
    const int room = queryInt(sql, QStringLiteral("room_id"), values);
    const int unit = queryInt(sql, QStringLiteral("air_conditioner_no"), values);
    if (!selectValue(comboBoxPanelRoom, room)) {
        clearSelection({comboBoxPanelRoom, comboBoxPanelAcNo, comboBoxPanelFunction});
        return;
    }
    if (!selectValue(comboBoxPanelAcNo, unit)) {
        clearSelection({comboBoxPanelAcNo, comboBoxPanelFunction});
        return;
    }
    if (!selectValue(comboBoxPanelFunction, command.prm3)) {
        clearSelection({comboBoxPanelFunction});
        // Built again unchanged, the command keeps what the list cannot show.
        panelRawKept = true;
        panelRawPrm1 = command.prm1;
        panelRawPrm3 = command.prm3;
        panelRawPrm4 = command.prm4;
        return;
    }
    if (command.prm3 >= 3 && command.prm3 <= 6) {
        if (!selectValue(comboBoxPanelPrm4, command.prm4))
            clearSelection({comboBoxPanelPrm4});
    } else if (command.prm3 == 9 || command.prm3 == 10) {
        lineEditPanelPrm4->setText(QString::number(command.prm4));
    }
}

void EasyCommandCtrl::loadSecurityModule(const EasyCommand &command)
{
    const QString sql =
        QStringLiteral("select * from tbl_project_security_easy_command where subnet_id=? and device_id=?");
    const QVariantList values = {command.subnetId, command.deviceId};
    if (!queryExists(sql, values) ||
        !selectValue(comboBoxSecurityName, queryInt(sql, QStringLiteral("security_id"), values))) {
        clearSelection({comboBoxSecurityName, comboBoxSecurityMode});
        return;
    }
    lineEditSecurityArea->setText(QString::number(command.prm1));
    if (!selectValue(comboBoxSecurityMode, command.prm2))
        clearSelection({comboBoxSecurityMode});
}

void EasyCommandCtrl::loadAudioPlayer(const EasyCommand &command)
{
    const QString sql = QStringLiteral("select * from tbl_project_audio where subnet_id=? and device_id=?");
    const QVariantList values = {command.subnetId, command.deviceId};
    if (!queryExists(sql, values) ||
        !selectValue(comboBoxAudioRoom, queryInt(sql, QStringLiteral("room_id"), values))) {
        clearSelection({comboBoxAudioRoom, comboBoxAudioFunction});
        return;
    }
    if (!selectValue(comboBoxAudioFunction, command.prm1)) {
        clearSelection({comboBoxAudioFunction});
        return;
    }
    auto select = [](QComboBox *box, int value) {
        if (selectValue(box, value))
            return true;
        clearSelection({box});
        return false;
    };
    const int p2 = command.prm2, p3 = command.prm3, p4 = command.prm4;
    const int wide = p3 * 256 + p4;
    switch (command.prm1) {
    case 1:
    case 4:
        if (select(comboBoxAudioType, p2))
            lineEditAudioPrm3->setText(QString::number(p3));
        break;
    case 2:
        select(comboBoxAudioType, p2);
        break;
    case 3:
        // A track is stored as is by general devices, as seconds of a
        // minute count (16 bits) by the others: more minutes than the field
        // takes, or seconds past a whole minute, are kept as read.
        if (select(comboBoxAudioType, p2) && (p2 == 3 || p2 == 6)) {
            if (commandPolicy <= 1)
                showNumber(lineEditAudioPrm3, p3);
            else
                showSeconds(lineEditAudioPrm3, wide);
        }
        break;
    case 5:
        if (!select(comboBoxAudioType, p2))
            break;
        if (p2 == 1) {
            if (select(comboBoxAudioPrm3, p3) &&
                (p3 == 3 || p3 == 4 || p3 == 13 || p3 == 14 || p3 == 23 || p3 == 24 || p3 == 33 || p3 == 34))
                select(comboBoxAudioPrm4, p4);
        } else if (p2 == 2 || p2 == 3) {
            select(comboBoxAudioPrm3, p3);
        }
        break;
    case 6:
        lineEditAudioType->setText(QString::number(p2));
        showNumber(lineEditAudioPrm3, wide);
        break;
    default:
        break;
    }
}

void EasyCommandCtrl::loadHsbRgb(const EasyCommand &command)
{
    int room = -1, id = -1, kind = -1;
    for (const QString &column : {QStringLiteral("channel"), QStringLiteral("us_id")}) {
        const QString sql = QStringLiteral(
                                "select * from tbl_project_light where light_type=? and subnet_id=? and device_id=? and %1=?")
                                .arg(column);
        const QVariantList values = {6, command.subnetId, command.deviceId, command.prm1};
        if (queryExists(sql, values)) {
            room = queryInt(sql, QStringLiteral("room_id"), values);
            id = queryInt(sql, QStringLiteral("light_id"), values);
            kind = column == QLatin1String("channel") ? 0 : 1;
            break;
        }
    }
    if (!selectValue(comboBoxRgbRoom, room)) {
        clearSelection({comboBoxRgbRoom, comboBoxRgbChannel});
        return;
    }
    if (!selectValueAndKind(comboBoxRgbChannel, id, kind)) {
        clearSelection({comboBoxRgbChannel});
        return;
    }
    if (kind == 1) {
        scrollBarLightIntensity->showValue(command.prm2);
    } else {
        // Brightness in percent is the lower half of the lightness scale.
        uchar r = 0, g = 0, b = 0;
        hsl240ToRgb(command.prm3, 240, command.prm2 * 120.0f / 100, r, g, b);
        QPalette palette = labelRgbColor->palette();
        palette.setColor(QPalette::Window, QColor(r, g, b));
        labelRgbColor->setPalette(palette);
    }
    lineEditRgbTime->setText(QString::number(command.prm4));
}
