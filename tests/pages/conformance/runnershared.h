#pragma once

#include "conformancedevice.h"
#include "conformancerow.h"

#include <QString>
#include <QStringList>
#include <QVector>

// What the runner's steps share beside its hands and eyes: the patterns they
// run and a read's name (conformancerunner.cpp has them).
namespace Conformance {

// The patterns every step runs (the sanitizer build: the odd one alone,
// unless KEZ_CONFORMANCE_EVERY_PATTERN is set).
extern const QVector<Pattern> patterns;

QString readName(const Read &read);

// Whether a page said what a failed read says (a dropped poll reply: at
// least no "Success!").
bool saysFailed(const Read &read, const QStringList &said);

// A case's end: each refusal of the project-row writer and each failed
// statement of the working database since its start fails it.
void failOnRefusalsAndSqlErrors();

// The Save whose write mirrors read (its edit comes before the read).
const Save *saveMirroring(const Row &row, int read);

// A Save that writes records of the row's reads: no command.
inline bool writesRecords(const Row &row, int save)
{
    const Save &one = row.saves.at(save);
    return !one.writes.isEmpty() && !one.command;
}

} // namespace Conformance
