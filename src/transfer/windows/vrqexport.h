// The VRQ export window VRQEXPORTFILESSEP: in the sales mode it asks for a
// month, four options and the product groups and runs the sales extraction
// of the company's edition; in the purchase mode it asks for a date range
// and runs the purchase extraction (vrqrun.h). The options and the group
// list are kept as the user's parameter sets "VRQSALES.REP" and
// "VRQSGRP.REP". The stockist code of the files is GCSTOCKISTSEP, taken
// when the window is first shown.
#pragma once

#include "platform/runtime/value.h"
#include "transfer/vrqnames.h"
#include "transfer/windows/vrqexport.names.h"
#include "ui/dialogs/paramwin.h"

namespace transfer {
// The box's text when a window's month entry (its control) gives no month:
// why the month typed is none ("13 is no month: ..."), else "Enter Transfer
// Date" for an entry left empty.
std::string month_missing(const rt::Value& control);
// A window's month entry (its control) given back to the clerk after a box
// that refused it: the focus in it and its text selected, so that the month
// typed next replaces it.
void give_month_back(const rt::Value& control);
// The box that refuses the month entry, then the entry given back.
void refuse_month(const rt::Value& control, const std::string& why);
// The box's text when no product group is ticked: "Select Groups for Data
// Transfer", and where the company has no product groups, the Group List's
// word on where they come from on a line of its own.
std::string select_groups_text();
}  // namespace transfer

class VRQEXPORTFILESSEP : public ui::PARAMETERDATAWINDOW {
    RT_CLASS(VRQEXPORTFILESSEP)
    RT_IVAR(LSALEFLAG, MSTKCODE, DATEFROM, DATEUPTO, TRANSFRQTY, TRANSDISC, TRANSADDR, TRANSTEL, MPACKAGE, MGARRAY)
    RT_IVAR(MGRNGARRAY, MGLIST)
    RT_METHOD(SHOW, PUSHOKBUTTON, CREATEFILES, PBGROUPLIST, EXPORTSALES, EXPORTSALESBRASK, EXPORTPURCHASE)
public:
    rt::Value LSALEFLAG{false};
    rt::Value MSTKCODE{""};
    rt::Value DATEFROM;
    rt::Value DATEUPTO;
    rt::Value TRANSFRQTY{false};
    rt::Value TRANSDISC{false};
    rt::Value TRANSADDR{false};
    rt::Value TRANSTEL{false};
    rt::Value MPACKAGE{""};
    rt::Value MGARRAY{rt::Array()};
    rt::Value MGRNGARRAY{rt::Array()};
    rt::Value MGLIST{""};

    // SHOW(sales flag, package letter): the window, built the first time.
    rt::Value SHOW(rt::Args a) override;
    // OK: checks the entries, keeps them, runs the extraction, closes.
    rt::Value PUSHOKBUTTON(rt::Args a) override;
    // CREATEFILES(suffix): the empty files of the mode; FALSE after a message.
    bool CREATEFILES(const rt::Value& suffix);
    // PBGROUPLIST(window, show flag, default selection): the group picker.
    rt::Value PBGROUPLIST(rt::Args a);
    rt::Value EXPORTSALES(rt::Args a);
    rt::Value EXPORTSALESBRASK(rt::Args a);
    rt::Value EXPORTPURCHASE(rt::Args a);
};

// The full products' VRQ export window VRQEXPORTFILES: the same files from
// the first-edition data of the current company, for every product group,
// under the full products' stockist code GCSTOCKIST (taken when the window
// is first shown). Nothing entered is kept between runs.
class VRQEXPORTFILES : public ui::PARAMETERDATAWINDOW {
    RT_CLASS(VRQEXPORTFILES)
    RT_IVAR(LSALEFLAG, MSTKCODE, DATEFROM, DATEUPTO, TRANSFRQTY, TRANSDISC, TRANSADDR, TRANSTEL)
    RT_METHOD(SHOW, PUSHOKBUTTON, CREATEFILES, EXPORTSALES, EXPORTPURCHASE)
public:
    rt::Value LSALEFLAG{false};
    rt::Value MSTKCODE{""};
    rt::Value DATEFROM;
    rt::Value DATEUPTO;
    rt::Value TRANSFRQTY{false};
    rt::Value TRANSDISC{false};
    rt::Value TRANSADDR{false};
    rt::Value TRANSTEL{false};

    // SHOW(sales flag): the window, built the first time.
    rt::Value SHOW(rt::Args a) override;
    // OK: checks the dates, runs the export of the mode, closes.
    rt::Value PUSHOKBUTTON(rt::Args a) override;
    // CREATEFILES(base name): the empty files of the mode; FALSE after a message.
    bool CREATEFILES(const rt::Value& base);
    rt::Value EXPORTSALES(rt::Args a);
    rt::Value EXPORTPURCHASE(rt::Args a);
};
