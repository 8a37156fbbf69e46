// The import from another company of the company list (as a rule last
// year's): its parameter dialog, the checks of the source, the confirmation
// and the operation of each kind of data (IMPORTDATA), the renumbering of
// imported bills (NEWVHNOTOIMPORT, GETGLISNO) and the main window's sixteen
// import commands.
//
// Source tables are opened shared and read-only in the source folder, so a
// source company another station works in is read under its shared locks.
// Every operation writes the current company through one undo log: it is
// written whole or, when it fails or its process dies half way, not at all
// (the log left behind is rolled back by the next operation and when the
// company is opened). Rows whose key the current company has already are
// left as they are; those that differ from the source are listed at the end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/object.h"

class IMPORTDATA : public rt::Object {
    RT_CLASS(IMPORTDATA)
    RT_IVAR(CDIR, MCOMPANY, MSCISNO, IDATE, FDATE, MVTSERIES, CCAPTION, MSR, OPARAMWINDOW)
    RT_METHOD(SHOW, POSTINIT, EDITFOCUSCHANGE, UPDATEPARAM, START, _IMPORTAC, _IMPORTSC, _IMPORTVT, _IMPORTSP)
    RT_METHOD(_IMPORTBK, _IMPORTIVC, _IMPORTBR, _ACDATAIMPORT, _IMPORTOB, _IMPORTPV, _IMPORTPDC, IMPORTAC, _CHECKOPDIFF)
public:
    rt::Value CDIR, MCOMPANY, MSCISNO, IDATE, FDATE, MVTSERIES, CCAPTION, MSR, OPARAMWINDOW;

    rt::Value SHOW(const rt::Value& code, const rt::Value& caption, const rt::Value& owner);
    rt::Value POSTINIT(const rt::Value& dialog);
    bool EDITFOCUSCHANGE(rt::Args a);
    bool UPDATEPARAM(const rt::Value& dialog);
    bool START();

    bool _IMPORTAC();
    bool _IMPORTSC();
    bool _IMPORTVT();
    bool _IMPORTSP();
    bool _IMPORTBK();
    bool _IMPORTIVC();
    bool _IMPORTBR();
    bool _ACDATAIMPORT(const rt::Value& cls, const rt::Value& tag, const rt::Value& key_field);
    bool _IMPORTOB();
    bool _IMPORTPV();
    bool _IMPORTPDC();
    // The opening bills of every balance-sheet account rebuilt from last
    // year's ledger by spreading its closing balance over its latest bills
    // of the series the user picks.
    bool IMPORTAC();
    bool _CHECKOPDIFF();

    // The keys of the last operation that the current company had already
    // with other contents (left unchanged), as "code name".
    std::vector<std::string> clashes;

private:
    // The chosen source company: its folder shown, FALSE (after the box and
    // with the choice cleared) when it has no data or is this company.
    bool check_source(const rt::Value& dialog);
    void say(const std::string& text);
    void completed();
    void report_clashes();
};

// One blank followed by the last five characters of the voucher number.
std::string NEWVHNOTOIMPORT(const rt::Value& number);
// The item number of an imported line: unchanged below code 128, else its
// first character moved down by 100 + the last digit of the year the
// line's financial year begins in.
std::string GETGLISNO(const rt::Value& date, const rt::Value& item);

namespace accounts {

// The main window's commands ACIMPORT ... VTIMPORT; a method the class has
// already is left as it is.
void add_import_commands(const rt::Class& main_window);

}  // namespace accounts
