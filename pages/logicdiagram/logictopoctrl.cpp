/*
 * Keeps the diagram's records and turns them into a graphics scene that is thrown away and rebuilt
 * on each repaint. The methods that change the list end in requestRepaint, which runs the rebuild
 * in the widget's own thread. Link lines are drawn from points stored in the records, so
 * updateLinks has to compute these after a position or pin changes. The items hold copies, so a
 * record changed in place shows only after the next rebuild. The accessible description is made
 * from the same records in the same step, which keeps text and picture alike.
 */
#include "logictopoctrl.h"

#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace {

const QColor headerColour(255, 193, 164);
const QColor linkColour(0, 255, 0);
const QColor activeColour(255, 0, 0);

// One table's box, drawn from a copy of its record at the record's position.
class TableItem : public QGraphicsItem
{
public:
    TableItem(const LogicTopoTable &table, const QFont &canvasFont)
        : table(table)
        , font(canvasFont)
    {
        font.setPointSize(10);
        // With the item placed at the record's position, paint works in coordinates that start at
        // the box's own corner.
        setPos(table.x, table.y);
    }

    // Qt repaints an item by this rectangle, so whatever paint draws has to stay inside it.
    QRectF boundingRect() const override { return QRectF(0, 0, LogicTopoTable::width, LogicTopoTable::height); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        // The fills leave narrow gaps, for example y 30 to 33 below the header and x 18 between
        // the pin numbers and the texts. What lies behind shows through there, normally the black
        // canvas, and forms the dividing lines.
        painter->fillRect(QRect(0, 0, 220, 30), headerColour);
        painter->fillRect(QRect(1, 33, 17, 98), Qt::white);
        painter->fillRect(QRect(19, 33, 183, 98), Qt::white);
        painter->fillRect(QRect(203, 33, 16, 98), Qt::white);
        painter->fillRect(QRect(0, 134, 220, 20), Qt::white);
        painter->setBackgroundMode(Qt::TransparentMode);
        painter->setPen(QPen(Qt::black, 1));

        painter->setFont(QFont(QStringLiteral("Arial"), 10));
        text(painter, QRect(110, 15, 110, 15), table.relationText);
        // From here on the canvas font is used; only the relation text is in Arial.
        painter->setFont(font);
        text(painter, QRect(0, 0, 220, 15), table.titleText);
        text(painter, QRect(0, 15, 110, 15), table.delayText);
        for (int i = 0; i < LogicTopoTable::pinCount; ++i) {
            // Rows are 20 pixels apart: the arrow of pin 1 lies at y 49, that of pin 2 at 69.
            const int row = 49 + 20 * i;
            painter->drawLine(0, row, 8, row);
            painter->drawLine(4, row - 3, 8, row);
            painter->drawLine(4, row + 3, 8, row);
            text(painter, QRect(10, 42 + 20 * i, 8, 20), QString::number(i + 1));
        }
        // The output on the right edge has the fixed number 5 and an arrow pointing out of the
        // box.
        painter->drawText(QRect(203, 73, 8, 18), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("5"));
        painter->drawLine(212, 80, 219, 80);
        painter->drawLine(215, 77, 219, 80);
        painter->drawLine(215, 83, 219, 80);
        for (int i = 0; i < LogicTopoTable::pinCount; ++i) {
            // Set again for each pin, because an active one leaves the pen red.
            painter->setPen(QPen(Qt::black, 1));
            // Source 0 means the pin is not used, so it gets no text.
            if (table.pinSource[i] == 0)
                continue;
            const QRect place(20, 42 + 20 * i, 180, 20);
            // Bit i stands for pin i + 1: a status of 5 (binary 101) marks pins 1 and 3.
            if (table.activationStatus & (1 << i)) {
                painter->setPen(QPen(activeColour, 1));
                text(painter, place, QStringLiteral("\u221A") + table.pinText[i]);
            } else {
                text(painter, place, table.pinText[i]);
            }
        }
        // The last pin may have left the pen red.
        painter->setPen(QPen(Qt::black, 1));
        text(painter, QRect(0, 134, 220, 20), table.outputCommentText);
    }

private:
    // The text is shortened by the metrics of the painter's current font, so the font has to be
    // set before the call.
    static void text(QPainter *painter, const QRect &place, const QString &value)
    {
        const QString shown = painter->fontMetrics().elidedText(value, Qt::ElideRight, place.width());
        painter->drawText(place, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }

    LogicTopoTable table;
    QFont font;
};

} // namespace

LogicTopoCtrl::LogicTopoCtrl(QWidget *parent)
    : QGraphicsView(parent)
    , scene(new QGraphicsScene(this))
{
    setScene(scene);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHint(QPainter::Antialiasing);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    // A rectangle set by hand stops the scene from growing with its items. This one holds until
    // the first resizeEvent gives it the viewport's size.
    scene->setSceneRect(0, 0, 1, 1);
    setAccessibleDescription(describe(diagram));
    installEventFilter(this);
    viewport()->installEventFilter(this);
}

void LogicTopoCtrl::clearTables()
{
    diagram.clear();
    requestRepaint();
}

// Link points stay as the record brings them; a table with links needs updateLinks afterwards.
void LogicTopoCtrl::appendTable(const LogicTopoTable &table)
{
    diagram << table;
    requestRepaint();
}

void LogicTopoCtrl::setTables(const LogicTopoDiagram &tables)
{
    diagram = tables;
    updateLinks();
}

void LogicTopoCtrl::addNewTable(int logicType, int x, int y)
{
    LogicTopoTable table;
    // Every hit raises the number and starts the scan again, as an earlier table may hold the new
    // number; i = -1 becomes 0 by the loop's own step. With tables 2 and 1 in the list, 1 is
    // taken, then 2, and the new table gets 3.
    int number = 1;
    for (int i = 0; i < diagram.size(); ++i) {
        if (diagram.at(i).tableNo == number) {
            ++number;
            i = -1;
        }
    }
    table.tableNo = quint8(number);
    table.titleText = QStringLiteral("NO.%1:").arg(number);
    table.outputCommentText = QStringLiteral("N/A");
    // Palette types 2 to 5 map to relations 1 to 4, so type 3 gives 2; any other type gives 0.
    table.relationText = LogicTopoRecord::relationText(logicType >= 2 && logicType <= 5 ? logicType - 1 : 0);
    table.x = x;
    table.y = y;
    diagram << table;
    requestRepaint();
}

void LogicTopoCtrl::updateLinks()
{
    for (LogicTopoTable &table : diagram) {
        for (int i = 0; i < LogicTopoTable::pinCount; ++i) {
            // Stays at (-1, -1) unless the pin is a link and its source table is found below.
            table.linkStart[i] = QPoint(-1, -1);
            // One pixel left of the box: for a table at (100, 50) pin 1 is at (99, 102) and pin 2
            // at (99, 122).
            table.pinAnchor[i] = QPoint(table.x - 1, table.y + 52 + 20 * i);
            if (table.pinSource[i] == 0 || table.pinType[i] != PinLink)
                continue;
            for (const LogicTopoTable &source : qAsConst(diagram)) {
                if (source.tableNo == table.pinSource[i]) {
                    table.linkStart[i] = QPoint(source.x + LogicTopoTable::width, source.y + 77);
                    break;
                }
            }
        }
    }
    requestRepaint();
}

int LogicTopoCtrl::tableAt(const QPoint &point) const
{
    for (int i = 0; i < diagram.size(); ++i) {
        if (diagram.at(i).contains(point))
            return i;
    }
    return -1;
}

QSize LogicTopoCtrl::canvasSize() const
{
    return viewport()->size();
}

void LogicTopoCtrl::requestRepaint()
{
    // Called by name, so the search starts in this class and finds its repaint slot before
    // QWidget's; renaming the slot would fail only at run time. AutoConnection runs it at once in
    // the widget's thread and queues it from any other.
    QMetaObject::invokeMethod(this, "repaint", Qt::AutoConnection);
}

QString LogicTopoCtrl::describe(const LogicTopoDiagram &tables)
{
    if (tables.isEmpty())
        return QStringLiteral("no tables");
    // A device text may hold line breaks: each table stays one line.
    const auto plain = [](QString text) {
        // Also trims, so a text of blanks or line breaks only counts as empty in the tests below.
        text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        return text.trimmed();
    };
    QStringList lines;
    for (const LogicTopoTable &table : tables) {
        QString head = QStringLiteral("table %1").arg(table.tableNo);
        // The title is "NO.n:" and the table's comment.
        const int colon = table.titleText.indexOf(QLatin1Char(':'));
        const QString comment = plain(colon < 0 ? QString() : table.titleText.mid(colon + 1));
        if (!comment.isEmpty())
            head += QLatin1Char(' ') + comment;
        if (!plain(table.relationText).isEmpty())
            head += QLatin1Char(' ') + plain(table.relationText);
        if (!plain(table.delayText).isEmpty())
            head += QStringLiteral(", ") + plain(table.delayText);
        QStringList parts{head};
        // An active pin is listed even without a text, because its check mark is drawn; an
        // inactive one without text shows nothing and is left out.
        for (int i = 0; i < LogicTopoTable::pinCount; ++i) {
            if (table.pinSource[i] == 0)
                continue;
            const bool active = table.activationStatus & (1 << i);
            const QString text = plain(table.pinText[i]);
            if (!active && text.isEmpty())
                continue;
            parts << QStringLiteral("pin %1 ").arg(i + 1) + (active ? QStringLiteral("\u221A ") : QString()) + text;
        }
        // A second pass puts the links after all pin texts. A line then reads like "table 3 AND;
        // pin 1 Lamp; link from table 2 to pin 1; output N/A".
        for (int i = 0; i < LogicTopoTable::pinCount; ++i) {
            if (table.pinType[i] != PinLink || table.pinSource[i] == 0)
                continue;
            // A link may name a table that is not in the list; the text then says "missing table
            // 7".
            const bool found = std::any_of(tables.cbegin(), tables.cend(), [&](const LogicTopoTable &source) {
                return source.tableNo == table.pinSource[i];
            });
            parts << QStringLiteral("link from %1table %2 to pin %3")
                         .arg(found ? QString() : QStringLiteral("missing "))
                         .arg(table.pinSource[i])
                         .arg(i + 1);
        }
        if (!plain(table.outputCommentText).isEmpty())
            parts << QStringLiteral("output ") + plain(table.outputCommentText);
        lines << parts.join(QStringLiteral("; "));
    }
    return lines.join(QLatin1Char('\n'));
}

void LogicTopoCtrl::repaint()
{
    setAccessibleDescription(describe(diagram));
    // This deletes the old items, so no pointer to one may be kept across a repaint.
    scene->clear();
    qreal z = 0;
    for (const LogicTopoTable &table : qAsConst(diagram)) {
        auto *item = new TableItem(table, font());
        // Each table takes two levels: the first box is at 0 and its links at 1, the second box at
        // 2 and its links at 3. A table's links thus lie above its own box and below the next one.
        item->setZValue(z++);
        // The scene owns the item from here and deletes it at the next clear.
        scene->addItem(item);
        for (int i = 0; i < LogicTopoTable::pinCount; ++i) {
            if (table.pinType[i] != PinLink || table.pinSource[i] == 0)
                continue;
            QGraphicsLineItem *line = scene->addLine(QLineF(table.linkStart[i], table.pinAnchor[i]),
                                                     QPen(linkColour, 1));
            line->setZValue(z);
        }
        ++z;
    }
    viewport()->update();
}

bool LogicTopoCtrl::eventFilter(QObject *watched, QEvent *event)
{
    // The clicks land on the viewport; the event still goes on. A held
    // canvas takes none.
    if (watched == viewport() && isEnabled() && event->type() == QEvent::MouseButtonDblClick)
        emit onMenuModify();
    return QGraphicsView::eventFilter(watched, event);
}

void LogicTopoCtrl::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // Keeping the scene as large as the viewport, with its origin in the corner, makes one scene
    // unit one pixel. Mouse positions can therefore be compared with record positions directly.
    scene->setSceneRect(0, 0, viewport()->width(), viewport()->height());
}

void LogicTopoCtrl::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->fillRect(rect, Qt::black);
}
