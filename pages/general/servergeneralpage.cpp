#include "servergeneralpage.h"

#include "threadwidgets.h"

ServerGeneralPage::ServerGeneralPage(QWidget *parent, ManualProgramming manual)
    : GeneralPage(parent, manual)
{
}

ServerBlock *ServerGeneralPage::addServerBlock(const ServerBlock::Layout &layout, Column column)
{
    server = new ServerBlock(*this, layout);
    addGroup(server->group(), column);
    if (server->dnsBox())
        addGroup(server->dnsBox(), column);
    addReadStep([this] { return server->read(); });
    addJob(layout.serverJob, [this] { server->saveServer(); });
    if (layout.dnsJob)
        addJob(layout.dnsJob, [this] { server->saveDns(); });
    return server;
}

void ServerGeneralPage::clearFields()
{
    GeneralPage::clearFields();
    if (server)
        server->clear();
}

void ServerGeneralPage::captureInputs(int job)
{
    GeneralPage::captureInputs(job);
    if (server)
        server->capture(job);
}
