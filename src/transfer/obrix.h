// OBRIXEXPORTTXTSALESSEP: the OBRIX export window of the data-transfer
// edition, in its sales kind (period, product groups, "Send Through
// Ombrel", folder) or its rural kind (period and folder). OK checks the
// entries and runs the export routine of the kind and package; the
// routines are methods of the window that read its fields.
#pragma once

#include <string>

#include "ui/dialogs/paramwin.h"

namespace transfer {

class OBRIXEXPORTTXTSALESSEP : public ui::PARAMETERDATAWINDOW {
    RT_CLASS(OBRIXEXPORTTXTSALESSEP)
public:
    rt::Value DATEFROM;
    rt::Value DATEUPTO;
    rt::Value MGARRAY;
    rt::Value MGRNGARRAY;
    std::string MGLIST;
    std::string PATH;
    std::string STKCODE;
    bool LRURAL = false;
    std::string MPACKAGE;
    bool LSENDOMBREL = false;

    rt::Value INIT(rt::Args a) override;
    // SHOW(rural, package).
    rt::Value SHOW(rt::Args a) override;
    // PBGROUPLIST([show = TRUE, select all = FALSE]).
    rt::Value PBGROUPLIST(rt::Args a);
    rt::Value PUSHOKBUTTON(rt::Args a) override;
    // The sales file of first-edition data, scrambled and zipped.
    bool EXPORTSALES();
    // The same records as a plain CSV file handed to the online service.
    bool EXPORTSALESOMBREL();
    // The rural export of second-edition data.
    bool EXPORTRURALSALESBRASK();
    // Its records as a plain CSV file handed to the online service.
    bool EXPORTSALESBRASKOMBREL();
    // The sales export of second-edition data.
    bool EXPORTSALESBRASK();
};

void register_obrix_classes();

}  // namespace transfer
