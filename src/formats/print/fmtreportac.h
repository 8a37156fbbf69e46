// TBWINFMTREPORTAC: the base of the prints of accounts documents through
// stored formats. A subclass names the document type (MFMTSR) and supplies
// its data loop START, which calls UPDATEFORFORMAT first and evaluates the
// format's blocks for each document. It runs from the values of its
// standard rows (take, a FormatPrintRequest) without a window; the standard
// rows themselves (format, stationery, copies, range of document numbers,
// page width and length) belong to its parameter window, FMTREPORTWINDOWAC
// (formats/print/windows).
//
// The class gives every such print: the per-user saved set of those values
// (PARAMFILENAME, sixteen values), the format's lines made to exist before
// printing (CREATEDEFAULTFMTAC), the private variables that the format
// lines read for the length of the run (STARTPRINTING) and the copies split
// between the device (Windows pages) and the format (DOS text repeats
// itself). Accounts prints have no report-name heading, no series letter in
// the range and no bar-code font.
#pragma once

#include "formats/print/docformatprint.h"
#include "formats/print/fmtreportac.names.h"

class TBWINFMTREPORTAC : public formats::DocumentFormatPrint<TBWINFMTREPORTAC> {
    RT_CLASS(TBWINFMTREPORTAC)
    RT_IVAR(ASKQUESTION, DIRECTRUN, FIRSTNO, LASTNO, NOOFCOPIES, LPRNPROMOLINE, ASKFILENAME, PRINTARRAY, MSTATIONARY)
    RT_IVAR(PSTATIONARY, MFMTFILE, PFMTFILE, MFMTID, MPROMPT, STANDPLAIN, STANDPRINTED, MFMTDESC, MFMTSR, NORIENTATION)
    RT_IVAR(TSTATIONARY, MPORT)
    RT_OUTLET(ASKFILENAME, MFMTFILE, PFMTFILE, MPORT)
    RT_METHOD(STARTPRINTING, EXPOSE, LOADFMT, UPDATEPARAM, RESTOREFORMATNAME, PRINTREPONAME, DEFINEFMT, CREATEFMT)
public:
    bool DEFINEFMT();
    bool update_for_format();  // UPDATEFORFORMAT

    // The sixteen variables of the saved parameter set, in their order.
    static constexpr auto kSavedSet = formats::saved_set<Msg>();
};
