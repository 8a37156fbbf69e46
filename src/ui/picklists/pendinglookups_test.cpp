// The pending-document lookup edits, driven through the robot: the fills
// that copy a party's pending rows (with the placeholder party, the kept
// note, the warning shown once), the typed number normalised into a key,
// and a key found or refused.
#include "ui/picklists/pendinglookups.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/winconst.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/testkit.h"
#include "ui/windecl.h"
#include "ui/window/table.h"

namespace plc = names::ui_picklists::cls;
namespace uic = names::ui_controls::cls;

using namespace picktest;
using gui::test::Box;
using gui::test::Match;

namespace {

// Purchase-side window with four pending-document lookups and one plain edit, all declared in
// kControls and reached by control name. The kinds under test come from the class given for each
// control, so the window adds only the set-up and the focus handling that make them work.
class PENDENTRYWIN : public ui::TBDATAWINDOW {
    RT_CLASS(PENDENTRYWIN)
public:
    // Registered as an instance variable in static_class, so it can be read off the window by name
    // at run time. The T is also the series of the fixture's notes 11, 12 and 14.
    rt::Value MRETSR{"T"};
    // The lookups are sent CREATETABLE between begin and finish: they must exist as controls
    // before they can be given a table, and begin is what has made them by then.
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        for (rt::Symbol m : {"ODCCHLN"_sym, "ODCORDER"_sym, "ODCRET"_sym})
            rt::send(ui::control(*this, m), "CREATETABLE"_sym);
        // The note lookup takes five arguments where the others take none. The fourth is true in
        // this purchase window and false in the sale window further down, and the fifth is the
        // window itself.
        rt::send(ui::control(*this, "ODCCRDR"_sym), "CREATETABLE"_sym,
                 {Value(), Value(), Value(), Value(true), Value(this)});
        finish(kWindow, a);
        return rt::Value();
    }
    // Turns leaving an edit into a validation of that edit. This is what lets a Tab typed by the
    // robot make a lookup check its number. Gaining the focus returns early, before the base
    // handler too.
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return rt::Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        // If the event is not of the expected type, f is null and the validation runs with an
        // empty control value instead of dereferencing it.
        return LASTCONTROLVALIDATION({f ? f->control : rt::Value(), rt::Value(false), rt::Value(this)});
    }
    // The order of the entries matters to the typed-number test, which expects Tab to go from the
    // first edit to the second.
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCCHLN", &plc::EPINVPENDCHALLANSLE, gui::ControlKind::Edit, "", {40, 4, 60, 12}, 0, "Challan"},
        {101, "ODCORDER", &plc::EPURCHASEORDERSLE, gui::ControlKind::Edit, "", {40, 20, 60, 12}, 0, "Order"},
        {102, "ODCRET", &plc::EPURGOODSRETURNSLE, gui::ControlKind::Edit, "", {40, 36, 60, 12}, 0, "Return"},
        {103, "ODCCRDR", &plc::CEPENDCRDRDTLSLE, gui::ControlKind::Edit, "", {40, 52, 60, 12}, 0, "Note"},
        {104, "ODCQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 68, 40, 12}, 0, "Qty"},
    };
    static constexpr ui::WindowDecl kWindow{
        "PendEntryWin", {0, 0, 200, 90}, "Purchase", {"MS Shell Dlg", 8}, kControls};
};

// Fixture for the purchase side: it writes small tables, then opens one PENDENTRYWIN on them.
// Tests send a fill message to a lookup and compare the keys it then lists; some add rows of their
// own before the fill.
class PendingLookups : public PickFixture {
protected:
    rt::Ref<PENDENTRYWIN> win;

    void SetUp() override {
        PickFixture::SetUp();
        // Calling static_class registers the window class, which has to happen before make can
        // find it by its name below.
        PENDENTRYWIN::static_class();
        fill("PRODUCT", {});
        // One row for each way a line can count. For party S1 a fill should give A 123 (PENDQTY1
        // of 2) and the placeholder's B 7 (PENDQTY2 of 1), leave out A 124, which has no pending
        // quantity, and leave out A 300, which belongs to S2.
        fill("C_PKDTL",
             {{{"SUPCD", Value("S1")}, {"LDSSR", Value("A")}, {"LDSEQNO", Value(123)}, {"PENDQTY1", Value(2)}},
              {{"SUPCD", Value("S1")}, {"LDSSR", Value("A")}, {"LDSEQNO", Value(124)}},
              {{"SUPCD", Value("EMPTY")}, {"LDSSR", Value("B")}, {"LDSEQNO", Value(7)}, {"PENDQTY2", Value(1)}},
              {{"SUPCD", Value("S2")}, {"LDSSR", Value("A")}, {"LDSEQNO", Value(300)}, {"PENDQTY1", Value(1)}}});
        // Notes 12, 13 and 14 each differ from the pending note 11 in one respect besides the
        // number: the PHSSR/PHSEQNO pair, the CNSERIES, or POSTAC. A wrong key in a result
        // therefore points at the one condition that failed.
        fill("C_CNHDR", {{{"STOCKIST", Value("S1")},
                          {"CNSERIES", Value("T")},
                          {"CNSSR", Value("A")},
                          {"CNSEQNO", Value(11)},
                          {"ADJ", Value(true)}},
                         {{"STOCKIST", Value("S1")},
                          {"CNSERIES", Value("T")},
                          {"CNSSR", Value("A")},
                          {"CNSEQNO", Value(12)},
                          {"ADJ", Value(true)},
                          {"PHSSR", Value("A")},
                          {"PHSEQNO", Value(900)}},
                         {{"STOCKIST", Value("S1")},
                          {"CNSERIES", Value("M")},
                          {"CNSSR", Value("A")},
                          {"CNSEQNO", Value(13)},
                          {"ADJ", Value(true)}},
                         {{"STOCKIST", Value("S1")},
                          {"CNSERIES", Value("T")},
                          {"CNSSR", Value("A")},
                          {"CNSEQNO", Value(14)},
                          {"ADJ", Value(true)},
                          {"POSTAC", Value(true)}}});
        // These start without rows. The tests about note lines add to C_STOCK and C_CNDTL
        // themselves, so an empty C_CNDTL stands for "no line has been taken yet".
        for (const char* t : {"C_FDDTL", "C_FHHDR", "C_STOCK", "C_CNDTL", "C_RETHDR"}) fill(t, {});
        // The window comes after the tables, because its INIT already sends CREATETABLE to the
        // lookups.
        win = make<PENDENTRYWIN>("PENDENTRYWIN");
        rt::send(*win, "SHOW"_sym);
    }
    void TearDown() override {
        // The test for a live window covers a set-up that failed before the window was made and a
        // test that closed it. The window goes before the base fixture is torn down.
        if (win && win->alive()) rt::send(*win, "DESTROY"_sym);
        PickFixture::TearDown();
    }
    Value edit(const char* m) { return ui::control(*win, rt::Symbol(m)); }
    // Returns the keys a lookup lists, in list order, and an empty vector for an empty list. It
    // moves the lookup's own server and leaves it at the end of file, so a test that cares about
    // the current row must read it before calling this or position the server again.
    std::vector<std::string> keys(const char* m) {
        std::vector<std::string> out;
        Value s = rt::access(edit(m), "TBSERVER"_sym);
        // The step is made on the server but the key is read from the edit, whose ORDERKEYVAL
        // follows the server's current row.
        for (rt::send(s, "GOTOP"_sym); !rt::is_true(rt::access(s, "EOF"_sym)); rt::send(s, "SKIP"_sym))
            out.push_back(rt::string_or_text(rt::access(edit(m), "ORDERKEYVAL"_sym)));
        return out;
    }
    // Assigns the text and reads the same property back, so the result shows what the control made
    // of it. The value stays in the control for whatever the test does next.
    std::string value_of(const char* m, const char* typed) {
        rt::assign(edit(m), "VALUE"_sym, Value(typed));
        return rt::string_or_text(rt::access(edit(m), "VALUE"_sym));
    }
};

}  // namespace

const rt::Class& PENDENTRYWIN::static_class() {
    // The function-local static builds and registers the class on the first call only; later calls
    // return the same object. The ivar entry is what makes MRETSR reachable by name.
    static const rt::Class& c =
        ui::window_class<PENDENTRYWIN>("PENDENTRYWIN", ui::TBDATAWINDOW::static_class(), kWindow)
            .ivar("MRETSR", &PENDENTRYWIN::MRETSR)
            .build();
    return c;
}

TEST_F(PendingLookups, PendingChallansOfThePartyAndThePlaceholderWarnOncePerDocument) {
    Value chln = edit("ODCCHLN");
    // The answer is queued before the fill is sent, because the box opens inside that call and the
    // fill cannot return until it is closed.
    robot.answer_box(Match::any().caption("Challans are Pending").text("Please Clear Pending Challans"), Box::Ok);
    EXPECT_TRUE(rt::is_true(rt::send(chln, "FILLPENDINGCHALLAN"_sym, {Value("S1"), Value("A"), Value(5)})));
    EXPECT_TRUE(robot.all_expectations_met());
    // Keys are the series followed by the number padded to six digits, so A and 123 give A000123.
    // The second key comes from the placeholder party's row, not from one of S1's.
    EXPECT_EQ(keys("ODCCHLN"), (std::vector<std::string>{"A000123", "B000007"}));
    // The same party and document again: no box (an unanswered box would fail).
    EXPECT_TRUE(rt::is_true(rt::send(chln, "FILLPENDINGCHALLAN"_sym, {Value("S1"), Value("A"), Value("000005")})));
    // The text 000005 above counted as the same document as the number 5. Number 6 is another
    // document, so the warning is due again and needs a new answer.
    robot.answer_box(Match::any().caption("Challans are Pending"), Box::Ok);
    rt::send(chln, "FILLPENDINGCHALLAN"_sym, {Value("S1"), Value("A"), Value(6)});
    // Checks that the queued answer was used up, which proves that the box did appear; without it
    // a missing warning would go unnoticed.
    EXPECT_TRUE(robot.all_expectations_met());
    // The placeholder party itself lists its challans once.
    robot.answer_box(Match::any().caption("Challans are Pending"), Box::Ok);
    // The document is still A 6 and only the party has changed, yet a box is expected: the warning
    // is remembered for party and document together.
    rt::send(chln, "FILLPENDINGCHALLAN"_sym, {Value("EMPTY"), Value("A"), Value(6)});
    // For this party its own rows and the placeholder's rows are the same ones, so a fill that
    // simply added both would list B000007 twice.
    EXPECT_EQ(keys("ODCCHLN"), (std::vector<std::string>{"B000007"}));
    // A supplier of its own without pending lines still gets the placeholder's.
    robot.answer_box(Match::any().caption("Challans are Pending"), Box::Ok);
    EXPECT_TRUE(rt::is_true(rt::send(chln, "FILLPENDINGCHALLAN"_sym, {Value("S9"), Value("A"), Value(6)})));
    EXPECT_EQ(keys("ODCCHLN"), (std::vector<std::string>{"B000007"}));
    EXPECT_TRUE(robot.all_expectations_met());
}

TEST_F(PendingLookups, TypedNumbersBecomeKeysAndAreFoundOrRefused) {
    // A zero counts as no number and reads back as a blank key of full width: one series character
    // and six digits make seven.
    EXPECT_EQ(value_of("ODCCHLN", "0"), std::string(7, ' '));
    EXPECT_EQ(value_of("ODCCHLN", ""), std::string(7, ' '));
    EXPECT_EQ(value_of("ODCCHLN", "A000123"), "A000123");
    // The padding goes between the series letter and the digits: A12345 has five digits, so one
    // zero is put in to give A012345. A complete key, as in the line above, is left as it is.
    EXPECT_EQ(value_of("ODCORDER", "A12345"), "A012345");
    // The blank order value is six characters wide, one less than the blank challan value,
    // although a typed order number such as A012345 fills seven.
    EXPECT_EQ(value_of("ODCORDER", "00"), std::string(6, ' '));

    // The list must hold rows before a number can be found in it, and for S1 this gives A000123
    // and B000007.
    robot.answer_box(Match::any().caption("Challans are Pending"), Box::Ok);
    rt::send(edit("ODCCHLN"), "FILLPENDINGCHALLAN"_sym, {Value("S1"), Value("A"), Value(5)});
    Dialog d = drive(*win);
    rt::assign(edit("ODCCHLN"), "VALUE"_sym, Value("B000007"));
    // The dialog driver knows the controls without their ODC prefix: ODCCHLN is CHLN here and
    // ODCORDER is ORDER.
    d.focus("CHLN");
    // Assigning VALUE alone checks nothing here. The Tab takes the focus away, EDITFOCUSCHANGE
    // calls LASTCONTROLVALIDATION, and the lookup then searches its list.
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "ORDER");
    // B000007 is the second row, so this shows that the search moved the list and did not just
    // leave it at the top.
    EXPECT_EQ(rt::string_or_text(rt::access(edit("ODCCHLN"), "ORDERKEYVAL"_sym)), "B000007");
    // A number not listed: the entry stays and the list opens, on the first row.
    rt::assign(edit("ODCCHLN"), "VALUE"_sym, Value("A000999"));
    d.focus("CHLN");
    d.type("\t");
    robot.run_until_idle();
    // The refused number keeps the focus from reaching the next edit.
    EXPECT_NE(d.focus_name(), "ORDER");
    // A000999 sorts between the two rows, so a search that stopped at the next higher key would
    // stand on B000007. Expecting A000123 pins the return to the first row.
    EXPECT_EQ(rt::string_or_text(rt::access(edit("ODCCHLN"), "ORDERKEYVAL"_sym)), "A000123");
    auto* list = ui::as<ui::TBTABLE>(rt::access(edit("ODCCHLN"), "TBTABLE"_sym));
    ASSERT_NE(list, nullptr);
    // Escape closes the list if it is open, so that no popup is left over when TearDown destroys
    // the window.
    if (list->visible()) drive(*list).type("\x1b");
    robot.run_until_idle();
}

TEST_F(PendingLookups, ReturnsToAdjustKeepTheNoteTheDocumentAlreadyAdjusts) {
    Value ret = edit("ODCRET");
    // These defaults are read before any fill, so they come from the lookup's class or its
    // creation and not from a party's data.
    EXPECT_EQ(rt::access(ret, "MRETOPT"_sym).as_int(), 1);
    EXPECT_EQ(rt::string_or_text(rt::access(ret, "MRETSR"_sym)), "T");
    EXPECT_TRUE(ui::is_a(ret, "EPURRETURNSLE"_sym));
    // Pending: 11 (12 is taken into an invoice, 13 is a replacement note, 14 is posted).
    rt::send(ret, "FILLPENDINGRETURN"_sym, {Value("S1"), Value("B"), Value(0)});
    // The document number passed is 0, which matches none of the notes, so nothing is kept beyond
    // the pending one.
    EXPECT_EQ(keys("ODCRET"), (std::vector<std::string>{"A000011"}));
    // The document being edited adjusts note A 12: it stays listed.
    rt::send(ret, "FILLPENDINGRETURN"_sym, {Value("S1"), Value("A"), Value(12)});
    // The series and number passed are the note's own, CNSSR A and CNSEQNO 12, not the 900 stored
    // in its PHSEQNO. They bring the taken note back into the list beside the pending one.
    EXPECT_EQ(keys("ODCRET"), (std::vector<std::string>{"A000011", "A000012"}));
    auto* list = ui::as<ui::TBTABLE>(rt::access(ret, "TBTABLE"_sym));
    ASSERT_NE(list, nullptr);
    // Only the first 35 characters, exactly the length of the expected text, are compared, so the
    // caption may go on after them.
    EXPECT_EQ(list->caption().substr(0, 35), "Purchase Return Entry No. to Adjust");
}

// The fill joins stock lines to the note headers handed to it. The three calls of fill in the loop
// add up, since note 11 from the first call must still be there for the result to hold it.
TEST_F(PendingLookups, NoteLinesOfTheSuppliersReturnsAreListed) {
    // Lines of notes 11 (pending), 13 (a replacement note, skipped) and 14 (posted).
    for (const auto& [series, no] : {std::pair{"T", 11}, std::pair{"M", 13}, std::pair{"T", 14}})
        fill("C_STOCK", {{{"STSR", Value(series)}, {"STSEQSR", Value("A")}, {"STSEQNO", Value(no)}}});
    // The header table is opened by the test and passed in as an object; the fill gets it ready to
    // use, and the test closes it once the keys are read.
    auto headers = table("C_CNHDR");
    EXPECT_TRUE(rt::is_true(
        rt::send(edit("ODCCRDR"), "FILLPENDINGCRDRDTL"_sym,
                 {Value("S1"), Value("A"), Value("5"), Value("M"), Value(headers), Value(false), Value("CN_ST")})));
    // A note line's key has three parts: the series T, the letter A and the padded number, hence
    // TA000011. Notes with the fourth argument's series, M, are passed over.
    EXPECT_EQ(keys("ODCCRDR"), (std::vector<std::string>{"TA000011"}));
    headers->CLOSE();
}

TEST_F(PendingLookups, ReturnLinesTakenIntoANoteAreNotListed) {
    // Note 11 has three lines; the note lines table shows its second taken
    // into invoice A 900 and its third named by series only.
    fill("C_STOCK", {{{"STSR", Value("T")}, {"STSEQSR", Value("A")}, {"STSEQNO", Value(11)}, {"STISEQNO", Value("01")}},
                     {{"STSR", Value("T")}, {"STSEQSR", Value("A")}, {"STSEQNO", Value(11)}, {"STISEQNO", Value("02")}},
                     {{"STSR", Value("T")}, {"STSEQSR", Value("A")}, {"STSEQNO", Value(11)}, {"STISEQNO", Value("03")}}});
    fill("C_CNDTL", {{{"CNSERIES", Value("T")},
                      {"CDSSR", Value("A")},
                      {"CDSEQNO", Value(11)},
                      {"CDISEQNO", Value("02")},
                      {"CDINVSSR", Value("A")},
                      {"CDINVNO", Value(900)}},
                     {{"CNSERIES", Value("T")},
                      {"CDSSR", Value("A")},
                      {"CDSEQNO", Value(11)},
                      {"CDISEQNO", Value("03")},
                      {"CDINVSSR", Value("B")}}});
    auto headers = table("C_CNHDR");
    EXPECT_TRUE(rt::is_true(
        rt::send(edit("ODCCRDR"), "FILLPENDINGCRDRDTL"_sym,
                 {Value("S1"), Value("A"), Value("5"), Value("M"), Value(headers), Value(false), Value("CN_ST")})));
    EXPECT_EQ(column_texts(rt::access(edit("ODCCRDR"), "TBSERVER"_sym), "STISEQNO"),
              (std::vector<std::string>{"01"}));
    headers->CLOSE();
}

// Each kind carries the members for all and those its fill needs, and no
// other kind's fill: the instance variables the form sets, in their order
// after the base's, and the fill methods found through its bases.
TEST_F(PendingLookups, EachKindCarriesTheMembersOfItsOwnFill) {
    // The full set of fill methods, so that each kind is also checked for the ones it must not
    // have.
    const std::vector<std::string> fills = {"FILLPENDINGCRDRDTL",     "FILLPENDINGCHALLAN", "FILLPURCHASEORDER",
                                            "FILLPENDINGSALESRETURN", "FILLPENDINGRETURN",  "FILLPENDINGREPLNOTE"};
    const std::vector<std::string> returns = {"MRETOPT", "MRETSR"};
    // Expected members per kind. An empty fills list, as for EPURRETURNSLE, means that the kind
    // must answer none of the six.
    const struct {
        const char* name;
        std::vector<std::string> ivars;  // the last ones, in order
        std::vector<std::string> fills;
    } kinds[] = {
        {"CEPENDCRDRDTLSLE",
         {"ODTLSERVER", "PURCHASEFLAG", "PSTOCKIST", "PINVSSR", "PINVNO", "METHODOWNER"},
         {"FILLPENDINGCRDRDTL"}},
        {"EPINVPENDCHALLANSLE", {"CHLNDTLTBL", "PPARTYCD", "PINVSSR", "PINVSEQNO"}, {"FILLPENDINGCHALLAN"}},
        {"EWINVPENDCHALLANSLE", {"CHLNDTLTBL", "PPARTYCD", "PINVSSR", "PINVSEQNO"}, {"FILLPENDINGCHALLAN"}},
        {"EPURCHASEORDERSLE", {"OFDTBL", "METHODOWNER"}, {"FILLPURCHASEORDER"}},
        {"EPURRETURNSLE", returns, {}},
        {"EPURGOODSRETURNSLE", returns, {"FILLPENDINGRETURN"}},
        {"EPURGOODSREPLNOTESLE", returns, {"FILLPENDINGREPLNOTE"}},
        {"EWINVRETURNSLE", returns, {}},
        {"EWINVGOODSRETURNSLE", returns, {"FILLPENDINGRETURN"}},
        {"EWINVGOODSREPLNOTESLE", returns, {"FILLPENDINGREPLNOTE"}},
        {"ESALESRETURNSLE", {}, {"FILLPENDINGSALESRETURN"}},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        // Looks the class up by its run-time name, so a kind that was never registered fails here
        // and not in a later check.
        const rt::Class* c = rt::find_class(rt::Symbol(k.name));
        ASSERT_NE(c, nullptr);
        for (const char* m : {"CREATETABLE", "SETORDER", "SERVERSEEK"})
            EXPECT_NE(c->find_method(rt::Symbol(m)), nullptr) << m;
        EXPECT_TRUE(c->has_access("VALUE"_sym));
        EXPECT_TRUE(c->has_access("ORDERKEYVAL"_sym));
        std::vector<std::string> ivars;
        for (rt::Symbol s : c->ivar_names()) ivars.push_back(s.name());
        // Guards the iterator arithmetic below: with fewer names than expected, the subtraction
        // would go before the start of the vector.
        ASSERT_GE(ivars.size(), k.ivars.size());
        // Compares just the tail of the list, so the base classes may have variables of their own
        // in front. For EPURCHASEORDERSLE the last two names must be OFDTBL and then METHODOWNER.
        EXPECT_EQ(std::vector<std::string>(ivars.end() - static_cast<long>(k.ivars.size()), ivars.end()), k.ivars);
        // An empty expected tail matches every class, so ESALESRETURNSLE would pass the comparison
        // whatever it had; this checks the absence directly.
        if (k.ivars.empty()) {
            EXPECT_FALSE(c->has_ivar("MRETSR"_sym));
        }
        for (const std::string& f : fills) {
            const bool wanted = std::find(k.fills.begin(), k.fills.end(), f) != k.fills.end();
            // Compares presence with wanted, so both a missing fill and an extra one fail.
            EXPECT_EQ(c->find_method(rt::Symbol(f)) != nullptr, wanted) << f;
        }
    }
}

// The customer side's lookups read the fields of the customer side's
// tables: the sales challans' lines (CUCD, PKSSR ...) and the sale return
// headers (CUCD, SRETSERIES ...), not the supplier side's.
namespace {

// Sale-side counterpart of PENDENTRYWIN, with three lookups. It has no focus handling, since the
// tests on it send the fills directly and do not type into the edits.
class PENDSALEWIN : public ui::TBDATAWINDOW {
    RT_CLASS(PENDSALEWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        for (rt::Symbol m : {"ODCCHLN"_sym, "ODCRET"_sym}) rt::send(ui::control(*this, m), "CREATETABLE"_sym);
        // The fourth argument is false here, which sets this note lookup apart from the one in the
        // purchase window.
        rt::send(ui::control(*this, "ODCCRDR"_sym), "CREATETABLE"_sym,
                 {Value(), Value(), Value(), Value(false), Value(this)});
        finish(kWindow, a);
        return rt::Value();
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCCHLN", &plc::EWINVPENDCHALLANSLE, gui::ControlKind::Edit, "", {40, 4, 60, 12}, 0, "Challan"},
        {101, "ODCRET", &plc::EWINVGOODSRETURNSLE, gui::ControlKind::Edit, "", {40, 20, 60, 12}, 0, "Return"},
        {102, "ODCCRDR", &plc::CEPENDCRDRDTLSLE, gui::ControlKind::Edit, "", {40, 36, 60, 12}, 0, "Note"},
    };
    static constexpr ui::WindowDecl kWindow{"PendSaleWin", {0, 0, 200, 56}, "Sale", {"MS Shell Dlg", 8}, kControls};
};

// Fixture for the customer side. It keeps the order used on the supplier side: register the class,
// write the tables, then make the window that opens lookups on them.
class SaleSideLookups : public PickFixture {
protected:
    rt::Ref<PENDSALEWIN> win;

    void SetUp() override {
        PickFixture::SetUp();
        PENDSALEWIN::static_class();
        fill("PRODUCT", {});
        // Customer C1's challan 55 is pending, 56 is supplied; C2's 70 is pending.
        fill("C_SPKDTL",
             {{{"CUCD", Value("C1")}, {"PKSSR", Value("A")}, {"PKSEQNO", Value(55)}, {"PENDQTY1", Value(3)}},
              {{"CUCD", Value("C1")}, {"PKSSR", Value("A")}, {"PKSEQNO", Value(56)}},
              {{"CUCD", Value("C2")}, {"PKSSR", Value("B")}, {"PKSEQNO", Value(70)}, {"PENDQTY2", Value(1)}}});
        // Customer C1's returns: 21 pending, 22 taken into an invoice, 23
        // posted, 24 of another series; C2's 25 pending.
        auto ret = [](const char* party, const char* series, int no) -> Row {
            // Builds a pending return: adjusted, not posted and not taken into an invoice. The
            // exceptions are made from copies of it.
            return {{"CUCD", Value(party)},
                    {"SRETSERIES", Value(series)},
                    {"SRETSSR", Value("A")},
                    {"SRETSEQNO", Value(no)},
                    {"ADJ", Value(true)}};
        };
        // Both copies start as pending rows and get one more field each, SISEQNO or POSTAC, so a
        // single field is the reason why 22 and 23 are not listed.
        Row taken = ret("C1", "o", 22), posted = ret("C1", "o", 23);
        taken.push_back({"SISEQNO", Value(700)});
        posted.push_back({"POSTAC", Value(true)});
        fill("C_RETHDR", {ret("C1", "o", 21), taken, posted, ret("C1", "T", 24), ret("C2", "o", 25)});
        // A stock line of each return but 22.
        auto line = [](const char* series, int no) -> Row {
            return {{"STSR", Value(series)}, {"STSEQSR", Value("A")}, {"STSEQNO", Value(no)}};
        };
        // The lines for 23, 24 and 25 are there to be refused: without them, a fill that ignored
        // the headers' state would still give the right answer.
        fill("C_STOCK", {line("o", 21), line("o", 23), line("T", 24), line("o", 25)});
        fill("C_CNDTL", {});
        win = make<PENDSALEWIN>("PENDSALEWIN");
        rt::send(*win, "SHOW"_sym);
    }
    void TearDown() override {
        if (win && win->alive()) rt::send(*win, "DESTROY"_sym);
        PickFixture::TearDown();
    }
    Value edit(const char* m) { return ui::control(*win, rt::Symbol(m)); }
    // As in the supplier fixture, this leaves the lookup's server at the end of file.
    std::vector<std::string> keys(const char* m) {
        std::vector<std::string> out;
        Value s = rt::access(edit(m), "TBSERVER"_sym);
        for (rt::send(s, "GOTOP"_sym); !rt::is_true(rt::access(s, "EOF"_sym)); rt::send(s, "SKIP"_sym))
            out.push_back(rt::string_or_text(rt::access(edit(m), "ORDERKEYVAL"_sym)));
        return out;
    }
};

}  // namespace

const rt::Class& PENDSALEWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<PENDSALEWIN>("PENDSALEWIN", ui::TBDATAWINDOW::static_class(), kWindow).build();
    return c;
}

// C_SPKDTL has no row for a placeholder party, so each customer's list holds just that customer's
// own pending challans.
TEST_F(SaleSideLookups, ChallansAndReturnsOfTheCustomerAreListed) {
    robot.answer_box(Match::any().caption("Challans are Pending").text("Please Clear Pending Challans"), Box::Ok);
    EXPECT_TRUE(rt::is_true(rt::send(edit("ODCCHLN"), "FILLPENDINGCHALLAN"_sym, {Value("C1"), Value("A"), Value(9)})));
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(keys("ODCCHLN"), (std::vector<std::string>{"A000055"}));
    robot.answer_box(Match::any().caption("Challans are Pending"), Box::Ok);
    EXPECT_TRUE(rt::is_true(rt::send(edit("ODCCHLN"), "FILLPENDINGCHALLAN"_sym, {Value("C2"), Value("A"), Value(9)})));
    // C2's challan has its quantity in PENDQTY2 alone, which must count as pending just as
    // PENDQTY1 does for C1.
    EXPECT_EQ(keys("ODCCHLN"), (std::vector<std::string>{"B000070"}));
    EXPECT_TRUE(robot.all_expectations_met());

    Value ret = edit("ODCRET");
    // The customer's return lookup starts with series o, where the supplier's starts with T. That
    // is why C1's return 24, of series T, stays out of the lists below.
    EXPECT_EQ(rt::string_or_text(rt::access(ret, "MRETSR"_sym)), "o");
    rt::send(ret, "FILLPENDINGRETURN"_sym, {Value("C1"), Value("B"), Value(0)});
    EXPECT_EQ(keys("ODCRET"), (std::vector<std::string>{"A000021"}));
    // The document being edited adjusts return A 22: it stays listed.
    rt::send(ret, "FILLPENDINGRETURN"_sym, {Value("C1"), Value("A"), Value(22)});
    EXPECT_EQ(keys("ODCRET"), (std::vector<std::string>{"A000021", "A000022"}));
}

TEST_F(SaleSideLookups, NoteLinesOfTheCustomersReturnsAreListed) {
    // The lines of C1's adjusted, unposted returns outside the skipped series.
    auto headers = table("C_RETHDR");
    EXPECT_TRUE(rt::is_true(
        rt::send(edit("ODCCRDR"), "FILLPENDINGCRDRDTL"_sym,
                 {Value("C1"), Value("A"), Value("5"), Value("T"), Value(headers), Value(false), Value("RET_CU")})));
    // Of the four stock lines, 23 is posted, 24 has the skipped series T passed as the fourth
    // argument, and 25 belongs to C2. Return 21 is left, with series o in front of its key.
    EXPECT_EQ(keys("ODCCRDR"), (std::vector<std::string>{"oA000021"}));
    headers->CLOSE();
}
