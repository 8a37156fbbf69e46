// The headless backend: no display. Fixed metrics (screen 1024 x 768,
// frame border 4, caption 22, menu 20, status bar 22; a character of a
// font is (points * 3 + 2) / 4 pixels wide, one more when bold, and
// (points * 13 + 4) / 8 high, so the layout font "MS Shell Dlg" 8 has the
// dialog base units 6 x 13, i.e. 1.5 x 1.625 pixels per dialog unit; a
// font sized in device units is as high and its characters as wide as
// asked, or half as wide as high), a
// virtual clock that only advance() moves, a recording printer, and modal
// loops, common dialogs and pop-up menus handed to a handler (the test
// robot). A modal loop, common dialog or pop-up menu with no handler fails
// at once (HeadlessFailure)
// instead of waiting.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gui/backend.h"
#include "platform/gui/canvas.h"
#include "platform/gui/rawport.h"

namespace gui {

class HeadlessFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PrintJob {
    std::string name;
    PrinterSettings printer;
    std::vector<Page> pages;
    bool completed = false;
    bool aborted = false;
};

// Bytes sent to a printer port.
struct RawPrintJob {
    RawDestination to;
    std::string name;
    std::string bytes;
};

class HeadlessBackend : public Backend {
public:
    // What answers modal loops and common dialogs (the robot).
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void on_modal(WINDOW& w) = 0;
        virtual CommonDialogAnswer on_common_dialog(const CommonDialogRequest& r) = 0;
        // A pop-up menu: the id of the item chosen, 0 to leave it.
        virtual int on_popup_menu(Element& owner, const std::vector<MenuItem>& items, Point at) = 0;
        virtual void on_pump() {}
    };

    HeadlessBackend();

    void set_handler(Handler* h) { handler_ = h; }
    // Moves the virtual clock forward, firing each timer when its time
    // comes (earliest first) and running what is pending after each.
    void advance(double seconds);

    Size screen{1024, 768};
    FrameMetrics metrics;
    double clock = 0;
    std::vector<PrinterSettings> printer_list;
    std::vector<PrintJob> printed;
    std::vector<RawPrintJob> raw_printed;
    // When set, raw output is also appended to this file.
    std::string raw_capture_file;
    // When set, raw printing fails with this message (a printer that is off).
    std::string raw_failure;
    std::vector<std::string> help_requests;
    std::vector<std::string> opened_links;
    std::vector<std::string> balloons;
    std::string tray_tip;
    bool tray = false;
    int beeps = 0;  // warning sounds given (refused input)

    // Backend
    void create_peer(Element&) override {}
    void update_peer(Element&, unsigned) override {}
    void destroy_peer(Element&) override {}
    void beep() override { ++beeps; }
    void pause(unsigned ms) override { clock += ms / 1000.0; }
    void run_modal(WINDOW& w) override;
    void quit_modal(WINDOW&) override {}
    void run_main_loop() override;
    void quit_main_loop() override { quit_ = true; }
    void process_pending_input() override {}
    void wake() override {}
    bool exceptions_cross_loops() const override { return true; }
    void break_loops() override {}
    void on_pump() override;
    double now() const override { return clock; }
    Size screen_size() const override { return screen; }
    FrameMetrics frame_metrics() const override { return metrics; }
    Size text_extent(const FontSpec& font, std::string_view text) const override;
    bool height_by_font(const FontSpec& font) const override { return !font.ean13_bars; }
    Size dialog_base_units(const FontSpec& font) const override;
    CommonDialogAnswer run_common_dialog(const CommonDialogRequest& r) override;
    int track_popup_menu(Element& owner, const std::vector<MenuItem>& items, Point screen_at) override;
    std::vector<PrinterSettings> printers() const override { return printer_list; }
    std::unique_ptr<PrintTarget> open_printer(const PrinterSettings& p) override;
    std::string print_raw(const RawDestination& to, std::string_view bytes, const std::string& job_name) override;
    void show_help(const std::string& file, const std::string& keyword) override;
    void open_link(const std::string& target) override { opened_links.push_back(target); }
    void tray_icon(bool add, const std::string& tip) override;
    void balloon(const std::string& title, const std::string& text, int timeout_ms, int kind) override;

private:
    Handler* handler_ = nullptr;
    bool quit_ = false;
    bool in_pump_hook_ = false;
};

}  // namespace gui
