#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// One brand of an appliance kind as the automatic IR code dialog lists it:
// its place in the brand list (the row of its kind's brand table) and the
// name shown, at most 127 UTF-8 bytes.
struct BrandEntry
{
    int number = 0;
    QString name;
};

// The IR code sets built into the program, read-only: per appliance kind a
// brand list (one embedded XML file for all kinds), a brand table that gives
// each brand its code set numbers, and a table of code set records. Kinds
// are the ready-code kind codes: 3 TV, 4 TVBOX, 5 IPTV, 6 DVD, 7 PJT; every
// other value uses the AC data (ARC), and messages exist for kinds 1 to 7.
// The tables are loaded once, on first use, from any thread.
class BuiltInIRCodes
{
public:
    static const QString brandListPath;
    static const QString tablePath;

    // "ARC", "TV", "TVBOX", "IPTV", "DVD" or "PJT".
    static QString elementName(int kind);
    // The brands of the kind in list order; empty when the list cannot be
    // read or is not well-formed, or has no element for the kind.
    static QVector<BrandEntry> brandEntries(int kind);
    static QVector<BrandEntry> brandEntries(int kind, const QByteArray &xml);

    static int brandCount(int kind);
    // The numbers a brand row could hold (its count not included).
    static int rowLength(int kind);
    // Code sets of a brand; 0 outside the brand table.
    static int codeCount(int kind, int brand);
    // The code set a brand's sequence number (1 to its count) stands for;
    // -1 outside the row.
    static int codeSetNumber(int kind, int brand, int sequence);
    static int codeSetCount(int kind);
    static int recordLength(int kind);
    // The record of a code set; empty outside the kind's table.
    static QByteArray record(int kind, int codeSet);

    // The messages of a code set of the table; empty for a kind without
    // messages or a code set outside the table.
    static QByteArray buildTestMessage(int kind, int codeSet);
    static QByteArray buildSaveMessage(int kind, int codeSet);
    // The same from a given record.
    static QByteArray testMessage(int kind, int codeSet, const QByteArray &record);
    static QByteArray saveMessage(int kind, int codeSet, const QByteArray &record);
};
