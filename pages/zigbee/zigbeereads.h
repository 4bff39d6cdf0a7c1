#pragma once

#include "busoperation.h"

#include <QString>
#include <QVector>

#include <functional>

// What the gateway's and the converter's readers share (worker thread).
namespace ZigbeeReads {

using Report = std::function<void(const QString &message)>;

// Hands a failure text on, unless the job was cancelled (it then says nothing).
void reportFailure(const Report &report, const QString &message);

// Both families list the record numbers of a category (or kind) page by page:
// [sub-command, code, page] → [sub-command, code, -, page, pages, n, n numbers
// high byte first]. A reply for another page is a failed read; operation
// counts the numbers (one shorter than them is too short).
bool readRecordNumbers(const BusOperation &operation, int subnetId, int deviceId, int code,
                       QVector<int> &numbers, const Report &report);

} // namespace ZigbeeReads
