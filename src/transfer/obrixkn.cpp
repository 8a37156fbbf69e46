// The OBRIX sales file of first-edition data (scrambled and zipped, or as a
// plain CSV file handed to the online service), and the online-service
// file of second-edition data.
#include "transfer/obrixkn.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <utility>

#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/order.h"
#include "platform/os/archive.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/stock.h"
#include "tables/kn-stock/stock.names.h"
#include "transfer/names.msg.h"
#include "transfer/obrixsales.h"
#include "transfer/productlines.h"
#include "transfer/rural.h"
#include "transfer/textout.h"
#include "transfer/vrqoutput.h"
#include "transfer/vrqwork.h"
#include "transfer/walkend.h"
#include "transfer/writefail.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"
#include "util/ui.h"
#include "util/words.h"

using rt::Value;

namespace transfer {

namespace obrixkn_detail {

using rt::Value;

// Pairs a value with the decimals it carries; a value that is not a number gets 0 decimals.
Num ok_val(const Value& v) { return Num{tables::num(v), v.is_number() ? v.decimals() : 0}; }
Num ok_field(DBFSERVER& t, const rt::Symbol& f) { return ok_val(t.get(f)); }
// Gives a date field as its day number and 0 when the field holds no date. Callers count on the 0:
// a product with no discontinued date is kept, and a record without a date is not later than the
// period's end, so it does not stop a walk.
int32_t ok_day(DBFSERVER& t, const rt::Symbol& f) {
    Value v = t.get(f);
    return v.is_date() ? v.date_value() : 0;
}
std::string ok_str(DBFSERVER& t, const rt::Symbol& f) { return tables::field_text(t, f); }

std::string ok_series(const rt::Symbol& name, const char* fixed) { return tables::kn_text(name, fixed); }

}  // namespace obrixkn_detail

// Plain text comes straight from the record lists. The scrambled form is built here: three
// sections, T1, T2 and T3 in that order, each between an "H" line and an "F" line with its number,
// then one closing "FF" line. A section without records still gets its two framing lines.
std::string obrix_sales_text(const SalesFile& f, bool scrambled) {
    if (!scrambled) return f.text();
    std::string out;
    // Shared by the three header lines, which differ just in the digit after "H": section 2 starts
    // "H2|1.0|" and goes on with the stockist and the two dates. Commas are taken out of the
    // stockist code first.
    const std::string head =
        "|1.0|" + no_commas(Value(f.stockist)) + "|" + sales_date(f.from, 8) + "|" + sales_date(f.upto, 8);
    // A framing line is scrambled together with its line end, while a record below is scrambled
    // first and gets a plain line end. The two forms give different bytes, so they can't share one
    // helper as they stand.
    auto framing = [&](const std::string& rec) { out += obrix_scramble(rec + "\r\n"); };
    const std::vector<std::string>* sections[] = {&f.t1, &f.t2, &f.t3};
    for (int i = 0; i < 3; ++i) {
        framing("H" + std::to_string(i + 1) + head);
        for (const std::string& l : *sections[i]) out += obrix_scramble(l) + "\r\n";
        framing("F" + std::to_string(i + 1) + "|COMPLETED");
    }
    framing("FF|KES03");
    return out;
}

// Fills the three record lists for the chosen groups and period: T1 per product, T2 per batch, T3
// per purchase document. On an rt::Error it shows the message and returns false, with the records
// gathered so far still in the file object, so callers must use the lists after true alone. The
// bar code flag decides whether T1 carries the UPC; T2 carries it either way.
bool gather_sales_kn(const ObrixRequest& r, SalesFile& file, bool bar_code) {
    using namespace obrixkn_detail;
    const int32_t from = r.from, upto = r.upto;
    file.stockist = r.stockist;
    file.from = from;
    file.upto = upto;
    // These sets sort stock lines by series letter. The tests further down run as one chain, sales
    // first, then returns, adjustments, purchases and purchase returns, so a letter found in two
    // sets counts in the earlier one.
    const std::string sales_set = "SCAOK" + ok_series(names::KNCONSTCLASS::Msg::REPLISUSERIES(), "rMwdblv");
    const std::string returns_set = ok_series(names::KNCONSTCLASS::Msg::SRETSERIES(), "Rcsakomu");
    const std::string adjust_set = ok_series(names::KNCONSTCLASS::Msg::ADJSERIES(), "HUBLD");
    const std::string repl_recd = ok_series(names::KNCONSTCLASS::Msg::REPLRECDSERIES(), "NTtj");
    const std::string purchase_set = "Pp" + repl_recd;
    const std::string pret_set = ok_series(names::KNCONSTCLASS::Msg::PRETSERIES(), "Eei");
    // Series whose lines raise the closing stock. This set is separate from the tallies: it takes
    // in the sales returns as well as the purchase letters, and a letter outside it lowers the
    // stock.
    const std::string stock_in = "PpIU" + repl_recd + returns_set;
    ProgressSteps progress(7);
    try {
        // Each table is opened in the order that its seeks need: products by group, batches by
        // product and batch number, expiry notes by product and date. Changing an order would make
        // the walks below stop early or miss records.
        rt::Ref<DBFSERVER> stock_t = vrq::source(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_dt());
        rt::Ref<DBFSERVER> product = vrq::source(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_GP());
        rt::Ref<DBFSERVER> group = vrq::source(::names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD());
        rt::Ref<DBFSERVER> taxtype = vrq::source(::names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
        rt::Ref<DBFSERVER> batch = vrq::source(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
        rt::Ref<DBFSERVER> supplier =
            vrq::source(::names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD());
        rt::Ref<DBFSERVER> notes_in =
            vrq::source(::names::tables_kn_stock::cls::CRDRDTL(), names::CRDRDTL::Tag::CD_DT());
        rt::Ref<DBFSERVER> notes_out =
            vrq::source(::names::tables_kn_stock::cls::CR2DTL(), names::CR2DTL::Tag::CD2_DT());
        // The product lines reader needs the STOCK class itself, not just a table server. The
        // error thrown here is caught at the end of the method like a failed read.
        auto* stock = dynamic_cast<STOCK*>(stock_t.get());
        if (!stock) throw rt::Error::make(rt::EG_OPEN, "STOCK", "Can not Open STOCK");
        progress.step(1, "Please Wait", "Genrating Data...");
        // The batches that have their T2, by product and batch number. The
        // number is kept without the blanks that fill its field: the
        // product's blank-numbered batch and a line whose batch is missing
        // from the batch table are the one blank batch.
        std::set<std::pair<std::string, std::string>> written;
        // True the first time a product and batch pair is met, and it records the pair at once.
        // Both the walk over stock lines and the walk over the batch table ask it, so a batch gets
        // one T2 whichever walk meets it first. "B1" and "B1" followed by blanks count as the same
        // batch.
        auto first_t2 = [&](const std::string& pd, const std::string& bh) {
            return written.insert(std::pair{pd, rt::rtrim(bh)}).second;
        };
        long t1_serial = 0, t2_serial = 0;
        const std::string from_key = rt::dtos(from);
        KnProductLines year(*stock, from, upto);
        // Each product of the chosen groups in the groups' order, the table
        // standing on it: those discontinued outside the period passed over.
        auto each_product = [&](const std::function<void(const std::string& pd)>& body) {
            // The list has a slash before, between and after the codes. "/G02    /G01    /" loses
            // its first slash, then gives "G02    " and "G01    ", blanks included, and is empty
            // after the last slash. An empty list or a lone "/" gives no products.
            std::string list = r.groups.size() > 1 ? r.groups.substr(1) : std::string();
            while (!list.empty()) {
                const size_t slash = list.find('/');
                const std::string gcode = list.substr(0, slash);
                list = slash == std::string::npos ? std::string() : list.substr(slash + 1);
                // A soft seek: it stands on the group's first product or, if the group has none,
                // on the next record in order. The group test inside the loop then ends the walk
                // at once.
                product->seek(Value(gcode), true);
                core::Walk product_walk(*product, false);
                for (; product_walk.on(); product_walk.next()) {
                    if (!vrq::same_group(ok_str(*product, names::PRODUCT::Fld::PDGPCODE()), gcode)) break;
                    // Day 0 means no discontinued date, and the product stays in. For April 2014,
                    // a product discontinued on 15 April is kept, while one with 31 March or 1 May
                    // is passed over.
                    const int32_t disc = ok_day(*product, names::PRODUCT::Fld::PDDISDT());
                    if (disc != 0 && (disc < from || disc > upto)) continue;
                    // The body runs while the walk stands on the product and reads further fields
                    // from that record, so it must not move the product table.
                    body(ok_str(*product, names::PRODUCT::Fld::PDCODE()));
                }
                transfer::walk_ended(product_walk, *product);
            }
        };
        // The products are gone through twice. The first pass just collects the codes, so that the
        // lines reader gets the whole list in one call before the second pass walks the products
        // one by one.
        std::vector<std::string> codes;
        each_product([&](const std::string& pd) { codes.push_back(pd); });
        year.read_before(codes);
        each_product([&](const std::string& pd) {
            Num opening = ok_field(*product, names::PRODUCT::Fld::PDOPQTY());
            util::ui().status_text("Generate Data For Product " + pd);
            const std::string name = ok_str(*product, names::PRODUCT::Fld::PDNAME()),
                              packing = ok_str(*product, names::PRODUCT::Fld::PDPACKING()),
                              upc = ok_str(*product, names::PRODUCT::Fld::UPC());
            Num sales, free, sret, exp_in, purchase, pret, exp_out, adjust;
            Num closing;
            std::string last_batch;
            // Makes one T2 record from the current product's name, packing and UPC. It is used
            // during the batch walk and again after the line walk, so both kinds of T2 have the
            // same columns.
            auto t2_text = [&](long serial, const std::string& bh, int32_t expiry, const Num& qty) {
                return "T2|" + sales_serial(serial) + "|" + sales_text(Value(name), 40) + "|" +
                       sales_text(Value(packing), 10) + "|" + sales_text(Value(upc), 16) + "|" +
                       sales_raw(rt::alltrim(bh), 12) + "|" + sales_date(expiry, 12) + "|" + sales_number(qty, 7);
            };
            auto add_t2 = [&](const std::string& bh, int32_t expiry, const Num& qty) {
                file.t2.push_back(t2_text(++t2_serial, bh, expiry, qty));
            };
            // A batch met on the period's lines has its record once the
            // walk has summed the batch's lines to the period's end.
            struct MetBatch {
                // The place in the T2 list is kept as an index, since the list grows while lines
                // are read and a reference into it would go stale.
                size_t at;
                long serial;
                std::string bh;
                int32_t expiry;
                Num qty;
                // The batch number as the stock line holds it, which is what the balance is asked
                // by. The number from the batch table can differ: it is empty when the batch is
                // missing there.
                Value line_bh;
            };
            std::vector<MetBatch> met;
            // The batch of the line before, as the batch table gave it.
            struct LineBatch {
                std::string line_bh;
                bool found = false;
                std::string bh;
                Num opening;
                int32_t expiry = 0;
            } batch_of;
            // Tells the first line from a later one. Without it, a first line with a blank batch
            // number would match the empty starting value and skip its lookup.
            bool batch_known = false;
            year.walk(pd, opening, closing, [&] {
                const Value line_bh = stock->get(names::STOCK::Fld::STBHNO());
                const std::string line_no = rt::string_or_empty(line_bh);
                // Neighbouring lines of one batch share a single lookup; the batch table is sought
                // again when the number changes. A batch missing from the table gets an empty
                // number, a zero opening and no expiry.
                if (!batch_known || line_no != batch_of.line_bh) {
                    batch_known = true;
                    batch_of.line_bh = line_no;
                    batch_of.found = batch->seek(Value(tables::batch_key(pd, line_bh)), false);
                    batch_of.bh = batch_of.found ? ok_str(*batch, names::BATCH::Fld::BHNO()) : std::string();
                    batch_of.opening = batch_of.found ? ok_field(*batch, names::BATCH::Fld::BHOPQTY()) : Num{};
                    batch_of.expiry = batch_of.found ? ok_day(*batch, names::BATCH::Fld::BHEXPIRY()) : 0;
                    progress.step(
                        2, "Please Wait",
                        ("Calculate Product : " + rt::alltrim(pd) + " Batch: " + rt::alltrim(batch_of.bh)).c_str());
                }
                const std::string& bh = batch_of.bh;
                last_batch = bh;
                if (first_t2(pd, bh)) {
                    // Holds the record's place with an empty string and takes its serial now, so
                    // T2 records stay in the order the batches were met. With four records already
                    // listed, the new one gets index 4 and serial 5; its text is filled in after
                    // the walk.
                    file.t2.emplace_back();
                    met.push_back({file.t2.size() - 1, ++t2_serial, bh, batch_of.expiry, batch_of.opening, line_bh});
                }
                const std::string sr = ok_str(*stock, names::STOCK::Fld::STSR());
                const Num free_qty = ok_field(*stock, names::STOCK::Fld::STFREEQTY());
                const double in = tables::num(stock->get(names::STOCK::Fld::STQTYIN()));
                const double repl = tables::num(stock->get(names::STOCK::Fld::STREPLQTY()));
                // The free quantity counts in whole units here: 10 in, 2.5 free and 1 replaced
                // make 13. This sum feeds the tallies other than sales and free, and also the
                // closing stock.
                const double line_qty = in + std::trunc(free_qty.value) + repl;
                if (tables::letter_in(sr, sales_set)) {
                    // A sales line is split instead of taking the sum: the quantity and the
                    // replacement go to sales, the free goods to their own column. With no
                    // positive quantity the first part is skipped, but replacement and free goods
                    // still count.
                    if (in > 0) sales.add(in - tables::num(DECPART(Value(free_qty.value))), 2);
                    sales.add(repl, 0);
                    free.add(free_qty.value, free_qty.decimals);
                } else if (tables::letter_in(sr, returns_set)) {
                    sret.add(line_qty, 0);
                } else if (tables::letter_in(sr, adjust_set)) {
                    adjust.add(line_qty, 0);
                } else if (tables::letter_in(sr, purchase_set)) {
                    purchase.add(line_qty, 0);
                } else if (tables::letter_in(sr, pret_set)) {
                    pret.add(line_qty, 0);
                }
                // Lines of series D and N leave the closing stock alone, whatever tally they
                // entered above. For other lines the sign comes from the stock-in set: from 20, a
                // purchase of 5 gives 25, and a sale of 3 then gives 22.
                if (!tables::letter_in(sr, "D/N"))
                    closing.value += tables::letter_in(sr, stock_in) ? line_qty : -line_qty;
            });
            // Balances are complete once the walk has ended, so the reserved T2 records are
            // written now. A batch that opened with 12 and has a balance of -5 shows 7. The
            // balance is asked by batch number without a product, so this must come before the
            // next product's walk.
            for (MetBatch& b : met) {
                b.qty.value += year.batch_balance(b.line_bh);
                file.t2[b.at] = t2_text(b.serial, b.bh, b.expiry, b.qty);
            }
            const std::string step_tail = rt::alltrim(pd) + " Batch: " + rt::alltrim(last_batch);
            progress.step(3, "Please Wait", ("Expiry in Product : " + step_tail).c_str());
            // Product code and start date make the key, so the soft seek lands on the product's
            // first note of the period. The code must keep its padding, or the date would not line
            // up with the key. The loop ends at another product or a date past the period; notes
            // of a type other than "E" are read but not counted.
            notes_in->seek(Value(pd + from_key), true);
            core::Walk notes_in_walk(*notes_in, false);
            for (; notes_in_walk.on(); notes_in_walk.next()) {
                if (ok_str(*notes_in, names::CRDRDTL::Fld::CDPDCODE()) != pd ||
                    ok_day(*notes_in, names::CRDRDTL::Fld::CDDATE()) > upto)
                    break;
                if (ok_str(*notes_in, names::CRDRDTL::Fld::CDTYPE()) == "E") {
                    const Num q = ok_field(*notes_in, names::CRDRDTL::Fld::CDQTY());
                    exp_in.add(q.value, q.decimals);
                }
            }
            transfer::walk_ended(notes_in_walk, *notes_in);
            progress.step(4, "Please Wait", ("Expiry Out Product : " + step_tail).c_str());
            // The same walk over the outgoing notes, tallied separately from the incoming ones.
            notes_out->seek(Value(pd + from_key), true);
            core::Walk notes_out_walk(*notes_out, false);
            for (; notes_out_walk.on(); notes_out_walk.next()) {
                if (ok_str(*notes_out, names::CR2DTL::Fld::CDPDCODE()) != pd ||
                    ok_day(*notes_out, names::CR2DTL::Fld::CDDATE()) > upto)
                    break;
                if (ok_str(*notes_out, names::CR2DTL::Fld::CDTYPE()) == "E") {
                    const Num q = ok_field(*notes_out, names::CR2DTL::Fld::CDQTY());
                    exp_out.add(q.value, q.decimals);
                }
            }
            transfer::walk_ended(notes_out_walk, *notes_out);
            // Each batch read below overwrites these prices, so T1 shows those of the product's
            // last batch in the table's order. A product without batches shows zeros.
            Num sale, trade, mrp;
            batch->seek(Value(pd), true);
            core::Walk batch_walk(*batch, false);
            for (; batch_walk.on(); batch_walk.next()) {
                if (ok_str(*batch, names::BATCH::Fld::BHPDCODE()) != pd) break;
                const std::string bh = ok_str(*batch, names::BATCH::Fld::BHNO());
                progress.step(
                    5, "Please Wait",
                    ("Calculate On Batch Product : " + rt::alltrim(pd) + " Batch: " + rt::alltrim(bh)).c_str());
                sale = ok_field(*batch, names::BATCH::Fld::BHSPRICE());
                trade = ok_field(*batch, names::BATCH::Fld::BHTPRICE());
                mrp = ok_field(*batch, names::BATCH::Fld::BHMRP());
                const Num op = ok_field(*batch, names::BATCH::Fld::BHOPQTY());
                // Adds the batches that had no line in the period but opened with stock. This has
                // to follow the line walk: that walk claims its batches first, and their T2 shows
                // the balance instead of the bare opening. The quantity is tested first, so a
                // batch without opening stock is not marked as written.
                if (op.value > 0 && first_t2(pd, bh)) add_t2(bh, ok_day(*batch, names::BATCH::Fld::BHEXPIRY()), op);
            }
            transfer::walk_ended(batch_walk, *batch);
            // A product whose group is not found still gets its T1, with blank group code and
            // name.
            const bool gfound = group->seek(product->get(names::PRODUCT::Fld::PDGPCODE()), false);
            Num tax;
            // The tax column is the sum of two rates: 12.5 and 1 give 13.5. When the tax type is
            // not found it stays at zero.
            if (taxtype->seek(product->get(names::PRODUCT::Fld::PDSTXSEQNO()), false)) {
                tax = ok_field(*taxtype, names::TAXTYPE::Fld::TXRSTRATE());
                const Num ic = ok_field(*taxtype, names::TAXTYPE::Fld::TXABTRATE());
                tax.add(ic.value, ic.decimals);
            }
            // Readers find the columns by position and width, so one that has no value is still
            // filled: 16 blanks for the UPC when it is not wanted, and a padded "0" for the two
            // columns after the incoming expiry.
            file.t1.push_back(
                "T1|" + sales_serial(++t1_serial) + "|" +
                sales_text(gfound ? group->get(names::GROUP::Fld::GPCODE()) : Value(""), 10) + "|" +
                sales_text(gfound ? group->get(names::GROUP::Fld::GPNAME()) : Value(""), 30) + "|" +
                sales_text(Value(pd), 10) + "|" + sales_text(Value(name), 40) + "|" + sales_text(Value(packing), 10) +
                "|" + (bar_code ? sales_text(Value(upc), 16) : std::string(16, ' ')) + "|" + sales_number(sale, 12) +
                "|" + sales_number(trade, 12) + "|" + sales_number(mrp, 12) + "|" + sales_number(opening, 9) + "|" +
                sales_number(sales, 9) + "|" + sales_number(free, 9) + "|" + sales_number(sret, 8) + "|" +
                sales_number(exp_in, 8) + "|" + rt::padr("0", 8) + "|" + rt::padr("0", 12) + "|" +
                sales_number(tax, 8) + "|" + sales_number(purchase, 7) + "|" + sales_number(pret, 7) + "|" +
                sales_number(exp_out, 7) + "|" + sales_number(adjust, 7) + "|" + sales_number(closing, 7));
        });
        // Counts on through both document tables, so the T3 serials do not start again at the
        // second one.
        long serial = 0;
        const std::pair<rt::Symbol, core::Order> docs[] = {
            {::names::tables_kn_documents::cls::PIHDR(), names::PIHDR::Tag::PI_DT()},
            {::names::tables_kn_documents::cls::TIHDR(), names::TIHDR::Tag::TI_DT()}};
        for (const auto& [cls, order] : docs) {
            // The letter appears in the progress messages alone; the T3 record does not tell which
            // table it came from.
            const std::string letter = cls == ::names::tables_kn_documents::cls::PIHDR() ? "P" : "I";
            rt::Ref<DBFSERVER> h = vrq::source(cls, order);
            // Starts at the first document on or after the period's first day. The table is in
            // date order, so the first one past the last day ends the walk.
            h->seek(Value(from_key), true);
            core::Walk h_walk(*h, false);
            for (; h_walk.on(); h_walk.next()) {
                if (ok_day(*h, names::PINVHDRSERVER::Fld::PIDATE()) > upto) break;
                // A document whose supplier is not found is still written, with the supplier's
                // code and a blank name.
                const bool sfound = supplier->seek(h->get(names::PINVHDRSERVER::Fld::PISPCD()), false);
                const std::string no = tables::number_text(h->get(names::PINVHDRSERVER::Fld::PISEQNO()));
                util::ui().status_text("Generating Invoice " + letter + no + ",Please Wait....");
                progress.step(6, "Please Wait", ("Generating Invoice " + letter + no).c_str());
                file.t3.push_back("T3|" + sales_serial(++serial) + "|" +
                                  sales_text(h->get(names::PINVHDRSERVER::Fld::PISPCD()), 10) + "|" +
                                  sales_text(sfound ? supplier->get(names::SUPPLIER::Fld::SUNAME()) : Value(""), 30) +
                                  "|" + sales_raw(ok_str(*h, names::PINVHDRSERVER::Fld::PIINVNO()), 15) + "|" +
                                  sales_date(ok_day(*h, names::PINVHDRSERVER::Fld::PIINVDATE()), 12) + "|" +
                                  sales_number(ok_field(*h, names::PINVHDRSERVER::Fld::PINETAMT()), 12));
            }
            transfer::walk_ended(h_walk, *h);
            h->CLOSE();
        }
        // The tables are closed after the last record is gathered; the product lines reader and
        // the lookups above use them until then.
        progress.step(7, "Please Wait", "Encrypt Files Please Wait");
        for (DBFSERVER* t : {stock_t.get(), product.get(), group.get(), taxtype.get(), batch.get(), supplier.get(),
                             notes_in.get(), notes_out.get()})
            t->CLOSE();
    } catch (rt::Error& e) {
        // The progress window and the status text are cleared before the message, so nothing still
        // shows work going on behind the box.
        progress.close();
        util::ui().status_text("");
        util::ui().error_box(GOMAINWINDOW, e.text() + "\nThe OBRIX file was not written.");
        return false;
    }
    progress.close();
    return true;
}

// True means that the file was opened, written and finished. The result of finishing counts as
// much as that of opening, since a write can fail as late as that; either failure is told with the
// writer's own error text.
bool write_obrix_file(const std::string& name, const std::string& text) {
    TextOut out(name);
    if (out.open()) {
        out.write(text);
        if (out.finish()) return true;
    }
    util::ui().status_text("");
    util::ui().error_box(GOMAINWINDOW, out.error() + "\nThe OBRIX file was not written.");
    return false;
}

bool pack_obrix_file(const std::string& file, const std::string& archive, bool completed_box) {
    // The member is stored under its bare name: "D:\OUT\A.TXT" becomes "A.TXT". A name without a
    // separator is taken whole, because the failed search plus one gives 0.
    const std::string inner = file.substr(file.find_last_of("\\/") + 1);
    os::ArchiveResult r = os::write_checked_zip(archive, {{file, inner}});
    if (!r.ok()) {
        util::ui().status_text("");
        util::ui().error_box(GOMAINWINDOW, "The archive " + clerks_name(archive) + " could not be made; the file " +
                                               clerks_name(file) + " stays.\r\n" + archive_failure(r, archive));
        return false;
    }
    util::ui().status_text("Please Wait.....");
    if (completed_box) util::ui().info_box(GOMAINWINDOW, "Information", "Completed");
    // The text is removed only after the archive was made; on a failure the method has already
    // returned and the text is still there, as its message says.
    if (os::is_file(file)) os::erase_file(file);
    util::ui().status_text("");
    return true;
}

// Hands the file to the main window's upload method. Without a main window, or with one that lacks
// the method, it clears the status text and returns. It gives no result, so the caller goes on the
// same way in both cases.
void ombrel_upload(const std::string& file) {
    if (!GOMAINWINDOW.is_object() || !rt::is_method(*GOMAINWINDOW.object_value(), names::transfer::msg::OMBRELMAIN())) {
        util::ui().status_text("");
        return;
    }
    const Value principal = tables::kn_text(names::KNCONSTCLASS::Msg::PCOMP());
    // The arguments go by position, and the empty value holds the place of one that is not given.
    // The principal flag is sent as the text "TRUE" or "FALSE", while the last argument is a
    // logical value.
    rt::send(*GOMAINWINDOW.object_value(), names::transfer::msg::OMBRELMAIN(),
             {Value(tables::sys_text(names::SYSCONSTCLASS::Msg::PACKAGE())), principal,
              Value(util::multi_principal() ? "TRUE" : "FALSE"), Value("MTDFileUploads_FileUpload2010Patch"),
              Value("TRUE"), Value(), Value(file), Value(true)});
    util::ui().status_text("");
}

namespace {

// Cuts the last four characters, a dot and a three-letter extension, from the sales file's name.
// Callers add their own extension, so the text, the archive and the CSV file of one period share a
// stem.
std::string stem_of(int32_t from, int32_t upto) {
    const std::string n = obrix_sales_file_name(from, upto);
    return n.substr(0, n.size() - 4);
}

}  // namespace

// Gathers, claims the names, checks for replacement, writes, packs and then reports. Each step
// returns false on failure and the later ones don't run; gathering comes first, so a failed read
// touches nothing in the folder.
bool export_obrix_sales_kn(const ObrixRequest& r, const std::string& folder) {
    SalesFile f;
    if (!gather_sales_kn(r, f, false)) return false;
    const std::string base = obrix_folder(folder) + "\\" + stem_of(r.from, r.upto);
    // The text and its archive are this station's until the archive is made.
    OutputClaim claim;
    if (!claim.take({base + ".TXT", base + ".zip"})) return false;
    // Asked before the text is written, so a refusal leaves an earlier archive as it was.
    if (!sales_file_may_replace(f, base + ".zip")) return false;
    if (!write_obrix_file(base + ".TXT", obrix_sales_text(f, true))) return false;
    // The "Completed" box is turned off here because the next line tells the result itself.
    if (!pack_obrix_file(base + ".TXT", base + ".zip", false)) return false;
    tell_sales_file_written(f, base + ".zip", stem_of(r.from, r.upto) + ".TXT");
    return true;
}

// Differs from the zipped export in three ways: T1 carries the UPC, the text is not scrambled, and
// the CSV file stays in the folder as it is handed to the upload.
bool export_obrix_sales_kn_ombrel(const ObrixRequest& r, const std::string& folder) {
    SalesFile f;
    if (!gather_sales_kn(r, f, true)) return false;
    const std::string name = obrix_folder(folder) + "\\" + stem_of(r.from, r.upto) + ".CSV";
    if (!sales_file_may_replace(f, name)) return false;
    if (!write_obrix_file(name, obrix_sales_text(f, false))) return false;
    util::ui().status_text("Please Wait.....");
    ombrel_upload(name);
    // The message about the written file is shown here just when no product record was gathered;
    // otherwise the method ends without one of its own.
    if (f.t1.empty()) tell_sales_file_written(f, obrix_folder(folder), name);
    return true;
}

}  // namespace transfer
