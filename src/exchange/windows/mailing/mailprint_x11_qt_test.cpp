// The address book's labels and list prints on a real X server, driven as a
// clerk drives them: the test starts Xvfb at 1024 x 768 and at 1280 x 1024
// and runs the windows in a process of its own on each, over an address book
// of two categories. The labels' window is opened from the labels' query
// window on the party selected there, the list's from the address book's
// list (a category and then one party of it picked in the program's
// selection windows); each is drawn whole, tabbed through and run to a file
// whose text is checked.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/context.h"
#include "exchange/windows/mailing/labelsprint.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "ui/qtcompany_testkit.h"
#include "ui/reportwindow_x11_testkit.h"
#include "ui/windecl.h"

namespace mailprint_x11 {

using rt::Value;
using namespace qtcompany;
using namespace reportroad;

const char* const kChildFlag = "VRQ_X11_MAILPRINT_CHILD";
const char* const kSizeEnv = "VRQ_X11_MAILPRINT_SIZE";

// The labels' query window: every party shown, the one that begins with
// `party` clicked and selected, then its Print.
void labels_of(xdriver::Driver& d, const std::string& party) {
    gui::WINDOW* query = nullptr;
    d.run_on_gui([&query] {
        rt::Ref<rt::Object> w = rt::create("MAILINGLABELSWINDOW"_sym, {GOMAINWINDOW});
        rt::send(*w, "SHOW"_sym);
        query = dynamic_cast<gui::WINDOW*>(w.get());
        open_lists.push_back(w);
    });
    ASSERT_NE(query, nullptr);
    auto control = [query](const char* member) {
        return [query, member]() -> gui::Element* {
            const Value c = ui::control(*query, rt::Symbol(member));
            return c.is_object() ? dynamic_cast<gui::Element*>(c.object_value()) : nullptr;
        };
    };
    d.click(control("OCCSHOWDETAIL"), "Show Detail");
    // The party's row, clicked where it shows.
    d.click_in(
        [query, party] {
            const Value g = ui::control(*query, "ODCQUERYDETAILBROWSER"_sym);
            auto* e = g.is_object() ? dynamic_cast<gui::Element*>(g.object_value()) : nullptr;
            if (!e) return gui::Rect{};
            const auto rows = qtgui::grid_texts(*e);
            for (size_t i = 0; i < rows.size(); ++i)
                for (size_t k = 0; k < rows[i].size(); ++k)
                    if (rt::alltrim(rows[i][k]).rfind(party, 0) == 0)
                        return qtgui::grid_cell_rect(*e, static_cast<int>(i), static_cast<int>(k));
            return gui::Rect{};
        },
        "the party " + party + " in the query's rows");
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    d.click(control("OCCPBSELECT"), "Select");
    d.wait("the party " + party + " ticked", [query, party] {
        const Value g = ui::control(*query, "ODCQUERYDETAILBROWSER"_sym);
        auto* e = g.is_object() ? dynamic_cast<gui::Element*>(g.object_value()) : nullptr;
        if (!e) return false;
        for (const auto& cells : qtgui::grid_texts(*e))
            if (cells.size() > 2 && rt::alltrim(cells[2]).rfind(party, 0) == 0) return rt::alltrim(cells[0]) == "[X]";
        return false;
    });
    d.click(control("OCCPBPRINT"), "Print");
}

std::vector<Case> cases() {
    return {{.name = "labels",
             .cls = "CSQRYPRINT"_sym,
             .title = "Mailing List : Labels",
             .open_by = [](xdriver::Driver& d) { labels_of(d, "GANESH MEDICALS"); },
             .rows = {"LLABEL", "LMAILLIST", "NOOFLBLS", "LABTYPE", "LMARGIN", "PRINTBKPOST", "VERTSPACE", "ZZONFILE",
                      "PUSHREPOKBUTTON"},
             // Two labels of the one party selected.
             .steps = {type("NOOFLBLS", "2", "")},
             .file = "LABELS.TXT",
             .printed = {"GANESH MEDICALS", "NASIK"},
             .not_printed = {"DR RK MEHTA", "SHREE MEDICOS"},
             .check =
                 [](const std::string& text) {
                     size_t n = 0;
                     for (size_t at = text.find("GANESH MEDICALS"); at != std::string::npos;
                          at = text.find("GANESH MEDICALS", at + 1))
                         ++n;
                     EXPECT_EQ(n, 2u) << text;
                 },
             .stays = true},
            {.name = "maillist",
             .cls = "CSPRINT"_sym,
             .title = "Mailing List Print",
             // The address book's list and its Print.
             .list = [](gui::SHELLWINDOW& main) { return rt::create("MAILINGLISTBROWSER"_sym, {Value(&main)}); },
             .rows = {"PBCATEGORYLIST", "PBCSLIST", "ZZONFILE", "PUSHREPOKBUTTON"},
             // The chemists, and of them one shop.
             .steps = {pick("PBCATEGORYLIST", "CHEMISTS"), pick("PBCSLIST", "GANESH MEDICALS")},
             .file = "MAILLIST.TXT",
             .printed = {"Mailing List", "GANESH MEDICALS", "CHEMISTS", "NASIK - 422001"},
             .not_printed = {"DR RK MEHTA", "SHREE MEDICOS"},
             .stays = true}};
}

void fill_address_book() {
    auto c = table("PROF"_sym);
    row(*c, {{"PFCD", Value("DR")}, {"PFNAME", Value("DOCTORS")}});
    row(*c, {{"PFCD", Value("CH")}, {"PFNAME", Value("CHEMISTS")}});
    c->CLOSE();
    auto b = table("NAME"_sym);
    struct P {
        const char *code, *category, *name, *address, *place, *pin;
    } parties[] = {{"A0001", "DR", "DR RK MEHTA", "12 MG ROAD", "PUNE", "411001"},
                   {"A0002", "CH", "GANESH MEDICALS", "SHOP 4, STATION ROAD", "NASIK", "422001"},
                   {"A0003", "CH", "SHREE MEDICOS", "2 CAMP", "SATARA", "415001"}};
    for (const P& p : parties)
        row(*b, {{"CSCD", Value(p.code)},
                 {"CSPFCD", Value(p.category)},
                 {"CSNAME", Value(p.name)},
                 {"CSADDR1", Value(p.address)},
                 {"CSPLNAME", Value(p.place)},
                 {"CSPIN", Value(p.pin)}});
    b->CLOSE();
}

TEST(MailingListPrintOnX, AtTwoScreenSizes) {
    if (std::getenv(kChildFlag)) GTEST_SKIP() << "the window's own process";
    reportroad::run_on_x_at_screen_sizes("MailingListPrintOnXServer.*", kChildFlag, kSizeEnv, 120);
}

// Runs in the process the test above starts, on its X server.
TEST(MailingListPrintOnXServer, Driven) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs on the X server the test above starts";
    const auto [width, height] = screenkit::child_screen(kSizeEnv);
    Company company;
    ASSERT_EQ(company.screen, (gui::Size{width, height}));
    company.set("CURRENTDATE"_sym, day(2024, 4, 30));
    company.set("PRINTMODE"_sym, Value("D"));
    company.set("PGMARGIN"_sym, Value(2));
    company.set("DIRECTADDMODE"_sym, Value(false));
    DrivenUi driven;
    util::UiScope on_screen(driven);
    fill_address_book();
    const std::string shots = std::filesystem::current_path().string();
    const std::vector<Case> all = cases();
    const std::string stopped = xdriver::drive(
        [&](xdriver::Driver& d) {
            for (const Case& c : all) walk(d, c, company.folder.str(), shots, width, driven);
        },
        shots + "/reportwindow-" + std::to_string(width) + "-failed.png");
    EXPECT_EQ(stopped, "");
}

}  // namespace mailprint_x11
