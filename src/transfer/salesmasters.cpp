/*
 * Opens the four master tables of a sales month, each by its code tag, and later ends the month.
 * The look-ups in lines hold references to the other members, which must therefore be declared,
 * and so built, before it.
 */
#include "transfer/salesmasters.h"

#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"

namespace vrq {

MonthMasters::MonthMasters(const SalesRequest& r, bool every_group)
    : batch(source(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB())),
      taxtype(source(::names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO())),
      product(source(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD())),
      group(source(::names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD())),
      groups(group_codes(r.groups)),
      lines(*product, *taxtype, *batch, groups, every_group) {}

void MonthMasters::finish(SalesRun& run, const SalesRequest& r, SalesRows& out, DBFSERVER& trans, DBFSERVER& lines) {
    out.close(run.rows);
    trans.CLOSE();
    run.step(run.last - 1, "Please Wait", "Adding Data in Product and Customer File...");
    // Product and group are still read here, so the masters close only after this call.
    run.listed = write_products_customers(r, run.month.suffix, groups, *product, *group, out, *run.writes);
    for (auto* t : {batch.get(), taxtype.get(), &lines, product.get(), group.get()}) t->CLOSE();
}

}  // namespace vrq
