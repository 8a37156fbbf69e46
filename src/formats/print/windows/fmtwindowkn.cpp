#include "core/context.h"
#include "formats/print/fmtreportkn.names.h"
#include "formats/print/windows/fmtwindowrows.h"
#include "formats/print/windows/fmtwindows.h"
#include "platform/gui/messages.h"
#include "settings/sysconst.names.h"
#include "util/context.h"

using rt::Value;

namespace fpw = formats_print_windows;

Value FMTREPORTWINDOWKN::POSTINIT(const Value& arg) {
    fpw::focus_ok(*this, OPRINTINGDEVICE, NORIENTATION);
    // The format row picks a format by its description from the format list.
    fpw::make_format_list(*this, ASKFILENAME, names::TBWINFMTREPORTKN::Msg::MFMTDESC(), formats::FormatBook::Print);
    return inherited(gui::msg::POSTINIT(), {arg});
}

// The series letter is asked for where the company uses series.
bool FMTREPORTWINDOWKN::UPDATEFMTPARAM() {
    return take(fpw::read_format_rows<TBWINFMTREPORTKN>(
        *this, core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTISERIES())));
}

Value FMTREPORTWINDOWKN::DRAWFMTWINDOW(rt::Args a) {
    const bool series = core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTISERIES());
    return fpw::draw_format_rows<TBWINFMTREPORTKN>(*this, a, formats::FormatBook::Print, series ? &MSERIES : nullptr);
}

const rt::Class& FMTREPORTWINDOWKN::static_class() {
    static const rt::Class& c = rt::ClassDef<FMTREPORTWINDOWKN>("FMTREPORTWINDOWKN", TBWINFMTREPORTKN::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
