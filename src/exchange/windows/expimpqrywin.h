// EXPIMPQRYWIN, "Export Import Window": query definitions written to
// exchange files, one per query, or read back from the files of a folder
// (exchange/csv/queries.h). Created with the owner and the mode (TRUE:
// export; anything else: import). The list button offers the queries (type
// and name) or the folder's ".csv" files, all chosen; the action button
// exports or imports what is chosen and closes the dialog. An import of a
// query code the company has already asks whether to replace that query;
// refused ones are kept as they are and named, as are files that could not
// be read and queries that could not be written.
#pragma once

#include "exchange/windows/expimpqrywin.names.h"
#include "ui/framework/dialogwin.h"

namespace exchange_windows {

class EXPIMPQRYWIN : public ui::TBDIALOGWINDOW {
    RT_CLASS(EXPIMPQRYWIN)
    RT_IVAR(CSVARRAY, CSVRNGARRAY, LEXPORTFLAG)
    RT_METHOD(PBEXPORTFILES, PBEXIT, PBEXPORT, PBIMPORT, PBEXPORTIMPORT, PBEXPORTIMPORTFILES, PBIMPORTFILES)
public:
    rt::Array CSVARRAY, CSVRNGARRAY;
    bool LEXPORTFLAG = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    bool PBEXPORTFILES();
    bool PBEXIT();
    bool PBEXPORT();
    bool PBIMPORT();
    bool PBEXPORTIMPORT();
    bool PBEXPORTIMPORTFILES();
    bool PBIMPORTFILES();
};

}  // namespace exchange_windows
