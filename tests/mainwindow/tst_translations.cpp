// The translations: each language's compiled file is embedded and loads at
// start without a warning, and the main window's menus and the search dialog
// show the texts that the language's translation source gives.
#include "generaltemplates.h"
#include "globals.h"
#include "kezquarnet.h"
#include "manageaddressdlg.h"
#include "menubackupdlg.h"
#include "menurestoredlg.h"
#include "searchdlg.h"
#include "settings.h"
#include "testenv.h"
#include "utilities.h"
#include "workingdatabase.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The text of the element the reader is at; lupdate writes control
// characters (a "\r") as <byte value="xd"/>.
QString elementText(QXmlStreamReader &xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte"))
                text += QChar(xml.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
        } else if (xml.isEndElement())
            --depth;
    }
    return text;
}

// context -> source -> translation, of the finished entries of one file.
using Translations = QHash<QString, QHash<QString, QString>>;

Translations readTranslations(const QString &language)
{
    Translations result;
    QFile file(QStringLiteral(KEZ_TRANSLATIONS_DIR "/") + language + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    QString context, source, translation;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = elementText(xml);
            else if (xml.name() == QLatin1String("translation")) {
                finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
                translation = elementText(xml);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (finished && !translation.isEmpty())
                result[context].insert(source, translation);
            finished = false;
        }
    }
    return xml.hasError() ? Translations() : result;
}

QStringList warnings;

void collectWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}

// Starts the language as the program does: from the settings file.
QStringList startWithLanguage(const QString &language)
{
    {
        QSettings settings(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Kez/KezQuarnet.ini"),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("project/language"), language);
    }
    loadStartupSettings();
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarning);
    loadTranslation();
    qInstallMessageHandler(previous);
    return warnings;
}

QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The main window's menu texts, titles and items, in the order of the sources below.
const char *const menuSources[] = {
    "&Project", "&Project Config", "&Search Device", "&New Project", "&Open Project", "&Save Project",
    "&Save Project As", "&Close Project", "&Configuration", "&Software Subnet...", "&Address",
    "&Manage Device Address", "&Network", "&Delete", "&Delete All", "&Delete Selected Devices",
    "&Backup&&Restore", "&Device Backup", "&Device Restore", "&Upgrade", "&Export", "&Export Excel", "&Font",
    "&Default", "&Customize", "&Language", "&About", "&About Kez Configuration Software",
};

const char *const searchSources[] = {
    "Search Online Devices", "Stop Search", "Search", "Add", "Subnet...", "Add All", "Exit", "Fast Search:",
    "Advanced Search:", "Subnet ID:", "Device ID:", "To", "Manual Search:", "Current Online Deivces", "Status",
    "SubNetID", "DeviceID", "Model", "Comment", "Description",
};

QSet<QString> shownTexts(QWidget &widget)
{
    QSet<QString> texts{widget.windowTitle()};
    for (const QAbstractButton *button : widget.findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QLabel *label : widget.findChildren<QLabel *>())
        texts << label->text();
    for (const QGroupBox *box : widget.findChildren<QGroupBox *>())
        texts << box->title();
    for (const QTableWidget *table : widget.findChildren<QTableWidget *>())
        for (int column = 0; column < table->columnCount(); ++column)
            if (const QTableWidgetItem *header = table->horizontalHeaderItem(column))
                texts << header->text();
    return texts;
}

// The buttons and labels of a shown window whose text does not fit: a
// button or one-line label narrower than its text needs.
QStringList clippedTexts(QWidget &window)
{
    QStringList clipped;
    auto check = [&](QWidget *widget, const QString &text) {
        if (!widget->isVisibleTo(&window) || text.isEmpty())
            return;
        if (widget->width() < widget->minimumSizeHint().width())
            clipped << QStringLiteral("%1 \"%2\" (%3 < %4)")
                           .arg(QString::fromLatin1(widget->metaObject()->className()), text)
                           .arg(widget->width())
                           .arg(widget->minimumSizeHint().width());
    };
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
        check(button, button->text());
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->wordWrap() && !label->hasScaledContents())
            check(label, label->text());
    }
    return clipped;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        appDirPath = TestEnv::isolate();
        buildGlobalPalettes();
        QVERIFY(openWorkingDatabase().usable);
    }

    void cleanupTestCase()
    {
        startWithLanguage(QStringLiteral("english"));
    }

    void languageLoadsAtStart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("english") << "english";
        QTest::newRow("spanish") << "spanish";
        QTest::newRow("greek") << "greek";
    }

    // Each language's file is embedded and loads without a warning, and
    // what it translates is what the program then shows.
    void languageLoadsAtStart()
    {
        QFETCH(QString, language);
        QCOMPARE(startWithLanguage(language), QStringList());
        QCOMPARE(languageSetting, language);
        QVERIFY(QFile::exists(QStringLiteral(":/myImages/language/") + language + QStringLiteral(".qm")));
        const Translations translations = readTranslations(language);
        for (auto context = translations.cbegin(); context != translations.cend(); ++context)
            for (auto entry = context->cbegin(); entry != context->cend(); ++entry)
                QCOMPARE(QCoreApplication::translate(context.key().toUtf8().constData(),
                                                     entry.key().toUtf8().constData()),
                         entry.value());
    }

    // What gave up a room, named by its kind: in Greek the article before
    // the kind is that of "device", which fits every kind.
    void greekRoomGiverFitsEveryKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("TV") << "TV" << "Η συσκευή Τηλεόραση της 1-7 παραχώρησε το δωμάτιο Lounge.";
        QTest::newRow("TVBOX") << "TVBOX" << "Η συσκευή TVBOX της 1-7 παραχώρησε το δωμάτιο Lounge.";
        QTest::newRow("DVD") << "DVD" << "Η συσκευή DVD της 1-7 παραχώρησε το δωμάτιο Lounge.";
        QTest::newRow("PJT") << "PJT" << "Η συσκευή Προβολέας της 1-7 παραχώρησε το δωμάτιο Lounge.";
    }

    void greekRoomGiverFitsEveryKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        QCOMPARE(startWithLanguage(QStringLiteral("greek")), QStringList());
        const QByteArray source = kind.toLatin1();
        const QString owner = QCoreApplication::translate("IrReadyCodeProject", "The %1 of %2-%3")
                                  .arg(QCoreApplication::translate("EasyCommandCtrl", source.constData()))
                                  .arg(1)
                                  .arg(7);
        QCOMPARE(QCoreApplication::translate("ProjectRowWriter", "%1 gave up the room %2.").arg(owner, "Lounge"), said);
    }

    void mainWindowAndSearchInLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("spanish") << "spanish";
        QTest::newRow("greek") << "greek";
    }

    // Every menu of the main window and every label of the search dialog is
    // translated, accelerator kept, as the translation source says.
    void mainWindowAndSearchInLanguage()
    {
        QFETCH(QString, language);
        QCOMPARE(startWithLanguage(language), QStringList());
        const Translations translations = readTranslations(language);
        const QHash<QString, QString> menus = translations.value(QStringLiteral("KezQuarnet"));
        const QHash<QString, QString> search = translations.value(QStringLiteral("SearchDlg"));

        KezQuarnet window;
        QStringList shownMenus;
        for (QAction *title : window.menuBar()->actions()) {
            shownMenus << title->text();
            if (title->menu())
                for (QAction *action : title->menu()->actions())
                    if (!action->isSeparator())
                        shownMenus << action->text();
        }
        for (const char *source : menuSources) {
            const QString translated = menus.value(QLatin1String(source));
            QVERIFY2(!translated.isEmpty() && translated != QLatin1String(source), source);
            QCOMPARE(translated.count(QLatin1Char('&')), QString::fromLatin1(source).count(QLatin1Char('&')));
            QVERIFY2(shownMenus.contains(translated), qPrintable(translated));
        }
        // The language names stay in their own language.
        for (const QString &name : {QStringLiteral("&English"), QStringLiteral("&Espa\u00f1ol"),
                                    QStringLiteral("&\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac")})
            QVERIFY2(shownMenus.contains(name), qPrintable(name));

        SearchDlg dialog;
        const QSet<QString> shown = shownTexts(dialog);
        for (const char *source : searchSources) {
            const QString translated = search.value(QLatin1String(source));
            QVERIFY2(!translated.isEmpty() && plain(translated) != QLatin1String(source), source);
            QVERIFY2(shown.contains(translated), qPrintable(translated));
        }
    }

    // A device page in the language: every text of the General page that
    // the translation source translates is shown translated.
    void devicePageInLanguage()
    {
        QFETCH(QString, language);
        QCOMPARE(startWithLanguage(language), QStringList());
        QHash<QString, QString> translated;
        QSet<QString> keptAnywhere;
        const Translations translations = readTranslations(language);
        for (const QHash<QString, QString> &context : translations) {
            for (auto entry = context.cbegin(); entry != context.cend(); ++entry) {
                if (entry.value() == entry.key())
                    keptAnywhere << entry.key();
                else
                    translated.insert(entry.key(), entry.value());
            }
        }
        GeneralTemplate0 page;
        const QSet<QString> shown = shownTexts(page);
        int inLanguage = 0;
        for (const QString &text : shown) {
            // The page sits in a tab: its window title is never shown.
            if (text.isEmpty() || text == page.windowTitle())
                continue;
            if (translated.values().contains(text))
                ++inLanguage;
            QVERIFY2(!translated.contains(text) || keptAnywhere.contains(text), qPrintable(text));
        }
        QVERIFY2(inLanguage >= 5, qPrintable(QString::number(inLanguage)));
    }

    void devicePageInLanguage_data()
    {
        mainWindowAndSearchInLanguage_data();
    }

    void layoutsFitTheTexts_data()
    {
        languageLoadsAtStart_data();
    }

    // The longer Spanish and Greek texts still fit the main window, the
    // search, address, backup and restore dialogs and the General page at
    // their opening sizes.
    void layoutsFitTheTexts()
    {
        QFETCH(QString, language);
        QCOMPARE(startWithLanguage(language), QStringList());
        KezQuarnet window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList clippedWindow = clippedTexts(window);
        QVERIFY2(clippedWindow.isEmpty(), qPrintable(clippedWindow.join(QStringLiteral("; "))));

        SearchDlg search;
        search.show();
        QVERIFY(QTest::qWaitForWindowExposed(&search));
        const QStringList clippedSearch = clippedTexts(search);
        QVERIFY2(clippedSearch.isEmpty(), qPrintable(clippedSearch.join(QStringLiteral("; "))));

        ManageAddressDlg addresses;
        MenuBackupDlg backup;
        MenuRestoreDlg restore;
        for (QWidget *dialog : std::initializer_list<QWidget *>{&addresses, &backup, &restore}) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            const QStringList clippedDialog = clippedTexts(*dialog);
            QVERIFY2(clippedDialog.isEmpty(), qPrintable(clippedDialog.join(QStringLiteral("; "))));
        }

        GeneralTemplate0 page;
        page.resize(800, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QStringList clippedPage = clippedTexts(page);
        QVERIFY2(clippedPage.isEmpty(), qPrintable(clippedPage.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
