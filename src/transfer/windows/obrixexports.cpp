// The OBRIX export window's runs: each hands the window's entries to the
// export of its kind (obrixkn.h, rural.h).
#include "transfer/obrixkn.h"
#include "transfer/rural.h"
#include "transfer/windows/obrix.h"

namespace transfer {

bool OBRIXEXPORTTXTSALESSEP::EXPORTSALES() {
    const ObrixRequest r{DATEFROM.is_date() ? DATEFROM.date_value() : 0, DATEUPTO.is_date() ? DATEUPTO.date_value() : 0,
                         MGLIST, STKCODE};
    return export_obrix_sales_kn(r, PATH);
}

bool OBRIXEXPORTTXTSALESSEP::EXPORTSALESOMBREL() {
    const ObrixRequest r{DATEFROM.is_date() ? DATEFROM.date_value() : 0, DATEUPTO.is_date() ? DATEUPTO.date_value() : 0,
                         MGLIST, STKCODE};
    return export_obrix_sales_kn_ombrel(r, PATH);
}

bool OBRIXEXPORTTXTSALESSEP::EXPORTSALESBRASK() {
    const ObrixRequest r{DATEFROM.date_value(), DATEUPTO.date_value(), MGLIST, STKCODE};
    return export_obrix_sales_brask(r, PATH);
}

bool OBRIXEXPORTTXTSALESSEP::EXPORTSALESBRASKOMBREL() {
    const ObrixRequest r{DATEFROM.date_value(), DATEUPTO.date_value(), MGLIST, STKCODE};
    return export_obrix_sales_brask_ombrel(r, PATH);
}

bool OBRIXEXPORTTXTSALESSEP::EXPORTRURALSALES() {
    return RuralExport{DATEFROM, DATEUPTO, PATH, STKCODE}.export_kn();
}

bool OBRIXEXPORTTXTSALESSEP::EXPORTRURALSALESBRASK() {
    return RuralExport{DATEFROM, DATEUPTO, PATH, STKCODE}.export_brask();
}

}  // namespace transfer
