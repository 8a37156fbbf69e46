/*
 * Turns the documents listed in one row of the party-product summary back into their single lines,
 * for a grid or as fixed-width text. PDTRANSDTL takes the row's document list, walks the stock or
 * return lines of each document by key and picks those of the product, batch and return reason
 * asked for. Each picked record goes to FILLSTARRSERVER, which reads it from the table's current
 * position, so the table must not move before that call. CGETSR gives the short captions.
 */
#include "trade/inquiryqx/translines.h"

#include <algorithm>
#include <cmath>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "tables/common/batch.names.h"
#include "tables/common/product.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/exchange/online.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-stock/challan.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "trade/inquiryqx/dispqty.h"
#include "trade/inquiryqx/servers.names.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/words.h"

namespace translines_cpp {

using rt::Value;

// Anything that is not a logical, an argument left out included, counts as the default.
bool flag(const Value& v, bool dflt) { return v.is_logical() ? v.logical_value() : dflt; }

// Callers may leave out trailing arguments: an index past the end reads as an empty value.
Value arg(rt::Args a, size_t i) { return i < a.size() ? a[i] : Value(); }

// Series, entry series and six-digit number of a document or line.
std::string doc_key(const Value& series, const Value& sub, const Value& number) {
    // Both the key looked for and the key of the record reached are built here, so they can be
    // compared as plain text. Series P, a blank entry series and number 123456 give "P 123456".
    return rt::string_or_empty(series) + rt::string_or_empty(sub) + tables::six_digits(number);
}

// A blank filter lets every batch through. Otherwise outer blanks are ignored on both sides and
// the rest must be equal, so "B 01" does not match "B01".
bool batch_passes(const std::string& filter, const Value& batch) {
    const std::string f = rt::alltrim(filter);
    return f.empty() || rt::alltrim(rt::string_or_empty(batch)) == f;
}

// The values of one line, from whichever tables hold them.
struct Line {
    // Values that a table does not supply stay empty; a return line whose stock line is not found
    // has no batch, quantities or rates.
    std::string caption, series, sub;
    Value number, date, batch, qty1, qty2, base, free, rate, disc, netdisc, factor;
};

// The quantities and rates of a line of table T (the stock lines and both
// kinds of challan lines name them alike).
template <class T>
void quantities_of(DBFSERVER& t, Line& l) {
    // T only supplies the field names; the values come from the current record of t. The scheme
    // quantities, base and free, are left to the caller, since their fields are named differently
    // from table to table.
    l.batch = t.get(names::BATCH::Fld::BHNO());
    l.qty1 = t.get(T::Fld::TOTQTY1());
    l.qty2 = t.get(T::Fld::TOTQTY2());
    l.rate = t.get(T::Fld::RATE());
    l.disc = t.get(T::Fld::DISCRT());
    l.netdisc = t.get(names::EXSTOCK::Fld::NETDISCRT());
    l.factor = t.get(T::Fld::CONVFACTOR());
}

// Builds one text row of fixed columns.
std::string text_line(const Line& l, const std::string& code, const std::string& name, const Value& amount) {
    std::string s = l.caption + l.sub + rt::transform(l.number, "999999 ");
    // A missing or empty date is replaced by seven blanks, so that the columns after it stay in
    // place.
    s += l.date.is_date() && l.date.date_value() != 0 ? DTWORDS(l.date).substr(0, 7) : std::string(7, ' ');
    // The name column appears only when no product code was given, as the rows may then belong to
    // different products.
    if (rt::alltrim(code).empty()) s += " " + rt::padr(name, 20);
    s += " ";
    // The width follows the batch field, less one; max() keeps it from going below zero.
    s += rt::padr(rt::string_or_empty(l.batch), std::max(tables::bhno_width() - 1, 0));
    s += trade::DISPQTY({l.qty1, l.qty2, l.factor});
    s += rt::transform(l.rate, "9999999.99");
    s += rt::transform(amount, "999999999.99");
    s += rt::transform(l.disc, "99999.99");
    s += rt::transform(l.netdisc, "99999.99");
    return rt::padr(s, 79);
}

}  // namespace translines_cpp

namespace trade {

using rt::Value;

// Gives the caption of a document letter or, with note_line set, of a return reason. The same
// letter can mean two things: "P" alone is "Purc.Inv", but "P" as a return reason is "Pricedif". A
// letter with no caption gives four blanks.
std::string CGETSR(const Value& code, const Value& note_line, const Value& note_series, const Value& supplier) {
    const std::string c = rt::string_or_empty(code);
    const bool note = translines_cpp::flag(note_line, false);
    const std::string series = note_series.is_string() ? rt::string_or_empty(note_series) : std::string(" ");
    const bool sup = translines_cpp::flag(supplier, true);
    // The size test matters because find() reports an empty text as found at position 0; an empty
    // series would otherwise count as a sales note.
    const bool sale_note = series.size() == 1 && std::string("Nnoi").find(series) != std::string::npos;
    if (!note) {
        if (c == "I") return "WhSaleInv";
        if (c == "H") return "SaleChln";
        if (c == "P") return "Purc.Inv";
        if (c == "Q") return "C.Purch";
        if (c == "K") return "Pur.Chln.";
    }
    // R stands outside both groups, so it gets the same caption whether or not note_line is set.
    if (c == "R") return sale_note ? "Sale Rtn" : "Pur.Rtn.";
    if (note) {
        if (c == "B") return "Breakage";
        if (c == "E") return "Expiry";
        // For the small letters the side decides and not the note series: b is "Self Breakage" for
        // a supplier and "Breakage" for a customer.
        if (c == "b") return sup ? "Self Breakage" : "Breakage";
        if (c == "e") return sup ? "Self Expiry" : "Expiry";
        if (c == "P") return "Pricedif";
        if (c == "M") return sale_note ? "ReplIssue" : "Repl.Recd";
    }
    return "    ";
}

// Adds the current record of the table as one line, read according to kind: ST a stock line, PK a
// challan line, CD a return line. The amount is taken as the caller worked it out. An unknown kind
// or an unsuitable table adds nothing, and the result is TRUE even then, so it does not tell
// whether a line was added.
Value FILLSTARRSERVER(rt::Args a) {
    using translines_cpp::arg;
    const bool sup = translines_cpp::flag(arg(a, 0), true);
    const std::string kind = rt::string_or_empty(arg(a, 1));
    const Value server = arg(a, 2);
    const Value lines = arg(a, 3);
    const Value table = arg(a, 4);
    const std::string code = rt::string_or_empty(arg(a, 5));
    const std::string name = rt::string_or_empty(arg(a, 6));
    const Value amount = arg(a, 7);
    auto* t = table.is_object() ? dynamic_cast<DBFSERVER*>(table.object_value()) : nullptr;
    if (!t) return Value(true);

    translines_cpp::Line l;
    if (kind == "ST") {
        // TRANTYPE() below belongs to C_STOCK, so another kind of table is turned away here.
        auto* stock = dynamic_cast<C_STOCK*>(t);
        if (!stock) return Value(true);
        l.series = tables::field_text(*stock, names::C_STOCK::Fld::STSR());
        l.sub = tables::field_text(*stock, names::C_STOCK::Fld::STSEQSR());
        l.number = stock->get(names::C_STOCK::Fld::STSEQNO());
        l.date = stock->get(names::C_STOCK::Fld::STDATE());
        l.base = stock->get(names::C_STOCK::Fld::SCHBASEQTY());
        l.free = stock->get(names::C_STOCK::Fld::SCHFREEQTY());
        translines_cpp::quantities_of<C_STOCK>(*stock, l);
        // The grid shows the table's own caption, the text list the short one from CGETSR.
        l.caption = server.is_object() ? stock->TRANTYPE() : CGETSR(Value(l.series));
    } else if (kind == "PK") {
        // The letter is set from the side of the query and is not read from the record.
        l.series = sup ? "K" : "H";
        l.caption = CGETSR(Value(l.series));
        l.sub = rt::string_or_empty(rt::access(*t, names::CHALLANDTLSERVER::Msg::CHLNSSR()));
        l.number = rt::access(*t, names::CHALLANDTLSERVER::Msg::CHLNSEQNO());
        l.date = rt::access(*t, names::CHALLANDTLSERVER::Msg::CHLNDATE());
        l.base = t->get(names::EORDER::Fld::SCHBASEQTY());
        l.free = t->get(names::EORDER::Fld::SCHFREEQTY());
        // A purchase challan's line or a sales packing slip's.
        if (dynamic_cast<C_SPKDTL*>(t))
            translines_cpp::quantities_of<C_SPKDTL>(*t, l);
        else
            translines_cpp::quantities_of<C_PKDTL>(*t, l);
    } else if (kind == "CD") {
        l.series = rt::string_or_empty(rt::access(*t, names::C_CNDTL::Msg::RETSERIES()));
        l.sub = rt::string_or_empty(rt::access(*t, names::C_CNDTL::Msg::RETSSR()));
        l.number = rt::access(*t, names::C_CNDTL::Msg::RETSEQNO());
        l.date = rt::access(*t, names::C_CNDTL::Msg::RETDATE());
        l.base = t->get(names::CNDTLLP::Fld::BASEQTY());
        l.free = t->get(names::CNDTLLP::Fld::FREEQTY());
        // A return line holds the document and the amount, while quantities, rates and the reason
        // letter are read from the stock line with the same document key and item number. That is
        // why the stock table is opened here in St_no order.
        auto stock = tables::open_checked(names::tables_second_edition_stock::cls::C_STOCK(),
                                          names::C_STOCK::Tag::St_no(), true);
        std::string reason;
        if (stock && stock->seek(Value(translines_cpp::doc_key(Value(l.series), Value(l.sub), l.number) +
                                       rt::string_or_empty(rt::access(*t, names::C_CNDTL::Msg::RETISEQNO()))),
                                 false)) {
            translines_cpp::quantities_of<C_STOCK>(*stock, l);
            reason = tables::field_text(*stock, names::C_STOCK::Fld::STISEQSR());
        }
        tables::close_table(stock);
        // Without a stock line the reason is empty and the caption comes out blank, but the line
        // is still added.
        l.caption = CGETSR(Value(reason), Value(true), Value(l.series), Value(sup));
    } else {
        return Value(true);
    }

    // The grid takes precedence: when a server is given, the text list is not touched.
    if (server.is_object()) {
        rt::send(server, names::trade::CSTARRAYSERVER::Msg::UPDATEDATA(),
                 {Value(true), Value(l.caption), Value(l.series), Value(l.sub), l.number, l.date, Value(name), l.batch,
                  l.qty1, l.qty2, l.base, l.free, l.rate, amount, l.disc, l.netdisc});
    } else if (lines.is_array()) {
        // The array shares its elements with the caller's, so the added row is seen there.
        rt::Array out = lines.array_value();
        out.add(Value(translines_cpp::text_line(l, code, name, amount)));
    }
    return Value(true);
}

// Lists the lines behind row number row of the summary, counted from 1. FALSE comes back only for
// a row of zero or less; a row past the end or without documents gives TRUE and no lines.
Value PDTRANSDTL(rt::Args a) {
    using translines_cpp::arg;
    const bool sup = translines_cpp::flag(arg(a, 0), true);
    const Value code = arg(a, 1);
    const double row = tables::num(arg(a, 2));
    const std::string letters = rt::string_or_empty(arg(a, 3));
    const std::string reasons = rt::string_or_empty(arg(a, 4));
    const std::string filter = rt::string_or_empty(arg(a, 5));
    const Value summary = arg(a, 6);
    const Value lines = arg(a, 7);
    const Value products = arg(a, 8);
    const Value notes = arg(a, 9);
    const Value stock_v = arg(a, 10);
    const Value server = arg(a, 11);
    const bool show = translines_cpp::flag(arg(a, 12), true);

    if (row <= 0) {
        if (show)
            core::ui().error_box(GOMAINWINDOW, std::string("There is no ") + (sup ? "Purchase" : "Sale") +
                                                   " of this Product from this " + (sup ? "Supplier" : "Customer"));
        return Value(false);
    }
    // Anything that is not a table becomes null, and the steps that need the table are then passed
    // over.
    auto as_table = [](const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; };
    core::TableOf<PRODUCT>* product = as_table(products);
    DBFSERVER* note = as_table(notes);
    core::TableOf<C_STOCK>* stock = as_table(stock_v);

    // The document list is the eighth element of a summary row. Each level is checked first, so an
    // unexpected shape leaves the list empty.
    rt::Array docs;
    if (summary.is_array()) {
        const rt::Array rows = summary.array_value();
        const auto r = static_cast<size_t>(row);
        if (r <= rows.size() && rows.get(r).is_array() && rows.get(r).array_value().get(8).is_array())
            docs = rows.get(r).array_value().get(8).array_value();
    }
    std::string name;
    if (product && product->seek(code, false)) name = tables::field_text(*product, names::PRODUCT::Fld::PDNAME());

    const std::string note_letters = sup ? "mMtT" : "nNio";
    const std::string note_side = sup ? "TtMm" : "oiNn";
    const std::string stock_letters = sup ? "PK" : "IH";
    const bool side_notes = letters.find_first_of(note_side) != std::string::npos;
    const std::string product_code = rt::string_or_empty(code);

    for (size_t i = 1; i <= docs.size(); ++i) {
        if (!docs.get(i).is_array()) continue;
        const rt::Array doc = docs.get(i).array_value();
        const std::string letter = rt::string_or_empty(doc.get(1));
        // Only documents whose letter was asked for go on. As find() would accept an empty letter,
        // the length is tested first.
        if (letter.size() != 1 || letters.find(letter) == std::string::npos) continue;
        const std::string key = translines_cpp::doc_key(doc.get(1), doc.get(2), doc.get(3));
        if (note_letters.find(letter) != std::string::npos && note && stock) {
            // The comparison with key inside the loop ends the walk, also when the seek has landed
            // on another document's line.
            note->seek(Value(key), true);
            while (!note->eof()) {
                const std::string here = translines_cpp::doc_key(rt::access(*note, names::C_CNDTL::Msg::RETSERIES()),
                                                                 rt::access(*note, names::C_CNDTL::Msg::RETSSR()),
                                                                 rt::access(*note, names::C_CNDTL::Msg::RETSEQNO()));
                if (here != key) break;
                // The key and the item number lead to the return's stock line, which holds the
                // product, batch and reason tested next.
                const bool found = stock->seek(
                    Value(key + rt::string_or_empty(rt::access(*note, names::C_CNDTL::Msg::RETISEQNO()))), false);
                const std::string reason =
                    found ? tables::field_text(*stock, names::C_STOCK::Fld::STISEQSR()) : std::string();
                // The product code is compared untrimmed, so it must come in the form field_text()
                // gives. A return also needs a one-letter reason found in reasons; an empty
                // reasons text lets no return through.
                if (found && tables::field_text(*stock, names::C_STOCK::Fld::PDCD()) == product_code &&
                    translines_cpp::batch_passes(filter, stock->get(names::C_STOCK::Fld::BHNO())) && side_notes &&
                    reason.size() == 1 && reasons.find(reason) != std::string::npos) {
                    // C_CNDTL's or CNDTLLP's lines: CNDTLLP declares the amount alike.
                    const double amount = std::fabs(tables::num(note->get(names::C_CNDTL::Fld::AMOUNT())));
                    FILLSTARRSERVER({Value(sup), Value("CD"), server, lines, notes, code, Value(name), Value(amount)});
                }
                // Stands outside the test so that rejected lines are stepped over too; otherwise
                // the loop would never end.
                note->skip(1);
            }
        } else if (stock_letters.find(letter) != std::string::npos && stock) {
            // The key carries no item number, so the walk starts at the document's first line and
            // goes on while the document part stays the same.
            stock->seek(Value(key), false);
            while (!stock->eof()) {
                const std::string here = translines_cpp::doc_key(stock->get(names::C_STOCK::Fld::STSR()),
                                                                 stock->get(names::C_STOCK::Fld::STSEQSR()),
                                                                 stock->get(names::C_STOCK::Fld::STSEQNO()));
                if (here != key) break;
                if (tables::field_text(*stock, names::C_STOCK::Fld::PDCD()) == product_code &&
                    translines_cpp::batch_passes(filter, stock->get(names::C_STOCK::Fld::BHNO()))) {
                    // Loose pieces are turned into a part of a pack by the line's own factor: 10
                    // packs and 5 loose at 10 to the pack are 10.5.
                    const double qty = tables::num(stock->get(names::C_STOCK::Fld::TOTQTY1())) +
                                       tables::num(ADVDIV(stock->get(names::C_STOCK::Fld::TOTQTY2()),
                                                          stock->get(names::C_STOCK::Fld::CONVFACTOR())));
                    // The product is rounded to two places with halves going away from zero: 10.5
                    // x 12.25 = 128.625 becomes 128.63.
                    const double amount =
                        rt::round_half_away(qty * tables::num(stock->get(names::C_STOCK::Fld::RATE())), 2);
                    FILLSTARRSERVER(
                        {Value(sup), Value("ST"), server, lines, stock_v, code, Value(name), Value(amount)});
                }
                stock->skip(1);
            }
        }
    }
    return Value(true);
}

}  // namespace trade
