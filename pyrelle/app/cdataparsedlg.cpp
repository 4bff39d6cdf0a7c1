#include "cdataparsedlg.h"

#include "cresizedialog.h"

#include <QGroupBox>
#include <QPlainTextEdit>

CDataParseDlg::CDataParseDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Data Parse"));
    setFont(QFont(QStringLiteral("MS Shell Dlg"), 8));
    const QSize base = CResizeDialog::dialogBaseUnits(font());
    const auto px = [&](int x, int y, int w, int h) {
        return QRect(x * base.width() / 4, y * base.height() / 8, w * base.width() / 4,
                     h * base.height() / 8);
    };
    resize(px(0, 0, 600, 450).size());
    group = new QGroupBox(QStringLiteral("Source Data"), this);
    group->setGeometry(px(7, 7, 586, 180));
    text = new QPlainTextEdit(this);
    text->setGeometry(px(11, 16, 578, 171));
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setObjectName(QStringLiteral("text1054"));
}

void CDataParseDlg::setPackages(const std::array<QByteArray, 3> &copies)
{
    packages = copies;
    QString shown = sourceText(packages);
    text->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString CDataParseDlg::sourceText(const std::array<QByteArray, 3> &copies)
{
    static const char *const headers[] = {"A::\r\n", "B::\r\n", "C::\r\n"};
    QString result;
    for (int i = 0; i < 3; ++i) {
        result += QLatin1String(headers[i]);
        QString digits;
        for (const char byte : copies[size_t(i)])
            digits += QString::asprintf("%02x ", uchar(byte));
        result += digits.toUpper() + QStringLiteral("\r\n\n");
    }
    return result;
}

QString CDataParseDlg::shownText() const
{
    return text->toPlainText();
}

void CDataParseDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    stretchBoxes();
}

void CDataParseDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    stretchBoxes();
}

void CDataParseDlg::stretchBoxes()
{
    // Bottoms 20 and 25 pixels above the client area's bottom.
    QRect box = group->geometry();
    box.setBottom(height() - 20 - 1);
    group->setGeometry(box);
    QRect edit = text->geometry();
    edit.setBottom(height() - 25 - 1);
    text->setGeometry(edit);
}
