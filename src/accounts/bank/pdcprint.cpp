#include "accounts/bank/pdcprint.h"

#include "accounts/lookups.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/fieldtypes.h"
#include "core/paramrows.h"
#include "names/accounts/fn.h"
#include "names/accounts/var.h"
#include "names/accounts_bank/PDCPRINT.h"
#include "names/core/msg.h"
#include "names/reports/TBWINREPORT.h"
#include "names/reports/msg.h"
#include "names/reports/var.h"
#include "names/tables_accounts/PDCDTL.h"
#include "names/tables_accounts/PDCHDR.h"
#include "names/trade/var.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/walks.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;
using tables::accounts::field_text;

namespace pdcprint_cpp {

DBFSERVER* pp_table(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }
int32_t pp_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }
std::string pp_date(const Value& v) { return rt::dtoc(pp_day(v), rt::settings().date_format); }
double pp_num(DBFSERVER& t, const char* f) { return tables::num(t.get(rt::Symbol(f))); }
std::string pp_txt(DBFSERVER& t, const char* f) { return field_text(t, rt::Symbol(f)); }
std::string pp_amount(double v, int width) { return rt::str(Value(v), width, 2); }
rt::Ref<DBFSERVER> pp_open(const char* cls, const char* order) {
    auto t = rt::ref_cast<DBFSERVER>(rt::create(
        rt::Symbol(cls), {Value(), Value(true), Value(true), Value(), Value(order), Value(), Value(), Value(true)}));
    if (t && t->used()) rt::send(Value(t), dbf::msg::SUSPENDNOTIFICATION());
    return t;
}

}  // namespace pdcprint_cpp

using namespace pdcprint_cpp;

const reports::ReportDecl* PDCPRINT::declared_report() const {
    using reports::ColumnDecl;
    using reports::ColumnKind;
    decl_ = reports::ReportDecl{
        "List of Post Dated Cheques",
        {ColumnDecl{"SRNOCOL", "SrNo", "NUMERICFS(6)", 0, nullptr, false, ColumnKind::Plain, 2, LSHOWPARAM},
         ColumnDecl{"SNOCOL", "EntNo.", "NUMERICFS(6)", 0, nullptr, false, ColumnKind::Plain, 2},
         ColumnDecl{"ENTDTCOL", "Ent.Date", "DATEFSYY", 0, nullptr, false, ColumnKind::Plain, 1, LSHOWPARAM},
         ColumnDecl{"CHQNOCOL", "Cheque No.", "CHARACTERFS(10)", 0, nullptr, false, ColumnKind::Plain, 1},
         ColumnDecl{"CHQDTCOL", "Date", "DATEFSYY", 0, nullptr, false, ColumnKind::Plain, 1, PRINTDT},
         ColumnDecl{"BANKCOL", "Bank Name & Branch", "CHARACTERFS(22)", 0, nullptr, false, ColumnKind::Plain, 1, true,
                    ACCWISE ? "TOTAL" : nullptr},
         ColumnDecl{"ACNAMECOL", "Account Name", "CHARACTERFS(30)", 0, nullptr, false, ColumnKind::Plain, 1, !ACCWISE},
         ColumnDecl{"CHQAMTCOL", "Amount", "NUMERICFS(13,2)", 0, nullptr, true, ColumnKind::Plain, 2},
         ColumnDecl{"VHNOCOL", "Voucher No.", "CHARACTERFS(12)", 0, nullptr, false, ColumnKind::Plain, 1}},
        false,
        false,
        true,
    };
    return &decl_;
}

Value PDCPRINT::EXPOSE(rt::Args a) {
    MPDCSR = rt::string_or_empty(a[0]);
    if (!a[1].is_array()) {
        LSHOWPARAM = true;
        BANKNAME.clear();
        LGETDATERANGE = true;
        LWIN = true;
    } else {
        PDCARRAY = a[1].array_value();
        LSHOWPARAM = false;
        DATEFROM = Value::empty_date();
        DATEUPTO = a[2].is_date() ? a[2] : Value::empty_date();
        BANKNAME = rt::string_or_empty(a[3]);
        LGETDATERANGE = false;
        LPRINTDTL = false;
        LWIN = false;
    }
    return TBWINREPORT::EXPOSE({Value("Post Dated Cheques List"), Value(rt::Array{Value(0), Value(0)})});
}

std::vector<core::ParamRow> PDCPRINT::request_rows() {
    if (!LSHOWPARAM) return {};
    const Value logic = core::make_field_spec("LOGICFS");
    return {
        {.row = 2,
         .col = 2,
         .caption = Value("Consider Entry Date"),
         .caption_width = 15,
         .field = "CONSENTDT",
         .field_width = 1,
         .value = Value(CONSENTDT),
         .spec = logic,
         .kind = core::ParamKind::CheckBox},
        {.row = 3,
         .col = 2,
         .caption = Value("Account Wise"),
         .caption_width = 15,
         .field = "ACCWISE",
         .field_width = 1,
         .value = Value(ACCWISE),
         .spec = logic,
         .kind = core::ParamKind::CheckBox},
        {.row = 4,
         .col = 2,
         .caption = Value("Schedule Name : "),
         .caption_width = 15,
         .field = "MSCNAME",
         .field_width = 30,
         .value = Value(MSCNAME),
         .spec = core::make_field_spec("CHARACTER40"),
         .kind = core::ParamKind::Edit,
         .actual = accounts::account_lookup(accounts::AccountLookup::ScheduleName),
         .help = Value("Report Parameters, Schedule Name")},
        {.row = 5,
         .col = 2,
         .caption = Value("&Account List..."),
         .caption_width = 11,
         .field = "PBACLIST",
         .field_width = 11,
         .kind = core::ParamKind::PushButton,
         .help = Value("Report Parameters, Account List")},
        {.row = 6,
         .col = 2,
         .caption = Value("Print Detail"),
         .caption_width = 10,
         .field = "LPRINTDTL",
         .field_width = 1,
         .value = Value(LPRINTDTL),
         .spec = logic,
         .kind = core::ParamKind::CheckBox},
    };
}

namespace pdcprint_cpp {
Value pp_control(PDCPRINT& r, const rt::Symbol& field) {
    return rt::send(r, names::reports::TBWINREPORT::GETCONTROL(), {Value(field)});
}
void pp_enable(const Value& c, bool on) {
    if (c.is_object()) rt::send(c, on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}
}  // namespace pdcprint_cpp

Value PDCPRINT::POSTINIT(rt::Args a) {
    if (LSHOWPARAM) {
        const Value schedule = pp_control(*this, names::accounts_bank::PDCPRINT::MSCNAME());
        const Value cls =
            schedule.is_object() && rt::is_access(*schedule.object_value(), names::accounts::var::TBTABLESYM())
                ? rt::access(schedule, names::accounts::var::TBTABLESYM())
                : Value();
        if (cls.is_symbol() && rt::is_class(cls.symbol_value()) &&
            rt::is_method(*schedule.object_value(), names::reports::msg::CREATETABLE())) {
            rt::send(schedule, names::reports::msg::CREATETABLE(), {Value(), Value(), Value(true)});
            if (rt::is_assign(*schedule.object_value(), names::reports::var::RETURNVALUE()))
                rt::assign(schedule, names::reports::var::RETURNVALUE(), Value(MSCISNO));
        }
        const Value wise = pp_control(*this, names::accounts_bank::PDCPRINT::ACCWISE());
        if (wise.is_object() && rt::is_assign(*wise.object_value(), gui::msg::VALUE()))
            rt::assign(wise, gui::msg::VALUE(), Value(false));
        pp_enable(schedule, false);
        pp_enable(pp_control(*this, names::accounts_bank::PDCPRINT::PBACLIST()), false);
    }
    return TBWINREPORT::POSTINIT(a);
}

Value PDCPRINT::BUTTONCLICK(rt::Args a) {
    if (LSHOWPARAM) {
        const bool on = rt::is_true(rt::send(*this, names::reports::TBWINREPORT::GETPARAMVALUE(),
                                             {Value(names::accounts_bank::PDCPRINT::ACCWISE())}));
        pp_enable(pp_control(*this, names::accounts_bank::PDCPRINT::MSCNAME()), on);
        pp_enable(pp_control(*this, names::accounts_bank::PDCPRINT::PBACLIST()), on);
    }
    return TBWINREPORT::BUTTONCLICK(a);
}

Value PDCPRINT::TBSLEVALID_MSCNAME(rt::Args) {
    const Value schedule = pp_control(*this, names::accounts_bank::PDCPRINT::MSCNAME());
    if (schedule.is_object() && rt::is_access(*schedule.object_value(), names::reports::var::RETURNVALUE()))
        MSCISNO = static_cast<int64_t>(tables::num(rt::access(schedule, names::reports::var::RETURNVALUE())));
    return Value(true);
}

Value PDCPRINT::PBACLIST(rt::Args) {
    // The account picker by schedule; without it the earlier lists stay.
    if (!rt::is_function(names::accounts::fn::SCSUBSCARRAY())) return Value(true);
    Value texts{rt::Array()}, flags{rt::Array()};
    const Value window = rt::access(*this, names::reports::TBWINREPORT::PARAMWINDOW());
    Value width(0);
    if (window.is_object() && rt::is_access(*window.object_value(), gui::msg::SIZE())) {
        const Value size = rt::access(window, gui::msg::SIZE());
        if (size.is_object()) width = rt::access(size, names::core::msg::WIDTH());
    }
    const Value all(rt::make_block([](rt::Args) { return Value(true); }));
    const Value ok =
        rt::call_function(names::accounts::fn::SCSUBSCARRAY(),
                          {texts, flags, Value(MSCISNO), Value(REPACSC), all, Value(), Value(true),
                           Value("Select Accounts"), gui::make_point({static_cast<int>(tables::num(width)), 0}),
                           Value(), Value(), window, Value(true), Value(true)});
    if (rt::is_true(ok)) {
        ACARRAY = texts.array_value();
        ACFLGARRAY = flags.array_value();
        REPACSC = MSCISNO;
    }
    return Value(true);
}

void PDCPRINT::take_request(const reports::Request& q) {
    if (!LSHOWPARAM) return;
    CONSENTDT = q.flag(names::accounts_bank::PDCPRINT::CONSENTDT());
    LPRINTDTL = q.flag(names::accounts_bank::PDCPRINT::LPRINTDTL());
}

Value PDCPRINT::UPDATEPARAM(rt::Args a) {
    if (LSHOWPARAM) {
        ACCWISE = rt::is_true(rt::send(*this, names::reports::TBWINREPORT::GETPARAMVALUE(),
                                       {Value(names::accounts_bank::PDCPRINT::ACCWISE())}));
        if (ACCWISE) {
            bool any = false;
            for (const Value& r : ACFLGARRAY) any = any || (r.is_array() && rt::is_true(r.array_value().get(2)));
            if (!any) {
                util::ui().error_box(GOMAINWINDOW, "Select Account Name From Account List");
                return Value(false);
            }
            const Value schedule = pp_control(*this, names::accounts_bank::PDCPRINT::MSCNAME());
            if (schedule.is_object()) {
                MSCNAME = rt::string_or_empty(rt::send(*this, names::reports::TBWINREPORT::GETPARAMVALUE(),
                                                       {Value(names::accounts_bank::PDCPRINT::MSCNAME())}));
                if (rt::is_access(*schedule.object_value(), names::reports::var::RETURNVALUE()))
                    MSCISNO =
                        static_cast<int64_t>(tables::num(rt::access(schedule, names::reports::var::RETURNVALUE())));
            }
        }
    }
    // The list's window closes after its run; the slip's stays for another print.
    LKEEPPARAMWINDOW = !LSHOWPARAM;
    TBWINREPORT::UPDATEPARAM(a);
    return Value(LSHOWPARAM);
}

Value PDCPRINT::DEFINECOLUMNS(rt::Args a) {
    PRINTDT = pp_day(DATEFROM) != pp_day(DATEUPTO);
    const Value r = TBWINREPORT::DEFINECOLUMNS(a);
    for (auto [field, name] : std::initializer_list<std::pair<Value*, const char*>>{{&SRNOCOL, "SRNOCOL"},
                                                                                    {&SNOCOL, "SNOCOL"},
                                                                                    {&ENTDTCOL, "ENTDTCOL"},
                                                                                    {&CHQNOCOL, "CHQNOCOL"},
                                                                                    {&CHQDTCOL, "CHQDTCOL"},
                                                                                    {&BANKCOL, "BANKCOL"},
                                                                                    {&ACNAMECOL, "ACNAMECOL"},
                                                                                    {&CHQAMTCOL, "CHQAMTCOL"},
                                                                                    {&VHNOCOL, "VHNOCOL"}})
        *field = GETCOLUMN(Value(rt::Symbol(name)));
    return r;
}

bool PDCPRINT::belongs(DBFSERVER& h) const { return rt::alltrim(pp_txt(h, "PDCSR")) == rt::alltrim(MPDCSR); }

bool PDCPRINT::in_period(DBFSERVER& h) const {
    if (pp_day(DATEUPTO) == 0) return true;
    const int32_t d = pp_day(h.get(CONSENTDT ? names::tables_accounts::PDCHDR::field::PDCDATE()
                                             : names::tables_accounts::PDCHDR::field::PDCCHQDT()));
    return d >= pp_day(DATEFROM) && d <= pp_day(DATEUPTO);
}

void PDCPRINT::first_heading() {
    if (!FIRSTTIME) return;
    rt::send(*this, names::reports::TBWINREPORT::PRINTHEADING());
    FIRSTTIME = false;
}

void PDCPRINT::print_cheque(reports::Rows& rows, DBFSERVER& h, bool seek_party) {
    std::string name;
    if (DBFSERVER* a = pp_table(ACCOUNT)) {
        if (seek_party) a->seek(h.get(names::tables_accounts::PDCHDR::field::PDCACISNO()), false);
        if (!a->eof()) name = pp_txt(*a, "ACNAME");
    }
    const Value n(static_cast<double>(serial_));
    rows.add({n, LSHOWPARAM ? h.get(names::tables_accounts::PDCHDR::field::PDCSEQNO()) : n,
              h.get(names::tables_accounts::PDCHDR::field::PDCDATE()),
              h.get(names::tables_accounts::PDCHDR::field::PDCCHQNO()),
              h.get(names::tables_accounts::PDCHDR::field::PDCCHQDT()),
              h.get(names::tables_accounts::PDCHDR::field::PDCBANK()), Value(name),
              h.get(names::tables_accounts::PDCHDR::field::PDCAMTRECD()),
              Value(pp_txt(h, "PDCGLVTSR") + "-" + rt::padl(pp_txt(h, "PDCGLVHNO"), 6, '0'))});
    ++serial_;
    if (LSHOWPARAM) print_bills(rows, h);
}

void PDCPRINT::print_bills(reports::Rows& rows, DBFSERVER& h) {
    if (!bills_ || !bills_->used()) return;
    const long entry = static_cast<long>(pp_num(h, "PDCSEQNO"));
    const std::string sr = pp_txt(h, "PDCSR");
    if (!bills_->seek(Value(sr + rt::padl(std::to_string(entry), 6, '0')), true) || !LPRINTDTL) return;
    rows.text(rt::padr("Bill No.", 9) + rt::padr("Bill Dt.", 10) + rt::padl("Amount", 10) + rt::padl("Due Amt.", 10) +
              rt::padl("Amt.Rcd", 10) + rt::padl("Rebate", 7) + rt::padl("Interest", 8));
    double sums[5] = {0, 0, 0, 0, 0};
    const char* fields[5] = {"PD2BILLAMT", "PD2DUEAMT", "PD2AMTRECD", "PD2REBATE", "PD2INTR"};
    const int widths[5] = {10, 10, 10, 7, 8};
    for (; !bills_->eof() && rt::alltrim(pp_txt(*bills_, "PD2SR")) == rt::alltrim(sr) &&
           static_cast<long>(pp_num(*bills_, "PD2SEQNO")) == entry;
         bills_->skip(1)) {
        std::string line =
            rt::padr(pp_txt(*bills_, "PD2BILLSR") +
                         rt::padl(tables::number_text(bills_->get(names::tables_accounts::PDCDTL::field::PD2BILLNO())),
                                  6, '0'),
                     9) +
            rt::padr(pp_date(bills_->get(names::tables_accounts::PDCDTL::field::PD2BILLDT())), 10);
        for (int i = 0; i < 5; ++i) {
            const double v = pp_num(*bills_, fields[i]);
            sums[i] += v;
            line += pp_amount(v, widths[i]);
        }
        rows.text(line);
    }
    rt::send(*this, names::reports::TBWINREPORT::QOUTHZLINE());
    std::string total = rt::padr("Total", 9) + std::string(10, ' ');
    for (int i = 0; i < 5; ++i) total += pp_amount(sums[i], widths[i]);
    rows.text(total);
    rt::send(*this, names::reports::TBWINREPORT::QOUTHZLINE());
}

void PDCPRINT::close_level(reports::Rows& rows, int level) {
    if (!COLTOTALAREZERO(Value(level)))
        rows.totals(level);
    else
        rt::send(*this, names::reports::TBWINREPORT::PRINTTOTALS(), {Value(level), Value(false)});
}

Value PDCPRINT::START(rt::Args) {
    serial_ = 1;
    OPDCHDR = Value(pp_open("PDCHDR", "PDC_CHDT"));
    ACCOUNT = Value(pp_open("ACCOUNT", "AC_SR"));
    LPRINTLINE = false;
    DBFSERVER* h = pp_table(OPDCHDR);
    if (h && h->used()) {
        if (pp_day(DATEFROM) == 0)
            h->go_top();
        else
            h->seek(Value(rt::dtos(pp_day(DATEFROM))), true);
    }
    const std::string title =
        BANKNAME.empty() ? "List of Post Dated Cheques" : "Cheque Deposit Slip of " + rt::alltrim(BANKNAME);
    if (!LSHOWPARAM)
        REPONAME = title + (PRINTDT ? "" : " For " + pp_date(DATEFROM));
    else
        REPONAME = title + " For " + pp_date(DATEFROM) + " Upto " + pp_date(DATEUPTO);
    FIRSTTIME = true;
    reports::Rows rows(*this);
    if (h && h->used()) produce(rows);
    for (Value* v : {&OPDCHDR, &ACCOUNT})
        if (DBFSERVER* t = pp_table(*v)) t->CLOSE();
    rt::send(*this, names::reports::TBWINREPORT::PRINTOFF());
    return Value(true);
}

void PDCPRINT::produce(reports::Rows& rows) {
    DBFSERVER& h = *pp_table(OPDCHDR);
    auto bills = pp_open("PDCDTL", "PD2_NO");
    bills_ = bills.get();
    if (!LSHOWPARAM) {
        const int32_t upto = pp_day(DATEUPTO);
        for (; !h.eof() && (upto == 0 || pp_day(h.get(names::tables_accounts::PDCHDR::field::PDCCHQDT())) <= upto) &&
               rows.going();
             h.skip(1)) {
            if (!belongs(h)) continue;
            const long entry = static_cast<long>(pp_num(h, "PDCSEQNO"));
            bool marked = false;
            for (const Value& r : PDCARRAY)
                marked = marked || (r.is_array() && static_cast<long>(tables::num(r.array_value().get(3))) == entry &&
                                    rt::is_true(r.array_value().get(2)));
            if (!marked) continue;
            first_heading();
            print_cheque(rows, h, true);
        }
        close_level(rows, 1);
    } else if (ACCWISE) {
        rt::send(*this, names::reports::TBWINREPORT::PRINTHEADING());
        FIRSTTIME = false;
        h.lib_setorder(Value("PDC_AC"));
        DBFSERVER* a = pp_table(ACCOUNT);
        for (const Value& r : ACFLGARRAY) {
            if (!r.is_array() || !rt::is_true(r.array_value().get(2)) || !rows.going()) continue;
            const Value code = r.array_value().get(1);
            if (!a || !a->seek(Value(rt::padr(rt::string_or_empty(code), 7)), false)) continue;
            const std::string acisno = pp_txt(*a, "ACISNO");
            bool first = true;
            for (h.seek(Value(acisno), false); !h.eof() && pp_txt(h, "PDCACISNO") == acisno; h.skip(1)) {
                if (!in_period(h) || !belongs(h)) continue;
                if (first) rows.heading("Account Name : " + rt::rtrim(pp_txt(*a, "ACNAME")));
                first = false;
                print_cheque(rows, h, false);
            }
            if (BANKCOL.is_object()) rt::assign(BANKCOL, names::trade::var::FOOTER(), Value("TOTAL"));
            close_level(rows, 1);
        }
        if (BANKCOL.is_object()) rt::assign(BANKCOL, names::trade::var::FOOTER(), Value("GRAND TOTAL"));
        close_level(rows, 2);
    } else {
        for (h.go_top(); !h.eof() && rows.going(); h.skip(1)) {
            if (!in_period(h) || !belongs(h)) continue;
            first_heading();
            print_cheque(rows, h, true);
        }
        close_level(rows, 1);
    }
    if (bills) bills->CLOSE();
    bills_ = nullptr;
}

const rt::Class& PDCPRINT::static_class() {
    using R = PDCPRINT;
    static const rt::Class& c = rt::ClassDef<R>("PDCPRINT", TBWINREPORT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
