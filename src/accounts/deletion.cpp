#include "accounts/deletion.h"

#include <set>
#include <utility>

#include "accounts/ledgerpost.h"
#include "accounts/repostperiod.h"
#include "accounts/serieslist.h"
#include "core/dbfserver.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/posting.h"
#include "tables/accounts/walks.h"
#include "tables/kit/settings.h"
#include "util/context.h"

using rt::Value;
using tables::accounts::field_text;

namespace accounts {

namespace deletion_cpp {

rt::Ref<DBFSERVER> open_deletion_table(const char* cls, const char* order) {
    return rt::ref_cast<DBFSERVER>(
        rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(order), Value(), Value(), Value(true)}));
}

// The vouchers {series, number, date} of the series dated from..to, in
// ledger order (series, date, number); each once.
struct Found {
    std::string series, number;
    int32_t day;
};
void vouchers_of_series(DBFSERVER& l, const std::string& series, int32_t from, int32_t to, std::vector<Found>& out) {
    std::set<std::string> seen;
    for (l.seek(Value(series + rt::dtos(from)), true);
         !l.eof() && field_text(l, "GLVTSERIES"_sym) == series && rt::date_or_zero(l.get("GLDATE"_sym)) <= to;
         l.skip(1)) {
        const std::string no = field_text(l, "GLVHNO"_sym);
        if (seen.insert(no).second) out.push_back({series, no, rt::date_or_zero(l.get("GLDATE"_sym))});
    }
}

}  // namespace deletion_cpp

using namespace deletion_cpp;

long delete_postings(const std::string& code, const Value& from_given, const Value& to_given) {
    const int32_t from = rt::date_or_zero(from_given), to = rt::date_or_zero(to_given);
    std::vector<Found> found;
    {
        auto ledger = open_deletion_table("GRLEDGER", "GL_DT");
        if (ledger->used()) {
            // Every series the code begins: the code with a blank, the
            // posting series or an invoice series as third character.
            DBFSERVER& l = *ledger;
            for (l.seek(Value(code), true);
                 !l.eof() && field_text(l, "GLVTSERIES"_sym).compare(0, code.size(), code) == 0;
                 l.seek(Value(field_text(l, "GLVTSERIES"_sym) + "9999999999"), true)) {
                const std::string series = field_text(l, "GLVTSERIES"_sym);
                vouchers_of_series(l, series, from, to, found);
                l.seek(Value(series), true);
            }
            ledger->CLOSE();
        }
    }
    if (found.empty()) {
        core::ui().info_box(GOMAINWINDOW, "Delete Posting", "No Posting Data Exist");
        return 0;
    }
    RunScope run;
    const long days = std::max<long>(1, to - from + 1);
    core::ui().run_progress(GOMAINWINDOW, "Deleting Posting . . .", false, [&](core::Progress& p) {
        long counter = 0;
        int32_t last_day = -1;
        for (const Found& f : found) {
            if (f.day != last_day) {
                last_day = f.day;
                p.update(++counter, days, "Deleting Posting of Date :" + rt::dtoc(f.day, rt::settings().date_format),
                         false);
            }
            run.session().remove(f.series, f.number);
        }
    });
    return static_cast<long>(found.size());
}

}  // namespace accounts

using namespace accounts;

// ---- DELETEPOSTING ---------------------------------------------------------------------------

Value DELETEPOSTING::SHOW() {
    const Value today = util::setting_of(GOGLOBALCONST, "CURRENTDATE"_sym, Value::date(rt::today()));
    MDATEFROM = MDATEUPTO = today;
    OPARAMWIN = Value(rt::create("PARAMETERWINDOW"_sym, {GOMAINWINDOW}));
    core::add_param_rows(OPARAMWIN, {{.row = 1,
                                      .col = 2,
                                      .caption = "Date From :",
                                      .caption_width = 8,
                                      .field = "MDATEFROM",
                                      .field_width = 10,
                                      .value = today},
                                     {.row = 1,
                                      .col = 23,
                                      .caption = "UpTo :",
                                      .caption_width = 5,
                                      .field = "MDATEUPTO",
                                      .field_width = 10,
                                      .value = today}});
    const rt::Array kinds{
        Value(rt::Array{Value("Sales Invoice"), Value("rS")}), Value(rt::Array{Value("Sales Return "), Value("rR")}),
        Value(rt::Array{Value("Receipt Entry"), Value("rC")}), Value(rt::Array{Value("Purchase Invoice"), Value("rP")}),
        Value(rt::Array{Value("Wholesale Invoice"), Value("rI")})};
    core::add_param_rows(OPARAMWIN, {{.row = 2,
                                      .col = 2,
                                      .caption = "Series :",
                                      .caption_width = 8,
                                      .field = "MSR",
                                      .field_width = 20,
                                      .value = Value(MSR),
                                      .kind = core::ParamKind::ComboBox,
                                      .extra = Value(kinds)}});
    rt::send(OPARAMWIN, "DRAWPARAM"_sym, {Value("Delete Posting"), Value(), Value(this)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

Value DELETEPOSTING::POSTINIT(const Value& window) {
    rt::send(window, "SETPARAMVALUE"_sym, {Value("MSR"_sym), Value("rS")});
    return Value();
}

bool DELETEPOSTING::UPDATEPARAM(const Value& window) {
    auto get = [&](const char* name) { return rt::send(window, "GETPARAMVALUE"_sym, {Value(rt::Symbol(name))}); };
    const Value from = get("MDATEFROM"), to = get("MDATEUPTO");
    if (rt::date_or_zero(to) < rt::date_or_zero(from)) {
        core::ui().error_box(GOMAINWINDOW, "Last date should be greater than From Date");
        return false;
    }
    MDATEFROM = from, MDATEUPTO = to;
    const Value sr = get("MSR");
    if (sr.is_string()) MSR = rt::alltrim(rt::string_or_empty(sr));
    return DELETEGRPOSTING();
}

bool DELETEPOSTING::DELETEGRPOSTING() {
    delete_postings(MSR, MDATEFROM, MDATEUPTO);
    return true;
}

const rt::Class& DELETEPOSTING::static_class() {
    using D = DELETEPOSTING;
    static const rt::Class& c = rt::ClassDef<D>("DELETEPOSTING")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- DELPOSTING ------------------------------------------------------------------------------

Value DELPOSTING::SHOW(const Value& owner) {
    OOWNER = owner;
    IDATE = util::setting_of(GOGLOBALCONST, "STARTFY"_sym, Value::empty_date());
    LDATE = util::setting_of(GOGLOBALCONST, "ENDFY"_sym, Value::empty_date());
    OPARAMWIN = Value(rt::create("PARAMETERWINDOW"_sym, {owner}));
    accounts::add_period_rows(OPARAMWIN, IDATE, LDATE);
    rt::send(OPARAMWIN, "DRAWPARAM"_sym,
             {Value("Delete " + tables::sys_text("WSALEPRMPT"_sym) + " Posting"), Value(), Value(this)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

bool DELPOSTING::UPDATEPARAM(const Value& window) {
    IDATE = rt::send(window, "GETPARAMVALUE"_sym, {Value("IDATE"_sym)});
    LDATE = rt::send(window, "GETPARAMVALUE"_sym, {Value("LDATE"_sym)});
    return run();
}

bool DELPOSTING::run() {
    if (tables::kn_flag("HISTORY"_sym) && !HISTLOCK(IDATE, Value(true))) return false;
    if (!tables::sys_flag("MULTISERIES"_sym)) {
        MSRARRAY.add(Value("C"));
        MSRRNGARRAY.add(Value(rt::Array{Value("C"), Value(true), Value(tables::sys_text("DEFLOCATION"_sym))}));
    }
    core::ui().status_text("Delete Wholesale Posting . Please Wait...");
    std::string prefix = rt::alltrim(tables::kn_text("PCOMP"_sym));
    if (prefix.empty()) prefix = "1";
    std::vector<Found> found;
    {
        auto ledger = open_deletion_table("GRLEDGER", "GL_DT");
        if (ledger->used())
            for (const Value& r : MSRRNGARRAY) {
                if (!r.is_array() || !rt::is_true(r.array_value().get(2))) continue;
                const std::string series =
                    rt::padr(prefix + "C" + rt::string_or_empty(r.array_value().get(1)), 3).substr(0, 3);
                vouchers_of_series(*ledger, series, rt::date_or_zero(IDATE), rt::date_or_zero(LDATE), found);
            }
        if (ledger->used()) ledger->CLOSE();
    }
    {
        RunScope scope;
        for (const Found& f : found) {
            if (!CHECKPAYSTATUS(Value(f.series), Value(f.number))) continue;
            // The date is pending before its voucher goes, so that a
            // deletion cut short leaves it offered for posting again.
            UPDATEPOSTTBL(Value::date(f.day));
            scope.session().remove(f.series, f.number);
        }
    }
    core::ui().status_text("");
    core::ui().info_box(OPARAMWIN, "Information", "Completed");
    core::ui().info_box(OPARAMWIN, "A L E R T", "Please Run POSTING INVOICES IN A/C \r\nFrom SALES Menu");
    return true;
}

bool DELPOSTING::UPDATEPOSTTBL(const Value& date) {
    auto due = open_deletion_table("POSTDUE", "PP_SR");
    if (!due->used()) return true;
    accounts::drop_unkeyed_rows(*due, "PP_SR", std::string(9, ' '), {"PPSR", "PPDATE"});
    rt::send(*due, "UPDATESTATUS"_sym, {date, Value("P")});
    due->CLOSE();
    tables::accounts::step_done("day marked");
    return true;
}

bool DELPOSTING::CHECKPAYSTATUS(const Value& series, const Value& number) {
    auto links = open_deletion_table("LINK", "LINKD_SR");
    if (!links->used()) return true;
    bool free = true;
    if (links->seek(Value(rt::string_or_empty(series) + rt::string_or_empty(number)), false)) {
        const std::string payer = field_text(*links, "LINKGLSR"_sym).substr(0, 2);
        free = !(payer.size() == 2 && std::string("Rc/DP/RC").find(payer) != std::string::npos);
    }
    links->CLOSE();
    return free;
}

bool DELPOSTING::PBSERIES(const Value& window) {
    accounts::pick_series(MSRARRAY, MSRRNGARRAY, window);
    return true;
}

const rt::Class& DELPOSTING::static_class() {
    using D = DELPOSTING;
    static const rt::Class& c = rt::ClassDef<D>("DELPOSTING")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
