// TBBROWSER:BBEXPORTXL: the grid's rows written into a new workbook (.xlsx),
// saved under the given name and opened with the desktop's handler.
#include <cstdlib>

#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/backend.h"
#include "platform/gui/element.names.h"
#include "platform/gui/gridserver.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/ole/sheet.h"
#include "platform/os/codepage.h"
#include "platform/os/paths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "ui/grid/browser.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

namespace ui {

namespace gridexcel {

using rt::Value;

// A text holding a number, blanks and thousands' commas aside.
bool parse_number(const std::string& text, double& out) {
    std::string t;
    for (char c : text)
        if (c != ' ' && c != ',') t += c;
    if (t.empty()) return false;
    char* end = nullptr;
    out = std::strtod(t.c_str(), &end);
    return end && *end == '\0';
}

std::string utf8(const std::string& s) { return os::cp437_to_utf8(s); }

// One cell of a data row as Excel took it: a text holding a number (the
// grid's formatted amounts) became that number, except in a text column,
// whose codes stay texts, and a day/month/year text of a date column that
// date. An empty value (nil, zero, blanks, false, the empty date) leaves
// the cell empty; number and date columns set their format ("0.00",
// "dd/mm/yyyy") on every cell, empty ones too.
void write_cell(ole::Workbook& book, int row, int col, Value v, const std::string& type) {
    ole::CellStyle style;
    if (type == "N") {
        style.number_format = "0.00";
        if (v.is_nil() || (v.is_number() && v.number_value() == 0)) {
            book.blank(row, col, style);
            return;
        }
    }
    double n = 0;
    if (type != "C" && type != "D" && v.is_string() && parse_number(std::string(v.string_value()), n)) {
        book.number(row, col, n, style);
        return;
    }
    if (type == "D") {
        style.number_format = "dd/mm/yyyy";
        if (v.is_string()) {
            const int32_t day = rt::ctod(rt::alltrim(std::string(v.string_value())), "dd/mm/yyyy");
            if (day) v = Value::date(day);
        }
    }
    if (v.is_empty()) {
        if (style.number_format) book.blank(row, col, style);
        return;
    }
    if (v.is_number()) {
        book.number(row, col, v.number_value(), style);
    } else if (v.is_date()) {
        rt::Ymd d = rt::day_to_ymd(v.date_value());
        if (!style.number_format) style.number_format = "dd/mm/yyyy";
        book.date(row, col, d.year, d.month, d.day, style);
    } else if (v.is_logical()) {
        book.boolean(row, col, v.logical_value(), style);
    } else {
        book.text(row, col, utf8(rt::string_or_text(v)), style);
    }
}

// The owner window's pointer while the rows are written.
void set_pointer(const Value& w, int kind) {
    if (w.is_object() && rt::is_access(*w.object_value(), names::gui::Element::Msg::POINTER()))
        rt::assign(w, names::gui::Element::Msg::POINTER(),
                   Value(rt::create(names::platform_gui::cls::POINTER(), {Value(kind)})));
}

}  // namespace gridexcel

// BBEXPORTXL(file, data-row test, other-row text, caption row): the shown
// columns of every row; a row the test refuses gets the other-row text in
// its first cell. The footers follow after one empty row.
rt::Value TBBROWSER::BBEXPORTXL(rt::Args a) {
    using gridexcel::utf8;
    using rt::Value;
    std::string file = a[0].is_string() ? std::string(a[0].string_value()) : std::string("TEST1.xlsx");
    // DEFAULTDIR adds extensions of up to three letters only.
    // A point in a folder in front of the name is no extension.
    if (os::base_name(rt::alltrim(file)).find('.') == std::string_view::npos) file = rt::alltrim(file) + ".xlsx";
    file = DEFAULTDIR(Value(file));
    Value test = a[1];
    Value other = a[2].is_nil() ? Value(rt::make_block([](rt::Args) { return Value(true); })) : a[2];
    const bool captions = rt::is_true(a[3]);
    gui::GridServer* s = server();
    Value server_value = server_object();
    Value w = owner();
    ole::Workbook book(os::resolve(file), "Courier New", 10);
    if (!book.ok()) {
        util::ui().error_box(GOMAINWINDOW, "Can not Initialize Excel Application");
        return Value(false);
    }
    gridexcel::set_pointer(w, gui::kPointerHourglass);
    std::vector<gui::BDATACOLUMN*> cols = open_columns();
    int r = 0;
    if (captions) {
        for (size_t i = 0; i < cols.size(); ++i) book.text(0, static_cast<int>(i), utf8(CAPTIONASTEXT(*cols[i])));
        r = 1;
    }
    if (s) {
        rt::send(server_value, dbf::msg::SUSPENDNOTIFICATION());
        s->go_top();
        while (!s->eof()) {
            ++r;
            const bool data = test.is_nil() || rt::is_true(rt::eval(test, {server_value, w}));
            if (data) {
                for (size_t i = 0; i < cols.size(); ++i) {
                    const Value& spec = cols[i]->fieldspec;
                    gridexcel::write_cell(book, r - 1, static_cast<int>(i), column_value(*cols[i]),
                                          spec.is_object()
                                              ? rt::string_or_empty(rt::access(spec, names::FIELDSPEC::Msg::VALTYPE()))
                                              : "");
                }
            } else {
                std::string t = rt::string_or_text(rt::eval(other, {server_value, w}));
                if (!t.empty()) book.text(r - 1, 0, utf8(t));
            }
            if (!s->skip(1)) break;
        }
    }
    r += 2;
    for (size_t i = 0; i < cols.size(); ++i) {
        std::string f = footer_text(*cols[i]);
        if (!f.empty()) book.text(r - 1, static_cast<int>(i), utf8(f));
    }
    const std::string error = book.save();
    if (s) {
        rt::send(server_value, dbf::msg::RESETNOTIFICATION());
        s->go_top();
    }
    gridexcel::set_pointer(w, gui::kPointerNormal);
    if (!error.empty()) {
        util::ui().error_box(GOMAINWINDOW, error);
        return Value(false);
    }
    // The workbook is shown as Excel showed itself: opened by the desktop.
    gui::model().backend().open_link(os::resolve(file));
    return Value(true);
}

}  // namespace ui
