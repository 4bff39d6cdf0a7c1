#pragma once

// Points workDatabase and receiveDatabase at database/kez.db3 below the
// application folder (creating the file), brings its tables up to date and
// loads the network settings from tbl_network.
void openWorkingDatabase();

// Reads the one row of tbl_network into the program-wide network settings.
void loadNetworkSettings();
