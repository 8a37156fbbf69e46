// DocumentFormatPrint<R>: what the document prints of both books' first
// edition hold alike (TBWINFMTREPORTKN and its accounts counterpart
// TBWINFMTREPORTAC, R below): the values of the standard rows, the saved
// set's members and the steps that only hand R to formats::print_run.
// It is no run-time class of its own: each R marks these members in its
// own body and registers them as its own.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>

#include "formats/print/fmtrequest.h"
#include "reports/fmtreport.h"

namespace formats {

// The per-user saved set of a document print's standard rows, in the order
// the set is stored: stationery, format file, page, font, promotion line,
// orientation, copies, the format's description and number, the printer
// port. Msg is the print class's own member names; what a class keeps
// beside these follows them, in the order given.
template <class Msg, std::convertible_to<rt::NameConstant>... Extra>
constexpr std::array<rt::NameConstant, 16 + sizeof...(Extra)> saved_set(Extra... extra) {
    using Report = ::names::TBWINREPORT::Msg;
    return {&Msg::MSTATIONARY,   &Msg::PSTATIONARY,    &Msg::MFMTFILE,        &Msg::PFMTFILE,
            &Report::PAGEWIDTH,  &Report::PAGELENGTH,  &Report::DOSBASED,     &Report::FONTFACE,
            &Report::FONTFAMILY, &Report::FONTSIZE,    &Msg::LPRNPROMOLINE,   &Msg::NORIENTATION,
            &Msg::NOOFCOPIES,    &Msg::MFMTDESC,       &Msg::MFMTID,          &Msg::MPORT,
            rt::NameConstant(extra)...};
}

template <class R>
class DocumentFormatPrint : public TBWINFMTREPORT {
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
    // The request's values taken (the rest stay), the orientation the
    // printing device has, the saved set written for the user (with
    // PARAMFILENAME) and the format made to exist (LOADFMT, its answer).
    bool take(const FormatPrintRequest& q);
    bool RESTOREFORMATNAME();
    bool PRINTREPONAME() override { return true; }
    bool CREATEFMT();

protected:
    // The format report's operation of that name (or its base's).
    rt::Value inherited(rt::Symbol method, rt::Args a);

private:
    R& self() { return static_cast<R&>(*this); }
};

}  // namespace formats
