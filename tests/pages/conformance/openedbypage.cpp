#include "openedbypage.h"

#include <QGroupBox>
#include <QTableWidget>

namespace Conformance {

std::function<void(MyDialog *)> doubleClickingFirstRow(const QString &group, int columns)
{
    return [group, columns](MyDialog *page) {
        QGroupBox *box = PageFixture::group(page, group);
        QTableWidget *table = nullptr;
        for (QTableWidget *found : box ? box->findChildren<QTableWidget *>() : QList<QTableWidget *>()) {
            if (columns > 0 ? found->columnCount() == columns : !table || found->columnCount() > table->columnCount())
                table = found;
        }
        if (table && table->rowCount() > 0 && table->item(0, 0))
            emit table->itemDoubleClicked(table->item(0, 0));
    };
}

} // namespace Conformance
