// VRQMRPPTREXPORTSEP: the MRP/PTR export window. It turns the purchases of
// a range of months into the month's VRQ price file: with package "U" the
// first edition's purchase invoices and stock lines into a VRQPRICE table
// (the "M" file), with any other package the second edition's purchase
// headers (C_PIHDR.DBF) and stock lines into a VRQRMRP table (the "R"
// file), one row per purchase line, in the company's data folder.
#pragma once

#include <memory>
#include <string>

#include "transfer/mrpptrfiles.h"
#include "transfer/windows/mrpptr.names.h"
#include "ui/dialogs/paramwin.h"

namespace transfer {

class OutputTable;

class VRQMRPPTREXPORTSEP : public ui::PARAMETERDATAWINDOW {
    RT_CLASS(VRQMRPPTREXPORTSEP)
    RT_IVAR(MSTKCODE, DATEFROM, DATEUPTO, LPACKAGE)
    RT_METHOD(INIT, SHOW, PUSHOKBUTTON, CREATEFILES, CREATEFILESBRASK, EXPORTPURCHASE, EXPORTPURCHASEBRASK)
public:
    std::string MSTKCODE;
    rt::Value DATEFROM;
    rt::Value DATEUPTO;
    std::string LPACKAGE = "U";

    rt::Value INIT(rt::Args a) override;
    // SHOW(stockist code, package).
    rt::Value SHOW(rt::Args a) override;
    rt::Value PUSHOKBUTTON(rt::Args a) override;
    bool CREATEFILES(const rt::Value& file);
    bool CREATEFILESBRASK(const rt::Value& file);
    // The exports of the two editions (transfer/mrpptrfiles.h).
    rt::Value EXPORTPURCHASE();
    rt::Value EXPORTPURCHASEBRASK();

    // The file name: letter and the VRQ name of the month of DATEUPTO
    // (vrqnames.h).
    std::string file_name(char letter) const;

    // The table CREATEFILES made, until the export takes it.
    std::shared_ptr<OutputTable> output_;

protected:
    // OK's entries from the two date rows: the error box "Empty Date" and
    // FALSE when either is empty; otherwise DATEFROM becomes the first of
    // its month, DATEUPTO the date as chosen, and `entered` (when given)
    // the two dates as entered.
    bool take_period(rt::Symbol from_row, rt::Symbol upto_row, rt::Value (*entered)[2] = nullptr);

private:
    // The export of the window's entries into the table CREATEFILES makes.
    MrpPtrExport run();
};

// VRQMRPPTREXPORT: the same first-edition export in the full products'
// menus: typed dates, the default period the 26th of last month to the
// 25th of this one, nothing kept between runs.
class VRQMRPPTREXPORT : public VRQMRPPTREXPORTSEP {
    RT_CLASS(VRQMRPPTREXPORT)
    RT_METHOD(SHOW, PUSHOKBUTTON)
public:
    // SHOW(stockist code).
    rt::Value SHOW(rt::Args a) override;
    rt::Value PUSHOKBUTTON(rt::Args a) override;
};

}  // namespace transfer
