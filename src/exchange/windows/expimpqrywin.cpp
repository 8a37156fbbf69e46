/*
 * Runs the dialog that writes query definitions to files or reads them back from a folder.
 * POSTINIT settles the direction, and both buttons branch on it. The list button fills two arrays
 * row for row, one to show and one holding the data and the chosen marks, and hands both to the
 * selection box. The action button later reads the marks from the second array, so without a list
 * it finds nothing chosen and only closes the dialog.
 */
#include "exchange/windows/expimpqrywin.h"

#include <vector>

#include "core/dbfserver.h"
#include "exchange/csv/queries.h"
#include "exchange/windows/expimpwin.h"
#include "exchange/windows/exportcsv.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/names.cls.h"
#include "tables/common/query.names.h"
#include "tables/kit/byname.h"
#include "ui/fonts.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace exchange_windows {

namespace ef = exchange_files;

Value EXPIMPQRYWIN::INIT(rt::Args a) {
    begin(ef::query_window(), a);
    ef::bold_label(*this);
    finish(ef::query_window(), a);
    return Value();
}

Value EXPIMPQRYWIN::POSTINIT(rt::Args a) {
    // Arguments count from zero, so this is the one after the owner; left out, it reads as not
    // true and the dialog imports.
    LEXPORTFLAG = rt::is_true(a[1]);
    ef::mode_captions(*this, LEXPORTFLAG);
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

Value EXPIMPQRYWIN::SHOW(rt::Args a) {
    // Buttons pressed while the dialog is up can destroy the window, so this reference holds the
    // object until the base SHOW has returned.
    rt::Ref<EXPIMPQRYWIN> keep(this);
    SHOWINCENTER({});
    return ui::TBDIALOGWINDOW::SHOW(a);
}

bool EXPIMPQRYWIN::PBEXPORTFILES() {
    CSVARRAY = rt::Array();
    CSVRNGARRAY = rt::Array();
    auto h = tables::open_checked(names::tables_common::cls::QUERYHDR(), names::QUERYHDR::Tag::QH_TN());
    // If the table does not open, both arrays stay empty and the list is still shown, without
    // rows.
    if (h) {
        for (h->go_top(); !h->eof(); h->skip(1)) {
            const Value name = h->get(names::QUERYHDR::Fld::QRYNAME()), type = h->get(names::QUERYHDR::Fld::QRYTYPE());
            CSVARRAY.add(Value(rt::Array{Value(rt::string_or_text(type) + " " + rt::string_or_text(name))}));
            // Columns are name, chosen mark, type and code, counted from 1. PBEXPORT reads 1, 2
            // and 4, so a change of order must be made there too.
            CSVRNGARRAY.add(Value(rt::Array{name, Value(true), type, h->get(names::QUERYHDR::Fld::QRYCODE())}));
        }
        tables::close_table(h);
    }
    util::ui().select_rows_at(Value(this), CSVARRAY, CSVRNGARRAY, "File List", gui::make_point({0, 0}), 12, 30);
    return true;
}

bool EXPIMPQRYWIN::PBIMPORTFILES() { return ef::list_folder_files(*this, CSVARRAY, CSVRNGARRAY); }

bool EXPIMPQRYWIN::PBEXPORT() {
    rt::Ref<EXPIMPQRYWIN> keep(this);
    std::vector<csvformats::QueryChoice> queries;
    for (const Value& r : CSVRNGARRAY)
        if (r.is_array() && rt::is_true(r.array_value().get(2)))
            queries.push_back(
                {rt::string_or_text(r.array_value().get(1)),
                 static_cast<long>(r.array_value().get(4).is_number() ? r.array_value().get(4).number_value() : 0)});
    if (!queries.empty()) {
        const auto done = csvformats::export_queries(ef::folder(*this), queries, ef::ask_overwrite(*this));
        if (!done.failed.empty())
            util::ui().error_box(GOMAINWINDOW, "These queries could not be written:" + list_lines(done.failed));
    }
    return PBEXIT();
}

bool EXPIMPQRYWIN::PBIMPORT() {
    rt::Ref<EXPIMPQRYWIN> keep(this);
    const std::vector<std::string> files = ef::chosen(CSVRNGARRAY);
    if (!files.empty()) {
        // A query of a code already there: replaced, or kept as it is.
        const std::string folder = ef::folder(*this);
        // The folder goes along with the file names because queries are matched by code, while the
        // file carries the query's name: code 4 is in STOCK.CSV.
        const csvformats::Duplicate how =
            ef::ask_replace(*this, csvformats::queries_present(folder, files), "queries of these codes");
        ef::say_left_out(csvformats::import_queries(folder, files, how));
    }
    return PBEXIT();
}

bool EXPIMPQRYWIN::PBEXPORTIMPORT() { return LEXPORTFLAG ? PBEXPORT() : PBIMPORT(); }
bool EXPIMPQRYWIN::PBEXPORTIMPORTFILES() { return LEXPORTFLAG ? PBEXPORTFILES() : PBIMPORTFILES(); }

bool EXPIMPQRYWIN::PBEXIT() { return ef::close(*this); }

const rt::Class& EXPIMPQRYWIN::static_class() {
    using W = EXPIMPQRYWIN;
    static const rt::Class& c =
        ui::window_class<W>("EXPIMPQRYWIN", ui::TBDIALOGWINDOW::static_class(), ef::query_window()).declared().build();
    return c;
}

}  // namespace exchange_windows
