/*
 * Builds a page whose Save inserts a sensor row into the project database, with two of its values
 * taken from the delay record last read. The delay block tells the page of each record shown and
 * each clearing; the page keeps its own copy, and saveRow() builds the statement from that and
 * from the room and comment. Where no value is held, the statement gets NULL, or 0 on the faulty
 * page.
 */
#include "plantedrooms.h"

#include "delaypage.h"

#include "cppsqlite3db.h"
#include "globals.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace PlantedRooms {

namespace {

const QString roomGroup = QStringLiteral("Room");

// The delay block, and beside it the device's room, comment and their Save.
class RoomPage : public PlantedDelay::ColumnPage
{
public:
    explicit RoomPage(Fault fault)
        : ColumnPage(pageName(fault))
        , fault(fault)
    {
        delay = &addBlock(PlantedDelay::delayBlock());
        // The copy is set by a queued call, after the hook has returned and on the page's own
        // thread, where saveRow() reads it. The record is captured by value because it must
        // outlast the hook.
        delay->onShown([this](const QByteArray &record) {
            QMetaObject::invokeMethod(this, [this, record] { read = record; }, Qt::QueuedConnection);
        });
        delay->onCleared([this] { QMetaObject::invokeMethod(this, [this] { read.clear(); }, Qt::QueuedConnection); });
        auto *box = new QGroupBox(roomGroup, this);
        auto *layout = new QVBoxLayout(box);
        rooms = new QComboBox(box);
        rooms->addItem(QStringLiteral("N/A"), 0);
        rooms->addItem(QStringLiteral("Kitchen"), 3);
        rooms->addItem(QStringLiteral("Hall"), 5);
        comment = new QLineEdit(box);
        auto *saveRoom = new QPushButton(QStringLiteral("Save"), box);
        layout->addWidget(rooms);
        layout->addWidget(comment);
        layout->addWidget(saveRoom);
        column->addWidget(box);
        connect(saveRoom, &QPushButton::clicked, this, [this] { saveRow(); });
        column->addStretch(1);
    }

private:
    // A value of the delay as read; never read: empty (the faulty page: 0).
    QString readValue(int at) const
    {
        // The bound is needed beside isRead(), as the queued copy may not have arrived yet or may
        // be too short.
        if (delay->isRead() && at < read.size())
            return QString::number(uchar(read.at(at)));
        // The word goes into the statement without quotes, so the database takes it as its null
        // and not as text.
        return fault == Fault::ZeroForUnread ? QStringLiteral("0") : QStringLiteral("NULL");
    }

    void saveRow()
    {
        // The second arg() fills %2 to %4 in one pass, so a "%1" typed in the comment is not taken
        // for a placeholder. Quotes are doubled to stay inside the literal: Cook's becomes
        // Cook''s.
        const bool written = workDatabase.execDML(
            QStringLiteral("insert into tbl_project_sensor(room_id,sensor_id,subnet_id,device_id,channel,sensor_remark,"
                           "sensor_type) values(%1,1,1,2,%2,'%3',%4)")
                .arg(rooms->currentData().toInt())
                .arg(readValue(0), comment->text().replace(QLatin1Char('\''), QStringLiteral("''")), readValue(1)));
        if (written)
            emit signalsMessage(QStringLiteral("Success!"), InfoSuccess);
        else
            emit signalsMessage(QStringLiteral("The project could not be updated!"));
    }

    const Fault fault;
    Block *delay = nullptr;
    QByteArray read;
    QComboBox *rooms = nullptr;
    QLineEdit *comment = nullptr;
};

} // namespace

QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedRoomRowSound");
    case Fault::ZeroForUnread: return QStringLiteral("PlantedRoomRowZeroForUnread");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::None, Fault::ZeroForUnread};
}

Conformance::Row row(Fault fault)
{
    using namespace Conformance;
    Row out = PlantedDelay::delayRow(pageName(fault), [fault] { return new RoomPage(fault); });
    out.projectTables = QStringList{QStringLiteral("tbl_project_sensor")};
    Save room = save(roomGroup, {});
    // The edit types a comment and leaves the combo alone.
    room.edit = [](QWidget *group, bool) {
        if (auto *edit = group->findChild<QLineEdit *>())
            edit->setText(QStringLiteral("Porch"));
    };
    out.projectSaves << room;
    out.newRowOverStoppedRead = true;
    return out;
}

} // namespace PlantedRooms
