#pragma once

#include <QColor>
#include <QMap>
#include <QString>
#include <QVector>

enum class XlsxAlign { None, Left, Center, Right };

// How a cell looks; the default is the empty format.
struct XlsxCellFormat
{
    bool bold = false;
    bool wrap = false;
    bool border = false;          // a thin border on every side
    double fontSize = 0;          // 0: the default size
    QColor fontColor;             // invalid: the default colour
    QColor backgroundColor;       // invalid: no fill
    XlsxAlign align = XlsxAlign::None;
    bool verticalCenter = false;
    QString numberFormat;         // e.g. "0.00"; empty: General

    bool isEmpty() const;
    bool operator==(const XlsxCellFormat &other) const;
};

// An .xlsx workbook built in memory and written in one go. Rows and columns
// count from 1 (column A is 1), as a spreadsheet shows them. save() writes a
// temporary file beside the target and renames it into place only when the
// whole workbook was written, so a failed save never replaces a good file.
class XlsxWorkbook
{
public:
    using Align = XlsxAlign;
    using CellFormat = XlsxCellFormat;

    // Adds a worksheet and returns its number; -1 for a name a workbook
    // cannot hold (empty, over 31 characters, one of []:*?/\ or taken).
    int addSheet(const QString &name);
    int sheetCount() const { return sheets.size(); }
    QString sheetName(int sheet) const;

    // Cells, ranges and widths of a sheet; a position outside the sheet's
    // limits, or a sheet that does not exist, is ignored and returns false.
    bool writeText(int sheet, int row, int column, const QString &text, const CellFormat &format = {});
    bool writeNumber(int sheet, int row, int column, double value, const CellFormat &format = {});
    bool mergeCells(int sheet, int firstRow, int firstColumn, int lastRow, int lastColumn, const QString &text,
                    const CellFormat &format = {});
    bool setColumnWidth(int sheet, int firstColumn, int lastColumn, double width);
    bool setRowHeight(int sheet, int row, double height);

    // Writes the workbook to path. False with errorText on any failure; the
    // file at path then is as it was before.
    bool save(const QString &path, QString *errorText = nullptr) const;

    static constexpr int maxRows = 1048576;
    static constexpr int maxColumns = 16384;

private:
    struct Cell
    {
        bool isNumber = false;
        QString text;
        double number = 0;
        int format = -1;   // index into formats, -1 none
    };
    struct Merge
    {
        int firstRow, firstColumn, lastRow, lastColumn;
        QString text;
        int format;
    };
    struct Sheet
    {
        QString name;
        QMap<QPair<int, int>, Cell> cells;
        QVector<Merge> merges;
        QVector<QPair<QPair<int, int>, double>> widths;
        QMap<int, double> heights;
    };

    bool validCell(int sheet, int row, int column) const;
    int formatIndex(const CellFormat &format);

    QVector<Sheet> sheets;
    QVector<CellFormat> formats;
};
