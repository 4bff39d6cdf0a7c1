#pragma once

#include "projectdialog.h"

class QtMaterialLineEdit;

// "About": the maker's notices, the vendor or agent contact (kept in the
// settings) and the app database version this program writes.
class PageSettingAbout : public ProjectDialog
{
    Q_OBJECT

public:
    PageSettingAbout(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    QtMaterialLineEdit *nameEdit() const { return lineEditName; }
    QtMaterialLineEdit *phoneEdit() const { return lineEditPhone; }
    QString versionText() const;

public slots:
    void editingFinished();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QtMaterialLineEdit *lineEditName;
    QtMaterialLineEdit *lineEditPhone;
};
