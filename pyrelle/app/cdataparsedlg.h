#pragma once

#include <QByteArray>
#include <QDialog>

#include <array>

class QGroupBox;
class QPlainTextEdit;

// The hidden service view of the packages A, B and C that the last firmware
// restore read from a device, as hexadecimal text. It only displays.
class CDataParseDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CDataParseDlg(QWidget *parent = nullptr);

    void setPackages(const std::array<QByteArray, 3> &packages);

    // "A::\r\n", the bytes as "%02X " each, "\r\n\n"; then B and C.
    static QString sourceText(const std::array<QByteArray, 3> &packages);
    QString shownText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void stretchBoxes();

    std::array<QByteArray, 3> packages;
    QGroupBox *group = nullptr;
    QPlainTextEdit *text = nullptr;
};
