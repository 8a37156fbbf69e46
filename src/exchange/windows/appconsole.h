// APPCONSOLE, the account and tax consolidation: at a branch it writes the
// account and tax summary files of the financial year into each ticked
// branch's data folder, and at the head office it gathers them. The window
// keeps what its steps share: the option flags, the month table of the
// financial year, the ticked branches and the codes still unmapped.
//
// The branch steps write, in the current default folder (the branch's):
//   ACSUM_<branch code>.dbf  one row per account and period (the opening of
//                            the year, then each month) with its amount, the
//                            patient accounts summed into one "Sundry
//                            Debitors" row per period (EXPORTACCOUNT);
//   TXSUM_<branch code>.dbf  per month, transaction type and tax type the
//                            posting amount, rate and tax amount of the VAT
//                            work data (EXPORTVATDTL).
// Each file is rebuilt whole on every run. A file that cannot be emptied or
// made, or a row it refuses, stops the step with what went wrong, so that a
// file never holds an earlier run's rows or part of a run as if it were
// whole.
#pragma once

#include <string>

#include "exchange/windows/appconsole.names.h"
#include "ui/dialogs/paramwin.h"

namespace core {
class UndoLog;
}

namespace exchange_windows {

class APPCONSOLE : public ui::PARAMETERDATAWINDOW {
    RT_CLASS(APPCONSOLE)
    RT_IVAR(OLOCDIR, LHOFLAG, MNTHARRAY, MNTHRNGARRAY, LOCARRAY, LOCRNGARRAY, ACARRAY, TXARRAY, GENACCOUNT, GENTAX,
            OCONSARRSERVER)
    RT_METHOD(SHOW, POSTINIT, DESTROY, PUSHOKBUTTON, PBMONTHLIST, PBLOCATIONLIST, PBTIMESTATUS, SHOWUPDATEWINDOW,
              UPDATETABLES, EXPORTACCOUNT, EXPORTVATDTL, EXPORTHOACCOUNT, EXPORTHOVATDTL)
public:
    // The branch list (LOCDIR, by prefix), opened by POSTINIT.
    rt::Value OLOCDIR;
    // Head-office mode (TRUE) or branch mode.
    bool LHOFLAG = false;
    // The months of the financial year: {text} rows, and rows of {text,
    // selected, first day, last day, month 1-12, year}.
    rt::Value MNTHARRAY = rt::Value(rt::Array{});
    rt::Value MNTHRNGARRAY = rt::Value(rt::Array{});
    // The branches: {code + " " + name} rows, and {code, selected, name}.
    rt::Value LOCARRAY = rt::Value(rt::Array{});
    rt::Value LOCRNGARRAY = rt::Value(rt::Array{});
    // The accounts and tax codes a branch sent that the head office has not
    // mapped yet.
    rt::Value ACARRAY = rt::Value(rt::Array{});
    rt::Value TXARRAY = rt::Value(rt::Array{});
    // "Generate Account Details", "Generate Tax Details".
    bool GENACCOUNT = true;
    bool GENTAX = true;
    // The window's status log.
    rt::Value OCONSARRSERVER;

    // SHOW(show state, head-office flag): the parameter rows, "Create Files ".
    rt::Value SHOW(rt::Args a) override;
    // Opens LOCDIR, makes the log, restores the user's options.
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    // OK: the run of the mode (appconsole_run.cpp); the options saved and
    // the window closed. "Completed" only when every step went through.
    rt::Value PUSHOKBUTTON(rt::Args a) override;
    // The branches of LOCDIR to tick (built once a window, by prefix).
    bool PBLOCATIONLIST();
    // The log window over the run's log.
    bool PBTIMESTATUS();
    // The code-mapping window over what is still unmapped.
    bool SHOWUPDATEWINDOW();
    // UPDATEACSUM and UPDATETXSUM (exchange/consolidation/sums.h) as the
    // options say; "" or what failed.
    std::string UPDATETABLES();
    // The month table of the financial year that begins on STARTFY; kept
    // when both lists are there and of one length.
    bool PBMONTHLIST();
    // EXPORTACCOUNT(prefix, folder, branch code), EXPORTVATDTL(...): the
    // summary files of the branch whose folder is the default folder. TRUE
    // when the file holds the whole run; otherwise problem() says why.
    bool EXPORTACCOUNT(rt::Args a);
    bool EXPORTVATDTL(rt::Args a);
    // The head office's ACSUM (EXPORTHOACCOUNT) or TXSUM (EXPORTHOVATDTL)
    // emptied and filled with the summary files of every ticked branch (of
    // LOCDIR by prefix, each read from its data folder), every branch
    // account or tax code registered in ACCMAST or TAXMAST when met for the
    // first time, and those without a head-office code added to ACARRAY
    // ({number, name, branch code, schedule, "", 0}) or TXARRAY ({code,
    // branch code, "", data folder}), once per branch. Whole or not at all:
    // the earlier rows go, the new ones and the map rows come, in one unit
    // of the undo log under the company's maintenance lock (the head-office
    // run's, or one of its own, committed at its end). FALSE when the table
    // could not be emptied or a write failed (nothing is gathered then:
    // broken() is TRUE), or a ticked branch's file was missing (the others
    // are gathered); problem() names each.
    bool EXPORTHOACCOUNT();
    bool EXPORTHOVATDTL();

    // Why the last export stopped ("" when it went through).
    const std::string& problem() const { return problem_; }
    // The last export wrote nothing that stands.
    bool broken() const { return broken_; }

private:
    void run_head_office();
    // ACSUM and TXSUM packed of an earlier run's rows when no other station
    // has them open.
    void pack_sums();
    void run_branches();
    // Whether the branch code stands ticked in LOCRNGARRAY.
    bool ticked(const std::string& code);
    // The branch code of the arguments and the file it names ("ACSUM_" +
    // code + ".dbf"); false with problem_ set for a code that names none.
    bool summary_name(const rt::Value& branch, const char* stem, std::string& code, std::string& name);
    std::string problem_;
    bool broken_ = false;
    // The head-office run's change log while it runs: the exports and the
    // updates write in it, and it is committed when the run is whole.
    core::UndoLog* run_log_ = nullptr;
};

// Whether a branch code can name the summary files of the branch's folder:
// not empty, and nothing that would lead out of the folder (\ / : . * ?
// or a control character).
bool names_summary_file(const std::string& code);

// A branch's data folder as LOCDIR stores it, trimmed and ending in a
// backslash: under the program folder when relative, the default folder
// when it names none.
std::string branch_data_folder(const std::string& datadir);

}  // namespace exchange_windows
