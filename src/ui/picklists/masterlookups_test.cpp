// The master lookup edits of second-edition entry, driven through the
// robot: names found and codes returned, the doctor and patient seek rules,
// and the product-code-by-batch lookup scoped to a batch number.
#include "ui/picklists/masterlookups.h"

#include "platform/gui/event.h"
#include "platform/gui/winconst.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/testkit.h"
#include "ui/windecl.h"

namespace plc = names::ui_picklists::cls;
namespace uic = names::ui_controls::cls;

using namespace picktest;

namespace {

// Six edits in the order the tests tab through them: five lookups, then a plain quantity edit, so
// that the last lookup also has an edit after it. The lookup classes are given by name constant,
// so this window depends on their registered names and not on their C++ types.
class MASTERENTRYWIN : public ui::TBDATAWINDOW {
    RT_CLASS(MASTERENTRYWIN)
public:
    // The lists are made after begin, when the controls can be found by member, and before finish,
    // so each lookup already has its table and server when the window is completed. ODCQTY is left
    // out because it is no lookup.
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        for (rt::Symbol m : {"ODCDTCD"_sym, "ODCDTNAME"_sym, "ODCPATIENT"_sym, "ODCGROUP"_sym, "ODCBYBATCH"_sym})
            rt::send(ui::control(*this, m), "CREATETABLE"_sym);
        finish(kWindow, a);
        return rt::Value();
    }
    // Validation belongs to leaving an edit, so a gained focus returns at once without reaching
    // the base class. An event of another type makes f null; it still goes to the base class, and
    // the validation then gets an empty value as its control.
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return rt::Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : rt::Value(), rt::Value(false), rt::Value(this)});
    }
    // The order of the rows matters to the tests: Tab from DTCD is expected to reach DTNAME, then
    // PATIENT, then GROUP. Moving a row changes the focus names they compare.
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCDTCD", &plc::EDOCTORCODESLE, gui::ControlKind::Edit, "", {40, 4, 60, 12}, 0, "Doctor"},
        {101, "ODCDTNAME", &plc::EDOCTORNAMESLE, gui::ControlKind::Edit, "", {40, 20, 120, 12}, 0, "Doctor Name"},
        {102, "ODCPATIENT", &plc::EPATIENTNAMESLE, gui::ControlKind::Edit, "", {40, 36, 120, 12}, 0, "Patient"},
        {103, "ODCGROUP", &plc::EGROUPNAMESLE, gui::ControlKind::Edit, "", {40, 52, 120, 12}, 0, "Company"},
        {104, "ODCBYBATCH", &plc::EPRODUCTCODEBYBATCHSLE, gui::ControlKind::Edit, "", {40, 68, 60, 12}, 0, "Product"},
        {105, "ODCQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 84, 40, 12}, 0, "Qty"},
    };
    static constexpr ui::WindowDecl kWindow{"MasterEntryWin", {0, 0, 220, 110}, "Bill", {"MS Shell Dlg", 8}, kControls};
};

// Each test gets the same few master rows, then opens the window itself, so it can change settings
// first.
class MasterLookups : public PickFixture {
protected:
    // Null until open() runs, which is why TearDown tests it before use.
    rt::Ref<MASTERENTRYWIN> win;

    // The base fixture comes first, since the rows go into what it prepares. Calling
    // static_class() registers the window class, without which make() in open() could not find it
    // by its name.
    void SetUp() override {
        PickFixture::SetUp();
        MASTERENTRYWIN::static_class();
        fill("C_DOCTOR", {{{"DTCD", Value("D01")}, {"DTNAME", Value("Dr. Rao")}}});
        fill("C_PATMST", {{{"PTCD", Value("PT1")}, {"PTNAME", Value("Meena")}}});
        // Two companies, so that one Down key moves from Acme Pharma to Zen Labs and the test can
        // tell a moved choice from the first row.
        fill("GROUP", {{{"GPCODE", Value("G01")}, {"GPNAME", Value("Acme Pharma")}},
                       {{"GPCODE", Value("G02")}, {"GPNAME", Value("Zen Labs")}}});
        // Batch B1 belongs to two products and B2 to one. The batch test needs this to show both
        // movement inside a batch and the change to another.
        fill("BATCH", {{{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}},
                       {{"BHPDCODE", Value("P2")}, {"BHNO", Value("B1")}},
                       {{"BHPDCODE", Value("P3")}, {"BHNO", Value("B2")}}});
    }
    void open() {
        win = make<MASTERENTRYWIN>("MASTERENTRYWIN");
        rt::send(*win, "SHOW"_sym);
    }
    // The window goes before the base fixture takes down what it stands on. The alive() check
    // covers a window that was already destroyed during the test.
    void TearDown() override {
        if (win && win->alive()) rt::send(*win, "DESTROY"_sym);
        PickFixture::TearDown();
    }
    Value edit(const char* member) { return ui::control(*win, rt::Symbol(member)); }
    // Types into an edit and leaves it with Tab: where the focus went.
    std::string leave(Dialog& d, const char* name, const char* text) {
        // The value is assigned through the member name, which has the ODC prefix, while the
        // dialog driver takes the name without it: "DTNAME" is assigned as ODCDTNAME and focused
        // as DTNAME.
        rt::assign(edit((std::string("ODC") + name).c_str()), "VALUE"_sym, Value(text));
        d.focus(name);
        d.type("\t");
        // The focus is read only after the waiting events have run, because the leaving rules may
        // send it back or open a list.
        robot.run_until_idle();
        return d.focus_name();
    }
    // Sends Escape to each lookup list that is showing, so that a list opened by a refused value
    // does not take the keys of the next step. Lists that are hidden or not made yet are passed
    // over.
    void close_lists() {
        for (const char* m : {"ODCDTCD", "ODCDTNAME", "ODCPATIENT", "ODCGROUP", "ODCBYBATCH"}) {
            auto* l = ui::as<ui::TBTABLE>(rt::access(edit(m), "TBTABLE"_sym));
            if (l && l->visible()) drive(*l).type("\x1b");
        }
        robot.run_until_idle();
    }
};

}  // namespace

// The class is built on the first call and the same object is returned afterwards, so SetUp may
// call this before each test.
const rt::Class& MASTERENTRYWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<MASTERENTRYWIN>("MASTERENTRYWIN", ui::TBDATAWINDOW::static_class(), kWindow).build();
    return c;
}

TEST_F(MasterLookups, ANameIsSoughtAndItsCodeReturned) {
    open();
    Dialog d = drive(*win);
    d.focus("GROUP");
    // F4 opens the list with nothing typed, so the choice below comes from the list alone.
    d.key(gui::VK_F4);
    robot.run_until_idle();
    auto* list = ui::as<ui::TBTABLE>(rt::access(edit("ODCGROUP"), "TBTABLE"_sym));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->visible());
    // "Company List" is 12 characters long; whatever the caption adds after it is left untested.
    EXPECT_EQ(list->caption().substr(0, 12), "Company List");
    drive(*list).key(gui::VK_DOWN);
    drive(*list).key('S', gui::test::kAlt);
    robot.run_until_idle();
    // The row holds "Zen Labs" but the edit shows it in capitals. The trailing blanks are trimmed
    // before comparing, here and for the code.
    EXPECT_EQ(rt::rtrim(d.text("GROUP")), "ZEN LABS");
    EXPECT_EQ(rt::rtrim(rt::string_or_text(rt::access(edit("ODCGROUP"), "RETURNVALUE"_sym))), "G02");
}

TEST_F(MasterLookups, EveryLookupHasItsList) {
    open();
    fill("CUSTOMER", {{{"CUCODE", Value("C1")}, {"CUNAME", Value("Apollo Stores")}}});
    // Empty tables are enough here, since the loop checks that the list and server objects exist
    // and reads no rows.
    for (const char* t : {"SUPPLIER", "GENMAST", "PRODUCT", "C_PATCAT", "C_CATHDR", "C_SPMAS"}) fill(t, {});
    for (const char* cls :
         {"EBATCHNOSLE", "ECATEGORYCODESLE", "ECATEGORYNAMESLE", "ECUSTNAMESLE", "EGENERICMSTSLE", "ENACPDNAMESLE",
          "EPATIENTREGNOSLE", "EPRESCRIPTIONNAMESLE", "EPRODUCTCODENACSLE", "ESALESPERSONNAMESLE", "ESUPNAMESLE"}) {
        SCOPED_TRACE(cls);
        // Id 200 lies outside the window's own 100 to 105, and can serve each class in turn
        // because the edit is destroyed at the end of its round.
        Value e(rt::create(rt::Symbol(cls), {Value(win), Value(200)}));
        rt::send(e, "CREATETABLE"_sym);
        EXPECT_TRUE(ui::is_a(rt::access(e, "TBTABLE"_sym), "TBTABLE"_sym));
        EXPECT_TRUE(rt::access(e, "TBSERVER"_sym).is_object());
        // Only the patient name's rule sets FIREOK on the lookup.
        EXPECT_FALSE(rt::find_class(rt::Symbol(cls))->has_ivar("FIREOK"_sym));
        rt::send(e, "DESTROY"_sym);
    }
    EXPECT_TRUE(rt::find_class("EPATIENTNAMESLE"_sym)->has_ivar("FIREOK"_sym));
    // The customer name is sought in the name tag and the code returned.
    Value cust(rt::create("ECUSTNAMESLE"_sym, {Value(win), Value(201)}));
    rt::send(cust, "CREATETABLE"_sym);
    // This goes the opposite way to the company test: the code is assigned and the edit must show
    // the name that belongs to it.
    rt::assign(cust, "RETURNVALUE"_sym, Value("C1"));
    EXPECT_EQ(rt::rtrim(rt::string_or_text(rt::access(cust, "VALUE"_sym))), "APOLLO STORES");
    rt::send(cust, "DESTROY"_sym);
}

TEST_F(MasterLookups, DoctorCodesAndNamesFollowTheirRules) {
    open();
    Dialog d = drive(*win);
    // A doctor name is free text while the list does not open on typing.
    EXPECT_EQ(leave(d, "DTNAME", "Dr. Unknown"), "PATIENT");
    // With CALLWINDOW on, the same edit that took an unknown doctor now takes only names in the
    // master: Dr. Rao passes and Dr. Nobody keeps the focus.
    rt::assign(edit("ODCDTNAME"), "CALLWINDOW"_sym, Value(true));
    EXPECT_EQ(leave(d, "DTNAME", "Dr. Rao"), "PATIENT");
    EXPECT_NE(leave(d, "DTNAME", "Dr. Nobody"), "PATIENT");
    close_lists();
    // Puts a known name back, because the refused one would otherwise be checked again when the
    // focus leaves the name edit for the code.
    rt::assign(edit("ODCDTNAME"), "VALUE"_sym, Value("Dr. Rao"));
    EXPECT_EQ(leave(d, "DTCD", "ZZZZZZZ"), "DTNAME");  // passes without being in the master
    EXPECT_EQ(leave(d, "DTCD", "D01"), "DTNAME");
    EXPECT_NE(leave(d, "DTCD", "D99"), "DTNAME");  // not found: stays, the list opens
    close_lists();
}

TEST_F(MasterLookups, PatientNamesAreFreeUnlessTheMasterIsRequired) {
    // Both settings are made before open(), since CALLWINDOW and FIREOK are checked as soon as the
    // window stands.
    set_sys("DIRECTPTLIST"_sym, Value(false));
    set_sys("USECASHREGNO"_sym, Value(true));
    open();
    EXPECT_TRUE(rt::is_true(rt::access(edit("ODCPATIENT"), "CALLWINDOW"_sym)));
    EXPECT_FALSE(rt::is_true(rt::access(edit("ODCPATIENT"), "FIREOK"_sym)));
    Dialog d = drive(*win);
    d.set("PATIENT", "Walk-in");
    // Setting the text may open the list, as CALLWINDOW is on; it is closed so that the Tab below
    // goes to the edit.
    close_lists();
    d.focus("PATIENT");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "GROUP");
    // The setting changes while the window is open, and the next leaving must already follow it:
    // "Walk-in" passed a moment ago and is now held back.
    set_sys("DIRECTPTLIST"_sym, Value(true));
    d.set("PATIENT", "Walk-in");
    close_lists();
    d.focus("PATIENT");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_NE(d.focus_name(), "GROUP");
    close_lists();
}

TEST_F(MasterLookups, TheProductByBatchLookupIsScopedToTheBatchNumber) {
    open();
    Value e = edit("ODCBYBATCH");
    Value server = rt::access(e, "TBSERVER"_sym);
    ASSERT_TRUE(server.is_object());
    // The tag is the batch number. Assigning B1 places the server on that batch's first product,
    // P1, and one SKIP brings P2 of the same batch.
    rt::assign(e, "TAG"_sym, Value("B1"));
    EXPECT_EQ(rt::rtrim(rt::string_or_text(rt::access(e, "ORDERKEYVAL"_sym))), "P1");
    rt::send(server, "SKIP"_sym);
    EXPECT_EQ(rt::rtrim(rt::string_or_text(rt::access(e, "ORDERKEYVAL"_sym))), "P2");
    // The same tag again leaves the server where it is.
    rt::assign(e, "TAG"_sym, Value("B1"));
    EXPECT_EQ(rt::rtrim(rt::string_or_text(rt::access(e, "ORDERKEYVAL"_sym))), "P2");
    // A different tag does move the server: from P2 under B1 to P3, the one product of B2.
    rt::assign(e, "TAG"_sym, Value("B2"));
    EXPECT_EQ(rt::rtrim(rt::string_or_text(rt::access(e, "ORDERKEYVAL"_sym))), "P3");
    EXPECT_EQ(rt::send(e, "SETORDER"_sym, {Value(1)}).as_int(), 4);
}

// The second edition's product list is a class of its own: its fields after
// the list's, in their order and with their defaults, over the products as
// the product lookups open it.
TEST_F(MasterLookups, TheProductListCarriesItsFieldsAndListsTheProducts) {
    fill("PRODUCT", {{{"PDCODE", Value("P10")}, {"PDNAME", Value("Zincovit Syrup")}},
                     {{"PDCODE", Value("P2")}, {"PDNAME", Value("Azee 500")}}});
    const rt::Class* c = rt::find_class("CPRODUCTBROWSER"_sym);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->base(), nullptr);
    EXPECT_EQ(c->base()->name().name(), "TBTABLE");
    const std::vector<std::string> own = {"OPD1_GPGEN", "PDDTLTBL", "WITHBATCHBROWSER", "MITEM", "ODCMPARTYCODE",
                                          "CUSTFLAG",   "PDDTL",    "HOPDLIST",         "GROUPTBL"};
    std::vector<std::string> names;
    for (rt::Symbol s : c->ivar_names()) names.push_back(s.name());
    // Stops the test before the subtraction below could step in front of the first name. The
    // comparison takes the last nine names, so fields inherited from the list may come before them
    // in any number.
    ASSERT_GE(names.size(), own.size());
    EXPECT_EQ(std::vector<std::string>(names.end() - static_cast<long>(own.size()), names.end()), own);

    open();
    Value e(rt::create("EPRODUCTCODENACSLE"_sym, {Value(win), Value(200)}));
    rt::send(e, "CREATETABLE"_sym);
    // The cast gives null if the lookup made a list of another class, so the assertion after it
    // also proves which class was created.
    auto* list = ui::as<ui::CPRODUCTBROWSER>(rt::access(e, "TBTABLE"_sym));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->WITHBATCHBROWSER);
    EXPECT_TRUE(list->CUSTFLAG);
    EXPECT_FALSE(list->HOPDLIST);
    EXPECT_EQ(list->MITEM, "");
    EXPECT_TRUE(list->GROUPTBL.is_nil() && list->OPD1_GPGEN.is_nil() && list->PDDTL.is_nil());
    // The fields are checked both as C++ members and by name: what is read or assigned by name
    // must be the same storage as the member.
    EXPECT_TRUE(rt::is_true(rt::access(*list, "CUSTFLAG"_sym)));
    rt::assign(*list, "MITEM"_sym, Value("AZEE"));
    EXPECT_EQ(list->MITEM, "AZEE");
    EXPECT_EQ(list->caption().substr(0, 12), "Product List");
    EXPECT_EQ(rt::send(rt::access(e, "TBSERVER"_sym), "RECCOUNT"_sym).as_int(), 2);
    rt::send(e, "DESTROY"_sym);
}
