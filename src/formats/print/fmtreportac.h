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

#include <cstdint>
#include <string>

#include "formats/print/fmtreportac.names.h"
#include "formats/print/fmtrequest.h"
#include "reports/fmtreport.h"

class TBWINFMTREPORTAC : public TBWINFMTREPORT {
    RT_CLASS(TBWINFMTREPORTAC)
    RT_IVAR(ASKQUESTION, DIRECTRUN, FIRSTNO, LASTNO, NOOFCOPIES, LPRNPROMOLINE, ASKFILENAME, PRINTARRAY, MSTATIONARY)
    RT_IVAR(PSTATIONARY, MFMTFILE, PFMTFILE, MFMTID, MPROMPT, STANDPLAIN, STANDPRINTED, MFMTDESC, MFMTSR, NORIENTATION)
    RT_IVAR(TSTATIONARY, MPORT)
    RT_OUTLET(ASKFILENAME, MFMTFILE, PFMTFILE, MPORT)
    RT_METHOD(STARTPRINTING, EXPOSE, LOADFMT, UPDATEPARAM, RESTOREFORMATNAME, PRINTREPONAME, DEFINEFMT, CREATEFMT)
public:
    bool ASKQUESTION{true};
    bool DIRECTRUN{};  // print at once (the base's DIRECTRUN method is another name space)
    rt::Value FIRSTNO{1};
    rt::Value LASTNO{1};
    int32_t NOOFCOPIES{1};
    bool LPRNPROMOLINE{};
    bool ASKFILENAME{};
    rt::Array PRINTARRAY{};
    std::string MSTATIONARY{};
    std::string PSTATIONARY{};
    std::string MFMTFILE{};
    std::string PFMTFILE{};
    int32_t MFMTID{};
    std::string MPROMPT{};
    std::string STANDPLAIN{};
    std::string STANDPRINTED{};
    std::string MFMTDESC{};
    std::string MFMTSR{};
    int32_t NORIENTATION{1};
    int32_t TSTATIONARY{};
    std::string MPORT{};

    rt::Value STARTPRINTING(rt::Args a) override;
    // EXPOSE(caption, origin, parameter-window font, page width, page length).
    rt::Value EXPOSE(rt::Args a);
    bool LOADFMT();
    rt::Value UPDATEPARAM(const rt::Value& window);
    bool update_for_format();  // UPDATEFORFORMAT
    // The request's values taken (the rest stay; an accounts print has no
    // series), the orientation the printing device has, the saved set
    // written for the user (with PARAMFILENAME) and the format made to
    // exist (LOADFMT, its answer).
    bool take(const formats::FormatPrintRequest& q);
    bool RESTOREFORMATNAME();
    bool PRINTREPONAME() override { return true; }
    bool DEFINEFMT();
    bool CREATEFMT();

    // The sixteen variables of the saved parameter set, in their order.
    static const rt::NameConstant kSavedSet[16];

protected:
    // The format report's operation of that name (or its base's).
    rt::Value inherited(rt::Symbol method, rt::Args a);
};
