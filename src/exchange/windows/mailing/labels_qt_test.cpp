// Address labels and the mailing list on the real toolkit: printed to PDF
// and read back by poppler's pdftotext (the labels side by side, each party
// as many times as asked, the list's entries), the page drawn as a picture
// by pdftoppm for a look, and printed to a queue of a print server of the
// test's own (a cupsd in a scratch folder) as Windows pages and as DOS text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "exchange/windows/mailing/labelsprint.h"
#include "platform/gui/qt/cups_test_server.h"
#include "platform/gui/rawport.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kit.h"
#include "ui/qtcompany_testkit.h"

namespace labels_qt_test {

using rt::Value;
using namespace qtcompany;

namespace {

// Handed to the environment below, which covers the one suite that needs a print server. That test
// skips itself while this is null or reports an error.
cupstest::CupsServer* g_labels_cups = nullptr;
// Registered while globals are initialised, so it is in place before the tests run; googletest
// owns the environment and deletes it. The suite name must match the TEST further down and MLLASER
// the queue it prints to.
[[maybe_unused]] ::testing::Environment* const g_labels_print_server = ::testing::AddGlobalTestEnvironment(
    new cupstest::ServerForSuites(g_labels_cups, {"MailingLabelsPrinted"}, {"MLLASER"}));

// A company with print settings, two categories and two parties. It must outlive the reports a
// test makes, since they read its tables and write to its folder.
struct AddressBook {
    Company company;
    AddressBook() {
        company.set("CURRENTDATE"_sym, day(2024, 4, 30));
        company.set("PRINTPAGE"_sym, Value(true));
        company.set("PRINTDATE"_sym, Value(false));
        company.set("PRINTCOMP"_sym, Value(true));
        company.set("PRINTMODE"_sym, Value("D"));
        company.set("LUSEDOTMATRIX"_sym, Value(false));
        company.set("PGMARGIN"_sym, Value(2));
        company.set("UNDERCHAR"_sym, Value("\xC4"));
        for (const char* s : {"F2PRINTERPORT", "PRINTERPORT"}) company.set(rt::Symbol(s), Value(""));
        auto c = table("PROF"_sym);
        // The codes DR and CH tie each party's CSPFCD to a category name; the printed list is
        // expected to show DOCTORS and CHEMISTS, not the codes.
        row(*c, {{"PFCD", Value("DR")}, {"PFNAME", Value("DOCTORS")}});
        row(*c, {{"PFCD", Value("CH")}, {"PFNAME", Value("CHEMISTS")}});
        c->CLOSE();
        auto b = table("NAME"_sym);
        row(*b, {{"CSCD", Value("A0001")},
                 {"CSPFCD", Value("DR")},
                 {"CSNAME", Value("DR RK MEHTA")},
                 {"CSADDR1", Value("12 MG ROAD")},
                 {"CSPLNAME", Value("PUNE")},
                 {"CSPIN", Value("411001")},
                 {"CSPHONE1", Value("2345")}});
        // The address line ends in a comma on purpose, so that the label test can prove that no
        // second comma is added. This party has no phone, unlike the first.
        row(*b, {{"CSCD", Value("A0002")},
                 {"CSPFCD", Value("CH")},
                 {"CSNAME", Value("GANESH MEDICALS")},
                 {"CSADDR1", Value("SHOP 4, STATION ROAD,")},
                 {"CSPLNAME", Value("NASIK")},
                 {"CSPIN", Value("422001")}});
        b->CLOSE();
    }
    // Makes the label report and sets by hand the members that the parameter window would
    // otherwise supply: opt is "L" for labels or "M" for the list.
    static rt::Ref<CSQRYPRINT> labels(const char* opt, int64_t layout, int64_t copies) {
        rt::Array rows;
        // Each candidate is a pair of party code and tick, the shape CSQRYPRINT expects in
        // SELECTARRAY; both parties are ticked.
        for (const char* code : {"A0001", "A0002"}) rows.add(Value(rt::Array{Value(code), Value(true)}));
        auto r = rt::ref_cast<CSQRYPRINT>(rt::create("CSQRYPRINT"_sym, {Value(), Value(false), Value(false)}));
        r->SELECTARRAY = Value(rows);
        r->OPT = opt;
        r->LABTYPE = layout;
        r->NOOFLBLS = copies;
        rt::send(*r, "POSTINIT"_sym);
        return r;
    }
};

std::string text_of_pdf(const std::string& pdf) {
    // The -layout option keeps text that stands side by side on one output line, which the
    // patterns for labels across the page rely on. The final dash sends the text to standard
    // output.
    return cupstest::output_of("pdftotext -layout '" + pdf + "' -");
}

}  // namespace

TEST(MailingLabelsOnQt, LabelsAndTheListPrintToPdf) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
    AddressBook book;
    auto r = AddressBook::labels("L", 3, 2);
    ASSERT_TRUE(reports::run_to(*r, 6, "LABELS.PDF"));
    rt::send(*r, "DESTROY"_sym);
    const std::string pdf = book.company.folder.file("LABELS.PDF");
    const std::string text = text_of_pdf(pdf);
    // Two copies of each party, three across: a line of the first party
    // twice and the second once, then the second party's other copy.
    EXPECT_TRUE(std::regex_search(text, std::regex("DR RK MEHTA +DR RK MEHTA +GANESH MEDICALS"))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("PUNE-411001 +PUNE-411001 +NASIK-422001"))) << text;
    // Allows only spaces around the name, so it matches the fourth label standing alone on its row
    // and not the row of three.
    EXPECT_TRUE(std::regex_search(text, std::regex("\n *GANESH MEDICALS *\n"))) << text;
    EXPECT_NE(text.find("SHOP 4, STATION ROAD,"), std::string::npos);
    EXPECT_EQ(text.find("SHOP 4, STATION ROAD,,"), std::string::npos);
    // The page as a picture, for a look.
    if (std::system("command -v pdftoppm >/dev/null 2>&1") == 0) {
        const std::string png = book.company.folder.file("LABELS");
        // Draws page 1 only, at a low resolution, which is enough to see that something was
        // printed.
        ASSERT_EQ(std::system(("pdftoppm -png -r 50 -f 1 -l 1 '" + pdf + "' '" + png + "'").c_str()), 0);
        // Any PNG above 1000 bytes counts as drawn, so this check does not depend on how pdftoppm
        // numbers its files.
        bool drawn = false;
        for (const auto& e : std::filesystem::directory_iterator(book.company.folder.str()))
            drawn = drawn || (e.path().extension() == ".png" && std::filesystem::file_size(e.path()) > 1000);
        EXPECT_TRUE(drawn);
        // The picture is kept only when the variable names a folder; an earlier picture there is
        // overwritten, so repeated runs work.
        if (const char* keep = std::getenv("VRQ_KEEP_PICTURES"))
            std::filesystem::copy_file(png + "-1.png", std::string(keep) + "/LABELS-1.png",
                                       std::filesystem::copy_options::overwrite_existing);
    }

    // The same helper with "M" prints the list instead. The town and pin are then joined as "NASIK
    // - 422001", where the label has "NASIK-422001".
    auto list = AddressBook::labels("M", 7, 1);
    ASSERT_TRUE(reports::run_to(*list, 6, "LIST.PDF"));
    rt::send(*list, "DESTROY"_sym);
    const std::string listed = text_of_pdf(book.company.folder.file("LIST.PDF"));
    EXPECT_NE(listed.find("Mailing List"), std::string::npos) << listed;
    EXPECT_TRUE(std::regex_search(listed, std::regex("Sno\\. +Name +Category +Phone"))) << listed;
    EXPECT_TRUE(std::regex_search(listed, std::regex("1\\. +DR RK MEHTA +DOCTORS +2345"))) << listed;
    EXPECT_TRUE(std::regex_search(listed, std::regex("2\\. +GANESH MEDICALS +CHEMISTS"))) << listed;
    EXPECT_NE(listed.find("NASIK - 422001"), std::string::npos) << listed;
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(book.company.quiet.boxes.empty()) << book.company.quiet.boxes.front();
}

TEST(MailingLabelsPrinted, LabelsReachAPrintQueueAsPagesAndAsDosText) {
    if (!g_labels_cups || !g_labels_cups->error().empty())
        GTEST_SKIP() << "no print server for the test: " << (g_labels_cups ? g_labels_cups->error() : "");
    // The port mapping is held outside the test objects, so it is cleared here and again at the
    // end to keep it from reaching other tests.
    gui::clear_raw_ports();
    AddressBook book;
    for (bool dos : {false, true}) {
        SCOPED_TRACE(dos ? "DOS text" : "Windows pages");
        // Empties the queue's output before each pass; otherwise the second pass could read the
        // job of the first.
        g_labels_cups->clear_output("MLLASER");
        auto r = AddressBook::labels("L", 2, 1);
        r->OPRINTINGDEVICE = Value(rt::create("PRINTINGDEVICE"_sym, {Value("MLLASER")}));
        r->DOSBASED = dos;
        if (dos) {
            // The DOS pass needs both settings: the company names LPT2 as its port, and LPT2 is
            // mapped to the test queue.
            gui::set_raw_port("LPT2", "MLLASER");
            book.company.set("F2PRINTERPORT"_sym, Value("LPT2"));
        }
        ASSERT_TRUE(reports::run_to(*r, 2));
        rt::send(*r, "DESTROY"_sym);
        const std::string job = g_labels_cups->wait_output("MLLASER");
        ASSERT_FALSE(job.empty()) << "nothing reached the queue";
        // A DOS job is already plain text, while a Windows job is a PDF that has to be turned into
        // text first. Both must then meet the same patterns.
        const std::string text = dos ? job : cupstest::pdf_text(job, book.company.folder.str());
        EXPECT_TRUE(std::regex_search(text, std::regex("DR RK MEHTA +GANESH MEDICALS"))) << text.substr(0, 600);
        EXPECT_TRUE(std::regex_search(text, std::regex("PUNE-411001 +NASIK-422001"))) << text.substr(0, 600);
    }
    gui::clear_raw_ports();
    EXPECT_TRUE(book.company.quiet.boxes.empty()) << book.company.quiet.boxes.front();
}

}  // namespace labels_qt_test
