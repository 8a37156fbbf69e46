// What the document prints through stored formats of both books share
// (TBWINFMTREPORTKN and its accounts counterpart TBWINFMTREPORTAC, R
// below): the run's private variables around START, the window shown or
// the print run at once (EXPOSE), the request's values taken and saved for
// the user, the saved set restored, the copies split between the device
// (Windows pages) and the format (DOS text repeats itself), and the call
// that comes before the format filled the print array.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "formats/print/docformatprint.h"
#include "formats/print/fmtreportkn.h"
#include "formats/print/fmtrequest.h"
#include "platform/gui/messages.h"
#include "platform/gui/printer.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "reports/fmtreport.names.h"
#include "reports/tbwinreport.names.h"
#include "util/context.h"
#include "util/names.msg.h"
#include "util/params.h"
#include "util/ui.h"

namespace formats::print_run {

inline rt::Value setting(const rt::Value& holder, const rt::Symbol& name) {
    return util::setting_of(holder, name, rt::Value());
}

// The per-user sets live in the main window's user table; a run without a
// main window (a print started by the program itself) keeps none.
inline bool user_sets_reachable() {
    return GOMAINWINDOW.is_object() &&
           rt::is_method(*GOMAINWINDOW.object_value(), ::names::util::msg::GETURFILETABLE());
}

inline int32_t whole(const rt::Value& v, int32_t fallback) {
    return v.is_number() ? static_cast<int32_t>(v.as_long()) : fallback;
}

// The format report's operation of that name (or its base's) on r.
inline rt::Value base_operation(TBWINFMTREPORT& r, rt::Symbol method, rt::Args a) {
    const rt::MethodFn* m = TBWINFMTREPORT::static_class().find_method(method);
    if (!m) return r.NOMETHOD(method, a);
    return (*m)(r, a);
}

// STARTPRINTING: START with the format's private variables declared.
template <class R>
rt::Value start(R& r) {
    rt::dyn::PrivateFrame frame;
    declare_format_environment(frame);
    return rt::send(r, names::TBWINREPORT::Msg::START());
}

// EXPOSE(caption, origin, parameter-window font, page width, page length):
// a direct run restores the saved set where the format file is asked for,
// makes the format and prints; otherwise the window shows with the page's
// width and length where none is given.
template <class R>
rt::Value expose(R& r, rt::Args a) {
    r.DOSBASED = true;
    if (r.DIRECTRUN) {
        if (r.ASKFILENAME) rt::send(r, R::Msg::RESTOREFORMATNAME());
        rt::send(r, R::Msg::LOADFMT());
        rt::send(r, names::TBWINREPORT::Msg::SETPRINTINGDEVICE(),
                 {rt::Value(r.PAGEWIDTH), rt::Value(r.PAGELENGTH), rt::Value(r.NORIENTATION)});
        return rt::send(r, R::Msg::DIRECTRUN());
    }
    std::vector<rt::Value> args(a.begin(), a.begin() + std::min<size_t>(a.size(), 5));
    args.resize(5);
    if (args[3].is_nil()) args[3] = rt::Value(r.PAGEWIDTH);
    if (args[4].is_nil()) args[4] = rt::Value(r.PAGELENGTH);
    return base_operation(r, gui::msg::EXPOSE(), rt::Args(args));
}

// The copies and the range as the format lines read them: DOS text
// repeats itself for each copy; Windows pages are printed that many times
// by the device.
template <class R>
void set_copies_and_range(R& r, rt::Symbol first, rt::Symbol last) {
    if (r.DOSBASED) {
        r.NCOPIES = 1;
    } else {
        r.NCOPIES = r.NOOFCOPIES;
        r.NOOFCOPIES = 1;
    }
    rt::dyn::set(names::TBWINFMTREPORT::Var::COPIES(), rt::Value(r.NOOFCOPIES));
    rt::dyn::set(first, r.FIRSTNO);
    rt::dyn::set(last, r.LASTNO);
}

// The request's values taken (the rest stay), the orientation the printing
// device has, the saved set written for the user (with PARAMFILENAME) and
// the format made to exist (LOADFMT, its answer).
template <class R>
bool take(R& r, const FormatPrintRequest& q) {
    if (q.stationery) r.TSTATIONARY = *q.stationery;
    if (q.description) r.MFMTDESC = *q.description;
    if (q.first) r.FIRSTNO = *q.first;
    if (q.last) r.LASTNO = *q.last;
    if (q.copies) r.NOOFCOPIES = *q.copies;
    if (q.page_width) r.PAGEWIDTH = *q.page_width;
    if (q.page_length) r.PAGELENGTH = *q.page_length;
    if (r.OPRINTINGDEVICE.is_object() &&
        rt::is_true(rt::access(r.OPRINTINGDEVICE, names::gui::PRINTER::Msg::ISVALID())))
        r.NORIENTATION =
            whole(rt::access(r.OPRINTINGDEVICE, names::gui::PRINTINGDEVICE::Msg::ORIENTATION()), r.NORIENTATION);
    if (!r.PARAMFILENAME.empty()) {
        r.MPORT = rt::string_or_empty(setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::F2PRINTERPORT()));
        if (user_sets_reachable()) {
            std::vector<rt::Value> values;
            for (const auto name : R::kSavedSet) values.push_back(rt::access(r, name()));
            ::SAVEPARAMSUSER(rt::Value(r.PARAMFILENAME), rt::Args(values));
        }
    }
    return r.LOADFMT();
}

// RESTOREFORMATNAME: the user's saved set read back, the printer port
// kept, the stationery letter turned into its choice, and a description
// when none was saved (the format file's name, else the document's).
template <class R>
bool restore_format_name(R& r) {
    if (r.PARAMFILENAME.empty()) return true;
    r.MPORT = rt::string_or_empty(setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PRINTERPORT()));
    if (user_sets_reachable()) {
        std::vector<rt::Value> names;
        for (const auto name : R::kSavedSet) names.push_back(rt::Value(name()));
        ::RESTPARAMSOFCLASSUSER(rt::Value(&r), rt::Value(r.PARAMFILENAME), rt::Args(names));
    }
    if (GOGLOBALCONST.is_object())
        rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::F2PRINTERPORT(), rt::Value(r.MPORT));
    if (!r.MSTATIONARY.empty()) {
        r.TSTATIONARY = r.MSTATIONARY[0] == 'P' ? 0 : 1;
        r.MSTATIONARY.clear();
    }
    if (r.MFMTDESC.empty()) r.MFMTDESC = !r.MFMTFILE.empty() ? r.MFMTFILE : default_format_description(r.MFMTSR);
    return true;
}

// CREATEFMT: the print array is the format's to fill; a call before it is
// a fault of the caller's, said so.
template <class R>
bool create_fmt(R& r) {
    if (r.PRINTARRAY.empty()) util::ui().info_box(GOMAINWINDOW, "Error", "Invalid Method Call CreateFmt()");
    return true;
}

}  // namespace formats::print_run

// The steps of DocumentFormatPrint, each R's through the functions above;
// each R's .cpp instantiates them.
namespace formats {

template <class R>
rt::Value DocumentFormatPrint<R>::inherited(rt::Symbol method, rt::Args a) {
    return print_run::base_operation(*this, method, a);
}

template <class R>
rt::Value DocumentFormatPrint<R>::STARTPRINTING(rt::Args) {
    return print_run::start(self());
}

template <class R>
rt::Value DocumentFormatPrint<R>::EXPOSE(rt::Args a) {
    return print_run::expose(self(), a);
}

template <class R>
bool DocumentFormatPrint<R>::LOADFMT() {
    return rt::is_true(self().DEFINEFMT());
}

template <class R>
rt::Value DocumentFormatPrint<R>::UPDATEPARAM(const rt::Value& window) {
    SETPRINTINGDEVICE({rt::Value(PAGEWIDTH), rt::Value(PAGELENGTH), rt::Value(NORIENTATION)});
    LKEEPPARAMWINDOW = false;
    return inherited(R::Msg::UPDATEPARAM(), {window});
}

template <class R>
bool DocumentFormatPrint<R>::take(const FormatPrintRequest& q) {
    return print_run::take(self(), q);
}

template <class R>
bool DocumentFormatPrint<R>::RESTOREFORMATNAME() {
    return print_run::restore_format_name(self());
}

template <class R>
bool DocumentFormatPrint<R>::CREATEFMT() {
    return print_run::create_fmt(self());
}

}  // namespace formats
