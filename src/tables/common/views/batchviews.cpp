/*
 * Extends batch rows with product details and the name of the last supplier, taken from tables
 * that the user of the view attaches. The product members read whatever row PD1MSTTBL stands on,
 * so the caller must keep that table in step with the batch row. The supplier is searched for on
 * each read through the stock lines. Both classes have the same base and the same bodies under
 * different registered names, so a change to one usually belongs in the other too.
 */
#include "tables/common/views/batchviews.h"

#include "tables/common/batch.names.h"
#include "tables/common/product.names.h"
#include "tables/common/views/lastsupplier.h"
#include "tables/kit/attached.h"

using rt::Value;

namespace batchviews_cpp {

// A field of the product row the view's product table stands on.
Value product_field(const Value& products, rt::Symbol field) {
    // A table that is not attached or not in use gives an empty value instead of an error, so a
    // list can show its batches without products.
    DBFSERVER* p = tables::table_of(products);
    return p && p->used() ? p->get(field) : Value();
}

}  // namespace batchviews_cpp

// The name is set before the base class runs, so that the view opens the BATCH file and not one
// named after its own class. The caller's arguments are not passed on.
Value BATCHPD::PREINIT(rt::Args) {
    CNAME = Value("BATCH");
    return BATCH::PREINIT({});
}

Value C_BATCHPD::PREINIT(rt::Args) {
    CNAME = Value("BATCH");
    return BATCH::PREINIT({});
}

Value BATCHPD::PDNAME() { return batchviews_cpp::product_field(PD1MSTTBL, names::C_PDMST::Fld::PDNAME()); }
Value BATCHPD::PACKING() { return batchviews_cpp::product_field(PD1MSTTBL, names::PRODUCT::Fld::PDPACKING()); }
Value BATCHPD::GPCD() { return batchviews_cpp::product_field(PD1MSTTBL, names::PRODUCT::Fld::PDGPCODE()); }
Value BATCHPD::TXSCD() { return batchviews_cpp::product_field(PD1MSTTBL, names::PRODUCT::Fld::PDSTXSEQNO()); }
Value BATCHPD::CONVFACTOR() { return batchviews_cpp::product_field(PD1MSTTBL, names::PRODUCT::Fld::PDLOWUNIT()); }
// Passes the product code and batch number of the current batch row as stored. The search moves
// the attached tables, so their rows should not be relied on afterwards.
std::string BATCHPD::SUPPLIERNAME() {
    return GETLASTSUPPLIER(PIHDRTBL, PKHDRTBL, STOCKTBL, SUPMSTTBL, get(names::BATCH::Fld::BHPDCODE()),
                           get(names::BATCH::Fld::BHNO()));
}

const rt::Class& BATCHPD::static_class() {
    using T = BATCHPD;
    static const rt::Class& c = rt::ClassDef<T>("BATCHPD", BATCH::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

Value C_BATCHPD::PDNAME() { return batchviews_cpp::product_field(PD1MSTTBL, names::C_PDMST::Fld::PDNAME()); }
Value C_BATCHPD::PACKING() { return batchviews_cpp::product_field(PD1MSTTBL, names::PRODUCT::Fld::PDPACKING()); }
Value C_BATCHPD::GPCD() { return batchviews_cpp::product_field(PD1MSTTBL, names::PRODUCT::Fld::PDGPCODE()); }
Value C_BATCHPD::TXSCD() { return batchviews_cpp::product_field(PD1MSTTBL, names::PRODUCT::Fld::PDSTXSEQNO()); }
Value C_BATCHPD::CONVFACTOR() { return batchviews_cpp::product_field(PD1MSTTBL, names::PRODUCT::Fld::PDLOWUNIT()); }
// Same search and same order of tables as in BATCHPD: purchases, challans, stock, suppliers.
std::string C_BATCHPD::SUPPLIERNAME() {
    return GETLASTSUPPLIER(PIHDRTBL, PKHDRTBL, STOCKTBL, SUPMSTTBL, get(names::BATCH::Fld::BHPDCODE()),
                           get(names::BATCH::Fld::BHNO()));
}

const rt::Class& C_BATCHPD::static_class() {
    using T = C_BATCHPD;
    static const rt::Class& c = rt::ClassDef<T>("C_BATCHPD", BATCH::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
