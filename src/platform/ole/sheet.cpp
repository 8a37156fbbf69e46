/*
 * Builds an .xlsx workbook through libxlsxwriter and converts column numbers to letters. Cell
 * writers ask the shared state for the current sheet and for a format matching the style, then
 * hand both to the library. The file itself is produced when the book is closed, under a ".part"
 * name, and save() then renames it to the target. Cells therefore have to be written before
 * save().
 */
#include "platform/ole/sheet.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <map>
#include <tuple>

#include "platform/os/paths.h"

namespace ole {

// The book owns the sheet and the formats: the pointers kept here are borrowed and are freed when
// workbook_close runs.
struct Workbook::Impl {
    std::string path;
    std::string work;
    std::string font;
    double size = 11;
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    bool saved = false;
    std::map<std::tuple<std::string, bool>, lxw_format*> formats;

    lxw_format* format(const CellStyle& s) {
        // The key copies the format text, so equal texts at different addresses share one format,
        // and a null text counts as an empty one.
        auto key = std::make_tuple(std::string(s.number_format ? s.number_format : ""), s.bold);
        auto it = formats.find(key);
        if (it != formats.end()) return it->second;
        lxw_format* f = workbook_add_format(book);
        format_set_font_name(f, font.c_str());
        format_set_font_size(f, size);
        if (s.number_format) format_set_num_format(f, s.number_format);
        if (s.bold) format_set_bold(f);
        formats.emplace(key, f);
        return f;
    }
    // Adds a default-named sheet on first use; the result is null when the book could not be
    // started.
    lxw_worksheet* current() {
        if (!sheet && book) sheet = workbook_add_worksheet(book, nullptr);
        return sheet;
    }
};

Workbook::Workbook(std::string path, std::string font, double size) : impl_(new Impl) {
    impl_->path = os::resolve(path);
    impl_->work = impl_->path + ".part";
    impl_->font = std::move(font);
    impl_->size = size;
    impl_->book = workbook_new(impl_->work.c_str());
}

Workbook::~Workbook() {
    if (impl_->book && !impl_->saved) {
        // Never saved: the working file is not left behind.
        workbook_close(impl_->book);
        // Closing is what writes the file, so the removal has to come after it.
        std::remove(impl_->work.c_str());
    }
}

bool Workbook::ok() const { return impl_->book != nullptr; }

void Workbook::add_sheet(const std::string& name) {
    if (!impl_->book) return;
    impl_->sheet = workbook_add_worksheet(impl_->book, name.empty() ? nullptr : name.c_str());
}

void Workbook::text(int row, int col, const std::string& utf8, CellStyle style) {
    if (lxw_worksheet* s = impl_->current())
        worksheet_write_string(s, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), utf8.c_str(),
                               impl_->format(style));
}

void Workbook::number(int row, int col, double value, CellStyle style) {
    if (lxw_worksheet* s = impl_->current())
        worksheet_write_number(s, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), value,
                               impl_->format(style));
}

void Workbook::date(int row, int col, int year, int month, int day, CellStyle style) {
    if (lxw_worksheet* s = impl_->current()) {
        // Excel stores a date as a serial number, so it shows as a plain number unless the style
        // carries a date format.
        lxw_datetime d{year, month, day, 0, 0, 0.0};
        worksheet_write_datetime(s, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), &d,
                                 impl_->format(style));
    }
}

void Workbook::boolean(int row, int col, bool value, CellStyle style) {
    if (lxw_worksheet* s = impl_->current())
        worksheet_write_boolean(s, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), value ? 1 : 0,
                                impl_->format(style));
}

void Workbook::blank(int row, int col, CellStyle style) {
    if (lxw_worksheet* s = impl_->current())
        worksheet_write_blank(s, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), impl_->format(style));
}

void Workbook::column_width(int col, double characters) {
    if (lxw_worksheet* s = impl_->current())
        worksheet_set_column(s, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col), characters, nullptr);
}

std::string Workbook::save() {
    if (!impl_->book) return "The workbook " + impl_->path + " could not be started.";
    // An .xlsx needs at least one sheet, even when no cell was written.
    impl_->current();
    impl_->saved = true;
    lxw_error e = workbook_close(impl_->book);
    // workbook_close frees the book even when it fails, so the pointer is dropped before the
    // result is looked at.
    impl_->book = nullptr;
    if (e != LXW_NO_ERROR) {
        std::remove(impl_->work.c_str());
        return "The workbook " + impl_->path + " could not be written (" + lxw_strerror(e) + ").";
    }
    if (std::rename(impl_->work.c_str(), impl_->path.c_str()) != 0) {
        std::remove(impl_->work.c_str());
        return "The workbook " + impl_->path + " could not be written.";
    }
    return {};
}

// Letters come out last first, in a base 26 without a zero, hence the n - 1. For 28, 27 % 26 = 1
// gives "B", then n = 1 gives "A": "AB". Zero or less gives an empty string.
std::string column_letters(int n) {
    std::string s;
    while (n > 0) {
        int r = (n - 1) % 26;
        s.insert(s.begin(), static_cast<char>('A' + r));
        n = (n - 1) / 26;
    }
    return s;
}

}  // namespace ole
