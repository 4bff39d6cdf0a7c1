/*
 * Sets up a combo box with a fixed dark style sheet, its own line edit and its own list view. The
 * constructor gives the box, the edit and the list the same theme font, looked up by the default
 * number. The colours are literals in the style sheet, so a change of theme colours does not reach
 * them.
 */
#include "qtmaterialcombobox.h"

#include "qtmaterialstyle.h"

#include <QLineEdit>
#include <QListView>

QtMaterialComboBox::QtMaterialComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setStyleSheet(
        QStringLiteral("QComboBox{background-color: #263440;border: 1px solid #ffffff;height:30px;border-radius: 5px;"
                       "color: white;outline:none;}QComboBox:hover{background-color: #557FA3;}")
        + QStringLiteral("QComboBox QAbstractScrollArea QScrollBar:vertical {width: 10px;background-color: #263440;}")
        + QStringLiteral("QComboBox QAbstractItemView{background-color: #263440;selection-background-color: #557FA3;"
                         "border: 1px solid #ffffff;border-radius: 5px;color: #ffffff;outline:none;}")
        + QStringLiteral("QComboBox QAbstractItemView::item{background-color: #1F2933;color: #ffffff;height: 30px;"
                         "border-radius: 5px;outline:none;}")
        + QStringLiteral("QComboBox QAbstractItemView::item:selected{background-color: #557FA3;color:#ffffff;}")
        + QStringLiteral("QComboBox QAbstractItemView::item:hover{background-color: #557FA3;color:#ffffff;}"));

    const QFont font = QtMaterialStyle::themeFont(size);
    setFont(font);

    auto *edit = new QLineEdit(this);
    edit->setFont(font);
    // The box owns the edit from here on; setEditable(false) discards it, after which lineEdit()
    // returns null.
    setLineEdit(edit);

    auto *list = new QListView(this);
    list->setFont(font);
    setView(list);
}

void QtMaterialComboBox::setFontSize(int fontSize)
{
    size = fontSize;
    // The number is stored as given, with no range check here.
    setFont(QtMaterialStyle::themeFont(size));
}
