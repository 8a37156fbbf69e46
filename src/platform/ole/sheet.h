// A spreadsheet workbook (.xlsx) written in one go: sheets of cells with
// texts, numbers, dates and logical values, empty cells that keep a
// number format, bold cells, a font for every cell and column widths. The
// workbook is written to a working name beside the target and renamed
// when complete, so a failed write never leaves a file that could pass for
// a finished workbook.
//
// Texts are UTF-8. Rows and columns count from 0.
#pragma once

#include <memory>
#include <string>

namespace ole {

struct CellStyle {
    const char* number_format = nullptr;  // "0.00", "dd/mm/yyyy"; none: general
    bool bold = false;
};

class Workbook {
public:
    // Starts a workbook to be written to path; font and size are those of
    // every cell.
    Workbook(std::string path, std::string font = "Calibri", double size = 11);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Whether the workbook could be started (its working file made).
    bool ok() const;
    // Adds a sheet; cells go to the last one added (a first one is added
    // by the first cell written when none was).
    void add_sheet(const std::string& name = {});
    void text(int row, int col, const std::string& utf8, CellStyle style = {});
    void number(int row, int col, double value, CellStyle style = {});
    void date(int row, int col, int year, int month, int day, CellStyle style = {});
    void boolean(int row, int col, bool value, CellStyle style = {});
    // A cell without a value that keeps its format (an empty amount shown
    // "0.00" once something is typed into it).
    void blank(int row, int col, CellStyle style);
    void column_width(int col, double characters);
    // Writes the file. Empty when done, else the reason for the user; the
    // target is untouched then.
    std::string save();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The column letters of a column number from 1: "A" .. "Z", "AA" ...
std::string column_letters(int n);

}  // namespace ole
