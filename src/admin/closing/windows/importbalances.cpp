/*
 * Takes opening balances over from the company whose books end the day before this one's begin,
 * for patients and for product batches. Each of the two window classes builds a parameter window
 * and hands itself to it, and the window then calls back to fill the company list, to check the
 * choice when the list loses the focus, and to act on OK. The helpers in the first namespace do
 * the work common to both and leave the chosen folder, code and name in the object's fields. OK
 * has to fill those fields before the import starts, since the import builds its source path from
 * them. The balances themselves are moved by the closing functions, called inside a progress
 * window.
 */
#include "admin/closing/windows/importbalances.h"

#include <vector>

#include "accounts/names.msg.h"
#include "admin/closing/openings.h"
#include "admin/closing/windows/importbalances.names.h"
#include "admin/company.h"
#include "admin/company.names.h"
#include "core/companyfiles.h"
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
#include "platform/os/pathjoin.h"
#include "platform/runtime/block.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace importbalances_cpp {

// The program folder (the application's EXECUTABLEDIR), with its backslash.
std::string ib_program_folder() { return os::slash_ended(admin::program_folder()); }

// The result may be something other than an object, so callers test is_object before they send to
// it.
Value ib_control(const Value& window, const rt::Symbol& field) {
    return rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(field)});
}

Value ib_param(const Value& window, const rt::Symbol& field) {
    return rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(field)});
}

// Trimmed because the word is set into the middle of captions: a setting of "Patient " gives
// "Import Patient Balance" with one space.
std::string ib_patient_word() { return rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::PTPRMPT(), "Patient")); }
std::string ib_batch_word() { return rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BHPRMPT(), "Batch")); }

// Asked by both imports before anything is written; Cancel leaves the tables as they are.
const char* const kContinue =
    "This Process Will Import Balance,It Will take Quite some time.\r\nDo You want to Continue ?";

// The companies offered: those whose books end the day before this one's
// begin, but for the open company itself (by name, or by code).
void ib_fill(const Value& window, bool by_name) {
    // Both keys of the open company are trimmed here, and the record's fields are trimmed in the
    // block, so the blanks that pad a table field don't spoil the comparison.
    const std::string own_code =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO())));
    const std::string own_name =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME())));
    const Value start = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE());
    // Dates are compared as day numbers: books that begin on 1 April 2014 give 31 March 2014, so a
    // company ending on 31 March 2013 is not offered.
    const int32_t last_day = (start.is_date() ? start.date_value() : 0) - 1;
    // The filter run on a company record, b[0]. It captures by copy, so it doesn't depend on this
    // function's locals.
    Value last_year(rt::make_block([=](rt::Args b) {
        const std::string code = rt::alltrim(
            rt::string_or_empty(rt::send(b[0], dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::COISNO())})));
        const std::string name = rt::alltrim(
            rt::string_or_empty(rt::send(b[0], dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::CONAME())})));
        const Value end = rt::send(b[0], dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::COENDDT())});
        // By name, another company that bears the open one's name is left out as well; by code,
        // only the record with the open company's own code is.
        const bool own = by_name ? name == own_name : code == own_code;
        return Value(!own && end.is_date() && end.date_value() == last_day);
    }));
    const Value list = ib_control(window, names::closing_windows::CIMPPDBAL::Msg::MCOMPANY());
    if (list.is_object()) FILLUSINGCOMPANY(list, Value(), Value(), last_year);
}

// The company chosen looked up; FALSE (the choice cleared) when its folder
// lacks the table that shows it is installed.
bool ib_check(const Value& window, const core::CompanyFile& table, std::string& dir, std::string& alias,
              std::string& name) {
    const Value list = ib_control(window, names::closing_windows::CIMPPDBAL::Msg::MCOMPANY());
    if (!list.is_object()) return false;
    const std::string code = rt::alltrim(rt::string_or_empty(rt::access(list, gui::msg::VALUE())));
    // An empty choice passes, so the user can leave the list without choosing; OK catches it
    // earlier, in ib_chosen. The three results are left untouched in this case.
    if (code.empty()) return true;
    const std::string program = ib_program_folder();
    // Emptied before the lookup, so a code that isn't found can't leave the previous company's
    // folder behind.
    dir = alias = name = "";
    {
        // The company table lies in the program folder, while the default folder serves the open
        // company's tables. The setting is switched just for the opening and put back at once,
        // before the table is read.
        const std::string kept = rt::settings().default_dir;
        rt::settings().default_dir = program;
        rt::Ref<rt::Object> made = rt::try_create(names::core::upper::COMPANY());
        rt::settings().default_dir = kept;
        // A table that could not be made or opened leaves dir empty, which ends in the same
        // refusal as a folder without the file.
        if (core::TableOf<COMPANY>* companies = dynamic_cast<DBFSERVER*>(made.get()); companies && companies->used()) {
            // The order must be set before the seek, because the seek looks the code up in the
            // current order.
            companies->lib_setorder(names::COMPANY::Tag::CO_SR());
            if (companies->seek(Value(code), false)) {
                dir = rt::alltrim(rt::string_or_empty(companies->get(names::COMPANY::Fld::CODIR())));
                alias = rt::string_or_empty(companies->get(names::COMPANY::Fld::COISNO()));
                name = rt::string_or_empty(companies->get(names::COMPANY::Fld::CONAME()));
            }
            companies->CLOSE();
        }
    }
    // The folder is relative to the program folder: "LY" with the patient table is looked for as
    // the program folder, then LY, a backslash and the table's file name. The caller picks the
    // table that its own import needs.
    if (dir.empty() || !core::file_exists(program + dir + "\\" + table.name())) {
        util::ui().info_box(GOMAINWINDOW, "Run Installation",
                            "No DataBase Exist For This Company\r\n        Run Installation...");
        // The refused choice is cleared, so the next loss of the focus finds an empty code and
        // passes instead of repeating the message.
        rt::assign(list, gui::msg::VALUE(), Value());
        dir = alias = name = "";
        rt::send(list, gui::msg::SETFOCUS());
        return false;
    }
    return true;
}

// True just when the source list itself has lost the focus: the third argument is not true and the
// control is the very object found under MCOMPANY. A true result also means that at least two
// arguments came, so the callers may use a[0] without a test.
bool ib_focus_change(rt::Args a) {
    const Value window = a.size() > 0 ? a[0] : Value(), ctl = a.size() > 1 ? a[1] : Value();
    const Value list = ib_control(window, names::closing_windows::CIMPPDBAL::Msg::MCOMPANY());
    return !((a.size() > 2 && rt::is_true(a[2])) || !list.is_object() || !ctl.is_object() ||
             ctl.object_value() != list.object_value());
}

// No company chosen: said, the focus back on the list.
bool ib_chosen(const Value& window, std::string& code) {
    // The caller's field is overwritten even when the result is empty, so a refused OK leaves no
    // earlier code in it.
    code = rt::alltrim(rt::string_or_empty(ib_param(window, names::closing_windows::CIMPPDBAL::Msg::MCOMPANY())));
    if (!code.empty()) return true;
    util::ui().error_box(window, "Select Source Company");
    const Value list = ib_control(window, names::closing_windows::CIMPPDBAL::Msg::MCOMPANY());
    if (list.is_object()) rt::send(list, gui::msg::SETFOCUS());
    return false;
}

// Both windows use this row with CIMPPDBAL's symbol; it has the same text, MCOMPANY, as the one of
// IMPPTBAL, so the shared helpers find the list in either window.
core::ParamRow ib_company_row(const char* caption, int width) {
    return {.row = 1,
            .col = 2,
            .caption = Value(caption),
            .caption_width = width,
            .field = names::closing_windows::CIMPPDBAL::Msg::MCOMPANY(),
            .field_width = 30,
            .value = Value(""),
            .spec = DBFSERVER::spec(names::core::cls::CHARACTER10()),
            .kind = core::ParamKind::ComboBox};
}

core::ParamRow ib_check_row(double row, const std::string& caption, const rt::Symbol& field, bool value) {
    return {.row = row,
            .col = 2,
            .caption = Value(caption),
            .caption_width = 25,
            .field = field,
            .field_width = 1,
            .value = Value(value),
            .spec = DBFSERVER::spec(names::core::cls::LOGICALFS()),
            .kind = core::ParamKind::CheckBox};
}

}  // namespace importbalances_cpp

namespace closing_windows {

using namespace importbalances_cpp;

// ---- IMPPTBAL

Value IMPPTBAL::SHOW(rt::Args a) {
    // The object passes itself to DRAWPARAM as the window's server, which is how POSTINIT,
    // EDITFOCUSCHANGE and UPDATEPARAM come to be called. The rows are added before the window is
    // drawn.
    OWNERWIN = a.size() > 0 ? a[0] : Value();
    OPARAMWINDOW = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {OWNERWIN}));
    core::add_param_rows(OPARAMWINDOW, {ib_company_row("Source Company:", 15),
                                        ib_check_row(2, "Update A/c Balances",
                                                     names::closing_windows::IMPPTBAL::Msg::LUPDATE(), LUPDATE)});
    rt::send(OPARAMWINDOW, names::core::msg::DRAWPARAM(),
             {Value("Import " + ib_patient_word() + " Balance"), Value(rt::Array{Value(0), Value(0)}), Value(this)});
    return rt::send(OPARAMWINDOW, gui::msg::SHOW());
}

Value IMPPTBAL::POSTINIT(const Value& window) {
    // By name: a company called the same as the open one is not offered, even under another code.
    ib_fill(window, true);
    return Value();
}

bool IMPPTBAL::EDITFOCUSCHANGE(rt::Args a) {
    // Focus changes of other controls, and the list gaining the focus, are let through unchecked.
    if (!ib_focus_change(a)) return true;
    return ib_check(a[0], core::CompanyFiles::C_PatMst_DBF, MOLDDIR, MOLDCOALIAS, MOLDCOMP);
}

// False keeps the window open for another choice. Once the question has been asked the result is
// true, so Cancel closes the window too, without an import.
bool IMPPTBAL::UPDATEPARAM(const Value& window) {
    if (!ib_chosen(window, MCOMPANY)) return false;
    LUPDATE = rt::is_true(ib_param(window, names::closing_windows::IMPPTBAL::Msg::LUPDATE()));
    // OK may come before the list lost the focus: the choice is checked
    // here too.
    if (!ib_check(window, core::CompanyFiles::C_PatMst_DBF, MOLDDIR, MOLDCOALIAS, MOLDCOMP)) return false;
    // ib_check tests the folder alone, so a company with an empty code or name is stopped here.
    if (MOLDDIR.empty() || MOLDCOALIAS.empty() || MOLDCOMP.empty()) return false;
    if (util::ui().ok_cancel_box(GOMAINWINDOW, "Import " + ib_patient_word() + " Balance", kContinue)) IMPPTBAL_();
    return true;
}

bool IMPPTBAL::IMPPTBAL_() {
    auto& ui = util::ui();
    const std::string word = ib_patient_word();
    closing::OpeningImport r;
    ui.run_progress(GOMAINWINDOW, "Import " + word + " Balances . . .", true, [&](util::Progress& p) {
        // The result is filled through the reference while the progress window runs and is read
        // after run_progress has returned.
        r = closing::import_patient_balances(ib_program_folder() + MOLDDIR, LUPDATE, &p);
    });
    // A stopped import is reported before the balance validation, which is therefore run only
    // after a completed one.
    if (!r.done) {
        ui.status_text("");
        ui.error_box(GOMAINWINDOW, r.error);
        return true;
    }
    if (LUPDATE) {
        // The accounts' balances follow their new openings.
        ui.status_text("Updating Balances Please Wait.....");
        rt::try_send(GOMAINWINDOW, names::accounts::msg::BAL_VALID(), {Value(true), Value(true)});
        ui.status_text("");
    }
    // Tested after the validation: a source without patients still counts as done, but gets its
    // own message in place of the counts.
    if (r.source_rows == 0) {
        ui.info_box(GOMAINWINDOW, "Import " + word + " Balances", word + "does't exist IN source company");
        return true;
    }
    std::string said = "Import " + word + " Balances Completed...\r\n" + std::to_string(r.written) + " " + word +
                       " balances imported, " + std::to_string(r.passed_over) + " of last year not in this company";
    if (LUPDATE) said += "\r\n" + std::to_string(r.accounts) + " account opening balances updated";
    ui.info_box(GOMAINWINDOW, "Information", said);
    return true;
}

const rt::Class& IMPPTBAL::static_class() {
    using I = IMPPTBAL;
    // Built once, on the first call; creatable lets the class be made from its name.
    static const rt::Class& c = rt::ClassDef<I>("IMPPTBAL").creatable().declared().build();
    return c;
}

// ---- CIMPPDBAL

Value CIMPPDBAL::SHOW(rt::Args a) {
    OWNERWIN = a.size() > 0 ? a[0] : Value();
    // Tested before the window is built, so the refusal costs the user no input. The caller gets
    // FALSE instead of the result of the window's SHOW.
    if (closing::has_stock_lines()) {
        util::ui().error_box(GOMAINWINDOW, "Transaction  exist in Current Company. Cann't Continue");
        return Value(false);
    }
    OPARAMWINDOW = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {OWNERWIN}));
    const std::string batch = ib_batch_word();
    std::vector<core::ParamRow> rows = {ib_company_row("Source Company :", 18),
                                        ib_check_row(2, "Transfer Nil balance " + batch + "?",
                                                     names::closing_windows::CIMPPDBAL::Msg::MZEROBALANCE(), false)};
    // UPDATEPARAM has to test the same setting: without this row there is no control to read, and
    // MNEGATIVEBAL keeps its value, false at the start.
    if (tables::sys_text(names::SYSCONSTCLASS::Msg::CONTROLSTOCK()) == "3")
        rows.push_back(ib_check_row(3, "Transfer -ve balance " + batch + "?",
                                    names::closing_windows::CIMPPDBAL::Msg::MNEGATIVEBAL(), false));
    core::add_param_rows(OPARAMWINDOW, rows);
    rt::send(OPARAMWINDOW, names::core::msg::DRAWPARAM(),
             {Value("Import Product Op. Balance"), Value(rt::Array{Value(0), Value(0)}), Value(this)});
    return rt::send(OPARAMWINDOW, gui::msg::SHOW());
}

Value CIMPPDBAL::POSTINIT(const Value& window) {
    // By code: a company that shares the open one's name but has another code is offered.
    ib_fill(window, false);
    return Value();
}

bool CIMPPDBAL::EDITFOCUSCHANGE(rt::Args a) {
    if (!ib_focus_change(a)) return true;
    // The product table is the sign of an installed company here, where the patient import looks
    // for the patient table.
    return ib_check(a[0], core::CompanyFiles::Product_DBF, MOLDDIR, MOLDCOALIAS, MOLDCOMP);
}

bool CIMPPDBAL::UPDATEPARAM(const Value& window) {
    if (!ib_chosen(window, MCOMPANY)) return false;
    MZEROBALANCE = rt::is_true(ib_param(window, names::closing_windows::CIMPPDBAL::Msg::MZEROBALANCE()));
    if (tables::sys_text(names::SYSCONSTCLASS::Msg::CONTROLSTOCK()) == "3")
        MNEGATIVEBAL = rt::is_true(ib_param(window, names::closing_windows::CIMPPDBAL::Msg::MNEGATIVEBAL()));
    // Checked again because OK may arrive while the list still has the focus, before
    // EDITFOCUSCHANGE has seen the choice.
    if (!ib_check(window, core::CompanyFiles::Product_DBF, MOLDDIR, MOLDCOALIAS, MOLDCOMP)) return false;
    if (MOLDDIR.empty() || MOLDCOALIAS.empty() || MOLDCOMP.empty()) return false;
    if (util::ui().ok_cancel_box(GOMAINWINDOW, "Import Product Balance", kContinue)) CIMPPDBAL_();
    return true;
}

bool CIMPPDBAL::CIMPPDBAL_() {
    auto& ui = util::ui();
    closing::OpeningImport r;
    // Unlike the patient import, this one runs in steps, with one bar for the steps and one for
    // the work within a step.
    ui.run_steps_progress(GOMAINWINDOW, "Import Product Balances . . .", true, [&](util::Progress& p) {
        r = closing::import_product_balances(ib_program_folder() + MOLDDIR, MZEROBALANCE, MNEGATIVEBAL, &p);
    });
    if (!r.done) {
        ui.error_box(GOMAINWINDOW, r.error);
        return true;
    }
    // The added batches are part of the written ones: a single batch that existed only last year
    // reads as 1 imported (1 added from last year).
    ui.info_box(GOMAINWINDOW, "Information",
                "Import Product Balances Completed...\r\n" + std::to_string(r.written) + " " + ib_batch_word() +
                    " opening balances imported (" + std::to_string(r.added) + " added from last year), " +
                    std::to_string(r.passed_over) + " of products not in this company passed over\r\n" +
                    std::to_string(r.products) + " product totals rebuilt");
    return true;
}

const rt::Class& CIMPPDBAL::static_class() {
    using I = CIMPPDBAL;
    static const rt::Class& c = rt::ClassDef<I>("CIMPPDBAL").creatable().declared().build();
    return c;
}

}  // namespace closing_windows
