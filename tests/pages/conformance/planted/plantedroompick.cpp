/*
 * Builds a page that stores a light's room in the project database, beside the planted delay
 * block. The combo is filled from the database, a pick by the user sets a flag, and the Save press
 * copies room and flag for the job that rewrites the light's row. After a good write the sound
 * page clears the flag through the event queue, while the faulty page leaves it set, so that later
 * presses still count as a pick.
 */
#include "plantedroompick.h"

#include "delaypage.h"
#include "projectrows.h"
#include "rows_outputs.h"

#include "cppsqlite3db.h"
#include "globals.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSqlQuery>

namespace PlantedRoomPick {

namespace {

constexpr int roomJob = 6;

class RoomPage : public PlantedDelay::ColumnPage
{
public:
    explicit RoomPage(Fault fault)
        : ColumnPage(pageName(fault))
        , fault(fault)
    {
        addBlock(PlantedDelay::delayBlock());
        auto *group = new QGroupBox(QStringLiteral("Room"), this);
        auto *grid = new QGridLayout(group);
        rooms = new QComboBox(group);
        auto *save = new QPushButton(QStringLiteral("Save"), group);
        grid->addWidget(rooms, 0, 0);
        grid->addWidget(save, 0, 1);
        column->addWidget(group);
        column->addStretch(1);
        // The project's rooms, and the light's own current.
        rooms->addItem(QStringLiteral("N/A"), 0);
        QSqlQuery listed = workDatabase.execQuery(QStringLiteral("select room_id, room_name from tbl_project_room"));
        while (listed.next())
            rooms->addItem(listed.value(1).toString(), listed.value(0).toInt());
        QSqlQuery light = workDatabase.execQuery(
            QStringLiteral("select room_id from tbl_project_light where subnet_id=1 and device_id=2 and channel=1"));
        // findData() gives -1 for a room that is not in the list; qMax() turns that into index 0,
        // "N/A".
        if (light.next())
            rooms->setCurrentIndex(qMax(0, rooms->findData(light.value(0).toInt())));
        // activated is emitted for the user's pick and not for the setCurrentIndex() above, so
        // showing the stored room leaves chosen false.
        connect(rooms, QOverload<int>::of(&QComboBox::activated), this, [this] { chosen = true; });
        connect(save, &QPushButton::clicked, this, [this] {
            if (pressWaitsForJob(sender()))
                return;
            // Copied at the press, so the job reads no widget and a pick made meanwhile does not
            // alter the save under way.
            room = rooms->currentData().toInt();
            roomChosen = chosen;
            startSaveJob(roomJob);
        });
        addJob(roomJob, [this] { saveRoom(); });
    }

private:
    void saveRoom()
    {
        const ProjectRows::LightRow light{1, 1, QStringLiteral("Lamp"), 0, room, false, roomChosen};
        if (!ProjectRows::rewriteLights(target().subnetId, target().deviceId, {light})) {
            // Leaving before the flag is cleared keeps the pick, so the next Save sends it again.
            report(QStringLiteral("The project could not be updated!"));
            return;
        }
        // The faulty page keeps the pick as the user's.
        if (fault == Fault::None)
            QMetaObject::invokeMethod(this, [this] { chosen = false; }, Qt::QueuedConnection);
        report(QStringLiteral("Success!"), InfoSuccess);
    }

    const Fault fault;
    QComboBox *rooms = nullptr;
    bool chosen = false;
    // Taken at the press.
    int room = 0;
    bool roomChosen = false;
};

} // namespace

QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedRoomPickSound");
    case Fault::PickKeptAfterSave: return QStringLiteral("PlantedRoomPickKept");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::None, Fault::PickKeptAfterSave};
}

Conformance::Row row(Fault fault)
{
    using namespace Conformance;
    Row out = PlantedDelay::delayRow(pageName(fault), [fault] { return new RoomPage(fault); });
    Save room = save(QStringLiteral("Room"), {});
    room.command = true;
    out.saves << room;
    // Channel 1's light of 1-2 (row 7), in a room.
    keepsProject(out, {QStringLiteral("tbl_project_room"), QStringLiteral("tbl_project_light")}, seedChannelLights);
    out.roomMovedBehind << Row::RoomMovedBehind{QStringLiteral("Room"), QStringLiteral("tbl_project_light"), 7};
    return out;
}

} // namespace PlantedRoomPick
