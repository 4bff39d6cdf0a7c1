#pragma once

#include "cppsqlite3.h"

// Pyrelle's one connection to its kez.db3.
pyrelle::CppSQLite3DB &pyrelleDatabase();

// The version shown in the main dialog.
constexpr double pyrelleVersion = 2.16;
