#pragma once

#include "threadtablewidget.h"

// The rows a job appends to a list one read at a time stand only if the whole
// list came: unless kept, the table is emptied as the guard goes, so a list
// whose read failed at its k-th row shows none of the rows before it.
class WholeListRows
{
public:
    explicit WholeListRows(ThreadTableWidget *table) : table(table) {}
    ~WholeListRows()
    {
        if (!kept)
            table->clearRows();
    }
    WholeListRows(const WholeListRows &) = delete;
    WholeListRows &operator=(const WholeListRows &) = delete;
    // The list came whole: its rows stay.
    bool keep()
    {
        kept = true;
        return true;
    }

private:
    ThreadTableWidget *table;
    bool kept = false;
};
