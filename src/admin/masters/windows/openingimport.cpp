/*
 * Drives the import of last year's closing stock as this year's opening balances, from the
 * parameter window to the final report. SHOW builds the rows, POSTINIT fills the company list, and
 * EDITFOCUSCHANGE checks a chosen company as the user leaves the list. UPDATEPARAM, on OK, repeats
 * that check, asks for confirmation and calls IMPPDBAL_, which gathers the principals and runs
 * masters::import_opening_balances. The source travels from check_source to the import in MOLDDIR,
 * MOLDCOALIAS and MOLDCOMP. The principals' table stays open from POSTINIT until close_principals.
 */
#include "admin/masters/windows/openingimport.h"

#include <vector>

#include "admin/company.h"
#include "admin/company.names.h"
#include "admin/masters/openingimport.h"
#include "admin/masters/windows/names.control.h"
#include "admin/masters/windows/names.upper.h"
#include "admin/masters/windows/openingimport.names.h"
#include "admin/names.cls.h"
#include "admin/pcompany.names.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/names.upper.h"
#include "core/paramrows.h"
#include "core/serverhelp.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/os/pathjoin.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/ui.h"

using rt::Value;

namespace openingimport_win {

// Ends in a slash, so a company's folder name can be appended directly, as check_source and
// IMPPDBAL_ do.
std::string oiw_program_folder() { return os::slash_ended(admin::program_folder()); }

// The answer may hold no object, so callers test is_object() before sending anything to the
// control.
Value oiw_control(const Value& window, const rt::Symbol& field) {
    return rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(field)});
}

// The site's own word for a batch, "Batch No." being the fallback handed to sys_text; the captions
// of the balance questions are built with it.
std::string oiw_batch_caption() {
    return rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BTNAME(), "Batch No."));
}

}  // namespace openingimport_win

using namespace openingimport_win;

Value IMPPDBAL::SHOW(rt::Args a) {
    OWNERWIN = a.size() > 0 ? a[0] : Value();
    OPARAMWINDOW = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {OWNERWIN}));
    const std::string batch = oiw_batch_caption();
    std::vector<core::ParamRow> rows;
    // Counts up as rows are added, so that optional rows leave no gap. The progress line lands on
    // row 3 when neither optional row is present and on row 5 when both are.
    double row = 1;
    rows.push_back({.row = row++,
                    .col = 2,
                    .caption = Value("Source Company :"),
                    .caption_width = 18,
                    .field = ::names::IMPPDBAL::Msg::MCOMPANY(),
                    .field_width = 30,
                    .value = Value(""),
                    .spec = DBFSERVER::spec(names::core::cls::CHARACTER10()),
                    .kind = core::ParamKind::ComboBox});
    rows.push_back({.row = row++,
                    .col = 2,
                    .caption = Value("Transfer Nil balance " + batch + "?"),
                    .caption_width = 25,
                    .field = ::names::IMPPDBAL::Msg::MZEROBALANCE(),
                    .field_width = 1,
                    .value = Value(false),
                    .spec = DBFSERVER::spec(names::core::cls::LOGICALFS()),
                    .kind = core::ParamKind::CheckBox});
    if (tables::sys_text(names::SYSCONSTCLASS::Msg::STOCKCTRL()) != "1")
        rows.push_back({.row = row++,
                        .col = 2,
                        .caption = Value("Transfer -ve balance " + batch + "?"),
                        .caption_width = 25,
                        .field = ::names::IMPPDBAL::Msg::MNEGATIVEBAL(),
                        .field_width = 1,
                        .value = Value(false),
                        .spec = DBFSERVER::spec(names::core::cls::LOGICALFS()),
                        .kind = core::ParamKind::CheckBox});
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIPCOMP()))
        rows.push_back({.row = row++,
                        .col = 2,
                        .caption = Value("Principle List..."),
                        .caption_width = 15,
                        .field = ::names::IMPPDBAL::Msg::PBPRINCIPLELIST(),
                        .field_width = 11,
                        .kind = core::ParamKind::PushButton,
                        .help = Value("Report Parameters,Principle List")});
    // A blank text line kept for progress: IMPPDBAL_ finds it by this name and hands it to the
    // balance validation.
    rows.push_back({.row = row,
                    .col = 2,
                    .caption = Value(" "),
                    .caption_width = 35,
                    .field = names::admin_masters_windows::control::MPROGRESS2(),
                    .kind = core::ParamKind::Text});
    core::add_param_rows(OPARAMWINDOW, rows);
    rt::send(OPARAMWINDOW, names::core::msg::DRAWPARAM(), {Value("Import Product Op. Balance"), Value(), Value(this)});
    return rt::send(OPARAMWINDOW, gui::msg::SHOW());
}

Value IMPPDBAL::POSTINIT(const Value& window) {
    // Opened for PBPRINCIPLELIST to read, and held until close_principals. The refusals in
    // UPDATEPARAM leave it open because the window stays up and the list may be asked for again.
    PCOMPANY = Value(tables::open_checked(names::admin::cls::PCOMPANY(), ::names::PCOMPANY::Tag::PC_CD(), true));
    const std::string own =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO())));
    const Value start = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE());
    // The day before this year starts: with a start of 1 April 2026, a company must end on 31
    // March 2026 to be offered. A start that is not a date counts as 0 and gives -1.
    const int32_t last_day = (start.is_date() ? start.date_value() : 0) - 1;
    // Runs once for a company row, b[0] being the table. It captures own and last_day by value,
    // since the block is an object of its own and must not refer to this method's locals.
    Value last_year(rt::make_block([own, last_day](rt::Args b) {
        const std::string code = rt::alltrim(
            rt::string_or_empty(rt::send(b[0], dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::COISNO())})));
        const Value end = rt::send(b[0], dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::COENDDT())});
        // The current company is left out by its code, whatever its dates. An end date that is
        // empty or of another type fails the test instead of being compared.
        return Value(code != own && end.is_date() && end.date_value() == last_day);
    }));
    const Value list = oiw_control(window, ::names::IMPPDBAL::Msg::MCOMPANY());
    if (list.is_object()) FILLUSINGCOMPANY(list, Value(), Value(), last_year);
    return Value();
}

// Called both on leaving the list and on OK. It looks the chosen code up in the COMPANY table,
// keeps the company's folder, code and name in the MOLD members, and then looks for its product
// table on disk.
bool IMPPDBAL::check_source(const Value& window) {
    const Value list = oiw_control(window, ::names::IMPPDBAL::Msg::MCOMPANY());
    if (!list.is_object()) return false;
    const std::string code = rt::alltrim(rt::string_or_empty(rt::access(list, gui::msg::VALUE())));
    // An empty list is accepted here so that the user can leave it without choosing; UPDATEPARAM
    // is where an empty choice is refused.
    if (code.empty()) return true;
    const std::string program = oiw_program_folder();
    {
        const std::string kept = rt::settings().default_dir;
        // The company table lies in the program folder, while default_dir normally points
        // elsewhere. The setting is shared by the whole program, so it is put back straight after
        // the open, before any other table can be opened through it.
        rt::settings().default_dir = program;
        rt::Ref<rt::Object> made = rt::try_create(names::core::upper::COMPANY());
        rt::settings().default_dir = kept;
        // try_create may give nothing; the cast then yields null and the lookup is skipped, as it
        // is for a table that did not open.
        if (core::TableOf<COMPANY>* companies = dynamic_cast<DBFSERVER*>(made.get()); companies && companies->used()) {
            // The seek below looks in the current order, so the order must be set first.
            companies->lib_setorder(names::COMPANY::Tag::CO_SR());
            if (companies->seek(Value(code), false)) {
                MOLDDIR = rt::alltrim(rt::string_or_empty(companies->get(names::COMPANY::Fld::CODIR())));
                MOLDCOALIAS = rt::string_or_empty(companies->get(names::COMPANY::Fld::COISNO()));
                MOLDCOMP = rt::string_or_empty(companies->get(names::COMPANY::Fld::CONAME()));
            }
            companies->CLOSE();
        }
    }
    // With a program folder ending in a slash and MOLDDIR "LY", this looks for LY\Product.DBF
    // beneath it. A missing file means the company has no data to import from.
    if (!core::file_exists(program + MOLDDIR + "\\Product.DBF")) {
        util::ui().info_box(GOMAINWINDOW, "Run Installation", "No DataBase Exist For This Company\r\n        Run Installation...");
        // The list and the three MOLD members are emptied together, so a refused company cannot be
        // left half chosen, and the focus returns to the list.
        rt::assign(list, gui::msg::VALUE(), Value());
        MOLDDIR = MOLDCOALIAS = MOLDCOMP = "";
        rt::send(list, gui::msg::SETFOCUS());
        return false;
    }
    return true;
}

bool IMPPDBAL::EDITFOCUSCHANGE(rt::Args a) {
    const Value window = a.size() > 0 ? a[0] : Value(), ctl = a.size() > 1 ? a[1] : Value();
    const Value list = oiw_control(window, ::names::IMPPDBAL::Msg::MCOMPANY());
    // Passes everything except the source list losing the focus: gaining it (a[2] true), another
    // control, or a missing object all return TRUE unchecked. A call without a third argument
    // counts as losing it.
    if ((a.size() > 2 && rt::is_true(a[2])) || !list.is_object() || !ctl.is_object() ||
        ctl.object_value() != list.object_value())
        return true;
    return check_source(window);
}

// Builds two arrays in step, one row per principal: the name to show, and the pair of code and
// tick that IMPPDBAL_ reads. Both are rebuilt with every row ticked at each press, so earlier
// choices are not carried over.
Value IMPPDBAL::PBPRINCIPLELIST(const Value& window) {
    rt::Array display, rows;
    if (auto* p = tables::table_of(PCOMPANY))
        for (p->go_top(); !p->eof(); p->skip(1)) {
            display.add(Value(rt::Array{p->get(::names::PCOMPANY::Fld::PCNAME())}));
            rows.add(Value(rt::Array{p->get(::names::PCOMPANY::Fld::PCCODE()), Value(true)}));
        }
    PCARRAY = Value(display);
    PCRNGARRAY = Value(rows);
    util::ui().select_rows_at(window, display, rows, "Principle List", gui::make_point({155, 8}), 10, 40);
    return Value(true);
}

// FALSE keeps the window open, TRUE closes it. The tests run from the cheapest refusal to the
// question, so the user is asked to confirm only once a source has been accepted.
bool IMPPDBAL::UPDATEPARAM(const Value& window) {
    auto get = [&](const rt::Symbol& f) {
        return rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(f)});
    };
    MCOMPANY = rt::alltrim(rt::string_or_empty(get(Msg::MCOMPANY())));
    if (MCOMPANY.empty()) {
        util::ui().error_box(window, "Select Source Company");
        const Value list = oiw_control(window, ::names::IMPPDBAL::Msg::MCOMPANY());
        if (list.is_object()) rt::send(list, gui::msg::SETFOCUS());
        return false;
    }
    // OK may come before the list lost the focus: the source is checked here too.
    if (!check_source(window)) return false;
    MZEROBALANCE = rt::is_true(get(Msg::MZEROBALANCE()));
    if (tables::sys_text(names::SYSCONSTCLASS::Msg::STOCKCTRL()) == "3")
        MNEGATIVEBAL = rt::is_true(get(Msg::MNEGATIVEBAL()));
    if (MOLDDIR.empty() || MOLDCOALIAS.empty() || MOLDCOMP.empty()) return false;
    // Cancel skips the import but still falls through to closing the principals' table and the
    // window.
    if (util::ui().ok_cancel_box(GOMAINWINDOW, "Import Product Balance",
                                 "This Process Will Import Balance,It Will take Quite some time.\r\nDo You want to "
                                 "Continue ?"))
        IMPPDBAL_();
    close_principals();
    return true;
}

// Collects the principals' codes, runs the import, then shows the refused products and the totals.
// It returns TRUE on every path; what happened is told by the boxes and the report.
bool IMPPDBAL::IMPPDBAL_() {
    std::vector<std::string> principals;
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIPCOMP())) {
        // Without several principals there is no list to choose from, and the import runs for the
        // single code "1".
        principals.push_back("1");
    } else if (PCRNGARRAY.is_array()) {
        // Rows are counted from 1: element 1 is the code and element 2 the tick. PCRNGARRAY starts
        // as an empty array, so when the list was never opened no code is gathered and the message
        // below ends the run.
        for (const Value& r : PCRNGARRAY.array_value().items())
            if (r.is_array() && rt::is_true(r.array_value().get(2)))
                principals.push_back(rt::alltrim(rt::string_or_empty(r.array_value().get(1))));
    }
    auto& ui = util::ui();
    if (principals.empty()) {
        ui.info_box(GOMAINWINDOW, "Import Product Balance",
                    "No principal is chosen in the Principle List: no balance was imported.");
        return true;
    }
    const Value progress = OPARAMWINDOW.is_object()
                               ? oiw_control(OPARAMWINDOW, names::admin_masters_windows::control::MPROGRESS2())
                               : Value();
    // The last argument is a callback for the import to call; the principal's code it receives is
    // not used. The validation class is created by name because this layer cannot include its
    // header, and when it cannot be created the callback does nothing.
    const masters::OpeningImport r =
        masters::import_opening_balances(oiw_program_folder() + MOLDDIR + "\\", principals, [&](const std::string&) {
            rt::Ref<rt::Object> check = rt::try_create(names::admin_masters_windows::upper::BALVALID());
            if (!check) return;
            rt::send(*check, gui::msg::SHOW(),
                     {Value(), Value(false), Value(true), Value(true), Value(true), Value(false), Value(false),
                      Value(true), progress});
        });
    // The report comes before the closing box and does not depend on r.done, so refusals are
    // listed even when no completion is announced.
    if (!r.refused.empty()) DISPAERROR(Value([&] {
            rt::Array lines;
            for (const std::string& l : r.refused) lines.add(Value(l));
            return lines;
        }()));
    if (r.done)
        ui.info_box(GOMAINWINDOW, "Information",
                    "Import Product Balances Completed...\r\n" + std::to_string(r.written) + " batches written (" +
                        std::to_string(r.added) + " added from last year), " + std::to_string(r.refused.size()) +
                        " products left out.");
    return true;
}

// Elements that are not text become empty lines through string_or_empty. An empty path back from
// the writer means there is no report: nothing is displayed and the result is FALSE.
bool IMPPDBAL::DISPAERROR(const Value& lines) {
    std::vector<std::string> text;
    if (lines.is_array())
        for (const Value& l : lines.array_value().items()) text.push_back(rt::string_or_empty(l));
    const std::string path = masters::write_opening_report(text);
    if (path.empty()) return false;
    NOTEPADDISPLAY(Value("IMPPD.PRN"));
    return true;
}

// Can be called more than once: the table is closed only if still in use, and clearing PCOMPANY
// leaves nothing for a second call to find.
void IMPPDBAL::close_principals() {
    if (auto* t = tables::table_of(PCOMPANY))
        if (t->used()) t->CLOSE();
    PCOMPANY = Value();
}

const rt::Class& IMPPDBAL::static_class() {
    using I = IMPPDBAL;
    static const rt::Class& c = rt::ClassDef<I>("IMPPDBAL")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
