#pragma once

#include "dravicdatabase.h"

#include <functional>

namespace dravic {

// Runs the statements of one dialog action on the one connection as a unit:
// all of them, or, when one fails, none (the error passes to the caller).
inline void inTransaction(const std::function<void()> &statements)
{
    pyrelle::CppSQLite3DB &db = database();
    db.execDML(QStringLiteral("begin"));
    try {
        statements();
    } catch (...) {
        try {
            db.execDML(QStringLiteral("rollback"));
        } catch (const pyrelle::CppSQLite3Exception &) {
        }
        throw;
    }
    db.execDML(QStringLiteral("commit"));
}

} // namespace dravic
