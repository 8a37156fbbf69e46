// UPDORDER, "Upload Order ": the pending items of the order book (series
// "F") placed with suppliers through the online ordering service. On
// opening it asks whether to reload items already ordered but not yet
// invoiced, lists the items, asks the service program for its download
// ("BRASKORDERDOWNLOAD") and waits for it to finish (at most a minute, in
// a progress window the user may quit; when it does not finish the window
// says so and shows what the service's tables hold). For the current item
// it shows the UPCs the service knows for its product and the suppliers'
// offers for a UPC with their landing cost; a double click on an offer
// takes it for the item, and the "Last Purchase From :" panel shows the
// last purchase of the product from that supplier. "Upload Order" writes
// the selected items that carry a UPC and a supplier into Orders.CSV and
// hands the file to the service program.
#pragma once

#include "exchange/windows/updorder.names.h"
#include "ui/framework/datawin.h"

namespace exchange_windows {

class UPDORDER : public ui::TBDATAWINDOW {
    RT_CLASS(UPDORDER)
    RT_METHOD(INIT, POSTINIT, SHOW, DESTROY, PBEXIT, GETORDERBROWSERCOL, GETUPCBROWSERCOL, GETPRICEBROWSERCOL)
    RT_METHOD(FILLORDER, PBSELECT, PBSELECTALL, PBDESELECTALL, PBINVERTALL, PBSUPPLIERLIST, CELLEDIT,
              CELLDOUBLECLICK, CELLSELECT)
    RT_METHOD(FILLUPCINFORMATION, FILLPRICELISTFROMNET, FILLPRICELIST, FILLDATAINTABLE, PBUPLOADORDER, EDISPDETAILS)
    RT_IVAR(OORDERARRSERVER, OUPCARRSERVER, OPRICEARRSERVER, AOMBRELARRAY, OFDDTL, PD1MSTTBL, PIHDRTBL, PKHDRTBL)
    RT_IVAR(STOCKTBL, SUPMSTTBL, DISCMSTTBL, TAXMSTTBL, BATCHTBL, LRELOAD)
public:
    rt::Value OORDERARRSERVER, OUPCARRSERVER, OPRICEARRSERVER;
    rt::Value AOMBRELARRAY;  // the order rows; the order server works on this array
    rt::Value OFDDTL, PD1MSTTBL, PIHDRTBL, PKHDRTBL, STOCKTBL, SUPMSTTBL, DISCMSTTBL, TAXMSTTBL, BATCHTBL;
    bool LRELOAD = false;

    rt::Value INIT(rt::Args a);
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value PBEXIT();
    rt::Value GETORDERBROWSERCOL();
    rt::Value GETUPCBROWSERCOL();
    rt::Value GETPRICEBROWSERCOL();
    rt::Value FILLORDER();
    rt::Value PBSELECT();
    rt::Value PBSELECTALL();
    rt::Value PBDESELECTALL();
    rt::Value PBINVERTALL();
    rt::Value PBSUPPLIERLIST();
    rt::Value CELLEDIT(rt::Args a);
    rt::Value CELLDOUBLECLICK(rt::Args a);
    rt::Value CELLSELECT(rt::Args a);
    rt::Value FILLUPCINFORMATION();
    // (optional UPC): the offers for the UPC of the UPC list's current row.
    rt::Value FILLPRICELISTFROMNET(rt::Args a);
    rt::Value FILLPRICELIST();
    // (order rows): the service's offers for their UPCs stored in EORDER.
    rt::Value FILLDATAINTABLE(rt::Args a);
    rt::Value PBUPLOADORDER();
    rt::Value EDISPDETAILS();

    // What the last wait for the service program's download said ("" when
    // it finished or nothing was asked).
    std::string download_note;
    // The longest wait for the download (tests shorten it).
    static long& download_wait_ms();

private:
    void set_all(int how);  // 1 select, 0 deselect, -1 invert
    void empty_lists();
    void show_panel(const rt::Array* entry);
};

}  // namespace exchange_windows
