#include "settings/format.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>

#include "platform/dbf/claim.h"
#include "platform/dbf/workarea.h"
#include "settings/store_fixture.h"

using rt::Symbol;
using rt::Value;

namespace {

class FormatTest : public settest::StoreTest {
protected:
    // The table opened with creation of a missing table and its indexes.
    rt::Ref<FORMAT> open_format() {
        return rt::ref_cast<FORMAT>(
            rt::create("FORMAT"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    }
    void add_line(FORMAT& f, int id, const char* block, int line) {
        ASSERT_TRUE(f.APPEND(Value()));
        f.put("FMTID"_sym, Value(id));
        f.put("FMTSR"_sym, Value("SI"));
        f.put("FMTBLOCK"_sym, Value(block));
        f.put("FMTLINENO"_sym, Value(line));
        f.put("FMTLINEINO"_sym, Value(1));
        f.put("FMTLINE"_sym, Value("?? 'x'"));
        f.COMMITANDUNLOCK();
    }
};

}  // namespace

TEST_F(FormatTest, NewFormatsTakeTheNextNumber) {
    auto f = open_format();
    ASSERT_TRUE(f->used());
    EXPECT_TRUE(dir.exists("FORMATS.CDX"));
    EXPECT_FALSE(dir.exists("FORMAT.CDX"));
    EXPECT_EQ(f->APPENDRECORD(Value("SI"), Value("Sale Invoice"), Value("SALE.FMT"), Value(0)), 1);
    f->COMMITANDUNLOCK();
    EXPECT_EQ(f->FMTDESC(), rt::padr("Sale Invoice", 40));
    EXPECT_EQ(rt::alltrim(f->FMTFILE()), "SALE.FMT");
    EXPECT_EQ(f->FMTTYPEDESC(), "Plain");
    EXPECT_EQ(f->get("FMTLINENO"_sym).number_value(), -1);
    EXPECT_TRUE(f->get("FMTACTIVE"_sym).logical_value());

    EXPECT_EQ(f->APPENDRECORD(Value("SI"), Value("Two"), Value("B"), Value(1)), 2);
    f->COMMITANDUNLOCK();
    EXPECT_EQ(f->FMTTYPEDESC(), "Pre-Printed");
    ASSERT_TRUE(f->RECLOCK(Value()));
    f->put("FMTID"_sym, Value(5));  // a gap: numbers are not reused
    f->COMMITANDUNLOCK();
    add_line(*f, 9, "HEADER", 1);  // line rows do not count
    EXPECT_EQ(settings::next_format_id(), 6);
    EXPECT_EQ(f->APPENDRECORD(Value("CN"), Value("Note"), Value(std::string(60, 'f')), Value(0)), 6);
    f->COMMITANDUNLOCK();
    EXPECT_EQ(f->FMTFILE(), std::string(40, 'f'));
    f->CLOSE();
}

TEST_F(FormatTest, FormatExistsOnceItHasALine) {
    auto f = open_format();
    f->APPENDRECORD(Value("SI"), Value("Three"), Value("T"), Value(0));
    f->COMMITANDUNLOCK();
    f->APPENDRECORD(Value("SI"), Value("Four"), Value("T"), Value(0));
    f->COMMITANDUNLOCK();
    f->lib_setorder(Value("FMT_NM"));
    f->SETFILTER(Value(), Value("FMTLINENO=-1"));
    f->go_top();
    long rec = f->recno();
    size_t order = f->area()->order();

    EXPECT_FALSE(f->ISFORMATEXIST(Value(1)));
    EXPECT_EQ(f->recno(), rec);
    EXPECT_EQ(f->area()->order(), order);
    EXPECT_EQ(f->FILTERUSUAL().string_value(), "FMTLINENO=-1");

    f->CLEARFILTER();
    add_line(*f, 1, "BODY", 1);
    f->SETFILTER(Value(), Value("FMTLINENO=-1"));
    f->go_top();
    EXPECT_TRUE(f->ISFORMATEXIST(Value(1)));
    EXPECT_FALSE(f->ISFORMATEXIST(Value(2)));
    EXPECT_EQ(f->area()->order(), order);

    // Adding with a filter set keeps the filter and makes the new master row current.
    int32_t id = f->APPENDRECORD(Value("SI"), Value("Five"), Value("T"), Value(0));
    EXPECT_EQ(id, 3);
    EXPECT_EQ(f->get("FMTID"_sym).number_value(), 3);
    EXPECT_EQ(f->FILTERUSUAL().string_value(), "FMTLINENO=-1");
    EXPECT_EQ(f->area()->order(), order);
    f->CLOSE();
}

// Format numbers have three digits: past 999 no master row is added and
// the answer is 0, not a number the table cannot hold.
TEST_F(FormatTest, NoNumberPastNineHundredNinetyNine) {
    auto f = open_format();
    ASSERT_EQ(f->APPENDRECORD(Value("SI"), Value("Last"), Value("L"), Value(0)), 1);
    ASSERT_TRUE(f->RECLOCK(Value()));
    f->put("FMTID"_sym, Value(999));
    f->COMMITANDUNLOCK();
    const Value before = rt::send(*f, "RECCOUNT"_sym);
    EXPECT_EQ(f->APPENDRECORD(Value("SI"), Value("Too many"), Value("T"), Value(0)), 0);
    EXPECT_EQ(rt::send(*f, "RECCOUNT"_sym).number_value(), before.number_value());
    f->CLOSE();
}

namespace {

// Another station holding the company's claim on format numbers: a child
// process that takes the claim file until release() or the end of the
// scope. ready() is false when the child could not take it.
class ClaimHolder {
public:
    explicit ClaimHolder(const std::string& path) {
        if (::pipe(hold_) != 0 || ::pipe(release_) != 0) return;
        child_ = testkit::spawn([&] {
            dbf::FileClaim claim;
            if (!claim.take(path, 1)) return 1;
            char c = 'h';
            if (::write(hold_[1], &c, 1) != 1) return 2;
            if (::read(release_[0], &c, 1) != 1) return 3;
            return 0;
        });
        ::close(hold_[1]);
        hold_[1] = -1;
        char c;
        ready_ = child_ > 0 && ::read(hold_[0], &c, 1) == 1;
    }
    ClaimHolder(const ClaimHolder&) = delete;
    ClaimHolder& operator=(const ClaimHolder&) = delete;
    ~ClaimHolder() { release(); }

    bool ready() const { return ready_; }
    int release() {
        if (child_ <= 0) return -1;
        char c = 'r';
        if (::write(release_[1], &c, 1) != 1) ::kill(child_, SIGKILL);
        int rc = testkit::wait_for(child_);
        child_ = 0;
        for (int fd : {hold_[0], hold_[1], release_[0], release_[1]})
            if (fd >= 0) ::close(fd);
        hold_[0] = hold_[1] = release_[0] = release_[1] = -1;
        return rc;
    }

private:
    int hold_[2] = {-1, -1};
    int release_[2] = {-1, -1};
    pid_t child_ = 0;
    bool ready_ = false;
};

// Whether another process can take the claim file at once.
bool free_for_another_process(const std::string& path) {
    return testkit::wait_for(testkit::spawn([&] {
               dbf::FileClaim claim;
               return claim.take(path, 1) ? 0 : 1;
           })) == 0;
}

}  // namespace

// A new number is taken under the company's claim, a claim file beside the
// table: while another station holds it the append waits as for a record
// lock, and adds nothing when the user stops waiting.
TEST_F(FormatTest, ANewNumberWaitsForTheClaimOfAnotherStation) {
    auto f = open_format();
    ASSERT_EQ(f->APPENDRECORD(Value("SI"), Value("One"), Value("A"), Value(0)), 1);
    f->COMMITANDUNLOCK();
    const std::string claim_file = dir.file("FORMAT.LCK");
    EXPECT_FALSE(dir.exists("FORMAT.LCK"));
    {
        ClaimHolder other(claim_file);
        ASSERT_TRUE(other.ready());
        ui.yes_no_answers = {false};
        EXPECT_EQ(f->APPENDRECORD(Value("SI"), Value("Two"), Value("B"), Value(0)), 0);
        EXPECT_EQ(rt::send(*f, "RECCOUNT"_sym).number_value(), 1);
        ASSERT_EQ(ui.count("yesno"), 1u);
        EXPECT_EQ(ui.shown.back().caption, "Network Error");
        EXPECT_EQ(ui.shown.back().text, "Keep Trying to lock record ?");
        EXPECT_NE(std::find(ui.status.begin(), ui.status.end(), "Waiting to Lock record"), ui.status.end());
        EXPECT_EQ(ui.status.back(), "");

        // The other station lets go while this one waits: the number follows.
        ui.on_sleep = [&other] { other.release(); };
        EXPECT_EQ(f->APPENDRECORD(Value("CH"), Value("Two"), Value("B"), Value(1)), 2);
        EXPECT_EQ(ui.count("yesno"), 1u);
        f->COMMITANDUNLOCK();
        ui.on_sleep = nullptr;
    }
    EXPECT_FALSE(dir.exists("FORMAT.LCK"));
    f->CLOSE();
}

// The append commits the master row before the claim goes, so that the
// next station's number follows it, and leaves the row locked for the
// caller. A caller that holds the claim itself (a form) may append under
// it; no other process gets the claim meanwhile.
TEST_F(FormatTest, TheMasterRowIsCommittedUnderTheClaimAndStaysLocked) {
    auto f = open_format();
    const std::string claim_file = dir.file("FORMAT.LCK");
    {
        settings::FormatIdClaim claim(*f);
        ASSERT_TRUE(claim.held());
        EXPECT_FALSE(free_for_another_process(claim_file));
        ASSERT_EQ(f->APPENDRECORD(Value("SI"), Value("One"), Value("A"), Value(0)), 1);
        EXPECT_EQ(ui.slept_ms, 0u);
        // Still held by the form's claim once the append let its own go.
        EXPECT_FALSE(free_for_another_process(claim_file));
    }
    EXPECT_TRUE(free_for_another_process(claim_file));
    ASSERT_EQ(f->APPENDRECORD(Value("SI"), Value("Two"), Value("B"), Value(0)), 2);
    // Seen by another instance before the caller lets the row go.
    EXPECT_EQ(settings::next_format_id(), 3);
    const std::vector<uint32_t> locked = f->area()->locked_records();
    EXPECT_EQ(locked, std::vector<uint32_t>{static_cast<uint32_t>(f->recno())});
    f->COMMITANDUNLOCK();
    EXPECT_TRUE(f->area()->locked_records().empty());
    f->CLOSE();
}
