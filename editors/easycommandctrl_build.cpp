// The Config button: the choices of the current kind become one command.
// Project equipment is looked up for its subnet, device and parameter
// columns; a choice the command cannot do without is asked for instead.
#include "easycommandctrl.h"

#include "colourconversions.h"
#include "commandtexts.h"
#include "easycommandtimectrl.h"
#include "queryhelpers.h"
#include "scrollbar.h"
#include "textcut.h"
#include "threadwidgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cstring>

namespace {

// A byte field takes the low 8 bits of a number.
quint8 byte(int value)
{
    // Masking also wraps what does not fit: 300 becomes 44 and -1 becomes 255.
    return quint8(value & 0xFF);
}

// One table column and the place its value goes. The pointer aims into the command being built, so
// a list of these is used at once and not kept.
struct Column
{
    const char *name;
    quint8 *field;
    int add; // added to the column's value
};

// Copies the target of the first row of sql and the named columns into
// command; nothing when there is no row.
bool lookUp(const QString &sql, const QVariantList &values, EasyCommand &command,
            std::initializer_list<Column> columns = {})
{
    // Testing for a row first is what leaves the target and parameters already held untouched when
    // the project lacks the item. After that the same statement runs again for each column wanted,
    // so sql has to select all of them.
    if (!queryExists(sql, values))
        return false;
    command.subnetId = byte(queryInt(sql, QStringLiteral("subnet_id"), values));
    command.deviceId = byte(queryInt(sql, QStringLiteral("device_id"), values));
    // The addition comes before the cut to a byte: channel 5 with an add of 100 is stored as 105.
    for (const Column &column : columns)
        *column.field = byte(queryInt(sql, QString::fromLatin1(column.name), values) + column.add);
    return true;
}

} // namespace

void EasyCommandCtrl::pushButtonConfig_clicked()
{
    // An index of -1 means nothing is selected. Number and type are checked before anything is
    // built, so a refusal here sends a message and no command.
    if (comboBoxCommandNo->currentIndex() < 0) {
        emit signalsMessage(tr("please add command no!"));
        return;
    }
    if (comboBoxCommandType->currentIndex() < 0) {
        emit signalsMessage(tr("please add command type!"));
        return;
    }
    // The zero fill gives parameters no builder writes a defined value. It also ends the command
    // number, as at most one byte less than the field is copied into it.
    EasyCommand command;
    std::memset(&command, 0, sizeof command);
    // The field holds 255 bytes of text: a longer number is cut at a
    // character boundary.
    const QByteArray number =
        TextCut::withinUtf8Bytes(comboBoxCommandNo->currentText(), int(sizeof command.commandNo) - 1).toUtf8();
    std::memcpy(command.commandNo, number.constData(), size_t(number.size()));

    // The type table is read for policies 1, 2 and 3; any other commandPolicy uses the rows of
    // policy 1.
    const int policy = commandPolicy == 2 || commandPolicy == 3 ? commandPolicy : 1;
    const QString kindText = comboBoxCommandType->currentText();
    const int type = queryInt(QStringLiteral("select value from tbl_fnt_type where policy=? and item=?"),
                              QStringLiteral("value"), {policy, kindText});
    // The exchange gets commandPolicy as it is, not the folded policy of the query. It has to run
    // before the comparison with the loaded command, because that compares the final type byte.
    command.type = byte(exchangeStoredSceneType(commandPolicy, deviceType, type));
    // The row's own command, rebuilt: what the project cannot name (a scene,
    // light or curtain it lacks) keeps the target and values held, never zeros.
    if (commandLoaded && loaded.type == command.type
        && std::strncmp(loaded.commandNo, command.commandNo, sizeof command.commandNo) == 0)
        command = loaded;

    // A builder returns false only after sending its own message. NoKind has no builder, so its
    // command goes out with number and type, or as loaded.
    bool built = true;
    switch (kindOfText(kindText)) {
    case SceneSwitch: built = buildSceneSwitch(command); break;
    case UniversalSwitch: built = buildUniversalSwitch(command); break;
    case SingleChannelLighting: built = buildSingleChannelLighting(command); break;
    case CurtainSwitch: built = buildCurtainSwitch(command); break;
    case PanelControl: built = buildPanelControl(command); break;
    case SecurityModule: built = buildSecurityModule(command); break;
    case AudioPlayer: built = buildAudioPlayer(command); break;
    case HsbRgb: built = buildHsbRgb(command); break;
    case NoKind: break;
    }
    if (built)
        emit valueChanged(command);
}

// Without a scene type the method succeeds and adds nothing, so a loaded command keeps its values.
// Types 1 and 2 insist on an area and a scene, type 0 does not.
bool EasyCommandCtrl::buildSceneSwitch(EasyCommand &command)
{
    if (comboBoxSceneSwitchType->currentIndex() < 0)
        return true;
    const int sceneType = currentValue(comboBoxSceneSwitchType);
    const QString sceneSql = QStringLiteral("select * from tbl_project_scene where scene_id=?");
    const QVariantList scene = {currentValue(comboBoxSceneNo)};
    // A public scene needs no area from the user: both numbers come from the scene's row. With no
    // scene selected the command is left as it is.
    if (sceneType == 0) {
        if (comboBoxSceneNo->currentIndex() >= 0)
            lookUp(sceneSql, scene, command, {{"area_no", &command.prm1, 0}, {"scene_no", &command.prm2, 0}});
        return true;
    }
    if (sceneType != 1 && sceneType != 2)
        return true;
    if (comboBoxSceneArea->currentIndex() < 0) {
        emit signalsMessage(tr("please add area no!"));
        return false;
    }
    if (comboBoxSceneNo->currentIndex() < 0) {
        emit signalsMessage(tr("please add scene no!"));
        return false;
    }
    // Both look-ups write subnet and device, so the scene's target is the one that stands when its
    // row exists. If the area has no row, the scene is not looked up either and the whole target
    // stays as held.
    if (sceneType == 1) {
        // DALI scenes belong to the area's device; the area gives the number.
        if (lookUp(QStringLiteral("select * from tbl_project_area where area_id=?"), {currentValue(comboBoxSceneArea)},
                   command, {{"area_no", &command.prm1, 0}}))
            lookUp(sceneSql, scene, command, {{"scene_no", &command.prm2, 0}});
    } else {
        // For this type the area number is taken from the scene's row; the selected area only had
        // to be present.
        lookUp(sceneSql, scene, command, {{"area_no", &command.prm1, 0}, {"scene_no", &command.prm2, 0}});
    }
    return true;
}

// The function list holds two sorts of value, depending on the switch type: key codes for types 0
// to 5, row ids for types 6 and 7. fillUsFunctions fills it by the same split.
bool EasyCommandCtrl::buildUniversalSwitch(EasyCommand &command)
{
    if (comboBoxUniversalSwitchType->currentIndex() < 0)
        return true;
    const int switchType = currentValue(comboBoxUniversalSwitchType);
    if (comboBoxUsRoom->currentIndex() < 0) {
        emit signalsMessage(QString::asprintf("please add %s to room!",
                                              comboBoxUniversalSwitchType->currentText().toUtf8().constData()));
        return false;
    }
    const int room = currentValue(comboBoxUsRoom);
    bool found = false;
    // The row is found by type and room and gives only the target; the key code goes into prm1
    // unchanged.
    if (switchType >= 0 && switchType <= 5) {
        found = lookUp(QStringLiteral("select * from tbl_project_universal_switch where type=? and room_id=?"),
                       {switchType, room}, command);
        if (found)
            command.prm1 = byte(currentValue(comboBoxUsFunction));
    } else if (switchType == 6 || switchType == 7) {
        // Here the list value is a universal_switch_id, which must be translated to the row's
        // universal_switch_no before it can be sent.
        found = lookUp(QStringLiteral("select * from tbl_project_universal_switch where universal_switch_id=?"),
                       {currentValue(comboBoxUsFunction)}, command, {{"universal_switch_no", &command.prm1, 0}});
    }
    // Status and seconds are written only with a target found, so a command is never half old and
    // half new here.
    if (found) {
        command.prm2 = byte(currentValue(comboBoxUsSwitchStatus));
        command.prm3 = byte(lineEditNumber(lineEditUsSecond));
    }
    return true;
}

bool EasyCommandCtrl::buildSingleChannelLighting(EasyCommand &command)
{
    if (comboBoxLightRoom->currentIndex() < 0) {
        emit signalsMessage(tr("please add light or curtain to room!"));
        return false;
    }
    // The value is a curtain_id or a light_id; only the entry's kind, set in lightRoomChanged,
    // tells which table to ask.
    const QVariantList id = {currentValue(comboBoxLightChannel)};
    switch (currentKind(comboBoxLightChannel)) {
    case 1:
        lookUp(QStringLiteral("select * from tbl_project_curtain where curtain_id=?"), id, command,
               {{"switch_no", &command.prm1, 0}});
        break;
    case 3: // the colour-temperature channel of a light is stored 100 above its brightness channel
        lookUp(QStringLiteral("select * from tbl_project_light where light_id=?"), id, command,
               {{"channel", &command.prm1, 100}});
        break;
    // Plain lights (kind 0) and the brightness entry of a two-channel light (kind 2) both use the
    // channel as stored.
    default:
        lookUp(QStringLiteral("select * from tbl_project_light where light_id=?"), id, command,
               {{"channel", &command.prm1, 0}});
        break;
    }
    command.prm2 = byte(scrollBarLightIntensity->shownValue());
    int minutes = 0, seconds = 0;
    timeCtrlLightRunningTime->value(minutes, seconds);
    // The running time is sent as a 16-bit number of seconds, high byte first: 5 minutes 20
    // seconds is 320, giving prm3 = 1 and prm4 = 64.
    const int time = minutes * 60 + seconds;
    command.prm3 = byte(time / 256);
    command.prm4 = byte(time % 256);
    return true;
}

bool EasyCommandCtrl::buildCurtainSwitch(EasyCommand &command)
{
    if (comboBoxCurtainRoom->currentIndex() < 0) {
        emit signalsMessage(tr("please add curtain to room!"));
        return false;
    }
    // If the curtain has no row, subnet, device and switch number stay as held while the status
    // below is still taken from the list.
    lookUp(QStringLiteral("select * from tbl_project_curtain where curtain_id=?"), {currentValue(comboBoxCurtain)},
           command, {{"switch_no", &command.prm1, 0}});
    command.prm2 = byte(currentValue(comboBoxCurtainSwitchStatus));
    return true;
}

bool EasyCommandCtrl::buildPanelControl(EasyCommand &command)
{
    const bool air = panelIsAir();
    if (comboBoxPanelRoom->currentIndex() < 0) {
        emit signalsMessage(QString::asprintf("please add %s to room!", air ? "ac" : "fh"));
        return false;
    }
    // The list holds the unit's number, not a row id, so the room is needed to single out the row.
    // prm1 tells air conditioner (45) from floor heat (46) and changes only when the unit is
    // found.
    if (lookUp(QStringLiteral("select * from tbl_project_air_conditioner where air_conditioner_no=? and room_id=?"),
               {currentValue(comboBoxPanelAcNo), currentValue(comboBoxPanelRoom)}, command,
               {{"channel", &command.prm2, 0}}))
        command.prm1 = air ? 45 : 46;
    // prm1 is compared after the look-up has set it. Changing from air conditioner to floor heat
    // therefore drops the kept function, which belonged to the other panel type.
    if (comboBoxPanelFunction->currentIndex() < 0 && panelRawKept && command.prm1 == panelRawPrm1) {
        // No function chosen since a command was shown whose function the
        // list lacks: that function and its value stay as they were.
        command.prm3 = panelRawPrm3;
        command.prm4 = panelRawPrm4;
        return true;
    }
    const int function = byte(currentValue(comboBoxPanelFunction));
    command.prm3 = byte(function);
    // This split must match panelFunctionChanged, which decides whether the list or the text field
    // is visible. Functions 5 and 6 use the list only for air conditioners; functions outside both
    // groups leave prm4 as held.
    if (function == 3 || function == 4 || (air && (function == 5 || function == 6)))
        command.prm4 = byte(currentValue(comboBoxPanelPrm4));
    else if (function == 9 || function == 10)
        command.prm4 = byte(lineEditNumber(lineEditPanelPrm4));
    return true;
}

bool EasyCommandCtrl::buildSecurityModule(EasyCommand &command)
{
    if (comboBoxSecurityName->currentIndex() < 0) {
        emit signalsMessage(tr("please add security device!"));
        return false;
    }
    // The row supplies only the target; area and mode come from the controls and are written even
    // when the row is missing.
    lookUp(QStringLiteral("select * from tbl_project_security_easy_command where security_id=?"),
           {currentValue(comboBoxSecurityName)}, command);
    command.prm1 = byte(lineEditNumber(lineEditSecurityArea));
    command.prm2 = byte(currentValue(comboBoxSecurityMode));
    return true;
}

bool EasyCommandCtrl::buildAudioPlayer(EasyCommand &command)
{
    if (comboBoxAudioRoom->currentIndex() < 0) {
        emit signalsMessage(tr("please add audio player to room!"));
        return false;
    }
    // The room alone identifies the player, so the first row of that room gives the target.
    lookUp(QStringLiteral("select * from tbl_project_audio where room_id=?"), {currentValue(comboBoxAudioRoom)},
           command);
    // A function no list offers stays as held, with its values.
    if (comboBoxAudioFunction->currentIndex() < 0)
        return true;
    const int function = byte(currentValue(comboBoxAudioFunction));
    command.prm1 = byte(function);
    const int type = currentValue(comboBoxAudioType);
    const int number = lineEditNumber(lineEditAudioPrm3);
    const int task = byte(currentValue(comboBoxAudioPrm3));
    // Which parameters are written follows the rows audioFunctionRows and audioTypeChanged show. A
    // parameter that a function does not use keeps its held value, or 0 in a new command.
    switch (function) {
    case 1:
    case 4:
        command.prm2 = byte(type);
        command.prm3 = byte(number);
        break;
    case 2:
        command.prm2 = byte(type);
        break;
    case 3:
        command.prm2 = byte(type);
        // Only types 3 and 6 show a track field; for the others prm3 and prm4 are left alone.
        if (type == 3 || type == 6) {
            // General devices take the track as is, the others as seconds.
            // Shown as read (past the field's limit, untouched), the track
            // goes back as it came.
            if (showsAsRead(lineEditAudioPrm3) && commandLoaded) {
                command.prm3 = loaded.prm3;
                command.prm4 = loaded.prm4;
            } else if (commandPolicy <= 1) {
                command.prm3 = byte(number);
            } else {
                // The entered number times 60 is split high byte first: 10 gives 600, so prm3 = 2
                // and prm4 = 88.
                command.prm3 = byte((number * 60) >> 8);
                command.prm4 = byte(number * 60);
            }
        }
        break;
    case 5:
        command.prm2 = byte(type);
        if (type == 1 || type == 2 || type == 3)
            command.prm3 = byte(task);
        // These are the eight tasks for which audioPrm4Rule shows a fourth list. For the others
        // that list is hidden and its entry is not sent.
        if (type == 1 && (task == 3 || task == 4 || task == 13 || task == 14 || task == 23 || task == 24 ||
                          task == 33 || task == 34))
            command.prm4 = byte(currentValue(comboBoxAudioPrm4));
        break;
    case 6:
        // Function 6 has a text field in place of the type list. Its track fills two bytes, high
        // byte first: 300 gives prm3 = 1 and prm4 = 44.
        command.prm2 = byte(lineEditNumber(lineEditAudioType));
        command.prm3 = byte(number / 256);
        command.prm4 = byte(number % 256);
        break;
    default:
        break;
    }
    return true;
}

bool EasyCommandCtrl::buildHsbRgb(EasyCommand &command)
{
    if (comboBoxRgbRoom->currentIndex() < 0) {
        emit signalsMessage(tr("please add hsl light to room!"));
        return false;
    }
    // A light with a brightness channel is listed twice under the same light_id. Kind 1 addresses
    // it by us_id, the colour entry by its channel.
    const int kind = currentKind(comboBoxRgbChannel);
    lookUp(QStringLiteral("select * from tbl_project_light where light_id=?"), {currentValue(comboBoxRgbChannel)},
           command, {{kind == 1 ? "us_id" : "channel", &command.prm1, 0}});
    // A brightness entry sends only the scroll bar's level and leaves prm3 as held.
    if (kind >= 1) {
        command.prm2 = byte(scrollBarLightIntensity->shownValue());
    } else {
        // The label's window colour is where the chosen colour is kept, so changing how the label
        // is painted would change the command.
        const QColor colour = labelRgbColor->palette().color(QPalette::Window);
        float h = 0, s = 0, l = 0;
        rgbToHsl240(colour.red(), colour.green(), colour.blue(), h, s, l);
        // A lightness of 120 counts as 100 percent and anything above is capped: 60 gives 50, and
        // 180 would give 150 but is sent as 100.
        command.prm2 = byte(qMin(int(l * 100 / 120), 100));
        command.prm3 = byte(int(h));
    }
    command.prm4 = byte(lineEditNumber(lineEditRgbTime));
    return true;
}
