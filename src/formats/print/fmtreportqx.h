// TBWINFMTREPORTQX: the base of the second edition's document printing
// through stored print formats. Around the format report it declares the
// private variables that format lines read for the length of one print
// run, splits the copies asked for between the report base (driver output
// prints its pages that many times) and the format lines (DOS-style text
// repeats itself), runs at once without the parameter window when asked
// (after making sure the format exists), carries page width, length and
// orientation to the printing device, and adds the bar-code font of a
// label device. It takes the page size from a FormatPrintRequest (take);
// the page-size rows belong to its parameter window, FMTREPORTWINDOWQX
// (formats/print/windows).
#pragma once

#include <cstdint>
#include <string>

#include "formats/print/fmtreportqx.names.h"
#include "formats/print/fmtrequest.h"
#include "reports/fmtreport.h"

class TBWINFMTREPORTQX : public TBWINFMTREPORT {
    RT_CLASS(TBWINFMTREPORTQX)
    RT_IVAR(OBLD, ASKQUESTION, FIRST, LAST, NOOFCOPIES, PRINTARRAY, MFMTFILE, PFMTFILE, MFMTDESC, PFMTDESC, MFMTID)
    RT_IVAR(PFMTID, MFMTSR, MSTATIONARY, DIRECTRUN, NORIENTATION)
    RT_OUTLET(MFMTFILE, PFMTFILE)
    RT_METHOD(CREATEFMT, DEFINEFMT, PRINTREPONAME, STARTPRINTING, UPDATESYSCONST, EXPOSE, UPDATEPARAM, ADDBARFONT)
    RT_METHOD(RESTOREFORMATNAME, ADDDEFAULTFONTS)
public:
    rt::Value OBLD{};  // the label device of a label printer
    bool ASKQUESTION{};
    int32_t FIRST{};
    int32_t LAST{};
    int32_t NOOFCOPIES{1};
    rt::Array PRINTARRAY{};
    std::string MFMTFILE{};
    std::string PFMTFILE{};
    std::string MFMTDESC{};
    std::string PFMTDESC{};
    int32_t MFMTID{};
    int32_t PFMTID{};
    std::string MFMTSR{};
    int32_t MSTATIONARY{};
    bool DIRECTRUN{};  // print at once (the base's DIRECTRUN method is another name space)
    int32_t NORIENTATION{1};

    bool CREATEFMT();
    virtual bool DEFINEFMT();
    bool update_for_format();  // UPDATEFORFORMAT: the base's set-up and the second edition's settings
    bool PRINTREPONAME() override { return true; }
    // The request's page size taken (the rest of it is not the second
    // edition's), the orientation the printing device has, and the format
    // made to exist (DEFINEFMT, its answer).
    rt::Value take(const formats::FormatPrintRequest& q);
    rt::Value STARTPRINTING(rt::Args a) override;
    bool UPDATESYSCONST();
    rt::Value EXPOSE(rt::Args a);
    rt::Value UPDATEPARAM(const rt::Value& window);
    bool ADDBARFONT();
    rt::Array ZIPBARFONT() const;  // _ZIPBARFONT
    virtual bool RESTOREFORMATNAME() { return true; }
    bool ADDDEFAULTFONTS(rt::Args a) override;

protected:
    // The format report's operation of that name (or its base's).
    rt::Value inherited(rt::Symbol method, rt::Args a);
};
