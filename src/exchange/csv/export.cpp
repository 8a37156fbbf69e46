/*
 * Exports the documents of one kind, series and number range, each into its own CSV file. A call
 * builds one Run, which reads the company settings once and picks the method for the kind. That
 * method walks a header table and, for each header in range, writes a header record, one item
 * record per line and a footer into a DocumentFile, then saves it. The free functions ahead of Run
 * fix the column layout, so the kinds differ only in the tables and fields they read. The outcome
 * of each save gathers in out_, which go() hands back.
 */
#include "exchange/csv/export.h"

#include <optional>

#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "exchange/csv/document.h"
#include "exchange/csv/reading.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-sales/sihdr.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "tables/second-edition-stock/smallstock.names.h"
#include "util/context.h"
#include "util/helpers.h"

namespace csvexport {

using rt::Value;

const char* file_letter(Kind k) {
    switch (k) {
    case Kind::PurchaseOrder: return "I";
    case Kind::PurchaseReturn: return "T";
    case Kind::TransferOut: return "O";
    case Kind::TransferOutExpiry: return "E";
    case Kind::WholesaleInvoice: return "W";
    case Kind::RetailInvoice: return "S";
    case Kind::PurchaseInvoice: return "P";
    }
    // Reached only by a value outside the enum, since the switch names all seven kinds. With no
    // default label, a compiler that checks enum switches can report a newly added kind that has
    // no letter here.
    return "";
}

// An empty folder gives the bare name, a path relative to the current directory. A folder that
// already ends in either slash gets no second separator: "C:\OUT" and "C:\OUT\" both give
// "C:\OUT\PA000001.CSV".
std::string file_path(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    const char last = folder.back();
    return last == '\\' || last == '/' ? folder + name : folder + "\\" + name;
}

namespace {

// The company whose data is exported and the settings the columns read.
struct Company {
    std::string code, name;
    // When false, the writers leave Item::scheme unset, so column Y is written as 0 even if the
    // line holds a scheme discount.
    bool scheme_editable = false;
};

// Takes the code and name from the current-company object and the scheme flag from the system
// constants. Run calls this once at construction, so all files of one export carry the same
// company values.
Company current_company() {
    Company c;
    c.code = rt::string_or_text(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO()));
    c.name = rt::string_or_text(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME()));
    c.scheme_editable = core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::EDITSCHDISC());
    return c;
}

// One item record's values; a value left out is written as "0" (numbers)
// or as nothing (texts).
struct Item {
    // Column A of the record. Purchase returns may extend it to "T-B", and cash memos replace it
    // with a numbered tag such as "T001".
    std::string tag = "T";
    Value code, name, packing, group, batch;
    std::optional<Value> expiry;  // none: the empty column of order items
    Value trade_price, rate, mrp, quantity, free_quantity, discount, scheme;
    std::optional<Value> lot;  // none: order items end after column Z
};

void item_record(DocumentFile& d, const Company& c, const Item& i, int ordinal) {
    d.record("item " + std::to_string(ordinal));
    d.fixed(i.tag).text(c.code).text(c.name).text(rt::string_or_text(i.code)).fixed("");
    d.text(rt::string_or_text(i.name)).text(rt::string_or_text(i.packing)).text(rt::string_or_text(i.group));
    d.text(rt::string_or_text(i.batch));
    // No expiry and a blank expiry differ in the file: the first leaves J empty, while a blank
    // date passed to date() comes out as eight blanks.
    if (i.expiry)
        d.date(*i.expiry);
    else
        d.fixed("");
    d.fixed("1").fixed("1").fixed("0").number(i.trade_price).number(i.rate).fixed("0").number(i.mrp);
    d.fixed("0").fixed("0").fixed("0").number(i.quantity).number(i.free_quantity).number(i.discount).fixed("0");
    d.number(i.scheme).fixed("0");
    // Decides the record's length: with a lot the record runs to column AA, without one it stops
    // at Z.
    if (i.lot) d.number(*i.lot);
    d.end_record();
}

// The header record; `due` none leaves column J empty.
struct Header {
    std::string format, number;
    Value date;
    // Column H: "0" for cash and "1" for credit. Orders and returns pass a constant "0".
    std::string payment;
    std::string cheque;
    std::optional<Value> due;
    std::string party;
};

void header_record(DocumentFile& d, const Header& h) {
    d.record("header");
    d.fixed("H").fixed(h.format).text(h.number).date(h.date).fixed("").fixed("").fixed("Direct").fixed(h.payment);
    d.text(h.cheque);
    if (h.due)
        d.date(*h.due);
    else
        d.fixed("");
    d.fixed("").fixed("").fixed("").text(h.party).fixed("").fixed("0");
    d.end_record();
}

// Footer columns T to X; B to S are zeros.
void footer_record(DocumentFile& d, const Value& other, const Value& disc_pr, const Value& disc_amt,
                   const Value& round_off, const Value& net) {
    d.record("footer");
    d.fixed("F");
    // The count must stay 18, B to S, or the five amounts after it leave columns T to X.
    for (int i = 0; i < 18; ++i) d.fixed("0");
    d.number(other).number(disc_pr).number(disc_amt).number(round_off).number(net);
    d.end_record();
}

// The quantity of a second-edition stock line in packs: TOTQTY1 +
// TOTQTY2 / CONVFACTOR, the division 0 when the factor is 0.
Value packs(Table& st) {
    // Ten packs and 5 loose units with a factor of 10 give 10 + 5/10 = 10.5. With a factor of 0
    // the loose units add nothing, so 2 packs and 5 loose units stay 2.
    return rt::add(st.field(names::C_STOCK::Fld::TOTQTY1()),
                   ADVDIV(st.field(names::C_STOCK::Fld::TOTQTY2()), st.field(names::C_STOCK::Fld::CONVFACTOR())));
}

class Run {
public:
    Run(Kind kind, const ExportRequest& r) : kind_(kind), r_(r), company_(current_company()) {
        // Padded to one character because series_ is compared with the series fields and also
        // forms part of the seek keys, the file names and the document numbers. An empty request
        // series therefore means the blank series.
        series_ = rt::padr(r.series, 1);
        // Column B of the header record. Purchase orders do not use it and write "1" in either
        // format.
        format_ = r.format == "C" ? "1" : "MRWL1";
    }

    // Runs the writer for the kind, then clears the status text, also when the writer returned
    // early. It moves the outcome out of the member, so a Run is good for one call.
    ExportOutcome go() {
        switch (kind_) {
        case Kind::PurchaseOrder: purchase_orders(); break;
        case Kind::PurchaseReturn: purchase_returns(); break;
        case Kind::TransferOut:
            // The transfer series comes from the settings, with one constant for plain transfers
            // and another for expiry transfers. The flag picks the discount field that cash_memos
            // reads.
            cash_memos(rt::string_or_text(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::TROSR())), false);
            break;
        case Kind::TransferOutExpiry:
            cash_memos(rt::string_or_text(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::TROSREXP())), true);
            break;
        // An empty series here means no restriction, because cash_memos skips its series check for
        // the wholesale kind.
        case Kind::WholesaleInvoice: cash_memos(std::string(), true); break;
        case Kind::RetailInvoice: retail_invoices(); break;
        case Kind::PurchaseInvoice: purchase_invoices(); break;
        }
        tables::send_status("", 4);
        return std::move(out_);
    }

private:
    Kind kind_;
    ExportRequest r_;
    Company company_;
    std::string series_, format_;
    ExportOutcome out_;

    // Both ends of the range are included. A value that is not a number counts as -1, so a range
    // starting at 0 or above leaves it out.
    bool in_range(const Value& number) const {
        const double n = number.is_number() ? number.number_value() : -1;
        return n >= static_cast<double>(r_.first) && n <= static_cast<double>(r_.last);
    }
    std::string six(const Value& number) const { return tables::six_digits(number); }
    std::string doc_number(const Value& number) const { return series_ + six(number); }

    // Passes out_ along so that the result of the write is recorded there. Nothing is returned, so
    // the loops go on to the next document after a file that could not be written.
    void save(DocumentFile& d) { write_recorded(r_.folder, d, out_); }

    // For a purchase invoice of series A with number 12 the parts are "P", "A" and "000012",
    // giving PA000012.CSV.
    DocumentFile file_for(const Value& number) const {
        return DocumentFile(std::string(file_letter(kind_)) + series_ + six(number) + ".CSV");
    }

    // Product, group and (when a batch key is given) batch of a line.
    struct Masters {
        Table product{names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD()},
            group{names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD()},
            batch{names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB()};
        // The product must be sought first, since the group code is read from the product row just
        // found. With a null batch_no the batch table is not moved and may still stand on an
        // earlier line's batch, so callers passing null must not read m.batch. Orders and returns
        // pass null and take nothing from it.
        void find(const Value& code, const Value* batch_no) {
            product.seek(code);
            group.seek(product.field(names::PRODUCT::Fld::PDGPCODE()));
            if (batch_no) batch.seek(Value(tables::batch_key(rt::string_or_text(code), *batch_no)));
        }
    };

    void purchase_orders() {
        Table h(names::tables_second_edition_stock::cls::C_FHHDR(), names::C_FHHDR::Tag::FH_NO()),
            l(names::tables_common::cls::C_FDDTL(), names::C_FDDTL::Tag::FD_NO());
        Masters m;
        if (!h.open()) return;
        // Starts at the series and relies on the FH_NO order keeping its rows together: the first
        // row of another series ends the walk. A number outside the range is only skipped, so the
        // walk does not depend on where the range lies.
        for (h.seek(Value("E" + series_), true); h.more(); h.skip()) {
            if (h.text(names::C_FHHDR::Fld::FHSR()) != "E" || h.text(names::C_FHHDR::Fld::FHSSR()) != series_) break;
            const Value no = h.field(names::C_FHHDR::Fld::FHSEQNO());
            if (!in_range(no)) continue;
            tables::send_status("Appending Data Purchase Order No " + six(no), 4);
            DocumentFile d = file_for(no);
            // The format is the constant "1" and not format_, so an order's file is the same in
            // both formats. Orders have no cheque and no due date.
            header_record(d, {"1", doc_number(no), h.field(names::C_FHHDR::Fld::FHDATE()), "0", "", std::nullopt,
                              h.text(names::C_FHHDR::Fld::SUPCD())});
            int n = 0;
            // The key is the ledger letter, the series and six digits, such as "EA000007". The
            // lines of the order follow one another from there until one of the three parts
            // differs.
            for (l.seek(Value("E" + series_ + six(no)), false); l.more(); l.skip()) {
                if (l.text(names::C_FDDTL::Fld::FDSR()) != "E" || l.text(names::C_FDDTL::Fld::FDSSR()) != series_ ||
                    !rt::equal(l.field(names::C_FDDTL::Fld::FDSEQNO()), no))
                    break;
                m.find(l.field(names::C_FDDTL::Fld::PDCD()), nullptr);
                Item i;
                i.code = l.field(names::C_FDDTL::Fld::PDCD());
                // The product name keeps its stored width of 40, so the packing starts after 40
                // characters and one blank. The packing is written again in its own column G.
                i.name = Value(m.product.text(names::PRODUCT::Fld::PDNAME()) + " " +
                               m.product.text(names::PRODUCT::Fld::PDPACKING()));
                i.packing = m.product.field(names::PRODUCT::Fld::PDPACKING());
                i.group = m.group.field(names::GROUP::Fld::GPNAME());
                i.rate = l.field(names::C_FDDTL::Fld::RATE());
                i.quantity = l.field(names::C_FDDTL::Fld::QTY1());
                i.free_quantity = l.field(names::C_FDDTL::Fld::QTY2());
                item_record(d, company_, i, ++n);
            }
            // Unset values are written as "0", so an order's footer is the same in each file and
            // carries no totals.
            footer_record(d, Value(), Value(), Value(), Value(), Value());
            save(d);
        }
    }

    void purchase_returns() {
        Table h(names::tables_second_edition_sales::cls::C_CNHDR(), names::C_CNHDR::Tag::CN_NO()),
            st(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no()),
            cd(names::tables_second_edition_sales::cls::C_CNDTL(), names::C_CNDTL::Tag::CD_NO());
        Masters m;
        if (!h.open()) return;
        for (h.seek(Value("T" + series_), true); h.more(); h.skip()) {
            if (h.text(names::C_CNHDR::Fld::CNSERIES()) != "T" || h.text(names::C_CNHDR::Fld::CNSSR()) != series_)
                break;
            const Value no = h.field(names::C_CNHDR::Fld::CNSEQNO());
            if (!in_range(no)) continue;
            tables::send_status("Appending Data for Purchase Return No " + six(no), 4);
            DocumentFile d = file_for(no);
            header_record(d, {format_, doc_number(no), h.field(names::C_CNHDR::Fld::CNDATE()), "0", "", std::nullopt,
                              h.text(names::C_CNHDR::Fld::STOCKIST())});
            // Shared by two lookups: it finds the first stock line of the return, and with the
            // item number added, as in "TA000003" + "01", it finds the matching return line.
            const std::string key = "T" + series_ + six(no);
            int n = 0;
            for (st.seek(Value(key), false); st.more(); st.skip()) {
                if (st.text(names::C_STOCK::Fld::STSR()) != "T" || st.text(names::C_STOCK::Fld::STSEQSR()) != series_ ||
                    !rt::equal(st.field(names::C_STOCK::Fld::STSEQNO()), no))
                    break;
                // Needed only for the MRP, which the return takes from this table and not from the
                // batch. A stock line without a matching return line gets an MRP of 0.
                cd.seek(Value(key + st.text(names::C_STOCK::Fld::STISEQNO())));
                m.find(st.field(names::C_STOCK::Fld::PDCD()), nullptr);
                Item i;
                // An item series "B" makes the tag "T-B". Trimming makes a series of blanks count
                // as none, and the tag stays "T".
                const std::string item_series = rt::alltrim(st.text(names::C_STOCK::Fld::STISEQSR()));
                if (!item_series.empty()) i.tag = "T-" + item_series;
                i.code = st.field(names::C_STOCK::Fld::PDCD());
                i.name = m.product.field(names::PRODUCT::Fld::PDNAME());
                i.packing = m.product.field(names::PRODUCT::Fld::PDPACKING());
                i.group = m.group.field(names::GROUP::Fld::GPNAME());
                i.batch = st.field(names::C_STOCK::Fld::BHNO());
                i.expiry = st.field(names::C_STOCK::Fld::EXPIRY());
                i.rate = st.field(names::C_STOCK::Fld::RATE());
                i.mrp = cd.field(names::C_CNDTL::Fld::MRP());
                i.quantity = packs(st);
                i.free_quantity = Value(0L);
                i.discount = st.field(names::C_STOCK::Fld::DISCRT());
                if (company_.scheme_editable) i.scheme = st.field(names::C_STOCK::Fld::SDISCRT());
                i.lot = st.field(names::C_STOCK::Fld::LOTNO());
                item_record(d, company_, i, ++n);
            }
            footer_record(d, h.field(names::C_CNHDR::Fld::OTHADJ()), Value(), Value(), Value(),
                          h.field(names::C_CNHDR::Fld::NETAMT()));
            save(d);
        }
    }

    // Wholesale, transfer-out and expiry transfer-out invoices: the first
    // edition's cash-memo headers and stock lines. `only_series` (when not
    // empty) is the series the kind keeps its invoices in; the transfer-out
    // kinds with no series set have none.
    void cash_memos(const std::string& only_series, bool plain_discount) {
        // A transfer kind writes only when the requested series equals the one in the settings.
        // With "T" set, a request for "A" ends here with an empty outcome, as does any request
        // when no series is set.
        if (kind_ != Kind::WholesaleInvoice && (rt::alltrim(only_series).empty() || rt::padr(only_series, 1) != series_))
            return;
        Table h(names::tables_kn_documents::cls::CMHDR(), names::CMHDR::Tag::CM_NO()),
            st(names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no());
        Masters m;
        if (!h.open()) return;
        // Reads the whole table from the top and filters each row on number and series, so rows of
        // other series in between do no harm. That is why a mismatch continues here, where the
        // order and return loops break.
        for (h.top(); h.more(); h.skip()) {
            const Value no = h.field(names::INVHDRSERVER::Fld::SINO());
            if (!in_range(no) || h.text(names::INVHDRSERVER::Fld::SISERIES()) != series_) continue;
            tables::send_status("Appending Data for Invoice No " + six(no), 4);
            DocumentFile d = file_for(no);
            header_record(d, {format_, doc_number(no), h.field(names::INVHDRSERVER::Fld::SIDATE()),
                              h.text(names::INVHDRSERVER::Fld::SICASHCR()) == "C" ? "0" : "1",
                              h.text(::names::INVHDRSERVER::Fld::SIDRAFTNO()), std::nullopt,
                              h.text(names::INVHDRSERVER::Fld::SISTOCKIST())});
            int n = 0;
            for (st.seek(Value("C" + series_ + six(no)), false); st.more(); st.skip()) {
                if (st.text(names::STOCK::Fld::STSR()) != "C" || st.text(names::STOCK::Fld::STSERIES()) != series_ ||
                    !rt::equal(st.field(names::STOCK::Fld::STSEQNO()), no))
                    break;
                // Held in a local because find() takes its address; the same value is written to
                // the batch column.
                const Value bhno = st.field(names::STOCK::Fld::STBHNO());
                m.find(st.field(names::STOCK::Fld::STPDCODE()), &bhno);
                Item i;
                // Counted before the tag is built, so the first item is "T001". The same n goes to
                // item_record, which keeps tag and record label in step, and it starts again at 1
                // for each invoice.
                ++n;
                i.tag = "T" + rt::padl(std::to_string(n), 3, '0');
                i.code = st.field(names::STOCK::Fld::STPDCODE());
                i.name = m.product.field(names::PRODUCT::Fld::PDNAME());
                i.packing = m.product.field(names::PRODUCT::Fld::PDPACKING());
                i.group = m.group.field(names::GROUP::Fld::GPNAME());
                i.batch = bhno;
                // The cash-memo line supplies no expiry or prices of its own: expiry, trade price
                // and MRP come from the batch that find() has just sought.
                i.expiry = m.batch.field(names::BATCH::Fld::BHEXPIRY());
                i.trade_price = m.batch.field(names::BATCH::Fld::BHTPRICE());
                i.rate = st.field(names::STOCK::Fld::STRATE());
                i.mrp = m.batch.field(names::BATCH::Fld::BHMRP());
                // Obtained through an access of the stock server, not read as a plain field like
                // its neighbours. Free goods go separately into column V.
                i.quantity = st.access(names::STOCK::Msg::STCHARGEDQTY());
                i.free_quantity = st.field(names::STOCK::Fld::STFREEQTY());
                // Wholesale and expiry transfers read STDISCOUNT, plain transfers STDISCTPR. A
                // line holding 4 and 6 thus exports 4 for the first two and 6 for the last.
                i.discount =
                    st.field(plain_discount ? names::STOCK::Fld::STDISCOUNT() : names::STOCK::Fld::STDISCTPR());
                if (company_.scheme_editable) i.scheme = st.field(names::STOCK::Fld::STSDISCOUN());
                i.lot = st.field(names::STOCK::Fld::STLOTNO());
                item_record(d, company_, i, n);
            }
            footer_record(d, h.field(names::INVHDRSERVER::Fld::SIOTHADJ()), Value(), Value(), Value(),
                          h.field(names::INVHDRSERVER::Fld::SINETAMT()));
            save(d);
        }
    }

    // The lines of a second-edition sale or purchase invoice (stock-ledger
    // series `letter`).
    void stock_lines(DocumentFile& d, Table& st, Masters& m, const char* letter, const Value& no) {
        int n = 0;
        for (st.seek(Value(letter + series_ + six(no)), false); st.more(); st.skip()) {
            if (st.text(names::C_STOCK::Fld::STSR()) != letter || st.text(names::C_STOCK::Fld::STSEQSR()) != series_ ||
                !rt::equal(st.field(names::C_STOCK::Fld::STSEQNO()), no))
                break;
            const Value bhno = st.field(names::C_STOCK::Fld::BHNO());
            m.find(st.field(names::C_STOCK::Fld::PDCD()), &bhno);
            Item i;
            i.code = st.field(names::C_STOCK::Fld::PDCD());
            i.name = m.product.field(names::PRODUCT::Fld::PDNAME());
            i.packing = m.product.field(names::PRODUCT::Fld::PDPACKING());
            i.group = m.group.field(names::GROUP::Fld::GPNAME());
            i.batch = bhno;
            // Expiry comes from the stock line itself, while trade price and MRP come from the
            // batch. A line whose batch is not found still shows its expiry, but its prices are 0.
            i.expiry = st.field(names::C_STOCK::Fld::EXPIRY());
            i.trade_price = m.batch.field(names::BATCH::Fld::BHTPRICE());
            i.rate = st.field(names::C_STOCK::Fld::RATE());
            i.mrp = m.batch.field(names::BATCH::Fld::BHMRP());
            i.quantity = packs(st);
            i.free_quantity = Value(0L);
            i.discount = st.field(names::C_STOCK::Fld::DISCRT());
            if (company_.scheme_editable) i.scheme = st.field(names::C_STOCK::Fld::SDISCRT());
            i.lot = st.field(names::C_STOCK::Fld::LOTNO());
            item_record(d, company_, i, ++n);
        }
    }

    void retail_invoices() {
        Table h(names::tables_second_edition_sales::cls::C_SIHDR(), names::C_SIHDR::Tag::SH_NO()),
            st(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no()),
            patients(names::tables_qx_masters::cls::C_PATMST(), names::C_PATMST::Tag::PT_CD());
        Masters m;
        if (!h.open()) return;
        for (h.top(); h.more(); h.skip()) {
            const Value no = h.field(names::C_SIHDR::Fld::SHINVNO());
            if (!in_range(no) || h.text(names::C_SIHDR::Fld::SHSSR()) != series_) continue;
            tables::send_status("Appending Data for Invoice No " + series_ + six(no), 4);
            DocumentFile d = file_for(no);
            std::string patient;
            // The name is worked out by the header server for its current row, with the patient
            // table to look in. If the server is of another type the party column stays empty. The
            // call also fills regno, which is not used here.
            if (auto* s = dynamic_cast<C_SIHDR*>(h.server())) {
                Value regno;
                patient = s->PATIENTNAME(patients.value(), regno);
            }
            // Only an amount of exactly 0 makes the sale credit ("1"). Any other amount, a refund
            // of -10 included, is written as cash ("0").
            const Value cash = h.field(names::C_SIHDR::Fld::CASHRECD());
            header_record(d, {format_, doc_number(no), h.field(names::C_SIHDR::Fld::SHDATE()),
                              tables::num(cash) != 0 ? "0" : "1", "", h.field(names::C_SIHDR::Fld::DUEDT()), patient});
            stock_lines(d, st, m, "S", no);
            // Retail is the one kind that fills all five footer amounts, the rounding difference
            // in column W among them.
            footer_record(d, h.field(names::C_SIHDR::Fld::OTHADJ()), h.field(names::C_SIHDR::Fld::DISCPR()),
                          h.field(names::C_SIHDR::Fld::DISCOUNT()), h.field(names::C_SIHDR::Fld::RNDDIFF()),
                          h.field(names::C_SIHDR::Fld::NETAMT()));
            save(d);
        }
    }

    void purchase_invoices() {
        Table h(names::tables_second_edition_sales::cls::C_PIHDR(), names::C_PIHDR::Tag::PH_NO()),
            st(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no());
        Masters m;
        if (!h.open()) return;
        for (h.top(); h.more(); h.skip()) {
            const Value no = h.field(names::C_PIHDR::Fld::PHSEQNO());
            if (!in_range(no) || h.text(names::C_PIHDR::Fld::PHSSR()) != series_) continue;
            tables::send_status("Appending Data for Invoice No " + series_ + six(no), 4);
            DocumentFile d = file_for(no);
            // Payment mode "C" gives "0", any other mode "1". The due date is always passed, so an
            // invoice without one has eight blanks in column J and not an empty field.
            header_record(
                d, {format_, doc_number(no), h.field(names::C_PIHDR::Fld::PHDATE()),
                    h.text(names::C_PIHDR::Fld::PYMTMODE()) == "C" ? "0" : "1", h.text(names::C_PIHDR::Fld::CHEQUENO()),
                    h.field(names::C_PIHDR::Fld::DUEDT()), h.text(names::C_PIHDR::Fld::SUPCD())});
            stock_lines(d, st, m, "P", no);
            // The fourth amount is left unset, so the rounding column W is 0 for purchases.
            footer_record(d, h.field(names::C_PIHDR::Fld::OTHADJ()), h.field(names::C_PIHDR::Fld::DISCRT()),
                          h.field(names::C_PIHDR::Fld::DISCAMT()), Value(), h.field(names::C_PIHDR::Fld::NETAMT()));
            save(d);
        }
    }
};

}  // namespace

// Each call makes its own Run, so no rows, settings or results carry over from one export to the
// next.
ExportOutcome export_documents(Kind kind, const ExportRequest& request) { return Run(kind, request).go(); }

}  // namespace csvexport
