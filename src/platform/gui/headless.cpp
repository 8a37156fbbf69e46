/*
 * Replaces the display and the printer with a handler and recorded data, so that a program can run
 * with no user present. Modal windows, common dialogs and pop-up menus go to the handler, and
 * throw HeadlessFailure when there is none rather than wait for ever. Print jobs, raw output, help
 * requests and balloons are appended to lists on the backend. Time is the number in clock, which
 * advance() steps from one due timer to the next.
 */
#include "platform/gui/headless.h"

#include <algorithm>
#include <fstream>

#include "platform/gui/barfont.h"
#include "platform/gui/model.h"
#include "platform/gui/window.h"

namespace gui {

namespace {

// Device units of the recording printer: A4 at 600 dots per inch.
class RecordingPrinter : public PrintTarget {
public:
    RecordingPrinter(HeadlessBackend& b, PrinterSettings p) : backend_(b) { job_.printer = std::move(p); }
    // A document begun but neither ended nor aborted is recorded as aborted here. That writes to
    // the backend, which must therefore outlive the printer.
    ~RecordingPrinter() override {
        if (open_ && !done_) abort_document();
    }
    DeviceCaps caps() const override {
        DeviceCaps c;
        bool landscape = job_.printer.orientation == 2;
        // Paper sizes are in tenths of a millimetre, 254 to the inch: a width of 2100 gives 2100 *
        // 600 / 254 = 4960 dots. Multiplying first matters, as 2100 / 254 alone would already be
        // cut to 8.
        int w = job_.printer.paper_width * 600 / 254, h = job_.printer.paper_height * 600 / 254;
        c.physical_width = landscape ? h : w;
        c.physical_height = landscape ? w : h;
        c.horz_res = c.physical_width - 2 * c.offset_x;
        c.vert_res = c.physical_height - 2 * c.offset_y;
        return c;
    }
    bool begin_document(const std::string& name) override {
        job_.name = name;
        open_ = true;
        return true;
    }
    // The canvas covers the printable area, not the whole sheet. The returned reference lasts
    // until the page is ended, aborted or replaced by another begin_page; only end_page puts the
    // page into the job.
    Canvas& begin_page() override {
        DeviceCaps c = caps();
        page_ = std::make_unique<RecordingCanvas>(Size{c.horz_res, c.vert_res});
        return *page_;
    }
    void end_page() override {
        if (!page_) return;
        Page p;
        p.size = page_->size();
        p.items = page_->take();
        job_.pages.push_back(std::move(p));
        page_.reset();
    }
    bool end_document() override {
        // Closes a page still open, so that the last page is part of the job before it is copied
        // to the backend.
        if (page_) end_page();
        job_.completed = true;
        done_ = true;
        backend_.printed.push_back(job_);
        return true;
    }
    void abort_document() override {
        // The page in progress is dropped, but pages already ended stay in the aborted job. After
        // end_document the test below keeps the job from being recorded twice.
        page_.reset();
        if (!open_ || done_) return;  // nothing was started
        job_.aborted = true;
        done_ = true;
        backend_.printed.push_back(job_);
    }

private:
    HeadlessBackend& backend_;
    PrintJob job_;
    std::unique_ptr<RecordingCanvas> page_;
    bool open_ = false;
    bool done_ = false;
};

}  // namespace

HeadlessBackend::HeadlessBackend() {
    PrinterSettings p;
    p.device = "Headless Printer";
    p.port = "LPT1:";
    printer_list.push_back(p);
}

void HeadlessBackend::run_modal(WINDOW& w) {
    Model& m = model();
    // Pending work runs first because it may close the window; then there is nothing to answer and
    // no handler is needed.
    m.pump();
    if (!m.in_modal(w)) return;
    if (!handler_)
        throw HeadlessFailure("a modal window was shown with nobody to answer it: " + w.class_name().name() + " \"" +
                              w.caption() + "\"");
    handler_->on_modal(w);
}

void HeadlessBackend::run_main_loop() {
    quit_ = false;
    Model& m = model();
    // Without a display nothing new arrives: the loop ends when nothing is
    // left to run (or when it is told to quit).
    while (!quit_ && m.pump()) {
    }
}

void HeadlessBackend::on_pump() {
    // The handler may itself cause a pump, which would lead back here; the flag turns that nested
    // call into a no-op. Reset clears it even when the handler throws.
    if (!handler_ || in_pump_hook_) return;
    in_pump_hook_ = true;
    struct Reset {
        bool& f;
        ~Reset() { f = false; }
    } reset{in_pump_hook_};
    handler_->on_pump();
}

// Timers run at their own due time, not all at the end: from clock 10, advance(5) with timers due
// at 12 and 14 pumps at 12, at 14 and finally at 15.
void HeadlessBackend::advance(double seconds) {
    Model& m = model();
    double end = clock + seconds;
    m.pump();
    // The bound ends the loop even if some timer stays due before the end however often it is
    // pumped.
    for (int guard = 0; guard < 1000000; ++guard) {
        double due = m.next_timer_due();
        if (due < 0 || due > end) break;
        // An overdue timer runs at the current time, so this step never sets the clock back.
        if (due > clock) clock = due;
        m.pump();
    }
    clock = end;
    m.pump();
}

Size HeadlessBackend::text_extent(const FontSpec& font, std::string_view text) const {
    if (font.ean13_bars) return ean13_extent(font, text, 96);
    if (font.height > 0) {
        // Sized in device units: the cell height, and the character width
        // asked for (else about half the height).
        const int cw = (font.width > 0 ? font.width : std::max(1, font.height / 2)) + (font.bold ? 1 : 0);
        return {static_cast<int>(text.size()) * cw, font.height};
    }
    // Without a height the size comes from the points, 8 if none are given: 8 points make a cell
    // (24 + 2) / 4 = 6 wide and (104 + 4) / 8 = 13 high, so two plain characters measure 12 by 13
    // before any stretching. Bold adds 1 to each character.
    int pt = font.point_size > 0 ? font.point_size : 8;
    int cw = (pt * 3 + 2) / 4 + (font.bold ? 1 : 0);
    int h = (pt * 13 + 4) / 8;
    return {stretched_width(font, static_cast<int>(text.size()) * cw), h};
}

// The same arithmetic as the point-size case of text_extent, without bold; change both together,
// or dialog units and measured text drift apart.
Size HeadlessBackend::dialog_base_units(const FontSpec& font) const {
    int pt = font.point_size > 0 ? font.point_size : 8;
    return {(pt * 3 + 2) / 4, (pt * 13 + 4) / 8};
}

CommonDialogAnswer HeadlessBackend::run_common_dialog(const CommonDialogRequest& r) {
    if (!handler_) throw HeadlessFailure("a dialog was shown with nobody to answer it: " + r.describe());
    return handler_->on_common_dialog(r);
}

int HeadlessBackend::track_popup_menu(Element& owner, const std::vector<MenuItem>& items, Point screen_at) {
    if (!handler_)
        throw HeadlessFailure("a pop-up menu was shown with nobody to answer it, for " + owner.class_name().name());
    return handler_->on_popup_menu(owner, items, screen_at);
}

std::unique_ptr<PrintTarget> HeadlessBackend::open_printer(const PrinterSettings& p) {
    return std::make_unique<RecordingPrinter>(*this, p);
}

std::string HeadlessBackend::print_raw(const RawDestination& to, std::string_view bytes, const std::string& job_name) {
    // An empty result means success. A preset raw_failure is returned before anything is recorded,
    // which lets a caller play through a failed print.
    if (!raw_failure.empty()) return raw_failure;
    raw_printed.push_back({to, job_name, std::string(bytes)});
    if (!raw_capture_file.empty()) {
        // Opened in append mode, so successive jobs add up in one file, and in binary, so control
        // bytes are written unchanged.
        std::ofstream out(raw_capture_file, std::ios::binary | std::ios::app);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return "The printer output could not be written to " + raw_capture_file + ".";
    }
    return {};
}

void HeadlessBackend::show_help(const std::string& file, const std::string& keyword) {
    help_requests.push_back(file + "#" + keyword);
}

void HeadlessBackend::tray_icon(bool add, const std::string& tip) {
    tray = add;
    tray_tip = tip;
}

void HeadlessBackend::balloon(const std::string& title, const std::string& text, int, int) {
    balloons.push_back(title + ": " + text);
}

std::unique_ptr<Backend> make_headless_backend() { return std::make_unique<HeadlessBackend>(); }

std::string CommonDialogRequest::describe() const {
    std::string k;
    switch (kind) {
        case DialogKind::MessageBox: k = "message box"; break;
        case DialogKind::OpenFile: k = "open file"; break;
        case DialogKind::SaveFile: k = "save file"; break;
        case DialogKind::Folder: k = "folder"; break;
        case DialogKind::Font: k = "font"; break;
        case DialogKind::Color: k = "colour"; break;
        case DialogKind::PrintSetup: k = "printer set-up"; break;
    }
    // A class name takes the place of the kind. An open-file request with caption Pick, no class
    // name or text, and file A.TXT reads: open file "Pick" [A.TXT].
    std::string s = (class_name.empty() ? k : class_name) + " \"" + caption + "\"";
    if (!text.empty()) s += ": " + text;
    if (!file_name.empty()) s += " [" + file_name + "]";
    return s;
}

}  // namespace gui
