#include "accounts/histupdate.h"

#include <cmath>
#include <map>
#include <vector>

#include "core/dbfserver.h"
#include "core/paramrows.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "tables/accounts/walks.h"
#include "tables/tablekit.h"
#include "util/context.h"

using rt::Value;
using tables::accounts::field_text;

namespace accounts {

namespace histupdate_cpp {

int32_t hu_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }
double hu_num(DBFSERVER& t, const char* f) { return tables::num(t.get(rt::Symbol(f))); }
std::string hu_text(DBFSERVER& t, const char* f) { return field_text(t, rt::Symbol(f)); }

// A table by class in the order given; null when the class or its file
// is missing (a company without that kind of document).
rt::Ref<DBFSERVER> open_hu_table(const char* cls, const char* order) {
    const rt::Symbol name(cls);
    if (!rt::is_class(name)) return {};
    const Value by = order ? Value(order) : Value();
    auto t = rt::ref_cast<DBFSERVER>(
        rt::create(name, {Value(), Value(), Value(), Value(), by, Value(), Value(), Value(false)}));
    if (!t || !core::file_exists(t->pcomp_file(t->DBFPATH() + rt::string_or_name(t->CNAME)))) return {};
    rt::send(*t, "OPEN"_sym, {by});
    if (!t->used()) return {};
    return t;
}

int32_t marker() { return hu_day(util::setting_of(GOSYSCONST, "HISTORYDT"_sym, Value::empty_date())); }

void set_marker(int32_t day) {
    if (!GOSYSCONST.is_object()) return;
    rt::assign(GOSYSCONST, "HISTORYDT"_sym, day ? Value::date(day) : Value::empty_date());
    SAVEKNCONST(false);
}

struct SaleLine {
    std::string customer, product, batch;
    double qty = 0;
};
struct NoteLine {
    std::string customer, product, batch, kind;
    double qty = 0;
};

std::string history_key(const std::string& customer, const std::string& product, const std::string& batch) {
    return rt::padr(customer, 7) + rt::padr(product, 12) + rt::padr(batch, static_cast<size_t>(tables::bhno_width()));
}

}  // namespace histupdate_cpp

using namespace histupdate_cpp;

long update_sales_history(int32_t from, int32_t upto) {
    const int32_t done_up_to = marker();
    from = std::max(from, done_up_to + 1);
    if (from > upto || from <= 0) return 0;
    auto history = open_hu_table("HISTORY", "HT_CUPD");
    auto stock = open_hu_table("STOCK", nullptr);
    if (!history || !stock) {
        for (auto* t : {&history, &stock})
            if (*t) (*t)->CLOSE();
        return 0;
    }
    // Each table read once: the period's lines gathered by day.
    struct Header {
        const char* letter;
        const char* cls;
        const char* order;
        const char* customer;
    };
    const Header kinds[] = {{"C", "CMHDR", "CM_NO", "CMSTOCKIST"},
                            {"S", "SIHDR", "SI_NO", "SISTOCKIST"},
                            {"A", "SI2HDR", "S2_NO", "SISTOCKIST"},
                            {"O", "TOHDR", "TO_NO", "SISTOCKIST"},
                            {"K", "PKHDR", "PH_NO", "PHSTOCKIST"}};
    std::map<std::string, rt::Ref<DBFSERVER>> headers;
    for (const Header& h : kinds) headers[h.letter] = open_hu_table(h.cls, h.order);
    std::map<int32_t, std::vector<SaleLine>> sales;
    for (stock->go_top(); !stock->eof(); stock->skip(1)) {
        const int32_t d = hu_day(stock->get("STDATE"_sym));
        if (d < from || d > upto) continue;
        const std::string letter = hu_text(*stock, "STSR");
        const Header* kind = nullptr;
        for (const Header& h : kinds)
            if (letter == h.letter) kind = &h;
        if (!kind) continue;
        std::string customer;
        if (DBFSERVER* header = headers[letter].get();
            header &&
            header->seek(Value(hu_text(*stock, "STSERIES") +
                               rt::padl(std::to_string(static_cast<int64_t>(hu_num(*stock, "STSEQNO"))), 6, '0')),
                         false))
            customer = rt::alltrim(hu_text(*header, kind->customer));
        if (customer.empty()) continue;
        const double free = hu_num(*stock, "STFREEQTY");
        sales[d].push_back({customer, rt::alltrim(hu_text(*stock, "STPDCODE")), rt::alltrim(hu_text(*stock, "STBHNO")),
                            hu_num(*stock, "STQTYIN") + std::trunc(free)});
    }
    std::map<int32_t, std::vector<NoteLine>> notes;
    if (auto lines = open_hu_table("CRDRDTL", nullptr)) {
        for (lines->go_top(); !lines->eof(); lines->skip(1)) {
            const int32_t d = hu_day(lines->get("CDDATE"_sym));
            const std::string kind = hu_text(*lines, "CDTYPE"), customer = rt::alltrim(hu_text(*lines, "CDSTOCKIST"));
            if (d < from || d > upto || hu_num(*lines, "CDSEQNO") <= 0 || customer.empty()) continue;
            if (kind != "R" && kind != "B" && kind != "E") continue;
            notes[d].push_back({customer, rt::alltrim(hu_text(*lines, "CDPDCODE")),
                                rt::alltrim(hu_text(*lines, "CDBHNO")), kind, hu_num(*lines, "CDQTY")});
        }
        lines->CLOSE();
    }
    for (auto& [letter, t] : headers)
        if (t) t->CLOSE();
    stock->CLOSE();

    long days = 0;
    const std::string date_format = rt::settings().date_format;
    for (int32_t d = from; d <= upto; ++d) {
        core::ui().status_text("Updating File for Date " + rt::dtoc(d, date_format) + " Please Wait...");
        // Sales first: keys met for the first time are appended together.
        struct Pending {
            std::string customer, product, batch;
            double qty;
        };
        std::vector<Pending> pending;
        auto pending_of = [&](const SaleLine& l) -> Pending* {
            for (Pending& p : pending)
                if (p.customer == l.customer && p.product == l.product && p.batch == l.batch) return &p;
            return nullptr;
        };
        for (const SaleLine& l : sales[d]) {
            if (Pending* p = pending_of(l)) {
                p->qty += l.qty;
            } else if (history->seek(Value(history_key(l.customer, l.product, l.batch)), false)) {
                if (history->RECLOCK(Value())) {
                    history->put("HTSALEQTY"_sym, Value(hu_num(*history, "HTSALEQTY") + l.qty));
                    history->COMMITANDUNLOCK();
                }
            } else {
                pending.push_back({l.customer, l.product, l.batch, l.qty});
            }
        }
        for (const Pending& p : pending) {
            if (!history->APPEND(Value())) continue;
            history->put("HTCUCODE"_sym, Value(p.customer));
            history->put("HTPDCODE"_sym, Value(p.product));
            history->put("HTBHNO"_sym, Value(p.batch));
            history->put("HTSALEQTY"_sym, Value(p.qty));
            for (rt::Symbol f : {"HTRTNQTY"_sym, "HTBKGQTY"_sym, "HTEXPQTY"_sym}) history->put(f, Value(0.0));
            history->COMMITANDUNLOCK();
        }
        // Returns, breakage and expiry of keys the history holds.
        for (const NoteLine& n : notes[d]) {
            if (!history->seek(Value(history_key(n.customer, n.product, n.batch)), false)) continue;
            const rt::Symbol field = n.kind == "R" ? "HTRTNQTY"_sym : n.kind == "B" ? "HTBKGQTY"_sym : "HTEXPQTY"_sym;
            if (history->RECLOCK(Value())) {
                history->put(field, Value(tables::num(history->get(field)) + n.qty));
                history->COMMITANDUNLOCK();
            }
        }
        set_marker(d);
        ++days;
    }
    history->CLOSE();
    core::ui().status_text("");
    return days;
}

}  // namespace accounts

Value HISTORYWIN::SHOW(const Value& owner) {
    LDIRECTFLAG = false;
    MDATEFROM = util::setting_of(GOGLOBALCONST, "STARTFY"_sym, Value::empty_date());
    const int32_t after_marker = accounts::histupdate_cpp::marker() + 1;
    if (MDATEFROM.is_date() && MDATEFROM.date_value() < after_marker) MDATEFROM = Value::date(after_marker);
    MDATEUPTO = util::setting_of(GOGLOBALCONST, "ENDFY"_sym, Value::empty_date());
    OPARAMWIN = Value(rt::create("PARAMETERWINDOW"_sym, {owner}));
    core::add_date_range_rows(OPARAMWIN, MDATEFROM, MDATEUPTO);
    rt::send(OPARAMWIN, "DRAWPARAM"_sym,
             {Value("Sales History Updation"), gui::make_point({0, 0}), Value(this), Value(), Value(""), Value(),
              Value(true)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

bool HISTORYWIN::PBOK(const Value& from, const Value& upto) {
    MDATEFROM = from, MDATEUPTO = upto;
    LDIRECTFLAG = true;
    return UPDATEPARAM(Value());
}

bool HISTORYWIN::UPDATEPARAM(const Value& window) {
    if (window.is_object()) {
        MDATEFROM = rt::send(window, "GETPARAMVALUE"_sym, {Value("MDATEFROM"_sym)});
        MDATEUPTO = rt::send(window, "GETPARAMVALUE"_sym, {Value("MDATEUPTO"_sym)});
    }
    accounts::update_sales_history(accounts::histupdate_cpp::hu_day(MDATEFROM),
                                   accounts::histupdate_cpp::hu_day(MDATEUPTO));
    if (!LDIRECTFLAG) core::ui().info_box(GOMAINWINDOW, "Information", "Updation Completed");
    return true;
}

const rt::Class& HISTORYWIN::static_class() {
    using H = HISTORYWIN;
    static const rt::Class& c = rt::ClassDef<H>("HISTORYWIN")
                                    .creatable()
                                    .ivar("OPARAMWIN", &H::OPARAMWIN)
                                    .ivar("MCOMPANY", &H::MCOMPANY)
                                    .ivar("OCOMPANY", &H::OCOMPANY)
                                    .ivar("MDATEFROM", &H::MDATEFROM)
                                    .ivar("MDATEUPTO", &H::MDATEUPTO)
                                    .ivar("LDIRECTFLAG", &H::LDIRECTFLAG)
                                    .ivar("MNODAYS", &H::MNODAYS)
                                    .method("SHOW", &H::SHOW)
                                    .method("PBOK", &H::PBOK)
                                    .method("UPDATEPARAM", &H::UPDATEPARAM)
                                    .build();
    return c;
}

Value HISTORYWINDOW(rt::Args a) {
    auto w = rt::ref_cast<HISTORYWIN>(rt::create("HISTORYWIN"_sym));
    if (rt::is_true(a[0])) {
        const Value from = a[1].is_date() ? a[1] : util::setting_of(GOGLOBALCONST, "STARTFY"_sym, Value());
        const Value upto = a[2].is_date() ? a[2] : util::setting_of(GOGLOBALCONST, "ENDFY"_sym, Value());
        w->PBOK(from, upto);
    } else {
        w->SHOW(GOMAINWINDOW);
    }
    return Value();
}
