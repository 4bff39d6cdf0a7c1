#include "xlsxworkbook.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <dlfcn.h>

namespace {

// libxlsxwriter zips through the system minizip, whose function names the
// project-archive library (QuaZip) also exports, with other arguments. Linked
// normally, the first one loaded would serve both and one of them would
// crash; loaded with its own lookup scope first, libxlsxwriter keeps its own.
struct XlsxWriterLibrary
{
#define KEZ_XLSX_FUNCTIONS(X)                                                                                          \
    X(workbook_new_opt) X(workbook_add_worksheet) X(workbook_add_format) X(workbook_close) X(worksheet_write_string)    \
    X(worksheet_write_number) X(worksheet_merge_range) X(worksheet_set_column) X(worksheet_set_row)                    \
    X(format_set_bold) X(format_set_text_wrap) X(format_set_border) X(format_set_font_size) X(format_set_font_color)    \
    X(format_set_pattern) X(format_set_bg_color) X(format_set_align) X(format_set_num_format) X(lxw_strerror)
#define KEZ_XLSX_POINTER(name) decltype(&::name) name = nullptr;
    KEZ_XLSX_FUNCTIONS(KEZ_XLSX_POINTER)
#undef KEZ_XLSX_POINTER

    void *handle = nullptr;
    QString error;

    XlsxWriterLibrary()
    {
        for (const char *file : {KEZ_XLSXWRITER_SONAME, KEZ_XLSXWRITER_PATH}) {
            handle = dlopen(file, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
            if (handle)
                break;
            error = QString::fromLocal8Bit(dlerror());
        }
        if (!handle)
            return;
        bool complete = true;
#define KEZ_XLSX_RESOLVE(name)                                                                                         \
    name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                                                 \
    complete = complete && name;
        KEZ_XLSX_FUNCTIONS(KEZ_XLSX_RESOLVE)
#undef KEZ_XLSX_RESOLVE
        if (!complete) {
            error = QStringLiteral("libxlsxwriter lacks a function this program needs");
            dlclose(handle);
            handle = nullptr;
        }
    }

    static const XlsxWriterLibrary &instance()
    {
        static const XlsxWriterLibrary library;
        return library;
    }
};

lxw_color_t lxwColor(const QColor &color)
{
    const lxw_color_t rgb = color.rgb() & 0xFFFFFF;
    // 0 means "no colour" to the library; black has a code of its own.
    return rgb == 0 ? LXW_COLOR_BLACK : rgb;
}

uint8_t lxwAlign(XlsxWorkbook::Align align)
{
    switch (align) {
    case XlsxWorkbook::Align::Left: return LXW_ALIGN_LEFT;
    case XlsxWorkbook::Align::Center: return LXW_ALIGN_CENTER;
    case XlsxWorkbook::Align::Right: return LXW_ALIGN_RIGHT;
    default: return LXW_ALIGN_NONE;
    }
}

lxw_format *makeFormat(const XlsxWriterLibrary &lib, lxw_workbook *book, const XlsxWorkbook::CellFormat &f)
{
    lxw_format *format = lib.workbook_add_format(book);
    if (!format)
        return nullptr;
    if (f.bold)
        lib.format_set_bold(format);
    if (f.wrap)
        lib.format_set_text_wrap(format);
    if (f.border)
        lib.format_set_border(format, LXW_BORDER_THIN);
    if (f.fontSize > 0)
        lib.format_set_font_size(format, f.fontSize);
    if (f.fontColor.isValid())
        lib.format_set_font_color(format, lxwColor(f.fontColor));
    if (f.backgroundColor.isValid()) {
        lib.format_set_pattern(format, LXW_PATTERN_SOLID);
        lib.format_set_bg_color(format, lxwColor(f.backgroundColor));
    }
    if (f.align != XlsxWorkbook::Align::None)
        lib.format_set_align(format, lxwAlign(f.align));
    if (f.verticalCenter)
        lib.format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    if (!f.numberFormat.isEmpty())
        lib.format_set_num_format(format, f.numberFormat.toUtf8().constData());
    return format;
}

bool failed(QString *errorText, const QString &text)
{
    if (errorText)
        *errorText = text;
    return false;
}

} // namespace

bool XlsxCellFormat::isEmpty() const
{
    return *this == XlsxCellFormat();
}

bool XlsxCellFormat::operator==(const XlsxCellFormat &o) const
{
    return bold == o.bold && wrap == o.wrap && border == o.border && fontSize == o.fontSize
           && fontColor == o.fontColor && backgroundColor == o.backgroundColor && align == o.align
           && verticalCenter == o.verticalCenter && numberFormat == o.numberFormat;
}

int XlsxWorkbook::addSheet(const QString &name)
{
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    if (name.isEmpty() || name.size() > 31 || name.startsWith(QLatin1Char('\''))
        || name.endsWith(QLatin1Char('\'')))
        return -1;
    for (const QChar c : name) {
        if (forbidden.contains(c))
            return -1;
    }
    for (const Sheet &sheet : sheets) {
        if (sheet.name.compare(name, Qt::CaseInsensitive) == 0)
            return -1;
    }
    Sheet sheet;
    sheet.name = name;
    sheets << sheet;
    return sheets.size() - 1;
}

QString XlsxWorkbook::sheetName(int sheet) const
{
    return sheet >= 0 && sheet < sheets.size() ? sheets.at(sheet).name : QString();
}

bool XlsxWorkbook::validCell(int sheet, int row, int column) const
{
    return sheet >= 0 && sheet < sheets.size() && row >= 1 && row <= maxRows && column >= 1
           && column <= maxColumns;
}

int XlsxWorkbook::formatIndex(const CellFormat &format)
{
    if (format.isEmpty())
        return -1;
    const int found = formats.indexOf(format);
    if (found >= 0)
        return found;
    formats << format;
    return formats.size() - 1;
}

bool XlsxWorkbook::writeText(int sheet, int row, int column, const QString &text, const CellFormat &format)
{
    if (!validCell(sheet, row, column))
        return false;
    Cell cell;
    cell.text = text;
    cell.format = formatIndex(format);
    sheets[sheet].cells.insert(qMakePair(row, column), cell);
    return true;
}

bool XlsxWorkbook::writeNumber(int sheet, int row, int column, double value, const CellFormat &format)
{
    if (!validCell(sheet, row, column))
        return false;
    Cell cell;
    cell.isNumber = true;
    cell.number = value;
    cell.format = formatIndex(format);
    sheets[sheet].cells.insert(qMakePair(row, column), cell);
    return true;
}

bool XlsxWorkbook::mergeCells(int sheet, int firstRow, int firstColumn, int lastRow, int lastColumn,
                              const QString &text, const CellFormat &format)
{
    if (!validCell(sheet, firstRow, firstColumn) || !validCell(sheet, lastRow, lastColumn) || lastRow < firstRow
        || lastColumn < firstColumn || (lastRow == firstRow && lastColumn == firstColumn))
        return false;
    // Overlapping merged ranges make a workbook that spreadsheets refuse to open.
    for (const Merge &m : sheets.at(sheet).merges) {
        if (firstRow <= m.lastRow && m.firstRow <= lastRow && firstColumn <= m.lastColumn
            && m.firstColumn <= lastColumn)
            return false;
    }
    sheets[sheet].merges << Merge{firstRow, firstColumn, lastRow, lastColumn, text, formatIndex(format)};
    return true;
}

bool XlsxWorkbook::setColumnWidth(int sheet, int firstColumn, int lastColumn, double width)
{
    if (!validCell(sheet, 1, firstColumn) || !validCell(sheet, 1, lastColumn) || lastColumn < firstColumn
        || width < 0)
        return false;
    sheets[sheet].widths << qMakePair(qMakePair(firstColumn, lastColumn), width);
    return true;
}

bool XlsxWorkbook::setRowHeight(int sheet, int row, double height)
{
    if (!validCell(sheet, row, 1) || height < 0)
        return false;
    sheets[sheet].heights.insert(row, height);
    return true;
}

bool XlsxWorkbook::save(const QString &path, QString *errorText) const
{
    if (path.isEmpty())
        return failed(errorText, QStringLiteral("no file name"));
    // The library writes a file of its own choosing; it is made in a scratch
    // folder and then handed to QSaveFile, which replaces the target only
    // once every byte is on disk.
    const XlsxWriterLibrary &lib = XlsxWriterLibrary::instance();
    if (!lib.handle)
        return failed(errorText, QStringLiteral("cannot load libxlsxwriter: %1").arg(lib.error));
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return failed(errorText, scratch.errorString());
    const QByteArray scratchFile = QFile::encodeName(scratch.filePath(QStringLiteral("book.xlsx")));
    QByteArray scratchDir = QFile::encodeName(scratch.path());
    lxw_workbook_options options = {};
    options.tmpdir = scratchDir.data();
    lxw_workbook *book = lib.workbook_new_opt(scratchFile.constData(), &options);
    if (!book)
        return failed(errorText, QStringLiteral("cannot create the workbook"));

    QVector<lxw_format *> lxwFormats;
    for (const CellFormat &format : formats)
        lxwFormats << makeFormat(lib, book, format);
    const auto formatAt = [&lxwFormats](int index) {
        return index >= 0 && index < lxwFormats.size() ? lxwFormats.at(index) : nullptr;
    };

    lxw_error error = LXW_NO_ERROR;
    for (const Sheet &sheet : sheets) {
        lxw_worksheet *worksheet = lib.workbook_add_worksheet(book, sheet.name.toUtf8().constData());
        if (!worksheet) {
            lib.workbook_close(book);
            return failed(errorText, QStringLiteral("cannot add the worksheet %1").arg(sheet.name));
        }
        for (auto it = sheet.cells.cbegin(); it != sheet.cells.cend() && error == LXW_NO_ERROR; ++it) {
            const lxw_row_t row = lxw_row_t(it.key().first - 1);
            const lxw_col_t column = lxw_col_t(it.key().second - 1);
            const Cell &cell = it.value();
            if (cell.isNumber)
                error = lib.worksheet_write_number(worksheet, row, column, cell.number, formatAt(cell.format));
            else if (!cell.text.isEmpty() || cell.format >= 0)
                error = lib.worksheet_write_string(worksheet, row, column, cell.text.toUtf8().constData(),
                                               formatAt(cell.format));
        }
        for (const Merge &m : sheet.merges) {
            if (error != LXW_NO_ERROR)
                break;
            error = lib.worksheet_merge_range(worksheet, lxw_row_t(m.firstRow - 1), lxw_col_t(m.firstColumn - 1),
                                          lxw_row_t(m.lastRow - 1), lxw_col_t(m.lastColumn - 1),
                                          m.text.toUtf8().constData(), formatAt(m.format));
        }
        for (const auto &w : sheet.widths) {
            if (error != LXW_NO_ERROR)
                break;
            error = lib.worksheet_set_column(worksheet, lxw_col_t(w.first.first - 1), lxw_col_t(w.first.second - 1),
                                         w.second, nullptr);
        }
        for (auto it = sheet.heights.cbegin(); it != sheet.heights.cend() && error == LXW_NO_ERROR; ++it)
            error = lib.worksheet_set_row(worksheet, lxw_row_t(it.key() - 1), it.value(), nullptr);
        if (error != LXW_NO_ERROR) {
            lib.workbook_close(book);
            return failed(errorText, QString::fromUtf8(lib.lxw_strerror(error)));
        }
    }
    error = lib.workbook_close(book);
    if (error != LXW_NO_ERROR)
        return failed(errorText, QString::fromUtf8(lib.lxw_strerror(error)));

    QFile built(QFile::decodeName(scratchFile));
    if (!built.open(QIODevice::ReadOnly))
        return failed(errorText, built.errorString());
    const QByteArray bytes = built.readAll();
    built.close();
    if (bytes.isEmpty())
        return failed(errorText, QStringLiteral("the workbook is empty"));

    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly))
        return failed(errorText, target.errorString());
    if (target.write(bytes) != bytes.size()) {
        const QString text = target.errorString();
        target.cancelWriting();
        return failed(errorText, text);
    }
    if (!target.commit())
        return failed(errorText, target.errorString());
    return true;
}
