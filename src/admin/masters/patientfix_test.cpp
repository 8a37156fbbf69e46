// The correction of one sales invoice's patient, doctor and card account
// over invoices shaped like a retailer's (a registered patient, a typed
// name, a walk-in, a doctor outside the master, a short series), read back
// by dbfread: the header fields that change and the head office's
// correction row; refused while another station enters documents, and
// neither written after kill -9 between the two.
#include "admin/masters/patientfix.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "accounts/register.h"
#include "admin/masters/testkit.h"
#include "admin/register.h"
#include "core/curcompany.h"
#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

const std::string kPfCodePrefix = "\xff\xff";  // the registered patients' code prefix

class PatientFix : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        accounts::register_classes();
        auto cur = rt::ref_cast<CURCOMPANYCLASS>(rt::create("CURCOMPANYCLASS"_sym));
        cur->ISNO = Value(" 1 07");
        GOCURCOMPANY = Value(cur);
        set_global("CURRENTDATE"_sym, Value::date(rt::ymd_to_day(2026, 9, 15)));
        auto p = open("C_PATMST", Value(2));
        add(*p, {{"PTCD", Value(kPfCodePrefix + "001")}, {"PTNAME", Value("ASHA MEHTA")}, {"REGNO", Value("R-11")}});
        add(*p, {{"PTCD", Value(kPfCodePrefix + "002")}, {"PTNAME", Value("RAVI SHAH")}, {"REGNO", Value("R 7")}});
        p->CLOSE();
        auto d = open("C_DOCTOR", Value(2));
        add(*d, {{"DTCD", Value("D1")}, {"DTNAME", Value("DR. RAO")}});
        add(*d, {{"DTCD", Value("D 22")}, {"DTNAME", Value("DR. IYER")}});
        d->CLOSE();
        auto h = open("C_SIHDR", Value(2));
        const Value day = Value::date(rt::ymd_to_day(2026, 9, 14));
        add(*h, {{"SHSSR", Value("A")},
                 {"SHINVNO", Value(17)},
                 {"SHDATE", day},
                 {"PATIENT", Value(kPfCodePrefix + "001")},
                 {"REGNO", Value("R-11")},
                 {"DTCD", Value("D1")},
                 {"DTNAME", Value("DR. RAO")},
                 {"POSTAC", Value("C1")}});
        add(*h, {{"SHSSR", Value("A")},
                 {"SHINVNO", Value(18)},
                 {"SHDATE", day},
                 {"PATIENT", Value("MOHAN LAL")},
                 {"REGNO", Value("Walk_In")},
                 {"DTCD", Value("ZZZZZZZ")},
                 {"DTNAME", Value("DR. NOT LISTED")}});
        add(*h, {{"SHSSR", Value("B")},
                 {"SHINVNO", Value(17)},
                 {"SHDATE", day},
                 {"PATIENT", Value(kPfCodePrefix + "009")},
                 {"DTCD", Value("D 22")},
                 {"DTNAME", Value("DR. IYER")}});
        h->CLOSE();
        check("P1");
    }
    std::vector<std::string> rows(const char* file, const char* fields) {
        std::vector<std::string> out =
            testkit::rows_by_dbfread(dir.file(file), fields).value_or(std::vector<std::string>{});
        for (std::string& s : out)
            for (size_t at; (at = s.find("\xef\xbf\xbd\xef\xbf\xbd")) != std::string::npos;)
                s.replace(at, 6, "R");  // dbfread's replacement marks for the code prefix
        return out;
    }
    std::vector<std::string> headers() { return rows("C_SIHDR.DBF", "SHSSR,SHINVNO,PATIENT,REGNO,DTCD,DTNAME,POSTAC"); }
    std::vector<std::string> corrections() { return rows("P1.DBF", "Z,D,C,R,P,S,Q,OC,ON,NC,NN,U"); }
    static masters::PatientChange change(const char* series, long number) {
        masters::PatientChange c;
        c.series = series;
        c.number = number;
        c.old = masters::load_invoice(series, number);
        c.patient = c.old.patient;
        c.reg_no = c.old.reg_no;
        c.doctor = c.old.doctor;
        c.card_account = c.old.card_account;
        return c;
    }
};

TEST_F(PatientFix, AnInvoiceIsShownAsBilled) {
    struct Case {
        const char* series;
        long number;
        bool found;
        const char *patient, *reg_no, *doctor_code, *doctor, *card;
    };
    const Case cases[] = {
        {"A", 17, true, "ASHA MEHTA", "R-11", "D1     ", "DR. RAO", "C1"},  // registered: the master's name
        {"A", 18, true, "MOHAN LAL", "", "ZZZZZZZ", "DR. NOT LISTED", ""},  // typed, walk-in, doctor not listed
        {"B", 17, true, "", "", "D 22   ", "DR. IYER", ""},                 // code no longer in the master
        {"A", 0, false, "", "", "", "", ""},
        {" ", 17, false, "", "", "", "", ""},  // nothing to seek
        {"C", 17, false, "", "", "", "", ""},  // no such invoice
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.series) + std::to_string(k.number));
        const masters::InvoicePatient v = masters::load_invoice(k.series, k.number);
        EXPECT_EQ(v.found, k.found);
        EXPECT_EQ(v.patient, k.patient);
        EXPECT_EQ(v.reg_no, k.reg_no);
        EXPECT_EQ(v.doctor_code, k.doctor_code);
        EXPECT_EQ(v.doctor, k.doctor);
        EXPECT_EQ(v.card_account, k.card);
    }
}

TEST_F(PatientFix, OnlyTheChangedFieldsAreRewrittenAndEachCorrectionIsRecorded) {
    // A registered patient for a typed one, a doctor the master lacks, a
    // longer name cut to the field.
    masters::PatientChange a = change("A", 18);
    a.patient = "RAVI SHAH";
    a.reg_no = "R 7";
    a.doctor = "DR. A VERY LONG DOCTOR NAME INDEED";
    a.card_account = "C9";
    masters::PatientCorrection r = masters::correct_invoice(a);
    ASSERT_TRUE(r.written) << r.error;
    EXPECT_EQ(r.doctor_code, "ZZZZZZZ");
    // A typed name the master lacks, a listed doctor, the card account blanked.
    masters::PatientChange b = change("A", 17);
    b.patient = "NEW WALKER";
    b.reg_no = "R-99";
    b.doctor = "dr. iyer";
    b.card_account = "";
    ASSERT_TRUE(masters::correct_invoice(b).written);
    // Only the registration number: the header keeps its own.
    masters::PatientChange c = change("B", 17);
    c.reg_no = "R 5";
    ASSERT_TRUE(masters::correct_invoice(c).written);
    EXPECT_EQ(headers(), (std::vector<std::string>{
                             "A|17|NEW WALKER||D 22|dr. iyer|",
                             "A|18|R002|R 7|ZZZZZZZ|DR. A VERY LONG DOCTOR NA|C9",
                             "B|17|R009||D 22|DR. IYER|",
                         }));
    // A 17 and A 18 differ only in the last of their eight-character keys:
    // their rows keep ids of their own, as the head office was sent them.
    EXPECT_EQ(corrections(), (std::vector<std::string>{
                                 "07|2026-09-15|SA00018||MOHAN LAL|R 7|RAVI SHAH|ZZZZZZZ|DR. NOT LISTED|ZZZZZZZ|DR. A "
                                 "VERY LONG DOCTOR NAME INDEED|False",
                                 "07|2026-09-15|SA00017|R-11|ASHA MEHTA|R-99|NEW WALKER|D1|DR. RAO|D 22|dr. iyer|False",
                                 "07|2026-09-15|SB00017|||R 5||D 22|DR. IYER|D 22|DR. IYER|False",
                             }));
    EXPECT_NE(
        std::find_if(status_log().begin(), status_log().end(),
                     [](const std::string& s) { return s.rfind("4:Posting of Sales Invoice No. B000017", 0) == 0; }),
        status_log().end())
        << "the invoice is posted afresh";
}

TEST_F(PatientFix, AnInvoiceNotThereIsSaidAndNothingIsWritten) {
    const std::vector<std::string> before = headers();
    masters::PatientChange c = change("C", 17);
    c.patient = "SOMEONE";
    const masters::PatientCorrection r = masters::correct_invoice(c);
    EXPECT_FALSE(r.written);
    EXPECT_NE(r.error.find("C000017"), std::string::npos) << r.error;
    EXPECT_EQ(headers(), before);
    EXPECT_TRUE(corrections().empty());
}

TEST_F(PatientFix, AnOlderCorrectionFileTooNarrowForTheIdTakesItWhole) {
    // A P1 whose transaction id holds six characters would cut every id to
    // the id of ten invoices: it is brought to the declared layout first.
    for (const char* f : {"P1.DBF", "P1.CDX"}) std::filesystem::remove(dir.file(f));
    old_table("P1.DBF", {"Z C 2 0", "D D 8 0", "C C 6 0", "T C 15 0", "P C 40 0", "R C 20 0", "Q C 40 0", "S C 20 0",
                         "OC C 7 0", "ON C 35 0", "NC C 7 0", "NN C 35 0", "U L 1 0"},
              {});
    masters::PatientChange c = change("A", 17);
    c.patient = "RAVI SHAH";
    const masters::PatientCorrection r = masters::correct_invoice(c);
    ASSERT_TRUE(r.written) << r.error;
    EXPECT_EQ(rows("P1.DBF", "C,Q"), std::vector<std::string>{"SA00017|RAVI SHAH"});
}

TEST_F(PatientFix, NothingIsWrittenWhileAnotherStationEntersDocuments) {
    const std::vector<std::string> before = headers();
    testkit::StationEnteringDocuments entering;
    ASSERT_TRUE(entering.took());
    masters::PatientChange c = change("A", 17);
    c.patient = "RAVI SHAH";
    const masters::PatientCorrection r = masters::correct_invoice(c);
    EXPECT_FALSE(r.written);
    EXPECT_NE(r.error.find("Update Patient"), std::string::npos) << r.error;
    EXPECT_EQ(headers(), before);
    EXPECT_TRUE(corrections().empty());
}

TEST_F(PatientFix, ACorrectionKilledBeforeItsRowIsUndoneWhole) {
    const std::vector<std::string> before = headers();
    masterstest::KILLINGMAINWINDOW::static_class();
    masterstest::KILLINGMAINWINDOW::kill_at = "Invoice No. A000017 corrected";
    const pid_t child = ::fork();
    if (child == 0) {
        GOMAINWINDOW = Value(rt::create("KILLINGMAINWINDOW"_sym));
        masters::PatientChange c = change("A", 17);
        c.patient = "RAVI SHAH";
        c.card_account = "C9";
        masters::correct_invoice(c);
        ::_exit(0);
    }
    int st = 0;
    ::waitpid(child, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL);
    EXPECT_NE(headers(), before) << "the kill came after the header was written";
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(headers(), before);
    EXPECT_TRUE(corrections().empty());
}

// The correction row by name, as the head office's queue takes it: whole,
// or not at all when the id would not fit or the table is not open.
TEST_F(PatientFix, ACorrectionRowIsAddedByName) {
    masters::register_patient_functions();
    auto p1 = open("P1");
    auto call = [&](const Value& table, const char* id) {
        return rt::is_true(rt::call_function(
            "ADDNEWPATIENT"_sym, {table, Value("07"), Value(id), Value("ASHA MEHTA"), Value("RAVI SHAH"),
                                  Value("R-11"), Value("R 7"), Value("D1"), Value("DR. RAO"), Value("ZZZZZZZ"),
                                  Value("DR. NOT LISTED")}));
    };
    EXPECT_TRUE(call(Value(p1), "SA00017"));
    EXPECT_FALSE(call(Value(p1), "SA000017"));  // one character too many for C
    EXPECT_FALSE(call(Value(), "SA00018"));
    p1->CLOSE();
    EXPECT_EQ(corrections(), std::vector<std::string>{"07|2026-09-15|SA00017|R-11|ASHA MEHTA|R 7|RAVI SHAH|D1|DR. "
                                                      "RAO|ZZZZZZZ|DR. NOT LISTED|False"});
}

}  // namespace
