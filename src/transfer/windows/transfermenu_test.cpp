/*
 * Checks the first-level and second-level transfer menus and what their commands do to the
 * program's state. Two tests create menu objects directly and compare them as text; the others
 * install a menu on the main window, queue an answer for the stockist prompt and then choose a
 * command. Answers are queued before the command, because the prompt is answered while the command
 * is still running. The sale flag, the purchase flag and the stockist code live in the transfer
 * namespace and not in a menu, so they outlast a change of menu, and several cases preset them to
 * make a change visible.
 */
#include "transfer/windows/transfermenu.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gui/menu.h"
#include "platform/runtime/convert.h"
#include "transfer/testkit.h"

namespace {

using namespace transfertest;

class TransferMenus : public TransferFixture {
protected:
    // Gives the menu the main window carries now, or null when there is none or it is not a
    // gui::MENU. A command may replace the menu, so the tests call this again after each command
    // and do not hold on to the pointer.
    gui::MENU* menu() {
        Value m = main->menu();
        return m.is_object() ? dynamic_cast<gui::MENU*>(m.object_value()) : nullptr;
    }
    // Creates the menu class by name with the main window as its argument and assigns it to the
    // window's MENU. Cases reinstall their first-level menu because a successful VRQ command
    // leaves a second menu in its place, where the next first-level item could not be found.
    void install(const char* cls) {
        rt::assign(Value(main), "MENU"_sym, Value(rt::create(rt::Symbol(cls), {Value(main)})));
    }

    // "Popup: item, item | Popup: ..." with separators as "-".
    static std::string outline(const gui::MENU& m) {
        std::string out;
        for (const gui::MenuItem& p : m.items()) {
            // The bar goes in front of a popup only when something is already written, but a comma
            // follows every item, the last one too. A popup "Ex&it" with two items gives "Ex&it:
            // &Yes=ENDWINDOW, &No=EXIT_NO,", which is why the expected texts end in a comma.
            out += (out.empty() ? "" : " | ") + p.caption + ":";
            for (const gui::MenuItem& it : p.items)
                out += " " + (it.separator ? std::string("-") : it.caption + "=" + it.name.name()) + ",";
        }
        return out;
    }
};

TEST_F(TransferMenus, FirstLevelMenusOfTheThreePackages) {
    // The expected texts hold popup order, item order, captions with their ampersands and the
    // symbol each item sends, so moving or renaming one item fails the comparison. Item ids and
    // status texts are not part of the outline.
    struct Case {
        const char* cls;
        const char* outline;
    } cases[] = {
        {"VRQEMPTYMENUSEP",
         "VRQ Data Transfer: Transfer &Sales Data=SETMENUFORSALESSEP, Transfer &Purchase Data=SETMENUFORPURCHASESEP, "
         "Transfer &MRP/PTR Data=SETMENUFORMRPPTRSEP, E&xit=DESTROY, | OBRIX Data Transfer: Export Data For "
         "OBRIX=OBRIXEXPORTSALESSEP, Export Data For OBRIX Rural=OBRIXEXPORTRURALSEP, Veiw Data For OBRIX "
         "Rural=VIEWOBRIXRURALFILESSEP, E&xit=DESTROY, | Hestrel Data Transfer: Transfer Data For "
         "Hestrel=SETMENUFORHESTRELSALE, E&xit=DESTROY,"},
        {"VRQEMPTYMENUBRASKSEP",
         "VRQ Data Transfer(Brask): Transfer &Sales Data=SETMENUFORSALESBRASKSEP, Transfer &MRP/PTR "
         "Data=SETMENUFORMRPPTRBRASKSEP, E&xit=DESTROY, | OBRIX Data Transfer(Brask): Export Data For "
         "OBRIX=OBRIXEXPORTSALESBRASKSEP, Export Data For OBRIX Rural=OBRIXEXPORTRURALBRASKSEP, Veiw Data For "
         "OBRIX=VIEWOBRIXRURALFILESSEP, E&xit=DESTROY,"},
        {"VRQRETAILMENU",
         "VRQ Data Transfer: Sales Data Transfer=SETMENUFORRETAIL, Purchase Data Transfer=SETMENUFORRETAILPURCHASE, "
         "MRP/PTR Data Transfer=SETMENUFORRETAILMRPPTR, E&xit=DESTROY, | OBRIX Data Transfer: OBRIX Data Transfer "
         "(Rural)=SETMENUFORRETAILOBRIXRURAL, OBRIX Data Transfer=SETMENUFORRETAILOBRIX, Veiw Data For "
         "OBRIX=VIEWOBRIXRURALFILESSEP, E&xit=DESTROY,"},
    };
    for (const Case& c : cases) {
        auto m = rt::ref_cast<gui::MENU>(rt::create(rt::Symbol(c.cls), {Value(main)}));
        ASSERT_TRUE(m) << c.cls;
        EXPECT_EQ(outline(*m), c.outline) << c.cls;
        // The first-level menus answer SYSTEMCONTROL and change nothing.
        rt::send(*m, "SYSTEMCONTROL"_sym);
        EXPECT_EQ(outline(*m), c.outline) << c.cls;
    }
}

TEST_F(TransferMenus, SecondMenusAndThePrincipalItem) {
    // The four second menus share these popups after their own first one. The text opens with the
    // bar so that it can be appended directly, and %SYS holds the place of the one popup whose
    // items depend on MULTIPCOMP.
    const std::string tail_described =
        " | &E-Mail: Send E-Mail=EMAILWIN, | S&ystem  : %SYS | &Window: &Cascade=WINDOWCASCADE, &Tile "
        "Horizontally=WINDOWTILEHORIZONTAL, Tile  &Vertically=WINDOWTILEVERTICAL, -, Close  &All=CLOSEALLWINDOW, | "
        "Ex&it: &Yes=ENDWINDOW, &No=EXIT_NO,";
    struct Case {
        const char* cls;
        const char* first;
        bool principal;  // the menu can carry "Change &Principal"
    } cases[] = {
        {"VRQSALEMAINMENUSEP",
         "&Sales: &Export Data To VRQ Files=VRQEXPORTSALESFILESSEP, -, &View Transaction File=VIEWSALESTRANSFILESEP, "
         "View &Product File=VIEWSALESPRODFILESEP, View &Customer File=VIEWSALESCUSTFILESEP, -, &Transfer Files To "
         "VRQ=TRANSFERSALESFILESSEP,",
         true},
        {"VRQPURCHASEMAINMENUSEP",
         "&Purchase: &Export Data To VRQ Files=VRQEXPORTPURCHFILESSEP, -, View Transaction "
         "file=VIEWPURCHTRANSFILESEP, View Master File=VIEWPURCHMASTERFILESEP, -, &Transfer Purchase Files To "
         "VRQ=TRANSFERPURCHFILESSEP,",
         true},
        {"VRQMRPPTRMAINMENUSEP",
         "MRP/PTR: Export MRP/PTR Data to VRQ Files=VRQEXPORTMRPPTRSEP, -, View MRP/PTR Data File=VIEWMRPPTRFILESEP, "
         "-, Transfer MRP/PTR Files To VRQ=TRANSFERMRPPTRFILESSEP,",
         true},
        {"VRQMRPPTRBRASKMAINMENUSEP",
         "MRP/PTR: Export MRP/PTR Data to VRQ Files Brask=VRQEXPORTMRPPTRBRASKSEP, -, View MRP/PTR Data "
         "File=VIEWMRPPTRBRASKFILESEP, -, Transfer MRP/PTR Files To VRQ=TRANSFERMRPPTRBRASKFILESSEP,",
         false},
    };
    // MULTIPCOMP has to be set before the menu is created, since the outline is read from the new
    // menu straight away. With four classes and two settings the loop builds eight menus.
    for (bool multi : {false, true}) {
        set_sys("MULTIPCOMP"_sym, Value(multi));
        for (const Case& c : cases) {
            auto m = rt::ref_cast<gui::MENU>(rt::create(rt::Symbol(c.cls), {Value(main), Value("U")}));
            ASSERT_TRUE(m);
            // The principal item is expected only when both conditions hold.
            // VRQMRPPTRBRASKMAINMENUSEP therefore shows Change Company alone even with MULTIPCOMP
            // true, and the other three gain the item as the first of the System popup.
            std::string sys = multi && c.principal ? "Change &Principal=PCOMPANYBROWSER, &Change Company=CHANGECOMPANY,"
                                                   : "&Change Company=CHANGECOMPANY,";
            std::string tail = tail_described;
            tail.replace(tail.find("%SYS"), 4, sys);
            EXPECT_EQ(outline(*m), c.first + tail) << c.cls << " multi " << multi;
            // The position is the same with and without the principal item, because that item is
            // added inside the System popup and the number of popups does not change.
            EXPECT_EQ(m->window_list_position(), 3) << c.cls;
            EXPECT_EQ(rt::is_true(m->ISVISIBLE({Value(transfer::kChangePrincipalId)})), multi && c.principal);
            // The window items carry their status texts only in the sales and purchase menus.
            const gui::MenuItem* cascade = m->item(31610);
            ASSERT_TRUE(cascade);
            // Decided from the class name: both MRP/PTR classes contain "MRPPTR" and expect an
            // empty description. The outline leaves descriptions out, so this is the check that
            // tells the two groups apart.
            bool described = std::string(c.cls).find("MRPPTR") == std::string::npos;
            EXPECT_EQ(cascade->description, described ? "Arranges Window in a Cascading Display" : "") << c.cls;
        }
    }
    // The package is kept by the installed menus that take one.
    auto sale = rt::create("VRQSALEMAINMENUSEP"_sym, {Value(main), Value("C")});
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(sale), "MPACKAGE"_sym)), "C");
}

TEST_F(TransferMenus, TransferCommandsTakeTheStockistCodeSetTheFlagsAndInstallTheSecondMenu) {
    struct Case {
        int item;  // by id: "MRP/PTR" holds the path separator
        bool sale, purchase;
        const char* menu;
        const char* package;
    } cases[] = {
        {31002, false, true, "VRQPURCHASEMAINMENUSEP", "U"},
        {31001, true, false, "VRQSALEMAINMENUSEP", "U"},
        {31003, false, false, "VRQMRPPTRMAINMENUSEP", "U"},
    };
    for (const Case& c : cases) {
        install("VRQEMPTYMENUSEP");
        answer_stockist("0123");
        frame().choose_menu(c.item);
        // Shows that the queued prompt was really used. Without it, a command that never asked for
        // the code would be noticed only through the later checks.
        EXPECT_TRUE(robot->all_expectations_met()) << c.item;
        ASSERT_TRUE(menu()) << c.item;
        EXPECT_EQ(menu()->class_name().name(), c.menu) << c.item;
        EXPECT_EQ(rt::string_or_empty(rt::access(main->menu(), "MPACKAGE"_sym)), c.package);
        EXPECT_EQ(transfer::sale_transfer(), c.sale) << c.item;
        EXPECT_EQ(transfer::purchase_transfer(), c.purchase) << c.item;
        // The code is stored at a fixed width of fifteen: "0123" is followed by eleven blanks, and
        // "77" further down by thirteen.
        EXPECT_EQ(transfer::stockist_code(), "0123           ");
    }
    // The second edition: the sales menu with package "C", the MRP/PTR menu of its own.
    install("VRQEMPTYMENUBRASKSEP");
    answer_stockist("77");
    frame().choose_menu("VRQ Data Transfer(Brask)/Transfer &Sales Data");
    EXPECT_EQ(menu()->class_name().name(), "VRQSALEMAINMENUSEP");
    EXPECT_EQ(rt::string_or_empty(rt::access(main->menu(), "MPACKAGE"_sym)), "C");
    EXPECT_EQ(transfer::stockist_code(), "77             ");
    // The sales command above has replaced the first-level menu, so it is installed again before
    // item 31032 can be chosen.
    install("VRQEMPTYMENUBRASKSEP");
    answer_stockist("77");
    frame().choose_menu(31032);
    EXPECT_EQ(menu()->class_name().name(), "VRQMRPPTRBRASKMAINMENUSEP");
    EXPECT_FALSE(transfer::sale_transfer());
    EXPECT_FALSE(transfer::purchase_transfer());
}

// An empty answer and one of blanks only both count as giving up. The purchase command is a
// telling choice: had it gone through, the flags would be false and true, the reverse of the
// starting state expected here, and the menu would be the purchase one.
TEST_F(TransferMenus, NoStockistCodeChangesNothing) {
    install("VRQEMPTYMENUSEP");
    transfer::set_stockist_code("0042");
    for (const char* answer : {"", "   "}) {
        answer_stockist(answer);
        frame().choose_menu("VRQ Data Transfer/Transfer &Purchase Data");
        EXPECT_TRUE(robot->all_expectations_met());
        EXPECT_EQ(menu()->class_name().name(), "VRQEMPTYMENUSEP");
        EXPECT_TRUE(transfer::sale_transfer());
        EXPECT_FALSE(transfer::purchase_transfer());
        EXPECT_EQ(transfer::stockist_code(), "0042           ");
    }
}

TEST_F(TransferMenus, StockistCodeIsKeptWholeUpToFifteenCharacters) {
    // Longer than eight, for the OBRIX files (which carry fifteen): neither
    // cut to eight nor to the four of the VRQ names.
    install("VRQEMPTYMENUSEP");
    // Twelve characters, so three blanks fill the code up to fifteen. An OBRIX command is used
    // because the VRQ commands refuse a code of more than four characters.
    answer_stockist("ABCDEFGHIJKL");
    frame().choose_menu("OBRIX Data Transfer/Export Data For OBRIX Rural");
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(transfer::stockist_code(), "ABCDEFGHIJKL   ");
}

// The VRQ transfers' files carry four characters of the code in their names
// and in STK_CODE: a code they cannot carry as typed is refused where it is
// typed, with the rule, and asked for again with the typed code offered;
// nothing changes until a code that serves is given.
TEST_F(TransferMenus, AStockistCodeTheVrqFilesCannotCarryIsAskedForAgain) {
    // Each code breaks one rule. "ABCDE" is too long; "A 12" has the permitted four characters but
    // a blank among them; "A\\1" is three characters in memory, the middle one a backslash; "9999"
    // fits in length and is refused for its value.
    const struct {
        const char* typed;
        const char* rule;
    } cases[] = {{"ABCDE", "has 5 characters. A VRQ stockist code has at most 4"},
                 {"A 12", "holds a blank"},
                 {"A\\1", "which a file name cannot hold"},
                 {"9999", "marks the closing row"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        install("VRQEMPTYMENUSEP");
        transfer::set_stockist_code("0042");
        transfer::set_transfer(false, true);
        // Boxes from the round before are dropped, so that the count of one below belongs to this
        // code: a single error for the refused entry and none for the accepted "A12".
        ui.shown.clear();
        std::string offered;
        answer_stockist(c.typed);
        // Answers the second prompt. The control is read before it is overwritten, since its first
        // content is the offer being tested, and it is trimmed so that padding does not matter in
        // the comparison.
        robot->on_modal(Match::cls("INPUTBOX"), [&offered](Dialog& d) {
            offered = rt::alltrim(d.text("CONTROL"));
            d.set("CONTROL", "A12");
            d.click("PBOK");
        });
        frame().choose_menu("VRQ Data Transfer/Transfer &Sales Data");
        EXPECT_TRUE(robot->all_expectations_met());
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].kind, "error");
        EXPECT_NE(ui.shown[0].text.find(c.rule), std::string::npos) << ui.shown[0].text;
        EXPECT_EQ(offered, c.typed);
        EXPECT_EQ(transfer::stockist_code(), "A12            ");
        EXPECT_EQ(menu()->class_name().name(), "VRQSALEMAINMENUSEP");
    }
    // Given up at the second prompt: nothing changed.
    install("VRQEMPTYMENUSEP");
    transfer::set_stockist_code("0042");
    transfer::set_transfer(false, true);
    answer_stockist("ABCDE");
    answer_stockist("");
    frame().choose_menu("VRQ Data Transfer/Transfer &Sales Data");
    EXPECT_EQ(transfer::stockist_code(), "0042           ");
    EXPECT_TRUE(transfer::purchase_transfer());
    EXPECT_EQ(menu()->class_name().name(), "VRQEMPTYMENUSEP");
}

TEST_F(TransferMenus, RetailCommandsSetTheFlagsAndKeepTheMenu) {
    struct Case {
        int item;
        bool sale, purchase;
    } cases[] = {
        {31052, false, true}, {31051, true, false}, {31053, false, false}, {31061, true, false}, {31062, true, false}};
    for (const Case& c : cases) {
        install("VRQRETAILMENU");
        // Both flags start as the opposite of what is expected, so a command that leaves either
        // one alone fails. For item 31053 they go from true and true to false and false.
        transfer::set_transfer(!c.sale, !c.purchase);
        answer_stockist("0123");
        frame().choose_menu(c.item);
        EXPECT_EQ(menu()->class_name().name(), "VRQRETAILMENU") << c.item;
        EXPECT_EQ(transfer::sale_transfer(), c.sale) << c.item;
        EXPECT_EQ(transfer::purchase_transfer(), c.purchase) << c.item;
    }
    // The edition's OBRIX items take the code but leave the flags.
    install("VRQEMPTYMENUSEP");
    transfer::set_transfer(false, true);
    answer_stockist("9876");
    frame().choose_menu("OBRIX Data Transfer/Export Data For OBRIX Rural");
    EXPECT_FALSE(transfer::sale_transfer());
    EXPECT_TRUE(transfer::purchase_transfer());
    EXPECT_EQ(transfer::stockist_code(), "9876           ");
}

TEST_F(TransferMenus, RetailWindowsPickTheirExportFolderAndOpenCentred) {
    struct Case {
        int item;
        const char* cls;
    } cases[] = {{31051, "VRQLARKSPINDLE"},
                 {31052, "VRQLARKSPINDLEPURCHASE"},
                 {31053, "VRQLARKSPINDLEMRPPTR"},
                 {31061, "OBRIXLARKSPINDLE"}};
    const std::string folder = dir.win() + "Retail Out";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        install("VRQRETAILMENU");
        answer_stockist("0123");
        frame().choose_menu(c.item);
        Dialog d = robot->find(Match::cls(c.cls));
        gui::WINDOW& w = d.window();
        // Centred on the main window's client area.
        const gui::Size area = w.parent() ? w.parent()->client_size() : main->client_size();
        const gui::Point o = w.origin();
        const gui::Size s = w.size();
        // One pixel is allowed for the halves that integer division drops. In an area 800 wide, a
        // window 301 wide starts at 249; 249 + 150 - 400 is -1, though it is centred as well as it
        // can be.
        EXPECT_LE(std::abs(o.x + s.width / 2 - area.width / 2), 1);
        EXPECT_LE(std::abs(o.y + s.height / 2 - area.height / 2), 1);
        // The folder answer is queued before the button is clicked, because the folder dialog
        // opens and is answered within the click.
        robot->answer_folder(folder);
        d.click_edit_button("MPATH");
        EXPECT_TRUE(robot->all_expectations_met());
        EXPECT_EQ(d.text("MPATH"), folder);
        d.click("PBEXIT");
        // The window must be gone before the next round, which looks up its own window by class.
        EXPECT_EQ(open_windows(c.cls), 0);
    }
}

TEST_F(TransferMenus, CommandsWhoseWindowIsNotThereDoNothingAndEmailSaysItIsNotAvailable) {
    install("VRQEMPTYMENUSEP");
    answer_stockist("0123");
    frame().choose_menu("VRQ Data Transfer/Transfer &Sales Data");
    // The "&No" item and a window class that is not part of this program.
    frame().choose_menu("Ex&it/&No");
    frame().choose_menu("S&ystem  /&Change Company");
    // Looked at before the e-mail command, so the two commands above are shown to be silent and
    // the single box counted next can only come from E-Mail.
    EXPECT_TRUE(boxes().empty());
    frame().choose_menu("&E-Mail/Send E-Mail");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0],
              "info: E-Mail Facility is not Available in this Version\r\nThe month's files are mailed from their "
              "transfer window, to the drive E-Mail.");
    // VRQFILENAMESEP as the main window answers it.
    Value name = rt::send(*main, "VRQFILENAMESEP"_sym, {tablestest::date(2014, 4, 30)});
    EXPECT_EQ(rt::string_or_empty(name), "0123044.Dbf");
}

}  // namespace
