// COMPANY: the company table COMPANY.DBF of the program folder, one row per
// firm and financial year with the data folder of that year. A server made
// without a folder of its own opens the program folder's table whatever the
// default folder is. While the application object's FILTERCOMPANY is on,
// companies whose trimmed name begins with "###" are hidden from the server.
#pragma once

#include "admin/company.names.h"
#include "core/dbfserver.h"

class COMPANY : public DBFSERVER {
    RT_CLASS(COMPANY)
    RT_METHOD(INIT, SETFILTER)
public:
    // INIT with the nine arguments of DBFSERVER:INIT; the file is always
    // COMPANY.DBF with the compound-index driver.
    rt::Value INIT(rt::Args a);
    // SETFILTER(filter, text): a lone filter text set while the hidden-company
    // filter is on keeps the hidden companies out.
    rt::Value SETFILTER(const rt::Value& filter, const rt::Value& text);
};

#include <string>

namespace admin {

// The program folder (the application object's), else the default folder
// (also when the application object keeps no program folder).
std::string program_folder();

// Which edition's data a company's data folder holds: "KN" (the first
// edition) or "QX" (the second), "" when it cannot be told (a new folder,
// or rows of both). The documents tell first: rows in the first edition's
// stock ledger and sale and purchase headers (STOCK, CMHDR, SIHDR, SI2HDR,
// PIHDR) and none in the second's (C_STOCK, C_INVHDR, C_PIHDR), or the
// other way round. A folder without documents is told by the editions
// whose versions opened it (the package column of its version table
// VERINFO) when they are one, else by its constants file when it has the
// one edition's only (WUCONST.DBF or the older KNCONST.DBF, WQXCONST.DBF). Opening a company reads and writes its
// tables by the package chosen at start, so a company is opened only under
// the package whose data it holds.
std::string data_edition(const std::string& folder);
// The package's name as the package dialog shows it ("KESTRUNE", "BRASK").
std::string edition_name(const std::string& edition);

// The hidden-company condition of the company table.
inline constexpr const char* kHiddenCompanyFilter = "'###'<>Left(AllTrim(CONAME),3)";

}  // namespace admin
