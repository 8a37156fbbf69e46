// The batch table BATCH (one row per batch of a product, kept per
// principal) and EXBATCH, the same layout for the stock set aside as
// expired or broken, with its own index file.
#pragma once

#include <string>

#include "core/dbfserver.h"

class BATCH : public PDBFSERVER {
    RT_CLASS(BATCH)
public:
    // "current   - current2  " and the same for the opening quantities.
    std::string CURQTY();
    std::string OPQTY();
    // Expiry and manufacturing dates as MM/YY, MM/YYYY and DD/MM/YY.
    std::string EXPDT();
    std::string MFGDT();
    std::string BHCEXPIRY();
    std::string BHCEXPIRYDD();
    std::string BHCMFG();
    std::string BHCMFGDD();
    // MRP and purchase price of one unit (rates are kept per box).
    double BHLOOSEMRP();
    double BHLOOSEPPRICE();
    // The opening quantity less the whole part of the opening free quantity.
    double BHLOOSEOCQTY();
    std::string BHBOXLOOSEFLAG();
    std::string BHBOXLOOSECTQTY();
    std::string BHBOXLOOSECFQTY();
    std::string BHBOXLOOSEOTQTY();
    std::string BHBOXLOOSEOFQTY();
    std::string BHBOXLOOSEOCQTY();

    rt::Value POSTCHANGE(rt::Args a);

protected:
    // The tax types (and, for the batch table itself, the group code and the
    // scheme text) that an older layout lacked.
    void fill_after_upgrade(const rt::Value& old_structure, bool whole);
};

class EXBATCH : public BATCH {
    RT_CLASS(EXBATCH)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

// The key text of the tags on product and batch number: "BHPDCODE+" and the
// batch number padded to BHNOWIDTH.
std::string batch_pb_key(DBFSERVER&);
// The key of the batches of a product in the order stock is used: by expiry
// date (STOCKBASIS 1) or by stock date.
std::string batch_px_key(DBFSERVER&);
