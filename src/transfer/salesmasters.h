// The masters of a sales month's lines, each looked up once: a month names
// the same products, tax types and batches line after line. Both editions'
// sales months open their masters, read an invoice's lines and close the
// month through these; each keeps its own documents and their walk.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/dbfserver.h"
#include "core/walk.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/batch.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "transfer/fieldrows.h"
#include "transfer/vrqrun.h"
#include "transfer/vrqwork.h"
#include "transfer/walkend.h"

namespace vrq {

class LineMasters {
public:
    struct Product {
        bool taken;  // of a chosen group
        rt::Value code;
        bool named = false;  // a row holds it
    };
    using ProductEntry = std::pair<const std::string, Product>;
    struct Batch {
        rt::Value number, expiry;  // the line's batch number, the expiry as written
    };

    // The masters the lines are looked up in (each standing in its code
    // order), the chosen groups' codes and whether every group is chosen.
    LineMasters(DBFSERVER& product, DBFSERVER& taxtype, DBFSERVER& batch, const std::vector<std::string>& groups,
                bool every_group)
        : product_(product), taxtype_(taxtype), batch_(batch), groups_(groups), every_group_(every_group) {}

    // The product the line's code names, keyed by the field's bytes: taken
    // when every group is chosen, else when the master has it in a chosen
    // group.
    ProductEntry& product(transfer::SourceRow& line, const transfer::FieldRef& code) {
        const std::string_view bytes = line.text(code);
        auto p = products_.find(bytes);
        if (p == products_.end()) {
            rt::Value value = line.value(code);
            const bool taken =
                every_group_ || (product_.seek(value, false) &&
                                 in_groups(groups_, tables::field_text(product_, names::PRODUCT::Fld::PDGPCODE())));
            p = products_.emplace(std::string(bytes), Product{taken, std::move(value)}).first;
        }
        return *p;
    }

    // The sales tax of the line's tax type (sales_tax_of), 0 for a type the
    // master lacks; the last line's type is tried first.
    double tax(transfer::SourceRow& line, const transfer::FieldRef& type) {
        const std::string_view code = line.text(type);
        if (!last_tax_ || last_tax_->first != code) {
            auto known = taxes_.find(code);
            if (known == taxes_.end()) {
                const bool found = taxtype_.seek(line.value(type), false);
                known = taxes_.emplace(std::string(code), found ? sales_tax_of(taxtype_) : 0.0).first;
            }
            last_tax_ = &*known;
        }
        return last_tax_->second;
    }

    // The batch of the line's product and batch number, with its expiry as
    // the file writes it (blanks for a batch the master lacks).
    const Batch& batch(const ProductEntry& p, transfer::SourceRow& line, const transfer::FieldRef& number) {
        batch_id_.assign(p.first);
        batch_id_ += '|';
        batch_id_ += line.text(number);
        auto b = batches_.find(batch_id_);
        if (b == batches_.end()) {
            rt::Value no = line.value(number);
            const bool found = batch_.seek(rt::Value(tables::batch_key(rt::string_or_empty(p.second.code), no)), false);
            rt::Value expiry(expiry_text(found ? batch_.get(names::BATCH::Fld::BHEXPIRY()) : rt::Value()));
            b = batches_.emplace(batch_id_, Batch{std::move(no), std::move(expiry)}).first;
        }
        return b->second;
    }

private:
    DBFSERVER& product_;
    DBFSERVER& taxtype_;
    DBFSERVER& batch_;
    const std::vector<std::string>& groups_;
    const bool every_group_;
    TextMap<Product> products_;
    TextMap<double> taxes_;
    const std::pair<const std::string, double>* last_tax_ = nullptr;
    TextMap<Batch> batches_;
    std::string batch_id_;  // the product's code bytes, '|', the batch number's
};

// The masters of a month's run, each standing in its code order (batches,
// tax types, products, groups), the chosen groups' codes and the look-ups
// of the month's lines in them.
struct MonthMasters {
    MonthMasters(const SalesRequest& r, bool every_group);
    // The month's rows closed with its transaction file, the product and
    // customer files written from them (the run's last step but one), then
    // the masters and the line table closed.
    void finish(SalesRun& run, const SalesRequest& r, SalesRows& out, DBFSERVER& trans, DBFSERVER& lines);

    rt::Ref<DBFSERVER> batch, taxtype, product, group;
    const std::vector<std::string> groups;
    LineMasters lines;
};

// The fields of a line table that a sales month reads.
struct SalesLineFields {
    transfer::FieldRef kind, number, series, date, product, tax, batch, free, discount, rate;
};

// An invoice whose lines are read: its lines' kind letter, its series and
// number as the header holds them, and its customer.
struct SalesInvoice {
    std::string_view letter;
    const std::string& series;
    const rt::Value& number;
    const rt::Value& customer;
};

// The invoice's lines, found in the line table's number order under its
// letter, series and six-digit number and read as far as they carry all
// three; a line whose date the header's number does not take (numbers) or
// whose product is of no chosen group is passed over, each other written
// as a row of the customer's. The invoice number is made once, from the
// first line written (invoice_number()); quantities() gives the line's
// quantity and free quantity as its edition keeps them.
template <class InvoiceNumber, class Quantities>
void append_invoice_lines(SalesRun& run, SalesRows& out, LineMasters& masters, DBFSERVER& table,
                          transfer::SourceRow& line, const SalesLineFields& f, const SharedNumbers& numbers,
                          const SalesInvoice& invoice, InvoiceNumber invoice_number, Quantities quantities) {
    const double no = tables::num(invoice.number);
    rt::Value made;
    auto invoice_of_line = [&]() -> const rt::Value& {
        if (made.is_nil()) made = rt::Value(invoice_number());
        return made;
    };
    table.seek(rt::Value(std::string(invoice.letter) + invoice.series + tables::six_digits(invoice.number)), false);
    core::Walk lines_of(table, false);
    for (; lines_of.on(); lines_of.next()) {
        if (line.text(f.kind) != invoice.letter || line.number(f.number) != no || line.text(f.series) != invoice.series)
            break;
        const rt::Value day = line.value(f.date);
        if (!numbers.takes(day)) continue;
        LineMasters::ProductEntry& p = masters.product(line, f.product);
        if (!p.second.taken) continue;
        const double tax = masters.tax(line, f.tax);
        const LineMasters::Batch& b = masters.batch(p, line, f.batch);
        const auto [qty, free] = quantities();
        const SalesRow row{.customer = &invoice.customer,
                           .product = &p.second.code,
                           .invoice = &invoice_of_line(),
                           .batch = &b.number,
                           .expiry = &b.expiry,
                           .date = day,
                           .qty = qty,
                           .free_qty = free,
                           .discount = line.value(f.discount),
                           .price = line.value(f.rate),
                           .tax = tax,
                           .product_named = &p.second.named};
        if (!out.append(row)) ++run.unfit;
        ++run.rows;
    }
    transfer::walk_ended(lines_of, table);
}

}  // namespace vrq
