#pragma once

#include "generalpage.h"
#include "serverblock.h"

// A General page whose device reaches a remote server: the frame plus the
// server block, read in job 1 where the page adds it and saved by its jobs.
class ServerGeneralPage : public GeneralPage
{
    Q_OBJECT

public:
    ServerBlock *serverBlock() const { return server; }

protected:
    explicit ServerGeneralPage(QWidget *parent = nullptr, ManualProgramming manual = ManualProgramming::None);

    // Places the "IP Address" group (and the DNS group below it) in column;
    // its read is the next step of job 1.
    ServerBlock *addServerBlock(const ServerBlock::Layout &layout, Column column = LeftColumn);

    void clearFields() override;
    void captureInputs(int job) override;

    ServerBlock *server = nullptr;
};
