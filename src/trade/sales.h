// The first edition's sales tax engine: one item per sales tax type, fed
// with the lines and note lines of one document at a time.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/bytesmap.h"
#include "tables/kit/saleline.h"
#include "trade/sales.names.h"
#include "trade/taxline.h"

class SITAXSYSITEM : public KNTAXSYSITEM {
    RT_CLASS(SITAXSYSITEM)
    RT_IVAR(DISCTVAL, WODISCVAL, DISTDISC, TAXVAL, FTAXVAL, SCVAL, ADSCVAL, PACKING, EXDUTY, MRPTAXABLE, FMRPTAXABLE)
    RT_IVAR(ABTAMT, PROMOAMT, FDISCTVAL, FWODISCVAL, FDISTDISC, LOTDISC, WSDISCTVAL, FWSDISCTVAL)
    RT_METHOD(INITWITHZERO, STAXABLE, STAXABLEOFFREE, STAXABLEOFMRP, STAXABLEOFMRPFREE)
    RT_ACCESS(POSTAMT)
    RT_METHOD(ADDVALUEBYOTHER)
public:
    double DISCTVAL = 0, WODISCVAL = 0, DISTDISC = 0, TAXVAL = 0, FTAXVAL = 0, SCVAL = 0, ADSCVAL = 0, PACKING = 0,
           EXDUTY = 0, MRPTAXABLE = 0, FMRPTAXABLE = 0, ABTAMT = 0, PROMOAMT = 0, FDISCTVAL = 0, FWODISCVAL = 0,
           FDISTDISC = 0, LOTDISC = 0, WSDISCTVAL = 0, FWSDISCTVAL = 0;

    rt::Value INITWITHZERO() override;
    // Taxable values: the whole (free goods included when taxed), of the free
    // goods, and on the MRP; none rounded.
    double STAXABLE() const;
    double STAXABLEOFFREE() const;
    double STAXABLEOFMRP() const { return TXMRPFLAG ? MRPTAXABLE - CDMRPTAXABLE : 0; }
    double STAXABLEOFMRPFREE() const { return TXMRPFLAG ? FMRPTAXABLE - CDFMRPTAXABLE : 0; }
    // The amount posted to the item's sales account.
    double POSTAMT() const;
    rt::Value ADDVALUEBYOTHER(const rt::Value& other);
};

// The document totals of SCALCTAXANDHDDISC (its arguments 2 to 14).
struct SaleDocumentTotals {
    double gross = 0, tax = 0, notes = 0, net = 0, after_discount = 0, surcharge = 0, additional = 0, lot = 0,
           scheme = 0, central_tax = 0, ic = 0, promotion = 0, on_account = 0;
};

// What a line adds to a caller's running totals (the by-reference
// arguments 6 to 18 of SCALCITVALUE).
struct SaleLineTotals {
    double gross = 0, net = 0, after_extra = 0, tax = 0, surcharge = 0, additional = 0;
    double ic = 0;  // the line's I.C. charge (overwritten)
    double lot = 0, scheme = 0, promotion = 0;
    double taxable = 0, free_taxable = 0;  // the line's (overwritten)
};

class SITAXSYSTEM : public KNTAXSYSTEM {
    RT_CLASS(SITAXSYSTEM)
    RT_METHOD(INIT, SCALCITVALUE, SCALCTAXANDHDDISC)
public:
    // (tax types[, other-adjustment code, only code])
    rt::Value INIT(rt::Args a);
    // Builds the items; `other_code` receives the code of the (last) type
    // posted to the other-adjustment account.
    void build(const rt::Value& taxes, const rt::Value& only_code, rt::Value* other_code);

    // One line (the 14-value line array). Without `extra` the line's values
    // are added to its item only (tax is left to the whole-document
    // computation); with it the line is taxed and `totals` are added to.
    uint32_t add_line(const rt::Value& taxes, const rt::Value& batches, const rt::Value& code, const rt::Value& line,
                      const rt::Value* extra = nullptr, SaleLineTotals* totals = nullptr);
    // The same of a line read once (the array's values as numbers).
    uint32_t add_line(const rt::Value& taxes, const rt::Value& batches, const rt::Value& code, const SaleItemLine& line,
                      const rt::Value* extra = nullptr, SaleLineTotals* totals = nullptr);
    // What a taxed line comes to (`totals` added to, as add_line with
    // `extra` adds to them), its item's sums left as they are: for a caller
    // that wants each line's own tax and no document.
    uint32_t line_totals(const rt::Value& taxes, const rt::Value& batches, const rt::Value& code,
                         const SaleItemLine& line, const rt::Value& extra, SaleLineTotals& totals);
    // The tax alone of such a line (line_totals' tax, added to nothing);
    // `item` (optional) receives the item's number, 0 when no item has
    // the code.
    double line_tax(const rt::Value& taxes, const rt::Value& batches, const rt::Value& code, const SaleItemLine& line,
                    const rt::Value& extra, uint32_t* item = nullptr);
    rt::Value SCALCITVALUE(rt::Args a);
    // The EPSILON setting as the engine reads it (0.01 when it is no number).
    static double epsilon();

    // Spreads the header discount (percent), taxes every item afresh and
    // returns the document's totals.
    SaleDocumentTotals finish(double header_discount);
    rt::Value SCALCTAXANDHDDISC(rt::Args a);

    // The item as a sales item (null when it is none), told once for the
    // item last asked for.
    SITAXSYSITEM* sale_item(size_t n) const {
        KNTAXSYSITEM* const i = item(n);
        if (!i || !told_.is_object() || told_.object_value() != i) {
            told_ = i ? rt::Value(static_cast<rt::Object*>(i)) : rt::Value();
            told_sale_ = dynamic_cast<SITAXSYSITEM*>(i);
        }
        return i ? told_sale_ : nullptr;
    }

private:
    // The item sale_item() told last, held so that no other takes its place.
    mutable rt::Value told_;
    mutable SITAXSYSITEM* told_sale_ = nullptr;
    uint32_t compute_line(const rt::Value& taxes, const rt::Value& batches, const rt::Value& code,
                          const SaleItemLine& line, const rt::Value* extra, SaleLineTotals* totals, bool item_sums,
                          bool tax_only = false);
};

// The tax alone of each line of a run (SITAXSYSTEM::line_tax with the
// run's extra discount), worked out once for each tax code and the line's
// numbers: a month's lines carry few codes, rates, quantities and
// discounts. A line whose item takes its taxable value from the rules that
// read the product, batch and date (abatement or tax on the MRP, a
// promotion), or that reads the EPSILON setting for itself, is worked out
// each time. At most 65,536 taxes are kept; a line past them that matches
// none is worked out each time. The engine's items must not change while
// it is used; the engine's current item is the one of the last line worked
// out.
class SaleLineTaxes {
public:
    SaleLineTaxes(SITAXSYSTEM& engine, rt::Value taxes, rt::Value batches, rt::Value extra)
        : engine_(engine), taxes_(std::move(taxes)), batches_(std::move(batches)), extra_(std::move(extra)) {}
    double tax(const rt::Value& code, const SaleItemLine& line);

private:
    SITAXSYSTEM& engine_;
    const rt::Value taxes_, batches_, extra_;
    rt::BytesMap<double> known_;
    std::string key_;
};
