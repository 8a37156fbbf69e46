/*
 * Turns selected post-dated cheques into vouchers from one parameter window. SHOW sets the side
 * and builds the rows, POSTINIT opens the tables and fills in the accounts used last, and PDCLIST
 * gathers the cheques for the clerk to pick from. UPDATEPARAM reads the controls back, checks them
 * and calls POSTVOUCHER, which lends the conversion code two callbacks for claiming and releasing
 * voucher numbers. MPDCMSR decides between received and issued cheques throughout, so SHOW must
 * set it first; PDCRNGARRAY carries the selection from the pick list to the conversion.
 */
#include "accounts/windows/bank/pdcvoucher.h"

#include <algorithm>
#include <cstdlib>

#include "accounts/bank/pdcconvert.h"
#include "accounts/vouchers/numbertools.h"
#include "accounts/vouchers/numberturn.h"
#include "accounts/windows/bank/names.cls.h"
#include "accounts/windows/bank/names.msg.h"
#include "accounts/windows/bank/names.var.h"
#include "accounts/windows/bank/pdclists.names.h"
#include "accounts/windows/bank/pdcvoucher.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/fieldtypes.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/paramrows.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/control.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/values.names.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/framework/form.names.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/tablesle.names.h"
#include "ui/windecl.h"
#include "ui/window/names.cls.h"
#include "util/context.h"
#include "util/params.h"
#include "util/seqno.h"
#include "util/ui.h"

using rt::Value;
using tables::accounts::field_text;

namespace pdcvoucher_cpp {

rt::Ref<DBFSERVER> pv_open(const rt::Symbol& cls, const core::Order& order, bool readonly = false) {
    return core::create_table(cls, {.readonly = readonly, .order = order.value()});
}
DBFSERVER* pv_table(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }
// A value that is not a date gives 0, which fill_cheques takes as a cheque without a date.
int32_t pv_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }
Value pv_today() {
    return util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE(), Value::date(rt::today()));
}
// This and the three helpers below ask whether the object has the member before touching it. A
// control that this side's window does not have, or an object of another class, so gives an empty
// value or does nothing; the methods rely on this instead of testing each control themselves.
bool pv_has(const Value& o, const rt::Symbol& name) { return o.is_object() && rt::is_access(*o.object_value(), name); }
Value pv_get(const Value& o, const rt::Symbol& name) { return pv_has(o, name) ? rt::access(o, name) : Value(); }
void pv_set(const Value& o, const rt::Symbol& name, const Value& v) {
    if (o.is_object() && rt::is_assign(*o.object_value(), name)) rt::assign(o, name, v);
}
void pv_call(const Value& o, rt::Symbol m, rt::Args a = {}) {
    if (o.is_object() && rt::is_method(*o.object_value(), m)) rt::send(o, m, a);
}
// A lookup's pick list, when the program has its list class.
void pv_create_list(const Value& lookup, const Value& list) {
    const Value cls = pv_get(lookup, names::ui::TBTABLESLE::Msg::TBTABLESYM());
    if (!cls.is_symbol() || !rt::is_class(cls.symbol_value())) return;
    pv_call(lookup, names::reports::msg::CREATETABLE(), {list, Value(), Value(true)});
}

}  // namespace pdcvoucher_cpp

using namespace pdcvoucher_cpp;

// Registers the class on the first call and hands back the same one after that. GLOBALGETVHNO
// calls it before it makes an instance with new.
const rt::Class& PDCNUMBERCONTROL::static_class() {
    static const rt::Class& c = rt::ClassDef<PDCNUMBERCONTROL>("PDCNUMBERCONTROL").declared().build();
    return c;
}

// MPDCMSR is kept three wide ("Rp "), hence the trim. Whatever is not "Rp" counts as the issued
// side.
bool PDCVOUCHER::deposit() const { return rt::alltrim(MPDCMSR) == "Rp"; }

// Without a window the answer is an empty value, which the pv_ helpers accept, so callers need no
// test of their own.
Value PDCVOUCHER::control(const rt::Symbol& field) {
    if (!OPARAMWINDOW.is_object()) return Value();
    return rt::send(OPARAMWINDOW, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(field)});
}

Value PDCVOUCHER::param(const rt::Symbol& field) {
    if (!OPARAMWINDOW.is_object()) return Value();
    return rt::send(OPARAMWINDOW, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(field)});
}

Value PDCVOUCHER::SHOW(rt::Args a) {
    const Value owner = a[0];
    // Brings the series to exactly three characters, the width the cheque records are compared
    // with: "Ip" becomes "Ip ", and an empty argument becomes "Rp ", the deposit side.
    MPDCMSR =
        rt::padr(rt::string_or_empty(a[1]).empty() ? std::string("Rp ") : rt::string_or_empty(a[1]), 3).substr(0, 3);
    const Value caption = a[2].is_string() ? a[2] : Value(deposit() ? "PDC Deposit" : "PDC Clear");
    OPARAMWINDOW = Value(rt::create(names::ui_dialogs::cls::PARAMETERDATAWINDOW(), {owner}));
    const Value date = pv_today();
    const Value date_spec = core::make_field_spec(::names::platform_dbf::cls::DATEFS());
    std::vector<core::ParamRow> rows;
    // This is the date the vouchers get. The next row's PDC DATE only limits which cheques are
    // listed; both start on the working date.
    rows.push_back({.row = 1,
                    .col = 2,
                    .caption = Value("Bank Deposit Date"),
                    .caption_width = 15,
                    .field = ::names::PDCVOUCHER::Msg::VPDCDATE(),
                    .field_width = 10,
                    .value = date,
                    .spec = date_spec});
    rows.push_back({.row = 2,
                    .col = 2,
                    .caption = Value("PDC DATE"),
                    .caption_width = 15,
                    .field = ::names::PDCVOUCHER::Msg::PDCDATE(),
                    .field_width = 10,
                    .value = date,
                    .spec = date_spec});
    rows.push_back({.row = 3,
                    .col = 2,
                    .caption = Value("Show All PDC"),
                    .caption_width = 10,
                    .field = ::names::PDCVOUCHER::Msg::SHOWALL(),
                    .field_width = 1,
                    .value = Value(SHOWALL),
                    .spec = core::make_field_spec(::names::platform_dbf::cls::LOGICFS()),
                    .kind = core::ParamKind::CheckBox});
    // The button's field is named like the PDCLIST method, which fills and shows the pick list.
    rows.push_back({.row = 3,
                    .col = 20,
                    .caption = Value("Select Cheques"),
                    .caption_width = 12,
                    .field = ::names::PDCVOUCHER::Msg::PDCLIST(),
                    .kind = core::ParamKind::PushButton});
    // Row 4 differs by side. Issued cheques have no bank control, only a hint about editing
    // amounts, so on that side control(BANKNAME) has nothing to find and the bank is looked up
    // cheque by cheque in fill_cheques.
    if (!deposit())
        rows.push_back({.row = 4,
                        .col = 2,
                        .caption = Value("(Press F2 Key On Chq. Amt. Col. For Edit Cheque Amt When Select Cheques)"),
                        .caption_width = 50,
                        .field = names::ui::TBFORM::Msg::F2EDIT(),
                        .kind = core::ParamKind::Text});
    else
        rows.push_back({.row = 4,
                        .col = 2,
                        .caption = Value("Bank A/c"),
                        .caption_width = 15,
                        .field = ::names::PDCVOUCHER::Msg::BANKNAME(),
                        .field_width = 27,
                        .value = Value(BANKNAME),
                        .spec = core::make_field_spec(::names::core::cls::CHARACTER40()),
                        .kind = core::ParamKind::Edit,
                        .actual = names::ui_lookups::cls::EACCOUNTNAMESLE()});
    rows.push_back({.row = 5,
                    .col = 2,
                    .caption = Value("Rebate A/c"),
                    .caption_width = 15,
                    .field = ::names::PDCVOUCHER::Msg::REBATEACNAME(),
                    .field_width = 27,
                    .value = Value(REBATEACNAME),
                    .spec = core::make_field_spec(::names::core::cls::CHARACTER40()),
                    .kind = core::ParamKind::Edit,
                    .actual = names::ui_lookups::cls::EACCOUNTNAMESLE()});
    rows.push_back({.row = 6,
                    .col = 2,
                    .caption = Value("Interest A/c"),
                    .caption_width = 15,
                    .field = ::names::PDCVOUCHER::Msg::INTRACNAME(),
                    .field_width = 27,
                    .value = Value(INTRACNAME),
                    .spec = core::make_field_spec(::names::core::cls::CHARACTER40()),
                    .kind = core::ParamKind::Edit,
                    .actual = names::ui_lookups::cls::EACCOUNTNAMESLE()});
    rows.push_back({.row = 7,
                    .col = 2,
                    .caption = Value("Voucher Type"),
                    .caption_width = 15,
                    .field = ::names::PDCVOUCHER::Msg::VTSERIES(),
                    .field_width = 6,
                    .value = Value(VTSERIES),
                    .spec = core::make_field_spec(::names::core::cls::CHARACTER20()),
                    .kind = core::ParamKind::Edit,
                    .actual = names::ui_lookups::cls::EVNTYPECODESLE()});
    // Only shows the voucher number: POSTINIT disables the control and GLOBALGETVHNO writes the
    // claimed number into it.
    rows.push_back({.row = 7,
                    .col = 25,
                    .caption = Value("-"),
                    .caption_width = 1,
                    .field = ::names::PDCVOUCHER::Msg::VHNO(),
                    .field_width = 7,
                    .value = Value(VHNO),
                    .spec = core::make_field_spec(::names::core::cls::NUMERIC6()),
                    .kind = core::ParamKind::Edit});
    rows.push_back({.row = 7,
                    .col = 35,
                    .caption = Value("Print Report"),
                    .caption_width = 7,
                    .field = ::names::PDCVOUCHER::Msg::PRINTPDC(),
                    .field_width = 1,
                    .value = Value(PRINTPDC),
                    .spec = core::make_field_spec(::names::platform_dbf::cls::LOGICFS()),
                    .kind = core::ParamKind::CheckBox});
    // Offered for issued cheques only; UPDATEPARAM forces LMODIFY to false for deposits, where
    // there is no such box to read.
    if (!deposit())
        rows.push_back({.row = 8,
                        .col = 2,
                        .caption = Value("Modify PDC"),
                        .caption_width = 10,
                        .field = ::names::PDCVOUCHER::Msg::LMODIFY(),
                        .field_width = 1,
                        .value = Value(LMODIFY),
                        .spec = core::make_field_spec(::names::platform_dbf::cls::LOGICFS()),
                        .kind = core::ParamKind::CheckBox});
    // The rows have to be in the window before DRAWPARAM draws them, and SHOW comes last.
    core::add_param_rows(OPARAMWINDOW, rows);
    rt::send(OPARAMWINDOW, names::core::msg::DRAWPARAM(),
             {caption, Value(rt::Array{Value(0), Value(0)}), Value(this), Value(), Value()});
    return rt::send(OPARAMWINDOW, gui::msg::SHOW());
}

// Needs the window and its rows from SHOW: it sets up the controls by name, and without them the
// lists and defaults would be put nowhere, without any error.
Value PDCVOUCHER::POSTINIT(rt::Args) {
    const std::string id = tables::global_text(names::GLOBALCONSTCLASS::Msg::MACHINEID());
    // Raises the first byte of the machine's id by 128 and keeps the rest: "A1" starts with 65 and
    // gets 193 followed by "1". The cast to unsigned char keeps a byte above 127 from counting as
    // negative, and the test for empty guards id[0]. The result is what NumberTurn is created
    // with.
    MACHINEID = id.empty() ? std::string()
                           : std::string(1, static_cast<char>(static_cast<unsigned char>(id[0]) + 128)) + id.substr(1);
    auto hdr = pv_open(names::tables_accounts::cls::PDCHDRDETAIL(), names::PDCHDR::Tag::PDC_CHDT());
    auto acc = pv_open(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    PDCHDR = Value(hdr);
    // The account table is kept only as a member of the header table, so DESTROY has to fetch it
    // from there before the header is closed.
    if (hdr && acc) pv_set(PDCHDR, ::names::accounts_windows_bank::var::ACCOUNT_(), Value(acc));
    PDCDTL = Value(pv_open(names::tables_accounts::cls::PDCDTL(), names::PDCDTL::Tag::PD2_NO()));
    LINK = Value(pv_open(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR()));
    GRLEDGER = Value(pv_open(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR()));
    VHTBL = Value(pv_open(names::tables_accounts::cls::VHEADER(), names::VHEADER::Tag::VH_SR()));

    const Value vt = control(::names::PDCVOUCHER::Msg::VTSERIES());
    pv_create_list(vt, Value());
    pv_set(vt, names::ui::TBTABLESLE::Msg::TBFILTER(), Value("Empty(VTWBLOCK)"));
    const Value bank = control(::names::PDCVOUCHER::Msg::BANKNAME()),
                rebate = control(::names::PDCVOUCHER::Msg::REBATEACNAME()),
                intr = control(::names::PDCVOUCHER::Msg::INTRACNAME());
    // For deposits the rebate and interest lookups are given the bank lookup's table, so the
    // bank's list must be created first. The issued side has no bank lookup, and both are created
    // without a table to share.
    if (deposit()) {
        pv_create_list(bank, Value());
        pv_create_list(rebate, pv_get(bank, names::ui::TBTABLESLE::Msg::TBTABLE()));
        pv_create_list(intr, pv_get(bank, names::ui::TBTABLESLE::Msg::TBTABLE()));
    } else {
        pv_create_list(rebate, Value());
        pv_create_list(intr, Value());
    }
    VHNOCTRL = control(::names::PDCVOUCHER::Msg::VHNO());
    pv_call(VHNOCTRL, gui::msg::DISABLE());

    VTSERIES = "   ";
    // Restores bank, rebate and interest account in that order; UPDATEPARAM saves them in the same
    // order under the same name, and the two lists must be changed together. A blank rebate or
    // interest account falls back to the global one. The bank has no such default, so a deposit
    // without one is refused later.
    Value b(""), r(""), i("");
    RESTPARAMSREP(Value("PDCTOVH.REP"), {&b, &r, &i});
    BANKAC = rt::string_or_empty(b), REBATEAC = rt::string_or_empty(r), INTRAC = rt::string_or_empty(i);
    if (rt::alltrim(REBATEAC).empty()) REBATEAC = tables::global_text(names::GLOBALCONSTCLASS::Msg::REBATEAC());
    if (rt::alltrim(INTRAC).empty()) INTRAC = tables::global_text(names::GLOBALCONSTCLASS::Msg::INTRAC());
    pv_set(vt, names::ui::TBTABLESLE::Msg::DISPLAYVALUE(), Value("   "));
    // RETURNVALUE carries the account's number and DISPLAYVALUE its name. Setting the number here
    // is what puts the remembered account into each lookup.
    if (deposit()) pv_set(bank, names::ui::TBTABLESLE::Msg::RETURNVALUE(), Value(BANKAC));
    pv_set(rebate, names::ui::TBTABLESLE::Msg::RETURNVALUE(), Value(REBATEAC));
    pv_set(intr, names::ui::TBTABLESLE::Msg::RETURNVALUE(), Value(INTRAC));
    MFACTOR = deposit() ? 1 : -1;
    return Value(true);
}

Value PDCVOUCHER::TBSLEVALID_VTSERIES(rt::Args) { return Value(VALIDVTSERIES()); }

// Takes the voucher type's own account and its edit flag from the lookup's current row. On the
// issued side the type is accepted and the bank cleared. For a deposit a type with a fixed account
// must match the bank chosen: type account "B1" without the edit flag and bank "B2" is refused,
// while a blank type account or a set flag lets any bank through.
bool PDCVOUCHER::VALIDVTSERIES() {
    const Value vt = control(::names::PDCVOUCHER::Msg::VTSERIES());
    const Value server = pv_get(vt, names::ui::TBTABLESLE::Msg::TBSERVER());
    if (server.is_object()) {
        VTMAC = rt::string_or_empty(rt::send(server, dbf::msg::FIELDGET(), {Value(names::VNTYPE::Fld::VTACISNO())}));
        VTEDITMAC = rt::is_true(rt::send(server, dbf::msg::FIELDGET(), {Value(names::VNTYPE::Fld::VTACEDITFL())}));
    }
    if (!deposit()) {
        BANKNAME.clear(), BANKAC.clear();
        return true;
    }
    const Value bank = control(::names::PDCVOUCHER::Msg::BANKNAME());
    BANKNAME = rt::string_or_empty(pv_get(bank, names::ui::TBTABLESLE::Msg::DISPLAYVALUE()));
    BANKAC = rt::string_or_empty(pv_get(bank, names::ui::TBTABLESLE::Msg::RETURNVALUE()));
    if (!rt::alltrim(VTMAC).empty() && !VTEDITMAC && rt::alltrim(VTMAC) != rt::alltrim(BANKAC)) {
        util::ui().error_box(OPARAMWINDOW, "Master A/c of Voucher type is not " + rt::alltrim(BANKNAME));
        return false;
    }
    return true;
}

// Refills the two arrays from the cheque headers. They run in parallel: row i of PDCARRAY is what
// the clerk sees and row i of PDCRNGARRAY is what gets converted, so a cheque must be added to
// both or to neither. If the headers cannot be opened both stay empty, and UPDATEPARAM then asks
// for cheques.
void PDCVOUCHER::fill_cheques(const Value& cutoff, bool show_all, const std::string& bank) {
    PDCARRAY = rt::Array();
    PDCRNGARRAY = rt::Array();
    // Opens read-only tables of its own, so the walk does not move the ones that POSTINIT keeps
    // open.
    auto hdr = pv_open(names::tables_accounts::cls::PDCHDRDETAIL(), names::PDCHDR::Tag::PDC_CHDT(), true);
    auto acc = pv_open(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR(), true);
    auto chq = pv_open(names::tables_accounts::cls::CHQISSUE(), names::CHQISSUE::Tag::CH_NO(), true);
    if (!hdr || !hdr->used()) return;
    if (acc && acc->used()) pv_set(Value(hdr), ::names::accounts_windows_bank::var::ACCOUNT_(), Value(acc));
    // As year, month and day the dates compare correctly as text: "20240502" is after "20240402".
    // A cheque dated on the cutoff itself is still listed, and so is one without a date.
    const std::string cut = rt::dtos(pv_day(cutoff));
    const std::string side = deposit() ? "Rp" : "Ip";
    for (hdr->go_top(); !hdr->eof(); hdr->skip(1)) {
        const int32_t d = pv_day(hdr->get(::names::PDCHDR::Fld::PDCCHQDT()));
        if (d != 0 && rt::dtos(d) > cut) continue;
        const std::string sr = field_text(*hdr, ::names::PDCHDR::Fld::PDCSR());
        // Two tests: the trimmed series must be this side's, and the untrimmed one must occur in
        // MPDCMSR, where "Rp " is found in "Rp ".
        if (rt::alltrim(sr) != side || MPDCMSR.find(sr) == std::string::npos) continue;
        const std::string party = field_text(*hdr, ::names::PDCHDR::Fld::PDCACISNO());
        // A cancelled cheque, or a new one's save not yet whole.
        if (party == "CANCL  " || rt::alltrim(party).empty()) continue;
        const bool presented = rt::is_true(hdr->get(::names::PDCHDR::Fld::PDCPRESENT()));
        // Presented cheques come in only with Show All, and then carry their flag into both
        // arrays.
        if (!show_all && presented) continue;
        // A deposit has the one bank chosen in the window. When that is blank the bank comes from
        // CHQISSUE by cheque number; a number not found there leaves it blank.
        std::string row_bank = bank;
        if (rt::alltrim(row_bank).empty() && chq && chq->used() &&
            chq->seek(hdr->get(::names::PDCHDR::Fld::PDCCHQNO()), false))
            row_bank = field_text(*chq, names::CHQISSUE::Fld::CHQBACISNO());
        std::string name;
        if (acc && acc->used() && acc->seek(Value(party), false))
            name = field_text(*acc, names::ACCOUNT::Fld::ACNAME());
        PDCARRAY.add(Value(rt::Array{Value(name), hdr->get(::names::PDCHDR::Fld::PDCCHQNO()),
                                     hdr->get(::names::PDCHDR::Fld::PDCAMTRECD()), Value(presented)}));
        // Items in order: party, selected, entry number, presented, amount, bank, record number.
        // Selected starts as true, so each cheque listed is converted unless the clerk takes it
        // out. PDCLIST and UPDATEPARAM depend on these positions, and a new item belongs at the
        // end.
        PDCRNGARRAY.add(
            Value(rt::Array{Value(party), Value(true), hdr->get(::names::PDCHDR::Fld::PDCSEQNO()), Value(presented),
                            hdr->get(::names::PDCHDR::Fld::PDCAMTRECD()), Value(rt::padr(row_bank, 7)),
                            Value(static_cast<double>(hdr->recno()))}));
    }
    for (auto* t : {&hdr, &acc, &chq})
        if (*t && (*t)->used()) (*t)->CLOSE();
}

Value PDCVOUCHER::PDCLIST(rt::Args) {
    const Value show_all_ctrl = control(::names::PDCVOUCHER::Msg::SHOWALL());
    // Reads the box itself, because the SHOWALL member is brought up to date only in UPDATEPARAM
    // and may be behind what the clerk sees. The bank is read from its lookup for the same reason.
    const bool show_all =
        show_all_ctrl.is_object() ? rt::is_true(pv_get(show_all_ctrl, names::gui::CHECKBOX::Msg::CHECKED())) : SHOWALL;
    std::string bank;
    if (deposit())
        bank = rt::string_or_empty(
            pv_get(control(::names::PDCVOUCHER::Msg::BANKNAME()), names::ui::TBTABLESLE::Msg::RETURNVALUE()));
    else
        bank = BANKAC;
    fill_cheques(param(::names::PDCVOUCHER::Msg::PDCDATE()), show_all, bank);
    // If the selection window cannot be created, the arrays stay as fill_cheques left them, with
    // the listed cheques selected.
    rt::Ref<rt::Object> w = rt::try_create(names::ui_dialogs::cls::SELECTIONWINDOW(), {OPARAMWINDOW});
    if (w) {
        const Value size = pv_get(OPARAMWINDOW, gui::msg::SIZE());
        const Value width = size.is_object() ? pv_get(size, names::gui::DIMENSION::Msg::WIDTH()) : Value(0);
        // Describes the four items of a PDCARRAY row in their order, each with name, type, width
        // and decimals; the columns below refer to the same names. An item added to the rows needs
        // its entry here too.
        const rt::Array structure{Value(rt::Array{Value("PDCACNAME"), Value("C"), Value(30), Value(0)}),
                                  Value(rt::Array{Value("PDCCHQNO"), Value("C"), Value(30), Value(0)}),
                                  Value(rt::Array{Value("PDCAMTRECD"), Value("N"), Value(13), Value(2)}),
                                  Value(rt::Array{Value("PDCPRESENT"), Value("L"), Value(1), Value(0)})};
        const rt::Array columns{
            Value(rt::Array{Value("A/c Name"), Value(names::PDCHDRDETAIL::Msg::PDCACNAME()), Value(30)}),
            Value(rt::Array{Value("Cheque No"), Value(::names::PDCHDR::Fld::PDCCHQNO()), Value(10)}),
            Value(rt::Array{Value("Cheque Amt."), Value(::names::PDCHDR::Fld::PDCAMTRECD()), Value(12)}),
            Value(rt::Array{Value("Deposited"), Value(::names::PDCHDR::Fld::PDCPRESENT()), Value(10)})};
        const std::string caption =
            deposit() ? "Pending/Converted Cheques" : "Pending/Converted Cheques(Press F2 Key For Edit Cheque Amt)";
        Value brush;
        if (rt::is_class(names::platform_gui::cls::BRUSH())) {
            Value colour(rt::create(names::platform_gui::cls::COLOR(), {Value(163), Value(201), Value(209)}));
            brush = Value(rt::create(names::platform_gui::cls::BRUSH(), {colour}));
        }
        // The window gets both arrays, and the loop below reads what it left in them. The last
        // argument is true for issued cheques, the side whose caption offers editing the amount
        // with F2.
        rt::send(*w, gui::msg::SHOW(),
                 {Value(), Value(PDCARRAY), Value(PDCRNGARRAY), Value(caption),
                  gui::make_point({static_cast<int>(tables::num(width)), 0}), Value(), Value(52), Value(structure),
                  Value(columns), Value("Server:FIELDGET('PDCPRESENT')"), brush, Value(!deposit())});
    }
    // Carries amounts edited in the shown rows over to the rows to be converted, for selected
    // cheques only. An amount changed from 500 to 450 sits in the third item of PDCARRAY and goes
    // to the fifth of PDCRNGARRAY: get() counts from 1, items() from 0, hence [4]. The loop needs
    // array copies to share their items, since r is a local copy.
    for (size_t i = 1; i <= PDCRNGARRAY.size(); ++i) {
        Value row = PDCRNGARRAY.get(i);
        if (!row.is_array() || !rt::is_true(row.array_value().get(2))) continue;
        const Value shown = PDCARRAY.get(i);
        if (!shown.is_array()) continue;
        rt::Array r = row.array_value();
        if (r.size() >= 5) r.items()[4] = shown.array_value().get(3);
    }
    return Value(true);
}

// Shows the message, puts the focus on the field to be corrected and gives FALSE, so that a check
// can refuse and return in one statement.
bool PDCVOUCHER::refuse(const char* message, const rt::Symbol& field) {
    util::ui().error_box(OPARAMWINDOW, message);
    pv_call(control(field), gui::msg::SETFOCUS());
    return false;
}

// Reads the window back, checks it, converts, and clears the selection. The result is FALSE on
// each path, after a refusal as well as after a finished run, so a caller cannot tell the two
// apart by it.
Value PDCVOUCHER::UPDATEPARAM(rt::Args) {
    PDCDATE = param(::names::PDCVOUCHER::Msg::PDCDATE());
    VTSERIES = rt::padr(rt::string_or_empty(param(::names::PDCVOUCHER::Msg::VTSERIES())), 3).substr(0, 3);
    if (!deposit()) {
        BANKNAME.clear(), BANKAC.clear();
        LMODIFY = rt::is_true(param(::names::PDCVOUCHER::Msg::LMODIFY()));
    } else {
        const Value bank = control(::names::PDCVOUCHER::Msg::BANKNAME());
        BANKNAME = rt::string_or_empty(pv_get(bank, names::ui::TBTABLESLE::Msg::DISPLAYVALUE()));
        BANKAC = rt::string_or_empty(pv_get(bank, names::ui::TBTABLESLE::Msg::RETURNVALUE()));
        LMODIFY = false;
    }
    const Value rebate = control(::names::PDCVOUCHER::Msg::REBATEACNAME()),
                intr = control(::names::PDCVOUCHER::Msg::INTRACNAME());
    REBATEACNAME = rt::string_or_empty(pv_get(rebate, names::ui::TBTABLESLE::Msg::DISPLAYVALUE()));
    REBATEAC = rt::string_or_empty(pv_get(rebate, names::ui::TBTABLESLE::Msg::RETURNVALUE()));
    INTRACNAME = rt::string_or_empty(pv_get(intr, names::ui::TBTABLESLE::Msg::DISPLAYVALUE()));
    INTRAC = rt::string_or_empty(pv_get(intr, names::ui::TBTABLESLE::Msg::RETURNVALUE()));
    SHOWALL = rt::is_true(param(::names::PDCVOUCHER::Msg::SHOWALL()));
    PRINTPDC = rt::is_true(param(::names::PDCVOUCHER::Msg::PRINTPDC()));
    VPDCDATE = param(::names::PDCVOUCHER::Msg::VPDCDATE());

    bool any = false, bad_amount = false;
    // One pass finds both whether anything is selected and whether an issued cheque has an amount
    // of zero or less. Only issued amounts can be edited in the pick list, so deposits are not
    // tested.
    for (const Value& row : PDCRNGARRAY) {
        const auto s = accounts::pdc::selection_of(row);
        if (!s.selected) continue;
        any = true;
        if (!deposit() && !(s.amount > 0)) bad_amount = true;
    }
    // The checks stand before anything is saved or posted: a refusal leaves the selection as it
    // was, and the clerk can correct the field and go on.
    if (!any) return Value(refuse("Please Select Cheques", ::names::PDCVOUCHER::Msg::PDCLIST()));
    if (bad_amount)
        return Value(
            refuse("Please Check Cheque Amount, Amount Should Be Greater than 0", ::names::PDCVOUCHER::Msg::PDCLIST()));
    if (rt::alltrim(VTSERIES).empty())
        return Value(refuse("Please Select Voucher Type", ::names::PDCVOUCHER::Msg::VTSERIES()));
    if (deposit() && rt::alltrim(BANKAC).empty())
        return Value(refuse("Please Select Bank", ::names::PDCVOUCHER::Msg::BANKNAME()));
    if (rt::alltrim(REBATEAC).empty())
        return Value(refuse("Please Select Rebate A/c", ::names::PDCVOUCHER::Msg::REBATEACNAME()));
    if (rt::alltrim(INTRAC).empty())
        return Value(refuse("Please Select Interest A/c", ::names::PDCVOUCHER::Msg::INTRACNAME()));

    // Kept for the next time the window opens, and only once the entries have passed the checks.
    SAVEPARAMSREP(Value("PDCTOVH.REP"), {Value(BANKAC), Value(REBATEAC), Value(INTRAC)});
    // From here the PDCDATE member is the voucher date, which POSTVOUCHER passes on. The cutoff is
    // still in the window, and the report below reads it from there with param() and not from the
    // member.
    PDCDATE = VPDCDATE;
    POSTVOUCHER();
    if (PRINTPDC) {
        rt::Ref<rt::Object> r =
            rt::try_create(names::accounts_windows_bank::cls::PDCPRINT(), {GOMAINWINDOW, Value(false), Value(false)});
        if (r)
            rt::send(*r, gui::msg::EXPOSE(),
                     {Value(MPDCMSR), Value(PDCRNGARRAY), param(::names::PDCVOUCHER::Msg::PDCDATE()), Value(BANKNAME)});
    }
    // Emptied so that a second Update does not offer the same cheques again; the clerk has to
    // select anew. This must follow the report, which is given PDCRNGARRAY.
    PDCRNGARRAY = rt::Array();
    PDCARRAY = rt::Array();
    // Opens the issue list for each entry number that POSTVOUCHER collected, so the clerk can edit
    // those cheques.
    if (!deposit() && LMODIFY)
        for (const Value& n : MSEQLIST)
            OPENPDCISSUE({GOMAINWINDOW, Value("Ip "), n, GOMAINWINDOW, Value(""), Value(""), Value(true)});
    return Value(false);
}

// TRUE when neither voucher table holds the number in this series. The key is the series padded to
// three and the number's text, so a series "CP" is looked for as "CP " followed by the number.
bool PDCVOUCHER::GLOBALUNIQUECHECK(rt::Args a) {
    const std::string number = accounts::pdc::entry_text(static_cast<long>(tables::num(a[0])));
    const std::string key = rt::padr(VTSERIES, 3).substr(0, 3) + number;
    // A number whose voucher lines exist without a header is taken as well:
    // writing over it would replace another voucher.
    for (const rt::Symbol& cls : {names::tables_accounts::cls::VHEADER(), names::tables_accounts::cls::GRLEDGER()}) {
        const bool header = cls == names::tables_accounts::cls::VHEADER();
        auto t = pv_open(cls, header ? names::VHEADER::Tag::VH_SR() : names::GRLEDGER::Tag::GL_SR(), true);
        if (!t || !t->used()) continue;
        // The seek alone does not decide: the record it stops on must have exactly this series and
        // number, read back from its fields.
        const bool found =
            t->seek(Value(key), true) &&
            field_text(*t, header ? names::VHEADER::Fld::VHVTSERIES() : names::GRLEDGER::Fld::GLVTSERIES()) +
                    field_text(*t, header ? names::VHEADER::Fld::VHNO() : names::GRLEDGER::Fld::GLVHNO()) ==
                key;
        t->CLOSE();
        if (found) return false;
    }
    return true;
}

// Claims the next number of the series and puts it into the number control, from which
// POSTVOUCHER's reserve reads it. FALSE means that no number was got and the control keeps its old
// value.
bool PDCVOUCHER::GLOBALGETVHNO() {
    // Without the window's control an object of our own holds the number, so that the conversion
    // can run without a window. Its class has to be registered before the instance is made.
    if (!VHNOCTRL.is_object()) {
        PDCNUMBERCONTROL::static_class();
        rt::Ref<PDCNUMBERCONTROL> c(new PDCNUMBERCONTROL);
        c->OWNER = Value(this);
        VHNOCTRL = Value(c);
    }
    if (!GOGLOBALTABLE.is_object()) GLOBALOPEN();
    // One NumberTurn serves all claims of this object. It must outlive the claim, since the
    // release callback and GLOBALDELVHNO act on the same one.
    if (!turn_) turn_ = std::make_shared<accounts::vouchers::NumberTurn>(MACHINEID);
    const std::string number = turn_->claim(VTSERIES);
    if (number.empty()) return false;
    // The control takes a number, so leading zeros are dropped: "000123" becomes 123.
    rt::assign(VHNOCTRL, gui::msg::VALUE(), Value(static_cast<double>(std::atol(number.c_str()))));
    return true;
}

bool PDCVOUCHER::GLOBALDELVHNO() {
    if (turn_) turn_->release();
    return true;
}

// Converts the selected cheques and reports on all of them in one box. It returns TRUE even when
// some or all were not converted; the reasons are in converted_text.
bool PDCVOUCHER::POSTVOUCHER() {
    // The values go in by position: side, voucher series, voucher date, rebate account, interest
    // account. PDCDATE already holds the voucher date at this point.
    accounts::pdc::Settings s{MPDCMSR, VTSERIES, PDCDATE, REBATEAC, INTRAC};
    std::vector<accounts::pdc::Selection> rows;
    for (const Value& r : PDCRNGARRAY) rows.push_back(accounts::pdc::selection_of(r));
    // 0 stands for no number claimed. The number makes its way through VHNOCTRL, so what is
    // reserved is also what the window shows.
    auto reserve = [this]() -> long {
        if (!GLOBALGETVHNO()) return 0;
        return static_cast<long>(tables::num(rt::access(VHNOCTRL, gui::msg::VALUE())));
    };
    // The number passed in is not needed, as the turn knows its own claim; only whether it was
    // used is handed on.
    auto release = [this](long, bool used) {
        if (turn_) turn_->release(used);
    };
    MVSISNO1 = NEXTISNO(Value(NEXTISNO(Value("  "))));
    const accounts::pdc::Outcome out = accounts::pdc::convert(s, rows, reserve, release);
    std::string list;
    for (const std::string& n : out.numbers) list += n + "\r\n";
    // Entry numbers, not voucher numbers: UPDATEPARAM uses them to open the cheques again for
    // editing.
    for (long e : out.entries) MSEQLIST.add(Value(static_cast<double>(e)));
    converted_text = "Converted to Voucher No(s)\r\n" + list;
    // Failures are added under the numbers that did succeed. With one of each the box reads
    // "Converted to Voucher No(s)", the number, "Not converted:" and the reason, each on its own
    // line.
    if (!out.problems.empty()) {
        std::string why;
        for (const std::string& p : out.problems) why += "\r\n" + p;
        converted_text += "Not converted:" + why;
    }
    util::ui().info_box(OPARAMWINDOW.is_object() ? OPARAMWINDOW : GOMAINWINDOW, "PDC to Voucher", converted_text);
    return true;
}

Value PDCVOUCHER::DESTROY(rt::Args) {
    // The account table can be reached only through the header, so it is closed first. pv_table
    // gives null for a table that was not opened, and that one is passed over.
    if (DBFSERVER* h = pv_table(PDCHDR)) {
        if (DBFSERVER* a = pv_table(pv_get(PDCHDR, ::names::accounts_windows_bank::var::ACCOUNT_()))) a->CLOSE();
        h->CLOSE();
    }
    for (Value* v : {&PDCDTL, &VHTBL, &GRLEDGER, &LINK})
        if (DBFSERVER* t = pv_table(*v)) t->CLOSE();
    if (OPARAMWINDOW.is_object()) {
        // The member is cleared before the window is told to go, so a DESTROY that comes back to
        // this object finds no window to destroy a second time. The local copy holds the window
        // until then.
        const Value w = OPARAMWINDOW;
        OPARAMWINDOW = Value();
        pv_call(w, gui::msg::DESTROY());
    }
    return Value(true);
}

// Opens the list of issued cheques on one entry and starts editing it. The arguments used are the
// owner (first), the entry number (third), the window to size by (fourth) and three values for a
// search column. It returns TRUE even when the list cannot be created and only a message is shown.
bool OPENPDCISSUE(rt::Args a) {
    const Value size_window = a[3].is_object() ? a[3] : GOMAINWINDOW;
    rt::Ref<rt::Object> list = rt::try_create(names::accounts_windows_bank::cls::PDCISSUEBROWSER(), {a[0]});
    if (!list) {
        util::ui().info_box(GOMAINWINDOW, "Message", "You cannot Access this entry from here.");
        return true;
    }
    const Value l(list);
    const Value server = pv_get(l, gui::msg::SERVER());
    // The list must stand on the cheque before TBMODIFY is sent at the end, because that message
    // names no entry.
    const std::string key = accounts::pdc::cheque_key("Ip ", static_cast<long>(tables::num(a[2])));
    if (server.is_object()) rt::send(server, dbf::msg::SEEK(), {Value(key)});
    if (!rt::string_or_empty(a[4]).empty() && rt::is_class(names::ui_window::cls::SEARCHCOLUMN()))
        pv_set(l, ::names::accounts_windows_bank::var::DETAILSEARCHCOLUMN(),
               Value(rt::create(names::ui_window::cls::SEARCHCOLUMN(), {a[4], a[5], a[6]})));
    if (size_window.is_object()) {
        const Value ws = pv_get(size_window, gui::msg::SIZE()), ls = pv_get(l, gui::msg::SIZE());
        if (ws.is_object() && ls.is_object()) {
            // The list gets the smaller of the two widths and half the other window's height, but
            // at least 250: a height of 600 gives 300, while 400 gives 250.
            const double w = std::min(tables::num(pv_get(ws, names::gui::DIMENSION::Msg::WIDTH())),
                                      tables::num(pv_get(ls, names::gui::DIMENSION::Msg::WIDTH())));
            const double h = std::max(tables::num(pv_get(ws, names::gui::DIMENSION::Msg::HEIGHT())) / 2, 250.0);
            if (rt::is_class(names::platform_gui::cls::DIMENSION()))
                pv_set(l, gui::msg::SIZE(),
                       Value(rt::create(names::platform_gui::cls::DIMENSION(), {Value(w), Value(h)})));
        }
        if (const Value origin = pv_get(size_window, gui::msg::ORIGIN()); origin.is_object())
            pv_set(l, gui::msg::ORIGIN(), origin);
    }
    pv_call(l, names::PDCISSUEBROWSER::Msg::TBMODIFY(), {Value(true)});
    return true;
}

const rt::Class& PDCVOUCHER::static_class() {
    using R = PDCVOUCHER;
    static const rt::Class& c = rt::ClassDef<R>("PDCVOUCHER")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

namespace accounts_windows {

// Adds one command for each side to the main window's class; both open PDCVOUCHER and differ only
// in series and caption. A method of that name already in the class is left alone.
void add_pdc_commands(const rt::Class& main_window) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    auto add = [&](const rt::Symbol& name, const char* series, const char* caption) {
        if (main.find_method(name)) return;
        // The captured pointers outlive this function because both calls below pass string
        // literals; a temporary string's text would be gone by the time the command runs.
        main.add_method(name, [series, caption](rt::Object& m, rt::Args) {
            rt::Ref<rt::Object> w = rt::try_create(names::accounts_windows_bank::cls::PDCVOUCHER(),
                                                   {Value(&m), Value(false), Value(false)});
            // When the window's object cannot be created the command ends quietly and still
            // answers TRUE.
            if (!w) return Value(true);
            if (rt::is_access(m, names::accounts_windows_bank::msg::CALLCLASS()))
                rt::assign(m, names::accounts_windows_bank::msg::CALLCLASS(), Value(w));
            rt::send(*w, gui::msg::SHOW(), {Value(&m), Value(series), Value(caption)});
            return Value(true);
        });
    };
    add(names::accounts_windows_bank::msg::PDCRECEIPTVOUCHER(), "Rp ", "PDC Deposit");
    add(names::accounts_windows_bank::msg::PDCISSUEVOUCHER(), "Ip ", "PDC Clear");
}

}  // namespace accounts_windows
