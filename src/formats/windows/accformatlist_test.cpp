// The accounts format list on the robot: every format in number order with
// its columns and commands, the description form behind Add; copying a
// format (a description of the whole field, a long line, no number left);
// the default lines over a format that has lines only on Yes; the export
// to a text file and to the exchange table, and the exchange table
// imported into another format through the accounts import window and its
// lookup over this list.
#include <filesystem>

#include "formats/windows/accformat_testkit.h"
#include "platform/gui/window.h"
#include "platform/runtime/functions.h"
#include "settings/format.h"
#include "ui/classdef.h"

namespace accformatlist_test {

using namespace accformattest;
using gui::test::Match;
using Texts = std::vector<std::string>;

class AccountsFormatList : public AccountsFormatFixture {
protected:
    std::string buttons() {
        std::string s;
        for (const Value& b : list->ATBBUTTONS) {
            auto* e = ui::as<gui::Element>(b);
            s += (s.empty() ? "" : " ") + (e ? e->name_symbol().name() : std::string("|"));
        }
        return s;
    }
    bool active(rt::Symbol command) { return rt::is_true(list->TBTOOLBARISACTIVE({Value(command)})); }
};

TEST_F(AccountsFormatList, ShowsEveryFormatInNumberOrderWithItsCommands) {
    seed_distributor();
    FORMATDESCBROWSERAC& l = open_list();
    EXPECT_EQ(l.caption(), "Format Desc List");
    ui::TBBROWSER* g = l.grid();
    ASSERT_NE(g, nullptr);
    Texts captions;
    for (auto* c : g->open_columns()) captions.push_back(ui::CAPTIONASTEXT(*c));
    EXPECT_EQ(captions, (Texts{"Sr.", "Description", "ID", "Type"}));
    Texts rows;
    for (const auto& r : g->shown_texts()) {
        std::string row;
        for (const std::string& cell : r) row += (row.empty() ? "" : "|") + rt::alltrim(cell);
        rows.push_back(row);
    }
    EXPECT_EQ(rows, (Texts{"RC|RECEIPT A5|3|Plain", "CH|CHEQUE  SBI|7|Pre-Printed", "SI|SALE BILL|12|Plain"}));
    EXPECT_EQ(buttons(),
              "TBADD TBMODIFY TBREMOVE TBVIEW TBPRINT TBEXIT | TBORDER TBSEARCH | EDITFORMAT EXPORTFORMAT DEFAULTFMT "
              "COPYFORMAT IMPORTFORMAT");
    EXPECT_FALSE(active("TBORDER"_sym));
    EXPECT_TRUE(active("EDITFORMAT"_sym));
    // Add opens the accounts description form, kept for the next use.
    rt::send(l, "TBADD"_sym);
    ASSERT_TRUE(ui::is_a(l.TBWINDOW, "FORMATDESCAC"_sym));
    auto* form = dynamic_cast<gui::WINDOW*>(l.TBWINDOW.object_value());
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->caption(), "Format Discription Window");
    robot->driver(*form).click("TBCANCEL");
    rt::send(l, "TBMODIFY"_sym);
    EXPECT_EQ(l.TBWINDOW.object_value(), form);
    robot->driver(*form).click("TBCANCEL");
}

TEST_F(AccountsFormatList, CopyTakesTheLinesUnderANewNumber) {
    const std::string forty = "RECEIPT FOR RETAIL CHEMISTS AND DRUGGIST";
    ASSERT_EQ(forty.size(), 40u);
    master(5, "RC", forty, 1);
    receipt_lines(5);
    master(2, "CH", "CHEQUE HDFC", 0);
    open_list();
    on_format(5);
    status_log().clear();
    EXPECT_TRUE(rt::is_true(rt::send(*list, "COPYFORMAT"_sym)));
    EXPECT_EQ(masters(), (Texts{"5 RC " + forty + " 1", "2 CH CHEQUE HDFC 0",
                                "6 RC Copy of " + rt::rtrim(forty.substr(0, 32)) + " 1"}));
    EXPECT_EQ(lines_of(6), lines_of(5));
    EXPECT_EQ(lines_of(6).size(), 4u);
    EXPECT_EQ(lines_of(6)[3], "Lines|2|" + long_line());
    // Back on the format copied; the copy is in the list.
    EXPECT_EQ(current_id(), 5);
    EXPECT_EQ(list->grid()->shown_texts().size(), 3u);
    EXPECT_EQ(status_log().front(), "1:Copying Format");
    EXPECT_EQ(status_log().back(), "1:Completed");
    EXPECT_TRUE(ui.shown.empty());

    // No number left: nothing is added and the user is told.
    master(999, "SI", "SALE BILL", 0);
    on_format(2);
    EXPECT_FALSE(rt::is_true(rt::send(*list, "COPYFORMAT"_sym)));
    EXPECT_EQ(masters().size(), 4u);
    EXPECT_EQ(boxes(), Texts{"error:Error:The format could not be copied: no new format could be added"});
    EXPECT_EQ(current_id(), 2);
}

TEST_F(AccountsFormatList, TheDefaultLinesReplaceAFormatOnlyOnYes) {
    master(3, "RC", "RECEIPT A5", 0);
    receipt_lines(3);
    master(4, "RC", "RECEIPT A4", 0);
    open_list();
    const Texts before = lines_of(3);
    on_format(3);
    ui.yes_no_answers = {false};
    EXPECT_FALSE(rt::is_true(rt::send(*list, "DEFAULTFMT"_sym)));
    EXPECT_EQ(boxes(), Texts{"yesno:Default Format:Format allready exist\r\nDo you want to overwrite it"});
    EXPECT_EQ(lines_of(3), before);

    ui.shown.clear();
    ui.yes_no_answers = {true};
    EXPECT_TRUE(rt::is_true(rt::send(*list, "DEFAULTFMT"_sym)));
    const Texts written = lines_of(3);
    EXPECT_NE(written, before);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front().substr(0, 10), "FirstLine|");
    // A format without lines is written without a question.
    ui.shown.clear();
    on_format(4);
    EXPECT_TRUE(rt::is_true(rt::send(*list, "DEFAULTFMT"_sym)));
    EXPECT_EQ(ui.count("yesno"), 0u);
    EXPECT_EQ(lines_of(4), written);
}

TEST_F(AccountsFormatList, ExportsToATextFileAndToTheExchangeTable) {
    seed_distributor();
    open_list();
    on_format(3);
    // The folders are made as needed; the blocks of the receipt are
    // written after its layout line, whose count of lines is set.
    list->MPATH = dir.win() + "EXPORT\\RECEIPTS";
    list->MFILENAME = "rcpt";
    EXPECT_TRUE(rt::is_true(rt::send(*list, "EXPORTSTART"_sym)));
    EXPECT_EQ(testkit::read_file(dir.file("EXPORT/RECEIPTS/rcpt.PRN")),
              "*Receipt of Shree Balaji Medicos\r\n\r\n{||Lines:=2}\r\n\r\n{||ROut(\"RECEIPT\",40,_CENTER)}\r\n" +
                  long_line() + "\r\n");
    // The exchange table: the format's line rows only.
    list->MFILENAME = "";
    EXPECT_TRUE(rt::is_true(rt::send(*list, "EXPORTSTART"_sym)));
    const std::string table = dir.file("EXPORT/RECEIPTS/EXFORMAT.DBF");
    ASSERT_TRUE(std::filesystem::exists(table));
    {
        auto ex = rt::ref_cast<EXFORMAT>(EXFORMAT::static_class().create(
            {Value(dir.win() + "EXPORT\\RECEIPTS\\EXFORMAT.DBF"), Value(false), Value(true), Value(), Value(0)}));
        ASSERT_TRUE(ex && ex->used());
        size_t rows = 0;
        for (ex->go_top(); !ex->eof(); ex->skip(1)) {
            ++rows;
            EXPECT_EQ(ex->get("FMTID"_sym).as_int(), 3);
            EXPECT_NE(ex->get("FMTLINENO"_sym).as_int(), -1);
        }
        EXPECT_EQ(rows, stored(3).size());
        ex->CLOSE();
    }
    EXPECT_TRUE(ui.shown.empty());

    // Imported into the sale bill through the import window; its "Import
    // As" lookup picks the format from this list.
    rt::send(*list, "IMPORTFORMAT"_sym);
    Dialog w = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    EXPECT_EQ(w.window().caption(), "Import Format");
    Value lookup = rt::send(w.window(), "GETCONTROL"_sym, {Value("MFMTDESC"_sym)});
    ASSERT_TRUE(ui::is_a(lookup, "EFORMATDESCACSLE"_sym));
    EXPECT_EQ(rt::access(lookup, "TBTABLESYM"_sym).symbol_value(), "FORMATDESCBROWSERAC"_sym);
    w.set("MFILENAME", drive_form("EXPORT\\RECEIPTS\\EXFORMAT.DBF"));
    w.set("MFMTDESC", "SALE BILL");
    // The typed text searches in the list that pops up; Enter takes its row.
    w.type("\r");
    ui.yes_no_answers = {true};
    w.click("PUSHOKBUTTON");
    EXPECT_FALSE(w.is_open()) << testing::PrintToString(boxes());
    EXPECT_EQ(ui.count("yesno"), 1u);
    EXPECT_EQ(lines_of(12), lines_of(3));
    EXPECT_EQ(ui.shown.back().text, "Completed");

    // The text file read back into another receipt gives the same lines.
    master(4, "RC", "RECEIPT A4", 0);
    ui.shown.clear();
    rt::send(*list, "IMPORTFORMAT"_sym);
    Dialog t = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    t.set("MFILENAME", drive_form("EXPORT\\RECEIPTS\\RCPT.PRN"));
    t.set("MFMTDESC", "RECEIPT A4");
    t.type("\r");
    t.click("PUSHOKBUTTON");
    EXPECT_FALSE(t.is_open()) << testing::PrintToString(boxes());
    // The layout line carries the count of lines written; the comment line
    // is left out here (the text import marks the file's comment part once
    // more as comments).
    Texts expected = lines_of(3), imported = lines_of(4);
    expected[1] = "FirstLine|2|{||Lines:=2}";
    ASSERT_EQ(imported.size(), expected.size());
    EXPECT_EQ(Texts(imported.begin() + 1, imported.end()), Texts(expected.begin() + 1, expected.end()));
}

TEST_F(AccountsFormatList, AnEmptyExportPathIsRefused) {
    seed_distributor();
    open_list();
    on_format(7);
    rt::send(*list, "EXPORTFORMAT"_sym);
    Dialog w = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    EXPECT_EQ(w.window().caption(), "Export Format");
    w.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), Texts{"error:Error:Please Specify Path"});
    ASSERT_TRUE(w.is_open());
    w.set("MPATH", drive_form("CHQ"));
    w.set("MFILENAME", "sbi.txt");
    w.click("PUSHOKBUTTON");
    EXPECT_FALSE(w.is_open());
    EXPECT_EQ(testkit::read_file(dir.file("CHQ/SBI.TXT")), "\r\n{||Lines:=1}\r\n\r\n{||ROut(\"Name\",25)}\r\n");
    EXPECT_EQ(rt::alltrim(list->MFILENAME), "SBI.TXT");
}

TEST_F(AccountsFormatList, GetFmtBlocksAcPutsTheFirstLineFirst) {
    const rt::Array receipt = formats_windows::accounts_format_blocks(Value("RC"), Value(0));
    ASSERT_GE(receipt.size(), 2u);
    EXPECT_EQ(rt::string_or_empty(receipt.get(1).array_value().get(2)), "FirstLine");
    const rt::Array unknown = formats_windows::accounts_format_blocks(Value("ZZ"), Value(0));
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(rt::string_or_empty(unknown.get(1).array_value().get(2)), "FirstLine");
}

TEST_F(AccountsFormatList, TheImportWindowReadsATextFormatIntoTheStoredBlocks) {
    master(21, "PR", "RETURN NOTE");
    testkit::write_file(dir.file("RETNOTE.PRN"),
                        "{||lines:=1,CrHLine:=1,CrDLine:=1}\r\n{||ROut(mName,40)}\r\n{||ROut(\"Cr/Dr Note\")}\r\n"
                        "{||ROut(FV(DTBL,\"CDAMT\"),12)}\r\n{||ROut(\"Signature\")}\r\n");
    rt::Ref<rt::Object> target = rt::create("IMPORTFORMATAC"_sym, {Value()});
    rt::send(*target, "SHOW"_sym);
    gui::test::Dialog w = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    w.set("MFILENAME", drive_form("RETNOTE.PRN"));
    w.set("MFMTDESC", "RETURN NOTE");
    rt::assign(*target, "MFMTSR"_sym, Value("PR"));
    rt::assign(*target, "MFMTID"_sym, Value(21));
    ui.shown.clear();
    auto* import = dynamic_cast<IMPORTFORMATAC*>(target.get());
    ASSERT_NE(import, nullptr);
    EXPECT_TRUE(import->PUSHOKBUTTON(Value(&w.window())));
    EXPECT_EQ(boxes(), (Texts{"info:Information:Completed"}));
    // The document type's stored blocks by the names the layout line gives,
    // the last one the rest.
    EXPECT_EQ(lines_of(21), (Texts{"CrDLine|1|{||ROut(FV(DTBL,\"CDAMT\"),12)}", "CrHLine|1|{||ROut(\"Cr/Dr Note\")}",
                                   "FirstLine|1|{||lines:=1,CrHLine:=1,CrDLine:=1}",
                                   "FooterLines|1|{||ROut(\"Signature\")}", "lines|1|{||ROut(mName,40)}"}));
}

}  // namespace accformatlist_test
