#pragma once

#include "mydialog.h"

class QLineEdit;

// The tool's own bus address: the source of every packet it sends. Ok
// stores it in the settings and hands it to the bus object at once.
class ConfigIdDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit ConfigIdDlg(QWidget *parent = nullptr);

    QLineEdit *subnetField() const { return subnet; }
    QLineEdit *deviceField() const { return device; }

public slots:
    void textChanged(QString text);
    void editingFinished();
    void pushButtonOk_clicked();

private:
    QLineEdit *subnet;
    QLineEdit *device;
};
