/*
 * Puts new lot numbers on batch rows and, depending on the operation, on the product and the stock
 * lines that go with them. Each operation works in two stages: it walks the tables in a key order
 * and hands the rows to a LotWrite by record number, then run() carries out the whole change at
 * once. The walks rely on the order being set before the seek, since a loop ends at the first row
 * with another key. Tables are named to also_recover before the run, and those opened here are
 * closed after it.
 */
#include "trade/labels/barcodechange.h"

#include <cctype>
#include <cstdlib>

#include "core/context.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace barcodechange_cpp {

// Null for a value that holds no object or an object of another class; CHECKLOTINBATCH turns that
// into an argument error.
DBFSERVER* change_server(const Value& v) {
    return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr;
}

std::string trim(const std::string& s) { return rt::alltrim(s); }

// The order of a table given back when the scope ends.
class KeepOrder {
public:
    // Reads the order in force at construction, so it must be declared before the order is
    // changed.
    explicit KeepOrder(DBFSERVER& t) : t_(t), order_(Value(t.indexord())) {}
    // Runs on early returns too. It restores just the order and does not go back to the former
    // record, so a caller that needs a certain row must seek it again.
    ~KeepOrder() { t_.SETORDER(order_, Value()); }

private:
    DBFSERVER& t_;
    Value order_;
};

// The first product (in order PD1_LN) that carries the number: its code, or
// empty when none does.
std::string product_with_lot(core::TableOf<PRODUCT>& products, double lot) {
    KeepOrder keep(products);
    products.lib_setorder(names::PRODUCT::Tag::PD1_LN());
    if (!products.seek(Value(lot), false)) return {};
    // The field is compared once more, so nothing but the very number counts as a match. The empty
    // result tells change_barcode that the number is free among products.
    if (products.eof() || tables::num(products.get(names::PRODUCT::Fld::LOTNO())) != lot) return {};
    return trim(tables::field_text(products, names::PRODUCT::Fld::PDCODE()));
}

// Names the row for progress and the report: "AM01    " and "B 01  " give "Batch AM01 B 01".
std::string batch_name(const std::string& code, const std::string& batch) {
    return "Batch " + trim(code) + " " + trim(batch);
}

// The stock lines of one product and batch, in order St_pb.
void add_stock_lines(labels::LotWrite& w, core::TableOf<C_STOCK>& stock, const std::string& code,
                     const std::string& batch, double lot) {
    const std::string c = trim(code);
    const std::string b = rt::rtrim(batch);
    // The key is the code padded to 12 followed by the batch as passed: "AM01", eight blanks, "B
    // 01". Without the padding the batch part would start in the wrong column. The loop below
    // tests both fields itself, so a seek that lands on another key adds nothing.
    stock.seek(Value(rt::padr(c, 12) + batch), true);
    while (!stock.eof() && trim(tables::field_text(stock, names::C_STOCK::Fld::PDCD())) == c &&
           rt::rtrim(tables::field_text(stock, names::C_STOCK::Fld::BHNO())) == b) {
        w.add(stock, stock.recno(), lot, "Stock line of " + c + " " + trim(batch));
        stock.skip(1);
    }
}

// The callers test the result for null and add no stock lines in that case. They also close the
// table, after the run has used it.
rt::Ref<DBFSERVER> open_stock() {
    return core::open_table(names::tables_second_edition_stock::cls::C_STOCK(),
                            {.order = names::C_STOCK::Tag::St_pb()});
}

void status(const std::string& text) { util::ui().status_text(text); }

}  // namespace barcodechange_cpp

using namespace barcodechange_cpp;

bool CHECKLOTINBATCH(const Value& batches, const Value& lot, const Value& product) {
    core::TableOf<BATCH>* t = change_server(batches);
    if (!t) throw rt::Error::arg("CHECKLOTINBATCH", {batches}, "Argument error: an open batch table expected");
    const double n = tables::num(lot);
    // An empty code makes a batch of any product a clash, even one of the product being changed.
    const std::string own = trim(rt::string_or_empty(product));
    KeepOrder keep(*t);
    t->lib_setorder(names::BATCH::Tag::BH_LN());
    t->seek(Value(n), false);
    // All batches with the number are visited, as the first may belong to the product itself and a
    // later one to another. With 105 on a batch of AM01, asking for AM01 passes and asking for
    // PC02 is refused. If no batch has the number, the loop is not entered and the answer is true.
    while (!t->eof() && tables::num(t->get(names::BATCH::Fld::LOTNO())) == n) {
        if (own.empty() || trim(tables::field_text(*t, names::BATCH::Fld::BHPDCODE())) != own) {
            util::ui().error_box(GOMAINWINDOW, "Bar Code Already Exist");
            return false;
        }
        t->skip(1);
    }
    return true;
}

namespace labels {

double lot_of_text(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const char* start = text.c_str() + i;
    char* end = nullptr;
    // strtod takes more than a bar code may contain, such as exponents, hex and "inf", so what it
    // read is checked again below.
    const double v = std::strtod(start, &end);
    if (end == start) return 0;
    // Only digits, a sign and a point make a number here ("1e5" reads 1).
    std::string part(start, static_cast<const char*>(end));
    size_t stop = 0;
    // For "1e5" strtod reads all three characters as 100000; the scan stops at the e and the "1"
    // before it is converted anew. "12A" already ends at the A and keeps 12. The cast is needed
    // because isdigit is undefined for negative char values.
    while (stop < part.size() && (std::isdigit(static_cast<unsigned char>(part[stop])) || part[stop] == '.' ||
                                  (stop == 0 && (part[stop] == '-' || part[stop] == '+'))))
        ++stop;
    return stop == part.size() ? v : std::strtod(part.substr(0, stop).c_str(), nullptr);
}

ChangeOutcome change_barcode(core::TableOf<PRODUCT>& products, core::TableOf<BATCH>& batches, const BarcodeChange& c,
                             LotWriteResult* written, const RowProgress& progress) {
    auto& ui = util::ui();
    products.lib_setorder(names::PRODUCT::Tag::PD_CD());
    if (trim(c.product_name).empty()) {
        ui.error_box(GOMAINWINDOW, "Empty Product Name");
        return ChangeOutcome::FocusProduct;
    }
    if (trim(c.new_text).empty()) {
        ui.error_box(GOMAINWINDOW, "Invalid New Bar Code");
        return ChangeOutcome::FocusNewLot;
    }
    const std::string code = trim(c.product);
    const double n = lot_of_text(c.new_text);
    // Stays 0 for a product that is not found as well as for one without a number. This value
    // selects the checks, the question and the rows changed below.
    double own = 0;
    if (products.seek(Value(code), false) && trim(tables::field_text(products, names::PRODUCT::Fld::PDCODE())) == code)
        own = tables::num(products.get(names::PRODUCT::Fld::LOTNO()));
    if (own == 0) {
        // No product code is passed, so a number already on another batch of the same product is
        // refused too.
        if (!CHECKLOTINBATCH(Value(&batches), Value(n))) return ChangeOutcome::Refused;
        if (!product_with_lot(products, n).empty()) {
            ui.error_box(GOMAINWINDOW, "Invalid New Bar Code");
            return ChangeOutcome::Refused;
        }
    } else {
        // With the code passed, the product's own batches may already carry the number, for
        // instance after one batch was changed by itself.
        if (!CHECKLOTINBATCH(Value(&batches), Value(n), Value(code))) return ChangeOutcome::Refused;
        // Refuses when the current number is shared and another product comes first with it in lot
        // order.
        const std::string first = product_with_lot(products, own);
        if (!first.empty() && first != code) {
            ui.error_box(GOMAINWINDOW, "Invalid New Bar Code");
            return ChangeOutcome::Refused;
        }
        // Counts this product as well: with 105 as its own number, typing 105 again is refused.
        if (!product_with_lot(products, n).empty()) {
            ui.error_box(GOMAINWINDOW, "Invalid New Bar Code");
            return ChangeOutcome::Refused;
        }
    }
    const std::string prompt = trim(tables::sys_text(names::SYSCONSTCLASS::Msg::BHPRMPT(), "Batch No."));
    const bool one_batch = !trim(c.batch).empty();
    // A product without a number of its own can be changed one batch at a time only, so the batch
    // must be given. With a number, a blank batch means the product and all its batches, after a
    // question.
    if (own == 0 && !one_batch) {
        ui.error_box(GOMAINWINDOW, "Empty " + prompt);
        return ChangeOutcome::FocusBatch;
    }
    if (own != 0 && one_batch &&
        !ui.yes_no_box(GOMAINWINDOW, "Change Bar Code", "Change Bar Code in " + prompt + " " + trim(c.batch) + "Only"))
        return ChangeOutcome::FocusBatch;
    if (own != 0 && !one_batch && !ui.yes_no_box(GOMAINWINDOW, "Change Bar Code", "Changes Bar Code of All Batches"))
        return ChangeOutcome::Refused;

    rt::Ref<DBFSERVER> stock = open_stock();
    LotWrite w;
    w.also_recover(products);
    w.also_recover(batches);
    if (stock) w.also_recover(*stock);
    {
        // This block ends before run(), so the batch table is back in its former order when the
        // rows are written. That works because the rows are held by record number.
        KeepOrder keep(batches);
        batches.lib_setorder(names::BATCH::Tag::BH_PB());
        if (one_batch) {
            // The two fields are checked after the seek, so a hit on some other batch is not
            // renumbered.
            if (batches.seek(Value(tables::batch_key(rt::padr(code, 12), Value(c.batch))), false) &&
                trim(tables::field_text(batches, names::BATCH::Fld::BHPDCODE())) == code &&
                trim(tables::field_text(batches, names::BATCH::Fld::BHNO())) == trim(c.batch))
                w.add(batches, batches.recno(), n, batch_name(code, c.batch));
            if (stock) add_stock_lines(w, *stock, code, c.batch, n);
        } else {
            // product_with_lot has moved the record, so the product is sought again. The result
            // needs no test: this branch is reached only with own other than 0, which means the
            // product was found above.
            products.seek(Value(code), false);
            w.add(products, products.recno(), n, "Product " + code);
            // The key has no batch part, so the soft seek lands on the product's first batch.
            batches.seek(Value(rt::padr(code, 12)), true);
            std::vector<std::pair<long, std::string>> rows;
            while (!batches.eof() && trim(tables::field_text(batches, names::BATCH::Fld::BHPDCODE())) == code) {
                rows.emplace_back(batches.recno(), tables::field_text(batches, names::BATCH::Fld::BHNO()));
                batches.skip(1);
            }
            // Product AM01 with batches "B 01" and "B2" and the new number 205: the product row,
            // both batch rows and the stock lines of both batches all receive 205.
            for (const auto& [recno, bhno] : rows) {
                w.add(batches, recno, n, batch_name(code, bhno));
                if (stock) add_stock_lines(w, *stock, code, bhno, n);
            }
        }
    }
    LotWriteResult r = w.run(progress);
    if (stock) stock->CLOSE();
    if (written) *written = r;
    const std::string report = lot_write_report(r);
    if (!report.empty()) ui.info_box(GOMAINWINDOW, "Change Bar Code", report);
    // Done says that the run was made; what became of single rows is in the result and the report.
    return ChangeOutcome::Done;
}

LotWriteResult update_lot_in_batches(core::TableOf<PRODUCT>& products, core::TableOf<BATCH>& batches,
                                     const rt::Array& picked, const RowProgress& progress) {
    LotWrite w;
    rt::Ref<DBFSERVER> stock = open_stock();
    if (stock) w.also_recover(*stock);
    w.also_recover(products);
    w.also_recover(batches);
    // No KeepOrder guards these two, so this function does not give the caller's orders back.
    products.lib_setorder(names::PRODUCT::Tag::PD_CD());
    batches.lib_setorder(names::BATCH::Tag::BH_PB());
    for (size_t i = 1; i <= picked.size(); ++i) {
        const Value& row = picked.get(i);
        // Element 2 is the tick and element 3 the product code; entries that are not arrays are
        // passed over.
        if (!row.is_array() || !rt::is_true(row.array_value().get(2))) continue;
        const std::string code = trim(rt::string_or_empty(row.array_value().get(3)));
        if (!products.seek(Value(code), false) ||
            trim(tables::field_text(products, names::PRODUCT::Fld::PDCODE())) != code)
            continue;
        const double lot = tables::num(products.get(names::PRODUCT::Fld::LOTNO()));
        // A product without a number is skipped, which leaves its batches with the numbers they
        // have instead of setting them to 0.
        if (lot == 0) continue;
        status("Updating " + code + " Barcode .Please Wait...");
        batches.seek(Value(rt::padr(code, 12)), true);
        while (!batches.eof() && trim(tables::field_text(batches, names::BATCH::Fld::BHPDCODE())) == code) {
            w.add(batches, batches.recno(), lot,
                  batch_name(code, tables::field_text(batches, names::BATCH::Fld::BHNO())));
            batches.skip(1);
        }
    }
    // One run covers all ticked products, so they are carried out together and not product by
    // product.
    LotWriteResult r = w.run(progress);
    if (stock) stock->CLOSE();
    status("");
    return r;
}

LotWriteResult resequence_barcodes(core::TableOf<BATCH>& batches, core::TableOf<C_STOCK>& stock, double first,
                                   const RowProgress& progress) {
    LotWrite w;
    rt::Ref<DBFSERVER> products =
        core::open_table(names::tables_common::cls::PRODUCT(), {.shared = true, .order = names::PRODUCT::Tag::PD_CD()});
    // No product row is added here; the table is opened just to be named for recovery.
    if (products) w.also_recover(*products);
    w.also_recover(batches);
    w.also_recover(stock);
    batches.lib_setorder(names::BATCH::Tag::BH_PB());
    stock.lib_setorder(names::STOCK::Tag::St_pb());  // either edition's stock lines: C_STOCK declares it alike
    double n = first;
    // Comes after the order is set, so the walk starts at the lowest product code and batch, and
    // that sequence decides who gets which number.
    batches.go_top();
    std::vector<std::tuple<long, std::string, std::string>> rows;
    while (!batches.eof()) {
        rows.emplace_back(batches.recno(), tables::field_text(batches, names::BATCH::Fld::BHPDCODE()),
                          tables::field_text(batches, names::BATCH::Fld::BHNO()));
        batches.skip(1);
    }
    // With first = 100 and the batches AM01/B 01, AM01/B2 and PC02/B 01, the numbers are 100, 101
    // and 102, and the stock lines of a batch take its number.
    for (const auto& [recno, code, bhno] : rows) {
        status("Resequencing BarCode of Product" + code);
        w.add(batches, recno, n, batch_name(code, bhno));
        add_stock_lines(w, stock, code, bhno, n);
        n += 1;
    }
    LotWriteResult r = w.run(progress);
    if (products) products->CLOSE();
    status("");
    return r;
}

LotWriteResult resequence_stock_barcodes(core::TableOf<BATCH>& batches, core::TableOf<STOCK>& stock, double first,
                                         const RowProgress& progress) {
    LotWrite w;
    rt::Ref<DBFSERVER> products =
        core::open_table(names::tables_common::cls::PRODUCT(), {.shared = true, .order = names::PRODUCT::Tag::PD_CD()});
    if (products) w.also_recover(*products);
    w.also_recover(batches);
    w.also_recover(stock);
    batches.lib_setorder(names::BATCH::Tag::BH_PB());
    stock.lib_setorder(names::STOCK::Tag::St_pb());  // either edition's stock lines: C_STOCK declares it alike
    std::vector<std::tuple<long, std::string, std::string>> rows;
    batches.go_top();
    while (!batches.eof()) {
        rows.emplace_back(batches.recno(), tables::field_text(batches, names::BATCH::Fld::BHPDCODE()),
                          tables::field_text(batches, names::BATCH::Fld::BHNO()));
        batches.skip(1);
    }
    double n = first;
    for (const auto& [recno, code, bhno] : rows) {
        status("Resequencing BarCode of Product" + code);
        // The returned index ties the stock lines below to this batch row, so they follow what
        // happens to it instead of being changed on their own.
        const size_t batch_row = w.add(batches, recno, n, batch_name(code, bhno));
        // Compared as stored, trailing blanks aside (exact comparison).
        const std::string c = rt::rtrim(code);
        // Leading blanks still count here, unlike in add_stock_lines, which trims the product code
        // on both sides.
        const std::string b = rt::rtrim(bhno);
        stock.seek(Value(rt::padr(c, 12) + bhno), true);
        while (!stock.eof() && rt::rtrim(tables::field_text(stock, names::STOCK::Fld::STPDCODE())) == c &&
               rt::rtrim(tables::field_text(stock, names::STOCK::Fld::STBHNO())) == b) {
            w.add_following(batch_row, stock, stock.recno(), n, names::STOCK::Fld::STLOTNO());
            stock.skip(1);
        }
        // Numbers are dealt out before run() meets a lock, so a held batch leaves a gap: with 100,
        // 101 and 102 given and the second row held, 101 goes to no batch.
        n += 1;
    }
    LotWriteResult r = w.run(progress);
    if (products) products->CLOSE();
    status("");
    return r;
}

}  // namespace labels
