// The text-mode report's destinations: the spool file (named per
// workstation, numbered 01 to 99 when the plain name is held by another),
// its start and end codes, and its delivery to the printer port (raw, byte
// for byte, once per copy), the preview window or the chosen file; the
// progress texts and the preview window's call-backs.
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "core/globalconst.names.h"
#include "platform/dbf/classes.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/printer.h"
#include "platform/gui/printer.names.h"
#include "platform/gui/rawport.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/files.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.control.h"
#include "reports/names.var.h"
#include "reports/runwindows.h"
#include "reports/tbgraph.names.h"
#include "reports/tbreport.h"
#include "reports/tbreport.names.h"
#include "reports/textpages.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"
#include "util/windowhooks.h"

using rt::Value;

namespace tbreportspool_cpp {

// Spool and output files are held against writers of other stations while
// the report writes them, so that a second station spooling under the same
// name moves on to a numbered name instead of emptying this one.
constexpr int kSpoolMode = rt::FO_CREATE | rt::FO_READWRITE | rt::FO_DENYWRITE;

// The file a chosen output file is written under until the report is
// complete: beside it, so that the rename stays on its disk.
std::string chosen_file_working_name(const std::string& final_name) {
    const std::filesystem::path p(os::resolve(final_name));
    return (p.parent_path() / ("~" + p.stem().string() + "." + std::to_string(::getpid()) + ".part" +
                               p.extension().string()))
        .string();
}

bool is_data_window(const Value& w) {
    return w.is_object() && rt::is_instance_of(*w.object_value(), names::platform_gui::cls::DATAWINDOW());
}

}  // namespace tbreportspool_cpp

using namespace tbreportspool_cpp;

std::string TBREPORT::GETPRNFILENAME(const Value& base) {
    const std::string stem = rt::alltrim(rt::string_or_empty(base).substr(0, 6));
    std::string name = DEFAULTDIR(Value(stem + ".PRN"));
    for (int n = 0; n < 100;) {
        const int h = rt::file_open(name, kSpoolMode);
        if (h >= 0) {
            rt::file_close(h);
            break;
        }
        if (++n < 100) name = DEFAULTDIR(Value(stem + (n < 10 ? "0" : "") + std::to_string(n) + ".PRN"));
    }
    return name;
}

bool TBREPORT::PRINTON(rt::Args a) {
    if (a[0].is_number()) PRINTOPT = static_cast<int32_t>(a[0].number_value());
    // Pages of no lines, or a print of no copies, make nothing: refused
    // before any spool file is made.
    const char* refused = PRINTOPT < 1 || PRINTOPT > 3 ? nullptr
                          : PAGELENGTH < 1             ? "Page Length Should Be Greater Than 0"
                          : ONPRINTER() && NCOPIES < 1 ? "No of Copies Should Be Greater Than 0"
                                                       : nullptr;
    if (refused) {
        util::ui().error_box(GOMAINWINDOW, refused);
        PRINTOPT = 0;
        return false;
    }
    const std::string id = rt::alltrim(MACHINEID);
    switch (PRINTOPT) {
        case 1:
            SETPRINTCODES(Value(false));
            OUTPUTFILE = GETPRNFILENAME(Value(id.empty() ? "REPTMP" : "R" + id.substr(0, 5)));
            break;
        case 2:
            SETPRINTCODES(Value(true));
            OUTPUTFILE = GETPRNFILENAME(Value(id.empty() ? "PRNTMP" : "P" + id.substr(0, 5)));
            break;
        case 3:
            SETPRINTCODES(Value(true));
            if (a[1].is_string() && !rt::alltrim(a[1].string_value()).empty()) {
                OUTPUTFILE = DEFAULTDIR(a[1]);
            } else {
                Value chosen;
                if (const Value dlg = util::file_save_dialog(GOMAINWINDOW, Value("*.PRN")); dlg.is_object())
                    chosen = rt::send(dlg, gui::msg::SHOW());
                OUTPUTFILE = rt::string_or_empty(chosen);
                if (rt::alltrim(OUTPUTFILE).empty()) PRINTOPT = 0;
            }
            break;
        default:
            PRINTOPT = 0;
    }
    if (PRINTOPT <= 0) return false;

    OUTPUTFILE = DEFAULTDIR(Value(OUTPUTFILE));
    // A chosen file is written under a working name and takes its own name
    // only once the report is complete (PRINTOFF): a file of that name stays
    // as it was until then.
    working_file_ = ONFILE() ? chosen_file_working_name(OUTPUTFILE) : std::string();
    const int h = rt::file_open(working_file_.empty() ? OUTPUTFILE : working_file_, kSpoolMode);
    if (h < 0) {
        working_file_.clear();
        const std::string why = rt::file_error_text(rt::file_error());
        util::ui().error_box(GOMAINWINDOW, "Output file creation error\r\nFailed to create file: \r\n" + OUTPUTFILE +
                                               "\r\n" + why);
        OUTPUTFILE.clear();
        PRINTOPT = 0;
        return false;
    }
    PTRHANDLE = Value(h);
    write_error_.clear();
    SETBARS({ONSCREEN() ? Value("-") : Value()});
    PAGECOUNT = STARTPGNO;
    if (PAGECOUNT == STARTPAGE) {
        SETPRINTON();
        if (!ONSCREEN()) {
            if (!PRNSETUPSTR.empty()) QQOUT({Value(PRNSETUPSTR)});
            if (USEZEROTEAR) {
                if (HWFEATURE) {
                    QQOUT({Value(SIXINCHLEN)});
                } else {
                    QQOUT({Value(rt::replicate(REVLF, REVLFNOS))});
                    if (!SINGLREVLF) QQOUT({Value(PARTREVLF)});
                }
            }
        }
    } else if (PAGECOUNT > ENDPAGE) {
        SETPRINTOFF();
    }
    // A print mode of the report's own (from its print options) needs the
    // codes of that mode; the screen keeps its empty codes.
    if (!ONSCREEN() && PRINTMODE != rt::string_or_empty(util::setting_of(
                                        GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PRINTMODE(), Value("D"))))
        SETPRINTCODES(Value(true));
    if (LPARAMONDATAWINDOW && OWAITWINDOW.is_object()) {
        const std::string caption = rt::string_or_empty(rt::access(PARAMWINDOW(), gui::msg::CAPTION()));
        rt::assign(OWAITWINDOW, gui::msg::CAPTION(), Value("Generating " + rt::alltrim(caption)));
        rt::send(OWAITWINDOW, gui::msg::SHOW());
    }
    STATUSMESSAGE({Value("Generating [ Page No. 1 ]")});
    pump();
    return true;
}

bool TBREPORT::PRINTOFF(rt::Args a) {
    const bool eject = a[0].is_logical() ? a[0].logical_value() : true;
    const bool no_final_line = rt::is_true(a[1]);
    const bool foot = a[2].is_logical() ? a[2].logical_value() : true;
    CHECKPAGESKIP = false;
    if (LINECOUNT != 0) {
        if (foot && FOOTLINE.is_array())
            for (const Value& f : FOOTLINE.as_array()) QOUT({f});
        print_text_file(FOOTERFILE);
    }
    if (!ONSCREEN()) {
        if (eject) SKIPPAGE({});
        if (!no_final_line) blank_line();
        if (!PRNRESETSTR.empty()) QQOUT({Value(PRNRESETSTR)});
        if (USEZEROTEAR && !HWFEATURE)
            for (int32_t i = 0; i < FWDLFNOS; ++i) blank_line();
    }
    SETPRINTOFF();
    if (ONSCREEN()) CTEXT += "\r\n";
    write_out(CTEXT);
    CTEXT.clear();
    if (!output_complete()) return true;
    PRINTSTART({});
    return true;
}

bool TBREPORT::output_complete() {
    if (!PTRHANDLE.is_number()) return true;
    const int h = static_cast<int>(PTRHANDLE.number_value());
    if (write_error_.empty() && !rt::file_flush(h)) write_error_ = rt::file_error_text(rt::file_error());
    if (write_error_.empty() && !working_file_.empty()) {
        std::error_code ec;
        std::filesystem::rename(working_file_, os::resolve(OUTPUTFILE), ec);
        if (ec) write_error_ = ec.message();
        else working_file_.clear();
    }
    if (write_error_.empty()) return true;
    const std::string why = write_error_;
    write_error_.clear();
    const bool chosen_file = !working_file_.empty();
    STOPREPORT({});  // drops the working file
    if (!chosen_file) std::remove(os::resolve(OUTPUTFILE).c_str());
    util::ui().error_box(GOMAINWINDOW, "Failed to write file: " + OUTPUTFILE + "\r\n" + why +
                                           "\r\nThe report is incomplete: it was not printed, shown or kept.");
    REINIT();
    return false;
}

bool TBREPORT::print_spool(bool say_where) {
    const auto* device =
        OPRINTINGDEVICE.is_object() ? dynamic_cast<gui::PRINTINGDEVICE*>(OPRINTINGDEVICE.object_value()) : nullptr;
    const std::string pdf = device && rt::alltrim(PRINTERPORT).empty() ? gui::pdf_file_of(device->settings) : std::string();
    if (!pdf.empty()) {
        // The report's text is drawn as pages into the PDF, under a working
        // name until it is whole.
        gui::PrinterSettings to = device->settings;
        to.port = chosen_file_working_name(pdf);
        const os::Result<std::string> text = os::read_file(OUTPUTFILE);
        std::string why = text.ok()
                              ? reports::print_text_pages(to, text.value, REPONAME, PAGELENGTH, PRINTERTYPE == "H")
                              : "The report's text " + OUTPUTFILE + " cannot be read.";
        std::error_code ec;
        if (why.empty()) {
            std::filesystem::rename(to.port, pdf, ec);
            if (ec) why = ec.message();
        }
        std::filesystem::remove(to.port, ec);
        if (!why.empty()) {
            util::ui().error_box(GOMAINWINDOW, "The PDF " + os::to_windows(pdf) + " could not be written: " + why +
                                                   "\r\nThe report is kept in " + OUTPUTFILE + ".");
            return false;
        }
        util::ui().info_box(GOMAINWINDOW, "Information", "The report was written to " + os::to_windows(pdf) + ".");
        return true;
    }
    const std::string port = PORTNAME();
    for (int32_t copy = 1; copy <= NCOPIES; ++copy) {
        const std::string error = gui::send_raw_file(port, OUTPUTFILE, REPONAME);
        if (!error.empty()) {
            // The spool file stays, so the report can be printed from it later.
            util::ui().error_box(GOMAINWINDOW,
                                 error + "\r\nThe report was not printed; it is kept in " + OUTPUTFILE + ".");
            return false;
        }
    }
    if (say_where) {
        gui::RawDestination to;
        std::string error;
        const std::string where = gui::resolve_raw_port(port, to, error) && !to.name.empty()
                                      ? to.name + " (" + port + ")"
                                      : "the default printer (" + port + ")";
        util::ui().info_box(GOMAINWINDOW, "Information", "The report was sent to " + where + ".");
    }
    return true;
}

bool TBREPORT::PRINTSTART(rt::Args) {
    if (ONPRINTER()) {
        STOPREPORT({});
        STATUSMESSAGE({Value("Printing Report ....")});
        print_spool(false);
        STATUSMESSAGE({Value("")});
    } else if (ONSCREEN()) {
        STOPREPORT({});
        if (Value w = PARAMWINDOW(); w.is_object()) rt::try_send(w, gui::msg::HIDE());
        STATUSMESSAGE({Value("Preparing Preview ....")});
        Value owner = OOWNER;
        if (is_data_window(owner)) owner = rt::access(owner, gui::msg::OWNER());
        const Value preview = reports::text_preview(owner);
        const bool filled =
            preview.is_object() &&
            rt::is_true(rt::send(preview, names::DBFILESPEC::Msg::CREATE(),
                                 {Value(REPONAME), Value(OUTPUTFILE), Value(this), Value(false), Value(LADDGRAPH)}));
        // The preview is made: the word goes before it shows (over a dialog
        // it shows as a dialog, its showing lasting until it closes).
        STATUSMESSAGE({Value("")});
        if (filled) rt::send(preview, gui::msg::SHOW());
    } else {
        SETDEFAULTVALUES({Value(false)});
        REINIT();
        STOPREPORT({});
        // Where the file went, under the word the report always ends with.
        util::ui().info_box(GOMAINWINDOW, REPONAME, "Completed....\r\nThe report was written to " + OUTPUTFILE + ".");
    }
    return true;
}

bool TBREPORT::STOPREPORT(rt::Args) {
    if (OWAITWINDOW.is_object() && rt::is_true(rt::try_send(OWAITWINDOW, gui::msg::ISVISIBLE()).value_or(Value(false)))) {
        rt::send(OWAITWINDOW, gui::msg::HIDE());
        if (LPARAMONDATAWINDOW && OPARAMDATAWINDOW.is_object()) rt::send(OPARAMDATAWINDOW, gui::msg::SHOW());
    }
    if (PTRHANDLE.is_number()) {
        rt::file_close(static_cast<int>(PTRHANDLE.number_value()));
        PTRHANDLE = Value();
    }
    // A chosen file still under its working name was not completed.
    if (!working_file_.empty()) {
        std::remove(working_file_.c_str());
        working_file_.clear();
    }
    SETPRINTOFF();
    STATUSMESSAGE({Value("")});
    return false;
}

std::string TBREPORT::PORTNAME() {
    if (!rt::alltrim(PRINTERPORT).empty()) return rt::alltrim(PRINTERPORT);
    const std::string port =
        OPRINTINGDEVICE.is_object()
            ? rt::string_or_empty(rt::access(OPRINTINGDEVICE, names::gui::PRINTINGDEVICE::Msg::PORT()))
            : std::string();
    return rt::alltrim(port) == "LPT1:" ? "PRN" : port;
}

bool TBREPORT::PRINTINGDEVICESETUP(rt::Args) {
    if (OPRINTINGDEVICE.is_object()) rt::try_send(OPRINTINGDEVICE, names::gui::PRINTINGDEVICE::Msg::SETUP());
    return true;
}

bool TBREPORT::STATUSMESSAGE(rt::Args a) {
    const std::string t[3] = {rt::string_or_text(a[0]), rt::string_or_text(a[1]), rt::string_or_text(a[2])};
    if (LPARAMONDATAWINDOW) {
        if (OWAITWINDOW.is_object()) {
            rt::assign(OWAITWINDOW, names::reports::var::MESSAGE1(), Value(t[0]));
            rt::assign(OWAITWINDOW, names::reports::var::MESSAGE2(), Value(t[1]));
            rt::assign(OWAITWINDOW, names::reports::var::MESSAGE3(), Value(t[2]));
        }
    } else if (OOWNER.is_object()) {
        rt::try_send(OOWNER, gui::msg::STATUSMESSAGE(), {Value(t[0] + " " + t[1] + " " + t[2]), Value(1)});
    }
    pump();
    return false;
}

Value TBREPORT::PREVIEWPRINT(rt::Args) {
    if (LPARAMONDATAWINDOW) {
        Value window = PARAMWINDOW();
        Value choice = GETCONTROL({Value(names::reports::control::ZZPRINTOPT())});
        if (choice.is_object()) rt::assign(choice, gui::msg::VALUE(), Value("P"));
        PUSHREPOKBUTTON({window});
        if (window.is_object()) rt::try_send(window, gui::msg::HIDE());
        if (choice.is_object()) rt::assign(choice, gui::msg::VALUE(), Value("D"));
    } else if (!OUTPUTFILE.empty()) {
        // No window to run the report again from: what the preview shows is
        // printed as it stands, and the user is told where it went.
        STATUSMESSAGE({Value("Printing Report ....")});
        print_spool(true);
        STATUSMESSAGE({Value("")});
    } else {
        util::ui().info_box(GOMAINWINDOW, "Preview Print", "This Option is not available for this report");
    }
    return Value(true);
}

Value TBREPORT::PREVIEWDESTROY(rt::Args) {
    Value window = PARAMWINDOW();
    if (!window.is_object()) return Value(true);
    if (rt::is_true(rt::access(window, names::reports::var::RETURNVAL()))) {
        rt::try_send(window, gui::msg::DESTROY());
    } else {
        SETDEFAULTVALUES({Value(false)});
        rt::send(window, gui::msg::SHOW());
    }
    return Value(true);
}

Value TBREPORT::PREVIEWGRAPH(rt::Args) {
    if (TBGRAPH.is_object())
        rt::send(TBGRAPH, gui::msg::SHOW());
    else
        util::ui().error_box(GOMAINWINDOW, "Create Instance of Graph.");
    return Value(true);
}

bool TBREPORT::GRAPHQOUT(rt::Args a) {
    if (TBGRAPH.is_object()) rt::send(TBGRAPH, names::TBGRAPH::Msg::ADDDATAINGRAPH(), {a[0], a[1]});
    return true;
}
