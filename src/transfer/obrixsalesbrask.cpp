// The OBRIX sales file from second-edition data: per product of the chosen
// groups its movements of the period by kind, per batch its closing stock,
// and the period's purchase bills.
#include <cmath>
#include <functional>
#include <set>
#include <utility>

#include "core/companypath.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/order.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/batch.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/cstock.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "transfer/obrixkn.h"
#include "transfer/obrixsales.h"
#include "transfer/productlines.h"
#include "transfer/vrqwork.h"
#include "transfer/walkend.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

namespace transfer {

namespace obrixsalesbrask_detail {

using rt::Value;

// Opens one table in the given order through the checked opener. Callers test the result for null
// before use. With no file given, the class alone names the table.
rt::Ref<DBFSERVER> sb_table(rt::Symbol cls, const core::Order& order, const Value& file = {}) {
    return vrq::checked_source(cls, order, file);
}
// A field that holds no number counts as 0, so blank rates and quantities can go straight into
// sums.
double sb_num(DBFSERVER& t, const rt::Symbol& f) {
    Value v = t.get(f);
    return v.is_number() ? v.number_value() : 0;
}
// A field that holds no date gives 0, which the code below treats as "no date" and not as a day.
int32_t sb_day(DBFSERVER& t, const rt::Symbol& f) {
    Value v = t.get(f);
    return v.is_date() ? v.date_value() : 0;
}

// The T1 field a stock row's movement goes to (0: none); sales rows also
// carry their free quantity.
int movement_field(const std::string& sr, const std::string& sub) {
    // Exact, case-sensitive match against a short list. "R" and "r" are different codes, which is
    // why both are listed where both count.
    auto in = [](const std::string& s, std::initializer_list<const char*> set) {
        for (const char* x : set)
            if (s == x) return true;
        return false;
    };
    // An empty sub-code counts as plain; only the four listed ones do not.
    const bool plain = !in(sub, {"M", "P", "e", "b"});
    // The tests run from top to bottom and the first match wins. An "S" row whose sub-code is
    // neither "S" nor "x" matches nothing further down and gives 0.
    if ((sr == "S" && in(sub, {"S", "x"})) || in(sr, {"C", "I", "Y", "D", "H"})) return 13;
    // Rows kept out here by a sub-code that is not plain may still match below: "o" with "e" goes
    // on to 16 and "N" with "M" to 21, while "i" with "e" ends at 0.
    if (in(sr, {"R", "r"}) || (in(sr, {"o", "i"}) && plain) || (in(sr, {"N", "n"}) && plain)) return 15;
    if (sr == "U" && in(sub, {"-", "+"})) return 23;
    if (in(sr, {"P", "Q", "Z", "K"})) return 20;
    // "T" with "e" is not plain, so it passes this line and reaches 22 below.
    if ((in(sr, {"T", "t"}) && plain) || (in(sr, {"M", "m"}) && plain) || (in(sr, {"N", "n"}) && sub == "M")) return 21;
    if (sr == "o" && sub == "e") return 16;
    if (sr == "T" && sub == "e") return 22;
    // With 0 the row adds to no T1 movement column, but it can still change the closing stock,
    // which the caller works out separately.
    return 0;
}

}  // namespace obrixsalesbrask_detail

// Gathers with the year's opening taken into account, then writes and zips. When gathering fails
// nothing is written.
bool export_obrix_sales_brask(const ObrixRequest& r, const std::string& folder) {
    SalesFile file;
    if (!gather_sales_brask(r, file, true)) return false;
    return write_and_zip_sales_file(file, folder);
}

// Gathers without the year's opening and writes a plain CSV, which is then uploaded. Each step
// that fails ends the run with false, so the upload only happens after the file was written.
bool export_obrix_sales_brask_ombrel(const ObrixRequest& r, const std::string& folder) {
    SalesFile file;
    if (!gather_sales_brask(r, file, false)) return false;
    // Trailing separators are removed because one is added again below: "C:\OUT\\" becomes
    // "C:\OUT". A folder of a single character is left as it is.
    std::string dir = rt::alltrim(folder);
    while (dir.size() > 1 && (dir.back() == '\\' || dir.back() == '/')) dir.pop_back();
    const std::string name = obrix_sales_file_name(r.from, r.upto);
    // Cuts the last four characters of the name and puts .CSV in their place, which relies on the
    // name ending in a dot and three characters.
    const std::string csv = dir + "\\" + name.substr(0, name.size() - 4) + ".CSV";
    if (!sales_file_may_replace(file, csv)) return false;
    if (!write_obrix_file(csv, file.text())) return false;
    ombrel_upload(csv);
    if (file.t1.empty()) tell_sales_file_written(file, dir, csv);
    return true;
}

namespace obrixsalesbrask_detail {

bool gather(const ObrixRequest& r, SalesFile& file, bool year_opening);

}  // namespace obrixsalesbrask_detail

// A walk that could not read a table to its end (a table cut short, its
// index naming rows the file no longer holds) stops the run, said once.
bool gather_sales_brask(const ObrixRequest& r, SalesFile& file, bool year_opening) {
    // When an error arrives here the file may be partly filled. Both exports drop it on false, so
    // no half period is written. The status text is cleared because the product loop leaves its
    // last message standing.
    try {
        return obrixsalesbrask_detail::gather(r, file, year_opening);
    } catch (rt::Error& e) {
        util::ui().status_text("");
        util::error_box("Data not Exported: " + e.text());
        return false;
    }
}

// Runs in a fixed order: open the tables, collect the product codes, read what precedes the period
// for all of them, then build T2 and T1 product by product, and last the T3 lines from the
// purchase headers. Returns false after telling the user, or lets a read error pass to the wrapper
// above.
bool obrixsalesbrask_detail::gather(const ObrixRequest& r, SalesFile& file, bool year_opening) {
    using namespace obrixsalesbrask_detail;
    const int32_t from = r.from, upto = r.upto;
    auto stock = rt::ref_cast<C_STOCK>(
        sb_table(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_dt()));
    auto product = sb_table(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_GP());
    auto batch = sb_table(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    auto group = sb_table(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD());
    auto taxtype = sb_table(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    auto supplier = sb_table(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD());
    // The opening quantities look each product up by its code on a table
    // of their own (CALCOPQTYBRASK): that order is checked once, here.
    auto by_code = sb_table(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
    // Closing leaves the reference set, so the null test that follows still tells whether the
    // table could be opened in this order.
    if (by_code) by_code->CLOSE();
    if (!stock || !stock->used() || !product || !batch || !group || !taxtype || !supplier || !by_code) {
        util::error_box("Data not Exported: a table of the company could not be read.");
        return false;
    }
    file.stockist = r.stockist;
    file.from = from;
    file.upto = upto;
    // The width to which batch numbers are padded in search keys; 10 applies when the setting
    // holds no number.
    Value w = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::BHNOWIDTH(), Value(10));
    const long bh_width = w.is_number() ? w.as_long() : 10;
    Value start_fy = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY(), Value());
    const int32_t fy_start = start_fy.is_date() ? start_fy.date_value() : 0;
    // The batches that have their T2, by product and batch number without
    // the blanks that fill its field: the product's blank-numbered batch and
    // a line whose batch is missing from the batch table are one batch.
    std::set<std::pair<std::string, std::string>> written;
    // Only trailing blanks go, so "AB12  " and "AB12" are one batch, while leading blanks still
    // make a different one.
    auto batch_id = [](const std::string& pd, const std::string& bh) { return std::pair{pd, rt::rtrim(bh)}; };
    long t1_serial = 0, t2_serial = 0;

    // The batch openings and adjustments, read on a table of their own (the
    // export's walks its product's batches meanwhile).
    auto batches = sb_table(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    if (!batches) {
        util::error_box("Data not Exported: a table of the company could not be read.");
        return false;
    }
    // The last argument is the year's start only if the opening is wanted, the start is known and
    // the period begins after it. With a year from 1 April, a period from 1 July passes 1 April;
    // one from 1 April passes 0, as no day of the year lies before it.
    QxProductLines year(*stock, from, upto, year_opening && fy_start && from > fy_start ? fy_start : 0);
    // The whole packs of a batch at the period's end (CALCOPQTYBRASK to the
    // day after it), the ledger's part summed by the product's walk.
    auto closing_of = [&](const std::string& pd, const std::string& bh) {
        Value packs, loose;
        double qty1 = 0, qty2 = 0;
        // The sums belong to the product walked last, so this may only be asked once that
        // product's walk is over. If they are not available, the quantity is calculated up to the
        // day after the period instead.
        if (!year.batch_sums(bh, qty1, qty2)) {
            CALCOPQTYBRASK(Value(pd), Value(bh), Value::date(upto + 1), packs, loose, true);
        } else {
            // The batch's opening packs and loose units are added to the ledger's sums before both
            // go through the conversion together.
            double p = 0, l = 0;
            batch_openings(*batches, pd, bh, true, p, l);
            packs = Value(p + qty1);
            loose = Value(l + qty2);
            NCONV_STRIP_TABBRASK(Value(pd), packs, loose);
        }
        // Cuts toward zero, so 7.9 packs are given as 7, and the loose quantity is left out of the
        // line.
        return packs.is_number() ? std::trunc(packs.number_value()) : 0.0;
    };
    // Builds the text from a serial handed in and leaves the counter alone, so a line whose serial
    // was reserved earlier can be filled in later.
    auto t2_text = [&](long serial, const std::string& pd_name, const std::string& packing, const std::string& upc,
                       const std::string& bh, int32_t expiry, double closing) {
        return "T2|" + sales_serial(serial) + "|" + sales_text(Value(pd_name), 40) + "|" +
               sales_text(Value(packing), 10) + "|" + sales_text(Value(upc), 16) + "|" +
               sales_raw(rt::alltrim(bh), 12) + "|" + sales_date(expiry, 12) + "|" + sales_number(Num{closing, 0}, 7);
    };
    auto add_t2 = [&](const std::string& pd_name, const std::string& packing, const std::string& upc,
                      const std::string& bh, int32_t expiry, double closing) {
        file.t2.push_back(t2_text(++t2_serial, pd_name, packing, upc, bh, expiry, closing));
    };

    // Each product of the chosen groups in the groups' order, the table
    // standing on it: those discontinued outside the period passed over.
    auto each_product = [&](const std::function<void(const std::string& pd)>& body) {
        // The first character of the list is dropped and the rest is split at the slashes: "/A/B/"
        // gives "A", then "B". A list of one character or none gives no products.
        std::string list = r.groups.size() > 1 ? r.groups.substr(1) : std::string();
        while (!list.empty()) {
            size_t slash = list.find('/');
            const std::string gcode = list.substr(0, slash);
            list = slash == std::string::npos ? std::string() : list.substr(slash + 1);
            product->seek(Value(gcode), true);
            core::Walk product_walk(*product, false);
            // Ends at the first row of another group, so a chosen group without products runs the
            // body not even once.
            for (; product_walk.on() &&
                   vrq::same_group(tables::field_text(*product, names::PRODUCT::Fld::PDGPCODE()), gcode);
                 product_walk.next()) {
                const int32_t disc = sb_day(*product, names::PRODUCT::Fld::PDDISDT());
                // A product without a discontinued date is kept, as is one whose date falls on the
                // first or last day of the period. For 1 to 30 June, 15 June stays in, while 31
                // May and 1 July are passed over.
                if (disc != 0 && (disc < from || disc > upto)) continue;
                // The body must leave the product table on this row: it reads further fields from
                // it, and the walk goes on from here.
                body(tables::field_text(*product, names::PRODUCT::Fld::PDCODE()));
            }
            transfer::walk_ended(product_walk, *product);
        }
    };
    std::vector<std::string> codes;
    // A first pass only to collect the codes, since the movements before the period are read for
    // all products at once. Using the same walk keeps both passes to the same products.
    each_product([&](const std::string& pd) { codes.push_back(pd); });
    year.read_before(codes);
    each_product([&](const std::string& pd) {
        util::ui().status_text("Generate Data For Product " + pd);
        const std::string name = tables::field_text(*product, names::PRODUCT::Fld::PDNAME()),
                          packing = tables::field_text(*product, names::PRODUCT::Fld::PDPACKING()),
                          upc = tables::field_text(*product, names::PRODUCT::Fld::UPC());
        // Indexed by the number movement_field gives, which is also the column's place in the T1
        // line counting the mark "T1" as 1. Declared inside the body, so each product starts from
        // fresh totals.
        Num f[24];
        Num opening{sb_num(*product, names::PRODUCT::Fld::PDOPQTY()), 0};
        Num closing;
        // A batch met on the period's lines has its record once the walk
        // has summed the product's lines to the period's end.
        struct MetBatch {
            // An index into the T2 lines and not a reference, because the list keeps growing while
            // the walk runs.
            size_t at;
            long serial;
            std::string bh;
            int32_t expiry;
            // False when the batch table has no such batch; its closing stock is then given as 0
            // without being calculated.
            bool found;
        };
        std::vector<MetBatch> met;
        // The batch of the line before, as the batch table gave it.
        std::string line_bh;
        // Needed beside line_bh: a first line with a blank batch number would equal the empty
        // starting value and skip its lookup.
        bool batch_known = false, found = false;
        std::string bh;
        int32_t expiry = 0;
        // The period's opening: the year's opening and the movements of
        // the financial year before the period's first day.
        year.walk(pd, opening, closing, [&] {
            const std::string no = tables::field_text(*stock, names::C_STOCK::Fld::BHNO());
            // The batch is looked up again only when the number differs from the line before,
            // which saves a search on runs of lines of one batch.
            if (!batch_known || no != line_bh) {
                batch_known = true;
                line_bh = no;
                // The number is trimmed and padded on the left to match the index key: with width
                // 10, "B12" is searched as seven blanks followed by "B12".
                batch->seek(Value(pd + rt::padl(rt::alltrim(no), bh_width)), false);
                found = !batch->eof();
                bh = found ? tables::field_text(*batch, names::BATCH::Fld::BHNO()) : std::string();
                expiry = found ? sb_day(*batch, names::BATCH::Fld::BHEXPIRY()) : 0;
            }
            // The insert succeeds only the first time a batch is met. An empty line then holds its
            // place and its serial, since the closing stock is not known until the walk ends.
            if (written.insert(batch_id(pd, bh)).second) {
                file.t2.emplace_back();
                met.push_back({file.t2.size() - 1, ++t2_serial, bh, expiry, found});
            }
            const std::string sr = tables::field_text(*stock, names::C_STOCK::Fld::STSR()),
                              sub = tables::field_text(*stock, names::C_STOCK::Fld::STISEQSR());
            const QxProductLines::Move m = year.move_here();
            // A sign of 0 leaves the closing stock alone; otherwise the sign decides whether the
            // quantity is added or taken off, so 5 with a negative sign adds -5.
            if (m.sign) closing.add(m.sign > 0 ? m.qty : -m.qty, m.dec);
            const int field = movement_field(sr, sub);
            // The column takes the quantity without applying the sign, so "U" rows with "-" and
            // with "+" both add to 23.
            if (field) f[field].add(m.qty, m.dec);
            if (field == 13) f[14].add(sb_num(*stock, names::C_STOCK::Fld::STFREEQTY()), 2);
        });
        // Fills the reserved lines now that the walk has completed the batch sums.
        for (const MetBatch& b : met)
            file.t2[b.at] = t2_text(b.serial, name, packing, upc, b.bh, b.expiry, b.found ? closing_of(pd, b.bh) : 0.0);
        // Declared outside the loop so that the T1 line gets the prices of the last batch walked.
        // A product without batches shows 0.
        Num sale{0, 2}, trade{0, 2}, mrp{0, 2};
        // The lookups during the walk moved this table, so it is set again to the product's first
        // batch, by the product code alone.
        batch->seek(Value(pd), true);
        core::Walk batch_walk(*batch, false);
        for (; batch_walk.on() && tables::field_text(*batch, names::BATCH::Fld::BHPDCODE()) == pd; batch_walk.next()) {
            sale.value = sb_num(*batch, names::BATCH::Fld::BHSPRICE());
            trade.value = sb_num(*batch, names::BATCH::Fld::BHTPRICE());
            mrp.value = sb_num(*batch, names::BATCH::Fld::BHMRP());
            const std::string bh = tables::field_text(*batch, names::BATCH::Fld::BHNO());
            // Stands after the prices are taken, so batches that already have their T2 still count
            // for them but get no second line.
            if (written.count(batch_id(pd, bh))) continue;
            const double c = closing_of(pd, bh);
            // A batch without movement in the period is listed only if it has stock left, whereas
            // one that moved has its T2 even at 0.
            if (c > 0) {
                written.insert(batch_id(pd, bh));
                add_t2(name, packing, upc, bh, sb_day(*batch, names::BATCH::Fld::BHEXPIRY()), c);
            }
        }
        transfer::walk_ended(batch_walk, *batch);
        group->seek(product->get(names::PRODUCT::Fld::PDGPCODE()), false);
        taxtype->seek(product->get(names::PRODUCT::Fld::PDSTXSEQNO()), false);
        // The two rates are added into one figure, so 4 and 1 give 5; a product whose tax type is
        // not found gets 0.
        Num tax{taxtype->eof() ? 0.0
                               : sb_num(*taxtype, names::TAXTYPE::Fld::TXRSTRATE()) +
                                     sb_num(*taxtype, names::TAXTYPE::Fld::TXABTRATE()),
                5};
        // Built last because the closing stock and the prices are complete only now. Columns 17
        // and 18 are a fixed 0 padded to their width. A column put in between would break the
        // match between the slots of f and their places.
        std::string l = "T1|" + sales_serial(++t1_serial) + "|" +
                        sales_text(group->eof() ? Value("") : group->get(names::GROUP::Fld::GPCODE()), 10) + "|" +
                        sales_text(group->eof() ? Value("") : group->get(names::GROUP::Fld::GPNAME()), 30) + "|" +
                        sales_text(Value(pd), 10) + "|" + sales_text(Value(name), 40) + "|" +
                        sales_text(Value(packing), 10) + "|" + sales_text(Value(upc), 16) + "|" +
                        sales_number(sale, 12) + "|" + sales_number(trade, 12) + "|" + sales_number(mrp, 12) + "|" +
                        sales_number(opening, 9) + "|" + sales_number(f[13], 9) + "|" + sales_number(f[14], 9) + "|" +
                        sales_number(f[15], 8) + "|" + sales_number(f[16], 8) + "|" + rt::padr("0", 8) + "|" +
                        rt::padr("0", 12) + "|" + sales_number(tax, 8) + "|" + sales_number(f[20], 7) + "|" +
                        sales_number(f[21], 7) + "|" + sales_number(f[22], 7) + "|" + sales_number(f[23], 7) + "|" +
                        sales_number(closing, 7);
        file.t1.push_back(l);
    });
    const std::string pih = DEFAULTDIR(core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_PIHDR()));
    // Closes what was opened above except the code-ordered product table, closed already, and the
    // invoice table, which is closed at its own end. The cast gives all entries of the list one
    // type.
    auto close_all = [&] {
        for (DBFSERVER* t : {static_cast<DBFSERVER*>(stock.get()), product.get(), batch.get(), batches.get(),
                             group.get(), taxtype.get(), supplier.get()})
            t->CLOSE();
    };
    // A company without this file simply gets no T3 lines, and the run still succeeds.
    if (os::is_file(pih)) {
        // Purchase invoices that cannot be read by date stop the run (the
        // box said why): the period is not given without them.
        auto h = sb_table(names::core::cls::DBFSERVER(), names::C_PIHDR::Tag::PH_DT(), Value(pih));
        if (!h) {
            close_all();
            return false;
        }
        long serial = 0;
        // The index is searched by the date as year, month and day text, so 1 June 2024 becomes
        // "20240601". The walk then runs in date order and can stop at the first invoice after the
        // period.
        h->seek(Value(rt::dtos(from)), true);
        core::Walk h_walk(*h, false);
        for (; h_walk.on() && sb_day(*h, names::C_PIHDR::Fld::PHDATE()) <= upto; h_walk.next()) {
            // A supplier that is not found leaves the name blank; the bill is still listed under
            // its code.
            supplier->seek(h->get(names::C_FDDTL::Fld::SUPCD()), false);
            util::ui().status_text("Generating Invoice P" +
                                   std::to_string(h->get(names::EXPIHDR::Fld::PHSEQNO()).as_long()) +
                                   ",Please Wait....");
            file.t3.push_back(
                "T3|" + sales_serial(++serial) + "|" + sales_text(h->get(names::C_FDDTL::Fld::SUPCD()), 10) + "|" +
                sales_text(supplier->eof() ? Value("") : supplier->get(names::SUPPLIER::Fld::SUNAME()), 30) + "|" +
                sales_raw(tables::field_text(*h, names::C_PIHDR::Fld::BILLNO()), 15) + "|" +
                sales_date(sb_day(*h, names::C_PIHDR::Fld::BILLDT()), 12) + "|" +
                sales_number(Num{sb_num(*h, names::C_PIHDR::Fld::NETAMT()), 2}, 12));
        }
        // Checked before the table is closed, so a walk cut short raises its error instead of
        // passing for a complete list of bills.
        transfer::walk_ended(h_walk, *h);
        h->CLOSE();
    }
    close_all();
    return true;
}

}  // namespace transfer
