// The OBRIX rural export of first-edition data: every customer, every
// product, and one transaction line per line of the period's sale and
// transfer-out invoices, purchase and transfer-in entries, and of the
// customers' and suppliers' credit/debit notes of the kinds that count.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/dbfserver.h"
#include "core/order.h"
#include "core/tableof.h"
#include "platform/dbf/table.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/common/batch.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/purmas.h"
#include "tables/kn-documents/purmas.names.h"
#include "tables/kn-masters/batchrates.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/stock.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/cdnotes.h"
#include "trade/discounts.h"
#include "trade/names.cls.h"
#include "trade/purchase.h"
#include "trade/sales.h"
#include "trade/taxline.h"
#include "transfer/fieldrows.h"
#include "transfer/rural.h"
#include "transfer/vrqoutput.h"
#include "transfer/vrqwork.h"
#include "util/context.h"
#include "util/fieldfit.h"
#include "util/ui.h"

namespace transfer {

namespace ruralkn_detail {

using rt::Value;

int32_t rk_day(DBFSERVER& t, const rt::Symbol& f) {
    Value v = t.get(f);
    return v.is_date() ? v.date_value() : 0;
}
// Month and year of an expiry (six blanks when empty).
std::string rk_expiry(int32_t d) { return d ? ddmmyyyy(d).substr(2) : std::string(6, ' '); }

}  // namespace ruralkn_detail

bool RuralExport::export_kn() {
    using namespace ruralkn_detail;
    const int32_t from = DATEFROM.is_date() ? DATEFROM.date_value() : 0;
    const int32_t upto = DATEUPTO.is_date() ? DATEUPTO.date_value() : 0;
    const RuralPeriod p = rural_period(PATH, from, upto);
    // The period's folders, files and archive are this station's until the
    // run ends.
    OutputClaim claim;
    if (!claim.take({p.archive})) return false;
    const std::string code = rt::alltrim(STKCODE);
    bool written = true;
    RuralWritten files;
    struct Cleanup {
        const RuralPeriod& p;
        bool armed = true;
        ~Cleanup() {
            if (armed) remove_rural_files(p);
        }
    };
    try {
        rt::Ref<DBFSERVER> customer =
            vrq::source(::names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD());
        rt::Ref<DBFSERVER> product = vrq::source(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
        rt::Ref<DBFSERVER> group = vrq::source(::names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD());
        rt::Ref<DBFSERVER> taxtype = vrq::source(::names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
        rt::Ref<DBFSERVER> stock_t = vrq::source(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no());
        rt::Ref<DBFSERVER> batch = vrq::source(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
        rt::Ref<DBFSERVER> purmas_t =
            vrq::source(::names::tables_kn_documents::cls::PURMAS(), names::PURMAS::Tag::PM_NM());
        rt::Ref<DBFSERVER> notes_in =
            vrq::source(::names::tables_kn_stock::cls::CRDRDTL(), names::CRDRDTL::Tag::CD_NO());
        rt::Ref<DBFSERVER> notes_out =
            vrq::source(::names::tables_kn_stock::cls::CR2DTL(), names::CR2DTL::Tag::CD2_NO());
        auto* stock = dynamic_cast<STOCK*>(stock_t.get());
        auto* purmas = dynamic_cast<PURMAS*>(purmas_t.get());
        if (!stock || !purmas) throw rt::Error::make(rt::EG_OPEN, "STOCK", "Can not Open STOCK");
        if (!make_rural_folders(p)) return false;
        Cleanup cleanup{p};
        // The transaction file first: its megabytes are deflated on other
        // threads as it is written, which the two small files, written
        // after it, then overlap at its end.
        {
            RuralFile f(p.transaction_file, &files);
            const std::vector<Field> header = transaction_header();
            f.line(header);
            const int bh_width = header[7].width;
            // The masters of a line, each looked up once: the product (its
            // name and packing as the file writes them) and the batch (its
            // expiry as written), blank when missing. For a note line the
            // batch table is put back on the line's batch, which the note's
            // amounts read; the sales and purchase engines seek a batch
            // themselves when a rule of theirs reads one.
            struct Batch {
                bool found;
                long record;  // where the batch table stands after the seek
                std::string expiry;  // fitted
                std::string number;  // the line's batch number, fitted
                std::string run;     // number and expiry laid out (rural_run)
            };
            struct Product {
                bool found;
                std::string name, packing;  // fitted as the file writes them
                std::string code;           // the line's product code, fitted
                std::string run;            // the three laid out (rural_run)
                // The product's batches looked up so far, by the batch code
                // as the line holds it (a product has few).
                std::vector<std::pair<std::string, Batch>> batches;
            };
            CodeMap<Product> products;
            NumberTexts numbers;
            // The masters of the product and batch codes; `values` makes
            // the codes' values, for a master not yet looked up.
            auto position = [&](std::string_view code, std::string_view bh_code, bool place_batch, auto&& values) {
                auto p = products.find(code);
                if (p == products.end()) {
                    const auto [pd, bh] = values();
                    Product m{product->seek(pd, false), {}, {}, rural_fitted(no_commas(pd), 12), {}, {}};
                    if (m.found) {
                        m.name = rural_fitted(no_commas(product->get(names::PRODUCT::Fld::PDNAME())), 12);
                        m.packing = rural_fitted(no_commas(product->get(names::PRODUCT::Fld::PDPACKING())), 10);
                    }
                    m.run = rural_run({{m.code, 12}, {m.name, 12}, {m.packing, 10}});
                    p = products.emplace(std::string(code), std::move(m)).first;
                }
                auto& known = p->second.batches;
                auto b = std::find_if(known.begin(), known.end(), [&](const auto& k) { return k.first == bh_code; });
                if (b == known.end()) {
                    const auto [pd, bh] = values();
                    const bool found = batch->seek(Value(tables::batch_key(std::string(code), bh)), false);
                    Batch n{found,
                            batch->recno(),
                            rural_fitted(
                                found ? rk_expiry(rk_day(*batch, names::BATCH::Fld::BHEXPIRY())) : std::string(), 8),
                            rural_fitted(no_commas(bh), bh_width),
                            {}};
                    n.run = rural_run({{n.number, bh_width}, {n.expiry, 8}});
                    known.emplace_back(std::string(bh_code), std::move(n));
                    b = known.end() - 1;
                } else if (place_batch && batch->recno() != b->second.record) {
                    batch->go_to(b->second.record);
                }
                // (The batch's entry stays where it is until the product's
                // next new batch: the line is written before that.)
                return std::pair<const Product*, const Batch*>(&p->second, &b->second);
            };
            auto position_of = [&](const Value& pd, const Value& bh, bool place_batch) {
                const std::string code = rt::string_or_empty(pd), bh_code = rt::string_or_empty(bh);
                return position(code, bh_code, place_batch,
                                [&] { return std::pair<const Value&, const Value&>(pd, bh); });
            };
            // The date as the file writes it, made once for the lines of a day.
            int32_t text_day = -1;
            std::string day_written;
            auto day_text = [&](int32_t day) -> const std::string& {
                if (day != text_day) {
                    day_written = ddmmyyyy(day);
                    text_day = day;
                }
                return day_written;
            };
            // The date as the status text shows it, made once for the
            // documents of a day.
            int32_t status_at = -1;
            std::string status_text;
            auto status_day = [&](int32_t day) -> const std::string& {
                if (day != status_at) {
                    status_text = rt::dtoc(day, "DD/MM/YYYY");
                    status_at = day;
                }
                return status_text;
            };
            // A line of the file: the party and the document's number as
            // fitted (rural_fitted), the masters' texts fitted when they were
            // found, the dates and numbers as digits. The fields the same on
            // many lines come laid out together (rural_run): the stockist
            // and party, the product's three, the date and number, the
            // batch's two, the type and the period's first day.
            const std::string code_text = rural_fitted(code, 15), from_text = rural_fitted(p.from_text, 10),
                              to_text = rural_fitted(p.to_text, 10);
            // The runs of a document: its party, and its date and number.
            struct DocumentRuns {
                std::string party, dated;
            };
            auto document_runs = [&](std::string_view party, int32_t date, std::string_view number) {
                return DocumentRuns{rural_run({{code_text, 15}, {party, 9}}),
                                    rural_run({{day_text(date), 10}, {number, 20}})};
            };
            std::vector<std::pair<std::string, std::string>> typed;  // type, its run
            auto type_run = [&](const char* type) -> const std::string& {
                for (const auto& t : typed)
                    if (t.first == type) return t.second;
                typed.emplace_back(type, rural_run({{type, 10}, {from_text, 10}}));
                return typed.back().second;
            };
            const int bh_run = std::max(bh_width, 0) + 9;
            auto record = [&](const DocumentRuns& d, const Product& m, const Batch& b, std::string_view units,
                              std::string_view free, std::string_view disc, std::string_view price,
                              std::string_view tax, const char* type) {
                f.line({{d.party, 25, true},
                        {m.run, 36, true},
                        {d.dated, 31, true},
                        {b.run, bh_run, true},
                        {units, 15, true},
                        {free, 10, true},
                        {disc, 10, true},
                        {price, 10, true},
                        {tax, 10, true},
                        {type_run(type), 21, true},
                        {to_text, 10, true}});
            };
            // A number as the file writes it: with its decimals; "0" for none.
            auto number_text = [&](const Value& v) -> const std::string& {
                static const std::string zero = "0";
                if (!v.is_number()) return zero;
                return numbers.fixed(v.number_value(), v.decimals());
            };
            // The stock line's fields, found once and read in place.
            using ST = names::STOCK::Fld;
            SourceRow line(*stock);
            const FieldRef l_sr = line.field(ST::STSR()), l_no = line.field(ST::STSEQNO()),
                           l_series = line.field(ST::STSERIES()), l_pd = line.field(ST::STPDCODE()),
                           l_bh = line.field(ST::STBHNO()), l_tx = line.field(ST::STTXSEQNO()),
                           l_free = line.field(ST::STFREEQTY()), l_disc = line.field(ST::STDISCOUNT()),
                           l_rate = line.field(ST::STRATE()), l_qty = line.field(ST::STQTYIN()),
                           l_box = line.field(ST::STBOXSIZE()), l_extd = line.field(ST::STEXTDON()),
                           l_dtpr = line.field(ST::STDISCTPR());
            // Whether the table stands on a line of the document. The bytes
            // of the number field that last read as the document's number
            // (`number_bytes`, one document's) stand for that number.
            std::string number_bytes;
            // (Texts of a few bytes compared in place.)
            auto same = [](std::string_view a, std::string_view b) {
                if (a.size() != b.size()) return false;
                for (size_t i = 0; i < a.size(); ++i)
                    if (a[i] != b[i]) return false;
                return true;
            };
            auto of_document = [&](std::string_view letter, const Value& number, std::string_view ser) {
                const SourceRow::Record r = line.record();
                if (!same(line.text(r, l_sr), letter) || !same(line.text(r, l_series), ser)) return false;
                if (!r.bytes || !l_no.pos) return line.number(r, l_no) == tables::num(number);
                const std::string_view bytes = r.table->raw(r.bytes, l_no.pos - 1);
                if (!number_bytes.empty() && same(bytes, number_bytes)) return true;
                if (line.number(r, l_no) != tables::num(number)) return false;
                number_bytes.assign(bytes);
                return true;
            };
            // Units of a stock line: the charged quantity and the replacements.
            // The ledger's own rule of the charged quantity is called directly
            // when the table is the ledger itself.
            transfer::Access charged(names::STOCK::Msg::STCHARGEDQTY(), *stock);
            const bool plain_ledger = &stock->rt_class() == &STOCK::static_class();
            const FieldRef l_repl = line.field(names::STOCK::Fld::STREPLQTY());
            // A number field's replacements are read from the record, as
            // the value get() makes of them.
            const bool repl_in_place = l_repl.pos && (l_repl.type == 'N' || l_repl.type == 'F');
            // `known`: the sale line's quantity and free quantity read from
            // the record already (not from an array).
            auto units_of = [&](const SourceRow::Record& r, const SaleItemLine* known = nullptr) -> const std::string& {
                const bool read = known && !known->array;
                const double in = read ? known->qty : line.number(r, l_qty);
                auto free = [&] { return read ? known->free : line.number(r, l_free); };
                if (repl_in_place) {
                    const double repl = line.number(r, l_repl);
                    if (in <= 0) return numbers.fixed(repl, l_repl.dec);
                    // (The ledger's charged quantity has two decimals.)
                    if (plain_ledger)
                        return numbers.fixed(kn_stock::charged_qty(in, free()) + repl, std::max(2, l_repl.dec));
                    const Value charged_qty = charged();
                    return numbers.fixed(tables::num(charged_qty) + repl, std::max(charged_qty.decimals(), l_repl.dec));
                }
                const Value repl = line.value(l_repl);
                if (in <= 0) return number_text(repl);
                const Value charged_qty =
                    plain_ledger ? Value::number(kn_stock::charged_qty(in, free()), 2) : charged();
                return numbers.fixed(tables::num(charged_qty) + tables::num(repl),
                                     std::max(charged_qty.decimals(), repl.is_number() ? repl.decimals() : 0));
            };
            // A number field's text as the file writes it (number_text of
            // the value get() gives), of its number read already.
            auto field_number_text = [&](const FieldRef& f, double n) -> const std::string& {
                if (f.type == 'N' || f.type == 'F') return numbers.fixed(n, std::clamp(f.dec, 0, 255));
                return number_text(line.value_of(f, n));
            };
            // The line's tax code as get() gives it, made once for each code
            // (by its bytes as stored).
            CodeMap<Value> tax_codes;
            const std::pair<const std::string, Value>* last_tax_code = nullptr;  // the line before's
            Value tax_code_value;
            auto tax_code = [&](const SourceRow::Record& r) -> const Value& {
                if (l_tx.type != 'C') return tax_code_value = line.value(l_tx);
                const std::string_view bytes = line.text(r, l_tx);
                if (last_tax_code && bytes == last_tax_code->first) return last_tax_code->second;
                auto known = tax_codes.find(bytes);
                if (known == tax_codes.end()) known = tax_codes.emplace(std::string(bytes), line.value(l_tx)).first;
                last_tax_code = &*known;
                return known->second;
            };
            const std::string from_key = rt::dtos(from);
            struct Kind {
                rt::Symbol header;
                core::Order order;
                const char* letter;
            };
            // Sales.
            auto sales_tax = rt::ref_cast<SITAXSYSTEM>(rt::create(names::trade::cls::SITAXSYSTEM(), {Value(taxtype)}));
            const STOCK::SaleLineFields sale_fields(*stock);
            const Value taxtype_v(taxtype), batch_v(batch), extra(0);
            // Each line's own tax, worked out once for the same code and
            // numbers (the engine's items add up nothing here).
            std::optional<SaleLineTaxes> line_taxes;
            if (sales_tax) line_taxes.emplace(*sales_tax, taxtype_v, batch_v, extra);
            rt::Array calc;
            const double epsilon = SITAXSYSTEM::epsilon();  // read once for the run
            const rt::Symbol sale_date(names::INVHDRSERVER::Fld::SIDATE());
            for (const Kind& k : {Kind{::names::tables_kn_documents::cls::CMHDR(), names::CMHDR::Tag::CM_DT(), "C"},
                                  Kind{::names::tables_kn_documents::cls::SIHDR(), names::SIHDR::Tag::SI_DT(), "S"},
                                  Kind{::names::tables_kn_documents::cls::SI2HDR(), names::SI2HDR::Tag::S2_DT(), "A"},
                                  Kind{::names::tables_kn_documents::cls::TOHDR(), names::TOHDR::Tag::TO_DT(), "O"}}) {
                rt::Ref<DBFSERVER> h = vrq::source(k.header, k.order);
                // The header's fields found once and read in place.
                SourceRow head(*h);
                const FieldRef h_date = head.field(sale_date), h_no = head.field(names::INVHDRSERVER::Fld::SINO()),
                               h_ser = head.field(names::INVHDRSERVER::Fld::SISERIES()),
                               h_party = head.field(names::INVHDRSERVER::Fld::SISTOCKIST());
                for (h->seek(Value(from_key), true); !h->eof(); h->skip(1)) {
                    const SourceRow::Record hr = head.record();
                    const int32_t date = h_date.type == 'D' ? head.day(hr, h_date) : rk_day(*h, sale_date);
                    if (date > upto) break;
                    const Value number = head.value(h_no);
                    const std::string ser(head.text(hr, h_ser));
                    const std::string six = tables::six_digits(number);
                    util::ui().status_text(std::string("Generate Data For Sales Invoice No: ") + k.letter + six +
                                           " Dated: " + status_day(date));
                    const std::string party = rural_fitted(rt::trim_view(head.text(hr, h_party)), 9);
                    const DocumentRuns runs = document_runs(party, date, rural_fitted(tables::number_text(number), 20));
                    stock->seek(Value(k.letter + ser + six), false);
                    number_bytes.clear();
                    // (line_tax adds to no item's sums: nothing to clear.)
                    for (; !stock->eof(); stock->skip(1)) {
                        if (!of_document(k.letter, number, ser)) break;
                        // The line's item calculation array: its product, batch,
                        // free quantity and discount are the file's too.
                        // (read from the record in place, or from the array
                        // made when it cannot be).
                        SaleItemLine sl = stock->sale_line(1, sale_fields, calc);
                        sl.epsilon = epsilon;
                        const auto [m, b] = sl.array
                                                ? position_of(sl.element(8), sl.element(9), false)
                                                : position(sl.pdcode, sl.bhno, false, [&] {
                                                      return std::pair<Value, Value>(Value(sl.pdcode), Value(sl.bhno));
                                                  });
                        const SourceRow::Record r = line.record();
                        // Each line's own tax: no document is totalled here.
                        const double tax = line_taxes ? line_taxes->tax(tax_code(r), sl) : 0.0;
                        record(runs, *m, *b, units_of(r, &sl),
                               sl.array ? number_text(calc.at(2)) : field_number_text(l_free, sl.free),
                               sl.array ? number_text(calc.at(4)) : field_number_text(l_disc, sl.disc),
                               field_number_text(l_rate, sl.array ? line.number(r, l_rate) : sl.box_rate),
                               numbers.fixed(trade::round2(tax), 2), "S");
                    }
                }
                h->CLOSE();
            }
            // Purchases. The discount fields of a ledger line are read in
            // place as the discount rules read them (GETDISCTYPE and its
            // kin), the setting that lets a line carry its own type read once
            // for the run; by the rules themselves for another class.
            const FieldRef l_dtype = line.field(ST::STDISCTYPE()), l_sdisc = line.field(ST::STSDISCOUN()),
                           l_sdtype = line.field(ST::STSDISCTYP()), l_lot = line.field(ST::STLOTDISC());
            auto number_field = [](const FieldRef& f) { return f.pos && (f.type == 'N' || f.type == 'F'); };
            const bool discounts_in_place = plain_ledger && l_dtype.type == 'C' && l_sdtype.type == 'C' &&
                                            number_field(l_sdisc) && number_field(l_lot);
            const bool own_disc_type = trade::line_discount_types_honoured();
            auto purchase_tax =
                rt::ref_cast<PITAXSYSTEM>(rt::create(names::trade::cls::PITAXSYSTEM(), {Value(taxtype)}));
            // (The run changes no tax type.)
            if (purchase_tax) purchase_tax->keep_tax_rows();
            // A line's arguments to the tax rules: every line sets the same
            // ones, the others stay empty.
            std::vector<Value> a(34);
            for (const Kind& k : {Kind{::names::tables_kn_documents::cls::PIHDR(), names::PIHDR::Tag::PI_DT(), "P"},
                                  Kind{::names::tables_kn_documents::cls::TIHDR(), names::TIHDR::Tag::TI_DT(), "I"}}) {
                rt::Ref<DBFSERVER> h = vrq::source(k.header, k.order);
                SourceRow head(*h);
                const FieldRef h_date = head.field(names::PINVHDRSERVER::Fld::PIDATE()),
                               h_no = head.field(names::PINVHDRSERVER::Fld::PISEQNO()),
                               h_ser = head.field(names::PINVHDRSERVER::Fld::PISERIES()),
                               h_party = head.field(names::PINVHDRSERVER::Fld::PISPCD()),
                               h_method = head.field(names::PINVHDRSERVER::Fld::PIPMNAME());
                for (h->seek(Value(from_key), true); !h->eof(); h->skip(1)) {
                    const SourceRow::Record hr = head.record();
                    const int32_t date =
                        h_date.type == 'D' ? head.day(hr, h_date) : rk_day(*h, names::PINVHDRSERVER::Fld::PIDATE());
                    if (date > upto) break;
                    const Value number = head.value(h_no);
                    const std::string ser(head.text(hr, h_ser));
                    const std::string six = tables::six_digits(number);
                    util::ui().status_text(std::string("Generate Data For Purchase Invoice No: ") + k.letter + six +
                                           " Dated: " + status_day(date));
                    const std::string party = rural_fitted(rt::trim_view(head.text(hr, h_party)), 9);
                    const DocumentRuns runs = document_runs(party, date, rural_fitted(tables::number_text(number), 20));
                    stock->seek(Value(k.letter + ser + six), false);
                    number_bytes.clear();
                    if (purchase_tax) purchase_tax->INITWITHZERO();
                    const Value method = purmas->GETPMINFO(head.value(h_method));
                    const bool by_amount = method.is_object() && rt::string_or_empty(rt::access(
                                                                     method, names::PMINFO::Msg::MTDFLAG())) == "A";
                    for (; !stock->eof(); stock->skip(1)) {
                        if (!of_document(k.letter, number, ser)) break;
                        const Value pd = line.value(l_pd), bh = line.value(l_bh);
                        const auto [m, b] = position_of(pd, bh, false);
                        // The line's numbers read once; their values made
                        // from them as get() makes them.
                        const SourceRow::Record r = line.record();
                        const double qty = line.number(r, l_qty), free_qty = line.number(r, l_free),
                                     disc = line.number(r, l_disc), rate = line.number(r, l_rate);
                        const double box = tables::at_least_one(line.value_of(l_box, line.number(r, l_box)));
                        const Value line_v(stock_t);
                        const double extd = line.number(r, l_extd);
                        a[0] = Value(taxtype);
                        a[1] = Value(batch);
                        a[2] = tax_code(r);
                        a[3] = line.value_of(l_qty, qty);
                        a[4] = line.value_of(l_free, free_qty);
                        a[5] = Value(rate / box);
                        a[6] = Value(by_amount ? extd : extd / box);
                        a[7] = line.value_of(l_disc, disc);
                        if (discounts_in_place) {
                            a[8] = Value(own_disc_type ? trade::discount_type_of(line.text(r, l_dtype)) : "%");
                            a[9] = Value(line.number(r, l_sdisc));
                            a[10] = Value(trade::discount_type_of(line.text(r, l_sdtype)));
                            a[11] = Value(line.number(r, l_lot));
                        } else {
                            a[8] = Value(trade::GETDISCTYPE(line_v));
                            a[9] = Value(trade::GETSCHDISC(line_v));
                            a[10] = Value(trade::GETSDISCTYPE(line_v));
                            a[11] = Value(trade::GETLOTDISC(line_v));
                        }
                        a[18] = Value(line.number(r, l_dtpr) / box);
                        a[20] = Value(0);
                        a[28] = pd;
                        a[29] = bh;
                        a[32] = method;
                        a[33] = Value(1);
                        trade::PurchaseLineAmounts amounts;
                        double tax = 0;
                        if (purchase_tax && purchase_tax->add_line(rt::Args(a.data(), a.size()), &amounts))
                            tax = trade::round_to(amounts.tax, 5);
                        record(runs, *m, *b, units_of(r), field_number_text(l_free, free_qty),
                               field_number_text(l_disc, disc), field_number_text(l_rate, rate), numbers.fixed(tax, 5),
                               "P");
                    }
                }
                h->CLOSE();
            }
            // Notes: the lines of the period in the order of a tag on their
            // date (lines of one date in stored order).
            auto notes = [&](core::TableOf<CRDRDTLSERVER>& t, const char* kinds, const char* other_type,
                             const char* expiry_type) {
                // A note line's discount fields as the discount rules read
                // them (GETDISCTYPE and its kin: a note table's own fields).
                const bool note_table = dynamic_cast<CRDRDTL*>(&t) || dynamic_cast<CR2DTL*>(&t);
                for (const long rec : vrq::records_by_date(t, names::CRDRDTLSERVER::Fld::CDDATE(), from, upto, false)) {
                    if (!vrq::go_to_record(t, rec)) continue;
                    const int32_t d = rk_day(t, names::CRDRDTLSERVER::Fld::CDDATE());
                    const std::string type = tables::field_text(t, names::CRDRDTLSERVER::Fld::CDTYPE());
                    if (!tables::letter_in(type, kinds)) continue;
                    util::ui().status_text("Generate Data For Sales Return No: " +
                                           tables::field_text(t, names::CRDRDTLSERVER::Fld::CDSERIES()) +
                                           tables::field_text(t, names::CRDRDTLSERVER::Fld::CDSSR()) +
                                           tables::six_digits(t.get(names::CRDRDTLSERVER::Fld::CDSEQNO())) +
                                           " Dated: " + status_day(d));
                    const Value pd = t.get(names::CRDRDTLSERVER::Fld::CDPDCODE()),
                                bh = t.get(names::CRDRDTLSERVER::Fld::CDBHNO());
                    const auto [m, b] = position_of(pd, bh, true);
                    const Value note_v(&t);
                    const int option = trade::GETCDOPT(t.get(names::CRDRDTLSERVER::Fld::CDSERIES()));
                    const double qty = DECCDQTY(t.get(names::CRDRDTLSERVER::Fld::CDQTY()),
                                                t.get(names::CRDRDTLSERVER::Fld::CDLOWUNIT()));
                    auto g = [&](const rt::Symbol& f) { return t.get(f); };
                    std::vector<Value> a = {
                        Value(taxtype),
                        Value(batch),
                        Value(option),
                        g(names::CR2DTL::Fld::CDTYPE()),
                        pd,
                        bh,
                        g(names::CR2DTL::Fld::CDDATE()),
                        Value(qty),
                        g(names::CR2DTL::Fld::CDAMOUNT()),
                        g(names::CR2DTL::Fld::CDBASEQTY()),
                        g(names::CR2DTL::Fld::CDFREEQTY()),
                        g(names::CR2DTL::Fld::CDPRICE()),
                        g(names::CR2DTL::Fld::CDLESSBY()),
                        g(names::CR2DTL::Fld::CDDISCOUNT()),
                        Value(!note_table ? trade::GETDISCTYPE(note_v)
                              : own_disc_type
                                  ? trade::discount_type_of(rt::string_or_empty(g(names::CR2DTL::Fld::CDDISCTYPE())))
                                  : std::string("%")),
                        b->found ? batch->get(names::BATCH::Fld::BHEXDUTY()) : Value(0),
                        g(names::CR2DTL::Fld::CDBOXSIZE()),
                        g(names::CR2DTL::Fld::CDTXSEQNO()),
                        g(names::CR2DTL::Fld::CDTXMETHOD()),
                        Value(note_table ? tables::num(g(names::CR2DTL::Fld::CDSDISCOUN()))
                                         : trade::GETSCHDISC(note_v)),
                        Value(note_table
                                  ? trade::discount_type_of(rt::string_or_empty(g(names::CR2DTL::Fld::CDSDISCTYP())))
                                  : trade::GETSDISCTYPE(note_v)),
                        Value(note_table ? tables::num(g(names::CR2DTL::Fld::CDLOTDISC())) : trade::GETLOTDISC(note_v)),
                        g(names::CR2DTL::Fld::CDTAXAC()),
                        g(names::CR2DTL::Fld::CDRTTYPE()),
                        g(names::CR2DTL::Fld::CDMRP()),
                        g(names::CR2DTL::Fld::CDEXTDON()),
                        g(names::CR2DTL::Fld::CDTPR()),
                        Value()};
                    rt::Ref<CDAMTINFO> amounts = trade::CALCCDAMT(rt::Args(a.data(), a.size()));
                    const double tax = amounts ? trade::round_to(amounts->TOTALTAX(), 3) : 0;
                    record(document_runs(
                               rural_fitted(
                                   rt::trim_view(tables::field_text(t, names::CRDRDTLSERVER::Fld::CDSTOCKIST())), 9),
                               d, rural_fitted(tables::number_text(g(names::CR2DTL::Fld::CDSEQNO())), 20)),
                           *m, *b, number_text(g(names::CR2DTL::Fld::CDQTY())),
                           number_text(g(names::CR2DTL::Fld::CDFREEQTY())),
                           number_text(g(names::CR2DTL::Fld::CDDISCOUNT())),
                           number_text(g(names::CR2DTL::Fld::CDPRICE())), numbers.fixed(tax, 3),
                           type == "E" ? expiry_type : other_type);
                }
            };
            notes(*notes_in, "RE", "T", "E");
            notes(*notes_out, "NE", "R", "O");
            f.finish();
            written = written && f.ok();
        }
        written = write_rural_customers(p, *customer, code, files) && written;
        written = write_rural_products(p, *product, *group, code, files) && written;
        for (DBFSERVER* t : {customer.get(), product.get(), group.get(), stock_t.get(), batch.get(), taxtype.get(),
                             purmas_t.get(), notes_in.get(), notes_out.get()})
            t->CLOSE();
        cleanup.armed = false;
    } catch (rt::Error& e) {
        util::ui().status_text("");
        util::ui().error_box(GOMAINWINDOW, e.text() + "\nThe OBRIX rural files were not written.");
        return false;
    }
    return finish_rural_files(p, written, &files);
}

}  // namespace transfer
