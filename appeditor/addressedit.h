#pragma once

class QtMaterialLineEdit;

// A line edit for a subnet or device ID of the app: digits only, and a value
// typed above 255 becomes 255 at once.
QtMaterialLineEdit *newAddressEdit();
