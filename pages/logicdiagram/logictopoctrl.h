#pragma once

#include "logictopotable.h"

#include <QGraphicsView>

class QGraphicsScene;

// The canvas on which one diagram is shown: it owns the table records and
// draws every table with its pins, texts and the links that feed it, each
// table above the ones before it. Scene coordinates are the viewport's
// pixels, so a record's x and y are where it appears. The canvas handles no
// mouse itself except a double click, which emits onMenuModify; the editor
// window filters the viewport's mouse events for everything else.
class LogicTopoCtrl : public QGraphicsView
{
    Q_OBJECT

public:
    explicit LogicTopoCtrl(QWidget *parent = nullptr);

    // The records, for reading and for changes in place; after changing
    // positions or pins call updateLinks.
    LogicTopoDiagram &tables() { return diagram; }
    const LogicTopoDiagram &tables() const { return diagram; }
    void clearTables();
    void appendTable(const LogicTopoTable &table);
    void setTables(const LogicTopoDiagram &tables);
    // A new table of the palette's logic type (2 AND .. 5 NOR, else NoRelation)
    // with its top-left corner at (x, y) and the smallest free number.
    void addNewTable(int logicType, int x, int y);
    void updateLinks();
    // Index of the first table whose box holds point (viewport pixels); -1.
    int tableAt(const QPoint &point) const;
    // The drawing area: the viewport's size.
    QSize canvasSize() const;

    static void buildPinTexts(LogicTopoTable &table);
    static QString pinDescription(const LogicTopoTable &table, int pin);
    static QString weekdayName(quint8 day);
    // What the canvas paints from its records, one line per table in list
    // order: number, relation, delay, the pin texts it draws (a check mark
    // before an activated pin's) and the links; its accessible description.
    static QString describe(const LogicTopoDiagram &tables);

public slots:
    // Rebuilds the scene from the records.
    void repaint();

signals:
    void onMenuModify();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    void requestRepaint();

    LogicTopoDiagram diagram;
    QGraphicsScene *scene;
};
