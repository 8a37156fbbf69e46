/*
 * Exports purchase orders, invoices and challans as CSV documents, one file per document number
 * from the first to the last asked for. The three export functions at the end build a PurchaseRun,
 * which settles series and folder and reads the settings once, then run one loop over document
 * headers with an inner loop over their lines. For a line, the loop positions the rows of Masters,
 * takes the common columns from them as an Item, overwrites those that depend on the document kind
 * and writes the record. Masters holds current table rows as shared state, so the searches must
 * come before the reads. After the footer, finish() writes the file, queues the mail if asked, and
 * notes the result in the outcome that is returned.
 */
#include "exchange/csv/purchase.h"

#include <optional>

#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/order.h"
#include "exchange/csv/document.h"
#include "exchange/csv/reading.h"
#include "mail/queue.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/orderform.names.h"
#include "tables/kn-stock/challan.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "util/context.h"

namespace csvexport {

using rt::Value;

// Picks the series that file names and search keys use. With MULTISERIES on it is the one asked
// for, brought to one character; otherwise the request is ignored. Then challans and type "O" use
// "A", and other types use their own letter: type "I" gives series "I" for an invoice but "A" for
// a challan.
std::string purchase_series(const std::string& type, const std::string& asked, bool challan) {
    if (core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTISERIES())) return rt::padr(asked, 1);
    if (challan || type == "O") return "A";
    return rt::padr(type, 1);
}

// Accepts either slash as an ending, so "C:/out/" stays as it is and "C:\out" becomes "C:\out\".
// An empty folder becomes a lone backslash.
std::string with_backslash(const std::string& folder) {
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder;
    return folder + "\\";
}

namespace {

// The principal's prefix of file names: none for the code "1".
std::string principal_prefix() {
    // Trimmed before the comparison, so a code stored with padding blanks still counts as "1".
    const std::string p = rt::alltrim(rt::string_or_text(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP())));
    return p == "1" ? std::string() : p;
}

// Text of an amount with two decimals in the given width. A value that is not a number, such as an
// empty field, is written as zero instead of failing.
std::string fixed_width(const Value& v, int width) {
    return rt::format_number(v.is_number() ? v.number_value() : 0.0, width, 2);
}

// The number without leading zeros, as the status bar shows it.
std::string plain_number(const Value& v) { return tables::number_text(v); }

// Serves a single export: the outcome gathers in out_ and is moved out at the end, so a second
// export needs a new object. It keeps a reference to the request, which must outlive it.
class PurchaseRun {
public:
    // Changes the caller's request: after the run, series and folder hold the values actually
    // used. The series must be settled here because the loops put it in their search keys and
    // compare the rows against it.
    PurchaseRun(PurchaseRequest& r, bool challan) : r_(r) {
        r_.series = purchase_series(r_.type, r_.series, challan);
        r_.folder = with_backslash(r_.folder);
        multi_ = core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTISERIES());
        disc_less_ex_ = core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::DISCLESSEX());
        prefix_ = principal_prefix();
        company_code_ = rt::string_or_text(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO()));
        company_name_ = rt::string_or_text(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME()));
    }

    // Walks the order headers and writes one file per order. An order without lines still gets a
    // file with header and footer. If the header table does not open, the outcome stays empty.
    PurchaseOutcome orders() {
        Table h(::names::tables_kn_documents::cls::FRFMHDR(), names::FRFMHDR::Tag::FH_NO()),
            l(::names::tables_kn_documents::cls::FRFMDTL(), names::FRFMDTL::Tag::FD_NO());
        Masters m(names::BATCH::Tag::BH_PX());
        if (h.open()) {
            // The key is the mark "O", the series and the number, in the order of the FH_NO tag.
            // The loop relies on that order: it starts at the first number and leaves at the first
            // row outside the range.
            for (h.seek(Value("O" + r_.series + six(Value(r_.first))), false); h.more(); h.skip()) {
                const Value no = h.field(names::FRFMHDR::Fld::FHSEQNO());
                // The mark and the series are tested as well as the number, since the rows after
                // the last order of this series belong to other documents whose numbers may again
                // be small.
                if (h.text(names::FRFMHDR::Fld::FHSR()) != "O" || tables::num(no) > r_.last ||
                    h.text(names::FRFMHDR::Fld::FHSERIES()) != r_.series)
                    break;
                tables::send_status("Appending Data Purchase Order No " + r_.series + plain_number(no), 4);
                // Must come before header() and finish(), which take the station and the mail
                // address from the rows found here.
                m.supplier(h.field(names::FRFMHDR::Fld::FHSPCD()));
                // The file name always carries the series, while the number inside the header
                // carries it only with MULTISERIES on. Order 123456 of series "A" without a prefix
                // goes to XA123456.CSV, and its header says KNORDER123456, or KNORDERA123456 with
                // several series.
                DocumentFile d(prefix_ + "X" + r_.series + six(no) + ".CSV");
                header(d, "KNORDER" + series_part() + six(no), h.field(names::FRFMHDR::Fld::FHDATE()),
                       h.text(names::FRFMHDR::Fld::FHREFNO()), h.field(names::FRFMHDR::Fld::FHREFDATE()), "0",
                       std::nullopt, "", "", std::nullopt, m.station(), std::nullopt);
                int n = 0;
                // The lines of one order stand together under the same key, so the first row with
                // another mark, number or series ends them.
                for (l.seek(Value("O" + r_.series + six(no)), false); l.more(); l.skip()) {
                    if (l.text(names::FRFMDTL::Fld::FDSR()) != "O" ||
                        !rt::equal(l.field(names::FRFMDTL::Fld::FDSEQNO()), no) ||
                        l.text(names::FRFMDTL::Fld::FDSERIES()) != r_.series)
                        break;
                    const std::string code = l.text(names::FRFMDTL::Fld::FDPDCODE());
                    // The tax type comes from the order line, not from the product, so the rate
                    // and flags are those the order was made with.
                    m.product_of(code, l.field(names::FRFMDTL::Fld::FDTXSEQNO()));
                    // An order line names no batch, so the product's last one in this order is
                    // wanted. The "z" makes a key that sorts behind the product's own batches, and
                    // the step back then lands on the last of them.
                    m.batch.seek(Value(rt::left(code, 11) + "z"), true);
                    m.batch.back();
                    // The step back may end on another product when this one has no batch, so the
                    // code is compared. Trailing blanks are cut on both sides because stored codes
                    // may be padded.
                    const bool found =
                        m.batch.more() && rt::rtrim(m.batch.text(names::BATCH::Fld::BHPDCODE())) == rt::rtrim(code);
                    // Fills the columns from the masters first. The assignments below replace some
                    // of them, so they have to stay after this call.
                    Item i = m.item(code, found, r_.export_batch);
                    i.kts = Value("");  // orders carry no uniform code
                    i.rate = l.field(names::FRFMDTL::Fld::FDRATE());
                    i.quantity = l.field(names::FRFMDTL::Fld::FDQTY());
                    i.free_quantity = l.field(names::FRFMDTL::Fld::FDFREEQTY());
                    i.disc = l.field(names::FRFMDTL::Fld::FDDISC());
                    i.lot = m.batch_field(found, names::BATCH::Fld::LOTNO());
                    item(d, i, ++n);
                    // Orders add five columns behind the common 27: three zero amounts, a line
                    // reference and the party code. item() leaves the record open for this.
                    d.fixed("0.00").fixed("0.00").fixed("0.00");
                    // Order number and line number follow each other without a separator; both
                    // have the fixed width of six_digits, so the reference can be split by
                    // position.
                    d.text(series_part() + six(no) + six(l.field(names::FRFMDTL::Fld::FDISEQNO())))
                        .text(l.text(names::FRFMDTL::Fld::FDSPCD()));
                    d.end_record(true);
                }
                // The footer has 24 columns: the "F" and 23 zeros. The invoice footer keeps the
                // same count.
                d.record("footer").fixed("F");
                for (int k = 0; k < 23; ++k) d.fixed("0");
                d.end_record(true);
                finish(d, h.field(names::FRFMHDR::Fld::FHDATE()), "Purchase Order", m);
            }
        }
        // Clears the progress text of the status bar, also when no document was found.
        tables::send_status("", 4);
        return std::move(out_);
    }

    // Type "I" reads its headers from TIHDR, other types from PIHDR. Both are read through the
    // field names of PINVHDRSERVER, so the fields used here must exist under the same names in
    // both tables.
    PurchaseOutcome invoices() {
        const bool transfer = r_.type == "I";
        Table h(transfer ? ::names::tables_kn_documents::cls::TIHDR() : ::names::tables_kn_documents::cls::PIHDR(),
                transfer ? names::TIHDR::Tag::TI_NO() : names::PIHDR::Tag::PI_NO()),
            st(names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no());
        Masters m(names::BATCH::Tag::BH_PB());
        if (h.open()) {
            // Unlike the order key, this one has no type letter in front, because the type has
            // already chosen the table.
            for (h.seek(Value(r_.series + six(Value(r_.first))), true); h.more(); h.skip()) {
                const Value no = h.field(names::PINVHDRSERVER::Fld::PISEQNO());
                if (tables::num(no) > r_.last || h.text(names::PINVHDRSERVER::Fld::PISERIES()) != r_.series) break;
                tables::send_status("Appending Data Purchase Invoice No " + r_.series + plain_number(no), 4);
                m.supplier(h.field(names::PINVHDRSERVER::Fld::PISPCD()));
                DocumentFile d(prefix_ + r_.type + r_.series + six(no) + ".CSV");
                // The payment column is "0" for a cash invoice and "1" otherwise; orders and
                // challans write "0" throughout.
                header(d, r_.type + series_part() + six(no), h.field(names::PINVHDRSERVER::Fld::PIDATE()),
                       h.text(names::PINVHDRSERVER::Fld::PIORDNO()), h.field(names::PINVHDRSERVER::Fld::PIORDDT()),
                       rt::is_true(h.field(names::PINVHDRSERVER::Fld::PICASH())) ? "0" : "1",
                       h.field(names::PINVHDRSERVER::Fld::PIDUEDATE()), h.text(names::PINVHDRSERVER::Fld::PITRANS()),
                       h.text(names::PINVHDRSERVER::Fld::PIGRNO()), h.field(names::PINVHDRSERVER::Fld::PIGRDATE()),
                       m.station(), h.field(names::PINVHDRSERVER::Fld::PICASES()));
                int n = 0;
                // The lines come from STOCK for both header tables. That table is shared between
                // document types, so here the type letter does belong in the key and in the test
                // that ends the loop.
                for (st.seek(Value(r_.type + r_.series + six(no)), false); st.more(); st.skip()) {
                    if (st.text(names::STOCK::Fld::STSR()) != r_.type ||
                        !rt::equal(st.field(names::STOCK::Fld::STSEQNO()), no) ||
                        st.text(names::STOCK::Fld::STSERIES()) != r_.series)
                        break;
                    const std::string code = st.text(names::STOCK::Fld::STPDCODE());
                    m.product_of(code, st.field(names::STOCK::Fld::STTXSEQNO()));
                    m.batch.seek(Value(tables::batch_key(code, st.field(names::STOCK::Fld::STBHNO()))));
                    // No found test: the values of the row the search ends on.
                    Item i = m.item(code, true, r_.export_batch);
                    i.rate = st.field(names::STOCK::Fld::STRATE());
                    i.quantity = st.field(names::STOCK::Fld::STQTYIN());
                    i.free_quantity = st.field(names::STOCK::Fld::STFREEQTY());
                    // The discount mark decides which of two columns gets the value. "%" or blank
                    // fills the rate column, "R" the amount column, and the other column gets
                    // zero: a discount of 50 marked "R" gives rate 0 and amount 50.00. With some
                    // other mark both are zero.
                    const std::string dt = rt::alltrim(st.text(names::STOCK::Fld::STDISCTYPE()));
                    const std::string sdt = rt::alltrim(st.text(names::STOCK::Fld::STSDISCTYP()));
                    const Value disc = st.field(names::STOCK::Fld::STDISCOUNT()),
                                sdisc = st.field(names::STOCK::Fld::STSDISCOUN());
                    // DISCLESSEX only changes the source of the rate, STDISCTPR instead of
                    // STDISCOUNT; amounts marked "R" are not affected. The zero is a string on
                    // purpose of the test in item(), which writes strings unchanged.
                    i.disc = dt == "%" || dt.empty() ? (disc_less_ex_ ? st.field(names::STOCK::Fld::STDISCTPR()) : disc)
                                                     : Value("0");
                    i.disc_amount = dt == "R" ? fixed_width(disc, 10) : "0";
                    // The scheme discount follows the same marks, but its rate does not depend on
                    // DISCLESSEX.
                    i.scheme = sdt == "%" || sdt.empty() ? sdisc : Value("0");
                    i.scheme_amount = sdt == "R" ? fixed_width(sdisc, 10) : "0";
                    i.lot = st.field(names::STOCK::Fld::STLOTNO());
                    item(d, i, ++n);
                    d.end_record(false);
                }
                d.record("footer").fixed("F");
                // 18 zeros and the five columns below, with the "F" in front, make 24 again.
                // Adjustment, discount and net amount take columns 20, 21 and 24, so a change to
                // this count moves them.
                for (int k = 0; k < 18; ++k) d.fixed("0");
                d.fixed(fixed_width(h.field(names::PINVHDRSERVER::Fld::PIOTHADJ()), 15))
                    .number(h.field(names::PINVHDRSERVER::Fld::PIDISCOUNT()))
                    .fixed("0")
                    .fixed("0");
                d.fixed(fixed_width(h.field(names::PINVHDRSERVER::Fld::PINETAMT()), 15));
                d.end_record(false);
                finish(d, h.field(names::PINVHDRSERVER::Fld::PIDATE()), "Purchase Invoice", m);
            }
        }
        tables::send_status("", 4);
        return std::move(out_);
    }

    // Challans have their own header and line tables, whose keys hold only series and number. The
    // type letter matters here just for the file name and the document number.
    PurchaseOutcome challans() {
        Table h(::names::tables_kn_stock::cls::CHLNHDR(), names::CHLNHDR::Tag::LH_NO()),
            l(::names::tables_kn_stock::cls::CHLNDTL(), names::CHLNDTL::Tag::LD_NO());
        Masters m(names::BATCH::Tag::BH_PB());
        if (h.open()) {
            for (h.seek(Value(r_.series + six(Value(r_.first))), true); h.more(); h.skip()) {
                const Value no = h.field(names::CHLNHDR::Fld::LHSEQNO());
                const std::string series = h.text(names::CHLNHDR::Fld::LHSERIES());
                if (tables::num(no) > r_.last || series != r_.series) break;
                tables::send_status("Appending Data Purchase Challan No " + series + plain_number(no), 4);
                m.supplier(h.field(names::CHLNHDR::Fld::LHSPCD()));
                // The small "p" before the type sets these names apart from those of invoices. The
                // header number always includes the series, whatever MULTISERIES says.
                DocumentFile d(prefix_ + "p" + r_.type + series + six(no) + ".CSV");
                header(d, r_.type + series + six(no), h.field(names::CHLNHDR::Fld::LHDATE()),
                       h.text(names::CHLNHDR::Fld::LHCHALANNO()), h.field(names::CHLNHDR::Fld::LHCHALANDT()), "0",
                       std::nullopt, "", "", std::nullopt, m.station(), std::nullopt);
                int n = 0;
                for (l.seek(Value(series + six(no)), false); l.more(); l.skip()) {
                    if (!rt::equal(l.field(names::CHLNDTL::Fld::LDSEQNO()), no) ||
                        l.text(names::CHLNDTL::Fld::LDSERIES()) != series)
                        break;
                    const std::string code = l.text(names::CHLNDTL::Fld::LDPDCODE());
                    // A challan line is given the tax type of its product, so the product row has
                    // to be found before its PDPTXSEQNO can be read and handed to product_of().
                    m.product.seek(Value(code));
                    m.product_of(code, m.product.field(names::PRODUCT::Fld::PDPTXSEQNO()));
                    const Value bhno = l.field(names::CHLNDTL::Fld::LDBHNO());
                    // The line names its batch, so the search uses product and batch together.
                    // Both are compared afterwards, as the search may end on a neighbouring row;
                    // without a match the batch columns are empty or zero.
                    m.batch.seek(Value(tables::batch_key(code, bhno)));
                    // Equal as texts are compared: trailing blanks aside.
                    const bool found =
                        m.batch.more() && rt::rtrim(m.batch.text(names::BATCH::Fld::BHPDCODE())) == rt::rtrim(code) &&
                        rt::rtrim(m.batch.text(names::BATCH::Fld::BHNO())) == rt::rtrim(rt::string_or_text(bhno));
                    Item i = m.item(code, found, r_.export_batch);
                    // The rate is the purchase price of the batch, and is 0 when the batch was not
                    // found.
                    i.rate = m.batch_field(found, names::BATCH::Fld::BHPPRICE());
                    i.quantity = l.field(names::CHLNDTL::Fld::LDQTY());
                    i.free_quantity = l.field(names::CHLNDTL::Fld::LDFREEQTY());
                    // A string, so that item() writes exactly "0.00" and does not format a number.
                    i.disc = Value("0.00");
                    i.lot = m.batch_field(found, names::BATCH::Fld::LOTNO());
                    item(d, i, ++n);
                    d.end_record(false);
                }
                d.record("footer").fixed("F");
                for (int k = 0; k < 23; ++k) d.fixed("0");
                d.end_record(false);
                finish(d, h.field(names::CHLNHDR::Fld::LHDATE()), "Purchase Challan", m);
            }
        }
        tables::send_status("", 4);
        return std::move(out_);
    }

private:
    // One item record's columns A to AA.
    struct Item {
        // Kept as Value and not as text because item() still needs to know the kind: a string
        // discount is written as it stands, and a scheme left nil becomes "0.00".
        Value code, kts, name, packing, group, batch, expiry, mrp_flag, free_flag, vat, trade_price, rate, tpr, mrp,
            lti, excise, quantity, free_quantity, disc, scheme, lot;
        // Orders and challans keep these defaults; only invoices set them.
        std::string disc_amount = "0.00", scheme_amount = "0.00";
    };

    // The master tables, opened once per export and moved from row to row. The readers return
    // whatever the current rows hold: supplier() must run before station() and email(), and
    // product_of() and a batch search before item().
    struct Masters {
        Table account{names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR()},
            address{names::tables_accounts::cls::ACADDRES(), names::ACADDRES::Tag::ACADD_SR()},
            product{names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD()},
            tax{names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO()}, batch,
            group{::names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD()};
        // The order of BATCH is left to the export because the search keys differ: orders look for
        // the last batch of a product, invoices and challans for a given batch.
        explicit Masters(const core::Order& batch_order) : batch(names::tables_common::cls::BATCH(), batch_order) {}

        void supplier(const Value& code) {
            account.seek(code);
            address.seek(code);
        }
        std::string station() { return account.text(names::ACADDRES::Fld::ACSTATION()); }
        std::string email() { return rt::alltrim(address.text(names::ACADDRES::Fld::ACEMAIL())); }
        void product_of(const std::string& code, const Value& tax_type) {
            // The product goes first, since the group code is read from the row it finds.
            product.seek(Value(code));
            tax.seek(tax_type);
            group.seek(product.field(names::PRODUCT::Fld::PDGPCODE()));
        }
        // Zero stands for a batch that was not found, so the row the search happened to end on
        // does not leak into the file.
        Value batch_field(bool found, rt::Symbol f) { return found ? batch.field(f) : Value(0L); }

        // The columns that come from the masters; a batch not found gives
        // an empty number, an empty expiry and zeros.
        Item item(const std::string& code, bool found, bool export_batch) {
            Item i;
            i.code = Value(code);
            i.kts = product.field(names::PRODUCT::Fld::PDKTSCODE());
            i.name = Value(product.text(names::PRODUCT::Fld::PDNAME()) + " " +
                           product.text(names::PRODUCT::Fld::PDPACKING()));
            i.packing = product.field(names::PRODUCT::Fld::PDPACKING());
            i.group = group.field(names::GROUP::Fld::GPNAME());
            // Three cases: empty when no batch was found, the real number when batches are
            // exported, and "." when a batch exists but its number is to be held back.
            i.batch = !found ? Value("") : export_batch ? batch.field(names::BATCH::Fld::BHNO()) : Value(".");
            i.expiry = found ? batch.field(names::BATCH::Fld::BHEXPIRY()) : Value::empty_date();
            // This flag and the next are written reversed: "0" when the flag is set in the tax
            // type, "1" when it is not.
            i.mrp_flag = Value(rt::is_true(tax.field(names::TAXTYPE::Fld::TXMRPFLAG())) ? "0" : "1");
            i.free_flag = Value(rt::is_true(tax.field(names::TAXTYPE::Fld::TXFQTYFLAG())) ? "0" : "1");
            // The two rates of the tax type are exported as one sum: 2.5 and 2.5 give 5. Both go
            // through num() first, so that numbers are added and not texts.
            i.vat = rt::add(Value(tables::num(tax.field(names::TAXTYPE::Fld::TXCSTRATE()))),
                            Value(tables::num(tax.field(names::TAXTYPE::Fld::TXRSTRATE()))));
            i.trade_price = batch_field(found, names::BATCH::Fld::BHTPRICE());
            i.tpr = batch_field(found, names::BATCH::Fld::BHTPR());
            i.mrp = batch_field(found, names::BATCH::Fld::BHMRP());
            // Also reversed, but a missing batch counts as 0: only a batch that was found and has
            // BHLTI off gives 1.
            i.lti = Value(found && !rt::is_true(batch.field(names::BATCH::Fld::BHLTI())) ? 1L : 0L);
            i.excise = batch_field(found, names::BATCH::Fld::BHEXDUTY());
            return i;
        }
    };

    PurchaseRequest& r_;
    bool multi_ = false, disc_less_ex_ = false;
    std::string prefix_, company_code_, company_name_;
    PurchaseOutcome out_;

    std::string six(const Value& v) const { return tables::six_digits(v); }
    // The series for numbers inside the file, empty with a single series. Search keys and file
    // names use r_.series itself.
    std::string series_part() const { return multi_ ? r_.series : std::string(); }

    // Writes the 16 columns of the header record. An optional value that is absent still writes an
    // empty column, so the later ones keep their places for all three document kinds.
    void header(DocumentFile& d, const std::string& number, const Value& date, const std::string& ref,
                const Value& ref_date, const std::string& payment, const std::optional<Value>& due,
                const std::string& transport, const std::string& gr_no, const std::optional<Value>& gr_date,
                const std::string& station, const std::optional<Value>& cases) {
        d.record("header").fixed("H").fixed("1").text(number).date(date).text(ref).date(ref_date).fixed("Direct");
        d.fixed(payment).fixed("");
        if (due) d.date(*due); else d.fixed("");
        d.text(transport).text(gr_no);
        if (gr_date) d.date(*gr_date); else d.fixed("");
        d.text(station);
        if (cases) d.number(*cases); else d.fixed("");
        d.fixed("0").end_record(true);
    }

    // Writes columns A to AA and leaves the record open. The caller must close it with
    // end_record(), after adding columns of its own if it has any.
    void item(DocumentFile& d, const Item& i, int ordinal) {
        d.record("item " + std::to_string(ordinal));
        d.fixed("T").text(company_code_).text(company_name_).text(rt::string_or_text(i.code));
        d.text(rt::string_or_text(i.kts)).text(rt::string_or_text(i.name)).text(rt::string_or_text(i.packing));
        d.text(rt::string_or_text(i.group)).text(rt::string_or_text(i.batch)).date(i.expiry);
        d.fixed(rt::string_or_text(i.mrp_flag)).fixed(rt::string_or_text(i.free_flag)).number(i.vat);
        d.number(i.trade_price).number(i.rate).number(i.tpr).number(i.mrp).number(i.lti).number(i.excise);
        d.fixed("0.00").number(i.quantity).number(i.free_quantity);
        // A string is a ready-made zero from invoices or challans and keeps its own form, "0" or
        // "0.00".
        if (i.disc.is_string()) d.fixed(rt::string_or_text(i.disc)); else d.number(i.disc);
        d.fixed(i.disc_amount);
        if (i.scheme.is_nil()) d.fixed("0.00"); else d.number(i.scheme);
        d.fixed(i.scheme_amount).number(i.lot);
    }

    // Writes the file and, when asked and the supplier has an address,
    // queues it to the supplier; never a mail without its file.
    void finish(DocumentFile& d, const Value& date, const char* subject, Masters& m) {
        // The file is written before the mail conditions are looked at, so it is produced whether
        // or not a mail is wanted.
        const bool written = write_recorded(r_.folder, d, out_);
        const std::string to = m.email();
        // Neither mail list gets an entry here: not_mailed is meant for mails that were wanted and
        // had an address, but whose file could not be written.
        if (!r_.send_mail || to.empty()) return;
        const std::string path = file_path(r_.folder, d.name());
        if (!written) {
            out_.not_mailed.push_back(d.name() + " to " + to);
            return;
        }
        // The queue receives the path of the file, not its content. The values are passed by
        // position, so their order must match what the queue expects; the last one is the date of
        // the document.
        mail::INSERTINTOMRWLMAIL({Value(rt::alltrim(company_name_)), Value(to),
                                  m.address.field(names::ACADDRES::Fld::ACMOBILE()), Value(""), Value(true),
                                  Value(false), Value(subject), Value(path), Value(""), date});
        out_.mailed.push_back(d.name() + " to " + to);
    }
};

}  // namespace

PurchaseOutcome export_purchase_orders(PurchaseRequest& r) { return PurchaseRun(r, false).orders(); }
PurchaseOutcome export_purchase_invoices(PurchaseRequest& r) { return PurchaseRun(r, false).invoices(); }
// The flag only affects the choice of series: without MULTISERIES, challans use "A" even for a
// type whose invoices use their own letter.
PurchaseOutcome export_purchase_challans(PurchaseRequest& r) { return PurchaseRun(r, true).challans(); }

}  // namespace csvexport
