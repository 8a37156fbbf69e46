// The CSV import format definitions' list and forms driven as a clerk does:
// a new definition with lines of the three record types, the choices each
// line offers (spreadsheet columns or a sample file's headings, the value
// formats of the field chosen), a line changed and one removed, the header
// fixed once saved; a second definition of a name already there refused or,
// when the user agrees, replacing the first with its lines; the list for a
// user whose menu rights lock it and for "ACCNT"; the hand-over to the
// analysis component, and the list saying when there is none. Rows read
// back by dbfread.
#include "exchange/windows/csvdefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "admin/register.h"
#include "admin/urmenu.h"
#include "admin/windows/usercommands.h"
#include "core/globaltable.h"
#include "exchange/windows/register.h"
#include "exchange/windows/windows_testkit.h"
#include "platform/gui/element.h"
#include "platform/gui/listbox.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "tables/testkit.h"
#include "ui/classdef.h"
#include "ui/windecl.h"

namespace csvdefs_windows_test {

using namespace tablestest;
using gui::test::Dialog;
using gui::test::kAlt;
using rt::Value;

// The analysis component stands outside the program: this one records the
// calls the lists make of it.
std::vector<std::string>& analysis_calls() {
    static std::vector<std::string> calls;
    return calls;
}

class CSVDEFSANALYSIS : public rt::Object {
    RT_CLASS(CSVDEFSANALYSIS)
};

const rt::Class& CSVDEFSANALYSIS::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        auto record = [](const char* method) {
            return std::function<Value(CSVDEFSANALYSIS&, rt::Args)>([method](CSVDEFSANALYSIS&, rt::Args a) {
                analysis_calls().push_back(std::string(method) + "|" + rt::string_or_text(a[0]) + "|" +
                                           rt::string_or_text(a[1]) + "|" + (rt::is_true(a[2]) ? "T" : "F"));
                return Value(true);
            });
        };
        return rt::ClassDef<CSVDEFSANALYSIS>("CSVDEFSANALYSIS")
            .creatable()
            .method("EXPORTFORMAT", record("EXPORTFORMAT"))
            .method("IMPORTFORMAT", record("IMPORTFORMAT"))
            .method("EXPORTQUERY", record("EXPORTQUERY"))
            .method("IMPORTQUERY", record("IMPORTQUERY"))
            .build();
    }();
    return c;
}

// A main window with the user-rights tables, as the program's has.
class CSVDEFSMAIN : public rt::Object {
    RT_CLASS(CSVDEFSMAIN)
};

const rt::Class& CSVDEFSMAIN::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        const rt::Class& k = rt::ClassDef<CSVDEFSMAIN>("CSVDEFSMAIN").creatable().build();
        admin::add_main_window_commands(k);
        return k;
    }();
    return c;
}

class CsvDefinitionWindows : public TablesFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<IMPORTCSVBROWSER> list;

    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
        admin::register_classes();
        CSVDEFSANALYSIS::static_class();
        CSVDEFSMAIN::static_class();
        analysis_calls().clear();
        set_global("MACHINEID"_sym, Value(rt::padr("PC1", 15)));
        set_global("LOCKDATE"_sym, Value::empty_date());
        set_global("CUSERCODE"_sym, Value("CLERK"));
        for (const char* t : {"IMCSVHDR", "IMCSVDTL"}) check(t);
    }
    void TearDown() override {
        if (list && list->alive()) {
            if (auto* f = ui::as<IMPORTCSVWIN>(list->TBWINDOW)) {
                if (auto* d = ui::as<gui::Element>(f->TBDETAILWINDOW)) rt::send(Value(d), "HIDE"_sym);
                rt::send(Value(f), "HIDE"_sym);
            }
            list->TBEXIT({});
        }
        list = {};
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    void definition(const char* name, std::initializer_list<Texts> lines) {
        auto h = open("IMCSVHDR", Value(2), Value("ICH_FS"));
        add(*h, {{"FNAME", Value(name)},
                 {"SEPARATOR", Value(",")},
                 {"FPATH", Value("")},
                 {"HDRDATA", Value(false)},
                 {"COLHEADING", Value(false)},
                 {"FOOTDATA", Value(false)}});
        h->commit();
        h->CLOSE();
        auto d = open("IMCSVDTL", Value(2), Value("ICD_FS"));
        for (const Texts& l : lines)
            add(*d, {{"FNAME", Value(name)},
                     {"SEPARATOR", Value(",")},
                     {"LINEID", Value(l[0])},
                     {"MRWLFLD", Value(l[1])},
                     {"MAPFLD", Value(l[2])},
                     {"MAPVAL", Value(std::atof(l[3].c_str()))},
                     {"FORMATID", Value("Z")},
                     {"COLWIDTH", Value(0)}});
        d->commit();
        d->CLOSE();
    }
    Texts headers() {
        return exwintest::dbf_rows(dir.file("IMCSVHDR.DBF"), "FNAME,SEPARATOR,FPATH,HDRDATA,COLHEADING,FOOTDATA");
    }
    Texts lines() {
        return exwintest::dbf_rows(dir.file("IMCSVDTL.DBF"),
                                   "FNAME,SEPARATOR,LINEID,MRWLFLD,MAPFLD,MAPVAL,FORMATID,COLWIDTH");
    }
    Dialog open_list() {
        list = rt::ref_cast<IMPORTCSVBROWSER>(rt::create("IMPORTCSVBROWSER"_sym));
        rt::send(*list, "SHOW"_sym);
        Dialog d = robot.driver(*list);
        d.focus("BROWSER");
        return d;
    }
    IMPORTCSVWIN& form() { return exwintest::opened_form<IMPORTCSVWIN>(*list, "definition form"); }
    IMPORTCSVDTL& line_form() { return exwintest::opened_detail<IMPORTCSVDTL>(form(), "line form"); }
    Value ctl(rt::Object& w, const char* member) { return exwintest::control_of(w, member); }
    std::string value(rt::Object& w, const char* member) { return rt::alltrim(exwintest::control_text(w, member)); }
    bool enabled(rt::Object& w, const char* member) { return exwintest::control_enabled(w, member); }
    // The texts of a list of the line form, and the one chosen.
    Texts items(const char* member) {
        Texts out;
        if (auto* b = ui::as<gui::LISTBOX>(ctl(line_form(), member)))
            for (const auto& it : b->items()) out.push_back(it.text);
        return out;
    }
    std::string chosen(const char* member) {
        auto* b = ui::as<gui::LISTBOX>(ctl(line_form(), member));
        return b && b->current() > 0 ? b->items()[b->current() - 1].text : std::string("<none>");
    }
    // One line through the line form, opened from the grid with Alt+A.
    void line(const char* type, const char* field, const char* column, const char* format = nullptr) {
        Dialog r = robot.driver(line_form());
        r.select("MLINK", type);
        r.select("MMRWLFIELD", field);
        r.select("MMAPFIELD", column);
        if (format) r.select("MFORMAT", format);
        r.key('O', kAlt);
    }
    int lines_shown() {
        const Value s = rt::access(form().TBDETAILBROWSER, "SERVER"_sym);
        int n = 0;
        for (rt::send(s, "GOTOP"_sym); !rt::is_true(rt::access(s, "EOF"_sym)); rt::send(s, "SKIP"_sym, {Value(1)})) ++n;
        return n;
    }
    Texts boxes() {
        Texts out;
        for (const testkit::Shown& s : ui.shown) out.push_back(s.text);
        ui.shown.clear();
        return out;
    }
};

TEST_F(CsvDefinitionWindows, ADefinitionIsAddedWithLinesOfEachKindThenChanged) {
    Dialog l = open_list();
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), "CAPTION"_sym)), "Import Csv");
    EXPECT_TRUE(list->LADDALLOWED && list->LMODIFYALLOWED && list->LREMOVEALLOWED);

    l.key('A', kAlt);
    Dialog f = robot.driver(form());
    EXPECT_EQ(value(form(), "ODCMSEPRATED"), ",");
    EXPECT_EQ(value(form(), "ODCMFORMATFILENAME"), "");
    EXPECT_EQ(value(form(), "ODCMFILENAME"), "");
    for (const char* box : {"ODCMHDRDATA", "ODCMCOLHEADING", "ODCMFOOTDATA"}) {
        EXPECT_FALSE(rt::is_true(rt::access(ctl(form(), box), "VALUE"_sym))) << box;
        EXPECT_TRUE(enabled(form(), box)) << box;
    }
    f.set("MFORMATFILENAME", "Supplier A");
    f.click("MHDRDATA");
    f.focus("DBFLISTBROWSER");
    EXPECT_TRUE(boxes().empty());

    f.key('A', kAlt);
    // The first line: a header line; the separator is "," but no sample
    // file is named, so the columns are the spreadsheet's.
    EXPECT_EQ(chosen("ODCMLINK"), "Header");
    EXPECT_EQ(chosen("ODCMMRWLFIELD"), "Type Of Record H");
    const Texts columns = items("ODCMMAPFIELD");
    ASSERT_EQ(columns.size(), 104u);
    EXPECT_EQ(columns.front(), "Column (A )");
    EXPECT_EQ(columns[26], "Column (AA)");
    EXPECT_EQ(columns.back(), "Column (CZ)");
    EXPECT_EQ(form().EXPARRAY.size(), 104u);
    // A date offers its formats; the first is chosen.
    Dialog r = robot.driver(line_form());
    r.select("MMRWLFIELD", "Invoice Date");
    EXPECT_EQ(chosen("ODCMFORMAT"), "ddmmyyyy");
    EXPECT_EQ(items("ODCMFORMAT").size(), 9u);
    r.select("MFORMAT", "dd/mm/yyyy");
    r.select("MMAPFIELD", "Column (D )");
    r.set("MCOLWIDTH", "10");
    r.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    // Saved with its first line, the header is fixed.
    EXPECT_FALSE(enabled(form(), "ODCMFORMATFILENAME"));
    // The next line keeps the record type of the one before.
    EXPECT_EQ(chosen("ODCMLINK"), "Header");
    line("Transaction", "VAT Applied On", "Column (K )", "0/1  ->Vat on MRP/Vat on PTS");
    line("Transaction", "Product Name", "Column (F )");
    // Another record type leaves the field to be chosen.
    r.select("MLINK", "Footer");
    EXPECT_EQ(chosen("ODCMMRWLFIELD"), "<none>");
    EXPECT_EQ(rt::string_or_empty(rt::send(line_form(), "TBVALIDATERECORD"_sym)), "Blank Mrwl Field");
    line("Footer", "Net Amount", "Column (X )");
    r.key(gui::VK_ESCAPE);
    EXPECT_EQ(lines_shown(), 4);
    f.key('O', kAlt);
    boxes();
    // OK goes on to the next new definition: left with Cancel.
    f.key('C', kAlt);
    EXPECT_FALSE(form().visible());
    EXPECT_EQ(headers(), (Texts{"Supplier A|,||True|False|False"}));
    EXPECT_EQ(
        lines(),
        (Texts{"Supplier A|,|H|Invoice Date|Column (D )|4|G|10", "Supplier A|,|T|VAT Applied On|Column (K )|11|V|0",
               "Supplier A|,|T|Product Name|Column (F )|6|Z|0", "Supplier A|,|F|Net Amount|Column (X )|24|Z|0"}));

    // Opened again: the header greyed, a line read back shows its choices.
    rt::send(list->server(), "GOTOP"_sym);
    l.key('M', kAlt);
    EXPECT_FALSE(enabled(form(), "ODCMFORMATFILENAME"));
    EXPECT_FALSE(enabled(form(), "ODCMSEPRATED"));
    EXPECT_EQ(lines_shown(), 4);
    const Value s = rt::access(form().TBDETAILBROWSER, "SERVER"_sym);
    rt::send(s, "GOTOP"_sym);
    f.focus("DBFLISTBROWSER");
    f.key('M', kAlt);
    EXPECT_EQ(chosen("ODCMLINK"), "Header");
    EXPECT_EQ(chosen("ODCMMRWLFIELD"), "Invoice Date");
    EXPECT_EQ(chosen("ODCMMAPFIELD"), "Column (D )");
    EXPECT_EQ(chosen("ODCMFORMAT"), "dd/mm/yyyy");
    EXPECT_EQ(value(line_form(), "ODCMCOLWIDTH"), "10");
    r.select("MMAPFIELD", "Column (E )");
    r.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    // The product name line removed.
    rt::send(s, "GOTO"_sym, {Value(3)});
    ui.yes_no_answers.push_back(true);
    f.key('R', kAlt);
    robot.driver(line_form()).key('D', kAlt);
    f.key('O', kAlt);
    boxes();
    EXPECT_EQ(lines(), (Texts{"Supplier A|,|H|Invoice Date|Column (E )|5|G|10",
                              "Supplier A|,|T|VAT Applied On|Column (K )|11|V|0",
                              "Supplier A|,|F|Net Amount|Column (X )|24|Z|0"}));
}

TEST_F(CsvDefinitionWindows, TheColumnsComeFromTheSampleFilesHeadingLine) {
    const std::string sample = dir.file("SAMPLE.CSV");
    std::ofstream(sample, std::ios::binary) << "Bill No,,Item (Code),Qty.\r\nA1,,P-1,4\r\n";
    Dialog l = open_list();
    l.key('A', kAlt);
    Dialog f = robot.driver(form());
    f.set("MFORMATFILENAME", "Sample");
    f.set("MFILENAME", drive_form("SAMPLE.CSV"));
    f.click("MCOLHEADING");
    f.focus("DBFLISTBROWSER");
    f.key('A', kAlt);
    // The empty cell keeps its number; punctuation but "." is dropped.
    EXPECT_EQ(items("ODCMMAPFIELD"), (Texts{"Bill No", "Item Code", "Qty."}));
    line("Transaction", "Quantity", "Qty.");
    // A blank separator takes the spreadsheet's columns whatever the file.
    rt::assign(ctl(form(), "ODCMSEPRATED"), "VALUE"_sym, Value(" "));
    robot.driver(line_form()).select("MLINK", "Header");
    rt::send(line_form(), "FILLCOMBO"_sym);
    EXPECT_EQ(items("ODCMMAPFIELD").size(), 104u);
    robot.driver(line_form()).key(gui::VK_ESCAPE);
    rt::assign(ctl(form(), "ODCMSEPRATED"), "VALUE"_sym, Value(","));
    f.key('O', kAlt);
    boxes();
    EXPECT_EQ(lines(), (Texts{"Sample|,|T|Quantity|Qty.|4|Z|0"}));
}

// A Format is exported into a file of its name: a new one named to leave
// the folder is refused as the name is typed, and saves nothing.
TEST_F(CsvDefinitionWindows, ANameThatCannotNameAFileIsRefused) {
    Dialog l = open_list();
    l.key('A', kAlt);
    Dialog f = robot.driver(form());
    f.set("MFORMATFILENAME", "..\\..\\ESC1");
    f.focus("DBFLISTBROWSER");
    const Texts refused = boxes();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0], "Format Name ..\\..\\ESC1 cannot name a file: it holds \"\\\", which a file name cannot hold");
    f.key('O', kAlt);
    boxes();
    EXPECT_TRUE(headers().empty());
}

TEST_F(CsvDefinitionWindows, ANameAlreadyThereIsRefusedOrReplacesTheDefinition) {
    definition("SUPPLIER A", {{"H", "Invoice No", "Column (A )", "1"}, {"T", "Batch", "Column (B )", "2"}});
    definition("Other", {{"T", "MRP", "Column (C )", "3"}});
    Dialog l = open_list();

    // Refused: the user keeps the definition there.
    l.key('A', kAlt);
    Dialog f = robot.driver(form());
    ui.yes_no_answers.push_back(false);
    f.set("MFORMATFILENAME", " supplier a");
    f.focus("DBFLISTBROWSER");
    const Texts refused = boxes();
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_NE(refused[0].find("A Format named supplier a exists already"), std::string::npos);
    EXPECT_EQ(refused[1], "Format Name Already Exist");
    EXPECT_EQ(lines_shown(), 0);  // the lines of that name are not this one's

    // Replaced: the old header and its lines go when the new one is saved.
    ui.yes_no_answers.push_back(true);
    f.set("MFORMATFILENAME", "Supplier A");
    f.focus("DBFLISTBROWSER");
    EXPECT_EQ(boxes().size(), 1u);
    f.key('A', kAlt);
    line("Transaction", "Product Name", "Column (F )");
    robot.driver(line_form()).key(gui::VK_ESCAPE);
    EXPECT_EQ(lines_shown(), 1);
    f.key('O', kAlt);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(headers(), (Texts{"Other|,||False|False|False", "Supplier A|,||False|False|False"}));
    EXPECT_EQ(lines(), (Texts{"Other|,|T|MRP|Column (C )|3|Z|0", "Supplier A|,|T|Product Name|Column (F )|6|Z|0"}));
}

TEST_F(CsvDefinitionWindows, ALockedMenuItemOrTheAccountsUserGetsAListToLookAtOnly) {
    definition("Supplier A", {{"H", "Invoice No", "Column (A )", "1"}});
    GOMAINWINDOW = Value(rt::create("CSVDEFSMAIN"_sym));
    {
        auto m = open("URMENU", Value(2), Value("UM_CD"));
        auto* rights = dynamic_cast<URMENUSERVER*>(m.get());
        ASSERT_TRUE(rights);
        rights->UPDATEMENUID(Value("CLERK"), Value("0414404145"));
        rights->UPDATEMENUID(Value("OTHER"), Value("41440"));
        m->CLOSE();
    }
    struct Case {
        const char* user;
        bool locked;
    };
    for (const Case c : {Case{"CLERK", true}, Case{"OTHER", false}, Case{"ACCNT", true}, Case{"NOBODY", false}}) {
        set_global("CUSERCODE"_sym, Value(c.user));
        EXPECT_EQ(exchange_windows::CHECKMENUFORLOCK(Value(4144)), c.locked && std::string(c.user) != "ACCNT")
            << c.user;
        Dialog l = open_list();
        EXPECT_EQ(list->LADDALLOWED, !c.locked) << c.user;
        EXPECT_EQ(list->LMODIFYALLOWED, !c.locked) << c.user;
        EXPECT_EQ(list->LREMOVEALLOWED, !c.locked) << c.user;
        if (c.locked) {
            // Neither the keys nor the import change a definition.
            l.key('A', kAlt);
            EXPECT_FALSE(ui::as<IMPORTCSVWIN>(list->TBWINDOW)) << c.user;
            set_global("OANALYSIS"_sym, Value(rt::create("CSVDEFSANALYSIS"_sym)));
            list->IMPORTFORMAT();
            EXPECT_TRUE(analysis_calls().empty()) << c.user;
        }
        list->TBEXIT({});
        list = {};
    }
}

TEST_F(CsvDefinitionWindows, ADefinitionOpenAtAnotherStationIsNotOpenedHere) {
    definition("Supplier A", {{"H", "Invoice No", "Column (A )", "1"}});
    ASSERT_TRUE(GLOBALOPEN());
    int held[2], done[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(done), 0);
    pid_t other = testkit::spawn([&] {
        GLOBALCLOSE();
        const Value pc2(rt::padr("PC2", 15));
        set_global("MACHINEID"_sym, pc2);
        if (!GLOBALOPEN()) return 1;
        const Value t = GOGLOBALTABLE;
        char c = rt::is_true(rt::send(t, "ADDREC"_sym, {pc2, Value(false), Value("IM"), Value("SUPPLIER A"), t})) ? 'y'
                                                                                                                  : 'n';
        if (::write(held[1], &c, 1) != 1) return 2;
        if (::read(done[0], &c, 1) != 1) return 3;
        rt::send(t, "DELREC"_sym, {pc2, Value(false), Value("IM"), Value("SUPPLIER A"), Value(false), Value("T")});
        GLOBALCLOSE();
        return 0;
    });
    char c = 0;
    ASSERT_EQ(::read(held[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    Dialog l = open_list();
    rt::send(list->server(), "GOTOP"_sym);
    l.key('M', kAlt);
    const Texts told = boxes();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("PC2"), std::string::npos) << told[0];
    EXPECT_FALSE(form().visible());
    c = 'x';
    EXPECT_EQ(::write(done[1], &c, 1), 1);
    EXPECT_EQ(testkit::wait_for(other), 0);
    // Released there, it opens here.
    l.key('M', kAlt);
    EXPECT_TRUE(form().visible());
    EXPECT_EQ(boxes(), Texts{});
    robot.driver(form()).key('C', kAlt);
    GLOBALCLOSE();
}

TEST_F(CsvDefinitionWindows, ExportAndImportGoToTheAnalysisComponent) {
    Dialog l = open_list();
    // Without the component the list says so and stays open.
    list->IMPORTFORMAT();
    const Texts said = boxes();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("analysis component is not installed"), std::string::npos);
    EXPECT_TRUE(list->alive());

    set_global("OANALYSIS"_sym, Value(rt::create("CSVDEFSANALYSIS"_sym)));
    list->EXPORTFORMAT();
    EXPECT_TRUE(list->alive());
    list->IMPORTFORMAT();
    EXPECT_FALSE(list->alive());
    std::string folder = dir.win();
    folder.pop_back();
    EXPECT_EQ(analysis_calls(),
              (Texts{"EXPORTFORMAT|" + folder + "|IExportCSV|F", "IMPORTFORMAT|" + folder + "|IImportCSV|F"}));
    EXPECT_TRUE(boxes().empty());
}

}  // namespace csvdefs_windows_test
