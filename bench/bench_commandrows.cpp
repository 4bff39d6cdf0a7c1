// Cost of command texts: easyCommandTexts per numbering, and appending rows
// to a table on the GUI thread and from a job (each append from a job waits
// for the table's row count once).
#include "commandrows.h"
#include "commandtexts.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "referencetables.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "workingschema.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

const int commands = 2000;

// Depends on i alone, so each numbering and both tables get the same commands. The cycles differ
// in length to vary the mix: i = 300 gives device 44 (300 - 256), type 0 from index 4, and
// parameters 0, 6, 1 and 0.
EasyCommand commandNo(int i)
{
    EasyCommand value;
    value.subnetId = 1;
    value.deviceId = quint8(i);
    const quint8 types[] = {85, 89, 95, 103, 0, 4, 14, 18};
    value.type = types[i % 8];
    value.prm1 = quint8(i % 50);
    value.prm2 = quint8(i % 7);
    value.prm3 = quint8(i % 13);
    value.prm4 = quint8(i % 60);
    return value;
}

double textsPerMs(int policy)
{
    QString texts[7];
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < commands; ++i)
        easyCommandTexts(policy, 100, commandNo(i), &texts[0], &texts[1], &texts[2], &texts[3], &texts[4],
                         &texts[5], &texts[6]);
    // elapsed counts whole milliseconds, so a run under 1 ms would divide by 0 without the floor
    // of 1. 2000 commands in 40 ms give 50.0.
    return commands / qMax(1.0, double(timer.elapsed()));
}

void appendRows(ThreadTableWidget *table)
{
    for (int i = 0; i < commands; ++i) {
        const EasyCommand value = commandNo(i);
        // The record's byte order is number, type, subnet, device, then the four parameters; the
        // number wraps after 255.
        const uchar record[8] = {uchar(i), value.type, value.subnetId, value.deviceId,
                                 value.prm1, value.prm2, value.prm3, value.prm4};
        appendCommandRow(table, record, 1, false, QString());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication, which picks its platform plugin when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestEnv::openProgramDatabase();

    for (int policy = 1; policy <= 3; ++policy)
        std::printf("easyCommandTexts policy %d: %.1f commands/ms\n", policy, textsPerMs(policy));

    ThreadTableWidget onGui(0, 8);
    QElapsedTimer timer;
    timer.start();
    appendRows(&onGui);
    std::printf("appendCommandRow on the GUI thread: %d rows in %lld ms\n", commands, timer.elapsed());

    ThreadTableWidget fromJob(0, 8);
    timer.restart();
    TestEnv::runJob([&]() {
        appendRows(&fromJob);
        return true;
    });
    // Handles events still queued for this thread before the clock is read and the rows are
    // counted.
    QCoreApplication::processEvents();
    std::printf("appendCommandRow from a job:        %d rows in %lld ms (%d rows shown)\n", commands,
                timer.elapsed(), fromJob.QTableWidget::rowCount());
    return 0;
}
