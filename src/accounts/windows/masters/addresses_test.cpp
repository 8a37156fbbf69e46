// The address window of an account on the headless robot: a new row from
// the account form with the account's name and station, the form's code
// fixed once saved; a stored row whose contact is the account name; the
// account list's view, whose OK stores code and station only; the lock date.
#include "accounts/windows/masters/addresses.h"

#include "accounts/testkit.h"
#include "accounts/windows/masters/masters_testkit.h"
#include "platform/gui/robot.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using namespace accountstest;
using gui::test::Dialog;

namespace {

// What the address window reads of the account form: its code and station
// edits, and its Cancel button.
class ADDRTESTACFORM : public ui::TBDATAWINDOW {
    RT_CLASS(ADDRTESTACFORM)
public:
    bool cancel_off = false;
    rt::Value INIT(rt::Args a) override;
};
namespace ADDRTESTACFORM_decl {
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMACISNO", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {4, 4, 50, 12}, kEdit, "Code"},
    {101, "ODCMACSTATION", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {4, 20, 80, 12}, kEdit, "Station"},
};
constexpr ui::WindowDecl kWindow{"AddrTestAcForm", {0, 0, 120, 40}, "Account", {"MS Shell Dlg", 8}, kControls};
}  // namespace ADDRTESTACFORM_decl
rt::Value ADDRTESTACFORM::INIT(rt::Args a) {
    begin(ADDRTESTACFORM_decl::kWindow, a);
    finish(ADDRTESTACFORM_decl::kWindow, a);
    return Value();
}
// The class is built once, on the first call, and the same object is returned afterwards.
// DISABLECANCELBUTTON is added as a lambda under its message name, because the address window
// knows this form only as a value and reaches it by name.
const rt::Class& ADDRTESTACFORM::static_class() {
    static const rt::Class& c =
        ui::window_class<ADDRTESTACFORM>("ADDRTESTACFORM", ui::TBDATAWINDOW::static_class(),
                                         ADDRTESTACFORM_decl::kWindow)
            .method("DISABLECANCELBUTTON",
                    std::function<Value(ADDRTESTACFORM&, rt::Args)>([](ADDRTESTACFORM& f, rt::Args) {
                        f.cancel_off = true;
                        return Value(true);
                    }))
            .build();
    return c;
}

// Opens the address window through its list, as a calling form would, and reads the result back
// from the ACADDRES table. Each test supplies its own caller, while the fixture supplies two
// accounts, the lookup tables and the financial year.
class AccountAddress : public PostingFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<ACADDRESSBROWSER> list;

    void SetUp() override {
        PostingFixture::SetUp();
        GOMAINWINDOW = Value();
        set_global("LSETRESOLUTION"_sym, Value(false));
        set_global("STARTFY"_sym, date(2024, 4, 1));
        set_global("ENDFY"_sym, date(2025, 3, 31));
        for (const char* t : {"STATION", "LOCALITY"}) check(t);
        // The returned classes are dropped: the calls are made so that both classes exist before a
        // test asks rt::create for them by name.
        MASTERSPICKLIST::static_class();
        ADDRTESTACFORM::static_class();
        account("C001");
        // This code has a blank inside it and is shorter than the key, so the tests that seek it
        // pad it to seven characters, "C02 A  ".
        account("C02 A");
    }
    void TearDown() override {
        // OK and Cancel close the list themselves, so it is destroyed here only if a test left it
        // alive. The reference is dropped before the base fixture takes its own set-up down.
        if (list && list->alive()) rt::send(*list, "DESTROY"_sym);
        list = {};
        PostingFixture::TearDown();
    }
    // Creates the list and sends POSTPOSTINIT by hand with the caller, the code and whether the
    // call comes from the account list. The form appears only after the queued work has run, hence
    // the idle loop before TBWINDOW is read. The returned reference is good only until the list
    // closes or another open_for replaces it.
    ACADDRESSWINDOW& open_for(const Value& caller, const char* code, bool from_list) {
        list = rt::ref_cast<ACADDRESSBROWSER>(rt::create("ACADDRESSBROWSER"_sym, {Value()}));
        EXPECT_TRUE(rt::is_true(rt::send(*list, "POSTPOSTINIT"_sym, {caller, Value(code), Value(from_list)})));
        robot.run_until_idle();
        auto* f = dynamic_cast<ACADDRESSWINDOW*>(list->TBWINDOW.object_value());
        if (!f) throw std::runtime_error("no address form");
        masterstest::give_list(*f, "ODCMACSTATION", [&] { return Value(open("STATION")); });
        masterstest::give_list(*f, "ODCMACLOCNAME", [&] { return Value(open("LOCALITY")); });
        return *f;
    }
    // The stored rows: "code|person|address1|station|tin|credit limit".
    std::string rows() {
        auto t = open("ACADDRES");
        // Order 0 is the plain record order, so the rows come out in the order they were added,
        // whatever the index.
        t->lib_setorder(Value(0));
        std::string out;
        for (t->go_top(); !t->eof(); t->skip(1)) {
            char limit[32];
            // Two fixed decimals make an unset limit read "0.00" and 25000 read "25000.00".
            std::snprintf(limit, sizeof limit, "%.2f", number(*t, "ACCRLIMIT"));
            out += rt::rtrim(text(*t, "ACISNO")) + "|" + rt::rtrim(text(*t, "ACPERSON")) + "|" +
                   rt::rtrim(text(*t, "ACADDRESS1")) + "|" + rt::rtrim(text(*t, "ACSTATION")) + "|" +
                   rt::rtrim(text(*t, "ACTIN")) + "|" + limit + "\n";
        }
        t->CLOSE();
        return out;
    }
    static bool enabled(ui::TBFORM& f, const char* member) {
        // The cast result is used directly, so the name must be that of a control the form really
        // has.
        return dynamic_cast<gui::Element*>(ui::control(f, rt::Symbol(member)).object_value())->enabled();
    }
};

}  // namespace

TEST_F(AccountAddress, ANewRowFromTheAccountFormTakesTheNameAndStationAndFixesTheCode) {
    // A data lock date does not hold addresses.
    set_global("LOCKDATE"_sym, date(2024, 9, 30));
    rt::Ref<ADDRTESTACFORM> acform = rt::ref_cast<ADDRTESTACFORM>(rt::create("ADDRTESTACFORM"_sym));
    rt::send(*acform, "SHOW"_sym);
    // KOTTAYAM is put only into the form's edit and into no table, so finding it in the address
    // window proves that it was read from the calling form.
    rt::assign(ui::control(*acform, "ODCMACSTATION"_sym), "VALUE"_sym, Value("KOTTAYAM"));
    ACADDRESSWINDOW& f = open_for(Value(acform.get()), "C02 A", false);
    ASSERT_TRUE(f.visible());
    // No ACADDRES row exists for C02 A yet, which is what puts the window in append mode.
    EXPECT_TRUE(f.LAPPENDMODE);
    EXPECT_EQ(f.caption(), "Address Information");
    Dialog d = robot.driver(f);
    EXPECT_EQ(rt::rtrim(d.text("MACISNO")), "C02 A");
    EXPECT_EQ(rt::rtrim(d.text("MACNAME")), "Account C02 A");
    EXPECT_EQ(rt::rtrim(d.text("MACSTATION")), "KOTTAYAM");
    // The code is disabled and the name already filled, so typing starts at the contact.
    EXPECT_EQ(d.focus_name(), "MACPERSON");
    EXPECT_FALSE(enabled(f, "ODCMACISNO"));
    EXPECT_TRUE(enabled(f, "ODCMACPERSON"));
    d.set("MACPERSON", "T K JOSEPH");
    d.set("MACADDRESS1", "MARKET ROAD");
    d.set("MACTIN", "32070123456");
    d.set("MACCRLIMIT", "25000");
    rt::send(f, "TBOK"_sym);
    robot.run_until_idle();
    EXPECT_EQ(rows(), "C02 A|T K JOSEPH|MARKET ROAD|KOTTAYAM|32070123456|25000.00\n");
    // Saved: the account form's code is fixed and its Cancel is off; the list has closed.
    EXPECT_FALSE(dynamic_cast<gui::Element*>(ui::control(*acform, "ODCMACISNO"_sym).object_value())->enabled());
    EXPECT_TRUE(acform->cancel_off);
    // From here the list and its form are closed, so f and d must not be used again.
    EXPECT_FALSE(list->alive());
    rt::send(*acform, "DESTROY"_sym);
}

TEST_F(AccountAddress, AStoredRowWithoutContactShowsTheAccountNameAndCancelLeavesTheFormAlone) {
    auto t = open("ACADDRES");
    // The row is stored without ACPERSON, the case in which the window shows the account's name
    // instead.
    add(*t, {{"ACISNO", Value("C001")}, {"ACADDRESS1", Value("12 MG ROAD")}, {"ACSTATION", Value("KOCHI")}});
    t->CLOSE();
    rt::Ref<ADDRTESTACFORM> acform = rt::ref_cast<ADDRTESTACFORM>(rt::create("ADDRTESTACFORM"_sym));
    rt::send(*acform, "SHOW"_sym);
    {
        // The block ends the use of f and d before the second open_for replaces the list they came
        // from.
        ACADDRESSWINDOW& f = open_for(Value(acform.get()), "C001", false);
        EXPECT_FALSE(f.LAPPENDMODE);
        Dialog d = robot.driver(f);
        EXPECT_EQ(rt::rtrim(d.text("MACPERSON")), "Account C001");
        EXPECT_EQ(rt::rtrim(d.text("MACSTATION")), "KOCHI");
        rt::send(f, "TBCANCEL"_sym);
        robot.run_until_idle();
    }
    EXPECT_FALSE(list->alive());
    EXPECT_TRUE(dynamic_cast<gui::Element*>(ui::control(*acform, "ODCMACISNO"_sym).object_value())->enabled());
    EXPECT_FALSE(acform->cancel_off);
    // The contact is still empty: the account name was only displayed, and Cancel wrote nothing.
    EXPECT_EQ(rows(), "C001||12 MG ROAD|KOCHI||0.00\n");
    // OK stores the name shown as the contact.
    ACADDRESSWINDOW& f = open_for(Value(acform.get()), "C001", false);
    rt::send(f, "TBOK"_sym);
    robot.run_until_idle();
    EXPECT_EQ(rows(), "C001|Account C001|12 MG ROAD|KOCHI||0.00\n");
    rt::send(*acform, "DESTROY"_sym);
}

TEST_F(AccountAddress, FromTheAccountListTheRowIsShownOnlyAndOkKeepsCodeAndStation) {
    // The account list on the account C02 A, whose station is BHOPAL.
    {
        auto a = open("ACCOUNT");
        a->lib_setorder(Value("AC_SR"));
        ASSERT_TRUE(a->seek(Value("C02 A  "), false));
        // The record is locked before the field is written, then committed and unlocked, so the
        // server opened next reads BHOPAL.
        ASSERT_TRUE(a->RECLOCK(Value()));
        a->put("ACSTATION"_sym, Value("BHOPAL"));
        a->COMMITANDUNLOCK();
        a->CLOSE();
    }
    auto accounts = open("ACCOUNT");
    rt::Ref<MASTERSPICKLIST> aclist =
        rt::ref_cast<MASTERSPICKLIST>(rt::create("MASTERSPICKLIST"_sym, {Value(), Value(), Value(accounts)}));
    // The server given to the list is moved to C02 A before the address window opens. ACADDRES has
    // no row for this account, so the BHOPAL expected below can come only from this account
    // record.
    accounts->lib_setorder(Value("AC_SR"));
    ASSERT_TRUE(accounts->seek(Value("C02 A  "), false));
    ACADDRESSWINDOW& f = open_for(Value(aclist.get()), "C02 A", true);
    // Append mode and disabled fields go together here: nothing can be typed, yet OK still adds a
    // row.
    EXPECT_TRUE(f.LAPPENDMODE);
    for (const char* m : {"ODCMACPERSON", "ODCMACADDRESS1", "ODCMACSTATION", "ODCMACTIN", "ODCMACTINDT", "ODCMACCSTNO"})
        EXPECT_FALSE(enabled(f, m)) << m;
    EXPECT_EQ(rt::rtrim(robot.driver(f).text("MACSTATION")), "BHOPAL");
    rt::send(f, "TBOK"_sym);
    robot.run_until_idle();
    EXPECT_EQ(rows(), "C02 A|||BHOPAL||0.00\n");
    rt::send(*aclist, "DESTROY"_sym);
}
