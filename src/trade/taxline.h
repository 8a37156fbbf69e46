// The first edition's document tax engine base: one item per tax type with
// the type's settings, its credit/debit note values and the tax formulas;
// and CDAMTINFO, the amounts of one credit or debit note line.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/object.h"
#include "platform/runtime/text.h"
#include "trade/taxline.names.h"

class DBFSERVER;

// The amounts of one credit or debit note line.
class CDAMTINFO : public rt::Object {
    RT_CLASS(CDAMTINFO)
    RT_IVAR(MAMT, MFAMT, MDISC, MFDISC, MABTAMT, FABTAMT, MTAXAMT, MSCAMT, MADSCAMT, MMRPTAXABLE, MFMRPTAXABLE)
    RT_IVAR(MPROMOAMT, MSDISC, MFSDISC, MLOTDISC, MTAXABLEAMT, MFTAXABLEAMT, MRPTOMRPFLAG, REPLFLAG, CDTXMETHOD, CDTYPE)
    RT_METHOD(REINIT, NAGATIVE)
    RT_ACCESS(TOTALTAX, DISCOUNTEDAMT, TOTALDISCOUNT, NETAMT)
public:
    double MAMT = 0, MFAMT = 0, MDISC = 0, MFDISC = 0, MSDISC = 0, MFSDISC = 0, MLOTDISC = 0, MABTAMT = 0, FABTAMT = 0,
           MTAXAMT = 0, MSCAMT = 0, MADSCAMT = 0, MMRPTAXABLE = 0, MFMRPTAXABLE = 0, MPROMOAMT = 0, MTAXABLEAMT = 0,
           MFTAXABLEAMT = 0;
    bool MRPTOMRPFLAG = false, REPLFLAG = false;
    std::string CDTXMETHOD, CDTYPE;

    rt::Value REINIT();
    rt::Value NAGATIVE();
    double TOTALTAX() const { return MTAXAMT + MSCAMT + MADSCAMT; }
    double DISCOUNTEDAMT() const { return MAMT - MDISC - MSDISC - MLOTDISC; }
    double TOTALDISCOUNT() const { return MDISC + MSDISC + MLOTDISC; }
    double NETAMT() const { return MAMT + MTAXAMT + MSCAMT + MADSCAMT; }
};

// One tax type of a document: the settings copied from its TAXTYPE row and
// the values of the note lines of that type.
class KNTAXSYSITEM : public rt::Object {
    RT_CLASS(KNTAXSYSITEM)
    RT_IVAR(TAXCD, TAXDESC, SALEAC, POSTAC, TAXAC, TAXRT, CSTRT, RSTRT, ABTAC, ABTFLAG, ABTRT, SCRT, SCON, SCAC, ADSCRT)
    RT_IVAR(ADSCON, ADSCAC, TXBEFOREDS, TXMRPFLAG, TXABATERT, TXLTEFLAG, TXFQTYFLAG, TXICFQFLAG, TXABTONMRP, TXFQGVFLAG)
    RT_IVAR(TXPROMORT, TXVATFLAG, CDVAL, CDDISC, CDMRPTAXABLE, CDFMRPTAXABLE, CDABTAMT, FCDABTAMT, FCDABTTXABLE)
    RT_IVAR(CDPROMOAMT, FCDVAL, FCDDISC, CDLOTDISC, CDRAMT, CDBAMT, CDEAMT, CDACAMT, CDRVAL, CDBVAL, CDEVAL, CDACVAL)
    RT_METHOD(INIT, INITWITHZERO, INITWITHZEROCD, ITXCDACAMT, ITXCDNOTAMT, ITXCDNOTVAL)
    RT_ACCESS(CSTFLAG)
public:
    rt::Value TAXCD, TAXDESC, SALEAC, POSTAC, TAXAC;
    double TAXRT = 0, CSTRT = 0, RSTRT = 0;
    rt::Value ABTAC, ABTFLAG;
    double ABTRT = 0, SCRT = 0;
    rt::Value SCON, SCAC;
    double ADSCRT = 0;
    rt::Value ADSCON, ADSCAC;
    bool TXBEFOREDS = false, TXMRPFLAG = false;
    double TXABATERT = 0;
    bool TXLTEFLAG = false, TXFQTYFLAG = false, TXICFQFLAG = false, TXABTONMRP = false, TXFQGVFLAG = false;
    double TXPROMORT = 0;
    bool TXVATFLAG = false;
    // Note values.
    double CDVAL = 0, CDDISC = 0, CDMRPTAXABLE = 0, CDFMRPTAXABLE = 0, CDABTAMT = 0, FCDABTAMT = 0, FCDABTTXABLE = 0,
           CDPROMOAMT = 0, FCDVAL = 0, FCDDISC = 0, CDLOTDISC = 0, CDRAMT = 0, CDBAMT = 0, CDEAMT = 0, CDACAMT = 0,
           CDRVAL = 0, CDBVAL = 0, CDEVAL = 0, CDACVAL = 0;

    // (TAXTYPE table on the type's row): copies the settings, then zeroes.
    virtual rt::Value INIT(rt::Args a);
    void load(DBFSERVER& taxes);
    virtual rt::Value INITWITHZERO();
    rt::Value INITWITHZEROCD();
    double GETTAXAMT(double taxable) const { return taxable * TAXRT / 100; }
    double GETSCAMT(double tax, double taxable) const;
    double GETADSCAMT(double tax, double taxable) const;
    double GETTAXSCAMOUNT(double taxable) const;
    struct TaxAmounts {
        double tax = 0, surcharge = 0, additional = 0;
    };
    // (taxable value, tax, surcharge and additional surcharge out, tax rate,
    // surcharge rate, additional rate, surcharge base, additional base, tax
    // decimals, surcharge decimals); decimals 0 count as 5.
    static double GETTAXSCAMOUNTNEW(double taxable, TaxAmounts& out, double tax_rate, double sc_rate, double adsc_rate,
                                    std::string_view sc_on, std::string_view adsc_on, int tax_decimals,
                                    int sc_decimals);
    double ITXCDACAMT() const { return CDACAMT; }
    double ITXCDNOTAMT() const { return (CDRAMT + CDEAMT) + CDBAMT; }
    double ITXCDNOTVAL() const { return (CDRVAL + CDEVAL) + CDBVAL; }
    bool CSTFLAG() const { return CSTRT > 0; }
};

// The engine base: the items, the current one and the MRP-to-MRP note totals.
class KNTAXSYSTEM : public rt::Object {
    RT_CLASS(KNTAXSYSTEM)
    RT_IVAR(ATAXTYPE, TAXITEMCOUNT, MRPREPLAMT, MRPRECDAMT, CURITEM)
    RT_METHOD(INIT, INITWITHZERO, INITWITHZEROCD)
    RT_ACCESS(CURITEMNO)
    RT_METHOD(EVAL, SCANCURITEM, SORT)
public:
    rt::Array ATAXTYPE;
    uint32_t TAXITEMCOUNT = 0;
    double MRPREPLAMT = 0, MRPRECDAMT = 0;
    rt::Value CURITEM;

    rt::Value INIT(rt::Args a);
    rt::Value INITWITHZERO();
    rt::Value INITWITHZEROCD();
    uint32_t CURITEMNO() const { return current_; }
    uint32_t set_curitemno(int64_t n);
    rt::Value EVAL(const rt::Value& block);
    uint32_t SCANCURITEM(const rt::Value& code);
    rt::Array SORT(const rt::Value& block);
    // Adds a note line (a CDAMTINFO) or a plain value to the item, or to the
    // MRP-to-MRP totals; `running` (optional) receives what the caller's total
    // gains.
    double CCALCITVALUE(const rt::Value& code, const rt::Value& note, double* running, KNTAXSYSITEM& item);
    // A note (or value) for the item of a tax code, through CCALCITVALUE: the
    // item's number, or 0 (told in a box) when no item has the code. A note
    // on account (type C or D) without a code goes to the first item.
    uint32_t add_note(const rt::Value& code, const rt::Value& note, double* running = nullptr);

    // The current item, or null.
    KNTAXSYSITEM* current() const;
    KNTAXSYSITEM* item(size_t n) const;

protected:
    uint32_t current_ = 0;

private:
    // What each element of ATAXTYPE is as a tax item, told once: the element
    // held (so that the same object is the same item) with its item.
    struct KnownItem {
        rt::Value held;
        KNTAXSYSITEM* item = nullptr;
    };
    mutable std::vector<KnownItem> known_;
};

namespace trade {
// x rounded half away from zero to `decimals` places, bit for bit as
// rt::round_half_away rounds it.
double round_to(double x, int decimals);
// The same to two places.
using rt::round2;
}  // namespace trade
