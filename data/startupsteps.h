#pragma once

// Start-up steps after the working database: the project storage, the
// translation of the chosen language and the application font.
void initProjectStorage();
void loadTranslation();
void applyFontSettings();
