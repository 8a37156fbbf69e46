// What a backend gives the model. The model owns all behaviour; a backend
// shows the model's elements, feeds raw input into the model (Model::
// key_input, mouse_input, close_input, menu_input), runs the loops, answers
// the common dialogs and message boxes, measures text and draws pages.
//
// A toolkit backend implements every pure function. The headless backend
// (headless.h) implements them without a display, with fixed metrics and a
// virtual clock, and hands modal loops and common dialogs to the test robot.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/types.h"
#include "platform/gui/values.h"

namespace gui {

struct RawDestination;  // rawport.h
struct MenuItem;        // menu.h

// The advances of the code page's characters a face draws alone, each in
// 1/64 of a unit at 96 dots per inch: a text of those characters alone is
// as wide as their advances' sum, rounded, at the font's stretch.
struct FaceAdvances {
    std::array<int32_t, 256> advance{};
    std::array<bool, 256> alone{};
    // The text's width in whole units at the font's own width, or -1 when a
    // character of it is not drawn alone.
    int width_if_alone(std::string_view s) const {
        int64_t w = 0;
        for (const char c : s) {
            const auto b = static_cast<uint8_t>(c);
            if (!alone[b]) return -1;
            w += advance[b];
        }
        return static_cast<int>((w + 32) >> 6);
    }
};

// ---- common dialogs and message boxes ---------------------------------------

enum class DialogKind {
    MessageBox,  // the system message box (TEXTBOX, ERRORBOX, INFOBOX, WARNINGBOX)
    OpenFile,
    SaveFile,
    Folder,
    Font,
    Color,
    PrintSetup,
};

struct FileFilter {
    std::string pattern;      // "*.PRN"
    std::string description;  // "OutPut Files"
};

struct PrinterSettings {
    std::string device;       // printer name
    std::string port;         // "LPT1:", a queue name, ...
    int paper_size = 9;       // the platform's paper number (9 = A4)
    int paper_width = 2100;   // tenths of a millimetre
    int paper_height = 2970;
    int orientation = 1;      // 1 portrait, 2 landscape
    int copies = 1;
    // The least border a job keeps free on each side of the paper, in
    // points; a printer whose own unprintable border is wider keeps that.
    double border = 0;
};

struct CommonDialogRequest {
    DialogKind kind = DialogKind::MessageBox;
    // The library class that asked ("TEXTBOX", "OPENDIALOG", ...).
    std::string class_name;
    Handle owner = 0;
    std::string caption;
    // Message box: text, buttons (MB_OK ...), icon (MB_ICON...).
    std::string text;
    uint32_t box_style = 0;
    // Files and folders.
    std::string initial_dir;
    std::string file_name;
    std::vector<FileFilter> filters;
    int filter_index = 1;
    std::string default_ext;
    // Font and colour presets; printer set-up preset.
    FontSpec font;
    ColorRef color = 0;
    PrinterSettings printer;

    // One line for transcripts and failure messages.
    std::string describe() const;
};

struct CommonDialogAnswer {
    // Message box: the button (IDOK, IDCANCEL, IDYES, ...). Other dialogs:
    // IDOK or IDCANCEL.
    int button = 2;
    std::string file_name;  // open/save (full name), folder
    int filter_index = 1;
    FontSpec font;
    ColorRef color = 0;
    PrinterSettings printer;
    bool ok() const { return button == 1; }
};

// ---- printing ------------------------------------------------------------

struct DeviceCaps {
    int dpi_x = 600;
    int dpi_y = 600;
    int physical_width = 4960;   // device units (A4 at 600 dpi)
    int physical_height = 7016;
    int offset_x = 100;          // unprintable margin, device units
    int offset_y = 100;
    int horz_res = 4760;         // printable area
    int vert_res = 6816;
};

// One print job's device: pages are drawn on the canvas between
// begin_page and end_page.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    virtual DeviceCaps caps() const = 0;
    virtual bool begin_document(const std::string& job_name) = 0;
    virtual Canvas& begin_page() = 0;
    virtual void end_page() = 0;
    // False when the job could not be handed over whole (a file that could
    // not be written to its end, a printer that refused the pages).
    virtual bool end_document() = 0;
    virtual void abort_document() = 0;
    // Why begin_document refused the job, in the user's words ("" when it
    // did not, or when the target cannot tell).
    virtual std::string refusal() const { return {}; }
};

// ---- metrics -------------------------------------------------------------

struct FrameMetrics {
    int border = 4;   // each side of a framed window
    int caption = 22; // caption bar height
    int menu = 20;    // menu bar height
    int status = 22;  // status bar height of a frame window
    int toolbar = 28; // tool bar height of a frame window
    int scroll = 17;  // scroll bar thickness (SM_CXVSCROLL)
    // The face the window manager writes captions in.
    FontSpec caption_font{"MS Sans Serif", 8, 0, true};
    int edit_text_x = 0; // where an edit's text starts, from its left edge
};

class Backend {
public:
    virtual ~Backend() = default;

    // ---- peers -------------------------------------------------------------
    // An element was created (it has its handle and parent), changed (bits
    // of Change, element.h) or is going away.
    virtual void create_peer(Element& e) = 0;
    virtual void update_peer(Element& e, unsigned what) = 0;
    virtual void destroy_peer(Element& e) = 0;

    // ---- loops ---------------------------------------------------------------
    // Runs a modal loop for the window; returns when Model::end_modal has
    // been called for it (the model then calls quit_modal) or when an
    // exception is pending (break_loops).
    virtual void run_modal(WINDOW& w) = 0;
    virtual void quit_modal(WINDOW& w) = 0;
    // Runs the main loop until quit_main_loop.
    virtual void run_main_loop() = 0;
    virtual void quit_main_loop() = 0;
    // Lets the toolkit deliver its queued input once, without waiting.
    virtual void process_pending_input() = 0;
    // Called from any thread after a message or job was queued.
    virtual void wake() = 0;
    // Whether an exception thrown by a handler may unwind through the
    // backend's loops. When not, the model keeps it, calls break_loops and
    // rethrows it where the loop returns.
    virtual bool exceptions_cross_loops() const = 0;
    virtual void break_loops() = 0;
    // The message pump reached a pending-events pass (for test scripts).
    virtual void on_pump() {}
    // The program's colour scheme changed (palette.h): redraw.
    virtual void palette_changed() {}
    // The platform's warning sound: input that does not fit was refused.
    virtual void beep() {}
    // Waits without handling input (a retry's pause); the headless
    // backend moves its virtual clock instead.
    virtual void pause(unsigned ms);

    // ---- pop-up menus --------------------------------------------------------
    // Shows a pop-up menu of these items for an owner at a screen point
    // (y down) and waits until the user chooses an item (the result is its
    // id) or leaves the menu (0: Esc, a click elsewhere).
    virtual int track_popup_menu(Element& owner, const std::vector<MenuItem>& items, Point screen_at) = 0;

    // ---- services ------------------------------------------------------------
    // Seconds on the clock that timers use.
    virtual double now() const = 0;
    virtual Size screen_size() const = 0;
    virtual FrameMetrics frame_metrics() const = 0;
    // Width and height of a text in a font (one line).
    virtual Size text_extent(const FontSpec& font, std::string_view text) const = 0;
    // The height text_extent gives, which a backend may know without
    // measuring the text (a report row asks it of every cell).
    virtual int text_height(const FontSpec& font, std::string_view text) const {
        return text_extent(font, text).height;
    }
    // Whether text_height gives one height for every text in the font (a
    // report line then measures each run of cells in one font once).
    virtual bool height_by_font(const FontSpec& font) const { return false; }
    // The advances text_extent measures the font's texts of characters its
    // face draws alone by, once it measures them so; null while it measures
    // every text its own way. A printed page asks it once a font and adds
    // up each cell's width itself.
    virtual std::shared_ptr<const FaceAdvances> face_advances(const FontSpec& font) const { return nullptr; }
    // The pixels a grid's cell keeps beside its text across (its margins
    // and its grid line), so that a column can be given the room its text
    // needs and these on top.
    virtual int grid_cell_inset() const { return 0; }
    // Average character width and height of a layout font (dialog units).
    virtual Size dialog_base_units(const FontSpec& font) const = 0;
    // The outer width a window needs to show a caption whole in its title
    // bar: the caption in the caption font, the bar's icon and its three
    // buttons (a square of the bar's height each) and the frame.
    int caption_bar_width(std::string_view caption) const {
        FrameMetrics m = frame_metrics();
        return text_extent(m.caption_font, caption).width + 4 * m.caption + 2 * m.border + 12;
    }
    virtual CommonDialogAnswer run_common_dialog(const CommonDialogRequest& r) = 0;
    virtual std::vector<PrinterSettings> printers() const = 0;
    virtual std::unique_ptr<PrintTarget> open_printer(const PrinterSettings& p) = 0;
    // Sends bytes unchanged to a print queue or a printer device. Empty when
    // done, else a message for the user.
    virtual std::string print_raw(const RawDestination& to, std::string_view bytes, const std::string& job_name) = 0;
    // The same for a file's bytes (a Linux path), which may be large (the
    // spool file of a report): a backend that can hand the file on, or copy
    // it piece by piece, does so without holding it in memory. By default
    // the file is read and sent with print_raw.
    virtual std::string print_raw_file(const RawDestination& to, const std::string& path, const std::string& job_name);
    // Help, tray and balloons: shown by a toolkit, recorded headless.
    virtual void show_help(const std::string& file, const std::string& keyword) = 0;
    virtual void tray_icon(bool add, const std::string& tip) = 0;
    virtual void balloon(const std::string& title, const std::string& text, int timeout_ms, int kind) = 0;
    // Opens a link's target with the desktop's handler: a web address (with
    // or without its scheme), a mail address, or a file.
    virtual void open_link(const std::string& target) = 0;
    // The clipboard's text: the desktop's under a toolkit, kept in the
    // process headless.
    virtual std::string clipboard_text() const { return clipboard_; }
    virtual void set_clipboard_text(const std::string& text) { clipboard_ = text; }

private:
    std::string clipboard_;
};

// The headless backend with default settings.
std::unique_ptr<Backend> make_headless_backend();

}  // namespace gui
