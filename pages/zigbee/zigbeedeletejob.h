#pragma once

#include "busoperation.h"
#include "categorytables.h"
#include "zigbeeprojectrows.h"

#include <QVector>

#include <functional>

class DevicePage;

// The delete jobs of the Zigbee pages (worker thread): one request per
// selected row, stopping at the first that fails (its message said); after
// each accepted one, deleted() takes the row's records out and names their
// project rows; then those rows go in one transaction, the lists are shown
// again when anything went, and only a whole success says "Success!".
struct ZigbeeDeleteJob
{
    BusOperation operation;
    std::function<QByteArray(const SelectedRow &row)> request;
    std::function<void(const SelectedRow &row, ZigbeeProjectRows::Deletes &projectRows)> deleted;
    std::function<void()> listsChanged;

    void run(DevicePage &page, const BusAddress &owner, const QVector<SelectedRow> &rows) const;
};
