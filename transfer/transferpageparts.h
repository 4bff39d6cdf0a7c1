#pragma once

#include "bootlink.h"

#include <QList>
#include <QString>

#include <functional>

class QAbstractButton;
class QLineEdit;
class QObject;
class QWidget;

// What the transfer pages of Pyrelle and Dravic do alike, apart from their
// own controls and routes.
namespace TransferPage {

// Calls changed on every edit of one of edits (nulls skipped) and lost when
// it loses the focus; both run in owner's context.
void watchIdEdits(QObject *owner, const QList<QLineEdit *> &edits, std::function<void(QLineEdit *)> changed,
                  std::function<void(QLineEdit *)> lost);

// A backup reads into the receive file, any other operation sends the send
// file: only the matching path and its Browse button are enabled, and the
// Send button says "Read" or "Send".
void showOperationType(bool backup, QLineEdit *sendEdit, QWidget *sendBrowse, QLineEdit *receiveEdit,
                       QWidget *receiveBrowse, QAbstractButton *sendButton);

// Runs call at once on owner's thread, else queues it there.
void runOnThreadOf(QObject *owner, std::function<void()> call);

// From the worker: asks on owner's thread (ask shows the question and
// returns the answer) and waits for it; true, without an answer, as soon as
// running is cleared. The dialog thread never waits for the worker.
bool askFromWorker(QObject *owner, std::function<bool()> ask, const RunFlag &running);

} // namespace TransferPage
