/*
 * Supplies what first-edition format lines read while a document prints: a set of private
 * variables, their values and a bar-code font. declare_format_environment creates the variables in
 * a frame owned by the caller, and update_for_format later fills part of them from the report, the
 * settings objects, the company and its principal. The name tables tie the two steps together,
 * above all kSystemSettings, which both declares and fills. The remaining methods take a print
 * request, make a format's default lines and give a caption for a document type.
 */
#include "formats/print/fmtreportkn.h"

#include <algorithm>
#include <vector>

#include "admin/curpcompany.h"
#include "admin/curpcompany.names.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "core/names.var.h"
#include "formats/names.var.h"
#include "formats/print/fmtprintrun.h"
#include "formats/print/fmtreportkn.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/printer.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/replaceable.h"
#include "platform/runtime/strfuncs.h"
#include "reports/fmtreport.names.h"
#include "reports/names.fn.h"
#include "reports/names.value.h"
#include "reports/names.var.h"
#include "reports/reportdef.h"
#include "reports/tbwinreport.names.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "trade/labels/labeldevice.names.h"
#include "util/context.h"
#include "util/names.msg.h"
#include "util/params.h"

using rt::Value;

template class formats::DocumentFormatPrint<TBWINFMTREPORTKN>;

namespace fmtreportkn_cpp {

namespace cv = ::names::core::var;
namespace fmv = ::names::formats::var;
namespace fv = ::names::reports::value;
namespace rv = ::names::reports::var;
using sc = ::names::SYSCONSTCLASS::Msg;

// The private variables of a run, in the order they are declared.
const rt::NameConstant kCompany[] = {&rv::OTBR,      &cv::MSTATION, &cv::MNAME,     &cv::MADDRESS, &cv::MADDRESS1,
                                     &cv::MADDRESS2, &cv::MPHONE1,  &cv::MPHONE2,   &cv::MTELEX,   &cv::MFAX,
                                     &cv::MSIGNAUTH, &cv::MRSTNO,   &cv::MCSTNO,    &cv::MLICNO,   &cv::MLICNO2,
                                     &cv::MMOBILE,   &cv::MEMAIL,   &cv::MRESPHONE, &cv::MPIN};
// PREMARKS is the one of these that can hold the current company's text in place of the
// principal's; update_for_format decides which.
const rt::NameConstant kPrincipal[] = {&fmv::PCOALIAS, &fmv::PREMARKS, &fmv::PADDRESS1, &fmv::PADDRESS2};
// SCONST, UCONST and CPCOMPANY receive their objects in update_for_format.
const rt::NameConstant kSettingsObjects[] = {&rv::GCONST, &rv::SCONST, &rv::CCOMPANY, &fmv::UCONST, &fmv::CPCOMPANY};
const rt::NameConstant kAttributes[] = {&rv::_LEFT,        &rv::_RIGHT,
                                        &rv::_CENTER,      &names::TBWINFMTREPORT::Msg::_FONTCONTINUE,
                                        &fv::_COMPRESS,    &fv::_COMP_UL,
                                        &fv::_ELITE,       &fv::_ELITE_UL,
                                        &fv::_ELITE_COMP,  &fv::_ELITE_COMP_UL,
                                        &fv::_EMPH,        &fv::_EMPH_DS,
                                        &fv::_EXP,         &fv::_EXP_COMP,
                                        &fv::_EXP_COMP_UL, &fv::_EXP_UL,
                                        &fv::_EXPLARGE,    &fv::_EXPLARGE_UL,
                                        &fv::_NORMAL,      &fv::_NORMAL_UL,
                                        &fv::_DS,          &fv::_UL,
                                        &fv::_EMPH_UL,     &fv::_EMPH_DS_UL};
// The system settings the format lines read, each under the setting's
// name; all of the system constants but the last two.
const rt::NameConstant kSystemSettings[] = {
    &sc::MULTIPCOMP, &sc::MEDICAL,     &sc::USEEXPIRY,  &sc::BTNAME,      &sc::MSRRT,      &sc::RSTPRMPT,
    &sc::TAXPRMPT,   &sc::MSRPRMPT,    &sc::OTHPRICE,   &sc::DRUGLICNO,   &sc::DISCTYPE,   &sc::EDTDISCTYPE,
    &sc::ROUNDIT,    &sc::PDCODEWIDTH, &sc::SCRATE,     &sc::SALESINBOX,  &sc::PDBOXWIDTH, &sc::CARGOWIDTH,
    &sc::STD_MSG,    &sc::STD_SP,      &sc::STD_TXTYPE, &sc::STRATEWIDTH, &sc::ROUNDDT};
const rt::NameConstant kBoxCharacters[] = {&rv::_TLCBAR, &rv::_HZBAR,     &rv::_TBAR,    &rv::_TRCBAR,
                                           &rv::_BAR,    &rv::_LMCONNECT, &rv::_PLUSBAR, &rv::_RMCONNECT,
                                           &rv::_BLCBAR, &rv::_INVTBAR,   &rv::_BRCBAR};
const rt::NameConstant kDosCodes[] = {
    &rv::DOSELITE,      &rv::DOSELITE_OFF, &rv::DOSDS,        &rv::DOSDS_OFF,     &rv::DOSEXP,
    &rv::DOSEXP_OFF,    &rv::DOSCOMPRESS,  &rv::DOSCOMP_OFF,  &rv::DOSUL,         &rv::DOSUL_OFF,
    &rv::DOSEXP_COMP,   &rv::DOSEXP_C_OFF, &rv::DOSDS_EXP,    &rv::DOSDS_EXP_OFF, &rv::DOSNLQ_ON,
    &rv::DOSNLQ_OFF,    &rv::DOSEMPH_DS,   &rv::DOSEM_DS_OFF, &rv::DOSEL_EMPH_UL, &rv::DOSE_EM_U_OFF,
    &rv::DOSDS_EMPH_UL, &rv::DOSD_E_U_OFF, &rv::DOSEMPH,      &rv::DOSEMPH_OFF,   &rv::DOSNORMAL};

// The width of document numbers in keys and look-ups.
constexpr int32_t kDocNoWidth = 6;

// The description of a document type's format when none was saved.
const std::pair<const char*, const char*> kTypeCaptions[] = {
    {"PI", "Purchase Invoice"}, {"OF", "Order Form"},  {"SH", "Scheme Circular"},  {"PR", "Return To Supplier"},
    {"SR", "Cr/Dr Note"},       {"CH", "Issue Cheque"}, {"OG", "Sales Order Form"}};

// The array's length is deduced, so a name added to a table is declared without a count to
// maintain.
template <size_t N>
void declare(rt::dyn::PrivateFrame& frame, const rt::NameConstant (&names)[N]) {
    for (rt::NameConstant n : names) frame.declare(n());
}

using formats::print_run::setting;

}  // namespace fmtreportkn_cpp

using namespace fmtreportkn_cpp;

// The bar-code font is added after the standard ones, for prints that have a label device.
bool TBWINFMTREPORTKN::ADDDEFAULTFONTS(rt::Args a) {
    TBWINFMTREPORT::ADDDEFAULTFONTS(a);
    ADDBARFONT();
    return true;
}

bool TBWINFMTREPORTKN::ADDBARFONT() {
    // A print without a label device is a normal case: no font is added and the result is still
    // true.
    if (!OBLD.is_object()) return true;
    // Size and name come from the label device. The first argument is the same constant that
    // ZIPBARFONT() returns in its third place, so the two have to change together.
    ADDTBFONT({Value(::names::reports::value::ZIPBARFONT()), Value(),
               rt::access(OBLD, names::CBARLABELDEVICE::Msg::BARFONTSIZE()),
               rt::access(OBLD, names::CBARLABELDEVICE::Msg::BARFONTNAME())});
    return true;
}

// A format line reads this array as _ZIPBARFONT, either from the object or from the private
// variable that update_for_format sets.
rt::Array TBWINFMTREPORTKN::ZIPBARFONT() const {
    return rt::Array{Value(""), Value(""), Value(::names::reports::value::ZIPBARFONT())};
}

namespace formats {

std::string default_format_description(const std::string& doc_type) {
    // The code must match exactly, including case: "CH" gives "Issue Cheque", while "RC" has no
    // row and falls through to the empty text.
    for (const auto& [code, caption] : kTypeCaptions)
        if (doc_type == code) return caption;
    return {};
}

// The frame belongs to the caller and has to stay alive while lines are evaluated. This must run
// before update_for_format, which only sets values and declares nothing.
void declare_format_environment(rt::dyn::PrivateFrame& frame) {
    declare(frame, kCompany);
    frame.declare(::names::TBWINFMTREPORTKN::Var::FIRST());
    frame.declare(::names::TBWINFMTREPORTKN::Var::LAST());
    frame.declare(names::TBWINFMTREPORT::Var::COPIES());
    // Makes CARGO1 to CARGO20; both ends are included.
    for (int i = 1; i <= 20; ++i) frame.declare(rt::Symbol("CARGO" + std::to_string(i)));
    frame.declare(names::TBWINFMTREPORT::Var::OFONT());
    // This and LDOSBASED start as true, while most names here are declared without a starting
    // value.
    frame.declare(::names::reports::var::USEDOSLENGTH(), Value(true));
    frame.declare(::names::reports::var::LDOSBASED(), Value(true));
    declare(frame, kPrincipal);
    declare(frame, kSettingsObjects);
    declare(frame, kAttributes);
    declare(frame, kSystemSettings);
    frame.declare(names::GLOBALCONSTCLASS::Msg::INTRATE());
    frame.declare(::names::formats::var::NCMNOWIDTH());
    declare(frame, kBoxCharacters);
    declare(frame, kDosCodes);
    frame.declare(::names::reports::var::_USELESS(), Value(0));
    frame.declare(::names::TBWINFMTREPORTKN::Msg::_ZIPBARFONT());
}

}  // namespace formats

bool TBWINFMTREPORTKN::UPDATESYSCONST() {
    // One symbol serves as both the variable's name and the setting's name on GOSYSCONST. A name
    // added to kSystemSettings is therefore declared and filled with no other change, but it must
    // exist as a setting there.
    for (rt::NameConstant name : kSystemSettings) rt::dyn::set(name(), setting(GOSYSCONST, name()));
    // The rate is kept with the global constants, not the system constants, so it cannot join the
    // table above.
    rt::dyn::set(names::GLOBALCONSTCLASS::Msg::INTRATE(),
                 setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::INTRATE()));
    // The width does not come from a setting; it is fixed at 6.
    rt::dyn::set(::names::formats::var::NCMNOWIDTH(), Value(kDocNoWidth));
    return true;
}

// The data loop sends this before it evaluates any line. Inherited values come first, then
// settings, range and copies, and last the objects and texts of the principal.
bool TBWINFMTREPORTKN::update_for_format() {
    using rt::dyn::set;
    TBWINFMTREPORT::UPDATEFORFORMAT(Value());
    UPDATEFORDOSFORMAT();
    UPDATESYSCONST();
    formats::print_run::set_copies_and_range(*this, ::names::TBWINFMTREPORTKN::Var::FIRST(),
                                             ::names::TBWINFMTREPORTKN::Var::LAST());
    set(::names::reports::var::SCONST(), GOSYSCONST);
    set(::names::formats::var::UCONST(), GOKNCONST);
    set(::names::TBWINFMTREPORTKN::Msg::_ZIPBARFONT(), ZIPBARFONT());
    set(::names::formats::var::CPCOMPANY(), GOCURPCOMPANY);
    set(::names::formats::var::PCOALIAS(), setting(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::ALIAS()));
    set(::names::formats::var::PADDRESS1(), setting(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::ADDR1()));
    set(::names::formats::var::PADDRESS2(), setting(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::ADDR2()));
    // Remarks have two sources. With CNFFLAG on, the company's own text is tried first; with it
    // off, the text stays empty here and the principal's is used.
    std::string remarks;
    if (core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::CNFFLAG()))
        remarks = rt::string_or_empty(setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::REMARKS()));
    // Trimming serves only this test, so remarks made of blanks count as none and give way to the
    // principal's. Text that is kept goes into PREMARKS with its outer blanks.
    if (rt::alltrim(remarks).empty())
        remarks = rt::string_or_empty(setting(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::REMARKS()));
    set(::names::formats::var::PREMARKS(), Value(remarks));
    return true;
}

bool TBWINFMTREPORTKN::take(const formats::FormatPrintRequest& q) {
    // A request without a series leaves MSERIES as it was, whereas one that is present but empty
    // replaces it.
    if (q.series) MSERIES = *q.series;
    return DocumentFormatPrint::take(q);
}

bool TBWINFMTREPORTKN::DEFINEFMT() {
    // The function reads nothing from the print itself, only these three values, so they must be
    // set beforehand. Its result is not passed on.
    rt::call_function(::names::reports::fn::CREATEDEFAULTFMT(), {Value(MFMTID), Value(MFMTSR), Value(MFMTDESC)});
    return true;
}

const rt::Class& TBWINFMTREPORTKN::static_class() {
    using T = TBWINFMTREPORTKN;
    // Built once, on the first call, and then shared. The names given here are what sends and
    // format lines use: UPDATEFORFORMAT reaches update_for_format, and _ZIPBARFONT is read like a
    // field though a method computes it.
    static const rt::Class& c = rt::ClassDef<T>("TBWINFMTREPORTKN", TBWINFMTREPORT::static_class())
                                    .creatable()
                                    .declared()
                                    .access("_ZIPBARFONT", &T::ZIPBARFONT)
                                    .method("UPDATEFORFORMAT", &T::update_for_format)
                                    .build();
    return c;
}
