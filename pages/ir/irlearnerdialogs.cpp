#include "irlearnerdialogs.h"

#include "ircodelibrary.h"
#include "iremittercommentdlg.h"
#include "settings.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidgetItem>

namespace {

void nameDialog(QWidget *dialog, const char *className, const QString &title)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(className));
    dialog->resize(400, 300);
    dialog->setWindowTitle(title);
}

ThreadTableWidget *deviceTable(QWidget *parent)
{
    auto *table = new ThreadTableWidget(0, 1, parent);
    table->setHorizontalHeaderLabels({QObject::tr("Comment")});
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// A label for names and paths: plain text in the contrasting colour.
QLabel *valueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setPalette(textPaletteForBackground(parent->palette().color(QPalette::Base), 0));
    return label;
}

QString tableText(const QTableWidget *table, int row)
{
    const QTableWidgetItem *item = table->item(row, 0);
    return item ? item->text() : QString();
}

} // namespace

// ---------------------------------------------------------------- device setup

IREmitterDeviceSetupDlg::IREmitterDeviceSetupDlg(QWidget *parent)
    : MyDialog(parent)
{
    nameDialog(this, "IREmitterDeviceSetupDlg", tr("Device Setup"));
    auto *list = new QGroupBox(tr("Devlice List"), this);
    auto *listLayout = new QHBoxLayout(list);
    irEmitterDeviceTableWidget = deviceTable(list);
    listLayout->addWidget(irEmitterDeviceTableWidget);

    auto *config = new QGroupBox(tr("Config"), this);
    auto *grid = new QGridLayout(config);
    lineEditComment = new ThreadLineEdit(config);
    lineEditComment->setMaxLength(20);
    pushButtonAdd = new QPushButton(tr("Add"), config);
    pushButtonModify = new QPushButton(tr("Modify"), config);
    pushButtonDelete = new QPushButton(tr("Delete"), config);
    pushButtonExit = new QPushButton(tr("Exit"), config);
    grid->addWidget(new QLabel(tr("Comment:"), config), 0, 0);
    grid->addWidget(lineEditComment, 0, 1);
    int row = 1;
    for (QPushButton *button : {pushButtonAdd, pushButtonModify, pushButtonDelete, pushButtonExit})
        grid->addWidget(button, row++, 1);
    grid->setRowStretch(row, 1);

    auto *outer = new QHBoxLayout(this);
    outer->addWidget(list, 3);
    outer->addWidget(config, 2);

    connect(irEmitterDeviceTableWidget, &QTableWidget::itemClicked, this,
            &IREmitterDeviceSetupDlg::irEmitterDeviceTableWidgetItemClicked);
    connect(pushButtonAdd, &QPushButton::clicked, this, &IREmitterDeviceSetupDlg::pushButtonAdd_clicked);
    connect(pushButtonModify, &QPushButton::clicked, this, &IREmitterDeviceSetupDlg::pushButtonModify_clicked);
    connect(pushButtonDelete, &QPushButton::clicked, this, &IREmitterDeviceSetupDlg::pushButtonDelete_clicked);
    connect(pushButtonExit, &QPushButton::clicked, this, &QDialog::close);
}

void IREmitterDeviceSetupDlg::loadDevices()
{
    irEmitterDeviceTableWidget->setRowCount(0);
    for (const QString &name : IrCodeLibrary(libraryVersion).devices()) {
        const int row = irEmitterDeviceTableWidget->QTableWidget::rowCount();
        irEmitterDeviceTableWidget->QTableWidget::insertRow(row);
        irEmitterDeviceTableWidget->QTableWidget::setItem(row, 0, new QTableWidgetItem(name));
    }
}

int IREmitterDeviceSetupDlg::selectedRow() const
{
    const QList<int> rows = irEmitterDeviceTableWidget->selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

void IREmitterDeviceSetupDlg::irEmitterDeviceTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (item && item->tableWidget() && item->row() >= 0)
        lineEditComment->QLineEdit::setText(tableText(item->tableWidget(), item->row()));
}

void IREmitterDeviceSetupDlg::pushButtonAdd_clicked()
{
    const QString name = lineEditComment->text();
    IrCodeLibrary library(libraryVersion);
    const QString problem = IrCodeLibrary::nameProblem(name, tr("Comment can not be empty!"));
    if (!problem.isEmpty()) {
        emit signalsMessage(problem, InfoFailure);
        return;
    }
    if (library.deviceExists(name)) {
        emit signalsMessage(tr("The comment has existed!"), InfoFailure);
        return;
    }
    if (library.addDevice(name) == 0) {
        emit signalsMessage(tr(IrCodeLibrary::updateFailedText), InfoFailure);
        return;
    }
    const int row = irEmitterDeviceTableWidget->QTableWidget::rowCount();
    irEmitterDeviceTableWidget->QTableWidget::insertRow(row);
    irEmitterDeviceTableWidget->QTableWidget::setItem(row, 0, new QTableWidgetItem(name));
    lineEditComment->QLineEdit::clear();
    emit signalsMessage(tr("Success!"), InfoSuccess);
}

void IREmitterDeviceSetupDlg::pushButtonModify_clicked()
{
    const int row = selectedRow();
    if (row < 0) {
        emit signalsMessage(tr("Please select item you want to modify!"), InfoFailure);
        return;
    }
    const QString name = lineEditComment->text();
    const QString problem = IrCodeLibrary::nameProblem(name, tr("Comment can not be empty!"));
    if (!problem.isEmpty()) {
        emit signalsMessage(problem, InfoFailure);
        return;
    }
    const QString current = tableText(irEmitterDeviceTableWidget, row);
    IrCodeLibrary library(libraryVersion);
    if (name != current && library.deviceExists(name)) {
        emit signalsMessage(tr("The comment has existed!"), InfoFailure);
        return;
    }
    if (!library.renameDevice(current, name)) {
        emit signalsMessage(tr(IrCodeLibrary::updateFailedText), InfoFailure);
        return;
    }
    irEmitterDeviceTableWidget->setCellText(row, 0, name);
    emit signalsMessage(tr("Success!"), InfoSuccess);
}

void IREmitterDeviceSetupDlg::pushButtonDelete_clicked()
{
    const int row = selectedRow();
    if (row < 0) {
        emit signalsMessage(tr("Please select item you want to delete!"), InfoFailure);
        return;
    }
    const bool done = IrCodeLibrary(libraryVersion).deleteDevice(tableText(irEmitterDeviceTableWidget, row));
    loadDevices();
    lineEditComment->QLineEdit::clear();
    if (done)
        emit signalsMessage(tr("Success!"), InfoSuccess);
    else
        emit signalsMessage(tr(IrCodeLibrary::updateFailedText), InfoFailure);
}

// ---------------------------------------------------------------- code comment

IREmitterCodeCommentDlg::IREmitterCodeCommentDlg(QWidget *parent)
    : MyDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IREmitterCodeCommentDlg"));
    const IrNameForm form = buildIrNameForm(this, tr("Current Device:"), tr("Code Comment:"));
    labelDevice = form.value;
    lineEditComment = form.name;
    pushButtonOk = form.save;
    pushButtonExit = form.exit;
    setWindowTitle(tr("Code Comment"));
    connect(pushButtonOk, &QPushButton::clicked, this, &IREmitterCodeCommentDlg::pushButtonOk_clicked);
    connect(pushButtonExit, &QPushButton::clicked, this, &QDialog::reject);
}

void IREmitterCodeCommentDlg::loadFields()
{
    labelDevice->setText(deviceItem);
    lineEditComment->QLineEdit::setText(codeItem);
}

void IREmitterCodeCommentDlg::pushButtonOk_clicked()
{
    const QString name = lineEditComment->text();
    const QString problem = IrCodeLibrary::nameProblem(name, tr("Code comment can not be empty!"));
    if (!problem.isEmpty()) {
        emit signalsMessage(problem, InfoFailure);
        return;
    }
    IrCodeLibrary library(libraryVersion);
    const QString device = labelDevice->text();
    if (name != codeItem && library.codeExists(device, name)) {
        emit signalsMessage(tr("The code comment has existed!"), InfoFailure);
        return;
    }
    if (!library.renameCode(device, codeItem, name)) {
        emit signalsMessage(tr(IrCodeLibrary::updateFailedText), InfoFailure);
        return;
    }
    emit signalsMessage(tr("Success!"), InfoSuccess);
    accept();
}

// ---------------------------------------------------------------- backup and restore

IrLibraryFileDlg::IrLibraryFileDlg(const char *className, const QString &title, const QString &groupTitle,
                                   const QString &pathCaption, QWidget *parent)
    : MyDialog(parent)
{
    nameDialog(this, className, title);
    auto *list = new QGroupBox(tr("Devlice List"), this);
    auto *listLayout = new QHBoxLayout(list);
    irEmitterDeviceTableWidget = deviceTable(list);
    listLayout->addWidget(irEmitterDeviceTableWidget);

    auto *file = new QGroupBox(groupTitle, this);
    auto *grid = new QGridLayout(file);
    checkBoxSelectAll = new QCheckBox(tr("Select All"), file);
    labelFilePath = valueLabel(file);
    pushButtonFile = new QPushButton(file);
    pushButtonAction = new QPushButton(file);
    pushButtonExit = new QPushButton(tr("Exit"), file);
    grid->addWidget(checkBoxSelectAll, 0, 0);
    grid->addWidget(pushButtonFile, 0, 2, Qt::AlignRight);
    grid->addWidget(new QLabel(pathCaption, file), 1, 0);
    grid->addWidget(labelFilePath, 1, 1);
    grid->addWidget(pushButtonAction, 1, 2, Qt::AlignRight);
    grid->addWidget(pushButtonExit, 2, 2, Qt::AlignRight);
    grid->setRowStretch(3, 1);

    auto *outer = new QGridLayout(this);
    outer->addWidget(list, 0, 0);
    outer->addWidget(file, 1, 0);
    outer->setRowStretch(2, 1);

    connect(irEmitterDeviceTableWidget, &QTableWidget::itemClicked, this,
            &IrLibraryFileDlg::irEmitterDeviceTableWidgetItemClicked);
    connect(checkBoxSelectAll, &QCheckBox::toggled, this, &IrLibraryFileDlg::checkBoxSelectAll_toggled);
    connect(pushButtonExit, &QPushButton::clicked, this, &QDialog::close);
}

void IrLibraryFileDlg::setDevices(const QStringList &names)
{
    irEmitterDeviceTableWidget->setRowCount(0);
    for (const QString &name : names) {
        const int row = irEmitterDeviceTableWidget->QTableWidget::rowCount();
        irEmitterDeviceTableWidget->QTableWidget::insertRow(row);
        auto *item = new QTableWidgetItem(name);
        // The click on the row ticks it; the box itself taking the click too
        // would undo that.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        irEmitterDeviceTableWidget->QTableWidget::setItem(row, 0, item);
    }
}

QStringList IrLibraryFileDlg::tickedDevices() const
{
    QStringList names;
    for (int row = 0; row < irEmitterDeviceTableWidget->QTableWidget::rowCount(); ++row) {
        const QTableWidgetItem *item = irEmitterDeviceTableWidget->QTableWidget::item(row, 0);
        if (item && item->checkState() == Qt::Checked)
            names << item->text();
    }
    return names;
}

bool IrLibraryFileDlg::readyFor(const QString &noneTickedText)
{
    if (irEmitterDeviceTableWidget->QTableWidget::rowCount() == 0) {
        emit signalsMessage(QStringLiteral("No items"), InfoFailure);
        return false;
    }
    if (tickedDevices().isEmpty()) {
        emit signalsMessage(noneTickedText, InfoFailure);
        return false;
    }
    return true;
}

void IrLibraryFileDlg::irEmitterDeviceTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || !item->tableWidget() || item->row() < 0)
        return;
    QTableWidgetItem *tick = item->tableWidget()->item(item->row(), 0);
    if (tick)
        tick->setCheckState(tick->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void IrLibraryFileDlg::checkBoxSelectAll_toggled(bool checked)
{
    for (int row = 0; row < irEmitterDeviceTableWidget->QTableWidget::rowCount(); ++row) {
        if (QTableWidgetItem *item = irEmitterDeviceTableWidget->QTableWidget::item(row, 0))
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

IREmitterDataBackupDlg::IREmitterDataBackupDlg(QWidget *parent)
    : IrLibraryFileDlg("IREmitterDataBackupDlg", tr("Data Backup"), tr("Data Backup Of IR Learner"),
                       tr("Save As File Path:"), parent)
    , pushButtonSaveAs(pushButtonFile)
    , pushButtonBackup(pushButtonAction)
{
    pushButtonSaveAs->setText(tr("Save As"));
    pushButtonBackup->setText(tr("Backup"));
    connect(pushButtonSaveAs, &QPushButton::clicked, this, &IREmitterDataBackupDlg::pushButtonSaveAs_clicked);
    connect(pushButtonBackup, &QPushButton::clicked, this, &IREmitterDataBackupDlg::pushButtonBackup_clicked);
}

void IREmitterDataBackupDlg::loadDevices()
{
    setDevices(IrCodeLibrary(libraryVersion).devices());
}

void IREmitterDataBackupDlg::pushButtonSaveAs_clicked()
{
    const QString path = UserPrompt::saveFileName(this, tr("Save As"), QString(), tr("Backup Files(*.dat)"));
    if (!path.isEmpty())
        labelFilePath->setText(path);
}

void IREmitterDataBackupDlg::pushButtonBackup_clicked()
{
    if (!readyFor(QStringLiteral("Please select item you want to backup!")))
        return;
    if (labelFilePath->text().isEmpty()) {
        emit signalsMessage(QStringLiteral("Save as file path can not be empty!"), InfoFailure);
        return;
    }
    QString error;
    if (!IrCodeLibrary(libraryVersion).writeBackup(labelFilePath->text(), tickedDevices(), &error)) {
        emit signalsMessage(QStringLiteral("Cannot open file: ") + error, InfoFailure);
        return;
    }
    emit signalsMessage(tr("Success!"), InfoSuccess);
}

IREmitterDataRestoreDlg::IREmitterDataRestoreDlg(QWidget *parent)
    : IrLibraryFileDlg("IREmitterDataRestoreDlg", tr("Data Restore"), tr("Data Restore Of IR Learner"),
                       tr("Select File Path:"), parent)
    , pushButtonBrowse(pushButtonFile)
    , pushButtonRestore(pushButtonAction)
{
    pushButtonBrowse->setText(tr("Browse"));
    pushButtonRestore->setText(tr("Restore"));
    connect(pushButtonBrowse, &QPushButton::clicked, this, &IREmitterDataRestoreDlg::pushButtonBrowse_clicked);
    connect(pushButtonRestore, &QPushButton::clicked, this, &IREmitterDataRestoreDlg::pushButtonRestore_clicked);
}

void IREmitterDataRestoreDlg::pushButtonBrowse_clicked()
{
    const QString group = QStringLiteral("getOpenFileName");
    const QString key = QStringLiteral("irEmitterDataRestore");
    QString folder;
    readIniSetting(group, key, folder);
    const QString path = UserPrompt::openFileName(this, tr("Open"), folder, tr("Restore Files(*.dat)"));
    if (path.isEmpty())
        return;
    writeIniSetting(group, key, QFileInfo(path).absolutePath());
    labelFilePath->setText(path);
    irEmitterDeviceTableWidget->setRowCount(0);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        emit signalsMessage(QStringLiteral("Cannot open file: ") + file.errorString(), InfoFailure);
        return;
    }
    const QByteArray text = file.readAll();
    setDevices(IrCodeLibrary::backupDevices(text));
    reportUnreadableLines(text);
}

bool IREmitterDataRestoreDlg::reportUnreadableLines(const QByteArray &text)
{
    const QList<int> lines = IrCodeLibrary::unreadableBackupLines(text);
    if (lines.isEmpty())
        return false;
    // A damaged file can have thousands; the first ones show where it is.
    QStringList numbers;
    for (int i = 0; i < lines.size() && i < 10; ++i)
        numbers << QString::number(lines.at(i));
    if (lines.size() > 10)
        numbers << QStringLiteral("...");
    emit signalsMessage(tr("These lines of the file cannot be read: %1").arg(numbers.join(QStringLiteral(", "))),
                        InfoFailure);
    return true;
}

void IREmitterDataRestoreDlg::pushButtonRestore_clicked()
{
    if (!readyFor(QStringLiteral("Please select item you want to restore!")))
        return;
    QFile file(labelFilePath->text());
    if (!file.open(QIODevice::ReadOnly)) {
        emit signalsMessage(QStringLiteral("Cannot open file: ") + file.errorString(), InfoFailure);
        return;
    }
    const QByteArray text = file.readAll();
    if (reportUnreadableLines(text))
        return;
    if (!IrCodeLibrary(libraryVersion).restore(text, tickedDevices())) {
        emit signalsMessage(tr(IrCodeLibrary::updateFailedText), InfoFailure);
        return;
    }
    emit signalsMessage(tr("Success!"), InfoSuccess);
}
