// CPHEPRINT, the purchase bar-code label window of the second edition: a
// format report with a small parameter window that prints the labels of one
// purchased item (product, batch and a typed number of labels) or, when the
// caller hands over the stock lines of a purchase and "All Products" is
// ticked, of every line with its charged quantity, each label carrying the
// supplier and the purchase date. It prints through its label device
// (CBARLABELDEVICE, kept in OBLD) and remembers the printer port per user.
#pragma once

#include <cstdint>
#include <string>

#include "reports/fmtreportqx.h"

class CPHEPRINT : public TBWINFMTREPORTQX {
    RT_CLASS(CPHEPRINT)
public:
    int32_t MQTY{0};
    std::string MPDCD{};
    std::string MBHNO{};
    std::string MSUPCD{};
    rt::Value MPHDATE{};
    rt::Value PD1MSTTBL{};
    rt::Value BATCHTBL{};
    rt::Value STOCKTBL{};
    bool ALLPD{false};
    std::string MPORT{};

    // (product code, batch number, labels, supplier code, purchase date, -,
    // -, stock-line table or NIL): opens the window.
    rt::Value EXPOSE(rt::Args a);
    rt::Value DRAWWINDOW(rt::Args a);
    rt::Value SETDEFAULTVALUES(rt::Args a);
    rt::Value BUTTONCLICK(rt::Args a);
    rt::Value PBBARCODESETUP(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value START(rt::Args a);
    bool BARCODELABELS();
    rt::Value DESTROY(rt::Args a);

    // The label records of the run: {code, batch, supplier, date, count}.
    rt::Array label_records();

private:
    rt::Value base(rt::Symbol method, rt::Args a);
};
