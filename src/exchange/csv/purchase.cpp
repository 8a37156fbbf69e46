#include "exchange/csv/purchase.h"

#include <optional>

#include "core/context.h"
#include "exchange/csv/document.h"
#include "exchange/csv/reading.h"
#include "mail/queue.h"
#include "names/admin/CURPCOMPANYCLASS.h"
#include "names/admin/setting.h"
#include "names/core/DBFSERVER.h"
#include "names/core/var.h"
#include "names/exchange_csv/setting.h"
#include "names/settings/field.h"
#include "names/tables_accounts/ACADDRES.h"
#include "names/tables_accounts/ACCOUNT.h"
#include "names/tables_accounts/ACGRLEDGER.h"
#include "names/tables_accounts/IDETAIL.h"
#include "names/tables_common/BATCH.h"
#include "names/tables_common/BATCHPD.h"
#include "names/tables_common/C_CNDTLSTOCK.h"
#include "names/tables_common/C_FDDTL.h"
#include "names/tables_common/GROUP.h"
#include "names/tables_common/PRODUCT.h"
#include "names/tables_common/TAXTYPE.h"
#include "names/tables_common/cls.h"
#include "names/tables_exchange/EXSTOCK.h"
#include "names/tables_exchange/INV_DTL.h"
#include "names/tables_exchange/TXSUM.h"
#include "names/tables_kn_documents/FORMHDR.h"
#include "names/tables_kn_documents/FRFMDTL.h"
#include "names/tables_kn_documents/FRFMHDR.h"
#include "names/tables_kn_documents/PIHDR.h"
#include "names/tables_kn_documents/cls.h"
#include "names/tables_kn_stock/CHLNDTL.h"
#include "names/tables_kn_stock/CHLNHDR.h"
#include "names/tables_kn_stock/STOCK.h"
#include "names/tables_kn_stock/cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "util/context.h"

namespace csvexport {

using rt::Value;

std::string purchase_series(const std::string& type, const std::string& asked, bool challan) {
    if (core::flag(GOSYSCONST, ::names::admin::setting::MULTISERIES())) return rt::padr(asked, 1);
    if (challan || type == "O") return "A";
    return rt::padr(type, 1);
}

std::string with_backslash(const std::string& folder) {
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder;
    return folder + "\\";
}

namespace {

// The principal's prefix of file names: none for the code "1".
std::string principal_prefix() {
    const std::string p = rt::alltrim(rt::string_or_text(core::setting(GOKNCONST, ::names::core::DBFSERVER::PCOMP())));
    return p == "1" ? std::string() : p;
}

std::string fixed_width(const Value& v, int width) {
    return rt::format_number(v.is_number() ? v.number_value() : 0.0, width, 2);
}

// The number without leading zeros, as the status bar shows it.
std::string plain_number(const Value& v) { return tables::number_text(v); }

class PurchaseRun {
public:
    PurchaseRun(PurchaseRequest& r, bool challan) : r_(r) {
        r_.series = purchase_series(r_.type, r_.series, challan);
        r_.folder = with_backslash(r_.folder);
        multi_ = core::flag(GOSYSCONST, ::names::admin::setting::MULTISERIES());
        disc_less_ex_ = core::flag(GOSYSCONST, ::names::exchange_csv::setting::DISCLESSEX());
        prefix_ = principal_prefix();
        company_code_ = rt::string_or_text(core::setting(GOCURCOMPANY, ::names::core::var::ISNO()));
        company_name_ = rt::string_or_text(core::setting(GOCURCOMPANY, ::names::admin::CURPCOMPANYCLASS::NAME()));
    }

    PurchaseOutcome orders() {
        Table h(::names::tables_kn_documents::cls::FRFMHDR(), "FH_NO"), l(::names::tables_kn_documents::cls::FRFMDTL(), "FD_NO");
        Masters m("BH_PX");
        if (h.open()) {
            for (h.seek(Value("O" + r_.series + six(Value(r_.first))), false); h.more(); h.skip()) {
                const Value no = h.field(::names::tables_kn_documents::FORMHDR::field::FHSEQNO());
                if (h.text(::names::tables_kn_documents::FORMHDR::field::FHSR()) != "O" || tables::num(no) > r_.last || h.text(::names::tables_kn_documents::FRFMHDR::field::FHSERIES()) != r_.series)
                    break;
                tables::send_status("Appending Data Purchase Order No " + r_.series + plain_number(no), 4);
                m.supplier(h.field(::names::tables_kn_documents::FRFMHDR::field::FHSPCD()));
                DocumentFile d(prefix_ + "X" + r_.series + six(no) + ".CSV");
                header(d, "KNORDER" + series_part() + six(no), h.field(::names::tables_kn_documents::FRFMHDR::field::FHDATE()), h.text(::names::tables_kn_documents::FRFMHDR::field::FHREFNO()),
                       h.field(::names::tables_kn_documents::FRFMHDR::field::FHREFDATE()), "0", std::nullopt, "", "", std::nullopt, m.station(), std::nullopt);
                int n = 0;
                for (l.seek(Value("O" + r_.series + six(no)), false); l.more(); l.skip()) {
                    if (l.text(::names::tables_common::C_FDDTL::field::FDSR()) != "O" || !rt::equal(l.field(::names::tables_common::C_FDDTL::field::FDSEQNO()), no) ||
                        l.text(::names::tables_kn_documents::FRFMDTL::field::FDSERIES()) != r_.series)
                        break;
                    const std::string code = l.text(::names::tables_kn_documents::FRFMDTL::field::FDPDCODE());
                    m.product_of(code, l.field(::names::tables_kn_documents::FRFMDTL::field::FDTXSEQNO()));
                    m.batch.seek(Value(rt::left(code, 11) + "z"), true);
                    m.batch.back();
                    const bool found = m.batch.more() && rt::rtrim(m.batch.text(::names::tables_common::BATCH::field::BHPDCODE())) == rt::rtrim(code);
                    Item i = m.item(code, found, r_.export_batch);
                    i.kts = Value("");  // orders carry no uniform code
                    i.rate = l.field(::names::tables_kn_documents::FRFMDTL::field::FDRATE());
                    i.quantity = l.field(::names::tables_kn_documents::FRFMDTL::field::FDQTY());
                    i.free_quantity = l.field(::names::tables_kn_documents::FRFMDTL::field::FDFREEQTY());
                    i.disc = l.field(::names::tables_kn_documents::FRFMDTL::field::FDDISC());
                    i.lot = m.batch_field(found, ::names::tables_common::BATCH::field::LOTNO());
                    item(d, i, ++n);
                    d.fixed("0.00").fixed("0.00").fixed("0.00");
                    d.text(series_part() + six(no) + six(l.field(::names::tables_common::C_FDDTL::field::FDISEQNO()))).text(l.text(::names::tables_kn_documents::FRFMDTL::field::FDSPCD()));
                    d.end_record(true);
                }
                d.record("footer").fixed("F");
                for (int k = 0; k < 23; ++k) d.fixed("0");
                d.end_record(true);
                finish(d, h.field(::names::tables_kn_documents::FRFMHDR::field::FHDATE()), "Purchase Order", m);
            }
        }
        tables::send_status("", 4);
        return std::move(out_);
    }

    PurchaseOutcome invoices() {
        const bool transfer = r_.type == "I";
        Table h(transfer ? ::names::tables_kn_documents::cls::TIHDR() : ::names::tables_kn_documents::cls::PIHDR(), transfer ? "TI_NO" : "PI_NO"), st(::names::tables_common::C_CNDTLSTOCK::STOCK(), "ST_NO");
        Masters m("BH_PB");
        if (h.open()) {
            for (h.seek(Value(r_.series + six(Value(r_.first))), true); h.more(); h.skip()) {
                const Value no = h.field(::names::tables_kn_documents::PIHDR::field::PISEQNO());
                if (tables::num(no) > r_.last || h.text(::names::tables_kn_documents::PIHDR::field::PISERIES()) != r_.series) break;
                tables::send_status("Appending Data Purchase Invoice No " + r_.series + plain_number(no), 4);
                m.supplier(h.field(::names::tables_kn_documents::PIHDR::field::PISPCD()));
                DocumentFile d(prefix_ + r_.type + r_.series + six(no) + ".CSV");
                header(d, r_.type + series_part() + six(no), h.field(::names::tables_kn_documents::PIHDR::field::PIDATE()), h.text(::names::tables_kn_documents::PIHDR::field::PIORDNO()),
                       h.field(::names::tables_kn_documents::PIHDR::field::PIORDDT()), rt::is_true(h.field(::names::tables_kn_documents::PIHDR::field::PICASH())) ? "0" : "1", h.field(::names::tables_kn_documents::PIHDR::field::PIDUEDATE()),
                       h.text(::names::tables_kn_documents::PIHDR::field::PITRANS()), h.text(::names::tables_kn_documents::PIHDR::field::PIGRNO()), h.field(::names::tables_kn_documents::PIHDR::field::PIGRDATE()), m.station(),
                       h.field(::names::tables_kn_documents::PIHDR::field::PICASES()));
                int n = 0;
                for (st.seek(Value(r_.type + r_.series + six(no)), false); st.more(); st.skip()) {
                    if (st.text(::names::tables_exchange::EXSTOCK::field::STSR()) != r_.type || !rt::equal(st.field(::names::tables_exchange::EXSTOCK::field::STSEQNO()), no) ||
                        st.text(::names::tables_kn_stock::STOCK::field::STSERIES()) != r_.series)
                        break;
                    const std::string code = st.text(::names::tables_kn_stock::STOCK::field::STPDCODE());
                    m.product_of(code, st.field(::names::tables_kn_stock::STOCK::field::STTXSEQNO()));
                    m.batch.seek(Value(tables::batch_key(code, st.field(::names::tables_kn_stock::STOCK::field::STBHNO()))));
                    // No found test: the values of the row the search ends on.
                    Item i = m.item(code, true, r_.export_batch);
                    i.rate = st.field(::names::tables_kn_stock::STOCK::field::STRATE());
                    i.quantity = st.field(::names::tables_kn_stock::STOCK::field::STQTYIN());
                    i.free_quantity = st.field(::names::tables_exchange::EXSTOCK::field::STFREEQTY());
                    const std::string dt = rt::alltrim(st.text(::names::tables_kn_stock::STOCK::field::STDISCTYPE()));
                    const std::string sdt = rt::alltrim(st.text(::names::tables_kn_stock::STOCK::field::STSDISCTYP()));
                    const Value disc = st.field(::names::tables_kn_stock::STOCK::field::STDISCOUNT()), sdisc = st.field(::names::tables_kn_stock::STOCK::field::STSDISCOUN());
                    i.disc = dt == "%" || dt.empty() ? (disc_less_ex_ ? st.field(::names::tables_kn_stock::STOCK::field::STDISCTPR()) : disc) : Value("0");
                    i.disc_amount = dt == "R" ? fixed_width(disc, 10) : "0";
                    i.scheme = sdt == "%" || sdt.empty() ? sdisc : Value("0");
                    i.scheme_amount = sdt == "R" ? fixed_width(sdisc, 10) : "0";
                    i.lot = st.field(::names::tables_kn_stock::STOCK::field::STLOTNO());
                    item(d, i, ++n);
                    d.end_record(false);
                }
                d.record("footer").fixed("F");
                for (int k = 0; k < 18; ++k) d.fixed("0");
                d.fixed(fixed_width(h.field(::names::tables_kn_documents::PIHDR::field::PIOTHADJ()), 15)).number(h.field(::names::tables_kn_documents::PIHDR::field::PIDISCOUNT())).fixed("0").fixed("0");
                d.fixed(fixed_width(h.field(::names::tables_kn_documents::PIHDR::field::PINETAMT()), 15));
                d.end_record(false);
                finish(d, h.field(::names::tables_kn_documents::PIHDR::field::PIDATE()), "Purchase Invoice", m);
            }
        }
        tables::send_status("", 4);
        return std::move(out_);
    }

    PurchaseOutcome challans() {
        Table h(::names::tables_kn_stock::cls::CHLNHDR(), "LH_NO"), l(::names::tables_kn_stock::cls::CHLNDTL(), "LD_NO");
        Masters m("BH_PB");
        if (h.open()) {
            for (h.seek(Value(r_.series + six(Value(r_.first))), true); h.more(); h.skip()) {
                const Value no = h.field(::names::tables_kn_stock::CHLNHDR::field::LHSEQNO());
                const std::string series = h.text(::names::tables_kn_stock::CHLNHDR::field::LHSERIES());
                if (tables::num(no) > r_.last || series != r_.series) break;
                tables::send_status("Appending Data Purchase Challan No " + series + plain_number(no), 4);
                m.supplier(h.field(::names::tables_kn_stock::CHLNHDR::field::LHSPCD()));
                DocumentFile d(prefix_ + "p" + r_.type + series + six(no) + ".CSV");
                header(d, r_.type + series + six(no), h.field(::names::tables_kn_stock::CHLNHDR::field::LHDATE()), h.text(::names::tables_kn_stock::CHLNHDR::field::LHCHALANNO()),
                       h.field(::names::tables_kn_stock::CHLNHDR::field::LHCHALANDT()), "0", std::nullopt, "", "", std::nullopt, m.station(), std::nullopt);
                int n = 0;
                for (l.seek(Value(series + six(no)), false); l.more(); l.skip()) {
                    if (!rt::equal(l.field(::names::tables_kn_stock::CHLNDTL::field::LDSEQNO()), no) || l.text(::names::tables_kn_stock::CHLNDTL::field::LDSERIES()) != series) break;
                    const std::string code = l.text(::names::tables_kn_stock::CHLNDTL::field::LDPDCODE());
                    m.product.seek(Value(code));
                    m.product_of(code, m.product.field(::names::tables_common::PRODUCT::field::PDPTXSEQNO()));
                    const Value bhno = l.field(::names::tables_kn_stock::CHLNDTL::field::LDBHNO());
                    m.batch.seek(Value(tables::batch_key(code, bhno)));
                    // Equal as texts are compared: trailing blanks aside.
                    const bool found = m.batch.more() && rt::rtrim(m.batch.text(::names::tables_common::BATCH::field::BHPDCODE())) == rt::rtrim(code) &&
                                       rt::rtrim(m.batch.text(::names::tables_common::BATCH::field::BHNO())) == rt::rtrim(rt::string_or_text(bhno));
                    Item i = m.item(code, found, r_.export_batch);
                    i.rate = m.batch_field(found, ::names::tables_common::BATCH::field::BHPPRICE());
                    i.quantity = l.field(::names::tables_kn_stock::CHLNDTL::field::LDQTY());
                    i.free_quantity = l.field(::names::tables_kn_stock::CHLNDTL::field::LDFREEQTY());
                    i.disc = Value("0.00");
                    i.lot = m.batch_field(found, ::names::tables_common::BATCH::field::LOTNO());
                    item(d, i, ++n);
                    d.end_record(false);
                }
                d.record("footer").fixed("F");
                for (int k = 0; k < 23; ++k) d.fixed("0");
                d.end_record(false);
                finish(d, h.field(::names::tables_kn_stock::CHLNHDR::field::LHDATE()), "Purchase Challan", m);
            }
        }
        tables::send_status("", 4);
        return std::move(out_);
    }

private:
    // One item record's columns A to AA.
    struct Item {
        Value code, kts, name, packing, group, batch, expiry, mrp_flag, free_flag, vat, trade_price, rate, tpr, mrp,
            lti, excise, quantity, free_quantity, disc, scheme, lot;
        std::string disc_amount = "0.00", scheme_amount = "0.00";
    };

    struct Masters {
        Table account{::names::tables_accounts::ACGRLEDGER::ACCOUNT(), "AC_SR"}, address{::names::tables_accounts::ACCOUNT::ACADDRES(), "ACADD_SR"}, product{::names::tables_accounts::IDETAIL::PRODUCT(), "PD_CD"},
            tax{::names::tables_exchange::TXSUM::field::TAXTYPE(), "TX_NO"}, batch, group{::names::tables_common::cls::GROUP(), "GP_CD"};
        explicit Masters(const char* batch_order) : batch(::names::tables_exchange::INV_DTL::field::BATCH(), batch_order) {}

        void supplier(const Value& code) {
            account.seek(code);
            address.seek(code);
        }
        std::string station() { return account.text(::names::tables_accounts::ACADDRES::field::ACSTATION()); }
        std::string email() { return rt::alltrim(address.text(::names::tables_accounts::ACADDRES::field::ACEMAIL())); }
        void product_of(const std::string& code, const Value& tax_type) {
            product.seek(Value(code));
            tax.seek(tax_type);
            group.seek(product.field(::names::tables_common::PRODUCT::field::PDGPCODE()));
        }
        Value batch_field(bool found, rt::Symbol f) { return found ? batch.field(f) : Value(0L); }

        // The columns that come from the masters; a batch not found gives
        // an empty number, an empty expiry and zeros.
        Item item(const std::string& code, bool found, bool export_batch) {
            Item i;
            i.code = Value(code);
            i.kts = product.field(::names::tables_common::PRODUCT::field::PDKTSCODE());
            i.name = Value(product.text(::names::tables_common::BATCHPD::PDNAME()) + " " + product.text(::names::tables_common::PRODUCT::field::PDPACKING()));
            i.packing = product.field(::names::tables_common::PRODUCT::field::PDPACKING());
            i.group = group.field(::names::tables_common::GROUP::field::GPNAME());
            i.batch = !found ? Value("") : export_batch ? batch.field(::names::tables_common::BATCH::field::BHNO()) : Value(".");
            i.expiry = found ? batch.field(::names::tables_common::BATCH::field::BHEXPIRY()) : Value::empty_date();
            i.mrp_flag = Value(rt::is_true(tax.field(::names::settings::field::TXMRPFLAG())) ? "0" : "1");
            i.free_flag = Value(rt::is_true(tax.field(::names::tables_common::TAXTYPE::field::TXFQTYFLAG())) ? "0" : "1");
            i.vat = rt::add(Value(tables::num(tax.field(::names::tables_common::TAXTYPE::field::TXCSTRATE()))), Value(tables::num(tax.field(::names::settings::field::TXRSTRATE()))));
            i.trade_price = batch_field(found, ::names::tables_common::BATCH::field::BHTPRICE());
            i.tpr = batch_field(found, ::names::tables_common::BATCH::field::BHTPR());
            i.mrp = batch_field(found, ::names::tables_common::BATCH::field::BHMRP());
            i.lti = Value(found && !rt::is_true(batch.field(::names::tables_common::BATCH::field::BHLTI())) ? 1L : 0L);
            i.excise = batch_field(found, ::names::tables_common::BATCH::field::BHEXDUTY());
            return i;
        }
    };

    PurchaseRequest& r_;
    bool multi_ = false, disc_less_ex_ = false;
    std::string prefix_, company_code_, company_name_;
    PurchaseOutcome out_;

    std::string six(const Value& v) const { return tables::six_digits(v); }
    std::string series_part() const { return multi_ ? r_.series : std::string(); }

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

    void item(DocumentFile& d, const Item& i, int ordinal) {
        d.record("item " + std::to_string(ordinal));
        d.fixed("T").text(company_code_).text(company_name_).text(rt::string_or_text(i.code));
        d.text(rt::string_or_text(i.kts)).text(rt::string_or_text(i.name)).text(rt::string_or_text(i.packing));
        d.text(rt::string_or_text(i.group)).text(rt::string_or_text(i.batch)).date(i.expiry);
        d.fixed(rt::string_or_text(i.mrp_flag)).fixed(rt::string_or_text(i.free_flag)).number(i.vat);
        d.number(i.trade_price).number(i.rate).number(i.tpr).number(i.mrp).number(i.lti).number(i.excise);
        d.fixed("0.00").number(i.quantity).number(i.free_quantity);
        if (i.disc.is_string()) d.fixed(rt::string_or_text(i.disc)); else d.number(i.disc);
        d.fixed(i.disc_amount);
        if (i.scheme.is_nil()) d.fixed("0.00"); else d.number(i.scheme);
        d.fixed(i.scheme_amount).number(i.lot);
    }

    // Writes the file and, when asked and the supplier has an address,
    // queues it to the supplier; never a mail without its file.
    void finish(DocumentFile& d, const Value& date, const char* subject, Masters& m) {
        const bool written = write_recorded(r_.folder, d, out_);
        const std::string to = m.email();
        if (!r_.send_mail || to.empty()) return;
        const std::string path = file_path(r_.folder, d.name());
        if (!written) {
            out_.not_mailed.push_back(d.name() + " to " + to);
            return;
        }
        mail::INSERTINTOMRWLMAIL({Value(rt::alltrim(company_name_)), Value(to), m.address.field(::names::tables_accounts::ACADDRES::field::ACMOBILE()),
                                  Value(""), Value(true), Value(false), Value(subject), Value(path), Value(""), date});
        out_.mailed.push_back(d.name() + " to " + to);
    }
};

}  // namespace

PurchaseOutcome export_purchase_orders(PurchaseRequest& r) { return PurchaseRun(r, false).orders(); }
PurchaseOutcome export_purchase_invoices(PurchaseRequest& r) { return PurchaseRun(r, false).invoices(); }
PurchaseOutcome export_purchase_challans(PurchaseRequest& r) { return PurchaseRun(r, true).challans(); }

}  // namespace csvexport
