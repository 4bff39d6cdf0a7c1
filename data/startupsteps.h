#pragma once

// The start-up steps after the working database: the project storage, then
// the translation and fonts (with the shared utilities).
#include "projectstorage.h"
#include "utilities.h"
