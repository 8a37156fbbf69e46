// CBARCODEPRINT: the second edition's bar-code label window, a format
// report whose parameter window picks products by product group, shelf,
// generic name or category ("Printing By", the list button, "P&roduct
// List...") and opens the label printer set-up ("BarCode Set&Up"). On OK
// every batch of every ticked product becomes one label record, its current
// stock the number of labels, and the label device (CBARLABELDEVICE, in
// OBLD) prints them as rows of this report.
//
// The main window's commands that open it: labels/commands.h.
#pragma once

#include <string>

#include "reports/fmtreportqx.h"

class CBARCODEPRINT : public TBWINFMTREPORTQX {
    RT_CLASS(CBARCODEPRINT)
public:
    rt::Value PD1MSTTBL{};      // C_PD1MST, order "PD_CD", open from POSTINIT to DESTROY
    rt::Value BATCHTBL{};       // C_BATCH, order "BH_PB"
    rt::Value GROUPTBL{};       // GROUP, order "GP_CD"
    rt::Array MPDCDARR{};       // the product pick list {text, ticked, product code, group code}
    rt::Array MGPCDARR{};       // the pick list of the selection mode {code, ticked, ...}
    rt::Array MGPNMARR{};       // its display rows {text}
    std::string PRINTBY{};      // the mode taken at OK: "G", "S", "E" or "Z"
    std::string TMPPRINTORD{};  // the mode MGPCDARR was built for

    rt::Value EXPOSE(rt::Args a);
    rt::Value DRAWWINDOW(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value SETDEFAULTVALUES(rt::Args a);
    // (parameter window, control, event): the mode combo box changed.
    rt::Value LISTBOXSELECT(rt::Args a);
    bool VALIDPRINTORD();
    // (parameter window, show = TRUE, tick = the mode's default).
    rt::Value PBCOMPLIST(rt::Args a);
    // (parameter window, show = TRUE, tick = FALSE).
    rt::Value PBPRODLIST(rt::Args a);
    rt::Value PBBARCODESETUP(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value START(rt::Args a);
    bool BARCODELABELS();
    rt::Value BUTTONCLICK(rt::Args a);
    rt::Value DESTROY(rt::Args a);

    // The label records of the ticked products, as BARCODELABELS hands
    // them to the device: {product code, batch number, "", stock date,
    // current quantity} per batch.
    rt::Array label_records();

private:
    rt::Value base(rt::Symbol method, rt::Args a);
    rt::Value control(const char* name);
    std::string mode();
};
