#pragma once

#include <QIcon>
#include <QImage>

// Pictures drawn by the program in place of the maker's artwork: the side
// list's icons (resources 137, 138, 141, 145), the dialog's icon (143) and the
// logo written as Kez.png when the program folder has none.
namespace StandIns {

QIcon icon(int resourceId);
QImage logo();
// Writes the stand-in logo to path unless a file is there already.
void ensureLogo(const QString &path);

} // namespace StandIns
