// First-edition purchase lines: their amounts (PCALCAMT) and the purchase
// tax engine that gathers them per purchase tax type.
#pragma once

#include <cstddef>
#include <string>

#include "tables/common/purchaseline.h"
#include "trade/purchase.names.h"
#include "trade/taxline.h"

namespace trade {

// (taxes, batches, tax code, qty, free qty, rate, excise or TD amount,
// trade discount, its type, scheme discount, its type, lot discount, -, -,
// -, -, quantity factor, -, TPR per unit, -, header discount %, -, -, -, -,
// -, -, -, product code, batch no, MRP per unit, local-tax flag, purchase
// type (PMINFO), amount factor): the line's net amount.
// `fields`, when given, keeps the places of the tax type fields it reads in
// the tax types' table, found by name for that table and work area and read
// by place for the lines after.
struct PurchaseTaxFields {
    const void* table = nullptr;
    const void* area = nullptr;
    size_t pos[13] = {};
    // For a run that reads the tax types as they stand (an export's, which
    // changes none): the row the last code's seek found, kept with its
    // fields' values; a line of the same code while the table still stands
    // on that row takes them without seeking again.
    bool keep_row = false;
    bool kept = false;
    std::string code;
    long recno = 0;
    rt::Value values[13];
};
double PCALCAMT(rt::Args a, PurchaseLineAmounts* out, PurchaseTaxFields* fields);
double PCALCAMT(rt::Args a, PurchaseLineAmounts* out = nullptr);

}  // namespace trade

class PITAXSYSITEM : public KNTAXSYSITEM {
    RT_CLASS(PITAXSYSITEM)
    RT_IVAR(PIGAMT, PIDDAMT, PIABTAMT, PITPRAMT, PIHDAMT, PITAXABLE, PIFTAXABLE, PITXAMT, PIFTXAMT, PISCAMT, PIADSCAMT)
    RT_IVAR(PIPROMOAMT, PILOTDIS)
    RT_METHOD(INITWITHZERO)
    RT_ACCESS(PINETAMT)
    RT_METHOD(PTAXABLE, PTAXABLEOFFREE, PTAXABLEOFMRP, PTAXABLEOFMRPFREE)
public:
    double PIGAMT = 0, PIDDAMT = 0, PIABTAMT = 0, PITPRAMT = 0, PIHDAMT = 0, PITAXABLE = 0, PIFTAXABLE = 0, PITXAMT = 0,
           PIFTXAMT = 0, PISCAMT = 0, PIADSCAMT = 0, PIPROMOAMT = 0, PILOTDIS = 0;

    rt::Value INITWITHZERO() override;
    double PINETAMT() const;
    double PTAXABLE(const rt::Value& header_discount) const;
    double PTAXABLEOFFREE(const rt::Value&) const { return TXFQTYFLAG ? PIFTAXABLE - FCDVAL : 0; }
    double PTAXABLEOFMRP() const { return TXMRPFLAG ? PITAXABLE - CDMRPTAXABLE : 0; }
    double PTAXABLEOFMRPFREE() const { return TXMRPFLAG ? PIFTAXABLE - CDFMRPTAXABLE : 0; }
};

// The results of PCALCPINETAMT (its positions 4 to 18).
struct PurchaseDocumentTotals {
    double value = 0, gross = 0, notes = 0, tax = 0, surcharge = 0, additional = 0, header = 0, lot = 0, net = 0,
           taxable = 0, central_tax = 0, local_tax = 0, promotion = 0, discounts = 0, on_account = 0;
};

class PITAXSYSTEM : public KNTAXSYSTEM {
    RT_CLASS(PITAXSYSTEM)
    RT_METHOD(INIT, PCALCAMTTX, PCALCPINETAMT)
public:
    rt::Value INIT(rt::Args a);
    void build(const rt::Value& taxes, const rt::Value& only_code, rt::Value* other_code);
    // One line through PCALCAMT into its item: the item's position, or 0.
    uint32_t add_line(rt::Args a, trade::PurchaseLineAmounts* out = nullptr);
    rt::Value PCALCAMTTX(rt::Args a);
    // (header discount %, freight, other adjustment): the document's totals.
    PurchaseDocumentTotals finish(double header_discount, double freight, double other_adjustment);
    rt::Value PCALCPINETAMT(rt::Args a);

    PITAXSYSITEM* purchase_item(size_t n) const { return dynamic_cast<PITAXSYSITEM*>(item(n)); }
    // The lines through add_line come from a run that changes no tax type:
    // each takes the row of the line before when its code is the same
    // (PurchaseTaxFields::keep_row).
    void keep_tax_rows() { tax_fields_.keep_row = true; }

private:
    trade::PurchaseTaxFields tax_fields_;  // for the lines through add_line
};
