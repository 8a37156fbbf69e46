// A clerk's month of mail and print on a real X server with a window
// manager, at 1024x768 and at 1280x1024: the program started on the sample
// company (made by its maker, as scripts/sample-company makes it), driven
// with real clicks and key strokes (xdotool) from a thread of its own.
//
// The road: the package dialog, the company list, the company's password
// and the login; the month's sales exported; the transfer for e-mail with
// the SMTP account typed in and the mail sent (the password the server
// received, by its length); the mail server stopped and the same transfer
// sent (queued, not sent), the server started again and the transfer sent
// once more (the archive delivered once); the month typed again after each
// box that refuses it (13, then a month outside the books) and a click into
// the proposed month, in the export and the transfer window; the cash book
// printed to a PDF chosen in its printer set-up (drawn by the program's own
// layout, 80 columns); a month without sales exported
// and transferred to the floppy (asked first: No leaves nothing, Yes writes
// the archive) and by mail (No); then Change Company, the company list
// printed to the screen and the preview mailed (the same password arrives,
// though the program folder is the default one then; its 132-column lines
// drawn whole, scrolling across); the list printed to
// a PDF chosen in the printer set-up, and to a file (each saying where it
// went), each PDF read back down its sheet as the preview shows it; the
// end of the program.
//
// What reached the disk and the mail server is read with software we did
// not write: python3-dbfread (the mail queue), unzip (the archives),
// pdftotext (the PDF) and Python's mail parser (the mails). A picture of
// the screen at every step is kept in the build folder
// (mailroad-WIDTH-NN-name.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "accounts/ledgerpost.h"
#include "app/roadscreen_testkit.h"
#include "app/samplecompany.h"
#include "app/start.h"
#include "core/appid.h"
#include "core/context.h"
#include "platform/gui/control.h"
#include "platform/gui/edit.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/cups_test_server.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/qt/xdriver_testkit.h"
#include "platform/gui/shell.h"
#include "platform/gui/window.h"
#include "platform/net/test_servers.h"
#include "platform/os/config.h"
#include "platform/os/drives.h"
#include "platform/os/paths.h"
#include "platform/os/testpaths/testpaths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/vrqtestkit.h"
#include "ui/boxes.h"
#include "ui/grid/browser.h"
#include "ui/window/table.h"
#include "util/testkit.h"

namespace mailprint_road {

using rt::Value;

namespace {

using roadscreen::box_texts;
using roadscreen::screen_report;
using roadscreen::shown_box;
using roadscreen::shown_control;
using roadscreen::shown_window;

const char* const kChildFlag = "VRQ_X11_MAILPRINT_CHILD";
const char* const kSizeEnv = "VRQ_X11_MAILPRINT_SIZE";
const char* const kRootEnv = "VRQ_X11_MAILPRINT_DIR";
// The exit status of a road that stopped half-way.
const int kStopped = 3;

using S = app::SampleCompany;
// The sample's month and a month of its books without sales.
const char* const kMonth = "03/2024";
const char* const kEmptyMonth = "02/2024";
const char* const kMailTo = "orders@example.com";
const char* const kMailUser = "sender@example.test";
const char* const kMailPassword = "s3cret pass";
const char* const kArchive = "0A12034S.zip";
const char* const kEmptyArchive = "0A12024S.zip";

// ---- what the screen shows (GUI thread) -----------------------------------

// The parameter window whose events go to an object of the class (a
// report's, a transfer's).
gui::WINDOW* param_window_of(const std::string& cls) {
    return roadscreen::first_shown([&cls](gui::WINDOW* w) {
        if (!w || !w->alive() || !qtgui::widget_visible(*w) || !rt::is_access(*w, "EVENTTARGET"_sym)) return false;
        const Value t = rt::access(Value(w), "EVENTTARGET"_sym);
        return t.is_object() && rt::is_instance_of(*t.object_value(), rt::Symbol(cls));
    });
}

// A control of the company list's print window.
gui::Element* list_print_control(const char* name) {
    gui::WINDOW* w = param_window_of("TBBROWSERPRINT");
    gui::CONTROL* c = w ? w->control(rt::Symbol(name)) : nullptr;
    return c && qtgui::widget_visible(*c) ? c : nullptr;
}

// ---- the clerk's hands (driver thread) -------------------------------------

class Clerk {
public:
    Clerk(xdriver::Driver& d, std::string shots, int width) : d_(d), shots_(std::move(shots)), width_(width) {}

    xdriver::Driver& driver() { return d_; }

    [[noreturn]] void stop(const std::string& why) {
        shot("failed");
        // What the window manager holds as focused beside what the program
        // takes as its active window (the report's "active").
        const std::string wm = vrqtest::run("xdotool getwindowfocus getwindowname 2>&1; xdotool getactivewindow getwindowname 2>&1");
        throw xdriver::Stop(why + "; on the screen:\n" +
                            d_.on_gui([] { return screen_report(); }).value_or("  (no answer)\n") +
                            "  the window manager's focus and active window:\n" + wm);
    }
    void wait(const std::string& what, std::function<bool()> cond, int ms = 60000) {
        if (!d_.try_wait(std::move(cond), ms)) stop("the screen did not show " + what);
    }

    std::string shot(const std::string& name) {
        char file[200];
        std::snprintf(file, sizeof file, "mailroad-%d-%02d-%s.png", width_, ++shots_taken_, name.c_str());
        const std::string path = shots_ + "/" + file;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        d_.on_gui([path] { return qtgui::save_screen_png(path); });
        return path;
    }

    // A window of the class shown, active and in its place (the same place
    // twice running); one shown while nothing has the focus gets a click on
    // its title, as a user gives it.
    void window(const std::string& cls, bool active = true) {
        auto in_place = roadscreen::placed(cls, active);
        if (active && !d_.try_wait(in_place, 10000))
            if (auto title = d_.on_gui([cls] { return roadscreen::title_to_click(cls); }).value_or(std::nullopt))
                d_.click_at(title->first, title->second);
        wait("a window " + cls, in_place);
    }
    void gone(const std::string& cls) {
        wait("the end of " + cls, [cls] { return shown_window(cls) == nullptr; });
    }

    void click(const std::string& cls, const std::string& name) {
        d_.click([cls, name]() -> gui::Element* { return shown_control(cls, name); }, cls + "." + name);
    }
    void click_in(std::function<gui::Element*()> find, const std::string& what) { d_.click(std::move(find), what); }
    void double_click(const gui::Rect& r) { d_.click_at(r.x + r.width / 2, r.y + r.height / 2, 2); }
    void focus_on(const std::string& cls, const std::string& name) {
        wait("the keyboard in " + cls + "." + name, [cls, name] {
            gui::CONTROL* c = shown_control(cls, name);
            return c && (qtgui::widget_has_focus(*c) || gui::model().focus() == c);
        });
    }
    void fill(const std::string& cls, const std::string& name, const std::string& text) {
        click(cls, name);
        focus_on(cls, name);
        d_.type(text);
        settle(cls, name, text);
    }
    void replace(const std::string& cls, const std::string& name, const std::string& text) {
        click(cls, name);
        focus_on(cls, name);
        d_.key("End");
        d_.key("shift+Home");
        d_.type(text);
        settle(cls, name, text);
    }
    void key(const std::string& k) { d_.key(k); }
    void type(const std::string& t) { d_.type(t); }

    void menu(const std::string& bar, const std::string& item) {
        gui::Rect r;
        wait("the menu " + bar, [&r, bar] {
            auto* main = dynamic_cast<gui::WINDOW*>(GOMAINWINDOW.is_object() ? GOMAINWINDOW.object_value() : nullptr);
            if (main) r = qtgui::menu_bar_item_rect(*main, bar);
            return r.width > 0;
        });
        d_.click_at(r.x + r.width / 2, r.y + r.height / 2);
        popup(item);
    }
    void popup(const std::string& item) {
        gui::Rect r;
        wait("the pop-up item " + item, [&r, item] {
            r = qtgui::popup_item_rect(item);
            return r.width > 0;
        });
        d_.click_at(r.x + r.width / 2, r.y + r.height / 2);
    }
    // A combo box's list opened with the button held and let go over the
    // item, as a user drags to a line (a click's late release would close
    // the list again on a loaded machine).
    void choose(std::function<gui::Element*()> combo, const std::string& item) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            gui::Rect c;
            wait("the combo box for " + item, [&c, combo] {
                gui::Element* e = combo();
                if (e) c = qtgui::widget_screen_rect(*e);
                return e && c.width > 0;
            });
            const int x = c.x + c.width / 2, y = c.y + std::min(c.height / 2, 10);
            d_.xdo({"mousemove", std::to_string(x - 1), std::to_string(y)});
            d_.xdo({"mousemove", "--sync", std::to_string(x), std::to_string(y)});
            d_.xdo({"mousedown", "1"});
            gui::Rect r;
            d_.try_wait(
                [&r, item] {
                    r = qtgui::popup_item_rect(item);
                    return r.width > 0;
                },
                10000);
            const auto opened = std::chrono::steady_clock::now();
            if (r.width == 0) {
                d_.xdo({"mouseup", "1"});
                continue;
            }
            d_.xdo({"mousemove", "--sync", std::to_string(r.x + r.width / 2), std::to_string(r.y + r.height / 2)});
            std::this_thread::sleep_until(opened + std::chrono::milliseconds(800));
            d_.xdo({"mouseup", "1"});
            if (d_.try_wait([] { return !qtgui::popup_open(); }, 5000)) return;
            const gui::Rect again = d_.on_gui([item] { return qtgui::popup_item_rect(item); }).value_or(gui::Rect{});
            if (again.width > 0) {
                d_.click_at(again.x + again.width / 2, again.y + again.height / 2);
                return;
            }
        }
        stop("the list with " + item);
    }

    // The box shown within the time: its caption and texts.
    std::optional<std::string> box(int ms) {
        std::string seen;
        if (!d_.try_wait(
                [&seen] {
                    gui::WINDOW* b = shown_box();
                    if (b) seen = box_texts(*b);
                    return b != nullptr && qtgui::window_active(*b);
                },
                ms))
            return std::nullopt;
        return seen;
    }
    // A box that must come: its texts, a picture of it, then it is closed
    // with its button (Return when none is named).
    std::string answer(const std::string& picture, const std::string& button = {}, int ms = 30000) {
        const std::optional<std::string> b = box(ms);
        if (!b) stop("no box for " + picture);
        gui::WINDOW* const which = d_.on_gui([] { return shown_box(); }).value_or(nullptr);
        shot(picture);
        if (button.empty()) {
            d_.key("Return");
        } else {
            d_.click(
                [button]() -> gui::Element* {
                    gui::WINDOW* w = shown_box();
                    if (w)
                        for (const auto& c : w->controls()) {
                            std::string t;
                            for (char ch : qtgui::widget_text(*c))
                                if (ch != '&') t += ch;
                            if (t == button && qtgui::widget_visible(*c)) return c.get();
                        }
                    return nullptr;
                },
                "the box's " + button);
        }
        // The next box may follow at once: this one is gone.
        wait("the box closed", [which] { return shown_box() != which; });
        return *b;
    }
    // No box comes within the time; one that does is a failure (closed).
    void no_box(const std::string& after, int ms = 700) {
        while (auto b = box(ms)) {
            shot("unasked-box");
            ADD_FAILURE() << "a box after " << after << ": " << *b;
            d_.key("Return");
            wait("the box closed", [] { return shown_box() == nullptr; });
        }
    }

private:
    // The edit shows what was typed before the user moves on.
    void settle(const std::string& cls, const std::string& name, const std::string& text) {
        d_.try_wait(
            [cls, name, text] {
                gui::CONTROL* c = shown_control(cls, name);
                return c && (qtgui::widget_masked(*c) || qtgui::widget_text(*c).find(text) != std::string::npos);
            },
            1500);
    }

    xdriver::Driver& d_;
    std::string shots_;
    int width_;
    int shots_taken_ = 0;
};

// ---- the road ---------------------------------------------------------------

struct Servers {
    nettest::SmtpServer smtp;
    int port = 0;
    // Every message accepted, across the server's restarts.
    std::vector<nettest::Received> accepted;
    std::string events;

    void start() {
        smtp.start({.user = kMailUser, .password = kMailPassword, .port = port});
        port = smtp.port();
    }
    // Stops it, keeping what it received.
    void stop() {
        take();
        smtp.stop();
        taken_mails_ = 0;
        taken_events_ = 0;
    }
    // What the running server received since the last take.
    void take() {
        const std::vector<nettest::Received> all = smtp.messages();
        for (size_t i = taken_mails_; i < all.size(); ++i) accepted.push_back(all[i]);
        taken_mails_ = all.size();
        const std::string log = smtp.events();
        if (log.size() > taken_events_) events += log.substr(taken_events_);
        taken_events_ = log.size();
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(port); }

private:
    size_t taken_mails_ = 0, taken_events_ = 0;
};

// The sample company's row in the company list, once shown.
gui::Rect sample_row(Clerk& c) {
    gui::Rect row;
    c.wait("the sample company in the list", [&row] {
        gui::CONTROL* g = shown_control("COMPANYBROWSER", "BROWSER");
        if (!g) return false;
        bool listed = false;
        for (auto& r : qtgui::grid_texts(*g))
            for (auto& cell : r) listed = listed || rt::alltrim(cell) == S::kName;
        row = qtgui::grid_cell_rect(*g, 0, 0);
        return listed && row.width > 0;
    });
    return row;
}

// Whether the main window's menu bar shows the company's Sales menu and an
// Exit menu.
std::pair<bool, bool> sales_and_exit_menus(Clerk& c) {
    return c.driver()
        .on_gui([] {
            auto* main = dynamic_cast<gui::WINDOW*>(GOMAINWINDOW.object_value());
            if (!main) return std::pair<bool, bool>{true, false};
            return std::pair<bool, bool>{qtgui::menu_bar_item_rect(*main, "Sales").width > 0,
                                         qtgui::menu_bar_item_rect(*main, "Exit").width > 0};
        })
        .value_or(std::pair<bool, bool>{true, false});
}

// The sample company chosen in the company list: its password, the day's
// backup declined, the login; the main window with the company open.
void choose_company(Clerk& c) {
    c.double_click(sample_row(c));
    c.window("PASSWORDDIALOG");
    c.fill("PASSWORDDIALOG", "MPASSWORD", S::kSupervisorPassword);
    c.click("PASSWORDDIALOG", "OK");
    c.gone("PASSWORDDIALOG");
    // Whatever the opening asks first (the day's backup) is answered No.
    if (c.driver().try_wait([] { return shown_window("BACKUPDATAATSTART") != nullptr; }, 8000)) {
        c.window("BACKUPDATAATSTART");
        c.click("BACKUPDATAATSTART", "PBNO");
        if (c.box(5000)) c.answer("backup-written");
    }
    c.window("LOGINWINDOW");
    c.fill("LOGINWINDOW", "MURNAME", S::kLogin);
    c.fill("LOGINWINDOW", "MURPASSWORD", S::kSupervisorPassword);
    c.key("Return");
    c.wait(
        "the company open in the main window",
        [] {
            auto* main = dynamic_cast<gui::WINDOW*>(GOMAINWINDOW.is_object() ? GOMAINWINDOW.object_value() : nullptr);
            return main && shown_window("LOGINWINDOW") == nullptr && main->caption().rfind("KESTRUNE : ", 0) == 0;
        },
        90000);
    c.shot("main-window");
}

void open_company(Clerk& c) {
    c.window("VRQFIRSTWIN");
    c.shot("package");
    c.click("VRQFIRSTWIN", "MKESTRUNE");
    c.click("VRQFIRSTWIN", "PBSELECT");
    c.window("COMPANYBROWSER");
    sample_row(c);
    c.shot("company-list");
    choose_company(c);
}

// ---- the clerk's layouts: the OBRIX and Hestrel windows ----------------------

// The OBRIX export window, its group list and the Hestrel transaction
// export, each looked at and left: the date fields inside the frame of
// their date range, the group list whole on the screen with its frame.
// The Hestrel menu stays in place of the company's.
void obrix_and_hestrel(Clerk& c) {
    // The stockist's code the transfers ask for first, proposed as typed
    // before.
    auto stockist = [&c] {
        if (!c.driver().try_wait([] { return shown_window("INPUTBOX") != nullptr; }, 5000)) return;
        c.window("INPUTBOX");
        c.click("INPUTBOX", "PBOK");
        c.gone("INPUTBOX");
    };
    // A window looked at: its picture, its controls off its frames' lines.
    auto look_at = [&c](const std::string& cls, const std::string& picture) {
        c.window(cls);
        c.shot(picture);
        EXPECT_EQ(c.driver().on_gui([cls] { return roadscreen::controls_on_frames(cls); }).value_or("?"), "") << cls;
    };
    auto leave = [&c](const std::string& cls) {
        c.window(cls);
        c.click(cls, "PUSHEXITBUTTON");
        c.gone(cls);
        c.no_box("the window " + cls);
    };
    c.menu("OBRIX Data Transfer", "Export Data For OBRIX");
    stockist();
    look_at("OBRIXEXPORTTXTSALESSEP", "obrix-export");
    c.click("OBRIXEXPORTTXTSALESSEP", "PBGROUPLIST");
    look_at("SELECTIONWINDOW", "obrix-group-list");
    EXPECT_EQ(c.driver().on_gui([] { return roadscreen::off_the_screen("SELECTIONWINDOW"); }).value_or("?"), "")
        << "the group list runs past the screen";
    c.click("SELECTIONWINDOW", "PBEXIT");
    c.gone("SELECTIONWINDOW");
    leave("OBRIXEXPORTTXTSALESSEP");
    c.menu("Hestrel Data Transfer", "Transfer Data For Hestrel");
    stockist();
    c.menu("Export Data", "Export Transaction Data");
    look_at("HESTRELEXPORTTXTSALES", "hestrel-export");
    leave("HESTRELEXPORTTXTSALES");
}

// The month's sales exported for every product group; the box the export
// ends with, closed.
std::string export_month(Clerk& c, const std::string& month, const std::string& picture) {
    c.menu("Sales", "Export Data To VRQ Files");
    c.window("VRQEXPORTFILESSEP");
    c.replace("VRQEXPORTFILESSEP", "MDATEFROM", month);
    c.click("VRQEXPORTFILESSEP", "PBGROUPLIST");
    c.window("SELECTIONWINDOW");
    c.click("SELECTIONWINDOW", "PBSELECTALL");
    c.click("SELECTIONWINDOW", "PBOK");
    c.gone("SELECTIONWINDOW");
    c.click("VRQEXPORTFILESSEP", "PUSHOKBUTTON");
    const std::string said = c.answer(picture);
    c.gone("VRQEXPORTFILESSEP");
    c.no_box("the export");
    return said;
}

// The transfer window of a month with its target chosen, and its OK.
void transfer(Clerk& c, const std::string& month, const std::string& target, const std::string& picture = {}) {
    c.menu("Sales", "Transfer Files To VRQ");
    c.window("PARAMETERDATAWINDOW");
    c.replace("PARAMETERDATAWINDOW", "MTRANDATE", month);
    if (target != "A") {
        c.choose([] { return shown_control("PARAMETERDATAWINDOW", "DRIVEL"); }, target);
        const std::string folder = target == "E-Mail" ? "C:\\VRQDATA" : target + ":\\VRQDATA";
        c.wait("the archive's folder " + folder, [folder] {
            gui::CONTROL* p = shown_control("PARAMETERDATAWINDOW", "PATH");
            return p && rt::alltrim(qtgui::widget_text(*p)) == folder;
        });
    }
    if (!picture.empty()) c.shot(picture);
    c.click("PARAMETERDATAWINDOW", "PUSHOKBUTTON");
}

// The e-mail window the transfer opened: its receiver typed and Send.
void send_mail(Clerk& c) {
    c.window("EMAILWINDOW");
    c.fill("EMAILWINDOW", "MTO", kMailTo);
    c.click("EMAILWINDOW", "SENDEMAIL");
}

// The e-mail window a mail that did not go left open, as the clerk filled
// it: Send once more.
void retry_mail(Clerk& c) {
    c.window("EMAILWINDOW");
    EXPECT_EQ(rt::alltrim(c.driver().on_gui([] {
                   gui::CONTROL* to = shown_control("EMAILWINDOW", "MTO");
                   return to ? qtgui::widget_text(*to) : std::string();
               }).value_or("")),
              kMailTo);
    c.click("EMAILWINDOW", "SENDEMAIL");
}

// Whether a box's texts hold these lines, each whole on a line of its own.
bool says(const std::string& box, std::initializer_list<std::string> lines) {
    std::vector<std::string> shown;
    std::string line;
    for (char ch : box + "\n") {
        if (ch == '\n' || ch == '\r' || ch == '|') {
            if (!line.empty()) shown.push_back(line);
            line.clear();
        } else {
            line += ch;
        }
    }
    for (const std::string& l : lines)
        if (std::find(shown.begin(), shown.end(), l) == shown.end()) return false;
    return true;
}

// The logins the mail server was asked for, as its log has them.
std::vector<std::string> logins(const std::string& events) {
    std::vector<std::string> out;
    size_t at = 0;
    while ((at = events.find("AUTH ", at)) != std::string::npos) {
        const size_t end = events.find('\n', at);
        out.push_back(events.substr(at, end - at));
        at = end;
    }
    return out;
}

// The bytes of a mail's attachment, as Python's mail parser reads them.
std::string attached_bytes(const nettest::Received& mail, const std::string& dir) {
    const std::string parsed = nettest::parse_mail(mail.raw, dir);
    const size_t at = parsed.find("Attachment: ");
    if (at == std::string::npos) return {};
    const size_t hex = parsed.find(' ', at + 12) + 1;
    const size_t end = parsed.find('\n', hex);
    std::string out;
    for (size_t i = hex; i + 1 < end; i += 2) out += static_cast<char>(std::stoi(parsed.substr(i, 2), nullptr, 16));
    return out;
}

// The attachment names of the mails received, in order.
std::vector<std::string> attachments(const std::vector<nettest::Received>& mails, const std::string& dir) {
    std::vector<std::string> out;
    for (const nettest::Received& m : mails) {
        const std::string parsed = nettest::parse_mail(m.raw, dir);
        const size_t at = parsed.find("Attachment: ");
        out.push_back(at == std::string::npos ? std::string("-")
                                              : parsed.substr(at + 12, parsed.find(' ', at + 12) - at - 12));
    }
    return out;
}

// The list's print window, opened by the company list's Print. It lies
// on the screen with the frame the window manager draws around it, in the
// main window's client area.
void list_print(Clerk& c) {
    c.click("COMPANYBROWSER", "TBPRINT");
    c.wait("the list's print window", [] {
        gui::WINDOW* w = param_window_of("TBBROWSERPRINT");
        return w && qtgui::window_active(*w);
    });
    const std::string off =
        c.driver()
            .on_gui([] {
                gui::WINDOW* w = param_window_of("TBBROWSERPRINT");
                if (!w) return std::string("no window");
                const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
                const gui::Rect& m = d.decorated;
                // On the screen: inside the main window's client area, off
                // its frame and status bar at the screen's foot.
                auto* main = dynamic_cast<gui::WINDOW*>(GOMAINWINDOW.object_value());
                if (d.top && main) {
                    const gui::Point top = main->client_to_screen({0, main->client_size().height});
                    const int foot = main->client_to_screen({0, 0}).y;
                    const gui::Rect& f = d.frame;
                    if (f.y < top.y || f.bottom() > foot)
                        return "at " + std::to_string(f.x) + "," + std::to_string(f.y) + " " +
                               std::to_string(f.width) + "x" + std::to_string(f.height) +
                               " past the main window's client area from " + std::to_string(top.y) + " to " +
                               std::to_string(foot);
                }
                if (m.x >= 0 && m.y >= 0 && m.right() <= d.screen.width && m.bottom() <= d.screen.height)
                    return std::string();
                return std::to_string(m.x) + "," + std::to_string(m.y) + " " + std::to_string(m.width) + "x" +
                       std::to_string(m.height) + " on a " + std::to_string(d.screen.width) + "x" +
                       std::to_string(d.screen.height) + " screen";
            })
            .value_or("the program did not answer");
    EXPECT_EQ(off, "") << "the list's print window with its frame is not on the screen in the main window's client area";
}

// What the main window's status bar says.
std::string main_status(Clerk& c) {
    return c.driver()
        .on_gui([] {
            auto* main = dynamic_cast<gui::WINDOW*>(GOMAINWINDOW.is_object() ? GOMAINWINDOW.object_value() : nullptr);
            return main ? qtgui::status_bar_text(*main) : std::string("no main window");
        })
        .value_or("the program did not answer");
}

// The list's print window's Options: the Print Options dialog, scaled to
// the screen, keeps its controls where its layout puts them, its OK and
// Quit at its foot, every text whole; Quit closes it and the print window
// stays as it was.
void print_options(Clerk& c) {
    c.click_in([] { return list_print_control("F2OPTIONS"); }, "Options");
    c.window("F2OPTIONSWINDOW");
    c.shot("print-options");
    const std::string report = c.driver()
                                   .on_gui([] {
                                       gui::WINDOW* w = shown_window("F2OPTIONSWINDOW");
                                       if (!w) return std::string("not shown");
                                       const auto [across, down] = roadscreen::reach("F2OPTIONSWINDOW");
                                       std::string out = roadscreen::out_of_proportion(*w);
                                       // The layout's buttons end 8 of its 224 units above its foot.
                                       if (down < 90) out += "the controls reach " + std::to_string(down) + "% down; ";
                                       if (across < 90) out += "the controls reach " + std::to_string(across) + "% across; ";
                                       return out + roadscreen::cut_texts("F2OPTIONSWINDOW");
                                   })
                                   .value_or("?");
    EXPECT_EQ(report, "") << "the Print Options dialog";
    c.click("F2OPTIONSWINDOW", "DESTROY");
    c.gone("F2OPTIONSWINDOW");
    c.wait("the list's print window again", [] {
        gui::WINDOW* w = param_window_of("TBBROWSERPRINT");
        return w && qtgui::window_active(*w);
    });
    c.no_box("the print options");
}

// The printer set-up of the list's print window: "Print to File (PDF)"
// (the only printer on this machine) and the file typed into its Output
// file, then Print.
void setup_pdf(Clerk& c, const std::string& file, const std::string& picture,
               const std::string& report = "TBBROWSERPRINT") {
    c.click_in(
        [report]() -> gui::Element* {
            gui::WINDOW* w = param_window_of(report);
            gui::CONTROL* k = w ? w->control("PRINTINGDEVICESETUP"_sym) : nullptr;
            return k && qtgui::widget_visible(*k) ? k : nullptr;
        },
        "Setup");
    c.wait("the printer set-up", [] { return qtgui::active_window_caption() == "Print Setup"; });
    c.key("alt+f");
    c.wait("the keyboard in the set-up's output file", [] { return qtgui::focused_line_text().has_value(); });
    c.key("ctrl+a");
    c.type(file);
    c.wait("the file typed into the set-up", [file] { return qtgui::focused_line_text() == file; });
    c.shot(picture);
    c.key("Return");
    c.wait("the print window again", [report] {
        gui::WINDOW* w = param_window_of(report);
        return w && qtgui::window_active(*w);
    });
}

// The preview's text, its window's member.
gui::Element* preview_text() {
    gui::WINDOW* w = shown_window("PREVIEWWINDOW");
    const Value t = w && rt::is_access(*w, "ODCCTEXT"_sym) ? rt::access(Value(w), "ODCCTEXT"_sym) : Value();
    return t.is_object() ? dynamic_cast<gui::Element*>(t.object_value()) : nullptr;
}

// The preview of the list in its 132 columns: each row it draws is a whole
// line of the report (none broken at the preview's width), the heading's
// among them, and the lines wider than the preview scroll across.
void preview_rows_whole(Clerk& c) {
    struct Shown {
        std::vector<std::string> rows, lines;
        qtgui::GridScroll across;
        std::string missing;
    };
    c.driver().try_wait(
        [] {
            gui::Element* t = preview_text();
            return t && !qtgui::text_rows(*t).empty();
        },
        5000);
    const Shown s = c.driver()
                        .on_gui([] {
                            Shown out;
                            gui::Element* t = preview_text();
                            if (!t) {
                                out.missing = "no text shown in the preview";
                                return out;
                            }
                            out.rows = qtgui::text_rows(*t);
                            std::string line;
                            for (char ch : qtgui::widget_text(*t) + "\n") {
                                if (ch == '\n') {
                                    out.lines.push_back(line);
                                    line.clear();
                                } else if (ch != '\r') {
                                    line += ch;
                                }
                            }
                            out.across = qtgui::text_horizontal_scroll(*t);
                            return out;
                        })
                        .value_or(Shown{{}, {}, {}, "the program did not answer"});
    ASSERT_GT(s.rows.size(), 5u) << s.missing;
    std::string all;
    for (const std::string& r : s.rows) all += "[" + r + "]\n";
    for (size_t i = 0; i < s.rows.size() && i < s.lines.size(); ++i)
        EXPECT_EQ(s.rows[i], s.lines[i]) << "row " << i << " is not the report's whole line:\n" << all;
    size_t widest = 0;
    bool heading = false;
    for (const std::string& r : s.rows) {
        widest = std::max(widest, r.size());
        heading = heading || (r.find("Company") == 0 && r.find("Address for Report") != std::string::npos);
    }
    EXPECT_TRUE(heading) << "the heading is not on one row:\n" << all;
    EXPECT_GT(widest, 120u) << all;
    EXPECT_GT(s.across.maximum, 0) << "the 132 columns do not scroll across";
    // The text and its scroll bar across lie in the window, above the
    // toolbar, where the clerk sees them.
    const std::string under = c.driver()
                                  .on_gui([] {
                                      gui::WINDOW* w = shown_window("PREVIEWWINDOW");
                                      if (!w) return std::string("no preview");
                                      const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
                                      gui::Rect text;
                                      int toolbar = d.client.height;
                                      for (const qtgui::DrawnControl& k : d.controls) {
                                          if (k.key == "CTEXT")
                                              text = k.rect;
                                          else if (k.visible && k.kind == qtgui::DrawnControl::Button)
                                              toolbar = std::min(toolbar, k.rect.y);
                                      }
                                      return text.width > 0 && text.y >= 0 && text.bottom() <= toolbar
                                                 ? std::string()
                                                 : "the text at " + std::to_string(text.y) + ".." +
                                                       std::to_string(text.bottom()) + ", the toolbar at " +
                                                       std::to_string(toolbar);
                                  })
                                  .value_or("the program did not answer");
    EXPECT_EQ(under, "") << "the preview's text runs under its toolbar";
}

std::string pdf_text(const std::string& file) { return cupstest::output_of("pdftotext -layout '" + file + "' - 2>&1"); }

// The company list in a PDF, as pdftotext lays it out and pdfinfo tells its
// page: the company's name and its alias apart, as the list's columns put
// them, on A4 paper (the program's paper).
void expect_list_pdf(const std::string& file) {
    const std::string text = pdf_text(file);
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    std::string heading, row;
    for (const std::string& l : lines) {
        if (l.rfind("Company ", 0) == 0 && l.find("Alias") != std::string::npos) heading = l;
        if (l.rfind(S::kName, 0) == 0 && l.find(S::kCode) != std::string::npos) row = l;
    }
    ASSERT_FALSE(heading.empty()) << text;
    ASSERT_FALSE(row.empty()) << text;
    // Each field starts where its column's caption does.
    for (const auto& [caption, value] :
         {std::pair<std::string, std::string>{"Alias", S::kCode}, {"Books From", "01/04/"}, {"Address for", "14 MARKET"}})
        EXPECT_EQ(row.compare(std::min(heading.find(caption), row.size()), value.size(), value), 0)
            << caption << "\n" << heading << "\n" << row;
    const std::string info = cupstest::output_of("pdfinfo '" + file + "' 2>&1");
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
}

// ---- a PDF read down its sheets ---------------------------------------------

// The lines of a text that hold a letter or a digit (the rules, drawn in
// other characters on the screen and on paper, left out), runs of blanks
// read as one.
std::vector<std::string> worded_lines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    for (const char ch : text + "\n") {
        if (ch != '\n' && ch != '\f') {
            line += ch == '\r' ? ' ' : ch;
            continue;
        }
        std::string squeezed;
        bool worded = false;
        for (const char k : line) {
            worded = worded || std::isalnum(static_cast<unsigned char>(k));
            if (k != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += k;
        }
        while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
        if (worded) out.push_back(squeezed);
        line.clear();
    }
    return out;
}

// The top of each sheet's first word and the sheet's height, as poppler's
// boxes give them (from the top of the sheet down).
std::vector<std::pair<double, double>> sheet_tops(const std::string& file) {
    std::vector<std::pair<double, double>> out;
    const std::string boxes = cupstest::output_of("pdftotext -bbox '" + file + "' - 2>&1");
    for (size_t at = 0; (at = boxes.find("<page ", at)) != std::string::npos; ++at) {
        const size_t h = boxes.find("height=\"", at), w = boxes.find("<word ", at);
        const size_t next = boxes.find("<page ", at + 1);
        if (h == std::string::npos || w == std::string::npos || (next != std::string::npos && w > next)) continue;
        out.emplace_back(std::atof(boxes.c_str() + boxes.find("yMin=\"", w) + 6), std::atof(boxes.c_str() + h + 8));
    }
    return out;
}

// A PDF of the printer's pages reads down its sheets in the order of the
// lines given (each line of the PDF holding the next one's words), each
// sheet's first line at its top, and holds none of the texts a printer code
// would leave ("1Company List0").
void expect_pdf_reads_down(const std::string& file, const std::vector<std::string>& in_order,
                           const std::vector<std::string>& never = {}) {
    const std::string text = pdf_text(file);
    const std::vector<std::string> lines = worded_lines(text);
    size_t at = 0;
    for (const std::string& want : in_order) {
        while (at < lines.size() && lines[at].find(want) == std::string::npos) ++at;
        EXPECT_LT(at, lines.size()) << "\"" << want << "\" not in its place in " << file << ":\n" << text;
        if (at == lines.size()) break;
        ++at;
    }
    for (const std::string& n : never)
        EXPECT_EQ(text.find(n), std::string::npos) << n << " in " << file << ":\n" << text;
    const auto tops = sheet_tops(file);
    EXPECT_FALSE(tops.empty()) << file;
    for (const auto& [top, height] : tops)
        EXPECT_LT(top, height / 8) << file << ": a sheet's first line is not at its top";
}

// The company list's lines that hold words, as the preview shows them.
std::vector<std::string> preview_worded_lines(Clerk& c) {
    return worded_lines(c.driver()
                            .on_gui([] {
                                gui::Element* t = preview_text();
                                return t ? qtgui::widget_text(*t) : std::string();
                            })
                            .value_or(""));
}

// The company list printed to a PDF reads as the preview shows it: the
// company's name and address first, at the top of the sheet, then the
// title line with the page number and no printer code beside the title,
// then the columns' captions and the company's row.
void expect_list_reads_down(const std::string& file, const std::vector<std::string>& shown = {}) {
    const std::vector<std::string> never = {"1Company List", "Company List0", "\x1b"};
    expect_pdf_reads_down(file, {S::kName, "14 MARKET ROAD", "Page No.1", "Address for Report", S::kCode}, never);
    const std::vector<std::string> lines = worded_lines(pdf_text(file));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], S::kName);
    EXPECT_EQ(lines[2].rfind("Page No.1 Company List ", 0), 0u) << lines[2];
    if (!shown.empty()) {
        EXPECT_EQ(lines, shown) << "the PDF does not read as the preview shows the list";
    }
}

// ---- the day book printed to a PDF -------------------------------------------

// A control of a report's parameter window, shown.
gui::Element* report_control(const std::string& report, const char* name) {
    gui::WINDOW* w = param_window_of(report);
    gui::CONTROL* k = w ? w->control(rt::Symbol(name)) : nullptr;
    return k && qtgui::widget_visible(*k) ? k : nullptr;
}

// The book's columns on each sheet of its PDF, as poppler boxes its words:
// compressed as the dot-matrix printer prints them, each amount and the
// last column's caption stand within the book's rules (80 columns of
// normal pitch), not past them towards the paper's edge.
void expect_columns_within_rules(const std::string& file, const std::string& last_caption) {
    const auto pages = cupstest::pdf_words(file);
    ASSERT_FALSE(pages.empty()) << file;
    size_t amounts = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        double rule_right = 0, caption_right = 0;
        for (const cupstest::PdfWord& w : pages[p]) {
            if (w.text.rfind("\u2500", 0) == 0) rule_right = std::max(rule_right, w.right);
            if (w.text == last_caption) caption_right = w.right;
        }
        ASSERT_GT(rule_right, 0) << "no rule on sheet " << p + 1 << " of " << file;
        if (p == 0) {
            EXPECT_GT(caption_right, 0) << last_caption << " not on the first sheet of " << file;
        }
        EXPECT_LE(caption_right, rule_right + 0.5) << last_caption << " past the rules of " << file;
        for (const cupstest::PdfWord& w : pages[p]) {
            const size_t dot = w.text.find('.');
            if (dot == std::string::npos || dot == 0 || w.text.size() != dot + 3 ||
                w.text.find_first_not_of("0123456789.") != std::string::npos)
                continue;
            ++amounts;
            EXPECT_LE(w.right, rule_right + 0.5)
                << w.text << " ends at " << w.right << ", the rules at " << rule_right << " on sheet " << p + 1 << "\n"
                << pdf_text(file);
        }
    }
    EXPECT_GT(amounts, 0u) << pdf_text(file);
}

// The day books' list as the full products' menu opens it (the main
// window's BK_PRINT), the cash book's row clicked and the list's Print; the
// book's window printed to a PDF chosen in its printer set-up, from its
// Printer: the book's pages (the text a dot-matrix printer prints, its
// compressed columns in their pitch), read down the sheet as the book puts
// them.
void daybook_pdf(Clerk& c, const std::string& file) {
    // The sample keeps no vouchers: cash drawn from the bank in the month,
    // posted to the company's ledger as its cash book would post it, gives
    // the book a line.
    const bool posted =
        c.driver()
            .on_gui([] {
                const Value cash = rt::access(GOGLOBALCONST, "CASH"_sym);
                const rt::Array codes{Value("BANK"), cash};
                return LEDGERPOST({Value("CB "), Value("1"), Value::date(rt::ctod("15/03/2024", "DD/MM/YYYY")),
                                   Value(codes), Value(rt::Array{Value(2500.0), Value(-2500.0)}),
                                   Value("Cash drawn for the month"), Value(""), Value(), Value(), Value(), Value(),
                                   Value()});
            })
            .value_or(false);
    if (!posted) c.stop("the cash book's voucher was not posted");
    c.driver().on_gui([] {
        gui::model().post_job([] { rt::send(GOMAINWINDOW, "BK_PRINT"_sym); });
        return true;
    });
    c.window("DAYBOOKBROWSER");
    c.shot("daybooks");
    c.driver().click_in(
        [] {
            auto* list = dynamic_cast<ui::TBTABLE*>(shown_window("DAYBOOKBROWSER"));
            ui::TBBROWSER* g = list ? list->grid() : nullptr;
            if (!g || !qtgui::widget_visible(*g)) return gui::Rect{};
            const auto rows = qtgui::grid_texts(*g);
            for (size_t i = 0; i < rows.size(); ++i)
                for (const std::string& cell : rows[i])
                    if (rt::alltrim(cell) == "CASH BOOK") return qtgui::grid_cell_rect(*g, static_cast<int>(i), 0);
            return gui::Rect{};
        },
        "the cash book's row");
    c.click("DAYBOOKBROWSER", "TBPRINT");
    c.wait("the cash book's print window", [] {
        gui::WINDOW* w = param_window_of("BK_PRINTACJ");
        return w && qtgui::window_active(*w);
    });
    setup_pdf(c, file, "daybook-setup-pdf", "BK_PRINTACJ");
    c.click_in([] { return report_control("BK_PRINTACJ", "ZZONPRINTER"); }, "Printer");
    c.shot("daybook-print");
    c.click_in([] { return report_control("BK_PRINTACJ", "PUSHREPOKBUTTON"); }, "OK");
    const std::string told = c.answer("daybook-printed");
    EXPECT_NE(told.find("The report was written to " + os::to_windows(file) + "."), std::string::npos) << told;
    // The 80 columns of the book as it lays them out; its rules are drawn.
    expect_pdf_reads_down(file,
                          {S::kName, "14 MARKET ROAD, ERNAKULAM", "Page No.1 CASH BOOK for Friday, Mar 15,2024",
                           "Date V.No. Particulars Receipts Payments", "Mar 15 CB To BANK 2500.00",
                           "[ Cash drawn for the month ]", "Mar 15 By Balance c/f 2500.00"},
                          {"\x1b"});
    const std::vector<std::string> lines = worded_lines(pdf_text(file));
    EXPECT_TRUE(!lines.empty() && lines.front() == S::kName) << pdf_text(file);
    // Its columns, some 120 characters at 17 to the inch, stand within the
    // rules as the printer's paper puts them.
    expect_columns_within_rules(file, "Payments");
    if (c.driver().try_wait([] { return report_control("BK_PRINTACJ", "PUSHREPEXITBUTTON") != nullptr; }, 3000))
        c.click_in([] { return report_control("BK_PRINTACJ", "PUSHREPEXITBUTTON"); }, "Exit");
    c.window("DAYBOOKBROWSER");
    c.click("DAYBOOKBROWSER", "TBEXIT");
    c.gone("DAYBOOKBROWSER");
    c.no_box("the day book");
}

// ---- the month typed again after a box about it ------------------------------

// The month edit of a window as the clerk sees it: its text, whether it
// has the keyboard and whether its whole text is selected (typing replaces
// it).
struct MonthShown {
    std::string text;
    bool focused = false, selected = false;
    std::string selection;
};

// On the window thread.
MonthShown month_now(const std::string& cls, const std::string& name) {
    MonthShown m;
    auto* e = dynamic_cast<gui::EDIT*>(shown_control(cls, name));
    if (!e) return m;
    m.text = qtgui::widget_text(*e);
    m.focused = qtgui::widget_has_focus(*e) || gui::model().focus() == e;
    m.selected = e->sel_start() == 0 && e->sel_end() == static_cast<int>(e->text_value().size());
    m.selection = std::to_string(e->sel_start()) + ".." + std::to_string(e->sel_end());
    return m;
}

MonthShown month_shown(Clerk& c, const std::string& cls, const std::string& name) {
    return c.driver().on_gui([cls, name] { return month_now(cls, name); }).value_or(MonthShown{});
}

// The date the program reads from the month edit (reading it clears a text
// that is no month).
int32_t month_read(Clerk& c, const std::string& cls, const std::string& name) {
    return c.driver()
        .on_gui([cls, name] {
            gui::CONTROL* e = shown_control(cls, name);
            const Value v = e ? rt::access(Value(e), gui::msg::VALUE()) : Value();
            return v.is_date() ? v.date_value() : -1;
        })
        .value_or(-1);
}

// A box that refuses the month: its text holds `said`; closed with Return,
// it gives the month back, the keyboard in it and its text selected.
void month_refused(Clerk& c, const std::string& cls, const std::string& name, const std::string& picture,
                   const std::string& said) {
    c.click(cls, "PUSHOKBUTTON");
    const std::string box = c.answer(picture);
    EXPECT_NE(box.find(said), std::string::npos) << box;
    c.window(cls);
    MonthShown m;
    if (!c.driver().try_wait(
            [&m, cls, name] {
                m = month_now(cls, name);
                return m.focused && m.selected;
            },
            10000))
        c.stop("the month given back in " + cls + " (focused " + std::to_string(m.focused) + ", selected " +
               m.selection + ")");
    c.shot(picture + "-given-back");
}

// The month typed, after a click into it or with none, shown and read as
// typed.
void month_typed(Clerk& c, const std::string& cls, const std::string& name, const std::string& month, bool click,
                 const std::string& picture) {
    if (click) {
        c.click(cls, name);
        c.focus_on(cls, name);
    }
    c.type(month);
    c.driver().try_wait([cls, name, month] { return rt::alltrim(month_now(cls, name).text) == month; }, 3000);
    c.shot(picture);
    const MonthShown m = month_shown(c, cls, name);
    EXPECT_EQ(m.text, month) << cls << (click ? ": clicked into and typed" : ": typed with no click");
    // A month is read as the month typed (one that is none is read at OK).
    if (const int32_t first = rt::ctod("01/" + month, "DD/MM/YYYY"); first != 0) {
        EXPECT_EQ(month_read(c, cls, name), first) << cls << " reads " << m.text;
    }
}

// The export window: the proposed month clicked into and typed over by "13",
// refused; the month cleared then clicked into and typed, a month outside
// the books, refused; the month typed with no click, and the export of it
// done. The transfer window: "13" refused, the month typed with no click.
void month_typed_again(Clerk& c) {
    c.menu("Sales", "Export Data To VRQ Files");
    c.window("VRQEXPORTFILESSEP");
    month_typed(c, "VRQEXPORTFILESSEP", "MDATEFROM", "13/2026", true, "month-clicked-and-typed");
    month_refused(c, "VRQEXPORTFILESSEP", "MDATEFROM", "month-13-refused",
                  "13 is no month: enter the month as MM/YYYY, 01 to 12.");
    EXPECT_EQ(month_shown(c, "VRQEXPORTFILESSEP", "MDATEFROM").text, "  /    ");
    month_typed(c, "VRQEXPORTFILESSEP", "MDATEFROM", "03/2034", true, "month-cleared-clicked-and-typed");
    month_refused(c, "VRQEXPORTFILESSEP", "MDATEFROM", "month-outside-the-books",
                  "03/2034 is not in the company's financial year 01/04/2023 to 31/03/2024.");
    month_typed(c, "VRQEXPORTFILESSEP", "MDATEFROM", kMonth, false, "month-typed-again");
    c.click("VRQEXPORTFILESSEP", "PUSHOKBUTTON");
    const std::string exported = c.answer("month-typed-again-exported");
    EXPECT_NE(exported.find("S0A12034.Dbf: "), std::string::npos) << exported;
    c.gone("VRQEXPORTFILESSEP");
    c.no_box("the month typed again");

    c.menu("Sales", "Transfer Files To VRQ");
    c.window("PARAMETERDATAWINDOW");
    month_typed(c, "PARAMETERDATAWINDOW", "MTRANDATE", "13/2026", true, "transfer-month-clicked-and-typed");
    month_refused(c, "PARAMETERDATAWINDOW", "MTRANDATE", "transfer-month-13-refused",
                  "13 is no month: enter the month as MM/YYYY, 01 to 12.");
    month_typed(c, "PARAMETERDATAWINDOW", "MTRANDATE", kMonth, false, "transfer-month-typed-again");
    c.click("PARAMETERDATAWINDOW", "PUSHEXITBUTTON");
    c.gone("PARAMETERDATAWINDOW");
    c.no_box("the transfer month typed again");
}

void walk(Clerk& c, const std::string& root, Servers& servers) {
    open_company(c);
    c.menu("VRQ Data Transfer", "Transfer Sales Data");
    c.window("INPUTBOX");
    c.fill("INPUTBOX", "CONTROL", S::kStockist);
    c.click("INPUTBOX", "PBOK");
    c.gone("INPUTBOX");
    const std::string exported = export_month(c, kMonth, "export");
    EXPECT_NE(exported.find("S0A12034.Dbf: "), std::string::npos) << exported;
    month_typed_again(c);
    daybook_pdf(c, root + "/out/daybook.pdf");

    // 1. The month by mail, the SMTP account typed in first.
    transfer(c, kMonth, "E-Mail", "transfer-email");
    c.window("EMAILWINDOW");
    c.click("EMAILWINDOW", "PBEMAILCONFIG");
    c.window("EMAILCONFIG");
    c.fill("EMAILCONFIG", "SLEFULLNAME", S::kName);
    c.fill("EMAILCONFIG", "SLEEMAIL", kMailUser);
    c.click("EMAILCONFIG", "AUTHENTICATION");
    c.fill("EMAILCONFIG", "SLESMTPUSERNAME", kMailUser);
    c.fill("EMAILCONFIG", "SLESMTPPASSWORD", kMailPassword);
    c.fill("EMAILCONFIG", "SLESMTPSERVER", servers.address());
    c.shot("smtp-settings");
    c.click("EMAILCONFIG", "PBOK");
    c.gone("EMAILCONFIG");
    send_mail(c);
    // A new user's connection is off: the supervisor turns it on.
    const std::string offline = c.answer("email-internet-off", "Yes");
    EXPECT_NE(offline.find("Internet connection is off for this user (ADMIN)."), std::string::npos) << offline;
    std::string done = c.answer("email-sent");
    EXPECT_TRUE(says(done, {"Completed", std::string("The archive ") + kArchive + " was mailed; it is kept in C:\\VRQDATA."}))
        << done;
    c.gone("PARAMETERDATAWINDOW");
    c.no_box("the mail");

    // 2. The server stopped: queued and not sent. The e-mail window stays
    // as it was filled: the server started again, one click on Send sends
    // it, and the archive goes once (the try that did not go is replaced).
    servers.stop();
    transfer(c, kMonth, "E-Mail");
    send_mail(c);
    const std::string down = c.answer("email-server-down");
    EXPECT_NE(down.find("The mail server " + servers.address() + " could not be reached"), std::string::npos) << down;
    EXPECT_NE(down.find("The mail was queued and not sent."), std::string::npos) << down;
    EXPECT_EQ(down.find("Completed"), std::string::npos) << down;
    // What the connection said, said once.
    const size_t said = down.find("Couldn't connect to server");
    EXPECT_TRUE(said == std::string::npos || down.find("Couldn't connect to server", said + 1) == std::string::npos)
        << down;
    servers.start();
    retry_mail(c);
    done = c.answer("email-retry-sent");
    EXPECT_TRUE(says(done, {"Completed", std::string("The archive ") + kArchive + " was mailed; it is kept in C:\\VRQDATA."}))
        << done;
    EXPECT_EQ(done.find("other mail"), std::string::npos) << done;
    c.gone("PARAMETERDATAWINDOW");
    c.no_box("the mail sent again");

    // 2b. The mail server has a certificate of its own, which the program
    // has not been told to trust yet: the box says so in the program's own
    // words. Trusted (as the README tells), one click sends it.
    transfer(c, kMonth, "E-Mail");
    ::unsetenv("VRQ_CA_FILE");
    send_mail(c);
    const std::string untrusted = c.answer("email-own-certificate");
    nettest::Certificate::trust();
    EXPECT_TRUE(says(untrusted, {"The mail server " + servers.address() +
                                     " showed a certificate that this computer does not trust (one it signed "
                                     "itself, or one of an authority this computer does not know), so no secure "
                                     "connection was made.",
                                 "The mail was queued and not sent."}))
        << untrusted;
    EXPECT_EQ(untrusted.find("SSL"), std::string::npos) << untrusted;
    retry_mail(c);
    done = c.answer("email-trusted-sent");
    EXPECT_TRUE(says(done, {"Completed", std::string("The archive ") + kArchive + " was mailed; it is kept in C:\\VRQDATA."}))
        << done;
    c.gone("PARAMETERDATAWINDOW");
    c.no_box("the mail to the trusted server");

    // 3. A month without sales: its export, then its transfer to the
    // floppy (No, then Yes) and by mail (No).
    const std::string empty = export_month(c, kEmptyMonth, "export-empty-month");
    EXPECT_TRUE(says(empty, {std::string("No sales found for ") + kEmptyMonth + " in the chosen groups.",
                             "The files hold only their closing rows."}))
        << empty;
    const std::string question = std::string("The files of ") + kEmptyMonth + " hold no sales. Send them anyway?";
    transfer(c, kEmptyMonth, "A", "transfer-empty-month");
    std::string asked = c.answer("empty-month-floppy-no", "No");
    EXPECT_NE(asked.find(question), std::string::npos) << asked;
    c.window("PARAMETERDATAWINDOW");
    EXPECT_FALSE(std::filesystem::exists(root + "/home/drives/a/" + kEmptyArchive));
    c.click("PARAMETERDATAWINDOW", "PUSHOKBUTTON");
    asked = c.answer("empty-month-floppy-yes", "Yes");
    EXPECT_NE(asked.find(question), std::string::npos) << asked;
    done = c.answer("empty-month-on-floppy");
    EXPECT_TRUE(says(done, {"Completed", std::string("The archive ") + kEmptyArchive + " is in A:."})) << done;
    c.gone("PARAMETERDATAWINDOW");
    transfer(c, kEmptyMonth, "E-Mail");
    asked = c.answer("empty-month-email-no", "No");
    EXPECT_NE(asked.find(question), std::string::npos) << asked;
    c.window("PARAMETERDATAWINDOW");
    EXPECT_FALSE(c.driver().on_gui([] { return shown_window("EMAILWINDOW") != nullptr; }).value_or(true));
    c.click("PARAMETERDATAWINDOW", "PUSHEXITBUTTON");
    c.gone("PARAMETERDATAWINDOW");
    c.no_box("the empty month");

    // 3b. A table of the company damaged (its product groups' file emptied
    // to nothing): the table engine's box names the table as the program
    // names its files (C:\KN\SAMPLE\GROUP.DBF), whole, however deep the
    // data folder lies; the clerk quits the work and sends no report; the
    // month's files stay.
    {
        const std::string group = root + "/home/drives/c/KN/SAMPLE/GROUP.DBF";
        const std::string kept = testkit::read_file(group);
        ASSERT_FALSE(kept.empty());
        std::ofstream(group, std::ios::binary | std::ios::trunc).flush();
        c.menu("Sales", "Export Data To VRQ Files");
        c.window("VRQEXPORTFILESSEP");
        c.click("VRQEXPORTFILESSEP", "PBGROUPLIST");
        // The engine's box is the toolkit's own message box.
        std::string damaged;
        c.wait("the damaged table's box", [&damaged] {
            const std::optional<std::string> t = qtgui::open_message_box_texts();
            if (t) damaged = *t;
            return t.has_value();
        }, 10000);
        c.shot("damaged-group-table");
        const std::string button = damaged.find("|Cancel") != std::string::npos ? "Cancel" : "OK";
        const gui::Rect at = c.driver().on_gui([button] { return qtgui::open_message_box_button_rect(button); }).value_or(gui::Rect{});
        c.driver().click_at(at.x + at.width / 2, at.y + at.height / 2);
        c.wait("the damaged table's box closed", [] { return !qtgui::open_message_box_texts().has_value(); });
        EXPECT_NE(damaged.find("Filename: C:\\KN\\SAMPLE\\GROUP.DBF"), std::string::npos) << damaged;
        EXPECT_EQ(damaged.find(root), std::string::npos) << damaged;
        const std::string asked = c.answer("damaged-table-report", "Don't Send");
        EXPECT_NE(asked.find("Safe option is to Quit"), std::string::npos) << asked;
        std::ofstream(group, std::ios::binary | std::ios::trunc) << kept;
        if (c.driver().try_wait([] { return shown_window("VRQEXPORTFILESSEP") != nullptr; }, 1500)) {
            c.window("VRQEXPORTFILESSEP");
            c.click("VRQEXPORTFILESSEP", "PUSHEXITBUTTON");
            c.gone("VRQEXPORTFILESSEP");
        }
        c.no_box("the damaged table");
        EXPECT_TRUE(std::filesystem::exists(root + "/home/drives/c/KN/SAMPLE/S0A12034.Dbf"));
    }

    // 4. Change Company: while its list is open the main window shows the
    // list's menu, not the menus of the company behind it (whose commands
    // would open the program folder's tables). The company list printed to
    // the screen and the preview mailed while the program folder is the
    // default one: the mail server stopped first, the box says so and the
    // e-mail window stays; the server back, one click sends it.
    servers.take();
    const size_t mails_before = servers.accepted.size();
    const size_t logins_before = logins(servers.events).size();
    c.menu("S&ystem  ", "Change Company");
    c.window("COMPANYBROWSER");
    c.shot("change-company");
    const std::pair<bool, bool> menus = sales_and_exit_menus(c);
    EXPECT_FALSE(menus.first) << "the company's Sales menu is live while Change Company's list is open";
    EXPECT_TRUE(menus.second) << "the list's Exit menu is not shown";
    // The company chosen again, its password asked: the list's menu stays
    // (a Sales window opened now would look for the month in C:\KN), and
    // its Exit does nothing while the prompt is up. Quit leaves the list.
    c.double_click(sample_row(c));
    c.window("PASSWORDDIALOG");
    c.shot("change-company-password");
    const std::pair<bool, bool> prompted = sales_and_exit_menus(c);
    EXPECT_FALSE(prompted.first) << "the company's Sales menu is live while the company list asks a password";
    EXPECT_TRUE(prompted.second) << "the list's Exit menu is not shown while it asks a password";
    c.menu("Exit", "Yes");
    c.window("PASSWORDDIALOG");
    c.click("PASSWORDDIALOG", "QUIT");
    c.gone("PASSWORDDIALOG");
    c.window("COMPANYBROWSER");
    c.no_box("the password prompt left");
    list_print(c);
    c.shot("list-print");
    print_options(c);
    c.click_in([] { return list_print_control("PUSHREPOKBUTTON"); }, "OK");
    c.window("PREVIEWWINDOW");
    c.shot("list-preview");
    // The preview is up: the status bar no longer says it is being made.
    EXPECT_EQ(main_status(c).find("Preparing Preview"), std::string::npos) << main_status(c);
    preview_rows_whole(c);
    c.click("PREVIEWWINDOW", "PREVIEWEMAIL");
    c.window("EMAILWINDOW");
    EXPECT_EQ(rt::alltrim(c.driver().on_gui([] {
                   gui::CONTROL* f = shown_control("EMAILWINDOW", "MFROMADDRESS");
                   return f ? qtgui::widget_text(*f) : std::string();
               }).value_or("")),
              std::string(S::kName) + " ( " + kMailUser + " )");
    servers.stop();
    send_mail(c);
    const std::string list_down = c.answer("list-mail-server-down");
    EXPECT_NE(list_down.find("The mail server " + servers.address() + " could not be reached"), std::string::npos)
        << list_down;
    servers.start();
    retry_mail(c);
    // Said once the server took it, as the transfer's mail says it.
    const std::string list_mailed = c.answer("list-mailed");
    EXPECT_TRUE(says(list_mailed, {"Completed"})) << list_mailed;
    EXPECT_NE(list_mailed.find(" was mailed."), std::string::npos) << list_mailed;
    c.gone("EMAILWINDOW");
    c.no_box("the list mailed", 1500);
    c.window("PREVIEWWINDOW");
    c.click("PREVIEWWINDOW", "PREVIEWDESTROY");
    c.gone("PREVIEWWINDOW");
    servers.take();
    const std::vector<std::string> all_logins = logins(servers.events);
    ASSERT_GT(all_logins.size(), logins_before) << servers.events;
    for (size_t i = logins_before; i < all_logins.size(); ++i)
        EXPECT_EQ(all_logins[i], std::string("AUTH ") + kMailUser + " tls=True ok=True len=11") << servers.events;
    EXPECT_EQ(servers.accepted.size(), mails_before + 1);

    // 5. The list printed to a PDF chosen in the printer set-up, from the
    // preview's Print: its 132 columns kept apart on an A4 page, as
    // pdftotext reads them back. The preview mailed after that print sends
    // the report's text. Then printed to a PDF from the window's Printer,
    // and again from the next preview's Print with no set-up: the set-up
    // chosen stays. Then to a file.
    const std::string out = root + "/out/";
    list_print(c);
    setup_pdf(c, out + "preview.pdf", "setup-pdf-preview");
    c.click_in([] { return list_print_control("PUSHREPOKBUTTON"); }, "OK");
    c.window("PREVIEWWINDOW");
    const std::vector<std::string> shown = preview_worded_lines(c);
    c.click("PREVIEWWINDOW", "PREVIEWPRINT");
    std::string told = c.answer("preview-printed");
    EXPECT_NE(told.find("The report was written to " + os::to_windows(out + "preview.pdf") + "."), std::string::npos)
        << told;
    expect_list_pdf(out + "preview.pdf");
    expect_list_reads_down(out + "preview.pdf", shown);
    c.window("PREVIEWWINDOW");
    c.click("PREVIEWWINDOW", "PREVIEWEMAIL");
    send_mail(c);
    EXPECT_TRUE(says(c.answer("list-mailed-after-print"), {"Completed"}));
    c.gone("EMAILWINDOW");
    c.no_box("the list mailed after its print", 1500);
    c.window("PREVIEWWINDOW");
    c.click("PREVIEWWINDOW", "PREVIEWDESTROY");
    c.gone("PREVIEWWINDOW");

    list_print(c);
    setup_pdf(c, out + "Company List.pdf", "setup-pdf-printer");
    c.click_in([] { return list_print_control("ZZONPRINTER"); }, "Printer");
    c.click_in([] { return list_print_control("PUSHREPOKBUTTON"); }, "OK");
    told = c.answer("printed-to-pdf");
    EXPECT_NE(told.find("The report was written to " + os::to_windows(out + "Company List.pdf") + "."),
              std::string::npos)
        << told;
    EXPECT_NE(pdf_text(out + "Company List.pdf").find("14 MARKET ROAD"), std::string::npos)
        << pdf_text(out + "Company List.pdf");
    expect_list_reads_down(out + "Company List.pdf");
    c.no_box("the PDF");
    std::filesystem::remove(out + "Company List.pdf");
    list_print(c);
    c.click_in([] { return list_print_control("PUSHREPOKBUTTON"); }, "OK");
    c.window("PREVIEWWINDOW");
    c.click("PREVIEWWINDOW", "PREVIEWPRINT");
    told = c.answer("preview-printed-again");
    EXPECT_NE(told.find("The report was written to " + os::to_windows(out + "Company List.pdf") + "."),
              std::string::npos)
        << told;
    EXPECT_EQ(told.find("Printer not installed"), std::string::npos) << told;
    expect_list_pdf(out + "Company List.pdf");
    expect_list_reads_down(out + "Company List.pdf");
    c.window("PREVIEWWINDOW");
    c.click("PREVIEWWINDOW", "PREVIEWDESTROY");
    c.gone("PREVIEWWINDOW");
    c.no_box("the second PDF");

    list_print(c);
    c.click_in([] { return list_print_control("ZZONFILE"); }, "File");
    c.click_in([] { return list_print_control("PUSHREPOKBUTTON"); }, "OK");
    c.wait("the file dialog", [] { return qtgui::focused_line_text().has_value(); }, 20000);
    c.key("ctrl+a");
    c.type(out + "companies.txt");
    c.wait("the name typed in the file dialog", [out] { return qtgui::focused_line_text() == out + "companies.txt"; });
    c.shot("file-dialog");
    c.key("Return");
    told = c.answer("printed-to-file");
    EXPECT_NE(told.find("The report was written to " + os::to_windows(out + "companies.txt") + "."), std::string::npos)
        << told;
    EXPECT_NE(testkit::read_file(out + "companies.txt").find(S::kName), std::string::npos);
    c.no_box("the file");

    // What the mail server took, across its restart: the month once for
    // its first send and once for its retry (the try that did not go was
    // replaced), and the list; each an accepted mail of the server's log.
    servers.take();
    const std::vector<std::string> sent = attachments(servers.accepted, servers.smtp.dir());
    ASSERT_EQ(sent.size(), 5u) << servers.events;
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(sent[i], kArchive) << i;
    for (size_t i = 3; i < 5; ++i)
        EXPECT_EQ(rt::upper(sent[i].substr(sent[i].size() > 4 ? sent[i].size() - 4 : 0)), ".PRN") << sent[i];
    // The list mailed after its print to a PDF is the report's text, as
    // the preview shows it, not the printer's pages.
    const std::string mailed = attached_bytes(servers.accepted[4], servers.smtp.dir());
    EXPECT_NE(mailed.find(S::kName), std::string::npos) << mailed.substr(0, 300);
    EXPECT_NE(mailed.find("Address for Report"), std::string::npos) << mailed.substr(0, 300);
    EXPECT_EQ(mailed.find("ZZPageNoZZ"), std::string::npos) << mailed.substr(0, 300);
    size_t accepted = 0;
    for (size_t at = 0; (at = servers.events.find("ACCEPT ", at)) != std::string::npos; ++at) ++accepted;
    EXPECT_EQ(accepted, 5u) << servers.events;

    // The end: the company chosen again from the list, the OBRIX and
    // Hestrel windows looked at, then Exit from the Hestrel menu.
    choose_company(c);
    obrix_and_hestrel(c);
    c.shot("before-exit");
    c.menu("Exit", "Yes");
    if (c.driver().try_wait([] { return shown_window("BACKUPDATAATSTART") != nullptr; }, 8000)) {
        c.window("BACKUPDATAATSTART");
        c.click("BACKUPDATAATSTART", "PBNO");
        // The backup's word; the program ends with it.
        if (c.box(5000)) {
            c.shot("backup-at-exit");
            c.key("Return");
        }
    }
}

}  // namespace

TEST(MailAndPrintRoadOnX, AtTwoScreenSizes) {
    if (std::getenv(kChildFlag)) GTEST_SKIP() << "the program's own process";
    const std::string here = std::filesystem::current_path().string();
    for (const auto& f : std::filesystem::directory_iterator(here))
        if (f.path().filename().string().rfind("mailroad-", 0) == 0 && f.path().extension() == ".png")
            std::filesystem::remove(f.path());
    for (auto [w, h] : screenkit::kScreenSizes) {
        SCOPED_TRACE(w);
        testkit::TempDir root;
        for (const char* sub : {"windows", "home/drives/c/KN", "home/drives/a", "xdg/vrq", "out", "run"})
            std::filesystem::create_directories(root.file(sub));
        std::filesystem::permissions(root.file("run"), std::filesystem::perms::owner_all);
        // The sample company, made by its maker in the program folder C:\KN.
        // The maker and the program keep their folder locks under this root.
        int status = -1;
        const std::string made = vrqtest::run("HOME='" + root.str() + "' XDG_RUNTIME_DIR='" + root.file("run") +
                                                  "' XDG_CONFIG_HOME='" + root.file("xdg") +
                                                  "' VRQ_HOME='" + root.file("home") + "' " +
                                                  os::test::sample_company_exe() + " --month " + kMonth + " '" +
                                                  root.file("home/drives/c/KN") + "' 2>&1",
                                              &status);
        ASSERT_EQ(status, 0) << made;
        x11kit::Xvfb x(w, h);
        if (!x.up()) GTEST_SKIP() << "Xvfb could not be started (scripts/setup installs it)";
        x11kit::WindowManager wm(x.display());
        ASSERT_TRUE(wm.up()) << "openbox did not start (scripts/setup installs it)";
        ::setenv(kRootEnv, root.str().c_str(), 1);
        const char* const runtime_set = std::getenv("XDG_RUNTIME_DIR");
        const bool had_runtime = runtime_set != nullptr;
        const std::string kept_runtime = had_runtime ? runtime_set : "";
        ::setenv("XDG_RUNTIME_DIR", root.file("run").c_str(), 1);
        ::setenv(kSizeEnv, (std::to_string(w) + "x" + std::to_string(h)).c_str(), 1);
        // The same user keeps a training copy beside: another data folder
        // whose C:\KN\SAMPLE another program of his holds open all along
        // (here, a program object of this process keeping the company's
        // lock where the road's program keeps its own). The road's company
        // is another folder: it opens without a word.
        testkit::TempDir training;
        std::filesystem::create_directories(training.file("drives/c/KN/SAMPLE"));
        const std::optional<os::Drive> live_c = os::drive('C');
        const std::string live_runtime = os::runtime_dir();
        os::set_runtime_dir(root.file("run") + "/vrq");
        os::set_drive('C', training.file("drives/c"));
        APPLICATIONID::static_class();
        rt::Ref<APPLICATIONID> training_copy = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
        training_copy->CAPPNAME = Value("KESTRUNE");
        training_copy->SET_EXECUTABLEDIR(Value("C:\\KN"));
        EXPECT_FALSE(training_copy->ALREADYRUNNINGINDIRECTORY(
            Value(false), Value(training_copy->ADDEXECPATH(Value(S::kFolder)))));
        const auto started = std::chrono::steady_clock::now();
        status = x11kit::run_child("MailAndPrintRoadOnXServer.*", x.display(), kChildFlag, 240);
        training_copy = nullptr;
        os::set_drive('C', live_c ? live_c->root : std::string(), live_c ? live_c->type : os::DriveType::Fixed);
        os::set_runtime_dir(live_runtime);
        std::printf("[ road     ] %dx%d: %.1f s on the X server\n", w, h,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        ::unsetenv(kRootEnv);
        ::unsetenv(kSizeEnv);
        if (had_runtime) ::setenv("XDG_RUNTIME_DIR", kept_runtime.c_str(), 1);
        else ::unsetenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(status, 0) << "the road did not end well (its pictures are in " << here << ")";
        if (status != 0 && status != 1) continue;
        // What reached the disk, read by readers we did not write: the
        // company's mail queue (the month sent, its try that did not go
        // replaced, its retry sent), the program folder's queue of the list
        // mailed from the company list, the empty month's archive on the
        // floppy whole.
        const std::string queued = std::string(kMailTo) + "|C:\\VRQDATA\\" + kArchive + "|";
        EXPECT_EQ(vrqtest::dbfread(root.file("home/drives/c/KN/SAMPLE/MRWLMAIL.DBF"), "RECEIVER,ATTACH,SENT,CANCEL"),
                  (std::vector<std::string>{queued + "True|None", queued + "False|True", queued + "True|None",
                                            queued + "False|True", queued + "True|None"}));
        // The list: its try to the stopped server replaced by the retry,
        // then the list mailed after its print.
        const std::vector<std::string> listed =
            vrqtest::dbfread(root.file("home/drives/c/KN/MRWLMAIL.DBF"), "RECEIVER,ATTACH,SENT,CANCEL");
        ASSERT_EQ(listed.size(), 3u);
        const char* const flags[] = {".PRN|False|True", ".PRN|True|None", ".PRN|True|None"};
        for (size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ(listed[i].rfind(std::string(kMailTo) + "|C:\\KN\\", 0), 0u) << listed[i];
            EXPECT_EQ(listed[i].substr(listed[i].size() - std::strlen(flags[i])), flags[i]) << listed[i];
        }
        const std::string floppy = root.file(std::string("home/drives/a/") + kEmptyArchive);
        const std::string tested = vrqtest::run("unzip -t '" + floppy + "' 2>&1", &status);
        EXPECT_EQ(status, 0) << tested;
        EXPECT_EQ(vrqtest::run("unzip -Z1 '" + floppy + "' 2>&1"), "S0A12024.Dbf\nP0A12024.Dbf\nC0A12024.Dbf\n");
        EXPECT_FALSE(std::filesystem::exists(root.file("home/drives/c/VRQDATA/") + kEmptyArchive))
            << "the empty month answered No by mail left its archive";
    }
}

// Runs in the process the test above starts, on its X server.
TEST(MailAndPrintRoadOnXServer, Driven) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs on the X server the test above starts";
    const std::string root = std::getenv(kRootEnv);
    const auto [width, height] = screenkit::child_screen(kSizeEnv);
    const std::string home = std::filesystem::current_path().string();
    rt::register_library();
    app::register_start();
    gui::Model::reset(qtgui::make_qt_backend());
    {
        ui::WindowBoxes boxes;
        ::setenv("VRQ_HOME", (root + "/home").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root + "/xdg").c_str(), 1);
        os::set_drive('C', root + "/home/drives/c");
        os::set_drive('A', root + "/home/drives/a");
        os::set_windows_dir(root + "/windows");
        os::set_config_dir(root + "/xdg/vrq");
        ASSERT_TRUE(os::change_dir(root + "/home/drives/c/KN").ok());
        nettest::Certificate::trust();
        Servers servers;
        servers.start();
        std::atomic<bool> ended{false};
        std::string stopped;
        std::thread road([&] {
            xdriver::Driver d;
            Clerk clerk(d, home, width);
            try {
                walk(clerk, root, servers);
                for (int waited = 0; !ended && waited < 10000; waited += 50)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (!ended) clerk.stop("the program did not end after Exit");
            } catch (const std::exception& e) {
                stopped = e.what();
            }
            if (!stopped.empty()) {
                ADD_FAILURE() << stopped;
                std::fflush(stdout);
                std::_Exit(kStopped);
            }
        });
        app::run_program();
        ended = true;
        road.join();
        (void)os::change_dir(home);
        for (Value* g :
             {&GOMAINWINDOW, &GOGLOBALTABLE, &GOCURCOMPANY, &GOKNCONST, &GOQXCONST, &GOGLOBALCONST, &GOSYSCONST})
            *g = Value();
    }
    gui::Model::reset(gui::make_headless_backend());
    (void)height;
}

}  // namespace mailprint_road
