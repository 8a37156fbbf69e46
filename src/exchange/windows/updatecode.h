// UPDATECODE "Update Codes": the branch accounts and tax codes a head-office
// consolidation found without a head-office code, in two grids where the
// head-office account number, schedule number or tax code can be typed.
// OK writes the mapping into ACCMAST and TAXMAST (rows left empty get a new
// account number or a tax code derived from the branch's tax type) and
// rewrites ACSUM and TXSUM; closing the window in any other way writes
// nothing.
#pragma once

#include <string>
#include <vector>

#include "exchange/windows/updatecode.names.h"
#include "ui/framework/datawin.h"
#include "ui/grid/arrays.h"

// The two lists' rows, an array server of its own structure each: the
// branch accounts and the branch tax codes.
class UPDATECODEACLIST : public ui::MRWLBARRAYSERVER {
    RT_CLASS(UPDATECODEACLIST)
};
class UPDATECODETXLIST : public ui::MRWLBARRAYSERVER {
    RT_CLASS(UPDATECODETXLIST)
};

class UPDATECODE : public ui::TBDATAWINDOW {
    RT_CLASS(UPDATECODE)
    RT_IVAR(AACARRAY, ATXARRAY, OACARRSERVER, OTXARRSERVER, LACFLAG, LTXFLAG)
    RT_METHOD(INIT, POSTINIT, SHOW, PBOK, PBEXIT, UPDATEACCOUNT, UPDATETAX)
public:
    // The lists handed in: {number, name, branch code, schedule, new number,
    // new schedule} and {tax code, branch code, new tax code, data folder}.
    rt::Value AACARRAY{rt::Array()};
    rt::Value ATXARRAY{rt::Array()};
    // The two lists as tables, by account name and by tax code.
    rt::Value OACARRSERVER;
    rt::Value OTXARRSERVER;
    // Whether OK maps the accounts, the tax codes.
    bool LACFLAG = false;
    bool LTXFLAG = false;

    // INIT(owner, id, server, {account list, tax list, account flag, tax
    // flag})
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    bool PBOK();
    bool PBEXIT();
    bool UPDATEACCOUNT();
    bool UPDATETAX();

    // What OK could not do: map rows that ACSUM or TXSUM could not take, and
    // branch tax codes left without a head-office code.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

namespace exchange_windows {

// The first head-office account number at or above the candidate that no
// ACCMAST row uses, as seven digits with leading zeros.
std::string GENNEWACISNO(const rt::Value& candidate);

}  // namespace exchange_windows
