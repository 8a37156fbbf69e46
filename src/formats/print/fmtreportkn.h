// TBWINFMTREPORTKN: the first edition's base of document prints through
// stored formats. A document print derives from it and supplies its data
// loop START, which calls UPDATEFORFORMAT first and evaluates the format's
// blocks for each document. It runs from the values of its standard rows
// (take, a FormatPrintRequest) without a window; the standard rows
// themselves (format, stationery, copies, range of document numbers with
// the series where the company uses series, page width and length) belong
// to its parameter window, FMTREPORTWINDOWKN (formats/print/windows).
//
// The class gives every such print: the per-user saved set of those values
// (PARAMFILENAME, seventeen values), the format's lines made to exist
// before printing (CREATEDEFAULTFMT), the private variables that the format
// lines read for the length of the run (STARTPRINTING), the copies split
// between the device (Windows pages) and the format (DOS text repeats
// itself), and the bar-code font of a label device (OBLD).
#pragma once

#include <cstdint>
#include <string>

#include "formats/print/docformatprint.h"
#include "formats/print/fmtreportkn.names.h"
#include "platform/runtime/dynvars.h"

class TBWINFMTREPORTKN : public formats::DocumentFormatPrint<TBWINFMTREPORTKN> {
    RT_CLASS(TBWINFMTREPORTKN)
    RT_IVAR(ASKQUESTION, DIRECTRUN, FIRSTNO, LASTNO, NOOFCOPIES, LPRNPROMOLINE, ASKFILENAME, PRINTARRAY, MSTATIONARY)
    RT_IVAR(PSTATIONARY, MFMTFILE, PFMTFILE, MFMTID, MPROMPT, STANDPLAIN, STANDPRINTED, MFMTDESC, MFMTSR, NORIENTATION)
    RT_IVAR(TSTATIONARY, MPORT, MSERIES, OBLD)
    RT_OUTLET(ASKFILENAME, MFMTFILE, PFMTFILE, MPORT)
    RT_METHOD(ADDDEFAULTFONTS, ADDBARFONT, STARTPRINTING, EXPOSE, LOADFMT, UPDATEPARAM, UPDATESYSCONST)
    RT_METHOD(RESTOREFORMATNAME, PRINTREPONAME, DEFINEFMT, CREATEFMT)
    // The range of documents as the format lines read it (declare_format_environment).
    RT_PRIVATE(FIRST, LAST)
public:
    std::string MSERIES{};
    rt::Value OBLD{};  // the label device of a bar-code print

    bool ADDDEFAULTFONTS(rt::Args a) override;
    bool ADDBARFONT();
    rt::Array ZIPBARFONT() const;  // _ZIPBARFONT
    bool UPDATESYSCONST();
    bool update_for_format();  // UPDATEFORFORMAT
    // The request's series taken, then the rest as every document print
    // takes it.
    bool take(const formats::FormatPrintRequest& q);
    bool DEFINEFMT();

    // The seventeen variables of the saved parameter set, in their order:
    // every document print's sixteen, then the left margin.
    static constexpr auto kSavedSet = formats::saved_set<Msg>(&::names::TBWINREPORT::Msg::LEFTMARGIN);
};

namespace formats {

// Declares in the frame the private variables a first-edition format
// reads while it prints (the report and company texts, range and copies,
// the free CARGO variables, the principal, the settings objects, the print
// attributes, the system settings, the box characters and printer codes),
// as a print run does before its lines are evaluated.
void declare_format_environment(rt::dyn::PrivateFrame& frame);

// The format description a document print offers when none was saved and
// the document has no format file: "Issue Cheque" for "CH" and the like;
// empty for a type without one.
std::string default_format_description(const std::string& doc_type);

}  // namespace formats
