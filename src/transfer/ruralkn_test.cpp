// The OBRIX rural files of first-edition data end to end through the
// accounting products' OBRIX window, read back from the archive and
// restored by the viewer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/os/archive.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/strfuncs.h"
#include "core/testkit.h"
#include "transfer/windows/obrix.h"
#include "transfer/rural.h"
#include "transfer/testkit.h"
#include "transfer/vrqoutput.h"

namespace {

using namespace transfertest;
using tablestest::add;
using tablestest::date;

// Binary mode keeps each CR, LF and byte above 127 as stored. A file that cannot be opened gives
// an empty string, so the comparison fails.
std::string read_whole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each piece (a field with its separator, a line end, the closing word)
// scrambled on its own: a piece of blanks and line-end characters alone
// stays, any other moves every byte by 128.
std::string piece(const std::string& s) {
    // The separator belongs to its field's piece, so thirty blanks followed by "|" are moved with
    // it, while a blank last field of a line stays plain.
    if (s.find_first_not_of(" \t\r\n") == std::string::npos) return s;
    std::string out = s;
    // Flipping the top bit moves a byte by 128 and flipping it again restores it: "A" 0x41 becomes
    // 0xC1, a blank 0x20 becomes 0xA0.
    for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) ^ 0x80);
    return out;
}

// A file of lines of fields (text, width), scrambled piece by piece.
using Fields = std::vector<std::pair<std::string, size_t>>;
std::string rural_file(const std::vector<Fields>& lines) {
    std::string out;
    for (const Fields& l : lines) {
        for (size_t i = 0; i < l.size(); ++i) {
            // A longer text is cut and a shorter one padded to exactly the width: in 12, "ANTI
            // COLD TABLETS" gives "ANTI COLD TA" and "SYRUP" gets seven blanks.
            std::string t = l[i].first.substr(0, l[i].second);
            t.resize(l[i].second, ' ');
            out += piece(i + 1 < l.size() ? t + "|" : t);
        }
        out += "\r\n";
    }
    return out + piece("COMPLETED");
}

// SetUp() builds the export folder and the small company anew before each test. The tests share
// these rows, so changing one also changes the exact files and row counts expected below.
class RuralKn : public TransferFixture {
protected:
    std::string out;

    void SetUp() override {
        TransferFixture::SetUp();
        set_global("SDATE"_sym, date(2014, 4, 1));
        set_global("STARTFY"_sym, date(2014, 4, 1));
        set_global("ENDFY"_sym, date(2015, 3, 31));
        set_global("BHNOWIDTH"_sym, Value(8));
        out = dir.file("OBRIX");
        std::filesystem::create_directories(out);
        // The code has a trailing blank here, yet the expected lines hold "RS01" filled to 15.
        // Tests that skip SHOW() set STKCODE themselves.
        rt::dyn::set_public("GCSTOCKIST"_sym, Value("RS01 "));
        company();
    }

    void company() {
        auto cu = open("CUSTOMER", Value(2));
        // The comma in the name becomes a blank, giving two blanks before RAM, while the one
        // before MG ROAD must leave no blank at the front of the field.
        add(*cu, {{"CUCODE", Value("C01")},
                  {"CUNAME", Value("SHARMA, RAM & CO.")},
                  {"CUADDRESS1", Value(",MG ROAD,")},
                  {"CUSTATION", Value("KOCHI")},
                  {"CULOCALITY", Value("FORT")},
                  {"CUPINCODE", Value("682001")}});
        // The name has 40 characters and its column 30, so the file must stop at "0123". The
        // fields not given come out blank.
        add(*cu, {{"CUCODE", Value("C02")}, {"CUNAME", Value("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD")}});
        cu->CLOSE();
        auto gp = open("GROUP", Value(2));
        add(*gp, {{"GPCODE", Value("G01")}, {"GPNAME", Value("ALPHA")}});
        gp->CLOSE();
        auto pd = open("PRODUCT", Value(2));
        // The comma becomes a blank and the name is cut to 12. The UPC is filled in here, but the
        // product file leaves that column blank.
        add(*pd, {{"PDCODE", Value("P1")},
                  {"PDGPCODE", Value("G01")},
                  {"PDNAME", Value("ANTI,COLD TABLETS")},
                  {"PDPACKING", Value("10X10")},
                  {"UPC", Value("8901")}});
        add(*pd, {{"PDCODE", Value("P2")}, {"PDGPCODE", Value("G99")}, {"PDNAME", Value("SYRUP")}});
        pd->CLOSE();
        auto tx = open("TAXTYPE", Value(2));
        add(*tx, {{"TXSEQNO", Value("T5")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5.0)}});
        tx->CLOSE();
        auto bh = open("BATCH", Value(2));
        add(*bh, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHEXPIRY", date(2016, 4, 30)}});
        bh->CLOSE();
        // These tables get no rows, yet a missing one can stop the export:
        // MissingTableLeavesNoFiles removes PURMAS and expects a failure.
        for (const char* t : {"SIHDR", "SI2HDR", "TOHDR", "TIHDR", "PURMAS", "CR2DTL"}) check(t);
        auto cm = open("CMHDR", Value(2));
        // Invoice 123 falls on the first day of the exported period and must be in; 124 comes a
        // day after the last and must stay out. With the purchase of 30 April they show that both
        // end days count.
        add(*cm, {{"SISERIES", Value("A")},
                  {"SINO", Value(123)},
                  {"SIDATE", date(2014, 4, 1)},
                  {"SISTOCKIST", Value("C01")}});
        add(*cm, {{"SISERIES", Value("A")},
                  {"SINO", Value(124)},
                  {"SIDATE", date(2014, 5, 1)},
                  {"SISTOCKIST", Value("C01")}});
        cm->CLOSE();
        auto pi = open("PIHDR", Value(2));
        add(*pi,
            {{"PISERIES", Value("B")}, {"PISEQNO", Value(7)}, {"PIDATE", date(2014, 4, 30)}, {"PISPCD", Value("S01")}});
        pi->CLOSE();
        auto st = open("STOCK", Value(2));
        add(*st, {{"STSR", Value("C")},
                  {"STSERIES", Value("A")},
                  {"STSEQNO", Value(123)},
                  {"STDATE", date(2014, 4, 1)},
                  {"STPDCODE", Value("P1")},
                  {"STBHNO", Value("B1")},
                  {"STTXSEQNO", Value("T5")},
                  {"STQTYIN", Value(10)},
                  {"STFREEQTY", Value(1.0)},
                  {"STRATE", Value(24.0)},
                  {"STBOXSIZE", Value(1)}});
        // With no STQTYIN, the replacement quantity is written as the units, as "3" without
        // decimals. P9 is not in PRODUCT, so its name and pack are blank, but the line is kept.
        add(*st, {{"STSR", Value("C")},
                  {"STSERIES", Value("A")},
                  {"STSEQNO", Value(123)},
                  {"STDATE", date(2014, 4, 1)},
                  {"STPDCODE", Value("P9")},
                  {"STBHNO", Value("X")},
                  {"STTXSEQNO", Value("T5")},
                  {"STREPLQTY", Value(3)},
                  {"STRATE", Value(16.0)}});
        add(*st, {{"STSR", Value("C")},
                  {"STSERIES", Value("A")},
                  {"STSEQNO", Value(124)},
                  {"STDATE", date(2014, 5, 1)},
                  {"STPDCODE", Value("P1")},
                  {"STQTYIN", Value(1)}});
        add(*st, {{"STSR", Value("P")},
                  {"STSERIES", Value("B")},
                  {"STSEQNO", Value(7)},
                  {"STDATE", date(2014, 4, 30)},
                  {"STPDCODE", Value("P2")},
                  {"STQTYIN", Value(6)},
                  {"STRATE", Value(5.0)}});
        st->CLOSE();
        auto cd = open("CRDRDTL", Value(2));
        // Stored before note 3 though dated ten days later, so the file shows whether the notes
        // are put in date order.
        add(*cd, {{"CDSERIES", Value("o")},
                  {"CDSEQNO", Value(4)},
                  {"CDDATE", date(2014, 4, 20)},
                  {"CDTYPE", Value("E")},
                  {"CDPDCODE", Value("P1")},
                  {"CDBHNO", Value("B1")},
                  {"CDSTOCKIST", Value("C01")},
                  {"CDQTY", Value(2.0)}});
        add(*cd, {{"CDSERIES", Value("o")},
                  {"CDSEQNO", Value(3)},
                  {"CDDATE", date(2014, 4, 10)},
                  {"CDTYPE", Value("R")},
                  {"CDPDCODE", Value("P1")},
                  {"CDSTOCKIST", Value("C02")},
                  {"CDQTY", Value(1.0)}});
        add(*cd, {{"CDSERIES", Value("o")},
                  {"CDSEQNO", Value(5)},
                  {"CDDATE", date(2014, 4, 10)},
                  {"CDTYPE", Value("B")},
                  {"CDPDCODE", Value("P1")},
                  {"CDQTY", Value(1.0)}});
        cd->CLOSE();
    }
};

TEST_F(RuralKn, FilesOfThePeriodArchivedByteForByteAndViewed) {
    // Runs the export as a user would: folder set, window shown, dates typed, button clicked. The
    // expected files are built by rural_file() from plain text, independently of the exporter's
    // own writing code.
    auto w = rt::ref_cast<transfer::OBRIXEXPORTTXTSALES>(rt::create("OBRIXEXPORTTXTSALES"_sym, {Value(main)}));
    w->PATH = out;
    w->SHOW({Value(true)});
    EXPECT_EQ(w->caption(), "Export Data to OBRIX Rural Files");
    Dialog d = robot->driver(*w);
    d.set("ZZDATEFROM", "01/04/2014");
    d.set("ZZDATEUPTO", "30/04/2014");
    d.click("PUSHOKBUTTON");
    // No purchase tax type: said when the purchase pass begins and for its
    // line, which is written with no tax.
    EXPECT_EQ(boxes(), (std::vector<std::string>{"error: No Tax Type Found",
                                                 "error: Undefined Purchase TaxType :        ",
                                                 "info: Written in " + out +
                                                     "\\R0130044.zip:\r\nC0104141.TXT: 2 rows\r\nP0104141.TXT: 2 rows"
                                                     "\r\nT0104141.TXT: 5 rows"}));
    // Only the archive stays, holding the data folder.
    EXPECT_FALSE(std::filesystem::exists(out + "/R0130044"));
    ASSERT_TRUE(os::extract_zip(out + "/R0130044.zip", dir.file("got")).ok());
    const std::string from = "01042014", to = "30042014";
    // write_rural_customers() walks the whole CUSTOMER table, so both customers are listed
    // whatever they bought. CUSTATION goes to City, CULOCALITY to State, and the type is "R" on
    // each line.
    const std::string customers = rural_file({
        {{"ACode", 15},
         {"Cust_Code", 9},
         {"Cust_Name", 30},
         {"Cust_Add", 30},
         {"Cust_Add1", 30},
         {"Cust_Add2", 30},
         {"City", 15},
         {"State", 20},
         {"Pin", 7},
         {"Tel", 20},
         {"Mobile", 50},
         {"Cust_Type", 10},
         {"From_Date", 10},
         {"To_Date", 10}},
        {{"RS01", 15},
         {"C01", 9},
         {"SHARMA  RAM & CO.", 30},
         {"MG ROAD", 30},
         {"", 30},
         {"", 30},
         {"KOCHI", 15},
         {"FORT", 20},
         {"682001", 7},
         {"", 20},
         {"", 50},
         {"R", 10},
         {from, 10},
         {to, 10}},
        {{"RS01", 15},
         {"C02", 9},
         {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 30},
         {"", 30},
         {"", 30},
         {"", 30},
         {"", 15},
         {"", 20},
         {"", 7},
         {"", 20},
         {"", 50},
         {"R", 10},
         {from, 10},
         {to, 10}},
    });
    // The scrambled bytes are compared, so a wrong width, cut, separator or closing word fails
    // just as a wrong value does.
    EXPECT_TRUE(read_whole(dir.file("got/R0130044/C0104141.TXT")) == customers);
    // Group code and name are both taken from the GROUP row, which is why P2 shows a blank code
    // and not its own G99. P9, known only from a stock line, is not listed.
    const std::string products = rural_file({
        {{"ACode", 15},
         {"Manu_Code", 9},
         {"Manu_Name", 30},
         {"Item_Code", 12},
         {"UPC", 16},
         {"Item_Name", 12},
         {"Pack_Size", 10},
         {"From_Date", 10},
         {"To_Date", 10}},
        {{"RS01", 15},
         {"G01", 9},
         {"ALPHA", 30},
         {"P1", 12},
         {"", 16},
         {"ANTI COLD TA", 12},
         {"10X10", 10},
         {from, 10},
         {to, 10}},
        // A group code that names no group.
        {{"RS01", 15}, {"", 9}, {"", 30}, {"P2", 12}, {"", 16}, {"SYRUP", 12}, {"", 10}, {from, 10}, {to, 10}},
    });
    EXPECT_TRUE(read_whole(dir.file("got/R0130044/P0104141.TXT")) == products);
    // Takes the columns that vary; stockist, discount and period are the same on every line.
    // Numbers are passed as text because their decimals differ: a tax is "12.00" on a sale,
    // "0.00000" on the purchase and "0.000" on a note.
    auto line = [&](const char* party, const char* pd, const char* name, const char* pack, const char* date,
                    const char* no, const char* bh, const char* exp, const char* units, const char* free,
                    const char* price, const char* tax, const char* type) {
        return Fields{{"RS01", 15}, {party, 9}, {pd, 12},   {name, 12},  {pack, 10}, {date, 10},
                      {no, 20},     {bh, 8},    {exp, 8},   {units, 15}, {free, 10}, {"0.00", 10},
                      {price, 10},  {tax, 10},  {type, 10}, {from, 10},  {to, 10}};
    };
    // Sales come first, then purchases, then customer notes. The "5 rows" of the message are the
    // lines after the header, without the closing word.
    const std::string transactions = rural_file({
        {{"ACode", 15},
         {"Cust_Code", 9},
         {"Item_Code", 12},
         {"Item_Name", 12},
         {"Pack_Size", 10},
         {"Trans_Date", 10},
         {"Inv_Num", 20},
         {"Batch_Num", 8},
         {"Exp_Date", 8},
         {"Units", 15},
         {"Free_Units", 10},
         {"Discounts", 10},
         {"Price", 10},
         {"Sale_Tax", 10},
         {"Tran_Type", 10},
         {"From_Date", 10},
         {"To_Date", 10}},
        // Invoice 123 on the first day: 10 charged (1.00 free inside), tax 5%
        // of 10 x 24; a line of 3 replacements of a product not in the master.
        line("C01", "P1", "ANTI COLD TA", "10X10", "01042014", "123", "B1", "042016", "10.00", "1.00", "24.00", "12.00",
             "S"),
        line("C01", "P9", "", "", "01042014", "123", "X", "", "3", "0.00", "16.00", "0.00", "S"),
        // The purchase on the last day; its tax type is unknown.
        line("S01", "P2", "SYRUP", "", "30042014", "7", "", "", "6.00", "0.00", "5.00", "0.00000", "P"),
        // Customer notes by date: the return of the 10th before the expiry of
        // the 20th stored before it; category B is not written.
        line("C02", "P1", "ANTI COLD TA", "10X10", "10042014", "3", "", "", "1.00", "0", "0.00", "0.000", "T"),
        line("C01", "P1", "ANTI COLD TA", "10X10", "20042014", "4", "B1", "042016", "2.00", "0", "0.00", "0.000", "E"),
    });
    EXPECT_TRUE(read_whole(dir.file("got/R0130044/T0104141.TXT")) == transactions);

    // The viewer restores a file into a.txt of the company folder.
    auto v = rt::ref_cast<transfer::VIEWOBRIXRURALFILES>(rt::create("VIEWOBRIXRURALFILES"_sym, {Value(main)}));
    v->SHOW({});
    EXPECT_EQ(v->caption(), "View Data For OBRIX Rural Files");
    Dialog vd = robot->driver(*v);
    vd.set("PATH", drive_form("got/R0130044/P0104141.TXT"));
    vd.click("PUSHOKBUTTON");
    const std::string view = read_whole(dir.file("a.txt"));
    const std::string expected_view = std::string("ACode          |Manu_Code|Manu_Name                     |") +
                                      "Item_Code   |UPC             |Item_Name   |Pack_Size |From_Date |To_Date   \r\n";
    EXPECT_EQ(view.substr(0, expected_view.size()), expected_view);
    // Eleven characters are CR, LF and the nine letters of COMPLETED, so the view has no line end
    // after the closing word.
    EXPECT_EQ(view.substr(view.size() - 11), "\r\nCOMPLETED");
    recordedkit::expect_recorded("rural-kn", {out + "/R0130044.zip"});
}

TEST(RuralViewer, RestoresPieceByPiece) {
    // A piece of blanks alone stays; blanks inside a piece come back moved.
    EXPECT_EQ(transfer::restore_rural_text(""), "");
    EXPECT_EQ(transfer::restore_rural_text("\xC1\xC2"), "AB");
    // The line end closes the first piece, so the three blanks after it are a piece of their own
    // and stay.
    EXPECT_EQ(transfer::restore_rural_text("\xC1\r\n   \r\n"), "A\r\n   \r\n");
    // The blank shares its piece with scrambled bytes, so it moves too, from 0x20 to 0xA0. The
    // literal is split because B is a hex digit and would be read into the escape before it.
    EXPECT_EQ(transfer::restore_rural_text("\xC1 \xC2"), std::string("A\xA0"
                                                                     "B"));
}

// Products of one group each name it, one between them naming no group
// or a group that is not there among them, whatever came before.
TEST_F(RuralKn, EachProductNamesItsOwnGroupBesideOnesWithout) {
    // With P1 and P2 the group codes run G01, G99, G01, G99, none, G02. write_rural_products()
    // keeps the result of each look-up by group code, a failed one as an empty group, so P3 must
    // get ALPHA again and not the blanks of P2.
    auto pd = open("PRODUCT", Value(2));
    add(*pd, {{"PDCODE", Value("P3")}, {"PDGPCODE", Value("G01")}, {"PDNAME", Value("BALM")}});
    add(*pd, {{"PDCODE", Value("P4")}, {"PDGPCODE", Value("G99")}, {"PDNAME", Value("GEL")}});
    add(*pd, {{"PDCODE", Value("P5")}, {"PDNAME", Value("SOAP")}});
    add(*pd, {{"PDCODE", Value("P6")}, {"PDGPCODE", Value("G02")}, {"PDNAME", Value("OIL")}});
    pd->CLOSE();
    auto gp = open("GROUP", Value(2));
    // A "|" left in the name would shift every later column of the line, so it must come out as a
    // blank.
    add(*gp, {{"GPCODE", Value("G02")}, {"GPNAME", Value("BETA|TWO")}});
    gp->CLOSE();
    const Value from = date(2014, 4, 1), upto = date(2014, 4, 30);
    std::string folder = out;
    const std::string stockist = "RS01";
    // Runs the export without its window. The extra parentheses are needed: the preprocessor would
    // otherwise take the commas inside the braces as separating macro arguments.
    ASSERT_TRUE((transfer::RuralExport{from, upto, folder, stockist}.export_kn()));
    ASSERT_TRUE(os::extract_zip(out + "/R0130044.zip", dir.file("got")).ok());
    const std::string text = transfer::restore_rural_text(read_whole(dir.file("got/R0130044/P0104141.TXT")));
    std::vector<std::string> groups;
    std::istringstream lines(text);
    // emplace_back() returns the new element, so the header is read into groups[0]. The expected
    // list repeats it through groups.front(), which keeps the two in step without checking its
    // text.
    std::getline(lines, groups.emplace_back());  // the header
    // Skips the 15 columns of the stockist code and its "|", then takes group code, group name and
    // product code: 9 + 1 + 30 + 1 + 12 = 53. The closing word must end the loop first, being too
    // short to cut at 16.
    for (std::string l; std::getline(lines, l) && l != "COMPLETED";) groups.push_back(l.substr(16, 53));
    EXPECT_EQ(groups, (std::vector<std::string>{
                          groups.front(),
                          "G01      |ALPHA                         |P1          ",
                          "         |                              |P2          ",
                          "G01      |ALPHA                         |P3          ",
                          "         |                              |P4          ",
                          "         |                              |P5          ",
                          "G02      |BETA TWO                      |P6          ",
                      }));
}

TEST_F(RuralKn, ViewerRefusesAFileItCannotRead) {
    auto v = rt::ref_cast<transfer::VIEWOBRIXRURALFILESSEP>(rt::create("VIEWOBRIXRURALFILESSEP"_sym, {Value(main)}));
    v->SHOW({});
    Dialog vd = robot->driver(*v);
    vd.set("PATH", drive_form("missing.TXT"));
    vd.click("PUSHOKBUTTON");
    ASSERT_FALSE(ui.shown.empty());
    // rfind() from position 0 can match only at the start, so the message must begin with these
    // words; what follows them is left open.
    EXPECT_EQ(ui.shown.back().text.rfind("Can not read " + drive_form("missing.TXT"), 0), 0u) << ui.shown.back().text;
    EXPECT_TRUE(v->alive());
}

// On a full disk the rural run names the file it could not write and the
// full disk, in the program's form, and leaves nothing of the period.
TEST_F(RuralKn, AFullDiskNamesTheFileAndTheFullDiskAndLeavesNoFiles) {
    // Without SHOW() and a dialog, the folder, both dates and the stockist code are set by hand
    // before the export is called.
    auto w = rt::ref_cast<transfer::OBRIXEXPORTTXTSALES>(rt::create("OBRIXEXPORTTXTSALES"_sym, {Value(main)}));
    w->PATH = out;
    w->DATEFROM = date(2014, 4, 1);
    w->DATEUPTO = date(2014, 4, 30);
    w->STKCODE = "RS01";
    {
        FileSizeLimit full(64);
        EXPECT_FALSE(w->EXPORTRURALSALES());
    }
    ASSERT_FALSE(ui.shown.empty());
    const std::string& said = ui.shown.back().text;
    EXPECT_EQ(said.rfind("Can not Write " + os::to_windows(out) + "\\", 0), 0u) << said;
    // The name before ".TXT" is left open, so the test does not fix which of the files met the
    // full disk.
    EXPECT_NE(said.find(".TXT\r\nThe disk is full.\r\nThe OBRIX files of "), std::string::npos) << said;
    EXPECT_EQ(said.find(dir.str()), std::string::npos) << said;
    EXPECT_TRUE(std::filesystem::is_empty(out));
}

TEST_F(RuralKn, MissingTableLeavesNoFiles) {
    ASSERT_TRUE(std::filesystem::remove(dir.file("PURMAS.DBF")));
    auto w = rt::ref_cast<transfer::OBRIXEXPORTTXTSALES>(rt::create("OBRIXEXPORTTXTSALES"_sym, {Value(main)}));
    w->PATH = out;
    w->DATEFROM = date(2014, 4, 1);
    w->DATEUPTO = date(2014, 4, 30);
    w->STKCODE = "RS01";
    EXPECT_FALSE(w->EXPORTRURALSALES());
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_NE(ui.shown.back().text.find("PURMAS"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(out));
}

// Another station is exporting the same period (a process holding the
// run's claim, with its files half made): this station is asked, and on No
// leaves the other station's folder and files alone and makes no archive.
TEST_F(RuralKn, AnotherStationsRunOfThePeriodIsLeftAlone) {
    const transfer::RuralPeriod p = transfer::rural_period(out, rt::ymd_to_day(2014, 4, 1), rt::ymd_to_day(2014, 4, 30));
    std::filesystem::create_directories(out + "/R0130044/R0130044");
    const std::string theirs = out + "/R0130044/R0130044/theirs.txt";
    testkit::write_file(theirs, "half made");
    // One byte through ready says that the claim is held, one through go lets the other process
    // end. Together they keep the claim in place for the whole export below.
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t other = testkit::spawn([&] {
        transfer::OutputClaim claim;
        // The exit code tells what went wrong: 1 for a claim not obtained, 2 for a failed pipe.
        // The claim is a local variable here, so it lives on while read() waits.
        if (!claim.take({p.archive})) return 1;
        char c = 'h';
        if (::write(ready[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) return 2;
        return 0;
    });
    char c;
    // Waits for the claim; without this the export could start first and find the period free.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    auto w = rt::ref_cast<transfer::OBRIXEXPORTTXTSALES>(rt::create("OBRIXEXPORTTXTSALES"_sym, {Value(main)}));
    w->PATH = out;
    w->DATEFROM = date(2014, 4, 1);
    w->DATEUPTO = date(2014, 4, 30);
    w->STKCODE = "RS01";
    EXPECT_FALSE(w->EXPORTRURALSALES());
    EXPECT_EQ(ui.count("yesno"), 1u);
    EXPECT_TRUE(ui.showed("error", "Can not Create " + p.archive));
    EXPECT_EQ(testkit::read_file(theirs), "half made");
    EXPECT_FALSE(std::filesystem::exists(out + "/R0130044.zip"));
    // The other process may go on only now, since its claim had to last through the checks above.
    c = 'g';
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    EXPECT_EQ(testkit::wait_for(other), 0);
    for (int fd : {ready[0], ready[1], go[0], go[1]}) ::close(fd);
}

}  // namespace

// The fixture's unnamed namespace is visible to the rest of the file, so it can be used here. No
// document of company() falls between 10 and 20 May: the latest is dated 1 May.
TEST_F(RuralKn, APeriodWithoutSalesReplacesAnEarlierArchiveOnlyWhenTheUserSaysSo) {
    const std::string archive = out + "/R1020054.zip";
    { std::ofstream(archive, std::ios::binary) << "an earlier export"; }
    auto run = [&] {
        auto w = rt::ref_cast<transfer::OBRIXEXPORTTXTSALES>(rt::create("OBRIXEXPORTTXTSALES"_sym, {Value(main)}));
        w->PATH = out;
        w->SHOW({Value(true)});
        Dialog d = robot->driver(*w);
        d.set("ZZDATEFROM", "10/05/2014");
        d.set("ZZDATEUPTO", "20/05/2014");
        d.click("PUSHOKBUTTON");
    };
    // No: the archive stays byte for byte, and nothing of the run is left.
    ui.yes_no_answers = {false};
    run();
    std::ifstream kept(archive, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "an earlier export");
    EXPECT_FALSE(std::filesystem::exists(out + "/R1020054"));
    ASSERT_FALSE(ui.shown.empty());
    // Every box is searched, since the run may show others and the question need not be the last.
    bool asked = false;
    for (const testkit::Shown& b : ui.shown)
        asked = asked || b.text == "No sales found from 10/05/2014 to 20/05/2014.\r\n" + out +
                                       "\\R1020054.zip is on disk from an earlier export.\r\nReplace it with files "
                                       "that hold no sales?";
    EXPECT_TRUE(asked);
    // Yes: the archive of the empty period takes its place.
    ui.shown.clear();
    ui.yes_no_answers = {true};
    run();
    // The earlier content was plain text and no archive, so passing this check means the file was
    // really replaced.
    EXPECT_TRUE(os::test_zip(archive).ok());
    EXPECT_FALSE(std::filesystem::exists(out + "/R1020054"));
}
