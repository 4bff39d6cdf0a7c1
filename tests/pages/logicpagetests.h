#pragma once

// What the logic page tests share beside the simulated device: a page's
// protected parts whatever its member, and its items' values.
#include "logicdevice.h"
#include "logicentry.h"
#include "logicpage.h"
#include "pagefixture.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace LogicSim {

// The requests as sent once each (a try that got no answer is sent again).
inline QList<QByteArray> once(QList<QByteArray> requests)
{
    for (int i = requests.size() - 1; i > 0; --i) {
        if (requests.at(i) == requests.at(i - 1))
            requests.removeAt(i);
    }
    return requests;
}

using Values = QVector<QVector<int>>;

template<typename Page>
class Probe : public Page
{
public:
    using Page::Page;
    using LogicPage::checkConditionChanged;
    using LogicPage::comboBoxLogicStatus;
    using LogicPage::commandTableWidget;
    using LogicPage::conditionStatusLabels;
    using LogicPage::flag;
    using LogicPage::items;
    using LogicPage::lineEditLogicFrom;
    using LogicPage::lineEditLogicTo;
    using LogicPage::logicTableWidget;
    using LogicPage::pushButtonLogic;
    using LogicPage::pushButtonLogicStatus;
    using LogicPage::pushButtonRefreshLogic;
    using LogicPage::selectedLogicRow;
};

// The protected parts a test uses, whatever the member.
struct PageUnderTest
{
    std::unique_ptr<LogicPage> page;
    std::function<const std::vector<std::unique_ptr<LogicItem>> &()> items;
    std::function<ThreadTableWidget *()> logicTable, commandTable;
    std::function<QLineEdit *()> logicTo;
    std::function<QPushButton *()> saveLogic, refreshLogic, saveStatus;
    std::function<ThreadComboBox *()> status;
    std::function<LogicFlagItem *(int)> flag;
    std::function<QStringList()> statusLines;
    std::function<bool()> changed;
};

template<typename Page>
PageUnderTest make()
{
    auto *probe = new Probe<Page>();
    PageUnderTest t;
    t.page.reset(probe);
    t.items = [probe]() -> const std::vector<std::unique_ptr<LogicItem>> & { return probe->items(); };
    t.logicTable = [probe] { return probe->logicTableWidget; };
    t.commandTable = [probe] { return probe->commandTableWidget; };
    t.logicTo = [probe] { return probe->lineEditLogicTo; };
    t.saveLogic = [probe] { return probe->pushButtonLogic; };
    t.refreshLogic = [probe] { return probe->pushButtonRefreshLogic; };
    t.saveStatus = [probe] { return probe->pushButtonLogicStatus; };
    t.status = [probe] { return probe->comboBoxLogicStatus; };
    t.flag = [probe](int which) { return probe->flag(which); };
    t.statusLines = [probe] {
        QStringList lines;
        for (const ThreadLabel *label : probe->conditionStatusLabels)
            lines << label->text();
        return lines;
    };
    t.changed = [probe] { return probe->checkConditionChanged(); };
    return t;
}

// Shows values item by item (each slice: the check state, then the item's own).
inline void setValues(const PageUnderTest &t, const Values &values)
{
    const auto &items = t.items();
    for (int i = 0; i < values.size() && i < int(items.size()); ++i)
        LogicSim::enter(items.at(i), values.at(i).constData());
}

inline Values takeValues(const PageUnderTest &t, int count)
{
    Values values;
    const auto &items = t.items();
    for (int i = 0; i < count; ++i) {
        QVector<int> slice(items.at(i)->valueCount());
        items.at(i)->take(slice.data());
        values << slice;
    }
    return values;
}

// Chooses a block in the logic table and waits for its job.
inline bool clickRow(const PageUnderTest &t, int row)
{
    QTableWidgetItem *item = t.logicTable()->item(row, 0);
    if (!item)
        return false;
    t.page->logicTableWidgetItemClicked(item);
    return PageFixture::waitIdle(t.page.get());
}

} // namespace LogicSim
