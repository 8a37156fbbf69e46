/*
 * Drives a parameter window from its input rows to the posting of reversal vouchers. SHOW builds
 * the rows and fills them with the saved values; VOUCHERLIST reads them back and fills two
 * parallel arrays, one to display and one that holds the marks and the data to post. PUSHOKBUTTON
 * reads the rows again, validates, saves the parameters and calls POSTVOUCHER. Posting relies on
 * the account VALIDVTSERIES leaves in VTMAC, so the check has to run first. The tables opened in
 * POSTINIT are held until DESTROY, and the number turn is made on first use with the key POSTINIT
 * prepares.
 */
#include "accounts/windows/vouchers/chequereturn.h"

#include "accounts/names.var.h"
#include "accounts/vouchers/chequereturn.h"
#include "accounts/vouchers/numberturn.h"
#include "accounts/windows/masters/names.cls.h"
#include "accounts/windows/names.control.h"
#include "accounts/windows/vouchers/chequereturn.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/lookups/names.cls.h"
#include "util/context.h"
#include "util/params.h"
#include "util/seqno.h"
#include "util/ui.h"

using rt::Value;

namespace chequereturn_win_cpp {

// SHOW reads this file and PUSHOKBUTTON writes it, both in the order BANKAC, VTSERIES, DATEFROM. A
// change of the order in one place must be made in the other.
constexpr const char* kParams = "CHQRET.REP";

// Gives null for a value that is no object, for an object of another class and for a table no
// longer in use, so callers need a single test.
DBFSERVER* cr_table(const Value& v) {
    auto* t = v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr;
    return t && t->used() ? t : nullptr;
}

// A value that isn't a string, such as an unset one, becomes empty text, so the blank checks below
// work on whatever a control returns.
std::string cr_text(const Value& v) { return v.is_string() ? rt::string_or_empty(v) : std::string(); }

Value cr_spec(const rt::Symbol& name) { return DBFSERVER::spec(name); }

// A lookup's stored value (the code behind the name shown), or its text.
Value cr_stored(const Value& control) {
    // A control that wasn't found counts as an empty entry.
    if (!control.is_object()) return Value("");
    // A string here wins even when it is empty; the visible text is taken only when the control
    // has no string under RETURNVALUE.
    Value v = ui::prop(control, names::reports::var::RETURNVALUE());
    return v.is_string() ? v : rt::access(control, gui::msg::VALUE());
}

}  // namespace chequereturn_win_cpp

using namespace chequereturn_win_cpp;

// The variables get blanks of their proper type before the base class runs, since SHOW later
// passes several of them as the starting values of its rows.
Value CHEQUERETURN::INIT(rt::Args a) {
    for (Value* v : {&BANKNAME, &BANKAC, &ACNAME, &ACISNO, &VTSERIES}) *v = Value("");
    DATEFROM = DATEUPTO = Value::empty_date();
    return PARAMETERDATAWINDOW::INIT(a);
}

// Opens the tables with the order each is searched by and prepares the reservation key. VHTBL is
// the one unique_number checks for duplicates.
Value CHEQUERETURN::POSTINIT(rt::Args a) {
    GRLEDGER_ = Value(tables::open_checked(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_AC()));
    ACCOUNT_ = Value(tables::open_checked(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR()));
    LINK_ = Value(tables::open_checked(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR()));
    VHTBL = Value(tables::open_checked(names::tables_accounts::cls::VHEADER(), names::VHEADER::Tag::VH_SR()));
    // The window's reservations carry a key of their own: the machine id
    // with its first character moved up by 128.
    MACHINEID = cr_text(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::MACHINEID()));
    // The sum is taken on the unsigned byte and cut back to one byte: "A", 65, becomes 193, while
    // 200 would wrap round to 72. An empty id has no first character to change and stays empty.
    if (!MACHINEID.empty()) MACHINEID[0] = static_cast<char>(static_cast<unsigned char>(MACHINEID[0]) + 128);
    return PARAMETERDATAWINDOW::POSTINIT(a);
}

// Works in a fixed order: default dates, rows, drawing, lookup lists, saved values, and only then
// the base class's SHOW. The saved values go into controls, so these have to exist first.
Value CHEQUERETURN::SHOW(rt::Args) {
    Value self(this);
    DATEFROM = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE());
    DATEUPTO = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    // Only the upper date falls back to today's date here.
    if (!DATEUPTO.is_date()) DATEUPTO = Value::date(rt::today());
    using core::ParamKind;
    // The field symbol of each row is the name control_named finds its control by later. The names
    // also tie rows to methods: VOUCHERLIST is the button's method, and TBSLEVALID_ plus a field
    // name is that field's check.
    core::add_param_rows(self, {{.row = 0.9,
                                 .col = 2,
                                 .caption = "Voucher Date Range",
                                 .caption_width = 16,
                                 .field = names::accounts_windows::control::ZZDATERANGE(),
                                 .field_width = 17,
                                 .kind = ParamKind::GroupBox,
                                 .extra_lines = 1.1},
                                {.row = 1.7,
                                 .col = 3,
                                 .caption = "From:",
                                 .caption_width = 5,
                                 .field = names::accounts_windows::control::ZZDATEFROM(),
                                 .field_width = 9,
                                 .value = DATEFROM,
                                 .spec = cr_spec(::names::core::cls::VALIDREPORTDATE()),
                                 .kind = ParamKind::Edit,
                                 .actual = names::ui_controls::cls::TBDATESLE()},
                                {.row = 1.7,
                                 .col = 19,
                                 .caption = "UpTo:",
                                 .caption_width = 5,
                                 .field = names::accounts_windows::control::ZZDATEUPTO(),
                                 .field_width = 9,
                                 .value = DATEUPTO,
                                 .spec = cr_spec(::names::core::cls::VALIDREPORTDATE()),
                                 .kind = ParamKind::Edit,
                                 .actual = names::ui_controls::cls::TBDATESLE()},
                                {.row = 3,
                                 .col = 2,
                                 .caption = "Bank Account",
                                 .caption_width = 15,
                                 .field = ::names::CHEQUERETURN::Msg::BANKNAME(),
                                 .field_width = 20,
                                 .value = BANKNAME,
                                 .spec = cr_spec(::names::core::cls::CHARACTER40()),
                                 .kind = ParamKind::Edit,
                                 .actual = names::ui_lookups::cls::EACCOUNTNAMESLE()},
                                {.row = 4,
                                 .col = 2,
                                 .caption = "Party Account  ",
                                 .caption_width = 15,
                                 .field = ::names::CHEQUERETURN::Msg::ACNAME(),
                                 .field_width = 20,
                                 .value = ACNAME,
                                 .spec = cr_spec(::names::core::cls::CHARACTER40()),
                                 .kind = ParamKind::Edit,
                                 .actual = names::ui_lookups::cls::EACCOUNTNAMESLE()},
                                {.row = 5,
                                 .col = 2,
                                 .caption = "Create Voucher",
                                 .caption_width = 15,
                                 .field = ::names::CHEQUERETURN::Msg::VTSERIES(),
                                 .field_width = 6,
                                 .value = VTSERIES,
                                 .spec = cr_spec(::names::core::cls::CHARACTER3()),
                                 .kind = ParamKind::Edit,
                                 .actual = names::ui_lookups::cls::EVNTYPECODESLE()},
                                {.row = 5,
                                 .col = 25,
                                 .caption = "-",
                                 .caption_width = 1,
                                 .field = ::names::CHEQUERETURN::Msg::VHNO(),
                                 .field_width = 7,
                                 .value = VHNO,
                                 .spec = cr_spec(::names::core::cls::NUMERIC6()),
                                 .kind = ParamKind::Edit},
                                {.row = 6,
                                 .col = 2,
                                 .caption = "Select Voucher",
                                 .caption_width = 15,
                                 .field = ::names::CHEQUERETURN::Msg::VOUCHERLIST(),
                                 .kind = ParamKind::PushButton}});
    DRAWPARAM({Value("Cheque Return"), Value(), self});
    // Kept in a member because claiming and posting write numbers into this control and
    // number_text reads it.
    VHNOCTRL = control_named(Value(::names::CHEQUERETURN::Msg::VHNO()));
    // The user can't type a number; the field shows what GLOBALGETVHNO and POSTVOUCHER put there.
    rt::send(VHNOCTRL, gui::msg::DISABLE());
    // The lookups' lists, where the program has them; the party uses the bank's.
    Value bank = control_named(Value(::names::CHEQUERETURN::Msg::BANKNAME()));
    Value party = control_named(Value(::names::CHEQUERETURN::Msg::ACNAME()));
    Value type = control_named(Value(::names::CHEQUERETURN::Msg::VTSERIES()));
    // Where this class isn't registered no list is created. The bank then has no TBTABLE object,
    // and the saved bank isn't restored further down.
    if (rt::find_class(names::accounts_windows_masters::cls::ACCOUNTBROWSER())) {
        // The bank's list must be created first, because the next line hands its table to the
        // party's lookup.
        rt::try_send(bank, names::reports::msg::CREATETABLE());
        rt::try_send(party, names::reports::msg::CREATETABLE(), {ui::prop(bank, names::accounts::var::TBTABLE())});
    }
    if (rt::find_class(names::accounts_windows_masters::cls::VNTYPEBROWSER()))
        rt::try_send(type, names::reports::msg::CREATETABLE());

    // These are pointers to the members themselves, so the restored values land directly in them.
    // The type checks that follow guard against a value that comes back as something else.
    std::vector<Value*> saved{&BANKAC, &VTSERIES, &DATEFROM};
    RESTPARAMSREP(Value(kParams), saved);
    // A restored value that isn't a date is replaced by the same default that was set at the top.
    if (!DATEFROM.is_date()) DATEFROM = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE());
    if (VTSERIES.is_string()) rt::assign(type, gui::msg::VALUE(), VTSERIES);
    // BANKAC is the account's code, not its name, so it is set through RETURNVALUE, and only when
    // it isn't blank and the lookup has a table.
    if (BANKAC.is_string() && !rt::alltrim(cr_text(BANKAC)).empty() &&
        ui::prop(bank, names::accounts::var::TBTABLE()).is_object())
        rt::assign(bank, names::reports::var::RETURNVALUE(), BANKAC);
    // The restored From date is never later than the working date.
    Value from =
        DATEFROM.is_date() && DATEUPTO.is_date() && DATEFROM.date_value() > DATEUPTO.date_value() ? DATEUPTO : DATEFROM;
    // Only the control gets the limited date: with 15 June saved and a working date of 31 May it
    // shows 31 May. DATEFROM itself keeps 15 June until read_rows reads the control.
    rt::assign(control_named(Value(names::accounts_windows::control::ZZDATEFROM())), gui::msg::VALUE(), from);
    PARAMETERDATAWINDOW::SHOW({});
    return Value(true);
}

// Copies what the controls hold at this moment. VOUCHERLIST and PUSHOKBUTTON both start with it,
// so neither depends on values read earlier. The lists of vouchers aren't touched.
void CHEQUERETURN::read_rows() {
    auto control = [this](const rt::Symbol& name) { return control_named(Value(name)); };
    BANKNAME = rt::access(control(::names::CHEQUERETURN::Msg::BANKNAME()), gui::msg::VALUE());
    // Bank and party are each read twice from one control: the name for messages and blank checks,
    // the code for finding receipts.
    BANKAC = cr_stored(control(::names::CHEQUERETURN::Msg::BANKNAME()));
    ACNAME = rt::access(control(::names::CHEQUERETURN::Msg::ACNAME()), gui::msg::VALUE());
    ACISNO = cr_stored(control(::names::CHEQUERETURN::Msg::ACNAME()));
    VTSERIES = rt::access(control(::names::CHEQUERETURN::Msg::VTSERIES()), gui::msg::VALUE());
    DATEFROM = rt::access(control(names::accounts_windows::control::ZZDATEFROM()), gui::msg::VALUE());
    DATEUPTO = rt::access(control(names::accounts_windows::control::ZZDATEUPTO()), gui::msg::VALUE());
}

// Also runs as the field's own check, when read_rows may not have run, so it reads the three
// values it needs by itself. It leaves the type's account and flags in the members, and shows the
// refusal if there is one.
bool CHEQUERETURN::VALIDVTSERIES() {
    VTSERIES = rt::access(control_named(Value(::names::CHEQUERETURN::Msg::VTSERIES())), gui::msg::VALUE());
    BANKNAME = rt::access(control_named(Value(::names::CHEQUERETURN::Msg::BANKNAME())), gui::msg::VALUE());
    BANKAC = cr_stored(control_named(Value(::names::CHEQUERETURN::Msg::BANKNAME())));
    // Cleared before the search, so a type that isn't found can't be judged by the account and
    // flags of the one checked before it.
    VTMAC.clear();
    VTDRMAC = VTEDITMAC = false;
    if (auto types = tables::open_checked(names::tables_accounts::cls::VNTYPE(), names::VNTYPE::Tag::VT_SR(), true)) {
        // The key is padded to three characters to fit the series' width: "R" is searched as "R"
        // and two spaces.
        if (types->used() && types->seek(Value(rt::padr(cr_text(VTSERIES), 3)), false)) {
            VTMAC = tables::field_text(*types, names::VNTYPE::Fld::VTACISNO());
            VTDRMAC = rt::is_true(types->get(names::VNTYPE::Fld::VTACDRCRFL()));
            VTEDITMAC = rt::is_true(types->get(names::VNTYPE::Fld::VTACEDITFL()));
        }
        // This table is opened for the one check and closed again, unlike those POSTINIT opens.
        types->CLOSE();
    }
    const std::string refusal =
        accounts::vouchers::reversal_type_refusal(VTMAC, VTDRMAC, VTEDITMAC, cr_text(BANKAC), cr_text(BANKNAME));
    // An empty text means the type is accepted; otherwise the text is the message to show.
    if (refusal.empty()) return true;
    core::ui().error_box(Value(this), refusal);
    return false;
}

// Receipts listed for another bank must not be posted against this one. With both arrays emptied,
// PUSHOKBUTTON answers "Select Voucher" until the list is made again.
Value CHEQUERETURN::TBSLEVALID_BANKNAME(rt::Args) {
    VHARRAY = rt::Array();
    VHRNGARRAY = rt::Array();
    return Value(true);
}

// The list depends on the party as much as on the bank, so this check empties it as well.
Value CHEQUERETURN::TBSLEVALID_ACNAME(rt::Args) {
    VHARRAY = rt::Array();
    VHRNGARRAY = rt::Array();
    return Value(true);
}

// Keeps the list as it is: the receipts are chosen by bank, party and dates, not by the type of
// the new voucher.
Value CHEQUERETURN::TBSLEVALID_VTSERIES(rt::Args) { return Value(VALIDVTSERIES()); }

// Makes the list afresh at every press, so marks set in an earlier list are gone. The two arrays
// are filled in step: row k of one belongs to row k of the other.
Value CHEQUERETURN::VOUCHERLIST(rt::Args) {
    read_rows();
    VHARRAY = rt::Array();
    VHRNGARRAY = rt::Array();
    // The search takes the stored codes of the two accounts, not the names on the screen.
    for (const auto& r : accounts::vouchers::banked_receipts(cr_text(BANKAC), cr_text(ACISNO), DATEFROM, DATEUPTO)) {
        // Fixed widths keep the columns in line: "1R1-000012" fills its ten places exactly, and a
        // missing date is replaced by ten spaces.
        const std::string shown =
            rt::padr(r.series + "-" + r.number, 10) + " " +
            (r.date.is_date() ? rt::dtoc(r.date.date_value(), "dd/mm/yyyy") : std::string(10, ' ')) + " " +
            rt::padr(r.refvno, 10) + " " + rt::rtrim(r.narration);
        VHARRAY.add(Value(rt::Array{Value(shown), r.date, Value(r.refvno), Value(r.narration)}));
        // The positions matter, as later code reads them by number from 1: series, mark, number,
        // account, amount, serial, narration. The mark starts as false.
        VHRNGARRAY.add(Value(rt::Array{Value(r.series), Value(false), Value(r.number), Value(r.account),
                                       Value(r.amount), Value(r.serial), Value(r.narration)}));
    }
    // The arrays stay empty after this message, so confirming the window is still refused.
    if (VHARRAY.empty()) {
        util::ui().info_box(Value(this), "Selection", "No Item Exist");
        return Value(true);
    }
    // The marks are read back from the second element of the rows in VHRNGARRAY, which is why that
    // array is passed along with the one displayed.
    util::ui().select_rows(Value(this), VHARRAY, VHRNGARRAY, "Voucher List", 12, 60);
    return Value(true);
}

// Nothing is saved or posted until every check has passed. The voucher type is checked first and
// shows its own message; the other refusals also move the focus to the field at fault.
Value CHEQUERETURN::PUSHOKBUTTON(rt::Args a) {
    read_rows();
    if (!VALIDVTSERIES()) return Value(false);
    Value self(this);
    // Returns false as a Value, so a check can show its message, move the focus and leave in a
    // single return statement.
    auto refuse = [&](const char* message, const rt::Symbol& field) {
        core::ui().error_box(self, message);
        rt::send(control_named(Value(field)), gui::msg::SETFOCUS());
        return Value(false);
    };
    // Trimmed first, so a field that holds only spaces counts as blank.
    if (rt::alltrim(cr_text(BANKNAME)).empty())
        return refuse("Select Bank Account", ::names::CHEQUERETURN::Msg::BANKNAME());
    if (rt::alltrim(cr_text(ACNAME)).empty())
        return refuse("Select Party Account", ::names::CHEQUERETURN::Msg::ACNAME());
    if (rt::alltrim(cr_text(VTSERIES)).empty())
        return refuse("Select Voucher Type", ::names::CHEQUERETURN::Msg::VTSERIES());
    bool marked = false;
    // Runtime arrays count from 1, so the loop includes size(). An empty list leaves marked false
    // and is refused like a list without marks.
    for (size_t k = 1; k <= VHRNGARRAY.size(); ++k)
        marked = marked || rt::is_true(VHRNGARRAY.get(k).array_value().get(2));
    if (!marked) return refuse("Select Voucher", ::names::CHEQUERETURN::Msg::VOUCHERLIST());
    // The same order as the list of pointers in SHOW. The From date saved is the one just read
    // from the control.
    rt::Value saved[] = {BANKAC, VTSERIES, DATEFROM};
    SAVEPARAMSREP(Value(kParams), rt::Args(saved, 3));
    // Its result isn't looked at: POSTVOUCHER shows its own messages and returns true, and the
    // base class then handles the button.
    POSTVOUCHER();
    return PARAMETERDATAWINDOW::PUSHOKBUTTON(a);
}

std::string CHEQUERETURN::GLOBALSR() { return cr_text(VTSERIES); }

// Reads the control, whether it holds a number or text: 42 becomes "000042". Text without leading
// digits counts as 0 and gives "000000".
std::string CHEQUERETURN::number_text() {
    const Value v = rt::access(VHNOCTRL, gui::msg::VALUE());
    const long n = v.is_number() ? static_cast<long>(v.number_value()) : std::atol(cr_text(v).c_str());
    return rt::padl(std::to_string(n), 6, '0');
}

// Passes the arguments on unchanged and only wraps the answer for the runtime.
Value CHEQUERETURN::GLOBALUNIQUECHECK(rt::Args a) { return Value(unique_number(a)); }

bool CHEQUERETURN::unique_number(rt::Args a) {
    DBFSERVER* headers = cr_table(VHTBL);
    // Without an open header table there is nothing to compare with, and the number counts as
    // unique.
    if (!headers) return true;
    // Takes a number or its text. Series "1R" with 42 gives the key "1R 000042", the series padded
    // on the right and the number on the left.
    const long n = a[0].is_number() ? static_cast<long>(a[0].number_value()) : std::atol(cr_text(a[0]).c_str());
    // The number table's duplicate check, with its own message: the series
    // and the number padded to six places, under the headers' number order.
    return UNIQUECHECKNEW(Value(rt::padr(cr_text(VTSERIES), 3) + rt::padl(std::to_string(n), 6, '0')), a[1], VHTBL,
                          names::VHEADER::Tag::VH_SR(), a[2]);
}

accounts::vouchers::NumberTurn& CHEQUERETURN::turn() {
    // Made on the first call, by which time POSTINIT has to have set MACHINEID, and then shared by
    // all claims of this window. The shared_ptr lets the header get by with a forward declaration
    // of the type.
    if (!turn_) turn_ = std::make_shared<accounts::vouchers::NumberTurn>(MACHINEID);
    return *turn_;
}

bool CHEQUERETURN::GLOBALGETVHNO() {
    const std::string number = turn().claim(rt::padr(cr_text(VTSERIES), 3));
    // An empty answer means no number was claimed; the field then keeps what it showed.
    if (number.empty()) return false;
    // The field takes a number, so the leading zeros go: "000042" is shown from 42.
    rt::assign(VHNOCTRL, gui::msg::VALUE(), Value(static_cast<double>(std::atol(number.c_str()))));
    return true;
}

bool CHEQUERETURN::GLOBALDELVHNO() {
    // If nothing was ever claimed there is no turn, and none is created just to be released.
    if (turn_) turn_->release();
    return true;
}

// Posts the marked rows in list order and stops at the first that fails. Vouchers written before
// that stay and are still reported.
bool CHEQUERETURN::POSTVOUCHER() {
    // The new vouchers bear the working date, or today's where none is set, not the date of the
    // receipt they reverse.
    Value date = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    if (!date.is_date()) date = Value::date(rt::today());
    const std::string series = rt::padr(cr_text(VTSERIES), 3);
    std::string numbers, trouble;
    for (size_t k = 1; k <= VHRNGARRAY.size(); ++k) {
        const rt::Array row = VHRNGARRAY.get(k).array_value();
        if (!rt::is_true(row.get(2))) continue;
        // Rebuilt from the positions VOUCHERLIST filled. That row holds neither the receipt's date
        // nor its refvno, so these keep the defaults of the type.
        accounts::vouchers::BankedReceipt r;
        r.series = rt::string_or_empty(row.get(1));
        r.number = rt::string_or_empty(row.get(3));
        r.account = rt::string_or_empty(row.get(4));
        r.amount = tables::num(row.get(5));
        r.serial = rt::string_or_empty(row.get(6));
        r.narration = rt::string_or_empty(row.get(7));
        // The reversal's number claimed as every writer of the series
        // claims one, and written as a new voucher: a number another writer
        // takes meanwhile is claimed again, never written over.
        std::string error, number;
        // The call fills number, which is used below only after success. One turn serves all the
        // rows, and VTMAC is the account found by the last check of the type.
        const bool written = accounts::vouchers::reverse_receipt_claimed(r, series, turn(), number, date, VTMAC, &error);
        if (!written) {
            // A failure without an error text means that no number could be reserved, so the
            // message is made here.
            trouble = error.empty() ? "No free voucher number of series " + rt::alltrim(series) +
                                          " could be reserved: the remaining cheques were not returned."
                                    : error;
            break;
        }
        if (VHNOCTRL.is_object())
            rt::assign(VHNOCTRL, gui::msg::VALUE(), Value(static_cast<double>(std::atol(number.c_str()))));
        // One line per voucher, such as "1R1-000042", collected for a single box at the end.
        numbers += series + "-" + number + "\r\n";
    }
    // Both boxes can appear: if the second of three marked rows fails, the first box lists one
    // number and the next gives the reason. With no success only the error is shown.
    if (!numbers.empty()) util::ui().info_box(Value(this), "Cheque Dishonored", "Voucher No(s)\r\n" + numbers);
    if (!trouble.empty()) core::ui().error_box(Value(this), trouble);
    return true;
}

Value CHEQUERETURN::DESTROY(rt::Args a) {
    for (Value* t : {&GRLEDGER_, &ACCOUNT_, &LINK_, &VHTBL}) {
        // A table never opened or already closed comes back as null and is skipped. The member is
        // then emptied, so a second DESTROY finds nothing to close.
        if (DBFSERVER* s = cr_table(*t)) s->CLOSE();
        *t = Value();
    }
    // The base class goes last, after the window has let go of its own tables.
    return PARAMETERDATAWINDOW::DESTROY(a);
}

const rt::Class& CHEQUERETURN::static_class() {
    using W = CHEQUERETURN;
    // Built once, on the first call. The base class's description is fetched as an argument and so
    // exists before this one is built.
    static const rt::Class& c = rt::ClassDef<W>("CHEQUERETURN", ui::PARAMETERDATAWINDOW::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
