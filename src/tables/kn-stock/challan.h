// The first edition's purchase challans (kept per principal): the headers
// CHLNHDR and the lines CHLNDTL, with the views over their files that the
// challan windows show.
#pragma once

#include <string>

#include "core/pdbfserver.h"
#include "tables/kn-stock/challan.names.h"

class CHLNHDR : public PDBFSERVER {
    RT_CLASS(CHLNHDR)
    RT_METHOD(POSTCHANGE)
public:
    rt::Value POSTCHANGE(rt::Args a);
};

class CHLNDTL : public PDBFSERVER {
    RT_CLASS(CHLNDTL)
    RT_ACCESS(FIELDDESC, LDBOXLOOSEFLAG, LDBOXLOOSECQTY, LDBOXLOOSEFQTY)
    RT_METHOD(POSTCHANGE)
public:
    // The remark prompt of the settings as the caption of LDPART.
    rt::Array FIELDDESC();
    rt::Array fielddesc() override { return FIELDDESC(); }
    std::string LDBOXLOOSEFLAG();
    std::string LDBOXLOOSECQTY();
    std::string LDBOXLOOSEFQTY();
    rt::Value POSTCHANGE(rt::Args a);
};

class CHLNHDRBROWSERDETAIL_CHLNHDR : public CHLNHDR {
    RT_CLASS(CHLNHDRBROWSERDETAIL_CHLNHDR)
    RT_IVAR(SUPTBL, LOCTBL)
    RT_ACCESS(LHSPNAME, LHSTATION, LHLOCATION)
    RT_METHOD(PREINIT)
public:
    rt::Value SUPTBL, LOCTBL;
    rt::Value PREINIT(rt::Args a);
    // The supplier's name and station and the location's name, from the
    // attached masters.
    std::string LHSPNAME();
    std::string LHSTATION();
    std::string LHLOCATION();
};

class CHLNDTLWINDOW_CHLNDTL : public CHLNDTL {
    RT_CLASS(CHLNDTLWINDOW_CHLNDTL)
    RT_IVAR(PRODTBL, BATCHTBL)
    RT_ACCESS(LDPDNAME, LDPDPACKING, EXPDATE, MFGDATE, MRP, PPRICE, SPRICE)
    RT_METHOD(PREINIT)
public:
    rt::Value PRODTBL, BATCHTBL;
    rt::Value PREINIT(rt::Args a);
    // The product's name where the owner keeps the product table, and the
    // packing of the line's product (sought by its code, box size as
    // multiplier).
    rt::Value LDPDNAME();
    std::string LDPDPACKING();
    // Values of the batch the owner keeps the batch table on.
    rt::Value EXPDATE();
    rt::Value MFGDATE();
    rt::Value MRP();
    rt::Value PPRICE();
    rt::Value SPRICE();

private:
    rt::Value batch_field(rt::Symbol field);
};
