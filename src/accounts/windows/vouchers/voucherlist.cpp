/*
 * Shows the voucher headers in a grid and puts its own search, print and removal in front of the
 * table window's. POSTINIT gets the header server, links the narration table to it and then hands
 * it to TBTABLE; from then on the other methods work on server(), and print and removal act on its
 * current row. Search and removal do their own checks and pass on to TBTABLE what they don't
 * settle themselves. DESTROY closes the narration table that POSTINIT opened. add_voucher_commands
 * makes the list reachable by name from the main window.
 */
#include "accounts/windows/vouchers/voucherlist.h"

#include "accounts/vouchers/entry.h"
#include "accounts/windows/names.var.h"
#include "accounts/windows/vouchers/names.cls.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/ui.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "ui/classdef.h"
#include "ui/dialogs/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "util/context.h"

using rt::Value;

namespace VOUCHERBROWSER_decl {

// TBSEARCH_ compares the captions "Type" and "Voucher No." letter for letter, so renaming either
// here turns off the combined search for that column. Narration is named through Msg and not Fld,
// because it is a member of VHEADER and not one of its stored fields.
constexpr ui::ColumnDecl kColumns[] = {
    {"Type", &names::VHEADER::Fld::VHVTSERIES, 6},  {"Voucher No.", &names::VHEADER::Fld::VHNO, 12},
    {"Date", &names::VHEADER::Fld::VHDATE, 12},     {"A/c Code", &names::VHEADER::Fld::VHACISNO, 10},
    {"Amount", &names::VHEADER::Fld::VHAMOUNT, 15}, {"Ref.V.No.", &names::VHEADER::Fld::VHREFVNO, 12},
    {"Date", &names::VHEADER::Fld::VHREFDATE, 12},  {"Narration", &names::VHEADER::Msg::VHNARRATION, 120},
};

}  // namespace VOUCHERBROWSER_decl

Value VOUCHERBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value(names::accounts_windows_vouchers::cls::VOUCHERWINDOW());
    Value vouchers = a[2];
    // A caller may bring its own header server, already placed on a row. Otherwise the table is
    // opened read-only in VH_SR order and placed on its first row.
    if (!vouchers.is_object()) {
        vouchers =
            Value(tables::open_table(names::tables_accounts::cls::VHEADER(),
                                     {Value(), Value(), Value(READONLY), Value(), names::VHEADER::Tag::VH_SR()}));
        if (vouchers.is_object()) rt::send(vouchers, dbf::msg::GOTOP());
    }
    OGLPART = Value(tables::open_table(names::tables_accounts::cls::GLPART(),
                                       {Value(), Value(), Value(), Value(), names::GLPART::Tag::GP_SR()}));
    // Done before the columns are set up, so that the header server already has its narration
    // table when the grid starts to ask for VHNARRATION.
    if (vouchers.is_object() && OGLPART.is_object()) rt::assign(vouchers, names::VHEADER::Msg::VHNARTBL(), OGLPART);
    set_list_caption("Voucher Information");
    if (ui::TBBROWSER* g = grid(); g && vouchers.is_object())
        ui::use_columns(Value(g), vouchers, VOUCHERBROWSER_decl::kColumns);
    TBDIRECTADDFLAG = rt::is_true(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::DIRECTADDMODE()));
    ui::TBTABLE::POSTINIT({a[0], a[1], vouchers});
    // Only a text of exactly two characters is taken: "JV" is kept, while "JV " or a nil leaves
    // the default as it was.
    if (a[3].is_string() && a[3].string_value().size() == 2) DEFAULTVTSERIES = std::string(a[3].string_value());
    return Value(true);
}

// Finds out which column the cursor is in, then either asks for series and number in one box and
// seeks them, or leaves the search to TBTABLE.
Value VOUCHERBROWSER::TBSEARCH_(rt::Args a) {
    ui::TBBROWSER* g = grid();
    const Value s = server();
    std::string column;
    if (g) {
        const auto cols = g->open_columns();
        const int at = g->current_column();
        // Columns count from 1. A position outside the open ones leaves the caption empty, which
        // leads to the ordinary search below.
        if (at >= 1 && static_cast<size_t>(at) <= cols.size())
            column = ui::CAPTIONASTEXT(*cols[static_cast<size_t>(at - 1)]);
    }
    // The key built further down is a series followed by a number, so the combined search is kept
    // to those two columns and to an empty TBORDERINDEXORDER.
    if (!g || !(column == "Type" || column == "Voucher No.") || !g->TBORDERINDEXORDER.empty())
        return ui::TBTABLE::TBSEARCH(a);
    const std::string start =
        rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::VHEADER::Fld::VHVTSERIES())})) +
        rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::VHEADER::Fld::VHNO())}));
    // Nine places: three free characters for the series and six digits for the number.
    Value spec(rt::create(names::core::cls::CHARACTERFS(), {Value(9)}));
    rt::assign(spec, names::FIELDSPEC::Msg::PICTURE(), Value("XXX999999"));
    Value box(rt::create(names::ui_dialogs::cls::INPUTBOX(), {Value(this)}));
    const std::string x = rt::string_or_empty(
        rt::send(box, gui::msg::SHOW(), {Value(), Value("Enter Voucher No"), spec, Value(rt::padr(start, 9))}));
    // A blank answer ends the search where it stands and still counts as handled.
    if (rt::alltrim(x).empty()) return Value(true);
    const std::string padded = rt::padr(x, 9);
    // The series keeps its three places and the number is filled with zeros to six: "PY 5" is
    // padded to nine, splits into "PY " and "5", and gives the key "PY 000005".
    const std::string key = padded.substr(0, 3) + rt::padl(rt::alltrim(padded.substr(padded.size() - 6)), 6, '0');
    // The key is tried as typed and then in capitals, so "jv 12" also looks for "JV 000012". If
    // both fail, the list goes back to the row it was on and doesn't stay where the failed seek
    // left it.
    const Value here = rt::access(s, dbf::msg::RECNO());
    if (!rt::is_true(rt::send(s, dbf::msg::SEEK(), {Value(key)})) &&
        !rt::is_true(rt::send(s, dbf::msg::SEEK(), {Value(rt::upper(key))})))
        rt::send(s, dbf::msg::GOTO(), {here});
    if (g) rt::send(Value(g), gui::msg::REFRESH());
    return Value(true);
}

Value VOUCHERBROWSER::TBPRINT_(rt::Args) {
    // A program that doesn't have the VOUCHERPRINT class gets FALSE here, before anything is
    // created.
    if (!rt::is_class(names::accounts_windows_vouchers::cls::VOUCHERPRINT())) return Value(false);
    const Value s = server();
    Value print(
        rt::create(names::accounts_windows_vouchers::cls::VOUCHERPRINT(), {Value(this), Value(false), Value(false)}));
    // The stored number is text and goes over as a number, "000005" as 5; EXPOSE_ uses it for both
    // ends of the range.
    rt::send(print, gui::msg::EXPOSE(),
             {rt::send(s, dbf::msg::FIELDGET(), {Value(names::VHEADER::Fld::VHVTSERIES())}),
              Value(tables::num(rt::val(
                  rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::VHEADER::Fld::VHNO())})))))});
    return Value(true);
}

Value VOUCHERBROWSER::TBREMOVE_(rt::Args a) {
    const Value s = server();
    // Both are taken before the row is read again, since they stand for what the list showed; read
    // afterwards, they would only be compared with themselves.
    const Value series = rt::send(s, dbf::msg::FIELDGET(), {Value(names::VHEADER::Fld::VHVTSERIES())});
    const Value number = rt::send(s, dbf::msg::FIELDGET(), {Value(names::VHEADER::Fld::VHNO())});
    // The voucher the list shows, read again: one removed at another
    // station since the list was read (and its number perhaps given to
    // another voucher, whose header is another row) is not removed, nor is
    // whatever row the list would pass on to.
    if (auto* t = ui::as<DBFSERVER>(s); t && t->used() && !t->eof()) {
        // The row number is remembered because the refresh may move the server; going back to it
        // makes the checks below look at the same physical row.
        const long row = t->recno();
        t->refresh();
        t->go_to(row);
        if (t->recno() != row || t->eof() || t->deleted() ||
            tables::field_text(*t, names::VHEADER::Fld::VHVTSERIES()) != rt::string_or_empty(series) ||
            tables::field_text(*t, names::VHEADER::Fld::VHNO()) != rt::string_or_empty(number)) {
            core::ui().error_box(GOMAINWINDOW, "Voucher " + rt::alltrim(rt::string_or_empty(series)) + "-" +
                                                   rt::alltrim(rt::string_or_empty(number)) +
                                                   " was changed or removed at another station: it was not removed.");
            return Value(false);
        }
    }
    if (!CHKVNADJ(series, number, Value())) return Value(false);
    auto tds = tables::open_table(names::tables_accounts::cls::TDSDTL(),
                                  {Value(), Value(), Value(true), Value(), names::TDSDTL::Tag::TDS_SR()});
    const bool used =
        tds && tds->used() && tds->seek(Value(rt::string_or_empty(series) + rt::string_or_empty(number)), false);
    // The answer is already in used, so the table is closed before the method leaves by either
    // way.
    if (tds && tds->used()) tds->CLOSE();
    if (used) {
        core::ui().info_box(GOMAINWINDOW, "Error", "TDS Entry Exist,First Remove Entry");
        return Value(false);
    }
    return ui::TBTABLE::TBREMOVE(a);
}

// The narration table is closed and let go before the base class takes the window down. The header
// server is left to the base class.
Value VOUCHERBROWSER::DESTROY(rt::Args a) {
    if (auto* t = ui::as<DBFSERVER>(OGLPART); t && t->used()) t->CLOSE();
    OGLPART = Value();
    return ui::TBTABLE::DESTROY(a);
}

const rt::Class& VOUCHERBROWSER::static_class() {
    using B = VOUCHERBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("VOUCHERBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

namespace accounts_windows {

void add_voucher_commands(const rt::Class& main_window) {
    // Adding a method changes the class, which callers hold as const.
    rt::Class& main = const_cast<rt::Class&>(main_window);
    struct Command {
        const char* name;
        const char* series;
    };
    // VOUCHERBROWSEREX starts with the PY series too.
    constexpr Command kCommands[] = {
        {"VOUCHERBROWSERWD", "WD"}, {"VOUCHERBROWSERPY", "PY"}, {"VOUCHERBROWSERJV", "JV"}, {"VOUCHERBROWSEREX", "PY"}};
    for (const Command& c : kCommands) {
        const rt::Symbol name(c.name);
        const std::string series = c.series;
        // A command the main window already has is left alone, so a second call adds nothing.
        if (main.find_method(name)) continue;
        // The series is captured by value because the method outlives this loop. The arguments
        // follow POSTINIT's places: owner first, a nil server so that the list opens its own, and
        // the series fourth.
        main.add_method(name, [series](rt::Object& m, rt::Args) {
            Value list(rt::create(names::accounts_windows_vouchers::cls::VOUCHERBROWSER(),
                                  {Value(&m), Value(), Value(), Value(series)}));
            // Main windows without this member simply don't keep the list; where it exists, it is
            // set before the list shows.
            if (rt::is_assign(m, names::accounts_windows::var::OVOUCHERBROWSER()))
                rt::assign(Value(&m), names::accounts_windows::var::OVOUCHERBROWSER(), list);
            rt::send(list, gui::msg::SHOW());
            return Value(true);
        });
    }
}

}  // namespace accounts_windows
