// The OBRIX rural export of second-edition data: every customer, every
// product, and one transaction line per item row of the period's sales
// invoices (stock series "I") and purchase invoices ("P").
#include <cmath>
#include <set>

#include "core/companyfile.h"
#include "core/companypath.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/order.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/common/batch.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "transfer/fieldrows.h"
#include "transfer/rural.h"
#include "transfer/vrqoutput.h"
#include "transfer/vrqwork.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

namespace transfer {

namespace ruralbrask_detail {

using rt::Value;

// Opens a table through `vrq::checked_source` in the given order; a result that tests false means
// it could not be opened, so every caller has to check it before use.
rt::Ref<DBFSERVER> rb_table(rt::Symbol cls, const core::Order& order, const Value& file = {}) {
    return vrq::checked_source(cls, order, file);
}

// A field that does not hold a number counts as 0, so a blank tax rate adds nothing to the sum
// made from it.
double rb_num(DBFSERVER& t, const rt::Symbol& f) {
    Value v = t.get(f);
    return v.is_number() ? v.number_value() : 0;
}
// A field that does not hold a date gives 0, the empty date, for which `ddmmyyyy` answers "".
int32_t rb_day(DBFSERVER& t, const rt::Symbol& f) {
    Value v = t.get(f);
    return v.is_date() ? v.date_value() : 0;
}

// The document number as the six digits that end a document key: 42 gives "000042", and a value
// that is no number gives "000000".
std::string rb_key6(const Value& n) { return rt::padl(std::to_string(n.is_number() ? n.as_long() : 0), 6, '0'); }

std::string rb_batch_key(const std::string& product, const std::string& batch) {
    Value w = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::BHNOWIDTH(), Value(10));
    return product + rt::padl(rt::alltrim(batch), w.is_number() ? w.as_long() : 10);
}

void rb_status(const std::string& text) { util::ui().status_text(text); }

}  // namespace ruralbrask_detail

// Opens the six tables, claims the archive's path, makes the folders, then writes the transaction,
// customer and product files and hands them to `finish_rural_files`. Failures take two ways: a
// refused write clears `written` and is told at the end, while an unreadable document file sets
// `unread` and ends the run without a second message.
bool RuralExport::export_brask() {
    using namespace ruralbrask_detail;  // rb_ helpers
    const int32_t from = DATEFROM.date_value(), upto = DATEUPTO.date_value();
    RuralPeriod p = rural_period(PATH, from, upto);
    auto customer = rb_table(names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD());
    auto product = rb_table(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
    auto group = rb_table(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD());
    auto taxtype = rb_table(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    auto stock = rb_table(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no());
    auto batch = rb_table(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    // Tested before anything is claimed or made on disk, so a table that cannot be read leaves
    // nothing to clean up.
    if (!customer || !product || !group || !taxtype || !stock || !batch) {
        util::error_box("Data not Exported: a table of the company could not be read.");
        return false;
    }
    // The period's folders, files and archive are this station's until the
    // run ends.
    OutputClaim claim;
    // The claim comes before the folders are made, and `claim` is declared before `cleanup`, so it
    // is still held while the cleanup removes files.
    if (!claim.take({p.archive})) return false;
    if (!make_rural_folders(p)) return false;
    // `PATH` refers to the caller's own text, which changes here. `p` already holds every path,
    // worked out from the folder as entered: D:\OUT with 1 to 30 April 2024 becomes
    // D:\OUT\R0130044.
    PATH = p.export_folder;
    const std::string code = rt::alltrim(STKCODE);
    bool written = true;
    // Shared by the three files: each adds its record count and deflate stream when finished
    // whole, and the first refused write of the run is kept here for the message.
    RuralWritten files;
    bool unread = false;  // a document file could not be read in its order
    // Should the run stop half-way (a runtime error), its files go with it.
    struct Cleanup {
        const RuralPeriod& p;
        bool armed = true;
        // Locals go in reverse order, so when an exception passes through, the transaction file
        // `f` of the inner block is closed before its file is removed here.
        ~Cleanup() {
            if (armed) remove_rural_files(p);
        }
    } cleanup{p};

    {
        RuralFile f(p.transaction_file, &files);
        std::vector<Field> header = transaction_header();
        f.line(header);
        // Index 7 is the Batch_Num column, whose width comes from the settings. Columns added or
        // moved before it in `transaction_header` must be followed here.
        const int batch_width = header[7].width;
        // One document walk: headers of the period in date order, each with
        // its stock rows of the series letter.
        using ST = names::C_STOCK::Fld;
        transfer::SourceRow line(*stock);
        const FieldRef l_sr = line.field(ST::STSR()), l_series = line.field(ST::STSEQSR()),
                       l_no = line.field(ST::STSEQNO()), l_date = line.field(ST::STDATE()), l_code = line.field(ST::PDCD()),
                       l_batch = line.field(ST::BHNO()), l_factor = line.field(ST::CONVFACTOR()),
                       l_qty1 = line.field(ST::TOTQTY1()), l_qty2 = line.field(ST::TOTQTY2()),
                       l_rate = line.field(ST::RATE()), l_tax = line.field(ST::TXCD()),
                       l_free = line.field(ST::STFREEQTY()), l_disc = line.field(ST::NETDISCRT());
        // What the lines name of the masters, each looked up once: the
        // product's name and packing as the file writes them, the batch's
        // expiry, the tax type's rates.
        struct Product {
            // For a code the product table does not have, `found` is false and name and packing
            // stay empty. The line is still written, with its code, and the entry spares further
            // seeks for that code.
            bool found;
            std::string code, name, packing;  // fitted as the file writes them
        };
        struct Batch {
            std::string number, expiry;  // the line's batch number and the expiry, fitted
        };
        // Keyed by the code's bytes as they stand in the stock record, outer blanks included, so a
        // lookup needs no trimming or copy.
        CodeMap<Product> products;
        CodeMap<Batch> expiries;
        transfer::NumberTexts numbers;
        // A tax code without a row is kept too, as false and 0, so it is sought only once.
        CodeMap<std::pair<bool, double>> taxes;  // found, the two rates added
        std::string batch_id;
        // The width of the batch part in the seek key of the batch table; the column in the file
        // uses `batch_width` instead. A setting that is no number gives 10.
        const int bh_width = [] {
            Value w = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::BHNOWIDTH(), Value(10));
            return static_cast<int>(w.is_number() ? w.as_long() : 10);
        }();
        // What every line writes the same, fitted once.
        const std::string code_text = rural_fitted(code, 15), from_text = rural_fitted(p.from_text, 10),
                          to_text = rural_fitted(p.to_text, 10);
        // One document walk: headers of the period in date order, each with
        // its stock rows of the series letter.
        auto walk = [&](const core::CompanyFile& file, const core::Order& order, const core::Order& key_order,
                        const rt::Symbol& date_f, const rt::Symbol& series_f, const rt::Symbol& number_f,
                        const rt::Symbol& party_f, const char* letter, bool sales) {
            const std::string name = DEFAULTDIR(file);
            // A company without this document file simply adds no lines for it; that is no error,
            // unlike a file that is there but cannot be opened, which sets `unread`.
            if (!os::is_file(name)) return;
            auto headers = rb_table(names::core::cls::DBFSERVER(), order, Value(name));
            if (!headers) {
                unread = true;  // the box said why; the period is not given without it
                return;
            }
            transfer::SourceRow head(*headers);
            const FieldRef h_series = head.field(series_f), h_number = head.field(number_f),
                           h_date = head.field(date_f), h_party = head.field(party_f);
            // The first function must build its key exactly as `key` is built in the loop below,
            // series and then six digits, because `twins.dates` is asked with that key.
            TwinDates twins(
                names::core::cls::DBFSERVER(), Value(name), key_order, *headers,
                [&](DBFSERVER& t) { return tables::field_text(t, series_f) + rb_key6(t.get(number_f)); },
                [&](DBFSERVER& t) { return rb_day(t, date_f); });
            TakenLines taken;  // stock lines already written (a number and date met twice)
            // The loop tests only the last day, so this seek has to land on the first header dated
            // `from` or later. The date order then lets the loop stop at the first header past
            // `upto`.
            headers->seek(Value(rt::dtos(from)), true);
            for (; !headers->eof() && head.day(h_date) <= upto; headers->skip(1)) {
                const std::string series(head.text(h_series));
                const Value number = head.value(h_number);
                const int32_t h_day = head.day(h_date);
                const std::string key = series + rb_key6(number);
                // The five digits for purchases are for display only; the key has six digits for
                // both kinds.
                rb_status(std::string("Generate Data For ") + (sales ? "Sales" : "Purchase") +
                          " Invoice No: " + series + rt::padl(std::to_string(number.as_long()), sales ? 6 : 5, '0') +
                          " Dated: " + rt::dtoc(h_day, "DD/MM/YYYY"));
                const std::vector<int32_t>* twin_dates = twins.dates(key, h_day);
                const std::string party = rural_fitted(rt::alltrim(std::string(head.text(h_party))), 9);
                const std::string date_text = ddmmyyyy(h_day);
                const std::string number_text = std::to_string(number.as_long());
                const long no = number.as_long();
                // The stock key is letter, series and six digits: "I", series "A" and number 42
                // seek "IA000042". The rows of one document stand together in this order, so the
                // first row that differs in letter, series or number ends the walk.
                stock->seek(Value(letter + key), false);
                for (; !stock->eof(); stock->skip(1)) {
                    // The line's fields read from its record, found once.
                    const SourceRow::Record r = line.record();
                    if (line.text(r, l_sr) != letter || line.text(r, l_series) != series ||
                        std::trunc(line.number(r, l_no)) != static_cast<double>(no))
                        break;
                    // A row of another date is skipped, not taken as the end, since documents
                    // sharing a number stand under the same key. The date test comes first, so
                    // `taken` is asked only about rows that belong to this header.
                    if (!DocumentTwins::belongs(twin_dates, h_day, line.day(r, l_date)) ||
                        !taken.first(key, twin_dates, stock->recno()))
                        continue;
                    // A view into the stock record, used until the row is done: `stock` must not
                    // be moved or closed within the body. The other tables may be.
                    const std::string_view pd_bytes = line.text(r, l_code);
                    auto pm = products.find(pd_bytes);
                    if (pm == products.end()) {
                        const std::string pd(pd_bytes);
                        Product m{product->seek(Value(pd), false), rural_fitted(no_commas(Value(pd)), 12), {}, {}};
                        if (m.found) {
                            m.name = rural_fitted(no_commas(product->get(names::PRODUCT::Fld::PDNAME())), 12);
                            m.packing = rural_fitted(no_commas(product->get(names::PRODUCT::Fld::PDPACKING())), 10);
                        }
                        pm = products.emplace(pd, std::move(m)).first;
                    }
                    batch_id.assign(pd_bytes);
                    // The separator keeps the two parts apart: without it "A1" with "2" and "A"
                    // with "12" would make the same key.
                    batch_id += '|';
                    batch_id += line.text(r, l_batch);
                    auto b = expiries.find(batch_id);
                    if (b == expiries.end()) {
                        // The key is the product code with its blanks as recorded, then the batch
                        // number trimmed and padded on the left to `bh_width`.
                        batch->seek(Value(pm->first + rt::padl(rt::alltrim(std::string(line.text(l_batch))), bh_width)),
                                    false);
                        const int32_t expiry = batch->eof() ? 0 : rb_day(*batch, names::BATCH::Fld::BHEXPIRY());
                        b = expiries
                                .emplace(batch_id,
                                         Batch{rural_fitted(no_commas(line.value(l_batch)), batch_width),
                                               rural_fitted(expiry ? ddmmyyyy(expiry).substr(2) : std::string(), 8)})
                                .first;
                    }
                    const double factor = line.number(r, l_factor);
                    // Loose pieces become part of a unit: 5 and 3 with a factor of 10 make 5.3,
                    // written "5.30". With a factor of 0 the second quantity is left out, which
                    // avoids the division, and no decimals are written.
                    const double units = line.number(r, l_qty1) + (factor != 0 ? line.number(r, l_qty2) / factor : 0);
                    const double rate = line.number(r, l_rate);
                    double tax = 0;
                    if (sales) {
                        const std::string_view tax_code = line.text(r, l_tax);
                        auto t = taxes.find(tax_code);
                        if (t == taxes.end()) {
                            taxtype->seek(line.value(l_tax), false);
                            t = taxes
                                    .emplace(std::string(tax_code),
                                             std::pair{!taxtype->eof(),
                                                       taxtype->eof()
                                                           ? 0.0
                                                           : rb_num(*taxtype, names::TAXTYPE::Fld::TXRSTRATE()) +
                                                                 rb_num(*taxtype, names::TAXTYPE::Fld::TXABTRATE())})
                                    .first;
                        }
                        // 5.3 units at 20.00 with rates adding up to 12 give 12.72. Purchases, and
                        // sales whose tax code has no row, keep 0.
                        if (t->second.first) tax = units * rate * t->second.second / 100;
                    }
                    // Every field fitted: the masters' and the header's
                    // texts before, the dates and numbers as digits.
                    f.line({{code_text, 15, true},
                            {party, 9, true},
                            {pm->second.code, 12, true},
                            {pm->second.name, 12, true},
                            {pm->second.packing, 10, true},
                            {date_text, 10, true},
                            {number_text, 20, true},
                            {b->second.number, batch_width, true},
                            {b->second.expiry, 8, true},
                            {numbers.fixed(units, factor != 0 ? 2 : 0), 15, true},
                            {numbers.fixed(line.number(r, l_free), 2), 10, true},
                            {numbers.fixed(line.number(r, l_disc), 2), 10, true},
                            {numbers.fixed(rate, 2), 10, true},
                            {numbers.fixed(rt::round_half_away(tax, 2), 2), 10, true},
                            {sales ? "S" : "P", 10, true},
                            {from_text, 10, true},
                            {to_text, 10, true}});
                }
            }
            headers->CLOSE();
        };
        using SI = names::C_INVHDR::Fld;
        using PH = names::C_PIHDR::Fld;
        // Both walks append to the same file, sales first. The letter picks the stock rows and
        // `sales` decides on the tax and on "S" or "P" in the line.
        walk(core::CompanyFile::dbf(names::tables_second_edition_sales::cls::C_INVHDR()), names::C_INVHDR::Tag::SI_DT(),
             names::C_INVHDR::Tag::SI_NO(), SI::SIDATE(), SI::SISSR(), SI::SISEQNO(), SI::CUCD(), "I", true);
        walk(core::CompanyFile::dbf(names::tables_second_edition_sales::cls::C_PIHDR()), names::C_PIHDR::Tag::PH_DT(),
             names::C_PIHDR::Tag::PH_NO(), PH::PHDATE(), PH::PHSSR(), PH::PHSEQNO(), PH::SUPCD(), "P", false);
        // `ok()` is read only after `finish`, since lines still waiting in the block are written
        // there and may fail.
        f.finish();
        written = written && f.ok();
    }
    // The two small files after the transactions: they are made while the
    // transactions' last megabyte is deflated.
    if (!unread) {
        // The call stands left of `&&` so that it runs even when an earlier file failed; the same
        // holds for the products.
        written = write_rural_customers(p, *customer, code, files) && written;
        written = write_rural_products(p, *product, *group, code, files) && written;
    }
    for (DBFSERVER* t : {customer.get(), product.get(), group.get(), taxtype.get(), stock.get(), batch.get()})
        t->CLOSE();
    if (unread) {
        util::ui().status_text("");
        return false;  // the cleanup removes the period's files
    }
    // From here `finish_rural_files` decides what is removed. Were the cleanup still armed, it
    // would delete the text files that stay for the user when the archive cannot be made.
    cleanup.armed = false;
    return finish_rural_files(p, written, &files);
}

}  // namespace transfer
