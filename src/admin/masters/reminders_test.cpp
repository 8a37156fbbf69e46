// The patients' birthday and anniversary reminders over a patient master
// shaped like a retailer's (registered codes, a patient without dates, a
// birthday row of an earlier run in other letters with its own time), read
// back by dbfread; refused while another station enters documents, whole
// or absent after kill -9; and the reminders due in one second.
#include "admin/masters/reminders.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "admin/masters/testkit.h"
#include "admin/register.h"
#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/runtime/date.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

Value rm_day(int y, int m, int d) { return Value::date(rt::ymd_to_day(y, m, d)); }
const std::string kReg = "\xff\xff";  // the registered patients' code prefix

// The master holds four dates: two for 001, one for 003 and one for "A 4". Only the birthday of
// 003 already has a row, so a first run must add three and refresh one.
class Reminders : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        auto p = open("C_PATMST", Value(2));
        add(*p, {{"PTCD", Value(kReg + "001")}, {"PTNAME", Value("ASHA MEHTA")}, {"DATEOFB", rm_day(1980, 6, 5)},
                 {"DATEOFMA", rm_day(2005, 12, 1)}});
        add(*p, {{"PTCD", Value(kReg + "002")}, {"PTNAME", Value("RAVI SHAH")}});  // no dates
        add(*p, {{"PTCD", Value(kReg + "003")}, {"PTNAME", Value("NEW NAME")}, {"DATEOFB", rm_day(1990, 2, 28)}});
        add(*p, {{"PTCD", Value("A 4")}, {"PTNAME", Value("WALK IN")}, {"DATEOFMA", rm_day(2010, 1, 9)}});
        p->CLOSE();
        auto r = open("C_PATREM", Value(2));
        add(*r, {{"PTCD", Value(kReg + "003")}, {"PTNAME", Value("OLD NAME")}, {"REMARKS", Value("happy birthday wishes")},
                 {"TIMEOFR", Value("09:30:00 AM")}, {"RDAY", Value(1)}, {"RMONTH", Value(1)}, {"RYEAR", Value(2020)}});
        r->CLOSE();
    }
    // Reads the reminder file from outside the runtime, in record order; the list is empty when
    // dbfread gives no result.
    std::vector<std::string> rows() {
        std::vector<std::string> out =
            testkit::rows_by_dbfread(dir.file("C_PATREM.DBF"), "PTCD,PTNAME,REMARKS,TIMEOFR,RDAY,RMONTH,RYEAR,EFLAG")
                .value_or(std::vector<std::string>{});
        // Neither prefix byte can be decoded, and each comes back as a three-byte mark, so six
        // bytes are replaced: code 003 reads "R003". PTCD is the first field, so looking at the
        // start of the line is enough.
        for (std::string& s : out)
            if (s.rfind("\xef\xbf\xbd\xef\xbf\xbd", 0) == 0) s = "R" + s.substr(6);  // dbfread's replacement marks
        return out;
    }
};

TEST_F(Reminders, EveryPatientWithADateGetsItsYearlyRowsOnce) {
    masters::ReminderUpdate u = masters::update_reminders();
    ASSERT_TRUE(u.written);
    EXPECT_EQ(u.added, 3);
    EXPECT_EQ(u.refreshed, 1);
    // The earlier row stays first because it is refreshed where it stands. New rows follow in
    // patient order, the birthday before the anniversary.
    const std::vector<std::string> expected{
        "R003|OLD NAME|happy birthday wishes|09:30:00 AM|28|2|0|P",  // an earlier row: only its date and flag
        "R001|ASHA MEHTA|Happy BirthDay|11:00:00 AM|5|6|0|P",
        "R001|ASHA MEHTA|Happy Anniversary|11:00:00 AM|1|12|0|P",
        "A 4|WALK IN|Happy Anniversary|11:00:00 AM|9|1|0|P",
    };
    EXPECT_EQ(rows(), expected);
    // The second run meets the three rows just added and the earlier one, hence four refreshed.
    u = masters::update_reminders();
    EXPECT_EQ(u.added, 0);
    EXPECT_EQ(u.refreshed, 4);
    EXPECT_EQ(rows(), expected) << "a second run adds nothing";
}

TEST_F(Reminders, NothingIsWrittenWhileAnotherStationEntersDocuments) {
    const std::vector<std::string> before = rows();
    testkit::StationEnteringDocuments entering;
    // Makes sure the other station really holds its lock, since the refusal below depends on it.
    ASSERT_TRUE(entering.took());
    const masters::ReminderUpdate u = masters::update_reminders();
    EXPECT_FALSE(u.written);
    EXPECT_NE(u.error.find("Update Reminder"), std::string::npos) << u.error;
    EXPECT_EQ(rows(), before);
}

TEST_F(Reminders, AnUpdateKilledHalfWayIsUndoneWhole) {
    const std::vector<std::string> before = rows();
    masterstest::KILLINGMAINWINDOW::static_class();
    // The second status text follows the anniversary row of 001, so two rows have been written and
    // the log is not yet committed. The text must match the one update_reminders sends, or the
    // child is never killed.
    masterstest::KILLINGMAINWINDOW::kill_at = "Reminders written: 2";
    const pid_t child = ::fork();
    if (child == 0) {
        // Set in the child alone, so the parent's main window stays as it was.
        GOMAINWINDOW = Value(rt::create("KILLINGMAINWINDOW"_sym));
        masters::update_reminders();
        ::_exit(0);
    }
    // A child that ran to its end would exit with 0 and fail the next check; only the kill itself
    // passes.
    int st = 0;
    ::waitpid(child, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL);
    EXPECT_NE(rows(), before) << "the kill came after a write";
    // SIGKILL runs no destructors, so the undoing is left to this call, which must find exactly
    // one run cut short.
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(rows(), before);
}

TEST_F(Reminders, TimesAndTheRowsDueInOneSecond) {
    // "02:15:30 PM" is 14 * 3600 + 15 * 60 + 30 = 51330. "13:00:00 PM" is refused because an hour
    // with AM or PM must lie between 1 and 12.
    const std::pair<const char*, int> times[] = {{"11:00:00 AM", 39600}, {"12:00:00 AM", 0},  {"12:30:05 PM", 45005},
                                                 {"02:15:30 PM", 51330}, {"23:59:59", 86399}, {"13:00:00 PM", -1},
                                                 {"", -1},               {"11:00 AM", -1}};
    for (const auto& [text, seconds] : times) EXPECT_EQ(masters::reminder_seconds(text), seconds) << text;

    auto r = open("C_PATREM", Value(true), Value("PT_DT"));
    // Three rows share 5 June and differ in year: 0, 2026 and 2025. The last two also share their
    // time, so only the year can tell them apart.
    add(*r, {{"PTCD", Value(kReg + "001")}, {"PTNAME", Value("ASHA MEHTA")}, {"REMARKS", Value("Happy BirthDay")},
             {"TIMEOFR", Value("11:00:00 AM")}, {"RDAY", Value(5)}, {"RMONTH", Value(6)}, {"RYEAR", Value(0)}});
    add(*r, {{"REMARKS", Value("Call the supplier")}, {"TIMEOFR", Value("02:15:30 PM")}, {"RDAY", Value(5)},
             {"RMONTH", Value(6)}, {"RYEAR", Value(2026)}});
    add(*r, {{"REMARKS", Value("Last year's")}, {"TIMEOFR", Value("02:15:30 PM")}, {"RDAY", Value(5)},
             {"RMONTH", Value(6)}, {"RYEAR", Value(2025)}});
    const int32_t june5 = rt::ymd_to_day(2026, 6, 5);
    auto texts = [&](int second) {
        std::vector<std::string> out;
        for (long recno : masters::due_reminders(*r, june5, second)) {
            // due_reminders leaves the table wherever its walk ended, so each row must be made
            // current before its text is built.
            r->go_to(recno);
            out.push_back(masters::reminder_text(*r, "Patient   "));
        }
        return out;
    };
    EXPECT_EQ(texts(39600), std::vector<std::string>{"Patient   : ASHA MEHTA\r\nRemarks: Happy BirthDay"});
    // The match is to the exact second: one second after 11:00:00 the same row is no longer due.
    EXPECT_EQ(texts(39601), std::vector<std::string>{});
    EXPECT_EQ(texts(51330), std::vector<std::string>{"Remarks: Call the supplier"});
    EXPECT_TRUE(masters::due_reminders(*r, rt::ymd_to_day(2026, 6, 6), 39600).empty());
    r->CLOSE();
}

}  // namespace
