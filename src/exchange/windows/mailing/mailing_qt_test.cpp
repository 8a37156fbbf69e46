// The address book's windows on the Qt backend at 1024 x 768 and at 1280 x
// 1024: the category, station, address-book and field-definition lists with
// their forms and the view dialog drawn whole (every text in its room, no
// control over another, the window on the screen), a category typed in
// small letters saved in capitals from the form's own OK; the letter
// types' list and forms, the letter editor with its Cut/Copy/Paste menu,
// the letters' list, heading form and parameter page, and the import
// windows of the address book.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "exchange/mailing/letters/types.h"
#include "exchange/windows/mailing/addressbook.h"
#include "exchange/windows/mailing/fielddefs.h"
#include "exchange/windows/mailing/labelswin.h"
#include "exchange/windows/mailing/letters.h"
#include "exchange/windows/mailing/lettext.h"
#include "exchange/windows/mailing/masters.h"
#include "exchange/windows/mailing/otherimport.h"
#include "exchange/windows/mailing/ownimport.h"
#include "platform/gui/control.h"
#include "platform/gui/edit.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "ui/window/table.h"

namespace mailing_masters_qt_test {

using rt::Value;

// Each drawing test skips itself unless this variable is set; the two-size runs below are given
// its name so that they can start the tests for one screen.
const char* const kScreenEnv = "VRQ_MAILINGMASTERS_SCREEN";
// Typed key by key, as a clerk types it (small letters).
void type_text(const std::string& text) {
    // A letter is sent with the key code of its capital but with the text as typed: 'c' goes out
    // as key 'C' with text "c". Characters other than letters and digits, such as a space, carry
    // key 0 and only their text. The cast to unsigned char is needed because toupper is undefined
    // for negative values.
    for (char c : text) {
        const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        qtgui::key((up >= 'A' && up <= 'Z') || (c >= '0' && c <= '9') ? up : 0, std::string(1, c));
    }
}

using namespace qtcompany;

// The last argument must match the suite and test name of the TEST below, since it is a string
// that the compiler can't check against it.
VRQ_AT_TWO_SCREEN_SIZES(MailingMastersOnQt, kScreenEnv, "MailingMastersOnQt.ListsAndFormsDrawnWhole")

TEST(MailingMastersOnQt, ListsAndFormsDrawnWhole) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    {
        // DOCTORS under DR is stored first so that the category typed later, CH, has to sort ahead
        // of it. The tables are closed before a window opens them.
        auto p = table("PROF"_sym);
        row(*p, {{"PFCD", Value("DR")}, {"PFNAME", Value("DOCTORS")}});
        p->CLOSE();
        auto s = table("PLACE"_sym);
        row(*s, {{"PLNAME", Value("NAVI MUMBAI")}, {"PLSTDCD", Value("022")}});
        s->CLOSE();
    }
    {
        auto n = table("NAME"_sym);
        row(*n, {{"CSCD", Value("MS")},
                 {"CSNAME", Value("MEHTA MEDICAL STORES")},
                 {"CSPLNAME", Value("PUNE")},
                 {"CSPIN", Value("411001")},
                 {"CSPHONE1", Value("020-25671234")},
                 {"CSEMAIL", Value("mehta@example.in")}});
        n->CLOSE();
    }
    // The four lists go through the same steps: draw the list, add a record, draw its form, then
    // leave both. SCOPED_TRACE puts the class name into a failure's message.
    for (const char* cls : {"PROFBROWSER", "PLACEBROWSER", "MAILINGLISTBROWSER", "NAMEEXTBROWSER"}) {
        SCOPED_TRACE(cls);
        auto list = rt::ref_cast<ui::TBTABLE>(rt::create(rt::Symbol(cls), {Value(company.shell)}));
        ASSERT_TRUE(list);
        rt::send(*list, "SHOW"_sym);
        pump();
        const qtgui::DrawnWindow l = qtgui::drawn_window(*list);
        screenkit::expect_drawn_whole(l);
        const std::string c = cls;
        const std::map<std::string, std::string> titles{{"PROFBROWSER", "Category List"},
                                                        {"PLACEBROWSER", "Station List"},
                                                        {"MAILINGLISTBROWSER", "Mailing List"},
                                                        {"NAMEEXTBROWSER", "Extra Fields List"}};
        // at() throws for a class without an entry, so a list added to the loop needs its title
        // here too.
        EXPECT_EQ(l.title, titles.at(c));

        // TBADD opens the entry form and leaves it in the list's TBWINDOW, where the next lines
        // find it.
        list->TBADD({});
        pump();
        auto* form = ui::as<ui::TBFORM>(list->TBWINDOW);
        ASSERT_NE(form, nullptr);
        const qtgui::DrawnWindow f = qtgui::drawn_window(*form);
        screenkit::expect_drawn_whole(f);
        if (std::string(cls) == "PROFBROWSER") {
            EXPECT_EQ(f.title, "Category Master Data Entry");
            // The control is looked up by its member symbol and must be a gui::Element, as the
            // cast's result is dereferenced at once.
            auto edit = [&](const char* m) -> gui::Element& {
                return *dynamic_cast<gui::Element*>(ui::control(*form, rt::Symbol(m)).object_value());
            };
            // The click puts the focus in the name; the Tab after it leads to the code, so "ch" is
            // typed there. The second Tab leaves the code field before OK is sent, so the last
            // entry is finished like the first.
            qtgui::click(edit("ODCMPFNAME"));
            pump();
            type_text("chemists");
            pump();
            qtgui::key(gui::VK_TAB);
            pump();
            type_text("ch");
            pump();
            qtgui::key(gui::VK_TAB);
            pump();
            rt::send(*form, "TBOK"_sym);
            pump();
            // The text after << is evaluated only when the check fails, so front() is never called
            // on an empty list of boxes.
            EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
            auto p = table("PROF"_sym);
            std::string saved;
            // The walk follows the table's current order and joins each record as code=name. The
            // code keeps its padding to 5 characters while the name is trimmed, hence "CH
            // =CHEMISTS;".
            for (p->go_top(); !p->eof(); p->skip(1))
                saved += rt::string_or_empty(p->get("PFCD"_sym)) + "=" +
                         rt::alltrim(rt::string_or_empty(p->get("PFNAME"_sym))) + ";";
            EXPECT_EQ(saved, "CH   =CHEMISTS;DR   =DOCTORS;") << "in code order";
            p->CLOSE();
        } else if (std::string(cls) == "NAMEEXTBROWSER") {
            EXPECT_EQ(f.title, "Extra Fields Information");
        } else if (std::string(cls) == "PLACEBROWSER") {
            EXPECT_EQ(f.title, "Station Master Information");
        } else {
            EXPECT_EQ(f.title, "Mailing List Data Entry");
            // The entry form is left first, so the view dialog opens over the list alone.
            form->TBCANCEL({});
            pump();
            auto view = rt::ref_cast<gui::WINDOW>(rt::create("VIEWINFORMATIONWINDOW"_sym, {Value(list)}));
            ASSERT_TRUE(view);
            // SHOW holds the test until the dialog ends, so the drawing check is scheduled before
            // it. The callback must send ENDDIALOG, or SHOW would not return.
            qtgui::after(50, [&] {
                const qtgui::DrawnWindow v = qtgui::drawn_window(*view);
                screenkit::expect_drawn_whole(v);
                EXPECT_EQ(v.title, "Mailing List Complete Information");
                rt::send(*view, "ENDDIALOG"_sym);
            });
            // The dialog reads its record through the list's own server, so it shows the party the
            // list stands on.
            rt::send(*view, "SHOW"_sym, {Value(), list->server()});
        }
        form->TBCANCEL({});
        list->TBEXIT({});
        pump();
    }
}

// The same pairing as above: the string names the test that follows.
VRQ_AT_TWO_SCREEN_SIZES(MailingLabelsWindowOnQt, kScreenEnv, "MailingLabelsWindowOnQt.DrawnWholeInBothModes")

TEST(MailingLabelsWindowOnQt, DrawnWholeInBothModes) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    {
        auto p = table("PROF"_sym);
        row(*p, {{"PFCD", Value("DR")}, {"PFNAME", Value("DOCTORS")}});
        p->CLOSE();
        table("PLACE"_sym)->CLOSE();
        auto n = table("NAME"_sym);
        // Thirty parties of one category, coded A0001 to A0030: padl fills the number with zeros
        // to 4 digits.
        for (int i = 1; i <= 30; ++i)
            row(*n, {{"CSCD", Value("A" + rt::padl(std::to_string(i), 4, '0'))},
                     {"CSPFCD", Value("DR")},
                     {"CSNAME", Value("PARTY NUMBER " + std::to_string(i))},
                     {"CSPLNAME", Value("PUNE")},
                     {"CSPIN", Value("411001")}});
        n->CLOSE();
    }
    auto w = rt::ref_cast<MAILINGLABELSWINDOW>(rt::create("MAILINGLABELSWINDOW"_sym, {Value(company.shell)}));
    ASSERT_TRUE(w);
    // This SHOW returns with the window open, so the checks can follow it directly and need no
    // scheduled callback.
    rt::send(*w, "SHOW"_sym);
    pump();
    screenkit::expect_drawn_whole(qtgui::drawn_window(*w));
    EXPECT_EQ(qtgui::drawn_window(*w).title, "Mailing List - Labels");
    // The second mode lists the parties. AARRAY must then hold one entry for each of the 30
    // stored, and the window is measured again because its contents have changed.
    rt::send(*w, "SHOWDETAIL"_sym);
    pump();
    EXPECT_EQ(w->AARRAY.size(), 30u);
    screenkit::expect_drawn_whole(qtgui::drawn_window(*w));
    rt::send(*w, "PBEXIT"_sym);
    pump();
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

VRQ_AT_TWO_SCREEN_SIZES(LetterFormatOnQt, kScreenEnv, "LetterFormatOnQt.TheEditorIsDrawnWholeAndSaves")

TEST(LetterFormatOnQt, TheEditorIsDrawnWholeAndSaves) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    {
        // No heading is stored for ABC: the editor gets the code and the client's-name flag as
        // arguments of SHOW.
        table("LETHDR"_sym)->CLOSE();
        auto d = table("LETDTL"_sym);
        row(*d, {{"LDLHCODE", Value("ABC")},
                 {"LDFIELD", Value("F01")},
                 {"LDPROMPT", Value("Product")},
                 {"LDTYPE", Value("C")},
                 {"LDWIDTH", Value(12)}});
        d->CLOSE();
    }
    auto w = rt::ref_cast<LETTEXTWINDOW>(rt::create("LETTEXTWINDOW"_sym, {Value(company.shell)}));
    ASSERT_TRUE(w);
    // Declared outside the callback because the captions are compared after SHOW has returned.
    std::vector<std::string> shown;
    // Everything between the opening and the Save runs in this callback, while SHOW below is still
    // waiting.
    qtgui::after(50, [&] {
        const qtgui::DrawnWindow v = qtgui::drawn_window(*w);
        screenkit::expect_drawn_whole(v);
        EXPECT_EQ(v.title, "Letter Format");
        rt::send(*w, "PBPARAMETER"_sym);
        // The text area's own menu, through the desktop's clipboard.
        auto& area = *dynamic_cast<gui::EDIT*>(ui::control(*w, "ODCMTEXTAREA"_sym).object_value());
        area.set_text_value("Dear Sir,\r\n");
        auto menu = [&](const char* item) {
            // The menu waits for a choice once it is open, so the pick is scheduled before the
            // right click. The item is captured by value because it is a parameter of the outer
            // lambda, while shown lives until the test ends.
            qtgui::after(50, [&, item] {
                shown = qtgui::popup_items();
                qtgui::choose_popup_item(item);
            });
            qtgui::right_click(area);
            pump();
        };
        // Cutting the 5 characters "Dear " leaves "Sir,\r\n", which is 6 characters as the line
        // end counts as two. Position 6 is therefore the start of the second line, where Paste
        // puts "Dear ".
        area.set_selection(0, 5);
        menu("Cut");
        area.set_selection(6, 6);
        menu("Paste");
        // Save closes the editor as well, which lets SHOW return TRUE. Without it the test would
        // hang in SHOW.
        rt::send(*w, "PBSAVE"_sym);
    });
    EXPECT_TRUE(rt::is_true(rt::send(*w, "SHOW"_sym, {Value(), Value(true), Value(false), Value("ABC")})));
    EXPECT_TRUE(std::filesystem::exists(company.folder.file("ABC.TXT")));
    EXPECT_TRUE(std::filesystem::exists(company.folder.file("ABC.DBT")));
    EXPECT_EQ(shown, (std::vector<std::string>{"Cut", "Copy", "Paste"}));
    // Binary mode keeps the \r\n pair, so the comparison sees the line end exactly as it was
    // saved.
    std::ifstream in(company.folder.file("ABC.TXT"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Sir,\r\nDear ");
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

VRQ_AT_TWO_SCREEN_SIZES(LetterMasterOnQt, kScreenEnv, "LetterMasterOnQt.ListFormAndParameterFormDrawnWhole")

TEST(LetterMasterOnQt, ListFormAndParameterFormDrawnWhole) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    {
        // One heading and one parameter with the same code, ABC, so the form has a detail record
        // to show.
        auto h = table("LETHDR"_sym);
        row(*h, {{"LHCODE", Value("ABC")}, {"LHNAME", Value("Price notice")}, {"LHCLDTL", Value(true)}});
        h->CLOSE();
        auto d = table("LETDTL"_sym);
        row(*d, {{"LDLHCODE", Value("ABC")},
                 {"LDFIELD", Value("F01")},
                 {"LDPROMPT", Value("Product")},
                 {"LDTYPE", Value("C")},
                 {"LDWIDTH", Value(30)}});
        d->CLOSE();
    }
    auto list = rt::ref_cast<ui::TBTABLE>(rt::create("LETHDRBROWSER"_sym, {Value(company.shell)}));
    ASSERT_TRUE(list);
    rt::send(*list, "SHOW"_sym);
    pump();
    const qtgui::DrawnWindow l = qtgui::drawn_window(*list);
    screenkit::expect_drawn_whole(l);
    EXPECT_EQ(l.title, "Letter Master");
    // Modify works on the list's current record, here the only heading stored.
    list->TBMODIFY({});
    pump();
    auto* form = ui::as<ui::TBFORM>(list->TBWINDOW);
    ASSERT_NE(form, nullptr);
    const qtgui::DrawnWindow f = qtgui::drawn_window(*form);
    screenkit::expect_drawn_whole(f);
    // The list and its form carry the same title, so the class check on TBWINDOW is what tells
    // them apart.
    EXPECT_EQ(f.title, "Letter Master");
    // On the form, TBADD opens the parameter's own form, which is found in TBDETAILWINDOW and not
    // in TBWINDOW.
    form->TBADD({});
    pump();
    auto* detail = ui::as<ui::TBFORM>(form->TBDETAILWINDOW);
    ASSERT_NE(detail, nullptr);
    const qtgui::DrawnWindow d = qtgui::drawn_window(*detail);
    screenkit::expect_drawn_whole(d);
    EXPECT_EQ(d.title, "Letter Detail Information");
    // The windows are left from the innermost outwards: detail form, entry form, list.
    detail->TBCANCEL({});
    form->TBCANCEL({});
    list->TBEXIT({});
    pump();
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

VRQ_AT_TWO_SCREEN_SIZES(LetterEntryOnQt, kScreenEnv, "LetterEntryOnQt.ListFormAndParameterPageDrawnWhole")

TEST(LetterEntryOnQt, ListFormAndParameterPageDrawnWhole) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    {
        // These tables are opened and closed without a record; only the party, the heading and the
        // parameters matter to this test.
        for (const char* t : {"LETMAST", "PROF", "PLACE"}) table(rt::Symbol(t))->CLOSE();
        auto b = table("NAME"_sym);
        row(*b, {{"CSCD", Value("P0001")}, {"CSNAME", Value("Mehta Medical Stores")}});
        b->CLOSE();
        auto h = table("LETHDR"_sym);
        row(*h, {{"LHCODE", Value("ABC")}, {"LHNAME", Value("Price notice")}, {"LHCLDTL", Value(true)}});
        h->CLOSE();
        auto d = table("LETDTL"_sym);
        // Each entry is field, prompt, type and width. The three types differ so that the
        // parameter page is drawn with more than one kind of entry. The widths are text because
        // the array holds strings, and atoi turns them into numbers below.
        const char* kinds[][4] = {
            {"F01", "Effective from", "D", "8"}, {"F02", "Revised", "L", "1"}, {"F03", "Note", "C", "60"}};
        for (const auto& k : kinds)
            row(*d, {{"LDLHCODE", Value("ABC")},
                     {"LDFIELD", Value(k[0])},
                     {"LDPROMPT", Value(k[1])},
                     {"LDTYPE", Value(k[2])},
                     {"LDWIDTH", Value(std::atoi(k[3]))}});
        d->CLOSE();
        // An empty answer means success; any other text is the error and stops the test here. The
        // call comes after the parameters of ABC are stored and LETDTL is closed.
        ASSERT_EQ(mailing::letters::build_data_table("ABC"), "");
    }
    auto list = rt::ref_cast<LETMASTBROWSER>(rt::create("LETMASTBROWSER"_sym, {Value(company.shell)}));
    ASSERT_TRUE(list);
    rt::send(*list, "SHOW"_sym);
    pump();
    const qtgui::DrawnWindow l = qtgui::drawn_window(*list);
    screenkit::expect_drawn_whole(l);
    EXPECT_EQ(l.title, "Letter Entry");
    list->TBADD({});
    pump();
    auto* form = ui::as<LETMASTWINDOW>(list->TBWINDOW);
    // If no form opened, the first message box shown usually says why, so its text is added to the
    // failure.
    ASSERT_NE(form, nullptr) << (company.quiet.boxes.empty() ? std::string() : company.quiet.boxes.front());
    const qtgui::DrawnWindow f = qtgui::drawn_window(*form);
    screenkit::expect_drawn_whole(f);
    EXPECT_EQ(f.title, "Letter Entry");
    // Both codes are assigned with trailing spaces, to 6 and 8 characters, and must be set before
    // GETLETDATA asks for the letter's parameters.
    rt::assign(ui::control(*form, "ODCMLMCLCODE"_sym), "VALUE"_sym, Value("P0001 "));
    rt::assign(ui::control(*form, "ODCMLMLHCODE"_sym), "VALUE"_sym, Value("ABC     "));
    // Shows that the callback got as far as finding the window. A failed ASSERT inside the lambda
    // leaves only the lambda, not the test.
    bool seen = false;
    qtgui::after(50, [&] {
        // GETLETDATA creates the parameter page itself and gives the test no reference to it, so
        // the open window is looked up by class.
        gui::WINDOW* w = screenkit::window_of_class("LETTYPEWINDOW"_sym);
        ASSERT_NE(w, nullptr);
        seen = true;
        pump();
        const qtgui::DrawnWindow p = qtgui::drawn_window(*w);
        screenkit::expect_drawn_whole(p);
        EXPECT_EQ(p.title, "Parameters");
        rt::send(Value(w), "PUSHEXITBUTTON"_sym);
    });
    // The page was left by its exit button, so the answer must be FALSE.
    EXPECT_FALSE(rt::is_true(form->GETLETDATA({})));
    EXPECT_TRUE(seen);
    form->TBCANCEL({});
    list->TBEXIT({});
    pump();
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

VRQ_AT_TWO_SCREEN_SIZES(AddressBookImportsOnQt, kScreenEnv, "AddressBookImportsOnQt.ParameterWindowsDrawnWhole")

TEST(AddressBookImportsOnQt, ParameterWindowsDrawnWhole) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    // The imports start from an empty address book, since only their parameter windows are drawn
    // and no import is run.
    for (const char* t : {"PROF", "PLACE", "NAME"}) table(rt::Symbol(t))->CLOSE();
    const std::pair<const char*, const char*> windows[] = {{"IMPORTDATAAC", "Import Data"},
                                                           {"IMPORTDATACUST", "Import Data"},
                                                           {"IMPORTDATADT", "Import Data"},
                                                           {"PAIMPORTDATA", "Import Data"}};
    for (const auto& [cls, title] : windows) {
        SCOPED_TRACE(cls);
        Value import(rt::create(rt::Symbol(cls)));
        ASSERT_TRUE(import.is_object());
        bool seen = false;
        // Scheduled before SHOW, which waits in its parameter window. The pump inside the callback
        // lets that window finish drawing before it is measured.
        qtgui::after(0, [&] {
            gui::WINDOW* w = screenkit::window_of_class("PARAMETERWINDOW"_sym);
            ASSERT_NE(w, nullptr);
            seen = true;
            pump();
            const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
            screenkit::expect_drawn_whole(d);
            EXPECT_EQ(d.title, title);
            // Leaving by the exit button ends the parameter window, so SHOW returns and the loop
            // can go on to the next class.
            rt::send(Value(w), "PUSHEXITBUTTON"_sym);
        });
        // This class takes a second argument, an array of pairs such as {"Customer", "CUSTOMER"};
        // the other three are given the parent window alone.
        if (std::string(cls) == "PAIMPORTDATA")
            rt::send(import, "SHOW"_sym,
                     {Value(company.shell), Value(rt::Array{Value(rt::Array{Value("Customer"), Value("CUSTOMER")}),
                                                            Value(rt::Array{Value("Accounts"), Value("Account")})})});
        else
            rt::send(import, "SHOW"_sym, {Value(company.shell)});
        // Without this check a SHOW that returned before opening its parameter window would pass,
        // as none of the checks in the callback would have run.
        EXPECT_TRUE(seen);
    }
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

}  // namespace mailing_masters_qt_test
