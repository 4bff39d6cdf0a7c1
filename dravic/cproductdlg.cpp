#include "cproductdlg.h"

#include "dravicdatabase.h"
#include "userprompt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace dravic {

namespace {

enum Column { NumberColumn, DeviceTypeColumn, NameColumn, ModuleColumn, RemarkColumn };

QTreeWidgetItem *selectedRow(QTreeWidget *list)
{
    const auto rows = list->selectedItems();
    return rows.isEmpty() ? nullptr : rows.constFirst();
}

// Rows of older files may hold NULL where the program writes empty texts.
const QString matchOldRow = QStringLiteral(
    "DeviceID=? and ifnull(ProductName,'')=? and ifnull(ModuleNo,'')=? and ifnull(Remark,'')=?");

} // namespace

CProductDlg::CProductDlg(QWidget *parent)
    : CResizeDialog(parent)
{
    setObjectName(QStringLiteral("dialog144"));
    setWindowTitle(QStringLiteral("Product"));
    setFont(QFont(QStringLiteral("MS Shell Dlg"), 8));
    setModal(true);
    resize(dialogUnits(0, 0, 577, 325).size());

    products = new QTreeWidget(this);
    products->setRootIsDecorated(false);
    products->setHeaderLabels({QStringLiteral("No."), QStringLiteral("Device Type"),
                               QStringLiteral("Product Name"), QStringLiteral("Module No"),
                               QStringLiteral("Remark")});
    products->setSelectionMode(QAbstractItemView::SingleSelection);
    products->setSelectionBehavior(QAbstractItemView::SelectRows);
    products->setAllColumnsShowFocus(true);
    products->setStyleSheet(QStringLiteral("QTreeView::item { border: 1px solid #d0d0d0; }"));
    products->setGeometry(dialogUnits(7, 7, 400, 311));
    setControlId(1050, products);
    const int quarter = (products->width() - 2 * products->frameWidth()) / 4;
    products->setColumnWidth(NumberColumn, 60);
    for (int column = DeviceTypeColumn; column <= RemarkColumn; ++column)
        products->setColumnWidth(column, quarter);

    const auto label = [this](const QString &text, int y) {
        auto *caption = new QLabel(text, this);
        caption->setGeometry(dialogUnits(415, y, 150, 10));
    };
    label(QStringLiteral("Device Type:"), 10);
    deviceTypes = new QComboBox(this);
    deviceTypes->setEditable(false);
    deviceTypes->setGeometry(dialogUnits(415, 22, 155, 13));
    setControlId(1054, deviceTypes);
    const auto edit = [&](const QString &text, int id, int y) {
        label(text, y);
        auto *field = new QLineEdit(this);
        field->setGeometry(dialogUnits(415, y + 12, 155, 13));
        setControlId(id, field);
        return field;
    };
    nameField = edit(QStringLiteral("Product Name:"), 1048, 45);
    moduleField = edit(QStringLiteral("Module No:"), 1055, 80);
    remarkField = edit(QStringLiteral("Remark:"), 1056, 115);

    const auto button = [this](const QString &text, int id, int x) {
        auto *push = new QPushButton(text, this);
        push->setGeometry(dialogUnits(x, 160, 48, 14));
        push->setAutoDefault(false);
        setControlId(id, push);
        return push;
    };
    auto *create = button(QStringLiteral("New"), 1033, 415);
    auto *modify = button(QStringLiteral("Modify"), 1034, 468);
    auto *remove = button(QStringLiteral("Delete"), 1059, 521);
    connect(products, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem *, int) { OnClickProductList(); });
    connect(create, &QPushButton::clicked, this, &CProductDlg::OnNew);
    connect(modify, &QPushButton::clicked, this, &CProductDlg::OnModify);
    connect(remove, &QPushButton::clicked, this, &CProductDlg::OnDelete);

    try {
        refreshProductList();
        QStringList models;
        queryStringList(QStringLiteral("select Model from tbl_Device where ID>0"), QStringLiteral("Model"),
                        models);
        deviceTypes->addItems(models);
        deviceTypes->setCurrentIndex(models.isEmpty() ? -1 : 0);
    } catch (const pyrelle::CppSQLite3Exception &error) {
        UserPrompt::critical(this, windowTitle(), error.errorMessage());
    }
}

void CProductDlg::inform(const QString &text)
{
    UserPrompt::information(this, windowTitle(), text);
}

void CProductDlg::clearEdits()
{
    nameField->clear();
    moduleField->clear();
    remarkField->clear();
}

bool CProductDlg::modelId(const QString &model, int &id)
{
    if (!queryExists(QStringLiteral("select ID from tbl_Device where Model=?"), {model}))
        return false;
    id = queryInt(QStringLiteral("select ID from tbl_Device where Model=?"), QStringLiteral("ID"), {model});
    return true;
}

void CProductDlg::refreshProductList()
{
    products->clear();
    struct Product
    {
        int deviceId;
        QStringList texts;
    };
    QList<Product> rows;
    pyrelle::CppSQLite3Query query = database().execQuery(QStringLiteral(
        "select DeviceID,ProductName,ModuleNo,Remark from tbl_Product order by DeviceID,ID"));
    for (; !query.eof(); query.nextRow())
        rows.append({query.getIntField(0),
                     {query.getStringField(1), query.getStringField(2), query.getStringField(3)}});
    query.finalize();
    for (const Product &product : qAsConst(rows)) {
        QString model;
        if (!queryString(QStringLiteral("select Model from tbl_Device where ID=?"), QStringLiteral("Model"),
                         model, {product.deviceId}))
            continue;
        products->addTopLevelItem(new QTreeWidgetItem(
            QStringList{QString::number(products->topLevelItemCount() + 1), model} + product.texts));
    }
}

void CProductDlg::OnClickProductList()
{
    QTreeWidgetItem *row = selectedRow(products);
    if (!row)
        return;
    // The first entry that begins with the row's model, looking from the
    // second entry to the last and then at the first.
    const QString model = row->text(DeviceTypeColumn);
    const int count = deviceTypes->count();
    int found = -1;
    for (int step = 1; step <= count && found < 0; ++step) {
        const int i = step % count;
        if (deviceTypes->itemText(i).startsWith(model, Qt::CaseInsensitive))
            found = i;
    }
    deviceTypes->setCurrentIndex(found);
    nameField->setText(row->text(NameColumn));
    moduleField->setText(row->text(ModuleColumn));
    remarkField->setText(row->text(RemarkColumn));
}

void CProductDlg::OnNew()
{
    const QString name = nameField->text();
    try {
        if (name.isEmpty()) {
            inform(QStringLiteral("Product name can not be null!"));
            return;
        }
        if (queryExists(QStringLiteral("select ID from tbl_Product where ProductName=?"), {name})) {
            inform(QStringLiteral("Product name has been added!"));
            return;
        }
        int deviceId = 0;
        if (!modelId(deviceTypes->currentText(), deviceId))
            return;
        database().execDML(
            QStringLiteral("insert into tbl_Product(DeviceID,ProductName,ModuleNo,Remark) values(?,?,?,?)"),
            {deviceId, name, boundText(moduleField->text()), boundText(remarkField->text())});
        refreshProductList();
        clearEdits();
        inform(QStringLiteral("New successfully!"));
    } catch (const pyrelle::CppSQLite3Exception &error) {
        UserPrompt::critical(this, windowTitle(), error.errorMessage());
    }
}

void CProductDlg::OnModify()
{
    QTreeWidgetItem *row = selectedRow(products);
    if (!row) {
        inform(QStringLiteral("Please select an item you desired!"));
        return;
    }
    const QString oldModel = row->text(DeviceTypeColumn);
    const QString oldName = row->text(NameColumn);
    const QString oldModule = row->text(ModuleColumn);
    const QString oldRemark = row->text(RemarkColumn);
    const QString name = nameField->text();
    try {
        int oldDeviceId = 0;
        if (!modelId(oldModel, oldDeviceId))
            return;
        if (name.isEmpty()) {
            inform(QStringLiteral("Product name can not be null!"));
            return;
        }
        if (name != oldName
            && queryExists(QStringLiteral("select ID from tbl_Product where ProductName=?"), {name})) {
            inform(QStringLiteral("Product name has been added!"));
            return;
        }
        int deviceId = 0;
        const QString model = deviceTypes->currentText();
        if (!modelId(model, deviceId))
            return;
        database().execDML(QStringLiteral("update tbl_Product set DeviceID=?,ProductName=?,ModuleNo=?,"
                                          "Remark=? where ")
                               + matchOldRow,
                           {deviceId, name, boundText(moduleField->text()), boundText(remarkField->text()),
                            oldDeviceId, boundText(oldName), boundText(oldModule), boundText(oldRemark)});
        row->setText(DeviceTypeColumn, model);
        row->setText(NameColumn, name);
        row->setText(ModuleColumn, moduleField->text());
        row->setText(RemarkColumn, remarkField->text());
        clearEdits();
        inform(QStringLiteral("Modify successfully!"));
    } catch (const pyrelle::CppSQLite3Exception &error) {
        UserPrompt::critical(this, windowTitle(), error.errorMessage());
    }
}

void CProductDlg::OnDelete()
{
    QTreeWidgetItem *row = selectedRow(products);
    if (!row) {
        inform(QStringLiteral("Please select an item you desired!"));
        return;
    }
    try {
        int deviceId = 0;
        if (!modelId(row->text(DeviceTypeColumn), deviceId))
            return;
        database().execDML(QStringLiteral("delete from tbl_Product where ") + matchOldRow,
                           {deviceId, boundText(row->text(NameColumn)), boundText(row->text(ModuleColumn)),
                            boundText(row->text(RemarkColumn))});
        refreshProductList();
        clearEdits();
        inform(QStringLiteral("Delete successfully!"));
    } catch (const pyrelle::CppSQLite3Exception &error) {
        UserPrompt::critical(this, windowTitle(), error.errorMessage());
    }
}

} // namespace dravic
