// The second edition's tax system of one document: one TAXSYSITEM per tax
// type of a kind ("S" sales, "P" purchase), fed the document's lines one at
// a time (sale lines with tax in or on top of the rate, purchase lines,
// purchase return lines into the credit-note values), then totalled.
// Outputs the routines hand back beside their answer come in structs; by
// name they go to the arguments passed by reference.
#pragma once

#include "platform/runtime/object.h"
#include "trade/taxsystem.names.h"

class TAXSYSITEM;

// One sale line's amounts (SCALCITVALUE, OSCALCITVALUE).
struct SaleLineValues {
    double value = 0, tax = 0, taxable = 0, discount = 0;
};
// SCALCAMT's outputs.
struct SaleTotals {
    double value = 0, discount = 0, credit_notes = 0, tax = 0, surcharge = 0, net = 0, abatement = 0, replacement = 0,
           mrp_taxable = 0;
};
// One purchase line's amounts (PCALCITVALUE's outputs 5 to 9).
struct PurchaseLineValues {
    double value = 0, discount = 0, abatement = 0, mrp_taxable = 0, promotion = 0;
};
// PCALCAMT's outputs (1 to 11 and 14).
struct PurchaseTotals {
    double value = 0, discount = 0, credit_notes = 0, tax = 0, surcharge = 0, net = 0, promotion = 0, abatement = 0,
           replacement = 0, scheme = 0, lot = 0, tax_again = 0;
};
// A return line's amounts (CALCCDAMTQX's outputs 5 to 15 and its answer).
struct ReturnLineValues {
    double value = 0, discount = 0, scheme = 0, promotion = 0, abatement = 0, free_value = 0, free_discount = 0,
           free_scheme = 0, free_abatement = 0, mrp_taxable = 0, lot = 0, free_mrp_taxable = 0;
    bool replacement = false;
};
// PRCALCITVALUE's running outputs (6 to 11 and 13).
struct ReturnRunning {
    double value = 0, tax = 0, surcharge = 0, total = 0, received = 0, sent_back = 0, taxable = 0;
};
// PRCALCAMT's outputs (2 to 12).
struct ReturnTotals {
    double value = 0, discount = 0, tax = 0, surcharge = 0, total = 0, sent_back = 0, received = 0, promotion = 0,
           abatement = 0, scheme = 0, lot = 0;
};

class TAXSYSTEM : public rt::Object {
    RT_CLASS(TAXSYSTEM)
    RT_IVAR(ATAXTYPE, MTOTITEMS, MTOTQTY1, MTOTQTY2, MTOTLQTY, MRETTOTITEMS, MRETTOTQTY1, MRETTOTQTY2, MRETTOTLQTY)
    RT_IVAR(RATESINCLTAX)
    RT_METHOD(INIT, ADDTAXTYPE)
    RT_ACCESS(CURITEM, CURITEMNO, ITEMCOUNT)
    RT_METHOD(SCANCURITEM, SCAN, EVAL, INITWITHZERO, INITCDWITHZERO, SCALCITVALUE, OSCALCITVALUE, SCALCAMT, SITXTAXABLE)
    RT_METHOD(PCALCITVALUE, PCALCAMT, PRCALCITVALUE, CDTAXABLEAMT, PRCALCAMT)
public:
    rt::Array ATAXTYPE;
    long MTOTITEMS = 0, MTOTQTY1 = 0, MTOTQTY2 = 0, MTOTLQTY = 0;
    long MRETTOTITEMS = 0, MRETTOTQTY1 = 0, MRETTOTQTY2 = 0, MRETTOTLQTY = 0;
    bool RATESINCLTAX = false;

    // (tax types, kind letter "S", tax code)
    rt::Value INIT(rt::Args a);
    bool ADDTAXTYPE(const rt::Value& taxes, const rt::Value& kind);
    rt::Value CURITEM() const;
    rt::Value SET_CURITEM(const rt::Value& item);
    long CURITEMNO() const { return current_no_; }
    long SET_CURITEMNO(const rt::Value& n);
    long ITEMCOUNT() const { return static_cast<long>(ATAXTYPE.size()); }
    long SCANCURITEM(const rt::Value& code);
    long SCAN(const rt::Value& block);
    bool EVAL(const rt::Value& block);
    bool INITWITHZERO();
    bool INITCDWITHZERO();

    // Sale lines: (taxes, batches, code, sign, qty, loose qty, factor, rate,
    // product, batch no, MRP, mark, -, discount %): the item's number or 0.
    long sale_line(rt::Args a, bool tax_included, SaleLineValues* out = nullptr);
    rt::Value SCALCITVALUE(rt::Args a);
    rt::Value OSCALCITVALUE(rt::Args a);
    SaleTotals sale_totals(const rt::Value& taxes);
    rt::Value SCALCAMT(rt::Args a);
    double SITXTAXABLE() const;

    // Purchase lines: (taxes, batches, sign, calculation array).
    long purchase_line(rt::Args a, PurchaseLineValues* out = nullptr);
    rt::Value PCALCITVALUE(rt::Args a);
    double PICDTAXABLEAMT(double* free_part = nullptr, bool with_credit_notes = true) const;
    double picd_by_name() { return PICDTAXABLEAMT(); }
    // (item number or NIL, taxed items only)
    PurchaseTotals purchase_totals(const rt::Value& item_no, bool taxed_only);
    rt::Value PCALCAMT(rt::Args a);

    // Return lines: (taxes, batches, -, sign, return array).
    long return_line(rt::Args a, ReturnRunning& running);
    rt::Value PRCALCITVALUE(rt::Args a);
    double CDTAXABLEAMT() const;
    ReturnTotals return_totals();
    rt::Value PRCALCAMT(rt::Args a);

    // Drops the items (each holds its tax system): the object is done with.
    void release();

    TAXSYSITEM* item(long n) const;
    TAXSYSITEM* current() const;

private:
    long current_no_ = 0;
    rt::Value current_;
};

// A line's value taxed on the MRP: (taxes, batches, qty, free qty, rate,
// code, product, batch no, MRP, mark, apply abatement); the free
// quantity's part through `free_part`. OGETPMRPTAXABLE always abates at
// the abatement rate and reads MRP and mark in one look-up.
double GETPMRPTAXABLE(rt::Args a, double* free_part = nullptr);
double OGETPMRPTAXABLE(rt::Args a, double* free_part = nullptr);
// (qty, rate, discount rate, type, basis letter, basis value)
double CALCNETDISCRT(rt::Args a);
// (taxes, batches, sign, return array)
ReturnLineValues CALCCDAMTQX(rt::Args a);
