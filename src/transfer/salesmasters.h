// The masters of a sales month's lines, each looked up once: a month names
// the same products, tax types and batches line after line. Both editions'
// sales months read their lines through one of these.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/dbfserver.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/batch.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/values.h"
#include "transfer/fieldrows.h"
#include "transfer/vrqwork.h"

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

}  // namespace vrq
