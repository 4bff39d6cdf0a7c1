#include "cconfigurationdlg.h"

#include "cproductdlg.h"
#include "dravicdatabase.h"
#include "dravictransaction.h"
#include "textutil.h"
#include "userprompt.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

namespace dravic {

namespace {

const QString reservedModel = QStringLiteral("User Define");

QTreeWidget *reportList(QWidget *parent, const QStringList &columns)
{
    auto *list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setColumnCount(columns.size());
    list->setHeaderLabels(columns);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    list->setStyleSheet(QStringLiteral("QTreeView::item { border: 1px solid #d0d0d0; }"));
    return list;
}

// A third of the width for "Sn", two thirds for the text.
void shareColumns(QTreeWidget *list)
{
    // The client width, taken from the geometry: the list is not laid out yet.
    const int width = list->width() - 2 * list->frameWidth();
    list->setColumnWidth(0, width / 3);
    list->setColumnWidth(1, width - width / 3);
}

QTreeWidgetItem *selectedRow(QTreeWidget *list)
{
    const auto rows = list->selectedItems();
    return rows.isEmpty() ? nullptr : rows.constFirst();
}

} // namespace

CConfigurationDlg::CConfigurationDlg(QWidget *parent)
    : CResizeDialog(parent)
{
    setObjectName(QStringLiteral("dialog138"));
    setWindowTitle(QStringLiteral("Configuration"));
    setFont(QFont(QStringLiteral("MS Shell Dlg"), 8));
    setModal(true);
    resize(dialogUnits(0, 0, 465, 291).size());

    const QStringList columns{QStringLiteral("Sn"), QStringLiteral("Model")};
    models = reportList(this, columns);
    models->setGeometry(dialogUnits(7, 7, 150, 277));
    setControlId(1000, models);

    const auto edit = [this](const QString &label, int id, int y, bool digits) {
        auto *caption = new QLabel(label, this);
        caption->setGeometry(dialogUnits(170, y + 2, 50, 10));
        auto *field = new QLineEdit(this);
        field->setGeometry(dialogUnits(225, y, 120, 13));
        if (digits)
            field->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), field));
        setControlId(id, field);
        return field;
    };
    modelField = edit(QStringLiteral("Model:"), 1025, 12, false);
    typeField = edit(QStringLiteral("Type:"), 1026, 32, true);
    sizeField = edit(QStringLiteral("Size:"), 1027, 52, true);
    baudField = edit(QStringLiteral("BaudRate:"), 1028, 72, true);

    auto *operationLabel = new QLabel(QStringLiteral("Operation Type:"), this);
    operationLabel->setGeometry(dialogUnits(170, 94, 80, 10));
    auto *toLabel = new QLabel(QStringLiteral("To:"), this);
    toLabel->setGeometry(dialogUnits(170, 106, 40, 10));
    toTypes = reportList(this, {QStringLiteral("Sn"), QStringLiteral("Type")});
    toTypes->setGeometry(dialogUnits(170, 117, 115, 140));
    setControlId(1029, toTypes);
    auto *fromLabel = new QLabel(QStringLiteral("From:"), this);
    fromLabel->setGeometry(dialogUnits(343, 106, 40, 10));
    fromTypes = reportList(this, {QStringLiteral("Sn"), QStringLiteral("Type")});
    fromTypes->setGeometry(dialogUnits(343, 117, 115, 140));
    setControlId(1030, fromTypes);

    const auto button = [this](const QString &text, int id, int x, int y) {
        auto *push = new QPushButton(text, this);
        push->setGeometry(dialogUnits(x, y, 48, 14));
        push->setAutoDefault(false);
        setControlId(id, push);
        return push;
    };
    auto *add = button(QStringLiteral("Add<<"), 1032, 290, 160);
    auto *remove = button(QStringLiteral("Remove>>"), 1031, 290, 185);
    auto *product = button(QStringLiteral("Product"), 1053, 200, 268);
    auto *create = button(QStringLiteral("New"), 1033, 265, 268);
    auto *modify = button(QStringLiteral("Modify"), 1034, 330, 268);
    auto *remove2 = button(QStringLiteral("Delete"), 1035, 395, 268);

    connect(models, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem *, int) { OnClickModelList(); });
    connect(add, &QPushButton::clicked, this, &CConfigurationDlg::OnAdd);
    connect(remove, &QPushButton::clicked, this, &CConfigurationDlg::OnRemove);
    connect(product, &QPushButton::clicked, this, &CConfigurationDlg::OnProduct);
    connect(create, &QPushButton::clicked, this, &CConfigurationDlg::OnNew);
    connect(modify, &QPushButton::clicked, this, &CConfigurationDlg::OnModify);
    connect(remove2, &QPushButton::clicked, this, &CConfigurationDlg::OnDelete);

    for (QTreeWidget *list : {models, toTypes, fromTypes})
        shareColumns(list);
    try {
        refreshModelList();
        refreshTypeList();
    } catch (const pyrelle::CppSQLite3Exception &error) {
        showError(error.errorMessage());
    }
}

void CConfigurationDlg::appendRow(QTreeWidget *list, const QString &text)
{
    list->addTopLevelItem(
        new QTreeWidgetItem({QString::number(list->topLevelItemCount() + 1), text}));
}

void CConfigurationDlg::inform(const QString &text)
{
    UserPrompt::information(this, windowTitle(), text);
}

void CConfigurationDlg::showError(const QString &text)
{
    UserPrompt::critical(this, windowTitle(), text);
}

void CConfigurationDlg::refreshModelList()
{
    models->clear();
    QStringList names;
    queryStringList(QStringLiteral("select Model from tbl_Device where ID>0"), QStringLiteral("Model"), names);
    for (const QString &name : qAsConst(names))
        appendRow(models, name);
}

void CConfigurationDlg::refreshTypeList()
{
    fromTypes->clear();
    QStringList types;
    queryStringList(QStringLiteral("select Type from tbl_OperationType"), QStringLiteral("Type"), types);
    for (const QString &type : qAsConst(types))
        appendRow(fromTypes, type);
}

void CConfigurationDlg::clearEditor()
{
    modelField->clear();
    typeField->setText(QStringLiteral("0"));
    sizeField->setText(QStringLiteral("0"));
    baudField->setText(QStringLiteral("0"));
    toTypes->clear();
}

void CConfigurationDlg::OnClickModelList()
{
    QTreeWidgetItem *row = selectedRow(models);
    if (!row)
        return;
    const QString model = row->text(1);
    try {
        pyrelle::CppSQLite3Query device = database().execQuery(
            QStringLiteral("select ID,Type,Size,BaudRate from tbl_Device where Model=?"), {model});
        if (device.eof())
            return;
        const int id = device.getIntField(0);
        modelField->setText(model);
        typeField->setText(QString::number(device.getIntField(1)));
        sizeField->setText(QString::number(device.getIntField(2)));
        baudField->setText(QString::number(device.getIntField(3)));
        device.finalize();
        toTypes->clear();
        QStringList typeIds;
        queryIntTextList(QStringLiteral("select TypeID from tbl_DeviceOperation where DeviceID=?"),
                         QStringLiteral("TypeID"), typeIds, {id});
        for (const QString &typeId : qAsConst(typeIds)) {
            QString type;
            if (queryString(QStringLiteral("select Type from tbl_OperationType where ID=?"),
                            QStringLiteral("Type"), type, {typeId.toInt()}))
                appendRow(toTypes, type);
        }
    } catch (const pyrelle::CppSQLite3Exception &error) {
        showError(error.errorMessage());
    }
}

void CConfigurationDlg::OnAdd()
{
    QTreeWidgetItem *row = selectedRow(fromTypes);
    if (!row) {
        inform(QStringLiteral("Please select an item you desired!"));
        return;
    }
    const QString type = row->text(1);
    for (int i = 0; i < toTypes->topLevelItemCount(); ++i) {
        if (toTypes->topLevelItem(i)->text(1) == type) {
            inform(QStringLiteral("The item has been added!"));
            return;
        }
    }
    appendRow(toTypes, type);
}

void CConfigurationDlg::OnRemove()
{
    QTreeWidgetItem *row = selectedRow(toTypes);
    if (!row) {
        inform(QStringLiteral("Please select an item you desired!"));
        return;
    }
    delete row;
}

void CConfigurationDlg::insertOperations(int deviceId)
{
    for (int i = 0; i < toTypes->topLevelItemCount(); ++i) {
        const QString type = toTypes->topLevelItem(i)->text(1);
        if (!queryExists(QStringLiteral("select ID from tbl_OperationType where Type=?"), {type}))
            continue;
        const int typeId = queryInt(QStringLiteral("select ID from tbl_OperationType where Type=?"),
                                    QStringLiteral("ID"), {type});
        database().execDML(QStringLiteral("insert into tbl_DeviceOperation(DeviceID,TypeID) values(?,?)"),
                           {deviceId, typeId});
    }
}

void CConfigurationDlg::OnNew()
{
    const QString model = modelField->text();
    try {
        if (model.isEmpty()) {
            inform(QStringLiteral("Model can not be null!"));
            return;
        }
        if (queryExists(QStringLiteral("select ID from tbl_Device where Model=?"), {model})) {
            inform(QStringLiteral("The model has been added!"));
            return;
        }
        if (model == reservedModel) {
            inform(QStringLiteral("Special model, please re-enter!"));
            return;
        }
        if (toTypes->topLevelItemCount() == 0) {
            inform(QStringLiteral("Operation type:please add an item you desired!"));
            return;
        }
        const int type = leadingNumber(typeField->text());
        const int size = leadingNumber(sizeField->text());
        const int baud = leadingNumber(baudField->text());
        inTransaction([&]() {
            const int id = queryInt(QStringLiteral("select ID from tbl_Device order by ID desc"),
                                    QStringLiteral("ID"))
                           + 1;
            database().execDML(
                QStringLiteral("insert into tbl_Device(ID,Model,Type,Size,BaudRate) values(?,?,?,?,?)"),
                {id, model, type, size, baud});
            insertOperations(id);
        });
        refreshModelList();
        clearEditor();
        modelsChanged = true;
    } catch (const pyrelle::CppSQLite3Exception &error) {
        showError(error.errorMessage());
    }
}

void CConfigurationDlg::OnModify()
{
    QTreeWidgetItem *row = selectedRow(models);
    if (!row) {
        inform(QStringLiteral("Please select an item you desired!"));
        return;
    }
    const QString oldName = row->text(1);
    const QString model = modelField->text();
    try {
        if (model.isEmpty()) {
            inform(QStringLiteral("Model can not be null!"));
            return;
        }
        if (model != oldName
            && queryExists(QStringLiteral("select ID from tbl_Device where Model=?"), {model})) {
            inform(QStringLiteral("The model has been added!"));
            return;
        }
        if (toTypes->topLevelItemCount() == 0) {
            inform(QStringLiteral("Operation type:please add an item you desired!"));
            return;
        }
        const int type = leadingNumber(typeField->text());
        const int size = leadingNumber(sizeField->text());
        const int baud = leadingNumber(baudField->text());
        inTransaction([&]() {
            database().execDML(
                QStringLiteral("update tbl_Device set Model=?,Type=?,Size=?,BaudRate=? where Model=?"),
                {model, type, size, baud, oldName});
            const int id = queryInt(QStringLiteral("select ID from tbl_Device where Model=?"),
                                    QStringLiteral("ID"), {model});
            database().execDML(QStringLiteral("delete from tbl_DeviceOperation where DeviceID=?"), {id});
            insertOperations(id);
        });
        refreshModelList();
        clearEditor();
        modelsChanged = true;
    } catch (const pyrelle::CppSQLite3Exception &error) {
        showError(error.errorMessage());
    }
}

void CConfigurationDlg::OnDelete()
{
    QTreeWidgetItem *row = selectedRow(models);
    if (!row) {
        inform(QStringLiteral("Please select an item you desired!"));
        return;
    }
    const QString model = row->text(1);
    const auto answer = UserPrompt::warning(this, windowTitle(),
                                            QStringLiteral("You try to delete the item,are you sure?"),
                                            QMessageBox::Yes | QMessageBox::No);
    modelsChanged = true;
    if (answer != QMessageBox::Yes)
        return;
    try {
        if (!queryExists(QStringLiteral("select ID from tbl_Device where Model=?"), {model}))
            return;
        const int id = queryInt(QStringLiteral("select ID from tbl_Device where Model=?"),
                                QStringLiteral("ID"), {model});
        inTransaction([&]() {
            database().execDML(QStringLiteral("delete from tbl_DeviceOperation where DeviceID=?"), {id});
            database().execDML(QStringLiteral("delete from tbl_Product where DeviceID=?"), {id});
            database().execDML(QStringLiteral("delete from tbl_Device where ID=?"), {id});
        });
        refreshModelList();
        clearEditor();
    } catch (const pyrelle::CppSQLite3Exception &error) {
        showError(error.errorMessage());
    }
}

void CConfigurationDlg::OnProduct()
{
    CProductDlg dialog(this);
    UserPrompt::exec(dialog);
}

} // namespace dravic
