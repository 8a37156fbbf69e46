// Address labels, envelopes and the mailing lists written as DOS text over a
// small address book and compared with lines worked out by hand: several
// labels across a line, copies of a party filling a line, the cut second
// label of the two-across layout, envelopes with their top margin and book
// post, address lines and their commas, stations and pins; the list's six
// rows per party, a party no longer in the book, and the address book
// list's print of the parties chosen. Each report runs from its request.
#include "exchange/mailing/labels.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/printcodes.h"
#include "exchange/register.h"
#include "platform/runtime/files.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"
#include "util/params.h"

using namespace tablestest;
using rt::Value;

namespace {

class MailingLabels : public TablesFixture {
protected:
    std::string spool;
    int handle = -1;

    void SetUp() override {
        TablesFixture::SetUp();
        exchange_data::register_classes();
        for (const char* t : {"NAME", "PROF"}) check(t);
        auto c = open("PROF");
        add(*c, {{"PFCD", Value("DR")}, {"PFNAME", Value("DOCTORS")}});
        add(*c, {{"PFCD", Value("CH")}, {"PFNAME", Value("CHEMISTS")}});
        c->CLOSE();
        auto b = open("NAME");
        add(*b, {{"CSCD", Value("A0001")},
                 {"CSPFCD", Value("DR")},
                 {"CSNAME", Value("DR. R K MEHTA")},
                 {"CSPNAME", Value("MEHTA CLINIC")},
                 {"CSADDR1", Value("  12 MG ROAD")},
                 {"CSADDR2", Value("NEAR BUS STAND,  ")},
                 {"CSPLNAME", Value("PUNE")},
                 {"CSPIN", Value("411001")},
                 {"CSPHONE1", Value(" 2345 ")},
                 {"CSPHONE2", Value("6789")},
                 {"CSEMAIL", Value("mehta@example.in")}});
        add(*b, {{"CSCD", Value("A0002")},
                 {"CSPFCD", Value("CH")},
                 {"CSNAME", Value("SHREE GANESH MEDICALS")},
                 {"CSADDR1", Value("SHOP 4")},
                 {"CSADDR3", Value("STATION ROAD")},
                 {"CSPIN", Value("422001")}});
        add(*b, {{"CSCD", Value("A0003")},
                 {"CSPFCD", Value("CH")},
                 {"CSNAME", Value("LAXMI DRUG HOUSE")},
                 {"CSPLNAME", Value("NASIK")}});
        b->CLOSE();
        spool = dir.file("LABELS.PRN");
    }
    void TearDown() override {
        if (handle >= 0) rt::file_close(handle);
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    static Value candidates(std::initializer_list<std::pair<const char*, bool>> rows) {
        rt::Array a;
        for (auto [code, on] : rows) a.add(Value(rt::Array{Value(code), Value(on)}));
        return Value(a);
    }
    // The report's run as DOS text into the spool file, read back.
    std::string run(TBWINREPORT& r) {
        r.PRINTOPT = 3;
        r.DOSBASED = true;
        r.PAGEWIDTH = 132;
        r.PAGELENGTH = 9999;
        r.PGMARGIN = 0;
        r.LEFTMARGIN = 0;
        r.PRINTCOMP = r.FIRSTPAGE = r.CONTINUED = true;
        r.PRINTDATE = r.PRINTPAGE = false;
        r.LINECOUNT = 0;
        r.PAGECOUNT = 1;
        r.STARTPAGE = 1;
        r.ENDPAGE = 99999;
        r.LSETPRINTON = true;
        r.HEADERFILE = "";
        r.COMPANY = "MEHTA PHARMA DISTRIBUTORS";
        r.COADDRESS = "";
        r.FONT = Value(rt::create("FONTCONSTCLASS"_sym));
        handle = rt::file_create(spool);
        r.PTRHANDLE = Value(handle);
        rt::send(r, "POSTINIT"_sym);
        rt::send(r, "DEFINECOLUMNS"_sym);
        rt::send(r, "START"_sym);
        rt::file_close(handle);
        handle = -1;
        std::ifstream in(spool, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static rt::Ref<MAILLABELREPORT> labels(mailing::LabelPrintRequest q) {
        auto r =
            rt::ref_cast<MAILLABELREPORT>(rt::create("MAILLABELREPORT"_sym, {Value(), Value(false), Value(false)}));
        r->take(q);
        return r;
    }
    // The printed lines (each line of DOS text begins with CR LF).
    static std::vector<std::string> lines_of(const std::string& out) {
        std::vector<std::string> lines;
        size_t at = 0;
        while ((at = out.find("\r\n", at)) != std::string::npos) {
            at += 2;
            const size_t end = out.find("\r\n", at);
            lines.push_back(out.substr(at, end == std::string::npos ? std::string::npos : end - at));
        }
        return lines;
    }
    // The first n lines; the end of the output fills the page with blank
    // lines, and nothing else may follow.
    static std::vector<std::string> first_lines(const std::string& out, size_t n) {
        std::vector<std::string> lines = lines_of(out);
        for (size_t i = n; i < lines.size(); ++i) {
            if (!rt::rtrim(lines[i]).empty()) {
                ADD_FAILURE() << "line " << i + 1 << " printed: " << lines[i];
                break;
            }
        }
        if (lines.size() < n) ADD_FAILURE() << "only " << lines.size() << " lines";
        lines.resize(std::min(n, lines.size()));
        return lines;
    }
    static std::vector<std::string> trimmed(const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (const std::string& l : lines) out.push_back(rt::rtrim(l));
        return out;
    }
};

std::string cell(const std::string& s, int w) { return rt::padr(s, w); }

}  // namespace

TEST_F(MailingLabels, ALabelHoldsNameAddressStationAndPinWithNoGaps) {
    mailing::LabelSettings s;
    s.layout = 6;
    s.apply_layout();
    mailing::Party p;
    p.name = "DR. R K MEHTA";
    p.address[0] = "  12 MG ROAD";
    p.address[1] = "NEAR BUS STAND,  ";
    p.address[3] = "KOTHRUD,";
    p.station = " PUNE ";
    p.pin = " 411001";
    std::vector<std::string> label = mailing::compose_label(p, s);
    ASSERT_EQ(label.size(), 9u);  // 8 lines and 1 between labels
    EXPECT_EQ(trimmed(label), (std::vector<std::string>{"DR. R K MEHTA", "12 MG ROAD,", "NEAR BUS STAND,", "KOTHRUD,",
                                                        "PUNE-411001", "", "", "", ""}));
    for (const std::string& l : label) EXPECT_EQ(l.size(), 40u);

    // A pin without a station is not printed; a name longer than the label
    // is cut to it.
    p.station.clear();
    p.name = std::string(50, 'N');
    label = mailing::compose_label(p, s);
    EXPECT_EQ(label[0], std::string(40, 'N'));
    EXPECT_EQ(rt::rtrim(label[3]), "KOTHRUD,");
    EXPECT_EQ(rt::rtrim(label[4]), "");

    // An envelope: top margin, book post, "To,", then the party.
    mailing::LabelSettings e;
    e.layout = 9;
    e.top_margin = 2;
    e.total_lines = 12;
    e.forward = 3;
    e.book_post = true;
    e.apply_layout();
    EXPECT_EQ(e.width, 65);
    EXPECT_EQ(e.lines(), 17);
    p.name = "DR. R K MEHTA";
    label = mailing::compose_label(p, e);
    ASSERT_EQ(label.size(), 17u);
    EXPECT_EQ(trimmed(std::vector<std::string>(label.begin(), label.begin() + 8)),
              (std::vector<std::string>{"", "", "BOOK POST", "", "", "To,", "DR. R K MEHTA", "12 MG ROAD,"}));

    // A label with more lines than it holds keeps the first ones only.
    mailing::LabelSettings small;
    small.layout = 12;
    small.across = 1;
    small.width = 20;
    small.height = 2;
    small.vertical = 0;
    label = mailing::compose_label(p, small);
    EXPECT_EQ(trimmed(label), (std::vector<std::string>{"DR. R K MEHTA", "12 MG ROAD,"}));
}

TEST_F(MailingLabels, CopiesFillALineAcrossAndUntickedPartiesTakeNoColumn) {
    struct Case {
        const char* what;
        Value rows;
        int64_t copies;
        std::vector<std::string> first;  // line 1 of each line of labels
    } cases[] = {
        {"three copies of one party fill one line of three",
         candidates({{"A0002", false}, {"A0001", true}}),
         3,
         {cell("DR. R K MEHTA", 35) + "  " + cell("DR. R K MEHTA", 35) + "  " + cell("DR. R K MEHTA", 35) + "  "}},
        {"two parties leave the third column empty",
         candidates({{"A0001", true}, {"A0002", false}, {"A0003", true}}),
         1,
         {cell("DR. R K MEHTA", 35) + "  " + cell("LAXMI DRUG HOUSE", 35) + "  " + std::string(35, ' ') + "  "}},
        {"no copies print one label each",
         candidates({{"A0001", true}, {"A0002", true}, {"A0003", true}, {"A0001", true}}),
         0,
         {cell("DR. R K MEHTA", 35) + "  " + cell("SHREE GANESH MEDICALS", 35) + "  " + cell("LAXMI DRUG HOUSE", 35) +
              "  ",
          cell("DR. R K MEHTA", 35) + "  " + std::string(35, ' ') + "  " + std::string(35, ' ') + "  "}},
        {"nothing ticked prints nothing", candidates({{"A0001", false}}), 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = labels({.copies = c.copies, .layout = 3, .candidates = c.rows});
        const std::vector<std::string> lines = first_lines(run(*r), c.first.size() * 6);
        rt::send(*r, "DESTROY"_sym);
        // Each line of labels is 5 lines and one between.
        ASSERT_EQ(lines.size(), c.first.size() * 6);
        for (size_t k = 0; k < c.first.size(); ++k) EXPECT_EQ(lines[k * 6], c.first[k]);
    }
    // The whole of the two-party line: each label's lines side by side.
    auto r = labels({.layout = 2, .candidates = candidates({{"A0001", true}, {"A0002", true}})});
    EXPECT_EQ(trimmed(first_lines(run(*r), 6)),
              (std::vector<std::string>{
                  cell("DR. R K MEHTA", 37) + "SHREE GANESH MEDICALS",
                  cell("12 MG ROAD,", 37) + "SHOP 4,",
                  cell("NEAR BUS STAND,", 37) + "STATION ROAD,",
                  "PUNE-411001",
                  "",
                  "",
              }));
}

TEST_F(MailingLabels, TheSecondLabelOfTwoAcrossIsCutToStayInTheLine) {
    auto r = labels({.copies = 2, .layout = 7, .left_margin = 1, .candidates = candidates({{"A0002", true}})});
    const std::vector<std::string> lines = first_lines(run(*r), 9);
    ASSERT_EQ(lines.size(), 9u);
    for (const std::string& l : lines) EXPECT_EQ(l.size(), 80u) << l;  // 1 + 40 + 1 + 38
    EXPECT_EQ(lines[0], " " + cell("SHREE GANESH MEDICALS", 40) + " " + cell("SHREE GANESH MEDICALS", 38));
    rt::send(*r, "DESTROY"_sym);

    // A margin that leaves the second label no room is refused before the run.
    r = labels({.layout = 7, .left_margin = 39, .candidates = candidates({{"A0002", true}})});
    EXPECT_FALSE(r->settings_fault().empty());
    r = labels({.layout = 12, .across = 0, .candidates = {}});
    EXPECT_EQ(r->settings_fault(), "No of Label Across should be at least 1");
    r = labels({.what = "M", .layout = 12, .across = 0, .candidates = {}});
    EXPECT_EQ(r->settings_fault(), "");
}

TEST_F(MailingLabels, TheListPrintsSixRowsPerTickedPartyCountingOnlyThosePrinted) {
    auto r = labels(
        {.what = "M", .candidates = candidates({{"A0002", true}, {"A0001", false}, {"ZZZZZ", true}, {"A0001", true}})});
    const std::string out = run(*r);
    rt::send(*r, "DESTROY"_sym);
    const std::vector<std::string> lines = lines_of(out);
    // The heading names the list; then the entries.
    EXPECT_NE(out.find("Mailing List"), std::string::npos);
    auto at = [&](const std::string& text) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return i;
        return lines.size();
    };
    const size_t first = at("SHREE GANESH MEDICALS");
    ASSERT_LT(first, lines.size()) << out;
    EXPECT_NE(lines[first].find("  1."), std::string::npos) << lines[first];
    EXPECT_NE(lines[first].find("CHEMISTS"), std::string::npos);
    EXPECT_NE(lines[first + 1].find("SHOP 4"), std::string::npos);
    // No station: " - " and the pin.
    EXPECT_NE(lines[first + 5].find(" - 422001"), std::string::npos) << lines[first + 5];
    EXPECT_EQ(rt::alltrim(lines[first + 6]), "");
    // A code no longer in the book: an empty entry that still counts.
    EXPECT_NE(lines[first + 7].find("  2."), std::string::npos) << lines[first + 7];
    const size_t third = at("DR. R K MEHTA");
    ASSERT_EQ(third, first + 14) << out;
    EXPECT_NE(lines[third].find("  3."), std::string::npos);
    EXPECT_NE(lines[third].find("DOCTORS"), std::string::npos);
    EXPECT_NE(lines[third].find("23456789"), std::string::npos) << lines[third];
    EXPECT_NE(lines[third + 4].find("mehta@example.in"), std::string::npos);
    EXPECT_NE(lines[third + 5].find("PUNE - 411001"), std::string::npos);
    // The list is closed by a rule.
    EXPECT_EQ(at("MEHTA CLINIC"), lines.size()) << "the name to print is not the list's";
    EXPECT_GT(lines.size(), third + 7);
}

TEST_F(MailingLabels, TheEnvelopeSettingsAreKeptForTheNextPrint) {
    auto r = labels({.layout = 10,
                     .left_margin = 4,
                     .top_margin = 3,
                     .forward = 2,
                     .book_post = true,
                     .total_lines = 10,
                     .candidates = candidates({{"A0001", true}})});
    const std::vector<std::string> lines = first_lines(run(*r), 15);
    rt::send(*r, "DESTROY"_sym);
    ASSERT_EQ(lines.size(), 15u);  // 3 + 10 lines and 2 forward
    EXPECT_EQ(rt::rtrim(lines[3]), "    BOOK POST");
    EXPECT_EQ(rt::rtrim(lines[6]), "    To,");
    EXPECT_EQ(rt::rtrim(lines[7]), "    DR. R K MEHTA");
    EXPECT_EQ(lines[7].size(), 4u + 78u);

    auto next = labels({});
    next->restore_envelope();
    EXPECT_EQ(next->LMARGIN, 4);
    EXPECT_EQ(next->TMARGIN, 3);
    EXPECT_EQ(next->BMARGIN, 2);
    EXPECT_TRUE(next->PRINTBKPOST);
    EXPECT_EQ(next->TOTALLINES, 10);
    // The layout and the copies start afresh.
    EXPECT_EQ(next->LABTYPE, 7);
    EXPECT_EQ(next->NOOFLBLS, 1);
}

TEST_F(MailingLabels, TheAddressBookListPrintsThePartiesChosenInTheirOrder) {
    auto r = rt::ref_cast<MAILLISTREPORT>(rt::create("MAILLISTREPORT"_sym, {Value(), Value(false), Value(false)}));
    r->take({.parties = candidates({{"A0003", true}, {"A0001", false}, {"A0002", true}}).array_value()});
    const std::string out = run(*r);
    rt::send(*r, "DESTROY"_sym);
    const size_t laxmi = out.find("LAXMI DRUG HOUSE"), ganesh = out.find("SHREE GANESH MEDICALS");
    ASSERT_NE(laxmi, std::string::npos) << out;
    ASSERT_NE(ganesh, std::string::npos) << out;
    EXPECT_LT(laxmi, ganesh);
    EXPECT_EQ(out.find("DR. R K MEHTA"), std::string::npos);
    const std::vector<std::string> lines = lines_of(out);
    for (const std::string& l : lines)
        if (l.find("SHREE GANESH MEDICALS") != std::string::npos) {
            EXPECT_NE(l.find("  2."), std::string::npos) << l;
        }
}
