#pragma once

#include "tabledialogframe.h"

// The converter's whitelist of bus addresses (status, subnet ID, device ID),
// edited in place and written whole in one packet closed by a checksum.
class EditWhitelistDlg : public TableDialogFrame
{
    Q_OBJECT

public:
    explicit EditWhitelistDlg(QWidget *parent = nullptr);

    void initDevice();
    bool isModified() const { return isChanged(); }
    QCheckBox *syncBox(int column) const { return syncBoxes.value(column - 1); }

protected:
    void openRowEditors(int row) override;
    void comboPicked(int column, int index) override;
    void textEdited(int column, const QString &value) override;
    QByteArray rowContent(int row) override;
    QByteArray blockTrailer(const QByteArray &rows) const override;

private:
    void copyToOtherRows(int column, const QString &text);
    QStringList statuses() const;

    QVector<QCheckBox *> syncBoxes;
};
