#include "core/printcodes.h"

#include <gtest/gtest.h>

#include "core/register.h"
#include "core/testkit.h"
#include "platform/runtime/convert.h"

using rt::Value;

namespace {

class PrinterCodes : public testkit::CoreFixture {
protected:
    static rt::Ref<core::FONTCONSTCLASS> codes(rt::Args a) {
        rt::Ref<core::FONTCONSTCLASS> f(new core::FONTCONSTCLASS);
        f->INIT({});
        f->SETFONTS(a);
        return f;
    }
    static std::string esc(const std::string& s) { return "\x1b" + s; }
    // Calls `check` with the codes of every printer set-up (print mode,
    // kind, MSP in IBM mode, master compress), whether the kind is a page
    // printer's, the MSP flag and the set-up's name for a message.
    template <class Check>
    static void each_setup(Check check) {
        for (const char* mode : {"D", "S"})
            for (const char* kind : {"D", "B", "E", "H"})
                for (bool msp : {true, false})
                    for (bool master : {true, false})
                        check(*codes({Value(mode), Value(kind), Value(msp), Value(master)}), std::string(kind) == "H",
                              msp, std::string(mode) + kind + (msp ? "1" : "0") + (master ? "1" : "0"));
    }
};

TEST_F(PrinterCodes, DraftDotMatrixLeavesQualityEmptyAndOverscoreUnderlines) {
    auto f = codes({});
    EXPECT_EQ(f->NLQ_ON, "");
    EXPECT_EQ(f->DS, "");
    EXPECT_EQ(f->EMPH_OFF, "");
    EXPECT_EQ(f->OS, esc("-1"));
    EXPECT_EQ(f->OS_OFF, esc("-0"));
    EXPECT_EQ(f->NORMAL, esc("!") + std::string(1, '\0'));
    EXPECT_EQ(f->BIGGEST.size(), 11u);
    EXPECT_EQ(f->BNORMAL, esc("~10") + esc("W0") + esc("p0") + "\x1b");
    EXPECT_EQ(f->COMP_OFF, f->NORMAL);  // master compress by default
    EXPECT_EQ(f->ELITE_OFF, "\x12");    // MSP in IBM mode by default
    EXPECT_EQ(f->EL_CM_HS, esc("!") + "\x05" + esc("~81"));
    EXPECT_EQ(f->HEIGHTHALF, esc("A") + "\x06");
    // combinations undo in reverse order
    EXPECT_EQ(f->C_DS_UL_OFF, f->UL_OFF + f->DS_OFF + f->COMP_OFF);
    EXPECT_EQ(f->EXP_C_OFF, f->EXP_OFF + f->COMP_OFF);
    f->RESETFONTS();
    EXPECT_EQ(f->HEIGHTNORMAL, "");
    EXPECT_EQ(f->BIGGEST, "");
}

TEST_F(PrinterCodes, QualityModeByPrinterKind) {
    auto laser = codes({Value("S"), Value("H")});
    EXPECT_EQ(laser->DS, esc("(s3B"));
    EXPECT_EQ(laser->EMPH, esc("(s3B"));
    EXPECT_EQ(laser->NLQ_ON, esc("(s2Q"));
    EXPECT_EQ(laser->EXP_COMP, laser->EMPH);
    EXPECT_EQ(laser->UL_OFF, esc("&d@"));
    EXPECT_EQ(laser->SUB_COMP, esc("(s16.67H") + esc("(s6V"));
    EXPECT_EQ(laser->D_E_U_OFF, esc("&d@") + esc("(s0B") + esc("(s0B"));

    auto b = codes({Value("S"), Value("B")});
    EXPECT_EQ(b->NLQ_ON, "");
    EXPECT_EQ(b->DS, esc("G"));
    EXPECT_EQ(b->EMPH, esc("E"));
    EXPECT_EQ(b->OS, esc("_1"));
    EXPECT_EQ(b->COMP_OFF, "\x12");

    auto epson = codes({Value("S"), Value("E")});
    EXPECT_EQ(epson->NLQ_ON, esc("x1"));
}

TEST_F(PrinterCodes, CompressOffFollowsKindAndMasterAndReachesTheCombinations) {
    auto b = codes({Value("D"), Value("B"), Value(false), Value(false)});
    EXPECT_EQ(b->COMP_OFF, "\x12");  // kind "B" whatever the flags
    auto pica = codes({Value("D"), Value("D"), Value(false), Value(false)});
    EXPECT_EQ(pica->COMP_OFF, esc("P"));
    EXPECT_EQ(pica->SSNORMAL, esc("T") + esc("P"));
    EXPECT_EQ(pica->SUB_COMP_OFF, esc("T") + esc("P"));
    EXPECT_EQ(pica->ELITE_OFF, esc("P"));  // MSP off
    EXPECT_EQ(pica->EL_SS_C_OFF, pica->SSNORMAL + esc("P"));
    EXPECT_EQ(pica->EL_CM_HS, esc("g") + esc("\x0f"));
    EXPECT_EQ(pica->EL_CM_HS_OFF, esc("\x12") + esc("P"));
}

// What a printer prints of a spool as text: every switch of every printer
// kind, around a word, leaves the word alone; so do the sequences that
// carry data.
TEST_F(PrinterCodes, TheTextOfASpoolIsItsWordsWithoutAnyCodeOrItsParameters) {
    auto text_of = [](const std::string& spool, bool page) {
        std::string out;
        for (const core::PrintedRun& r : core::printed_runs(spool, page))
            for (char c : r.text)
                if (static_cast<unsigned char>(c) >= 32 || c == '\r' || c == '\n' || c == '\f') out += c;
        return out;
    };
    // A switch that ends in a bare escape (BNORMAL) takes the next character
    // as its command, as the printer does: it is tried before a line end.
    each_setup([&](const core::FONTCONSTCLASS& f, bool page, bool, const std::string& setup) {
#define VRQ_PRINTER_CODE_CASE(name)                                                                 \
    {                                                                                               \
        const std::string end = !f.name.empty() && f.name.back() == '\x1b' ? "\r\n" : "";           \
        EXPECT_EQ(text_of(f.name + end + "1Company List0" + f.name + "\r\n" + f.name + "\f", page), \
                  end + "1Company List0\r\n\f")                                                     \
            << #name << " " << setup;                                                               \
    }
        VRQ_PRINTER_CODES(VRQ_PRINTER_CODE_CASE)
#undef VRQ_PRINTER_CODE_CASE
    });
    struct Case {
        std::string spool;
        bool page;
        std::string text;
    };
    const Case cases[] = {
        {esc("W1") + "Page No.1" + esc("-1") + "Company List" + esc("-0") + esc("W0"), false, "Page No.1Company List"},
        {esc("C") + std::string(1, '\0') + "\x0b" + "A" + esc("C") + "\x42" + "B", false, "AB"},
        {esc("B") + "\x08\x10" + std::string(1, '\0') + "tabs", false, "tabs"},
        {esc("(C") + "\x02" + std::string(1, '\0') + "\x10\x20" + "page", false, "page"},
        {esc("$") + "\x40\x01" + "moved", false, "moved"},
        {esc("~11") + "big" + esc("~10"), false, "big"},
        {esc("(s1p12v3T") + "Face" + esc("&d@"), true, "Face"},
        {esc("*b3W") + "\x1b\x41z" + "after raster", true, "after raster"},
        {esc("%-12345X") + esc("E") + "reset", true, "reset"},
        {esc("(8U") + "set" + esc("&l1O"), true, "set"},
        // A bare escape at a line's end leaves the line end.
        {"end" + esc("") + "\r\nnext", false, "end\r\nnext"},
        {"end" + esc(""), true, "end"},
    };
    for (const Case& c : cases) EXPECT_EQ(text_of(c.spool, c.page), c.text) << c.spool;
}

// The pitch a printer prints each word of a spool in, as the switches of
// every printer kind set it: how many of its characters take the room of
// one of normal pitch.
TEST_F(PrinterCodes, EachWordOfASpoolStandsInThePitchItsSwitchesSet) {
    // The pitch of the run that holds the word; 0 when none does.
    auto pitch_of = [](const std::vector<core::PrintedRun>& runs, const std::string& word) {
        for (const core::PrintedRun& r : runs)
            if (r.text.find(word) != std::string::npos) return r.density;
        return 0.0;
    };
    struct Pair {
        const char* name;
        std::string core::FONTCONSTCLASS::*on;
        std::string core::FONTCONSTCLASS::*off;
        double dot_matrix, page;  // 0: as the kind's flags give it, below
    };
    using F = core::FONTCONSTCLASS;
    const Pair pairs[] = {
        {"COMPRESS", &F::COMPRESS, &F::COMP_OFF, 1.7, 1.667},
        {"STDCOMPRESS", &F::STDCOMPRESS, &F::STDCNORMAL, 1.7, 1.667},
        {"ELITE", &F::ELITE, &F::ELITE_OFF, 1.2, 1.2},
        {"EXP", &F::EXP, &F::EXP_OFF, 0.5, 0.5},
        {"EXP_COMP", &F::EXP_COMP, &F::EXP_C_OFF, 0.85, 1},  // a page printer's is bold
        {"FIFTEEN", &F::FIFTEEN, &F::PICA, 1.5, 1.667},
        {"BIGGEST", &F::BIGGEST, &F::BNORMAL, 0.5, 0.5},
        {"EL_CM_HS", &F::EL_CM_HS, &F::EL_CM_HS_OFF, 0, 2.4},
        {"COMP_DS_UL", &F::COMP_DS_UL, &F::C_DS_UL_OFF, 1.7, 1.667},
    };
    each_setup([&](const core::FONTCONSTCLASS& f, bool page, bool msp, const std::string& setup) {
        for (const Pair& p : pairs) {
            // A switch that ends in a bare escape takes the next character
            // as its command: a line end.
            const std::string off = f.*p.off;
            const std::string end = !off.empty() && off.back() == '\x1b' ? "\r\n" : "";
            const auto runs = core::printed_runs("before" + f.*p.on + "within" + off + end + "after", page);
            // The elite compressed high speed switch: elite and compressed by
            // the master select, else fifteen to the inch compressed.
            const double want = page ? p.page : p.dot_matrix > 0 ? p.dot_matrix : msp ? 2.04 : 1.5 * 1.7;
            const std::string what = std::string(p.name) + " " + setup;
            EXPECT_NEAR(pitch_of(runs, "before"), 1, 1e-9) << what;
            EXPECT_NEAR(pitch_of(runs, "within"), want, 1e-3) << what;
            EXPECT_NEAR(pitch_of(runs, "after"), 1, 1e-9) << what;
        }
    });
    // Double width for one line ends with the line or DC4; the master select
    // sets compressed and double width at once; ESC @ and ESC E reset all.
    struct Case {
        std::string spool;
        bool page;
        std::vector<core::PrintedRun> runs;
    };
    const Case cases[] = {
        {"\x0ewide\r\nnext", false, {{"wide\r\n", 0.5}, {"next", 1}}},
        {esc("\x0e") + "wide" + "\x14" + "narrow", false, {{"wide", 0.5}, {"narrow", 1}}},
        {"\x0f" + std::string("small\n\fstill") + "\x12" + "plain", false, {{"small\n\fstill", 1.7}, {"plain", 1}}},
        {esc("!") + "\x24" + "both" + esc("@") + "reset", false, {{"both", 0.85}, {"reset", 1}}},
        {esc("M") + "\x0f" + "elite" + esc("P") + "pica", false, {{"elite", 2.04}, {"pica", 1}}},
        {esc("(s0p16.67h8.5v0T") + "fine" + esc("E") + "reset", true, {{"fine", 1.667}, {"reset", 1}}},
        // A page printer's SI and SO are its own (font selection): text.
        {"\x0fkept", true, {{"\x0fkept", 1}}},
    };
    for (const Case& c : cases) {
        const auto runs = core::printed_runs(c.spool, c.page);
        ASSERT_EQ(runs.size(), c.runs.size()) << c.spool;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.spool;
            EXPECT_NEAR(runs[i].density, c.runs[i].density, 1e-9) << c.spool;
        }
    }
}

TEST_F(PrinterCodes, StringsAreReadableBySymbol) {
    core::register_classes();
    Value f = rt::create("FONTCONSTCLASS"_sym, {});
    rt::send(f, "SETFONTS"_sym, {Value("S"), Value("H")});
    EXPECT_EQ(rt::string_or_empty(rt::access(f, "PICA"_sym)), esc("(s10H"));
}

TEST_F(PrinterCodes, FontRotationAndBrushColour) {
    core::register_classes();
    Value font = rt::create("TBFONT"_sym, {Value(0), Value(10), Value("Courier New"), Value(255), Value(true)});
    rt::assign(font, "IROTATION"_sym, Value(900));
    EXPECT_EQ(rt::access(font, "IESCAPEMENT"_sym).long_value(), 900);
    EXPECT_EQ(rt::access(font, "IORIENTATION"_sym).long_value(), 900);
    EXPECT_EQ(rt::access(font, "IROTATION"_sym).long_value(), 900);
    rt::assign(font, "IESCAPEMENT"_sym, Value(450));
    EXPECT_EQ(rt::access(font, "IROTATION"_sym).long_value(), 900);  // the orientation
    gui::FontSpec spec = gui::to_fontspec(font);
    EXPECT_EQ(spec.face, "Courier New");
    EXPECT_EQ(spec.charset, 255);
    EXPECT_TRUE(spec.bold);
    EXPECT_FALSE(spec.underline);
    EXPECT_EQ(spec.angle, 450);

    Value colour = gui::make_color(gui::rgb(10, 20, 30));
    Value brush = rt::create("COLORBRUSH"_sym, {colour});
    EXPECT_EQ(rt::access(brush, "OCOLOR"_sym).object_value(), colour.object_value());
    EXPECT_THROW(rt::create("COLORBRUSH"_sym, {Value(3)}), rt::Error);
}

}  // namespace
