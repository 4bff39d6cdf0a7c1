/*
 * Supplies what the information pages share: number fields, captioned grids, text for fixed-size
 * char fields, and the step that lets the user pick an icon for a tile.
 */
#include "formpieces.h"

#include "editorwidgets.h"
#include "iconselectdlg.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "tiles.h"
#include "usermark.h"
#include "userprompt.h"

#include <QGridLayout>
#include <QRegularExpressionValidator>

#include <cstring>

QtMaterialLineEdit *lineEditShowing(const QString &text)
{
    auto *edit = new QtMaterialLineEdit;
    edit->setText(text);
    return edit;
}

QtMaterialLineEdit *addressEdit(int cap)
{
    auto *field = new QtMaterialLineEdit;
    // Nine digits are let through so that a number that is too large can be typed at all and then
    // be replaced by cap. The validator does not act on setText.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), field));
    QObject::connect(field, &QLineEdit::textChanged, field, [field, cap](const QString &text) {
        // With cap 255, typing 256 gives 255. The setText emits textChanged again, but the value
        // then equals cap and the handler stops there.
        if (text.toLongLong() > cap)
            field->setText(QString::number(cap));
    });
    return field;
}

int fieldNumber(const QLineEdit *field)
{
    return field->text().toInt();
}

QtMaterialLabel *addCaptioned(QGridLayout *grid, int row, int column, const QString &caption, QWidget *field)
{
    QtMaterialLabel *label = editorLabel(caption);
    grid->addWidget(label, row, column);
    grid->addWidget(field, row + 1, column);
    return label;
}

// Each field takes two rows, caption and field, so two fields fill rows 0 to 3 and row 4 gets the
// stretch.
void addFieldsAndIcon(QGridLayout *grid, int row, const QVector<CaptionedField> &fields, const QString &iconCaption,
                      ManagerItem *iconTile)
{
    auto *block = new QGridLayout;
    block->setSpacing(20);
    auto *left = new QGridLayout;
    left->setSpacing(20);
    int line = 0;
    for (const CaptionedField &field : fields) {
        addCaptioned(left, line, 0, field.caption, field.field);
        line += 2;
    }
    left->setRowStretch(line, 1);
    auto *right = new QGridLayout;
    right->setSpacing(20);
    addCaptioned(right, 0, 0, iconCaption, iconTile);
    right->setRowStretch(2, 1);
    block->addLayout(left, 0, 0);
    block->addLayout(right, 0, 1);
    block->setRowStretch(1, 1);
    grid->addLayout(block, row, 0);
}

void setTextField(char *field, int size, const QString &text)
{
    // Clears the whole field, which supplies the closing NUL and leaves no bytes of a longer,
    // earlier text.
    std::memset(field, 0, size_t(size));
    const QByteArray bytes = text.toUtf8();
    // One byte is kept for the NUL, so size must be at least 1. With size 4, "abé" has four bytes
    // and length starts at 3; the byte there continues the "é", so length drops to 2 and "ab" is
    // stored.
    int length = qMin(bytes.size(), size - 1);
    // Never end inside a character: step back over continuation bytes.
    while (length > 0 && length < bytes.size() && (uchar(bytes.at(length)) & 0xC0) == 0x80)
        --length;
    std::memcpy(field, bytes.constData(), size_t(length));
}

bool pickTileIcon(ManagerItem *tile, int family)
{
    IconSelectDlg picker;
    picker.kind = family;
    picker.loadIcons();
    // Cancelling, choosing nothing and choosing the present icon all leave the tile unmarked.
    if (UserPrompt::exec(picker) != QDialog::Accepted || picker.selectedIconName.isEmpty()
        || picker.selectedIconName == tile->iconName())
        return false;
    tile->setIconName(picker.selectedIconName);
    // The user's pick: the form's Save writes the icon.
    UserMark::markFor(tile);
    return true;
}
