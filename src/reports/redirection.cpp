#include "reports/redirection.h"

#include <cstring>
#include <ctime>

#include "core/context.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/files.h"
#include "platform/runtime/strfuncs.h"
#include "reports/redirection.names.h"
#include "reports/reportrunkit.h"
#include "reports/tbwinreport.names.h"
#include "util/context.h"
#include "util/files.h"

using rt::Value;

namespace redirection_cpp {

// The report name's first ten characters, today's date (YYYYMMDD) and the
// time (hhmmss), without blanks or colons, as a file of the default folder.
// A report name is the user's own text for a designed report: characters
// that would make it a path (or no file name) are left out too, so the
// file stays in the default folder.
std::string generated_name(const std::string& report_name, const std::tm& t) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H:%M:%S", &t);
    std::string name;
    for (char c : rt::left(report_name, 10) + stamp)
        if (!std::strchr(" :\\/*?\"<>|", c) && static_cast<unsigned char>(c) >= 32) name += c;
    return DEFAULTDIR(Value(name + ".PRN"));
}

std::string generated_name(const std::string& report_name) {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return generated_name(report_name, t);
}

}  // namespace redirection_cpp

rt::Value TBREPORTREDIRECTION::EXPOSE(rt::Args a) {
    EXTERNALDATASOURCE = a[1];
    EXTERNALDATAMODULE = rt::string_or_empty(a[2]);
    if (a[3].is_number()) PRINTOPT = a[3].as_long("EXPOSE");
    DOSBASED = rt::is_true(a[4]);
    LCHECKPAGE = rt::is_true(a[5]);
    REDIRECTIONFILE = rt::string_or_empty(a[6]);
    if (REDIRECTIONFILE.empty() && a[0].is_string())
        REDIRECTIONFILE = redirection_cpp::generated_name(std::string(a[0].string_value()));
    if (ONPRINTER()) return TBWINREPORT::EXPOSE({a[0]});
    SETPRINTINGDEVICE({});
    return DIRECTRUN({});
}

rt::Value TBREPORTREDIRECTION::DEFINECOLUMNS(rt::Args) {
    rt::send(EXTERNALDATASOURCE, rt::Symbol(EXTERNALDATAMODULE + "DefineColumns"), {Value(this)});
    return TBWINREPORT::DEFINECOLUMNS({});
}

rt::Value TBREPORTREDIRECTION::START(rt::Args) {
    rt::send(EXTERNALDATASOURCE, rt::Symbol(EXTERNALDATAMODULE + "Start"), {Value(this)});
    return PRINTOFF({Value(false), Value(false), Value(false)});
}

rt::Value TBREPORTREDIRECTION::OUTPUTFILEOPEN(rt::Args a) {
    Value file = a[0];
    if (ONFILE() && rt::alltrim(rt::string_or_empty(file)).empty()) file = Value(REDIRECTIONFILE);
    const bool opened = rt::is_true(TBWINREPORT::OUTPUTFILEOPEN({file}));
    if (opened && DOSBASED && ONSCREEN() && !ONGRID() && !REDIRECTIONFILE.empty()) {
        // The screen spool is exchanged for the redirection file.
        rt::file_close(runkit::number_or(PTRHANDLE, -1));
        OUTPUTFILE = DEFAULTDIR(Value(REDIRECTIONFILE));
        const int h = rt::file_create(OUTPUTFILE);
        PTRHANDLE = h >= 0 ? Value(h) : Value();
        if (h >= 0) rt::file_gather_writes(h);
        if (h < 0) {
            core::ui().warning_box(GOMAINWINDOW, "Output file creation error",
                                   "Failed to create file: " + rt::file_error_text(rt::file_error()));
            OUTPUTFILE.clear();
            PRINTOPT = 0;
            return Value(false);
        }
    }
    return Value(opened);
}

bool TBREPORTREDIRECTION::CHECKPAGE() {
    if (!LCHECKPAGE) return true;
    return TBWINREPORT::CHECKPAGE();
}

rt::Value TBREPORTREDIRECTION::UPDATEPARAM(rt::Args a) {
    return Value(rt::is_true(TBWINREPORT::UPDATEPARAM(a)));
}

const rt::Class& TBREPORTREDIRECTION::static_class() {
    using T = TBREPORTREDIRECTION;
    static const rt::Class& c = rt::ClassDef<T>("TBREPORTREDIRECTION", TBWINREPORT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
