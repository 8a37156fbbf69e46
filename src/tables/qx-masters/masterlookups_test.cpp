// The second edition's masters looking up and keeping their own rows and
// those of related tables: patients, doctors, parties, schemes, notes,
// product descriptions, discounts and tax amounts.
#include <chrono>
#include <string>

#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/stored.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/discount.h"
#include "tables/qx-masters/doctor.h"
#include "tables/qx-masters/note.h"
#include "tables/qx-masters/party.h"
#include "tables/qx-masters/patient.h"
#include "tables/qx-masters/product.h"
#include "tables/qx-masters/scheme.h"
#include "tables/qx-masters/taxvat.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

// Fixture for the second edition's tables, with helpers to reach a table's own class and to read a
// member of a returned record.
class MasterLookups : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    template <class T>
    static T& as(const rt::Ref<DBFSERVER>& t) {
        // A cast to a reference throws std::bad_cast when the opened table is of another class, so
        // the test stops here instead of calling methods on the wrong type.
        return dynamic_cast<T&>(*t);
    }
    static std::string member(const Value& record, const char* name) {
        // Text comes back as it is stored, trailing blanks included, which is why most callers
        // trim it.
        return rt::string_or_empty(rt::access(record, rt::Symbol(name)));
    }
};

// Two bytes of 255 that head the patient codes below; three counting bytes follow them.
const std::string kCode255 = "\xFF\xFF";

}  // namespace

TEST_F(MasterLookups, PatientCodesCountOnInHighCharacters) {
    auto p = open("C_PATMST");
    ASSERT_TRUE(p->used());
    C_PATMST& pt = as<C_PATMST>(p);
    EXPECT_EQ(pt.NEWPTCD(), kCode255 + "\x80\x80\x80");  // empty table
    // The highest code goes into record 1 and a lower one into record 2, so record order and code
    // order disagree. A new code taken from the last record added would be wrong.
    add(*p, {{"PTCD", Value(kCode255 + "\x80\x80\xFE")}, {"PTNAME", Value("Ravi Kumar")}, {"CURBAL", Value(100)}});
    add(*p, {{"PTCD", Value(kCode255 + "\x80\x80\x85")}, {"PTNAME", Value("Meena")}});
    p->lib_setorder(Value(0));
    p->go_to(2);
    // The last byte steps from FE back to 80 and carries one into the middle byte: 80 80 FE
    // becomes 80 81 80.
    EXPECT_EQ(pt.NEWPTCD(), kCode255 + "\x80\x81\x80");  // the last in code order, stepped with its carry
    // Finding the last code needs another order and another row, so the caller's record and order
    // 0 must both be put back.
    EXPECT_EQ(p->recno(), 2);
    EXPECT_EQ(rt::send(*p, "INDEXORD"_sym).as_int(), 0);
    // A code already taken is replaced by the next new one, while a free code comes back
    // unchanged.
    EXPECT_EQ(pt.CHECKPTCD(Value(kCode255 + "\x80\x80\x85")), kCode255 + "\x80\x81\x80");
    EXPECT_EQ(pt.CHECKPTCD(Value(kCode255 + "\x80\x80\x90")), kCode255 + "\x80\x80\x90");

    // Order 0 is still active from the check above, so the code order is chosen again before
    // looking up by code.
    p->SETORDER(Value("PT_CD"), Value());
    EXPECT_EQ(rt::rtrim(text(pt.PATIENTNAME(Value(kCode255 + "\x80\x80\xFE")))), "Ravi Kumar");
    // Text that matches no patient is returned as given, whether it is a typed name or an unknown
    // code.
    EXPECT_EQ(text(pt.PATIENTNAME(Value("Walk-in customer"))), "Walk-in customer");
    EXPECT_EQ(text(pt.PATIENTNAME(Value(kCode255 + "\x81\x81\x81"))), kCode255 + "\x81\x81\x81");

    // The amount is added with its sign: 100 + (-30.5) = 69.5.
    EXPECT_TRUE(pt.UPDPTBAL(Value(kCode255 + "\x80\x80\xFE"), Value(-30.5)));
    EXPECT_DOUBLE_EQ(number(*p, "CURBAL"), 69.5);
    EXPECT_TRUE(pt.UPDPTBAL(Value(kCode255 + "\x81\x81\x81"), Value(10)));  // unknown: nothing
    EXPECT_EQ(numbers(*p, "CURBAL"), (std::vector<double>{69.5, 0}));

    // The invoice view names the patient of a code and keeps a typed name.
    auto inv = open("SIHDR_PAT");
    ASSERT_TRUE(inv->used());
    // The view gets its patient table by assignment, so this must come before PTNAME is read.
    rt::assign(Value(inv), "PTMSTTBL"_sym, Value(p));
    add(*inv, {{"PATIENT", Value(kCode255 + "\x80\x80\x85")}});
    EXPECT_EQ(rt::rtrim(text(access(*inv, "PTNAME"))), "Meena");
    add(*inv, {{"PATIENT", Value("Mr. Shah")}});
    EXPECT_EQ(rt::rtrim(text(access(*inv, "PTNAME"))), "Mr. Shah");
}

TEST_F(MasterLookups, PensionerDetailsAreWrittenIntoTheirRowOrANewOne) {
    auto pa = open("PANMST");
    ASSERT_TRUE(pa->used());
    PANMST& t = as<PANMST>(pa);
    const std::string code = kCode255 + "\x80\x80\x81";
    // Both calls pass the same code and differ only in name and balance, so the second must find
    // the first one's row. A single value in each list below shows that nothing was appended.
    auto info = [&](const char* name, double balance) {
        t.UPDATEPANSIONERINFO({Value(code), Value(name), Value("B1"), Value("R1"), date(2024, 1, 1), Value("Pune"),
                               Value(5000), Value("E1"), date(2024, 2, 1), Value(100.456), Value(200), Value("S1"),
                               date(2024, 3, 1), Value(balance)});
    };
    info("Old Name", 10);
    info("New Name", 20);
    EXPECT_EQ(texts(*pa, "PANAME"), Texts{"New Name"});
    EXPECT_EQ(numbers(*pa, "BALANCE"), std::vector<double>{20});
    EXPECT_EQ(numbers(*pa, "EXTORDAMT"), std::vector<double>{100.46});  // rounded to the field
}

TEST_F(MasterLookups, MailingListRecordsOfPartiesDoctorsAndPatients) {
    auto cu = open("C_CUMST");
    add(*cu, {{"CUCD", Value("C001")},
              {"CUNAME", Value("Asha")},
              {"DLNO", Value("DL-9")},
              {"CSTNO", Value("CST")},
              {"STNO", Value("TIN")},
              {"STATION", Value("Pune")}});
    // PAIMPORT takes no arguments and works from the current row, here the one just added.
    Value r = as<C_CUMST>(cu).PAIMPORT();
    EXPECT_EQ(rt::rtrim(member(r, "CSCD")), "C001");
    EXPECT_EQ(rt::rtrim(member(r, "CSADDR4")), "DL-9");
    EXPECT_EQ(rt::rtrim(member(r, "CSPHONE2")), "CST");
    EXPECT_EQ(rt::rtrim(member(r, "CSFAX")), "TIN");
    EXPECT_EQ(rt::rtrim(member(r, "CSPNAME")), "");  // the posting account itself, empty
    EXPECT_EQ(member(r, "CSWEB"), "");

    auto dt = open("C_DOCTOR");
    add(*dt,
        {{"DTCD", Value("D01")}, {"DTNAME", Value("Dr. Rao")}, {"PHONE3", Value("555")}, {"MOBILENO", Value("999")}});
    r = as<C_DOCTOR>(dt).PAIMPORT();
    EXPECT_EQ(rt::rtrim(member(r, "CSNAME")), "Dr. Rao");
    EXPECT_EQ(rt::rtrim(member(r, "CSFAX")), "555");
    EXPECT_EQ(member(r, "CSMOBILE"), "");  // not carried
    dt->SETORDER(Value("DT_CD"), Value());
    // The code is padded to seven characters, the full width of the key. A doctor who is found
    // gives the stored name; otherwise the typed text is returned.
    EXPECT_EQ(rt::rtrim(text(as<C_DOCTOR>(dt).SDOCTORNAME(Value("D01    "), Value("typed")))), "Dr. Rao");
    EXPECT_EQ(text(as<C_DOCTOR>(dt).SDOCTORNAME(Value("D02    "), Value("typed"))), "typed");
    // This row really exists, so getting the typed text back shows that a code of all Z is never
    // looked up.
    add(*dt, {{"DTCD", Value("ZZZZZZZ")}, {"DTNAME", Value("Never read")}});
    EXPECT_EQ(text(as<C_DOCTOR>(dt).SDOCTORNAME(Value("ZZZZZZZ"), Value("typed"))), "typed");

    auto pt = open("C_PATMST");
    add(*pt, {{"PTCD", Value(kCode255 + "\x80\x80\x80")}, {"PTNAME", Value("Meena")}, {"DTCD", Value("D01")}});
    r = as<C_PATMST>(pt).PAIMPORT();
    // The same member carries a different field for each master: the DLNO of a customer above, the
    // doctor's code of a patient here.
    EXPECT_EQ(rt::rtrim(member(r, "CSADDR4")), "D01");
    EXPECT_EQ(member(r, "CSNAME").size(), 40u);  // as stored
}

TEST_F(MasterLookups, OpeningBalanceAndItsReceiptsComeFromTheAccounts) {
    auto ac = open("ACCOUNT");
    ASSERT_TRUE(ac->used());
    add(*ac, {{"ACISNO", Value("AC1")}, {"ACOPBAL", Value(-500)}});
    ac->SETORDER(Value("AC_SR"), Value());
    auto rc = open("C_RCDTL");
    ASSERT_TRUE(rc->used());
    // Only the two rows with SR "O" count towards the opening balance, 120 + 30 = 150. The "S" row
    // of 999 is there to be left out.
    add(*rc, {{"PTCD", Value("AC1")}, {"SR", Value("O")}, {"SRSSR", Value("C")}, {"AMOUNT", Value(120)}});
    add(*rc, {{"PTCD", Value("AC1")}, {"SR", Value("O")}, {"SRSSR", Value("C")}, {"AMOUNT", Value(30)}});
    add(*rc, {{"PTCD", Value("AC1")}, {"SR", Value("S")}, {"SRSSR", Value("C")}, {"AMOUNT", Value(999)}});
    rc->CLOSE();
    auto cu = open("C_CUMST");
    add(*cu, {{"CUCD", Value("C001")}, {"ACISNO", Value("AC1")}});
    // Only the accounts are handed over. The receipts were closed above and are not assigned, so
    // DUEOPBAL has to reach them itself.
    rt::assign(Value(cu), "ACCOUNT"_sym, Value(ac));
    EXPECT_DOUBLE_EQ(tables::num(access(*cu, "OPBAL")), -500);
    // -500 plus the 150 received gives -350.
    EXPECT_DOUBLE_EQ(tables::num(access(*cu, "DUEOPBAL")), -350);
    add(*cu, {{"CUCD", Value("C002")}});  // posting account: its own code, not in the accounts
    EXPECT_DOUBLE_EQ(tables::num(access(*cu, "OPBAL")), 0);
}

TEST_F(MasterLookups, SchemesOfAProductOnADateLatestFirst) {
    auto s = open("C_SCHMST");
    ASSERT_TRUE(s->used());
    const Value p1("P1          ");
    add(*s, {{"PDCD", p1},
             {"IDATE", date(2009, 4, 1)},
             {"FDATE", date(2010, 3, 31)},
             {"BASEQTY", Value(10)},
             {"FREEQTY", Value(2)}});
    // This scheme has no end date, so it stays in force from 1 October 2009 onwards.
    add(*s, {{"PDCD", p1}, {"IDATE", date(2009, 10, 1)}, {"BASEQTY", Value(20)}, {"FREEQTY", Value(5)}});
    // Another product's row with an earlier date, which must not appear in any result for P1.
    add(*s, {{"PDCD", Value("P2")}, {"IDATE", date(2009, 1, 1)}, {"BASEQTY", Value(1)}, {"FREEQTY", Value(1)}});
    s->SETORDER(Value("SC_PD"), Value());
    C_SCHMST& t = as<C_SCHMST>(s);
    auto schemes = [&](rt::Args a) {
        Texts out;
        for (const Value& v : t.GETTOTSCHEMES(a)) out.push_back(rt::string_or_empty(v));
        return out;
    };
    // The quantities take the first eight characters of a scheme's text, and the dates start at
    // offset 8. The substr calls below rely on this split.
    const std::string first = rt::left(t.PRNSCHEME(Value(4), Value(3)), 8);
    EXPECT_EQ(first.size(), 8u);
    // On 15 November 2009 both schemes run, and the one that began later comes first.
    const auto two = schemes({p1, date(2009, 11, 15)});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(rt::alltrim(two[0].substr(0, 4)), "20");
    EXPECT_EQ(rt::alltrim(two[1].substr(0, 4)), "10");
    // On 1 May 2009 the October scheme has not begun. On 1 May 2010 the first has ended, which
    // leaves the open one with base quantity 20.
    EXPECT_EQ(schemes({p1, date(2009, 5, 1)}).size(), 1u);
    EXPECT_EQ(rt::alltrim(schemes({p1, date(2010, 5, 1)})[0].substr(0, 4)), "20");
    EXPECT_EQ(schemes({p1, Value::date(0)}).size(), 2u);  // an empty date takes every row
    const auto all = schemes({p1});
    ASSERT_EQ(all.size(), 2u);
    // Dates print as day, month and two-digit year, and a missing end date keeps its separators,
    // so the width stays the same.
    EXPECT_EQ(all[0].substr(8), " 01/10/09   /  /  ");
    EXPECT_EQ(all[1].substr(8), " 01/04/09 31/03/10");
    EXPECT_TRUE(schemes({Value("P9          "), date(2009, 11, 15)}).empty());
    // The first product in key order: the walk ends at the top of the file.
    EXPECT_EQ(schemes({p1}).size(), 2u);
    EXPECT_TRUE(s->bof());
}

TEST_F(MasterLookups, InvoiceRemarksAreKeptIn80CharacterRecords) {
    auto n = open("C_NOTE");
    ASSERT_TRUE(n->used());
    n->SETORDER(Value("NT_NO"), Value());
    C_NOTE& t = as<C_NOTE>(n);
    EXPECT_EQ(t.GETNOTE(Value("S"), Value("A"), Value(42)), std::string(80, ' '));
    // Of the 173 characters the three trailing blanks are dropped. The other 170 fill rows of 80,
    // 80 and 10, which read back as 240 with padding.
    const std::string long_text = std::string(100, 'x') + std::string(70, 'y') + "   ";
    t.UPDATENOTE(Value("S"), Value("A"), Value(42), Value(long_text));
    EXPECT_EQ(texts(*n, "NOTE").size(), 3u);
    EXPECT_EQ(t.GETNOTE(Value("S"), Value("A"), Value(42)), rt::padr(rt::rtrim(long_text), 240));
    // Three rows shrink to one: the first is rewritten and the two left over are deleted.
    t.UPDATENOTE(Value("S"), Value("A"), Value("42"), Value("short"));  // the number as digits
    EXPECT_EQ(t.GETNOTE(Value("S"), Value("A"), Value(42)), rt::padr("short", 80));
    t.UPDATENOTE(Value("S"), Value("B"), Value(42), Value("other series"));
    // An empty text deletes the note's rows, and it then reads as 80 blanks, just as if it had
    // never been written. Series B has the same number and must survive.
    t.UPDATENOTE(Value("S"), Value("A"), Value(42), Value(""));
    EXPECT_EQ(t.GETNOTE(Value("S"), Value("A"), Value(42)), std::string(80, ' '));
    EXPECT_EQ(rt::rtrim(t.GETNOTE(Value("S"), Value("B"), Value(42))), "other series");
}

TEST_F(MasterLookups, ProductDescriptionLinesAreRewrittenAppendedAndDeleted) {
    auto d = open("C_PDDTL");
    ASSERT_TRUE(d->used());
    d->SETORDER(Value("PL_CD"), Value());
    C_PDDTL& t = as<C_PDDTL>(d);
    const Value p1("P1          "), p2("P2          ");
    // P2's line is written first, so that each rewrite of P1 has a neighbour it could damage.
    t.UPDATEITEMDESC(p2, Value("another product"));
    EXPECT_EQ(t.GETITEMDESC(p1), "");
    // 82 characters need three lines of 40, hence the 120 read back.
    const std::string text = std::string(40, 'a') + std::string(40, 'b') + "cc";
    EXPECT_TRUE(t.UPDATEITEMDESC(p1, Value(text)));
    EXPECT_EQ(t.GETITEMDESC(p1), rt::padr(text, 120));
    EXPECT_TRUE(t.UPDATEITEMDESC(p1, Value("one line")));
    EXPECT_EQ(t.GETITEMDESC(p1), rt::padr("one line", 40));
    EXPECT_EQ(texts(*d, "PLCD").size(), 2u);  // P2's line and P1's one line
    EXPECT_EQ(rt::rtrim(t.GETITEMDESC(p2)), "another product");
}

TEST_F(MasterLookups, BestSupplierOfAGroupOnADate) {
    auto sup = open("C_SUPMST");
    add(*sup, {{"SUPCD", Value("S1")}, {"SUPDAY", Value(2)}});
    add(*sup, {{"SUPCD", Value("S2")}, {"SUPDAY", Value(0)}});
    sup->SETORDER(Value("SU_CD"), Value());
    auto ds = open("C_DISMST");
    for (const char* s : {"S2", "S1"}) add(*ds, {{"SUPCD", Value(s)}, {"GPCD", Value("G1")}});
    ds->SETORDER(Value("DS_GS"), Value());
    C_DISMST& t = as<C_DISMST>(ds);
    const Value g1("G1     "), none;
    auto best = [&](const Value& day, const char* proposed, const Value& group) {
        // The proposal is padded to seven characters like the stored supplier code, and the result
        // is trimmed for comparison.
        return rt::rtrim(text(t.GETBESTSUPPLIERGP({day, Value(rt::padr(proposed, 7)), group, Value(sup), none})));
    };
    // Without a day, a proposal found in the group is kept. An unknown or blank one gives way to
    // S1, and a group with no rows returns the proposal.
    EXPECT_EQ(best(none, "S2", g1), "S2");
    EXPECT_EQ(best(none, "S9", g1), "S1");
    EXPECT_EQ(best(none, "", g1), "S1");
    EXPECT_EQ(best(none, "S9", Value("G9     ")), "S9");
    // Weekdays count from Sunday as 1, so SUPDAY 2 is Monday. S2's 0 matches no weekday, so S2
    // loses although it was proposed.
    EXPECT_EQ(best(date(2024, 6, 3), "S2", g1), "S1");  // a Monday: only S1 supplies then
    EXPECT_EQ(best(date(2024, 6, 4), "S2", g1), "S2");  // a Tuesday: nobody, the proposal stays

    // The browse view names blank codes by what they stand for.
    auto grp = open("C_GROUP");
    auto v = open("DICMST_GPCU");
    ASSERT_TRUE(v->used());
    auto cu = open("C_CUMST");
    add(*cu, {{"CUCD", Value("C1")}, {"CUNAME", Value("Asha")}});
    cu->SETORDER(Value("CU_CD"), Value());
    rt::assign(Value(v), "SUPCUMSTTBL"_sym, Value(cu));
    rt::assign(Value(v), "GROUPTBL"_sym, Value(grp));
    // The wording depends on both codes: with both blank each label names the pair, and with only
    // the group blank it names the group alone.
    add(*v, {{"CUCD", Value("")}, {"GPCD", Value("")}});
    EXPECT_EQ(text(access(*v, "GROUPNAME")), rt::padr("<<All Group and All Customer>>", 30));
    EXPECT_EQ(text(access(*v, "PARTYNAME")), rt::padr("<<All Customer and All Group>>", 30));
    add(*v, {{"CUCD", Value("C1")}, {"GPCD", Value("")}});
    EXPECT_EQ(text(access(*v, "GROUPNAME")), rt::padr("<<All Group>>", 30));
    EXPECT_EQ(rt::rtrim(text(access(*v, "PARTYNAME"))), "Asha");
}

// A group of many discount rows, its best supplier asked for by a stored
// text under a run's time bound that the walk outlasts many times: the bound
// stops it inside the walk (it evaluated no text, so nothing looked at the
// run's time and the one call went on to the group's end whatever its
// length).
TEST_F(MasterLookups, TheBestSupplierOfAVeryLongGroupMeetsTheRunsTimeBound) {
    constexpr int kRows = 200000;
    auto sup = open("C_SUPMST");
    add(*sup, {{"SUPCD", Value("S1")}, {"SUPDAY", Value(2)}});
    sup->SETORDER(Value("SU_CD"), Value());
    auto ds = open("C_DISMST");
    // The rows are written in one run and committed once after the loop. They alternate between S2
    // and S1, all in G1.
    for (int i = 0; i < kRows; ++i) {
        ASSERT_TRUE(ds->APPEND(Value()));
        ds->put("SUPCD"_sym, Value(i % 2 ? "S1" : "S2"));
        ds->put("GPCD"_sym, Value("G1"));
    }
    ds->COMMITANDUNLOCK();
    ds->SETORDER(Value("DS_GS"), Value());
    // The frame gives the compiled text its variables oDis and oSup, so it must stay alive until
    // eval has finished.
    rt::dyn::PrivateFrame frame;
    frame.declare("ODIS"_sym, Value(ds));
    frame.declare("OSUP"_sym, Value(sup));
    // The bounds begin only after the rows are loaded, so the 1 ms applies to the evaluation. The
    // memory bound of 256 << 20 bytes is generous, to let time run out first.
    rt::StoredBoundsScope bounds({.memory = size_t(256) << 20, .time = std::chrono::milliseconds(1)});
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 8, block Lines");
    // No row carries S9, so a match on the proposal cannot end the walk early.
    const rt::Ref<rt::Block> best = rt::compile("oDis:GetBestSupplierGp(SToD('20240603'), 'S9', 'G1     ', oSup)", o);
    // If eval returns normally, this stays an empty error and the checks below fail.
    rt::Error stopped;
    try {
        best->eval({});
    } catch (const rt::Error& e) {
        stopped = e;
    }
    EXPECT_EQ(stopped.gencode, rt::EG_LIMIT) << stopped.description;
    EXPECT_NE(stopped.description.find("print format 8, block Lines"), std::string::npos) << stopped.description;
}

TEST_F(MasterLookups, SurchargeIsAPercentageOfTheRoundedTax) {
    double tax = 0, surcharge = 0;
    // 12.5% of 1234.56 is 154.32; 10% of that is 15.432, rounded to 15.43. The return value is
    // their sum, and the two parts come back through the reference arguments.
    EXPECT_DOUBLE_EQ(C_TAXMST::GETTAXSCAMOUNT(1234.56, tax, surcharge, 12.5, 10), 169.75);
    EXPECT_DOUBLE_EQ(tax, 154.32);
    EXPECT_DOUBLE_EQ(surcharge, 15.43);
}
