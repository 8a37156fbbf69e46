/*
 * Plays a user at both tax code dialogs on a headless model and checks which codes are stored
 * afterwards. Each test first queues a script for the modal dialog and the answers to the boxes it
 * expects, then sends SHOW, which runs them and returns once the dialog has closed. Tables are
 * read back by name through a fresh handle, so the checks see what was written and not what a
 * window holds. The fixture's teardown fails a test whose queued scripts or answers were not all
 * used, so a missing box counts as a failure too.
 */
#include "trade/windows/taxcodewins.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gui/control.h"
#include "trade/windows/testkit.h"

using namespace tradewintest;

namespace {

// Seeds two tax types and one product that refers to both. XV1 differs from the standard code the
// windows suggest for it, SV1, so it can be renamed; SV2 already is its own standard code and
// serves the refusals.
class TaxCodeWindows : public TradeWindowFixture {
protected:
    void SetUp() override {
        TradeWindowFixture::SetUp();
        // The tax types below use two of these rates, 4 and 12.5, and the windows suggest codes
        // ending in 1 and 2 for them.
        set_global("TAXRATE4"_sym, Value(4));
        set_global("TAXRATE12"_sym, Value(12.5));
        set_global("TAXRATE1"_sym, Value(1));
        tax("XV1", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
        tax("SV2", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(12.5)}});
        add(*open("PRODUCT"), {{"PDSTXSEQNO", Value("XV1")}, {"PDPTXSEQNO", Value("SV2")}});
        // The handles inherited from the base fixture are closed before a window runs; the tests
        // reopen tables when they need them.
        taxes->CLOSE();
        batches->CLOSE();
    }
    // Returns one entry for each record, trimmed and sorted, so the result doesn't depend on table
    // order and a code stored twice would show up twice.
    std::vector<std::string> values(const char* cls, const char* field) {
        auto t = open(cls);
        std::vector<std::string> out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out.push_back(rt::alltrim(rt::string_or_empty(t->get(rt::Symbol(field)))));
        t->CLOSE();
        std::sort(out.begin(), out.end());
        return out;
    }
    // Trimming makes a blank-filled edit read as "". Where the number of blanks matters, the tests
    // peek at the raw text instead.
    static std::string text(Dialog& d, const char* name) { return rt::alltrim(rt::string_or_text(d.peek(name))); }
};

}  // namespace

TEST_F(TaxCodeWindows, FirstEditionSuggestsTheStandardCodeAndChangesItEverywhere) {
    auto w = make<CHANGETAXCODEWINDOW>("CHANGETAXCODEWINDOW", {GOMAINWINDOW});
    EXPECT_EQ(w->caption(), "Change Tax Code");
    robot->on_modal(Match::cls("CHANGETAXCODEWINDOW"), [&](Dialog& d) {
        EXPECT_FALSE(d.control("MTXFORMTYPE").enabled());
        d.click("PBCHANGE");  // nothing picked yet
        EXPECT_EQ(d.focus_name(), "MOLDTAXTYPE");
        d.set("MOLDTAXTYPE", "XV1");
        // Tab takes the focus out of the edit, and that is when the window looks up the old code
        // and composes the suggestion.
        d.type("\t");
        EXPECT_EQ(text(d, "MNEWTAXTYPE1"), "SV1");
        EXPECT_EQ(text(d, "MTXFLAG"), "S");
        d.set("MNEWTAXTYPE2", "A");
        d.click("PBCHANGE");  // asked, and answered No: nothing changes
        EXPECT_EQ(values("PRODUCT", "PDSTXSEQNO"), std::vector<std::string>{"XV1"});
        d.click("PBCHANGE");
        // Reset for the next change.
        EXPECT_EQ(text(d, "MOLDTAXTYPE"), "");
        // The raw text is compared because the reset leaves three blanks, the full width of the
        // first part, rather than an empty text.
        EXPECT_EQ(rt::string_or_empty(d.peek("MNEWTAXTYPE1")), "   ");
        EXPECT_EQ(d.focus_name(), "MOLDTAXTYPE");
        d.set("MOLDTAXTYPE", "SV2");
        d.type("\t");
        // The suggestion equals the code being changed, which exists already, so the window
        // refuses it before asking whether to change: only two answers to that question are
        // queued, and both are used by then.
        d.click("PBCHANGE");  // its standard code is its own
        d.click("DESTROY");
    });
    robot->answer_box(Match::cls("TBERRORBOX").text("Empty Old Tax Type"), "&Ok");
    // The same question comes up twice and the answers are used in the order queued, No and then
    // Yes. Swapping these two lines would rename the code on the first click.
    robot->answer_box(Match::cls("TBYESNOBOX").text("Do you Really want to Change Tax Type ?"), "&No");
    robot->answer_box(Match::cls("TBYESNOBOX").text("Do you Really want to Change Tax Type ?"), "&Yes");
    robot->answer_box(Match::cls("TBERRORBOX").text("New Tax Code Already Exists"), "&Ok");
    rt::send(*w, "SHOW"_sym);
    EXPECT_EQ(values("PRODUCT", "PDSTXSEQNO"), std::vector<std::string>{"SV1A"});
    EXPECT_EQ(values("TAXTYPE", "TXSEQNO"), (std::vector<std::string>{"SV1A", "SV2"}));
    EXPECT_FALSE(w->alive());
}

TEST_F(TaxCodeWindows, FirstEditionFromTheMasterListClosesAfterAShortCode) {
    auto w = make<CHANGETAXCODEWINDOW>("CHANGETAXCODEWINDOW", {GOMAINWINDOW});
    robot->on_modal(Match::cls("CHANGETAXCODEWINDOW"), [&](Dialog& d) {
        d.set("MOLDTAXTYPE", "XV1");
        d.type("\t");
        // One character is allowed after a second question about the length. Both are answered
        // Yes, and "Q" is stored as it stands.
        d.set("MNEWTAXTYPE1", "Q");
        d.click("PBCHANGE");
    });
    robot->answer_box(Match::cls("TBYESNOBOX").text("Do you Really want to Change Tax Type ?"), "&Yes");
    robot->answer_box(Match::cls("TBYESNOBOX").text("Tax Type Length Should be Greater than 2"), "&Yes");
    // The second argument TRUE says the window was opened from the master list, so it closes
    // itself after the change and the script needs no click on DESTROY.
    rt::send(*w, "SHOW"_sym, {Value(), Value(true)});
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(values("PRODUCT", "PDSTXSEQNO"), std::vector<std::string>{"Q"});
}

TEST_F(TaxCodeWindows, SecondEditionRecomposesAsPartsChangeAndWritesFlagAndForm) {
    auto w = make<CCHANGETAXCODEWINDOW>("CCHANGETAXCODEWINDOW", {GOMAINWINDOW});
    robot->on_modal(Match::cls("CCHANGETAXCODEWINDOW"), [&](Dialog& d) {
        d.set("MOLDTAXTYPE", "SV2");
        d.type("\t");
        EXPECT_EQ(text(d, "MNEWTAXTYPE"), "SV2");
        d.click("PBCHANGE");  // the same code
        d.set("MOLDTAXTYPE", "XV1");
        d.type("\t");
        EXPECT_EQ(text(d, "MNEWTAXTYPE"), "SV1");
        d.click("MTXCSTFLAG");  // between states: "I", the form part, the slab
        EXPECT_TRUE(d.control("MFORMTYPESELECTION").enabled());
        d.select("MFORMTYPESELECTION", "C Form");
        EXPECT_TRUE(d.control("MFORMRATESELECTION").enabled());
        // XV1 has rate 4, so the slab stays 1: "I" for between states, "0" for the C form and "1"
        // give I01 in place of SV1.
        EXPECT_EQ(text(d, "MNEWTAXTYPE"), "I01");
        d.set("MNEWTAXTYPELAST", "X");
        d.type("\t");
        EXPECT_EQ(text(d, "MNEWTAXTYPE"), "I01X");
        d.click("PBCHANGE");
        // The suffix goes; the lists keep their parts, which compose again
        // as the focus returns to the old code.
        EXPECT_EQ(text(d, "MOLDTAXTYPE"), "");
        EXPECT_EQ(text(d, "MNEWTAXTYPELAST"), "");
        EXPECT_EQ(text(d, "MNEWTAXTYPE"), "I01");
        d.click("DESTROY");
    });
    robot->answer_box(Match::cls("TBERRORBOX").text("Invalid New Tax Type"), "&Ok");
    robot->answer_box(Match::cls("TBYESNOBOX").text("Do you Really want to Change Tax Type ?"), "&Yes");
    rt::send(*w, "SHOW"_sym);
    EXPECT_EQ(values("PRODUCT", "PDSTXSEQNO"), std::vector<std::string>{"I01X"});
    EXPECT_EQ(values("TAXTYPE", "TXSEQNO"), (std::vector<std::string>{"I01X", "SV2"}));
    auto t = open("TAXTYPE");
    // The key is padded with blanks to seven characters before the seek. The record found under
    // the new code must also carry the flag and form picked in the window.
    ASSERT_TRUE(t->seek(Value(rt::padr("I01X", 7)), false));
    EXPECT_TRUE(rt::is_true(t->get("TXCSTFLAG"_sym)));
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(t->get("TXFORM"_sym))), "C");
    t->CLOSE();
}

TEST_F(TaxCodeWindows, CancelWritesNothing) {
    for (const char* cls : {"CHANGETAXCODEWINDOW", "CCHANGETAXCODEWINDOW"}) {
        SCOPED_TRACE(cls);
        // The base window type is enough here, since the script uses only control names that both
        // editions have.
        auto w = make<gui::WINDOW>(cls, {GOMAINWINDOW});
        robot->on_modal(Match::cls(cls), [&](Dialog& d) {
            d.set("MOLDTAXTYPE", "XV1");
            d.type("\t");
            d.click("DESTROY");
        });
        rt::send(*w, "SHOW"_sym);
        EXPECT_FALSE(w->alive());
    }
    EXPECT_EQ(values("PRODUCT", "PDSTXSEQNO"), std::vector<std::string>{"XV1"});
    EXPECT_EQ(values("TAXTYPE", "TXSEQNO"), (std::vector<std::string>{"SV2", "XV1"}));
}

TEST_F(TaxCodeWindows, AnUnknownOldCodeKeepsTheFocusAndSuggestsNothing) {
    auto w = make<CHANGETAXCODEWINDOW>("CHANGETAXCODEWINDOW", {GOMAINWINDOW});
    robot->on_modal(Match::cls("CHANGETAXCODEWINDOW"), [&](Dialog& d) {
        d.set("MOLDTAXTYPE", "NOPE");
        d.type("\t");  // no such code: the tax types' list opens on the text
        EXPECT_EQ(d.focus_name(), "MOLDTAXTYPE");
        EXPECT_EQ(rt::string_or_empty(d.peek("MNEWTAXTYPE1")), "   ");
        // "V" is shown although no code was found, so it doesn't come from a tax type record.
        EXPECT_EQ(text(d, "MTXTAXTYPE"), "V");
        d.type("\x1b");  // Esc closes the dialog without leaving the edit
    });
    // The list opens as a second modal while the first dialog's script is still inside its Tab, so
    // it needs a script of its own; Esc leaves it without a pick.
    robot->on_modal(Match::cls("TAXCODELIST"), [](Dialog& list) { list.type("\x1b"); });
    rt::send(*w, "SHOW"_sym);
    EXPECT_FALSE(w->alive());
}
