// OBRIXLARKSPINDLE: the OBRIX files from the retail database, in the sales
// kind (the stored procedure's one row per product into the sales file) or
// the rural kind.
#pragma once

#include "transfer/windows/obrixretail.names.h"
#include "transfer/windows/retail.h"

namespace transfer {

class OBRIXLARKSPINDLE : public RetailWindow {
    RT_CLASS(OBRIXLARKSPINDLE)
    RT_IVAR(STKCODE, LRURAL)
    RT_METHOD(INIT, POSTINIT, PBEXPORT, EXPORTSALES, EXPORTSALESRURAL)
public:
    std::string STKCODE;
    bool LRURAL = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value PBEXPORT();
    bool EXPORTSALES();
    // The rural files from the retail database.
    bool EXPORTSALESRURAL();
    // A run of the window's period, folder and stockist code.
    RetailObrixExport run();
};

}  // namespace transfer
