#pragma once

#include <QString>
#include <QStringList>

class MyDialog;
class QSignalSpy;

// What the page tests share: an isolated working folder whose database holds
// tbl_online, jobs waited for, and the texts a page said.
namespace PageFixture {

// Isolates the test, builds the palettes and creates tbl_online; returns the working folder.
QString prepare();
// Waits until the page's job has ended and its queued calls have run.
bool waitIdle(MyDialog *page);
QStringList messages(const QSignalSpy &spy);

} // namespace PageFixture
