// The document print's loop over a stored bill format: several bills of
// several series on one day, several copies made by the format on DOS text,
// the format loaded and compiled once a run, each bill's private variables
// its own; the range row's series and numbers; and the runs that must print
// nothing: a line that raises half-way, a format that does not compile (in
// both editions), a format without lines, a range without bills.
#include "formats/print/docprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/defaults/docprint_testkit.h"
#include "formats/store/loader.h"
#include "formats/print/fmtreportqx.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/object.h"

namespace docprint_test {

using docprint_kit::Pages;
using rt::Value;

struct Bill {
    std::string series;
    int no = 0;
    Value date;
    std::vector<std::pair<std::string, double>> items;
};

// Publishes a bill and prints the format's blocks: the heading, an item
// line for each item, the foot. The block names are given in other cases
// than stored.
template <class Print>
void bill_run(Print& p, const Bill& b, rt::dyn::PrivateFrame& frame) {
    p.seen.push_back(b.series + "/" + std::to_string(b.no) + " copy " + std::to_string(p.copy) +
                     (rt::dyn::find("FIRSTONLY"_sym) ? " sees the first bill's variable" : ""));
    for (const char* name : {"BILLSR", "BILLNO", "BILLDT", "COPYNO", "ITEM", "AMT", "TOTAL"})
        frame.declare(rt::Symbol(name));
    if (p.seen.size() == 1) frame.declare("FIRSTONLY"_sym, Value(true));
    rt::dyn::set("BILLSR"_sym, Value(b.series));
    rt::dyn::set("BILLNO"_sym, Value(b.no));
    rt::dyn::set("BILLDT"_sym, b.date);
    rt::dyn::set("COPYNO"_sym, Value(p.copy));
    double total = 0;
    p.block("head");
    for (const auto& [item, amount] : b.items) {
        rt::dyn::set("ITEM"_sym, Value(item));
        rt::dyn::set("AMT"_sym, Value(amount));
        p.block("ITEMS");
        total += amount;
    }
    rt::dyn::set("TOTAL"_sym, Value(total));
    p.block("Foot");
}

// The first edition's bill print: the bills of the range row.
class KNBILLPRINT : public formats::DocumentPrint<KNBILLPRINT, TBWINFMTREPORTKN, Bill> {
    RT_CLASS(KNBILLPRINT)
public:
    std::vector<std::string> seen;
    bool wanted(const Bill& b) const { return formats::in_range(*this, b.series, Value(b.no)); }
    KNBILLPRINT() { run = bill_run<KNBILLPRINT>; }
};

const rt::Class& KNBILLPRINT::static_class() {
    static const rt::Class& c = define("KNBILLPRINT");
    return c;
}

// The second edition's: every bill it is given.
class QXBILLPRINT : public formats::DocumentPrint<QXBILLPRINT, TBWINFMTREPORTQX, Bill> {
    RT_CLASS(QXBILLPRINT)
public:
    std::vector<std::string> seen;
    QXBILLPRINT() { run = bill_run<QXBILLPRINT>; }
};

const rt::Class& QXBILLPRINT::static_class() {
    static const rt::Class& c = define("QXBILLPRINT");
    return c;
}

constexpr int kLength = 8;

class DocumentPrintLoop : public docprint_kit::DocPrintFixture {
protected:
    void SetUp() override {
        DocPrintFixture::SetUp();
        KNBILLPRINT::static_class();
        QXBILLPRINT::static_class();
    }

    // A bill format of id 5: its blocks and their lines as stored.
    void store_format(const std::vector<std::pair<const char*, const char*>>& lines, int id = 5) {
        auto f = open("FORMAT", Value(2));
        tablestest::add(*f, {{"FMTSR", Value("SI")},
                             {"FMTID", Value(id)},
                             {"FMTBLOCK", Value("BILL")},
                             {"FMTLINENO", Value(-1)},
                             {"FMTACTIVE", Value(true)}});
        std::map<std::string, int> numbers;
        for (const auto& [block, text] : lines)
            tablestest::add(*f, {{"FMTSR", Value("SI")},
                                 {"FMTID", Value(id)},
                                 {"FMTBLOCK", Value(block)},
                                 {"FMTLINENO", Value(++numbers[block])},
                                 {"FMTLINEINO", Value(1)},
                                 {"FMTLINE", Value(text)}});
        f->CLOSE();
    }
    void store_bill_format() {
        store_format({{"Head", R"(ROut("Bill "+BILLSR+"/"+LTrim(Str(BILLNO))+" of "+DToC(BILLDT),30))"},
                      {"Head", R"(ROut("Copy "+LTrim(Str(COPYNO))+" of "+LTrim(Str(COPIES)),30))"},
                      {"Items", "* one line an item"},
                      {"Items", R"(ROut(PadR(ITEM,20)+Str(AMT,10,2),30))"},
                      {"Foot", R"(ROut("Total"+Space(15)+Str(TOTAL,10,2),30))"}});
    }

    template <class Print>
    rt::Ref<Print> bill_print(const char* cls, std::vector<Bill> bills, int copies) {
        auto r = rt::ref_cast<Print>(rt::create(rt::Symbol(cls)));
        r->MFMTSR = "SI";
        r->MFMTID = 5;
        r->documents = std::move(bills);
        r->NOOFCOPIES = copies;
        r->PAGEWIDTH = 30;
        r->PAGELENGTH = kLength;
        return r;
    }

    // The first edition's print of the day's bills 1 and 2 of each series
    // through format `id`, one copy.
    rt::Ref<KNBILLPRINT> day_print(int id) {
        auto r = bill_print<KNBILLPRINT>("KNBILLPRINT", one_day(), 1);
        r->MFMTID = id;
        r->FIRSTNO = 1;
        r->LASTNO = 2;
        return r;
    }

    // Runs the print to a DOS text file; TRUE when it was delivered.
    template <class Print>
    bool print_to(Print& r, const std::string& file) {
        r.DOSBASED = true;
        rt::send(r, "SETPRINTINGDEVICE"_sym, {Value(r.PAGEWIDTH), Value(r.PAGELENGTH), Value(r.NORIENTATION)});
        r.PRINTOPT = 3;
        r.kit_output_file = file;
        rt::send(r, "DIRECTRUN"_sym);
        r.kit_output_file.clear();
        return r.PRINTOPT != 0;
    }

    // Nothing of that name in the company folder: no output, no working
    // file, no spool.
    void expect_no_output(const std::string& stem) {
        for (const auto& e : std::filesystem::directory_iterator(dir.str())) {
            const std::string name = rt::upper(e.path().filename().string());
            EXPECT_EQ(name.find(stem), std::string::npos) << name;
            EXPECT_NE(name.substr(name.size() - 4), ".PRN") << name;
        }
    }

    // Four bills of 7 April, two series numbered on their own.
    static std::vector<Bill> one_day() {
        const Value day = tablestest::date(2026, 4, 7);
        return {{"A", 1, day, {{"PARACET 500 TAB", 120}, {"ANTACID GEL", 45.5}}},
                {"B", 1, day, {{"COUGH SYRUP", 80}}},
                {"A", 2, day, {{"VIT B COMPLEX", 60}}},
                {"B", 2, day, {{"PARACET 500 TAB", 240}, {"COUGH SYRUP", 80}, {"ANTACID GEL", 91}}}};
    }

    static std::vector<std::string> page(std::vector<std::string> lines) {
        lines.resize(kLength);
        return lines;
    }
};

TEST_F(DocumentPrintLoop, BillsOfTwoSeriesOnOneDayEachCopyOnAPageOfItsOwn) {
    store_bill_format();
    set_sys("MULTISERIES"_sym, Value(false));
    auto r = bill_print<KNBILLPRINT>("KNBILLPRINT", one_day(), 2);
    r->FIRSTNO = 1;
    r->LASTNO = 2;
    const uint64_t compiled = formats::compiled_line_count();
    ASSERT_TRUE(print_to(*r, "BILLS.TXT"));
    // Without series every bill of the numbers prints, in the order given,
    // the format's copies each on a page.
    const Pages pages = docprint_kit::dos_pages(dir.file("BILLS.TXT"), kLength);
    ASSERT_EQ(pages.size(), 8u);
    EXPECT_EQ(pages[0], page({"Bill A/1 of 07/04/2026        ", "Copy 1 of 2                   ",
                              "PARACET 500 TAB         120.00", "ANTACID GEL              45.50",
                              "Total                   165.50"}));
    EXPECT_EQ(pages[1][1], "Copy 2 of 2                   ");
    EXPECT_EQ(pages[1][4], pages[0][4]);
    EXPECT_EQ(pages[2], page({"Bill B/1 of 07/04/2026        ", "Copy 1 of 2                   ",
                              "COUGH SYRUP              80.00", "Total                    80.00"}));
    EXPECT_EQ(pages[6], page({"Bill B/2 of 07/04/2026        ", "Copy 1 of 2                   ",
                              "PARACET 500 TAB         240.00", "COUGH SYRUP              80.00",
                              "ANTACID GEL              91.00", "Total                   411.00"}));
    // Each copy's variables are its own: what the first declared is gone
    // for the second.
    EXPECT_EQ(r->seen, (std::vector<std::string>{"A/1 copy 1", "A/1 copy 2", "B/1 copy 1", "B/1 copy 2",
                                                 "A/2 copy 1", "A/2 copy 2", "B/2 copy 1", "B/2 copy 2"}));
    // Loaded once, each line compiled once, the comment not counted.
    EXPECT_EQ(r->format.loads(), 1);
    EXPECT_EQ(formats::compiled_line_count() - compiled, 4u);
    EXPECT_EQ(r->size_of("items"), 1u);
    EXPECT_EQ(r->format.names(), (std::vector<std::string>{"FOOT", "HEAD", "ITEMS"}));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(DocumentPrintLoop, TheRangeRowTakesTheBillsOfItsSeriesAndNumbersOnly) {
    store_bill_format();
    set_sys("MULTISERIES"_sym, Value(true));
    struct Case {
        const char* series;
        int first, last;
        std::vector<std::string> printed;
    } cases[] = {
        {"B", 1, 2, {"B/1 copy 1", "B/2 copy 1"}},
        {"A", 2, 9, {"A/2 copy 1"}},
        // The series as the row holds it, a blank after the letter.
        {"A ", 1, 1, {"A/1 copy 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series);
        auto r = bill_print<KNBILLPRINT>("KNBILLPRINT", one_day(), 1);
        r->MSERIES = c.series;
        r->FIRSTNO = c.first;
        r->LASTNO = c.last;
        ASSERT_TRUE(print_to(*r, "RANGE.TXT"));
        EXPECT_EQ(r->seen, c.printed);
        EXPECT_EQ(docprint_kit::dos_pages(dir.file("RANGE.TXT"), kLength).size(), c.printed.size());
    }
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(DocumentPrintLoop, ARangeWithoutBillsPrintsNothingAndSaysSo) {
    store_bill_format();
    set_sys("MULTISERIES"_sym, Value(true));
    auto r = bill_print<KNBILLPRINT>("KNBILLPRINT", one_day(), 1);
    r->MSERIES = "C";
    r->FIRSTNO = 1;
    r->LASTNO = 5;
    EXPECT_FALSE(print_to(*r, "NONE.TXT"));
    expect_no_output("NONE");
    EXPECT_TRUE(r->seen.empty());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "No document to print in the range given");
    EXPECT_EQ(r->failure, ui.shown[0].text);
}

// Copies past what anyone prints of a document (a format's or a typed
// count): refused naming COPIES before a page is made.
TEST_F(DocumentPrintLoop, CopiesPastTheirRangeAreRefusedBeforeAPageIsMade) {
    store_bill_format();
    set_sys("MULTISERIES"_sym, Value(false));
    auto r = bill_print<KNBILLPRINT>("KNBILLPRINT", one_day(), 100000);
    r->FIRSTNO = 1;
    r->LASTNO = 2;
    EXPECT_FALSE(print_to(*r, "MANY.TXT"));
    expect_no_output("MANY");
    EXPECT_TRUE(r->seen.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].description, "COPIES is 100000: a document prints at most 999 copies");
    // At the top of the range the print goes on.
    errors.clear();
    auto most = bill_print<KNBILLPRINT>("KNBILLPRINT", {one_day()[0]}, formats::kMaxCopies);
    most->FIRSTNO = 1;
    most->LASTNO = 1;
    ASSERT_TRUE(print_to(*most, "MOST.TXT"));
    EXPECT_EQ(most->seen.size(), static_cast<size_t>(formats::kMaxCopies));
    EXPECT_TRUE(errors.empty());
}

TEST_F(DocumentPrintLoop, ALineThatRaisesHalfWayLeavesNoOutput) {
    store_bill_format();
    // The third bill's item line divides by zero.
    store_format({{"Head", R"(ROut("Bill "+LTrim(Str(BILLNO)),30))"},
                  {"Items", R"(ROut(ITEM+Str(AMT/iif(BILLSR=="A".and.BILLNO==2,0,1),10,2),30))"},
                  {"Foot", R"(ROut("Total"+Str(TOTAL,10,2),30))"}},
                 6);
    auto r = bill_print<KNBILLPRINT>("KNBILLPRINT", one_day(), 2);
    r->MFMTID = 6;
    r->FIRSTNO = 1;
    r->LASTNO = 2;
    EXPECT_FALSE(print_to(*r, "BROKEN.TXT"));
    expect_no_output("BROKEN");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].description, "Zero divisor");
    // The run stopped there: no later copy or bill was begun, and the
    // broken bill's private variables went with it.
    EXPECT_EQ(r->seen.back(), "A/2 copy 1");
    EXPECT_EQ(r->seen.size(), 5u);
    EXPECT_EQ(rt::dyn::find("BILLNO"_sym), nullptr);
    // The same print then prints another format whole.
    r->MFMTID = 5;
    ASSERT_TRUE(print_to(*r, "AGAIN.TXT"));
    EXPECT_EQ(docprint_kit::dos_pages(dir.file("AGAIN.TXT"), kLength).size(), 8u);
}

// What a format's lines set they share for the whole print: a count its
// first bill begins, a count of the bill's lines its head begins. When the
// print ends, also in an error, what the format made is gone and a program
// variable it assigned has its value again.
TEST_F(DocumentPrintLoop, WhatTheFormatSetsItsLinesShareAndThePrintsEndPutsBack) {
    const char* head = R"(iif(BILLSR=="A".and.BILLNO==1, nRun := 0, nil), nRun := nRun + 1, nLines := 0, )"
                       R"(cProgram := "hostile", ROut("Bill "+LTrim(Str(BILLNO)),30))";
    store_format({{"Head", head},
                  {"Items", R"(nLines := nLines + 1, ROut(ITEM,30))"},
                  {"Foot", R"(ROut("Lines "+LTrim(Str(nLines))+" run "+LTrim(Str(nRun))+" "+cProgram,30))"}},
                 8);
    // The same, its third bill's item line dividing by zero.
    store_format({{"Head", head},
                  {"Items", R"(nLines := nLines + 1, ROut(ITEM+Str(1/iif(BILLSR=="A".and.BILLNO==2,0,1)),30))"},
                  {"Foot", R"(ROut("Lines "+LTrim(Str(nLines)),30))"}},
                 9);
    set_sys("MULTISERIES"_sym, Value(false));
    rt::dyn::set_public("CPROGRAM"_sym, Value("mine"));
    auto as_before = [] {
        EXPECT_EQ(rt::dyn::get("CPROGRAM"_sym).as_string(), "mine");
        for (rt::Symbol made : {"NRUN"_sym, "NLINES"_sym}) EXPECT_FALSE(rt::dyn::exists(made)) << made.name();
    };
    auto r = day_print(8);
    ASSERT_TRUE(print_to(*r, "SHARED.TXT"));
    const Pages pages = docprint_kit::dos_pages(dir.file("SHARED.TXT"), kLength);
    ASSERT_EQ(pages.size(), 4u);
    const char* feet[] = {"Lines 2 run 1 hostile", "Lines 1 run 2 hostile", "Lines 1 run 3 hostile",
                          "Lines 3 run 4 hostile"};
    for (size_t i = 0; i < 4; ++i) {
        const auto& lines = pages[i];
        const auto foot =
            std::find_if(lines.rbegin(), lines.rend(), [](const std::string& l) { return !rt::rtrim(l).empty(); });
        ASSERT_NE(foot, lines.rend());
        EXPECT_EQ(rt::rtrim(*foot), feet[i]) << "bill " << i + 1;
    }
    as_before();
    r->MFMTID = 9;
    EXPECT_FALSE(print_to(*r, "BROKEN.TXT"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].description, "Zero divisor");
    as_before();
    rt::dyn::release_public("CPROGRAM"_sym);
}

// A hostile format that writes the program's array (an element, its size)
// and a member of the program's object: its lines see what they wrote for
// the whole print, as they see a count kept in an array of the format's own,
// and when the print ends, also in an error, the program's array and member
// are as they were.
TEST_F(DocumentPrintLoop, WhatTheFormatWritesOfTheProgramsArraysAndObjectsThePrintsEndPutsBack) {
    // Its own count in an array it makes at the first bill, beside.
    const char* head = R"(iif(BILLSR=="A".and.BILLNO==1, aCount := {0}, nil), aCount[1] := aCount[1] + 1, )"
                       R"(aPub[1] := "X", AAdd(aPub, BILLNO), oSpec:PICTURE := "@!", )"
                       R"(ROut("Bill "+LTrim(Str(BILLNO))+" "+aPub[1]+LTrim(Str(Len(aPub)))+oSpec:PICTURE+)"
                       R"(" n"+LTrim(Str(aCount[1])),30))";
    store_format({{"Head", head}, {"Items", R"(ROut(ITEM,30))"}, {"Foot", R"(ROut("End",30))"}}, 10);
    store_format({{"Head", head},
                  {"Items", R"(ASize(aPub, 1), ROut(ITEM+Str(1/iif(BILLSR=="A".and.BILLNO==2,0,1)),30))"},
                  {"Foot", R"(ROut("End",30))"}},
                 11);
    set_sys("MULTISERIES"_sym, Value(false));
    const rt::Array program{Value("mine"), Value("two")};
    const rt::Value spec = rt::Value(rt::create("FIELDSPEC"_sym, {Value("NAME"), Value("C"), Value(10), Value(0)}));
    const std::string picture(rt::access(spec, "PICTURE"_sym).as_string());
    rt::dyn::set_public("APUB"_sym, Value(program));
    rt::dyn::set_public("OSPEC"_sym, spec);
    auto as_before = [&] {
        ASSERT_EQ(program.size(), 2u);
        EXPECT_EQ(program.at(1).as_string(), "mine");
        EXPECT_EQ(program.at(2).as_string(), "two");
        EXPECT_EQ(rt::access(spec, "PICTURE"_sym).as_string(), picture);
        EXPECT_TRUE(rt::dyn::get("APUB"_sym).array_value().same(program));
        EXPECT_FALSE(rt::dyn::exists("ACOUNT"_sym));
    };
    auto r = day_print(10);
    ASSERT_TRUE(print_to(*r, "WRITES.TXT"));
    const Pages pages = docprint_kit::dos_pages(dir.file("WRITES.TXT"), kLength);
    ASSERT_EQ(pages.size(), 4u);
    // Each bill's head sees what the heads before it added.
    for (size_t i = 0; i < 4; ++i) {
        const auto head_line = std::find_if(pages[i].begin(), pages[i].end(), [](const std::string& l) {
            return l.rfind("Bill ", 0) == 0;
        });
        ASSERT_NE(head_line, pages[i].end());
        EXPECT_NE(head_line->find(" X" + std::to_string(i + 3) + "@! n" + std::to_string(i + 1)), std::string::npos)
            << *head_line;
    }
    as_before();
    r->MFMTID = 11;
    EXPECT_FALSE(print_to(*r, "BROKEN.TXT"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].description, "Zero divisor");
    as_before();
    rt::dyn::release_public("APUB"_sym);
    rt::dyn::release_public("OSPEC"_sym);
}

TEST_F(DocumentPrintLoop, AFormatThatDoesNotLoadPrintsNothingInEitherEdition) {
    // A line that does not compile, and a format of no lines at all.
    store_format({{"Head", R"(ROut("Bill "+LTrim(Str(BILLNO)),30))"}, {"Items", R"(ROut(ITEM+,30))"}}, 5);
    store_format({}, 7);
    struct Case {
        const char* cls;
        int id;
        const char* said;
    } cases[] = {{"KNBILLPRINT", 5, "Syntex Error"},
                 {"QXBILLPRINT", 5, "Syntex Error"},
                 {"KNBILLPRINT", 7, "The Print Format BILL has no lines"},
                 {"QXBILLPRINT", 7, "The Print Format BILL has no lines"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.id));
        ui.shown.clear();
        const std::string file = "LOAD" + std::to_string(c.id) + c.cls + ".TXT";
        bool delivered = false;
        std::vector<std::string> seen;
        std::string failure;
        if (std::string(c.cls) == "KNBILLPRINT") {
            auto r = bill_print<KNBILLPRINT>(c.cls, one_day(), 1);
            r->MFMTID = c.id;
            r->MFMTDESC = "BILL";
            r->LASTNO = 2;
            delivered = print_to(*r, file);
            seen = r->seen;
            failure = r->failure;
        } else {
            auto r = bill_print<QXBILLPRINT>(c.cls, one_day(), 1);
            r->MFMTID = c.id;
            r->MFMTDESC = "BILL";
            delivered = print_to(*r, file);
            seen = r->seen;
            failure = r->failure;
        }
        EXPECT_FALSE(delivered);
        expect_no_output(rt::upper(file.substr(0, file.size() - 4)));
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(failure, "The format did not load");
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_NE(ui.shown[0].text.find(c.said), std::string::npos) << ui.shown[0].text;
    }
}

}  // namespace docprint_test
