// The first edition's sales invoice printed end to end through its
// default format, written by CREATEFMT: each layout (plain and pre-printed
// stationery, distribution and transfer-out series, the plain and the VAT
// invoice kinds, the remarks row of a multi-principal company) to DOS text
// equals the page worked out by hand from the format's rows, and a long
// invoice carries its total over to a second page with the header again.
#include <filesystem>

#include "formats/defaults/salesinvoice_samples.h"
#include "platform/gui/rawport.h"
#include "platform/os/paths.h"

namespace salesinvoiceprint_test {

using namespace docprint_kit;
using namespace salesinvoice_samples;

class SalesInvoicePrint : public DocPrintFixture {
protected:
    void expect_pages(const Pages& got, const Pages& want) {
        for (const auto& s : ui.shown) ADD_FAILURE() << s.caption << ": " << s.text;
        ASSERT_EQ(got.size(), want.size());
        for (size_t p = 0; p < want.size(); ++p) {
            ASSERT_EQ(got[p].size(), want[p].size()) << "page " << p + 1;
            for (size_t i = 0; i < want[p].size(); ++i)
                EXPECT_EQ(got[p][i], want[p][i]) << "page " << p + 1 << " line " << i + 1;
        }
    }
};

TEST_F(SalesInvoicePrint, EachLayoutPrintsThePageWorkedOutByHand) {
    for (const InvoiceLayout& c : kInvoiceLayouts) {
        SCOPED_TRACE(c.name);
        set_sys("MULTIPCOMP"_sym, Value(c.v.remarks));
        set_sys("MEDICAL"_sym, Value(c.v.medical));
        const int32_t id = create_format("SI", c.v.stationery, c.answers);
        expect_pages(print_dos(id, "SI", {layout_invoice(c)}, kWidth, kLength), {filled(layout_page(c))});
    }
}

// A long invoice of n items of 25.00 each (two at 12.50), the four
// products in turn, the batches numbered.
Document long_invoice(const Document& base, int n) {
    Document d = base;
    d.lines.clear();
    const char* codes[] = {"P1", "CGH 12", "VITB", "A"};
    for (int i = 0; i < n; ++i) {
        char batch[16];
        std::snprintf(batch, sizeof batch, "B%02d", i + 1);
        d.lines.push_back({.product = codes[i % 4], .batch = batch, .pack = "10X10", .qty = 2, .mrp = 15, .rate = 12.5});
    }
    d.taxes = {{.prompt = "VAT", .rate = 5, .taxable = 25.0 * n}};
    return d;
}

Page long_items(int from, int to) {
    const char* names[] = {"PARACET 500 TAB", "COUGH SYRUP 100ML", "VIT B  COMPLEX CAP", "ANTACID GEL"};
    Page p;
    for (int i = from; i < to; ++i) {
        char batch[16];
        std::snprintf(batch, sizeof batch, "B%02d", i + 1);
        p.push_back(item(names[i % 4], false, batch, "10X10", "2", "15.00", "12.50", " 0.00%", 25));
    }
    return p;
}

// The foot of a full page (the carried total) and the head of the next
// (the total brought forward).
Page carried(int next_page, double total) {
    return {dashes(kWidth - 13), L("Continued On " + std::to_string(next_page) + " ", 15) + B(kWidth - 43) + amount(total)};
}
std::string brought(int previous_page, double total) {
    return L("Continued from " + std::to_string(previous_page) + " ", kWidth - 38) + L("Total b/f", 25) + amount(total);
}

Page operator+(Page a, const Page& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(SalesInvoicePrint, ALongInvoiceCarriesItsTotalToTheNextPageUnderTheHeaderAgain) {
    const Variant plain;
    const int32_t id = create_format("SI", kPlain, {"Stockist", "INVOICE"});
    // 60 items: 50 fill the first page above the carried total and the
    // line of room the page-end test keeps, the other ten follow the total
    // brought forward on the second, then the foot.
    Totals sixty;
    sixty.items = 1500;
    sixty.discount = 0;
    sixty.tax_text = "VAT @5% On Rs. 1500.00";
    sixty.tax = "75.00";
    sixty.after_tax = 1575;
    sixty.rounding = 0;
    sixty.net = 1575;
    sixty.words = " ONE THOUSAND FIVE HUNDRED SEVENTY FIVE";
    expect_pages(print_dos(id, "SI", {long_invoice(small_invoice(), 60)}, kWidth, kLength),
                 {filled(header(plain) + long_items(0, 50) + carried(2, 1250)),
                  filled(header(plain) + Page{brought(1, 1250)} + long_items(50, 60) + foot(plain, sixty))});

    // 50 items fill the first page: the totals go to the second page whole,
    // the item total carried and brought forward.
    Totals fifty = sixty;
    fifty.items = 1250;
    fifty.tax_text = "VAT @5% On Rs. 1250.00";
    fifty.tax = "62.50";
    fifty.after_tax = 1312.5;
    fifty.rounding = 0.5;
    fifty.net = 1313;
    fifty.words = " ONE THOUSAND THREE HUNDRED THIRTEEN";
    expect_pages(print_dos(id, "SI", {long_invoice(small_invoice(), 50)}, kWidth, kLength),
                 {filled(header(plain) + long_items(0, 50) + carried(2, 1250)),
                  filled(header(plain) + Page{brought(1, 1250)} + foot(plain, fifty))});
}

// The files of the company folder whose names begin so.
std::vector<std::string> files_like(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (rt::upper(name).rfind(rt::upper(prefix), 0) == 0) out.push_back(name);
    }
    return out;
}

TEST_F(SalesInvoicePrint, AFormatThatCallsAnUnknownRoutineOrRaisesStopsThePrintAndLeavesNothingPrinted) {
    // The dot-matrix printer on LPT2 takes DOS text as it is.
    set_global("PRINTERPORT"_sym, Value("LPT2"));
    set_global("LUSEDOTMATRIX"_sym, Value(true));
    gui::set_raw_port("LPT2", "dotmatrix");
    robot->backend().printer_list.push_back({"Epson LX-300", "LPT1:"});
    const int32_t good = create_format("SI", kPlain, {"Stockist", "INVOICE"});
    {
        auto r = make_print(good, "SI", {long_invoice(small_invoice(), 60)}, kWidth, kLength);
        ASSERT_TRUE(run_print(*r, 2, ""));
        ASSERT_EQ(robot->backend().raw_printed.size(), 1u);
        EXPECT_NE(robot->backend().raw_printed[0].bytes.find("SHREE GANESH DISTRIBUTORS"), std::string::npos);
        robot->backend().raw_printed.clear();
        // The spool file it printed from goes, for the runs below to show
        // they leave none.
        ASSERT_FALSE(r->OUTPUTFILE.empty());
        std::filesystem::remove(os::resolve(r->OUTPUTFILE));
    }
    struct Case {
        const char* name;
        const char* line;     // added to the item row's block
        const char* message;  // what the error tells
    };
    const Case cases[] = {
        {"unknown routine", R"(RROut(NoSuchRoutine(mpack),5))", "NOSUCHROUTINE"},
        // On the second page, the first one printed whole.
        {"raises on the second page", R"(iif(AllTrim(FV(STOCKTBL,"STbhno"))=="B55",1/0,NIL))", "Zero divisor"},
        // Told by the loader before anything prints.
        {"does not compile", R"(RROut(mpack,)", "Syntex Error : Line No.   99of ItemLine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t id = create_format("SI", kPlain, {"Stockist", "INVOICE"});
        auto f = open("FORMAT", Value(true));
        tablestest::add(*f, {{"FMTSR", Value("SI")},
                             {"FMTID", Value(id)},
                             {"FMTBLOCK", Value("ItemLine")},
                             {"FMTLINENO", Value(99)},
                             {"FMTLINEINO", Value(1)},
                             {"FMTLINE", Value(c.line)}});
        f->CLOSE();
        for (int target : {3, 2}) {
            SCOPED_TRACE(target == 3 ? "file" : "printer");
            errors.clear();
            auto r = make_print(id, "SI", {long_invoice(small_invoice(), 60)}, kWidth, kLength);
            EXPECT_FALSE(run_print(*r, target, target == 3 ? "BROKEN.TXT" : ""));
            // Neither the file nor a working file of it is left, no spool
            // file, and the printer was sent nothing.
            EXPECT_EQ(files_like(dir.str(), "BROKEN"), std::vector<std::string>{});
            for (const auto& e : std::filesystem::directory_iterator(dir.str()))
                EXPECT_NE(rt::upper(e.path().extension().string()), ".PRN") << e.path();
            EXPECT_TRUE(robot->backend().raw_printed.empty());
            if (std::string(c.name) == "does not compile") {
                EXPECT_TRUE(errors.empty());
                ASSERT_EQ(ui.shown.size(), 1u);
                EXPECT_EQ(ui.shown[0].text.substr(0, std::string(c.message).size()), c.message);
                ui.shown.clear();
                continue;
            }
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(rt::upper(errors[0].text()).find(rt::upper(c.message)), std::string::npos) << errors[0].text();
        }
    }
}

TEST_F(SalesInvoicePrint, TheFormatIsCompiledOncePerPrintRun) {
    const int32_t id = create_format("SI", kPlain, {"Stockist", "INVOICE"});
    // The lines that compile: every stored line but the comments.
    size_t lines = 0;
    for (const Value& b : formats::load_format_lines(Value(id)))
        for (const Value& l : b.array_value().get(2).array_value())
            if (rt::string_or_empty(l.array_value().get(2)).rfind("*", 0) != 0) ++lines;
    ASSERT_GT(lines, 60u);
    for (int items : {1, 60}) {
        SCOPED_TRACE(items);
        const uint64_t before = formats::compiled_line_count();
        // Two invoices of that many items, two copies each.
        auto r = make_print(id, "SI", {long_invoice(small_invoice(), items), long_invoice(small_invoice(), items)},
                            kWidth, kLength);
        r->NOOFCOPIES = 2;
        ASSERT_TRUE(run_print(*r, 3, "ONCE.TXT"));
        EXPECT_EQ(r->format.loads(), 1);
        EXPECT_EQ(formats::compiled_line_count() - before, lines);
        EXPECT_EQ(dos_pages(dir.file("ONCE.TXT"), kLength).size(), items == 1 ? 4u : 8u);
    }
}

}  // namespace salesinvoiceprint_test
