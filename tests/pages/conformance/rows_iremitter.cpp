// The IR emitter pages. Job 1 reads the slot table: the enabled count and the
// first list position (0xD914: status, count, position), the enabled list
// (0xD916 [position, count asked]: status, two unused, k, k slot numbers,
// the next position), each enabled slot's comment in two parts (0xD90C
// [slot, part]: status, three unused, ten bytes); then the AC target where
// the page has one (0x2024 [36]: 36, the target), the free space (0xD978:
// total and free, no status) and, on the Auto IR pages, the ready codes'
// enabled flags (0xD906 [07]: status, then a flag per kind code k at 3 + k)
// and each kind's comment (0xD906 [05, kind]: status, three unused, 20
// bytes). Only the comment dialog and the AC target save a record; the
// other buttons delete, send or upload codes.
#include "rows_iremitter.h"

namespace Conformance {

namespace {

const QString slots = QStringLiteral("IR Information");
const QString readyCodes = QStringLiteral("Infrared Library-Ready Integration");

struct EmitterPage
{
    const char *pageClass;
    int type;
    bool acTarget;
    bool readyCodes;
};

Row emitterPage(const EmitterPage &page)
{
    Row r{QString::fromLatin1(page.pageClass), page.type, {}, {}};
    // One enabled slot, IR NO. 1, listed from position 0.
    r.reads << read(0xD914, QByteArray(), 3, slots, QStringLiteral("Failed To Get IR Number!"))
                   .withFixed(0, 0xF8)
                   .withFixed(1, 1)
                   .withFixed(2, 0);
    // The count names slot numbers, each carried here with the next
    // position behind the last: two bytes for the one number.
    r.reads << read(0xD916, bytes("0001"), 6, slots, QStringLiteral("Failed To Get IR List!"))
                   .withFixed(0, 0xF8)
                   .withFixed(4, 0)
                   .list(3, 4, 2)
                   .keyNotEchoed();
    for (int part = 0; part < 2; ++part)
        r.reads << read(0xD90C, QByteArray(1, 0) + char(part), 14, slots, QStringLiteral("Failed To Get 1th Comment!"))
                       .withFixed(0, 0xF8)
                       .keyNotEchoed();
    const QString target = QStringLiteral("AC Target");
    if (page.acTarget) {
        r.reads << read(0x2024, bytes("36"), 1, target, QStringLiteral("Failed To Get AC Target!"));
        r.saves << save(target, {write(0x2024, bytes("37"), r.reads.size() - 1).answeredWith(bytes("37f8"))});
    }
    // The free space shares its group with the current slot's labels, which
    // the slot table fills: its failure is told by its message.
    r.reads << read(0xD978, QByteArray(), 4, slots, QStringLiteral("Failed To Get Free Space!"));
    if (!page.readyCodes)
        return r;
    r.reads << read(0xD906, bytes("07"), 11, readyCodes, QStringLiteral("Failed To Get IR Code Status!"))
                   .withFixed(0, 0xF8)
                   .keyNotEchoed();
    for (int kind : {1, 3, 4, 5, 6, 7})
        r.reads << read(0xD906, QByteArray(1, 0x05) + char(kind), 24, readyCodes,
                        QStringLiteral("Failed To Get IR Code Comment!"))
                       .withFixed(0, 0xF8)
                       .keyNotEchoed();
    return r;
}

} // namespace

QVector<Row> irEmitterRows()
{
    QVector<Row> rows;
    for (const EmitterPage &page : {EmitterPage{"IREmitterTemplate0", 306, false, false},
                                    EmitterPage{"IREmitterTemplate1", 33074, true, true},
                                    EmitterPage{"IREmitterTemplate2", 6010, false, true}})
        rows << emitterPage(page);
    return rows;
}

} // namespace Conformance
