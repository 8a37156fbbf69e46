// The lookup edits of the catalogue with behaviour of their own.
//
// Parties (parties.cpp):
// - ECUSTOMERNAMESLE, ECUSTOMERCODESLE: with ALLOWCASH the counter-sale
//   cash customer ("CASH SALES AT COUNTER", code GOGLOBALCONST:CASH), which
//   has no customer row, is a valid value (ISCASH, CASHACNAME, CASHACISNO,
//   CUCODE, CUNAME); with MULTIPCOMP and ENABLEPCUST their list, and that of
//   ECUSTOMERDLSLE, shows the customers of the current principal only.
// - EREPCUSTSCHEDULENAMESLE, EREPSUPSCHEDULENAMESLE: the schedule lookup
//   limited to the customer (SCH_CUST) or supplier (SUPSCISNO) schedule.
// - EMESSAGESLE: messages of the principal's series MMSR (or "ZZ").
// - DUELISTSLE: the pending ledger lines of one account (SETSCOPE) up to a
//   date, shown as "series-number" and item (SETFILTER keeps the bill
//   being linked).
// - CHEQUEISSUESLE: cheque leaves not yet used (SETFILTER).
// Products (product.cpp):
// - EPRODUCTNAMESLE: a product by name, code, lot number or scanned bar
//   code (BATCHTBL given by the entry form), the reserved bar codes of the
//   entry form, and F4 / Shift+F4 between the master-product and the
//   all-product name orders.
// Arrays and switches (arrays.cpp):
// - EBATCHARRSLE: a batch of one product among the rows its list's array
//   server holds; new batches when allowed; the default batch when stock
//   is not kept by batch.
// - EUNITCODENEWSLE: a unit code among an array copy of the unit table.
// - ESTPARTSLE: the invoice remark, a lookup only when the settings
//   enable remarks picked from a list.
#pragma once

#include <string>

#include "core/order.h"
#include "ui/lookups/catalogue.h"
#include "ui/lookups/lookupclasses.names.h"

namespace ui {

class ECUSTOMERNAMESLE : public CatalogueLookup {
    RT_CLASS(ECUSTOMERNAMESLE)
    RT_IVAR(ALLOWCASH)
    RT_ACCESS(ISCASH, CASHACNAME, CASHACISNO, CUCODE, CUNAME)
public:
    ECUSTOMERNAMESLE();
    bool ALLOWCASH = false;
    virtual std::string CASHACNAME();
    bool ISCASH();
    std::string CASHACISNO();
    std::string CUCODE();
    std::string CUNAME();
    bool TBSEEK() override;
    rt::Value POSTCREATETABLE(rt::Args a) override;

protected:
    explicit ECUSTOMERNAMESLE(const rt::Symbol& row);
    // The value that stands for the cash customer in this edit.
    virtual std::string cash_value();
};

class ECUSTOMERCODESLE : public ECUSTOMERNAMESLE {
    RT_CLASS(ECUSTOMERCODESLE)
public:
    ECUSTOMERCODESLE();
    std::string CASHACNAME() override;

protected:
    std::string cash_value() override;
};

class ECUSTOMERDLSLE : public CatalogueLookup {
    RT_CLASS(ECUSTOMERDLSLE)
public:
    ECUSTOMERDLSLE();
    rt::Value POSTCREATETABLE(rt::Args a) override;
};

class EREPCUSTSCHEDULENAMESLE : public CatalogueLookup {
    RT_CLASS(EREPCUSTSCHEDULENAMESLE)
public:
    EREPCUSTSCHEDULENAMESLE();
    rt::Value POSTCREATETABLE(rt::Args a) override;

protected:
    explicit EREPCUSTSCHEDULENAMESLE(const rt::Symbol& row);
    virtual rt::Symbol schedule_setting() const;
};

class EREPSUPSCHEDULENAMESLE : public EREPCUSTSCHEDULENAMESLE {
    RT_CLASS(EREPSUPSCHEDULENAMESLE)
public:
    EREPSUPSCHEDULENAMESLE();

protected:
    rt::Symbol schedule_setting() const override;
};

class EMESSAGESLE : public CatalogueLookup {
    RT_CLASS(EMESSAGESLE)
    RT_IVAR(MMSR)
public:
    EMESSAGESLE();
    std::string MMSR;
    rt::Value POSTCREATETABLE(rt::Args a) override;
};

class DUELISTSLE : public CatalogueLookup {
    RT_CLASS(DUELISTSLE)
    RT_IVAR(MACISNO, EXCLUDEVTSERIES, ASONDATE, PFILTER)
    RT_METHOD(SETSCOPE, SETFILTER)
public:
    DUELISTSLE();
    // The general ledger's fields a due line is read by, each the ledger's constant (the
    // table sits above the framework), so the due list names them when it is made for the
    // edit; a line read without them is an error.
    struct LineFields {
        rt::NameConstant series;  // the bill's series, number and item
        rt::NameConstant number;
        rt::NameConstant item;
        rt::NameConstant account;
    };
    const LineFields* lines = nullptr;
    std::string MACISNO;
    std::string EXCLUDEVTSERIES;
    rt::Value ASONDATE;
    std::string PFILTER;
    rt::Value PREINIT(rt::Args a) override;
    rt::Value SETSCOPE(rt::Args a);
    rt::Value SETFILTER(rt::Args a);
    rt::Value ORDERKEYVAL() override;
    rt::Value SERVERSEEK(rt::Args a) override;
    rt::Value SETORDER(rt::Args a) override;
    bool TBSEEK() override;

private:
    // "series-number" padded to 13, then the item, of the current row.
    std::string bill_key();
    const LineFields& line_fields();
};

class CHEQUEISSUESLE : public CatalogueLookup {
    RT_CLASS(CHEQUEISSUESLE)
    RT_IVAR(PFILTER)
    RT_METHOD(SETFILTER)
public:
    CHEQUEISSUESLE();
    std::string PFILTER;
    rt::Value PREINIT(rt::Args a) override;
    rt::Value SETFILTER(rt::Args a);
};

class EPRODUCTNAMESLE : public CatalogueLookup {
    RT_CLASS(EPRODUCTNAMESLE)
    RT_IVAR(BATCHTBL, MBHNOOFLOT, LPDNAMEBYLOTNO, CLOTNO, PLOTNO, STBHNAME)
    RT_METHOD(SETMASTERPRODUCTS, SETALLPRODUCTS, VALIDLOTNO, CHECKNEXTBARCODE, ISBARCODEOK, ISSAMEBARCODE)
public:
    EPRODUCTNAMESLE();
    // The fields a lot number is read by, each the constant of its table (the tables sit
    // above the framework), so the owner that gives the batch table (BATCHTBL) names them
    // with it; a lot read without them is an error.
    struct LotFields {
        rt::NameConstant product_name;  // the product table's
        rt::NameConstant product;       // the batch table's product code, batch number and lot
        rt::NameConstant batch;
        rt::NameConstant lot;
        rt::NameConstant stock;  // its two stocks
        rt::NameConstant stock2;
    };
    const LotFields* lots = nullptr;
    rt::Value BATCHTBL;
    std::string MBHNOOFLOT;
    bool LPDNAMEBYLOTNO = false;
    std::string CLOTNO;
    std::string PLOTNO;
    rt::Value STBHNAME;

    bool KEYF4(rt::Args a) override;
    rt::Value set_RETURNVALUE(const rt::Value& v) override;
    rt::Value SETMASTERPRODUCTS(rt::Args a);
    rt::Value SETALLPRODUCTS(rt::Args a);
    rt::Value SERVERSEEK(rt::Args a) override;
    bool VALIDLOTNO(const rt::Value& lot);
    bool CHECKNEXTBARCODE(const rt::Value& check, const rt::Value& next);
    bool ISBARCODEOK();
    bool ISSAMEBARCODE(const rt::Value& v);

private:
    void clear_lot();
    rt::Value switch_order(const core::Order& order);
    const LotFields& lot_fields();
};

class EBATCHARRSLE : public CatalogueLookup {
    RT_CLASS(EBATCHARRSLE)
    RT_METHOD(OPEN)
public:
    EBATCHARRSLE();
    // The batch table's fields its rows hold, each the table's constant (the table sits
    // above the framework), so the owner that gives the rows names them with them; a
    // batch read without them is an error.
    struct BatchFields {
        rt::NameConstant product;  // the batch's product code and number
        rt::NameConstant batch;
    };
    const BatchFields* batches = nullptr;
    bool LALLOWNEWBATCH = false;
    std::string CLASTFILTER;
    rt::Value set_ALLOWNEWBATCH(const rt::Value& v);
    rt::Value FILL(rt::Symbol op, rt::Args a);
    rt::Value OPEN(rt::Args a);
    rt::Value ORDERKEYVAL() override;
    rt::Value SETORDER(rt::Args a) override;
    rt::Value set_TAG(const rt::Value& v) override;
    rt::Value set_TBFILTER(const rt::Value& v) override;
    bool TBSEEK() override;
    rt::Value SERVERSEEK(rt::Args a) override;
    // VALUE assign: without stock by batch the edit holds the default batch
    // and is disabled.
    rt::Value assign_value(const rt::Value& v) override;

private:
    const BatchFields& batch_fields();
};

class EUNITCODENEWSLE : public CatalogueLookup {
    RT_CLASS(EUNITCODENEWSLE)
    RT_IVAR(UNITTBL)
    RT_METHOD(FILLUNITS)
public:
    EUNITCODENEWSLE();
    // The unit table's fields the edit reads, each the table's constant (the table sits
    // above the framework), so the unit list names them when it is made for the edit; a
    // unit read without them is an error.
    struct UnitFields {
        rt::NameConstant code;
        rt::NameConstant upper;  // the upper and lower unit names
        rt::NameConstant lower;
    };
    const UnitFields* units = nullptr;
    rt::Value UNITTBL;
    rt::Value CREATETABLE(rt::Args a) override;
    rt::Value FILLUNITS(rt::Args a);
    rt::Value SERVERSEEK(rt::Args a) override;
    rt::Value SETORDER(rt::Args a) override;
    rt::Value ORDERKEYVAL() override;

private:
    const UnitFields& unit_fields();
};

class ESTPARTSLE : public CatalogueLookup {
    RT_CLASS(ESTPARTSLE)
public:
    ESTPARTSLE();
    // Remarks are picked from a list (INVREMWIDTH > 0 and INVREMSELECT).
    static bool gate_open();
    rt::Value CREATETABLE(rt::Args a) override;
    rt::Value DRAWBUTTON(rt::Args a) override;
    rt::Value OPENTABLE(rt::Args a) override;
    bool TBSEEK() override;
    rt::Value GETBUTTONAREA(rt::Args a) override;
    rt::Value DISPATCH(gui::EVENT* e) override;
};

}  // namespace ui
