/*
 * Collects one year's sales or purchase lines into a row array, and looks up a company year's
 * folder and dates. GETCUPDDTLS opens the tables, keeps them in a Pass together with the query and
 * the run's counter, and runs stock_pass, then note_pass. Both choose an index order and a key
 * scope, let walk step through it, drop the lines that fail their filters and send the rest
 * through add, which looks up product and party and calls KNFILLSTARRSERVER. SETCOMPANY stands
 * apart and opens its own table.
 */
#include "trade/inquiry/txnquery.h"

#include <algorithm>
#include <functional>
#include <string>

#include "admin/company.names.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.upper.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/stock.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/names.msg.h"
#include "trade/inquiry/rows.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/linekind.h"

using rt::Value;

namespace inquiry_txnquery_cpp {

constexpr int kDocNoWidth = 6;

using Table = rt::Ref<DBFSERVER>;

// Gives null when the table did not open, so callers test the handle before use. The order given
// here matters for product and party, which add seeks in by code; walk sets another one for stock
// and notes.
Table open_in(const rt::Symbol& cls, const core::Order& order, const std::string& folder) {
    Table t = core::open_table(cls, {.shared = true, .readonly = true, .order = order, .folder = folder});
    if (!t || !t->used()) return nullptr;
    t->SUSPENDNOTIFICATION({});
    return t;
}

std::string rtrimmed(DBFSERVER& t, const rt::Symbol& f) { return rt::rtrim(tables::field_as_text(t, f)); }
double number(DBFSERVER& t, const rt::Symbol& f) { return tables::num(t.get(f)); }

// The stored width of a field, for keys of codes shorter than their field.
int width_of(DBFSERVER& t, const rt::Symbol& f) {
    // field_pos counts from 1 and gives 0 for an unknown field, hence the - 1 below. A width of 0
    // makes key_part leave the value as it is.
    dbf::WorkArea* area = t.area();
    if (!area) return 0;
    const size_t pos = area->field_pos(f.name());
    return pos ? static_cast<int>(area->table().fields()[pos - 1].len) : 0;
}

// Blanks up to the field width make a key stand for a whole code: in a field of 6, "P1" becomes
// "P1" and four blanks, which is no longer the beginning of "P10". A value wider than its field
// keeps its full length.
std::string key_part(DBFSERVER& t, const rt::Symbol& f, const std::string& value) {
    return rt::padr(value, std::max(width_of(t, f), static_cast<int>(value.size())));
}

// A code or number field as digits padded with "0" on the left; empty when
// it holds none.
std::string doc_number(const Value& v) {
    // A number loses its decimals, and zero counts as none: 123 gives "000123", 0 gives an empty
    // string, which the passes take as no document.
    std::string n;
    if (v.is_number()) {
        const double x = v.number_value();
        if (x != 0) n = std::to_string(static_cast<long long>(x));
    } else {
        n = rt::alltrim(rt::string_or_text(v));
    }
    return n.empty() ? n : rt::padl(n, kDocNoWidth, '0');
}

// The empty letter is refused first because find would report it at position 0 of any set. A
// longer string passes when it occurs as a run in the set, which is why stock_pass checks the
// length itself.
bool has(const std::string& set, const std::string& letter) {
    return !letter.empty() && set.find(letter) != std::string::npos;
}

// Whether some letter of `letters` is in the query's series set.
bool offered(const std::string& letters, const std::string& series) { return INCHRSTR(Value(letters), Value(series)); }

// What both passes share during one run. q and run are references, so they must outlive the Pass.
// The table handles may be null: add does without product or party, while a pass needs its own
// table open.
struct Pass {
    const trade::TransactionQuery& q;
    trade::TransactionQueryRun& run;
    Table stock, product, party, notes;
    // Day numbers, with both ends part of the period.
    int32_t first = 0, last = 0;
    // False stands for purchases, since the passes run for these two query kinds alone.
    bool sales = false;

    // Walks an order from its top to its end, scoped to the keys that begin
    // with `scope` (none when empty).
    void walk(DBFSERVER& t, const core::Order& order, const std::string& scope, const std::function<void()>& body) {
        // The order is set before the bounds because they are keys of that order. One partial key
        // as both top and bottom keeps just the keys that begin with it, and NIL lifts bounds left
        // from before.
        t.SETORDER(order, Value());
        const Value bound = scope.empty() ? Value() : Value(scope);
        t.set_top_scope(bound);
        t.set_bottom_scope(bound);
        for (t.go_top(); !t.eof(); t.skip(1)) {
            // Counted before body filters, so the figure tells lines visited, not rows added. The
            // skip goes on from where body leaves t, so body must not move it.
            ++run.lines_read;
            body();
        }
    }
    // every_party_kind is the party kind for which the query names no party of this table, such as
    // "SUP" in a sales query, where the lines belong to customers. Codes are compared without
    // trailing blanks, so the field's filling does not matter.
    bool party_ok(DBFSERVER& t, const rt::Symbol& field, const char* every_party_kind) {
        return q.all_parties || q.party_kind == every_party_kind || rtrimmed(t, field) == rt::rtrim(q.party);
    }
    bool line_ok(DBFSERVER& t, const rt::Symbol& date, const rt::Symbol& pdcode, const rt::Symbol& bhno) {
        // A line without a date reads as 0 and falls before the period.
        const int32_t d = rt::date_or_zero(t.get(date));
        if (d < first || d > last) return false;
        return common_ok(t, pdcode, bhno);
    }
    // Needed even in a scoped walk, since a party's scope in note_pass says nothing of the
    // product, and no scope covers the batch. The batch is dropped when no product is asked for.
    bool common_ok(DBFSERVER& t, const rt::Symbol& pdcode, const rt::Symbol& bhno) {
        const std::string product = rt::alltrim(q.product);
        if (!product.empty() && rt::alltrim(tables::field_as_text(t, pdcode)) != product) return false;
        const std::string batch = product.empty() ? std::string() : rt::alltrim(q.batch);
        return batch.empty() || rt::alltrim(tables::field_as_text(t, bhno)) == batch;
    }
    // The product scope of an order on product code + date.
    std::string product_scope(DBFSERVER& t, const rt::Symbol& pdcode) {
        // An empty scope makes walk read the whole order.
        return rt::alltrim(q.product).empty() ? std::string() : key_part(t, pdcode, q.product);
    }
    // Turns the current line into one row. The line itself is not moved, but product and party
    // are, so their positions mean nothing between calls.
    void add(const char* kind, DBFSERVER& line, const rt::Symbol& pdcode, double box, const rt::Symbol& party_field,
             double amount, const std::string& reference) {
        std::string code, name, pack;
        if (product) {
            // The code handed on is read back from the product table after this seek, not from the
            // line.
            product->seek(Value(key_part(*product, names::PRODUCT::Fld::PDCODE(), tables::field_as_text(line, pdcode))),
                          false);
            code = tables::field_as_text(*product, names::PRODUCT::Fld::PDCODE());
            name = tables::field_as_text(*product, names::PRODUCT::Fld::PDNAME());
            // A box size below 1 is raised to 1 for the pack text.
            pack = rt::string_or_text(rt::send(Value(product), names::PRODUCT::Msg::GETPACKSIZE(),
                                               {Value(), Value(std::max(box, 1.0)), Value()}));
        }
        const std::string party_code = tables::field_as_text(line, party_field);
        std::string party_name;
        if (party) {
            party->seek(Value(party_code), false);
            // Customers and suppliers keep the name in different fields, so the table is taken as
            // the class the query kind opened.
            if (sales) {
                core::TableOf<CUSTOMER>& customers = *party;
                party_name = tables::field_as_text(customers, names::CUSTOMER::Fld::CUNAME());
            } else {
                core::TableOf<SUPPLIER>& suppliers = *party;
                party_name = tables::field_as_text(suppliers, names::SUPPLIER::Fld::SUNAME());
            }
        }
        // The NIL in third place is the texts array, so q.rows must be given: without it the
        // builder would put its text in a new array that nothing here keeps.
        trade::KNFILLSTARRSERVER({Value(kind), q.rows, Value(), Value(&line), Value(code), Value(name), Value(pack),
                                Value(amount), Value(reference), Value(stock), Value(party_code), Value(party_name)});
    }

    // Adds the ledger lines. The series test uses the fixed letters in kinds, not q.series.
    void stock_pass() {
        DBFSERVER& t = *stock;
        const char* one_party_kind = sales ? "SUP" : "CUST";  // the kind that lists every party
        // With one party to list, the party order is the narrower walk; otherwise the product
        // order is used, and without a product it is read from end to end.
        const bool by_party = q.party_kind != one_party_kind && !q.all_parties;
        const std::string kinds = sales ? "SCAOKL" : "PpIB";
        std::string scope;
        core::Order order = names::STOCK::Tag::St_dt();
        if (by_party) {
            order = names::STOCK::Tag::St_St();
            // The party part is filled to its width before the product is joined on, because the
            // index key holds both at fixed places.
            scope = key_part(t, names::STOCK::Fld::STSTOCKIST(), q.party);
            if (!rt::alltrim(q.product).empty()) scope += key_part(t, names::STOCK::Fld::STPDCODE(), q.product);
        } else {
            scope = product_scope(t, names::STOCK::Fld::STPDCODE());
        }
        // The charged quantity comes from a method of STOCK, so without this cast the purchase
        // amount stays 0.
        auto* ledger = dynamic_cast<STOCK*>(stock.get());
        walk(t, order, scope, [&] {
            if (!party_ok(t, names::STOCK::Fld::STSTOCKIST(), one_party_kind)) return;
            const int32_t d = rt::date_or_zero(t.get(names::STOCK::Fld::STDATE()));
            if (d < first || d > last) return;
            const std::string sr = tables::field_as_text(t, names::STOCK::Fld::STSR());
            // The length is tested because has would also accept a run of letters such as "CA".
            if (sr.size() != 1 || !has(kinds, sr)) return;
            if (!common_ok(t, names::STOCK::Fld::STPDCODE(), names::STOCK::Fld::STBHNO())) return;
            const double box = number(t, names::STOCK::Fld::STBOXSIZE());
            double amount = 0;
            std::string ref;
            // Sales leave the amount at 0 and give a reference just for K lines with a number:
            // series "A" and number 12 make "KA000012".
            if (sales) {
                const std::string challan = doc_number(t.get(names::STOCK::Fld::STCHSEQNO()));
                if (sr == "K" && !challan.empty())
                    ref = "K" + tables::field_as_text(t, names::STOCK::Fld::STCHSERIES()) + challan;
            } else if (ledger) {
                // The rate counts per box: 25 units at 40 with 10 to a box give 25 * 40 / 10 =
                // 100. The lower limit of 1 keeps a box size of 0 from dividing by zero.
                amount =
                    tables::num(ledger->STCHARGEDQTY()) * number(t, names::STOCK::Fld::STRATE()) / std::max(box, 1.0);
            }
            add("ST", t, names::STOCK::Fld::STPDCODE(), box, names::STOCK::Fld::STSTOCKIST(), amount, ref);
        });
    }

    // Adds the note lines, from CRDRDTL for sales and CR2DTL for purchases. The field names of the
    // first serve for both tables.
    void note_pass() {
        DBFSERVER& t = *notes;
        const std::string returns = sales ? settings::SRETSERIES() : settings::PRETSERIES();
        const std::string repl = sales ? settings::REPLISUSERIES() : settings::REPLRECDSERIES();
        const char* one_party_kind = sales ? "SUP" : "CUST";
        const char* return_type = sales ? "R" : "N";
        const char* repl_type = sales ? "M" : "T";
        const bool by_product = q.party_kind == one_party_kind || q.all_parties;
        const core::Order order = sales ? (by_product ? names::CRDRDTL::Tag::CD_DT() : names::CRDRDTL::Tag::CD_ST())
                                        : (by_product ? names::CR2DTL::Tag::CD2_DT() : names::CR2DTL::Tag::CD2_ST());
        // A party's scope holds no product, so line_ok picks the product out of that party's
        // notes.
        const std::string scope = by_product ? product_scope(t, names::CRDRDTLSERVER::Fld::CDPDCODE())
                                             : key_part(t, names::CRDRDTLSERVER::Fld::CDSTOCKIST(), q.party);
        // These depend on the query alone, so they are worked out once, before the walk.
        const bool returns_offered = offered(returns, q.series);
        const bool repl_offered = offered(repl, q.series);
        walk(t, order, scope, [&] {
            if (!party_ok(t, names::CRDRDTLSERVER::Fld::CDSTOCKIST(), one_party_kind)) return;
            if (!line_ok(t, names::CRDRDTLSERVER::Fld::CDDATE(), names::CRDRDTL::Fld::CDPDCODE(),
                         names::CRDRDTL::Fld::CDBHNO()))
                return;
            const std::string type = rt::alltrim(tables::field_as_text(t, names::CRDRDTLSERVER::Fld::CDTYPE()));
            // Returns need both their series letters and their flag, B and E just the flag, and
            // replacements just their letters. The "/" only separates the letters in the set, so
            // it is refused by itself. A blank type matches none of the three.
            const bool taken = (returns_offered && has(return_type, type) && q.include_returns) ||
                               (has("B/E", type) && type != "/" && q.include_exp_break) ||
                               (repl_offered && type == repl_type);
            if (!taken) return;
            // A note without an invoice number gets no reference at all, not even the letters
            // before it.
            const std::string invoice = doc_number(t.get(names::CRDRDTLSERVER::Fld::CDSICMNO()));
            const std::string ref =
                invoice.empty() ? std::string()
                                : tables::field_as_text(t, names::CRDRDTLSERVER::Fld::CDSICMSR()) +
                                      tables::field_as_text(t, names::CRDRDTLSERVER::Fld::CDSICMSERI()) + invoice;
            // The amount is the one stored in the note, unlike the ledger's, which is worked out.
            add(sales ? "CD" : "CD2", t, names::CRDRDTL::Fld::CDPDCODE(),
                number(t, names::CRDRDTLSERVER::Fld::CDBOXSIZE()), names::CRDRDTL::Fld::CDSTOCKIST(),
                number(t, names::CRDRDTLSERVER::Fld::CDAMOUNT()), ref);
        });
    }
};

}  // namespace inquiry_txnquery_cpp

namespace trade {

using namespace inquiry_txnquery_cpp;

// The return and replacement letters come from the settings, and GETCUPDDTLS reads them again, so
// a set made before a change of settings may no longer offer them.
std::string query_series(const std::string& query_kind) {
    if (query_kind == "SALES") return "CSAOKL" + settings::SRETSERIES() + settings::REPLISUSERIES();
    return "PpIB" + settings::PRETSERIES() + settings::REPLRECDSERIES();
}

TransactionQueryRun GETCUPDDTLS(const TransactionQuery& q) {
    TransactionQueryRun run;
    Pass p{q, run, nullptr, nullptr, nullptr, nullptr};
    // A zero date counts as missing, like NIL.
    p.first = q.first.is_date() && q.first.date_value() ? q.first.date_value() : rt::ymd_to_day(1990, 4, 1);
    p.last = q.last.is_date() && q.last.date_value()
                 ? q.last.date_value()
                 : rt::date_or_zero(util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LDATE(), Value()));
    const bool sales = q.query_kind == "SALES", purchase = q.query_kind == "PURCHASE";
    const bool party_known = q.party_kind == "CUST" || q.party_kind == "SUP";
    // Other query or party kinds run no pass: stock and product are opened and closed, and no row
    // is added.
    const bool pair = (sales || purchase) && party_known;
    p.sales = sales;
    if (pair) {
        p.party = open_in(sales ? names::tables_common::cls::CUSTOMER() : names::tables_common::cls::SUPPLIER(),
                          sales ? names::CUSTOMER::Tag::CU_CD() : names::SUPPLIER::Tag::SU_CD(), q.folder);
        p.notes = open_in(sales ? names::tables_kn_stock::cls::CRDRDTL() : names::tables_kn_stock::cls::CR2DTL(),
                          sales ? names::CRDRDTL::Tag::CD_NO() : names::CR2DTL::Tag::CD2_NO(), q.folder);
    }
    p.stock = open_in(names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no(), q.folder);
    p.product = open_in(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), q.folder);
    // A false answer does not stop the run. Without the party table the rows come with an empty
    // party name, without product with empty product columns.
    run.opened = p.stock && p.product && (!pair || (p.party && p.notes));
    if (pair && p.stock) p.stock_pass();
    if (pair && p.notes) {
        const std::string returns = sales ? settings::SRETSERIES() : settings::PRETSERIES();
        const std::string repl = sales ? settings::REPLISUSERIES() : settings::REPLRECDSERIES();
        // A sales query's own return letter "R" alone does not bring the notes.
        std::string other_returns = returns;
        // With return letters "RX", a sales query brings in returns through X alone; purchase
        // letters are left whole.
        if (sales)
            other_returns.erase(std::remove(other_returns.begin(), other_returns.end(), 'R'), other_returns.end());
        // Decides just whether the notes are walked; note_pass then tests each line by rules of
        // its own.
        const bool runs =
            (offered(repl, q.series) && q.include_exp_break) || (offered(other_returns, q.series) && q.include_returns);
        if (runs) p.note_pass();
    }
    for (const Table& t : {p.party, p.notes, p.stock, p.product}) tables::close_table(t);
    return run;
}

bool SETCOMPANY(const Value& number, Value& folder, Value& start, Value& end) {
    // Set first, so that each early return below leaves empty answers and not the caller's old
    // values.
    folder = Value("");
    start = Value::date(0);
    end = Value::date(0);
    // Without a company list (a program folder that holds none) no earlier
    // year is known: the answers stay empty.
    if (!rt::is_class(names::core::upper::COMPANY())) return true;
    // A closed table object is enough to learn the file's path, so the list is opened only once
    // the file is known to exist.
    auto probe = core::make_table(names::core::upper::COMPANY(), {.open = core::Opening::Closed});
    if (!probe || !core::file_exists(probe->pcomp_file(probe->DBFPATH() + rt::string_or_name(probe->CNAME))))
        return true;
    rt::Ref<rt::Object> list = core::make_table(names::core::upper::COMPANY(), {.readonly = true});
    core::TableOf<COMPANY>* t = dynamic_cast<DBFSERVER*>(list.get());
    if (!t || !t->used()) return true;
    t->SUSPENDNOTIFICATION({});
    t->SETORDER(names::COMPANY::Tag::CO_SR(), Value());
    // The number padded to its field, so that "1" does not stand on "10".
    t->seek(Value(key_part(*t, names::COMPANY::Fld::COISNO(), rt::alltrim(rt::string_or_text(number)))), false);
    // The seek's answer is not tested, so these are the fields of wherever it left the table. They
    // are read before CLOSE, while there is still a record to read.
    folder = t->get(names::COMPANY::Fld::CODIR());
    start = t->get(names::COMPANY::Fld::COSTARTDT());
    end = t->get(names::COMPANY::Fld::COENDDT());
    t->CLOSE();
    return true;
}

}  // namespace trade
