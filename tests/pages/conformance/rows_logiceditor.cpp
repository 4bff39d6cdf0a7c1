// The logic diagram editor as the logic diagram page opens it on logic
// number 1: the logic's comment (0xDA2C [0, 1]: the status, the request,
// 20 bytes), shown in the comment field and written back by "Modify
// Comment" (0xDA2E [0, 1, 20 bytes], answered with the status 0xF8); then
// the diagram of that number, read as the page reads it (its activation,
// table list, the listed table's record, comment and output comment), all
// drawn on the one canvas that the six tools, the drags and the save edit.
// The chooser picks the logic read and is never held.
#include "rows_logiceditor.h"

#include "hostedwindow.h"
#include "pagehands.h"
#include "logictopoctrl.h"
#include "logictopomainplatform.h"
#include "rows_logic.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

namespace Conformance {

namespace {

const QString commentGroup = QStringLiteral("Logic Comment");
const QString diagramGroup = QStringLiteral("Logic Diagram");
// The palette's AND tool (its third button).
constexpr int andTool = 2;

// The editor, its comment field and "Modify Comment" gathered as one
// group, its canvas, tools and save as another (the window stands them in
// no box of their own). The canvas is the user's input of the diagram.
MyDialog *openEditor()
{
    auto *editor = new LogicTopoMainPlatform;
    auto *host = new HostedWindow(editor, [](MyMainWindow *window, bool first) {
        auto *opened = static_cast<LogicTopoMainPlatform *>(window);
        // As the page opens it: the page's logic number shown and read.
        if (first) {
            opened->logicNo = 1;
            opened->showLogic();
        } else {
            opened->refresh();
        }
    });
    QPushButton *modify = nullptr;
    QAbstractButton *save = logicEditorSave(editor);
    QList<QWidget *> tools;
    for (QPushButton *button : editor->findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("Modify Comment"))
            modify = button;
        else if (button->property("logicType").isValid())
            tools << button;
    }
    auto *canvas = editor->findChild<LogicTopoCtrl *>();
    HostedWindow::gather(editor, commentGroup, {editor->findChild<QLineEdit *>(), modify});
    QGroupBox *diagram = HostedWindow::gather(
        editor, diagramGroup, {editor->findChild<QScrollArea *>(), editor->centralWidget()->findChild<QProgressBar *>()});
    auto *row = new QHBoxLayout;
    row->addWidget(save);
    for (QWidget *tool : qAsConst(tools))
        row->addWidget(tool);
    row->addStretch(1);
    static_cast<QBoxLayout *>(diagram->layout())->insertLayout(0, row);
    canvas->setProperty("conformanceDrawnInput", QStringLiteral("no tables"));
    // The Save as the runner presses it, found by its words.
    save->setText(QStringLiteral("Save"));
    return host;
}

} // namespace

QAbstractButton *logicEditorSave(QWidget *editor)
{
    for (QPushButton *button : editor->findChildren<QPushButton *>()) {
        if (button->text().isEmpty() && !button->icon().isNull() && !button->property("logicType").isValid())
            return button;
    }
    return nullptr;
}

void dragFirstTable(QWidget *group, bool back)
{
    auto *canvas = group->findChild<LogicTopoCtrl *>();
    if (!canvas)
        return;
    if (canvas->tables().isEmpty()) {
        // A canvas showing no table (its read failed) is edited as the user
        // would: the AND tool picked and a table placed on it, which a held
        // canvas refuses and a live one sends over tables never shown.
        if (back)
            return;
        for (QPushButton *tool : group->findChildren<QPushButton *>()) {
            if (tool->property("logicType").toInt() == andTool && tool->isVisible())
                QTest::mouseClick(tool, Qt::LeftButton);
        }
        QTest::mousePress(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        QTest::mouseRelease(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        return;
    }
    dragOn(canvas->viewport(), logicFirstTable(group), back ? QPoint(-30, -20) : QPoint(30, 20));
}

QWidget *logicCanvas(QWidget *editor)
{
    auto *canvas = editor->findChild<LogicTopoCtrl *>();
    return canvas ? canvas->viewport() : nullptr;
}

QPoint logicFirstTable(QWidget *editor)
{
    const auto *canvas = editor->findChild<LogicTopoCtrl *>();
    if (!canvas || canvas->tables().isEmpty())
        return QPoint(5, 5);
    return QPoint(canvas->tables().first().x + 20, canvas->tables().first().y + 20);
}

QString logicCanvasTables(QWidget *editor)
{
    const auto *canvas = editor->findChild<LogicTopoCtrl *>();
    if (!canvas)
        return QString();
    QStringList out;
    for (const LogicTopoTable &table : canvas->tables())
        out << QStringLiteral("table at %1,%2").arg(table.x).arg(table.y);
    return out.join(QStringLiteral("; "));
}

QVector<Row> logicEditorRows()
{
    const Row page = logicDiagramRows().first();
    Row r{QStringLiteral("LogicTopoMainPlatform"), page.type, {}, {}};
    r.firmware = page.firmware;
    r.make = openEditor;
    // Logic number 1's comment, "Kez" (the bytes after its zero show nothing).
    Read comment = page.reads.at(1);
    comment.group = commentGroup;
    comment.failed = QStringLiteral("Failed To Get Logic Comment!");
    r.reads << comment;
    // The diagram's reads follow the twenty comments of the page's chooser.
    for (int i = 21; i < page.reads.size(); ++i) {
        Read one = page.reads.at(i);
        one.group = diagramGroup;
        one.paintedOutside = false;
        r.reads << one;
    }
    // The table the list names is table 1 (its record's number); it stands
    // at 40, 40 on the canvas (its height stored 32 below), where the user
    // reaches it, until the user moves it.
    const int list = 2;
    const int record = 3;
    r.reads[record].withFixed(2, 1).startingWith(5, 0).startingWith(6, 40).startingWith(7, 0).startingWith(8, 40 + 32);
    // The save sends the list, then each listed table's record, each
    // answered with the status 0xF8; only once the user changed the diagram.
    Save diagram = save(diagramGroup, {write(0xDA16, bytes("0001"), list).answeredWith(bytes("F8")),
                                       write(0xDA1A, QByteArray(), record).answeredWith(bytes("F8"))});
    diagram.onlyChanged = true;
    diagram.edit = dragFirstTable;
    r.saves << diagram;
    // The comment typed goes out as text, its unused bytes zero.
    Write written = write(0xDA2E, bytes("0001"), 0).answeredWith(bytes("F8"));
    for (int offset = 3; offset < comment.length; ++offset)
        written.zeroes(offset);
    Save modify = save(commentGroup, {written});
    modify.button = QStringLiteral("Modify Comment");
    r.saves << modify;
    return {r};
}

} // namespace Conformance
