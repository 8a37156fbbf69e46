// The first edition's purchases of a period: the lines of the purchase
// invoices and of the returns to suppliers, with the products they name.
#include <unordered_set>
#include <vector>

#include "core/context.h"
#include "core/tableof.h"
#include "platform/runtime/byteshash.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/purmas.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/stock.names.h"
#include "transfer/monthpack.h"
#include "transfer/names.cls.h"
#include "transfer/vrqfiles.h"
#include "transfer/vrqfiles.names.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqwork.h"

using rt::Value;

namespace vrq {

namespace {

using PPD = names::VRQPPD::Fld;
using PST = names::VRQPST::Fld;

// A line's code or batch as a row takes it: a character field's bytes as
// the record holds them, or the value of a field of another type.
struct LineText {
    std::string_view bytes;
    const Value* value = nullptr;
};

LineText line_text(transfer::SourceRow& row, const transfer::SourceRow::Record& at, const transfer::FieldRef& f,
                   Value& held) {
    if (f.type == 'C') return {row.text(at, f)};
    held = row.value(f);
    return {{}, &held};
}

// The purchase files of a run, held by the run alone: the transaction rows
// and one product row for each product the lines name, in the order they
// first named them.
class PurchaseRows {
public:
    PurchaseRows(DBFSERVER& trans, DBFSERVER& products, DBFSERVER& product, const std::string& stockist,
                 const std::string& suffix, const WriteWatch& writes)
        : product_(product),
          suffix_(suffix),
          writes_(writes),
          stockist_(stockist),
          products_name_(rt::string_or_name(products.CNAME)),
          trans_(trans),
          products_(products),
          t_stk_(trans_.field(PPD::STKCODE())),
          t_prod_(trans_.field(PPD::PRODCD())),
          t_date_(trans_.field(PST::TRANDATE())),
          t_bill_(trans_.field(PST::BILLNO())),
          t_batch_(trans_.field(PST::BATCHNO())),
          t_type_(trans_.field(PST::TRANTYPE())),
          t_units_(trans_.field(PST::UNITS())),
          t_price_(trans_.field(PST::PRICE())),
          p_stk_(products_.field(PPD::STKCODE())),
          p_source_(products_.field(PPD::SOURCECD())),
          p_prod_(products_.field(PPD::PRODCD())),
          p_desc_(products_.field(PPD::PRODDESC())) {}

    // A purchase or return line as a transaction row (T<suffix>), then its
    // product's row when the line is the first to name it; a row that
    // cannot be added or written stops the run.
    void add(const LineText& code, const Value& date, const Value& bill, const LineText& batch, const Value& type,
             double units, double price, const Value& supplier_name) {
        if (document_kept_) {
            trans_.start_from(document_row_);
        } else {
            trans_.set(t_stk_, stockist_);
        }
        put(trans_, t_prod_, code);
        trans_.set(t_date_, date);
        if (!document_kept_) trans_.set(t_bill_, bill);
        put(trans_, t_batch_, batch);
        if (!document_kept_) trans_.set(t_type_, type);
        trans_.set(t_units_, Value(units));
        trans_.set(t_price_, Value(price));
        if (!document_tried_) {
            document_tried_ = true;
            document_kept_ = trans_.keep(document_row_, {&t_prod_, &t_date_, &t_batch_, &t_units_, &t_price_});
        }
        if (!trans_.append()) {
            writes_.check();
            throw rt::Error::make(rt::EG_WRITE, "APPEND", "Can not add a row to T" + suffix_);
        }
        writes_.check();
        ++counted_;
        // The product file's row, once per product as its code field holds it.
        const std::string_view stored = trans_.stored(t_prod_);
        if (named_.find(stored) != named_.end()) return;
        named_.emplace(stored);
        std::string desc;
        const Value code_value = code.value ? *code.value : Value(code.bytes);
        if (product_.seek(code_value, false))
            desc = tables::field_text(product_, names::PRODUCT::Fld::PDNAME()).substr(0, 30) + " " +
                   tables::field_text(product_, names::PRODUCT::Fld::PDPACKING());
        products_.set(p_stk_, stockist_);
        products_.set(p_source_, supplier_name);
        products_.set(p_prod_, code_value);
        products_.set(p_desc_, Value(desc));
        if (!products_.append())
            throw rt::Error::make(rt::EG_WRITE, "APPEND", "Can not add a row to " + products_name_);
        ++product_rows_;
        writes_.check();
    }

    static void put(transfer::TableRows& rows, const transfer::TableRows::Field& f, const LineText& t) {
        if (t.value)
            rows.set(f, *t.value);
        else
            rows.text(f, t.bytes);
    }

    // The next lines are another document's (its bill number and kind of
    // line are its own): its first row made whole again.
    void next_document() { document_tried_ = document_kept_ = false; }

    // The closing rows: STKCODE "9999" and the count + 1 (the lines read,
    // the product rows); each file written whole.
    void close() {
        close_file(trans_, counted_);
        close_file(products_, product_rows_);
    }
    long counted() const { return counted_; }
    // The rows added to each file but its closing row, in the files' order
    // (T, D); none when the stockist's code is the closing rows' own (its
    // rows then count as closing rows on disk).
    std::vector<long> written() const {
        if (transfer::is_closing_stockist(rt::string_or_empty(stockist_))) return {};
        return {counted_, product_rows_};
    }

private:
    static void close_file(transfer::TableRows& t, long counted) {
        t.set(t.field(PPD::STKCODE()), Value(transfer::CLOSING_STOCKIST));
        t.set(t.field(PPD::PRODCD()), Value(purchase_count_text(counted + 1)));
        if (!t.append()) throw rt::Error::make(rt::EG_WRITE, "APPEND", "Can not write the closing row");
        if (!t.finish()) throw rt::Error::make(rt::EG_WRITE, "COMMIT", "Can not write the closing row");
    }

    DBFSERVER& product_;
    const std::string& suffix_;
    const WriteWatch& writes_;
    const Value stockist_;
    const std::string products_name_;
    transfer::TableRows trans_, products_;
    transfer::TableRows::Field t_stk_, t_prod_, t_date_, t_bill_, t_batch_, t_type_, t_units_, t_price_;
    transfer::TableRows::Field p_stk_, p_source_, p_prod_, p_desc_;
    std::unordered_set<std::string, rt::BytesHash, std::equal_to<>> named_;
    // A document's first row but for the fields each of its lines has its
    // own: its later rows are started from it.
    std::string document_row_;
    bool document_tried_ = false, document_kept_ = false;
    long counted_ = 0, product_rows_ = 0;
};

}  // namespace

bool export_purchase(const PurchaseRequest& r, const Steps& steps) {
    auto step = [&](int n, const std::string& title, const std::string& text) {
        if (steps) steps(n, 5, title, text);
    };
    if (!stockist_code_serves(r.stockist)) return false;
    step(1, "Please Wait", "Creating Files...");
    const std::string suffix = transfer::vrq_name(r.stockist, r.upto);
    RunGuard guard(false, suffix);
    std::vector<rt::Ref<DBFSERVER>> made;
    if (!guard.claim() || !create_open_files(false, suffix, made)) return false;
    WriteWatch writes;
    long counted = 0;  // the lines of the period, whatever was written of them
    std::vector<long> written;
    const bool ran = run_watched(writes, [&] {
        using ST = names::STOCK::Fld;
        using CD = names::CR2DTL::Fld;
        step(2, "Please Wait", "Adding Data in Transaction and Master File...");
        rt::Ref<DBFSERVER> trans = made[0], products = made[1];
        rt::Ref<DBFSERVER> header = source(::names::tables_kn_documents::cls::PIHDR(), names::PIHDR::Tag::PI_DT());
        rt::Ref<DBFSERVER> stock = source(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no());
        rt::Ref<DBFSERVER> purmas = source(::names::tables_kn_documents::cls::PURMAS(), names::PURMAS::Tag::PM_NM());
        rt::Ref<DBFSERVER> notes = source(::names::tables_kn_stock::cls::CR2HDR(), names::CR2HDR::Tag::Ch2_dt());
        rt::Ref<DBFSERVER> lines = source(::names::tables_kn_stock::cls::CR2DTL(), names::CR2DTL::Tag::CD2_NO());
        rt::Ref<DBFSERVER> account = source(::names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
        rt::Ref<DBFSERVER> product = source(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
        PurchaseRows out(*trans, *products, *product, r.stockist, suffix, writes);
        const std::string from_text = rt::dtos(r.from);
        // The suppliers' names and the purchase methods' excise flags, each
        // looked up once.
        TextMap<Value> suppliers;
        TextMap<bool> excise_methods;
        auto supplier_of = [&](const Value& code) -> const Value& {
            const std::string key = rt::string_or_empty(code);
            auto known = suppliers.find(key);
            if (known == suppliers.end())
                known = suppliers
                            .emplace(key, account->seek(code, false) ? account->get(names::ACCOUNT::Fld::ACNAME())
                                                                     : Value(""))
                            .first;
            return known->second;
        };
        const Value purchased("P"), returned("R");

        step(3, "Please Wait", "Appending Data from Purchase Invoice...");
        SharedNumbers invoices(*header, ::names::tables_kn_documents::cls::PIHDR(), "", names::PIHDR::Tag::PI_NO());
        transfer::SourceRow line(*stock);
        const transfer::FieldRef l_sr = line.field(ST::STSR()), l_no = line.field(ST::STSEQNO()),
                                 l_series = line.field(ST::STSERIES()), l_date = line.field(ST::STDATE()),
                                 l_code = line.field(ST::STPDCODE()), l_rate = line.field(ST::STRATE()),
                                 l_excise = line.field(ST::STEXTDON()), l_batch = line.field(ST::STBHNO()),
                                 l_in = line.field(ST::STQTYIN()), l_free = line.field(ST::STFREEQTY());
        transfer::DateMemo line_dates;
        // Where the walk of a document's lines stopped (at the first line
        // past them): the next document's first line when the documents'
        // numbers rise with their dates, which then is not sought.
        bool stopped_past = false;
        header->seek(Value(from_text), true);
        core::Walk by_date(*header, false);
        for (; by_date.on(); by_date.next()) {
            const Value date = header->get(names::PINVHDRSERVER::Fld::PIDATE());
            if (!date.is_date() || date.date_value() > r.upto) break;
            const std::string series = tables::field_text(*header, names::PINVHDRSERVER::Fld::PISERIES());
            const Value number = header->get(names::PINVHDRSERVER::Fld::PISEQNO());
            const std::string key = series + tables::six_digits(number);
            if (!invoices.enter(
                    key,
                    [&](core::TableOf<PINVHDRSERVER>& h) {
                        return tables::field_text(h, names::PINVHDRSERVER::Fld::PISERIES()) == series &&
                               tables::num(h.get(names::PINVHDRSERVER::Fld::PISEQNO())) == tables::num(number);
                    },
                    names::PINVHDRSERVER::Fld::PIDATE(), date.date_value()))
                continue;
            const Value& supplier = supplier_of(header->get(names::PINVHDRSERVER::Fld::PISPCD()));
            const std::string method = rt::upper(tables::field_text(*header, names::PINVHDRSERVER::Fld::PIPMNAME()));
            auto m = excise_methods.find(method);
            if (m == excise_methods.end())
                m = excise_methods
                        .emplace(method, purmas->seek(Value(method), false) &&
                                             tables::field_text(*purmas, names::PURMAS::Fld::PMEXFLAG()) == "E")
                        .first;
            const bool excise = m->second;
            const Value bill = header->get(names::PINVHDRSERVER::Fld::PIINVNO());
            const double no = tables::num(number);
            auto of_document = [&](const transfer::SourceRow::Record& at) {
                return line.text(at, l_sr) == "P" && line.number(at, l_no) == no && line.text(at, l_series) == series;
            };
            if (!stopped_past || stock->eof() || !of_document(line.record())) stock->seek(Value("P" + key), false);
            out.next_document();
            core::Walk lines_of(*stock, false);
            for (; lines_of.on(); lines_of.next()) {
                const transfer::SourceRow::Record at = line.record();
                if (!of_document(at)) break;
                const Value& day = line_dates.of(line, at, l_date);
                if (!invoices.takes(day)) continue;
                double price = line.number(at, l_rate);
                if (excise) price += line.number(at, l_excise);
                Value code_held, batch_held;
                out.add(line_text(line, at, l_code, code_held), day, bill, line_text(line, at, l_batch, batch_held),
                        purchased, line.number(at, l_in) + line.number(at, l_free), price, supplier);
            }
            transfer::walk_ended(lines_of, *stock);
            stopped_past = true;
        }
        transfer::walk_ended(by_date, *header);
        invoices.close();
        header->CLOSE();
        stock->CLOSE();
        purmas->CLOSE();

        step(4, "Please Wait", "Appending Data from Return To Supplier...");
        SharedNumbers returns(*notes, ::names::tables_kn_stock::cls::CR2HDR(), "", names::CR2HDR::Tag::Ch2_no());
        transfer::SourceRow ret(*lines);
        const transfer::FieldRef r_series = ret.field(CD::CDSERIES()), r_no = ret.field(CD::CDSEQNO()),
                                 r_sub = ret.field(CD::CDSSR()), r_date = ret.field(CD::CDDATE()),
                                 r_code = ret.field(CD::CDPDCODE()), r_batch = ret.field(CD::CDBHNO()),
                                 r_qty = ret.field(CD::CDQTY()), r_price = ret.field(CD::CDPRICE());
        transfer::DateMemo return_dates;
        bool notes_stopped_past = false;  // as the purchases' walk above
        notes->seek(Value(from_text), true);
        core::Walk notes_by_date(*notes, false);
        for (; notes_by_date.on(); notes_by_date.next()) {
            const Value date = notes->get(names::CR2HDR::Fld::CHDATE());
            if (!date.is_date() || date.date_value() > r.upto) break;
            // The table holds notes of other series too, numbered on their
            // own (a p or i note may carry a return's number): only the
            // returns to suppliers bring the return lines.
            const std::string series = tables::field_text(*notes, names::CR2HDR::Fld::CHSERIES());
            if (series != "t") continue;
            const std::string sub = tables::field_text(*notes, names::CR2HDR::Fld::CHSSR());
            const Value number = notes->get(names::CR2HDR::Fld::CHSEQNO());
            const std::string six = tables::six_digits(number);
            if (!returns.enter(
                    series + sub + six,
                    [&](core::TableOf<CR2HDR>& h) {
                        return tables::field_text(h, names::CR2HDR::Fld::CHSERIES()) == series &&
                               tables::field_text(h, names::CR2HDR::Fld::CHSSR()) == sub &&
                               tables::num(h.get(names::CR2HDR::Fld::CHSEQNO())) == tables::num(number);
                    },
                    names::CR2HDR::Fld::CHDATE(), date.date_value()))
                continue;
            const Value& supplier = supplier_of(notes->get(names::CR2HDR::Fld::CHSTOCKIST()));
            const double no = tables::num(number);
            const Value bill(rt::padr(std::to_string(static_cast<long>(no)), 20));
            auto of_note = [&](const transfer::SourceRow::Record& at) {
                return ret.text(at, r_series) == "t" && ret.number(at, r_no) == no && ret.text(at, r_sub) == sub;
            };
            if (!notes_stopped_past || lines->eof() || !of_note(ret.record()))
                lines->seek(Value("t" + sub + six), false);
            out.next_document();
            core::Walk lines_of(*lines, false);
            for (; lines_of.on(); lines_of.next()) {
                const transfer::SourceRow::Record at = ret.record();
                if (!of_note(at)) break;
                const Value& day = return_dates.of(ret, at, r_date);
                if (!returns.takes(day)) continue;
                Value code_held, batch_held;
                out.add(line_text(ret, at, r_code, code_held), day, bill, line_text(ret, at, r_batch, batch_held),
                        returned, ret.number(at, r_qty), ret.number(at, r_price), supplier);
            }
            transfer::walk_ended(lines_of, *lines);
            notes_stopped_past = true;
        }
        transfer::walk_ended(notes_by_date, *notes);
        returns.close();
        counted = out.counted();
        out.close();
        written = out.written();
        for (auto* t : {lines.get(), notes.get(), product.get(), account.get(), products.get(), trans.get()})
            t->CLOSE();
    });
    for (const rt::Ref<DBFSERVER>& t : made) t->CLOSE();
    made.clear();
    if (!ran) return false;
    const std::string nothing = no_purchases_text(r);
    if (!guard.finish(counted, nothing, written)) return false;
    step(5, "Purchase Export Transaction Detail", counted ? "Completed !" : nothing);
    return true;
}

}  // namespace vrq
