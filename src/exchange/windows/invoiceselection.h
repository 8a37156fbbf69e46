// INVOICESELECTIONWINDOW, "Exported Invoice List": documents another
// installation exported (the first edition's DOCEXPO.DBF, or with LLPFLAG
// the retail product's LPEXPO.DBF) brought into a second-edition list. The
// user names the table and the series, date and party the documents are to
// get; "Show Details" reads it (exchange/docimport/exported.h) and lists
// one row per document; the user ticks the documents and "&Ok" hands the
// header and line rows, with their ticks, to the list that opened the
// window (OINVHDRBROWSER), enables it and sends it CHANGEPDCODE. Every way
// of closing the window enables the list again. In the default mode an
// XML data set can first be made into a table (exchange/docimport/xmlinput.h).
//
// Created (owner, id, server, import kind: "O" proforma, "R" sales return,
// "P" purchase). The party is a patient for "O" and "R" (found by name, the
// code edit disabled), a supplier for "P"; a lookup whose list is not part
// of the program works as a plain edit.
#pragma once

#include <string>

#include "exchange/windows/invoiceselection.names.h"
#include "ui/framework/datawin.h"

namespace exchange_windows {

class INVOICESELECTIONWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(INVOICESELECTIONWINDOW)
    RT_IVAR(OINVHDRBROWSER, AFIELDSMAPED, AHEADDATA, AHEADFIELD, ADTLDATA, ADTLFIELD, ODATASERVER, ODTLDATASERVER)
    RT_IVAR(OLPSERVER, CIMPORTFLAG, LLPFLAG, MINPUTPATH, MINPUTFILE, MOUTPUTFILE, OINPUTSPEC)
    RT_METHOD(PBSHOWDETAILS, PBSHOWDETAILSKN, PBSHOWDETAILSLP, PBSELECT, PBSELECTALL, PBINVERTALL, PBDESELECTALL)
    RT_METHOD(PBOK, PBEXIT, CELLDOUBLECLICK, MAPFIELDSKN, MAPFIELDSLP)
    RT_METHOD(TBSLEVALID_SUPCODE, TBSLEVALID_SUPNAME, PBINPUT, GETFILENAME, XMLTODBF, CREATEHEADER)
public:
    rt::Value OINVHDRBROWSER;
    rt::Array AFIELDSMAPED, AHEADDATA, AHEADFIELD, ADTLDATA, ADTLFIELD;
    rt::Value ODATASERVER, ODTLDATASERVER, OLPSERVER;
    std::string CIMPORTFLAG;
    bool LLPFLAG = false;
    std::string MINPUTPATH, MINPUTFILE, MOUTPUTFILE;
    rt::Value OINPUTSPEC;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value QUERYCLOSE(gui::EVENT* e) override;
    // After the base handling, the edit the focus left is checked by the
    // framework's chain: a party lookup edit then runs its TBSLEVALID_ hook.
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    bool PBSHOWDETAILS();
    bool PBSHOWDETAILSKN();
    bool PBSHOWDETAILSLP();
    bool PBSELECT();
    bool PBSELECTALL();
    bool PBINVERTALL();
    bool PBDESELECTALL();
    bool PBOK();
    bool PBEXIT();
    rt::Value CELLDOUBLECLICK(rt::Args a);
    bool MAPFIELDSKN();
    bool MAPFIELDSLP();
    rt::Value TBSLEVALID_SUPCODE(rt::Args a);
    rt::Value TBSLEVALID_SUPNAME(rt::Args a);
    // The XML input of the default mode: "..." chooses the file
    // (GETFILENAME(1) starts the dialog on "*.xml"), "Convertxmltodbf"
    // makes it a table through the XML converter and says what was read,
    // or what stopped the read and where.
    rt::Value PBINPUT(rt::Args a);
    rt::Value GETFILENAME(rt::Args a);
    bool XMLTODBF();
    // The company folder's LPEXPO.DBF rewritten so that every adjustment
    // document carries header rows (exchange/docimport/adjheaders.h); what
    // kept it from being rewritten is said, and the answer is FALSE.
    bool CREATEHEADER();

private:
    bool show_details();
    void set_all(int how);  // 1 tick, 0 clear, -1 invert
    void refresh_grid(bool keep_row);
};

}  // namespace exchange_windows
