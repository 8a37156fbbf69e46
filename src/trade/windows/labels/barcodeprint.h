// The bar-code label windows of both editions, one body over each edition's
// format report's parameter window: CBARCODEPRINT (second edition, FMTREPORTWINDOWQX) and
// BARCODEPRINT (first edition, FMTREPORTWINDOWKN). The parameter window picks
// products by product group, shelf, generic name or category ("Printing
// By", the list button, "P&roduct List...") and opens the label printer
// set-up ("BarCode Set&Up"). On OK every batch of every ticked product
// becomes one label record, its current stock the number of labels, and the
// label device (CBARLABELDEVICE or BARLABELDEVICE, in OBLD) prints them as
// rows of this report.
//
// The editions differ in their device, their product and batch tables, the
// group list (GETGPARR "COMPANY LIST" rows {code, tick}; GETMGLIST "GROUP
// LIST" rows {code, tick, name}), the order the shelves are read in
// (product code; shelf and name) and the generic captions (the system's
// prompt; "Genric").
//
// The main window's commands that open them: labels/commands.h.
#pragma once

#include <string>
#include <type_traits>

#include "formats/print/windows/fmtwindows.h"

namespace trade_windows {

template <class Base>
class BarcodePrintWindow : public Base {
public:
    rt::Value PD1MSTTBL{};      // the product table, order "PD_CD", open from POSTINIT to DESTROY
    rt::Value BATCHTBL{};       // the batch table, order "BH_PB"
    rt::Value GROUPTBL{};       // GROUP, order "GP_CD"
    rt::Array MPDCDARR{};       // the product pick list {text, ticked, product code, group code}
    rt::Array MGPCDARR{};       // the pick list of the selection mode {code, ticked, ...}
    rt::Array MGPNMARR{};       // its display rows {text}
    std::string PRINTBY{};      // the mode taken at OK: "G", "S", "E" or "Z"
    std::string TMPPRINTORD{};  // the mode MGPCDARR was built for

    rt::Value EXPOSE(rt::Args a);
    rt::Value DRAWWINDOW(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a);
    rt::Value SETDEFAULTVALUES(rt::Args a) override;
    // (parameter window, control, event): the mode combo box changed.
    rt::Value LISTBOXSELECT(rt::Args a);
    bool VALIDPRINTORD();
    // (parameter window, show = TRUE, tick = the mode's default).
    rt::Value PBCOMPLIST(rt::Args a);
    // (parameter window, show = TRUE, tick = FALSE).
    rt::Value PBPRODLIST(rt::Args a);
    rt::Value PBBARCODESETUP(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value START(rt::Args a) override;
    bool BARCODELABELS();
    rt::Value BUTTONCLICK(rt::Args a);
    rt::Value DESTROY(rt::Args a);

    // The label records of the ticked products, as BARCODELABELS hands
    // them to the device: {product code, batch number, "", stock date,
    // current quantity} per batch.
    rt::Array label_records();

protected:
    static constexpr bool kFirstEdition = std::is_same_v<Base, FMTREPORTWINDOWKN>;
    // The fields and methods above on a class of this body.
    template <class T>
    static const rt::Class& define(const char* name);

private:
    rt::Value base(rt::Symbol method, rt::Args a);
    rt::Value control(const rt::Symbol& name);
    std::string mode();
    std::string generic_caption();
};

extern template class BarcodePrintWindow<FMTREPORTWINDOWQX>;
extern template class BarcodePrintWindow<FMTREPORTWINDOWKN>;

}  // namespace trade_windows

class CBARCODEPRINT : public trade_windows::BarcodePrintWindow<FMTREPORTWINDOWQX> {
    RT_CLASS(CBARCODEPRINT)
};

class BARCODEPRINT : public trade_windows::BarcodePrintWindow<FMTREPORTWINDOWKN> {
    RT_CLASS(BARCODEPRINT)
};
