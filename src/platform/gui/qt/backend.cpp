#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QStyleOptionTitleBar>
#include <QToolBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSystemTrayIcon>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/gui/barfont.h"
#include "platform/gui/element.h"
#include "platform/gui/menu.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/codepage.h"
#include "platform/gui/qt/gridwidget.h"
#include "platform/gui/qt/glyphtable.h"
#include "platform/gui/qt/qt_internal.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/rawprint.h"
#include "platform/gui/printer.h"
#include "platform/gui/rawport.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "platform/os/paths.h"
#include "platform/runtime/text.h"

namespace qtgui {

// How long an X server has to answer before the display counts as gone.
constexpr int kDisplayAnswerMs = 3000;

// ---- text and fonts ----------------------------------------------------------

QString qs(std::string_view cp437) {
    QString out;
    out.reserve(static_cast<qsizetype>(cp437.size()));
    for (char c : cp437) out.append(QChar(static_cast<char16_t>(cp437_to_unicode(static_cast<unsigned char>(c)))));
    return out;
}

std::string bytes(const QString& s) {
    std::string out;
    out.reserve(static_cast<size_t>(s.size()));
    for (QChar c : s) {
        unsigned char b = unicode_to_cp437(c.unicode());
        out += (b || c.unicode() == 0) ? static_cast<char>(b) : '?';
    }
    return out;
}

std::string without_mnemonics(std::string_view caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') out += '&';
            ++i;
            if (i < caption.size() && caption[i] != '&') out += caption[i];
            continue;
        }
        out += caption[i];
    }
    return out;
}

namespace {

bool same_face(const std::string& a, const char* b) {
    if (a.size() != std::char_traits<char>::length(b)) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

enum class Kind { Sans, Mono, Serif };

// Where Debian's fonts-wine keeps the faces that share the metrics of the
// Windows faces the windows were laid out for (fontconfig does not see the
// folder, so the backend adds them to Qt itself).
constexpr const char* kWineFontDir = "/usr/share/wine/fonts";
// MS Sans Serif there is a bitmap face of three strikes, 8, 10 and 12
// points at 96 dots per inch: em heights of 11, 13 and 16 pixels in cells
// of 13, 16 and 20 (Qt sizes a bitmap strike by its cell).
struct BitmapStrike {
    int em, cell;
};
constexpr BitmapStrike kBitmapSansStrikes[] = {{11, 13}, {13, 16}, {16, 20}};

bool wine_faces_added = false;

// The em of the monospaced stand-in whose cell is Fixedsys's, 8 x 15.
constexpr int kFixedsysEm = 13;

bool is_face(const std::string& face, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (same_face(face, n)) return true;
    return false;
}

}  // namespace

int bitmap_sans_strike(int em_pixels) {
    for (const BitmapStrike& s : kBitmapSansStrikes)
        if (s.em == em_pixels) return s.cell;
    return 0;
}

int bitmap_sans_em(int cell_pixels) {
    for (const BitmapStrike& s : kBitmapSansStrikes)
        if (s.cell == cell_pixels) return s.em;
    return 0;
}

void add_compatible_faces() {
    if (wine_faces_added) return;
    wine_faces_added = true;
    for (const char* file : {"ms_sans_serif.ttf", "tahoma.ttf", "tahomabd.ttf"}) {
        const QString path = QString::fromLatin1(kWineFontDir) + QLatin1Char('/') + QString::fromLatin1(file);
        if (!QFileInfo::exists(path)) continue;
        // MS Sans Serif's strikes, regular and bold, each a face of its own
        // (Qt would show its first strike alone, and no bold).
        if (std::string_view(file) == "ms_sans_serif.ttf") {
            QFile f(path);
            const std::vector<QByteArray> faces =
                f.open(QIODevice::ReadOnly) ? bitmap_strike_faces(f.readAll()) : std::vector<QByteArray>{};
            for (const QByteArray& face : faces) QFontDatabase::addApplicationFontFromData(face);
            if (!faces.empty()) continue;
        }
        QFontDatabase::addApplicationFont(path);
    }
}

QStringList families_for(const gui::FontSpec& f, FaceUse use) {
    static const char* sans[] = {"MS Shell Dlg", "MS Shell Dlg 2", "MS Sans Serif", "Microsoft Sans Serif", "Tahoma",
                                 "Arial", "Helv", "Helvetica", "System", "Verdana", "Segoe UI"};
    static const char* mono[] = {"Courier New", "Courier", "Lucida Console", "Terminal", "Fixedsys", "Consolas"};
    static const char* serif[] = {"Times New Roman", "Times", "Georgia", "Tms Rmn"};
    Kind kind = f.fixed_pitch || f.family == 2 ? Kind::Mono : f.family == 3 ? Kind::Serif : Kind::Sans;
    for (const char* n : sans)
        if (same_face(f.face, n)) kind = Kind::Sans;
    for (const char* n : mono)
        if (same_face(f.face, n)) kind = Kind::Mono;
    for (const char* n : serif)
        if (same_face(f.face, n)) kind = Kind::Serif;
    QStringList out;
    // On the screen, the faces that share the metrics of the ones the
    // layouts were drawn in: the dialog face (MS Shell Dlg stands for MS
    // Sans Serif) in its bitmap at the sizes it has, regular or bold, and
    // unstretched, with the outline face below standing behind it (to be
    // narrowed in its place); MS Shell Dlg 2 is Tahoma. Pages keep the
    // outline faces: a bitmap face does not print.
    const bool sans_serif_face = is_face(f.face, {"MS Shell Dlg", "MS Sans Serif", "Microsoft Sans Serif", "Helv"});
    const bool tahoma_face = is_face(f.face, {"MS Shell Dlg 2", "Tahoma"});
    // A font sized in device units takes the bitmap at its first strike's
    // em height alone, as before the strikes were faces of their own.
    const int pixels =
        f.height > 0 ? f.height : (std::max(1, f.point_size > 0 ? f.point_size : 8) * screen_dpi() + 36) / 72;
    const bool bitmap_size = f.height > 0 ? f.height == kBitmapSansStrikes[0].em : bitmap_sans_strike(pixels) > 0;
    if (use == FaceUse::Screen && sans_serif_face && bitmap_size && f.width <= 0)
        out << "MS Sans Serif";
    else if (use == FaceUse::Screen && tahoma_face)
        out << "Tahoma";
    // Else the face itself, where it is installed and not one of those.
    else if (!f.face.empty() && !sans_serif_face && !tahoma_face && !same_face(f.face, "System"))
        out << QString::fromLatin1(f.face.data(), static_cast<qsizetype>(f.face.size()));
    switch (kind) {
        case Kind::Sans: out << "Liberation Sans" << "Arimo" << "DejaVu Sans" << "Noto Sans" << "FreeSans"; break;
        case Kind::Mono: out << "Liberation Mono" << "Cousine" << "DejaVu Sans Mono" << "Noto Mono" << "FreeMono"; break;
        case Kind::Serif: out << "Liberation Serif" << "Tinos" << "DejaVu Serif" << "Noto Serif" << "FreeSerif"; break;
    }
    return out;
}

int average_char_width(const QFontMetrics& fm) {
    const int avg = fm.averageCharWidth();
    const int x = fm.horizontalAdvance(QLatin1Char('x'));
    return avg > 0 && avg <= 4 * std::max(1, x) ? avg : x;
}

int push_button_text_room(QAbstractButton& b) {
    QStyleOptionButton o;
    o.initFrom(&b);
    o.text = b.text();
    return std::max(0, b.style()->subElementRect(QStyle::SE_PushButtonContents, &o, &b).width() - 2);
}

int screen_dpi() {
    QScreen* s = QGuiApplication::primaryScreen();
    int dpi = s ? static_cast<int>(std::lround(s->logicalDotsPerInchY())) : 96;
    return dpi > 0 ? dpi : 96;
}

QFont make_qfont(const gui::FontSpec& f, FaceUse use) {
    QFont q;
    QStringList fams = families_for(f, use);
    // The first of the faces that is installed leads; the rest stand behind
    // it. (setFamily after setFamilies would replace the whole list.)
    static const QStringList installed = (add_compatible_faces(), QFontDatabase::families());
    for (qsizetype i = 0; i < fams.size(); ++i)
        if (installed.contains(fams[i], Qt::CaseInsensitive)) {
            fams.move(i, 0);
            break;
        }
    q.setFamilies(fams);
    bool mono = f.fixed_pitch || f.family == 2;
    q.setStyleHint(mono ? QFont::Monospace : f.family == 3 ? QFont::Serif : QFont::SansSerif);
    q.setFixedPitch(mono);
    if (f.height > 0) {
        // Sized in device units: the cell height, and a character width
        // reached by stretching the face.
        q.setPixelSize(f.height);
        if (f.width > 0) {
            const int natural = average_char_width(QFontMetrics(q));
            if (natural > 0) q.setStretch(std::clamp(f.width * 100 / natural, 1, 4000));
        }
    } else {
        // The platform's height for a point size: points * dpi / 72, rounded
        // (a strike of the dialog face's bitmap is asked for by its cell).
        int pt = f.point_size > 0 ? f.point_size : 8;
        int em = std::max(1, (pt * screen_dpi() + 36) / 72);
        // Fixedsys is a bitmap face of one size on the platform, a cell of
        // 8 x 15 pixels, whatever size is asked of it: on the screen its
        // stand-in takes that cell (a mail body given 12 points is drawn no
        // larger than the platform draws it).
        if (use == FaceUse::Screen && same_face(f.face, "Fixedsys")) em = kFixedsysEm;
        const int cell = fams.value(0) == QLatin1String("MS Sans Serif") ? bitmap_sans_strike(em) : 0;
        q.setPixelSize(cell > 0 ? cell : em);
    }
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikeout);
    q.setKerning(false);
    return q;
}

QColor qcolor(gui::ColorRef c) { return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)); }

// ---- start -----------------------------------------------------------------------

namespace {

// Whether an X server on a local socket answers a connection request within
// a few seconds (a stopped server accepts the connection but never replies,
// and Qt would wait for it for ever).
bool x_server_answers(const std::string& socket_path) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;  // cannot tell: let Qt try
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (socket_path.size() >= sizeof addr.sun_path) return true;
    std::memcpy(addr.sun_path, socket_path.c_str(), socket_path.size() + 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return false;
    // The connection setup of the X protocol, version 11.0, without
    // authorisation: byte order, protocol version, name and data lengths.
    const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    if (::send(fd, setup, sizeof setup, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof setup)) return false;
    pollfd p{fd, POLLIN, 0};
    int waited = ::poll(&p, 1, kDisplayAnswerMs);
    return waited > 0;
}

}  // namespace

std::optional<std::string> display_problem() {
    auto env = [](const char* n) {
        const char* v = std::getenv(n);
        return std::string(v ? v : "");
    };
    std::string platform = env("QT_QPA_PLATFORM"), display = env("DISPLAY"), wayland = env("WAYLAND_DISPLAY");
    auto x_reachable = [&]() -> std::optional<std::string> {
        // A local display ":N" has its socket in /tmp/.X11-unix.
        if (display.empty() || display[0] != ':') return std::nullopt;
        std::string n = display.substr(1, display.find('.') == std::string::npos ? std::string::npos : display.find('.') - 1);
        std::string socket_path = "/tmp/.X11-unix/X" + n;
        struct stat st;
        if (::stat(socket_path.c_str(), &st) != 0)
            return "no display available: the X display " + display + " cannot be reached";
        if (!x_server_answers(socket_path))
            return "no display available: the X display " + display + " does not answer";
        return std::nullopt;
    };
    if (!platform.empty()) {
        std::string first = platform.substr(0, platform.find_first_of(";:"));
        if (first == "xcb") {
            if (display.empty()) return std::string("no display available: QT_QPA_PLATFORM is xcb but DISPLAY is not set");
            return x_reachable();
        }
        if (first.rfind("wayland", 0) == 0 && wayland.empty())
            return std::string("no display available: QT_QPA_PLATFORM is wayland but WAYLAND_DISPLAY is not set");
        return std::nullopt;
    }
    if (!wayland.empty()) return std::nullopt;
    if (!display.empty()) return x_reachable();
    return std::string(
        "no display available: neither DISPLAY nor WAYLAND_DISPLAY is set "
        "(QT_QPA_PLATFORM=offscreen runs the program without a screen)");
}

namespace {

// While Qt starts: its messages pass on as usual, but a fatal one (no
// platform plugin could start: an X display that does not answer, a plugin
// whose libraries are missing) ends the program with a plain line and exit
// status 1 instead of Qt's abort.
QtMessageHandler g_previous_handler = nullptr;

void startup_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        if (g_previous_handler) g_previous_handler(type, context, text);
        return;
    }
    std::fputs(
        "vrq: no display available: the window system could not be started "
        "(QT_QPA_PLATFORM=offscreen runs the program without a screen)\n",
        stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

QApplication* application(int& argc, char** argv) {
    if (QApplication* a = qobject_cast<QApplication*>(QCoreApplication::instance())) return a;
    // The application object stays for the rest of the process: windows of
    // later backends and the fonts Qt caches belong to it.
    g_previous_handler = qInstallMessageHandler(startup_message);
    QApplication* a = new QApplication(argc, argv);
    qInstallMessageHandler(g_previous_handler);
    use_program_style();
    add_compatible_faces();
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName("vrq");
    return a;
}

QtBackend* g_current = nullptr;

}  // namespace

std::unique_ptr<gui::Backend> make_qt_backend(int& argc, char** argv) {
    application(argc, argv);
    return std::make_unique<QtBackend>();
}

std::unique_ptr<gui::Backend> make_qt_backend() {
    static int argc = 1;
    static char name[] = "vrq";
    static char* argv[] = {name, nullptr};
    return make_qt_backend(argc, argv);
}

// ---- the pump ------------------------------------------------------------------

namespace {

const QEvent::Type kPumpEvent = static_cast<QEvent::Type>(QEvent::User + 17);

}  // namespace

InputFilter* install_input_filter(QtBackend& b);

class Pumper : public QObject {
public:
    explicit Pumper(QtBackend& b) : b_(b) {}
    bool event(QEvent* e) override {
        if (e->type() != kPumpEvent) return QObject::event(e);
        b_.wake_posted_ = false;
        b_.pump();
        return true;
    }

private:
    QtBackend& b_;
};

QtBackend::QtBackend() : start_(std::chrono::steady_clock::now()) {
    g_current = this;
    pumper_ = new Pumper(*this);
    timer_ = new QTimer(pumper_);
    timer_->setSingleShot(true);
    QObject::connect(timer_, &QTimer::timeout, pumper_, [this] { pump(); });
    filter_ = install_input_filter(*this);
}

QtBackend* QtBackend::current() { return g_current; }

void uninstall_input_filter(InputFilter* f);

QtBackend::~QtBackend() {
    uninstall_input_filter(filter_);
    for (auto& [h, p] : peers_)
        if (p.outer && !p.outer->parentWidget()) delete p.outer.data();
    peers_.clear();
    delete pumper_;
    if (g_current == this) g_current = nullptr;
}

void QtBackend::pump() {
    gui::Model& m = gui::model();
    if (&m.backend() != this) return;
    m.pump();
    if (m.pending_messages() > 0) wake();
    sync_after_pump();
    arm_timer();
}

void QtBackend::arm_timer() {
    double due = gui::model().next_timer_due();
    if (due < 0) {
        timer_->stop();
        return;
    }
    double ms = (due - now()) * 1000.0 + 1.0;
    timer_->start(static_cast<int>(std::clamp(ms, 0.0, 2.0e9)));
}

void QtBackend::wake() {
    if (wake_posted_.exchange(true)) return;
    QCoreApplication::postEvent(pumper_, new QEvent(kPumpEvent));
}

void QtBackend::guarded(const std::function<void()>& fn) {
    if (&gui::model().backend() != this) return;
    gui::model().guarded(fn);
}

void QtBackend::choose_menu(gui::Handle target, int id) {
    bool sent = true;
    guarded([&] {
        if (gui::WINDOW* t = dynamic_cast<gui::WINDOW*>(gui::model().find(target))) sent = gui::model().menu_input(*t, id);
    });
    if (!sent) keyboard_to_modal(nullptr);
}

namespace {

// Gives a window the keyboard once no pop-up menu is open. The window manager
// is asked; when it already gave the window the focus while a pop-up held
// the keyboard, the toolkit has the window as its focus window but kept the
// window the menu belongs to as the active one (no further focus change
// comes to put that right), and it is told. Looked at again a few times a
// quarter of a second apart; a menu left open for a minute ends it.
void activate_after_popups(QPointer<QWidget> back, int waits, int again) {
    if (!back || !back->isVisible() || back->isActiveWindow()) return;
    if (QApplication::activePopupWidget()) {
        if (waits > 0) QTimer::singleShot(50, back, [back, waits, again] { activate_after_popups(back, waits - 1, again); });
        return;
    }
    if (back->windowHandle() && QGuiApplication::focusWindow() == back->windowHandle()) {
        QApplication::setActiveWindow(back);
        return;
    }
    back->raise();
    back->activateWindow();
    if (again > 0) QTimer::singleShot(250, back, [back, again] { activate_after_popups(back, 1200, again - 1); });
}

}  // namespace

void QtBackend::keyboard_to_modal(QWidget* clicked) {
    gui::WINDOW* top = gui::model().modal_top();
    QWidget* m = top ? widget(*top) : nullptr;
    QPointer<QWidget> back = m ? m->window() : nullptr;
    if (!back || back == clicked) return;
    // Once the toolkit is done with the click in hand.
    QTimer::singleShot(0, back, [back] { activate_after_popups(back, 1200, 4); });
}

// ---- loops -------------------------------------------------------------------------

namespace {

// Puts an entry on a stack for the length of a scope; it is taken off at the
// end wherever it stands by then (loops need not end in the order they began).
template <class T>
class StackEntry {
public:
    StackEntry(std::vector<T*>& stack, T* entry) : stack_(stack), entry_(entry) { stack_.push_back(entry_); }
    ~StackEntry() { stack_.erase(std::remove(stack_.begin(), stack_.end(), entry_), stack_.end()); }
    StackEntry(const StackEntry&) = delete;
    StackEntry& operator=(const StackEntry&) = delete;

private:
    std::vector<T*>& stack_;
    T* entry_;
};

}  // namespace

void QtBackend::run_modal(gui::WINDOW& w) {
    gui::Model& m = gui::model();
    pump();
    if (!m.in_modal(w)) return;
    QEventLoop loop;
    Context c;
    c.loop = &loop;
    c.modal = w.handle();
    StackEntry entry(contexts_, &c);
    arm_timer();
    if (m.in_modal(w) && !c.broken) loop.exec(QEventLoop::AllEvents);
}

void QtBackend::quit_modal(gui::WINDOW& w) {
    for (Context* c : contexts_)
        if (c->modal == w.handle() && c->loop) c->loop->quit();
}

void QtBackend::run_main_loop() {
    QEventLoop loop;
    Context c;
    c.loop = &loop;
    StackEntry entry(contexts_, &c);
    pump();
    if (!c.broken) loop.exec(QEventLoop::AllEvents);
}

void QtBackend::quit_main_loop() {
    for (auto it = contexts_.rbegin(); it != contexts_.rend(); ++it)
        if ((*it)->loop && !(*it)->modal) {
            (*it)->loop->quit();
            return;
        }
}

void QtBackend::process_pending_input() {
    Context c;
    StackEntry entry(contexts_, &c);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtBackend::break_loops() {
    // Only the innermost loop ends: the exception travels up from where it
    // returns, and an outer loop goes on if the program catches it.
    if (contexts_.empty()) return;
    Context* c = contexts_.back();
    c->broken = true;
    if (c->loop) c->loop->quit();
    if (QDialog* d = qobject_cast<QDialog*>(c->dialog)) QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
    else if (c->dialog)
        QMetaObject::invokeMethod(c->dialog, "close", Qt::QueuedConnection);
}

// ---- services ---------------------------------------------------------------------

double QtBackend::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

gui::Size QtBackend::screen_size() const {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {1024, 768};
    QRect g = s->geometry();
    return {g.width(), g.height()};
}

gui::FrameMetrics QtBackend::frame_metrics() const {
    static const gui::FrameMetrics m = [] {
        gui::FrameMetrics f;
        QStyle* st = QApplication::style();
        f.scroll = st->pixelMetric(QStyle::PM_ScrollBarExtent);
        f.caption = std::max(f.caption, st->pixelMetric(QStyle::PM_TitleBarHeight));
        // Measured as the frame holds them: a menu bar with an entry (an
        // empty one has no height) and a tool bar with a button.
        QMenuBar bar;
        bar.addMenu(QStringLiteral("File"));
        f.menu = bar.sizeHint().height();
        QStatusBar status;
        f.status = status.sizeHint().height();
        // Window managers write captions in the desktop's face, bold, at
        // about the size of the application's font.
        QFont app = QApplication::font();
        f.caption_font.face = QFontInfo(app).family().toStdString();
        f.caption_font.point_size = std::max(8, static_cast<int>(std::lround(QFontInfo(app).pointSizeF())));
        f.caption_font.bold = true;
        QToolBar tools;
        tools.setMovable(false);
        tools.addAction(st->standardIcon(QStyle::SP_FileIcon), QStringLiteral("Tool"));
        f.toolbar = tools.sizeHint().height();
        // A line edit's text starts inside its frame after a margin of 2.
        f.edit_text_x = st->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
        return f;
    }();
    return m;
}

namespace {

// The fonts texts were measured in last, each with its metrics and the
// widths of the texts measured in it: a report measures a few fonts over
// and over, and each cell's text twice (for its row's height, then for its
// width). Made for the screen's resolution at the time; the most recently
// used first.
struct MeasuredFont {
    gui::FontSpec spec;
    int dpi;
    QFontMetrics metrics;
    int height;  // the metrics' height, asked for every row's cells
    std::unordered_map<std::string, int> widths;
    // Texts of characters the face draws alone are measured from its
    // glyphs, once the font has measured enough texts to be worth it.
    std::optional<GlyphTable> glyphs;
    // The table's advances, given out to those who measure many texts
    // themselves (null without a usable table).
    std::shared_ptr<const gui::FaceAdvances> advances;
    int shaped = 0;
};
constexpr int kShapedBeforeTable = 64;
constexpr size_t kMeasuredFonts = 16;
constexpr size_t kMeasuredTexts = 8192;

struct MeasuredFonts {
    std::mutex mutex;
    std::vector<std::unique_ptr<MeasuredFont>> fonts;
};
// Never destroyed: the fonts must not outlive the application object.
MeasuredFonts& measured_fonts() {
    static MeasuredFonts* m = new MeasuredFonts;
    return *m;
}

// The font's entry, made first when it has none; the caller holds the lock.
MeasuredFont& measured(MeasuredFonts& all, const gui::FontSpec& font) {
    const int dpi = screen_dpi();
    auto& fonts = all.fonts;
    auto it = std::find_if(fonts.begin(), fonts.end(),
                           [&](const std::unique_ptr<MeasuredFont>& m) { return m->dpi == dpi && m->spec == font; });
    if (it == fonts.end()) {
        if (fonts.size() >= kMeasuredFonts) fonts.pop_back();
        QFontMetrics metrics(make_qfont(font));
        const int height = metrics.height();
        fonts.insert(fonts.begin(), std::make_unique<MeasuredFont>(
                                        MeasuredFont{font, dpi, std::move(metrics), height, {}, {}, {}, 0}));
    } else if (it != fonts.begin()) {
        std::rotate(fonts.begin(), it, it + 1);
    }
    return *fonts.front();
}

}  // namespace

int QtBackend::text_height(const gui::FontSpec& font, std::string_view text) const {
    if (font.ean13_bars) return gui::ean13_extent(font, text, screen_dpi()).height;
    MeasuredFonts& all = measured_fonts();
    std::lock_guard<std::mutex> lock(all.mutex);
    return measured(all, font).height;
}

gui::Size QtBackend::text_extent(const gui::FontSpec& font, std::string_view text) const {
    if (font.ean13_bars) return gui::ean13_extent(font, text, screen_dpi());
    MeasuredFonts& all = measured_fonts();
    std::lock_guard<std::mutex> lock(all.mutex);
    MeasuredFont& m = measured(all, font);
    if (m.glyphs)
        if (const int64_t advance = m.glyphs->advance_if_covered(text); advance >= 0)
            return {gui::stretched_width(font, GlyphTable::rounded(advance)), m.height};
    std::string key(text);
    auto w = m.widths.find(key);
    if (w == m.widths.end()) {
        if (!m.glyphs && ++m.shaped >= kShapedBeforeTable) {
            m.glyphs = GlyphTable::of(make_qfont(font), nullptr);
            if (m.glyphs->usable) {
                auto a = std::make_shared<gui::FaceAdvances>();
                a->advance = m.glyphs->advance;
                a->alone = m.glyphs->alone;
                m.advances = std::move(a);
            }
        }
        if (m.widths.size() >= kMeasuredTexts) m.widths.clear();
        w = m.widths.emplace(std::move(key), m.metrics.horizontalAdvance(qs(text))).first;
    }
    return {gui::stretched_width(font, w->second), m.height};
}

std::shared_ptr<const gui::FaceAdvances> QtBackend::face_advances(const gui::FontSpec& font) const {
    if (font.ean13_bars) return nullptr;
    MeasuredFonts& all = measured_fonts();
    std::lock_guard<std::mutex> lock(all.mutex);
    return measured(all, font).advances;
}

int QtBackend::grid_cell_inset() const {
    // A view item keeps the focus frame's margin and a pixel more on each
    // side of its text; the grid line takes one pixel of the cell.
    const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    return 2 * margin + 1;
}

gui::Size QtBackend::dialog_base_units(const gui::FontSpec& font) const {
    QFontMetrics fm(make_qfont(font));
    int w = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(w / 26 + 1) / 2, fm.height()};
}

std::vector<gui::PrinterSettings> QtBackend::printers() const { return system_printers(); }

std::unique_ptr<gui::PrintTarget> QtBackend::open_printer(const gui::PrinterSettings& p) { return open_print_target(p); }

namespace {

// The job to a queue or a device, and the user's message when it failed.
template <class Send>
std::string send_job(const gui::RawDestination& to, Send send) {
    bool device = to.kind == gui::RawDestination::Kind::Device;
    std::string where = device ? to.name : to.name.empty() ? std::string("the default printer") : "printer " + to.name;
    // lp itself refuses a queue that is gone or rejects jobs; a stopped
    // queue would take the job and keep it until it is started again.
    if (!device && !to.name.empty() && qtgui::queue_stopped(to.name))
        return "Printing to " + where + " failed: The printer is stopped.";
    os::Status s = send(device);
    if (s.ok()) return {};
    if (!device && !to.name.empty()) {
        // lp refused the job: the print server says why.
        const os::Status accepts = qtgui::queue_accepts_jobs(to.name);
        if (accepts.code == os::kFileNotFound) return "Printing to " + where + " failed: The printer is not installed.";
        if (accepts.code == os::kAccessDenied)
            return "Printing to " + where + " failed: The printer is not accepting print jobs.";
    }
    return "Printing to " + where + " failed: " + os::error_text(s.code) + ".";
}

}  // namespace

std::string QtBackend::print_raw(const gui::RawDestination& to, std::string_view bytes, const std::string& job_name) {
    return send_job(to, [&](bool device) {
        return device ? qtgui::print_raw_device(to.name, bytes) : qtgui::print_raw(to.name, bytes, job_name);
    });
}

// The file goes to lp by its name, or to the device a piece at a time.
std::string QtBackend::print_raw_file(const gui::RawDestination& to, const std::string& path,
                                      const std::string& job_name) {
    return send_job(to, [&](bool device) {
        return device ? qtgui::print_raw_device_file(to.name, path) : qtgui::print_raw_file(to.name, path, job_name);
    });
}

void QtBackend::open_link(const std::string& target) {
    std::string t(rt::trim_view(target));
    if (t.empty()) return;
    QUrl url;
    if (t.find("://") != std::string::npos || t.rfind("mailto:", 0) == 0) url = QUrl(qs(t));
    else if (t.find('@') != std::string::npos && t.find(' ') == std::string::npos) url = QUrl(qs("mailto:" + t));
    else if (t.rfind("www.", 0) == 0 || t.rfind("WWW.", 0) == 0) url = QUrl(qs("http://" + t));
    else url = QUrl::fromLocalFile(QString::fromStdString(os::resolve(t)));
    QDesktopServices::openUrl(url);
}

void QtBackend::show_help(const std::string& file, const std::string& keyword) {
    // The help of a topic is a local page beside the help file, named after
    // it with ".html" (the program's Windows help files are not used).
    std::string path = os::resolve(file);
    if (path.empty()) return;
    size_t dot = path.rfind('.');
    std::string page = (dot == std::string::npos ? path : path.substr(0, dot)) + ".html";
    struct stat st;
    if (::stat(page.c_str(), &st) != 0) return;
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(page));
    if (!keyword.empty()) url.setFragment(qs(keyword));
    QDesktopServices::openUrl(url);
}

namespace {

QSystemTrayIcon*& tray() {
    static QSystemTrayIcon* t = nullptr;
    return t;
}

}  // namespace

void QtBackend::tray_icon(bool add, const std::string& tip) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    if (!add) {
        delete tray();
        tray() = nullptr;
        return;
    }
    if (!tray()) {
        tray() = new QSystemTrayIcon(pumper_);
        tray()->setIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));
    }
    tray()->setToolTip(qs(tip));
    tray()->show();
}

namespace {
std::atomic<int> g_beeps{0};
}  // namespace

int beeps_given() { return g_beeps.load(); }

void QtBackend::beep() {
    ++g_beeps;
    QApplication::beep();
}

std::string QtBackend::clipboard_text() const { return bytes(QGuiApplication::clipboard()->text()); }

void QtBackend::set_clipboard_text(const std::string& text) { QGuiApplication::clipboard()->setText(qs(text)); }

void QtBackend::balloon(const std::string& title, const std::string& text, int timeout_ms, int kind) {
    if (!tray()) return;
    QSystemTrayIcon::MessageIcon icon = kind == 3   ? QSystemTrayIcon::Critical
                                        : kind == 2 ? QSystemTrayIcon::Warning
                                        : kind == 1 ? QSystemTrayIcon::Information
                                                    : QSystemTrayIcon::NoIcon;
    tray()->showMessage(qs(title), qs(text), icon, timeout_ms > 0 ? timeout_ms : 10000);
}

// ---- common dialogs ------------------------------------------------------------------

template <class F>
int QtBackend::run_dialog(QWidget* dlg, F&& exec) {
    Context c;
    c.dialog = dlg;
    StackEntry entry(contexts_, &c);
    int r = exec();
    return c.broken ? QDialog::Rejected : r;
}

namespace {

// A pop-up menu's entries; each action carries its item id.
void fill_popup(QMenu* menu, const std::vector<gui::MenuItem>& items) {
    for (const gui::MenuItem& m : items) {
        if (m.separator) {
            menu->addSeparator();
        } else if (m.popup) {
            QMenu* sub = menu->addMenu(qs(m.caption));
            sub->setEnabled(m.enabled);
            fill_popup(sub, m.items);
        } else {
            QAction* a = menu->addAction(qs(m.caption));
            a->setEnabled(m.enabled);
            a->setCheckable(m.checked);
            a->setChecked(m.checked);
            a->setData(m.id);
        }
    }
}

}  // namespace

int QtBackend::track_popup_menu(gui::Element& owner, const std::vector<gui::MenuItem>& items, gui::Point at) {
    QWidget* ow = widget(owner);
    QMenu menu(ow);
    fill_popup(&menu, items);
    // The model's screen point, taken from the owner's client area to
    // where its widget really is on the screen.
    QPoint global(at.x, at.y);
    if (ow) {
        gui::Point o = owner.client_to_screen({0, owner.client_size().height});
        global = ow->mapToGlobal(QPoint(at.x - o.x, at.y - o.y));
    }
    QAction* chosen = nullptr;
    run_dialog(&menu, [&] {
        chosen = menu.exec(global);
        return 0;
    });
    return chosen && chosen->isEnabled() ? chosen->data().toInt() : 0;
}

namespace {

QString filter_text(const gui::FileFilter& f) {
    QString pats = qs(f.pattern);
    pats.replace(';', ' ');
    return qs(f.description) + " (" + pats + ")";
}

QString native_dir(const std::string& windows_dir) {
    std::string p = windows_dir.empty() ? std::string() : os::resolve(windows_dir);
    return QString::fromStdString(p);
}

// The page of a paper number of the platform's list; A4 for any other.
QPageSize::PageSizeId page_size_id(int paper_number) {
    switch (paper_number) {
        case 1: return QPageSize::Letter;
        case 5: return QPageSize::Legal;
        case 8: return QPageSize::A3;
        case 11: return QPageSize::A5;
        default: return QPageSize::A4;
    }
}

int paper_number(const QPageSize& ps) {
    switch (ps.id()) {
        case QPageSize::Letter: return 1;
        case QPageSize::Legal: return 5;
        case QPageSize::A3: return 8;
        case QPageSize::A4: return 9;
        case QPageSize::A5: return 11;
        default: return 256;  // a size of its own
    }
}

}  // namespace

gui::CommonDialogAnswer QtBackend::run_common_dialog(const gui::CommonDialogRequest& r) {
    gui::CommonDialogAnswer a;
    a.button = gui::IDCANCEL;
    QWidget* parent = nullptr;
    if (gui::Element* o = gui::model().find(r.owner))
        if (QWidget* w = widget(*o)) parent = w->window();
    switch (r.kind) {
        case gui::DialogKind::MessageBox: {
            QMessageBox box(parent);
            box.setWindowTitle(qs(r.caption));
            box.setText(qs(r.text));
            switch (r.box_style & 0xF0) {
                case gui::MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
                case gui::MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
                case gui::MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
                case gui::MB_ICONASTERISK: box.setIcon(QMessageBox::Information); break;
                default: break;
            }
            struct B {
                const char* text;
                int id;
                QMessageBox::ButtonRole role;
            };
            std::vector<B> buttons;
            switch (r.box_style & 0x0F) {
                case gui::MB_OKCANCEL: buttons = {{"&OK", gui::IDOK, QMessageBox::AcceptRole}, {"&Cancel", gui::IDCANCEL, QMessageBox::RejectRole}}; break;
                case gui::MB_ABORTRETRYIGNORE:
                    buttons = {{"&Abort", gui::IDABORT, QMessageBox::RejectRole},
                               {"&Retry", gui::IDRETRY, QMessageBox::AcceptRole},
                               {"&Ignore", gui::IDIGNORE, QMessageBox::AcceptRole}};
                    break;
                case gui::MB_YESNOCANCEL:
                    buttons = {{"&Yes", gui::IDYES, QMessageBox::YesRole},
                               {"&No", gui::IDNO, QMessageBox::NoRole},
                               {"&Cancel", gui::IDCANCEL, QMessageBox::RejectRole}};
                    break;
                case gui::MB_YESNO: buttons = {{"&Yes", gui::IDYES, QMessageBox::YesRole}, {"&No", gui::IDNO, QMessageBox::NoRole}}; break;
                case gui::MB_RETRYCANCEL: buttons = {{"&Retry", gui::IDRETRY, QMessageBox::AcceptRole}, {"&Cancel", gui::IDCANCEL, QMessageBox::RejectRole}}; break;
                default: buttons = {{"&OK", gui::IDOK, QMessageBox::AcceptRole}}; break;
            }
            std::vector<std::pair<QAbstractButton*, int>> ids;
            for (const B& b : buttons) ids.emplace_back(box.addButton(QString::fromLatin1(b.text), b.role), b.id);
            int def = static_cast<int>((r.box_style >> 8) & 0x0F);
            if (def < static_cast<int>(ids.size())) box.setDefaultButton(qobject_cast<QPushButton*>(ids[static_cast<size_t>(def)].first));
            // Esc answers Cancel (or No), as the platform's box does.
            for (auto& [btn, id] : ids)
                if (id == gui::IDCANCEL || (id == gui::IDNO && buttons.size() == 2) || ids.size() == 1) box.setEscapeButton(btn);
            if (run_dialog(&box, [&] { return box.exec(); }) == QDialog::Rejected && !box.clickedButton()) {
                a.button = ids.size() == 1 ? ids[0].second : gui::IDCANCEL;
                if (buttons.size() == 2 && ids[1].second == gui::IDNO) a.button = gui::IDNO;
                return a;
            }
            for (auto& [btn, id] : ids)
                if (box.clickedButton() == btn) a.button = id;
            return a;
        }
        case gui::DialogKind::OpenFile:
        case gui::DialogKind::SaveFile: {
            bool save = r.kind == gui::DialogKind::SaveFile;
            QFileDialog dlg(parent, qs(r.caption), native_dir(r.initial_dir));
            dlg.setOption(QFileDialog::DontUseNativeDialog);
            dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
            QStringList filters;
            for (const gui::FileFilter& f : r.filters) filters << filter_text(f);
            if (!filters.isEmpty()) {
                dlg.setNameFilters(filters);
                int i = std::clamp(r.filter_index, 1, static_cast<int>(filters.size()));
                dlg.selectNameFilter(filters[i - 1]);
            }
            std::string base(os::base_name(r.file_name));
            if (!base.empty() && !os::has_wildcards(base)) {
                if (os::has_folder(r.file_name)) dlg.setDirectory(native_dir(std::string(os::folder_part(r.file_name))));
                dlg.selectFile(qs(base));
            }
            if (run_dialog(&dlg, [&] { return dlg.exec(); }) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return a;
            a.button = gui::IDOK;
            a.file_name = os::to_windows(dlg.selectedFiles().front().toStdString());
            a.filter_index = std::max(1, static_cast<int>(filters.indexOf(dlg.selectedNameFilter())) + 1);
            return a;
        }
        case gui::DialogKind::Folder: {
            QFileDialog dlg(parent, qs(r.caption), native_dir(r.initial_dir));
            dlg.setOption(QFileDialog::DontUseNativeDialog);
            dlg.setFileMode(QFileDialog::Directory);
            dlg.setOption(QFileDialog::ShowDirsOnly);
            if (run_dialog(&dlg, [&] { return dlg.exec(); }) != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return a;
            a.button = gui::IDOK;
            a.file_name = os::to_windows(dlg.selectedFiles().front().toStdString());
            return a;
        }
        case gui::DialogKind::Font: {
            QFontDialog dlg(make_qfont(r.font), parent);
            dlg.setWindowTitle(qs(r.caption));
            if (run_dialog(&dlg, [&] { return dlg.exec(); }) != QDialog::Accepted) return a;
            QFont f = dlg.selectedFont();
            a.button = gui::IDOK;
            a.font = r.font;
            a.font.face = bytes(f.family());
            int pt = f.pointSize() > 0 ? f.pointSize() : (f.pixelSize() * 72 + screen_dpi() / 2) / screen_dpi();
            a.font.point_size = pt;
            a.font.bold = f.bold();
            a.font.italic = f.italic();
            a.font.underline = f.underline();
            a.font.strikeout = f.strikeOut();
            a.font.fixed_pitch = QFontInfo(f).fixedPitch();
            return a;
        }
        case gui::DialogKind::Color: {
            QColorDialog dlg(qcolor(r.color), parent);
            dlg.setOption(QColorDialog::DontUseNativeDialog);
            if (!r.caption.empty()) dlg.setWindowTitle(qs(r.caption));
            if (run_dialog(&dlg, [&] { return dlg.exec(); }) != QDialog::Accepted) return a;
            QColor c = dlg.selectedColor();
            a.button = gui::IDOK;
            a.color = gui::rgb(c.red(), c.green(), c.blue());
            return a;
        }
        case gui::DialogKind::PrintSetup: {
            QPrinter printer(QPrinter::HighResolution);
            // A PDF file chosen before comes back as the dialog's "Print to
            // File (PDF)" with that file.
            if (const std::string pdf = gui::pdf_file_of(r.printer); !pdf.empty()) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(qs(pdf));
            } else if (!r.printer.device.empty()) {
                printer.setPrinterName(qs(r.printer.device));
            }
            // A paper of the platform's list is offered by its name, a size
            // of the report's own (continuous stationery) by its measures.
            const bool own_size = r.printer.paper_size != 1 && r.printer.paper_size != 5 &&
                                  r.printer.paper_size != 8 && r.printer.paper_size != 9 &&
                                  r.printer.paper_size != 11;
            if (own_size)
                printer.setPageSize(QPageSize(QSizeF(r.printer.paper_width / 10.0, r.printer.paper_height / 10.0),
                                              QPageSize::Millimeter));
            else
                printer.setPageSize(QPageSize(page_size_id(r.printer.paper_size)));
            printer.setPageOrientation(r.printer.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
            printer.setCopyCount(std::max(1, r.printer.copies));
            QPrintDialog dlg(&printer, parent);
            if (!r.caption.empty()) dlg.setWindowTitle(qs(r.caption));
            if (run_dialog(&dlg, [&] { return dlg.exec(); }) != QDialog::Accepted) return a;
            a.button = gui::IDOK;
            a.printer = r.printer;
            if (printer.outputFormat() == QPrinter::PdfFormat) {
                // "Print to File (PDF)": the device writes the file chosen
                // in the dialog, always with the ending the writer knows.
                a.printer.device = gui::kPdfFileDevice;
                a.printer.port = bytes(printer.outputFileName());
                if (a.printer.port.empty()) {
                    a.button = gui::IDCANCEL;
                    return a;
                }
                if (gui::pdf_file_of(a.printer).empty()) a.printer.port += ".pdf";
                // A PDF has no continuous stationery: for a size of the
                // report's own the set-up offers the locale's paper (Letter
                // or A4), and the file takes the program's paper, A4, in its
                // place unless another paper was chosen.
                const QPageSize::PageSizeId chosen = printer.pageLayout().pageSize().id();
                if (own_size && (chosen == QPageSize::Letter || chosen == QPageSize::A4))
                    printer.setPageSize(QPageSize(QPageSize::A4));
            } else {
                a.printer.device = bytes(printer.printerName());
                if (a.printer.port.empty() || a.printer.device != r.printer.device ||
                    !gui::pdf_file_of(a.printer).empty())
                    a.printer.port = a.printer.device;
            }
            QPageLayout layout = printer.pageLayout();
            QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
            a.printer.paper_size = paper_number(layout.pageSize());
            a.printer.paper_width = static_cast<int>(std::lround(mm.width() * 10));
            a.printer.paper_height = static_cast<int>(std::lround(mm.height() * 10));
            a.printer.orientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
            a.printer.copies = printer.copyCount();
            return a;
        }
    }
    return a;
}

// ---- driving (tests and diagnostics) --------------------------------------------------

void after(int ms, std::function<void()> fn) {
    QTimer::singleShot(ms, QCoreApplication::instance(), [fn = std::move(fn)] {
        if (QtBackend* b = QtBackend::current()) b->guarded(fn);
    });
}

namespace {

QWidget* widget_of(gui::Element& e) {
    QtBackend* b = QtBackend::current();
    return b ? b->widget(e) : nullptr;
}

}  // namespace

void click(gui::Element& e) {
    QWidget* w = widget_of(e);
    if (!w) return;
    QPointF c(w->width() / 2.0, w->height() / 2.0);
    QPointF g = w->mapToGlobal(c);
    QMouseEvent press(QEvent::MouseButtonPress, c, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, c, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

int qt_key_of(int vk);

namespace {

// The widget that takes a key: Qt's focus, else the focus of the model's
// active window (without a window manager nothing is active for Qt).
QWidget* key_widget() {
    QWidget* w = QApplication::focusWidget();
    if (!w) w = QApplication::activeWindow();
    if (!w) {
        if (gui::Element* f = gui::model().focus()) w = widget_of(*f);
        else if (gui::WINDOW* a = gui::model().active_window()) w = widget_of(*a);
    }
    return w;
}

}  // namespace

void key(int vk, const std::string& text) {
    QWidget* w = key_widget();
    if (!w) return;
    QKeyEvent press(QEvent::KeyPress, qt_key_of(vk), Qt::NoModifier, qs(text));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qt_key_of(vk), Qt::NoModifier, qs(text));
    QApplication::sendEvent(w, &release);
}

void key_hold(int vk, bool down) {
    QWidget* w = key_widget();
    if (!w) return;
    QKeyEvent k(down ? QEvent::KeyPress : QEvent::KeyRelease, qt_key_of(vk), Qt::NoModifier);
    QApplication::sendEvent(w, &k);
}

bool drop_files(gui::Element& e, const std::vector<std::string>& paths) {
    QWidget* w = widget_of(e);
    if (!w) return false;
    // A text edit's drops land on its viewport, as a real drag's do.
    if (QAbstractScrollArea* a = qobject_cast<QAbstractScrollArea*>(w)) w = a->viewport();
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& p : paths) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(p)));
    data.setUrls(urls);
    QPointF c(w->width() / 2.0, w->height() / 2.0);
    QDragEnterEvent enter(c.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(c.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QDropEvent drop(c, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
    return drop.isAccepted();
}

void click_character(gui::Element& e, int position) {
    QPlainTextEdit* t = qobject_cast<QPlainTextEdit*>(widget_of(e));
    if (!t) return;
    QTextCursor cur(t->document());
    cur.setPosition(position);
    QRect r = t->cursorRect(cur);
    // The middle of the character right of the cursor position.
    QPointF c(r.left() + average_char_width(t->fontMetrics()) / 2.0 + 1, r.center().y());
    QWidget* v = t->viewport();
    QPointF g = v->mapToGlobal(c);
    QMouseEvent press(QEvent::MouseButtonPress, c, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, c, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(v, &release);
}

void right_click(gui::Element& e) {
    QWidget* w = widget_of(e);
    if (!w) return;
    if (QAbstractScrollArea* a = qobject_cast<QAbstractScrollArea*>(w)) w = a->viewport();
    QPointF c(w->width() / 2.0, w->height() / 2.0);
    QPointF g = w->mapToGlobal(c);
    QMouseEvent press(QEvent::MouseButtonPress, c, g, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // What the window system sends after the press.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, c.toPoint(), g.toPoint());
    QApplication::sendEvent(w, &menu);
    QMouseEvent release(QEvent::MouseButtonRelease, c, g, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

bool choose_popup_item(const std::string& caption) {
    QMenu* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!m) return false;
    if (caption.empty()) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(m, &esc);
        return true;
    }
    for (QAction* a : m->actions())
        if (!a->isSeparator() && bytes(a->text()) == caption) {
            m->setActiveAction(a);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(m, &enter);
            return true;
        }
    return false;
}

std::vector<std::string> popup_items() {
    std::vector<std::string> out;
    if (QMenu* m = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        for (QAction* a : m->actions()) out.push_back(a->isSeparator() ? "-" : bytes(a->text()));
    return out;
}

bool popup_open() { return QApplication::activePopupWidget() != nullptr; }

gui::Size widget_size(gui::Element& e) {
    QWidget* w = widget_of(e);
    return w ? gui::Size{w->width(), w->height()} : gui::Size{};
}

gui::Rect widget_rect(gui::Element& e) {
    QWidget* w = widget_of(e);
    if (!w) return {};
    QPoint at = w->isWindow() ? QPoint(0, 0) : w->mapTo(w->window(), QPoint(0, 0));
    return {at.x(), at.y(), w->width(), w->height()};
}

gui::Size widget_text_size(gui::Element& e) {
    QWidget* w = widget_of(e);
    if (QLabel* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty()) return {};
        const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        QRect r = l->fontMetrics().boundingRect(QRect(0, 0, l->contentsRect().width(), 100000), flags, l->text());
        return {r.width(), r.height()};
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        // The box, the gap and the text (blanks at its end take no room on
        // the screen).
        QAbstractButton* b = static_cast<QAbstractButton*>(w);
        const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
        QStyle* st = b->style();
        const int box =
            st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, b);
        const int gap =
            st->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        QString t = b->text();
        while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
        t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return {box + gap + b->fontMetrics().horizontalAdvance(t), b->fontMetrics().height()};
    }
    if (QPushButton* b = qobject_cast<QPushButton*>(w)) {
        // The text and the button's frame around the room the style gives
        // the text.
        QString t = b->text();
        t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const int frame = b->width() - b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width();
        return {b->fontMetrics().horizontalAdvance(t) + frame, b->fontMetrics().height()};
    }
    if (QLineEdit* l = qobject_cast<QLineEdit*>(w)) {
        const int frame = l->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, l);
        return {l->fontMetrics().horizontalAdvance(l->text()) + 2 * frame + 4, l->fontMetrics().height() + 2 * frame};
    }
    return {};
}

gui::Size widget_picture_size(gui::Element& e) {
    QWidget* w = widget_of(e);
    if (QAbstractButton* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->icon().isNull()) return {};
        QSize s = b->icon().actualSize(b->iconSize());
        return {s.width(), s.height()};
    }
    if (QLabel* l = qobject_cast<QLabel*>(w)) {
        QPixmap pm = l->pixmap();
        return pm.isNull() ? gui::Size{} : gui::Size{pm.width(), pm.height()};
    }
    return {};
}

bool widget_visible(gui::Element& e) {
    QWidget* w = widget_of(e);
    return w && w->isVisible();
}

bool save_png(gui::Element& window, const std::string& path) {
    QWidget* w = widget_of(window);
    if (!w) return false;
    QPixmap pm = w->grab();
    return !pm.isNull() && pm.save(QString::fromStdString(path), "PNG");
}

gui::ColorRef Picture::at(gui::Point p) const {
    const int y = size.height - 1 - p.y;
    if (p.x < 0 || y < 0 || p.x >= size.width || y >= size.height) return 0;
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(p.x)];
}

namespace {

Picture picture_of(const QImage& image) {
    Picture out;
    if (image.isNull()) return out;
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    out.size = {img.width(), img.height()};
    out.pixels.reserve(static_cast<size_t>(img.width()) * static_cast<size_t>(img.height()));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            out.pixels.push_back(gui::rgb(qRed(c), qGreen(c), qBlue(c)));
        }
    return out;
}

}  // namespace

Picture grab_picture(gui::Element& window) {
    QWidget* w = widget_of(window);
    return w ? picture_of(w->grab().toImage()) : Picture{};
}

Picture load_picture(const std::string& path) { return picture_of(QImage(QString::fromStdString(path))); }

bool mouse_at(gui::Element& window, gui::Point at, bool click) {
    QWidget* w = widget_of(window);
    if (!w) return false;
    const QPoint local(at.x, w->height() - at.y);
    if (!w->rect().contains(local)) return false;
    QWidget* under = w->childAt(local);
    if (!under) under = w;
    const QPointF pos = under->mapFrom(w, QPointF(local));
    const QPointF global = under->mapToGlobal(pos);
    QCursor::setPos(global.toPoint());
    QMouseEvent move(QEvent::MouseMove, pos, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(under, &move);
    if (click) {
        QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(under, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(under, &release);
    }
    return true;
}

bool drag_scroll_bar(gui::Element& bar, int value) {
    QScrollBar* q = qobject_cast<QScrollBar*>(widget_of(bar));
    if (!q) return false;
    q->setSliderDown(true);
    q->setValue(value);
    q->setSliderDown(false);
    return true;
}

double png_ink(const std::string& path, gui::Rect r) {
    QImage img;
    if (!img.load(QString::fromStdString(path))) return -1;
    const QRect box = QRect(r.x, r.y, r.width, r.height).intersected(img.rect());
    if (box.isEmpty()) return -1;
    double sum = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) sum += qGray(img.pixel(x, y)) / 255.0;
    return 1 - sum / (static_cast<double>(box.width()) * box.height());
}

bool save_screen_png(const std::string& path) {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return false;
    QPixmap pm = s->grabWindow(0);
    return !pm.isNull() && pm.save(QString::fromStdString(path), "PNG");
}

bool widget_shows_focus(gui::Element& e) {
    QWidget* w = widget_of(e);
    return w && w->hasFocus() && w->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

bool widget_is_default(gui::Element& e) {
    QPushButton* b = qobject_cast<QPushButton*>(widget_of(e));
    return b && b->isDefault();
}

bool window_resizable(gui::Element& window) {
    QWidget* w = widget_of(window);
    if (!w) return false;
    QWidget* top = w->window();
    return top->minimumSize() != top->maximumSize() || (top->windowFlags() & Qt::WindowMaximizeButtonHint) != 0;
}

void post(std::function<void()> fn) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [fn = std::move(fn)] {
            if (QtBackend* b = QtBackend::current()) b->guarded(fn);
        },
        Qt::QueuedConnection);
}

namespace {

gui::Rect screen_rect(QWidget* w, QRect r) {
    if (!w || r.isEmpty()) return {};
    QPoint g = w->mapToGlobal(r.topLeft());
    return {g.x(), g.y(), r.width(), r.height()};
}

std::string without_ampersands(const QString& text) {
    std::string out;
    for (char c : bytes(text))
        if (c != '&') out += c;
    return out;
}

std::string without_ampersands(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '&') out += c;
    return out;
}

}  // namespace

gui::Rect widget_screen_rect(gui::Element& e) {
    QWidget* w = widget_of(e);
    return w && w->isVisible() ? screen_rect(w, w->rect()) : gui::Rect{};
}

std::string active_window_caption() {
    QWidget* w = QApplication::activeWindow();
    return w ? bytes(w->windowTitle()) : std::string();
}

std::optional<std::string> open_message_box_texts() {
    QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return std::nullopt;
    std::string out = bytes(box->windowTitle()) + "|" + bytes(box->text());
    for (QAbstractButton* b : box->buttons()) out += "|" + without_ampersands(b->text());
    return out;
}

gui::Rect open_message_box_button_rect(const std::string& caption) {
    QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return {};
    for (QAbstractButton* b : box->buttons())
        if (without_ampersands(b->text()) == without_ampersands(caption) && b->isVisible())
            return screen_rect(b, b->rect());
    return {};
}

std::optional<std::string> focused_line_text() {
    QLineEdit* l = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!l) return std::nullopt;
    return bytes(l->text());
}

bool widget_reachable_at(gui::Element& e, int x, int y) {
    QWidget* w = widget_of(e);
    if (!w || !w->isVisible()) return false;
    QScreen* s = w->screen();
    if (s && !s->geometry().contains(QPoint(x, y))) return false;
    QWidget* hit = QApplication::widgetAt(QPoint(x, y));
    return hit && (hit == w || w->isAncestorOf(hit));
}

namespace {

class PointerWatch : public QObject {
public:
    using QObject::QObject;
    long presses = 0;
    QPoint last{-1, -1};
    bool eventFilter(QObject* o, QEvent* e) override {
        // Once for each event, where the toolkit hands it to a window
        // (before the window gives it on to its widgets).
        const QEvent::Type t = e->type();
        if ((t == QEvent::MouseButtonPress || t == QEvent::MouseMove) && e->spontaneous() && o->isWindowType()) {
            last = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
            if (t == QEvent::MouseButtonPress) ++presses;
        }
        return false;
    }
};

PointerWatch& pointer_watch() {
    static QPointer<PointerWatch> watch;
    if (!watch) {
        watch = new PointerWatch(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watch);
    }
    return *watch;
}

}  // namespace

long mouse_presses_seen() { return pointer_watch().presses; }

bool pointer_seen_at(int x, int y) { return pointer_watch().last == QPoint(x, y); }

bool program_window_at(int x, int y) { return QGuiApplication::topLevelAt(QPoint(x, y)) != nullptr; }

bool window_active(gui::Element& window) {
    QWidget* w = widget_of(window);
    return w && w->isVisible() && w->window()->isActiveWindow();
}

bool window_shown_active(gui::Element& window) {
    QWidget* w = widget_of(window);
    if (!w || !window_active(window)) return false;
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (!sub) return true;
    QMdiArea* area = sub->mdiArea();
    return area && area->activeSubWindow() == sub;
}

gui::Rect menu_bar_item_rect(gui::Element& window, const std::string& caption) {
    QWidget* w = widget_of(window);
    QMainWindow* frame = w ? qobject_cast<QMainWindow*>(w->window()) : nullptr;
    if (!frame || !frame->menuBar()) return {};
    QMenuBar* bar = frame->menuBar();
    for (QAction* a : bar->actions())
        if (!a->isSeparator() && without_ampersands(a->text()) == without_ampersands(caption))
            return screen_rect(bar, bar->actionGeometry(a));
    return {};
}

gui::Rect title_button_rect(gui::Element& window, TitleButton button) {
    QWidget* w = widget_of(window);
    QMdiSubWindow* sub = w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
    if (!sub || !sub->isVisible()) return {};
    // Where the style draws the button on the sub-window's title bar.
    QStyleOptionTitleBar opt;
    opt.initFrom(sub);
    opt.titleBarFlags = sub->windowFlags();
    opt.titleBarState = sub->windowState();
    opt.subControls = QStyle::SC_All;
    opt.text = sub->windowTitle();
    opt.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub));
    const QStyle::SubControl which = button == TitleButton::Close      ? QStyle::SC_TitleBarCloseButton
                                     : button == TitleButton::Maximize ? QStyle::SC_TitleBarMaxButton
                                                                       : QStyle::SC_TitleBarMinButton;
    const QRect r = sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, which, sub);
    return r.isValid() && !r.isEmpty() ? screen_rect(sub, r) : gui::Rect{};
}

std::string status_bar_text(gui::Element& window) {
    QWidget* w = widget_of(window);
    QMainWindow* frame = w ? qobject_cast<QMainWindow*>(w->window()) : nullptr;
    return frame && frame->statusBar() ? bytes(frame->statusBar()->currentMessage()) : std::string();
}

namespace {

QToolBar* frame_toolbar(gui::Element& window) {
    QWidget* w = widget_of(window);
    QMainWindow* frame = w ? qobject_cast<QMainWindow*>(w->window()) : nullptr;
    QToolBar* bar = frame ? frame->findChild<QToolBar*>("vrqToolBar", Qt::FindDirectChildrenOnly) : nullptr;
    return bar && bar->isVisible() ? bar : nullptr;
}

}  // namespace

std::vector<std::string> frame_toolbar_tips(gui::Element& window) {
    std::vector<std::string> out;
    if (QToolBar* bar = frame_toolbar(window))
        for (QAction* a : bar->actions()) out.push_back(a->isSeparator() ? std::string() : bytes(a->toolTip()));
    return out;
}

bool click_frame_toolbar_button(gui::Element& window, const std::string& tip) {
    QToolBar* bar = frame_toolbar(window);
    if (!bar) return false;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator() || bytes(a->toolTip()) != tip) continue;
        auto* button = qobject_cast<QAbstractButton*>(bar->widgetForAction(a));
        if (!button || !button->isVisible() || !button->isEnabled()) return false;
        button->click();
        return true;
    }
    return false;
}

gui::Rect popup_item_rect(const std::string& caption) {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return {};
    const std::string wanted = without_ampersands(caption);
    if (QMenu* m = qobject_cast<QMenu*>(popup)) {
        for (QAction* a : m->actions())
            if (!a->isSeparator() && without_ampersands(a->text()) == wanted)
                return screen_rect(m, m->actionGeometry(a));
        return {};
    }
    // A combo box's list sits in a container of its own.
    for (QAbstractItemView* v : popup->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* model = v->model();
        if (!model) continue;
        for (int r = 0; r < model->rowCount(v->rootIndex()); ++r) {
            QModelIndex i = model->index(r, 0, v->rootIndex());
            if (without_ampersands(model->data(i, Qt::DisplayRole).toString()) != wanted) continue;
            v->scrollTo(i);
            return screen_rect(v->viewport(), v->visualRect(i));
        }
    }
    return {};
}

bool widget_has_focus(gui::Element& e) {
    QWidget* w = widget_of(e);
    return w && w->hasFocus();
}

bool widget_masked(gui::Element& e) {
    QLineEdit* l = qobject_cast<QLineEdit*>(widget_of(e));
    return l && l->echoMode() != QLineEdit::Normal;
}

bool widget_enabled(gui::Element& e) {
    QWidget* w = widget_of(e);
    return w && w->isEnabled();
}

int widget_shown_length(gui::Element& e) {
    QLineEdit* l = qobject_cast<QLineEdit*>(widget_of(e));
    return l ? static_cast<int>(l->displayText().size()) : 0;
}

std::string widget_title(gui::Element& e) {
    QWidget* w = widget_of(e);
    // The blank that stands for no caption (shown_title) is no caption.
    const std::string t = w ? bytes(w->window()->windowTitle()) : std::string();
    return t == " " ? std::string() : t;
}

std::vector<std::vector<std::string>> grid_texts(gui::Element& grid) {
    std::vector<std::vector<std::string>> out;
    GridWidget* g = dynamic_cast<GridWidget*>(widget_of(grid));
    if (!g) return out;
    QAbstractItemModel* m = g->view()->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < m->columnCount(); ++c) row.push_back(bytes(m->data(m->index(r, c), Qt::DisplayRole).toString()));
        out.push_back(std::move(row));
    }
    return out;
}

gui::ColorRef grid_cell_background(gui::Element& grid, int row, int column) {
    GridWidget* g = dynamic_cast<GridWidget*>(widget_of(grid));
    if (!g) return 0;
    QTableView* v = g->view();
    const QVariant b = v->model()->data(v->model()->index(row, column), Qt::BackgroundRole);
    const QColor c = b.isValid() ? b.value<QBrush>().color() : v->palette().color(QPalette::Base);
    return gui::rgb(c.red(), c.green(), c.blue());
}

gui::Rect grid_cell_rect(gui::Element& grid, int row, int column) {
    GridWidget* g = dynamic_cast<GridWidget*>(widget_of(grid));
    if (!g) return {};
    QTableView* v = g->view();
    QModelIndex i = v->model()->index(row, column);
    if (!i.isValid()) return {};
    QRect r = v->visualRect(i).intersected(v->viewport()->rect());
    return screen_rect(v->viewport(), r);
}

std::vector<DrawnGridText> grid_drawn_texts(gui::Element& grid) {
    std::vector<DrawnGridText> out;
    GridWidget* g = dynamic_cast<GridWidget*>(widget_of(grid));
    if (!g) return out;
    QTableView* v = g->view();
    QHeaderView* h = v->horizontalHeader();
    QAbstractItemModel* m = v->model();
    QStyle* style = v->style();
    const int view_width = v->viewport()->width();
    for (int c = 0; c < m->columnCount(); ++c) {
        const int left = h->sectionViewportPosition(c);
        const int width = h->sectionSize(c);
        const bool whole = left >= 0 && left + width <= view_width;
        // The caption as the header lays out its label.
        QStyleOptionHeader ho;
        ho.initFrom(h);
        ho.rect = QRect(left, 0, width, h->height());
        ho.section = c;
        ho.text = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        ho.textAlignment = h->defaultAlignment();
        const QRect label = style->subElementRect(QStyle::SE_HeaderLabel, &ho, h);
        const QFontMetrics hfm(h->font());
        int need = 0;
        for (const QString& line : ho.text.split(QLatin1Char('\n'))) need = std::max(need, hfm.horizontalAdvance(line));
        out.push_back({true, -1, c, bytes(ho.text), need, label.width(), whole});
        // Each cell's text inside the item's text rectangle, less the
        // margin the style keeps on each side of it.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex i = m->index(r, c);
            QStyleOptionViewItem o;
            o.initFrom(v);
            o.font = v->font();
            o.rect = v->visualRect(i);
            o.text = m->data(i, Qt::DisplayRole).toString();
            o.features |= QStyleOptionViewItem::HasDisplay;
            o.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &o, v);
            // Blanks after the text draw nothing.
            QString shown = o.text;
            while (!shown.isEmpty() && shown.back() == QLatin1Char(' ')) shown.chop(1);
            if (shown.isEmpty()) continue;
            out.push_back({false, r, c, bytes(shown), QFontMetrics(o.font).horizontalAdvance(shown),
                           text.width() - 2 * margin, whole});
        }
    }
    return out;
}

GridScroll grid_horizontal_scroll(gui::Element& grid) {
    GridWidget* g = dynamic_cast<GridWidget*>(widget_of(grid));
    if (!g) return {};
    QScrollBar* h = g->view()->horizontalScrollBar();
    return {h->value(), h->maximum(), h->pageStep()};
}

bool drag_grid_row(gui::Element& grid, int row, gui::Element& onto) {
    GridWidget* g = dynamic_cast<GridWidget*>(widget_of(grid));
    QWidget* target = widget_of(onto);
    if (!g || !target) return false;
    QTableView* v = g->view();
    QModelIndex i = v->model()->index(row, 0);
    if (!i.isValid()) return false;
    QWidget* vp = v->viewport();
    QPoint from = v->visualRect(i).center();
    QPoint to = vp->mapFromGlobal(target->mapToGlobal(QPoint(target->width() / 2, target->height() / 2)));
    auto send = [vp](QEvent::Type t, QPoint at, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent m(t, QPointF(at), QPointF(vp->mapToGlobal(at)), b, held, Qt::NoModifier);
        QApplication::sendEvent(vp, &m);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The button stays down over the whole way; the release goes to the
    // widget pressed, as the window system's mouse grab has it.
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    return true;
}

std::optional<gui::ColorRef> png_pixel(const std::string& path, int x, int y) {
    QImage img;
    if (!img.load(QString::fromStdString(path), "PNG") || !img.rect().contains(x, y)) return std::nullopt;
    const QColor c = img.pixelColor(x, y);
    return gui::rgb(c.red(), c.green(), c.blue());
}

PngInfo read_png(const std::string& path) {
    PngInfo info;
    QImage img;
    if (!img.load(QString::fromStdString(path), "PNG")) return info;
    info.ok = true;
    info.size = {img.width(), img.height()};
    std::vector<QRgb> seen;
    for (int y = 0; y < img.height() && seen.size() < 256; ++y)
        for (int x = 0; x < img.width() && seen.size() < 256; ++x) {
            QRgb c = img.pixel(x, y);
            if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
        }
    info.colors = static_cast<int>(seen.size());
    return info;
}

}  // namespace qtgui
