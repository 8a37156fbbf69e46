// Array servers of the second edition's inquiry grids, each with a fixed
// column list and one read and one write property per column (the current
// row; a write neither appends nor commits).
//
// CSTARRAYSERVER: the transaction lines of the transaction query's grid.
// UPDATEDATA(append, transaction type, series, entry series, entry number,
// date, product name, batch, packs, loose, scheme base, scheme free, net
// rate, amount, discount, net discount) appends a row when asked, fills
// every column but DueDate and commits.
// SUPQRYSERVER: products of one party with a selection mark, the quantity
// text and amount of the transactions and of the returns.
// CDATEDETAILSERVER, CMONTHDETAILSERVER: amounts by day and by month.
#pragma once

#include "platform/gui/arrayserver.h"
#include "trade/inquiryqx/servers.names.h"

namespace trade {

class CSTARRAYSERVER : public gui::BARRAYSERVER {
    RT_CLASS(CSTARRAYSERVER)
    RT_METHOD(INIT, UPDATEDATA)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value UPDATEDATA(rt::Args a);
};

class SUPQRYSERVER : public gui::BARRAYSERVER {
    RT_CLASS(SUPQRYSERVER)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class CDATEDETAILSERVER : public gui::BARRAYSERVER {
    RT_CLASS(CDATEDETAILSERVER)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class CMONTHDETAILSERVER : public gui::BARRAYSERVER {
    RT_CLASS(CMONTHDETAILSERVER)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

}  // namespace trade
