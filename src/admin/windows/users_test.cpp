// The users' tables and windows against real tables in a company folder:
// saved parameter sets, menu rights, login sessions, the session wait
// window, and the password dialogs driven through the robot.
#include "admin/users.h"

#include <gtest/gtest.h>

#include <memory>

#include "admin/logtables.names.h"
#include "admin/urfile.h"
#include "admin/urfile.names.h"
#include "admin/urmenu.h"
#include "admin/urmenu.names.h"
#include "admin/windows/passwords.h"
#include "admin/windows/register.h"
#include "admin/windows/sessions.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/order.h"
#include "core/register.h"
#include "core/testkit.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/register.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/testkit.h"

using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;
using rt::Value;

namespace {

// Runs the user administration code against real tables in a temporary company folder, with
// windows driven by a robot and message boxes collected in a log. SetUp registers the classes and
// fills the global GOGLOBALCONST with user, session and date, which the admin functions work from.
// A test then typically seeds rows, calls an admin function or shows a window, and reads the
// outcome back from the table, the window or the box log. Handlers for modal windows are
// registered before the call that shows the window, because that call does not return until the
// window is closed. TearDown clears the globals so that nothing carries over to the next test.
class Users : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the settings scope outlasts the company folder
    // whose path SetUp puts into the settings.
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    std::unique_ptr<Robot> robot;
    std::unique_ptr<testkit::BoxLog> boxes;
    // A fixed day lets the tests expect literal dates such as 20140715. The time of day is not
    // fixed: now() reads the real clock.
    int32_t today = rt::ymd_to_day(2014, 7, 15);

    // The order matters: GLOBALCONSTCLASS is created by its name, which needs the classes
    // registered, and default_dir must point to the company folder before a test opens a table.
    void SetUp() override {
        rt::register_library();
        ui::register_classes();
        core::register_classes();
        admin_windows::register_classes();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<testkit::BoxLog>();
        rt::settings().default_dir = company.win();
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "CUSERCODE"_sym, Value("ADMIN"));
        // The id is the computer's name padded with blanks, then a station number. Sessions seeded
        // by the tests use the same layout, so PC2 0001 and PC2 0002 are two stations of one
        // computer.
        rt::assign(GOGLOBALCONST, "SESSIONID"_sym, Value("PC1      0001  "));
        rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, Value::date(today));
    }
    // The globals outlive the fixture, so they are emptied here while the robot and the box log
    // still exist. The wait goes back to 120 seconds because some tests shorten it.
    void TearDown() override {
        GOGLOBALCONST = Value();
        GOMAINWINDOW = Value();
        boxes.reset();
        robot.reset();
        admin::wait_seconds() = 120;
    }

    // The order goes in as the fifth constructor argument, with nil for the four before it. The
    // Ref is made while t still holds the object, so the table stays alive after t is gone. A
    // class that is not a DBFSERVER gives a null Ref.
    static rt::Ref<DBFSERVER> open(rt::Symbol cls, const core::Order& order) {
        Value t(rt::create(cls, {Value(), Value(), Value(), Value(), order.value()}));
        return rt::Ref<DBFSERVER>(dynamic_cast<DBFSERVER*>(t.object_value()));
    }
    // Every row of a table in the order given: the fields joined by "|".
    std::vector<std::string> rows(rt::Symbol cls, const core::Order& order, std::initializer_list<const char*> fields) {
        std::vector<std::string> out;
        // The table is opened anew and closed again at the end, so the result does not depend on
        // the position or order of a server the test may hold itself.
        rt::Ref<DBFSERVER> t = open(cls, order);
        t->go_top();
        while (!t->eof()) {
            std::string line;
            for (const char* f : fields) {
                Value v = t->get(rt::Symbol(f));
                // Text keeps the padding of its field, so expected strings must hold it too: a
                // LOGID of 42 reads as "    42" and an empty date as eight blanks. The bar is
                // added once the line has text, so the first field listed should not be empty.
                line += (line.empty() ? "" : "|") + (v.is_date() ? rt::dtos(v.date_value()) : v.to_text());
            }
            out.push_back(line);
            t->skip(1);
        }
        t->CLOSE();
        return out;
    }
    // Adds a row to LOGDTL alone, with the login date also used as the date of the last update.
    // LOGOFFDATE stays blank, as in a session that has not ended. A failed ASSERT leaves this
    // helper but not the test that called it.
    void add_session(int id, const char* user, const char* machine, const char* status, int32_t date,
                     const std::string& time) {
        rt::Ref<DBFSERVER> t = open("LOGDTL"_sym, names::LOGDTL::Tag::LG_ID());
        ASSERT_TRUE(t->APPEND(Value()));
        t->put("LOGID"_sym, Value(id));
        t->put("USERID"_sym, Value(user));
        t->put("LOGMACHID"_sym, Value(machine));
        t->put("LOGSTATUS"_sym, Value(status));
        t->put("LOGINDATE"_sym, Value::date(date));
        t->put("LASTUPDDT"_sym, Value::date(date));
        t->put("LASTUPDTM"_sym, Value(time));
        t->COMMITANDUNLOCK();
        t->CLOSE();
    }
    static std::string clock_text(long secs) {
        // Shortly after midnight, a time some seconds back is negative and wraps to the end of the
        // day: -100 becomes 86300, which prints as 23:58:20.
        if (secs < 0) secs += 86400;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", secs / 3600 % 24, secs / 60 % 60, secs % 60);
        return buf;
    }
    static long now() { return static_cast<long>(rt::seconds_since_midnight()); }
};

// ---- saved parameter sets

TEST_F(Users, ParameterValuesAreWrittenAsKindLengthAndText) {
    struct Case {
        Value v;
        std::string text;
    };
    // The text is a two-letter kind, a length of three digits and then that many characters. 2.5
    // is written with four decimals, "2.5000", which is six characters long, hence FL006. An array
    // keeps just its kind: its elements are not written, so the length is 000.
    const Case cases[] = {
        {Value("AB"), "ST002AB"},
        {Value(true), "LO001T"},
        {Value(1500), "LI0041500"},
        {Value(2.5), "FL0062.5000"},
        {Value(), "VO000"},
        {Value::date(rt::ymd_to_day(2014, 3, 5)), "DT00820140305"},
        {Value::empty_date(), "DT008        "},
        {Value("ABC"_sym), "SY003ABC"},
        {Value(rt::Array{Value(1), Value(2)}), "AR000"},
        {Value("   "), "ST003   "},
    };
    for (const Case& c : cases) {
        std::string text = admin::param_to_text(c.v);
        EXPECT_EQ(text, c.text);
        rt::Array back = admin::decode_params(text);
        ASSERT_EQ(back.size(), 1u) << c.text;
        // Arrays of the runtime count from 1, so this is the first and sole value decoded.
        const Value& b = back.get(1);
        EXPECT_EQ(b.kind(), c.v.kind()) << c.text;
        // Numbers are compared by value, since their text may change on the way: 2.5 was written
        // as 2.5000. For an array the check of the kind is all that can hold, as its elements are
        // lost.
        if (c.v.is_number()) {
            EXPECT_EQ(b.number_value(), c.v.number_value()) << c.text;
        } else if (!c.v.is_array()) {
            EXPECT_EQ(b.to_text(), c.v.to_text()) << c.text;
        }
    }
    EXPECT_TRUE(admin::decode_params("AR000").get(1).array_value().empty());
    // A long text keeps its first 999 characters: the length has three digits.
    EXPECT_EQ(admin::param_to_text(Value(std::string(1200, 'x'))), "ST999" + std::string(999, 'x'));
}

TEST_F(Users, ASetIsSavedInRowsOf80AndRestoredIntoItsVariables) {
    rt::Ref<DBFSERVER> t = open("URFILE"_sym, names::URFILESERVER::Tag::UR_CN());
    auto* u = dynamic_cast<URFILESERVER*>(t.get());
    ASSERT_TRUE(u && u->used());
    // The three values encode as ST002AB, LO001T and LI0017, 19 characters together, so blanks
    // fill the other 61 of the row. The set is asked for below in another case, which must still
    // find it.
    rt::send(*u, "SAVEPARAMS"_sym, {Value("Sales.rep"), Value("AB"), Value(true), Value(7)});
    // Five variables: three take the saved values; a variable of another kind keeps its own.
    Value a, b(false), c(2.5), d(Value("keep")), e;
    // RESTPARAMS writes through the pointers, and the kind a variable holds beforehand decides
    // whether it is filled. The nil in a accepts the text, while c holds a float and refuses the
    // saved 7.
    EXPECT_TRUE(u->RESTPARAMS(Value("SALES.REP"), {&a, &b, &c, &d, &e}));
    EXPECT_EQ(a.to_text(), "AB");
    EXPECT_TRUE(b.logical_value());
    EXPECT_EQ(c.number_value(), 2.5);  // a long does not replace a float
    EXPECT_EQ(d.to_text(), "keep");    // the padding reads as nils, which fill nothing
    EXPECT_TRUE(e.is_nil());
    // 80 characters take one row, 81 two; a shorter set removes the surplus
    // rows, an empty one the whole set.
    u->PUTDESC(Value("ADMIN"), Value("X"), std::string(80, 'a'));
    // One character more than a row holds makes a second row, so the text reads back as 160
    // characters: 81 letters and 79 blanks.
    u->PUTDESC(Value("ADMIN"), Value("Y"), std::string(81, 'b'));
    // The same set name under another user checks that shortening ADMIN's set leaves this one
    // alone.
    u->PUTDESC(Value("USER "), Value("Y"), "other user");
    EXPECT_EQ(u->GETDESC(Value("ADMIN"), Value("x")), std::string(80, 'a'));
    EXPECT_EQ(u->GETDESC(Value("ADMIN"), Value("y")), std::string(81, 'b') + std::string(79, ' '));
    u->PUTDESC(Value("ADMIN"), Value("Y"), "short");
    EXPECT_EQ(rt::rtrim(u->GETDESC(Value("ADMIN"), Value("Y"))), "short");
    // Saving an empty array deletes the set, so restoring it next returns false, and no SALES.REP
    // row shows up in the list at the end.
    u->PUTPARAMARR(Value("SALES.REP"), rt::Array());
    EXPECT_FALSE(u->RESTPARAMS(Value("sales.rep"), {&a}));
    // The code is found here without its trailing blank, unlike in the menu rights table, where
    // "USER" and "USER " differ.
    EXPECT_EQ(u->GETDESC(Value("USER"), Value("Y")), rt::padr("other user", 80));
    t->CLOSE();
    // Row number 1 for ADMIN's Y with no row 2 shows that the surplus row went when the 81
    // characters gave way to "short".
    EXPECT_EQ(rows("URFILE"_sym, names::URFILESERVER::Tag::UR_CN(), {"URCODE", "URFILENAME", "URDESCISNO"}),
              (std::vector<std::string>{"ADMIN|X                   |  1", "ADMIN|Y                   |  1",
                                        "USER |Y                   |  1"}));
}

TEST_F(Users, RestoringIntoAnObjectFillsOnlyFieldsOfTheSavedKind) {
    rt::Ref<DBFSERVER> t = open("URFILE"_sym, names::URFILESERVER::Tag::UR_CN());
    rt::send(*t, "SAVEPARAMS"_sym, {Value("W"), Value(5), Value("text"), Value(true)});
    Value target = testkit::make_settings();
    // The field gets a number first, so that its kind matches the saved 5. A field holding another
    // kind would keep its value, as NAME does below.
    rt::assign(target, "CURRENTDATE"_sym, Value(1));
    rt::assign(target, "NAME"_sym, Value(3));  // a number where text was saved
    // Saved values and field names are paired by position: 5 goes to CURRENTDATE and "text" to
    // NAME. The third saved value has no field and is ignored.
    Value r = rt::send(*t, "RESTPARAMSOFCLASS"_sym, {target, Value("w"), Value("CURRENTDATE"_sym), Value("NAME"_sym)});
    // True means that the set was found, not that every field was filled: NAME still holds 3.
    EXPECT_TRUE(rt::is_true(r));
    EXPECT_EQ(rt::access(target, "CURRENTDATE"_sym).number_value(), 5);
    EXPECT_EQ(rt::access(target, "NAME"_sym).number_value(), 3);
    EXPECT_FALSE(rt::is_true(rt::send(*t, "RESTPARAMSOFCLASS"_sym, {target, Value("none"), Value("NAME"_sym)})));
    t->CLOSE();
}

// ---- menu rights

TEST_F(Users, MenuRightsAreStoredScrambledSixteenIdsToARow) {
    rt::Ref<DBFSERVER> t = open("URMENU"_sym, names::URMENUSERVER::Tag::UM_CD());
    auto* m = dynamic_cast<URMENUSERVER*>(t.get());
    ASSERT_TRUE(m && m->used());
    std::string seventeen;
    // Ids are five digits long, 00010 to 00170, joined without a separator. Seventeen of them are
    // one more than a row takes, so this user gets two rows.
    for (int i = 1; i <= 17; ++i) seventeen += admin::menu_id_text(i * 10);
    m->UPDATEMENUID(Value("USER "), Value(seventeen));
    // The text is cut every five characters into 00012, 00340 and 01234.
    m->UPDATEMENUID(Value("ACCNT"), Value("000120034001234"));
    rt::Array ids = m->GETMENUID(Value("ACCNT"));
    ASSERT_EQ(ids.size(), 3u);
    // An entry is a pair: the id as text, then a logical.
    EXPECT_EQ(ids.get(3).array_value().get(1).to_text(), "01234");
    EXPECT_TRUE(ids.get(3).array_value().get(2).logical_value());
    EXPECT_EQ(m->GETMENUID(Value("USER ")).size(), 17u);
    EXPECT_EQ(m->GETMENUID(Value("USER")).size(), 0u);  // the code is compared as stored
    t->CLOSE();
    std::vector<std::string> stored = rows("URMENU"_sym, names::URMENUSERVER::Tag::UM_CD(), {"UMURCODE", "UMMENUID"});
    // One row for ACCNT and two for USER. The checks below rely on the order: stored[1] and
    // stored[2] are the two rows of USER.
    ASSERT_EQ(stored.size(), 3u);
    // The code is scrambled whole, its blank too; the ids as well.
    const std::string user_key = ENCRYPT(Value("USER "));
    // The blank, 32, is stored as 160, so the scrambled code does not end in a blank that trimming
    // could remove.
    EXPECT_EQ(static_cast<unsigned char>(user_key[4]), 160);
    EXPECT_EQ(stored[1].substr(0, 5), user_key);
    // substr(6) skips the five characters of the code and the bar. The second row holds just the
    // seventeenth id, 17 * 10, and applying ENCRYPT to the stored text gives it back in plain
    // form.
    EXPECT_EQ(ENCRYPT(Value(rt::alltrim(stored[2].substr(6)))), "00170");
    // Three ids over the two rows: one row stays; an empty list removes it.
    t = open("URMENU"_sym, names::URMENUSERVER::Tag::UM_CD());
    m = dynamic_cast<URMENUSERVER*>(t.get());
    m->UPDATEMENUID(Value("USER "), Value("000010000200003"));
    EXPECT_EQ(m->GETMENUID(Value("USER ")).size(), 3u);
    // One row of ACCNT and one of USER: the second row of the longer list must be gone, or old ids
    // would still be read.
    EXPECT_EQ(rows("URMENU"_sym, names::URMENUSERVER::Tag::UM_CD(), {"UMURCODE"}).size(), 2u);
    m->UPDATEMENUID(Value("USER "), Value(""));
    EXPECT_EQ(m->GETMENUID(Value("USER ")).size(), 0u);
    EXPECT_EQ(m->GETMENUID(Value("ACCNT")).size(), 3u);
    t->CLOSE();
}

// ---- login sessions

TEST_F(Users, ALoginIsRecordedWithTheNextIdInBothTables) {
    // With no session recorded yet the numbering starts at 1. After a row with id 41, the next is
    // 42.
    EXPECT_EQ(admin::GENLOGID(), 1);
    add_session(41, "USER ", "PC9      0001  ", "F", today, "10:00:00");
    EXPECT_EQ(admin::GENLOGID(), 42);
    // Only the user is passed in. The station and date expected in the new row are the SESSIONID
    // and CURRENTDATE set in SetUp, and the new id is left in USERLOGID.
    EXPECT_TRUE(admin::ADDRECURLOG(Value("ADMIN")));
    EXPECT_EQ(rt::access(GOGLOBALCONST, "USERLOGID"_sym).number_value(), 42);
    auto dtl = rows("LOGDTL"_sym, names::LOGDTL::Tag::LG_ID(),
                    {"LOGID", "USERID", "LOGINDATE", "LOGMACHID", "LOGSTATUS", "LASTUPDDT"});
    ASSERT_EQ(dtl.size(), 2u);
    // The index pads the id with zeros, so 42 sorts after 41 and the new row is dtl[1]. LOGMACHID
    // is a field of 100 characters, hence the padding.
    EXPECT_EQ(dtl[1], "    42|ADMIN|20140715|" + rt::padr("PC1      0001  ", 100) + "|C|20140715");
    auto his = rows("LOGHIS"_sym, names::LOGHIS::Tag::LH_ID(), {"LOGID", "USERID", "LOGOFFDATE"});
    // The history has one row because add_session wrote to LOGDTL alone. Its log-off date stays
    // blank while the session runs.
    EXPECT_EQ(his, (std::vector<std::string>{"    42|ADMIN|        "}));
    // The index files carry the keys other stations' programs evaluate.
    EXPECT_EQ(testkit::tags_of(company.file("LOGDTL.DBF")),
              (std::vector<std::string>{"LG_ID PADL(LOGID,6,'0')", "LG_UR USERID+LOGSTATUS+LOGMACHID"}));
    EXPECT_EQ(testkit::tags_of(company.file("LOGHIS.DBF")),
              (std::vector<std::string>{"LH_ID PADL(LOGID,6,'0')", "LH_UR USERID+LOGMACHID"}));
}

TEST_F(Users, StaleSessionsOfThisStationAndComputerAreClosed) {
    // The clock is read once, so the ages of the seeded rows are measured from the same moment.
    const long t = now();
    // This user on this station: yesterday's row and a row 200 seconds old are
    // stale, a fresh one is not.
    add_session(1, "ADMIN", "PC1      0001  ", "C", today - 1, clock_text(t));
    add_session(2, "ADMIN", "PC1      0001  ", "C", today, clock_text(t - 200));
    add_session(3, "ADMIN", "PC1      0001  ", "C", today, clock_text(t - 5));
    // One computer with two stations: 130 seconds apart, the older closes;
    // another computer's rows 100 seconds apart both stay.
    add_session(4, "USER ", "PC2      0001  ", "C", today, "10:00:00");
    // Rows of one computer are compared with each other, so fixed times will do whatever the real
    // clock says. 10:00:00 to 10:02:10 is 130 seconds, while the pair of PC3 below is 100 seconds
    // apart.
    add_session(5, "USER ", "PC2      0002  ", "C", today, "10:02:10");
    add_session(6, "ACCNT", "PC3      0001  ", "C", today, "10:00:00");
    add_session(7, "ACCNT", "PC3      0002  ", "C", today, "10:01:40");
    // The call names ADMIN, yet it also closes the older session of USER on PC2.
    EXPECT_TRUE(admin::UPDFLOGSTATUS(Value("ADMIN")));
    auto status = rows("LOGDTL"_sym, names::LOGDTL::Tag::LG_ID(), {"LOGID", "LOGSTATUS", "LOGOFFDATE"});
    // A closed row gets F and the current date as its log-off date, even row 1, whose login was
    // the day before.
    EXPECT_EQ(status, (std::vector<std::string>{"     1|F|20140715", "     2|F|20140715", "     3|C|        ",
                                                "     4|F|20140715", "     5|C|        ", "     6|C|        ",
                                                "     7|C|        "}));
    rt::Array list;
    // The connected sessions of the other stations: PC2 0002 and PC3's two.
    EXPECT_EQ(admin::URLOGCOUNT(Value("ADMIN"), Value::date(today), 0, list), 3);
    ASSERT_EQ(list.size(), 3u);
    // Element 5 of an entry is the session id and element 7 the time of its last update in
    // seconds: 10:02:10 is 36130.
    EXPECT_EQ(list.get(1).array_value().get(5).number_value(), 5);
    EXPECT_EQ(list.get(1).array_value().get(7).number_value(), 10 * 3600 + 130);
}

TEST_F(Users, TheSameUserOnAnotherMachineIsNamedAndADeadSessionIsClosedAfterTheWait) {
    // The wait really runs, so it is cut to one second.
    admin::wait_seconds() = 1;
    add_session(1, "ADMIN", "PC7      0003  ", "C", today, "09:00:00");
    // False means that no other session stands in the way of the login.
    EXPECT_FALSE(admin::CHKEXISTINGLOG(Value("ADMIN")));
    // Stops the test here if no box came, since front() on an empty list is undefined.
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_EQ(boxes->boxes.front().caption, "Information");
    EXPECT_EQ(boxes->boxes.front().text, "ADMIN is already \r\nLoggedin on PC7      0003");
    // The other session's stamp did not move: it is finished, the login goes on.
    auto status = rows("LOGDTL"_sym, names::LOGDTL::Tag::LG_ID(), {"LOGID", "USERID", "LOGSTATUS"});
    // The test does not call ADDRECURLOG, so row 2 shows that the check itself recorded the new
    // login after closing the old session.
    EXPECT_EQ(status, (std::vector<std::string>{"     1|ADMIN|F", "     2|ADMIN|C"}));
    EXPECT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(company.file("GLBMSG.DBF")));
}

TEST_F(Users, OkInTheWaitWindowEndsTheWaitAndClosesNothing) {
    // The wait must be well above the 10 seconds allowed below. Otherwise a wait that simply ran
    // out would look the same as one ended by OK.
    admin::wait_seconds() = 30;
    add_session(1, "ADMIN", "PC7      0003  ", "C", today, "09:00:00");
    rt::Array list;
    admin::URLOGCOUNT(Value("ADMIN"), Value::date(today), 0, list);
    bool seen = false;
    // SHOWEXISTINGUSER returns only when its wait is over, so the robot must act from inside it,
    // while the window handles its messages.
    robot->during_pump(1, [&] {
        Dialog w = robot->find(Match::cls("SHOWMSGWIN").caption("DataWindow Caption"));
        EXPECT_EQ(rt::string_or_empty(rt::access(rt::access(Value(&w.window()), "ODCFIXEDTEXT2"_sym), "TEXTVALUE"_sym)),
                  "Checkin if there is any User entry with abnormal shutdown ");
        // The grid lists the other machine's session.
        Value rows = rt::access(Value(&w.window()), "OARRSERVER"_sym);
        // Inside this lambda, rows is the server behind the grid and hides the fixture's method
        // rows().
        EXPECT_EQ(rt::access(rows, "RECCOUNT"_sym).number_value(), 1);
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(rows, "LOGMACHID"_sym))), "PC7      0003");
        seen = true;
        w.click("PBOK");
    });
    auto started = std::chrono::steady_clock::now();
    admin::SHOWEXISTINGUSER(Value("ADMIN"), list);
    // Without this flag the test could pass with the lambda, and the checks in it, never run.
    EXPECT_TRUE(seen);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(rows("LOGDTL"_sym, names::LOGDTL::Tag::LG_ID(), {"LOGSTATUS"}), (std::vector<std::string>{"C"}));
}

// ---- password dialogs

TEST_F(Users, ThePasswordChangeChecksTheConfirmationFirstThenTheOldPassword) {
    struct Try {
        const char *old_pw, *fresh, *confirm, *refusal;
    };
    // The first try has both faults, a wrong old password and a differing confirmation. Its
    // message shows which check comes first. A null refusal marks the try that must be accepted.
    const Try tries[] = {{"WRONG", "NEW", "NEX", "Password Mismatch"},
                         {"WRONG", "NEW", "NEW", "Invalid Old Password"},
                         {"SECRET", "NEW", "NEW", nullptr}};
    // All tries go to the same window: a refusal leaves it open with the entries replaced by the
    // next try, and the accepted one closes it.
    robot->on_modal(Match::cls("CHANGEPASSWORDWINDOW").caption("Change Password"), [&](Dialog& d) {
        for (const Try& t : tries) {
            d.set("MOLDPWD", t.old_pw);
            d.set("MNEWPWD", t.fresh);
            d.set("MCONFIRMPWD", t.confirm);
            size_t before = boxes->boxes.size();
            d.click("PBOK");
            if (t.refusal) {
                ASSERT_EQ(boxes->boxes.size(), before + 1);
                EXPECT_EQ(boxes->boxes.back().text, t.refusal);
                EXPECT_TRUE(d.is_open());
            }
        }
    });
    rt::Ref<rt::Object> w = rt::create("CHANGEPASSWORDWINDOW"_sym, {Value()});
    // The old password is handed over padded to eight characters, and SECRET typed without blanks
    // must match it.
    EXPECT_TRUE(rt::is_true(rt::send(*w, "SHOW"_sym, {Value(), Value("SECRET  ")})));
    // The window is closed by now, but w still holds the object, so the new password can be read
    // from it.
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(*w, "NEWPASSWORD"_sym))), "NEW");
    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(Users, TheSupervisorCheckPassesOnlyASuperUsersNameAndPassword) {
    // The built-in users: ADMIN and ACCNT are super users, USER is not.
    {
        Value u = admin::open_user_table(Value("UR_CD"));
        auto* s = dynamic_cast<DBFSERVER*>(u.object_value());
        // Codes are five characters wide, so USER is sought with its blank.
        for (const char* code : {"ACCNT", "USER "}) {
            ASSERT_TRUE(s->seek(Value(code), false));
            ASSERT_TRUE(s->RECLOCK(Value()));
            // The password is padded to eight characters before it is scrambled, so the blanks are
            // scrambled with it.
            s->put("URPASSWORD"_sym, Value(ENCRYPT(Value(rt::padr("PW", 8)))));
            s->COMMITANDUNLOCK();
        }
        s->CLOSE();
    }
    struct Try {
        const char *name, *password, *refusal;
    };
    // USER has the right password and is still refused, because it is not a super user. The
    // message is the same as for an unknown name or a wrong password.
    const Try tries[] = {{"", "", "Empty User Name"},
                         {"NOBODY", "PW", "Invalid User Name or Invalid Password"},
                         {"USER", "PW", "Invalid User Name or Invalid Password"},
                         {"ACCNT", "XX", "Invalid User Name or Invalid Password"},
                         {"ACCNT", "PW", nullptr}};
    robot->on_modal(Match::cls("USERPASSWORDWIN").caption("User Window"), [&](Dialog& d) {
        // More than one user: the name is not filled in.
        EXPECT_EQ(rt::string_or_empty(rt::access(rt::access(Value(&d.window()), "ODCMURNAME"_sym), "TEXTVALUE"_sym)),
                  "");
        for (const Try& t : tries) {
            d.set("MURNAME", t.name);
            d.set("MURPASSWORD", t.password);
            size_t before = boxes->boxes.size();
            d.click("PBOK");
            if (t.refusal) {
                ASSERT_EQ(boxes->boxes.size(), before + 1) << t.name;
                EXPECT_EQ(boxes->boxes.back().text, t.refusal);
            }
        }
    });
    rt::Ref<rt::Object> w = rt::create("USERPASSWORDWIN"_sym, {Value()});
    EXPECT_TRUE(rt::is_true(rt::send(*w, "SHOW"_sym)));
    EXPECT_TRUE(robot->all_expectations_met());
}

}  // namespace

namespace {

TEST_F(Users, PasswordsMatchWhateverTheirCaseAndTheBlanksAroundThem) {
    auto store = [](const char* code, const std::string& pw) {
        Value u = admin::open_user_table(Value("UR_CD"));
        auto* s = dynamic_cast<DBFSERVER*>(u.object_value());
        ASSERT_TRUE(s->seek(Value(code), false));
        ASSERT_TRUE(s->RECLOCK(Value()));
        // "     ABC" already fills the eight characters, while "ABC" becomes "ABC     ", so the
        // letters stand at opposite ends of the two stored forms.
        s->put("URPASSWORD"_sym, Value(ENCRYPT(Value(rt::padr(pw, 8)))));
        s->COMMITANDUNLOCK();
        s->CLOSE();
    };
    auto login = [this](const char* typed) {
        bool refused = false;
        robot->on_modal(Match::cls("LOGINWINDOW"), [this, typed, &refused](Dialog& d) {
            d.set("MURNAME", "ADMIN");
            d.set("MURPASSWORD", typed);
            size_t before = boxes->boxes.size();
            d.click("PBOK");
            // A window still open after OK means a refused login. It must be cancelled, or
            // admin::login would not return.
            if (d.is_open()) {
                refused = boxes->boxes.size() == before + 1 && boxes->boxes.back().text == "Sorry, Wrong Password";
                d.click("PBCANCEL");
            }
        });
        bool in = admin::login(Value());
        // The result of the login and what the window showed must agree, so a refusal that still
        // returned true fails here.
        EXPECT_EQ(in, !refused) << typed;
        return in;
    };
    // Stored as typed before edits dropped leading blanks, and as typed now.
    for (const char* stored : {"     ABC", "ABC"}) {
        store("ADMIN", stored);
        for (const char* typed : {"abc", "ABC", "     abc", "ABC  "}) EXPECT_TRUE(login(typed)) << stored << "/" << typed;
        // Ignoring case and outer blanks must not loosen the rest: one different letter or an
        // empty entry is refused with both stored forms.
        EXPECT_FALSE(login("ABD")) << stored;
        EXPECT_FALSE(login("")) << stored;
    }
    EXPECT_TRUE(robot->all_expectations_met());
    // The supervisor check matches the same way.
    store("ADMIN", "     ABC");
    // The stored form has leading blanks and the typed one has small letters, so both differences
    // are covered in one pass.
    robot->on_modal(Match::cls("USERPASSWORDWIN"), [](Dialog& d) {
        d.set("MURNAME", "ADMIN");
        d.set("MURPASSWORD", "abc");
        d.click("PBOK");
    });
    rt::Ref<rt::Object> w = rt::create("USERPASSWORDWIN"_sym, {Value()});
    EXPECT_TRUE(rt::is_true(rt::send(*w, "SHOW"_sym)));
}

TEST_F(Users, ReturnInTheLoginsNameMovesToThePasswordAndInThePasswordPressesOk) {
    {
        Value u = admin::open_user_table(Value("UR_CD"));
        auto* s = dynamic_cast<DBFSERVER*>(u.object_value());
        ASSERT_TRUE(s->seek(Value("ADMIN"), false));
        ASSERT_TRUE(s->RECLOCK(Value()));
        s->put("URPASSWORD"_sym, Value(ENCRYPT(Value(rt::padr("ABC", 8)))));
        s->COMMITANDUNLOCK();
        s->CLOSE();
    }
    robot->on_modal(Match::cls("LOGINWINDOW"), [this](Dialog& d) {
        d.set("MURNAME", "ADMIN");
        d.key(gui::VK_RETURN);
        // Return in the name must not press OK: the focus moves on and no box appears.
        EXPECT_EQ(d.focus_name(), "MURPASSWORD");
        EXPECT_TRUE(boxes->boxes.empty());
        // type() names no control, so the text goes where the focus is. This relies on the move
        // just checked.
        d.type("abd");
        d.key(gui::VK_RETURN);
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->boxes.back().text, "Sorry, Wrong Password");
        // After the refusal the focus is back on the name, so Return is needed once more to reach
        // the password.
        EXPECT_EQ(d.focus_name(), "MURNAME");
        d.key(gui::VK_RETURN);
        d.set("MURPASSWORD", "abc");
        d.key(gui::VK_RETURN);
        EXPECT_FALSE(d.is_open());
    });
    EXPECT_TRUE(admin::login(Value()));
    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(Users, TheLoginBindsUsersToTheirMachineAndRollsTheLockDateForward) {
    {
        Value u = admin::open_user_table(Value("UR_CD"));
        auto* s = dynamic_cast<DBFSERVER*>(u.object_value());
        struct Set {
            const char* code;
            const char* machine;
            int lock_days;
        };
        // USER and ADMIN are both bound to PC2 while the login comes from PC1, so they differ just
        // in who they are. Only USER has lock days.
        for (Set x : {Set{"USER ", "PC2", 3}, Set{"ADMIN", "PC2", 0}, Set{"ACCNT", "C1      0001", 0}}) {
            ASSERT_TRUE(s->seek(Value(x.code), false));
            ASSERT_TRUE(s->RECLOCK(Value()));
            s->put("URMACHINE"_sym, Value(x.machine));
            s->put("URLOCKDAYS"_sym, Value(x.lock_days));
            s->put("URLOCKDATE"_sym, Value::date(today - 10));
            s->COMMITANDUNLOCK();
        }
        s->CLOSE();
    }
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value("PC1      0001  "));
    // Yesterday is later than the stored lock dates of ten days back, so a login that copied its
    // row's date would move the global date backwards and be noticed.
    rt::assign(GOGLOBALCONST, "LOCKDATE"_sym, Value::date(today - 1));
    auto login = [this](const char* name, bool node_refused) {
        robot->on_modal(Match::cls("LOGINWINDOW"), [this, name, node_refused](Dialog& d) {
            d.set("MURNAME", name);
            d.set("MURPASSWORD", "");
            // The answer must be in place before the click, since the box opens during the click
            // and holds it up until it is answered.
            if (node_refused)
                robot->answer_box(Match::any().caption("Invalid Node").text("Sorry, You can not log on this node"),
                                  "&OK");
            d.click("PBOK");
            if (node_refused) d.click("PBCANCEL");
        });
        return admin::login(Value());
    };
    // USER is bound to another machine; ADMIN never is; ACCNT's machine is
    // this one without its first character.
    EXPECT_FALSE(login("USER", true));
    EXPECT_TRUE(login("ADMIN", false));
    EXPECT_TRUE(login("ACCNT", false));
    EXPECT_TRUE(robot->all_expectations_met());
    // Two users logged in one after the other, and the global user code is that of the last.
    EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "CUSERCODE"_sym)), "ACCNT");
    // Lock days 0 leave the lock date; the global lock date never moves back.
    EXPECT_EQ(rt::access(GOGLOBALCONST, "LOCKDATE"_sym).date_value(), today - 1);
    // USER, unbound now, with 3 lock days: the lock date moves to three days back.
    {
        Value u = admin::open_user_table(Value("UR_CD"));
        auto* s = dynamic_cast<DBFSERVER*>(u.object_value());
        ASSERT_TRUE(s->seek(Value("USER "), false));
        ASSERT_TRUE(s->RECLOCK(Value()));
        s->put("URMACHINE"_sym, Value(""));
        s->COMMITANDUNLOCK();
        s->CLOSE();
    }
    // The global date is put 20 days back, before the date USER's login will give, so that a move
    // forward can be seen.
    rt::assign(GOGLOBALCONST, "LOCKDATE"_sym, Value::date(today - 20));
    EXPECT_TRUE(login("USER", false));
    // Three lock days before July 15 is July 12. That is later than the global date of June 25, so
    // it replaces it.
    EXPECT_EQ(rt::access(GOGLOBALCONST, "LOCKDATE"_sym).date_value(), today - 3);
    Value u = admin::open_user_table(Value("UR_CD"));
    auto* s = dynamic_cast<DBFSERVER*>(u.object_value());
    ASSERT_TRUE(s->seek(Value("USER "), false));
    // The login also writes the new date to the user's own row, which held a date ten days back.
    EXPECT_EQ(s->get("URLOCKDATE"_sym).date_value(), today - 3);
    s->CLOSE();
}

}  // namespace
