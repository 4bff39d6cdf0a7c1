/*
 * Makes preset Qt widgets for the editor's forms and fills combo boxes. The new widgets have no
 * parent, so they belong to the caller until a layout or a parent takes them.
 */
#include "editorwidgets.h"

#include "allowemptyvalidators.h"
#include "qtmaterialcombobox.h"
#include "qtmaterialflatbutton.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>

QtMaterialLabel *editorLabel(const QString &text, int fontSize)
{
    auto *label = new QtMaterialLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // Font number 0 counts as given; a negative one leaves the label's own font.
    if (fontSize >= 0)
        label->setFontSize(fontSize);
    return label;
}

QtMaterialLabel *pictureLabel(const QString &path, int width, int height, const QString &tip)
{
    auto *label = new QtMaterialLabel;
    label->setFixedSize(width, height);
    label->setScaledContents(true);
    label->setPixmap(QPixmap(path));
    label->setToolTip(tip);
    return label;
}

QtMaterialFlatButton *saveButton()
{
    auto *save = new QtMaterialFlatButton(QCoreApplication::translate("ProjectDialog", "Save"), 7);
    save->setIcon(QIcon(QStringLiteral(":/myImages/icons/qtmaterial/content/svg/production/ic_save_24px.svg")));
    return save;
}

void offerChoices(QComboBox *combo, const QStringList &items)
{
    combo->clear();
    combo->addItems(items);
    // Qt selects the first item when items enter an empty combo, so the choice is cleared after
    // adding them.
    combo->setCurrentIndex(-1);
}

QtMaterialComboBox *newMacBox()
{
    auto *combo = new QtMaterialComboBox;
    combo->setEditable(true);
    combo->setMinimumWidth(300);
    // The line edit exists only once the combo is editable. The mask's "h" permits a hex digit
    // without requiring one, so an unfinished MAC can still be read from the field.
    combo->lineEdit()->setInputMask(QStringLiteral("hh-hh-hh-hh-hh-hh-hh-hh"));
    return combo;
}

QtMaterialLineEdit *newGatewayPasswordEdit()
{
    auto *edit = new QtMaterialLineEdit;
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(4);
    return edit;
}

QtMaterialComboBox *newServerBox()
{
    auto *combo = new QtMaterialComboBox;
    combo->setEditable(true);
    // The combo owns the validator and deletes it.
    combo->lineEdit()->setValidator(new AddressValidator(combo));
    return combo;
}
