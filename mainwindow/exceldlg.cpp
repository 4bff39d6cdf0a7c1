#include "exceldlg.h"

#include "broadcastsocket.h"
#include "bytefield.h"
#include "devicetext.h"
#include "globals.h"
#include "queryhelpers.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "xlsxworkbook.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QTableWidget>

namespace {

constexpr ushort channelCommentRead = 0xF00E;
constexpr int commentBytes = 20;

} // namespace

ExcelDlg::ExcelDlg(QWidget *parent)
    : MyDialog(parent)
    , progress(new ThreadProgressBar(this))
{
    setObjectName(QStringLiteral("ExcelDlg"));
    setWindowTitle(tr("Export Excel"));
    progress->setRange(0, 100);
    progress->setValue(0);
    auto *grid = new QGridLayout(this);
    grid->addWidget(progress, 0, 0);
    grid->setRowStretch(1, 1);
    setFixedSizeScaled(300, 60);
}

void ExcelDlg::startExport()
{
    if (pressWaitsForJob(sender()))
        return;
    // The job works on a copy: the main window may change its table meanwhile.
    rows.clear();
    if (deviceTable) {
        for (int row = 0; row < deviceTable->rowCount(); ++row) {
            DeviceRow device;
            for (int column = 1; column <= 5; ++column) {
                const QTableWidgetItem *cell = deviceTable->item(row, column);
                device.texts << (cell ? cell->text() : QString());
            }
            device.subnetId = int(ByteField::decimalValue(device.texts.at(0)));
            device.deviceId = int(ByteField::decimalValue(device.texts.at(1)));
            const int type = queryInt(QStringLiteral("select type from tbl_online where subnet_id=? and dev_id=?"),
                                      QStringLiteral("type"), {device.subnetId, device.deviceId});
            const QString channelSql = QStringLiteral("select channel from tbl_channel where type=?");
            if (queryExists(channelSql, {type}))
                device.channels = queryInt(channelSql, QStringLiteral("channel"), {type});
            rows << device;
        }
    }
    saved = false;
    saveError.clear();
    setBusy(true);
    job = 1;
    startThread(true);
}

void ExcelDlg::run()
{
    if (job != 1)
        return;
    writeWorkbook();
    emit signalsCloseDlg();
}

bool ExcelDlg::writeWorkbook()
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    if (!deviceTable)
        return true;
    XlsxWorkbook book;
    const int light = book.addSheet(tr("Light devices"));
    const int all = book.addSheet(tr("All devices"));
    const int count = rows.size();

    int r = 1;
    for (int j = 0; j < count; ++j) {
        const DeviceRow &device = rows.at(j);
        if (device.channels >= 0) {
            const QStringList &t = device.texts;
            book.writeText(light, r, 1, tr("Comment:"));
            book.writeText(light, r, 2, t.at(3));
            const QStringList headers = {tr("Subnet ID"), tr("Device ID"), tr("Model"), tr("Description")};
            for (int c = 0; c < headers.size(); ++c)
                book.writeText(light, r + 1, c + 1, headers.at(c));
            book.writeText(light, r + 2, 1, t.at(0));
            book.writeText(light, r + 2, 2, t.at(1));
            book.writeText(light, r + 2, 3, t.at(2));
            book.writeText(light, r + 2, 4, t.at(4));
            // One device that stops answering costs one request, not one per channel.
            bool online = true;
            for (int c = 1; c <= device.channels; ++c) {
                QString text = tr("Device is offline");
                if (online) {
                    const uchar channel = uchar(c);
                    online = busSocket.sendAndWait(12, channelCommentRead, uchar(device.subnetId),
                                                   uchar(device.deviceId), &channel, 1, 1, 3, 2000, -1);
                    const QByteArray content = online ? busSocket.replyContent() : QByteArray();
                    // A reply too short to hold the comment is no comment.
                    online = online && content.size() >= 1 + commentBytes;
                    if (online) {
                        char buffer[256] = {};
                        copyDeviceText(buffer, reinterpret_cast<const uchar *>(content.constData()) + 1,
                                       commentBytes, false);
                        text = QString::fromUtf8(buffer);
                    }
                }
                book.writeText(light, r + 3 + c, 1, QStringLiteral("CH%1").arg(c));
                book.writeText(light, r + 3 + c, 2, text);
            }
            r += 5 + device.channels;
        }
        progress->setValue(100 * j / count);
    }

    const QStringList headers = {tr("Subnet ID"), tr("Device ID"), tr("Model"), tr("Comment"), tr("Description")};
    for (int c = 0; c < headers.size(); ++c)
        book.writeText(all, 1, c + 1, headers.at(c));
    for (int j = 0; j < count; ++j) {
        for (int c = 0; c < 5; ++c)
            book.writeText(all, j + 2, c + 1, rows.at(j).texts.at(c));
    }
    progress->setValue(100);

    // A read-only file in the way is replaced all the same.
    QFileInfo existing(fileName);
    if (existing.exists() && !existing.isWritable())
        QFile::setPermissions(fileName, existing.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    QString error;
    const bool ok = book.save(fileName, &error);
    QMetaObject::invokeMethod(
        this, [this, ok, error]() { exportFinished(ok, error); }, Qt::QueuedConnection);
    return true;
}

void ExcelDlg::exportFinished(bool ok, const QString &error)
{
    saved = ok;
    saveError = error;
    if (!ok)
        UserPrompt::warning(this, tr("warning"), tr("Failed To Save Excel File: %1").arg(error));
}

void ExcelDlg::reject()
{
    // Escape asks the same question as closing the window.
    close();
}

void ExcelDlg::closeEvent(QCloseEvent *event)
{
    if (isThreadRunning() && job == 1) {
        if (UserPrompt::warning(this, tr("warning"), tr("Exporting..., are you sure to end export excel?"),
                                QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes) {
            event->ignore();
            return;
        }
        threadStop();
    }
    if (isVisible())
        QDialog::reject();
    event->accept();
}
