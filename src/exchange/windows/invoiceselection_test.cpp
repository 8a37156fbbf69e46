// The exported document list over a sender's DOCEXPO.DBF: the checks of
// Ok and Show Details with their messages, the ticks, the hand-over of the
// rows to the list that opened the window, and the list enabled again
// whichever way the window closes; a damaged table said, the earlier
// documents kept.
#include "exchange/windows/invoiceselection.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "admin/register.h"
#include "exchange/windows/register.h"
#include "platform/dbf/table.h"
#include "platform/gui/robot.h"
#include "platform/os/config.h"
#include "platform/os/ini.h"
#include "platform/gui/messages.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"
#include "ui/classdef.h"
#include "ui/grid/browser.h"
#include "ui/picklists/register.h"
#include "ui/windecl.h"

namespace {

using namespace tablestest;
using exchange_windows::INVOICESELECTIONWINDOW;

// The list that opens the window: records being enabled and the import
// it was sent, keeps what it was handed.
class TESTDOCLIST : public rt::Object {
    // The symbols used with this class, its name and those of its members, are bound in
    // static_class below; a member added here is reached by name only once it is entered there.
    RT_CLASS(TESTDOCLIST)
public:
    // The tests read these after PBOK. They sit in the list and not in the window, so they can
    // still be checked once the window has closed itself.
    Value ODATASERVER, ODTLDATASERVER;
    rt::Array AHEADDATA, ADTLDATA, AHEADFIELD, ADTLFIELD;
    // Names of the methods called, in the order of the calls. The tests compare the whole vector,
    // so a call too many or in another order fails them as much as a missing one.
    std::vector<std::string> calls;
    Value ENABLE(rt::Args) {
        calls.push_back("ENABLE");
        return Value();
    }
    // Answers true without running an import: these tests cover the hand-over and the order of the
    // calls, not what the import makes of the rows.
    Value CHANGEPDCODE(rt::Args) {
        calls.push_back("CHANGEPDCODE");
        return Value(true);
    }
};
const rt::Class& TESTDOCLIST::static_class() {
    using L = TESTDOCLIST;
    // The function's static builds the class once, at the first call. SetUp makes that call before
    // it creates a TESTDOCLIST by its name.
    static const rt::Class& c = rt::ClassDef<L>("TESTDOCLIST")
                                    .creatable()
                                    .ivar("ODATASERVER", &L::ODATASERVER)
                                    .ivar("ODTLDATASERVER", &L::ODTLDATASERVER)
                                    .ivar("AHEADDATA", &L::AHEADDATA)
                                    .ivar("ADTLDATA", &L::ADTLDATA)
                                    .ivar("AHEADFIELD", &L::AHEADFIELD)
                                    .ivar("ADTLFIELD", &L::ADTLFIELD)
                                    .method("ENABLE", &L::ENABLE)
                                    .method("CHANGEPDCODE", &L::CHANGEPDCODE)
                                    .build();
    return c;
}

// The main window as the per-user parameter sets reach it.
class DOCLISTMAIN : public rt::Object {
    RT_CLASS(DOCLISTMAIN)
public:
    // A new server object at each call; none is kept here between two calls.
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
};
const rt::Class& DOCLISTMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<DOCLISTMAIN>("DOCLISTMAIN")
                                    .creatable()
                                    .method("GETURFILETABLE", &DOCLISTMAIN::GETURFILETABLE)
                                    .build();
    return c;
}

// Each test starts with a sender's folder holding three exported documents and with a recording
// list. Tests open the window through window(), put the inputs in with fill() or type(), press
// buttons by sending their messages, and take the messages that were shown with boxes().
class ExportedInvoiceList : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<TESTDOCLIST> list;
    // The sender's folder in the program's own notation, with its closing backslash, so that a
    // test can add the file name directly.
    std::string sender;
    void SetUp() override {
        // The base comes first, as the lines below use its folder; the classes must be registered
        // before rt::create can find them by name.
        TablesFixture::SetUp();
        admin::register_classes();
        exchange_windows::register_classes();
        TESTDOCLIST::static_class();
        DOCLISTMAIN::static_class();
        // Set before any window is opened: window() passes it on as the owner.
        GOMAINWINDOW = Value(rt::create("DOCLISTMAIN"_sym));
        list = rt::ref_cast<TESTDOCLIST>(rt::create("TESTDOCLIST"_sym));
        // The same folder is addressed in two ways: dir.file gives the path for the file system
        // calls here, dir.win the one typed into the window.
        std::filesystem::create_directories(dir.file("SENDER"));
        sender = dir.win() + "SENDER\\";
        export_table(dir.file("SENDER/DOCEXPO.DBF"), 3);
    }
    // An export of `documents` proformas of one line each, written through
    // the DBF layer as the first edition writes it.
    void export_table(const std::string& path, int documents) {
        // Eight columns are declared, but a row fills only the first six; FIELDID and DOCSERIES
        // stay blank in each record.
        dbf::Table::create(path, {C("DOCSR", 1), C("DOCSEQNO", 10), N("DOCISEQNO", 5), C("TRNTYPE", 20),
                                  C("COLUMNID", 20), C("VALUE", 50), C("FIELDID", 10), C("DOCSERIES", 1)});
        auto t = dbf::Table::open(path, false, false);
        // One buffer of a record's length serves all rows, which is why each row blanks it first:
        // otherwise a shorter value could leave the end of the one before it.
        std::string buf(t->record_length(), ' ');
        // The item number decides the kind of row: 0 gives a "Header" row, any other number a
        // "Detail" row of the same document.
        auto row = [&](int no, int item, const char* col, const char* value) {
            t->blank_record(buf.data());
            const Value cells[] = {Value("A"), Value(std::to_string(no)), Value(item), Value(item ? "Detail" : "Header"),
                                   Value(col), Value(value)};
            for (size_t i = 0; i < 6; ++i) t->put(buf.data(), i, cells[i]);
            t->append_record(buf.data());
        };
        // Each document takes two records, so three documents make six. Their products are P1, P2
        // and P1, the second document being the odd one out.
        for (int d = 1; d <= documents; ++d) {
            row(d, 0, "Net Amount", "100");
            row(d, 1, "Product Code", d == 2 ? "P2" : "P1");
        }
        // Written out before the close, since the window opens the file again by its path.
        t->commit();
        t->close();
    }
    rt::Ref<INVOICESELECTIONWINDOW> window(const char* kind = "O") {
        auto w = rt::ref_cast<INVOICESELECTIONWINDOW>(
            rt::create("INVOICESELECTIONWINDOW"_sym, {GOMAINWINDOW, Value(), Value(), Value(kind)}));
        EXPECT_TRUE(w);
        // Normally the opener's place; the test puts its recording list there before SHOW, so that
        // each way of closing the window finds it.
        w->OINVHDRBROWSER = Value(list);
        rt::send(*w, "SHOW"_sym);
        return w;
    }
    static void type(INVOICESELECTIONWINDOW& w, const char* member, const Value& v) {
        // Goes by the type of the value: a date is assigned to VALUE, everything else as text to
        // TEXTVALUE, as if typed in.
        rt::assign(ui::control(w, rt::Symbol(member)), v.is_date() ? gui::msg::VALUE() : gui::msg::TEXTVALUE(), v);
    }
    // Fills in all four inputs that Ok asks for. Only the path varies between tests, so a refusal
    // after fill() is due to the path or to the documents.
    void fill(INVOICESELECTIONWINDOW& w, const std::string& path) {
        type(w, "ODCPATH", Value(path));
        type(w, "ODCINVSR", Value("B"));
        type(w, "ODCINVDATE", date(2026, 1, 12));
        type(w, "ODCSUPCODE", Value("PT0042"));
    }
    // Takes the messages shown so far as "caption: text" and empties the store. Each call
    // therefore returns only what was said since the call before, and a call made just for its
    // size also clears the way for the next check.
    std::vector<std::string> boxes() {
        std::vector<std::string> out;
        for (const auto& s : ui.shown) out.push_back(s.caption + ": " + s.text);
        ui.shown.clear();
        return out;
    }
    static ui::TBBROWSER* grid(INVOICESELECTIONWINDOW& w) {
        // The cast gives null if the control is not a TBBROWSER, so a caller must check the
        // pointer before using it.
        return dynamic_cast<ui::TBBROWSER*>(ui::control(w, "ODCINVOICESELECTIONBROWSER"_sym).object_value());
    }
    // The tick is the first element of a header row; get counts from 1. The result keeps the order
    // of the rows.
    static std::vector<bool> ticks(const rt::Array& rows) {
        std::vector<bool> out;
        for (const Value& r : rows) out.push_back(rt::is_true(r.array_value().get(1)));
        return out;
    }
};

TEST_F(ExportedInvoiceList, OkBeforeShowDetailsSaysSoAndShowsTheDocuments) {
    auto w = window();
    EXPECT_EQ(rt::string_or_empty(rt::access(*w, gui::msg::CAPTION())), "Exported Invoice List");
    EXPECT_FALSE(rt::is_true(rt::send(*w, "PBSELECTALL"_sym)));  // nothing to tick yet
    fill(*w, rt::lower(sender) + "docexpo.dbf");                  // lower case passes
    // All inputs are there, yet Ok refuses: it reads the documents itself and then asks for a
    // choice, because no row is ticked yet.
    EXPECT_FALSE(rt::is_true(rt::send(*w, "PBOK"_sym)));
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Error: Select Invoice(s) to import"}));
    EXPECT_TRUE(w->alive());
    // The table's six records arrive as three header rows and three detail rows, one of each for a
    // document.
    EXPECT_EQ(w->AHEADDATA.size(), 3u);
    EXPECT_EQ(w->ADTLDATA.size(), 3u);
    ASSERT_NE(grid(*w), nullptr);
    EXPECT_TRUE(rt::access(Value(grid(*w)), "SERVER"_sym).is_object());
    // The window stays open after the refusal, so the list must not have been enabled yet.
    EXPECT_TRUE(list->calls.empty());
}

TEST_F(ExportedInvoiceList, TicksGoOverWithTheRowsAndTheListRunsItsImport) {
    auto w = window();
    fill(*w, sender + "DOCEXPO.DBF");
    ASSERT_TRUE(rt::is_true(rt::send(*w, "PBSHOWDETAILS"_sym)));
    EXPECT_TRUE(boxes().empty());
    rt::send(*w, "PBSELECTALL"_sym);
    EXPECT_EQ(ticks(w->AHEADDATA), (std::vector<bool>{true, true, true}));
    // Inverting turns each row over: with all three ticked before, none is left.
    rt::send(*w, "PBINVERTALL"_sym);
    EXPECT_EQ(ticks(w->AHEADDATA), (std::vector<bool>{false, false, false}));
    // PBSELECT works on the row the server stands on, so the server is moved to record 2 first and
    // only the second tick changes.
    rt::send(w->ODATASERVER, "GOTO"_sym, {Value(2)});
    rt::send(*w, "PBSELECT"_sym);
    EXPECT_EQ(ticks(w->AHEADDATA), (std::vector<bool>{false, true, false}));
    // A pair of double clicks must leave the ticks as they were, with only row 2 ticked.
    rt::send(*w, "CELLDOUBLECLICK"_sym);
    rt::send(*w, "CELLDOUBLECLICK"_sym);
    EXPECT_EQ(ticks(w->AHEADDATA), (std::vector<bool>{false, true, false}));

    EXPECT_TRUE(rt::is_true(rt::send(*w, "PBOK"_sym)));
    EXPECT_FALSE(w->alive());
    // The list is enabled first and then told to import, each once. The other order would start
    // the import while the list is still disabled.
    EXPECT_EQ(list->calls, (std::vector<std::string>{"ENABLE", "CHANGEPDCODE"}));
    // All three documents are handed over with their ticks, not just the chosen one; the receiver
    // has to look at the first element of each row.
    EXPECT_EQ(ticks(list->AHEADDATA), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(list->ADTLDATA.size(), 3u);
    // The window is already closed here, so a server that still answers with its three records
    // shows that it outlives the window that made it.
    ASSERT_TRUE(list->ODATASERVER.is_object());
    EXPECT_EQ(rt::access(list->ODATASERVER, "RECCOUNT"_sym).number_value(), 3);
    EXPECT_GT(list->ADTLFIELD.size(), 5u);
    EXPECT_EQ(rt::string_or_empty(list->AHEADFIELD.get(6).array_value().get(1)), "PARTYCD");

    // The path comes back in the next window.
    auto again = window();
    EXPECT_EQ(rt::string_or_empty(rt::access(ui::control(*again, "ODCPATH"_sym), gui::msg::TEXTVALUE())),
              sender + "DOCEXPO.DBF");
}

TEST_F(ExportedInvoiceList, OkRefusesWhatIsMissingInTheWindowsOrder) {
    auto w = window();
    // The steps build on each other: a value put in by one step stays for the next. With a good
    // path and series "B" in place, for example, the date is the first thing missing, so "Enter
    // Date" is said.
    struct Step {
        const char* member;
        Value value;
        const char* said;
    } steps[] = {
        {"ODCPATH", Value(""), "Please Specify DocExpo File With Path"},
        {"ODCPATH", Value(sender + "LPEXPO.DBF"), "Please Select Only DOCEXPO.DBF"},
        {"ODCPATH", Value(sender + "DOCEXPO.DBF"), "Enter Series"},
        {"ODCINVSR", Value("B"), "Enter Date"},
        {"ODCINVDATE", date(2026, 1, 12), "Enter Party"},
    };
    // One press must give exactly one message: the checks stop at the first that fails, and the
    // order of the table above is the order in which they are made.
    for (const Step& s : steps) {
        type(*w, s.member, s.value);
        EXPECT_FALSE(rt::is_true(rt::send(*w, "PBOK"_sym)));
        EXPECT_EQ(boxes(), (std::vector<std::string>{std::string("Error: ") + s.said}));
    }
    EXPECT_TRUE(w->alive());
    EXPECT_TRUE(list->calls.empty());
}

TEST_F(ExportedInvoiceList, ADamagedTableIsSaidAndTheEarlierDocumentsStay) {
    auto w = window();
    fill(*w, sender + "DOCEXPO.DBF");
    // A good table is read first, so that there are earlier documents to keep when the damaged one
    // is refused.
    ASSERT_TRUE(rt::is_true(rt::send(*w, "PBSHOWDETAILS"_sym)));
    std::filesystem::create_directories(dir.file("SENDER/CUT"));
    // Five documents here against three in the first table: a count of 3 at the end can then only
    // come from the earlier one.
    export_table(dir.file("SENDER/CUT/DOCEXPO.DBF"), 5);
    // A record takes 118 bytes, 117 of fields and one for the deletion mark. Cutting off 200
    // removes more than one whole record, so the file is shorter than the ten records counted in
    // its header need.
    std::filesystem::resize_file(dir.file("SENDER/CUT/DOCEXPO.DBF"),
                                 std::filesystem::file_size(dir.file("SENDER/CUT/DOCEXPO.DBF")) - 200);
    type(*w, "ODCPATH", Value(sender + "CUT\\DOCEXPO.DBF"));
    EXPECT_FALSE(rt::is_true(rt::send(*w, "PBSHOWDETAILS"_sym)));
    const std::vector<std::string> said = boxes();
    ASSERT_EQ(said.size(), 1u);
    // Only this part of the message is fixed by the test; the text found is printed if the part is
    // missing.
    EXPECT_NE(said[0].find("DOCEXPO.DBF is cut short"), std::string::npos) << said[0];
    EXPECT_EQ(w->AHEADDATA.size(), 3u);
    type(*w, "ODCPATH", Value(dir.win() + "DOCEXPO.DBF"));  // the company folder's own copy
    EXPECT_FALSE(rt::is_true(rt::send(*w, "PBSHOWDETAILS"_sym)));
    // Two messages in this order: first what is wrong with the path, then that no exported file
    // was found there.
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           "Import Purchase Invoice: Path for DOCEXPO.DBF is not Valid\r\nIt should be other then "
                           "current directory",
                           "Error: No Exported file at specified Path"}));
}

TEST_F(ExportedInvoiceList, ExitAndTheCloseBoxEnableTheListAgain) {
    auto w = window();
    rt::send(*w, "PBEXIT"_sym);
    EXPECT_FALSE(w->alive());
    auto v = window();
    rt::send(*v, "ENDWINDOW"_sym);
    EXPECT_FALSE(v->alive());
    // Both windows report to the same list, so its record holds one ENABLE for each of the two
    // ways of closing. No CHANGEPDCODE appears, as nothing was chosen for import.
    EXPECT_EQ(list->calls, (std::vector<std::string>{"ENABLE", "ENABLE"}));
}

// The XML input of the default mode: a data set with its table description,
// as a peer writes it (lxml), chosen with "..." and made into a table; what
// was read is said, and so is a file cut short, with its place.
class ExportedInvoiceListXml : public ExportedInvoiceList {
protected:
    // Answers the file dialog in place of a user. The answer must be given before PBINPUT is sent.
    gui::test::Robot robot;
    // The Windows folder is a setting outside the fixture; its old value is kept here so that
    // TearDown can give it back to the tests that follow.
    std::string windows_before;
    void SetUp() override {
        ExportedInvoiceList::SetUp();
        windows_before = os::windows_dir();
        std::filesystem::create_directories(dir.file("WINDOWS"));
        // The conversion writes CONVERTXML.ini into the Windows folder; turning that folder into
        // one of the test's own keeps the file out of the real one and lets the test read it.
        os::set_windows_dir(dir.file("WINDOWS"));
    }
    void TearDown() override {
        os::set_windows_dir(windows_before);
        ExportedInvoiceList::TearDown();
    }
    // LPEXPO rows as lxml writes them, with the table description first.
    void lxml_export(const std::string& path, int documents) {
        const std::string script =
            "import sys\n"
            "from lxml import etree\n"
            "root = etree.Element('NewDataSet')\n"
            "t = etree.SubElement(root, 'Table', Name='LPEXPO')\n"
            "for n, ty, l in [('DOCSR','string','1'),('DOCSEQNO','string','10'),('DOCISEQNO','int','5'),\n"
            "                 ('TRNTYPE','string','20'),('COLUMNID','string','20'),('VALUE','string','50'),\n"
            "                 ('FIELDID','string','10')]:\n"
            "    etree.SubElement(t, 'Field', Name=n, type=ty, len=l, minOccurs='0')\n"
            "for d in range(1, int(sys.argv[2]) + 1):\n"
            "    r = etree.SubElement(root, 'LPEXPO')\n"
            "    for k, v in [('DOCSR','A'),('DOCSEQNO',str(d)),('DOCISEQNO','0'),('TRNTYPE','Header'),\n"
            "                 ('COLUMNID','Party Name'),('VALUE',\"D'Souza & Sons <Pune>\")]:\n"
            "        etree.SubElement(r, k).text = v\n"
            "open(sys.argv[1], 'wb').write(etree.tostring(root, xml_declaration=True, encoding='UTF-8'))\n";
        // The script contains both kinds of quotes, so it travels in an environment variable: the
        // shell puts "$VRQ_PY" in as one argument and does not interpret the quotes inside it.
        ASSERT_EQ(::setenv("VRQ_PY", script.c_str(), 1), 0);
        // With -c the script's own arguments start at sys.argv[1], here the path and then the
        // number of documents. The path stands in single quotes and so must not contain one
        // itself.
        const std::string cmd = "/usr/bin/python3 -c \"$VRQ_PY\" '" + path + "' " + std::to_string(documents);
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    std::string input_text(INVOICESELECTIONWINDOW& w) {
        return rt::string_or_empty(rt::access(ui::control(w, "ODCSLEINPUTPATH"_sym), gui::msg::TEXTVALUE()));
    }
};

TEST_F(ExportedInvoiceListXml, TheChosenFileIsReadIntoATableAndWhatWasReadIsSaid) {
    lxml_export(dir.file("SENDER/LpExpo.xml"), 3);
    auto w = window();
    // Convert with nothing chosen; then a cancelled choice changes nothing.
    EXPECT_FALSE(rt::is_true(rt::send(*w, "XMLTODBF"_sym)));
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Error: Please Enter Valid Filename"}));
    // An empty optional stands for a dialog that was cancelled; the input edit must stay empty
    // after it.
    robot.answer_open_file(std::nullopt);
    rt::send(*w, "PBINPUT"_sym);
    EXPECT_EQ(input_text(*w), "");
    robot.answer_open_file(sender + "LpExpo.xml");
    rt::send(*w, "PBINPUT"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(input_text(*w), sender + "LpExpo.xml");
    // The chosen path is split into the folder, with its closing backslash, and the file name. The
    // output name keeps the case of "LpExpo" and only has its extension in capitals.
    EXPECT_EQ(w->MINPUTPATH, sender);
    EXPECT_EQ(w->MINPUTFILE, "LpExpo.xml");
    EXPECT_EQ(w->MOUTPUTFILE, "LpExpo.XML");

    // Emptied so that the comparison below sees only the two status texts of the conversion: the
    // notice, and the empty text that takes it away again.
    ui.status.clear();
    EXPECT_TRUE(rt::is_true(rt::send(*w, "XMLTODBF"_sym)));
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Information: Completed\r\n3 record(s) of " + sender +
                                                 "LpExpo.xml read into " + sender + "LPEXxx.DBF"}));
    EXPECT_EQ(ui.status, (std::vector<std::string>{"Genrating Dbf Files, Please Wait", ""}));
    // The default given is an empty text, so an entry that was never written cannot pass for "1".
    EXPECT_EQ(os::profile_string(dir.file("WINDOWS/CONVERTXML.ini"), "XMLConvert", "ConvType", ""), "1");
    auto t = dbf::Table::open(dir.file("SENDER/LPEXxx.DBF"), true, true);
    ASSERT_EQ(t->count(), 3u);
    std::string rec(t->record_length(), ' ');
    // Field numbers count from 0 here: 5 is VALUE and 1 is DOCSEQNO. The value holds an
    // apostrophe, an ampersand and angle brackets, which must come back as plain characters and
    // not as XML entities.
    t->read_record(2, rec.data());
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(t->get(rec.data(), 5))), "D'Souza & Sons <Pune>");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(t->get(rec.data(), 1))), "2");
    t->close();
    EXPECT_TRUE(w->OLPSERVER.is_object());
}

TEST_F(ExportedInvoiceListXml, AFileCutShortIsSaidWithItsPlaceAndTheEarlierTableStays) {
    lxml_export(dir.file("SENDER/LPEXPO.XML"), 2);
    auto w = window();
    robot.answer_open_file(sender + "LPEXPO.XML");
    rt::send(*w, "PBINPUT"_sym);
    rt::send(*w, "XMLTODBF"_sym);
    // Also takes the message of the first, complete conversion away, so that the next boxes()
    // holds only what the cut file caused.
    ASSERT_EQ(boxes().size(), 1u);
    // The table from the good conversion, byte for byte, to compare with after the failed one.
    const std::string before = testkit::read_file(dir.file("SENDER/LPEXxx.DBF"));
    // The last 30 bytes are the closing tags of VALUE (8), LPEXPO (9) and NewDataSet (13). The
    // file thus ends right after the last value's text, with three elements still open.
    std::filesystem::resize_file(dir.file("SENDER/LPEXPO.XML"), std::filesystem::file_size(dir.file("SENDER/LPEXPO.XML")) - 30);
    // XMLTODBF answers true here as well; that the file could not be read is told by the message,
    // not by the answer.
    EXPECT_TRUE(rt::is_true(rt::send(*w, "XMLTODBF"_sym)));
    const std::vector<std::string> said = boxes();
    ASSERT_EQ(said.size(), 1u);
    // Searching backwards from position 0 finds the text only at the very start, so this checks
    // how the message begins.
    EXPECT_EQ(said[0].rfind("Error: " + sender + "LPEXPO.XML: The file ends before its data set does", 0), 0u) << said[0];
    EXPECT_NE(said[0].find("does (line 2, column "), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("No table was written."), std::string::npos) << said[0];
    EXPECT_EQ(testkit::read_file(dir.file("SENDER/LPEXxx.DBF")), before);
}

// The party chosen in the program that carries the supplier and patient
// lists: leaving the code edit puts the supplier's name into the name edit,
// leaving the name edit puts the party's code into the code edit (the
// supplier's for purchases, the patient's otherwise).
//
// The pick lists' classes replace the plain lookup edits of this binary's
// other windows for good (the registry keeps no earlier entry), so the cases
// run in a child process of their own and the tests after them meet the
// classes they were written for.
class ExportedInvoiceListParty : public ExportedInvoiceList {
protected:
    gui::test::Robot robot;
    // Does not return: it ends the process with std::exit, so it may only be called from within
    // EXPECT_EXIT.
    void run_the_party_cases();
};

TEST_F(ExportedInvoiceListParty, LeavingAPartyEditFillsInTheOtherFromTheChosenRow) {
    // The child must exit with 0 and its stderr must contain this text. The 3 is the number of
    // cases in run_the_party_cases, so a case added there needs the number changed here.
    EXPECT_EXIT(run_the_party_cases(), ::testing::ExitedWithCode(0), "party cases 3 failed 0");
}

void ExportedInvoiceListParty::run_the_party_cases() {
    ui::register_picklist_classes();
    {
        // The two tables share no code and no name, so a party looked up in the wrong one cannot
        // give the expected text. Both are closed before a window opens them.
        auto s = open("SUPPLIER", Value(2));
        add(*s, {{"SUCODE", Value("S1")}, {"SUNAME", Value("ALPHA DRUGS")}});
        add(*s, {{"SUCODE", Value("S22")}, {"SUNAME", Value("BETA PHARMA")}});
        s->CLOSE();
        auto p = open("C_PATMST", Value(2));
        add(*p, {{"PTCD", Value("P9")}, {"PTNAME", Value("RAVI KUMAR")}});
        add(*p, {{"PTCD", Value("P10")}, {"PTNAME", Value("ANITA ROY")}});
        p->CLOSE();
    }
    // In the first case a purchase window has "BETA PHARMA" put into its name edit; once that edit
    // is left, the code edit must show S22.
    const struct {
        const char* kind;
        const char* left;  // the edit typed into and left
        const char* typed;
        const char* other;  // the edit that follows
        const char* shown;
    } cases[] = {
        {"P", "SUPNAME", "BETA PHARMA", "ODCSUPCODE", "S22"},
        {"P", "SUPCODE", "S1", "ODCSUPNAME", "ALPHA DRUGS"},
        {"O", "SUPNAME", "ANITA ROY", "ODCSUPCODE", "P10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto w = window(c.kind);
        gui::test::Dialog d = robot.driver(*w);
        // The driver finds the edit by its name without "ODC", while ui::control needs the member
        // name with it; the table holds the short form for the edit that is left.
        d.focus(c.left);
        rt::assign(ui::control(*w, rt::Symbol(std::string("ODC") + c.left)), gui::msg::VALUE(), Value(c.typed));
        // Setting the value does not leave the edit. The Tab key does, and that starts the
        // look-up; the queue is then worked off before the other edit is read.
        d.type("\t");
        robot.run_until_idle();
        const std::string shown =
            rt::alltrim(rt::string_or_text(rt::access(ui::control(*w, rt::Symbol(c.other)), gui::msg::TEXTVALUE())));
        // The child's own report: the parent shows only what it writes to stderr.
        if (shown != c.shown) std::fprintf(stderr, "%s: %s shows \"%s\"\n", c.typed, c.other, shown.c_str());
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(boxes().empty());
        rt::send(*w, "PBEXIT"_sym);
    }
    const bool failed = ::testing::Test::HasFailure();
    // Printed after all cases, as it is the line the parent searches for. The exit code carries
    // the same result a second time.
    std::fprintf(stderr, "party cases %zu failed %d\n", std::size(cases), failed ? 1 : 0);
    std::exit(failed ? 1 : 0);
}

}  // namespace
