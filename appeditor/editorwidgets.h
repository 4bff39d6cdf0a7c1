#pragma once

#include "comboselect.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QtMaterialComboBox;
class QtMaterialFlatButton;
class QtMaterialLabel;
class QtMaterialLineEdit;

// Small pieces the editor's pages build their forms from.

// A label of plain text (device and database texts are never markup), in
// the theme font of that number when one is given.
QtMaterialLabel *editorLabel(const QString &text, int fontSize = -1);

// A picture of the resource at path, scaled to width x height, with its tip.
QtMaterialLabel *pictureLabel(const QString &path, int width, int height, const QString &tip = QString());

// The pages' "Save": an action button with the save icon.
QtMaterialFlatButton *saveButton();

// Offers items in combo, in place of what it held, with none chosen.
void offerChoices(QComboBox *combo, const QStringList &items);

// A gateway's MAC: an editable list of eight hex pairs joined by "-".
QtMaterialComboBox *newMacBox();
// A gateway's password: hidden, at most four characters.
QtMaterialLineEdit *newGatewayPasswordEdit();
// A server: an editable list whose typed text can only be (the start of) an
// IPv4 address; aliases are chosen from the list.
QtMaterialComboBox *newServerBox();
