/*
 * Builds the tab of areas, scenes and channels and runs its reads as jobs. A job works from in,
 * the copy captureInputs takes on the GUI thread, and hands changes to the widgets back through
 * gui(). readScenes settles which scene readChannels then reads, so the two run in that order.
 * scenesReadArea and channelsReadRow record what arrived whole, and the selectors compare them
 * with the current pick to decide whether a read is still due.
 */
#include "scenepage.h"

#include "commentdialogs.h"
#include "textnumbers.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// channelColumns needs at least two entries, because selectChannelRow builds its label from cells
// 0 and 1 of a channel row.
ScenePage::ScenePage(const char *className, bool module, const QString &channelGroupTitle,
                     const QVector<QPair<QString, int>> &channelColumns, QWidget *parent)
    : AreaTabPage(parent)
{
    nameTabPage(className);
    auto *columns = new QHBoxLayout(this);
    columns->setSpacing(20);

    auto *range = new QHBoxLayout;
    sceneFromEdit = new ThreadLineEdit(QStringLiteral("1"), this);
    sceneToEdit = new ThreadLineEdit(QStringLiteral("3"), this);
    auto *confirm = new QPushButton(tr("Confirm"), this);
    range->addWidget(new QLabel(tr("Input Scene NO From:"), this));
    range->addWidget(sceneFromEdit);
    range->addWidget(new QLabel(tr("To"), this));
    range->addWidget(sceneToEdit);
    range->addWidget(confirm);
    // Both layouts keep the number in column 0 and the comment in column 1. readScene, readScenes
    // and the held comment bytes go by these positions, so a further column belongs after them.
    sceneTable = !module ? plainTable({{tr("Scene NO."), 150}, {tr("Comment"), 0}})
                         : plainTable({{tr("Scene NO."), 150}, {tr("Comment"), 250}, {tr("Running Time(mm:ss)"), 0}});
    auto *left = tableColumn(buildSelect(), range, tr("Scene"), sceneTable);
    currentChannelLabel = valueLabel();
    channelTable = plainTable(channelColumns);
    auto *middle = tableColumn(areaGroup(), labelRow(tr("Current Channel:"), currentChannelLabel), channelGroupTitle,
                               channelTable);

    auto *right = new QGridLayout;
    right->setSpacing(20);
    int row = 0;
    // Without module this block is skipped and resumeButton stays null here. row counts the groups
    // placed: with module they take rows 0 to 2 and the stretch goes to row 3, otherwise rows 0
    // and 1 with the stretch in row 2.
    if (module) {
        auto *resume = new QGroupBox(tr("Scene Resume"), this);
        auto *grid = new QGridLayout(resume);
        totalAreasLabel = valueLabel();
        grid->addWidget(new QLabel(tr("Total Areas:"), resume), 0, 0);
        grid->addWidget(totalAreasLabel, 0, 1);
        resumeButton = new QPushButton(tr("Scene Resume"), resume);
        grid->addWidget(resumeButton, 1, 0, 1, 2);
        right->addWidget(resume, row++, 0);
    }
    auto *information = new QGroupBox(tr("Scene Information"), this);
    auto *grid = new QGridLayout(information);
    currentSceneLabel = valueLabel(QStringLiteral("0"));
    startSceneLabel = valueLabel(QStringLiteral("0"));
    endSceneLabel = valueLabel(QStringLiteral("3"));
    grid->addWidget(new QLabel(tr("Current Scene NO"), information), 0, 0);
    grid->addWidget(currentSceneLabel, 0, 1);
    grid->addWidget(new QLabel(tr("Start Scene NO"), information), 1, 0);
    grid->addWidget(startSceneLabel, 1, 1);
    grid->addWidget(new QLabel(tr("End Scene NO"), information), 2, 0);
    grid->addWidget(endSceneLabel, 2, 1);
    right->addWidget(information, row++, 0);
    auto *modification = new QGroupBox(tr("Scene Modification"), this);
    auto *buttons = new QVBoxLayout(modification);
    auto *comment = new QPushButton(tr("Comment"), modification);
    auto *setup = new QPushButton(tr("Scene Setup..."), modification);
    buttons->addWidget(comment);
    buttons->addWidget(setup);
    right->addWidget(modification, row++, 0);
    right->setRowStretch(row, 1);

    columns->addLayout(left, 4);
    columns->addLayout(middle, 4);
    columns->addLayout(right, 1);

    // The area shown is read again while its scenes are not, or the
    // channels of its scene shown are not (its job reads both); a scene row
    // while its channels are not. An area picked during a job wins over a
    // scene picked then: that scene belongs to the area left.
    declareAreaSelector([this] {
                            return scenesReadArea == areaNumber()
                                   && (!sceneChosen() || channelsReadRow == currentSceneRow);
                        },
                        [this](int) { pushButtonConfirm_clicked(); });
    declareSelector(
        sceneTable, [this] { return currentSceneRow; }, [this] { return channelsReadRow == currentSceneRow; },
        [this](int row) { readScene(row); });
    // The casts give both pointers one type, without which the braced list could not be deduced.
    for (QLineEdit *edit : {static_cast<QLineEdit *>(sceneFromEdit), static_cast<QLineEdit *>(sceneToEdit)}) {
        connect(edit, &QLineEdit::textChanged, this, &ScenePage::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &ScenePage::editingFinished);
    }
    connect(confirm, &QPushButton::clicked, this, &ScenePage::pushButtonConfirm_clicked);
    connect(comment, &QPushButton::clicked, this, &ScenePage::pushButtonComment_clicked);
    connect(setup, &QPushButton::clicked, this, &ScenePage::pushButtonSceneSetup_clicked);
    connect(sceneTable, &QTableWidget::itemDoubleClicked, this, &ScenePage::sceneTableWidgetItemDoubleClicked);
    connect(channelTable, &QTableWidget::itemClicked, this, &ScenePage::channelTableWidgetItemClicked);
    connect(channelTable, &QTableWidget::itemDoubleClicked, this, &ScenePage::channelTableWidgetItemDoubleClicked);
    connect(this, &MyDialog::dlgChanged, this, &ScenePage::setDlgChanged);

    // The later jobs enter the same chain further along. The && stops it at the first failure, so
    // channels are not read for a scene whose list did not arrive.
    addReadStep([this] { return readAreas(); });
    addReadStep([this] { return checkChannels() && readScenes() && readChannels(); });
    addJob(2, [this] { checkChannels() && readScenes() && readChannels(); });
    addJob(3, [this] { readChannels(); });
}

// The jobs use members of this class, such as in, which are destroyed right after this body; the
// thread has to be stopped here, before that.
ScenePage::~ScenePage()
{
    threadStop();
}

// The row counts and the two -1 marks go together: a mark left standing would tell the selectors
// that an emptied table is still up to date. The qualified calls go straight to the Qt base
// versions, past anything the Thread widgets declare under the same name.
void ScenePage::clearPage()
{
    clearAreas();
    currentSceneLabel->QLabel::setText(QStringLiteral("0"));
    currentChannelLabel->QLabel::setText(QString());
    sceneTable->QTableWidget::setRowCount(0);
    channelTable->QTableWidget::setRowCount(0);
    scenesReadArea = -1;
    channelsReadRow = -1;
}

void ScenePage::clearFields()
{
    clearPage();
}

// Everything a job needs from the widgets is copied here, so that later edits do not change a
// running job. The combo index is turned into an area number from 1 up; with nothing selected,
// index -1 gives area 0, which readScenes refuses.
void ScenePage::captureInputs(int job)
{
    Q_UNUSED(job)
    in = Inputs();
    in.area = areaCombo->currentIndex() + 1;
    in.from = sceneFromEdit->text();
    in.to = sceneToEdit->text();
    in.sceneRow = currentSceneRow;
    in.channelRow = currentChannelRow;
    in.sceneRows = sceneTable->QTableWidget::rowCount();
    in.sceneNo = TextNumbers::leadingInt(currentSceneLabel->text());
}

// The row number alone is not enough: clearPage and Confirm empty the table without resetting
// currentSceneRow, so it is checked against the rows that are there now.
bool ScenePage::sceneChosen() const
{
    const int rows = sceneTable->QTableWidget::rowCount();
    return rows > 0 && currentSceneRow >= 0 && currentSceneRow < rows;
}

bool ScenePage::channelChosen() const
{
    const int rows = channelTable->QTableWidget::rowCount();
    return sceneChosen() && rows > 0 && currentChannelRow >= 0 && currentChannelRow < rows;
}

// Keeps the upper bound while the user types: with sceneCount 24, entering 30 gives 24. setText
// raises the signal again, but 24 is not above the limit, so it ends there. sceneCount starts at
// 0, so the derived page has to set it before the fields are used, or a positive number would
// become 0.
void ScenePage::textChanged(QString text)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit && TextNumbers::leadingInt(text) > sceneCount)
        edit->setText(QString::number(sceneCount));
}

// The lower bound waits until editing ends, so the field can be emptied on the way to another
// number. Whether From lies above To is left to readScenes.
void ScenePage::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit && TextNumbers::leadingInt(edit->text()) < 1)
        edit->setText(QStringLiteral("1"));
}

// Picking an area comes through here too. currentSceneRow is left as it is, so the job captures it
// and readScenes can select the same row position again.
void ScenePage::pushButtonConfirm_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    sceneTable->QTableWidget::setRowCount(0);
    channelTable->QTableWidget::setRowCount(0);
    startJob(2);
}

// The row and the label are set before startJob, because captureInputs takes the scene number from
// the label's text. Dropping the channel row makes readChannels select the first channel of the
// new scene.
void ScenePage::readScene(int row)
{
    currentChannelRow = -1;
    currentSceneRow = row;
    currentSceneLabel->QLabel::setText(cellText(sceneTable, currentSceneRow, 0));
    startJob(3);
    // Only the buttons wait for the channels: the tables stay usable, and a
    // scene picked meanwhile is read once they came.
    setButtonsBusy(true, false);
    sceneTable->QTableWidget::setEnabled(true);
    channelTable->QTableWidget::setEnabled(true);
}

void ScenePage::sceneTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0 || pressWaitsForJob())
        return;
    pushButtonComment_clicked();
}

void ScenePage::channelTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || item->row() == currentChannelRow)
        return;
    // The channel rows are being replaced while a job runs.
    if (isThreadRunning()) {
        // The click has already moved the highlight, so it is put back on the current row. That
        // row may be gone while the table is refilled, hence the range check.
        if (currentChannelRow >= 0 && currentChannelRow < channelTable->QTableWidget::rowCount())
            channelTable->selectRow(currentChannelRow);
        return;
    }
    selectChannelRow(item->row());
}

// The label joins the first two cells: 3 and Hall give 3-Hall. Both texts go into one arg call, so
// a %1 or %2 inside a comment is not taken for a placeholder.
void ScenePage::selectChannelRow(int row)
{
    currentChannelRow = row;
    currentChannelLabel->QLabel::setText(
        QStringLiteral("%1-%2").arg(cellText(channelTable, row, 0), cellText(channelTable, row, 1)));
}

void ScenePage::unselectChannel()
{
    currentChannelRow = -1;
    currentChannelLabel->QLabel::setText(QString());
}

void ScenePage::channelTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0 || pressWaitsForJob())
        return;
    pushButtonSceneSetup_clicked();
}

void ScenePage::pushButtonComment_clicked()
{
    if (!sceneChosen()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    // The dialog gets sceneTable itself, so accepted comments show up on this page without another
    // read.
    SceneCommentDlg dialog(this);
    handDeviceTo(dialog);
    dialog.srcTable = sceneTable;
    dialog.currentAreaText = areaText();
    dialog.areaNo = areaNumber();
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

bool ScenePage::readScenes()
{
    const QString from = in.from;
    const QString to = in.to;
    gui([this, from, to] {
        sceneTable->QTableWidget::setRowCount(0);
        startSceneLabel->QLabel::setText(from);
        endSceneLabel->QLabel::setText(to);
        // No scene nor channel is current until this area's read shows one.
        scenesReadArea = -1;
        channelsReadRow = -1;
        currentSceneRow = -1;
        currentSceneLabel->QLabel::setText(QStringLiteral("0"));
        unselectChannel();
    });
    in.sceneRows = 0;
    if (in.area <= 0) {
        report(QStringLiteral("Please select area firstly."));
        return false;
    }
    const int first = TextNumbers::leadingInt(from);
    const int last = TextNumbers::leadingInt(to);
    if (first > last) {
        report(QStringLiteral("Please input correct scene no."));
        return false;
    }
    QVector<QPair<int, QString>> read;
    bool ok = true;
    for (int scene = first; scene <= last; ++scene) {
        QStringList cells;
        QByteArray heldComment;
        if (!readSceneRow(scene, cells, heldComment)) {
            report(QStringLiteral("Get %1th Scene (Time Out)!").arg(scene));
            ok = false;
            break;
        }
        // With the number put in front, the comment is cell 1, which both the held bytes and the
        // list for scenesRead rely on.
        cells.prepend(QString::number(scene));
        gui([this, cells, heldComment] {
            appendRow(sceneTable, cells);
            // The comment dialog sends a comment set back to it as these bytes.
            if (QTableWidgetItem *comment = sceneTable->QTableWidget::item(sceneTable->QTableWidget::rowCount() - 1, 1))
                comment->setData(CommentDialog::heldCommentRole, heldComment);
        });
        read.append(qMakePair(scene, cells.value(1)));
    }
    // The scenes stand only as a whole list: a read that stopped at its k-th
    // scene shows none of those before it.
    if (!ok) {
        gui([this] { sceneTable->QTableWidget::setRowCount(0); });
        return false;
    }
    scenesRead(read);
    in.sceneRows = read.size();
    // Marks the area that was read, not the one the combo shows now. If the user picked another
    // meanwhile, the two differ and the area selector sees a read is due.
    gui([this, area = in.area] { scenesReadArea = area; });
    if (!read.isEmpty()) {
        // The earlier row position is kept if the new list has it. For scenes 5 to 7, row 2 gives
        // scene 7, while row 4 falls back to row 0 and scene 5. in.sceneNo is taken from the list
        // just read, since the captured label may belong to the old range.
        if (in.sceneRow < 0 || in.sceneRow >= read.size())
            in.sceneRow = 0;
        in.sceneNo = read.at(in.sceneRow).first;
        const int row = in.sceneRow;
        gui([this, row] {
            currentSceneRow = row;
            sceneTable->selectRow(row);
            currentSceneLabel->QLabel::setText(cellText(sceneTable, row, 0));
        });
    }
    return true;
}

// Needs in.sceneRows and in.sceneRow from captureInputs (job 3) or from readScenes before it.
// readChannelRows fills the table itself; the rows it returns serve here to choose the selection.
bool ScenePage::readChannels()
{
    if (in.sceneRows <= 0 || in.sceneRow < 0)
        return false;
    gui([this] {
        channelTable->QTableWidget::setRowCount(0);
        channelsReadRow = -1;
        unselectChannel();
    });
    QVector<QStringList> rows;
    if (!readChannelRows(rows)) {
        // Nor do the channels of a read that stopped part-way.
        gui([this] { channelTable->QTableWidget::setRowCount(0); });
        return false;
    }
    // in.sceneRow is the row these channels belong to; a scene picked during the read differs from
    // it and so still counts as unread.
    gui([this, row = in.sceneRow] { channelsReadRow = row; });
    if (!rows.isEmpty()) {
        // The captured channel row survives a repeated read if it fits: row 5 stays among 8
        // channels but becomes row 0 among 4.
        const int row = (in.channelRow < 0 || in.channelRow >= rows.size()) ? 0 : in.channelRow;
        gui([this, row] {
            channelTable->selectRow(row);
            selectChannelRow(row);
        });
    }
    return true;
}

void ScenePage::postChannelRow(const QStringList &cells)
{
    gui([this, cells] { appendRow(channelTable, cells); });
}
