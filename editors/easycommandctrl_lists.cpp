// What the control does when a list changes: the command type shows its
// kind's rows and fills their first lists, each follow-up list refills the
// lists below it. Filling a list re-enters comboBoxChange at once for its
// first entry (before any value is attached, so that run reads 0); clearing
// one sends -1, which every handler ignores.
#include "easycommandctrl.h"

#include "easycommandtimectrl.h"
#include "globals.h"
#include "queryhelpers.h"
#include "scrollbar.h"
#include "threadwidgets.h"
#include "universalswitchkeys.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// The list that changed is found through sender(), so this works as a slot and does nothing when
// no combo box sent the signal.
void EasyCommandCtrl::comboBoxChange(int index)
{
    auto *box = qobject_cast<QComboBox *>(sender());
    if (!box || index < 0)
        return;
    // The first handler registered for the box wins and ends the search. Boxes without a handler,
    // such as the scene or unit number, fall through without effect.
    for (const ChangeHandler &handler : changeHandlers) {
        if (handler.first == box) {
            handler.second(index);
            return;
        }
    }
}

// The handlers capture the combo box pointers as they are at this moment, so the boxes must exist
// before this runs and must not be replaced afterwards.
void EasyCommandCtrl::buildChangeHandlers()
{
    // In the order the senders are told apart; room and function handlers
    // take the selected entry's value.
    auto value = [this](QComboBox *box, void (EasyCommandCtrl::*handler)(int)) {
        // The index is turned into the entry's attached value when the signal arrives, not when
        // the handler is built, so refilling a list needs no new handlers.
        return ChangeHandler(box, [this, box, handler](int index) { (this->*handler)(itemValue(box, index)); });
    };
    auto index = [this](QComboBox *box, void (EasyCommandCtrl::*handler)(int)) {
        return ChangeHandler(box, [this, handler](int i) { (this->*handler)(i); });
    };
    // The table is assigned as a whole, so a second call replaces the handlers and does not double
    // them.
    changeHandlers = {
        ChangeHandler(comboBoxCommandType, [this](int) { commandKindChanged(); }),
        index(comboBoxSceneSwitchType, &EasyCommandCtrl::sceneSwitchTypeChanged),
        index(comboBoxSceneArea, &EasyCommandCtrl::sceneAreaChanged),
        index(comboBoxUniversalSwitchType, &EasyCommandCtrl::universalSwitchTypeChanged),
        index(comboBoxUsRoom, &EasyCommandCtrl::usRoomChanged),
        index(comboBoxUsFunction, &EasyCommandCtrl::usFunctionChanged),
        value(comboBoxLightRoom, &EasyCommandCtrl::lightRoomChanged),
        value(comboBoxCurtainRoom, &EasyCommandCtrl::curtainRoomChanged),
        ChangeHandler(comboBoxPanelControlType, [this](int) { panelControlTypeChanged(); }),
        index(comboBoxPanelRoom, &EasyCommandCtrl::panelRoomChanged),
        index(comboBoxPanelFunction, &EasyCommandCtrl::panelFunctionChanged),
        value(comboBoxAudioFunction, &EasyCommandCtrl::audioFunctionChanged),
        index(comboBoxAudioType, &EasyCommandCtrl::audioTypeChanged),
        index(comboBoxAudioPrm3, &EasyCommandCtrl::audioPrm3Changed),
        value(comboBoxRgbRoom, &EasyCommandCtrl::rgbRoomChanged),
        index(comboBoxRgbChannel, &EasyCommandCtrl::rgbChannelChanged),
    };
}

// ---- the command type

void EasyCommandCtrl::commandKindChanged()
{
    // Rows are shown and hidden before any list is filled. Filling runs the handlers of the
    // follow-up lists, and these show rows of their own, which a later hide would undo.
    const Kind kind = kindOfText(comboBoxCommandType->currentText());
    setShown({labelSceneSwitchType, comboBoxSceneSwitchType}, kind == SceneSwitch);
    // The area row stays hidden here because only scene types 1 and 2 use it;
    // sceneSwitchTypeChanged shows it for them.
    setShown({labelSceneArea, comboBoxSceneArea}, false);
    setShown({labelSceneNo, comboBoxSceneNo}, kind == SceneSwitch);
    for (QWidget *widget : groupWidgets(UniversalSwitch))
        widget->setVisible(kind == UniversalSwitch);
    for (QWidget *widget : groupWidgets(SingleChannelLighting))
        widget->setVisible(kind == SingleChannelLighting);
    for (QWidget *widget : groupWidgets(CurtainSwitch))
        widget->setVisible(kind == CurtainSwitch);
    setShown({labelPanelControlType, comboBoxPanelControlType, labelPanelRoom, comboBoxPanelRoom, labelPanelAcNo,
              comboBoxPanelAcNo},
             kind == PanelControl);
    // The function rows start hidden even for a panel; panelControlTypeChanged shows them once it
    // has refilled their lists.
    setShown({labelPanelFunction, comboBoxPanelFunction, labelPanelPrm4, comboBoxPanelPrm4, lineEditPanelPrm4}, false);
    for (QWidget *widget : groupWidgets(SecurityModule))
        widget->setVisible(kind == SecurityModule);
    setShown({labelAudioRoom, comboBoxAudioRoom, labelAudioFunction, comboBoxAudioFunction}, kind == AudioPlayer);
    setShown({labelAudioType, comboBoxAudioType, lineEditAudioType}, false);
    labelAudioPrm3->setText(tr("Prm3:"));
    setShown({labelAudioPrm3, comboBoxAudioPrm3, lineEditAudioPrm3, labelAudioPrm4, comboBoxAudioPrm4}, false);
    for (QWidget *widget : groupWidgets(HsbRgb))
        widget->setVisible(kind == HsbRgb);

    switch (kind) {
    case SceneSwitch:
        // The run caused by filling reads 0, which is also the value of the first entry, so the
        // public scenes are listed without a further call.
        fillList(comboBoxSceneSwitchType, {{tr("Public Scene"), 0}, {tr("DALI"), 1}, {tr("DMX"), 2}});
        break;
    case UniversalSwitch: {
        Entries types;
        for (const UniversalSwitchKey &type : universalSwitchTypes())
            types.append({tr(type.text), type.code});
        // Filling the types already runs universalSwitchTypeChanged, which fills rooms, functions
        // and status. The status list is then filled again with its general entries.
        fillList(comboBoxUniversalSwitchType, types);
        fillList(comboBoxUsSwitchStatus, referenceList(QStringLiteral("tbl_comp2_item"), 1));
        lineEditUsSecond->setText(QStringLiteral("0"));
        break;
    }
    case SingleChannelLighting: {
        // Cleared by hand because no room handler runs when the project has no room to offer, and
        // the channels of an earlier fill would stay.
        comboBoxLightChannel->clear();
        // Rooms with lights first, then rooms that have only such curtains.
        Entries rooms = roomList(QStringLiteral("select distinct room_id from tbl_project_light where (light_type=? "
                                                "or light_type=? or light_type=?) order by room_id asc"),
                                 {0, 1, 8});
        const Entries curtainRooms = roomList(QStringLiteral("select distinct room_id from tbl_project_curtain where "
                                                             "(curtain_type=? or curtain_type=?) order by room_id asc"),
                                              {2, 1});
        for (const Entry &room : curtainRooms) {
            // A room with both lights and curtains is listed once, at its place among the light
            // rooms: lights in rooms 1 and 3 and curtains in 3 and 5 give 1, 3, 5.
            if (std::none_of(rooms.cbegin(), rooms.cend(), [&](const Entry &e) { return e.value == room.value; }))
                rooms.append(room);
        }
        fillList(comboBoxLightRoom, rooms);
        // The run during filling saw room 0 in place of the first room's id. With a first room of
        // 7 it would have listed the channels of room 0, so the handler is called again now that
        // the value is attached.
        if (comboBoxLightRoom->count() > 0 && itemValue(comboBoxLightRoom, 0) >= 0)
            lightRoomChanged(itemValue(comboBoxLightRoom, 0));
        scrollBarLightIntensity->setValue(100);
        timeCtrlLightRunningTime->setValue(0, 0);
        break;
    }
    case CurtainSwitch:
        comboBoxCurtain->clear();
        fillList(comboBoxCurtainRoom,
                 roomList(QStringLiteral("select distinct room_id from tbl_project_curtain where curtain_type=? "
                                         "order by room_id asc"),
                          {0}));
        // Repeats the room step with the real id, as for the lights, because the run during
        // filling read 0.
        if (comboBoxCurtainRoom->count() > 0 && itemValue(comboBoxCurtainRoom, 0) >= 0)
            curtainRoomChanged(itemValue(comboBoxCurtainRoom, 0));
        fillList(comboBoxCurtainSwitchStatus, referenceList(QStringLiteral("tbl_comp2_item"), 2));
        break;
    case PanelControl:
        // These entries carry no value; the panel handlers go by the text. Adding the first one
        // runs panelControlTypeChanged, which fills the other panel lists, so nothing more is
        // needed here.
        comboBoxPanelControlType->clear();
        comboBoxPanelControlType->addItems({tr("AirConditioner"), tr("Floor Heat")});
        break;
    case SecurityModule:
        // The value is the security_id, by which buildSecurityModule finds the row again; the
        // remark is only what the user sees.
        fillList(comboBoxSecurityName,
                 twoColumnList(QStringLiteral("select * from tbl_project_security_easy_command order by security_id asc"),
                               QStringLiteral("security_id"), QStringLiteral("remark"), {}));
        lineEditSecurityArea->setText(QStringLiteral("1"));
        fillList(comboBoxSecurityMode, referenceList(QStringLiteral("tbl_comp2_item"), 7));
        break;
    case AudioPlayer:
        fillList(comboBoxAudioRoom,
                 roomList(QStringLiteral("select distinct room_id from tbl_project_audio order by room_id asc"), {}));
        fillList(comboBoxAudioFunction, referenceList(QStringLiteral("tbl_fnt_prm1"), 3));
        // The run during filling read function 0, for which no rows are shown. The first
        // function's rows are set up here from its attached value.
        if (comboBoxAudioFunction->count() > 0)
            audioFunctionRows(itemValue(comboBoxAudioFunction, 0));
        break;
    case HsbRgb:
        comboBoxRgbChannel->clear();
        fillList(comboBoxRgbRoom,
                 roomList(QStringLiteral("select distinct room_id from tbl_project_light where light_type=? "
                                         "order by room_id asc"),
                          {6}));
        // The channels are listed again for the real first room, since the run during filling
        // asked for room 0.
        if (comboBoxRgbRoom->count() > 0 && itemValue(comboBoxRgbRoom, 0) >= 0)
            rgbRoomChanged(itemValue(comboBoxRgbRoom, 0));
        // buildHsbRgb reads the colour back from this palette, so black is also the colour sent
        // until another is set.
        labelRgbColor->setPalette(windowPaletteBlack);
        lineEditRgbTime->setText(QStringLiteral("0"));
        break;
    case NoKind:
        break;
    }
}

// ---- scene switch

void EasyCommandCtrl::sceneSwitchTypeChanged(int index)
{
    // Both lists are emptied first, so a type without areas or scenes does not leave entries of
    // the previous type to be sent.
    comboBoxSceneArea->clear();
    comboBoxSceneNo->clear();
    const int type = itemValue(comboBoxSceneSwitchType, index);
    setShown({labelSceneArea, comboBoxSceneArea}, type == 1 || type == 2);
    // Public scenes are listed at once, with no area between. They are sorted by scene_no, but the
    // value kept is the scene_id that buildSceneSwitch looks up.
    if (type == 0) {
        fillList(comboBoxSceneNo, twoColumnList(QStringLiteral("select scene_id,scene_remark from tbl_project_scene "
                                                               "where scene_type=? order by scene_no asc"),
                                                QStringLiteral("scene_id"), QStringLiteral("scene_remark"), {0}));
    } else if (type == 1 || type == 2) {
        fillList(comboBoxSceneArea,
                 twoColumnList(QStringLiteral("select area_id,area_remark from tbl_project_area where scene_type=?"),
                               QStringLiteral("area_id"), QStringLiteral("area_remark"), {type}));
        // While the areas were being filled, sceneAreaChanged read area 0 and returned. The scenes
        // of the first area are therefore filled here.
        if (comboBoxSceneArea->count() > 0 && itemValue(comboBoxSceneArea, 0) > 0)
            fillScenesOfArea(type, itemValue(comboBoxSceneArea, 0));
    }
}

// The type is read from its own list, since the signal carries only the area's index. The scenes
// are cleared before the checks, so an unusable type or area leaves an empty list.
void EasyCommandCtrl::sceneAreaChanged(int index)
{
    if (comboBoxSceneSwitchType->currentIndex() < 0)
        return;
    const int type = currentValue(comboBoxSceneSwitchType);
    comboBoxSceneNo->clear();
    if (type != 1 && type != 2)
        return;
    const int area = itemValue(comboBoxSceneArea, index);
    if (area < 1)
        return;
    fillScenesOfArea(type, area);
}

// Scenes are tied to an area through its subnet and device rather than through area_id, so the
// area's row is read first to get them.
void EasyCommandCtrl::fillScenesOfArea(int sceneType, int area)
{
    const QString sql = QStringLiteral("select * from tbl_project_area where area_id=?");
    const int subnet = queryInt(sql, QStringLiteral("subnet_id"), {area});
    const int device = queryInt(sql, QStringLiteral("device_id"), {area});
    Entries scenes;
    // DALI scenes are selected by device alone, so two areas on the same device offer the same
    // scenes. DMX scenes are narrowed further by the area number.
    if (sceneType == 1) {
        scenes = twoColumnList(QStringLiteral("select scene_id,scene_remark from tbl_project_scene where subnet_id=? "
                                              "and device_id=? and scene_type=? order by scene_no asc"),
                               QStringLiteral("scene_id"), QStringLiteral("scene_remark"), {subnet, device, 1});
    } else {
        const int areaNo = queryInt(sql, QStringLiteral("area_no"), {area});
        scenes = twoColumnList(QStringLiteral("select scene_id,scene_remark from tbl_project_scene where subnet_id=? "
                                              "and device_id=? and area_no=? and scene_type=? order by scene_no asc"),
                               QStringLiteral("scene_id"), QStringLiteral("scene_remark"),
                               {subnet, device, areaNo, 2});
    }
    fillList(comboBoxSceneNo, scenes);
}

// ---- universal switch

void EasyCommandCtrl::universalSwitchTypeChanged(int index)
{
    // The functions are cleared first because a type that no room uses gets no call to
    // fillUsFunctions.
    comboBoxUsFunction->clear();
    const int type = itemValue(comboBoxUniversalSwitchType, index);
    fillList(comboBoxUsRoom, roomList(QStringLiteral("select distinct room_id from tbl_project_universal_switch "
                                                     "where type=? order by room_id asc"),
                                      {type}));
    // The general status list must come before the functions below. For type 7 fillUsFunctions
    // ends by putting in the message status entries, which this fill would otherwise overwrite.
    fillList(comboBoxUsSwitchStatus, referenceList(QStringLiteral("tbl_comp2_item"), 1));
    if (comboBoxUsRoom->count() > 0 && itemValue(comboBoxUsRoom, 0) >= 0)
        fillUsFunctions(type, itemValue(comboBoxUsRoom, 0));
}

// Room 0 passes the check, as only negative values are refused; a room without switches of type 6
// or 7 simply leaves the functions empty.
void EasyCommandCtrl::usRoomChanged(int index)
{
    comboBoxUsFunction->clear();
    const int room = itemValue(comboBoxUsRoom, index);
    if (room < 0)
        return;
    fillUsFunctions(currentValue(comboBoxUniversalSwitchType), room);
}

// For types 0 to 5 the functions are fixed keys that depend on the type only, and room plays no
// part. For types 6 and 7 they are the room's own switches, with the row id as value.
void EasyCommandCtrl::fillUsFunctions(int type, int room)
{
    if (type >= 0 && type <= 5) {
        Entries keys;
        for (const UniversalSwitchKey &key : universalSwitchKeys(type))
            keys.append({tr(key.text), key.code});
        fillList(comboBoxUsFunction, keys);
    } else if (type == 6 || type == 7) {
        const Entries switches = twoColumnList(
            QStringLiteral("select * from tbl_project_universal_switch where type=? and room_id=?"),
            QStringLiteral("universal_switch_id"), QStringLiteral("remark"), {type, room});
        if (!switches.isEmpty())
            fillList(comboBoxUsFunction, switches);
        // While the switches were being filled, usFunctionChanged read 0 and returned, so the
        // status entries of the first message switch are set here.
        if (type == 7 && comboBoxUsFunction->count() > 0 && itemValue(comboBoxUsFunction, 0) > 0)
            fillMessageStatus(itemValue(comboBoxUsFunction, 0));
    }
}

// A value of 0 or less is skipped before the status list is touched. This keeps the existing
// entries during a refill, but it also means a key with code 0 does not reload them.
void EasyCommandCtrl::usFunctionChanged(int index)
{
    const int function = itemValue(comboBoxUsFunction, index);
    if (function <= 0)
        return;
    comboBoxUsSwitchStatus->clear();
    // Only message switches (type 7) have a status list that depends on the chosen switch; the
    // rest share the general one.
    if (currentValue(comboBoxUniversalSwitchType) == 7)
        fillMessageStatus(function);
    else
        fillList(comboBoxUsSwitchStatus, referenceList(QStringLiteral("tbl_comp2_item"), 1));
}

// The choice depends on the switch's number, not its id, so the number is read from the row.
// Number 200 gets a single entry with value 255; other numbers choose between 0 and 255.
void EasyCommandCtrl::fillMessageStatus(int switchId)
{
    const int number = queryInt(
        QStringLiteral("select universal_switch_no from tbl_project_universal_switch where universal_switch_id=?"),
        QStringLiteral("universal_switch_no"), {switchId});
    if (number == 200)
        fillList(comboBoxUsSwitchStatus, {{QStringLiteral("N/A"), 255}});
    else
        fillList(comboBoxUsSwitchStatus, {{QStringLiteral("Reminder"), 0}, {QStringLiteral("Alert"), 255}});
}

// ---- lights and curtains

void EasyCommandCtrl::lightRoomChanged(int room)
{
    // The list is emptied before the room is checked, so a negative room shows no channels.
    comboBoxLightChannel->clear();
    if (room < 0)
        return;
    auto lights = [room](const QString &filter, const QVariantList &types) {
        QStringList ids;
        QVariantList values = types;
        // The room goes last because its placeholder follows those of the filter in the statement;
        // the order of values must match.
        values << room;
        queryIntTextList(QStringLiteral("select distinct light_id from tbl_project_light where %1 and room_id=?")
                             .arg(filter),
                         QStringLiteral("light_id"), ids, values);
        QVector<QPair<int, QString>> found;
        // Each id is resolved to its remark by a query of its own, and the pairs keep the order of
        // the ids.
        for (const QString &id : ids) {
            QString remark;
            queryString(QStringLiteral("select light_remark from tbl_project_light where light_id=?"),
                        QStringLiteral("light_remark"), remark, {id.toInt()});
            found.append({id.toInt(nullptr, 10), remark});
        }
        return found;
    };
    // Each group is collected apart so that the list shows it as a block. The third member of an
    // entry is its kind, which buildSingleChannelLighting uses to choose table and channel.
    Entries plain, curtains, brightness, colourTemperature;
    for (const auto &light : lights(QStringLiteral("(light_type=? or light_type=?)"), {0, 1}))
        plain.append({light.second, light.first, 0});
    // Only curtains of types 1 and 2 are offered among the lights; type 0 has its own command
    // kind. Kind 1 marks the value as a curtain_id.
    for (Entry entry : twoColumnList(QStringLiteral("select curtain_id,curtain_remark from tbl_project_curtain where "
                                                    "(curtain_type=? or curtain_type=?) and room_id=?"),
                                     QStringLiteral("curtain_id"), QStringLiteral("curtain_remark"), {2, 1, room})) {
        entry.kind = 1;
        curtains.append(entry);
    }
    // A light of type 8 appears twice with the same id: one named Lamp gives "Lamp (%)" with kind
    // 2 and "Lamp (K)" with kind 3. The id alone would not tell the two apart.
    for (const auto &light : lights(QStringLiteral("light_type=?"), {8})) {
        brightness.append({light.second + QStringLiteral(" (%)"), light.first, 2});
        colourTemperature.append({light.second + QStringLiteral(" (K)"), light.first, 3});
    }
    fillBlocks(comboBoxLightChannel, {plain, curtains, brightness, colourTemperature});
}

// Lists curtains of type 0 only, matching the rooms commandKindChanged offers; the other types are
// reached through the lighting channels.
void EasyCommandCtrl::curtainRoomChanged(int room)
{
    comboBoxCurtain->clear();
    if (room < 0)
        return;
    fillList(comboBoxCurtain, twoColumnList(QStringLiteral("select curtain_id,curtain_remark from tbl_project_curtain "
                                                           "where curtain_type=? and room_id=?"),
                                            QStringLiteral("curtain_id"), QStringLiteral("curtain_remark"), {0, room}));
}

// ---- panel control

bool EasyCommandCtrl::panelIsAir() const
{
    // The comparison uses the translated text, so it must stay the same string that
    // commandKindChanged adds to the list. With nothing selected the answer is false and the panel
    // counts as floor heat.
    return comboBoxPanelControlType->currentText() == tr("AirConditioner");
}

// Everything below the control type is emptied and hidden first, then refilled from the top down:
// rooms, units, functions and the value list. No entry of the other panel type survives the
// change.
void EasyCommandCtrl::panelControlTypeChanged()
{
    const bool air = panelIsAir();
    comboBoxPanelRoom->clear();
    labelPanelAcNo->setText(air ? tr("AC NO:") : tr("FH NO:"));
    comboBoxPanelAcNo->clear();
    labelPanelFunction->hide();
    comboBoxPanelFunction->clear();
    comboBoxPanelFunction->hide();
    labelPanelPrm4->hide();
    comboBoxPanelPrm4->clear();
    comboBoxPanelPrm4->hide();
    lineEditPanelPrm4->setText(QStringLiteral("0"));
    lineEditPanelPrm4->hide();
    // Units numbered 0 and 1 are AC units, the higher numbers floor heaters.
    fillList(comboBoxPanelRoom,
             roomList(air ? QStringLiteral("select distinct room_id from tbl_project_air_conditioner where "
                                           "air_conditioner_no<=1 order by room_id asc")
                          : QStringLiteral("select distinct room_id from tbl_project_air_conditioner where "
                                           "air_conditioner_no>1 order by room_id asc"),
                      {}));
    // The run during the room fill looked for units in room 0; this call replaces them with those
    // of the first room.
    if (comboBoxPanelRoom->count() > 0 && itemValue(comboBoxPanelRoom, 0) >= 0)
        fillPanelUnits(itemValue(comboBoxPanelRoom, 0));
    labelPanelFunction->show();
    comboBoxPanelFunction->show();
    // The run this fill causes reads function 0, and panelFunctionChanged returns at once. That is
    // why the value row is set up by hand here, with the same label and entries as for function 3.
    fillList(comboBoxPanelFunction, referenceList(QStringLiteral("tbl_comp2_item"), air ? 13 : 15));
    labelPanelPrm4->setText(tr("Switch Status:"));
    labelPanelPrm4->show();
    comboBoxPanelPrm4->show();
    fillList(comboBoxPanelPrm4, {{tr("Off"), 0}, {tr("On"), 1}});
}

// The entry's value is the unit's number, which is unique at best within a room, so
// buildPanelControl looks it up together with the room. Both statements keep the number ranges
// used for the room list.
void EasyCommandCtrl::fillPanelUnits(int room)
{
    fillList(comboBoxPanelAcNo,
             twoColumnList(panelIsAir() ? QStringLiteral("select air_conditioner_no,remark from "
                                                         "tbl_project_air_conditioner where air_conditioner_no<=1 and "
                                                         "room_id=?")
                                        : QStringLiteral("select air_conditioner_no,remark from "
                                                         "tbl_project_air_conditioner where air_conditioner_no>1 and "
                                                         "room_id=?"),
                           QStringLiteral("air_conditioner_no"), QStringLiteral("remark"), {room}));
}

// The units are cleared before the room is checked, so a negative room leaves no unit of the
// previous room selectable.
void EasyCommandCtrl::panelRoomChanged(int index)
{
    labelPanelAcNo->setText(panelIsAir() ? tr("AC NO:") : tr("FH NO:"));
    comboBoxPanelAcNo->clear();
    const int room = itemValue(comboBoxPanelRoom, index);
    if (room < 0)
        return;
    fillPanelUnits(room);
}

// A function of 0 or less leaves the value row as it is, which protects the setup made in
// panelControlTypeChanged while the functions are being filled.
void EasyCommandCtrl::panelFunctionChanged(int index)
{
    const int function = itemValue(comboBoxPanelFunction, index);
    if (function <= 0)
        return;
    labelPanelPrm4->setText(tr("Prm4:"));
    lineEditPanelPrm4->setText(QStringLiteral("0"));
    const bool air = panelIsAir();
    // The same condition decides in buildPanelControl where prm4 is read from. If one changes, the
    // other must follow, or a hidden control would supply the value.
    const bool list = function == 3 || function == 4 || (air && (function == 5 || function == 6));
    comboBoxPanelPrm4->setVisible(list);
    // Functions 9 and 10 take a typed number. For a function in neither group both controls are
    // hidden.
    lineEditPanelPrm4->setVisible(function == 9 || function == 10);
    // Functions without a list are mapped to 0 and reach the default. Floor heat with function 5
    // thus keeps the plain "Prm4:" label and does not load fan speeds.
    switch (list ? function : 0) {
    case 3:
        labelPanelPrm4->setText(tr("Switch Status:"));
        fillList(comboBoxPanelPrm4, {{tr("Off"), 0}, {tr("On"), 1}});
        break;
    case 4:
        labelPanelPrm4->setText(tr("Temperature:"));
        fillList(comboBoxPanelPrm4, referenceList(QStringLiteral("tbl_comp2_item"), 3));
        break;
    case 5:
        labelPanelPrm4->setText(tr("FAN Speed:"));
        fillList(comboBoxPanelPrm4, referenceList(QStringLiteral("tbl_comp2_item"), 4));
        break;
    case 6:
        labelPanelPrm4->setText(tr("Mode:"));
        fillList(comboBoxPanelPrm4, referenceList(QStringLiteral("tbl_comp2_item"), 5));
        break;
    default:
        break;
    }
}

// ---- audio player

void EasyCommandCtrl::audioFunctionChanged(int function)
{
    // All dependent rows are hidden first because audioFunctionRows only shows rows; without this,
    // those of the previous function would remain.
    setShown({labelAudioType, comboBoxAudioType, lineEditAudioType}, false);
    labelAudioPrm3->setText(tr("Prm3:"));
    setShown({labelAudioPrm3, comboBoxAudioPrm3, lineEditAudioPrm3, labelAudioPrm4, comboBoxAudioPrm4}, false);
    audioFunctionRows(function);
}

// Setting the text also replaces whatever was typed before, so each function or type change starts
// from the given default.
void EasyCommandCtrl::showNumberRow(const QString &label, const QString &value)
{
    labelAudioPrm3->setText(label);
    setShown({labelAudioPrm3, lineEditAudioPrm3}, true);
    lineEditAudioPrm3->setText(value);
}

// Called by the change handler and directly by commandKindChanged, both of which have hidden the
// rows beforehand. Functions below 1 change nothing, and those above 6 only reset the type label.
void EasyCommandCtrl::audioFunctionRows(int function)
{
    if (function < 1)
        return;
    labelAudioType->setText(tr("Type:"));
    if (function > 6)
        return;
    // The type is a typed number here, so the text field takes the place of the list.
    // buildAudioPlayer reads both fields back, the type into prm2 and the track into two bytes.
    if (function == 6) {
        labelAudioType->setText(tr("N/A:"));
        setShown({labelAudioType, lineEditAudioType}, true);
        lineEditAudioType->setText(QStringLiteral("0"));
        showNumberRow(tr("Track:"), QStringLiteral("1"));
        return;
    }
    // Functions 1 to 5 choose from the sources, play modes, play lists,
    // play controls and volume kinds.
    setShown({labelAudioType, comboBoxAudioType}, true);
    // The list number follows from the function: 1 reads list 8 and 5 reads list 12. Filling runs
    // audioTypeChanged, which hides the rows for the third and fourth parameter, so these are
    // shown only afterwards.
    fillList(comboBoxAudioType, referenceList(QStringLiteral("tbl_comp2_item"), function + 7));
    const bool any = comboBoxAudioType->count() > 0;
    // Read after the fill, when the first entry has its value attached; the handler's own run had
    // to work with 0.
    const int first = any ? itemValue(comboBoxAudioType, 0) : 0;
    switch (function) {
    case 1:
    case 4:
        showNumberRow(tr("Zone NO:"), QStringLiteral("0"));
        break;
    // Only types 3 and 6 are given a track, the same two for which buildAudioPlayer writes one.
    case 3:
        if (any && (first == 3 || first == 6))
            showNumberRow(tr("Track:"), QStringLiteral("1"));
        break;
    case 5:
        if (any)
            audioTaskStep(first);
        break;
    default:
        break;
    }
}

// The argument is the value of the type list, not an entry of the task list. Values other than 1
// to 3 change the label but show no row, so the caller must have hidden the old one.
void EasyCommandCtrl::audioTaskStep(int task)
{
    labelAudioPrm3->setText(tr("Task:"));
    if (task == 1) {
        setShown({labelAudioPrm3, comboBoxAudioPrm3}, true);
        fillList(comboBoxAudioPrm3, referenceList(QStringLiteral("tbl_comp3_item"), 3));
        // audioPrm3Changed ran with task 0 during the fill and hid the fourth list. The rule is
        // applied again with the first task's real value.
        if (comboBoxAudioPrm3->count() > 0)
            audioPrm4Rule(itemValue(comboBoxAudioPrm3, 0));
    } else if (task == 2 || task == 3) {
        // These two types share another task list and have no fourth parameter, so no rule
        // follows.
        setShown({labelAudioPrm3, comboBoxAudioPrm3}, true);
        fillList(comboBoxAudioPrm3, referenceList(QStringLiteral("tbl_comp3_item"), 2));
    }
}

// This only shows the fourth list and never hides it; each path here hides it first. The eight
// tasks must stay the ones for which buildAudioPlayer writes prm4: 23 offers volumes, 24 a switch
// status, 25 nothing.
void EasyCommandCtrl::audioPrm4Rule(int task)
{
    // Per zone 1 to 4: x3 sets the volume, x4 mutes.
    if (task == 3 || task == 13 || task == 23 || task == 33) {
        labelAudioPrm4->setText(tr("Volume:"));
        setShown({labelAudioPrm4, comboBoxAudioPrm4}, true);
        fillList(comboBoxAudioPrm4, referenceList(QStringLiteral("tbl_comp3_item"), 4));
    } else if (task == 4 || task == 14 || task == 24 || task == 34) {
        labelAudioPrm4->setText(tr("Switch Status:"));
        setShown({labelAudioPrm4, comboBoxAudioPrm4}, true);
        fillList(comboBoxAudioPrm4, referenceList(QStringLiteral("tbl_comp3_item"), 5));
    }
}

void EasyCommandCtrl::audioTypeChanged(int index)
{
    // Label and rows go back to their neutral state first, because what follows depends on both
    // function and type and may show nothing.
    labelAudioPrm3->setText(tr("Prm3:"));
    setShown({labelAudioPrm3, comboBoxAudioPrm3, lineEditAudioPrm3, labelAudioPrm4, comboBoxAudioPrm4}, false);
    if (comboBoxAudioFunction->currentIndex() < 0)
        return;
    const int function = currentValue(comboBoxAudioFunction);
    if (function < 1 || function > 6)
        return;
    // The type comes from the signal's index while the function is read from its own list, so the
    // function must already be selected when the types are filled.
    const int type = itemValue(comboBoxAudioType, index);
    switch (function) {
    case 1:
    case 4:
        showNumberRow(tr("Zone NO:"), QStringLiteral("0"));
        break;
    case 3:
        if (type == 3 || type == 6)
            showNumberRow(tr("Track:"), QStringLiteral("1"));
        break;
    // Moving to type 2 reloads the task list with other entries, and the fourth list stays hidden
    // from the reset above.
    case 5:
        audioTaskStep(type);
        break;
    case 6:
        showNumberRow(tr("Track:"), QStringLiteral("1"));
        break;
    default:
        break;
    }
}

// The fourth list is hidden before the checks, so changing from a volume task to one without a
// value removes it.
void EasyCommandCtrl::audioPrm3Changed(int index)
{
    setShown({labelAudioPrm4, comboBoxAudioPrm4}, false);
    if (comboBoxAudioFunction->currentIndex() < 0 || currentValue(comboBoxAudioFunction) != 5)
        return;
    // Types 2 and 3 also use the task list, and their numbers could match those of the rule; only
    // type 1 may go on to the fourth parameter.
    if (comboBoxAudioType->currentIndex() < 0 || currentValue(comboBoxAudioType) != 1)
        return;
    audioPrm4Rule(itemValue(comboBoxAudioPrm3, index));
}

// ---- HSB RGB

void EasyCommandCtrl::rgbRoomChanged(int room)
{
    // The old channels go first, so a negative room or one without lights of type 6 leaves nothing
    // to choose.
    comboBoxRgbChannel->clear();
    if (room < 0)
        return;
    QStringList ids;
    queryIntTextList(QStringLiteral("select distinct light_id from tbl_project_light where light_type=? and room_id=?"),
                     QStringLiteral("light_id"), ids, {6, room});
    // Two groups keep all colour entries ahead of all brightness entries in the list.
    Entries colours, brightness;
    const QString sql = QStringLiteral("select light_remark,us_id from tbl_project_light where light_id=?");
    for (const QString &text : ids) {
        const int id = text.toInt(nullptr, 10);
        QString remark;
        queryString(sql, QStringLiteral("light_remark"), remark, {id});
        // A light with its own brightness channel offers both entries.
        if (queryInt(sql, QStringLiteral("us_id"), {id}) > 0) {
            // Both entries carry the same light_id and differ in kind: 0 makes buildHsbRgb send
            // the colour to the channel, 1 the level to us_id.
            colours.append({remark + QStringLiteral(" (RGB)"), id, 0});
            brightness.append({remark + QStringLiteral(" (Brightness)"), id, 1});
        } else {
            colours.append({remark, id, 0});
        }
    }
    fillBlocks(comboBoxRgbChannel, {colours, brightness});
}

void EasyCommandCtrl::rgbChannelChanged(int index)
{
    // The kind is stored in its own data role beside the entry's value. During filling it is not
    // attached yet and reads 0, so the colour rows are shown first, which fits a list that begins
    // with a colour entry.
    const int kind = comboBoxRgbChannel->itemData(index, Qt::UserRole + 1).toInt();
    setShown({labelRgbHsl, labelRgbColor}, kind == 0);
    // The scroll bar also serves the single channel lights. Here it appears only for a brightness
    // entry, where buildHsbRgb reads it in place of the colour.
    setShown({labelLightIntensity, scrollBarLightIntensity}, kind == 1);
}
