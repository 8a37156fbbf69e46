// The transaction consolidation's work tables made and removed in a company
// folder, the branch id and opening date, and a filled work table handed
// over as an XML data set: checked by xmllint and read back by
// python3-lxml, with the texts a clerk types (apostrophes, "&", "<", code
// page 437 letters) as typed.
#include "exchange/consolidation/transactions/workfiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "exchange/consolidation/transactions/xmlexport.h"
#include "exchange/register.h"
#include "platform/os/config.h"
#include "platform/os/ini.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

// Runs a shell command and returns what it printed, stderr folded into stdout so that a tool's
// complaint can appear in the failure message. The status is the one pclose gives, a wait status
// and not a bare exit code, so the tests only compare it with 0.
std::string shell(const std::string& cmd, int* status) {
    std::string out;
    FILE* p = ::popen((cmd + " 2>&1").c_str(), "r");
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    *status = ::pclose(p);
    return out;
}

// Gives each test a company folder, a current company, a financial year and its own drive C with a
// Windows folder. The drive and Windows folder settings outlive the fixture object, so what was
// there before is kept in members and put back by TearDown.
class WorkFiles : public TablesFixture {
protected:
    // The expected XML paths below (c/QX/MrwlTemp) contain this text, so the two change together.
    const char* edition() const override { return "QX"; }
    std::optional<os::Drive> drive_c;
    std::string windows_before;
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_data::register_classes();
        auto cur = rt::create("CURCOMPANYCLASS"_sym);
        // The blanks on both sides make the trimming count: the last two characters of the
        // untrimmed code would be "1 " and not "01".
        rt::assign(Value(cur), "ISNO"_sym, Value(" 1001 "));
        GOCURCOMPANY = Value(cur);
        set_global("STARTFY"_sym, date(2023, 4, 1));
        // Drive C and the Windows folder inside the test's folder.
        drive_c = os::drive('C');
        std::filesystem::create_directories(dir.file("c"));
        os::set_drive('C', dir.file("c"));
        windows_before = os::windows_dir();
        std::filesystem::create_directories(dir.file("c/Windows"));
        os::set_windows_dir("C:\\Windows");
    }
    void TearDown() override {
        // The base fixture is torn down last, after the drive and folder are back; a drive C that
        // had no entry is given an empty root.
        os::set_windows_dir(windows_before);
        os::set_drive('C', drive_c ? drive_c->root : std::string(), drive_c ? drive_c->type : os::DriveType::Fixed);
        TablesFixture::TearDown();
    }
    // The fields of a table file: "NAME type width.decimals".
    std::vector<std::string> fields_of(const std::string& file) {
        std::vector<std::string> out;
        auto t = dbf::Table::open(dir.file(file), true, true);
        for (const dbf::Field& f : t->fields())
            out.push_back(f.name + " " + f.type + " " + std::to_string(f.len) + "." + std::to_string(f.dec));
        // Closed before returning, because the tests go on to remake or delete the same files.
        t->close();
        return out;
    }
};

TEST_F(WorkFiles, BranchIdAndOpeningDate) {
    EXPECT_EQ(consolidation::branch_id(), "01");
    // A code shorter than two characters is its own branch id.
    rt::assign(GOCURCOMPANY, "ISNO"_sym, Value("7"));
    EXPECT_EQ(consolidation::branch_id(), "7");
    EXPECT_EQ(rt::dtos(consolidation::opening_date().date_value()), "20230331");
}

TEST_F(WorkFiles, TheTenTablesAreMadeEmptyWithTheirLayoutsAndTheNineRemoved) {
    EXPECT_EQ(consolidation::CREATEFILES(), "");
    const std::map<std::string, size_t> counts{{"M1", 28}, {"M2", 24}, {"M3", 35},     {"M4", 5}, {"M5", 24},
                                               {"M6", 21}, {"T1", 54}, {"T1Temp", 54}, {"T2", 7}, {"T3", 29}};
    for (const auto& [table, n] : counts) {
        // A fatal check, since the lines after it open the file.
        ASSERT_TRUE(dir.exists(table + ".DBF")) << table;
        EXPECT_EQ(fields_of(table + ".DBF").size(), n) << table;
        auto t = dbf::Table::open(dir.file(table + ".DBF"), true, true);
        EXPECT_EQ(t->count(), 0u) << table;
        t->close();
        // The tables are made without an index file beside them.
        EXPECT_FALSE(dir.exists(table + ".CDX")) << table;
    }
    EXPECT_EQ(fields_of("T2.DBF"), (std::vector<std::string>{"Z C 2.0", "D D 8.0", "C C 8.0", "T C 7.0", "N C 30.0",
                                                             "A N 15.2", "S C 40.0"}));
    // Positions count from 0 here, so of the 54 fields the last is t1[53].
    const auto t1 = fields_of("T1.DBF");
    EXPECT_EQ(t1[4], "B C 10.0");
    EXPECT_EQ(t1[42], "C5 C 50.0");  // between E7 and E8
    EXPECT_EQ(t1[53], "F7 N 1.0");

    // The batch width as the settings say when the tables are made.
    set_global("BHNOWIDTH"_sym, Value(12));
    // The ten tables already exist at this call, so it also shows that making them again replaces
    // the old layout: field B goes from 10 to 12.
    EXPECT_EQ(consolidation::CREATEFILES(), "");
    EXPECT_EQ(fields_of("T1.DBF")[4], "B C 12.0");
    EXPECT_EQ(fields_of("T1Temp.DBF")[4], "B C 12.0");

    // Empty files are enough, as the removal goes by name. With branch id "01" Voucher01.xml must
    // go and Voucher02.xml must stay.
    std::filesystem::create_directories(dir.file("c/QX/MrwlTemp"));
    std::fopen(dir.file("c/QX/MrwlTemp/Voucher01.xml").c_str(), "w");
    std::fopen(dir.file("c/QX/MrwlTemp/Voucher02.xml").c_str(), "w");  // another branch's
    std::fopen(dir.file("M1.Imp").c_str(), "w");
    consolidation::DELETEFILES();
    for (const char* t : {"M1", "M2", "M3", "M4", "M5", "M6", "T1", "T2", "T3"})
        EXPECT_FALSE(dir.exists(std::string(t) + ".DBF")) << t;
    EXPECT_FALSE(dir.exists("M1.Imp"));
    // The one work table that is left standing.
    EXPECT_TRUE(dir.exists("T1Temp.DBF"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("c/QX/MrwlTemp/Voucher01.xml")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("c/QX/MrwlTemp/Voucher02.xml")));
}

// The table classes the exports open the work tables with declare the same
// fields, in the same order and widths, as the tables are made with.
TEST_F(WorkFiles, TheTableClassesDeclareTheWorkTablesLayouts) {
    // A width other than the 10 seen without this setting: a class or layout with a fixed 10 would
    // fail the comparison.
    set_global("BHNOWIDTH"_sym, Value(12));
    for (const std::string& t : consolidation::work_tables()) {
        auto s = rt::ref_cast<DBFSERVER>(rt::create(rt::Symbol(rt::upper(t)), {Value(), Value(), Value(), Value(),
                                                                              Value(), Value(), Value(), Value(false)}));
        ASSERT_TRUE(s) << t;
        std::vector<std::string> declared, made;
        for (const Value& r : s->FIELDDESCSTRUCT()) {
            const rt::Array& row = r.array_value();
            // A numeric spec with decimals declares "F", stored as "N" is.
            const std::string spec_type = rt::string_or_empty(row.get(2));
            const std::string type = spec_type == "F" ? std::string("N") : spec_type;
            // A date's width is left out of the comparison by writing "date" for it on both sides,
            // while its name, type and decimals still count.
            declared.push_back(rt::string_or_empty(row.get(1)) + " " + type + " " +
                               (type == "D" ? std::string("date") : std::to_string(row.get(3).as_int())) + "." +
                               std::to_string(row.get(4).as_int()));
        }
        for (const Value& r : consolidation::work_structure(t)) {
            const rt::Array& row = r.array_value();
            const std::string type = rt::string_or_empty(row.get(2));
            made.push_back(rt::string_or_empty(row.get(1)) + " " + type + " " +
                           (type == "D" ? std::string("date") : std::to_string(row.get(3).as_int())) + "." +
                           std::to_string(row.get(4).as_int()));
        }
        EXPECT_EQ(declared, made) << t;
    }
}

TEST_F(WorkFiles, AFilledTableGoesToTheHeadOfficeAsAnXmlDataSetWithItsTextsAsTyped) {
    ASSERT_EQ(consolidation::CREATEFILES(), "");
    ASSERT_TRUE(consolidation::make_xml_folder());
    // Holds the characters that XML has to escape and two bytes above 127 that have to be
    // converted, as the file is declared UTF-8.
    const std::string name = "Ram & Shyam's <Agency> " + testkit::bytes({0x82, 0x9C});
    {
        auto t = dbf::Table::open(dir.file("T2.DBF"), false, false);
        std::string rec(t->record_length(), ' ');
        // The second row carries the empty cases: no date, a zero amount and an empty text.
        const Value rows[][7] = {
            {Value("01"), date(2011, 3, 5), Value("AB123456"), Value("A000001"), Value(name), Value(-1234.5),
             Value("Sundry Debtors")},
            {Value("01"), Value::empty_date(), Value("Op00001"), Value("A000002"), Value("O'Brien"), Value(0),
             Value("")},
        };
        for (const auto& row : rows) {
            // One buffer serves both rows, so it is blanked first; otherwise a value of the first
            // row could remain in the second.
            t->blank_record(rec.data());
            for (size_t i = 0; i < 7; ++i) t->put(rec.data(), i, row[i]);
            t->append_record(rec.data());
        }
        // Written out and closed before the export opens the same file.
        t->commit();
        t->close();
    }
    // Both positions count from 1: the sixth field of T2 is the amount A, and the second element
    // of its row is the type.
    rt::Array structure = consolidation::work_structure("T2");
    // A numeric column the structure server declares "F" is written alike.
    structure.at(6).array_value().at(2) = Value("F");
    const auto o = consolidation::EXPORTTOXML(dir.win(), consolidation::xml_folder(), "T2", structure,
                                              "Voucher" + consolidation::branch_id());
    ASSERT_TRUE(o.done) << o.problem;
    EXPECT_EQ(o.records, 2u);
    const std::string file = dir.file("c/QX/MrwlTemp/Voucher01.xml");
    int status = 0;
    std::string said = shell("xmllint --noout '" + file + "'", &status);
    EXPECT_EQ(status, 0) << said;
    // Prints a line per record with its tag and each field as name=hex. Encoding the text back to
    // code page 437 gives the stored bytes again, so a wrong conversion shows as different hex; an
    // element without text prints nothing after "=".
    said = shell(
        "/usr/bin/python3 -c \"import sys\nfrom lxml import etree\nr = etree.parse(sys.argv[1]).getroot()\n"
        "for rec in r:\n    print(rec.tag, '|'.join((f.tag + '=' + (f.text or '').encode('cp437').hex()) "
        "for f in rec))\" '" +
            file + "'",
        &status);
    ASSERT_EQ(status, 0) << said;
    auto hex = [](const std::string& s) {
        // The loop takes unsigned chars because a signed byte such as 0x82 would widen to ffffff82
        // and the three-byte buffer would keep only "ff".
        std::string h;
        char b[3];
        for (unsigned char c : s) {
            std::snprintf(b, sizeof b, "%02x", c);
            h += b;
        }
        return h;
    };
    // Dates are expected as yyyymmdd, amounts with the field's two decimals (-1234.5 as -1234.50,
    // 0 as 0.00), texts without the blanks that fill the field, and an empty date or text as an
    // empty element.
    EXPECT_EQ(said, "T2 Z=" + hex("01") + "|D=" + hex("20110305") + "|C=" + hex("AB123456") + "|T=" + hex("A000001") +
                        "|N=" + hex(name) + "|A=" + hex("-1234.50") + "|S=" + hex("Sundry Debtors") + "\n" +
                        "T2 Z=" + hex("01") + "|D=|C=" + hex("Op00001") + "|T=" + hex("A000002") +
                        "|N=" + hex("O'Brien") + "|A=" + hex("0.00") + "|S=\n");
    // The INI file was named without a folder, so it is looked for in the test's Windows folder.
    EXPECT_EQ(os::profile_string(dir.file("c/Windows/CONVERTXML.ini"), "XMLConvert", "ConvType", ""), "1");

    // The next day's conversion replaces the file; an emptied table gives
    // the root alone.
    auto t = dbf::Table::open(dir.file("T2.DBF"), false, false);
    // Removes the rows and keeps the layout, so the same structure still fits the table.
    t->zap();
    t->close();
    ASSERT_TRUE(consolidation::EXPORTTOXML(dir.win(), consolidation::xml_folder(), "T2", structure, "Voucher01").done);
    EXPECT_EQ(testkit::read_file(file), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NewDataSet></NewDataSet>");

    // A structure that is not the table's is refused, and the file stays.
    const auto bad = consolidation::EXPORTTOXML(dir.win(), consolidation::xml_folder(), "T2",
                                                consolidation::work_structure("M4"), "Voucher01");
    EXPECT_FALSE(bad.done);
    EXPECT_EQ(bad.problem, "The table " + dir.win() + "T2.Dbf has no field G");
    // Still the empty data set of the export before, so the refused one wrote nothing over it.
    EXPECT_EQ(testkit::read_file(file), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NewDataSet></NewDataSet>");
}

}  // namespace
