#pragma once

#include "projectdialog.h"

class QtMaterialIconButton;
class QtMaterialLineEdit;

class QtMaterialGroupBox;

// A white close icon that rejects the dialog it is made for.
QtMaterialIconButton *makeCloseButton(QDialog *dialog);
// A frameless dialog of the close icon above a scrolling panel of (31, 41, 51).
QtMaterialGroupBox *buildClosablePanelDialog(QDialog *dialog);

// The editor's small frameless dialogs that ask for one name: a close icon,
// a title, the name edit and "Cancel" beside the action button. The action
// runs accept(), which the dialog decides on.
class NameDialog : public ProjectDialog
{
    Q_OBJECT

public:
    NameDialog(const QString &objectName, const QString &windowTitle, const QString &title,
               const QString &placeholder, const QString &action, int height, QWidget *parent = nullptr);

    QString nameText() const;
    void setNameText(const QString &text);
    QtMaterialLineEdit *nameEdit() const { return lineEditName; }

protected slots:
    // The action button: check the name, write, accept or stay open.
    virtual void acceptName() = 0;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QtMaterialLineEdit *lineEditName;
};
