#include "channeldialog.h"

#include "channelpage.h"
#include "closeafterjob.h"
#include "multilistctrl.h"
#include "queryhelpers.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ChannelDialog::ChannelDialog(ChannelPage *opener, const Frame &frame)
    : DevicePage(opener)
    , page(opener)
{
    setDeviceContext(page->subnetId, page->deviceId, page->deviceType, page->info, page->model, page->description);
    firmwareVersion = page->firmwareVersion;
    areaText = page->areaText();
    setWindowTitle(frame.title);
    resize(400, 300);

    outer = new QGridLayout(this);
    auto *general = new QGroupBox(tr("General"), this);
    auto *grid = new QGridLayout(general);
    const QStringList labels{tr("Subnet ID:"), tr("Device ID:"), tr("Model:"), tr("Comment:"), tr("Current Area:")};
    for (int i = 0; i < 5; ++i) {
        values[i] = new ThreadLabel(general);
        values[i]->setTextFormat(Qt::PlainText);
        values[i]->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
        grid->addWidget(new QLabel(labels.at(i), general), i / 3, (i % 3) * 2);
        grid->addWidget(values[i], i / 3, (i % 3) * 2 + 1);
    }
    outer->addWidget(general, 0, 0);
    int row = 1;
    for (const QString &text : frame.checkBoxes) {
        boxes << new QCheckBox(text, this);
        outer->addWidget(boxes.last(), row++, 0);
    }
    inputs = new QVBoxLayout;
    outer->addLayout(inputs, row++, 0);
    auto *group = new QGroupBox(frame.groupTitle, this);
    auto *groupLayout = new QVBoxLayout(group);
    table = new MultiListCtrl(MultiListCtrl::maxColumns);
    table->setParent(group);
    table->setColumnCount(frame.columns.size());
    QStringList headers;
    for (int i = 0; i < frame.columns.size(); ++i) {
        headers << frame.columns.at(i).first;
        if (frame.columns.at(i).second > 0)
            table->setColumnWidth(i, frame.columns.at(i).second);
    }
    table->setHorizontalHeaderLabels(headers);
    table->setSortable(false);
    groupLayout->addWidget(table);
    outer->addWidget(group, row, 0);
    outer->setRowStretch(row, 1);
    buttonRow = new QHBoxLayout;
    save = new QPushButton(tr("Save"), this);
    exitButton = new QPushButton(tr("Exit"), this);
    buttonRow->addWidget(save);
    buttonRow->addWidget(exitButton);
    outer->addLayout(buttonRow, row + 2, 0);
    addTable(table);
    connect(save, &QPushButton::clicked, this, &ChannelDialog::pushButtonOk_clicked);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    // No firmware read here: each dialog declares its own jobs.
    addJob(1, [] {});
    // A save is never cut short by closing: the page gets what it wrote.
    new CloseAfterJob(this);
}

ChannelDialog::~ChannelDialog()
{
    threadStop();
}

void ChannelDialog::addInputRow(QLayout *row)
{
    inputs->addLayout(row);
}

QPushButton *ChannelDialog::addButton(const QString &text)
{
    auto *button = new QPushButton(text, this);
    buttonRow->insertWidget(buttonRow->indexOf(save), button);
    return button;
}

void ChannelDialog::loadHeader()
{
    QString remark;
    queryString(QStringLiteral("select remark from tbl_online where subnet_id=? and dev_id=?"),
                QStringLiteral("remark"), remark, {subnetId, deviceId});
    const QStringList texts{QString::number(subnetId), QString::number(deviceId), model, remark, areaText};
    for (int i = 0; i < 5; ++i)
        values[i]->QLabel::setText(texts.at(i));
}

int ChannelDialog::execLoaded()
{
    loadChannels();
    return UserPrompt::exec(*this);
}

bool ChannelDialog::synchronous(int index) const
{
    return index < boxes.size() && boxes.at(index)->isChecked();
}

QString ChannelDialog::text(int row, int column) const
{
    const QTableWidgetItem *item = table->QTableWidget::item(row, column);
    return item ? item->text() : QString();
}

void ChannelDialog::setText(int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = table->QTableWidget::item(row, column))
        item->setText(text);
    else
        table->QTableWidget::setItem(row, column, new QTableWidgetItem(text));
}

void ChannelDialog::appendRow(const QStringList &texts)
{
    const int row = table->QTableWidget::rowCount();
    table->QTableWidget::insertRow(row);
    for (int column = 0; column < texts.size(); ++column)
        setText(row, column, texts.at(column));
}

void ChannelDialog::copyToOtherRows(int column, const QString &value, int matchColumn, const QString &matchText)
{
    for (int row = 0; row < table->QTableWidget::rowCount(); ++row) {
        if (row == table->editingRow())
            continue;
        if (matchColumn >= 0 && text(row, matchColumn) != matchText)
            continue;
        setText(row, column, value);
        table->setCellEdited(row, column, true);
    }
}

bool ChannelDialog::edited(int row, int column) const
{
    return table->cellEdited(row, column);
}

void ChannelDialog::savedAsBaseline()
{
    onGuiThread([this] { table->clearEdited(); });
}

bool ChannelDialog::beginRowEdit(int row)
{
    if (row == table->editingRow())
        return false;
    table->closeOpenEditors();
    return true;
}

void ChannelDialog::endRowEdit()
{
    table->closeOpenEditors();
}

void ChannelDialog::pushButtonOk_clicked()
{
    endRowEdit();
    startSave(saveJobNumber);
}

bool ChannelDialog::startSave(int job)
{
    if (pressWaitsForJob(sender()))
        return false;
    if (!changed) {
        emit signalsMessage(nothingToSave(), InfoTip);
        return false;
    }
    return startSaveJob(job);
}

void ChannelDialog::onGuiThread(std::function<void()> fn)
{
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

bool ChannelDialog::closeKeptForChanges()
{
    if (!changed && !table->holdsTyping())
        return false;
    if (UserPrompt::warning(this, QStringLiteral("warning"), tr("The data has been changed,do you want to save it?"),
                           QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    pushButtonOk_clicked();
    return true;
}
