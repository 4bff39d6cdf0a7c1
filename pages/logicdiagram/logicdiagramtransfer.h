#pragma once

#include "logictopotable.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>

struct BusOperation;
class MyDialog;
class ThreadProgressBar;

// Reading a diagram from the device and writing it back, for whichever
// window or page owns the canvas. Runs on the worker thread; the owner's
// widgets are reached only through the callbacks.
class LogicDiagramTransfer
{
public:
    struct Owner
    {
        int subnetId = 0;
        int deviceId = 0;
        QSize canvas;                                   // taken when the job starts
        std::function<void(const QString &)> report;    // errors
        std::function<void(int)> progress;              // 0..100; -1 hides the bar
    };

    struct Packed
    {
        int logicNo = 0;
        QByteArray list;
        QList<QByteArray> records;
    };

    explicit LogicDiagramTransfer(Owner owner);
    // For a table dialog: its device, its messages (none once cancelled).
    explicit LogicDiagramTransfer(MyDialog *dialog);

    // Progress shown in bar: shown at 0, hidden at -1 (from any thread).
    static std::function<void(int)> progressOn(ThreadProgressBar *bar);

    // Reads logic number logicNo; on success tables holds the diagram with its
    // pin texts and links, dangling links dropped.
    bool readDiagram(int logicNo, LogicTopoDiagram &tables);
    static Packed packDiagram(int logicNo, const LogicTopoDiagram &tables);
    bool writeDiagram(const Packed &packed);

    // The logic comment of logicNo (0xDA2C).
    bool readLogicComment(int logicNo, QString &comment);

    // One request; a failure is reported with the operation's texts.
    bool call(const BusOperation &operation, const QByteArray &content, QByteArray *reply = nullptr);

    // Texts travel as 20 bytes: zero-padded, cut at a character boundary;
    // trailing 0xFF fill dropped when read.
    static QByteArray encodeText(const QString &text);
    static QString decodeText(const QByteArray &bytes);

private:
    Owner owner;
};
