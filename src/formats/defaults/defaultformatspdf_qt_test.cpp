// Every default format of both editions (every document type the edition
// lists, each variant its writer asks for, each stationery whose lines
// differ) printed through the document print to DOS text and to a PDF on
// the Qt backend, one document whose run prints each block of the type once
// in the type's block order, line by line: a line that reads a table or a
// value this test does not publish is passed over, the same lines on both
// outputs. Read back by poppler, the PDF holds every row of the DOS text with
// the same characters, no word cut short (pdftotext), and no text under 7
// points (pdffonts, pdftotext -bbox); where the pages break alike, each page
// draws the DOS page's rules (pdftoppm).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "formats/defaults/docprint_qx_testkit.h"
#include "formats/defaults/printeddocs_testkit.h"
#include "formats/store/doctypes.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/runtime/block.h"
#include "platform/runtime/error.h"

namespace defaultformatspdf_qt_test {

using namespace docprint_kit;
using rt::Value;

// What the default-format writer of a type asks, answered: the items picked
// in its combo boxes and its yes/no answers, in order; one variant each.
struct Variant {
    std::vector<std::string> picks;
    std::vector<bool> yes_no;
};

std::vector<Variant> variants_of(const std::string& code, bool qx) {
    if (!qx) {
        if (code == "SI") {
            std::vector<Variant> v;
            for (const char* type : {"Wholesale", "Stockist", "Transfer Out"})
                for (const char* kind : {"INVOICE", "VAT INVOICE", "MRP INVOICE"}) v.push_back({{type, kind}, {}});
            return v;
        }
        if (code == "PI") return {{{"Purchase"}, {}}, {{"Transfer In"}, {}}};
        if (code == "SR") return {{{"Cr/Dr Note"}, {}}, {{"Replacement Note"}, {}}};
        return {{}};
    }
    const char* const layouts[] = {"Single Copy", "Double Copy", "Single 40 Col."};
    std::vector<Variant> v;
    if (code == "SI" || code == "PF") {
        for (const char* layout : layouts)
            for (bool vat : {true, false}) v.push_back({{layout}, {vat}});
        return v;
    }
    if (code == "WS") {
        for (const char* kind : {"INVOICE", "VAT INVOICE", "MRP INVOICE"}) v.push_back({{kind}, {}});
        return v;
    }
    if (code == "SR" || code == "NA") {
        for (const char* layout : layouts) v.push_back({{layout}, {}});
        return v;
    }
    return {{}};
}

std::string describe(const std::string& code, const Variant& v, int stationery) {
    std::string s = code + (stationery == kPlain ? " plain" : " pre-printed");
    for (const std::string& p : v.picks) s += " / " + p;
    for (bool b : v.yes_no) s += b ? " / yes" : " / no";
    return s;
}

// The run of every block: the type's blocks in their order, each line on
// its own, the lines passed over left out; a line that raises is added to
// them (what it printed before it raised is not compared: the DOS text is
// printed again without it).
struct Sweep {
    std::vector<std::string> blocks;
    std::set<std::pair<std::string, size_t>> passed_over;
    bool raised = false;  // a line raised in the last run
};

template <class Print, class Doc>
std::function<void(Print&, const Doc&, rt::dyn::PrivateFrame&)> every_block(std::shared_ptr<Sweep> sweep) {
    return [sweep](Print& p, const Doc&, rt::dyn::PrivateFrame&) {
        sweep->raised = false;
        for (const std::string& block : sweep->blocks) {
            const std::vector<Value>& lines = p.format.lines(block);
            for (size_t i = 0; i < lines.size(); ++i) {
                const auto key = std::make_pair(block, i);
                if (sweep->passed_over.count(key)) continue;
                try {
                    rt::eval(lines[i]);
                } catch (const rt::Error&) {
                    sweep->passed_over.insert(key);
                    sweep->raised = true;
                } catch (const rt::Break&) {
                    sweep->passed_over.insert(key);
                    sweep->raised = true;
                }
            }
        }
    };
}

// The blocks a sweep prints: the document type's, in its order. The second
// edition lists none for its sales order, whose format is the order form's:
// the order form's blocks, in their order.
std::vector<std::string> blocks_of(const std::string& code) {
    std::vector<std::string> out;
    for (const Value& b : formats::format_blocks(code)) out.push_back(rt::string_or_empty(b.array_value().get(2)));
    if (out.empty() && code == "SO")
        out = {"FirstLine", "ffHeader", "HeaderLine", "SubHeader", "PageHeader",
               "PageFooter", "DetailLine", "ffFooter", "FooterLine"};
    EXPECT_FALSE(out.empty()) << code << ": no blocks to print";
    return out;
}

// The rows of pages by their characters (printer codes, box characters and
// blanks left out), empty ones dropped, over all pages.
std::vector<std::string> ink_rows(const Pages& pages) {
    std::vector<std::string> out;
    for (const auto& page : pages)
        for (const std::string& l : page)
            if (std::string s = printeddocs_kit::ink(without_codes(l)); !s.empty()) out.push_back(s);
    return out;
}

// The format of a type and variant on that stationery, through CREATEFMT;
// 0 when its lines are those of another format already swept.
template <class Fixture>
int32_t format_for(Fixture& f, const std::string& code, const Variant& v, int stationery,
                   std::vector<std::string>& swept) {
    for (bool b : v.yes_no) f.ui.yes_no_answers.push_back(b);
    const int32_t id = f.create_format(code.c_str(), stationery, v.picks);
    EXPECT_TRUE(f.ui.yes_no_answers.empty()) << code;
    // The format's text: its blocks' names and lines in order.
    std::string text;
    for (const Value& b : formats::load_format_lines(Value(id))) {
        text += rt::string_or_empty(b.array_value().get(1)) + "\n";
        for (const Value& l : b.array_value().get(2).array_value())
            text += rt::string_or_empty(l.array_value().get(2)) + "\n";
    }
    // A format without lines (a VAT summary without its rows) prints
    // nothing: the print says so.
    if (text.empty()) return 0;
    for (const std::string& other : swept)
        if (other == text) return 0;
    swept.push_back(text);
    return id;
}

class FirstEditionFormats : public DocPrintFixture {
public:
    using DocPrintFixture::create_format;
    using DocPrintFixture::print_dos;
    using DocPrintFixture::print_pdf;
    using DocPrintFixture::robot;
    using DocPrintFixture::ui;

protected:
    void TearDown() override {
        gui::Model::reset(gui::make_headless_backend());
        DocPrintFixture::TearDown();
    }
};

class SecondEditionFormats : public QxDocPrintFixture {
public:
    using QxDocPrintFixture::create_format;
    using QxDocPrintFixture::print_qx_dos;
    using QxDocPrintFixture::print_qx_pdf;
    using QxDocPrintFixture::robot;
    using QxDocPrintFixture::ui;

protected:
    void TearDown() override {
        gui::Model::reset(gui::make_headless_backend());
        QxDocPrintFixture::TearDown();
    }
};

// The checks of one format's two outputs.
void expect_alike(const std::string& what, const Pages& dos, const Pages& pdf) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(dos.empty()) << "no DOS text";
    EXPECT_EQ(ink_rows(pdf), ink_rows(dos));
    // Stationery printed on before has rows of no ink of this document.
    if (ink_rows(dos).empty()) return;
    if (pdf.size() == dos.size())
        expect_drawn(pdf, dos);
    else
        EXPECT_EQ(pdf.small, std::vector<std::string>{}) << "text printed under 7 points";
}

// The sweep of an edition: its formats made on the robot's boxes, each
// printed through the edition's document print (`Print` over documents
// `Doc`, pages `width` columns wide) to DOS text headless until no line
// raises, then each to a PDF on Qt.
template <class Print, class Doc, class Fixture>
void sweep_edition(Fixture& fixture, int width) {
    constexpr bool qx = std::is_same_v<Print, QXDOCPRINT>;
    auto print = [&](int32_t id, const std::string& code, std::shared_ptr<Sweep> sweep, bool pdf) {
        const std::vector<Doc> one(1);
        const auto run = every_block<Print, Doc>(std::move(sweep));
        if constexpr (qx)
            return pdf ? fixture.print_qx_pdf(id, code.c_str(), one, width, 72, run, "SWEEP.PDF")
                       : fixture.print_qx_dos(id, code.c_str(), one, width, 72, run, "SWEEP.TXT");
        else
            return pdf ? fixture.print_pdf(id, code.c_str(), one, width, 72, run, "SWEEP.PDF")
                       : fixture.print_dos(id, code.c_str(), one, width, 72, run, "SWEEP.TXT");
    };
    struct Made {
        std::string what, code;
        int32_t id;
    };
    std::vector<Made> made;
    std::vector<std::string> swept;
    for (const Value& t : formats::format_types()) {
        const std::string code = rt::string_or_empty(t.array_value().get(2));
        for (const Variant& v : variants_of(code, qx))
            for (int stationery : {kPlain, kPrePrinted})
                if (const int32_t id = format_for(fixture, code, v, stationery, swept))
                    made.push_back({describe(code, v, stationery), code, id});
    }
    ASSERT_GE(made.size(), 18u);
    std::vector<std::shared_ptr<Sweep>> sweeps;
    std::vector<Pages> dos;
    for (const Made& m : made) {
        auto sweep = std::make_shared<Sweep>();
        sweep->blocks = blocks_of(m.code);
        Pages pages;
        for (int pass = 0; pass < 6; ++pass) {
            pages = print(m.id, m.code, sweep, false);
            if (!sweep->raised) break;
        }
        EXPECT_FALSE(sweep->raised) << m.what << ": lines raise on every pass";
        dos.push_back(pages);
        sweeps.push_back(sweep);
    }
    fixture.robot.reset();
    fixture.ui.shown.clear();
    gui::Model::reset(qtgui::make_qt_backend());
    for (size_t k = 0; k < made.size(); ++k) {
        const Pages pdf = print(made[k].id, made[k].code, sweeps[k], true);
        EXPECT_FALSE(sweeps[k]->raised) << made[k].what << ": a line raises on the page that did not on DOS text";
        expect_alike(made[k].what, dos[k], pdf);
    }
}

TEST_F(FirstEditionFormats, EveryDefaultFormatPrintsEachWordWholeInAtLeastSevenPoints) {
    sweep_edition<KNDOCPRINT, Document>(*this, 96);
}

TEST_F(SecondEditionFormats, EveryDefaultFormatPrintsEachWordWholeInAtLeastSevenPoints) {
    sweep_edition<QXDOCPRINT, QxInvoice>(*this, 80);
}

}  // namespace defaultformatspdf_qt_test
