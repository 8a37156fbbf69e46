// The Qt backend's inside: included only by the backend's own files and its
// tests (it includes Qt).
#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gui/backend.h"
#include "platform/gui/canvas.h"
#include "platform/gui/types.h"

class QEventLoop;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QTimer;

namespace gui {
struct ResourceId;
}

namespace qtgui {

// ---- text and fonts ----------------------------------------------------------

// Code page 437 bytes to a Qt string and back (codepage.h).
QString qs(std::string_view cp437);
std::string bytes(const QString& s);
// A caption without its mnemonic marks ("&Ok" -> "Ok", "&&" -> "&").
std::string without_mnemonics(std::string_view caption);

// Faces for the screen, or for printed and PDF pages (outline faces only).
enum class FaceUse { Screen, Page };
// Adds the faces of Debian's fonts-wine (MS Sans Serif, Tahoma) to Qt's,
// where they are installed; once, after Qt has started.
void add_compatible_faces();
// The strikes of a bitmap TrueType face (bitmapface.cpp), each as a face
// of its own, regular and made bold as the platform thickens a bitmap
// face: regular and bold of the first strike, then of the next ... Empty
// when the file is not a face of embedded bitmaps Qt would show.
std::vector<QByteArray> bitmap_strike_faces(const QByteArray& file);
// Draws scroll bars' thumbs and focused push buttons as the platform's look
// in the program's colours (programstyle.cpp); once, after Qt has started.
void use_program_style();
// The pixel size (its strike's cell) at which the dialog face's bitmap
// shows a font of that em height in pixels, or 0 when it has no strike
// for it (8, 10 and 12 points at 96 dots per inch).
int bitmap_sans_strike(int em_pixels);
// The em height of the strike whose cell is that many pixels, or 0.
int bitmap_sans_em(int cell_pixels);
// The installed faces tried for a face the program names, best first: on
// the screen the face that shares the metrics of the Windows face named.
QStringList families_for(const gui::FontSpec& f, FaceUse use = FaceUse::Screen);
// The Qt font for a model font, sized in pixels for the screen.
QFont make_qfont(const gui::FontSpec& f, FaceUse use = FaceUse::Screen);
// A font's average character width. Qt gives a bitmap face's in the face's
// own design units, hundreds of pixels: there it is the width of an "x",
// as the platform takes it.
int average_char_width(const QFontMetrics& fm);
// The room a push button's caption has: the style's contents, less a pixel
// on either side, so that no letter touches the bevel (a caption that fills
// the contents looks cut at its edges). The caption is narrowed to it and
// the layout check holds it to it.
int push_button_text_room(QAbstractButton& b);
// Logical dots per inch of the screen (96 without one).
int screen_dpi();
QColor qcolor(gui::ColorRef c);

// ---- drawing -----------------------------------------------------------------

// The picture of a program resource (pictures.cpp): the message boxes' and
// the program's icons by number, the named pictures from the desktop's
// icon theme or drawn; null for a name the program does not know.
QPixmap picture_for(const gui::ResourceId& id, QSize size);
// The picture of a tool bar button given by the platform's stock image
// number (pictures.cpp): what that image shows from the desktop's icon
// theme, a plain page for a number it does not know.
QIcon stock_tool_icon(int image);

// The bars of a text in the bar-code font (barfont.h) at a resolution, each
// run of bar modules one rectangle on the exact module grid, so that no
// bar grows or shrinks by rounding; y is the bars' top on a y-down device.
void for_each_bar(const gui::FontSpec& font, std::string_view s, gui::Point at, int page_height, int dpi_x, int dpi_y,
                  const std::function<void(double x, double y, double width, double height)>& bar);

// A canvas on a QPainter: the model's device units with the origin at the
// bottom left and y up, turned into the painter's top-left, y-down units.
class QtCanvas : public gui::Canvas {
public:
    // A page's canvas (a printer's or a PDF's) draws in outline faces.
    QtCanvas(QPainter& p, gui::Size size, bool page = false) : p_(p), size_(size), page_(page) {}
    gui::Size size() const override { return size_; }
    gui::Size text_extent(std::string_view s) const override;
    void text(gui::Point at, std::string_view s) override;
    void line(gui::Point from, gui::Point to) override;
    void rectangle(gui::Point origin, gui::Size s) override;
    void ellipse(gui::Point origin, gui::Size s) override;
    void pie(gui::Point origin, gui::Size s, gui::Point arc_start, gui::Point arc_end) override;
    void polygon(const std::vector<gui::Point>& corners) override;
    void bitmap(gui::Point origin, gui::Size s, const gui::ResourceId& picture) override;
    void image(gui::Point origin, gui::Size s, std::string_view file) override;

    // Draws what a recording canvas kept.
    void replay(const std::vector<gui::DisplayItem>& items);

private:
    QFont font() const;
    // The Qt font of the current font with its metrics on this device, made
    // again only when the font changes (a page's texts are drawn in a few).
    struct MadeFont {
        gui::FontSpec spec;
        QFont font;
        QFontMetrics metrics;
    };
    const MadeFont& made() const;
    // A text in the bar-code font: the bars of its glyphs (barfont.h).
    void bars(gui::Point at, std::string_view s);
    void use_pen_and_brush();
    QRect box(gui::Point origin, gui::Size s) const;
    QPainter& p_;
    gui::Size size_;
    bool page_ = false;
    mutable std::optional<MadeFont> made_;
};

// The Qt font of a model font on a canvas (a page's in outline faces).
QFont canvas_font(const gui::FontSpec& spec, bool page);

std::vector<gui::PrinterSettings> system_printers();
// A printer's job, or a PDF file's (a port ending in ".pdf") written by the
// program's own writer (pdfpage.cpp).
std::unique_ptr<gui::PrintTarget> open_print_target(const gui::PrinterSettings& p);
// The same job drawn through Qt's painter on its printer or PDF device:
// what the own PDF writer's pages are held against.
std::unique_ptr<gui::PrintTarget> open_qt_print_target(const gui::PrinterSettings& p);
// A page device's capabilities for the model.
gui::DeviceCaps caps_of(const QPagedPaintDevice& device);
std::unique_ptr<gui::PrintTarget> open_pdf_file(const gui::PrinterSettings& p, const QPageLayout& layout);

// ---- the backend ---------------------------------------------------------------

class InputFilter;
class Pumper;
class GridWidget;

class QtBackend : public gui::Backend {
public:
    QtBackend();
    ~QtBackend() override;

    static QtBackend* current();

    // Backend
    void create_peer(gui::Element& e) override;
    void update_peer(gui::Element& e, unsigned what) override;
    void destroy_peer(gui::Element& e) override;
    void run_modal(gui::WINDOW& w) override;
    void quit_modal(gui::WINDOW& w) override;
    void run_main_loop() override;
    void quit_main_loop() override;
    void process_pending_input() override;
    void wake() override;
    bool exceptions_cross_loops() const override { return false; }
    void break_loops() override;
    double now() const override;
    gui::Size screen_size() const override;
    gui::FrameMetrics frame_metrics() const override;
    gui::Size text_extent(const gui::FontSpec& font, std::string_view text) const override;
    int text_height(const gui::FontSpec& font, std::string_view text) const override;
    bool height_by_font(const gui::FontSpec& font) const override { return !font.ean13_bars; }
    std::shared_ptr<const gui::FaceAdvances> face_advances(const gui::FontSpec& font) const override;
    gui::Size dialog_base_units(const gui::FontSpec& font) const override;
    int grid_cell_inset() const override;
    gui::CommonDialogAnswer run_common_dialog(const gui::CommonDialogRequest& r) override;
    int track_popup_menu(gui::Element& owner, const std::vector<gui::MenuItem>& items, gui::Point at) override;
    std::vector<gui::PrinterSettings> printers() const override;
    std::unique_ptr<gui::PrintTarget> open_printer(const gui::PrinterSettings& p) override;
    std::string print_raw(const gui::RawDestination& to, std::string_view bytes, const std::string& job_name) override;
    std::string print_raw_file(const gui::RawDestination& to, const std::string& path,
                               const std::string& job_name) override;
    void show_help(const std::string& file, const std::string& keyword) override;
    void open_link(const std::string& target) override;
    void tray_icon(bool add, const std::string& tip) override;
    void palette_changed() override;
    void beep() override;
    std::string clipboard_text() const override;
    void set_clipboard_text(const std::string& text) override;
    void balloon(const std::string& title, const std::string& text, int timeout_ms, int kind) override;

    // ---- peers -----------------------------------------------------------
    // The widget that shows an element's client area (null when none).
    QWidget* widget(gui::Handle h) const;
    QWidget* widget(const gui::Element& e) const;
    // The element a widget (or a part of one) gives input to.
    gui::Element* element_at(QObject* o) const;
    // A point of a widget that belongs to an element, in the element's
    // client area (y down).
    QPoint to_client(gui::Element& e, QWidget* receiver, QPoint pos) const;
    // Paints a window's client area (its EXPOSE) on a painter.
    void paint_window(gui::WINDOW& w, QPainter& p);
    // Runs model code from a Qt call-back: exceptions are kept by the model
    // and reach the program where its loop returns.
    void guarded(const std::function<void()>& fn);
    // A menu item or tool button chosen: sent to the window it acts on; when
    // that window is under a modal one, nothing runs and the keyboard goes
    // back to the modal window.
    void choose_menu(gui::Handle target, int id);
    // The keyboard back to the modal window on top (raised and activated
    // once the toolkit is done with the input in hand), unless the window
    // clicked is that one.
    void keyboard_to_modal(QWidget* clicked);
    // Runs the model's waiting messages, jobs and due timers, then brings
    // the toolkit's state up to the model's.
    void pump();

    // One running loop or toolkit dialog, innermost last.
    struct Context {
        QEventLoop* loop = nullptr;
        QWidget* dialog = nullptr;  // a toolkit dialog to reject
        gui::Handle modal = 0;      // the model window of a modal loop
        bool broken = false;
    };

private:
    struct Peer {
        QPointer<QWidget> widget;  // the client area (input and children)
        QPointer<QWidget> outer;   // what is placed and shown (a top-level or sub-window)
        int kind = 0;
    };
    void sync(gui::Element& e, unsigned what);
    void sync_geometry(gui::Element& e, Peer& p);
    void sync_menu(gui::WINDOW& w);
    void sync_toolbar(gui::WINDOW& w, QMainWindow& frame);
    void sync_after_pump();
    void arm_timer();
    QWidget* parent_widget(gui::Element& e) const;
    template <class F>
    int run_dialog(QWidget* dlg, F&& exec);

    std::unordered_map<gui::Handle, Peer> peers_;
    std::vector<Context*> contexts_;
    InputFilter* filter_ = nullptr;
    Pumper* pumper_ = nullptr;
    QTimer* timer_ = nullptr;
    std::atomic<bool> wake_posted_{false};
    std::chrono::steady_clock::time_point start_;
    bool in_pump_ = false;
    std::unordered_map<gui::Handle, std::string> menu_signatures_;
    std::unordered_map<gui::Handle, std::string> toolbar_signatures_;

    friend class InputFilter;
    friend class Pumper;
};

// The grid's peer: a table view over the rows the model shows.
GridWidget* make_grid_widget(gui::BBROWSER& grid, QWidget* parent);
void refresh_grid(GridWidget* w, unsigned what);

}  // namespace qtgui
