#pragma once

#include "dialogread.h"
#include "logicdiagramtransfer.h"
#include "mymainwindow.h"

#include <QPoint>
#include <QSize>

class LogicTopoCtrl;
class QMenu;
class QPushButton;
class QScrollArea;
class ThreadComboBox;
class ThreadLineEdit;
class ThreadProgressBar;

// The window in which the diagrams of one logic-diagram device are edited:
// one logic number at a time on the canvas, a palette of gates to place,
// tables dragged, linked, deleted and configured through the table menu and
// the table dialogs, the logic comment, and the diagram read and written back.
class LogicTopoMainPlatform : public MyMainWindow
{
    Q_OBJECT

public:
    enum Tool { SelectTool = 0, NoRelationTool, AndTool, OrTool, NandTool, NorTool };
    static constexpr int maxTables = 10;

    explicit LogicTopoMainPlatform(QWidget *parent = nullptr);
    ~LogicTopoMainPlatform() override;

    // Selects logicNo in the chooser (without a read), arms it and reads.
    void showLogic();
    bool diagramChanged() const { return tablesChanged || pinsChanged; }

    int logicNo = 1;

public slots:
    void run() override;
    void refresh() override;
    void pushButtonLogic_clicked();
    void pushButtonModifyComment_clicked();
    void pushButtonLogicType_clicked();
    // The chooser's item changed or chosen (also the one shown): read
    // unless it is the one being read or the one read last whole.
    void comboBoxChange(int index);
    void customContextMenuRequested(const QPoint &position);
    void onMenuModifyCommand();
    void onMenuPinSetup();
    void onMenuModifyComment();
    void onMenuConfirmStartPoint();
    void onMenuConfirmEndPoint();
    void onMenuDeleteLogic();

signals:
    void updateStatus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    QPushButton *saveButton;
    ThreadComboBox *logicCombo;
    ThreadLineEdit *commentEdit;
    QPushButton *modifyCommentButton;
    QPushButton *palette[6];
    LogicTopoCtrl *canvas;
    QScrollArea *scrollArea;
    ThreadProgressBar *progressBar;
    QMenu *tableMenu = nullptr;

    int diagramLogicNo = 0;
    int selectedIndex = -1;
    int startTableNo = -1;
    int endTableNo = -1;
    int currentLogicType = SelectTool;
    int dragIndex = -1;
    QPoint dragOffset;
    bool tablesChanged = false;
    bool pinsChanged = false;

private:
    // The change prompt; Yes packs the diagram for the next write.
    void askToSave();
    void startJob(int number);
    void setTool(int tool);
    void placeTable(const QPoint &point);
    bool selectionValid() const;
    void report(const QString &text, InfoAudioType type = InfoFailure);
    LogicDiagramTransfer transfer();

    // The running job writes to the device (a diagram or its comment).
    bool jobWrites() const;
    void closeAfterSaveEnded();

    // What the reads fill: over a failed read, and while it is read, the
    // comment field and its button, the canvas, the palette and the save
    // take nothing and show nothing; the chooser stays free.
    DialogRead commentRead;
    DialogRead diagramRead;
    // The logic number job 1 read last (or reads).
    int readLogicNo = 0;
    // The diagram on the canvas was read whole before this job 1: a write
    // of its edits before the read that fails leaves it as it was.
    bool jobKeepsDiagram = false;

    bool armed = false;
    // A logic was picked while a job ran: it is read once the job has ended.
    bool pickWaits = false;
    // A close asked while the job wrote: made once it has ended.
    bool closeAfterSave = false;
    // What the running job said (worker thread; read once it is joined).
    QList<QPair<QString, InfoAudioType>> jobSaid;
    LogicDiagramTransfer::Packed packed;
    // Taken when a job starts.
    int jobLogicNo = 0;
    QString jobComment;
    QSize jobCanvas;
};
