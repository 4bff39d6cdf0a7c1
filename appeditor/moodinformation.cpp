/*
 * Edits one mood, either of the homepage or of a room; a MoodEditorKind table decides which device
 * groups appear and which tables they use. Entering the page parses the ids, optionally fills the
 * fields from the stored mood, and reads its commands into list. Saving runs writeMood,
 * captureGroups and writeMoodCommands in one transaction, then asks for the host page. The members
 * mood and room are the key for all these queries, so they must be set before a box is ticked or
 * anything is saved.
 */
#include "moodinformation.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "editorwidgets.h"
#include "formpieces.h"
#include "globals.h"
#include "moodcommandrows.h"
#include "projectpageregistry.h"
#include "queryhelpers.h"
#include "qtmaterialcheckbox.h"
#include "qtmaterialflatbutton.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "tiles.h"
#include "workingschema.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Must match the context in the QT_TRANSLATE_NOOP entries below, or the lookups at run time find
// no translation and show the source text.
const char *const groupContext = "PageRoomManagerMoodsInformation";

// The empty group list is what makes this the homepage form: no boxes are built, captureGroups has
// nothing to do, and saving requires at least one command.
const MoodEditorKind homepageKind = {"PageHomepageMoodsInformation", "Homepage Diy Command", "Homepage Setting", {}};

// Floor heats are every number above the two AC units, as the room lists count them.
const MoodEditorKind roomKind = {
    "PageRoomManagerMoodsInformation",
    "RoomManager Diy Command",
    "Edit Room",
    {{":/myImages/png/project/edit_room/icon-room-lighting.png", QT_TRANSLATE_NOOP("PageRoomManagerMoodsInformation", "Lighting"),
      "tbl_project_light", "", " order by light_id asc", "tbl_project_mood_light_status", "light_bool",
      QT_TRANSLATE_NOOP("PageRoomManagerMoodsInformation", "Please add light")},
     {":/myImages/png/project/edit_room/icon-room-ac.png", QT_TRANSLATE_NOOP("PageRoomManagerMoodsInformation", "AC 1"),
      "tbl_project_air_conditioner", " and air_conditioner_no=0", "", "tbl_project_mood_air_conditioner_status",
      "ac1_bool", QT_TRANSLATE_NOOP("PageRoomManagerMoodsInformation", "Please add ac 1")},
     {":/myImages/png/project/edit_room/icon-room-ac.png", QT_TRANSLATE_NOOP("PageRoomManagerMoodsInformation", "AC 2"),
      "tbl_project_air_conditioner", " and air_conditioner_no=1", "", "tbl_project_mood_air_conditioner_status",
      "ac2_bool", QT_TRANSLATE_NOOP("PageRoomManagerMoodsInformation", "Please add ac 2")},
     {":/myImages/png/project/edit_room/icon-room-floorheat.png",
      QT_TRANSLATE_NOOP("PageRoomManagerMoodsInformation", "Floor Heat"), "tbl_project_air_conditioner",
      " and air_conditioner_no>1", "", "tbl_project_mood_air_conditioner_status", "floor_heat_bool",
      QT_TRANSLATE_NOOP("PageRoomManagerMoodsInformation", "Please add floor heat")},
     {":/myImages/png/project/edit_room/icon-room-music.png", QT_TRANSLATE_NOOP("PageRoomManagerMoodsInformation", "Music"),
      "tbl_project_audio", "", "", "tbl_project_mood_audio_status", "audio_bool",
      QT_TRANSLATE_NOOP("PageRoomManagerMoodsInformation", "Please add music")},
     {":/myImages/png/project/edit_room/icon-room-motors.png", QT_TRANSLATE_NOOP("PageRoomManagerMoodsInformation", "Motors"),
      "tbl_project_curtain", "", " order by curtain_id asc", "tbl_project_mood_curtain_status", "curtain_bool",
      QT_TRANSLATE_NOOP("PageRoomManagerMoodsInformation", "Please add motor")}}};

// The six flags in the order of the mood row's columns.
const char *const flagColumns[] = {"light_bool", "ac1_bool", "ac2_bool", "floor_heat_bool", "curtain_bool", "audio_bool"};

// "%d-%d": a number that cannot be read leaves its value as it was.
void parseIdPair(const QString &text, int &first, int &second)
{
    // "3-7" gives 3 and 7, and "3" sets only the first. A sign may follow the separator, so "3--7"
    // gives 3 and -7. Text after the match is ignored.
    static const QRegularExpression pair(QStringLiteral("^\\s*([+-]?\\d+)(?:-([+-]?\\d+))?"));
    const QRegularExpressionMatch match = pair.match(text);
    if (!match.hasMatch())
        return;
    first = match.captured(1).toInt();
    // An absent second number is captured as empty text; converting it anyway would overwrite
    // second with 0.
    if (!match.captured(2).isEmpty())
        second = match.captured(2).toInt();
}

} // namespace

MoodInformationPage::MoodInformationPage(const MoodEditorKind &editorKind, const QString &pageId,
                                         const QString &pageName, QWidget *parent)
    : ProjectDialog(pageId, pageName, parent), kind(editorKind)
{
    setObjectName(QLatin1String(kind.objectName));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(400, 300);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    saveButton = ::saveButton();
    grid->addWidget(saveButton, 0, 0, Qt::AlignRight);
    nameEdit = new QtMaterialLineEdit;
    pictureTile = new ManagerItem(ManagerItem::Mood, 0, QString(), QStringLiteral("moods_1"), false,
                                  QColor(31, 41, 51), 300, 160);
    grid->addWidget(editorLabel(tr("Mood Name")), 1, 0);
    grid->addWidget(nameEdit, 2, 0);
    grid->addWidget(editorLabel(tr("Mood Picture")), 3, 0);
    grid->addWidget(pictureTile, 4, 0);
    // The rows after the picture are counted, because the device section takes up two of them only
    // when the kind has groups.
    int row = 5;
    if (!kind.groups.isEmpty()) {
        grid->addWidget(editorLabel(tr("Add Devices In Current State")), row++, 0);
        auto *groups = new QGridLayout;
        groups->setSpacing(20);
        for (int column = 0; column < kind.groups.size(); ++column) {
            const MoodDeviceGroup &group = kind.groups.at(column);
            QtMaterialLabel *icon = pictureLabel(QLatin1String(group.icon), 48, 48);
            // The icon is a label without a click signal of its own, so eventFilter turns a press
            // on it into a toggle of the box below.
            icon->installEventFilter(this);
            auto *box = new QtMaterialCheckBox(QCoreApplication::translate(groupContext, group.text));
            box->setLayoutDirection(Qt::RightToLeft);
            connect(box, &QAbstractButton::toggled, this, &MoodInformationPage::checkBoxAddDevicesInCurrentState_toggled);
            groups->addWidget(icon, 0, column);
            groups->addWidget(box, 1, column);
            // groupIcons, groupBoxes and kind.groups run in parallel: index i means the same
            // device group in all three. The slots and the save code rely on this, so an entry
            // must not be skipped in just one of them.
            groupIcons.append(icon);
            groupBoxes.append(box);
        }
        groups->setRowStretch(2, 1);
        grid->addLayout(groups, row++, 0);
    }
    grid->addWidget(editorLabel(tr("Extra Diy Command")), row++, 0);
    selectButton = new QtMaterialFlatButton(tr("Select"), 7);
    grid->addWidget(selectButton, row++, 0);
    grid->setRowStretch(row, 1);

    connect(saveButton, &QAbstractButton::clicked, this, &MoodInformationPage::pushButtonSave_clicked);
    connect(selectButton, &QAbstractButton::clicked, this, &MoodInformationPage::pushButtonExtraDiyCommand_clicked);
    connect(pictureTile, &ManagerItem::signalsIconEdit, this, &MoodInformationPage::slotsIconEdit);
    // The signal is overloaded, so the two-string form has to be named explicitly for connect to
    // compile.
    connect(&busSocket, qOverload<QString, QString>(&BroadcastSocket::signalsPageEnter), this,
            &MoodInformationPage::slotsPageEnter);
    connect(&busSocket, &BroadcastSocket::signalsPageRemoveMoodsInformation, this,
            &MoodInformationPage::slotsPageRemoveMoodsInformation);
}

void MoodInformationPage::slotsPageEnter(QString mood_room_Id, QString resetPage)
{
    // The request comes over the shared busSocket and does not name a page, so a page that is not
    // showing must leave its ids and list alone.
    if (!isVisible())
        return;
    // This has to come before the boxes are ticked below, since their toggled slot queries with
    // room. Ids that cannot be read keep their earlier values.
    parseIdPair(mood_room_Id, mood, room);
    list.clear();
    // With "0", or text that is no number, the name, picture and ticks stay as the user left them
    // and only the command list is read again.
    if (resetPage.toInt() > 0) {
        nameEdit->clear();
        pictureTile->setIconName(QStringLiteral("moods_1"));
        // Ticks of the mood shown before must go first; a box left ticked would otherwise be saved
        // as a group of this mood.
        for (QtMaterialCheckBox *box : qAsConst(groupBoxes))
            box->setChecked(false);
        const QString select = QStringLiteral("select * from tbl_project_mood where mood_id = ? and room_id = ?");
        const QVariantList key{mood, room};
        if (queryExists(select, key)) {
            QString name;
            QString icon;
            queryString(select, QStringLiteral("mood_name"), name, key);
            queryString(select, QStringLiteral("mood_icon_name"), icon, key);
            nameEdit->setText(name);
            pictureTile->setIconName(icon);
            // Checking a box checks that the room still has such devices.
            for (int i = 0; i < groupBoxes.size(); ++i) {
                // setChecked runs the toggled slot at once, so a stored flag whose devices have
                // since been removed from the room is reported and unticked again during loading.
                if (queryInt(select, QLatin1String(kind.groups.at(i).flagColumn), key) > 0)
                    groupBoxes.at(i)->setChecked(true);
            }
        }
    }
    // Runs in both cases, so commands stored since the last visit are picked up even when the
    // other fields are kept.
    loadMoodCommands();
}

void MoodInformationPage::loadMoodCommands()
{
    list = readMoodCommands(mood, room);
}

void MoodInformationPage::slotsPageRemoveMoodsInformation()
{
    // Mood numbers start at 1 here; 0 means that no mood is open, so there is nothing to tidy up.
    if (mood < 1)
        return;
    // Only a mood that was never saved loses the commands stored for it.
    if (!queryExists(QStringLiteral("select * from tbl_project_mood where room_id = ? and mood_id = ?"), {room, mood}))
        workDatabase.execDML(QStringLiteral("delete from tbl_project_mood_command where room_id = ? and mood_id = ?"),
                             {room, mood});
    // Forgetting the number turns a repeated signal into a no-op until slotsPageEnter supplies a
    // mood again.
    mood = 0;
}

void MoodInformationPage::slotsIconEdit(QString)
{
    pickTileIcon(pictureTile, 4);
}

void MoodInformationPage::checkBoxAddDevicesInCurrentState_toggled(bool checked)
{
    // Unticking needs no check. This also ends the nested call made when the slot unticks the box
    // itself.
    if (!checked)
        return;
    const int i = groupBoxes.indexOf(qobject_cast<QtMaterialCheckBox *>(sender()));
    if (i < 0)
        return;
    const MoodDeviceGroup &group = kind.groups.at(i);
    // The where part starts with " and" so that it can follow the room condition directly. For
    // floor heat the query reads "select id from tbl_project_air_conditioner where room_id = ? and
    // air_conditioner_no>1".
    if (queryExists(QStringLiteral("select id from %1 where room_id = ?%2")
                        .arg(QLatin1String(group.sourceTable), QLatin1String(group.where)),
                    {room}))
        return;
    emit busSocket.signalsInformation(QCoreApplication::translate(groupContext, group.message));
    // Goes back through this slot with checked false. The box ends unticked, so the group is not
    // captured on saving.
    groupBoxes.at(i)->setChecked(false);
}

bool MoodInformationPage::eventFilter(QObject *watched, QEvent *event)
{
    // The change goes through setChecked, so a press on the icon gets the same device check as a
    // click on the box. The event is still passed on to the base class afterwards.
    if (event->type() == QEvent::MouseButtonPress) {
        const int i = groupIcons.indexOf(qobject_cast<QtMaterialLabel *>(watched));
        if (i >= 0)
            groupBoxes.at(i)->setChecked(!groupBoxes.at(i)->isChecked());
    }
    return ProjectDialog::eventFilter(watched, event);
}

void MoodInformationPage::pushButtonExtraDiyCommand_clicked()
{
    // Mood goes before room in the arguments. The command page gets only these ids; the name,
    // picture and ticks entered here are not written to the database first.
    emit busSocket.signalsPageIdChanged(ProjectPageRegistry::idText(kind.diyPageId), tr("Diy Command"),
                                        QString::number(mood), QString::number(room));
}

void MoodInformationPage::pushButtonSave_clicked()
{
    // On the homepage there are no boxes, so this is false and the command list alone decides.
    const bool anyGroup = std::any_of(groupBoxes.cbegin(), groupBoxes.cend(),
                                      [](const QtMaterialCheckBox *box) { return box->isChecked(); });
    // A homepage mood is its commands; a room mood needs a group or a command.
    if (nameEdit->text().isEmpty() || (list.isEmpty() && (kind.groups.isEmpty() || !anyGroup))) {
        emit busSocket.signalsInformation(tr("Please input the complete content!"));
        return;
    }
    // The && chain stops at the first step that fails, and its false result becomes the result of
    // the transaction's function. Keep all three writes inside it, since each one replaces stored
    // data that must agree with the others.
    const bool saved = workDatabase.transaction([&]() {
        return writeMood() && captureGroups() && writeMoodCommands(mood, room, list);
    });
    if (!saved) {
        emit busSocket.signalsInformation(tr("Failed to save!"));
        return;
    }
    // mood keeps its number after saving. A later slotsPageRemoveMoodsInformation then finds the
    // saved row and leaves the commands in place.
    const QString host = ProjectPageRegistry::idText(kind.hostId);
    emit busSocket.signalsPageIdChanged(host, host, QString::number(room), QStringLiteral("0"));
}

bool MoodInformationPage::writeMood()
{
    QVariantList flags;
    // Flags are matched by column name and not by position, because the orders differ: the groups
    // list music before motors, while the columns have curtain_bool before audio_bool. Columns
    // without a group get 0, which on the homepage is all six.
    for (const char *column : flagColumns) {
        int flag = 0;
        for (int i = 0; i < kind.groups.size(); ++i) {
            // Compares the characters; == would compare the two pointers, which need not be equal
            // for equal literals.
            if (qstrcmp(kind.groups.at(i).flagColumn, column) == 0 && groupBoxes.at(i)->isChecked())
                flag = 1;
        }
        flags << flag;
    }
    // diy_bool records whether the mood has commands of its own. It is derived from the same list
    // that writeMoodCommands stores, so the two agree after a save.
    const int diy = list.isEmpty() ? 0 : 1;
    const QVariantList key{room, mood};
    // The row is updated when it is there now, so a mood never gets two rows.
    if (queryExists(QStringLiteral("select id from tbl_project_mood where room_id = ? and mood_id = ?"), key)) {
        // The values are bound by position: name and icon, six flags, diy, then room and mood,
        // eleven in all. A new column must be added at the same place in the text and in the list.
        return workDatabase.execDML(
            QStringLiteral("update tbl_project_mood set mood_name=?,mood_icon_name=?,light_bool=?,ac1_bool=?,ac2_bool=?,"
                           "floor_heat_bool=?,curtain_bool=?,audio_bool=?,diy_bool=? where room_id=? and mood_id=?"),
            QVariantList{nameEdit->text(), pictureTile->iconName()} + flags + QVariantList{diy} + key);
    }
    // The order differs from the update: here mood comes first and room last, so key cannot simply
    // be appended.
    return workDatabase.execDML(
        QStringLiteral("insert into tbl_project_mood(mood_id,mood_name,mood_icon_name,light_bool,ac1_bool,ac2_bool,"
                       "floor_heat_bool,curtain_bool,audio_bool,diy_bool,room_id) values(?,?,?,?,?,?,?,?,?,?,?)"),
        QVariantList{mood, nameEdit->text(), pictureTile->iconName()} + flags + QVariantList{diy, room});
}

bool MoodInformationPage::captureGroups()
{
    // Every status table loses this mood's rows; the ticked groups are copied afresh.
    QStringList cleared;
    // All clearing is finished before any copying. AC 1, AC 2 and floor heat share one status
    // table, so clearing it inside the copy loop would make AC 2 wipe the rows just copied for AC
    // 1. Groups that are not ticked are cleared too, which drops what an earlier save captured.
    for (const MoodDeviceGroup &group : qAsConst(kind.groups)) {
        const QString table = QLatin1String(group.statusTable);
        if (cleared.contains(table))
            continue;
        cleared << table;
        if (!workDatabase.execDML(QStringLiteral("delete from %1 where room_id = ? and mood_id = ?").arg(table),
                                  {room, mood}))
            return false;
    }
    for (int i = 0; i < kind.groups.size(); ++i) {
        if (!groupBoxes.at(i)->isChecked())
            continue;
        const MoodDeviceGroup &group = kind.groups.at(i);
        const QString statusTable = QLatin1String(group.statusTable);
        QStringList names;
        QStringList marks;
        QVector<bool> textColumn;
        // The column list comes from the table's definitions, so the copy follows the schema. The
        // three lists names, marks and textColumn grow together and share one index.
        for (const QString &definition : workingTableColumns(statusTable)) {
            // The name is the part before the first space: a definition "mood_id integer" gives
            // "mood_id".
            const QString name = definition.section(QLatin1Char(' '), 0, 0);
            // The source row's id is not carried over; it identifies the device row and not the
            // copy.
            if (name == QLatin1String("id"))
                continue;
            names << name;
            marks << QStringLiteral("?");
            textColumn << definition.contains(QLatin1String("varchar"));
        }
        const QString insert = QStringLiteral("insert into %1(%2) values(%3)")
                                   .arg(statusTable, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        // The table names and the where and order parts are joined into the text because
        // placeholders can only stand for values. They come from the constant tables above, while
        // room is bound.
        QSqlQuery source = workDatabase.execQuery(QStringLiteral("select * from %1 where room_id = ?%2%3")
                                                      .arg(QLatin1String(group.sourceTable), QLatin1String(group.where),
                                                           QLatin1String(group.order)),
                                                  {room});
        // An inactive query did not run. Treating it as an empty result would save the mood with a
        // ticked group and no devices, so the save fails instead.
        if (!source.isActive())
            return false;
        // The rows are gathered first and written after source.finish(), so the select is closed
        // before the inserts begin.
        QVector<QVariantList> rows;
        while (source.next()) {
            const QSqlRecord record = source.record();
            QVariantList values;
            // The values follow the order of names, which is also the order of the placeholders.
            // Mood and room come from the page and the rest is looked up by name in the device
            // row; a column the source lacks, or one holding null, gives empty text or 0.
            for (int c = 0; c < names.size(); ++c) {
                if (names.at(c) == QLatin1String("mood_id"))
                    values << mood;
                else if (names.at(c) == QLatin1String("room_id"))
                    values << room;
                else if (textColumn.at(c))
                    values << record.value(names.at(c)).toString();
                else
                    values << record.value(names.at(c)).toInt();
            }
            rows << values;
        }
        source.finish();
        for (const QVariantList &values : qAsConst(rows)) {
            // One failed insert fails the whole save, so a group is not left half copied.
            if (!workDatabase.execDML(insert, values))
                return false;
        }
    }
    return true;
}

// With no device groups in its kind, this page can be saved only when the mood has a name and at
// least one command.
PageHomepageMoodsInformation::PageHomepageMoodsInformation(const QString &pageId, const QString &pageName,
                                                           QWidget *parent)
    : MoodInformationPage(homepageKind, pageId, pageName, parent)
{
}

// Its kind brings six device groups, so a named mood can be saved with a ticked group and no
// commands at all.
PageRoomManagerMoodsInformation::PageRoomManagerMoodsInformation(const QString &pageId, const QString &pageName,
                                                                 QWidget *parent)
    : MoodInformationPage(roomKind, pageId, pageName, parent)
{
}
