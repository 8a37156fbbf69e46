// The customer and product files of an OBRIX rural export, the same for
// both editions' data.
#include "core/dbfserver.h"
#include "tables/common/group.names.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/values.h"
#include "transfer/fieldrows.h"
#include "transfer/rural.h"
#include "util/fieldfit.h"
#include "util/ui.h"

namespace transfer {

namespace {

// A field of the row as a line of the files holds it before it is fitted:
// a character field's bytes as stored, another's value as text, every ","
// and "|" (and line break) made a blank; "" for a field the table lacks
// when `may_lack`.
class MasterRow {
public:
    explicit MasterRow(DBFSERVER& t) : row_(t) {}
    FieldRef field(rt::Symbol name) const { return row_.field(name); }
    void next_record() { record_ = row_.record(); }
    std::string text(const FieldRef& f, bool may_lack = false) {
        if (f.type == 'C') return util::delimited_field(row_.text(record_, f), ",|");
        if (may_lack && !f.pos) return std::string();
        return no_commas(row_.table().get(f.name));
    }
    // A character field's bytes as stored (valid until the table moves).
    std::string_view bytes(const FieldRef& f) { return row_.text(record_, f); }
    // The text tables::field_text() gives.
    std::string shown(const FieldRef& f) {
        if (f.type == 'C') return std::string(row_.text(record_, f));
        return tables::field_text(row_.table(), f.name);
    }

private:
    SourceRow row_;
    SourceRow::Record record_;
};

}  // namespace

bool write_rural_customers(const RuralPeriod& p, DBFSERVER& customer, const std::string& code,
                           RuralWritten& files) {
    RuralFile f(p.customer_file, &files);
    f.line(customer_header());
    MasterRow row(customer);
    using CU = names::CUSTOMER::Fld;
    const FieldRef c_code = row.field(CU::CUCODE()), c_name = row.field(CU::CUNAME()),
                   c_add1 = row.field(CU::CUADDRESS1()), c_add2 = row.field(CU::CUADDRESS2()),
                   c_add3 = row.field(CU::CUADDRESS3()), c_station = row.field(CU::CUSTATION()),
                   c_locality = row.field(CU::CULOCALITY()), c_pin = row.field(CU::CUPINCODE()),
                   c_phone = row.field(CU::CUPHONE()), c_mobile = row.field(CU::CUMOBILE());
    for (customer.go_top(); !customer.eof(); customer.skip(1)) {
        row.next_record();
        util::ui().status_text("Generate Data For Customer " + row.shown(c_code));
        f.line({{code, 15},
                {row.text(c_code), 9},
                {row.text(c_name), 30},
                {row.text(c_add1), 30},
                {row.text(c_add2), 30},
                // (A customer table of the second edition may have no third line.)
                {row.text(c_add3, true), 30},
                {row.text(c_station), 15},
                {row.text(c_locality), 20},
                {row.text(c_pin), 7},
                {row.text(c_phone), 20},
                {row.text(c_mobile), 50},
                {"R", 10},
                {p.from_text, 10},
                {p.to_text, 10}});
    }
    f.finish();
    return f.ok();
}

bool write_rural_products(const RuralPeriod& p, DBFSERVER& product, DBFSERVER& group, const std::string& code,
                          RuralWritten& files) {
    RuralFile f(p.product_file, &files);
    f.line(product_header());
    MasterRow row(product);
    using PD = names::PRODUCT::Fld;
    const FieldRef pd_code = row.field(PD::PDCODE()), pd_name = row.field(PD::PDNAME()),
                   pd_packing = row.field(PD::PDPACKING()), pd_group = row.field(PD::PDGPCODE());
    // A group's code and name as the file writes them, looked up once for
    // each group code of the products (by its bytes as stored).
    struct Group {
        std::string code, name;
    };
    CodeMap<Group> groups;
    auto group_of = [&]() -> Group {
        if (group.seek(product.get(pd_group.name), false))
            return {no_commas(group.get(names::GROUP::Fld::GPCODE())), no_commas(group.get(names::GROUP::Fld::GPNAME()))};
        return {};
    };
    for (product.go_top(); !product.eof(); product.skip(1)) {
        row.next_record();
        util::ui().status_text("Generate Data For Product " + row.shown(pd_code));
        const Group* g = nullptr;
        Group looked_up;
        if (pd_group.type == 'C') {
            const std::string_view key = row.bytes(pd_group);
            auto known = groups.find(key);
            if (known == groups.end()) known = groups.emplace(std::string(key), group_of()).first;
            g = &known->second;
        } else {
            looked_up = group_of();
            g = &looked_up;
        }
        f.line({{code, 15},
                {g->code, 9},
                {g->name, 30},
                {row.text(pd_code), 12},
                {"", 16},
                {row.text(pd_name), 12},
                {row.text(pd_packing), 10},
                {p.from_text, 10},
                {p.to_text, 10}});
    }
    f.finish();
    return f.ok();
}

}  // namespace transfer
