/*
 * Runs a format-driven print, from the opening request to the start of the data loop. EXPOSE
 * either hands over to the inherited window or, for a direct run, restores the format, has it
 * created, sets the device and starts printing. STARTPRINTING declares the run's private variables
 * from the name tables and divides the copies between device and format before it calls START. The
 * UPDATEFORFORMAT message fills those variables, so it belongs inside a run, while the frame of
 * STARTPRINTING is still alive. The table of settings serves both the declaration and the filling,
 * which keeps the two in step.
 */
#include "formats/print/fmtreportqx.h"

#include "core/globalconst.names.h"
#include "core/names.var.h"
#include "formats/print/fmtreportqx.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/printer.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/replaceable.h"
#include "reports/fmtreport.names.h"
#include "reports/names.fn.h"
#include "reports/names.value.h"
#include "reports/names.var.h"
#include "reports/reportdef.h"
#include "reports/tbwinreport.names.h"
#include "settings/sysconst.names.h"
#include "trade/labels/labeldevice.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace fmtreportqx_cpp {

namespace cv = ::names::core::var;
namespace fv = ::names::reports::value;
namespace rv = ::names::reports::var;
using sc = ::names::SYSCONSTCLASS::Msg;

// The second edition's settings the format lines read, in their order.
const rt::NameConstant kSystemSettings[] = {
    &sc::REGNOPROMPT,  &sc::USECASHREGNO, &sc::USEEXPIRY,    &sc::EXTRAFPROMPT, &sc::EXTRAFWIDTH,  &sc::RSTPRMPT,
    &sc::LTPRMPT,      &sc::LTABRV,       &sc::DTPRMPT,      &sc::PTPRMPT,      &sc::BHPRMPT,      &sc::STRIPPRMPT,
    &sc::TABPRMPT,     &sc::EDITLOTDISC,  &sc::EDITCASHADDR, &sc::STDDTCD,      &sc::STDMSG,       &sc::STRATEWIDTH,
    &sc::EDITDISCTYPE, &sc::EDITSCHDISC,  &sc::FIXEDLENGTH,  &sc::INVLENGTH,    &sc::ROUNDOFF,     &sc::RNDEFFDATE,
    &sc::BILLRT,       &sc::SECRETESR,    &sc::HIDDENSR,     &sc::INCLUDETPR,   &sc::SECRETEPURSR, &sc::SECRETEWHSR};

// The private variables of a print run before the settings, in their order:
// these, CARGO1 to CARGO20, and the rest.
const rt::NameConstant kRunVariablesHead[] = {
    &rv::OTBR,         &cv::MSTATION, &cv::MNAME,   &cv::MADDRESS,  &cv::MADDRESS1, &cv::MADDRESS2,
    &cv::MPHONE1,      &cv::MPHONE2,  &cv::MTELEX,  &cv::MFAX,      &cv::MSIGNAUTH, &cv::MRSTNO,
    &cv::MCSTNO,       &cv::MLICNO,   &cv::MLICNO2, &cv::MRESPHONE, &cv::MPIN,      &names::TBWINFMTREPORT::Var::COPIES,
    &rv::USEDOSLENGTH, &rv::LDOSBASED};
constexpr int kCargoes = 20;
// SCONST and _ZIPBARFONT are declared here and given their values by update_for_format. A variable
// that the update sets needs its name in one of these tables to end with the run.
const rt::NameConstant kRunVariablesHeadRest[] = {&names::TBWINFMTREPORT::Var::OFONT,
                                                  &rv::GCONST,
                                                  &rv::SCONST,
                                                  &rv::CCOMPANY,
                                                  &rv::_LEFT,
                                                  &rv::_RIGHT,
                                                  &rv::_CENTER,
                                                  &names::TBWINFMTREPORT::Msg::_FONTCONTINUE,
                                                  &fv::_COMPRESS,
                                                  &fv::_COMP_UL,
                                                  &fv::_ELITE,
                                                  &fv::_ELITE_UL,
                                                  &fv::_ELITE_COMP,
                                                  &fv::_ELITE_COMP_UL,
                                                  &fv::_EMPH,
                                                  &fv::_EMPH_DS,
                                                  &fv::_EXP,
                                                  &fv::_EXP_COMP,
                                                  &fv::_EXP_COMP_UL,
                                                  &fv::_EXP_UL,
                                                  &fv::_EXPLARGE,
                                                  &fv::_EXPLARGE_UL,
                                                  &fv::_NORMAL,
                                                  &fv::_NORMAL_UL,
                                                  &fv::_DS,
                                                  &fv::_UL,
                                                  &fv::_EMPH_UL,
                                                  &fv::_EMPH_DS_UL,
                                                  &::names::TBWINFMTREPORTQX::Msg::_ZIPBARFONT};

// ... and after them.
const rt::NameConstant kRunVariablesTail[] = {
    &rv::_TLCBAR,       &rv::_HZBAR,        &rv::_TBAR,        &rv::_TRCBAR,     &rv::_BAR,         &rv::_LMCONNECT,
    &rv::_PLUSBAR,      &rv::_RMCONNECT,    &rv::_BLCBAR,      &rv::_INVTBAR,    &rv::_BRCBAR,      &rv::DOSELITE,
    &rv::DOSELITE_OFF,  &rv::DOSDS,         &rv::DOSDS_OFF,    &rv::DOSEXP,      &rv::DOSEXP_OFF,   &rv::DOSCOMPRESS,
    &rv::DOSCOMP_OFF,   &rv::DOSUL,         &rv::DOSUL_OFF,    &rv::DOSEXP_COMP, &rv::DOSEXP_C_OFF, &rv::DOSDS_EXP,
    &rv::DOSDS_EXP_OFF, &rv::DOSNLQ_ON,     &rv::DOSNLQ_OFF,   &rv::DOSEMPH_DS,  &rv::DOSEM_DS_OFF, &rv::DOSEL_EMPH_UL,
    &rv::DOSE_EM_U_OFF, &rv::DOSDS_EMPH_UL, &rv::DOSD_E_U_OFF, &rv::DOSEMPH,     &rv::DOSEMPH_OFF,  &rv::_USELESS,
    &rv::DOSNORMAL};

}  // namespace fmtreportqx_cpp


// Looks the method up in the parent's class table, starting above this class. An override can thus
// pass its own name on without calling itself again. A name that the parent does not know goes to
// NOMETHOD with the same arguments.
Value TBWINFMTREPORTQX::inherited(rt::Symbol method, rt::Args a) {
    const rt::MethodFn* m = TBWINFMTREPORT::static_class().find_method(method);
    if (!m) return NOMETHOD(method, a);
    return (*m)(*this, a);
}

// An empty PRINTARRAY brings up the message, but the answer is true in both cases, so a caller
// cannot tell them apart by the result.
bool TBWINFMTREPORTQX::CREATEFMT() {
    if (PRINTARRAY.empty()) util::ui().info_box(GOMAINWINDOW, "Error", "Invalid Method Call CreateFmt()");
    return true;
}

// The creator is called by name at run time, so this code needs no link to it. Its result is not
// passed on; the answer is true once the call returns.
bool TBWINFMTREPORTQX::DEFINEFMT() {
    rt::call_function(names::reports::fn::CREATEDEFAULTFMT(), {Value(MFMTID), Value(MFMTSR), Value(MFMTDESC)});
    return true;
}

// The parent's update runs first, then the DOS codes and the settings; SCONST and _ZIPBARFONT are
// written last, so the values set here are the ones that stand. SCONST gives the format lines the
// whole settings object beside the single values.
bool TBWINFMTREPORTQX::update_for_format() {
    TBWINFMTREPORT::UPDATEFORFORMAT(Value());
    UPDATEFORDOSFORMAT();
    UPDATESYSCONST();
    rt::dyn::set(names::reports::var::SCONST(), GOSYSCONST);
    rt::dyn::set(::names::TBWINFMTREPORTQX::Msg::_ZIPBARFONT(), ZIPBARFONT());
    return true;
}

Value TBWINFMTREPORTQX::take(const formats::FormatPrintRequest& q) {
    // The test is whether a size was given, not whether it is zero. A request with a width of 96
    // and no length changes PAGEWIDTH and leaves PAGELENGTH alone.
    if (q.page_width) PAGEWIDTH = *q.page_width;
    if (q.page_length) PAGELENGTH = *q.page_length;
    // The object test has to come first, since ISVALID is asked of the device itself. Without a
    // valid device NORIENTATION keeps its value.
    if (OPRINTINGDEVICE.is_object() && rt::is_true(rt::access(OPRINTINGDEVICE, names::gui::PRINTER::Msg::ISVALID())))
        NORIENTATION = rt::access(OPRINTINGDEVICE, names::gui::PRINTINGDEVICE::Msg::ORIENTATION()).as_long();
    return Value(DEFINEFMT());
}

Value TBWINFMTREPORTQX::STARTPRINTING(rt::Args) {
    // The declared names last as long as this object. START is called before the function returns,
    // so the whole data loop still sees them.
    rt::dyn::PrivateFrame frame;
    for (rt::NameConstant name : fmtreportqx_cpp::kRunVariablesHead) frame.declare(name());
    for (int i = 1; i <= fmtreportqx_cpp::kCargoes; ++i) frame.declare(rt::Symbol("CARGO" + std::to_string(i)));
    for (rt::NameConstant name : fmtreportqx_cpp::kRunVariablesHeadRest) frame.declare(name());
    for (rt::NameConstant name : fmtreportqx_cpp::kSystemSettings) frame.declare(name());
    for (rt::NameConstant name : fmtreportqx_cpp::kRunVariablesTail) frame.declare(name());
    // Values are set after all the declarations, so they go to the run's own variables and not to
    // outer ones of the same name.
    rt::dyn::set(names::reports::var::USEDOSLENGTH(), Value(true));
    rt::dyn::set(names::reports::var::LDOSBASED(), Value(false));
    rt::dyn::set(names::reports::var::_USELESS(), Value(0));
    // Either the format or the device repeats the pages, never both. With NOOFCOPIES at 3, a DOS
    // run gets NCOPIES 1 and COPIES 3; otherwise NCOPIES takes the 3 before NOOFCOPIES is set to
    // 1, and COPIES is 1.
    if (DOSBASED) {
        NCOPIES = 1;
    } else {
        NCOPIES = NOOFCOPIES;
        NOOFCOPIES = 1;
    }
    rt::dyn::set(names::TBWINFMTREPORT::Var::COPIES(), Value(NOOFCOPIES));
    return START({});
}

// Each name serves twice, as the setting to read and as the variable to write, so a new setting
// needs one entry in the table. An empty value is handed over as the default.
bool TBWINFMTREPORTQX::UPDATESYSCONST() {
    for (rt::NameConstant name : fmtreportqx_cpp::kSystemSettings)
        rt::dyn::set(name(), util::setting_of(GOSYSCONST, name(), Value()));
    return true;
}

Value TBWINFMTREPORTQX::EXPOSE(rt::Args a) {
    DOSBASED =
        rt::is_true(util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LUSEDOTMATRIX(), Value(false)));
    // Brings the arguments to exactly six, so the indexes below exist. A call with two gets four
    // nil values, and the fourth and fifth are then replaced by the page size.
    std::vector<Value> args(a.begin(), a.begin() + std::min<size_t>(a.size(), 6));
    args.resize(6);
    if (args[3].is_nil() || (args[3].is_number() && args[3].number_value() == 0)) args[3] = Value(PAGEWIDTH);
    if (args[4].is_nil() || (args[4].is_number() && args[4].number_value() == 0)) args[4] = Value(PAGELENGTH);
    // The restore comes first because the later steps read the format fields, page size and
    // orientation as it leaves them. The prepared arguments play no part on this path.
    if (DIRECTRUN) {
        RESTOREFORMATNAME();
        if (!DEFINEFMT()) return Value(false);
        SETPRINTINGDEVICE({Value(PAGEWIDTH), Value(PAGELENGTH), Value(NORIENTATION)});
        // The qualified name reaches the method of TBWINREPORT; DIRECTRUN by itself is the flag
        // tested above.
        return TBWINREPORT::DIRECTRUN({});
    }
    return inherited(gui::msg::EXPOSE(), rt::Args(args));
}

// The device gets the current page size before the parent's update runs, and the keep flag is
// cleared before it as well, so the parent's step finds both settled.
Value TBWINFMTREPORTQX::UPDATEPARAM(const Value& window) {
    SETPRINTINGDEVICE({Value(PAGEWIDTH), Value(PAGELENGTH), Value(NORIENTATION)});
    LKEEPPARAMWINDOW = false;
    return inherited(::names::TBWINFMTREPORTQX::Msg::UPDATEPARAM(), {window});
}

// Without a label device there is nothing to add, which counts as success. Otherwise the font is
// entered under the ZIPBARFONT symbol with the size and face name the device gives.
bool TBWINFMTREPORTQX::ADDBARFONT() {
    if (!OBLD.is_object()) return true;
    ADDTBFONT({Value(names::reports::value::ZIPBARFONT()), Value(),
               rt::access(OBLD, names::CBARLABELDEVICE::Msg::BARFONTSIZE()),
               rt::access(OBLD, names::CBARLABELDEVICE::Msg::BARFONTNAME())});
    return true;
}

// The third element is the same symbol under which ADDBARFONT enters the font; the two must stay
// equal for the format lines to find it.
rt::Array TBWINFMTREPORTQX::ZIPBARFONT() const {
    return rt::Array{Value(""), Value(""), Value(names::reports::value::ZIPBARFONT())};
}

bool TBWINFMTREPORTQX::ADDDEFAULTFONTS(rt::Args a) {
    // The parent's fonts are added first, so the bar-code font follows them in the list.
    TBWINFMTREPORT::ADDDEFAULTFONTS({a[0]});
    ADDBARFONT();
    return true;
}

const rt::Class& TBWINFMTREPORTQX::static_class() {
    using T = TBWINFMTREPORTQX;
    // The message name UPDATEFORFORMAT leads to update_for_format, and _ZIPBARFONT is a computed
    // value without a field behind it.
    static const rt::Class& c = rt::ClassDef<T>("TBWINFMTREPORTQX", TBWINFMTREPORT::static_class())
                                    .creatable()
                                    .declared()
                                    .method("UPDATEFORFORMAT", &T::update_for_format)
                                    .access("_ZIPBARFONT", &T::ZIPBARFONT)
                                    .build();
    return c;
}
