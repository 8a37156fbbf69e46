// The units of measure: the list UNITBROWSER "Unit Master" (also the pick
// list of the unit lookup edits) and its one-row entry form UNITWINDOW. A
// new unit takes the code after the highest when it is saved, held in the
// number table (series "UNCD") while it is written, so that two stations
// saving new units at once do not give both the same code.
#pragma once

#include <string>

#include "trade/windows/productmasters/unitmaster.names.h"
#include "ui/framework/form.h"
#include "ui/grid/arrays.h"
#include "ui/window/table.h"

class UNITBROWSER : public ui::TBTABLE {
    RT_CLASS(UNITBROWSER)
    RT_METHOD(POSTINIT)
public:
    rt::Value POSTINIT(rt::Args a) override;
    // Its form opens over the list's top and grid, unless the list serves a
    // lookup edit of another window.
    bool TBWINDOWATTOP() override;
    bool TBWINDOWATTOPONGRID() override { return TBWINDOWATTOP(); }
};

// The pick list of the unit lookup edit that lists each unit name once:
// rows over an array (UNITDTLSERVER) that the opening edit fills.
class UNITARRAYBROWSER : public ui::FILTERARRAYBROWSER {
    RT_CLASS(UNITARRAYBROWSER)
    RT_METHOD(POSTINIT)
    RT_ACCESS(BROWSERCOLS)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Array BROWSERCOLS();
};

// The rows of UNITARRAYBROWSER: FILTERARRAYSERVER over a unit table, with a
// second unit table (UNITTBL, in UN_CD) closed with it.
class UNITDTLSERVER : public ui::FILTERARRAYSERVER {
    RT_CLASS(UNITDTLSERVER)
    RT_IVAR(UNITTBL)
    RT_METHOD(INIT, CLOSE)
public:
    rt::Value UNITTBL;
    rt::Value INIT(rt::Args a) override;
    rt::Value CLOSE();
};

class UNITWINDOW : public ui::TBFORM {
    RT_CLASS(UNITWINDOW)
    RT_METHOD(TBDEL, TBVALID_MCONVFACTOR, TBVALID_MUNIT2)
    RT_ACCESS(GLOBALUNCD)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDEL(rt::Args a) override;
    bool TBVALID_MCONVFACTOR(rt::Args a);
    bool TBVALID_MUNIT2(rt::Args a);
    std::string GLOBALUNCD() { return "UNCD"; }

private:
    rt::Value ctl(const rt::Symbol& member);
    rt::Value get(const rt::Symbol& member);
    void put(const rt::Symbol& member, const rt::Value& v);
    std::string text(const rt::Symbol& member);
    double factor();
    std::string held_;
};
