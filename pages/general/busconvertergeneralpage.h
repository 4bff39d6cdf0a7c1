#pragma once

#include "generalpage.h"

class QTableWidgetItem;
class ThreadTableWidget;

// The Zigbee bus converter: the common page and its whitelist of 16 bus
// addresses, read in job 1 and edited in the whitelist dialog, which writes
// what it saved back into the page's table.
class GeneralTemplate78 : public GeneralPage
{
    Q_OBJECT

public:
    static constexpr int entries = 16;

    explicit GeneralTemplate78(QWidget *parent = nullptr);

    ThreadTableWidget *whitelist() const { return whitelistTable; }
    // The checksum of the entry bytes: the complement of their 8-bit sum.
    static uchar checksum(const QByteArray &entryBytes);

public slots:
    void whitelistTableWidgetItemDoubleClicked(QTableWidgetItem *item);

protected:
    void clearFields() override;

private:
    bool readWhitelist();

    ThreadTableWidget *whitelistTable;
};
