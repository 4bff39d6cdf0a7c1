#pragma once

#include <QStringList>

// The keys of the seven-key remote, in the order of the key combo.
inline QStringList sevenKeys()
{
    return {QStringLiteral("ARM"), QStringLiteral("PANIC"), QStringLiteral("M1"), QStringLiteral("M2"),
            QStringLiteral("M3"), QStringLiteral("CUR OPEN"), QStringLiteral("CUR CLOSE")};
}
