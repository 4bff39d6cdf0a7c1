// The GSM module's SMS records, all under 0x2024 with a sub-command: the
// centre number and the reply setting (the reply repeats the sub-command, a
// byte it leaves unused, then the status), the nine phone numbers and the
// twenty SMS texts (sub-command, index, status). The page saves the first
// two; the SMS dialogs write the tables from what the page shows.
#include "rows_dialogs76.h"

namespace Conformance {

namespace {

QByteArray one(int value)
{
    return QByteArray(1, char(value));
}

Row gsmMessagePage()
{
    const QString centre = QStringLiteral("SMS Centre NO Setting");
    const QString reply = QStringLiteral("SMS Reply Setting");
    Row r{QStringLiteral("MessageTemplate4"), 32935, {}, {}};
    r.reads << read(0x2024, bytes("AE"), 16, centre, QStringLiteral("Failed To Get SMS Centre NO!"), bytes("00F8"))
            << read(0x2024, bytes("B0"), 2, reply, QStringLiteral("Failed To Get SMS Reply Setting!"), bytes("00F8"))
                   .guardingSaves();
    // The page counts as read, and saves, once both tables hold rows: a
    // failure up to the first text ends job 1 before that and refuses both
    // Saves.
    for (int i = 0; i < 9; ++i)
        r.reads << read(0x2024, bytes("A8") + one(i), 1 + 16 + 20, QStringLiteral("SMS Phone NO"),
                        QStringLiteral("Failed To Get %1th SMS Phone NO Information!").arg(i + 1), bytes("F8"))
                       .guardingSaves();
    for (int i = 0; i < 20; ++i) {
        Read text = read(0x2024, bytes("AC") + one(i), 1 + 32, QStringLiteral("SMS Content"),
                         QStringLiteral("Failed To Get %1th SMS Content Information!").arg(i + 1), bytes("F8"));
        if (i == 0)
            text.guardingSaves();
        r.reads << text;
    }
    r.saves << save(centre, {write(0x2024, bytes("AF00"), 0)}) << save(reply, {write(0x2024, bytes("B100"), 1)});
    r.spoiledReads = {0, 1, 2, 3, 10, 11, 12, 30};
    return r;
}

} // namespace

QVector<Row> gsmMessageRows()
{
    return {gsmMessagePage()};
}

} // namespace Conformance
