#include "dialogcensus.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <functional>

namespace DialogCensus {

namespace {

// The code without comments, string or character literals and preprocessor
// lines (each replaced by blanks), so that only code is scanned.
QString codeOnly(const QString &text)
{
    QString out = text;
    const int n = text.size();
    int i = 0;
    bool lineStart = true;
    while (i < n) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < n ? text.at(i + 1) : QChar();
        if (lineStart && c == QLatin1Char('#')) {
            // A directive runs to its line's end (and on past a backslash).
            while (i < n && !(text.at(i) == QLatin1Char('\n') && text.at(i - 1) != QLatin1Char('\\')))
                out[i++] = QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (i < n && text.at(i) != QLatin1Char('\n'))
                out[i++] = QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const int end = text.indexOf(QLatin1String("*/"), i + 2);
            const int stop = end < 0 ? n : end + 2;
            for (; i < stop; ++i) {
                if (text.at(i) != QLatin1Char('\n'))
                    out[i] = QLatin1Char(' ');
            }
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A raw string is not used in these sources; an escaped quote is.
            ++i;
            while (i < n && text.at(i) != c) {
                if (text.at(i) == QLatin1Char('\\') && i + 1 < n)
                    out[i++] = QLatin1Char(' ');
                if (text.at(i) != QLatin1Char('\n'))
                    out[i] = QLatin1Char(' ');
                ++i;
            }
            ++i;
            lineStart = false;
            continue;
        }
        if (c == QLatin1Char('\n'))
            lineStart = true;
        else if (!c.isSpace())
            lineStart = false;
        ++i;
    }
    return out;
}

// One definition at namespace level: a class, a member function of a class,
// or a file-local item (a function, a constant) named for its uses.
struct Item
{
    enum Kind { Class, Member, Local } kind = Local;
    QString name;    // the class, the member's class, or the local's name
    QString bases;   // a class's base clause
    QString text;
};

// The items of one file. Namespaces are looked through; a block that goes
// on from the one before it (a constructor's brace-initialised member, then
// its body) is part of the same item.
QVector<Item> itemsOf(const QString &code)
{
    static const QRegularExpression classHead(
        QStringLiteral("\\b(?:class|struct)\\s+(\\w+)\\s*(?:final\\s*)?(?::([^{]*))?$"));
    static const QRegularExpression memberHead(QStringLiteral("(\\w+)\\s*(?:<[^<>;{}]*>)?\\s*::\\s*~?\\w+\\s*\\("));
    static const QRegularExpression localFunction(QStringLiteral("(\\w+)\\s*\\($"));
    static const QRegularExpression localName(QStringLiteral("(\\w+)\\s*=?\\s*$"));
    static const QRegularExpression namespaceHead(QStringLiteral("^\\s*(?:inline\\s+)?namespace\\b|^\\s*extern\\s*$"));
    QVector<Item> items;
    int start = 0;
    int i = 0;
    const int n = code.size();
    while (i < n) {
        const QChar c = code.at(i);
        if (c == QLatin1Char(';') || c == QLatin1Char('}')) {
            // A namespace's end, or a declaration: a constant may be used.
            if (c == QLatin1Char(';')) {
                const QString statement = code.mid(start, i - start);
                const int paren = statement.indexOf(QLatin1Char('('));
                const QString head = paren < 0 ? statement.section(QLatin1Char('='), 0, 0) : statement.left(paren);
                const QRegularExpressionMatch named = localName.match(head);
                if (named.hasMatch())
                    items.append({Item::Local, named.captured(1), QString(), statement});
            }
            start = ++i;
            continue;
        }
        if (c != QLatin1Char('{')) {
            ++i;
            continue;
        }
        const QString signature = code.mid(start, i - start);
        if (namespaceHead.match(signature).hasMatch()) {
            start = ++i;
            continue;
        }
        int depth = 0;
        int end = i;
        for (; end < n; ++end) {
            if (code.at(end) == QLatin1Char('{'))
                ++depth;
            else if (code.at(end) == QLatin1Char('}') && --depth == 0)
                break;
        }
        const QString text = code.mid(start, end + 1 - start);
        const QString trimmed = signature.trimmed();
        const QRegularExpressionMatch isClass = classHead.match(trimmed);
        const QRegularExpressionMatch isMember = memberHead.match(signature);
        if (!items.isEmpty() && items.last().kind != Item::Class
            && (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(',')))) {
            items.last().text += text;
        } else if (isClass.hasMatch() && !trimmed.contains(QLatin1Char('('))) {
            items.append({Item::Class, isClass.captured(1), isClass.captured(2), text});
        } else if (isMember.hasMatch()) {
            items.append({Item::Member, isMember.captured(1), QString(), text});
        } else {
            const int paren = signature.indexOf(QLatin1Char('('));
            const QRegularExpressionMatch named = paren < 0 ? localName.match(signature)
                                                            : localFunction.match(signature.left(paren + 1));
            items.append({Item::Local, named.hasMatch() ? named.captured(1) : QString(), QString(), text});
        }
        i = end + 1;
        // A class definition ends in its semicolon: nothing to name there.
        while (i < n && code.at(i).isSpace())
            ++i;
        if (i < n && code.at(i) == QLatin1Char(';') && isClass.hasMatch())
            ++i;
        start = i;
    }
    return items;
}

QSet<QString> wordsOf(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\b[A-Za-z_]\\w*\\b"));
    QSet<QString> words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words.insert(it.next().captured());
    return words;
}

struct ClassCode
{
    QString file;
    QStringList bases;
    QString text;
};

// Where only the bases of windows are written: their classes are looked
// through, not counted.
QStringList baseFolders()
{
    return {QStringLiteral("frame")};
}

// Where the bus itself is written: its sockets and links are the way every
// window's jobs go, and a window naming one (to hear a page's enter, say)
// reads nothing by it; a send of its own is named by its call.
QStringList busFolders()
{
    return {QStringLiteral("bus")};
}

// The folders of the tree that hold no program code: the tests, benchmarks
// and fuzzers, which make windows of their own to drive the program's.
QStringList foldersBesideTheProgram()
{
    return {QStringLiteral("tests"), QStringLiteral("bench"), QStringLiteral("fuzz")};
}

// Every folder of the tree that holds program code (a build tree, which
// holds generated sources, is none), so that a window written in a new
// folder is counted the moment it is written.
QStringList programFolders(const QString &root)
{
    QStringList out;
    const QDir top(root);
    for (const QString &folder : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (foldersBesideTheProgram().contains(folder) || QFileInfo::exists(top.filePath(folder + QStringLiteral("/CMakeCache.txt"))))
            continue;
        QDirIterator files(top.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        if (files.hasNext())
            out << folder;
    }
    return out;
}

// Qt's windows of their own: its main window and every dialog of its.
QSet<QString> topLevelQtWidgets()
{
    return {QStringLiteral("QDialog"), QStringLiteral("QMainWindow"), QStringLiteral("QWizard"),
            QStringLiteral("QProgressDialog"), QStringLiteral("QMessageBox"), QStringLiteral("QInputDialog"),
            QStringLiteral("QFileDialog"), QStringLiteral("QColorDialog"), QStringLiteral("QFontDialog"),
            QStringLiteral("QErrorMessage"), QStringLiteral("QAbstractPrintDialog"), QStringLiteral("QPrintDialog"),
            QStringLiteral("QPageSetupDialog"), QStringLiteral("QPrintPreviewDialog")};
}

// Every widget class of Qt's that a window of the program may be made of.
QSet<QString> qtWidgets()
{
    const QSet<QString> out{QStringLiteral("QWidget"), QStringLiteral("QFrame"), QStringLiteral("QGroupBox"),
            QStringLiteral("QScrollArea"), QStringLiteral("QAbstractScrollArea"), QStringLiteral("QStackedWidget"),
            QStringLiteral("QTabWidget"), QStringLiteral("QTableWidget"), QStringLiteral("QTreeWidget"),
            QStringLiteral("QListWidget"), QStringLiteral("QTableView"), QStringLiteral("QTreeView"),
            QStringLiteral("QListView"), QStringLiteral("QAbstractItemView"), QStringLiteral("QHeaderView"),
            QStringLiteral("QColumnView"), QStringLiteral("QUndoView"), QStringLiteral("QGraphicsView"),
            QStringLiteral("QLabel"), QStringLiteral("QWizardPage"), QStringLiteral("QMdiArea"),
            QStringLiteral("QMdiSubWindow"), QStringLiteral("QSplitter"), QStringLiteral("QDockWidget"),
            QStringLiteral("QToolBar"), QStringLiteral("QToolBox"), QStringLiteral("QMenu"),
            QStringLiteral("QMenuBar"), QStringLiteral("QStatusBar"), QStringLiteral("QTabBar"),
            QStringLiteral("QSplashScreen"), QStringLiteral("QAbstractButton"), QStringLiteral("QPushButton"),
            QStringLiteral("QToolButton"), QStringLiteral("QCheckBox"), QStringLiteral("QRadioButton"),
            QStringLiteral("QCommandLinkButton"), QStringLiteral("QComboBox"), QStringLiteral("QFontComboBox"),
            QStringLiteral("QLineEdit"), QStringLiteral("QTextEdit"), QStringLiteral("QPlainTextEdit"),
            QStringLiteral("QTextBrowser"), QStringLiteral("QAbstractSpinBox"), QStringLiteral("QSpinBox"),
            QStringLiteral("QDoubleSpinBox"), QStringLiteral("QDateTimeEdit"), QStringLiteral("QDateEdit"),
            QStringLiteral("QTimeEdit"), QStringLiteral("QAbstractSlider"), QStringLiteral("QSlider"),
            QStringLiteral("QScrollBar"), QStringLiteral("QDial"), QStringLiteral("QProgressBar"),
            QStringLiteral("QLCDNumber"), QStringLiteral("QCalendarWidget"), QStringLiteral("QDialogButtonBox"),
            QStringLiteral("QKeySequenceEdit"), QStringLiteral("QRubberBand"), QStringLiteral("QSizeGrip"),
            QStringLiteral("QFocusFrame"), QStringLiteral("QOpenGLWidget"), QStringLiteral("QDesktopWidget")};
    return out + topLevelQtWidgets();
}

} // namespace

QMap<QString, Window> readingWindows(const QString &root)
{
    // The ways to the bus a class's own code names, and the reads it
    // declares (a block, a read held as a block's).
    static const QRegularExpression sends(QStringLiteral(
        "\\b(callDevice|sendAndWait|sendPacket|sendCommandAndWait|sendRaw\\w*|slotsSend\\w*|sendWrite|startThread|"
        "startJob|queueSend|waitReply|waitForData|dataIsComming|BusOperation|BusReply|RowWrite|addBlock|DialogRead|ReadHold)\\b"));
    static const QRegularExpression keyword(QStringLiteral("^(public|protected|private|virtual|typename|class)$"));
    QMap<QString, ClassCode> classes;
    // Every file's local items by name, and the members of each class by file.
    QMap<QString, QMap<QString, QString>> localsByFile;
    QMap<QString, QStringList> memberFiles;
    QMap<QString, QString> memberText;
    // Namespaces that hold bus operations: a name of theirs is a way to the bus.
    QSet<QString> operationNamespaces;
    QSet<QString> busClasses;
    // The words themselves (a project row writer's name is no row write).
    static const QRegularExpression operationWord(QStringLiteral("\\b(BusOperation|RowWrite)\\b"));
    static const QRegularExpression namespaceOpen(QStringLiteral("\\bnamespace\\s+(\\w+)\\s*\\{"));
    const QStringList folders = programFolders(root);
    for (const QString &folder : folders) {
        QDirIterator files(QDir(root).filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString relative = QDir(root).relativeFilePath(path);
            const QString code = codeOnly(QString::fromUtf8(file.readAll()));
            for (auto it = namespaceOpen.globalMatch(code); it.hasNext();) {
                const QRegularExpressionMatch open = it.next();
                // The namespace's block, to its closing brace.
                int depth = 0;
                int end = open.capturedEnd() - 1;
                for (; end < code.size(); ++end) {
                    if (code.at(end) == QLatin1Char('{'))
                        ++depth;
                    else if (code.at(end) == QLatin1Char('}') && --depth == 0)
                        break;
                }
                const QString block = code.mid(open.capturedEnd(), end - open.capturedEnd());
                if (operationWord.match(block).hasMatch())
                    operationNamespaces.insert(open.captured(1));
            }
            for (const Item &item : itemsOf(code)) {
                // A name the bus defines stays the bus's, whatever else
                // another folder's tool calls by it.
                if (item.kind == Item::Class && busFolders().contains(folder))
                    busClasses.insert(item.name);
                if (item.kind == Item::Class) {
                    ClassCode &known = classes[item.name];
                    known.file = relative;
                    known.text += item.text;
                    for (const QString &name : wordsOf(item.bases)) {
                        if (!keyword.match(name).hasMatch() && !known.bases.contains(name))
                            known.bases << name;
                    }
                } else if (item.kind == Item::Member) {
                    memberText[item.name] += item.text;
                    if (!memberFiles[item.name].contains(relative))
                        memberFiles[item.name] << relative;
                } else if (!item.name.isEmpty()) {
                    localsByFile[relative][item.name] += item.text;
                }
            }
        }
    }
    // A class's code: its body, its members, and the local items of their
    // files that the code names (and those that these name).
    QMap<QString, QString> why;
    // The classes that go to the bus themselves (a call, a send, a job, an
    // operation of a family's list named), not those that only declare a
    // record's words (a field, a block, an operation's type): only these
    // are helpers a window reads through.
    static const QRegularExpression acting(QStringLiteral(
        "\\b(callDevice|sendAndWait|sendPacket|sendCommandAndWait|sendRaw\\w*|slotsSend\\w*|sendWrite|startThread|"
        "startJob|queueSend|waitReply|waitForData|dataIsComming)\\b"));
    QSet<QString> acts;
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        // The bases every window shares (the job machinery of frame/) read
        // nothing of their own: a window reads by what it adds.
        if (baseFolders().contains(it->file.section(QLatin1Char('/'), 0, 0)))
            continue;
        QString text = it->text + memberText.value(it.key());
        QStringList files = memberFiles.value(it.key());
        if (!files.contains(it->file))
            files << it->file;
        QSet<QString> taken;
        for (bool grew = true; grew;) {
            grew = false;
            const QSet<QString> words = wordsOf(text);
            for (const QString &file : qAsConst(files)) {
                const QMap<QString, QString> &locals = localsByFile[file];
                for (auto local = locals.cbegin(); local != locals.cend(); ++local) {
                    const QString key = file + QLatin1Char(':') + local.key();
                    if (words.contains(local.key()) && !taken.contains(key)) {
                        taken.insert(key);
                        text += local.value();
                        grew = true;
                    }
                }
            }
        }
        it->text = text;
        const QRegularExpressionMatch own = sends.match(text);
        if (own.hasMatch()) {
            why[it.key()] = own.captured(1);
            if (acting.match(text).hasMatch())
                acts.insert(it.key());
            continue;
        }
        static const QRegularExpression qualified(QStringLiteral("\\b(\\w+)\\s*::"));
        for (auto q = qualified.globalMatch(text); q.hasNext();) {
            const QString name = q.next().captured(1);
            if (operationNamespaces.contains(name)) {
                why[it.key()] = name + QStringLiteral("::");
                acts.insert(it.key());
                break;
            }
        }
    }
    // A window: a class one of whose bases, or theirs, is a widget of Qt's;
    // a window of its own when that is a dialog or a main window.
    const std::function<bool(const QString &, const QSet<QString> &, int)> reaches =
        [&](const QString &name, const QSet<QString> &roots, int depth) {
            if (roots.contains(name))
                return true;
            const auto code = classes.constFind(name);
            // A name its own base (a forward declaration seen as a class) or
            // a loop of names is no way to a widget.
            if (code == classes.cend() || depth >= 32)
                return false;
            for (const QString &base : code->bases) {
                if (base != name && reaches(base, roots, depth + 1))
                    return true;
            }
            return false;
        };
    const QSet<QString> widgets = qtWidgets();
    QSet<QString> windowClasses;
    for (auto it = classes.cbegin(); it != classes.cend(); ++it) {
        if (reaches(it.key(), widgets, 0))
            windowClasses.insert(it.key());
    }
    // A class whose base sends, sends; so does one whose code names a helper
    // that sends (a class of the program that is no window, outside the
    // job machinery and the bus every window shares), held as a member or made on the
    // spot: the window reads through it.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = classes.cbegin(); it != classes.cend(); ++it) {
            if (why.contains(it.key()))
                continue;
            for (const QString &base : it->bases) {
                if (base != it.key() && why.contains(base)) {
                    why[it.key()] = QStringLiteral("base ") + base;
                    if (acts.contains(base))
                        acts.insert(it.key());
                    grew = true;
                    break;
                }
            }
            if (why.contains(it.key()) || baseFolders().contains(it->file.section(QLatin1Char('/'), 0, 0)))
                continue;
            const QSet<QString> words = wordsOf(it->text);
            for (auto helper = classes.cbegin(); helper != classes.cend(); ++helper) {
                if (helper.key() != it.key() && acts.contains(helper.key()) && !windowClasses.contains(helper.key())
                    && !busClasses.contains(helper.key())
                    && !it->bases.contains(helper.key()) && words.contains(helper.key())) {
                    why[it.key()] = QStringLiteral("helper ") + helper.key();
                    acts.insert(it.key());
                    grew = true;
                    break;
                }
            }
        }
    }
    const QSet<QString> topLevels = topLevelQtWidgets();
    QMap<QString, Window> out;
    for (auto it = classes.cbegin(); it != classes.cend(); ++it) {
        const bool counted = !baseFolders().contains(it->file.section(QLatin1Char('/'), 0, 0));
        if (counted && why.contains(it.key()) && windowClasses.contains(it.key()))
            out.insert(it.key(), Window{it->file, it->bases, why.value(it.key()), reaches(it.key(), topLevels, 0), {}});
    }
    // Who holds a window: the other windows whose code names it (but for
    // those made of it).
    for (auto it = out.cbegin(); it != out.cend(); ++it) {
        const QSet<QString> words = wordsOf(classes.value(it.key()).text);
        for (auto held = out.begin(); held != out.end(); ++held) {
            if (held.key() != it.key() && words.contains(held.key()) && !it->bases.contains(held.key()))
                held->namedBy << it.key();
        }
    }
    return out;
}

QMap<QString, QString> judged(const QMap<QString, Window> &windows, const QSet<QString> &rows,
                              const QMap<QString, QString> &reasons)
{
    QMap<QString, QStringList> madeOf;
    for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
        for (const QString &base : it->bases) {
            if (base != it.key() && windows.contains(base))
                madeOf[base] << it.key();
        }
    }
    QMap<QString, QString> out;
    const std::function<QString(const QString &, int)> judgedAs = [&](const QString &name, int depth) {
        if (out.contains(name))
            return out.value(name);
        QString how;
        if (rows.contains(name))
            how = QStringLiteral("row");
        else if (reasons.contains(name))
            how = QStringLiteral("exempt: ") + reasons.value(name);
        else if (depth < 16 && madeOf.contains(name)) {
            bool all = true;
            for (const QString &made : madeOf.value(name))
                all = all && !judgedAs(made, depth + 1).isEmpty();
            if (all)
                how = QStringLiteral("a base, judged as ") + madeOf.value(name).join(QStringLiteral(", "));
        }
        if (how.isEmpty() && depth < 16 && !windows.value(name).topLevel) {
            for (const QString &holder : windows.value(name).namedBy) {
                if (!judgedAs(holder, depth + 1).isEmpty()) {
                    how = QStringLiteral("a part of ") + holder;
                    break;
                }
            }
        }
        out.insert(name, how);
        return how;
    };
    for (auto it = windows.cbegin(); it != windows.cend(); ++it)
        judgedAs(it.key(), 0);
    return out;
}

} // namespace DialogCensus
