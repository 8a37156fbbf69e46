// The second edition's master tables: batches, products and their side
// tables, customers and suppliers, doctors, patients, cards and
// prescriptions, tax types and VAT tables, quantity schemes, invoice notes,
// discount masters, groups and small masters.
#pragma once

namespace tables {

// Registers every class of the group and its plain functions. Part of
// register_classes().
void register_qx_masters();

}  // namespace tables
