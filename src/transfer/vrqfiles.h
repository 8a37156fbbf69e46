// The dBase files a stockist sends to the market-research firm VRQ: sales
// transactions (VRQSST), products sold (VRQSPD), customers (VRQSCU),
// purchase transactions (VRQPST), purchased products (VRQPPD) and the two
// price lists (VRQPRICE, VRQRMRP). None is kept per principal; every writer
// names its file by type letter and month (vrqexport.h), and each file has
// its compound index beside it under its own name.
//
// The sales and purchase files end with a closing row: the stockist field
// holds "9999" and the code field the number of rows, itself included.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "transfer/vrqfiles.names.h"

class VRQSST : public DBFSERVER {
    RT_CLASS(VRQSST)
};

class VRQSPD : public DBFSERVER {
    RT_CLASS(VRQSPD)
};

class VRQSCU : public DBFSERVER {
    RT_CLASS(VRQSCU)
};

class VRQPST : public DBFSERVER {
    RT_CLASS(VRQPST)
};

class VRQPPD : public DBFSERVER {
    RT_CLASS(VRQPPD)
    RT_ACCESS(PRODDESC)
public:
    // The description as the firm reads it: five characters of the code,
    // "-", twenty of the stored description, " ", and its nine characters
    // from position 32 on.
    std::string PRODDESC();
};

class VRQPRICE : public DBFSERVER {
    RT_CLASS(VRQPRICE)
};

class VRQRMRP : public DBFSERVER {
    RT_CLASS(VRQRMRP)
};

namespace vrq {

// The closing row's count as the sales files write it: the number right-
// aligned in ten characters.
std::string sales_count_text(long n);
// The same as the purchase files write it: right-aligned in twelve.
std::string purchase_count_text(long n);

// The words for `rows` rows whose discounts did not fit.
std::string unfit_discounts_text(long rows);
// The closing box of a sales run in which the discounts of `rows` rows did
// not fit (none when `rows` is 0): the run completed, but not whole.
void report_unfit_discounts(const char* title, long rows);

}  // namespace vrq
