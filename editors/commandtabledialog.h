#pragma once

#include "commandvocabulary.h"
#include "easycommand.h"
#include "tabledialogframe.h"

class EasyCommandCtrl;

// A command-table dialog: the table frame with the command editor beside
// "General", the eight columns NO., Type, SubID, DevID, Prm1 to Prm4, the five
// "Synchronously Modify" boxes, the editors of the vocabulary in every cell of
// the edited row, and a record layout that turns a row into the bytes sent.
// A dialog is a declaration: its vocabulary, its command types, its rows of
// "General", its record and its write.
class CommandTableDialog : public TableDialogFrame
{
    Q_OBJECT

public:
    // Reads what the opener set; called once, before exec().
    void initDevice();

    // The command types offered, in the Type list and to the command editor.
    virtual QStringList commandTypeNames() const = 0;

    // The bytes of a row as they are sent.
    QByteArray record(int row);
    // The command a row holds, as the command editor is loaded with it.
    EasyCommand easyCommandOf(int row);

    EasyCommandCtrl *easyCommandCtrl;
    QCheckBox *checkBoxSyncSubnet;
    QCheckBox *checkBoxSyncDevice;
    QCheckBox *checkBoxSyncType;
    QCheckBox *checkBoxSyncIntensity;
    QCheckBox *checkBoxSyncPrm3;

public slots:
    void easyCommandValueChanged(EasyCommand _EasyCommand);
    void easyCommandMessage(QString msg);

protected:
    // Where each byte of the record comes from.
    enum class Byte { Zero, Header0, Header1, Number, Type, Subnet, Device, P1, P2, P3, P4, RowValue };

    // What a dialog states: its names, its words, its record (also settable
    // in prepare, where it depends on the opener), what is added to the row's
    // number, whether it stores the scene and invalid types exchanged on the
    // devices that do so, and its write.
    struct Declaration
    {
        const char *context;
        const char *title;
        const CommandVocabulary &vocabulary;
        QVector<Byte> layout = {};
        int numberOffset = 0;
        bool exchangesSceneType = false;
        RowWrite write = RowWrite();
    };

    CommandTableDialog(const Declaration &declaration, QWidget *parent);

    void setRecordLayout(const QVector<Byte> &bytes) { layout = bytes; }
    // initDevice after the device's rows of "General": takes the opener's
    // members and adds the dialog's own rows.
    virtual void prepare() {}
    virtual bool panelAllowed() const { return true; }
    virtual int currentKeyMode() const { return 0; }
    // The type byte the device stores for a type value: one device type of
    // the family keeps the scene command under 0 and the invalid one under 3.
    int storedType(int type) const;
    // The editor of the NO. column, opened before the others (none by default).
    virtual void openNumberEditor(int row) { Q_UNUSED(row) }
    // A byte the dialog looks up for the row (Byte::RowValue).
    virtual int rowValue(int row) { Q_UNUSED(row) return 0; }

    QByteArray rowContent(int row) override { return record(row); }
    // The seven texts (Type to Prm4) a read of command shows: a type no item
    // names, and its parameters, as read.
    QStringList commandTexts(const EasyCommand &command) const;
    QStringList allTexts(int row) const;
    // The command of a row as it is sent (type as the device stores it):
    // each field the user changed as its text names it, the others as read.
    CommandFields fieldsOf(int row) const;

    // Values the record takes from the dialog (key, action, input...), and
    // what is added to the row's number.
    int header[2] = {0, 0};
    int numberOffset = 0;
    const CommandVocabulary &vocabulary;

private:
    void rowSelected(int row) override;
    void rowSaved(int row) override;
    QStringList savedTexts(const QStringList &texts, const QByteArray &record) const override;
    void openRowEditors(int row) override;
    void comboChanged(int column, int index) override;
    void comboPicked(int column, int index) override;
    void textEdited(int column, const QString &value) override;
    void sliderMoved(int column, int value) override;
    void timeEdited(int column, const QString &value) override;

    CommandContext editorContext() const;
    CommandKind currentKind() const;
    RowChoices currentChoices() const;
    void describe(int column, const CellEditor &editor);
    void applyEditor(int column, const CellEditor &editor);
    void setupTypeAndAddressEditors();
    void describeAddresses();
    // After a new type: the addresses shown with the type's hints.
    void renameAddresses();
    void setupParameterEditor(int column);
    void rebuildFrom(int column);
    // Other rows whose Type text is the edited row's get text in column.
    void copyToSameType(int column, const QString &text);
    // A row that took a copied type shows its parameters as that type names
    // what it sends.
    void showParametersAsSent(int row);
    // The type byte the row holds is one no item names (a row without a held
    // type names its own); untouched, the row says it and its parameters as
    // read, and its editors edit them as bytes until the user picks a type.
    bool heldTypeUnnamed(int row) const;
    bool typeUnnamed(int row) const;
    bool editedTypeUnnamed() const;
    // Whether type picked on row is the type the row holds as read: never
    // for a type no item names.
    bool sameTypeAsRead(int row, const QString &type) const;

    QVector<Byte> layout;
    bool exchangesSceneType;
    // The editor each column of the edited row was given.
    CellEditor shownEditors[8];
};
