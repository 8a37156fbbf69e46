// The report's output targets: the spool and output files, the Windows
// printer and the PDF file fed from the page set, DOS printing of the spool
// file on a port, the printing device's paper, the heading and footer text
// files, the preview's callbacks, the chart hooks and the mailing of the
// output file.
//
// A file the user or a later step takes as the report's output (the File
// target's file, a PDF) is written under a working name in the same folder
// and given its name only when it is complete; a failed write, a printer
// that refuses the job or a broken run removes the working file.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/ui.h"
#include "platform/gui/backend.h"
#include "platform/gui/canvas.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/printer.h"
#include "platform/gui/printer.names.h"
#include "platform/gui/rawport.h"
#include "platform/os/paths.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/expand.h"
#include "platform/runtime/files.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/replaceable.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.cls.h"
#include "reports/names.control.h"
#include "reports/names.fn.h"
#include "reports/names.value.h"
#include "reports/names.var.h"
#include "reports/pages/pageblocks.h"
#include "reports/pages/pageblocks.names.h"
#include "reports/pages/pageset.names.h"
#include "reports/plotter.names.h"
#include "reports/reportdef.h"
#include "reports/reportrunkit.h"
#include "reports/runwindows.h"
#include "reports/tbarray.names.h"
#include "reports/tbgraph.names.h"
#include "reports/tbwinreport.names.h"
#include "reports/textpages.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"
#include "util/context.h"
#include "util/files.h"
#include "util/windowhooks.h"

using rt::Value;

namespace reporttargets_cpp {

const char* const kScreenBase = "REPTMP";
const char* const kPrinterBase = "PRNTMP";

// The spool base of a target on this workstation.
std::string spool_base_name(const std::string& base, const std::string& machine_id) {
    const std::string id = rt::alltrim(machine_id);
    return id.empty() ? base : std::string(1, base[0]) + rt::left(id, 5);
}

// The local (Linux) name of a file the runtime names.
std::string target_local_name(const std::string& name) { return os::resolve(name); }

// A working name beside the final file, with the same extension (the PDF
// writer recognises its target by it).
std::string working_name_beside(const std::string& final_name) {
    std::filesystem::path p(target_local_name(final_name));
    std::string stem = p.stem().string();
    std::string ext = p.extension().string();
    return (p.parent_path() / ("~" + stem + "." + std::to_string(::getpid()) + ".part" + ext)).string();
}

// The items of a page's element list (an array or a list object).
std::vector<Value> page_items(const Value& v) {
    if (v.is_array()) {
        const rt::Array a = v.array_value();
        return std::vector<Value>(a.begin(), a.end());
    }
    if (v.is_object() && rt::is_access(*v.object_value(), names::TBARRAY::Msg::LIST())) {
        Value l = rt::access(v, names::TBARRAY::Msg::LIST());
        if (l.is_array()) {
            const rt::Array list = l.array_value();
            std::vector<Value> all(list.begin(), list.end());
            all.resize(std::min<size_t>(all.size(), static_cast<size_t>(runkit::list_count(v))));
            return all;
        }
    }
    return {};
}

double page_number_value(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }

// Paper widths of the platform's paper numbers, tenths of a millimetre.
int paper_width_of_number(int number) {
    switch (number) {
        case 1: return 2159;   // Letter
        case 5: return 2159;   // Legal
        case 8: return 2970;   // A3
        case 9: return 2100;   // A4
        case 11: return 1480;  // A5
        default: return 0;
    }
}

// Whether the file system that holds the file has no block left.
bool disk_full_at(const std::string& file) {
    struct statvfs fs {};
    const std::string folder = std::filesystem::path(file).parent_path().string();
    if (::statvfs(folder.empty() ? "." : folder.c_str(), &fs) != 0) return false;
    return fs.f_bavail == 0;
}

// A print job the printer did not begin: what the printer's side said of it.
void tell_printer_refused(const Value& printer) {
    const auto* p = printer.is_object() ? dynamic_cast<const gui::PRINTER*>(printer.object_value()) : nullptr;
    const std::string why = p ? p->refusal : std::string();
    core::ui().info_box(GOMAINWINDOW, "Warning",
                        "The printer did not accept the print job." + (why.empty() ? "" : "\r\n" + why));
}

// What keeps the file from being a whole PDF as its writer ends one (empty
// when it is whole): the header, the end mark after the offset of the
// cross-reference table, the table itself, and each object it lists found
// at its place. A PDF cut short by a full disk, or missing a piece whose
// write failed while later ones went through, fails.
// The file is looked at through a read-only mapping: a report of many
// pages makes a file of a hundred megabytes and more, which is not copied
// into memory to be checked.
class MappedFile {
public:
    explicit MappedFile(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        opened_ = true;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                data_ = static_cast<const char*>(p);
                size_ = static_cast<size_t>(st.st_size);
            }
        }
        ::close(fd);
    }
    ~MappedFile() {
        if (data_) ::munmap(const_cast<char*>(data_), size_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    bool opened() const { return opened_; }
    std::string_view bytes() const { return {data_ ? data_ : "", size_}; }

private:
    bool opened_ = false;
    const char* data_ = nullptr;
    size_t size_ = 0;
};

std::string pdf_fault(const std::string& path) {
    const MappedFile file(path);
    if (!file.opened()) return "The file cannot be read back.";
    const std::string_view f = file.bytes();
    const std::string cut = "The file was not written whole.";
    if (f.size() < 5 || f.compare(0, 5, "%PDF-") != 0) return cut;
    const size_t end = f.rfind("%%EOF");
    const size_t start_at = f.rfind("startxref");
    if (end == std::string::npos || start_at == std::string::npos || start_at > end || f.size() - end > 16) return cut;
    auto number_at = [&](size_t& at, unsigned long long& out) {
        while (at < f.size() && std::isspace(static_cast<unsigned char>(f[at]))) ++at;
        const size_t from = at;
        out = 0;
        while (at < f.size() && std::isdigit(static_cast<unsigned char>(f[at]))) out = out * 10 + (f[at++] - '0');
        return at > from;
    };
    size_t at = start_at + 9;
    unsigned long long table = 0;
    if (!number_at(at, table) || table >= f.size()) return cut;
    // An object at its offset: its number, generation and "obj".
    auto object_at = [&](unsigned long long off, unsigned long long number) {
        size_t p = static_cast<size_t>(off);
        unsigned long long n = 0, g = 0;
        if (!number_at(p, n) || n != number || !number_at(p, g)) return false;
        while (p < f.size() && f[p] == ' ') ++p;
        return f.compare(p, 3, "obj") == 0;
    };
    at = static_cast<size_t>(table);
    if (f.compare(at, 4, "xref") != 0) {
        // A cross-reference stream: the object it names is there.
        size_t p = at;
        unsigned long long n = 0;
        return number_at(p, n) && object_at(table, n) ? std::string() : cut;
    }
    at += 4;
    // Sections of "first count", then count entries "offset generation n|f".
    for (;;) {
        size_t mark = at;
        unsigned long long first = 0, count = 0;
        if (!number_at(mark, first)) break;
        if (!number_at(mark, count)) return cut;
        at = mark;
        for (unsigned long long i = 0; i < count; ++i) {
            unsigned long long off = 0, gen = 0;
            if (!number_at(at, off) || !number_at(at, gen)) return cut;
            while (at < f.size() && f[at] == ' ') ++at;
            if (at >= f.size() || (f[at] != 'n' && f[at] != 'f')) return cut;
            if (f[at++] == 'n' && (off >= f.size() || !object_at(off, first + i))) return cut;
        }
    }
    while (at < f.size() && std::isspace(static_cast<unsigned char>(f[at]))) ++at;
    return f.compare(at, 7, "trailer") == 0 ? std::string() : cut;
}

void tell_write_failed(const std::string& file, const std::string& reason) {
    core::ui().error_box(GOMAINWINDOW, "Failed to write file: " + file + (reason.empty() ? "" : "\r\n" + reason));
}

}  // namespace reporttargets_cpp

using namespace reporttargets_cpp;

rt::Value TBWINREPORT::GETPRNFILENAME(rt::Args a) {
    const std::string base = rt::alltrim(rt::left(rt::string_or_empty(a[0]), 6));
    std::string name = DEFAULTDIR(Value(base + ".PRN"));
    for (int n = 0; n < 100; ++n) {
        if (n > 0) {
            char digits[3];
            std::snprintf(digits, sizeof digits, "%02d", n);
            name = DEFAULTDIR(Value(base + digits + ".PRN"));
        }
        const int h = rt::file_create(name);
        if (h >= 0) {
            rt::file_close(h);
            return Value(name);
        }
    }
    return Value(name);
}

rt::Value TBWINREPORT::OUTPUTFILEOPEN(rt::Args a) {
    working_file_.clear();
    // Pages of no lines, or a print of no copies, make nothing: the run is
    // refused before any output is begun.
    if (PRINTOPT != 0 && !(ONGRID() || ONEXPORT()) && PAGELENGTH < 1) {
        core::ui().error_box(GOMAINWINDOW, "Page Length Should Be Greater Than 0");
        PRINTOPT = 0;
        return Value(false);
    }
    if (ONPRINTER() && NCOPIES < 1) {
        core::ui().error_box(GOMAINWINDOW, "No of Copies Should Be Greater Than 0");
        PRINTOPT = 0;
        return Value(false);
    }
    if (ONGRID() || ONEXPORT()) {
        // Rows are collected; no file.
    } else if (ONSCREEN()) {
        SETPRINTCODES({Value(false)});
        OUTPUTFILE = rt::string_or_empty(GETPRNFILENAME({Value(spool_base_name(kScreenBase, MACHINEID))}));
        if (!DOSBASED) {
            runkit::call_if(OPAGE, ::names::TBWINREPORT::Msg::REINIT());
            runkit::call_if(OLINE, ::names::TBWINREPORT::Msg::REINIT());
            OPRINTER = runkit::make_object(::names::reports::cls::TBPRINTER(), {Value(this)});
            runkit::call_if(OPRINTER, names::TBPRINTER::Msg::IDLE());
            OSCREEN = reports::page_preview(Value(this));
            runkit::call_if(OSCREEN, ::names::TBWINREPORT::Msg::START());
        }
    } else if (ONPRINTER()) {
        SETPRINTCODES({Value(true)});
        OUTPUTFILE = rt::string_or_empty(GETPRNFILENAME({Value(spool_base_name(kPrinterBase, MACHINEID))}));
        if (!DOSBASED) {
            LINEFEEDREV();
            OPRINTER = runkit::make_object(::names::reports::cls::TBPRINTER(), {Value(this)});
            runkit::call_if(OPRINTER, names::TBPRINTER::Msg::IDLE());
            const Value started = runkit::call_if(OPRINTER, ::names::TBWINREPORT::Msg::START());
            // A printer that is gone, refuses jobs or is stopped: nothing
            // is made for it, and the user is told why.
            if (!OPRINTER.is_object() || (started.is_logical() && !started.logical_value())) {
                tell_printer_refused(OPRINTER);
                if (OPRINTER.is_object()) runkit::call_if(OPRINTER, names::gui::PRINTER::Msg::ABORT());
                OPRINTER = Value();
                PRINTOPT = 0;
            }
        }
    } else if (ONFILE()) {
        DOSBASED = true;
        SETPRINTCODES({Value(PRINTPRINTERCODES)});
        std::string file = rt::alltrim(rt::string_or_empty(a[0]));
        if (file.empty()) {
            const Value dialog = util::file_save_dialog(GOMAINWINDOW);
            if (dialog.is_object()) file = rt::alltrim(rt::string_or_empty(rt::send(dialog, gui::msg::SHOW())));
            if (file.empty()) PRINTOPT = 0;
        }
        if (!file.empty()) OUTPUTFILE = DEFAULTDIR(Value(file));
    } else if (ONPDF()) {
        // A PDF of the Windows pages, asked for by name: PRINTON(6, file).
        DOSBASED = false;
        const std::string file = rt::alltrim(rt::string_or_empty(a[0]));
        if (file.empty() || !OPRINTINGDEVICE.is_object()) {
            PRINTOPT = 0;
        } else {
            OUTPUTFILE = DEFAULTDIR(Value(file), Value(), Value("PDF"));
            working_file_ = working_name_beside(OUTPUTFILE);
            // The folder must take the file before the pages are made.
            if (!std::ofstream(working_file_, std::ios::binary)) {
                core::ui().error_box(GOMAINWINDOW,
                                     "Failed to create file: " + OUTPUTFILE + "\r\n" + std::strerror(errno));
                working_file_.clear();
                PRINTOPT = 0;
                return Value(false);
            }
            std::remove(working_file_.c_str());
            if (auto* d = dynamic_cast<gui::PRINTINGDEVICE*>(OPRINTINGDEVICE.object_value())) {
                saved_port_ = d->settings.port;
                port_saved_ = true;
                d->settings.port = working_file_;
            }
            OPRINTER = runkit::make_object(::names::reports::cls::TBPRINTER(), {Value(this)});
            runkit::call_if(OPRINTER, names::TBPRINTER::Msg::IDLE());
            const Value started = runkit::call_if(OPRINTER, ::names::TBWINREPORT::Msg::START());
            if (!OPRINTER.is_object() || (started.is_logical() && !started.logical_value())) {
                if (!OPRINTER.is_object()) core::ui().error_box(GOMAINWINDOW, "Failed to create file: " + OUTPUTFILE);
                OPRINTER = Value();
                drop_working_file();
                restore_port();
                PRINTOPT = 0;
            }
        }
    } else {
        PRINTOPT = 0;
    }

    if (PRINTOPT != 0 && !OUTPUTFILE.empty() && !(ONGRID() || ONEXPORT())) {
        std::string to_create;
        if (ONPDF()) {
            // The pages of a PDF run are kept in the screen spool file.
            to_create = rt::string_or_empty(GETPRNFILENAME({Value(spool_base_name(kScreenBase, MACHINEID))}));
            pages_file_ = to_create;
        } else {
            OUTPUTFILE = DEFAULTDIR(Value(OUTPUTFILE));
            if (ONFILE()) working_file_ = working_name_beside(OUTPUTFILE);
            to_create = ONFILE() ? working_file_ : OUTPUTFILE;
        }
        const int h = rt::file_create(to_create);
        if (h < 0) {
            const std::string reason = rt::file_error_text(rt::file_error());
            core::ui().warning_box(GOMAINWINDOW, "Output file creation error", "Failed to create file: " + reason);
            if (OPRINTER.is_object()) {
                runkit::call_if(OPRINTER, names::gui::PRINTER::Msg::ABORT());
                runkit::call_if(OPRINTER, gui::msg::DESTROY());
                OPRINTER = Value();
            }
            drop_working_file();
            restore_port();
            OUTPUTFILE.clear();
            PRINTOPT = 0;
        } else {
            PTRHANDLE = Value(h);
            // DOS text comes a cell at a time and is read only once the file
            // is closed: it is written in large pieces. So are a PDF run's
            // pages, a line at a time: the page set writes out what is held
            // at each page's end and before it reads a page back, and any
            // other call on the handle writes it first.
            if (DOSBASED || ONPDF()) rt::file_gather_writes(h);
        }
    }

    if (PRINTOPT != 0 && !DOSBASED && (ONSCREEN() || ONPRINTER() || ONPDF())) {
        runkit::call_if(OPAGE, ::names::TBWINREPORT::Msg::REINIT());
        runkit::call_if(OLINE, ::names::TBWINREPORT::Msg::REINIT());
        // Every run starts from the sizes FONTSIZE gives; SETPLOTTER fits.
        fitted_normal_size_ = 0;
        ADDDEFAULTFONTS({});
        runkit::call_if(OPAGE, names::TBREPORTPAGESET::Msg::ASSIGNFONTS());
        SETPLOTTER({OPRINTER, ONSCREEN() ? OSCREEN : OPRINTER});
        RLINEXPOS = 0;
        RREMAINHEIGHT = RPLOTPAGEHEIGHT - 1;
    }
    return Value(PRINTOPT != 0);
}

rt::Value TBWINREPORT::OUTPUTFILECLOSE(rt::Args) {
    if (PTRHANDLE.is_nil()) return Value(true);
    const int h = runkit::number_or(PTRHANDLE, -1);
    // The line writers write without looking at the outcome; a file system
    // without a free block at the end means that some of it was lost.
    const std::string written = !working_file_.empty() ? working_file_ : target_local_name(OUTPUTFILE);
    bool ok = !disk_full_at(written);
    std::string reason = ok ? std::string() : "The disk is full.";
    if (ONSCREEN()) CTEXT += "\r\n";
    if (ok && !CTEXT.empty() && rt::file_write(h, CTEXT) != static_cast<int64_t>(CTEXT.size())) {
        ok = false;
        reason = rt::file_error_text(rt::file_error());
    }
    CTEXT.clear();
    // A PDF run reads its pages back from the spool file while it prints
    // them; it closes the file when the PDF is done.
    if (ONPDF() && ok) return Value(true);
    if (ok && !rt::file_flush(h)) {
        ok = false;
        reason = rt::file_error_text(rt::file_error());
    }
    if (!rt::file_close(h) && ok) {
        ok = false;
        reason = rt::file_error_text(rt::file_error());
    }
    PTRHANDLE = Value();
    if (ok && ONFILE() && !working_file_.empty()) {
        std::error_code ec;
        std::filesystem::rename(working_file_, target_local_name(OUTPUTFILE), ec);
        if (ec) {
            ok = false;
            reason = ec.message();
        } else {
            working_file_.clear();
        }
    }
    if (!ok) {
        // Nothing half written is left where a later step would take it
        // for the report.
        tell_write_failed(OUTPUTFILE, reason);
        if (ONFILE() || ONPDF()) drop_working_file();
        else std::remove(target_local_name(OUTPUTFILE).c_str());
        if (OPRINTER.is_object()) {
            runkit::call_if(OPRINTER, names::gui::PRINTER::Msg::ABORT());
            runkit::call_if(OPRINTER, gui::msg::DESTROY());
            OPRINTER = Value();
        }
        restore_port();
        if (ONFILE() || ONPDF()) OUTPUTFILE.clear();
        PRINTOPT = 0;
    }
    return Value(true);
}

std::string TBWINREPORT::device_pdf_file() const {
    const auto* d = OPRINTINGDEVICE.is_object() ? dynamic_cast<gui::PRINTINGDEVICE*>(OPRINTINGDEVICE.object_value())
                                                : nullptr;
    const std::string pdf = d ? gui::pdf_file_of(d->settings) : std::string();
    return pdf.empty() ? std::string() : os::to_windows(pdf);
}

void TBWINREPORT::tell_output_place_now() {
    if (!tell_output_place || PRINTOPT == 0) return;
    std::string where;
    if (!dos_pdf_written_.empty()) {
        where = "The report was written to " + dos_pdf_written_ + ".";
        dos_pdf_written_.clear();
    } else if ((ONFILE() || ONPDF()) && !OUTPUTFILE.empty()) {
        where = "The report was written to " + OUTPUTFILE + ".";
    } else if (ONPRINTER() && preview_print_) {
        const auto* d = OPRINTINGDEVICE.is_object()
                            ? dynamic_cast<gui::PRINTINGDEVICE*>(OPRINTINGDEVICE.object_value())
                            : nullptr;
        if (DOSBASED) {
            gui::RawDestination to;
            std::string error;
            const std::string port = rt::alltrim(PORTNAME());
            where = gui::resolve_raw_port(port, to, error) && !to.name.empty()
                        ? "The report was sent to " + to.name + " (" + port + ")."
                        : "The report was sent to the default printer (" + port + ").";
        } else {
            where = "The report was sent to the printer " +
                    (d && !d->settings.device.empty() ? d->settings.device : std::string("chosen")) + ".";
        }
    }
    if (!where.empty()) core::ui().info_box(GOMAINWINDOW, "Information", where);
}

void TBWINREPORT::drop_working_file() {
    if (working_file_.empty()) return;
    std::remove(working_file_.c_str());
    working_file_.clear();
}

void TBWINREPORT::restore_port() {
    if (!port_saved_) return;
    if (auto* d = OPRINTINGDEVICE.is_object() ? dynamic_cast<gui::PRINTINGDEVICE*>(OPRINTINGDEVICE.object_value())
                                               : nullptr)
        d->settings.port = saved_port_;
    port_saved_ = false;
}

void TBWINREPORT::deliver_pdf() {
    bool ok = OPRINTER.is_object();
    if (ok) {
        __PRINTALLPAGES({OPRINTER, Value(), Value(), Value(1)});
        // Ending the job writes the file.
        rt::send(OPRINTER, gui::msg::DESTROY());
    }
    OPRINTER = Value();
    restore_port();
    if (!PTRHANDLE.is_nil()) {
        rt::file_close(runkit::number_or(PTRHANDLE, -1));
        PTRHANDLE = Value();
    }
    std::error_code ec;
    ok = ok && !working_file_.empty() && std::filesystem::file_size(working_file_, ec) > 0 && !ec;
    // Only a whole PDF takes the name; one the writer could not finish (a
    // full disk) goes, and the file that had the name before stays.
    std::string reason;
    if (ok && !(reason = pdf_fault(working_file_)).empty()) {
        ok = false;
        if (disk_full_at(working_file_)) reason = "The disk is full.";
    }
    if (ok) {
        std::filesystem::rename(working_file_, target_local_name(OUTPUTFILE), ec);
        ok = !ec;
    }
    if (ok) {
        working_file_.clear();
        return;
    }
    if (ec) reason = ec.message();
    tell_write_failed(OUTPUTFILE, reason);
    drop_working_file();
    OUTPUTFILE.clear();
    PRINTOPT = 0;
}

std::string TBWINREPORT::PORTNAME() {
    const std::string f2 =
        rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::F2PRINTERPORT()));
    if (!rt::alltrim(f2).empty()) return f2;
    const std::string own = rt::alltrim(PRINTERPORT);
    if (!own.empty()) return own;
    if (OPRINTINGDEVICE.is_object() &&
        rt::is_access(*OPRINTINGDEVICE.object_value(), names::gui::PRINTINGDEVICE::Msg::PORT())) {
        const std::string port =
            rt::string_or_empty(rt::access(OPRINTINGDEVICE, names::gui::PRINTINGDEVICE::Msg::PORT()));
        const std::string key = rt::upper(rt::alltrim(port));
        for (const char* p : {"LPT2", "LPT3", "COM1", "COM2", "COM3", "COM4"})
            if (key == p) return port;
    }
    return "PRN";
}

bool TBWINREPORT::dos_print_pdf(const std::string& pdf) {
    auto* device = OPRINTINGDEVICE.is_object() ? dynamic_cast<gui::PRINTINGDEVICE*>(OPRINTINGDEVICE.object_value())
                                               : nullptr;
    std::ifstream in(target_local_name(OUTPUTFILE), std::ios::binary);
    if (!device || !in) {
        tell_write_failed(pdf, "The spool file " + OUTPUTFILE + " cannot be read.");
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The spool's pages as the printer prints them on its paper of the
    // report's page length, parted at its form feeds too: a page of the
    // report is a sheet.
    const std::vector<std::vector<reports::PrintedLine>> pages =
        reports::text_pages(bytes.str(), std::max<int32_t>(1, PAGELENGTH), PRINTERTYPE == "H");
    // A report that printed nothing (no line in its range) writes no blank
    // sheet, and leaves a file of that name as it was.
    if (!reports::prints_anything(pages)) {
        core::ui().info_box(GOMAINWINDOW, "Information",
                            "The report printed no line: nothing was written to " + pdf + ".");
        return false;
    }
    // The sheet's width in characters of normal pitch: compressed columns
    // take the room they take on the printer's paper.
    double columns = std::max<int32_t>(80, PAGEWIDTH + std::max(0, LEFTMARGIN));
    const size_t rows = static_cast<size_t>(std::max<int32_t>(1, PAGELENGTH));
    for (const auto& page : pages)
        for (const reports::PrintedLine& l : page)
            columns = std::max(columns, std::ceil(reports::printed_width(l) - 1e-6));
    gui::PrinterSettings settings = device->settings;
    // A PDF has no continuous stationery: a paper of the report's own size
    // gives way to the program's paper, A4.
    if (settings.paper_size != 1 && settings.paper_size != 5 && settings.paper_size != 8 && settings.paper_size != 9 &&
        settings.paper_size != 11) {
        settings.paper_size = 9;
        settings.paper_width = 2100;
        settings.paper_height = 2970;
    }
    // The sheet keeps an office printer's unprintable border free.
    settings.border = std::max(settings.border, reports::kTextSheetBorder);
    const std::string working = working_name_beside(pdf);
    settings.port = working;
    std::unique_ptr<gui::PrintTarget> job = gui::model().backend().open_printer(settings);
    if (!job || !job->begin_document(REPONAME.empty() ? std::string("Report") : REPONAME)) {
        tell_write_failed(pdf, job ? job->refusal() : std::string());
        return false;
    }
    // The face's cell fits the widest line across the printable width and
    // the longest page down the printable height (Courier's characters are
    // six tenths of its em wide, its lines a little more than its em apart).
    const gui::DeviceCaps caps = job->caps();
    const double by_width = caps.horz_res / (0.6 * columns);
    const double by_height = caps.vert_res / (1.15 * static_cast<double>(rows));
    gui::FontSpec face;
    face.face = "Courier New";
    face.fixed_pitch = true;
    face.family = 2;
    face.charset = 255;
    face.height = std::max(1, static_cast<int>(std::floor(std::min(by_width, by_height))));
    for (const auto& page : pages) {
        gui::Canvas& sheet = job->begin_page();
        // Line by line from the top of the page down; a text is placed by
        // the lower-left corner of its box, the page's y axis going up.
        reports::draw_printed_lines(sheet, page, face, 0, sheet.size().height, face.height * 1.15);
        job->end_page();
    }
    const bool ended = job->end_document();
    job.reset();
    std::error_code ec;
    std::string reason = !ended || std::filesystem::file_size(working, ec) == 0 || ec ? "nothing was written"
                                                                                      : pdf_fault(working);
    if (!reason.empty() && disk_full_at(working)) reason = "The disk is full.";
    if (reason.empty()) {
        std::filesystem::rename(working, target_local_name(pdf), ec);
        if (ec) reason = ec.message();
    }
    if (!reason.empty()) {
        std::remove(working.c_str());
        tell_write_failed(pdf, reason);
        return false;
    }
    dos_pdf_written_ = pdf;
    return true;
}

void TBWINREPORT::dos_print() {
    if (const std::string pdf = device_pdf_file(); !pdf.empty()) {
        if (!dos_print_pdf(pdf)) PRINTOPT = 0;
        return;
    }
    const std::string port = PORTNAME();
    try {
        STATUSMESSAGE({Value("Printing Report on " + port + "..." + "  (Using as PRN)")});
        std::string title = REPONAME;
        if (title.empty()) title = tables::sys_text(names::SYSCONSTCLASS::Msg::PACKAGE()) + " Doc";
        // The spool file's bytes go to the port unchanged, once per copy,
        // from the file (a year's report is not read into memory).
        if (!std::ifstream(target_local_name(OUTPUTFILE), std::ios::binary))
            throw std::runtime_error("The spool file " + OUTPUTFILE + " cannot be read.");
        for (int32_t copy = 0; copy < NCOPIES; ++copy) {
            const std::string error = gui::send_raw_file(rt::alltrim(port), OUTPUTFILE, title);
            if (!error.empty()) throw std::runtime_error(error);
        }
    } catch (const std::exception& e) {
        core::ui().info_box(GOMAINWINDOW, "Warning",
                            "Please Check Printer For Dos Based Printing\r\nUse NET USE Command on Windows XP\r\n" +
                                std::string(e.what()));
        // Not printed: the run answers so (the spool file stays).
        PRINTOPT = 0;
    }
    STATUSMESSAGE({Value("")});
}

rt::Value TBWINREPORT::PRINTTEXTFILE(rt::Args a) {
    const std::string name = rt::string_or_empty(a[0]);
    if (rt::alltrim(name).empty()) return Value(true);
    std::ifstream in(target_local_name(DEFAULTDIR(Value(name))), std::ios::binary);
    if (!in) return Value(true);
    std::ostringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    if (text.empty()) return Value(true);
    const int64_t width = std::max<int32_t>(1, PAGEWIDTH);
    const int64_t lines = rt::mlcount(text, width);
    for (int64_t i = 1; i <= lines; ++i) {
        const std::string line = rt::memoline(text, width, i);
        QOUT_({Value(rt::expand_macros(line)), Value(static_cast<int32_t>(line.size())), Value(1),
               Value(::names::reports::value::FONTNORMAL())});
    }
    return Value(true);
}

rt::Value TBWINREPORT::SETPRINTINGDEVICE(rt::Args a) {
    if (!OPRINTINGDEVICE.is_object()) return Value(true);
    int width = 0;
    const Value caps =
        runkit::call_if(OPRINTINGDEVICE, names::gui::PRINTINGDEVICE::Msg::DEVICECAPABILITIES(), {Value(3)});
    if (caps.is_array())
        for (const Value& p : caps.array_value()) {
            if (p.is_array() && !p.array_value().empty()) width = std::max(width, runkit::number_or(p.array_value().at(0), 0));
            else if (p.is_number()) width = std::max(width, paper_width_of_number(runkit::number_or(p, 0)));
        }
    const double default_width = width > 0 ? width : 13.6 * 254;
    const double paper_width = a[0].is_number() ? a[0].number_value() / 10 * 254 : default_width;
    const double lines = a[1].is_number() ? a[1].number_value() : PAGELENGTH;
    rt::assign(OPRINTINGDEVICE, names::gui::PRINTINGDEVICE::Msg::PAPERWIDTH(),
               Value(static_cast<int32_t>(paper_width)));
    rt::assign(OPRINTINGDEVICE, names::gui::PRINTINGDEVICE::Msg::PAPERHEIGHT(),
               Value(static_cast<int32_t>(lines / 6 * 254)));
    if (a[2].is_number()) rt::assign(OPRINTINGDEVICE, names::gui::PRINTINGDEVICE::Msg::ORIENTATION(), a[2]);
    return Value(true);
}

rt::Value TBWINREPORT::PRINTINGDEVICESETUP(rt::Args) {
    if (!OPRINTINGDEVICE.is_object()) return Value(true);
    rt::send(OPRINTINGDEVICE, names::gui::PRINTINGDEVICE::Msg::SETUP());
    runkit::save_paper_size(rt::access(OPRINTINGDEVICE, names::gui::PRINTINGDEVICE::Msg::PAPERSIZE()));
    return Value(true);
}

rt::Value TBWINREPORT::__PRINTPAGE(rt::Args a) {
    const Value device = a[0];
    if (!OPAGE.is_object() || !device.is_object()) return Value(true);
    rt::assign(OPAGE, names::TBREPORTPAGESET::Msg::CURRENTPAGENO(), a[1]);
    const Value page = rt::access(OPAGE, names::TBREPORTPAGESET::Msg::OCURRENTPAGE());
    if (!page.is_object()) return Value(true);
    const std::vector<Value> lines = page_items(rt::access(page, names::TBREPORTONEPAGE::Msg::ALINES()));
    const std::vector<Value> bitmaps = page_items(rt::access(page, names::TBREPORTONEPAGE::Msg::ABITMAPS()));
    const std::vector<Value> images = page_items(rt::access(page, names::TBREPORTONEPAGE::Msg::AIMAGES()));
    const std::vector<Value> grids = page_items(rt::access(page, names::TBREPORTONEPAGE::Msg::AGRIDLINES()));
    // Images alone do not make a page worth a sheet.
    if (lines.empty() && bitmaps.empty() && grids.empty()) return Value(true);
    if (rt::is_true(rt::access(device, ::names::reports::var::PRINTNEWPAGE())))
        rt::send(device, names::gui::PRINTER::Msg::NEWPAGE());
    double y = page_number_value(rt::access(device, ::names::reports::var::RPAGEHEIGHT())) - 1;
    rt::Array positions;
    // A text line of the line's own class draws itself directly; any other
    // element, or a line whose class draws its own way, is asked by name.
    static const rt::SameEntries own_line(TBREPORTTEXTLINE::static_class(), {}, {names::TBREPORTTEXTLINE::Msg::DRAW()});
    const Value report(this);
    auto draw = [&](const Value& element, bool keep_position, const Value& extra) {
        const double before = y;
        TBREPORTTEXTLINE* line = extra.is_nil() && element.is_object() && own_line.hold(*element.object_value())
                                     ? dynamic_cast<TBREPORTTEXTLINE*>(element.object_value())
                                     : nullptr;
        if (line) {
            y = line->draw(device, report, y);
        } else {
            std::vector<Value> slots{device, report, Value(y)};
            if (!extra.is_nil()) slots.push_back(extra);
            {
                rt::ByRefCall call(slots, {2});
                rt::send(element, names::TBPRINTER::Msg::DRAW(), call.args());
            }
            y = page_number_value(slots[2]);
        }
        rt::assign(device, ::names::reports::var::LASTLINEHEIGHT(), Value(before - y));
        if (keep_position) positions.add(Value(rt::Array{Value(before), Value(y)}));
    };
    // The lines' places are kept for the grid lines alone.
    for (const Value& e : lines) draw(e, !grids.empty(), Value());
    for (const Value& e : bitmaps) draw(e, false, Value());
    for (const Value& e : images) draw(e, false, Value());
    for (const Value& e : grids) draw(e, false, Value(positions));
    rt::assign(device, ::names::reports::var::PRINTNEWPAGE(), Value(true));
    return Value(true);
}

rt::Value TBWINREPORT::__PRINTALLPAGES(rt::Args a) {
    const int32_t total =
        OPAGE.is_object() ? runkit::number_or(rt::access(OPAGE, names::TBREPORTPAGESET::Msg::TOTALPAGE()), 0) : 0;
    // A range reaching past the pages prints the pages there are (the page
    // set would answer page 1 for a number it does not hold).
    const int32_t from = std::max<int32_t>(1, a[1].is_number() ? runkit::number_or(a[1], 1) : 1);
    const int32_t to = std::min<int32_t>(total, a[2].is_number() ? runkit::number_or(a[2], total) : total);
    const int32_t copies = a[3].is_number() ? runkit::number_or(a[3], 1) : NCOPIES;
    for (int32_t page = from; page <= to; ++page)
        for (int32_t c = 0; c < copies; ++c)
            __PRINTPAGE({a[0], Value(page)});
    return Value(true);
}

rt::Value TBWINREPORT::__PRINTTOPRINTER(rt::Args a) {
    const int32_t copies = a[3].is_number() ? runkit::number_or(a[3], 1) : NCOPIES;
    if (copies < 1) {
        core::ui().error_box(GOMAINWINDOW, "No of Copies Should Be Greater Than 0");
        return Value(true);
    }
    // A printer set up as "Print to File (PDF)": the pages go into that
    // file under a working name, which it takes once the PDF is whole.
    auto* device = OPRINTINGDEVICE.is_object() ? dynamic_cast<gui::PRINTINGDEVICE*>(OPRINTINGDEVICE.object_value())
                                               : nullptr;
    const std::string pdf = device_pdf_file();
    std::string working, chosen_port;
    if (device && !pdf.empty()) {
        chosen_port = device->settings.port;
        working = working_name_beside(pdf);
        device->settings.port = working;
    }
    auto end_pdf = [&] {
        if (device && !pdf.empty()) device->settings.port = chosen_port;
    };
    const Value printer = runkit::make_object(::names::reports::cls::TBPRINTER(), {Value(this)});
    if (!printer.is_object()) {
        end_pdf();
        return Value(true);
    }
    runkit::call_if(printer, names::TBPRINTER::Msg::IDLE());
    const Value started = runkit::call_if(printer, ::names::TBWINREPORT::Msg::START());
    if (started.is_logical() && !started.logical_value()) {
        tell_printer_refused(printer);
        runkit::call_if(printer, gui::msg::DESTROY());
        end_pdf();
        if (!working.empty()) std::remove(working.c_str());
        return Value(true);
    }
    SETPLOTTER({printer, printer});
    __PRINTALLPAGES({printer, a[1], a[2], Value(copies)});
    FONTCHANGEFORCED({});
    rt::send(printer, gui::msg::DESTROY());
    end_pdf();
    // The pages of the range that the report holds.
    const int32_t total =
        OPAGE.is_object() ? runkit::number_or(rt::access(OPAGE, names::TBREPORTPAGESET::Msg::TOTALPAGE()), 0) : 0;
    const int32_t from = std::max<int32_t>(1, a[1].is_number() ? runkit::number_or(a[1], 1) : 1);
    const int32_t to = std::min<int32_t>(total, a[2].is_number() ? runkit::number_or(a[2], total) : total);
    if (to < from) {
        if (!working.empty()) std::remove(working.c_str());
        core::ui().info_box(GOMAINWINDOW, "Information",
                            "No page of the report lies in the range chosen; nothing was printed.");
        return Value(true);
    }
    if (pdf.empty()) {
        core::ui().info_box(GOMAINWINDOW, "Information",
                            "The report was sent to the printer " +
                                (device && !device->settings.device.empty() ? device->settings.device
                                                                            : std::string("chosen")) +
                                ".");
        return Value(true);
    }
    // Only a whole PDF takes the name; the file that had it before stays
    // when the writer could not finish.
    std::error_code ec;
    std::string reason = std::filesystem::file_size(working, ec) > 0 && !ec ? pdf_fault(working) : "nothing was written";
    if (!reason.empty() && disk_full_at(working)) reason = "The disk is full.";
    if (reason.empty()) {
        std::filesystem::rename(working, target_local_name(pdf), ec);
        if (ec) reason = ec.message();
    }
    if (reason.empty()) {
        core::ui().info_box(GOMAINWINDOW, "Information", "The report was written to " + pdf + ".");
    } else {
        std::remove(working.c_str());
        tell_write_failed(pdf, reason);
    }
    return Value(true);
}

rt::Value TBWINREPORT::SET_DOSBASEDONLY(const rt::Value& v) {
    LDOSBASEDONLY = rt::is_true(v);
    if (LDOSBASEDONLY) {
        DOSBASED = true;
        LADDGRID = false;
    }
    return Value(LDOSBASEDONLY);
}

rt::Value TBWINREPORT::PREVIEWPRINT(rt::Args) {
    struct FromPreview {
        bool& flag;
        explicit FromPreview(bool& f) : flag(f) { flag = true; }
        ~FromPreview() { flag = false; }
    } from_preview(preview_print_);
    if (!LPARAMDATAWINDOW) {
        // The dialog that asked for the report waits behind this preview:
        // the report runs once more, to the printer, with what it was given
        // there, and the preview stays.
        const Value preview = OPREVIEWWINDOW;
        const int32_t target = PRINTOPT;
        REINIT({});
        PRINTOPT = 2;
        tell_output_place = true;
        DIRECTRUN({});
        PRINTOPT = target;
        OPREVIEWWINDOW = preview;
        return Value(true);
    }
    REINIT({});
    const Value window = PARAMWINDOW();
    const Value choice = GETCONTROL({Value(::names::reports::control::ZZPRINTOPT())});
    if (choice.is_object()) rt::assign(choice, gui::msg::VALUE(), Value("P"));
    PUSHREPOKBUTTON({window});
    HIDEWINDOW({Value(true), Value(false)});
    if (choice.is_object()) rt::assign(choice, gui::msg::VALUE(), Value("D"));
    return Value(true);
}

rt::Value TBWINREPORT::PREVIEWDESTROY(rt::Args) {
    if (!PTRHANDLE.is_nil()) {
        const int h = runkit::number_or(PTRHANDLE, -1);
        if (rt::file_seek(h, 0, 1) >= 0) rt::file_close(h);
        PTRHANDLE = Value();
    }
    const Value window = PARAMWINDOW();
    if (window.is_object()) {
        if (rt::is_true(rt::access(window, ::names::reports::var::RETURNVAL()))) {
            rt::send(window, gui::msg::DESTROY());
        } else {
            SETDEFAULTVALUES({Value(false)});
            SHOWWINDOW({Value(true), Value(false)});
        }
    }
    return Value(true);
}

rt::Value TBWINREPORT::PREVIEWGRAPH(rt::Args) {
    if (TBGRAPH.is_object()) rt::send(TBGRAPH, gui::msg::SHOW());
    else core::ui().error_box(GOMAINWINDOW, "Create Instance of Graph.");
    return Value();
}

rt::Value TBWINREPORT::GRAPHQOUT(rt::Args a) {
    if (TBGRAPH.is_object()) rt::send(TBGRAPH, names::TBGRAPH::Msg::ADDDATAINGRAPH(), {a[0], a[1]});
    return Value(true);
}

rt::Value TBWINREPORT::GETGRAPHDATA(rt::Args a) {
    const std::string text = rt::alltrim(rt::string_or_empty(a[1]));
    return Value(std::strtod(text.c_str(), nullptr));
}

rt::Value TBWINREPORT::EMAILREPORT(rt::Args) {
    // The program's own mail window (the report windows' library gives it).
    if (rt::is_function(::names::reports::fn::EMAILFILE()))
        rt::call_function(::names::reports::fn::EMAILFILE(), {Value(REPONAME), Value(REPONAME), Value(OUTPUTFILE)});
    else
        core::ui().error_box(GOMAINWINDOW, "E-mail is not available in this program.");
    return Value(this);
}

namespace reports_engine {

void add_target_methods(ReportDef& d) {
    using T = TBWINREPORT;
    d.assign("DOSBASEDONLY", &T::SET_DOSBASEDONLY);
}

}  // namespace reports_engine
