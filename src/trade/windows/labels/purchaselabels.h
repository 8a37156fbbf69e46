// The purchase bar-code label windows of both editions, one body over each
// edition's format report window: CPHEPRINT (second edition, FMTREPORTWINDOWQX) and
// PHEPRINT (first edition, FMTREPORTWINDOWKN). A format report with a small
// parameter window that prints the labels of one purchased item (product,
// batch and a typed number of labels) or, when the caller hands over the
// stock lines of a purchase and "All Products" is ticked, of every line
// with its charged quantity, each label carrying the supplier and the
// purchase date. It prints through its label device (CBARLABELDEVICE or
// BARLABELDEVICE, kept in OBLD).
//
// The editions differ in their device, their product and batch tables
// (C_PD1MST and C_BATCH over the shared files; PRODUCT and BATCH), the
// stock-line fields read (PDCD, BHNO, TOTQTY1; STPDCODE, STBHNO, STQTYIN)
// and the printer port, which only the second edition remembers per user.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "formats/print/windows/fmtwindows.h"

namespace trade_windows {

template <class Base>
class PurchaseLabelWindow : public Base {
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
    std::string MPORT{};  // second edition only

    // (product code, batch number, labels, supplier code, purchase date, -,
    // -, stock-line table or NIL): opens the window.
    rt::Value EXPOSE(rt::Args a);
    rt::Value DRAWWINDOW(rt::Args a) override;
    rt::Value SETDEFAULTVALUES(rt::Args a) override;
    rt::Value BUTTONCLICK(rt::Args a);
    rt::Value PBBARCODESETUP(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value START(rt::Args a) override;
    bool BARCODELABELS();
    rt::Value DESTROY(rt::Args a);

    // The label records of the run: {code, batch, supplier, date, count}.
    rt::Array label_records();

protected:
    static constexpr bool kFirstEdition = std::is_same_v<Base, FMTREPORTWINDOWKN>;
    template <class T>
    static const rt::Class& define(const char* name);

private:
    rt::Value base(rt::Symbol method, rt::Args a);
};

extern template class PurchaseLabelWindow<FMTREPORTWINDOWQX>;
extern template class PurchaseLabelWindow<FMTREPORTWINDOWKN>;

}  // namespace trade_windows

class CPHEPRINT : public trade_windows::PurchaseLabelWindow<FMTREPORTWINDOWQX> {
    RT_CLASS(CPHEPRINT)
};

class PHEPRINT : public trade_windows::PurchaseLabelWindow<FMTREPORTWINDOWKN> {
    RT_CLASS(PHEPRINT)
};
