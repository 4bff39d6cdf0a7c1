#include "clistctrlex.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class CurrentItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem item(option);
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        if (view && view->currentIndex() == index) {
            // The focused item is the selected one; drop the system highlight.
            item.state &= ~QStyle::State_Selected;
            item.state &= ~QStyle::State_HasFocus;
            painter->fillRect(option.rect, CListCtrlEx::highlightColour());
            item.palette.setColor(QPalette::Text, Qt::white);
            item.palette.setColor(QPalette::WindowText, Qt::white);
        }
        QStyledItemDelegate::paint(painter, item, index);
    }
};

} // namespace

CListCtrlEx::CListCtrlEx(QWidget *parent)
    : QListWidget(parent)
{
    setItemDelegate(new CurrentItemDelegate(this));
}

void CListCtrlEx::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}
