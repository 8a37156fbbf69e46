// The converters of the older second edition's sales documents: sales
// orders, packing slips (with their net amounts) and sales invoices into the
// first edition's document tables, and the master updates that follow the
// invoices. The invoice converter and the updates after it (batches, the
// stock locations' balances, customers, groups), which the company-open
// check runs one after the other while "C_INVHDR.DBF" is there, make one
// conversion: the invoice converter begins its journal (which keeps every
// table they change), the last, UPDATEGROUP, commits it and puts
// "C_INVHDR.DBF" aside, so that a run stopped anywhere in them is undone and
// run again whole, and no update is made twice or left out.
#include <cmath>

#include "admin/company_setup/converters.h"
#include "admin/company_setup/convertkit.h"
#include "admin/company_setup/names.fn.h"
#include "admin/company_setup/setupkit.h"
#include "core/companyfile.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/walk.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/exchange/online.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/settings.h"
#include "tables/kit/times.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/salesorder.names.h"
#include "tables/kn-masters/msgroup.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/pkhdr.names.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/nac.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/orders.names.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "trade/names.cls.h"
#include "trade/sales.h"
#include "trade/validation/packing.h"
#include "util/context.h"

using rt::Value;

namespace company_setup {

namespace convdocuments_cpp {

// The date the application object keeps as current, which need not be the computer's date. The
// packing-slip headers take it as their modification date.
Value working_date() { return core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE()); }

// Copies the named fields of the old row into the target's current row.
void same_names(OldTable& old, DBFSERVER& t, std::initializer_list<rt::Symbol> fields, ConversionReport& r) {
    // One symbol names the column on both sides, so this fits just the columns that are called the
    // same in the two tables; renamed ones are put one by one by the caller. A NIL from the old
    // row leaves the target field as the append made it.
    for (const rt::Symbol& f : fields) {
        const Value v = old.get(f, &r);
        if (!v.is_nil()) t.put(f, v);
    }
}

// The quantity rule of a line: the scheme quantities when either is above
// zero, else the whole quantity and no free quantity.
std::pair<Value, Value> quantities(OldTable& old, ConversionReport& r) {
    // A scheme of 10 with 2 free gives {10, 2}. With both at 0 and a total of 12 the result is
    // {12, NIL}, and the NIL tells the caller that there is no free quantity to write.
    const Value base = old.get(names::C_NCDTL::Fld::SCHBASEQTY(), &r),
                free = old.get(names::C_NCDTL::Fld::SCHFREEQTY(), &r);
    if (number(base) > 0 || number(free) > 0) return {base, free};
    return {old.get(names::C_SPKDTL::Fld::TOTQTY1(), &r), Value()};
}

// The number in characters 2 to 7 of an invoice number text ("A000123").
Value number_in(const Value& text) {
    // "A000123" gives 123: the first character is dropped and up to six after it are read. atof
    // stops at the first character that is not part of a number and gives 0 when there is none.
    // The size test keeps substr from throwing on an empty text; a single character also gives 0.
    const std::string s = rt::string_or_empty(text);
    return Value(s.size() > 1 ? std::atof(s.substr(1, 6).c_str()) : 0.0);
}

// Flattens the files of several table classes into the one list that a Conversion takes as the
// tables it changes. A table that a converter writes to must be in its list, since undoing a run
// depends on the journal having kept it.
std::vector<std::string> files_of(std::initializer_list<rt::Symbol> classes) {
    std::vector<std::string> out;
    for (rt::Symbol c : classes)
        for (std::string& f : class_files(c)) out.push_back(std::move(f));
    return out;
}

// Re-posts the cash-memo invoices of the financial year for a series.
void repost_invoices(const std::string& series) {
    // A blank series is refused here, so callers may pass a setting that is not filled in. Without
    // a registered SALEPOST function nothing is posted and no error is raised.
    if (rt::alltrim(series).empty() || !rt::is_function(names::admin_company_setup::fn::SALEPOST())) return;
    rt::call_function(names::admin_company_setup::fn::SALEPOST(),
                      {Value("C"), Value(true), core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY()),
                       core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY()), Value(), Value(series)});
}

// The net amount of every packing slip from its lines: FALSE when a move
// over the slips failed and some were not done (the caller tells it, or
// with `server_tells` the table's server does).
bool packing_net_amounts(bool server_tells = false);

// The invoice conversion while the master updates after it run.
std::unique_ptr<Conversion>& invoice_run() {
    // The one piece of state that links the invoice converter to the updates after it.
    // UPDATEDATAINKNINVOICE moves its run in when it ends well; UPDATEGROUP, or the next call of
    // the converter, moves it out and finishes it. It is empty when no invoice conversion is under
    // way, and the updates then work as plain routines.
    static std::unique_ptr<Conversion> run;
    return run;
}

// A walk of an update after the invoices: while the invoice conversion
// runs, a walk that ends at a failed move undoes it (update_cut_short),
// whose report says so; without it the table's server names the table.
core::Walk update_walk(DBFSERVER& t, bool from_top = true) {
    if (invoice_run()) return core::Walk(t, from_top);
    return core::Walk(t, from_top, core::server_tells);
}

// An update after the invoices that could not walk all its rows, or one
// of whose writes raised an error (a full disk): the invoice conversion
// running is undone at its end.
void update_cut_short(const char* walked, const core::Walk& w, const char* updated, const RowWrite& writes) {
    // The first reason found is kept, so a later update cannot overwrite it. This records the
    // reason and nothing more: the run is settled when UPDATEGROUP calls finish(). A failed walk
    // is reported in preference to a failed write.
    if (!invoice_run() || !invoice_run()->report.broken.empty()) return;
    if (w.failed())
        invoice_run()->report.broken =
            std::string("the rows of ") + walked + " could not be read past record " + std::to_string(w.stopped_at());
    else if (!writes.clean())
        invoice_run()->report.broken = std::string("an error was raised while ") + updated + " was updated";
}

}  // namespace convdocuments_cpp
using namespace convdocuments_cpp;

// ---- Sales orders -------------------------------------------------------------------------------

bool UPDATEDATAINKNSALEORDER() {
    // The two lists have different parts: the first names the old files the run converts, the
    // second the files of the tables it changes. When start() declines, the routine returns TRUE
    // without opening a table.
    Conversion run("UPDATEDATAINKNSALEORDER", "C_ORDHDR.DBF and C_ORDDTL.DBF into POHDR and PORDER",
                   {core::CompanyFile::dbf(names::tables_second_edition_sales::cls::C_ORDHDR()),
                    core::CompanyFile::dbf(names::tables_second_edition_sales::cls::C_ORDDTL())},
                   files_of({names::tables_kn_documents::cls::POHDR(), names::tables_kn_documents::cls::PORDER()}));
    if (!run.start()) return true;
    ConversionReport& r = run.report;
    // Opened in PO_NO order because the order lines below look their header up by its number.
    rt::Ref<DBFSERVER> headers =
        open_table(names::tables_kn_documents::cls::POHDR(), names::POHDR::Tag::PO_NO(), false, true);
    rt::Ref<DBFSERVER> lines =
        open_table(names::tables_kn_documents::cls::PORDER(), names::PORDER::Tag::PO_IN(), false, true);
    if (!headers || !lines) {
        run.stop("POHDR or PORDER could not be opened");
        return true;
    }
    status("Appending in Sales Order Please Wait.....");
    long header_rows = 0, line_rows = 0;
    // The headers must be converted before the lines: a line takes its order reference from the
    // POHDR row written here.
    if (in_company(core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_ORDHDR()))) {
        OldTable old(open_table(names::tables_second_edition_sales::cls::C_ORDHDR()));
        if (old.is_open())
            old.each(
                [&] {
                    // Counted before the append, so a row that fails is still among the rows read.
                    ++r.read;
                    if (!headers->APPEND(Value())) {
                        r.fail(old.recno(), "the order header could not be appended");
                        return;
                    }
                    // Created before the first put and handed to written() after the commit, so
                    // that an error raised by a put in between is charged to this old row.
                    const RowWrite row;
                    // "G" is the first part of the order key. The lines get the same letter and
                    // their lookup key begins with it, so the three places must agree.
                    headers->put(names::POHDR::Fld::ORDSR(), Value("G"));
                    using F = names::POHDR::Fld;
                    same_names(old, *headers,
                               {F::ORDSSR(), F::ORDSEQNO(), F::DOCNAME(), F::ORDDATE(), F::REFNO(), F::REFDATE(),
                                F::ADDR1(), F::ADDR2(), F::RATEFLAG(), F::AL1TYPE(), F::AL1DESC(), F::AL1AMT(),
                                F::AL1RSPER(), F::AL2TYPE(), F::AL2DESC(), F::AL2AMT(), F::AL2RSPER()},
                               r);
                    // Columns whose names differ between the two tables are mapped by hand from
                    // here on.
                    put_given(*headers, names::POHDR::Fld::ORDCUCODE(), old.get(names::C_ORDHDR::Fld::CUCD(), &r));
                    put_given(*headers, names::POHDR::Fld::URCODE(), old.get(names::C_ORDHDR::Fld::URCD(), &r));
                    headers->put(names::POHDR::Fld::ORDLOCCODE(), default_location());
                    headers->put(names::POHDR::Fld::ORDTIME(), Value(tables::time_hhmm()));
                    headers->put(names::POHDR::Fld::ORDCASELOT(), Value(true));
                    headers->COMMITANDUNLOCK();
                    // A row is counted when it was written without an error, so the note at the
                    // end gives converted rows and not attempted ones.
                    if (r.written(old.recno(), row, "POHDR")) ++header_rows;
                },
                r);
    }
    if (in_company(core::CompanyFile::dbf(::names::tables_second_edition_sales::cls::C_ORDDTL()))) {
        OldTable old(open_table(names::tables_second_edition_sales::cls::C_ORDDTL()));
        // The product table is optional: without it, or without a match, the line is still
        // converted but gets no tax number and no box size from the product.
        rt::Ref<DBFSERVER> products = open_table(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
        if (old.is_open())
            old.each(
                [&] {
                    ++r.read;
                    if (!lines->APPEND(Value())) {
                        r.fail(old.recno(), "the order line could not be appended");
                        return;
                    }
                    const RowWrite row;
                    // The old line has one quantity. It goes unchanged into the ordered, cases and
                    // third quantity fields, and into the due quantity as well unless the line was
                    // supplied.
                    const Value qty = old.get(names::C_ORDDTL::Fld::QTY1(), &r);
                    lines->put(names::PORDER::Fld::POORDSR(), Value("G"));
                    put_given(*lines, names::PORDER::Fld::POORDSSR(), old.get(names::C_ORDDTL::Fld::ORDSSR(), &r));
                    put_given(*lines, names::PORDER::Fld::POSEQNO(), old.get(names::C_ORDDTL::Fld::ORDSEQNO(), &r));
                    put_given(*lines, names::PORDER::Fld::PODATE(), old.get(names::C_ORDDTL::Fld::ORDDATE(), &r));
                    put_given(*lines, names::PORDER::Fld::POCUCODE(), old.get(names::C_ORDDTL::Fld::CUCD(), &r));
                    put_given(*lines, names::PORDER::Fld::POPDCODE(), old.get(names::C_ORDDTL::Fld::PDCD(), &r));
                    for (const rt::Symbol& f :
                         {names::PORDER::Fld::POORDQTY(), names::PORDER::Fld::POCASES(), names::PORDER::Fld::POQTY3()})
                        put_given(*lines, f, qty);
                    // An old line is either supplied or not, with no part deliveries: 10 ordered
                    // leaves 0 due when supplied, else 10.
                    lines->put(names::PORDER::Fld::PODUEQTY(),
                               rt::is_true(old.get(names::C_ORDDTL::Fld::SUPPLIED(), &r)) ? Value(0) : qty);
                    put_given(*lines, names::PORDER::Fld::POISEQNO(), old.get(names::C_ORDDTL::Fld::ORDISEQNO(), &r));
                    put_given(*lines, names::PORDER::Fld::PORATE(), old.get(names::C_ORDDTL::Fld::RATE(), &r));
                    // Builds the PO_NO key from letter, sub-series and number: sub-series A and
                    // number 45 give "GA" followed by 45 as six digits.
                    const std::string key = "G" + rt::string_or_empty(old.get(names::C_ORDDTL::Fld::ORDSSR(), &r)) +
                                            tables::six_digits(old.get(names::C_ORDDTL::Fld::ORDSEQNO(), &r));
                    // The seek may move the header table freely, as the loop that appended to it
                    // has ended. A line without a header gets an empty reference instead of
                    // failing.
                    lines->put(names::PORDER::Fld::POORDNO(),
                               headers->seek(Value(key), false) ? headers->get(names::POHDR::Fld::REFNO()) : Value(""));
                    if (products &&
                        products->seek(
                            Value(rt::padr(rt::string_or_empty(old.get(names::C_ORDDTL::Fld::PDCD(), &r)), 12)),
                            false)) {
                        lines->put(names::PORDER::Fld::POTXSEQNO(), products->get(names::PRODUCT::Fld::PDSTXSEQNO()));
                        lines->put(names::PORDER::Fld::POBOXSIZE(), products->get(names::PRODUCT::Fld::PDBOXSIZE()));
                    }
                    lines->put(names::PORDER::Fld::POREMARK(), Value("From Retail"));
                    lines->put(names::PORDER::Fld::POLOCCODE(), default_location());
                    lines->COMMITANDUNLOCK();
                    if (r.written(old.recno(), row, "PORDER")) ++line_rows;
                },
                r);
        if (products) products->CLOSE();
    }
    r.note(std::to_string(header_rows) + " order headers and " + std::to_string(line_rows) + " order lines converted");
    // Both targets are closed before finish() settles the run, so no server still holds the tables
    // at that point.
    headers->CLOSE();
    lines->CLOSE();
    run.finish();
    return true;
}

// ---- Packing slips --------------------------------------------------------------------------------

bool UPDATEDATAINKNPACKING() {
    // C_STOCK is among the changed tables although nothing is converted into it: the packing stock
    // lines are deleted from it at the end.
    Conversion run(
        "UPDATEDATAINKNPACKING", "C_SPKHDR.DBF and C_SPKDTL.DBF into PKHDR, PACKING and STOCK",
        {core::CompanyFile::dbf(names::tables_second_edition_stock::cls::C_SPKHDR()),
         core::CompanyFile::dbf(names::tables_second_edition_stock::cls::C_SPKDTL())},
        files_of({names::tables_kn_stock::cls::PKHDR(), names::tables_kn_stock::cls::PACKING(),
                  names::tables_kn_stock::cls::STOCK(), names::tables_second_edition_stock::cls::C_STOCK()}));
    if (!run.start()) return true;
    ConversionReport& r = run.report;
    rt::Ref<DBFSERVER> headers =
        open_table(names::tables_kn_stock::cls::PKHDR(), names::PKHDR::Tag::PH_NO(), false, true);
    rt::Ref<DBFSERVER> packing =
        open_table(names::tables_kn_stock::cls::PACKING(), names::PACKING::Tag::PK_NO(), false, true);
    rt::Ref<DBFSERVER> stock =
        open_table(names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no(), false, true);
    if (!headers || !packing || !stock) {
        run.stop("PKHDR, PACKING or STOCK could not be opened");
        return true;
    }
    status("Appending in Packing Please Wait.....");
    if (in_company(core::CompanyFile::dbf(::names::tables_second_edition_stock::cls::C_SPKHDR()))) {
        OldTable old(open_table(names::tables_second_edition_stock::cls::C_SPKHDR(), names::C_SPKHDR::Tag::PK_NO()));
        if (old.is_open())
            old.each(
                [&] {
                    ++r.read;
                    if (!headers->APPEND(Value())) {
                        r.fail(old.recno(), "the packing-slip header could not be appended");
                        return;
                    }
                    const RowWrite row;
                    put_given(*headers, names::PKHDR::Fld::PHSERIES(), old.get(names::C_SPKHDR::Fld::PKSSR(), &r));
                    headers->put(names::PKHDR::Fld::PHLOCCODE(), default_location());
                    put_given(*headers, names::PKHDR::Fld::PHSEQNO(), old.get(names::C_SPKHDR::Fld::PKSEQNO(), &r));
                    put_given(*headers, names::PKHDR::Fld::PHDATE(), old.get(names::C_SPKHDR::Fld::PKDATE(), &r));
                    // The date is tested first because date_value() needs a real date. Challan 12
                    // without a date gives "ChallanNo:12;ChallanDt:", so the layout of the remark
                    // stays the same.
                    const Value chalan_date = old.get(names::C_SPKHDR::Fld::CHALANDT(), &r);
                    headers->put(
                        names::PKHDR::Fld::PHREMARKS(),
                        Value("ChallanNo:" + trimmed(old.get(names::C_SPKHDR::Fld::CHALANNO(), &r)) + ";ChallanDt:" +
                              (chalan_date.is_date() ? rt::dtos(chalan_date.date_value()) : std::string())));
                    put_given(*headers, names::PKHDR::Fld::PHSTOCKIST(), old.get(names::C_SPKHDR::Fld::CUCD(), &r));
                    put_given(*headers, names::PKHDR::Fld::PHURCODE(), old.get(names::C_SPKHDR::Fld::URCD(), &r));
                    headers->put(names::PKHDR::Fld::PHTIME(), Value(tables::time_hhmm()));
                    headers->put(names::PKHDR::Fld::PHPRINTED(), Value(false));
                    headers->put(names::PKHDR::Fld::PHCASHCR(), Value("R"));
                    headers->put(names::PKHDR::Fld::PHMODIFYDT(), working_date());
                    headers->put(names::PKHDR::Fld::PHMODIFYTM(), Value(tables::time_hhmmss()));
                    headers->COMMITANDUNLOCK();
                    // The result is not needed here, unlike for the lines below; the call still
                    // lets the report take note of a header that was not written properly.
                    r.written(old.recno(), row, "PKHDR");
                },
                r);
    }
    // Counts the old lines that did not reach both PACKING and STOCK. The deletion of the old
    // packing stock lines depends on its being 0.
    long failed_lines = 0;
    if (in_company(core::CompanyFile::dbf(::names::tables_second_edition_stock::cls::C_SPKDTL()))) {
        OldTable old(open_table(names::tables_second_edition_stock::cls::C_SPKDTL(), names::C_SPKDTL::Tag::PK_NO()));
        // Optional as well: a line whose batch is not found, or with no batch table at all, is
        // converted without a retail price and lot number.
        rt::Ref<DBFSERVER> batches = open_table(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
        if (old.is_open())
            old.each(
                [&] {
                    ++r.read;
                    const Value code = old.get(names::C_SPKDTL::Fld::PDCD(), &r),
                                batch_no = old.get(names::C_SPKDTL::Fld::BHNO(), &r);
                    const Value series = old.get(names::C_SPKDTL::Fld::PKSSR(), &r),
                                slip = old.get(names::C_SPKDTL::Fld::PKSEQNO(), &r);
                    // A filled invoice number means that the slip was invoiced. That one test
                    // decides whether the packing line points to an invoice and under which letter
                    // and number the stock line is filed.
                    const Value invoice = old.get(names::C_SPKDTL::Fld::SISEQNO(), &r);
                    const bool invoiced = !trimmed(invoice).empty();
                    // The next line number of the packing lines.
                    packing->go_bottom();
                    // Taken from the last row in PK_NO order: a last number of 41 gives 42, an
                    // empty table gives 1, and a last number below 0 is raised to 1. It must be
                    // read before APPEND, which moves the table to the new blank row.
                    const double line_no =
                        packing->eof() ? 1 : std::max(1.0, number(packing->get(names::PACKING::Fld::PKISEQNO())) + 1);
                    const auto [qty, free] = quantities(old, r);
                    // Both stay NIL unless the batch is found, and put_given then has no value to
                    // write.
                    Value mrp, lot;
                    if (batches &&
                        batches->seek(Value(tables::batch_key(rt::string_or_empty(code), batch_no)), false)) {
                        mrp = batches->get(names::BATCH::Fld::BHMRP());
                        lot = batches->get(names::BATCH::Fld::LOTNO());
                    }
                    // A failed append ends the work on this old line, so no stock line is written
                    // without its packing line.
                    if (!packing->APPEND(Value())) {
                        ++failed_lines;
                        r.fail(old.recno(), "the packing line could not be appended");
                        return;
                    }
                    // This one watch spans the packing row and the stock row, so the single
                    // written() call at the end answers for both.
                    const RowWrite row;
                    put_given(*packing, names::PACKING::Fld::PKSERIES(), series);
                    put_given(*packing, names::PACKING::Fld::PKSEQNO(), slip);
                    put_given(*packing, names::PACKING::Fld::PKDATE(), old.get(names::C_SPKDTL::Fld::PKDATE(), &r));
                    packing->put(names::PACKING::Fld::PKISEQNO(), Value(line_no));
                    put_given(*packing, names::PACKING::Fld::PKPART(), old.get(names::C_SPKDTL::Fld::CHALANNO(), &r));
                    put_given(*packing, names::PACKING::Fld::PKSTOCKIST(), old.get(names::C_SPKDTL::Fld::CUCD(), &r));
                    put_given(*packing, names::PACKING::Fld::PKPDCODE(), code);
                    put_given(*packing, names::PACKING::Fld::PKBHNO(), batch_no);
                    put_given(*packing, names::PACKING::Fld::PKQTY(), qty);
                    put_given(*packing, names::PACKING::Fld::PKFREEQTY(), free);
                    put_given(*packing, names::PACKING::Fld::PKTXSEQNO(), old.get(names::C_SPKDTL::Fld::TXCD(), &r));
                    // The old conversion factor is held to one or more, so an empty or zero factor
                    // does not become a box size of 0.
                    packing->put(names::PACKING::Fld::PKBOXSIZE(),
                                 Value(tables::at_least_one(old.get(names::C_SPKDTL::Fld::CONVFACTOR(), &r))));
                    put_given(*packing, names::PACKING::Fld::PKRATE(), old.get(names::C_SPKDTL::Fld::RATE(), &r));
                    put_given(*packing, names::PACKING::Fld::PKDISCOUNT(), old.get(names::C_SPKDTL::Fld::DISCRT(), &r));
                    put_given(*packing, names::PACKING::Fld::PKDISCTPR(),
                              old.get(names::C_SPKDTL::Fld::NETDISCRT(), &r));
                    put_given(*packing, names::PACKING::Fld::PKDISCTYPE(),
                              old.get(names::C_SPKDTL::Fld::DISCTYPE(), &r));
                    put_given(*packing, names::PACKING::Fld::PKSDISCOUN(),
                              old.get(names::C_SPKDTL::Fld::SDISCRT(), &r));
                    put_given(*packing, names::PACKING::Fld::PKSDISCTYP(),
                              old.get(names::C_SPKDTL::Fld::SDISCTYPE(), &r));
                    put_given(*packing, names::PACKING::Fld::PKLOTDISC(), old.get(names::C_SPKDTL::Fld::LOTDISC(), &r));
                    // Links the packing line to its invoice with the same letter, number and
                    // series that the stock line below is given. Both must change together, or the
                    // two rows would point to different documents.
                    if (invoiced) {
                        packing->put(names::PACKING::Fld::PKSTSR(), Value("C"));
                        packing->put(names::PACKING::Fld::PKSTSEQNO(), number_in(invoice));
                        put_given(*packing, names::PACKING::Fld::PKSTSERIES(), series);
                    }
                    packing->put(names::PACKING::Fld::PKLOCCODE(), default_location());
                    put_given(*packing, names::PACKING::Fld::PKMRP(), mrp);
                    packing->COMMITANDUNLOCK();
                    // The packing row is already committed at this point. The line still counts as
                    // failed, because its stock half is missing.
                    if (!stock->APPEND(Value())) {
                        ++failed_lines;
                        r.fail(old.recno(), "its stock line could not be appended (the packing line was)");
                        return;
                    }
                    // An invoiced line is filed as "C" under the invoice, any other as "K" under
                    // the slip. For slip 57 with invoice "A000123", STSEQNO is 123 and the slip
                    // number goes to STCHSEQNO; without an invoice, STSEQNO is 57 and the two
                    // challan fields are left alone.
                    stock->put(names::STOCK::Fld::STSR(), Value(invoiced ? "C" : "K"));
                    put_given(*stock, names::STOCK::Fld::STSERIES(), series);
                    stock->put(names::STOCK::Fld::STSEQNO(), invoiced ? number_in(invoice) : slip);
                    if (invoiced) {
                        put_given(*stock, names::STOCK::Fld::STCHSERIES(), series);
                        put_given(*stock, names::STOCK::Fld::STCHSEQNO(), slip);
                    }
                    stock->put(names::STOCK::Fld::STLOCCODE(), default_location());
                    put_given(*stock, names::STOCK::Fld::STDATE(), old.get(names::C_SPKDTL::Fld::PKDATE(), &r));
                    // The same line number as in PKISEQNO of the packing row, which lets the two
                    // rows be matched.
                    stock->put(names::STOCK::Fld::STOSEQNO(), Value(line_no));
                    put_given(*stock, names::STOCK::Fld::STPDCODE(), code);
                    put_given(*stock, names::STOCK::Fld::STBHNO(), batch_no);
                    put_given(*stock, names::STOCK::Fld::STRATE(), old.get(names::C_SPKDTL::Fld::RATE(), &r));
                    put_given(*stock, names::STOCK::Fld::STQTYIN(), qty);
                    put_given(*stock, names::STOCK::Fld::STFREEQTY(), free);
                    put_given(*stock, names::STOCK::Fld::STTXSEQNO(), old.get(names::C_SPKDTL::Fld::TXCD(), &r));
                    stock->put(names::STOCK::Fld::STBOXSIZE(), Value(1));
                    put_given(*stock, names::STOCK::Fld::STDISCOUNT(), old.get(names::C_SPKDTL::Fld::DISCRT(), &r));
                    put_given(*stock, names::STOCK::Fld::STDISCTPR(), old.get(names::C_SPKDTL::Fld::NETDISCRT(), &r));
                    put_given(*stock, names::STOCK::Fld::STDISCTYPE(), old.get(names::C_SPKDTL::Fld::DISCTYPE(), &r));
                    put_given(*stock, names::STOCK::Fld::STSDISCTYP(), old.get(names::C_SPKDTL::Fld::SDISCTYPE(), &r));
                    put_given(*stock, names::STOCK::Fld::STSDISCOUN(), old.get(names::C_SPKDTL::Fld::SDISCRT(), &r));
                    put_given(*stock, names::STOCK::Fld::STLOTDISC(), old.get(names::C_SPKDTL::Fld::LOTDISC(), &r));
                    put_given(*stock, names::STOCK::Fld::STSTOCKIST(), old.get(names::C_SPKDTL::Fld::CUCD(), &r));
                    put_given(*stock, names::STOCK::Fld::STMRP(), mrp);
                    put_given(*stock, names::STOCK::Fld::STLOTNO(), lot);
                    stock->COMMITANDUNLOCK();
                    // Reached when both appends succeeded; an error raised during either row's
                    // puts still counts the line as failed.
                    if (!r.written(old.recno(), row, "PACKING and STOCK")) ++failed_lines;
                },
                r);
        if (batches) batches->CLOSE();
    }
    // The old packing stock lines go, unless a line could not be written:
    // then they stay beside the old lines for what was not converted.
    if (failed_lines == 0 && r.broken.empty()) {
        if (rt::Ref<DBFSERVER> old_stock = open_table(names::tables_second_edition_stock::cls::C_STOCK())) {
            // Order 0 walks the table in record order, so the walk does not depend on an index
            // while rows are being deleted.
            old_stock->lib_setorder(Value(0));
            core::Walk w(*old_stock);
            for (; w.on(); w.next())
                if (trimmed(old_stock->get(names::C_STOCK::Fld::STSR())) == "H" && old_stock->RECLOCK(Value())) {
                    // The row is marked as deleted and stays in the file; this routine does not
                    // pack the table.
                    old_stock->delete_record();
                    old_stock->COMMITANDUNLOCK();
                }
            if (w.failed())
                r.broken = "the rows of C_STOCK could not be read past record " + std::to_string(w.stopped_at());
            old_stock->CLOSE();
        }
    } else {
        r.note("the packing stock lines (series H) of C_STOCK are kept");
    }
    // Closed here because packing_net_amounts opens PACKING and PKHDR again on its own, in the
    // orders it needs.
    headers->CLOSE();
    packing->CLOSE();
    stock->CLOSE();
    // Runs while the conversion is still open, so the amounts written to PKHDR belong to the same
    // run. It is left out when the run is already marked as broken.
    if (r.broken.empty() && !packing_net_amounts())
        r.broken = "the net amounts of the packing slips could not all be written";
    run.finish();
    return true;
}

// The same calculation outside a conversion. There is no report to carry a failure, so the table's
// server is asked to tell it, and the routine returns TRUE whatever the outcome.
bool UPDATEPACKINGNETAMT() {
    packing_net_amounts(true);
    return true;
}

// Needs all four tables. When one does not open nothing is calculated, and the result is still
// TRUE, since FALSE stands for a walk over the slips that broke off.
bool convdocuments_cpp::packing_net_amounts(bool server_tells) {
    bool whole = true;
    rt::Ref<DBFSERVER> packing = open_table(names::tables_kn_stock::cls::PACKING(), names::PACKING::Tag::PK_NO());
    rt::Ref<DBFSERVER> headers = open_table(names::tables_kn_stock::cls::PKHDR(), names::PKHDR::Tag::PH_NO());
    rt::Ref<DBFSERVER> batches = open_table(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    rt::Ref<DBFSERVER> taxes = open_table(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    if (packing && headers && batches && taxes) {
        // The tax engine is created by class name and then cast; if that gives no engine, the loop
        // below ends before its first slip.
        rt::Ref<SITAXSYSTEM> engine =
            rt::ref_cast<SITAXSYSTEM>(rt::create(names::trade::cls::SITAXSYSTEM(), {Value(taxes)}));
        core::Walk w = server_tells ? core::Walk(*headers, core::server_tells) : core::Walk(*headers);
        for (; engine && w.on(); w.next()) {
            status("Please Wait .... calculate Packing Slip Amount", 1);
            // The slip is identified by series, number and date, and its lines are looked up in
            // the PACKING table opened above in PK_NO order. The header walk itself moves through
            // PKHDR, a different table, and is not disturbed.
            const double amount = trade::packing_slip_net_amount(
                *packing, *engine, Value(taxes), Value(batches),
                rt::string_or_empty(headers->get(names::PKHDR::Fld::PHSERIES())),
                number(headers->get(names::PKHDR::Fld::PHSEQNO())), headers->get(names::PKHDR::Fld::PHDATE()));
            // A header that cannot be locked is passed over with its old amount, and the walk goes
            // on.
            if (headers->RECLOCK(Value())) {
                headers->put(names::PKHDR::Fld::PHNETAMT(), Value::number(amount, 2));
                headers->COMMITANDUNLOCK();
            }
        }
        headers->commit();
        whole = !w.failed();
    }
    // Tables that did open are closed even when another one did not, so an early failure leaves no
    // server open.
    for (const rt::Ref<DBFSERVER>* t : {&packing, &headers, &batches, &taxes})
        if (*t) (*t)->CLOSE();
    return whole;
}

// ---- Sales invoices ----------------------------------------------------------------------------

bool UPDATEDATAINKNINVOICE() {
    // One left by an earlier call whose updates never came is whole now.
    if (std::unique_ptr<Conversion> left = std::move(invoice_run())) left->finish();
    // Kept on the heap because the run outlives this function. Its list also names BATCH,
    // CUSTOMER, GROUP and MSGROUP, which this routine does not write itself: the updates that
    // follow change them, and they can be undone just because they are listed here.
    auto owned = std::make_unique<Conversion>(
        "UPDATEDATAINKNINVOICE", "C_INVHDR.DBF and the invoice lines of C_STOCK into CMHDR and STOCK",
        std::vector<core::CompanyFile>{core::CompanyFile::dbf(names::tables_second_edition_sales::cls::C_INVHDR())},
        files_of({names::tables_kn_documents::cls::CMHDR(), names::tables_kn_stock::cls::STOCK(),
                  names::tables_second_edition_stock::cls::C_STOCK(), names::tables_common::cls::BATCH(),
                  names::tables_common::cls::CUSTOMER(), names::tables_common::cls::GROUP(),
                  names::tables_kn_masters::cls::MSGROUP()}));
    Conversion& run = *owned;
    // FALSE from this routine does not single out an error: it also stands for a run that did not
    // start and for one that moved no lines.
    if (!run.start()) return false;
    ConversionReport& r = run.report;
    rt::Ref<DBFSERVER> memos =
        open_table(names::tables_kn_documents::cls::CMHDR(), names::CMHDR::Tag::CM_NO(), false, true);
    rt::Ref<DBFSERVER> stock =
        open_table(names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no(), false, true);
    // Opened for exclusive use, which pack() needs further down.
    rt::Ref<DBFSERVER> old_stock =
        open_table(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no(), true);
    rt::Ref<DBFSERVER> batches = open_table(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    // In SI_NO order, since the stock lines later look up their invoice's customer through this
    // same table after the walk over it has ended.
    OldTable old(open_table(names::tables_second_edition_sales::cls::C_INVHDR(), names::C_INVHDR::Tag::SI_NO()));
    // BATCH is left out of the test on purpose of use: it supplies just the retail price, and its
    // later uses check for it.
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
        const Value mode = old.get(names::C_INVHDR::Fld::PYMTMODE(), &r),
                    net = old.get(names::C_INVHDR::Fld::NETAMT(), &r);
        memos->put(names::INVHDRSERVER::Fld::SILOCCODE(), default_location());
        put_given(*memos, names::INVHDRSERVER::Fld::SISERIES(), old.get(names::C_INVHDR::Fld::SISSR(), &r));
        put_given(*memos, names::INVHDRSERVER::Fld::SINO(), old.get(names::C_INVHDR::Fld::SISEQNO(), &r));
        put_given(*memos, names::INVHDRSERVER::Fld::SIDATE(), old.get(names::C_INVHDR::Fld::SIDATE(), &r));
        put_given(*memos, names::INVHDRSERVER::Fld::SICASHCR(), mode);
        // The cash amount is the full net amount for payment mode "C" and 0 for other modes: a net
        // of 500 gives 500 or 0.
        memos->put(names::INVHDRSERVER::Fld::SICASHAMT(), trimmed(mode) == "C" ? net : Value(0));
        put_given(*memos, names::INVHDRSERVER::Fld::SIDDBANK(), old.get(names::C_INVHDR::Fld::BANKNM(), &r));
        put_given(*memos, names::INVHDRSERVER::Fld::SIDDNO(), old.get(names::C_INVHDR::Fld::CHEQUENO(), &r));
        put_given(*memos, names::INVHDRSERVER::Fld::SIDDDT(), old.get(names::C_INVHDR::Fld::CHEQUEDT(), &r));
        put_given(*memos, names::INVHDRSERVER::Fld::SISTOCKIST(), old.get(names::C_INVHDR::Fld::CUCD(), &r));
        put_given(*memos, names::INVHDRSERVER::Fld::SINETAMT(), net);
        put_given(*memos, names::INVHDRSERVER::Fld::SIDUEDATE(), old.get(names::C_INVHDR::Fld::DUEDT(), &r));
        put_given(*memos, names::INVHDRSERVER::Fld::SITXSEQNO(), old.get(names::C_INVHDR::Fld::TXCD(), &r));
        put_given(*memos, names::INVHDRSERVER::Fld::SIOTHADJ(), old.get(names::C_INVHDR::Fld::OTHADJ(), &r));
        put_given(*memos, names::INVHDRSERVER::Fld::SIDISCTPR(), old.get(names::C_INVHDR::Fld::DISCRT(), &r));
        put_given(*memos, names::INVHDRSERVER::Fld::SIURCODE(), old.get(names::C_INVHDR::Fld::URCD(), &r));
        memos->put(names::INVHDRSERVER::Fld::SITIME(), Value(tables::time_hhmm()));
        put_given(*memos, names::INVHDRSERVER::Fld::SIPRINTED(), old.get(names::C_INVHDR::Fld::PRINTED(), &r));
        put_given(*memos, names::INVHDRSERVER::Fld::SICRDRSR(), old.get(names::C_INVHDR::Fld::SRETSR(), &r));
        put_given(*memos, names::INVHDRSERVER::Fld::SICRDRNO(), old.get(names::C_INVHDR::Fld::SRETSEQNO(), &r));
        memos->COMMITANDUNLOCK();
        r.written(old.recno(), row, "CMHDR");
    }, r);
    // The invoice lines that came from no packing slip.
    std::vector<long> moving;
    if (r.broken.empty()) {
        // The record numbers are collected first and the rows moved afterwards, so the walk is
        // over before rows of the same table are deleted.
        core::Walk w(*old_stock);
        for (; w.on(); w.next())
            if (trimmed(old_stock->get(names::C_STOCK::Fld::STSR())) == "I" &&
                trimmed(old_stock->get(names::C_STOCK::Fld::STOSEQNO())).empty())
                moving.push_back(old_stock->recno());
        if (w.failed()) {
            r.broken = "the rows of C_STOCK could not be read past record " + std::to_string(w.stopped_at());
            // A list from a walk that broke off is incomplete, so it is dropped and no line is
            // moved.
            moving.clear();
        }
    }
    long moved = 0;
    for (long rec : moving) {
        // An unreadable record ends the whole loop, unlike a failed append, which costs one line
        // and lets the loop go on.
        if (!old_stock->go_to(rec)) {
            r.broken = "record " + std::to_string(rec) + " of C_STOCK could not be read";
            break;
        }
        DBFSERVER& o = *old_stock;
        if (!stock->APPEND(Value())) {
            r.fail(rec, "the invoice line of C_STOCK could not be appended to STOCK; it stays in C_STOCK");
            continue;
        }
        const RowWrite row;
        // The rule of quantities() again, here on an open server instead of an OldTable: base 10
        // and free 2 give 10 and 2, while two zeros give the total quantity and leave the free
        // quantity unwritten.
        const Value base = o.get(names::C_STOCK::Fld::SCHBASEQTY()), free = o.get(names::C_STOCK::Fld::SCHFREEQTY());
        const bool scheme = number(base) > 0 || number(free) > 0;
        stock->put(names::STOCK::Fld::STSR(), Value("C"));
        copy_stock_fields(o, *stock);
        stock->put(names::STOCK::Fld::STQTYIN(), scheme ? base : o.get(names::C_STOCK::Fld::TOTQTY1()));
        if (scheme) stock->put(names::STOCK::Fld::STFREEQTY(), free);
        // The SI_NO key is the series letter and the number as six digits: A and 123 give
        // "A000123". It has no leading "G", unlike the order key.
        const std::string invoice = rt::string_or_empty(o.get(names::C_STOCK::Fld::STSEQSR())) +
                                    tables::six_digits(o.get(names::C_STOCK::Fld::STSEQNO()));
        // An invoice line whose header is not found gets an empty customer code and is still
        // moved.
        stock->put(names::STOCK::Fld::STSTOCKIST(),
                   old.table().seek(Value(invoice), false) ? old.table().get(names::EXINVHDR::Fld::CUCD()) : Value(""));
        if (batches && batches->seek(Value(tables::batch_key(rt::string_or_empty(o.get(names::C_STOCK::Fld::PDCD())),
                                                             o.get(names::C_STOCK::Fld::BHNO()))),
                                     false))
            stock->put(names::STOCK::Fld::STMRP(), batches->get(names::BATCH::Fld::BHMRP()));
        stock->COMMITANDUNLOCK();
        // The row in STOCK may be incomplete, so the old line is not deleted. The failure counted
        // here also keeps the posting from running and has the whole run finished as a failed one
        // below.
        if (!row.clean()) {
            r.fail(rec,
                   "an error was raised while the invoice line of C_STOCK was written to STOCK; it stays in "
                   "C_STOCK");
            continue;
        }
        // The old line is deleted last, after its copy was committed without an error, so the line
        // exists in at least one of the two tables at each moment.
        if (o.RECLOCK(Value())) {
            o.delete_record();
            o.COMMITANDUNLOCK();
        }
        ++moved;
    }
    r.note(std::to_string(moved) + " invoice lines moved from C_STOCK to STOCK");
    // Removes the rows marked above from the file. It is done just when lines were moved and the
    // run is not broken.
    if (moved > 0 && r.broken.empty()) old_stock->pack();
    old.close();
    // Closed before SALEPOST is called and before the updates that follow open BATCH through
    // servers of their own.
    for (const rt::Ref<DBFSERVER>* t : {&memos, &stock, &old_stock, &batches})
        if (*t) (*t)->CLOSE();
    // A conversion with a line not written is undone: nothing to post.
    if (moved > 0 && r.failed == 0 && r.broken.empty()) {
        status("Posting of Sales Invoice Please Wait.....");
        repost_invoices("A");
        // The second and third series come from the settings; a blank one is skipped inside
        // repost_invoices.
        repost_invoices(tables::sys_text(names::SYSCONSTCLASS::Msg::TROSR()));
        repost_invoices(tables::sys_text(names::SYSCONSTCLASS::Msg::TROSREXP()));
    }
    // TRUE means that lines were moved and the posting was called for. A run that converted
    // headers but moved no line gives FALSE and is still handed on to the updates below.
    const bool posted = moved > 0 && r.failed == 0 && r.broken.empty();
    if (r.failed > 0 || !r.broken.empty()) {
        // Undone now: the updates after it find no conversion running.
        run.finish();
        return false;
    }
    // Ownership passes to the shared holder, and the journal stays open until UPDATEGROUP. Moving
    // the pointer does not move the Conversion itself, but from here on it belongs to the holder
    // and may be finished from elsewhere.
    invoice_run() = std::move(owned);
    return posted;
}

// ---- The masters after the invoices -------------------------------------------------------------

bool UPDATEBATCHTABLE() {
    rt::Ref<DBFSERVER> products = open_table(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
    // The BH_PX order keeps the batches of one product together, which the inner loop relies on:
    // it starts at the product's first batch and stops at the first one with another code.
    rt::Ref<DBFSERVER> batches = open_table(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PX());
    if (products && batches) {
        // A move that failed ends the update.
        bool whole = true;
        // One watch for the whole update, so an error raised by a put in one batch is still known
        // after the last one.
        const RowWrite writes;
        core::Walk p = update_walk(*products);
        for (; whole && p.on(); p.next()) {
            const std::string code = rt::string_or_empty(products->get(names::PRODUCT::Fld::PDCODE()));
            // The result of the seek is not tested: for a product without batches the code
            // comparison in the loop fails at once. The walk below is told not to start from the
            // top, because that would throw away the position found here.
            batches->seek(Value(code), false);
            core::Walk b = update_walk(*batches, false);
            for (; b.on() && rt::string_or_empty(batches->get(names::BATCH::Fld::BHPDCODE())) == code; b.next()) {
                // The wholesale rate reached the institutional price when the
                // batches were converted; the current table has no column of it.
                const bool sale = trimmed(batches->get(names::BATCH::Fld::BHSTXSEQNO())).empty(),
                           purchase = trimmed(batches->get(names::BATCH::Fld::BHPTXSEQNO())).empty();
                // Just the blank tax numbers are filled from the product, each on its own, so a
                // batch with its own sales tax keeps it and may still receive the purchase tax. A
                // second run finds nothing left to fill.
                if ((!sale && !purchase) || !batches->RECLOCK(Value())) continue;
                if (sale)
                    batches->put(names::BATCH::Fld::BHSTXSEQNO(), products->get(names::PRODUCT::Fld::PDSTXSEQNO()));
                if (purchase)
                    batches->put(names::BATCH::Fld::BHPTXSEQNO(), products->get(names::PRODUCT::Fld::PDPTXSEQNO()));
                batches->COMMITANDUNLOCK();
            }
            // A failed walk over the batches also ends the walk over the products. The reason is
            // recorded here, and the call after the loop leaves it as it is.
            if (b.failed()) {
                whole = false;
                update_cut_short("BATCH", b, "BATCH", writes);
            }
        }
        batches->commit();
        update_cut_short("PRODUCT", p, "BATCH", writes);
    }
    if (products) products->CLOSE();
    if (batches) batches->CLOSE();
    return true;
}

// This update must not be made twice on the same rows: status "A" becomes "C", and a second pass
// would turn that "C" into "D", as it does with whatever is not "A". That is why it belongs to the
// one conversion that is kept or undone whole.
bool UPDATECUSTOMER() {
    if (rt::Ref<DBFSERVER> t = open_table(names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD())) {
        const RowWrite writes;
        core::Walk w = update_walk(*t);
        for (; w.on(); w.next()) {
            // A customer that cannot be locked is passed over unchanged, and the walk goes on.
            if (!t->RECLOCK(Value())) continue;
            t->put(names::CUSTOMER::Fld::CUSRT(), Value("I"));
            // The second name field starts out as a copy of the customer's name and overwrites
            // what stood there.
            t->put(names::CUSTOMER::Fld::CUPNAME(), t->get(names::CUSTOMER::Fld::CUNAME()));
            t->put(names::CUSTOMER::Fld::CUSTATUS(),
                   Value(trimmed(t->get(names::CUSTOMER::Fld::CUSTATUS())) == "A" ? "C" : "D"));
            t->put(names::CUSTOMER::Fld::CUCATEGORY(), Value("C"));
            t->COMMITANDUNLOCK();
        }
        t->commit();
        update_cut_short("CUSTOMER", w, "CUSTOMER", writes);
        t->CLOSE();
    }
    return true;
}

// Gives each group a master group of the same code and ends the invoice conversion. It has to be
// the last of the updates: after it the holder is empty, and a failure in a later one could no
// longer undo the run.
bool UPDATEGROUP() {
    rt::Ref<DBFSERVER> groups = open_table(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD());
    rt::Ref<DBFSERVER> masters =
        open_table(names::tables_kn_masters::cls::MSGROUP(), names::MSGROUP::Tag::MG_CD(), false, true);
    if (groups && masters) {
        const RowWrite writes;
        core::Walk w = update_walk(*groups);
        for (; w.on(); w.next()) {
            const Value code = groups->get(names::GROUP::Fld::GPCODE());
            // The seek comes first, so an existing master group keeps its name and no second one
            // is made for the code.
            if (!masters->seek(code, false) && masters->APPEND(Value())) {
                masters->put(names::MSGROUP::Fld::MGCODE(), code);
                masters->put(names::MSGROUP::Fld::MGNAME(), groups->get(names::GROUP::Fld::GPNAME()));
                masters->COMMITANDUNLOCK();
            }
            // The master group is written before the lock is tried, so it can exist although the
            // group itself was passed over.
            if (!groups->RECLOCK(Value())) continue;
            groups->put(names::GROUP::Fld::GPLELESSBY(), Value(20));
            groups->put(names::GROUP::Fld::GPLILESSBY(), Value(27));
            groups->put(names::GROUP::Fld::GPPMNAME(), Value("GENERAL"));
            groups->put(names::GROUP::Fld::GPADDVAL(), Value(true));
            // Points the group to the master group with its own code, the one found or added
            // above.
            groups->put(names::GROUP::Fld::GPMGPCODE(), code);
            groups->COMMITANDUNLOCK();
        }
        groups->commit();
        masters->commit();
        // Must come before finish() below, which can act on a reason just when it has been
        // recorded by then.
        update_cut_short("GROUP", w, "GROUP and MSGROUP", writes);
    }
    // The tables are closed before the run is finished. The finishing step stands outside the test
    // for open tables, so the run is settled even when GROUP or MSGROUP did not open.
    if (groups) groups->CLOSE();
    if (masters) masters->CLOSE();
    // The end of the invoice conversion: whole now.
    if (std::unique_ptr<Conversion> run = std::move(invoice_run())) run->finish();
    return true;
}

}  // namespace company_setup
