// What the editions' format windows do alike, each window keeping only what
// is its own: the window's start (the focus on OK, the printing device's
// orientation, the format row's list), the standard rows (format and
// stationery when asked for, copies, the range of document numbers, page
// width and length) and their reading into the report's request. The
// series letter before the range is the first edition's alone; a window
// without it passes no series. The rows are named by the members of the
// window's edition report (Report, a base of the window W) that hold their
// values; the page size's by the report engine's and the series letter's
// by the first edition's.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/names.cls.h"
#include "core/paramrows.h"
#include "formats/lookups.h"
#include "formats/print/fmtreportkn.names.h"
#include "formats/print/fmtrequest.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "reports/tbwinreport.names.h"

namespace formats_print_windows {

// A number's whole part; not a number: the fallback.
int32_t whole(const rt::Value& v, int32_t fallback);

// A new field spec of the class named.
rt::Value field_spec(const rt::Symbol& cls);

// The focus on the window's OK button and, with a printing device, the
// device turned to the orientation.
void focus_ok(rt::Object& window, const rt::Value& device, int32_t orientation);

// With the format row (the control named `row`) asked for, its list made
// when the program carries the book's format list.
void make_format_list(rt::Object& window, bool ask, const rt::Symbol& row, formats::FormatBook book);

// The standard rows' values read into a request (the series letter too
// with `series`).
template <class Report, class W>
formats::FormatPrintRequest read_format_rows(W& w, bool series) {
    static_assert(std::is_base_of_v<Report, W>, "the rows are named by the window's own edition report");
    using tb = names::TBWINREPORT::Msg;
    using m = typename Report::Msg;
    auto param = [&w](const rt::Symbol& field) { return rt::send(w, tb::GETPARAMVALUE(), {rt::Value(field)}); };
    formats::FormatPrintRequest q;
    if (w.ASKFILENAME) {
        q.stationery = whole(param(m::TSTATIONARY()), w.TSTATIONARY);
        q.description = rt::string_or_empty(param(m::MFMTDESC()));
    }
    if (series) q.series = rt::string_or_empty(param(names::TBWINFMTREPORTKN::Msg::MSERIES()));
    q.first = param(m::FIRSTNO());
    q.last = param(m::LASTNO());
    q.copies = whole(param(m::NOOFCOPIES()), w.NOOFCOPIES);
    q.page_width = whole(param(tb::PAGEWIDTH()), w.PAGEWIDTH);
    q.page_length = whole(param(tb::PAGELENGTH()), w.PAGELENGTH);
    return q;
}

// The standard rows from the arguments (ask for the format = TRUE, first
// row = 1), the format looked up in the book's list; with `series` (the
// window's series letter) that row before the first number. The answer is
// the row number of the page-size row.
template <class Report, class W>
rt::Value draw_format_rows(W& w, rt::Args a, formats::FormatBook book, const std::string* series) {
    static_assert(std::is_base_of_v<Report, W>, "the rows are named by the window's own edition report");
    using core::ParamKind;
    using rt::Value;
    using m = typename Report::Msg;
    const bool ask = a[0].is_nil() || rt::is_true(a[0]);
    double row = a[1].is_number() ? a[1].number_value() : 1;
    if (w.STANDPLAIN.empty()) w.STANDPLAIN = "FMTPLN.DBF";
    if (w.STANDPRINTED.empty()) w.STANDPRINTED = "FMTPPR.DBF";
    if (w.MPROMPT.empty()) w.MPROMPT = "EntryNo.";
    const Value self(&w);
    w.ASKFILENAME = ask;
    if (w.ASKFILENAME) {
        rt::send(w, m::RESTOREFORMATNAME());
        const rt::Array kinds{Value(rt::Array{Value("Plain"), Value(0)}),
                              Value(rt::Array{Value("Pre-Printed"), Value(1)})};
        // The lookup edit's class, as its window library installed it.
        const auto lookup_edit = formats::format_lookup(book).edit;
        core::add_param_rows(self, {{.row = row,
                                     .col = 2,
                                     .caption = Value("Format"),
                                     .caption_width = 10,
                                     .field = m::MFMTDESC(),
                                     .field_width = 20,
                                     .value = Value(w.MFMTDESC),
                                     .spec = field_spec(names::core::cls::CHARACTER40()),
                                     .kind = ParamKind::Edit,
                                     .actual = lookup_edit ? core::ParamName(lookup_edit()) : core::ParamName(),
                                     .help = Value("Report Parameters, Format File Desc")},
                                    {.row = row,
                                     .col = 34,
                                     .caption = Value("Stationary"),
                                     .caption_width = 9,
                                     .field = m::TSTATIONARY(),
                                     .field_width = 13,
                                     .value = Value(w.TSTATIONARY),
                                     .spec = field_spec(names::core::cls::NUMERIC1()),
                                     .kind = ParamKind::ComboBox,
                                     .extra = Value(kinds),
                                     .extra_lines = 2,
                                     .help = Value("Report PARAMETERS, Printing Format")}});
        ++row;
    }
    core::add_param_rows(self, {{.row = row,
                                 .col = 2,
                                 .caption = Value("No.of Copies"),
                                 .caption_width = 10,
                                 .field = m::NOOFCOPIES(),
                                 .field_width = 6,
                                 .value = Value(w.NOOFCOPIES),
                                 .spec = field_spec(names::core::cls::NUMERIC6()),
                                 .kind = ParamKind::Edit,
                                 .help = Value("Report Parameters, No of Copies")}});
    ++row;
    // The range: the series letter (where there is one) under the prompt,
    // the first number after it, and the last.
    const Value from(w.MPROMPT + " From:");
    const Value range_help("Report Parameters, Range");
    std::vector<core::ParamRow> range;
    if (series)
        range.push_back({.row = row,
                         .col = 2,
                         .caption = from,
                         .caption_width = 10,
                         .field = names::TBWINFMTREPORTKN::Msg::MSERIES(),
                         .field_width = 4,
                         .value = Value(*series),
                         .spec = field_spec(names::core::cls::CHARACTER1()),
                         .kind = ParamKind::Edit,
                         .help = range_help});
    range.push_back({.row = row,
                     .col = series ? 18 : 2,
                     .caption = series ? Value("") : from,
                     .caption_width = series ? 1 : 10,
                     .field = m::FIRSTNO(),
                     .field_width = 6,
                     .value = w.FIRSTNO,
                     .spec = field_spec(names::core::cls::NUMERIC6()),
                     .kind = ParamKind::Edit,
                     .help = range_help});
    range.push_back({.row = row,
                     .col = 34,
                     .caption = Value("Upto:"),
                     .caption_width = 9,
                     .field = m::LASTNO(),
                     .field_width = 6,
                     .value = w.LASTNO,
                     .spec = field_spec(names::core::cls::NUMERIC6()),
                     .kind = ParamKind::Edit,
                     .help = range_help});
    core::add_param_rows(self, range);
    ++row;
    const Value width_help("Report Parameters, PageWidth");
    core::add_param_rows(self, {{.row = row,
                                 .col = 2,
                                 .caption = Value("Page Width"),
                                 .caption_width = 10,
                                 .field = names::TBWINREPORT::Msg::PAGEWIDTH(),
                                 .field_width = 5,
                                 .value = Value(w.PAGEWIDTH),
                                 .spec = field_spec(names::core::cls::NUMERIC3()),
                                 .kind = ParamKind::Edit,
                                 .help = width_help},
                                {.row = row,
                                 .col = 19,
                                 .caption = Value("(Chrs)"),
                                 .caption_width = 6,
                                 .kind = ParamKind::Text,
                                 .help = width_help},
                                {.row = row,
                                 .col = 34,
                                 .caption = Value("Page Length"),
                                 .caption_width = 9,
                                 .field = names::TBWINREPORT::Msg::PAGELENGTH(),
                                 .field_width = 5,
                                 .value = Value(w.PAGELENGTH),
                                 .spec = field_spec(names::core::cls::NUMERIC3()),
                                 .kind = ParamKind::Edit,
                                 .help = Value("Report Parameters, PageLength")},
                                {.row = row,
                                 .col = 50,
                                 .caption = Value("(Lines)"),
                                 .caption_width = 6,
                                 .kind = ParamKind::Text,
                                 .help = width_help}});
    return Value(row);
}

}  // namespace formats_print_windows
