#pragma once

#include <QString>

// The logins of the server (TCP) and domain (UDP) network styles, run as a job
// on the worker thread right after the network was opened. Each sends its
// frame up to ten times and waits up to a second after each send; the first
// counting answer ends the exchange, whatever its result.
struct LoginOutcome
{
    bool success = false;
    QString text;
};

// machineId is the identifier the server knows this PC by (machineUniqueId()).
LoginOutcome serverLogin(const QString &machineId);
LoginOutcome domainLogin();
