// The converters of the older second edition's sales documents: sales
// orders, packing slips (with their net amounts) and sales invoices into the
// first edition's document tables, and the master updates that follow the
// invoices.
#include <cmath>

#include "admin/company_setup/converters.h"
#include "admin/company_setup/convertkit.h"
#include "admin/company_setup/setupkit.h"
#include "core/context.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/packing.h"
#include "trade/sales.h"
#include "trade/validation/packing.h"
#include "util/context.h"

using rt::Value;

namespace company_setup {

namespace convdocuments_cpp {

Value working_date() { return core::setting(GOGLOBALCONST, "CURRENTDATE"_sym); }

// Copies the named fields of the old row into the target's current row.
void same_names(OldTable& old, DBFSERVER& t, std::initializer_list<const char*> fields, ConversionReport& r) {
    for (const char* f : fields) {
        const Value v = old.get(f, &r);
        if (!v.is_nil()) t.put(rt::Symbol(f), v);
    }
}

// The quantity rule of a line: the scheme quantities when either is above
// zero, else the whole quantity and no free quantity.
std::pair<Value, Value> quantities(OldTable& old, ConversionReport& r) {
    const Value base = old.get("SCHBASEQTY", &r), free = old.get("SCHFREEQTY", &r);
    if (number(base) > 0 || number(free) > 0) return {base, free};
    return {old.get("TOTQTY1", &r), Value()};
}

// The number in characters 2 to 7 of an invoice number text ("A000123").
Value number_in(const Value& text) {
    const std::string s = rt::string_or_empty(text);
    return Value(s.size() > 1 ? std::atof(s.substr(1, 6).c_str()) : 0.0);
}

std::vector<std::string> files_of(std::initializer_list<rt::Symbol> classes) {
    std::vector<std::string> out;
    for (rt::Symbol c : classes)
        for (std::string& f : class_files(c)) out.push_back(std::move(f));
    return out;
}

// Re-posts the cash-memo invoices of the financial year for a series.
void repost_invoices(const std::string& series) {
    if (rt::alltrim(series).empty() || !rt::is_function("SALEPOST"_sym)) return;
    rt::call_function("SALEPOST"_sym, {Value("C"), Value(true), core::setting(GOGLOBALCONST, "STARTFY"_sym),
                                       core::setting(GOGLOBALCONST, "ENDFY"_sym), Value(), Value(series)});
}

}  // namespace convdocuments_cpp
using namespace convdocuments_cpp;

// ---- Sales orders -------------------------------------------------------------------------------

bool UPDATEDATAINKNSALEORDER() {
    Conversion run("UPDATEDATAINKNSALEORDER", "C_ORDHDR.DBF and C_ORDDTL.DBF into POHDR and PORDER",
                   {"C_ORDHDR.DBF", "C_ORDDTL.DBF"}, files_of({"POHDR"_sym, "PORDER"_sym}));
    if (!run.start()) return true;
    ConversionReport& r = run.report;
    rt::Ref<DBFSERVER> headers = open_table("POHDR"_sym, "PO_NO", false, true);
    rt::Ref<DBFSERVER> lines = open_table("PORDER"_sym, "PO_IN", false, true);
    if (!headers || !lines) {
        run.stop("POHDR or PORDER could not be opened");
        return true;
    }
    status("Appending in Sales Order Please Wait.....");
    long header_rows = 0, line_rows = 0;
    if (in_company("C_ORDHDR.DBF")) {
        OldTable old(open_table("C_ORDHDR"_sym));
        if (old.is_open())
            old.each([&] {
                ++r.read;
                if (!headers->APPEND(Value())) {
                    r.fail(old.recno(), "the order header could not be appended");
                    return;
                }
                const RowWrite row;
                headers->put("ORDSR"_sym, Value("G"));
                same_names(
                    old, *headers,
                    {"ORDSSR", "ORDSEQNO", "DOCNAME", "ORDDATE", "REFNO", "REFDATE", "ADDR1", "ADDR2", "RATEFLAG",
                     "AL1TYPE", "AL1DESC", "AL1AMT", "AL1RSPER", "AL2TYPE", "AL2DESC", "AL2AMT", "AL2RSPER"},
                    r);
                put_given(*headers, "ORDCUCODE", old.get("CUCD", &r));
                put_given(*headers, "URCODE", old.get("URCD", &r));
                headers->put("ORDLOCCODE"_sym, default_location());
                headers->put("ORDTIME"_sym, Value(tables::time_hhmm()));
                headers->put("ORDCASELOT"_sym, Value(true));
                headers->COMMITANDUNLOCK();
                if (r.written(old.recno(), row, "POHDR")) ++header_rows;
            });
    }
    if (in_company("C_ORDDTL.DBF")) {
        OldTable old(open_table("C_ORDDTL"_sym));
        rt::Ref<DBFSERVER> products = open_table("PRODUCT"_sym, "PD_CD");
        if (old.is_open())
            old.each([&] {
                ++r.read;
                if (!lines->APPEND(Value())) {
                    r.fail(old.recno(), "the order line could not be appended");
                    return;
                }
                const RowWrite row;
                const Value qty = old.get("QTY1", &r);
                lines->put("POORDSR"_sym, Value("G"));
                put_given(*lines, "POORDSSR", old.get("ORDSSR", &r));
                put_given(*lines, "POSEQNO", old.get("ORDSEQNO", &r));
                put_given(*lines, "PODATE", old.get("ORDDATE", &r));
                put_given(*lines, "POCUCODE", old.get("CUCD", &r));
                put_given(*lines, "POPDCODE", old.get("PDCD", &r));
                for (const char* f : {"POORDQTY", "POCASES", "POQTY3"}) put_given(*lines, f, qty);
                lines->put("PODUEQTY"_sym, rt::is_true(old.get("SUPPLIED", &r)) ? Value(0) : qty);
                put_given(*lines, "POISEQNO", old.get("ORDISEQNO", &r));
                put_given(*lines, "PORATE", old.get("RATE", &r));
                const std::string key =
                    "G" + rt::string_or_empty(old.get("ORDSSR", &r)) + tables::six_digits(old.get("ORDSEQNO", &r));
                lines->put("POORDNO"_sym, headers->seek(Value(key), false) ? headers->get("REFNO"_sym) : Value(""));
                if (products && products->seek(Value(rt::padr(rt::string_or_empty(old.get("PDCD", &r)), 12)), false)) {
                    lines->put("POTXSEQNO"_sym, products->get("PDSTXSEQNO"_sym));
                    lines->put("POBOXSIZE"_sym, products->get("PDBOXSIZE"_sym));
                }
                lines->put("POREMARK"_sym, Value("From Retail"));
                lines->put("POLOCCODE"_sym, default_location());
                lines->COMMITANDUNLOCK();
                if (r.written(old.recno(), row, "PORDER")) ++line_rows;
            });
        if (products) products->CLOSE();
    }
    r.note(std::to_string(header_rows) + " order headers and " + std::to_string(line_rows) + " order lines converted");
    headers->CLOSE();
    lines->CLOSE();
    run.finish();
    return true;
}

// ---- Packing slips --------------------------------------------------------------------------------

bool UPDATEDATAINKNPACKING() {
    Conversion run("UPDATEDATAINKNPACKING", "C_SPKHDR.DBF and C_SPKDTL.DBF into PKHDR, PACKING and STOCK",
                   {"C_SPKHDR.DBF", "C_SPKDTL.DBF"},
                   files_of({"PKHDR"_sym, "PACKING"_sym, "STOCK"_sym, "C_STOCK"_sym}));
    if (!run.start()) return true;
    ConversionReport& r = run.report;
    rt::Ref<DBFSERVER> headers = open_table("PKHDR"_sym, "PH_NO", false, true);
    rt::Ref<DBFSERVER> packing = open_table("PACKING"_sym, "PK_NO", false, true);
    rt::Ref<DBFSERVER> stock = open_table("STOCK"_sym, "ST_NO", false, true);
    if (!headers || !packing || !stock) {
        run.stop("PKHDR, PACKING or STOCK could not be opened");
        return true;
    }
    status("Appending in Packing Please Wait.....");
    if (in_company("C_SPKHDR.DBF")) {
        OldTable old(open_table("C_SPKHDR"_sym, "PK_NO"));
        if (old.is_open())
            old.each([&] {
                ++r.read;
                if (!headers->APPEND(Value())) {
                    r.fail(old.recno(), "the packing-slip header could not be appended");
                    return;
                }
                const RowWrite row;
                put_given(*headers, "PHSERIES", old.get("PKSSR", &r));
                headers->put("PHLOCCODE"_sym, default_location());
                put_given(*headers, "PHSEQNO", old.get("PKSEQNO", &r));
                put_given(*headers, "PHDATE", old.get("PKDATE", &r));
                const Value chalan_date = old.get("CHALANDT", &r);
                headers->put("PHREMARKS"_sym,
                             Value("ChallanNo:" + trimmed(old.get("CHALANNO", &r)) + ";ChallanDt:" +
                                   (chalan_date.is_date() ? rt::dtos(chalan_date.date_value()) : std::string())));
                put_given(*headers, "PHSTOCKIST", old.get("CUCD", &r));
                put_given(*headers, "PHURCODE", old.get("URCD", &r));
                headers->put("PHTIME"_sym, Value(tables::time_hhmm()));
                headers->put("PHPRINTED"_sym, Value(false));
                headers->put("PHCASHCR"_sym, Value("R"));
                headers->put("PHMODIFYDT"_sym, working_date());
                headers->put("PHMODIFYTM"_sym, Value(tables::time_hhmmss()));
                headers->COMMITANDUNLOCK();
                r.written(old.recno(), row, "PKHDR");
            });
    }
    long failed_lines = 0;
    if (in_company("C_SPKDTL.DBF")) {
        OldTable old(open_table("C_SPKDTL"_sym, "PK_NO"));
        rt::Ref<DBFSERVER> batches = open_table("BATCH"_sym, "BH_PB");
        if (old.is_open())
            old.each([&] {
                ++r.read;
                const Value code = old.get("PDCD", &r), batch_no = old.get("BHNO", &r);
                const Value series = old.get("PKSSR", &r), slip = old.get("PKSEQNO", &r);
                const Value invoice = old.get("SISEQNO", &r);
                const bool invoiced = !trimmed(invoice).empty();
                // The next line number of the packing lines.
                rt::send(*packing, dbf::msg::GOBOTTOM());
                const double line_no = packing->eof() ? 1 : std::max(1.0, number(packing->get("PKISEQNO"_sym)) + 1);
                const auto [qty, free] = quantities(old, r);
                Value mrp, lot;
                if (batches && batches->seek(Value(tables::batch_key(rt::string_or_empty(code), batch_no)), false)) {
                    mrp = batches->get("BHMRP"_sym);
                    lot = batches->get("LOTNO"_sym);
                }
                if (!packing->APPEND(Value())) {
                    ++failed_lines;
                    r.fail(old.recno(), "the packing line could not be appended");
                    return;
                }
                const RowWrite row;
                put_given(*packing, "PKSERIES", series);
                put_given(*packing, "PKSEQNO", slip);
                put_given(*packing, "PKDATE", old.get("PKDATE", &r));
                packing->put("PKISEQNO"_sym, Value(line_no));
                put_given(*packing, "PKPART", old.get("CHALANNO", &r));
                put_given(*packing, "PKSTOCKIST", old.get("CUCD", &r));
                put_given(*packing, "PKPDCODE", code);
                put_given(*packing, "PKBHNO", batch_no);
                put_given(*packing, "PKQTY", qty);
                put_given(*packing, "PKFREEQTY", free);
                put_given(*packing, "PKTXSEQNO", old.get("TXCD", &r));
                packing->put("PKBOXSIZE"_sym, Value(tables::at_least_one(old.get("CONVFACTOR", &r))));
                put_given(*packing, "PKRATE", old.get("RATE", &r));
                put_given(*packing, "PKDISCOUNT", old.get("DISCRT", &r));
                put_given(*packing, "PKDISCTPR", old.get("NETDISCRT", &r));
                put_given(*packing, "PKDISCTYPE", old.get("DISCTYPE", &r));
                put_given(*packing, "PKSDISCOUN", old.get("SDISCRT", &r));
                put_given(*packing, "PKSDISCTYP", old.get("SDISCTYPE", &r));
                put_given(*packing, "PKLOTDISC", old.get("LOTDISC", &r));
                if (invoiced) {
                    packing->put("PKSTSR"_sym, Value("C"));
                    packing->put("PKSTSEQNO"_sym, number_in(invoice));
                    put_given(*packing, "PKSTSERIES", series);
                }
                packing->put("PKLOCCODE"_sym, default_location());
                put_given(*packing, "PKMRP", mrp);
                packing->COMMITANDUNLOCK();
                if (!stock->APPEND(Value())) {
                    ++failed_lines;
                    r.fail(old.recno(), "its stock line could not be appended (the packing line was)");
                    return;
                }
                stock->put("STSR"_sym, Value(invoiced ? "C" : "K"));
                put_given(*stock, "STSERIES", series);
                stock->put("STSEQNO"_sym, invoiced ? number_in(invoice) : slip);
                if (invoiced) {
                    put_given(*stock, "STCHSERIES", series);
                    put_given(*stock, "STCHSEQNO", slip);
                }
                stock->put("STLOCCODE"_sym, default_location());
                put_given(*stock, "STDATE", old.get("PKDATE", &r));
                stock->put("STOSEQNO"_sym, Value(line_no));
                put_given(*stock, "STPDCODE", code);
                put_given(*stock, "STBHNO", batch_no);
                put_given(*stock, "STRATE", old.get("RATE", &r));
                put_given(*stock, "STQTYIN", qty);
                put_given(*stock, "STFREEQTY", free);
                put_given(*stock, "STTXSEQNO", old.get("TXCD", &r));
                stock->put("STBOXSIZE"_sym, Value(1));
                put_given(*stock, "STDISCOUNT", old.get("DISCRT", &r));
                put_given(*stock, "STDISCTPR", old.get("NETDISCRT", &r));
                put_given(*stock, "STDISCTYPE", old.get("DISCTYPE", &r));
                put_given(*stock, "STSDISCTYP", old.get("SDISCTYPE", &r));
                put_given(*stock, "STSDISCOUN", old.get("SDISCRT", &r));
                put_given(*stock, "STLOTDISC", old.get("LOTDISC", &r));
                put_given(*stock, "STSTOCKIST", old.get("CUCD", &r));
                put_given(*stock, "STMRP", mrp);
                put_given(*stock, "STLOTNO", lot);
                stock->COMMITANDUNLOCK();
                if (!r.written(old.recno(), row, "PACKING and STOCK")) ++failed_lines;
            });
        if (batches) batches->CLOSE();
    }
    // The old packing stock lines go, unless a line could not be written:
    // then they stay beside the old lines for what was not converted.
    if (failed_lines == 0) {
        if (rt::Ref<DBFSERVER> old_stock = open_table("C_STOCK"_sym)) {
            old_stock->lib_setorder(Value(0));
            for (old_stock->go_top(); !old_stock->eof(); old_stock->skip(1))
                if (trimmed(old_stock->get("STSR"_sym)) == "H" && old_stock->RECLOCK(Value())) {
                    old_stock->delete_record();
                    old_stock->COMMITANDUNLOCK();
                }
            old_stock->CLOSE();
        }
    } else {
        r.note("the packing stock lines (series H) of C_STOCK are kept");
    }
    headers->CLOSE();
    packing->CLOSE();
    stock->CLOSE();
    UPDATEPACKINGNETAMT();
    run.finish();
    return true;
}

bool UPDATEPACKINGNETAMT() {
    rt::Ref<DBFSERVER> packing = open_table("PACKING"_sym, "PK_NO");
    rt::Ref<DBFSERVER> headers = open_table("PKHDR"_sym, "PH_NO");
    rt::Ref<DBFSERVER> batches = open_table("BATCH"_sym, "BH_PB");
    rt::Ref<DBFSERVER> taxes = open_table("TAXTYPE"_sym, "TX_NO");
    if (packing && headers && batches && taxes) {
        rt::Ref<SITAXSYSTEM> engine = rt::ref_cast<SITAXSYSTEM>(rt::create("SITAXSYSTEM"_sym, {Value(taxes)}));
        for (headers->go_top(); engine && !headers->eof(); headers->skip(1)) {
            status("Please Wait .... calculate Packing Slip Amount", 1);
            const double amount = trade::packing_slip_net_amount(
                *packing, *engine, Value(taxes), Value(batches), rt::string_or_empty(headers->get("PHSERIES"_sym)),
                number(headers->get("PHSEQNO"_sym)), headers->get("PHDATE"_sym));
            if (headers->RECLOCK(Value())) {
                headers->put("PHNETAMT"_sym, Value::number(amount, 2));
                headers->COMMITANDUNLOCK();
            }
        }
        headers->commit();
    }
    for (const rt::Ref<DBFSERVER>* t : {&packing, &headers, &batches, &taxes})
        if (*t) (*t)->CLOSE();
    return true;
}

// ---- Sales invoices ----------------------------------------------------------------------------

bool UPDATEDATAINKNINVOICE() {
    Conversion run("UPDATEDATAINKNINVOICE", "C_INVHDR.DBF and the invoice lines of C_STOCK into CMHDR and STOCK",
                   {"C_INVHDR.DBF"}, files_of({"CMHDR"_sym, "STOCK"_sym, "C_STOCK"_sym}));
    if (!run.start()) return false;
    ConversionReport& r = run.report;
    rt::Ref<DBFSERVER> memos = open_table("CMHDR"_sym, "CM_NO", false, true);
    rt::Ref<DBFSERVER> stock = open_table("STOCK"_sym, "ST_NO", false, true);
    rt::Ref<DBFSERVER> old_stock = open_table("C_STOCK"_sym, "ST_NO", true);
    rt::Ref<DBFSERVER> batches = open_table("BATCH"_sym, "BH_PB");
    OldTable old(open_table("C_INVHDR"_sym, "SI_NO"));
    if (!memos || !stock || !old_stock || !old.is_open()) {
        run.stop("CMHDR, STOCK, C_STOCK (exclusively) or C_INVHDR could not be opened");
        return false;
    }
    status("Appending in Sales Invoice Please Wait.....");
    old.each([&] {
        ++r.read;
        if (!memos->APPEND(Value())) {
            r.fail(old.recno(), "the invoice header could not be appended");
            return;
        }
        const RowWrite row;
        const Value mode = old.get("PYMTMODE", &r), net = old.get("NETAMT", &r);
        memos->put("SILOCCODE"_sym, default_location());
        put_given(*memos, "SISERIES", old.get("SISSR", &r));
        put_given(*memos, "SINO", old.get("SISEQNO", &r));
        put_given(*memos, "SIDATE", old.get("SIDATE", &r));
        put_given(*memos, "SICASHCR", mode);
        memos->put("SICASHAMT"_sym, trimmed(mode) == "C" ? net : Value(0));
        put_given(*memos, "SIDDBANK", old.get("BANKNM", &r));
        put_given(*memos, "SIDDNO", old.get("CHEQUENO", &r));
        put_given(*memos, "SIDDDT", old.get("CHEQUEDT", &r));
        put_given(*memos, "SISTOCKIST", old.get("CUCD", &r));
        put_given(*memos, "SINETAMT", net);
        put_given(*memos, "SIDUEDATE", old.get("DUEDT", &r));
        put_given(*memos, "SITXSEQNO", old.get("TXCD", &r));
        put_given(*memos, "SIOTHADJ", old.get("OTHADJ", &r));
        put_given(*memos, "SIDISCTPR", old.get("DISCRT", &r));
        put_given(*memos, "SIURCODE", old.get("URCD", &r));
        memos->put("SITIME"_sym, Value(tables::time_hhmm()));
        put_given(*memos, "SIPRINTED", old.get("PRINTED", &r));
        put_given(*memos, "SICRDRSR", old.get("SRETSR", &r));
        put_given(*memos, "SICRDRNO", old.get("SRETSEQNO", &r));
        memos->COMMITANDUNLOCK();
        r.written(old.recno(), row, "CMHDR");
    });
    // The invoice lines that came from no packing slip.
    std::vector<long> moving;
    for (old_stock->go_top(); !old_stock->eof(); old_stock->skip(1))
        if (trimmed(old_stock->get("STSR"_sym)) == "I" && trimmed(old_stock->get("STOSEQNO"_sym)).empty())
            moving.push_back(old_stock->recno());
    long moved = 0;
    for (long rec : moving) {
        old_stock->go_to(rec);
        DBFSERVER& o = *old_stock;
        if (!stock->APPEND(Value())) {
            r.fail(rec, "the invoice line of C_STOCK could not be appended to STOCK; it stays in C_STOCK");
            continue;
        }
        const RowWrite row;
        const Value base = o.get("SCHBASEQTY"_sym), free = o.get("SCHFREEQTY"_sym);
        const bool scheme = number(base) > 0 || number(free) > 0;
        stock->put("STSR"_sym, Value("C"));
        copy_stock_fields(o, *stock);
        stock->put("STQTYIN"_sym, scheme ? base : o.get("TOTQTY1"_sym));
        if (scheme) stock->put("STFREEQTY"_sym, free);
        const std::string invoice =
            rt::string_or_empty(o.get("STSEQSR"_sym)) + tables::six_digits(o.get("STSEQNO"_sym));
        stock->put("STSTOCKIST"_sym, old.table().seek(Value(invoice), false) ? old.table().get("CUCD"_sym) : Value(""));
        if (batches &&
            batches->seek(Value(tables::batch_key(rt::string_or_empty(o.get("PDCD"_sym)), o.get("BHNO"_sym))), false))
            stock->put("STMRP"_sym, batches->get("BHMRP"_sym));
        stock->COMMITANDUNLOCK();
        if (!row.clean()) {
            r.fail(rec,
                   "an error was raised while the invoice line of C_STOCK was written to STOCK; it stays in "
                   "C_STOCK");
            continue;
        }
        if (o.RECLOCK(Value())) {
            o.delete_record();
            o.COMMITANDUNLOCK();
        }
        ++moved;
    }
    r.note(std::to_string(moved) + " invoice lines moved from C_STOCK to STOCK");
    if (moved > 0) old_stock->pack();
    old.close();
    for (const rt::Ref<DBFSERVER>* t : {&memos, &stock, &old_stock, &batches})
        if (*t) (*t)->CLOSE();
    // A conversion with a line not written is undone: nothing to post.
    if (moved > 0 && r.failed == 0) {
        status("Posting of Sales Invoice Please Wait.....");
        repost_invoices("A");
        repost_invoices(tables::sys_text("TROSR"_sym));
        repost_invoices(tables::sys_text("TROSREXP"_sym));
    }
    const bool posted = moved > 0 && r.failed == 0;
    run.finish();
    return posted;
}

// ---- The masters after the invoices -------------------------------------------------------------

bool UPDATEBATCHTABLE() {
    rt::Ref<DBFSERVER> products = open_table("PRODUCT"_sym, "PD_CD");
    rt::Ref<DBFSERVER> batches = open_table("BATCH"_sym, "BH_PX");
    if (products && batches) {
        for (products->go_top(); !products->eof(); products->skip(1)) {
            const std::string code = rt::string_or_empty(products->get("PDCODE"_sym));
            batches->seek(Value(code), false);
            for (; !batches->eof() && rt::string_or_empty(batches->get("BHPDCODE"_sym)) == code; batches->skip(1)) {
                // The wholesale rate reached the institutional price when the
                // batches were converted; the current table has no column of it.
                const bool sale = trimmed(batches->get("BHSTXSEQNO"_sym)).empty(),
                           purchase = trimmed(batches->get("BHPTXSEQNO"_sym)).empty();
                if ((!sale && !purchase) || !batches->RECLOCK(Value())) continue;
                if (sale) batches->put("BHSTXSEQNO"_sym, products->get("PDSTXSEQNO"_sym));
                if (purchase) batches->put("BHPTXSEQNO"_sym, products->get("PDPTXSEQNO"_sym));
                batches->COMMITANDUNLOCK();
            }
        }
        batches->commit();
    }
    if (products) products->CLOSE();
    if (batches) batches->CLOSE();
    return true;
}

bool UPDATECUSTOMER() {
    if (rt::Ref<DBFSERVER> t = open_table("CUSTOMER"_sym, "CU_CD")) {
        for (t->go_top(); !t->eof(); t->skip(1)) {
            if (!t->RECLOCK(Value())) continue;
            t->put("CUSRT"_sym, Value("I"));
            t->put("CUPNAME"_sym, t->get("CUNAME"_sym));
            t->put("CUSTATUS"_sym, Value(trimmed(t->get("CUSTATUS"_sym)) == "A" ? "C" : "D"));
            t->put("CUCATEGORY"_sym, Value("C"));
            t->COMMITANDUNLOCK();
        }
        t->commit();
        t->CLOSE();
    }
    return true;
}

bool UPDATEGROUP() {
    rt::Ref<DBFSERVER> groups = open_table("GROUP"_sym, "GP_CD");
    rt::Ref<DBFSERVER> masters = open_table("MSGROUP"_sym, "MG_CD", false, true);
    if (groups && masters) {
        for (groups->go_top(); !groups->eof(); groups->skip(1)) {
            const Value code = groups->get("GPCODE"_sym);
            if (!masters->seek(code, false) && masters->APPEND(Value())) {
                masters->put("MGCODE"_sym, code);
                masters->put("MGNAME"_sym, groups->get("GPNAME"_sym));
                masters->COMMITANDUNLOCK();
            }
            if (!groups->RECLOCK(Value())) continue;
            groups->put("GPLELESSBY"_sym, Value(20));
            groups->put("GPLILESSBY"_sym, Value(27));
            groups->put("GPPMNAME"_sym, Value("GENERAL"));
            groups->put("GPADDVAL"_sym, Value(true));
            groups->put("GPMGPCODE"_sym, code);
            groups->COMMITANDUNLOCK();
        }
    }
    if (groups) groups->CLOSE();
    if (masters) masters->CLOSE();
    return true;
}

}  // namespace company_setup
