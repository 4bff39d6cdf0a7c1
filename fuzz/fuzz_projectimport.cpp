// Saved project files (SQLite) loaded into the working database: whatever the
// file holds, the import ends with the project in place or the earlier one
// kept, and a clear error.
#include "cppsqlite3db.h"
#include "globals.h"
#include "projectimport.h"
#include "workingschema.h"

#include "fuzzsupport.h"

#include <cstdint>
#include <cstdlib>

namespace {

void openWorkingDatabase(const QString &home)
{
    static bool open = false;
    if (open)
        return;
    open = true;
    workDatabase.close();
    workDatabase.setDatabaseName(home + QStringLiteral("/fuzz-working.db3"));
    workDatabase.transaction([]() {
        for (const QString &table : workingTableNames())
            workDatabase.execDML(createTableStatement(table));
        return true;
    });
    // Closed before the SQL driver's own statics go at exit, as the program does.
    std::atexit([]() { workDatabase.close(); });
}

} // namespace

KEZ_FUZZ_TARGET(projectimport)
{
    openWorkingDatabase(FuzzSupport::initialise());
    const QString path = FuzzSupport::writeScratch(FuzzSupport::bytes(data, size), QStringLiteral(".db3"));
    QString error;
    QString notice;
    if (!importProjectFile(path, &error, &notice) && error.isEmpty())
        __builtin_trap();   // a refusal without a message
    return 0;
}
