#pragma once

// The translation and font steps of start-up live with the shared utilities.
#include "utilities.h"

// Start-up step after the working database: the project storage.
void initProjectStorage();
