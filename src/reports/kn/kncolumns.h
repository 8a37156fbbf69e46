// The first edition's pack, quantity and rate columns. With the report's
// REPORTINBOX a quantity prints as whole boxes and loose units ("2-5" for
// 25 with 10 to a box) and a rate per box; the box size is the one of the
// pack column the quantity or rate column is tied to (by default the last
// pack column the report added), so a report sets the pack column's value
// of a line before its quantity and rate values.
//
// Values: the pack column takes {pack text, strip size, box size, case lot}
// or a plain pack text; the quantity column a number of units; the rate
// column {rate, units the rate is for} or a plain rate.
#pragma once

#include <cstdint>
#include <string>

#include "reports/kn/kncolumns.names.h"
#include "reports/reportcol.h"

class TBREPORTPACKCOL : public TBREPORTCOL {
    RT_CLASS(TBREPORTPACKCOL)
    RT_IVAR(CASELOT, BOXSIZE, STRIPSIZE, REPORTINBOX)
    RT_METHOD(TRANSFORM)
    RT_ACCESS(VALUE)
public:
    int32_t CASELOT{};
    int32_t BOXSIZE{};
    int32_t STRIPSIZE{};
    bool REPORTINBOX{};

    // The strip size (with SALESINBOX) and the box size in front of the pack.
    rt::Value TRANSFORM(const rt::Value& pack) override;
    rt::Value SET_VALUE(const rt::Value& v);
    // The formatted pack, prefixes included.
    rt::Value VALUE() const override { return rt::Value(TEXTVALUE()); }
};

class TBREPORTQTYCOL : public TBREPORTCOL {
    RT_CLASS(TBREPORTQTYCOL)
    RT_IVAR(ZEROASDESH, REPORTINBOX, PACKINGCOL, BOXQTYPICT, LOOSEQTYPICT)
    RT_METHOD(TRANSFORM)
public:
    bool ZEROASDESH{};
    bool REPORTINBOX{};
    rt::Value PACKINGCOL;
    std::string BOXQTYPICT;
    std::string LOOSEQTYPICT;

    // Boxes and loose units, "--" for a zero when asked, else the plain
    // number with the decimals it has.
    rt::Value TRANSFORM(const rt::Value& quantity) override;
};

class TBREPORTRATECOL : public TBREPORTCOL {
    RT_CLASS(TBREPORTRATECOL)
    RT_IVAR(BOXSIZE, REPORTINBOX, PACKINGCOL)
    RT_METHOD(TRANSFORM)
public:
    int32_t BOXSIZE{};
    bool REPORTINBOX{};
    rt::Value PACKINGCOL;

    // The rate per box (in boxes), per unit of the rate's own count.
    rt::Value TRANSFORM(const rt::Value& rate) override;
    rt::Value SET_VALUE(const rt::Value& v);
};
