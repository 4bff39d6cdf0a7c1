// The workbook of the energy page: a sheet of the last 30 days and one of the
// last 12 months, a row per listed channel read again from the device, a sum
// per row and a total row; every cell is text.
#include "energypage.h"

#include "threadwidgets.h"
#include "xlsxworkbook.h"

using namespace EnergyRecords;

bool EnergyPage::exportWorkbook()
{
    // jobPowers and rowChannels are read side by side, so the shorter one sets the count; with no
    // rows nothing is written and the result is false.
    const int rows = qMin(jobPowers.size(), rowChannels.size());
    if (rows == 0)
        return false;
    progressBar->setValue(0);
    // Queued to the bar's own thread, since a widget may be shown from the GUI thread only.
    QMetaObject::invokeMethod(progressBar, [this] { progressBar->show(); }, Qt::QueuedConnection);
    XlsxWorkbook book;
    const int total = 2 * rows;
    int done = 0;
    for (const bool annual : {false, true}) {
        const QString name = annual ? tr("Annualy Consumption") : tr("Monthly Consumption");
        const int sheet = book.addSheet(name);
        const QVector<QDate> dates = periods(deviceDate, annual);
        // Column 1 holds the channel and the dates start in column 2: 30 dates fill 2 to 31, the
        // sum stands in 32.
        const int sumColumn = dates.size() + 2;
        book.writeText(sheet, 2, 1, annual ? QStringLiteral("CH\\Month") : QStringLiteral("CH\\Date"));
        for (int i = 0; i < dates.size(); ++i) {
            const QDate &date = dates.at(i);
            book.writeText(sheet, 2, i + 2,
                           annual ? QString::asprintf("%d/%d", date.year(), date.month())
                                  : QString::asprintf("%d/%d", date.month(), date.day()));
        }
        book.writeText(sheet, 2, sumColumn, tr("Total"));
        // A slot per date, then a last one for the sum of the row sums.
        QVector<double> totals(dates.size() + 1, 0.0);
        // Progress runs over both sheets in hundredths of a row: 3 rows give a total of 6, so the
        // first sheet shows 16, 33 and 50, and the second begins with counter 400 at 66.
        int counter = (done + 1) * 100;
        for (int row = 0; row < rows; ++row) {
            const int channel = rowChannels.at(row).toInt();
            book.writeText(sheet, row + 3, 1, QStringLiteral("CH-%1").arg(channel));
            const BusOperation operation = EnergyOps::exportRecords(annual, channel);
            // Channels count from 1 on the page and from 0 in the request, so channel 1 is sent as
            // 0.
            BusReply reply = call(operation, QByteArray(1, char(channel - 1)) + char(0));
            // A failed read ends the export before save, so no file is written.
            if (!check(reply, operation))
                return false;
            const QStringList texts = periodTexts(decodeRecords(reply.content()), deviceDate,
                                                  jobPowers.at(row).toDouble(),
                                                  todayMinutes.value(channel - 1).toInt(), annual);
            double sum = 0;
            for (int i = 0; i < texts.size(); ++i) {
                book.writeText(sheet, row + 3, i + 2, texts.at(i));
                // Sums are taken from the cell texts, not from the decoded records.
                sum += texts.at(i).toDouble();
                totals[i] += texts.at(i).toDouble();
            }
            book.writeText(sheet, row + 3, sumColumn, QString::asprintf("%.2f", sum));
            totals[texts.size()] += sum;
            progressBar->setValue(counter / total);
            counter += 100;
        }
        book.writeText(sheet, rows + 3, 1, tr("Total"));
        for (int i = 0; i < totals.size(); ++i)
            book.writeText(sheet, rows + 3, i + 2, QString::asprintf("%.2f", totals.at(i)));
        book.mergeCells(sheet, 1, 1, 1, sumColumn, QStringLiteral("%1 %2(KW.H)").arg(target().info, name));
        book.setColumnWidth(sheet, 1, 1, 20);
        done += rows;
    }
    // The file in place stays until the new one is complete.
    QString error;
    if (!book.save(jobFile, &error)) {
        report(tr("Failed To Save Excel File: %1").arg(error));
        return false;
    }
    progressBar->setValue(100);
    QMetaObject::invokeMethod(progressBar, [this] { progressBar->hide(); }, Qt::QueuedConnection);
    return true;
}
