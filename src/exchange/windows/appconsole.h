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

#include "ui/dialogs/paramwin.h"

namespace exchange_windows {

class APPCONSOLE : public ui::PARAMETERDATAWINDOW {
    RT_CLASS(APPCONSOLE)
    RT_IVAR(OLOCDIR, LHOFLAG, MNTHARRAY, MNTHRNGARRAY, LOCARRAY, LOCRNGARRAY, ACARRAY, TXARRAY, GENACCOUNT, GENTAX,
            OCONSARRSERVER)
    RT_METHOD(POSTINIT, DESTROY, PBMONTHLIST, EXPORTACCOUNT, EXPORTVATDTL)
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

    rt::Value POSTINIT(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    // The month table of the financial year that begins on STARTFY; kept
    // when both lists are there and of one length.
    bool PBMONTHLIST();
    // EXPORTACCOUNT(prefix, folder, branch code), EXPORTVATDTL(...): the
    // summary files of the branch whose folder is the default folder. TRUE
    // when the file holds the whole run; otherwise problem() says why.
    bool EXPORTACCOUNT(rt::Args a);
    bool EXPORTVATDTL(rt::Args a);

    // Why the last export stopped ("" when it went through).
    const std::string& problem() const { return problem_; }

private:
    // The branch code of the arguments and the file it names ("ACSUM_" +
    // code + ".dbf"); false with problem_ set for a code that names none.
    bool summary_name(const rt::Value& branch, const char* stem, std::string& code, std::string& name);
    std::string problem_;
};

}  // namespace exchange_windows
