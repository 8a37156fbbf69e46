// STOCKEXTENDEDFILTER: a copy of chosen second-edition stock lines (a
// FILTERARRAYSERVER over a C_STOCK table) with computed columns for a
// grid: the charged quantity and its value, the value at the net rate, the
// whole quantities, the expiry month, the product's name and loose rate
// (from PD1MSTTBL, order PD_CD) and the batch's lot, MRP, sale rate and
// TPR (from BATCHTBL, order BH_PB). The creator sets both lookup tables
// before a column is read and closes them itself.
#pragma once

#include "trade/windows/inquiryqx/stockextended.names.h"
#include "ui/grid/arrays.h"

class STOCKEXTENDEDFILTER : public ui::FILTERARRAYSERVER {
    RT_CLASS(STOCKEXTENDEDFILTER)
    RT_IVAR(PD1MSTTBL, BATCHTBL)
    RT_ACCESS(CHARGEQTY, AMOUNT, STAMOUNT, INTQTY1, INTQTY2, EXPDT, PDNAME, RATELOOSE, LOTNO, MRP, SALRT, TPR)
public:
    rt::Value PD1MSTTBL, BATCHTBL;

    // (TOTQTY1 + TOTQTY2 / CONVFACTOR) times base / (base + free) when the
    // scheme's base quantity is above 0: a line with free goods but no base
    // counts as charged in full.
    double CHARGEQTY();
    double AMOUNT();
    double STAMOUNT();
    int64_t INTQTY1();
    int64_t INTQTY2();
    std::string EXPDT();
    rt::Value PDNAME();
    double RATELOOSE();
    rt::Value LOTNO();
    rt::Value MRP();
    rt::Value SALRT();
    rt::Value TPR();

private:
    rt::Value column(const rt::Symbol& name);
    double packs();
    rt::Value batch_field(rt::Symbol field);
};
