/*
 * Holds one database object, constructed on the first call.
 */
#include "pyrelleglobals.h"

pyrelle::CppSQLite3DB &pyrelleDatabase()
{
    static pyrelle::CppSQLite3DB database;
    return database;
}
