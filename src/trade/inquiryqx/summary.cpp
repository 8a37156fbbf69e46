#include "trade/inquiryqx/summary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/order.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/product.names.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "trade/inquiryqx/dispqty.h"
#include "trade/inquiryqx/translines.h"
#include "util/context.h"

namespace summary_cpp {

using rt::Value;

Value arg(rt::Args a, size_t i) { return i < a.size() ? a[i] : Value(); }
DBFSERVER* table(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }
bool contains_any(const std::string& list, const char* letters) {
    return list.find_first_of(letters) != std::string::npos;
}
std::string dtos(const Value& d) { return d.is_date() ? rt::dtos(d.date_value()) : std::string(8, ' '); }
bool after(const Value& d, const Value& to) { return d.is_date() && to.is_date() && d.date_value() > to.date_value(); }

// Adds to a number passed by reference (or held in the slot).
void add_to(rt::Args a, size_t i, double amount) {
    if (i >= a.size()) return;
    rt::store(a, i, Value(tables::num(a[i]) + amount));
}

std::string name_of(core::TableOf<PRODUCT>* product, const Value& code) {
    if (product && product->seek(code, false)) return tables::field_text(*product, names::PRODUCT::Fld::PDNAME());
    return std::string();
}

// Makes the temporary tag of the walk in the default folder and selects it.
// The stock lines of one product on one side's invoices, by document key
// (letter, entry series, six-digit number), each document's lines in the
// order of its number tag (line number, then record): read through the
// product's own keys in ST_DT, so that a query of one product reads that
// product's lines and not every line of every invoice. The table keeps its
// order and record.
using DocumentLines = std::unordered_map<std::string, std::vector<std::pair<std::string, long>>>;

DocumentLines product_lines(core::TableOf<C_STOCK>& stock, const std::string& code_trim, const std::string& letter) {
    DocumentLines lines;
    const Value order = Value(stock.indexord());
    const long was = stock.recno();
    if (stock.SETORDER(names::C_STOCK::Tag::St_dt(), Value())) {  // the caller's stock lines: PERDTL declares it alike
        const std::string stored = rt::padr(code_trim, 12);
        stock.seek(Value(stored), true);
        while (!stock.eof()) {
            const std::string pd = rt::string_or_empty(stock.get(names::C_STOCK::Fld::PDCD()));
            if (rt::rtrim(pd) != code_trim) break;
            if (tables::field_text(stock, names::C_STOCK::Fld::STSR()) == letter)
                lines[letter + tables::field_text(stock, names::C_STOCK::Fld::STSEQSR()) +
                      tables::six_digits(stock.get(names::C_STOCK::Fld::STSEQNO()))]
                    .push_back({tables::field_text(stock, names::C_STOCK::Fld::STISEQNO()), stock.recno()});
            stock.skip(1);
        }
    }
    stock.SETORDER(order, Value());
    stock.go_to(was);
    for (auto& [key, list] : lines) std::sort(list.begin(), list.end());
    return lines;
}

// The document number as six digits (tables::six_digits), written straight
// for the whole numbers from 0 to 999,999 that fit the number's width (the
// default width when it has none), as every stored document number does;
// the general text form otherwise.
std::string six_digits(const Value& number) {
    if (number.is_number() && number.decimals() == 0) {
        const double n = number.number_value();
        if (n >= 0 && n < 1e6 && !std::signbit(n) && n == std::floor(n)) {
            long whole = static_cast<long>(n);
            const int digits = whole >= 100000  ? 6
                               : whole >= 10000 ? 5
                               : whole >= 1000  ? 4
                               : whole >= 100   ? 3
                               : whole >= 10    ? 2
                                                : 1;
            if (digits <= (number.width() == 0 ? rt::settings().digits : number.width())) {
                std::string text(6, '0');
                for (size_t i = 6; whole > 0; whole /= 10) text[--i] = static_cast<char>('0' + whole % 10);
                return text;
            }
        }
    }
    return tables::six_digits(number);
}

// The tags of the summary's own orders, each made for the run in an index
// file of its name (no table declares them).
struct SummaryTag {
    static Value PHSUP() { return Value("PHSUP"); }
    static Value SICU() { return Value("SICU"); }
    static Value LDSUP() { return Value("LDSUP"); }
    static Value PKCU() { return Value("PKCU"); }
};

void temporary_tag(DBFSERVER& t, const core::Order& tag, const std::string& key) {
    const std::string file = rt::settings().default_dir + rt::string_or_empty(tag.value()) + ".CDX";
    t.CREATEORDER({tag.value(), Value(file), Value(key)});
    t.SETORDER(tag, Value(file));
}

}  // namespace summary_cpp

namespace trade {

using rt::Value;
using summary_cpp::arg;

}  // namespace trade

namespace summary_cpp {

// Where each product's summary row stands, and the documents each row
// lists, so that a line finds its row and its document at once: a summary
// of many products and lines costs as much a line whatever its size. The
// rows already in the list when the summary starts are taken in on first
// use; every later row and document comes through add_row.
class SummaryIndex {
public:
    // `indexed`: the rows and documents are held apart for a walk of many
    // lines; without, each is sought in the list itself (one line added by
    // a caller, which would pay for an index of the whole list each time,
    // unweighed against a stored text's run).
    explicit SummaryIndex(rt::Array rows, bool indexed = true) : rows_(std::move(rows)), indexed_(indexed) {}

    // The row of a product's code (the first one, as a search from the top
    // finds it); 0 when none.
    size_t row_of(const std::string& code) {
        if (!indexed_) {
            rt::StoredLoop loop;
            for (size_t i = 1; i <= rows_.size(); ++i, loop.step())
                if (rows_.get(i).is_array() && rt::string_or_empty(rows_.get(i).array_value().get(1)) == code) return i;
            return 0;
        }
        if (!built_) {
            for (size_t i = 1; i <= rows_.size(); ++i)
                if (rows_.get(i).is_array())
                    rows_of_.emplace(rt::string_or_empty(rows_.get(i).array_value().get(1)), i);
            built_ = true;
        }
        const auto it = rows_of_.find(code);
        return it == rows_of_.end() ? 0 : it->second;
    }
    void added_row(const std::string& code, size_t at) {
        if (indexed_) rows_of_.emplace(code, at);
    }
    // Whether the row's document list holds the document, and adds it to
    // the list when it does not.
    bool add_document(size_t row, rt::Array docs, const Value& doc, const Value& type, const Value& series,
                      const Value& number) {
        if (!indexed_) {
            const std::string key = doc_key(type, series, number);
            rt::StoredLoop loop;
            for (size_t d = 1; d <= docs.size(); ++d, loop.step()) {
                const rt::Array e = docs.get(d).array_value();
                if (doc_key(e.get(1), e.get(2), e.get(3)) == key) return true;
            }
            docs.add(doc);
            return false;
        }
        auto [it, fresh] = docs_of_.try_emplace(row);
        std::unordered_set<std::string>& seen = it->second;
        if (fresh)
            for (size_t d = 1; d <= docs.size(); ++d) {
                const rt::Array e = docs.get(d).array_value();
                seen.insert(doc_key(e.get(1), e.get(2), e.get(3)));
            }
        if (!seen.insert(doc_key(type, series, number)).second) return true;
        docs.add(doc);
        return false;
    }
    rt::Array& rows() { return rows_; }

private:
    // Type and series by their text, the number by its value (0 and -0
    // alike), as the documents are compared.
    static std::string doc_key(const Value& type, const Value& series, const Value& number) {
        double n = tables::num(number);
        if (n == 0) n = 0;
        std::string k = rt::string_or_empty(type);
        k += '\x1f';
        k += rt::string_or_empty(series);
        k += '\x1f';
        char bits[sizeof n];
        std::memcpy(bits, &n, sizeof n);
        k.append(bits, sizeof bits);
        return k;
    }
    rt::Array rows_;
    bool indexed_ = true;
    bool built_ = false;
    std::unordered_map<std::string, size_t> rows_of_;
    std::unordered_map<size_t, std::unordered_set<std::string>> docs_of_;
};

// The summary row of one counted line; the totals gain its value.
void add_row(SummaryIndex& index, const Value& code, bool main, double q1, double q2, double value, const Value& type,
             const Value& series, const Value& number, const Value& date, const Value& name, double& main_total,
             double& return_total) {
    rt::Array& rows = index.rows();
    const Value doc(rt::Array{type, series, number, date});
    const size_t base = main ? 2 : 5;
    (main ? main_total : return_total) += value;
    const std::string code_text = rt::string_or_empty(code);
    if (const size_t i = index.row_of(code_text)) {
        rt::Array row = rows.get(i).array_value();
        trade::NCONV_STRIP_TABU(code, q1, q2, Value());
        row.at(base) = Value(tables::num(row.get(base)) + q1);
        row.at(base + 1) = Value(tables::num(row.get(base + 1)) + q2);
        row.at(base + 2) = Value(tables::num(row.get(base + 2)) + value);
        if (!row.get(8).is_array()) row.at(8) = Value(rt::Array());
        index.add_document(i, row.get(8).array_value(), doc, type, series, number);
        return;
    }
    rt::Array row{code, Value(0), Value(0), Value(0), Value(0), Value(0), Value(0), Value(rt::Array{doc}), name};
    row.at(base) = Value(q1);
    row.at(base + 1) = Value(q2);
    row.at(base + 2) = Value(value);
    rows.add(Value(row));
    index.added_row(code_text, rows.size());
}

}  // namespace summary_cpp

namespace trade {

Value ADDDISPARRAY(rt::Args a) {
    if (!arg(a, 0).is_array()) return Value(true);
    double main_total = tables::num(arg(a, 11)), return_total = tables::num(arg(a, 12));
    summary_cpp::SummaryIndex index(arg(a, 0).array_value(), false);
    summary_cpp::add_row(index, arg(a, 1), arg(a, 2).is_logical() && arg(a, 2).logical_value(), tables::num(arg(a, 3)),
                         tables::num(arg(a, 4)), tables::num(arg(a, 5)), arg(a, 6), arg(a, 7), arg(a, 8), arg(a, 9),
                         arg(a, 10), main_total, return_total);
    if (a.size() > 11) rt::store(a, 11, Value(main_total));
    if (a.size() > 12) rt::store(a, 12, Value(return_total));
    return Value(true);
}

Value GETSUPCUSTPDDTLS(rt::Args a) {
    using summary_cpp::table;
    const bool sup = arg(a, 0).is_logical() && arg(a, 0).logical_value();
    const Value rows = arg(a, 1);
    const std::string party = rt::string_or_empty(arg(a, 2));
    const bool summary = !arg(a, 5).is_logical() || arg(a, 5).logical_value();
    const Value types = arg(a, 6);
    const Value ret_types = arg(a, 7);
    Value from = arg(a, 8), to = arg(a, 9);
    if (!from.is_date()) from = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::IDATE(), Value());
    if (!to.is_date()) to = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LDATE(), Value());
    const bool bills = arg(a, 10).is_logical() && arg(a, 10).logical_value();
    const Value bill_list = arg(a, 11);
    const std::string code = rt::string_or_empty(arg(a, 14));
    const std::string batch = rt::alltrim(code).empty() ? std::string() : rt::string_or_empty(arg(a, 15));
    const Value stock_v = arg(a, 16), product_v = arg(a, 17), header_v = arg(a, 18), challan_v = arg(a, 19),
                ret_header_v = arg(a, 20), ret_line_v = arg(a, 21), server = arg(a, 22);
    core::TableOf<C_STOCK>* stock = table(stock_v);
    DBFSERVER *product = table(product_v), *header = table(header_v), *challan = table(challan_v),
              *ret_header = table(ret_header_v), *ret_line = table(ret_line_v);
    const bool typed = types.is_string();
    const std::string type_list = rt::string_or_empty(types);
    const bool all_parties = party.empty();
    // The party of a row, read through its own table's name for it.
    auto belongs = [&](DBFSERVER& t, const rt::Symbol& party_code) {
        return all_parties || rt::string_or_empty(rt::access(t, party_code)) == party;
    };
    const std::string code_trim = rt::alltrim(code), batch_trim = rt::alltrim(batch);
    double main_total = 0, return_total = 0;
    std::optional<summary_cpp::SummaryIndex> index;
    if (summary && rows.is_array()) index.emplace(rows.array_value());
    // The totals are handed back however the walk ends.
    struct GiveBack {
        rt::Args a;
        double &main, &ret;
        ~GiveBack() {
            if (main != 0) summary_cpp::add_to(a, 3, main);
            if (ret != 0) summary_cpp::add_to(a, 4, ret);
        }
    } give_back{a, main_total, return_total};

    // Hands one counted line on: to the summary rows or to the grid.
    auto count = [&](const char* kind, const Value& line_table, const Value& pd, bool main, const Value& q1,
                     const Value& q2, double value, const Value& doc_type, const Value& series, const Value& number,
                     const Value& date) {
        const std::string name = summary_cpp::name_of(product, pd);
        if (index) {
            summary_cpp::add_row(*index, pd, main, tables::num(q1), tables::num(q2), value, doc_type, series, number,
                                 date, Value(name), main_total, return_total);
        } else {
            FILLSTARRSERVER(
                {Value(sup), Value(kind), server, rows, line_table, Value(code), Value(name), Value(value)});
        }
    };

    // Invoices with their stock lines.
    if ((!typed || summary_cpp::contains_any(type_list, "PI")) && header && stock) {
        const core::Order tag = sup ? summary_cpp::SummaryTag::PHSUP() : summary_cpp::SummaryTag::SICU();
        const char* date_field = sup ? "PHDATE" : "SIDATE";
        const char* party_field = sup ? "SUPCD" : "CUCD";
        summary_cpp::temporary_tag(*header, tag,
                                   all_parties ? "DTOS(" + std::string(date_field) + ")"
                                               : std::string(party_field) + "+DTOS(" + date_field + ")");
        header->seek(Value((all_parties ? std::string() : party) + summary_cpp::dtos(from)), true);
        const std::string letter = sup ? "P" : "I";
        const bool by_product = !code_trim.empty() && code_trim.size() <= 12 && code_trim == rt::rtrim(code);
        const summary_cpp::DocumentLines of_product =
            by_product ? summary_cpp::product_lines(*stock, code_trim, letter) : summary_cpp::DocumentLines();
        // The header's date is read once: it ends the walk and goes into
        // the bill row and the document list.
        while (!header->eof() &&
               belongs(*header, sup ? names::C_PIHDR::Msg::PARTYCD() : names::C_INVHDR::Msg::PARTYCD())) {
            const Value date =
                rt::access(*header, sup ? names::C_PIHDR::Msg::INVDATE() : names::C_INVHDR::Msg::INVDATE());
            if (summary_cpp::after(date, to)) break;
            const Value ssr = rt::access(*header, sup ? names::C_PIHDR::Msg::INVSSR() : names::C_INVHDR::Msg::INVSSR()),
                        no = rt::access(*header,
                                        sup ? names::C_PIHDR::Msg::INVSEQNO() : names::C_INVHDR::Msg::INVSEQNO());
            if (bills && bill_list.is_array()) {
                const double amount = tables::num(header->get(names::INVOICEHDRSERVER::Fld::NETAMT())) +
                                      tables::num(header->get(names::INVOICEHDRSERVER::Fld::OTHADJ()));
                const bool cash = tables::field_text(*header, names::INVOICEHDRSERVER::Fld::PYMTMODE()) == "C";
                rt::Array list = bill_list.array_value();
                list.add(
                    Value(rt::Array{Value(letter), ssr, no, date, Value(cash ? amount : 0.0),
                                    Value(cash ? 0.0 : amount), header->get(names::INVOICEHDRSERVER::Fld::DUEDT())}));
                summary_cpp::add_to(a, cash ? 12 : 13, amount);
            }
            const std::string key = letter + rt::string_or_empty(ssr) + summary_cpp::six_digits(no);
            auto line = [&] {
                const Value pd = stock->get(names::C_STOCK::Fld::PDCD());
                // Trailing blanks of the stored code and batch do not count.
                if ((code.empty() || rt::rtrim(rt::string_or_empty(pd)) == code_trim) &&
                    (batch.empty() ||
                     rt::alltrim(rt::string_or_empty(stock->get(names::C_STOCK::Fld::BHNO()))) == batch_trim)) {
                    const double value = tables::num(rt::access(*stock, names::CHALLANDTLSERVER::Msg::CHARGEQTY())) *
                                         tables::num(stock->get(names::C_STOCK::Fld::RATE()));
                    count("ST", stock_v, pd, true, stock->get(names::C_STOCK::Fld::TOTQTY1()),
                          stock->get(names::C_STOCK::Fld::TOTQTY2()), value, Value(letter), ssr, no, date);
                }
            };
            if (by_product) {
                const auto found = of_product.find(key);
                if (found != of_product.end()) {
                    for (const auto& [item, recno] : found->second) {
                        stock->go_to(recno);
                        line();
                    }
                }
            } else {
                stock->seek(Value(key), false);
                while (!stock->eof() && tables::field_text(*stock, names::C_STOCK::Fld::STSR()) +
                                                tables::field_text(*stock, names::C_STOCK::Fld::STSEQSR()) +
                                                summary_cpp::six_digits(stock->get(names::C_STOCK::Fld::STSEQNO())) ==
                                            key) {
                    line();
                    stock->skip(1);
                }
            }
            header->skip(1);
        }
    }

    // Challan lines no invoice has billed yet.
    if ((!typed || summary_cpp::contains_any(type_list, "KH")) && challan) {
        const core::Order tag = sup ? summary_cpp::SummaryTag::LDSUP() : summary_cpp::SummaryTag::PKCU();
        const char* date_field = sup ? "LDDATE" : "PKDATE";
        const char* party_field = sup ? "SUPCD" : "CUCD";
        summary_cpp::temporary_tag(*challan, tag,
                                   all_parties ? "DTOS(" + std::string(date_field) + ")"
                                               : std::string(party_field) + "+DTOS(" + date_field + ")");
        challan->seek(Value((all_parties ? std::string() : party) + summary_cpp::dtos(from)), true);
        const std::string letter = sup ? "K" : "H";
        while (!challan->eof() && belongs(*challan, names::CHALLANDTLSERVER::Msg::PARTYCD()) &&
               !summary_cpp::after(rt::access(*challan, names::CHALLANDTLSERVER::Msg::CHLNDATE()), to)) {
            const Value pd = challan->get(names::CHALLANDTLSERVER::Fld::PDCD());
            if (rt::alltrim(rt::string_or_empty(rt::access(*challan, names::CHALLANDTLSERVER::Msg::INVSEQNO())))
                    .empty() &&
                (code.empty() || rt::string_or_empty(pd) == code) &&
                (batch.empty() || rt::string_or_empty(challan->get(names::CHALLANDTLSERVER::Fld::BHNO())) == batch)) {
                const double value = tables::num(rt::access(*challan, names::CHALLANDTLSERVER::Msg::CHARGEQTY())) *
                                     tables::num(challan->get(names::CHALLANDTLSERVER::Fld::RATE()));
                count("PK", challan_v, pd, true, challan->get(names::CHALLANDTLSERVER::Fld::TOTQTY1()),
                      challan->get(names::CHALLANDTLSERVER::Fld::TOTQTY2()), value, Value(letter),
                      rt::access(*challan, names::CHALLANDTLSERVER::Msg::CHLNSSR()),
                      rt::access(*challan, names::CHALLANDTLSERVER::Msg::CHLNSEQNO()),
                      rt::access(*challan, names::CHALLANDTLSERVER::Msg::CHLNDATE()));
            }
            challan->skip(1);
        }
    }

    // Returns.
    if (typed && !summary_cpp::contains_any(type_list, sup ? "tTmM" : "ionN")) return Value(true);
    if (!ret_header || !ret_line || !stock) return Value(true);
    const Value old_order(ret_header->indexord());
    ret_header->SETORDER(all_parties ? (sup ? names::C_CNHDR::Tag::CN_DT() : names::C_RETHDR::Tag::RET_DT())
                                     : (sup ? names::C_CNHDR::Tag::CN_ST() : names::C_RETHDR::Tag::RET_CU()),
                         Value());
    ret_header->seek(Value((all_parties ? std::string() : party) + summary_cpp::dtos(from)), true);
    // The supplier's and the customer's return headers answer the same names.
    const rt::Symbol &ret_date = sup ? names::C_CNHDR::Msg::RETDATE() : names::C_RETHDR::Msg::RETDATE(),
                     &ret_series = sup ? names::C_CNHDR::Msg::RETSERIES() : names::C_RETHDR::Msg::RETSERIES(),
                     &ret_ssr = sup ? names::C_CNHDR::Msg::RETSSR() : names::C_RETHDR::Msg::RETSSR(),
                     &ret_no = sup ? names::C_CNHDR::Msg::RETSEQNO() : names::C_RETHDR::Msg::RETSEQNO(),
                     &ret_party = sup ? names::C_CNHDR::Msg::PARTYCD() : names::C_RETHDR::Msg::PARTYCD();
    while (!ret_header->eof() && belongs(*ret_header, ret_party) &&
           !summary_cpp::after(rt::access(*ret_header, ret_date), to)) {
        const Value series = rt::access(*ret_header, ret_series), ssr = rt::access(*ret_header, ret_ssr),
                    no = rt::access(*ret_header, ret_no), date = rt::access(*ret_header, ret_date);
        const std::string key = rt::string_or_empty(series) + rt::string_or_empty(ssr) + tables::six_digits(no);
        ret_line->seek(Value(key), true);
        while (!ret_line->eof() && rt::string_or_empty(rt::access(*ret_line, names::C_CNDTL::Msg::RETSERIES())) +
                                           rt::string_or_empty(rt::access(*ret_line, names::C_CNDTL::Msg::RETSSR())) +
                                           tables::six_digits(rt::access(*ret_line, names::C_CNDTL::Msg::RETSEQNO())) ==
                                       key) {
            // A return line whose stock line is missing names no product: it is passed over.
            const bool found = stock->seek(
                Value(key + rt::string_or_empty(rt::access(*ret_line, names::C_CNDTL::Msg::RETISEQNO()))), false);
            const Value pd = stock->get(names::C_STOCK::Fld::PDCD());
            const std::string s = tables::field_text(*stock, names::C_STOCK::Fld::STISEQSR());
            bool counts = found && (code.empty() || rt::string_or_empty(pd) == code) &&
                          (batch.empty() || rt::string_or_empty(stock->get(names::C_STOCK::Fld::BHNO())) == batch_trim);
            if (counts && typed) {
                if (ret_types.is_string())
                    counts = s.size() == 1 && rt::string_or_empty(ret_types).find(s) != std::string::npos;
                else
                    counts = (s.size() == 1 && std::string("B/E/P/R/b/e").find(s) != std::string::npos && s != "/") ||
                             (s == "M" && summary_cpp::contains_any(type_list, sup ? "Mm" : "Nn"));
            }
            if (counts) {
                const double value = std::fabs(tables::num(ret_line->get(names::C_CNDTL::Fld::AMOUNT())));
                count("CD", ret_line_v, pd, s == "M", stock->get(names::C_STOCK::Fld::TOTQTY1()),
                      stock->get(names::C_STOCK::Fld::TOTQTY2()), value,
                      rt::access(*ret_line, names::C_CNDTL::Msg::RETSERIES()), ssr, no, date);
            }
            ret_line->skip(1);
        }
        ret_header->skip(1);
    }
    ret_header->SETORDER(old_order, Value());
    return Value(true);
}

}  // namespace trade
