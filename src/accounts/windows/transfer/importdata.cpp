/*
 * Asks for the company to import from and whatever else a kind of import needs, then hands the
 * answers to the routines of accounts::transfer. A main window command calls SHOW with a
 * one-letter kind, which MSR keeps for the later steps. SHOW builds the rows, POSTINIT fills the
 * lists of the finished dialog, and UPDATEPARAM checks the source, stores the answers and calls
 * START. An operation works on an ImportRequest built from the members, and its clashes come back
 * to the object afterwards. OPARAMWINDOW is the link by which a running operation reaches the
 * dialog.
 */
#include "accounts/windows/transfer/importdata.h"

#include "accounts/names.control.h"
#include "accounts/transfer/importdata.h"
#include "accounts/windows/transfer/importdata.names.h"
#include "accounts/windows/transfer/names.cls.h"
#include "accounts/windows/transfer/names.msg.h"
#include "admin/company.names.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/paramrows.h"
#include "core/serverhelp.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kit/values.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/windecl.h"
#include "util/context.h"

using accounts::transfer::ImportRequest;
using rt::Value;

namespace importdialog_cpp {

// Day 0 stands for a missing date, so callers can test the result as a condition.
int32_t import_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }

// An empty path stays empty, since a lone backslash would mean the root of the drive. A path
// ending in either slash is left as it is; C:\DATA becomes C:\DATA\.
std::string with_backslash(std::string f) {
    if (!f.empty() && f.back() != '\\' && f.back() != '/') f += '\\';
    return f;
}

Value setting(const rt::Symbol& name) { return util::setting_of(GOGLOBALCONST, name, Value()); }
// Without a current company the answer is an empty Value, which the callers turn into an empty
// text or day 0.
Value company(const rt::Symbol& name) { return GOCURCOMPANY.is_object() ? rt::access(GOCURCOMPANY, name) : Value(); }

// The result may be empty, because the dialog may not exist and because some rows are there only
// for certain kinds. Callers test is_object before they use it.
Value control(const Value& dialog, const rt::Symbol& field) {
    return dialog.is_object() ? rt::send(dialog, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(field)})
                              : Value();
}

// A table of the current company, shared in an order while the lists are
// filled from it.
class SharedTable {
public:
    // Opening may fail, so the object has to be tested as a bool before -> is used. The table is
    // closed when the object goes out of scope, and only if it was in use.
    SharedTable(const rt::Symbol& cls, const core::Order& order)
        : t_(core::create_table(cls, {.order = order.value()})) {}
    ~SharedTable() {
        if (t_ && t_->used()) t_->CLOSE();
    }
    explicit operator bool() const { return t_ && t_->used(); }
    DBFSERVER* operator->() const { return t_.get(); }

private:
    rt::Ref<DBFSERVER> t_;
};

}  // namespace importdialog_cpp

using namespace importdialog_cpp;

// ---- The dialog --------------------------------------------------------------------------------

Value IMPORTDATA::SHOW(const Value& code, const Value& caption, const Value& owner) {
    const std::string kind = rt::string_or_empty(code);
    // The kind decides everything after this: the rows here, the lists in POSTINIT and the answers
    // that UPDATEPARAM reads.
    MSR = Value(kind);
    CDIR = Value("");
    // Only members without a value of the right type get a default, so an object shown again
    // offers its earlier choices. The directory above is emptied each time, as it follows from the
    // company.
    if (!MCOMPANY.is_string()) MCOMPANY = Value("");
    if (!MSCISNO.is_number()) MSCISNO = Value(0);
    if (!MVTSERIES.is_string()) MVTSERIES = Value("");
    // The field symbol of a row is also the name of its control and the key of its answer.
    // POSTINIT, check_source and UPDATEPARAM look them up by the same symbols.
    std::vector<core::ParamRow> rows{
        {.row = 1,
         .col = 2,
         .caption = Value("Source Company :"),
         .caption_width = 15,
         .field = ::names::IMPORTDATA::Msg::MCOMPANY(),
         .field_width = 40,
         .value = MCOMPANY,
         .spec = Value(DBFSERVER::spec(::names::core::cls::CHARACTER10())),
         .kind = core::ParamKind::ComboBox},
        {.row = 2,
         .col = 2,
         .caption = Value("Source Directory :"),
         .caption_width = 15,
         .field = ::names::IMPORTDATA::Msg::CDIR(),
         .field_width = 40,
         .value = CDIR,
         .spec = Value(DBFSERVER::spec(::names::core::cls::CHARACTER40())),
         .kind = core::ParamKind::Edit},
    };
    // The next free line of the dialog. Kind "P" puts the voucher type on 3, the two dates on 4
    // and the caption on 5; a kind without rows of its own has the caption on 3.
    double row = 3;
    if (kind == "S" || kind == "A") {
        rows.push_back({.row = row++,
                        .col = 2,
                        .caption = Value(kind == "S" ? "Master Schedule No." : " Schedule No."),
                        .caption_width = 15,
                        .field = ::names::IMPORTDATA::Msg::MSCISNO(),
                        .field_width = 40,
                        .value = MSCISNO,
                        .spec = Value(DBFSERVER::spec(::names::core::cls::NUMERIC3())),
                        .kind = core::ParamKind::ComboBox});
    } else if (kind == "I" || kind == "K") {
        // Proposes the day before the company's first day: a start of 1 April 2008 gives 31 March
        // 2008. With no start date the result stays 0 instead of becoming -1.
        const Value start = company(names::CURCOMPANYCLASS::Msg::STARTDT());
        rows.push_back({.row = row++,
                        .col = 2,
                        .caption = Value("Closing Date"),
                        .caption_width = 15,
                        .field = ::names::IMPORTDATA::Msg::FDATE(),
                        .field_width = 9,
                        .value = Value::date(import_day(start) ? import_day(start) - 1 : 0),
                        .spec = Value(DBFSERVER::spec(::names::platform_dbf::cls::DATEFS())),
                        .kind = core::ParamKind::Edit});
    } else if (kind == "P") {
        rows.push_back({.row = row++,
                        .col = 2,
                        .caption = Value("Voucher Type :"),
                        .caption_width = 15,
                        .field = ::names::IMPORTDATA::Msg::MVTSERIES(),
                        .field_width = 20,
                        .value = MVTSERIES,
                        .spec = Value(DBFSERVER::spec(::names::core::cls::CHARACTER3())),
                        .kind = core::ParamKind::ComboBox});
        // The row is not counted up here, so both dates stand on one line, this one at column 2
        // and the next at column 20.
        rows.push_back({.row = row,
                        .col = 2,
                        .caption = Value("From:"),
                        .caption_width = 5,
                        .field = names::accounts::control::IDATE(),
                        .field_width = 9,
                        .value = setting(names::GLOBALCONSTCLASS::Msg::IDATE()),
                        .spec = Value(DBFSERVER::spec(::names::platform_dbf::cls::DATEFS())),
                        .kind = core::ParamKind::Edit});
        rows.push_back({.row = row++,
                        .col = 20,
                        .caption = Value("UpTo:"),
                        .caption_width = 5,
                        .field = ::names::IMPORTDATA::Msg::FDATE(),
                        .field_width = 9,
                        .value = setting(names::GLOBALCONSTCLASS::Msg::LDATE()),
                        .spec = Value(DBFSERVER::spec(::names::platform_dbf::cls::DATEFS())),
                        .kind = core::ParamKind::Edit});
    }
    // Shows what is being imported, and later serves as the status line: request() hands out a
    // function that overwrites this caption.
    rows.push_back({.row = row,
                    .col = 2,
                    .caption = Value(" "),
                    .caption_width = 55,
                    .field = ::names::IMPORTDATA::Msg::CCAPTION(),
                    .field_width = 0,
                    .value = caption,
                    .kind = core::ParamKind::Text});
    // Holds the name of the caption's control, not its text.
    CCAPTION = Value(::names::IMPORTDATA::Msg::CCAPTION());
    const std::string title = (kind == "X" ? "Check " : "Import ") + rt::string_or_empty(caption);
    // The made function stores the window in OPARAMWINDOW, where request() needs it for status,
    // owner and closing. It captures this without a reference of its own, so the object has to
    // live as long as the dialog can call it.
    return core::show_param_dialog(
        {.owner = owner,
         .rows = std::move(rows),
         .draw = {Value(title), Value(rt::Array{Value(0), Value(0)}), Value(this), Value(true)},
         .made = [this](const Value& w) { OPARAMWINDOW = w; }});
}

Value IMPORTDATA::POSTINIT(const Value& dialog) {
    // Names are padded with blanks in the tables, so both sides are trimmed on the right before
    // they are compared.
    const std::string own_name = rt::rtrim(rt::string_or_empty(company(names::CURCOMPANYCLASS::Msg::NAME())));
    // A source company has to end on the day before SDATE: for 1 April 2008 that is 31 March 2008.
    // Without an SDATE this is -1, which does not match a company lacking an end date, as that
    // gives 0.
    const int32_t last_day = import_day(setting(names::GLOBALCONSTCLASS::Msg::SDATE())) - 1;
    // Decides for each company row whether it is listed: another name than our own, and the right
    // last day. The name and the day are captured by value, so the block does not depend on the
    // locals of this call.
    Value only_last_year(rt::make_block([own_name, last_day](rt::Args b) {
        const Value name = rt::send(b[0], dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::CONAME())});
        const Value end = rt::send(b[0], dbf::msg::FIELDGET(), {Value(::names::COMPANY::Fld::COENDDT())});
        return Value(rt::rtrim(rt::string_or_empty(name)) != own_name && import_day(end) == last_day);
    }));
    FILLUSINGCOMPANY(control(dialog, ::names::IMPORTDATA::Msg::MCOMPANY()), Value(), Value(), only_last_year);
    const Value folder = control(dialog, ::names::IMPORTDATA::Msg::CDIR());
    // The directory is for reading only; check_source fills it from the chosen company.
    if (folder.is_object()) rt::send(folder, gui::msg::DISABLE());
    const std::string kind = rt::string_or_empty(MSR);
    if (kind == "S" || kind == "A") {
        // Each entry pairs the text shown with the value it stands for. 0 means every schedule,
        // and it is also what SHOW gives a fresh MSCISNO.
        rt::Array entries{Value(rt::Array{Value("**********All Schedules**********"), Value(0)})};
        // If the table cannot be opened, the list still offers the entry for all schedules.
        const SharedTable sc(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR());
        if (sc)
            for (sc->go_top(); !sc->eof(); sc->skip(1))
                entries.add(
                    Value(rt::Array{sc->get(names::SCHEDULE::Fld::SCNAME()), sc->get(names::SCHEDULE::Fld::SCISNO())}));
        const Value list = control(dialog, ::names::IMPORTDATA::Msg::MSCISNO());
        if (list.is_object()) rt::send(list, gui::msg::FILLUSING(), {Value(entries)});
    } else if (kind == "P") {
        // There is no entry for all types here, which is why UPDATEPARAM insists on a choice.
        rt::Array entries;
        const SharedTable vt(names::tables_accounts::cls::VNTYPE(), names::VNTYPE::Tag::VT_NM());
        if (vt)
            for (vt->go_top(); !vt->eof(); vt->skip(1))
                entries.add(
                    Value(rt::Array{vt->get(names::VNTYPE::Fld::VTNAME()), vt->get(names::VNTYPE::Fld::VTSERIES())}));
        const Value list = control(dialog, ::names::IMPORTDATA::Msg::MVTSERIES());
        if (list.is_object()) rt::send(list, gui::msg::FILLUSING(), {Value(entries)});
    }
    return Value();
}

// Acts only when the focus leaves the company list, that is when the third argument is false. The
// answer is true even if the source is refused, as check_source has by then given the message and
// moved the focus back.
bool IMPORTDATA::EDITFOCUSCHANGE(rt::Args a) {
    const Value dialog = a[0], ctl = a[1];
    const Value list = control(dialog, ::names::IMPORTDATA::Msg::MCOMPANY());
    // The controls are compared as objects, so only the company list of this very dialog counts.
    if (rt::is_true(a[2]) || !list.is_object() || !ctl.is_object() || ctl.object_value() != list.object_value())
        return true;
    check_source(dialog);
    return true;
}

// Finds the folder of the chosen company and accepts it only if it holds tables and is not the
// current company's. CDIR is set on the way, so after a true answer the import can rely on it.
bool IMPORTDATA::check_source(const Value& dialog) {
    const Value list = control(dialog, ::names::IMPORTDATA::Msg::MCOMPANY());
    if (!list.is_object()) return false;
    const std::string code = rt::alltrim(rt::string_or_empty(rt::access(list, gui::msg::VALUE())));
    // An empty choice is turned down without a message, so the user can pass through the empty
    // list. UPDATEPARAM gives the message for that case itself.
    if (code.empty()) return false;
    std::string found;
    // The second argument brings back the company's own number, which is compared with the current
    // company's below.
    CDIR = Value(accounts::transfer::company_folder(code, &found));
    const Value folder = control(dialog, ::names::IMPORTDATA::Msg::CDIR());
    if (folder.is_object()) rt::assign(folder, gui::msg::VALUE(), CDIR);
    // Empties the choice as well as the folder, so a refused company can neither be imported nor
    // be complained about again at the next change of focus. It returns false, so the checks can
    // return its result directly.
    auto refuse = [&](const std::string& caption, const std::string& text) {
        core::ui().info_box(GOMAINWINDOW, caption, text);
        rt::assign(list, gui::msg::VALUE(), Value());
        CDIR = Value("");
        rt::send(list, gui::msg::SETFOCUS());
        return false;
    };
    // SCHEDULE.DBF is taken as the sign that the folder holds a company's tables. This check comes
    // before the comparison of the companies, so a folder without it gets this message in either
    // case.
    if (!core::file_exists(with_backslash(rt::string_or_empty(CDIR)) + "SCHEDULE.DBF"))
        return refuse("Run Installation", "No DataBase Exist For This Company\r\n        Run Installation...");
    if (rt::alltrim(found) == rt::alltrim(rt::string_or_empty(company(names::CURCOMPANYCLASS::Msg::ISNO()))))
        return refuse("Source Company", "Select Another Company");
    return true;
}

// False means that nothing was started. True means that START was called, not that it succeeded,
// since its result is not looked at.
bool IMPORTDATA::UPDATEPARAM(const Value& dialog) {
    auto get = [&](const rt::Symbol& f) {
        return rt::send(dialog, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(f)});
    };
    // Read before check_source, which empties the list when it refuses, and stored in MCOMPANY
    // only once the source has passed.
    const Value chosen = get(names::IMPORTDATA::Msg::MCOMPANY());
    if (rt::alltrim(rt::string_or_empty(chosen)).empty()) {
        core::ui().error_box(dialog, "Select Source Company");
        const Value list = control(dialog, ::names::IMPORTDATA::Msg::MCOMPANY());
        if (list.is_object()) rt::send(list, gui::msg::SETFOCUS());
        return false;
    }
    // The source is checked again: OK may come before the list lost the focus.
    if (!check_source(dialog)) return false;
    MCOMPANY = chosen;
    const std::string kind = rt::string_or_empty(MSR);
    // The check of opening differences needs the source company and no other answer.
    if (kind == "X") {
        START();
        return true;
    }
    // The schedule number is cut to a whole number, so 3.9 would become 3.
    if (kind == "S" || kind == "A")
        MSCISNO = Value(static_cast<double>(static_cast<long>(tables::num(get(names::IMPORTDATA::Msg::MSCISNO())))));
    if (kind != "P") {
        // Only these two kinds have a closing date row; the others leave FDATE as it was.
        if (kind == "I" || kind == "K") FDATE = get(names::IMPORTDATA::Msg::FDATE());
        START();
        return true;
    }
    // The three answers are stored before the type is checked, so they stay in the members even
    // when the dialog is refused for a missing type.
    MVTSERIES = get(names::IMPORTDATA::Msg::MVTSERIES());
    IDATE = get(names::IMPORTDATA::Msg::IDATE());
    FDATE = get(names::IMPORTDATA::Msg::FDATE());
    if (rt::alltrim(rt::string_or_empty(MVTSERIES)).empty()) {
        core::ui().error_box(dialog, "Select Voucher Type");
        const Value list = control(dialog, ::names::IMPORTDATA::Msg::MVTSERIES());
        if (list.is_object()) rt::send(list, gui::msg::SETFOCUS());
        return false;
    }
    START();
    return true;
}

// ---- The operations ----------------------------------------------------------------------------

ImportRequest IMPORTDATA::request() {
    // Built anew for each operation from the members as they stand, so the answers have to be
    // stored before one is started.
    ImportRequest r{.kind = rt::string_or_empty(MSR),
                    .folder = CDIR,
                    .schedule = MSCISNO,
                    .from = IDATE,
                    .upto = FDATE,
                    .series = MVTSERIES,
                    .clashes = clashes};
    // The caption is read now because the status function below writes over the same control once
    // the operation reports its progress.
    const Value status = control(OPARAMWINDOW, ::names::IMPORTDATA::Msg::CCAPTION());
    if (status.is_object()) r.cheques_title = rt::rtrim(rt::string_or_empty(rt::access(status, gui::msg::CAPTION())));
    // The owner is the window behind the dialog and not the dialog itself, which close destroys.
    if (OPARAMWINDOW.is_object()) r.owner = rt::access(OPARAMWINDOW, gui::msg::OWNER());
    // The control is looked up at each call, and without a dialog the text is simply dropped. Both
    // functions capture this, so the request must not outlive the object.
    r.status = [this](const std::string& text) {
        const Value line = control(OPARAMWINDOW, ::names::IMPORTDATA::Msg::CCAPTION());
        if (line.is_object() && rt::is_access(*line.object_value(), gui::msg::CAPTION()))
            rt::assign(line, gui::msg::CAPTION(), Value(text));
    };
    r.close = [this] {
        if (OPARAMWINDOW.is_object()) rt::send(OPARAMWINDOW, gui::msg::DESTROY());
    };
    return r;
}

// The operation changes the request it is given. Of those changes only the clashes are taken back,
// so the next operation on this object starts with them.
bool IMPORTDATA::run(bool (*operation)(ImportRequest&)) {
    ImportRequest r = request();
    const bool done = operation(r);
    clashes = std::move(r.clashes);
    return done;
}

// Leaves the choice of the operation to run_import, which gets the kind in the request. The
// methods below each run one fixed operation on the same members, and they work without a dialog,
// as request() copes with an empty OPARAMWINDOW.
bool IMPORTDATA::START() { return run(&accounts::transfer::run_import); }
bool IMPORTDATA::_IMPORTAC() { return run(&accounts::transfer::import_accounts); }
bool IMPORTDATA::_IMPORTSC() { return run(&accounts::transfer::import_schedules); }
bool IMPORTDATA::_IMPORTVT() { return run(&accounts::transfer::import_voucher_types); }
bool IMPORTDATA::_IMPORTSP() { return run(&accounts::transfer::import_narrations); }
bool IMPORTDATA::_IMPORTBK() { return run(&accounts::transfer::import_day_books); }
bool IMPORTDATA::_IMPORTIVC() { return run(&accounts::transfer::import_vat_credit); }
bool IMPORTDATA::_IMPORTBR() { return run(&accounts::transfer::import_bank_lines); }
bool IMPORTDATA::_IMPORTOB() { return run(&accounts::transfer::import_opening_balances); }
bool IMPORTDATA::_IMPORTPV() { return run(&accounts::transfer::import_pending_bills); }
bool IMPORTDATA::_IMPORTPDC() { return run(&accounts::transfer::import_cheques); }
bool IMPORTDATA::IMPORTAC() { return run(&accounts::transfer::carry_outstanding); }
bool IMPORTDATA::_CHECKOPDIFF() { return run(&accounts::transfer::check_opening_differences); }

// Does by hand what run does, because run takes only operations whose single argument is the
// request. The clashes have to be brought back here too.
bool IMPORTDATA::_ACDATAIMPORT(const Value& cls, const Value& tag, const Value& key_field) {
    ImportRequest r = request();
    const bool done = accounts::transfer::import_named_rows(r, cls, tag, key_field);
    clashes = std::move(r.clashes);
    return done;
}

// ---- Class and commands -------------------------------------------------------------------------

const rt::Class& IMPORTDATA::static_class() {
    using I = IMPORTDATA;
    // Built once, at the first call. Being creatable lets the commands make the object by its
    // class name.
    static const rt::Class& c = rt::ClassDef<I>("IMPORTDATA").creatable().declared().build();
    return c;
}

namespace accounts_windows {

// Gives the main window's class one method for each kind of import. A command makes a fresh
// IMPORTDATA and shows its dialog, so answers are not carried from one command to the next.
void add_import_commands(const rt::Class& main_window) {
    struct Command {
        rt::NameConstant name;  // the main window's command
        const char* code;
        const char* caption;
    };
    // The letter becomes the kind in MSR. S, A, I, K and P get rows of their own in SHOW, X
    // changes the title to a check, and the other letters ask for the company alone.
    static const Command commands[] = {
        {&names::accounts_windows_transfer::msg::ACIMPORT, "A", "Accounts"},
        {&names::accounts_windows_transfer::msg::SCIMPORT, "S", "Schedule"},
        {&names::accounts_windows_transfer::msg::VTIMPORT, "V", "Voucher Types"},
        {&names::accounts_windows_transfer::msg::BKIMPORT, "B", "Day Books"},
        {&names::accounts_windows_transfer::msg::SPIMPORT, "N", "Narration"},
        {&names::accounts_windows_transfer::msg::ADIMPORT, "D", "Addresses"},
        {&names::accounts_windows_transfer::msg::ARIMPORT, "E", "Areas"},
        {&names::accounts_windows_transfer::msg::STIMPORT, "T", "Stations"},
        {&names::accounts_windows_transfer::msg::RGIMPORT, "R", "Regions"},
        {&names::accounts_windows_transfer::msg::LOIMPORT, "L", "Localities"},
        {&names::accounts_windows_transfer::msg::OBIMPORT, "O", "Opening Balance"},
        {&names::accounts_windows_transfer::msg::IVCIMPORT, "I", "Input VAT Credit"},
        {&names::accounts_windows_transfer::msg::BRIMPORT, "K", "Bank Reconcilation"},
        {&names::accounts_windows_transfer::msg::PVIMPORT, "P", "Op.Bal(Pending Bills)"},
        {&names::accounts_windows_transfer::msg::PDCIMPORT, "C", "Post Dated Cheques"},
        {&names::accounts_windows_transfer::msg::OPDIFFIMPORT, "X", "Opening Balance Diff"},
    };
    // The class arrives as const, but adding methods changes it.
    rt::Class& main = const_cast<rt::Class&>(main_window);
    // Builds the class now, so it exists before a command tries to create it by name.
    IMPORTDATA::static_class();
    for (const Command& c : commands) {
        // A command the class already has is kept, so a second call of this function adds nothing.
        if (main.find_method(c.name())) continue;
        // The handler lives on after this function returns, so it captures copies of both texts.
        const std::string code = c.code, caption = c.caption;
        main.add_method(c.name(), [code, caption](rt::Object& m, rt::Args) {
            rt::Ref<rt::Object> r = rt::try_create(names::accounts_windows_transfer::cls::IMPORTDATA(),
                                                   {Value(&m), Value(false), Value(false)});
            // The command counts as handled even when the object could not be made.
            if (!r) return Value(true);
            // Lets the main window hold on to the object, provided it has such a member; this is
            // done before SHOW, so it is already in place while the dialog is open.
            if (rt::is_access(m, names::accounts_windows_transfer::msg::CALLCLASS()))
                rt::assign(m, names::accounts_windows_transfer::msg::CALLCLASS(), Value(r));
            rt::send(*r, gui::msg::SHOW(), {Value(code), Value(caption), Value(&m)});
            return Value(true);
        });
    }
}

}  // namespace accounts_windows
