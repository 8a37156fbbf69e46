// The OBRIX export window (its two kinds, checks and group choice) and the
// rural file layout with its scramble and archive.
#include "transfer/windows/obrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/os/archive.h"
#include "platform/os/paths.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/convert.h"
#include "transfer/obrixsales.h"
#include "transfer/rural.h"
#include "transfer/testkit.h"
#include "ui/picklists/grouplist.h"
#include "util/helpers.h"

namespace {

using namespace transfertest;
using tablestest::add;
using tablestest::date;

class ObrixWindow : public TransferFixture {
protected:
    void SetUp() override {
        TransferFixture::SetUp();
        set_global("SDATE"_sym, date(2014, 4, 1));
        set_global("STARTFY"_sym, date(2014, 4, 1));
        set_global("ENDFY"_sym, date(2015, 3, 31));
        rt::assign(Value(main), "MENU"_sym, Value(rt::create("VRQEMPTYMENUSEP"_sym, {Value(main)})));
    }
    Dialog open_kind(const char* item) {
        answer_stockist("0123");
        frame().choose_menu(item);
        return robot->find(Match::cls("OBRIXEXPORTTXTSALESSEP"));
    }
    rt::Ref<rt::Object> window() {
        for (gui::WINDOW* w : main->owned_windows())
            if (!w->destroyed() && rt::is_instance_of(*w, "OBRIXEXPORTTXTSALESSEP"_sym)) return rt::Ref<rt::Object>(w);
        return nullptr;
    }
};

TEST_F(ObrixWindow, RuralKindChecksItsEntriesInOrder) {
    Dialog d = open_kind("OBRIX Data Transfer/Export Data For OBRIX Rural");
    EXPECT_EQ(d.window().caption(), "Export Data to OBRIX Rural Files");
    EXPECT_FALSE(d.has("PBGROUPLIST"));
    EXPECT_FALSE(d.has("LSENDOMBREL"));
    EXPECT_TRUE(d.has("MCAPTION"));
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(window()), "STKCODE"_sym)), "0123           ");
    const std::string folder = drive_form();
    struct Step {
        const char* field;
        const char* text;
        const char* message;
    } steps[] = {
        {"ZZDATEFROM", "01/04/2014", "error: Enter Path"},
        {"PATH", folder.c_str(), "error: Enter Date From for Data Transfer "},
    };
    d.set(steps[0].field, steps[0].text);
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), std::vector<std::string>{steps[0].message});
    ui.shown.clear();
    d.set("ZZDATEFROM", "\b");
    d.set("PATH", folder);
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), std::vector<std::string>{steps[1].message});
    ui.shown.clear();
    d.set("ZZDATEFROM", "01/04/2014");
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), std::vector<std::string>{"error: Enter Date Upto for Data Transfer"});
    ui.shown.clear();
    // All entered: the first edition's rural export runs; this company has
    // no customer table, which it says, and the window stays with its
    // entries.
    d.set("ZZDATEUPTO", "30/04/2014");
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), std::vector<std::string>{"error: Can not Open CUSTOMER (CUSTOMER)\nThe OBRIX rural files were "
                                                "not written."});
    ASSERT_TRUE(window());
    EXPECT_EQ(d.text("ZZDATEUPTO"), "30/04/2014");
    EXPECT_EQ(rt::alltrim(d.text("PATH")), folder);
}

// A company without product groups: the Group List says so, and OK says
// again that there are none to tick, with where they come from.
TEST_F(ObrixWindow, SalesKindOfACompanyWithoutGroupsSaysAgainAtOkThatItHasNone) {
    check("GROUP");
    Dialog d = open_kind("OBRIX Data Transfer/Export Data For OBRIX");
    d.set("PATH", dir.win());
    d.set("ZZDATEFROM", "01/04/2014");
    d.set("ZZDATEUPTO", "30/04/2014");
    d.click("PBGROUPLIST");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].rfind("info: No Item Exist\r\n", 0), 0u) << boxes()[0];
    ui.shown.clear();
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), std::vector<std::string>{std::string("error: Select Groups for Data Transfer\r\n") +
                                                ui::kNoProductGroups});
    EXPECT_TRUE(window());
}

TEST_F(ObrixWindow, SalesKindNeedsGroupsAndKeepsTheChoice) {
    auto group = open("GROUP", Value(2));
    add(*group, {{"GPCODE", Value("G02")}, {"GPNAME", Value("ALPHA")}});
    add(*group, {{"GPCODE", Value("G01")}, {"GPNAME", Value("GAMMA")}});
    add(*group, {{"GPCODE", Value("G03")}, {"GPNAME", Value("BETA")}});
    group->CLOSE();
    Dialog d = open_kind("OBRIX Data Transfer/Export Data For OBRIX");
    EXPECT_EQ(d.window().caption(), "Export Data to OBRIX Files");
    EXPECT_TRUE(d.has("PBGROUPLIST"));
    EXPECT_TRUE(d.has("LSENDOMBREL"));
    d.set("PATH", drive_form());
    d.set("ZZDATEFROM", "01/04/2014");
    d.set("ZZDATEUPTO", "30/04/2014");
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), std::vector<std::string>{"error: Select Groups for Data Transfer"});
    ui.shown.clear();
    // The picker lists the groups by name; ALPHA and GAMMA are chosen.
    std::vector<std::string> listed;
    ui.on_select = [&](const rt::Array& choices, const rt::Array& rows) {
        for (const Value& c : choices) listed.push_back(rt::alltrim(rt::string_or_empty(c.array_value().get(1))));
        for (const Value& r : rows) {
            rt::Array row = r.array_value();
            std::string name = rt::alltrim(rt::string_or_empty(row.get(3)));
            row.at(2) = Value(name == "ALPHA" || name == "GAMMA");
        }
        return true;
    };
    d.click("PBGROUPLIST");
    EXPECT_EQ(listed, (std::vector<std::string>{"ALPHA", "BETA", "GAMMA"}));
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(window()), "MGLIST"_sym)), "/G02    /G01    /");
    // Cancelling the picker keeps the choice.
    ui.on_select = [](const rt::Array&, const rt::Array&) { return false; };
    d.click("PBGROUPLIST");
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(window()), "MGLIST"_sym)), "/G02    /G01    /");
    d.click("PUSHEXITBUTTON");
    // The next sales window opens with the saved choice.
    Dialog again = open_kind("OBRIX Data Transfer/Export Data For OBRIX");
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(window()), "MGLIST"_sym)), "/G02    /G01    /");
    again.click("PUSHEXITBUTTON");
}

TEST_F(ObrixWindow, GroupPickerKeepsCodesAsStored) {
    // Codes shorter than their field, with a leading or an inner blank, each
    // beside a near miss; the list holds the chosen ones blank-padded.
    auto group = open("GROUP", Value(2));
    add(*group, {{"GPCODE", Value(" A")}, {"GPNAME", Value("KAPPA")}});
    add(*group, {{"GPCODE", Value("A")}, {"GPNAME", Value("LAMBDA")}});
    add(*group, {{"GPCODE", Value("C 3")}, {"GPNAME", Value("MU")}});
    add(*group, {{"GPCODE", Value("C3")}, {"GPNAME", Value("NU")}});
    group->CLOSE();
    Dialog d = open_kind("OBRIX Data Transfer/Export Data For OBRIX");
    const std::string chosen = "/ A     /C 3    /";
    rt::assign(Value(window()), "MGLIST"_sym, Value(chosen));
    std::string offered;
    ui.on_select = [&](const rt::Array&, const rt::Array& rows) {
        for (const Value& r : rows) {
            const rt::Array row = r.array_value();
            offered += "[" + rt::string_or_empty(row.get(1)) + "]=" + (rt::is_true(row.get(2)) ? "T " : "F ");
        }
        return true;
    };
    d.click("PBGROUPLIST");
    EXPECT_EQ(offered, "[ A     ]=T [A      ]=F [C 3    ]=T [C3     ]=F ");
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(window()), "MGLIST"_sym)), chosen);
    d.click("PUSHEXITBUTTON");
}

// ---- The rural files

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string unscramble(const std::string& s) { return transfer::restore_rural_text(s); }

class RuralFiles : public TransferFixture {};

TEST_F(RuralFiles, PeriodCodeFoldersAndNames) {
    struct Case {
        int fy, fm, fd, uy, um, ud;
        const char* code;
        const char* customer;
    } cases[] = {
        {2014, 4, 1, 2014, 4, 30, "R0130044", "R0130044\\R0130044\\C0104141.TXT"},
        {2014, 3, 25, 2014, 4, 5, "R2505034", "R2505034\\R2505034\\C2503141.TXT"},
    };
    for (const Case& c : cases) {
        transfer::RuralPeriod p =
            transfer::rural_period(" D:\\OUT ", rt::ymd_to_day(c.fy, c.fm, c.fd), rt::ymd_to_day(c.uy, c.um, c.ud));
        EXPECT_EQ(p.code, c.code);
        EXPECT_EQ(p.customer_file, std::string("D:\\OUT\\") + c.customer);
        EXPECT_EQ(p.archive, std::string("D:\\OUT\\") + c.code + ".zip");
    }
}

// Each field of a line as the writer makes it: trimmed of blanks,
// separators and line breaks, those inside it blanked, cut or padded, and
// its piece (with its "|") scrambled byte by byte, but a last piece of
// blanks and tabs alone; widths round the writer's eight-byte steps.
TEST_F(RuralFiles, EachPieceTrimmedBlankedAndScrambledByItself) {
    transfer::RuralPeriod p =
        transfer::rural_period(dir.win(), rt::ymd_to_day(2014, 4, 1), rt::ymd_to_day(2014, 4, 30));
    ASSERT_TRUE(transfer::make_rural_folders(p));
    auto scrambled = [](std::string s) {
        for (char& c : s) c = static_cast<char>(static_cast<unsigned char>(c) ^ 0x80);
        return s;
    };
    struct Case {
        std::vector<transfer::RuralFile::FieldView> fields;
        std::string written;  // the line before its end, pieces plain
        std::vector<bool> plain;  // pieces left unscrambled
    };
    const std::vector<Case> cases = {
        {{{" A|B ", 5}, {"x", 1}}, "A B  |x", {false, false}},
        {{{"12345678", 8}, {"1234567890ABCDEFG", 16}}, "12345678|1234567890ABCDEF", {false, false}},
        {{{"ab\r\ncd|ef|gh\nij", 16}, {"\t\t", 4}}, "ab  cd ef gh ij |\t\t  ", {false, true}},
        {{{"|\r\n", 9}, {" | \r\n ", 12}}, "         |            ", {false, true}},
        {{{"\tTabbed\tname", 12}, {"a\t|\tb", 7}}, "\tTabbed\tname|a\t \tb  ", {false, false}},
        {{{"SEVENTEEN LETTERS", 3}, {"\t|\t", 3}}, "SEV|\t \t", {false, true}},
        {{{"abc\rdefgh", 9}, {"12345678\n9", 10}}, "abc defgh|12345678 9 ", {false, false}},
        {{{"x", 2}, {"\t\t\t\t\t\t\t\t\t", 10}}, "x |\t\t\t\t\t\t\t\t\t ", {false, true}},
        {{{"x", 2}, {"\t\t\t\t\t\t\t\tA", 10}}, "x |\t\t\t\t\t\t\t\tA ", {false, false}},
    };
    for (const Case& c : cases) {
        {
            transfer::RuralFile f(p.transaction_file);
            if (c.fields.size() == 2) f.line({c.fields[0], c.fields[1]});
            ASSERT_TRUE(f.ok());
        }
        // The expected bytes: each piece as written, scrambled unless plain.
        std::string expected;
        size_t at = 0;
        for (size_t i = 0; i < c.fields.size(); ++i) {
            const size_t size = static_cast<size_t>(c.fields[i].width) + (i + 1 < c.fields.size() ? 1 : 0);
            const std::string piece = c.written.substr(at, size);
            expected += c.plain[i] ? piece : scrambled(piece);
            at += size;
        }
        EXPECT_EQ(read_all(os::resolve(p.transaction_file)), expected + "\r\n") << c.written;
        // The same fields fitted before and taken as they stand.
        const std::string first = transfer::rural_fitted(c.fields[0].text, c.fields[0].width),
                          second = transfer::rural_fitted(c.fields[1].text, c.fields[1].width);
        {
            transfer::RuralFile f(p.transaction_file);
            f.line({{first, c.fields[0].width, true}, {second, c.fields[1].width, true}});
            ASSERT_TRUE(f.ok());
        }
        EXPECT_EQ(read_all(os::resolve(p.transaction_file)), expected + "\r\n") << "fitted: " << c.written;
    }
}

TEST_F(RuralFiles, LinesAreScrambledWithHeaderAndTrailerAndArchived) {
    transfer::RuralPeriod p =
        transfer::rural_period(dir.win(), rt::ymd_to_day(2014, 4, 1), rt::ymd_to_day(2014, 4, 30));
    ASSERT_TRUE(transfer::make_rural_folders(p));
    {
        transfer::RuralFile f(p.customer_file);
        f.line(transfer::customer_header());
        auto fields = transfer::customer_header();
        std::vector<std::string> values = {"0123",
                                           "C001",
                                           transfer::no_commas(Value("SHARMA, MEDICALS")),
                                           "A very long first address line that goes on",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "R",
                                           p.from_text,
                                           p.to_text};
        for (size_t i = 0; i < fields.size(); ++i) fields[i].text = values[i];
        f.line(fields);
        f.finish();
        ASSERT_TRUE(f.ok());
    }
    for (const std::string& name : {p.product_file, p.transaction_file}) {
        transfer::RuralFile f(name);
        f.line(name == p.product_file ? transfer::product_header() : transfer::transaction_header());
        f.finish();
        ASSERT_TRUE(f.ok());
    }
    std::string plain = unscramble(read_all(os::resolve(p.customer_file)));
    std::string header =
        "ACode          |Cust_Code|Cust_Name                     |Cust_Add                      |Cust_Add1             "
        " "
        "       |Cust_Add2                     |City           |State               |Pin    |Tel                 "
        "|Mobile                                            |Cust_Type |From_Date |To_Date   \r\n";
    ASSERT_GE(plain.size(), header.size());
    EXPECT_EQ(plain.substr(0, header.size()), header);
    std::string line = plain.substr(header.size(), plain.find("\r\n", header.size()) - header.size());
    EXPECT_EQ(line.substr(0, 57), "0123           |C001     |SHARMA  MEDICALS              |");
    EXPECT_EQ(line.substr(57, 31), "A very long first address line|");
    EXPECT_EQ(line.substr(line.size() - 32), "R         |01042014  |30042014  ");
    EXPECT_EQ(plain.substr(plain.size() - 11), "\r\nCOMPLETED");
    // The raw file holds no plain text.
    EXPECT_EQ(read_all(os::resolve(p.customer_file)).find("ACode"), std::string::npos);
    // A file with no records: header and trailer only.
    std::string product = unscramble(read_all(os::resolve(p.product_file)));
    EXPECT_EQ(product.substr(product.size() - 21), "To_Date   \r\nCOMPLETED");

    ASSERT_TRUE(transfer::archive_rural_files(p));
    // The records of each file, its header not counted.
    EXPECT_EQ(boxes(), std::vector<std::string>{"info: Written in " + dir.win() +
                                                "R0130044.zip:\r\nC0104141.TXT: 1 row\r\nP0104141.TXT: 0 rows\r\n"
                                                "T0104141.TXT: 0 rows"});
    const std::string zip = os::resolve(p.archive);
    EXPECT_EQ(std::system(("unzip -tq '" + zip + "' >/dev/null").c_str()), 0);
    std::vector<os::ZipEntry> entries;
    ASSERT_TRUE(os::list_zip(zip, entries).ok());
    std::vector<std::string> names;
    for (const auto& e : entries)
        if (!e.is_dir) names.push_back(e.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"R0130044/C0104141.TXT", "R0130044/P0104141.TXT", "R0130044/T0104141.TXT"}));
    // Only the archive remains.
    EXPECT_FALSE(std::filesystem::exists(os::resolve(p.export_folder)));
    EXPECT_TRUE(std::filesystem::exists(zip));
}

// A "|" or a line break in a name never splits a record of the OBRIX
// files: Python's csv module reads the rural file's header, the record and
// the trailer, the record with its fourteen fields.
TEST_F(RuralFiles, ASeparatorOrLineBreakInANameNeverSplitsARecord) {
    transfer::RuralPeriod p =
        transfer::rural_period(dir.win(), rt::ymd_to_day(2014, 4, 1), rt::ymd_to_day(2014, 4, 30));
    ASSERT_TRUE(transfer::make_rural_folders(p));
    {
        transfer::RuralFile f(p.customer_file);
        f.line(transfer::customer_header());
        auto fields = transfer::customer_header();
        for (auto& field : fields) field.text = "";
        fields[0].text = "0123";
        fields[1].text = "C|01";
        fields[2].text = transfer::no_commas(Value("SHARMA, MEDICALS\r\nPUNE"));
        fields[3].text = "Shop 4|\nMain Road";
        f.line(fields);
        f.finish();
        ASSERT_TRUE(f.ok());
    }
    const std::string plain = dir.file("plain.txt");
    std::ofstream(plain, std::ios::binary) << unscramble(read_all(os::resolve(p.customer_file)));
    const auto records = transfertest::read_delimited(plain, "|");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].size(), 14u);
    EXPECT_EQ(records[1][1], "C 01     ");
    EXPECT_EQ(rt::alltrim(records[1][2]), "SHARMA  MEDICALS  PUNE");
    EXPECT_EQ(rt::alltrim(records[1][3]), "Shop 4  Main Road");
    EXPECT_EQ(records[2], (std::vector<std::string>{"COMPLETED"}));
    // The OBRIX sales file's fields the same way.
    EXPECT_EQ(transfer::sales_text(Value("ALPHA, PHARMA|\r\nLTD"), 20), "ALPHA  PHARMA   LTD ");
    EXPECT_EQ(transfer::sales_raw("INV|7\n", 8), "INV 7   ");
}

// An export that could not write a file whole leaves nothing of the period
// behind, makes no archive and says where it failed; a whole one is archived.
// A file that cannot be written is never taken as written: on a full disk
// a few lines fail at the end (finish), many at the first block they fill,
// and none is seen as written; the lines are the same whichever block they
// end up in (a line written past a block's end reads back whole).
TEST_F(RuralFiles, AFullDiskIsToldAndLinesSpanningBlocksReadBackWhole) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const std::vector<transfer::Field> line = transfer::transaction_header();
    for (int lines : {1, 5000}) {
        transfer::RuralFile f("/dev/full");
        ASSERT_TRUE(f.ok());
        for (int i = 0; i < lines; ++i) f.line(line);
        if (lines > 1) {
            EXPECT_FALSE(f.ok()) << "a full block's write fails at once";
        }
        f.finish();
        EXPECT_FALSE(f.ok()) << lines;
    }
    transfer::RuralPeriod p =
        transfer::rural_period(dir.win(), rt::ymd_to_day(2014, 4, 1), rt::ymd_to_day(2014, 4, 30));
    ASSERT_TRUE(transfer::make_rural_folders(p));
    std::string expected;
    {
        transfer::RuralFile f(p.transaction_file);
        for (int i = 0; i < 5000; ++i) {
            const std::string n = std::to_string(i);
            f.line({{n, 7}, {"x", 3}});
            expected += transfer::obrix_scramble(std::string(n) + std::string(7 - n.size(), ' ') + "|x  ") + "\r\n";
        }
        // A line longer than a block is written by itself, in its place.
        const std::string wide(300000, 'w');
        f.line({{wide, 300000}, {"y", 1}});
        expected += transfer::obrix_scramble(wide + "|y") + "\r\n";
        f.line({{"z", 1}, {"z", 1}});
        expected += transfer::obrix_scramble("z|z") + "\r\n";
        f.finish();
        ASSERT_TRUE(f.ok());
    }
    EXPECT_EQ(read_all(os::resolve(p.transaction_file)), expected + transfer::obrix_scramble("COMPLETED"));
}

// The period's files written with their streams made beside them (the
// transaction file of several pieces, so that streams join the working file
// while it is written), the disk found full from each write on: the archive
// is never made (the one before stays) and the folder holds nothing but
// the period's own files; with room again the same files give the archive
// of an uninterrupted run.
TEST_F(RuralFiles, AFullDiskAtEachWriteOfTheFilesAndTheirStreamsMakesNoArchive) {
    transfer::RuralPeriod p =
        transfer::rural_period(dir.win(), rt::ymd_to_day(2014, 4, 1), rt::ymd_to_day(2014, 4, 30));
    auto run = [&] {
        if (!transfer::make_rural_folders(p)) return false;
        transfer::RuralWritten files;
        bool written = true;
        for (const std::string& name : {p.customer_file, p.product_file, p.transaction_file}) {
            transfer::RuralFile f(name, &files);
            f.line(name == p.customer_file  ? transfer::customer_header()
                   : name == p.product_file ? transfer::product_header()
                                            : transfer::transaction_header());
            for (int i = 0; name == p.transaction_file && i < 14000; ++i)
                f.line({{"BENCH1", 15}, {"C" + std::to_string(i % 97), 9}, {"P" + std::to_string(i % 31), 12},
                        {"ITEM " + std::to_string(i), 12}, {"10 TAB", 10}, {"01/04/2014", 10},
                        {"INV" + std::to_string(i / 20), 20}, {"B" + std::to_string(i % 53), 10},
                        {"0315", 8}, {std::to_string(i % 9 + 1), 15}, {"0", 10}, {"0", 10},
                        {std::to_string(i % 300) + ".50", 10}, {"5", 10}, {"S", 10}, {"01042014", 10},
                        {"30042014", 10}});
            f.finish();
            written = written && f.ok();
        }
        return transfer::finish_rural_files(p, written, &files);
    };
    const std::string base = os::resolve(dir.win());
    auto members = [&] {
        std::map<std::string, std::string> m;
        for (const std::string& f : {p.customer_file, p.product_file, p.transaction_file}) {
            const std::string name = f.substr(f.find_last_of('\\') + 1);
            FILE* in = ::popen(("unzip -p '" + os::resolve(p.archive) + "' " + p.code + "/" + name).c_str(), "r");
            std::string bytes;
            char block[65536];
            for (size_t n; in && (n = std::fread(block, 1, sizeof block, in)) > 0;) bytes.append(block, n);
            if (in) ::pclose(in);
            m[name] = bytes;
        }
        return m;
    };
    writefault::arm(base, 0, writefault::Mode::Count);
    ASSERT_TRUE(run());
    const long writes = writefault::writes();
    writefault::disarm();
    const auto whole = members();
    ASSERT_GT(whole.at(p.transaction_file.substr(p.transaction_file.find_last_of('\\') + 1)).size(), 2u << 20);
    // The writes seen: the streams' to their working files and the
    // archive's (the text files go through the C library's stream, whose
    // full disk the test above tries).
    ASSERT_GE(writes, 6);
    // What the folder holds besides the archive of the run before, by name.
    auto left = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(base))
            names.push_back(std::filesystem::relative(e.path(), base).string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::string zip = std::filesystem::path(os::resolve(p.archive)).filename().string();
    const std::string period = p.code + "/" + p.code + "/";
    const std::string stem = p.transaction_file.substr(p.transaction_file.find_last_of('\\') + 2);
    std::vector<std::string> kept{p.code, p.code + "/" + p.code, period + "C" + stem, period + "P" + stem,
                                  period + "T" + stem, zip};
    std::sort(kept.begin(), kept.end());
    for (long n = 1; n <= writes; ++n) {
        ui.shown.clear();
        writefault::arm(base, n, writefault::Mode::Full);
        EXPECT_FALSE(run()) << "write " << n;
        writefault::disarm();
        const std::vector<std::string> now = left();
        EXPECT_TRUE(now == kept || now == std::vector<std::string>{zip}) << "write " << n << ": " << ::testing::PrintToString(now);
        ASSERT_FALSE(ui.shown.empty()) << n;
        EXPECT_EQ(ui.shown.back().kind, "error") << n;
        // The full disk named as such, with the file in the program's form.
        EXPECT_NE(ui.shown.back().text.find("\r\nThe disk is full."), std::string::npos)
            << n << ": " << ui.shown.back().text;
        EXPECT_EQ(ui.shown.back().text.find(base), std::string::npos) << n << ": " << ui.shown.back().text;
        // The archive named once.
        const std::string& said = ui.shown.back().text;
        const size_t named = said.find(p.archive);
        EXPECT_TRUE(named == std::string::npos || said.find(p.archive, named + 1) == std::string::npos)
            << n << ": " << said;
        transfer::remove_rural_files(p);
        ASSERT_TRUE(run()) << "write " << n;
        EXPECT_EQ(members(), whole) << "write " << n;
    }
}

TEST_F(RuralFiles, FinishingArchivesOnlyWhatWasWrittenWhole) {
    transfer::RuralPeriod p =
        transfer::rural_period(dir.win(), rt::ymd_to_day(2014, 4, 1), rt::ymd_to_day(2014, 4, 30));
    auto write_files = [&] {
        ASSERT_TRUE(transfer::make_rural_folders(p));
        for (const std::string& name : {p.customer_file, p.product_file, p.transaction_file}) {
            transfer::RuralFile f(name);
            f.line(name == p.customer_file  ? transfer::customer_header()
                   : name == p.product_file ? transfer::product_header()
                                            : transfer::transaction_header());
            f.finish();
            ASSERT_TRUE(f.ok());
        }
    };
    write_files();
    EXPECT_FALSE(transfer::finish_rural_files(p, false));
    EXPECT_EQ(boxes(), std::vector<std::string>{"error: The OBRIX files of " + p.code + " could not be written in " +
                                                p.export_folder + "; nothing was exported."});
    for (const std::string& f : {p.customer_file, p.product_file, p.transaction_file, p.export_folder, p.archive})
        EXPECT_FALSE(std::filesystem::exists(os::resolve(f))) << f;

    write_files();
    EXPECT_TRUE(transfer::finish_rural_files(p, true));
    EXPECT_TRUE(std::filesystem::exists(os::resolve(p.archive)));
    EXPECT_FALSE(std::filesystem::exists(os::resolve(p.export_folder)));
}

}  // namespace
