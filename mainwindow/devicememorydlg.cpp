#include "devicememorydlg.h"

#include "bytefield.h"
#include "closeaftersave.h"
#include "seenplace.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DeviceMemoryDlg::DeviceMemoryDlg(const Texts &texts, QWidget *parent)
    : MyDialog(parent)
    , subnet(new ThreadLineEdit(this))
    , device(new ThreadLineEdit(this))
    , path(new QLabel(this))
    , progress(new ThreadProgressBar(this))
    , elapsed(new ThreadLabel(this))
    , texts(texts)
    , stop(new QPushButton(texts.stop, this))
{
    setWindowTitle(texts.windowTitle);

    auto *targetBox = new QGroupBox(texts.targetBox, this);
    auto *targetRow = new QHBoxLayout(targetBox);
    targetRow->addWidget(new QLabel(texts.subnetLabel, targetBox));
    targetRow->addWidget(subnet);
    targetRow->addWidget(new QLabel(texts.deviceLabel, targetBox));
    targetRow->addWidget(device);

    auto *fileBox = new QGroupBox(texts.fileBox, this);
    auto *fileRow = new QHBoxLayout(fileBox);
    path->setMinimumWidth(320);
    path->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    file = new QPushButton(texts.fileButton, fileBox);
    file->setObjectName(texts.fileButtonName);
    fileRow->addWidget(path, 1);
    fileRow->addWidget(file);

    auto *start = new QPushButton(texts.start, this);
    auto *exit = new QPushButton(texts.exit, this);
    start->setObjectName(QStringLiteral("pushButtonStart"));
    stop->setObjectName(QStringLiteral("pushButtonStop"));
    exit->setObjectName(QStringLiteral("pushButtonExit"));
    progress->setRange(0, 100);
    progress->setValue(0);
    auto *grid = new QGridLayout;
    grid->addWidget(progress, 0, 0);
    grid->addWidget(start, 0, 1);
    grid->addWidget(elapsed, 1, 0);
    grid->addWidget(stop, 1, 1);
    grid->addWidget(exit, 2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(targetBox);
    layout->addWidget(fileBox);
    layout->addLayout(grid);

    for (ThreadLineEdit *field : {subnet, device}) {
        connect(field, &QLineEdit::textChanged, this, &DeviceMemoryDlg::textChanged);
        connect(field, &QLineEdit::editingFinished, this, &DeviceMemoryDlg::editingFinished);
    }
    connect(start, &QPushButton::clicked, this, &DeviceMemoryDlg::pushButtonStart_clicked);
    connect(stop, &QPushButton::clicked, this, &DeviceMemoryDlg::pushButtonStop_clicked);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &MyDialog::signalsMessage, this, [this](const QString &msg, InfoAudioType type) {
        if (closing)
            SeenPlace::tellOpener(this, msg, type);
    });
    connect(this, &MyDialog::jobFinished, this, [this] {
        if (closing)
            closeOnceSaid();
    });

    setFixedSizeScaled(450, 250);
}

void DeviceMemoryDlg::textChanged(QString)
{
    ByteField::capAt255(qobject_cast<QLineEdit *>(sender()));
}

void DeviceMemoryDlg::editingFinished()
{
    ByteField::fillEmpty(qobject_cast<QLineEdit *>(sender()));
}

void DeviceMemoryDlg::pushButtonStart_clicked()
{
    if (subnet->text().isEmpty() || device->text().isEmpty()) {
        emit signalsMessage(texts.noAddress, InfoFailure);
        return;
    }
    if (path->text().isEmpty()) {
        emit signalsMessage(texts.noFile, InfoFailure);
        return;
    }
    if (pressWaitsForJob(sender()))
        return;
    targetSubnet = int(ByteField::decimalValue(subnet->text()));
    targetDevice = int(ByteField::decimalValue(device->text()));
    targetPath = path->text();
    progress->setValue(0);
    elapsed->setText(QString());
    setBusy(true);
    job = 1;
    startThread(true);
}

void DeviceMemoryDlg::showElapsedSince(qint64 started)
{
    elapsed->setText(QStringLiteral("%1 s").arg(QDateTime::currentSecsSinceEpoch() - started));
}

bool DeviceMemoryDlg::stopConfirmed()
{
    return UserPrompt::warning(this, texts.warningTitle, texts.stopQuestion, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

void DeviceMemoryDlg::pushButtonStop_clicked()
{
    if (!isThreadRunning())
        return;
    if (stopConfirmed())
        stopByUser();
}

void DeviceMemoryDlg::setBusy(bool busy)
{
    MyDialog::setBusy(busy);
    stop->setEnabled(true);
    // The running job took its target when it started: the fields wait for the next one.
    subnet->setEnabled(!busy);
    device->setEnabled(!busy);
}

void DeviceMemoryDlg::reject()
{
    close();
}

void DeviceMemoryDlg::closeOnceSaid()
{
    // Queued: the job's last messages, posted before it was joined, land first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            closing = false;
            if (isVisible())
                QDialog::reject();
        },
        Qt::QueuedConnection);
}

void DeviceMemoryDlg::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (closing)
        return;
    bool endedBehindQuestion = false;
    if (isThreadRunning()) {
        if (!stopConfirmed())
            return;
        // Ended as the Stop ends it; the dialog goes when the job has ended
        // (jobFinished), and what the job says meanwhile goes to the window
        // underneath too, where the user is once this one is gone.
        if (isThreadRunning()) {
            closing = true;
            stopByUser();
            return;
        }
        // The job ended while the question was asked: the dialog goes now.
        endedBehindQuestion = true;
    }
    if (isVisible())
        QDialog::reject();
    event->accept();
    // How it ended was shown here, under the question: it goes with the opener.
    if (endedBehindQuestion)
        CloseAfterSave::passOutcome(this);
}
