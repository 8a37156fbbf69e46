#include "formats/print/fmtreportac.names.h"
#include "formats/print/windows/fmtwindowrows.h"
#include "formats/print/windows/fmtwindows.h"
#include "platform/gui/messages.h"

using rt::Value;

namespace fpw = formats_print_windows;

Value FMTREPORTWINDOWAC::POSTINIT(const Value& arg) {
    fpw::focus_ok(*this, OPRINTINGDEVICE, NORIENTATION);
    // The format row picks an accounts format by its description.
    fpw::make_format_list(*this, ASKFILENAME, names::TBWINFMTREPORTAC::Msg::MFMTDESC(), formats::FormatBook::Accounts);
    return inherited(gui::msg::POSTINIT(), {arg});
}

bool FMTREPORTWINDOWAC::UPDATEFMTPARAM() { return take(fpw::read_format_rows<TBWINFMTREPORTAC>(*this, false)); }

Value FMTREPORTWINDOWAC::DRAWFMTWINDOW(rt::Args a) {
    return fpw::draw_format_rows<TBWINFMTREPORTAC>(*this, a, formats::FormatBook::Accounts, nullptr);
}

const rt::Class& FMTREPORTWINDOWAC::static_class() {
    static const rt::Class& c = rt::ClassDef<FMTREPORTWINDOWAC>("FMTREPORTWINDOWAC", TBWINFMTREPORTAC::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
