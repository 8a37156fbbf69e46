#include "reports/mailreports.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "core/dbfserver.h"
#include "core/tabletools.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/kn-stock/stock.h"
#include "tables/tablekit.h"
#include "util/files.h"

using rt::Value;

namespace mailreports_cpp {

std::string field(DBFSERVER& t, rt::Symbol f) { return rt::alltrim(rt::string_or_empty(t.get(f))); }
double number(DBFSERVER& t, rt::Symbol f) {
    const Value v = t.get(f);
    return v.is_number() ? v.number_value() : 0.0;
}
int32_t day(const Value& v) { return v.is_date() ? v.date_value() : 0; }

std::string money(double v) { return rt::format_number(v, 0, 2); }
std::string qty(double v) { return rt::format_number(v, 0, 2); }
std::string dmy(int32_t d) {
    if (d == 0) return "";
    const rt::Ymd y = rt::day_to_ymd(d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", static_cast<int>(y.day), static_cast<int>(y.month),
                  static_cast<int>(y.year));
    return buf;
}

// A text field of the file: quoted when it holds a comma, quote or line break.
std::string cell(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

using Row = std::vector<std::string>;

// Writes the rows under a working name beside the target and renames it to
// the target once complete, so that a half-written file is never mailed.
bool write_csv(const std::string& file, const std::vector<Row>& rows) {
    if (rt::alltrim(file).empty()) return false;
    const std::string target = os::resolve(DEFAULTDIR(Value(rt::alltrim(file))));
    const std::string work = target + ".tmp";
    {
        std::ofstream out(work, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        for (const Row& r : rows) {
            for (size_t i = 0; i < r.size(); ++i) out << (i ? "," : "") << cell(r[i]);
            out << "\r\n";
        }
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            std::filesystem::remove(work, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(work, target, ec);
    if (ec) std::filesystem::remove(work, ec);
    return !ec;
}

// A table of the company opened shared and read-only; null when the
// company does not keep it (a report of such a company is empty).
rt::Ref<DBFSERVER> open(rt::Symbol cls) {
    rt::Ref<DBFSERVER> t = tables::table_by_name(
        cls, {Value(), Value(true), Value(true), Value(), Value(), Value(), Value(), Value(false)});
    if (!t) return t;
    const Value file = t->PCOMPFILE(Value(t->DBFPATH() + rt::string_or_name(t->CNAME)));
    if (!core::file_exists(rt::string_or_empty(file))) return nullptr;
    rt::send(*t, "OPEN"_sym, {Value(), Value(true), Value(true)});
    if (!t->used()) t = nullptr;
    return t;
}

// The representatives' group codes, kept as a list separated by commas,
// slashes, semicolons or blanks.
std::set<std::string> group_set(const Value& v) {
    std::set<std::string> out;
    std::string cur;
    for (char c : rt::string_or_empty(v) + " ") {
        if (c == ',' || c == '/' || c == ';' || c == ' ' || c == '\t') {
            if (!cur.empty()) out.insert(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    return out;
}

struct Product {
    std::string name, group;
};

// The products of the given groups by code.
std::map<std::string, Product> products_of(const std::set<std::string>& groups) {
    std::map<std::string, Product> out;
    rt::Ref<DBFSERVER> p = open("PRODUCT"_sym);
    if (!p) return out;
    for (p->go_top(); !p->eof(); p->skip(1)) {
        const std::string g = field(*p, "PDGPCODE"_sym);
        if (groups.count(g)) out[field(*p, "PDCODE"_sym)] = {field(*p, "PDNAME"_sym), g};
    }
    p->CLOSE();
    return out;
}

// One stock ledger row of a listed product.
struct Movement {
    std::string product, letter, customer, series;
    long bill = 0;
    int32_t date = 0;
    double qty = 0, free = 0, value = 0;
};

bool is_sale(const std::string& letter) { return letter == "S" || letter == "A" || letter == "C"; }

std::vector<Movement> movements(const std::map<std::string, Product>& products) {
    std::vector<Movement> out;
    rt::Ref<DBFSERVER> s = open("STOCK"_sym);
    if (!s) return out;
    for (s->go_top(); !s->eof(); s->skip(1)) {
        Movement m;
        m.product = field(*s, "STPDCODE"_sym);
        if (!products.count(m.product)) continue;
        m.letter = field(*s, "STSR"_sym);
        m.customer = field(*s, "STSTOCKIST"_sym);
        m.series = field(*s, "STSERIES"_sym);
        m.bill = static_cast<long>(number(*s, "STSEQNO"_sym));
        m.date = day(s->get("STDATE"_sym));
        const double in = number(*s, "STQTYIN"_sym), free = number(*s, "STFREEQTY"_sym);
        m.qty = kn_stock::charged_qty(in, free);
        m.free = kn_stock::physical_qty(in, free, number(*s, "STREPLQTY"_sym)) - m.qty;
        const double box = number(*s, "STBOXSIZE"_sym);
        m.value = m.qty * number(*s, "STRATE"_sym) / (box > 0 ? box : 1.0);
        out.push_back(std::move(m));
    }
    s->CLOSE();
    return out;
}

// The outstanding bills of the sales persons' bill list that `keep` takes,
// in date and bill order.
struct Bill {
    int32_t date = 0;
    std::string series, customer;
    long no = 0;
    double net = 0, received = 0;
    double balance() const { return net - received; }
};

template <class Keep>
std::vector<Bill> outstanding(Keep keep) {
    std::vector<Bill> out;
    rt::Ref<DBFSERVER> t = open("SPOSDTL"_sym);
    if (!t) return out;
    for (t->go_top(); !t->eof(); t->skip(1)) {
        Bill b;
        b.date = day(t->get("SPDATE"_sym));
        b.series = field(*t, "SPINVSR"_sym);
        b.customer = field(*t, "SPSTOCKIST"_sym);
        b.no = static_cast<long>(number(*t, "SPINVNO"_sym));
        b.net = number(*t, "SPNETAMT"_sym);
        b.received = number(*t, "SPCASHAMT"_sym);
        if (b.balance() > 0.005 && keep(*t, b)) out.push_back(b);
    }
    t->CLOSE();
    std::sort(out.begin(), out.end(), [](const Bill& x, const Bill& y) {
        return std::tie(x.date, x.series, x.no) < std::tie(y.date, y.series, y.no);
    });
    return out;
}

}  // namespace mailreports_cpp

using namespace mailreports_cpp;

Value RMDMOS::EXPOSE(rt::Args a) {
    LMAILFLAG = rt::is_true(a[0]);
    COPTFILENAME = rt::string_or_empty(a[1]);
    const int32_t from = day(a[2]), to = day(a[3]);
    const std::string rep = rt::alltrim(rt::string_or_empty(a[4]));
    const auto bills = outstanding([&](DBFSERVER& t, const Bill& b) {
        return field(t, "SPSPCODE"_sym) == rep && (from == 0 || b.date >= from) && (to == 0 || b.date <= to);
    });
    std::vector<Row> rows{{"Customer", "Series", "Bill No", "Bill Date", "Net Amount", "Received", "Balance"}};
    double net = 0, received = 0;
    for (const Bill& b : bills) {
        rows.push_back({b.customer, b.series, std::to_string(b.no), dmy(b.date), money(b.net), money(b.received),
                        money(b.balance())});
        net += b.net;
        received += b.received;
    }
    rows.push_back({"Total", "", "", "", money(net), money(received), money(net - received)});
    return Value(write_csv(COPTFILENAME, rows));
}

Value CUAGREP::EXPOSE(rt::Args a) {
    const std::string customer = rt::alltrim(rt::string_or_empty(a[1]));
    const int32_t to = day(a[3]);
    LMAILFLAG = rt::is_true(a[4]);
    COPTFILENAME = rt::string_or_empty(a[5]);
    const int32_t from = day(a[6]);
    const auto bills = outstanding([&](DBFSERVER&, const Bill& b) {
        return b.customer == customer && (from == 0 || b.date >= from) && (to == 0 || b.date <= to);
    });
    std::vector<Row> rows{{"Series", "Bill No", "Bill Date", "Balance", "Days", "0-30", "31-60", "61-90", "Over 90"}};
    double slots[4] = {0, 0, 0, 0};
    for (const Bill& b : bills) {
        const int32_t days = to - b.date;
        const int slot = days <= 30 ? 0 : days <= 60 ? 1 : days <= 90 ? 2 : 3;
        Row r{b.series, std::to_string(b.no), dmy(b.date), money(b.balance()), std::to_string(days), "", "", "", ""};
        r[5 + slot] = money(b.balance());
        slots[slot] += b.balance();
        rows.push_back(std::move(r));
    }
    rows.push_back({"Total", "", "", money(slots[0] + slots[1] + slots[2] + slots[3]), "", money(slots[0]),
                    money(slots[1]), money(slots[2]), money(slots[3])});
    return Value(write_csv(COPTFILENAME, rows));
}

Value SALESTKST::EXPOSE(rt::Args a) {
    LMAILFLAG = rt::is_true(a[0]);
    COPTFILENAME = rt::string_or_empty(a[1]);
    const int32_t from = day(a[2]), to = day(a[3]);
    MMRCODE = a[4];
    const auto products = products_of(group_set(a[4]));
    struct Line {
        double opening = 0, receipts = 0, sales = 0, other = 0;
    };
    std::map<std::string, Line> lines;
    for (const auto& p : products) lines[p.first];
    const std::string in = kn_stock::receipt_series(), out = kn_stock::issue_series();
    for (const Movement& m : movements(products)) {
        if (to != 0 && m.date > to) continue;
        const bool receipt = tables::letter_in(m.letter, in);
        if (!receipt && !tables::letter_in(m.letter, out)) continue;
        const double q = m.qty + m.free;
        Line& l = lines[m.product];
        if (m.date < from)
            l.opening += receipt ? q : -q;
        else if (receipt)
            l.receipts += q;
        else if (is_sale(m.letter))
            l.sales += q;
        else
            l.other += q;
    }
    std::vector<Row> rows{{"Group", "Product", "Name", "Opening", "Receipts", "Sales", "Other Issues", "Closing"}};
    for (const auto& [code, l] : lines) {
        const Product& p = products.at(code);
        rows.push_back({p.group, code, p.name, qty(l.opening), qty(l.receipts), qty(l.sales), qty(l.other),
                        qty(l.opening + l.receipts - l.sales - l.other)});
    }
    return Value(write_csv(COPTFILENAME, rows));
}

Value PRODSALE::EXPOSE(rt::Args a) {
    const bool by_group = a[0].is_symbol() && a[0].symbol_value() == "GP"_sym;
    LMAILFLAG = rt::is_true(a[1]);
    const bool by_customer = a[2].is_symbol() && a[2].symbol_value() == "CUST"_sym;
    const bool bill_wise = rt::is_true(a[4]);
    COPTFILENAME = rt::string_or_empty(a[7]);
    const int32_t from = day(a[8]), to = day(a[9]);
    MMRCODE = a[10];
    const auto products = products_of(group_set(a[10]));
    struct Total {
        double qty = 0, free = 0, value = 0;
    };
    std::map<Row, Total> totals;
    for (const Movement& m : movements(products)) {
        if (!is_sale(m.letter) || m.date < from || (to != 0 && m.date > to)) continue;
        const Product& p = products.at(m.product);
        Row key;
        if (by_group)
            key.push_back(p.group);
        else
            key.insert(key.end(), {p.group, m.product, p.name});
        if (by_customer) key.push_back(m.customer);
        if (by_customer && bill_wise) key.insert(key.end(), {m.letter + m.series, std::to_string(m.bill), dmy(m.date)});
        Total& t = totals[key];
        t.qty += m.qty;
        t.free += m.free;
        t.value += m.value;
    }
    Row head = by_group ? Row{"Group"} : Row{"Group", "Product", "Name"};
    if (by_customer) head.push_back("Customer");
    if (by_customer && bill_wise) head.insert(head.end(), {"Series", "Bill No", "Bill Date"});
    head.insert(head.end(), {"Quantity", "Free", "Gross Value"});
    std::vector<Row> rows{head};
    for (const auto& [key, t] : totals) {
        Row r = key;
        r.insert(r.end(), {qty(t.qty), qty(t.free), money(t.value)});
        rows.push_back(std::move(r));
    }
    return Value(write_csv(COPTFILENAME, rows));
}

const rt::Class& RMDMOS::static_class() {
    static const rt::Class& c = rt::ClassDef<RMDMOS>("RMDMOS", TBWINREPORTKN::static_class())
                                    .creatable()
                                    .method("EXPOSE", &RMDMOS::EXPOSE)
                                    .build();
    return c;
}

const rt::Class& CUAGREP::static_class() {
    static const rt::Class& c = rt::ClassDef<CUAGREP>("CUAGREP", TBWINREPORTKN::static_class())
                                    .creatable()
                                    .method("EXPOSE", &CUAGREP::EXPOSE)
                                    .build();
    return c;
}

const rt::Class& SALESTKST::static_class() {
    static const rt::Class& c = rt::ClassDef<SALESTKST>("SALESTKST", TBWINREPORTKN::static_class())
                                    .creatable()
                                    .ivar("MMRCODE", &SALESTKST::MMRCODE)
                                    .method("EXPOSE", &SALESTKST::EXPOSE)
                                    .build();
    return c;
}

const rt::Class& PRODSALE::static_class() {
    static const rt::Class& c = rt::ClassDef<PRODSALE>("PRODSALE", TBWINREPORTKN::static_class())
                                    .creatable()
                                    .ivar("MMRCODE", &PRODSALE::MMRCODE)
                                    .method("EXPOSE", &PRODSALE::EXPOSE)
                                    .build();
    return c;
}
