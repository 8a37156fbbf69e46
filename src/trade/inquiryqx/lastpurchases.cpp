/*
 * Looks back over the latest receipts of a product, for the supplier with the lowest net rate or
 * as rows for display. Both ways walk the stock lines backwards in product and date order, and go
 * on in last year's company folder when the current year yields too few receipts. Last year's
 * tables are opened by switching the default folder for a moment, with a guard object that puts it
 * back. LASTPURCHASEDETAIL keeps its tables from INIT to DESTROY, while GETLASTPIDTL works on the
 * caller's stock table and restores its order and record.
 */
#include "trade/inquiryqx/lastpurchases.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/appfolder.h"
#include "core/arraydecl.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/party.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/common/vatform.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "trade/inquiry/txnquery.h"
#include "trade/netrates.h"
#include "util/context.h"

// The last receipts' columns, {name, type, length, decimals}; the batch
// number's width is the settings' (INIT).
namespace LASTRCPTARRSERVER_decl {
// The columns stand in the same order as the values of receipt_row, so a change to one needs the
// same change in the other. LRENTRYNO's 9 characters hold a letter, a hyphen, a one-letter series
// and six digits, as in "P-A000123". Length 0 marks the batch column.
constexpr core::ArrayFieldDecl kFields[] = {
    {"LRQTY1", "N", 7, 0},     {"LRQTY2", "N", 4, 0},   {"LRBASEQTY", "N", 7, 2}, {"LRFREEQTY", "N", 7, 2},
    {"LRBATCH", "C", 0, 0},    {"LRDISCRT", "N", 5, 2}, {"LRRATE", "N", 8, 2},    {"LRMRP", "N", 8, 2},
    {"LRLES", "N", 5, 2},      {"LRNET", "N", 8, 2},    {"LRENTRYNO", "C", 9, 0}, {"LRDATE", "D", 10, 0},
    {"LRSUPNAME", "C", 25, 0},
};
}  // namespace LASTRCPTARRSERVER_decl

namespace lastpurchases_cpp {

using rt::Value;

// Null for NIL and for an object that is not a table; callers use that as the test for "no table".
DBFSERVER* table(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }

// A trailing argument the caller left out reads as NIL.
Value purchase_arg(rt::Args a, size_t i) { return i < a.size() ? a[i] : Value(); }

// Puts the default folder back however the look-back ends.
class DefaultFolder {
public:
    // Remembers the folder at construction, so the guard has to exist before default_dir is
    // changed. Copying is ruled out because a copy would put the folder back a second time, at its
    // own end.
    DefaultFolder() : saved_(rt::settings().default_dir) {}
    ~DefaultFolder() { rt::settings().default_dir = saved_; }
    DefaultFolder(const DefaultFolder&) = delete;
    DefaultFolder& operator=(const DefaultFolder&) = delete;

private:
    std::string saved_;
};

// Last year's company folder, completed with the program folder unless it
// is absolute and ending in a separator; empty when no company of that
// serial is listed.
std::string last_year_folder(const Value& serial) {
    Value folder, first, last;
    // The result of SETCOMPANY is not used: a blank folder is the sign that nothing was found.
    trade::SETCOMPANY(serial, folder, first, last);
    std::string dir = rt::alltrim(rt::string_or_empty(folder));
    if (dir.empty()) return dir;
    const Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    if (app.is_object()) {
        dir = core::add_exec_path(app, dir);
    } else if (!(dir.starts_with("\\") || dir.starts_with("/") || dir.find(':') != std::string::npos)) {
        dir = rt::settings().default_dir + dir;  // no program object: the default folder stands for it
    }
    // Callers append a file name directly, so a folder that is not empty has to end in a
    // separator.
    if (!dir.ends_with("\\") && !dir.ends_with("/")) dir += "\\";
    return dir;
}

// Decides whether last year can be read at all. The test for an empty folder matters: without it
// the bare file name would be looked for in the current directory.
bool has_stock_file(const std::string& dir) { return !dir.empty() && os::is_file(dir + "C_STOCK.DBF"); }

// INIT and GETLASTPIDTL both take last year's serial from here; blank means that none is set.
std::string sys_serial() {
    return rt::alltrim(
        rt::string_or_text(util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::LASTYEARCOIS(), Value(""))));
}

// The supplier code of a document's header, the header table left on its
// record; seven blanks when the header is missing.
std::string header_party(DBFSERVER* header, const std::string& key) {
    if (!header) return std::string(7, ' ');
    // The table may be the one the caller is working in, so its record is noted before the seek
    // and restored after it.
    const long was = header->recno();
    std::string party = header->seek(Value(key), false)
                            ? rt::string_or_empty(rt::access(*header, names::C_FDDTL::Msg::PARTYCD()))
                            : std::string();
    header->go_to(was);
    return rt::padr(party, 7);
}

// Builds the key of the header's number order from a stock line: series "A" and number 123 give
// "A000123".
std::string entry_key(core::TableOf<C_STOCK>& stock) {
    return tables::field_text(stock, names::C_STOCK::Fld::STSEQSR()) +
           tables::six_digits(stock.get(names::C_STOCK::Fld::STSEQNO()));
}

// What one receipts walk works with.
struct ReceiptWalk {
    // The width of 12 is a precondition: walk_receipts changes the twelfth character to form its
    // search key.
    std::string code;     // the product code at 12 characters
    std::string caller;   // the caller's series
    DBFSERVER* invoices;  // the caller's invoice headers (this year, caller "P")
    DBFSERVER* challans;  // the caller's challan headers (this year, caller "K")
    // Set for last year, when invoices and challans belong to that year and caller plays no part.
    bool own_headers;     // last year: the headers above serve every line
    DBFSERVER* suppliers;
    DBFSERVER* batches;
    // Takes just the lines whose scheme free quantity is not 0.
    bool free_only;
    // Compared with a count that starts at 1, so a limit of 3 gives two rows and 4 gives three.
    int limit;
};

// Finds the supplier through the document header, since the party is read from there and not from
// the stock line. Series "P" belongs to an invoice; the other receipt series, "K" and "Q", go to
// the challan headers.
std::string receipt_party(const ReceiptWalk& w, core::TableOf<C_STOCK>& stock) {
    const bool invoice = tables::field_text(stock, names::C_STOCK::Fld::STSR()) == "P";
    const std::string key = entry_key(stock);
    DBFSERVER* given = invoice ? w.invoices : w.challans;
    // The caller's header table serves lines of the caller's own kind. For the other kind a header
    // table is opened and closed again for this single line.
    if (w.own_headers || w.caller == (invoice ? "P" : "K")) return header_party(given, key);
    auto header = tables::open_checked(invoice ? names::tables_second_edition_sales::cls::C_PIHDR()
                                               : names::tables_second_edition_stock::cls::C_PKHDR(),
                                       invoice ? names::C_PIHDR::Tag::PH_NO() : names::C_PKHDR::Tag::LH_NO(), true);
    const std::string party = header_party(header.get(), key);
    tables::close_table(header);
    return party;
}

// Missing data does not stop the row: without a supplier the name is blank, and without a batch
// record the MRP and net price are 0. The batch is sought by product and batch number together.
rt::Array receipt_row(const ReceiptWalk& w, core::TableOf<C_STOCK>& stock) {
    const std::string party = receipt_party(w, stock);
    std::string name;
    if (w.suppliers && !rt::alltrim(party).empty() && w.suppliers->seek(Value(party), false))
        name = rt::string_or_empty(rt::access(*w.suppliers, names::DXIHDR::Msg::PARTYNAME()));
    Value mrp(0.0), net(0.0);
    if (w.batches && w.batches->seek(Value(tables::batch_key(w.code, stock.get(names::C_STOCK::Fld::BHNO()))), false)) {
        mrp = w.batches->get(names::BATCH::Fld::BHMRP());
        net = w.batches->get(names::BATCH::Fld::BHNPRICE());
    }
    const std::string entry = tables::field_text(stock, names::C_STOCK::Fld::STSR()) + "-" + entry_key(stock);
    return rt::Array{stock.get(names::C_STOCK::Fld::TOTQTY1()),
                     stock.get(names::C_STOCK::Fld::TOTQTY2()),
                     stock.get(names::C_STOCK::Fld::SCHBASEQTY()),
                     stock.get(names::C_STOCK::Fld::SCHFREEQTY()),
                     stock.get(names::C_STOCK::Fld::BHNO()),
                     stock.get(names::C_STOCK::Fld::DISCRT()),
                     stock.get(names::C_STOCK::Fld::RATE()),
                     mrp,
                     stock.get(names::C_STOCK::Fld::NDISCBASIS()),
                     net,
                     Value(entry),
                     stock.get(names::C_STOCK::Fld::STDATE()),
                     Value(rt::padr(name, 25))};
}

// Walks the product's lines back from its newest (order ST_DT), adding the
// purchase receipts wanted until the limit.
void walk_receipts(const ReceiptWalk& w, core::TableOf<C_STOCK>& stock, rt::Array& rows, int& count) {
    // Raising the last character by one gives a key just behind the product's lines: "P1" filled
    // to 12 ends in a blank, which becomes "!". The soft seek lands on the first line after the
    // product, or at the end of the table, and one step back is the product's newest line.
    const std::string key = w.code.substr(0, 11) + static_cast<char>(static_cast<unsigned char>(w.code[11]) + 1);
    stock.seek(Value(key), true);
    stock.skip(-1);
    const std::string product = rt::alltrim(w.code);
    // The comparison ends the walk at the first line of another product, and also ends it at once
    // when the product has no line.
    while (!stock.bof() && count < w.limit &&
           rt::alltrim(tables::field_text(stock, names::C_STOCK::Fld::PDCD())) == product) {
        const std::string series = tables::field_text(stock, names::C_STOCK::Fld::STSR());
        const bool purchase = series == "P" || series == "K" || series == "Q";
        if (purchase && (!w.free_only || tables::num(stock.get(names::C_STOCK::Fld::SCHFREEQTY())) != 0)) {
            // count runs on from this year's walk into last year's, so the limit holds for both
            // together.
            ++count;
            rows.add(Value(receipt_row(w, stock)));
        }
        stock.skip(-1);
    }
}

}  // namespace lastpurchases_cpp

using namespace lastpurchases_cpp;
using rt::Value;

// Arguments are the stock, invoice header, challan header, tax and batch tables, in that order. A
// table that is passed in is used as it is; walk sets no order, so a given stock table has to be
// in product and date order already.
Value LASTPURCHASEDETAIL::INIT(rt::Args a) {
    const std::string global = rt::alltrim(
        rt::string_or_text(util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LASTYEARCOIS(), Value(""))));
    // The global setting decides whether last year is wanted; the serial itself comes from the
    // system settings through sys_serial.
    if (!global.empty()) {
        // The guard's block ends before the current tables are opened below, so those come from
        // the current folder again. Last year's tables stay open after the switch back.
        DefaultFolder restore;
        const std::string dir = last_year_folder(Value(sys_serial()));
        if (has_stock_file(dir)) {
            rt::settings().default_dir = dir;
            auto open = [](const rt::Symbol& cls, const core::Order& order) {
                auto t = tables::open_checked(cls, order);
                return t ? Value(t) : Value();
            };
            OLDSTOCKTBL = open(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_dt());
            OLDPHTBL = open(names::tables_second_edition_sales::cls::C_PIHDR(), names::C_PIHDR::Tag::PH_NO());
            OLDPKHDRTBL = open(names::tables_second_edition_stock::cls::C_PKHDR(), names::C_PKHDR::Tag::LH_NO());
        } else {
            // Just a message: INIT carries on, and the object works with this year's tables alone.
            core::ui().error_box(GOMAINWINDOW, "Data for Last year Co. not available");
        }
    }
    auto keep_or_open = [](const Value& given, const rt::Symbol& cls, const core::Order& order) {
        if (table(given)) return given;
        auto t = tables::open_checked(cls, order, true);
        // A table that could not be opened is left NIL. For the stock table, walk then returns
        // without a result.
        if (!t) return Value();
        t->SUSPENDNOTIFICATION({});
        return Value(t);
    };
    STOCKTBL = keep_or_open(purchase_arg(a, 0), names::tables_second_edition_stock::cls::C_STOCK(),
                            names::C_STOCK::Tag::St_dt());
    BATCHTBL = keep_or_open(purchase_arg(a, 4), names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    TAXMSTTBL = keep_or_open(purchase_arg(a, 3), names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    PHTBL = keep_or_open(purchase_arg(a, 1), names::tables_second_edition_sales::cls::C_PIHDR(),
                         names::C_PIHDR::Tag::PH_NO());
    PKHDRTBL = keep_or_open(purchase_arg(a, 2), names::tables_second_edition_stock::cls::C_PKHDR(),
                            names::C_PKHDR::Tag::LH_NO());
    return Value(this);
}

// Looks through one year's lines up to the given date and keeps the cheapest receipt. result, best
// and count go in and out, so a second call for last year competes with the rates found in the
// first.
void LASTPURCHASEDETAIL::walk(const Value& stock_v, const Value& invoices, const Value& challans,
                              const std::string& product, const Value& date, std::string& result, double& best,
                              int& count) {
    auto* stock = dynamic_cast<C_STOCK*>(table(stock_v));
    if (!stock) return;
    const int32_t day = date.is_date() ? date.date_value() : 0;
    // The date follows the product directly in the key, so product has to come at its full field
    // width. For 10 April 2026 the soft seek looks for 20260411, and the step back reaches the
    // last line dated on or before the 10th.
    stock->seek(Value(product + rt::dtos(day + 1)), true);
    stock->skip(-1);
    // count starts at 1, so at most three receipts are compared over both years.
    while (!stock->bof() && count <= 3 && tables::field_text(*stock, names::C_STOCK::Fld::PDCD()) == product) {
        const std::string series = tables::field_text(*stock, names::C_STOCK::Fld::STSR());
        if (series == "P" || series == "K") {
            // Both years are priced with the same tax and batch tables, as INIT keeps no separate
            // pair for last year.
            const double rate = trade::stock_line_net_rate(*stock, TAXMSTTBL, BATCHTBL);
            // Strictly lower, so of two equal rates the one met first, the newer, keeps its
            // supplier.
            if (rate < best) {
                result = header_party(table(series == "P" ? invoices : challans), entry_key(*stock));
                best = rate;
            }
            ++count;
        }
        stock->skip(-1);
    }
}

Value LASTPURCHASEDETAIL::GETBESTSUPPLIERST(const Value& product, const Value& date) {
    // Seven blanks are the answer when no receipt is found.
    std::string result(7, ' ');
    double best = 999999999.99;
    int count = 1;
    const std::string code = rt::string_or_empty(product);
    walk(STOCKTBL, PHTBL, PKHDRTBL, code, date, result, best, count);
    // Last year is asked when this year gave none or one receipt (count 1 or 2). After one receipt
    // the second walk can add two more; after two, with count at 3, it is not started.
    if (count < 3 && table(OLDSTOCKTBL)) walk(OLDSTOCKTBL, OLDPHTBL, OLDPKHDRTBL, code, date, result, best, count);
    return Value(result);
}

// The arguments stand in the same order as those of INIT. A logical false leaves that table open,
// which is how a caller keeps a table it passed in; NIL or a missing argument closes it.
Value LASTPURCHASEDETAIL::DESTROY(rt::Args a) {
    auto close = [](Value& t) {
        if (DBFSERVER* s = table(t)) s->CLOSE();
        t = Value();
    };
    // INIT opens the three tables of last year for this object alone, so no argument can keep them
    // open.
    if (table(OLDSTOCKTBL)) {
        close(OLDSTOCKTBL);
        close(OLDPHTBL);
        close(OLDPKHDRTBL);
    }
    Value* mine[] = {&STOCKTBL, &PHTBL, &PKHDRTBL, &TAXMSTTBL, &BATCHTBL};
    for (size_t i = 0; i < 5; ++i) {
        // The reference is dropped even when the table stays open, so the object cannot be used
        // for look-ups after this.
        if (!(purchase_arg(a, i).is_logical() && !purchase_arg(a, i).logical_value())) close(*mine[i]);
        *mine[i] = Value();
    }
    return Value(true);
}

const rt::Class& LASTPURCHASEDETAIL::static_class() {
    using T = LASTPURCHASEDETAIL;
    static const rt::Class& c = rt::ClassDef<T>("LASTPURCHASEDETAIL")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

Value LASTRCPTARRSERVER::INIT(rt::Args) {
    rt::Array s;
    for (const core::ArrayFieldDecl& c : LASTRCPTARRSERVER_decl::kFields) {
        // The batch column gets its width at run time; the other lengths are taken from kFields.
        const int length = c.length ? c.length : tables::bhno_width();
        s.add(Value(rt::Array{Value(c.name), Value(c.type), Value(length), Value(c.decimals)}));
    }
    // The second argument is an empty array, so the server starts without rows.
    return gui::BARRAYSERVER::INIT({Value(s), Value(rt::Array())});
}

const rt::Class& LASTRCPTARRSERVER::static_class() {
    using S = LASTRCPTARRSERVER;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("LASTRCPTARRSERVER", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        for (const core::ArrayFieldDecl& col : LASTRCPTARRSERVER_decl::kFields) {
            const rt::Symbol sym(col.name);
            // Gives every column an assignable property of its own name. The symbol is captured by
            // value because the assignment runs long after the loop's local is gone. A column the
            // array does not have is passed over, and the assigned value is returned either way.
            def.assign(col.name, std::function<Value(S&, const Value&)>([sym](S& s, const Value& v) {
                           if (const int i = s.field_index(sym)) {
                               s.set_field(i, v);
                               s.notify(1);
                           }
                           return v;
                       }));
        }
        return def.build();
    }();
    return c;
}

namespace trade {

// Arguments: product, caller's series, invoice headers, challan headers, stock lines, suppliers,
// and whether just receipts with free goods are wanted. Without a stock table the result is an
// empty array.
rt::Array GETLASTPIDTL(rt::Args a) {
    rt::Array rows;
    DBFSERVER* stock = table(purchase_arg(a, 4));
    if (!stock) return rows;
    ReceiptWalk w;
    w.code = rt::padr(rt::string_or_empty(purchase_arg(a, 0)), 12);
    w.caller = rt::string_or_empty(purchase_arg(a, 1));
    w.invoices = table(purchase_arg(a, 2));
    w.challans = table(purchase_arg(a, 3));
    w.own_headers = false;
    w.suppliers = table(purchase_arg(a, 5));
    w.free_only = rt::is_true(purchase_arg(a, 6));
    w.limit = rt::is_true(util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::PILAST3HIST(), Value(false))) ? 4 : 3;

    // The walk moves through the caller's own table, so its record and order are noted here and
    // restored before returning.
    const long was = stock->recno();
    const Value order = Value(stock->indexord());
    stock->SETORDER(names::C_STOCK::Tag::St_dt(), Value());  // the caller's stock lines: PERDTL declares it alike
    auto batches = tables::open_checked(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB(), true);
    w.batches = batches.get();
    // Starts at 1 to match the limit: with a limit of 4, three receipts are added.
    int count = 1;
    walk_receipts(w, *stock, rows, count);
    tables::close_table(batches);

    const std::string serial = sys_serial();
    if (!serial.empty() && count < w.limit) {
        const std::string dir = last_year_folder(Value(serial));
        if (has_stock_file(dir)) {
            // The folder is worked out before the switch, because last_year_folder may itself
            // build on the default folder. The guard covers the five openings below.
            DefaultFolder restore;
            rt::settings().default_dir = dir;
            auto old_invoices = tables::open_checked(names::tables_second_edition_sales::cls::C_PIHDR(),
                                                     names::C_PIHDR::Tag::PH_NO(), true);
            auto old_challans = tables::open_checked(names::tables_second_edition_stock::cls::C_PKHDR(),
                                                     names::C_PKHDR::Tag::LH_NO(), true);
            auto old_stock = tables::open_checked(names::tables_second_edition_stock::cls::C_STOCK(),
                                                  names::C_STOCK::Tag::St_dt(), true);
            auto old_suppliers =
                tables::open_checked(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD(), true);
            auto old_batches =
                tables::open_checked(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB(), true);
            if (old_stock) {
                // Every table of the copy is replaced. Last year's documents need that year's
                // headers, and the batch table held in w has already been closed above.
                ReceiptWalk last = w;
                last.invoices = old_invoices.get();
                last.challans = old_challans.get();
                last.own_headers = true;
                last.suppliers = old_suppliers.get();
                last.batches = old_batches.get();
                walk_receipts(last, *old_stock, rows, count);
            }
            // Closed outside the test for old_stock, so the other tables are released even when
            // the stock table did not open.
            for (const auto& t : {old_invoices, old_challans, old_stock, old_suppliers, old_batches})
                tables::close_table(t);
        }
    }
    // The order goes back first and the record after it, so the caller ends on the line where it
    // stood.
    stock->SETORDER(order, Value());
    stock->go_to(was);
    return rows;
}

}  // namespace trade
