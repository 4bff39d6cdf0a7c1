#pragma once

#include "busoperation.h"
#include "converterlists.h"
#include "converterrecords.h"

#include <QString>

#include <functional>

// Reads a Zigbee converter's records of one kind (worker thread): the record
// numbers page by page, then each record's detail. A list goes into the
// converter's store only when it was read whole; a failure reports why (a
// cancelled job reports nothing) and leaves the store as it was.
class ZigbeeConverterReader
{
public:
    using Report = std::function<void(const QString &message)>;

    ZigbeeConverterReader(const ConverterInfo &converter, Report report);

    // The converter page's read of a kind: published with the devices the
    // converter announced that it did not list.
    bool readKind(ConverterKind kind);

    // For pages that only look devices up: reads the list when it was never
    // read whole or is empty.
    bool fillKind(ConverterKind kind);

    // Refreshes the changing fields of the listed records of a kind in place
    // (status pass, then power pass); nothing is sent for an empty list or
    // for other devices.
    bool readStatus(ConverterKind kind);

private:
    bool readInto(ConverterKind kind, bool onlyWhenNeeded);
    bool fetchDetail(ConverterKind kind, int recordNo, QByteArray &content);
    // Walks the entries of every page of one pass; entry gets each entry's bytes.
    bool readPages(const BusOperation &operation, ConverterKind kind,
                   const std::function<void(const uchar *entry)> &entry);
    void fail(const QString &message);

    ConverterInfo converter;
    Report report;
};
