#pragma once

#include <QString>
#include <QVector>


class ManagerItem;
class QGridLayout;
class QLineEdit;
class QtMaterialLabel;
class QtMaterialLineEdit;
class QWidget;

// The pieces the editor's information pages are built from.

// A line edit that starts out showing text.
QtMaterialLineEdit *lineEditShowing(const QString &text);

// A field of a bus address or channel: digits only, and a value above cap
// becomes cap as it is typed. A text set from outside stays as it is unless
// it is above cap, so a stored value that is no address shows as stored and
// is not taken for an address.
QtMaterialLineEdit *addressEdit(int cap = 255);
// The field's number; empty or not a number gives 0, which counts as missing.
int fieldNumber(const QLineEdit *field);

// A caption over its field in a grid: caption in row, field in row + 1.
QtMaterialLabel *addCaptioned(QGridLayout *grid, int row, int column, const QString &caption, QWidget *field);

// A row of grid in two columns: on the left captioned fields one under the
// other, on the right the icon tile under its caption, each with the free
// height below.
struct CaptionedField
{
    QString caption;
    QWidget *field;
};
void addFieldsAndIcon(QGridLayout *grid, int row, const QVector<CaptionedField> &fields, const QString &iconCaption,
                      ManagerItem *iconTile);

// Puts text into a NUL-terminated field of size bytes, cut at a character
// boundary so that it stays whole UTF-8.
void setTextField(char *field, int size, const QString &text);

// Runs the picker of an icon family; a choice other than the tile's icon
// becomes the tile's icon. True when the tile changed.
bool pickTileIcon(ManagerItem *tile, int family);
