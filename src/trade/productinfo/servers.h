// The array servers behind the product information dialogs' grids.
//
// PDSUPARRSERVER: the suppliers who deal in a product's group (SUPCD,
// SUNAME, STATION, PHONE, MOBILENO). SCHEMEARRSERVER: a product's schemes
// (IDATE, FDATE, BASEQTY, FREEQTY). Both start without rows; the dialogs
// build the rows and load them with USE. Each column has a setter that
// writes the current row (SUPNAME writes SUNAME).
#pragma once

#include "platform/gui/arrayserver.h"
#include "trade/productinfo/servers.names.h"

namespace trade {

class PDSUPARRSERVER : public gui::BARRAYSERVER {
    RT_CLASS(PDSUPARRSERVER)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class SCHEMEARRSERVER : public gui::BARRAYSERVER {
    RT_CLASS(SCHEMEARRSERVER)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

}  // namespace trade
