// The report's run cycle: creation, the print settings, the parameter
// window's reading, one run from PRINTON to the delivery of the output, the
// wait window and its Quit, and the release of the object.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <type_traits>

#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "platform/dbf/classes.names.h"
#include "platform/gui/app.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/printer.names.h"
#include "platform/gui/values.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/replaceable.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kit.h"
#include "reports/names.cls.h"
#include "reports/names.var.h"
#include "reports/pages/names.cls.h"
#include "reports/pages/pageset.names.h"
#include "reports/reportrunkit.h"
#include "reports/runwindows.h"
#include "reports/tbwinreport.h"
#include "reports/tbwinreport.names.h"
#include "util/context.h"
#include "util/params.h"
#include "util/windowhooks.h"

using rt::Value;

rt::Value TBWINREPORT::PARAMWINDOW() { return LPARAMDATAWINDOW ? OPARAMDATAWINDOW : OPARAMDIALOG; }

namespace reportrun_cpp {

Value run_global(rt::Symbol name) { return core::setting(GOGLOBALCONST, name); }

// One of the options a report keeps in its parameter file: read and written
// through the report's own member, converted as its name would.
struct SavedOption {
    Value (*get)(const TBWINREPORT&);
    void (*put)(TBWINREPORT&, const Value&);
};

template <auto Member>
constexpr SavedOption saved_option() {
    return {[](const TBWINREPORT& r) { return rt::to_value(r.*Member); },
            [](TBWINREPORT& r, const Value& v) {
                r.*Member = rt::from_value<std::remove_cvref_t<decltype(r.*Member)>>(v);
            }};
}

// In the order the parameter file holds them.
constexpr std::array<SavedOption, 16> kSavedOptions = {
    saved_option<&TBWINREPORT::PRINTMODE>(),    saved_option<&TBWINREPORT::PRINTCOMP>(),
    saved_option<&TBWINREPORT::PRINTDATE>(),    saved_option<&TBWINREPORT::PRINTPAGE>(),
    saved_option<&TBWINREPORT::PRINTERTYPE>(),  saved_option<&TBWINREPORT::PGMARGIN>(),
    saved_option<&TBWINREPORT::HEADERFILE>(),   saved_option<&TBWINREPORT::FOOTERFILE>(),
    saved_option<&TBWINREPORT::DOSBASED>(),     saved_option<&TBWINREPORT::F2PRINTERPORT>(),
    saved_option<&TBWINREPORT::OPTREPONAME>(),  saved_option<&TBWINREPORT::LEFTMARGIN>(),
    saved_option<&TBWINREPORT::VALROUNDEDBY>(), saved_option<&TBWINREPORT::FONTFACE>(),
    saved_option<&TBWINREPORT::FONTFAMILY>(),   saved_option<&TBWINREPORT::FONTSIZE>()};

// A value the file holds goes into the field only when it is of the
// field's kind (a field of any kind takes anything but NIL).
void take_saved_option(TBWINREPORT& r, const SavedOption& option, const Value& v) {
    if (v.is_nil()) return;
    const Value now = option.get(r);
    const bool fits = now.is_nil() || (now.is_string() && v.is_string()) || (now.is_number() && v.is_number()) ||
                      (now.is_logical() && v.is_logical()) || (now.is_date() && v.is_date());
    if (fits) option.put(r, v);
}

}  // namespace reportrun_cpp

using namespace reportrun_cpp;

rt::Value TBWINREPORT::INIT(rt::Args a) {
    const bool owned_dialog = rt::is_true(a[1]);
    const bool dialog = a[2].is_nil() || rt::is_true(a[2]);
    const bool with_window = a[3].is_nil() || rt::is_true(a[3]);

    // The fields' starting values.
    LADDGRID = true;
    CHANGEPAGEWIDTH = true;
    LLESSDISC = true;
    FONTSIZE = 12;
    FONTFACE = Value("Times New Roman");
    VALROUNDEDBY = 2;
    UNITFORGRAPH = "Unit";

    OOWNER = a[0];
    OORIGIN = gui::make_point({0, 0});
    PTRHANDLE = Value();
    OPRINTINGDEVICE = runkit::make_object(names::platform_gui::cls::PRINTINGDEVICE());
    FONT = runkit::make_object(names::core::cls::FONTCONSTCLASS());
    LREADPARAM = true;
    if (with_window) {
        if (dialog) {
            LPARAMDATAWINDOW = false;
            OPARAMDIALOG = core::make_param_window(owned_dialog ? OOWNER : Value());
        } else {
            LPARAMDATAWINDOW = true;
            if (OOWNER.is_object() &&
                rt::is_instance_of(*OOWNER.object_value(), names::platform_gui::cls::DATAWINDOW())) {
                OORIGIN = rt::access(OOWNER, gui::msg::ORIGIN());
                OOWNER = rt::access(OOWNER, gui::msg::OWNER());
            }
            OPARAMDATAWINDOW = core::make_param_window(OOWNER, true);
        }
    }
    LKEEPPARAMWINDOW = LPARAMDATAWINDOW;
    COMPANY = rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME())));
    COADDRESS = rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ADDRESS())));

    INITFROMGLOBALCONST({});

    LGETDATERANGE = false;
    LREPORTBLOCK = false;
    LPINCLCHLNQTY = false;
    LPLESSRETURN = false;
    LSHOWPRINTMENU = true;
    // A new report starts with these two, whatever the options file said.
    OPTREPONAME = rt::space(132);
    LEFTMARGIN = 0;
    STARTPGNO = 1;
    STARTPAGE = 1;
    ENDPAGE = 99999;
    NCOPIES = 1;
    PRINTOPT = 1;

    const std::string id = rt::alltrim(MACHINEID);
    OUTPUTFILE = id.empty() ? "REPTMP" : "R" + rt::left(id, 5);
    LPRINTCOMP = true;
    LPRINTLINE = true;
    PAGEPGMARGIN = 0;

    SETBARS(Value());
    PAGEWIDTH = 79;
    PAGELENGTH = 72;
    LCOLCOMPRESS = false;
    LCOLELITE = false;
    CDEFCOLFONTON.clear();
    CDEFCOLFONTOFF.clear();
    REPONAME.clear();

    OWAITWINDOW = util::wait_window(OOWNER, Value(this));
    if (OWAITWINDOW.is_object()) rt::assign(OWAITWINDOW, gui::msg::CAPTION(), Value("Generating Report"));
    STATUSMESSAGE({Value("Please wait . . .")});

    GRIDDATALIST = runkit::make_object(names::reports::cls::TBARRAY());
    GRIDPROPERTYLIST = runkit::make_object(names::reports::cls::TBARRAY());
    COLUMNLIST = runkit::make_object(names::reports::cls::TBARRAY());

    // The paper size last chosen in the printer set-up, kept per user.
    runkit::restore_paper_size(*this);

    OLINE = runkit::make_object(names::reports_pages::cls::TBREPORTTEXTLINE(), {Value(this)});
    OPAGE = runkit::make_object(names::reports_pages::cls::TBREPORTPAGESET(), {Value(this)});

    PAGEWIDTH = 79;
    PAGELENGTH = 72;
    UNITFORGRAPH = "Unit";
    REINIT({});
    LCALLFROMPREVIEW = false;
    return Value(this);
}

rt::Value TBWINREPORT::INITFROMGLOBALCONST(rt::Args) {
    CURRENTDATE = run_global(names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    PRINTMODE = rt::string_or_empty(run_global(names::GLOBALCONSTCLASS::Msg::PRINTMODE()));
    PRINTCOMP = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PRINTCOMP());
    PRINTDATE = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PRINTDATE());
    PRINTPAGE = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PRINTPAGE());
    PGMARGIN = runkit::number_or(run_global(names::GLOBALCONSTCLASS::Msg::PGMARGIN()), 0);
    HEADERFILE = rt::string_or_empty(run_global(names::GLOBALCONSTCLASS::Msg::HEADERFILE()));
    FOOTERFILE = rt::string_or_empty(run_global(names::GLOBALCONSTCLASS::Msg::FOOTERFILE()));
    PRINTERTYPE = rt::string_or_empty(run_global(names::GLOBALCONSTCLASS::Msg::PRINTERTYPE()));
    DOSBASED = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LUSEDOTMATRIX());
    F2PRINTERPORT = rt::string_or_empty(run_global(names::GLOBALCONSTCLASS::Msg::F2PRINTERPORT()));

    // The saved options start from the settings just taken and the
    // report's own current values.
    std::vector<Value> saved(kSavedOptions.size());
    for (size_t i = 0; i < kSavedOptions.size(); ++i) saved[i] = kSavedOptions[i].get(*this);

    DATEFROM = run_global(names::GLOBALCONSTCLASS::Msg::IDATE());
    DATEUPTO = run_global(names::GLOBALCONSTCLASS::Msg::LDATE());
    PAGESKIP = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::DESKJET());
    LDOSBASEDONLY = false;

    MACHINEID = rt::string_or_empty(run_global(names::GLOBALCONSTCLASS::Msg::MACHINEID()));
    PRNSETUPSTR = rt::string_or_empty(run_global(names::GLOBALCONSTCLASS::Msg::PRNSETUPSTR()));
    PRNRESETSTR = rt::string_or_empty(run_global(names::GLOBALCONSTCLASS::Msg::PRNRESETSTR()));
    PRINTERPORT = rt::string_or_empty(run_global(names::GLOBALCONSTCLASS::Msg::PRINTERPORT()));
    USEZEROTEAR = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USEZEROTEAR());
    FWDLFNOS = runkit::number_or(run_global(names::GLOBALCONSTCLASS::Msg::FWDLFNOS()), 0);
    SIXINCHLEN = rt::string_or_empty(run_global(names::GLOBALCONSTCLASS::Msg::SIXINCHLEN()));
    REVLF = rt::string_or_empty(run_global(names::GLOBALCONSTCLASS::Msg::REVLF()));
    REVLFNOS = runkit::number_or(run_global(names::GLOBALCONSTCLASS::Msg::REVLFNOS()), 0);
    SINGLREVLF = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SINGLREVLF());
    PARTREVLF = rt::string_or_empty(run_global(names::GLOBALCONSTCLASS::Msg::PARTREVLF()));
    HWFEATURE = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::HWFEATURE());
    MSP_IBM = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::MSP_IBM());
    ISMASTER = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ISMASTER());
    UNDERCHAR = rt::string_or_empty(run_global(names::GLOBALCONSTCLASS::Msg::UNDERCHAR()));

    std::vector<Value*> slots;
    for (Value& v : saved) slots.push_back(&v);
    RESTPARAMSREP(Value("F2" + class_name().name()), slots);
    for (size_t i = 0; i < kSavedOptions.size(); ++i) take_saved_option(*this, kSavedOptions[i], saved[i]);
    return Value(true);
}

rt::Value TBWINREPORT::REINIT(rt::Args) {
    AFONTARR = rt::Array();
    CTEXT.clear();
    LINECOUNT = 0;
    PAGECOUNT = 0;
    HEADLINE = rt::Array();
    FOOTLINE = rt::Array();
    REPORTFOOTER = rt::Array();
    CONTINUED = true;
    FIRSTTIME = true;
    LSETPRINTON = false;
    NCHECKPAGESKIP = 0;
    LPRINTCOMP = true;
    LPRINTLINE = true;
    FIRSTPAGE = true;
    LCOLCOMPRESS = false;
    LCOLELITE = false;
    CDEFCOLFONTON.clear();
    CDEFCOLFONTOFF.clear();
    LLASTLINEISHZLINE = false;
    CLEARCOLUMNLIST();
    return Value(true);
}

rt::Value TBWINREPORT::EXPOSE(rt::Args a) {
    OPREVIEWWINDOW = Value();
    const Value shown = READPARAM(a);
    if (!shown.is_nil() && !(shown.is_logical() && !shown.logical_value())) return Value(true);
    return STOPREPORT({});
}

rt::Value TBWINREPORT::READPARAM(rt::Args a) {
    // The caption is a text and the origin a point; the report commands of
    // the classes that carry only their fields pass the report's own flags
    // there (a number, a logical), which leave the default caption and the
    // window at the origin.
    const Value caption = a[0].is_string() ? a[0] : Value("Report Parameter");
    gui::Point origin = a[1].is_object() || a[1].is_array() ? gui::to_point(a[1]) : gui::Point{0, 0};
    SETPRINTINGDEVICE({a[3], a[4]});
    if (!OORIGIN.is_nil()) {
        const gui::Point add = gui::to_point(OORIGIN);
        origin.x += add.x;
        origin.y += add.y;
    }
    DRAWWINDOW({});
    const Value buttons = LREADPARAM ? Value(!LSHOWPRINTMENU) : Value(1);
    const Value window = PARAMWINDOW();
    if (window.is_object())
        rt::send(window, names::core::msg::DRAWPARAM(),
                 {caption, gui::make_point(origin), Value(this), buttons, Value(), a[2], a[5]});
    SETDEFAULTVALUES({Value(true)});
    STATUSMESSAGE({Value("")});
    if (!window.is_object()) return Value();
    return rt::send(window, gui::msg::SHOW());
}

rt::Value TBWINREPORT::DIRECTRUN(rt::Args) {
    Value result(true);
    PDOSBASED = DOSBASED;
    if (ONGRID() || ONEXPORT()) DOSBASED = false;
    // A printer set up as "Print to File (PDF)": the run writes the report's
    // pages into the PDF file chosen there.
    // A text report keeps its DOS pages: its printing writes their text
    // into the PDF (dos_print).
    std::string device_pdf = ONPRINTER() && !DOSBASED ? device_pdf_file() : std::string();
    printer_pdf_ = !device_pdf.empty();
    if (printer_pdf_) PRINTOPT = 6;
    if (ONPRINTER() && !runkit::printing_device_valid(OPRINTINGDEVICE)) {
        core::ui().info_box(GOMAINWINDOW, "Warning", "Printer not installed");
        PRINTOPT = 1;
    }
    struct Depth {
        int& n;
        explicit Depth(int& d) : n(d) { ++n; }
        ~Depth() { --n; }
    } depth(run_depth_);
    // A stored text of the run (a format's line, a definition's note) lets
    // the wait window's Quit in even while it loops.
    rt::StoredWatchScope watch([this] {
        if (gui::model().on_window_thread()) gui::pump_events();
        return CONTINUED;
    });
    // The run's stored texts (a document's format lines, evaluated once a
    // record; a definition's notes) share one memory budget, and what they
    // change of the settings and the tables they are handed ends with it.
    rt::StoredRunScope stored_run;
    bool opened = false;
    try {
        // The run's recovery point: a runtime error inside it goes to the
        // program's error handler, whose Quit breaks back to here.
        rt::RecoveryScope recovery;
        try {
            try {
                const std::string file = printer_pdf_ ? device_pdf : kit_output_file;
                opened = rt::is_true(file.empty()
                                         ? PRINTON({})
                                         : PRINTON({Value(), Value(file)}));
                if (opened) {
                    HIDEWINDOW({Value(true), Value(false)});
                    gui::pump_events();
                    DEFINECOLUMNS({});
                    RESETCAPTIONS();
                    if (runkit::list_count(COLUMNLIST) > 1 && CHANGEPAGEWIDTH) {
                        PAGEWIDTH = std::max<int32_t>(79, COLSPRNWIDTH());
                    }
                    // The page as wide as its columns, on the paper.
                    if (OPRINTER.is_object() && (ONSCREEN() || ONPRINTER() || ONPDF()))
                        fit_to_paper(OPRINTER, ONSCREEN() ? OSCREEN : OPRINTER);
                    STARTPRINTING({});
                }
            } catch (const RunPrintOff&) {
                // Quit: the page foot and the footer file still print, no
                // page skip, and what was made is delivered. A quit while
                // the output was being opened finds it open all the same.
                opened = opened || PRINTOPT != 0;
                if (opened)
                    PRINTOFF({Value(false), Value(), Value(true)});
            }
            // A report that ended without delivering (no START of its
            // own) leaves no PDF job or working file behind.
            if (ONPDF() && OPRINTER.is_object()) abandon_output();
        } catch (rt::Error& e) {
            // The run ends without delivery; what it began goes, and the
            // error is told (and logged) by the program's handler. Without
            // a handler the error goes on to the caller.
            abandon_output();
            rt::handle_error(e);
        }
    } catch (const rt::Break&) {
        // The error handler's Quit, or a break of the report's own: the run
        // ends here without delivery.
        abandon_output();
    } catch (...) {
        abandon_output();
        DOSBASED = PDOSBASED;
        printer_pdf_ = false;
        tell_output_place = false;
        throw;
    }
    if (opened) result = Value(LKEEPPARAMWINDOW ? !LREADPARAM : true);
    DOSBASED = PDOSBASED;
    // The print menu shows the printer again for the next run.
    if (printer_pdf_ && PRINTOPT == 6) PRINTOPT = 2;
    printer_pdf_ = false;
    tell_output_place = false;
    return result;
}

void TBWINREPORT::abandon_output() {
    const bool was_open = !PTRHANDLE.is_nil();
    if (was_open) {
        rt::file_close(static_cast<int>(runkit::number_or(PTRHANDLE, -1)));
        PTRHANDLE = Value();
    }
    drop_working_file();
    // A spool or redirection file half written goes too, so that no later
    // step (a mailing, a print) takes it for the report; the run has no
    // output, as when its file could not be written.
    if (was_open && !ONFILE() && !ONPDF() && !OUTPUTFILE.empty()) {
        std::remove(os::resolve(OUTPUTFILE).c_str());
        OUTPUTFILE.clear();
    }
    // So do the pages of a PDF that broke off, kept in the screen spool file.
    if (was_open && ONPDF() && !pages_file_.empty()) std::remove(os::resolve(pages_file_).c_str());
    pages_file_.clear();
    if (ONFILE() || ONPDF()) OUTPUTFILE.clear();
    PRINTOPT = 0;
    if (OPRINTER.is_object()) {
        runkit::call_if(OPRINTER, names::gui::PRINTER::Msg::ABORT());
        runkit::call_if(OPRINTER, gui::msg::DESTROY());
        OPRINTER = Value();
    }
    restore_port();
    LSETPRINTON = false;
    // The wait window goes; a parameter window that stays between runs is
    // shown again for the next one.
    SHOWWINDOW({Value(true), Value(false)});
}

rt::Value TBWINREPORT::STARTPRINTING(rt::Args) {
    return START({});
}

rt::Value TBWINREPORT::START(rt::Args) {
    if (const reports::ReportDecl* d = declared_report()) {
        reports::start(*this, *d);
        return Value(true);
    }
    return STOPREPORT({Value(true)});
}

rt::Value TBWINREPORT::POSTINIT(rt::Args) { return Value(true); }

rt::Value TBWINREPORT::DEFINECOLUMNS(rt::Args) {
    if (const reports::ReportDecl* d = declared_report()) reports::define_columns(*this, *d);
    return Value(true);
}

rt::Value TBWINREPORT::PRINTON(rt::Args a) {
    if (a.has(0)) PRINTOPT = a[0].as_long("PRINTON");
    if (rt::is_true(OUTPUTFILEOPEN({a[1]}))) {
        if (ONSCREEN())
            SETBARS(Value("-"));
        else
            SETBARS(Value());
        PAGECOUNT = STARTPGNO;
        if (PAGECOUNT == STARTPAGE) {
            SETPRINTON({});
            LINEFEEDREV();
        } else if (PAGECOUNT > ENDPAGE) {
            SETPRINTOFF({});
        }
        if (PRINTMODE != rt::string_or_empty(run_global(names::GLOBALCONSTCLASS::Msg::PRINTMODE())))
            SETPRINTCODES({Value(true)});
        const Value window = PARAMWINDOW();
        std::string caption = "Generating Report...";
        if (window.is_object())
            caption = "Generating " + rt::alltrim(rt::string_or_text(rt::access(window, gui::msg::CAPTION())));
        if (OWAITWINDOW.is_object()) rt::assign(OWAITWINDOW, gui::msg::CAPTION(), Value(caption));
        page_status_at_ = 0;
        page_status_held_.clear();
        STATUSMESSAGE({Value("Generating [ Page No. 1 ]")});
        if (OWAITWINDOW.is_object()) rt::send(OWAITWINDOW, gui::msg::SHOW());
        gui::pump_events();
    }
    return Value(PRINTOPT != 0);
}

rt::Value TBWINREPORT::PRINTOFF(rt::Args a) {
    CHECKINGPAGESTOP();
    PRINTLASTLINE();
    const bool skip_page = a[0].is_nil() || rt::is_true(a[0]);
    const bool foot_line = a[2].is_nil() || rt::is_true(a[2]);
    if (LINECOUNT != 0) {
        if (foot_line) PRINTFOOTLINE_(Value(false));
        PRINTTEXTFILE({Value(FOOTERFILE)});
        // The foot's last text line (the stop mark) joins the Windows page
        // here: without a page skip nothing else would add it.
        PRINTLASTLINE();
    }
    if (!ONSCREEN()) {
        if (skip_page) SKIPPAGE();
        LINEFEEDFWD();
    }
    SETPRINTOFF({});
    STOPREPORT({Value(false)});
    PRINTSTART({});
    return Value(true);
}

rt::Value TBWINREPORT::PRINTSTART(rt::Args) {
    show_held_page_status();
    OPREVIEWWINDOW = Value();
    if (kit_collect_only) return Value(true);
    if (ONPRINTER()) {
        if (DOSBASED) {
            dos_print();
        } else {
            if (OPRINTER.is_object()) {
                __PRINTALLPAGES({OPRINTER});
                rt::send(OPRINTER, gui::msg::DESTROY());
            }
            OPRINTER = Value();
            LINEFEEDFWD();
        }
        SHOWWINDOW({Value(true), Value(false)});
        HIDEWINDOW({Value(false), Value(true)});
        tell_output_place_now();
    } else if (ONSCREEN()) {
        HIDEWINDOW({Value(true), Value(true)});
        if (DOSBASED) {
            STATUSMESSAGE({Value("Preparing Preview ....")});
            const Value owner = LPARAMDATAWINDOW ? runkit::non_data_window_owner(OOWNER) : PARAMWINDOW();
            OPREVIEWWINDOW = reports::text_preview(owner);
            const bool filled =
                OPREVIEWWINDOW.is_object() &&
                rt::is_true(rt::send(OPREVIEWWINDOW, names::DBFILESPEC::Msg::CREATE(),
                                     {Value(REPONAME), Value(OUTPUTFILE), Value(this), Value(false), Value(LADDGRAPH)}));
            // The preview is made: the word goes before it shows (over a
            // dialog it shows as a dialog, its showing lasting until it
            // closes).
            STATUSMESSAGE({Value("")});
            if (filled) rt::send(OPREVIEWWINDOW, gui::msg::SHOW());
        } else {
            if (OPAGE.is_object()) rt::assign(OPAGE, names::TBREPORTPAGESET::Msg::CURRENTPAGENO(), Value(1));
            if (OSCREEN.is_object()) rt::send(OSCREEN, gui::msg::SHOW());
            OPREVIEWWINDOW = OSCREEN;
        }
    } else if (ONFILE()) {
        SETDEFAULTVALUES({Value(false)});
        REINIT({});
        SHOWWINDOW({Value(true), Value(false)});
        HIDEWINDOW({Value(false), Value(true)});
        tell_output_place_now();
    } else if (ONPDF()) {
        deliver_pdf();
        SHOWWINDOW({Value(true), Value(false)});
        HIDEWINDOW({Value(false), Value(true)});
        tell_output_place_now();
    } else if (ONGRID() || ONEXPORT()) {
        if (runkit::list_count(GRIDDATALIST) >= 1) {
            HIDEWINDOW({Value(true), Value(true)});
            GRIDWINDOW = reports::grid_window(OOWNER, Value(this));
            if (GRIDWINDOW.is_object()) rt::send(GRIDWINDOW, gui::msg::SHOW(), {Value(), Value(ONEXPORT())});
        } else {
            core::ui().info_box(GOMAINWINDOW, "Information", "No data exist.");
            STOPREPORT({});
        }
        runkit::owner_status(OOWNER, "");
    }
    return Value(true);
}

rt::Value TBWINREPORT::STOPREPORT(rt::Args a) {
    show_held_page_status();
    const bool show = a[0].is_nil() || rt::is_true(a[0]);
    SHOWWINDOW({Value(show), Value(false)});
    OUTPUTFILECLOSE({});
    SETPRINTOFF({});
    STATUSMESSAGE({Value("")});
    return Value(false);
}

rt::Value TBWINREPORT::WAITQUIT(rt::Args) {
    rt::stored_keep_members(*this, {Msg::CONTINUED()});
    CONTINUED = false;
    // Outside a run there is nothing to unwind.
    if (run_depth_ > 0) throw RunPrintOff{};
    return Value(true);
}

rt::Value TBWINREPORT::HIDEWINDOW(rt::Args a) {
    const Value window = PARAMWINDOW();
    if (rt::is_true(a[0]) && runkit::is_visible(window)) rt::send(window, gui::msg::HIDE());
    if (rt::is_true(a[1]) && runkit::is_visible(OWAITWINDOW)) rt::send(OWAITWINDOW, gui::msg::HIDE());
    return Value(true);
}

rt::Value TBWINREPORT::SHOWWINDOW(rt::Args a) {
    if (rt::is_true(a[0])) {
        if (runkit::is_visible(OWAITWINDOW)) rt::send(OWAITWINDOW, gui::msg::HIDE());
        // A dialog is not shown again; the data window is, for the next run.
        const Value window = PARAMWINDOW();
        if (LPARAMDATAWINDOW && window.is_object() && !runkit::is_visible(window)) {
            REINIT({});
            rt::send(window, gui::msg::SHOW());
        }
    }
    if (rt::is_true(a[1]) && OWAITWINDOW.is_object() && !runkit::is_visible(OWAITWINDOW))
        rt::send(OWAITWINDOW, gui::msg::SHOW());
    return Value(true);
}

void TBWINREPORT::page_status(std::string text) {
    constexpr int64_t kEvery = 20'000'000;  // nanoseconds
    const int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    if (page_status_at_ == 0 || now - page_status_at_ >= kEvery) {
        page_status_at_ = now;
        STATUSMESSAGE({Value(text)});
        return;
    }
    page_status_held_ = std::move(text);
    gui::pump_events();
}

void TBWINREPORT::show_held_page_status() {
    if (page_status_held_.empty()) return;
    std::string text = std::move(page_status_held_);
    page_status_held_.clear();
    STATUSMESSAGE({Value(text)});
}

rt::Value TBWINREPORT::STATUSMESSAGE(rt::Args a) {
    // A message of the run's own takes the place of a page number held back.
    page_status_held_.clear();
    if (LPARAMDATAWINDOW) {
        if (OWAITWINDOW.is_object()) {
            rt::assign(OWAITWINDOW, names::reports::var::MESSAGE1(), Value(rt::string_or_text(a[0])));
            rt::assign(OWAITWINDOW, names::reports::var::MESSAGE2(), Value(rt::string_or_text(a[1])));
            rt::assign(OWAITWINDOW, names::reports::var::MESSAGE3(), Value(rt::string_or_text(a[2])));
        }
    } else if (OOWNER.is_object()) {
        runkit::owner_status(
            OOWNER, rt::string_or_text(a[0]) + " " + rt::string_or_text(a[1]) + " " + rt::string_or_text(a[2]));
    }
    gui::pump_events();
    return Value(false);
}

rt::Value TBWINREPORT::SETPRINTON(rt::Args) {
    rt::stored_keep_members(*this, {Msg::LSETPRINTON()});
    LSETPRINTON = true;
    return Value(true);
}

rt::Value TBWINREPORT::SETPRINTOFF(rt::Args) {
    rt::stored_keep_members(*this, {Msg::LSETPRINTON()});
    LSETPRINTON = false;
    return Value(false);
}

rt::Value TBWINREPORT::ISPRINTERON(rt::Args) { return Value(true); }

rt::Value TBWINREPORT::DESTROY(rt::Args a) {
    if (a[0].is_object()) {
        if (OWAITWINDOW.is_object()) rt::send(OWAITWINDOW, gui::msg::DESTROY());
        OWAITWINDOW = Value();
        rt::send(a[0], gui::msg::DESTROY());
        // The parameter window is gone: the report's life ends with it.
        auto is = [&a](const Value& w) { return w.is_object() && w.object_value() == a[0].object_value(); };
        if (is(OPARAMDATAWINDOW) || is(OPARAMDIALOG)) DESTRUCT({});
    }
    runkit::bring_focus_window_to_top();
    return Value(true);
}

rt::Value TBWINREPORT::DESTRUCT(rt::Args) {
    // The report and the objects it made (its windows, the page set, the
    // text line, the lists) hold each other, so nothing would ever free
    // them: the release ends the windows that only the report holds (the
    // wait window, a parameter window not on the screen) and lets go of
    // the rest.
    if (OWAITWINDOW.is_object()) rt::send(OWAITWINDOW, gui::msg::DESTROY());
    for (const Value* w : {&OPARAMDATAWINDOW, &OPARAMDIALOG})
        if (w->is_object() && !runkit::is_visible(*w)) rt::send(*w, gui::msg::DESTROY());
    OORIGIN = Value();
    HEADLINE = rt::Array();
    FOOTLINE = rt::Array();
    FONT = Value();
    OPARAMDATAWINDOW = Value();
    OPARAMDIALOG = Value();
    OPRINTINGDEVICE = Value();
    TBGRAPH = Value();
    OWAITWINDOW = Value();
    OPRINTER = Value();
    OSCREEN = Value();
    OPAGE = Value();
    OLINE = Value();
    spare_line_ = Value();
    GRIDWINDOW = Value();
    GRIDDATALIST = Value();
    GRIDPROPERTYLIST = Value();
    COLUMNLIST = Value();
    OCOLORCONDITIONLIST = Value();
    // Columns and the text preview hold their report too.
    SPECIALROW = Value();
    BOXSIZECOL = Value();
    CARGOCOL = Value();
    OPREVIEWWINDOW = Value();
    return Value(true);
}

rt::Value TBWINREPORT::AXIT(rt::Args) { return DESTRUCT({}); }
