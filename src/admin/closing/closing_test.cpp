// The year closing over a small company with documents on both sides of
// the closing date: the new year read back by dbfread against the rows
// worked out by hand, the closing stopped by kill -9 at every step and run
// again (nothing lost, nothing doubled, no company row before the new year
// is whole), and the closing refused while another station works in the
// company.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "admin/closing/closing_testkit.h"
#include "admin/closing/filelists.h"
#include "admin/closing/yearclosing.h"
#include "admin/register.h"
#include "core/curcompany.h"
#include "core/globaltable.h"
#include "core/testkit.h"
#include "platform/dbf/table.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/checked.h"
#include "platform/runtime/date.h"
#include "settings/knparam.names.h"
#include "settings/paramtable.h"
#include "tables/accountsfixture.h"
#include "tables/kn-stock/stockcheck.h"
#include "tables/testkit.h"
#include "util/ui.h"

using namespace tablestest;

namespace {

class YearClosing : public AccountsFixture {
protected:
    std::string prog;
    // Parameter rows a test adds to the company's own.
    size_t extra_params = 0;

    void SetUp() override {
        AccountsFixture::SetUp();
        admin::register_classes();
        prog = dir.file("PROG");
        os::make_dir(prog);
        set_program_folder(prog);
        Value company(rt::create("CURCOMPANYCLASS"_sym));
        rt::assign(company, "NAME"_sym, Value("Sunrise Traders"));
        rt::assign(company, "ISNO"_sym, Value("S0109"));
        rt::assign(company, "STARTDT"_sym, date(2009, 4, 1));
        rt::assign(company, "ENDDT"_sym, date(2010, 3, 31));
        GOCURCOMPANY = company;
        const std::string keep = rt::settings().default_dir;
        auto companies = rt::ref_cast<DBFSERVER>(rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(),
                                                                             Value(), Value(), Value(), Value(2)}));
        ASSERT_TRUE(companies && companies->used());
        add(*companies, {{"COISNO", Value("S0109")},
                         {"CONAME", Value("Sunrise Traders")},
                         {"CODIR", Value("S0109")},
                         {"COSTATION", Value("Pune")},
                         {"COSTARTDT", date(2009, 4, 1)},
                         {"COENDDT", date(2010, 3, 31)}});
        companies->CLOSE();
        rt::settings().default_dir = keep;
        fill_company();
        every_table("");
    }

    // The company whole as the program keeps it: every table the closing's
    // lists name.
    void every_table(const std::string& prefix) {
        ui.shown.clear();
        const std::string missing = closingtest::make_listed_tables(dir, prefix);
        // The classes of libraries this program does not link say so; the
        // closing's checked lists need none of them.
        ui.shown.clear();
        ASSERT_EQ(missing, "");
    }

    // Invoices on the closing date and after, notes with lines on both
    // sides, an orphan line, stock lines, masters.
    void fill_company() {
        auto inv = open("SIHDR");
        struct I {
            const char* sr;
            int no, m, d;
        } invoices[] = {{"A", 1, 3, 30}, {"A", 2, 3, 31}, {"A", 3, 4, 1}, {"B", 1, 4, 1}, {"A", 4, 4, 15}};
        for (const I& i : invoices)
            add(*inv, {{"SISERIES", Value(i.sr)}, {"SINO", Value(i.no)}, {"SIDATE", date(i.m < 4 ? 2010 : 2010, i.m, i.d)}});
        inv->CLOSE();
        auto notes = open("CRDRHDR");
        add(*notes, {{"CHSERIES", Value("C")}, {"CHSSR", Value("A")}, {"CHSEQNO", Value(1)}, {"CHDATE", date(2010, 3, 30)}});
        add(*notes, {{"CHSERIES", Value("C")}, {"CHSSR", Value("A")}, {"CHSEQNO", Value(2)}, {"CHDATE", date(2010, 4, 2)}});
        notes->CLOSE();
        auto lines = open("CRDRDTL");
        struct L {
            int no;
            const char* pd;
        } note_lines[] = {{1, "P1"}, {2, "P2"}, {1, "P3"}, {2, "P4"}, {9, "ORPHAN"}, {2, "P5"}};
        for (const L& l : note_lines)
            add(*lines, {{"CDSERIES", Value("C")}, {"CDSSR", Value("A")}, {"CDSEQNO", Value(l.no)}, {"CDPDCODE", Value(l.pd)}});
        lines->CLOSE();
        auto stock = open("STOCK");
        for (int d : {29, 30, 31})
            add(*stock, {{"STDATE", date(2010, 3, d)}, {"STPDCODE", Value("OLD" + std::to_string(d))}});
        for (int d : {1, 2})
            add(*stock, {{"STDATE", date(2010, 4, d)}, {"STPDCODE", Value("NEW" + std::to_string(d))}});
        stock->CLOSE();
        open("SERIES")->CLOSE();
        auto service = open("INV_DTL");
        add(*service, {{"TRANSR", Value("PORD")}, {"TRANNO", Value("1")}, {"VERIFY", Value(true)}});
        add(*service, {{"TRANSR", Value("PORD")}, {"TRANNO", Value("2")}, {"VERIFY", Value(false)}});
        service->CLOSE();
        auto bills = open("PAYINFO");
        add(*bills, {{"BILLNO", Value("B1")}, {"PAYMENTID", Value("P77")}});
        add(*bills, {{"BILLNO", Value("B2")}, {"PAYMENTID", Value("")}});
        bills->CLOSE();
        auto refs = open("OMREF");
        add(*refs, {{"REFID", Value("R1")}});
        refs->CLOSE();
        auto products = open("PRODUCT");
        add(*products, {{"PDCODE", Value("P1")},
                        {"PDNAME", Value("Crocin 500")},
                        {"PDOPQTY", Value(1)},
                        {"PDCURQTY", Value(100)},
                        {"PDCURFRQTY", Value(5)},
                        {"PDTRANSFER", Value(3)}});
        products->CLOSE();
        open("EXBATCH")->CLOSE();
        fill_pending();
    }

    // What is still open at the year's end: notes and returns with lines
    // adjusted and not, packing slips partly billed, purchase and customer
    // orders partly due, unpaid bills, held stock (one batch the new year
    // drops as expired), interest lines, cheques, accounts and parties.
    void fill_pending() {
        set_global("STARTFY"_sym, date(2009, 4, 1));
        set_global("ENDFY"_sym, date(2010, 3, 31));
        set_sys("STOCKCTRL"_sym, Value("1"));
        set_sys("SPOUTSTANDING"_sym, Value(true));
        struct N {
            const char* kind;
            int no, y, m, d;
            bool posted, adj;
        };
        auto notes = open("CRDRHDR");
        for (const N& n : {N{"o", 5, 2010, 2, 10, false, true}, N{"m", -3, 2009, 1, 15, false, true},
                           N{"o", 7, 2010, 2, 1, true, true}, N{"o", 8, 2010, 2, 1, false, false},
                           N{"o", 9, 2010, 2, 1, false, true}})
            add(*notes, {{"CHSERIES", Value(n.kind)},
                         {"CHSSR", Value("A")},
                         {"CHSEQNO", Value(n.no)},
                         {"CHDATE", date(n.y, n.m, n.d)},
                         {"CHSTOCKIST", Value("C01")},
                         {"CHPOSTING", Value(n.posted)},
                         {"CHADJ", Value(n.adj)},
                         {"CHLOCCODE", Value("01")}});
        notes->CLOSE();
        struct NL {
            const char* kind;
            int no;
            const char* pd;
            const char* inv_sr;
            int inv;
            const char* inv_series;
        };
        auto note_lines = open("CRDRDTL");
        for (const NL& l : {NL{"o", 5, "N5A", "", 0, ""}, NL{"o", 5, "N5B", "S", 7, "A"}, NL{"m", -3, "M3A", "", 0, ""},
                            NL{"m", -3, "M3B", "S", 4, "B"}, NL{"o", 7, "N7", "", 0, ""}, NL{"o", 8, "N8", "", 0, ""},
                            NL{"o", 9, "N9", "S", 2, "A"}})
            add(*note_lines, {{"CDSERIES", Value(l.kind)},
                              {"CDSSR", Value("A")},
                              {"CDSEQNO", Value(l.no)},
                              {"CDDATE", date(2010, 2, 11)},
                              {"CDPDCODE", Value(l.pd)},
                              {"CDSICMSR", Value(l.inv_sr)},
                              {"CDSICMNO", Value(l.inv)},
                              {"CDSICMSERI", Value(l.inv_series)}});
        note_lines->CLOSE();
        auto returns = open("CR2HDR");
        add(*returns, {{"CHSERIES", Value("t")}, {"CHSSR", Value("A")}, {"CHSEQNO", Value(11)},
                       {"CHDATE", date(2010, 3, 1)}, {"CHADJ", Value(true)}});
        returns->CLOSE();
        auto return_lines = open("CR2DTL");
        add(*return_lines, {{"CDSERIES", Value("t")}, {"CDSSR", Value("A")}, {"CDSEQNO", Value(11)}, {"CDPDCODE", Value("R1")}});
        add(*return_lines, {{"CDSERIES", Value("t")}, {"CDSSR", Value("A")}, {"CDSEQNO", Value(11)}, {"CDPDCODE", Value("R2")},
                            {"CDSICMNO", Value(15)}, {"CDSICMSERI", Value("A")}});
        return_lines->CLOSE();
        // Slips: A57 two of three lines open, B103 one open, A58 all billed,
        // A59 cancelled.
        auto slips = open("PKHDR");
        struct S {
            const char* series;
            int no, d, note;
            const char* party;
        };
        for (const S& h : {S{"A", 57, 20, 12, "C01"}, S{"B", 103, 25, 0, "C02"}, S{"A", 58, 21, 0, "C01"},
                           S{"A", 59, 22, 0, "CANCL"}})
            add(*slips, {{"PHSERIES", Value(h.series)}, {"PHSEQNO", Value(h.no)}, {"PHDATE", date(2010, 3, h.d)},
                         {"PHCRDRNO", Value(h.note)}, {"PHSTOCKIST", Value(h.party)}, {"PHLOCCODE", Value("01")},
                         {"PHREMARKS", Value("urgent")}});
        slips->CLOSE();
        auto slip_lines = open("PACKING");
        struct SL {
            const char* series;
            int no, line;
            const char* billed;
        };
        for (const SL& l : {SL{"A", 57, 1, ""}, SL{"A", 57, 2, ""}, SL{"A", 57, 3, "S"}, SL{"B", 103, 1, ""},
                            SL{"A", 58, 1, "S"}, SL{"A", 59, 1, ""}})
            add(*slip_lines, {{"PKSERIES", Value(l.series)}, {"PKSEQNO", Value(l.no)}, {"PKISEQNO", Value(l.line)},
                              {"PKDATE", date(2010, 3, 20)}, {"PKPDCODE", Value("P1")}, {"PKQTY", Value(2)},
                              {"PKSTSR", Value(l.billed)}, {"PKSTSEQNO", Value(*l.billed ? 44 : 0)},
                              {"PKSTSERIES", Value(*l.billed ? "A" : "")}});
        slip_lines->CLOSE();
        auto stock = open("STOCK");
        for (int i : {1, 2})
            add(*stock, {{"STSR", Value("K")}, {"STSERIES", Value("A")}, {"STSEQNO", Value(57)},
                         {"STDATE", date(2010, 3, 20)}, {"STPDCODE", Value("K57-" + std::to_string(i))}});
        // Held stock: 10 + 2.5 free of batch B1, 4 of batch B3 (expired
        // more than a year before the closing: the new year drops it).
        struct H {
            int no;
            const char* batch;
            double qty, free;
        };
        for (const H& h : {H{3, "B1", 10, 2.5}, H{4, "B3", 4, 0}})
            add(*stock, {{"STSR", Value("D")}, {"STSERIES", Value("A")}, {"STSEQNO", Value(h.no)},
                         {"STDATE", date(2010, 3, 5)}, {"STPDCODE", Value("P1")}, {"STBHNO", Value(h.batch)},
                         {"STQTYIN", Value(h.qty)}, {"STFREEQTY", Value(h.free)}});
        // What the batches below were bought and sold at over the year:
        // each in step with its opening and its lines.
        for (auto [sr, batch, qty] :
             {std::tuple{"P", "B1", 71.0}, {"P", "B2", 39.0}, {"P", "B3", 11.0}, {"S", "B4", 1.0}})
            add(*stock, {{"STSR", Value(sr)},
                         {"STSERIES", Value("A")},
                         {"STSEQNO", Value(2)},
                         {"STDATE", date(2009, 4, 15)},
                         {"STPDCODE", Value("P1")},
                         {"STBHNO", Value(batch)},
                         {"STQTYIN", Value(qty)}});
        stock->CLOSE();
        auto adjustments = open("ADJHDR");
        for (auto [sr, no] : {std::pair{"D", 3}, {"X", 1}, {"D", 4}})
            add(*adjustments, {{"ADSR", Value(sr)}, {"ADSERIES", Value("A")}, {"ADSEQNO", Value(no)},
                               {"ADDATE", date(2010, 3, 5)}});
        adjustments->CLOSE();
        auto batches = open("BATCH");
        struct B {
            const char* no;
            double cur, free;
            int ey, em, ed;
        };
        // The free openings: the free quantity and what the held stock took.
        for (const B& b : {B{"B1", 60, 3, 2011, 1, 1}, B{"B2", 40, 2, 2009, 3, 31}, B{"B3", 8, 0, 2009, 3, 30},
                           B{"B4", 0, 2, 0, 0, 0}})
            add(*batches, {{"BHPDCODE", Value("P1")},
                           {"BHNO", Value(b.no)},
                           {"BHCURQTY", Value(b.cur)},
                           {"BHCURFRQTY", Value(b.free)},
                           {"BHOPQTY", Value(1)},
                           {"BHOPFRQTY", Value(b.free + (std::string(b.no) == "B1" ? 2.5 : 0))},
                           {"BHTRANSFER", Value(2)},
                           {"BHEXPIRY", b.ey ? date(b.ey, b.em, b.ed) : Value::empty_date()}});
        batches->CLOSE();
        // Purchase orders 7 (two lines due) and 8 (nothing due).
        auto forms = open("FRFMHDR");
        for (int no : {7, 8})
            add(*forms, {{"FHSR", Value("P")}, {"FHSERIES", Value("A")}, {"FHSEQNO", Value(no)}, {"FHDATE", date(2010, 3, 1)}});
        forms->CLOSE();
        auto form_lines = open("FRFMDTL");
        for (auto [no, line, due] : {std::tuple{7, 1, 5.0}, {7, 2, 3.0}, {8, 1, 0.0}})
            add(*form_lines, {{"FDSR", Value("P")}, {"FDSERIES", Value("A")}, {"FDSEQNO", Value(no)},
                              {"FDISEQNO", Value(line)}, {"FDDUEQTY", Value(due)}});
        form_lines->CLOSE();
        // Customer orders: 1 with one line due, 2 with nothing due, and a
        // line of kind g on its own.
        auto orders = open("POHDR");
        for (int no : {1, 2})
            add(*orders, {{"ORDSR", Value("S")}, {"ORDSSR", Value("A")}, {"ORDSEQNO", Value(no)}, {"ORDDATE", date(2010, 3, 15)}});
        orders->CLOSE();
        auto order_lines = open("PORDER");
        for (auto [sr, ssr, no, line, due] : {std::tuple{"S", "A", 1, 1, 3.0}, {"S", "A", 1, 2, 0.0}, {"S", "A", 2, 1, 0.0},
                                              {"g", "B", 5, 1, 2.0}})
            add(*order_lines, {{"POORDSR", Value(sr)}, {"POORDSSR", Value(ssr)}, {"POSEQNO", Value(no)},
                               {"POISEQNO", Value(line)}, {"PODATE", date(2010, 3, 15)}, {"PODUEQTY", Value(due)}});
        order_lines->CLOSE();
        auto owed = open("SPOSDTL");
        for (auto [no, paid] : {std::pair{4, false}, {2, true}, {3, false}})
            add(*owed, {{"SPNO", Value(no)}, {"SPSPCODE", Value("SP" + std::to_string(no))},
                        {"SPCASHDT", paid ? date(2010, 3, 1) : Value::empty_date()}});
        owed->CLOSE();
        auto bills = open("SIHDR");
        for (auto [no, net] : {std::pair{10, 90.0}, {11, 90.01}})
            add(*bills, {{"SISERIES", Value("C")}, {"SINO", Value(no)}, {"SIDATE", date(2010, 3, 10)},
                         {"SISPCODE", Value("SP9")}, {"SISTOCKIST", Value("C01")}, {"SINETAMT", Value(net)},
                         {"SIOTHADJ", Value(10)}, {"SICASHAMT", Value(100)}});
        bills->CLOSE();
        auto interest = open("INTCRDR");
        for (auto [note, due] : {std::pair{"00000000", 0.0}, {"_NO_INT", 10.0}, {"A0001234", 50.0}, {"00000000", 5.0}})
            add(*interest, {{"CRDRNO", Value(note)}, {"DUEAMT", Value(due)}});
        interest->CLOSE();
        auto cheques = open("CHQISSUE");
        for (auto [sr, no, chq] : {std::tuple{"BP", "12", "C1"}, {"BP", "", "C2"}, {"", "", "C3"}})
            add(*cheques, {{"CHQVHSR", Value(sr)}, {"CHQVHNO", Value(no)}, {"CHQNO", Value(chq)}});
        cheques->CLOSE();
        auto accounts = open("ACCOUNT");
        add(*accounts, {{"ACISNO", Value("AC1")}, {"ACOPBAL", Value(100)}, {"ACCURBAL", Value(50)}});
        accounts->CLOSE();
        // VAT credit spread over months at several rates: one still running
        // after the closing date, one ended on it, a capital good's entered
        // late in the year, one entered after the closing date.
        auto vat = open("VATSUM");
        struct VS {
            const char* desc;
            double total, month;
            int ey, em, ed, fy, fm, fd, uy, um, ud;
        };
        for (const VS& v : {VS{"Input VAT 4%", 1200, 100, 2009, 6, 1, 2009, 6, 1, 2010, 5, 31},
                            VS{"Input VAT 12.5%", 900, 75, 2009, 4, 15, 2009, 4, 1, 2010, 3, 31},
                            VS{"Capital goods 12.5%", 3600, 300, 2010, 1, 10, 2010, 1, 1, 2010, 12, 31},
                            VS{"Input VAT 1%", 120, 10, 2010, 4, 2, 2010, 4, 1, 2011, 3, 31}})
            add(*vat, {{"VSTYPE", Value("IT")}, {"VSDESC", Value(v.desc)}, {"VSDATE", date(v.ey, v.em, v.ed)},
                       {"VSTOTALAMT", Value(v.total)}, {"VSMONTHAMT", Value(v.month)}, {"VSMONTHS", Value(12)},
                       {"VSDATEFROM", date(v.fy, v.fm, v.fd)}, {"VSDATEUPTO", date(v.uy, v.um, v.ud)}});
        vat->CLOSE();
        // The bank book: cleared before the closing date, cleared after it,
        // not cleared, cleared on the closing date itself, entered after it.
        auto bank = open("BLEDGER");
        struct BL {
            const char* sr;
            const char* no;
            int m, d;
            double amount;
            int bm, bd;
        };
        for (const BL& b : {BL{"BR ", "000001", 3, 10, -500, 3, 12}, BL{"BR ", "000002", 3, 28, -250, 4, 3},
                            BL{"BP ", "000003", 3, 30, 400, 0, 0}, BL{"BP ", "000005", 3, 31, 75, 3, 31},
                            BL{"BR ", "000004", 4, 2, -60, 0, 0}})
            add(*bank, {{"GLVTSERIES", Value(b.sr)}, {"GLVHNO", Value(b.no)}, {"GLISNO", Value("01")},
                        {"GLDATE", date(2010, b.m, b.d)}, {"GLACISNO", Value("BANK1")}, {"GLAMOUNT", Value(b.amount)},
                        {"GLBDATE", b.bm ? date(2010, b.bm, b.bd) : Value::empty_date()}});
        bank->CLOSE();
        // The company's last years, the oldest of which the new year drops.
        const std::pair<const char*, const char*> years[] = {
            {"LASTYEARCOIS", "R0108"},   {"SLASTYEARCO", "2008-2009"},    {"SECLASTYEARCOIS", "Q0107"},
            {"SSECLASTYEARCO", "2007-2008"}, {"THILASTYEARCOIS", "P0106"}, {"STHILASTYEARCO", "2006-2007"},
            {"FOULASTYEARCOIS", "N0105"}, {"SFOULASTYEARCO", "2005-2006"}, {"FIVLASTYEARCOIS", "M0104"},
            {"SFIVLASTYEARCO", "2004-2005"}};
        for (auto [name, value] : years) set_sys(rt::Symbol(name), Value(value));
        settings::create_knparam(names::KNPARAM::Tag::PP_FP());
        {
            auto params = settings::ParamTable::open();
            ASSERT_TRUE(params);
            ASSERT_TRUE(params->append("REZU.DBF", " ", "LASTYEARCOIS", "R0108"));
            ASSERT_TRUE(params->append("REZU.DBF", " ", "SDATE", "01/04/2009"));
        }
        // A receipt entered in the old company after the closing date.
        auto receipts = open("RCHDR");
        add(*receipts, {{"RHSEQNO", Value(1)}, {"RHDATE", date(2010, 3, 31)}});
        add(*receipts, {{"RHSEQNO", Value(2)}, {"RHDATE", date(2010, 4, 5)}});
        receipts->CLOSE();
        auto customers = open("CUSTOMER");
        add(*customers, {{"CUCODE", Value("C01")}, {"CUSTATUS", Value("A")}});
        add(*customers, {{"CUCODE", Value("C09")}, {"CUSTATUS", Value("D")}});
        customers->CLOSE();
    }

    // The options every closing of these tests runs with.
    static closing::FirstEditionClosing closing_at(int y, int m, int d) {
        closing::FirstEditionClosing c(date(y, m, d));
        c.MTRANSPKSLIP = c.MTRANSPRET = c.MTRANSUNPAIDBILLS = true;
        return c;
    }

    std::vector<std::string> rows(const std::string& folder, const char* table, const char* fields) {
        auto r = testkit::rows_by_dbfread(os::resolve(os::join_path(folder, table)), fields);
        if (!r) return {"no dbfread"};
        std::sort(r->begin(), r->end());
        return *r;
    }
    // The company folder (with the program folder inside it) as it was,
    // kept aside and put back between trials.
    testkit::TempDir kept;
    void snapshot() {
        std::filesystem::copy(dir.str(), kept.str(), std::filesystem::copy_options::recursive |
                                                         std::filesystem::copy_options::overwrite_existing);
    }
    void restore() {
        GLOBALCLOSE();
        for (const auto& e : std::filesystem::directory_iterator(dir.str())) std::filesystem::remove_all(e.path());
        std::filesystem::copy(kept.str(), dir.str(), std::filesystem::copy_options::recursive);
    }
    // A folder a closing stopped at a step left, whose journal says the new
    // year is built: the journal holds the old year's fingerprint then (its
    // files' sizes and times, which no copy keeps), so a rerun from a copy
    // would build again. Such a step is cut by a kill there instead.
    static bool fingerprinted(const testkit::TempDir& cut) {
        return cut.exists(closing::kJournal) &&
               os::read_file(cut.file(closing::kJournal)).value.find("PHASE=BUILT\n") != std::string::npos;
    }
    // The closing from the company as kept, killed at its `at`-th step (or
    // the `at`-th text of its balance runs): TRUE when it was.
    bool killed_at(int at, closing::FirstEditionClosing (*closing)(), bool at_balance_text = false) {
        restore();
        const pid_t pid = testkit::spawn([&] {
            int n = 0;
            closing::FirstEditionClosing c = closing();
            auto kill_there = [&](const std::string&) {
                if (++n == at) ::raise(SIGKILL);
            };
            if (at_balance_text)
                c.on_balance_message = kill_there;
            else
                c.on_step = kill_there;
            return c.run().done ? 0 : 1;
        });
        return testkit::wait_for(pid) == 128 + SIGKILL;
    }
    std::string newdir() const { return os::join_path(prog, "S0110"); }
    std::vector<std::string> company_rows() {
        return rows(prog, "COMPANY.DBF", "COISNO,CONAME,CODIR,COSTATION,COSTARTDT,COENDDT");
    }
    std::string books() { return closingtest::closing_books(dir.str(), prog); }
    // The company made current as the company list makes it, and its
    // opening check of a closing cut short.
    void open_company() {
        auto* company = dynamic_cast<CURCOMPANYCLASS*>(GOCURCOMPANY.is_object() ? GOCURCOMPANY.object_value() : nullptr);
        ASSERT_TRUE(company);
        company->DIR = Value(dir.win());
        EXPECT_TRUE(company->SETASCURRENT(Value(), Value(), Value(false)));
        // The opening's first check, as the program's makes it: a closing
        // cut short is settled before the year is read.
        settled = closing::settle_cut_short_closing();
        GLOBALCLOSE();
    }
    // What the last opening said of a closing it settled.
    std::string settled;
    // The closing of these tests as the fault trials run it, from the
    // company as snapshot() kept it.
    closingtest::ClosingUnderTrial under_trial() {
        closingtest::ClosingUnderTrial c;
        c.put_back = [this] { restore(); };
        c.close = [](const std::function<void(const std::string&)>& on_step) {
            closing::FirstEditionClosing d = closing_at(2010, 3, 31);
            d.on_step = on_step;
            return d.run();
        };
        c.books = [this] { return books(); };
        c.open_company = [this] { open_company(); };
        c.folder = dir.str();
        c.journal = dir.file(closing::kJournal);
        c.program = prog;
        c.closed = [this] { return dir.exists(closing::kClosedMark) && !dir.exists(closing::kJournal); };
        return c;
    }

    // The state every completed closing must leave, however often it was stopped.
    void expect_closed() {
        using V = std::vector<std::string>;
        EXPECT_EQ(rows(dir.str(), "SIHDR.DBF", "SISERIES,SINO,SIDATE"),
                  (V{"A|1|2010-03-30", "A|2|2010-03-31", "C|10|2010-03-10", "C|11|2010-03-10"}));
        EXPECT_EQ(rows(newdir(), "SIHDR.DBF", "SISERIES,SINO,SIDATE"),
                  (V{"A|3|2010-04-01", "A|4|2010-04-15", "B|1|2010-04-01"}));
        // Notes: the new year's own, a note of this year with all its lines,
        // an older one (already carried once) with its open line only.
        EXPECT_EQ(rows(dir.str(), "CRDRHDR.DBF", "CHSERIES,CHSSR,CHSEQNO"),
                  (V{"C|A|1", "m|A|-3", "o|A|5", "o|A|7", "o|A|8", "o|A|9"}));
        EXPECT_EQ(rows(newdir(), "CRDRHDR.DBF", "CHSERIES,CHSSR,CHSEQNO"), (V{"C|A|2", "m|8|-3", "o|A|-5"}));
        EXPECT_EQ(rows(dir.str(), "CRDRDTL.DBF", "CDPDCODE"),
                  (V{"M3A", "M3B", "N5A", "N5B", "N7", "N8", "N9", "P1", "P3"}));
        EXPECT_EQ(rows(newdir(), "CRDRDTL.DBF", "CDPDCODE,CDSSR,CDSEQNO,CDSICMSERI"),
                  (V{"M3A|8|-3|", "N5A|A|-5|", "N5B|A|-5|9", "ORPHAN|A|9|", "P2|A|2|", "P4|A|2|", "P5|A|2|"}));
        EXPECT_EQ(rows(newdir(), "CR2HDR.DBF", "CHSERIES,CHSSR,CHSEQNO"), (V{"t|A|-11"}));
        EXPECT_EQ(rows(newdir(), "CR2DTL.DBF", "CDPDCODE,CDSEQNO,CDSICMNO"), (V{"R1|-11|None", "R2|-11|-15"}));
        // Packing slips: the open lines under the year digit, the old lines marked.
        EXPECT_EQ(rows(newdir(), "PKHDR.DBF", "PHSERIES,PHSEQNO,PHCRDRNO,PHREMARKS"),
                  (V{"9|103|0|Old PS.NO : B103", "9|57|-12|Old PS.NO : A57"}));
        EXPECT_EQ(rows(newdir(), "PACKING.DBF", "PKSERIES,PKSEQNO,PKISEQNO,PKSTSEQNO"),
                  (V{"9|103|1|0", "9|57|1|0", "9|57|2|0"}));
        EXPECT_EQ(rows(dir.str(), "PACKING.DBF", "PKSERIES,PKSEQNO,PKISEQNO,PKSTSEQNO"),
                  (V{"A|57|1|-1", "A|57|2|-1", "A|57|3|44", "A|58|1|44", "A|59|1|0", "B|103|1|-1"}));
        EXPECT_EQ(rows(newdir(), "SERIES.DBF", "SRSERIES,SRLOCCODE,SRDESC"),
                  (V{"8|01|Transfered Series from Last Year", "9|01|Transfered Series from Last Year"}));
        // Stock: the held lines leave the old year; the slips' lines are copied.
        EXPECT_EQ(rows(dir.str(), "STOCK.DBF", "STPDCODE"),
                  (V{"K57-1", "K57-2", "OLD29", "OLD30", "OLD31", "P1", "P1", "P1", "P1"}));
        EXPECT_EQ(rows(newdir(), "STOCK.DBF", "STSR,STSERIES,STSEQNO,STDATE,STPDCODE,STBHNO"),
                  (V{"D|A|1|2010-04-01|P1|B1", "D|A|2|2010-04-01|P1|B3", "K|9|57|2010-03-20|K57-1|",
                     "K|9|57|2010-03-20|K57-2|", "||None|2010-04-01|NEW1|", "||None|2010-04-02|NEW2|"}));
        EXPECT_EQ(rows(newdir(), "STHIST.DBF", "STPDCODE"),
                  (V{"K57-1", "K57-2", "OLD29", "OLD30", "OLD31", "P1", "P1", "P1", "P1"}));
        EXPECT_EQ(rows(dir.str(), "ADJHDR.DBF", "ADSR,ADSERIES,ADSEQNO,ADDATE"), (V{"X|A|1|2010-03-05"}));
        EXPECT_EQ(rows(newdir(), "ADJHDR.DBF", "ADSR,ADSERIES,ADSEQNO,ADDATE"),
                  (V{"D|A|1|2010-04-01", "D|A|2|2010-04-01"}));
        // Openings: the closing quantities plus the held stock; the held
        // quantity given back to the old year's current balances once.
        EXPECT_EQ(rows(newdir(), "BATCH.DBF", "BHNO,BHOPQTY,BHOPFRQTY,BHCURQTY,BHCURFRQTY,BHTRANSFER"),
                  (V{"B1|72|5.5|60|3.0|0", "B2|40|2.0|40|2.0|0", "B4|0|0.0|0|0.0|0"}));
        EXPECT_EQ(rows(dir.str(), "BATCH.DBF", "BHNO,BHCURQTY,BHCURFRQTY"),
                  (V{"B1|72|5.5", "B2|40|2.0", "B3|12|0.0", "B4|0|2.0"}));
        EXPECT_EQ(rows(newdir(), "PRODUCT.DBF", "PDCODE,PDNAME,PDOPQTY,PDOPFRQTY,PDCURQTY,PDCURFRQTY,PDTRANSFER"),
                  (V{"P1|Crocin 500|116|7.5|100|5.0|0"}));
        EXPECT_EQ(rows(dir.str(), "PRODUCT.DBF", "PDCODE,PDCURQTY,PDCURFRQTY"), (V{"P1|116|7.5"}));
        // Orders, bills, interest lines, cheques, accounts, parties.
        EXPECT_EQ(rows(newdir(), "FRFMDTL.DBF", "FDSEQNO,FDISEQNO,FDDUEQTY"), (V{"-7|1|5", "-7|2|3"}));
        EXPECT_EQ(rows(newdir(), "POHDR.DBF", "ORDSR,ORDSSR,ORDSEQNO,ORDDATE"), (V{"S|9|1|2010-04-01"}));
        EXPECT_EQ(rows(newdir(), "PORDER.DBF", "POORDSR,POORDSSR,POSEQNO,POISEQNO,PODATE"),
                  (V{"S|9|1|1|2010-04-01", "g|0|5|1|2010-04-01"}));
        EXPECT_EQ(rows(dir.str(), "PORDER.DBF", "POSEQNO").size(), 4u) << "the old year's orders are not touched";
        EXPECT_EQ(rows(newdir(), "SPOSDTL.DBF", "SPNO,SPSPCODE,SPSR,SPINVNO"), (V{"1|SP3||None", "2|SP4||None", "3|SP9|S|10"}));
        EXPECT_EQ(rows(newdir(), "INTCRDR.DBF", "CRDRNO,DUEAMT"), (V{"00000000|5.0", "_NO_INT|10.0"}));
        EXPECT_EQ(rows(newdir(), "CHQISSUE.DBF", "CHQNO"), (V{"C2", "C3"}));
        EXPECT_EQ(rows(newdir(), "ACCOUNT.DBF", "ACISNO,ACOPBAL,ACCURBAL"), (V{"AC1|0.0|0.0"}));
        // The VAT credit still to be taken and the bank lines not cleared by
        // the closing date go on; the old year keeps its own.
        EXPECT_EQ(rows(newdir(), "VATSUM.DBF", "VSDESC,VSDATE,VSTOTALAMT,VSMONTHAMT,VSDATEUPTO"),
                  (V{"Capital goods 12.5%|2010-01-10|3600.0|300.0|2010-12-31",
                     "Input VAT 1%|2010-04-02|120.0|10.0|2011-03-31", "Input VAT 4%|2009-06-01|1200.0|100.0|2010-05-31"}));
        EXPECT_EQ(rows(dir.str(), "VATSUM.DBF", "VSDESC").size(), 4u);
        EXPECT_EQ(rows(newdir(), "BLEDGER.DBF", "GLVTSERIES,GLVHNO,GLDATE,GLAMOUNT,GLBDATE"),
                  (V{"BP| 00003|2010-03-30|400.0|None", "BR| 00002|2010-03-28|-250.0|2010-04-03",
                     "BR| 00004|2010-04-02|-60.0|None"}));
        EXPECT_EQ(rows(dir.str(), "BLEDGER.DBF", "GLVHNO").size(), 5u);
        EXPECT_EQ(rows(newdir(), "CUSTOMER.DBF", "CUCODE"), (V{"C01"}));
        EXPECT_EQ(rows(newdir(), "PRODUCT.DBF", "PDCODE,PDNAME"), (V{"P1|Crocin 500"}));
        EXPECT_EQ(rows(newdir(), "INV_DTL.DBF", "TRANNO,VERIFY"), (V{"2|False"}));
        EXPECT_EQ(rows(newdir(), "PAYINFO.DBF", "BILLNO"), (V{"B2"}));
        EXPECT_EQ(rows(newdir(), "OMREF.DBF", "REFID"), (V{}));
        EXPECT_EQ(rows(dir.str(), "INV_DTL.DBF", "TRANNO").size(), 2u) << "the old year keeps its service rows";
        EXPECT_EQ(new_settings(),
                  (V{"LASTYEARCOIS=S0109", "SLASTYEARCO=2009-2010", "LAST2YEARCOIS=R0108", "SSECLASTYEARCO=2008-2009",
                     "LAST3YEARCOIS=Q0107", "STHILASTYEARCO=2007-2008", "LAST4YEARCOIS=P0106",
                     "SFOULASTYEARCO=2006-2007", "LAST5YEARCOIS=N0105", "SFIVLASTYEARCO=2005-2006",
                     "SDATE=01/04/2010"}));
        EXPECT_EQ(rows(newdir(), "KNPARAM.DBF", "PNAME").size(), 11u + extra_params) << "each row once";
        EXPECT_EQ(rows(dir.str(), "KNPARAM.DBF", "PNAME").size(), 2u + extra_params) << "the old year's settings stay";
        EXPECT_EQ(rt::string_or_empty(rt::access(GOSYSCONST, "LASTYEARCOIS"_sym)), "R0108") << "and so do those in memory";
        EXPECT_EQ(company_rows(), (V{"S0109|Sunrise Traders 09|S0109|Pune|2009-04-01|2010-03-31",
                                     "S0110|Sunrise Traders|S0110|Pune|2010-04-01|2011-03-31"}));
        EXPECT_FALSE(os::exists(newdir() + closing::kBuildSuffix));
        EXPECT_FALSE(dir.exists(closing::kJournal));
        EXPECT_FALSE(dir.exists(closing::kMovedList));
        // The old year's packed tables are whole again for the data server.
        auto inv = open("SIHDR", Value(true));
        EXPECT_EQ(texts(*inv, "SISERIES").size(), 4u);
    }

    // The new year's stored last-year links and start date, as its
    // settings will read them.
    std::vector<std::string> new_settings() {
        const std::string keep = rt::settings().default_dir;
        rt::settings().default_dir = newdir();
        std::vector<std::string> out;
        if (auto t = settings::ParamTable::open())
            for (const char* n : {"LASTYEARCOIS", "SLASTYEARCO", "LAST2YEARCOIS", "SSECLASTYEARCO", "LAST3YEARCOIS",
                                  "STHILASTYEARCO", "LAST4YEARCOIS", "SFOULASTYEARCO", "LAST5YEARCOIS",
                                  "SFIVLASTYEARCO", "SDATE"})
                out.push_back(std::string(n) + "=" + (t->find(" ", n) ? t->value_text() : "(none)"));
        rt::settings().default_dir = keep;
        return out;
    }

    // What a stopped closing must leave: the old year whole, and a company
    // row for the new year only with the new year's folder complete.
    void expect_old_year_whole_or_committed() {
        const auto companies = company_rows();
        const bool row = std::any_of(companies.begin(), companies.end(),
                                     [](const std::string& r) { return r.rfind("S0110", 0) == 0; });
        const bool committed = row || (dir.exists(closing::kJournal) &&
                                       os::read_file(dir.file(closing::kJournal)).value.find("PHASE=BUILDING") ==
                                           std::string::npos);
        if (!committed) {
            EXPECT_EQ(rows(dir.str(), "SIHDR.DBF", "SINO").size(), 7u);
            EXPECT_EQ(rows(dir.str(), "CRDRDTL.DBF", "CDPDCODE").size(), 13u);
            EXPECT_EQ(rows(dir.str(), "STOCK.DBF", "STPDCODE").size(), 13u);
            EXPECT_EQ(rows(dir.str(), "ADJHDR.DBF", "ADSEQNO").size(), 3u);
            EXPECT_EQ(rows(dir.str(), "PACKING.DBF", "PKSTSEQNO"), (std::vector<std::string>{"0", "0", "0", "0", "44", "44"}));
            EXPECT_EQ(rows(dir.str(), "BATCH.DBF", "BHCURQTY"), (std::vector<std::string>{"0", "40", "60", "8"}));
        }
        if (row) {
            EXPECT_TRUE(os::is_dir(newdir()) && !os::exists(newdir() + closing::kBuildSuffix));
        }
    }
};

}  // namespace

TEST_F(YearClosing, MovesTheDocumentsAfterTheClosingDateIntoANewCompany) {
    closing::FirstEditionClosing c = closing_at(2010, 3, 31);
    int asked = 0;
    c.confirm_new_year_data = [&] { return ++asked > 0; };
    closing::Summary s = c.run();
    ASSERT_TRUE(s.done) << s.message;
    EXPECT_EQ(asked, 1) << "the old company holds stock lines of the new year";
    EXPECT_EQ(s.code, "S0110");
    EXPECT_EQ(s.documents, 3 + 1 + 4 + 2);
    // Notes 3 + 2, returns 1 + 2, slips 2 + 3 lines + 2 stock lines, order
    // lines 2, customer orders 1, bills 3, held stock 2 + 2 lines, VAT
    // credit 3, bank lines 3.
    EXPECT_EQ(s.carried, 5 + 3 + 7 + 2 + 1 + 3 + 4 + 3 + 3);
    EXPECT_EQ(s.balances, 2 + 1) << "two batches and the product open with stock (B4 opens at nothing)";
    // The fixture's old year lacks some of the tables the new year starts
    // empty: one notice names them.
    ASSERT_FALSE(s.notices.empty());
    EXPECT_EQ(s.notices[0].rfind("Not in " + dir.win() + ", so not made empty in the new year: SHORTSTK.DBF, ", 0), 0u)
        << s.notices[0];
    s.notices.erase(s.notices.begin());
    EXPECT_EQ(s.notices, (std::vector<std::string>{
                             "Held stock of P1 batch B3 has no batch row in the new year: its opening is not raised",
                             "Receipts exist in Old Company \r\nfor Date >" + rt::dtoc(date(2010, 3, 31).date_value()) + "\r\nPlease Delete them."}));
    EXPECT_NE(s.message.find("31 pending documents and lines carried"), std::string::npos) << s.message;
    expect_closed();
    EXPECT_TRUE(os::is_file(os::join_path(newdir(), "SIHDR.CDX"))) << "the new year's tables are indexed";
}

TEST_F(YearClosing, AClosingKilledAtAnyStepLosesAndDoublesNothingAndTheNextRunFinishesIt) {
    GLOBALCLOSE();
    snapshot();
    // One closing stopped at each of its steps in turn leaves the folders
    // a kill at each step leaves; each trial starts from one of them.
    const testkit::WriterCuts cuts = testkit::cuts_at_each_step(
        dir.str(),
        [&] {
            closing::FirstEditionClosing c = closing_at(2010, 3, 31);
            c.on_step = [](const std::string&) { testkit::SteppedWriter::stop_here(); };
            return c.run().done ? 0 : 1;
        },
        true);
    ASSERT_EQ(cuts.result, 0) << "the closing stopped at each step ran to its end";
    int killed = 0;
    for (size_t i = 0; i < cuts.folders.size(); ++i) {
        const int at = static_cast<int>(i) + 1;
        SCOPED_TRACE("killed at step " + std::to_string(at));
        GLOBALCLOSE();
        if (fingerprinted(*cuts.folders[i]))
            ASSERT_TRUE(killed_at(at, [] { return closing_at(2010, 3, 31); }));
        else
            testkit::put_back(*cuts.folders[i], dir.str());
        ++killed;
        expect_old_year_whole_or_committed();
        // Run again, and on every third trial stop that run too before
        // letting one finish.
        if (at % 3 == 0) {
            const pid_t pid = testkit::spawn([&] {
                int n = 0;
                closing::FirstEditionClosing c = closing_at(2010, 3, 31);
                c.on_step = [&](const std::string&) {
                    if (++n == 2) ::raise(SIGKILL);
                };
                return c.run().done ? 0 : 1;
            });
            const bool finished = testkit::wait_for(pid) == 0;
            if (!finished) ++killed;
            expect_old_year_whole_or_committed();
            if (finished) {
                expect_closed();
                continue;
            }
        }
        closing::FirstEditionClosing again = closing_at(2010, 3, 31);
        closing::Summary s = again.run();
        ASSERT_TRUE(s.done) << s.message;
        EXPECT_EQ(s.code, "S0110") << "the rerun finishes the same year, it does not take the next name";
        expect_closed();
        if (HasFailure()) return;
    }
    EXPECT_GE(killed, 45);
    testkit::report_random_trials(killed, HasFailure() ? 1 : 0);
}

// A year closed once is not closed again: a run over it, at its closing
// date or any other, is refused naming the new year and changes nothing;
// without the mark the closing left (the folder copied from a backup taken
// before it), the company whose last year this one is tells the same.
TEST_F(YearClosing, ARunOverAClosedYearIsRefusedNamingTheNewYearAndChangesNothing) {
    ASSERT_TRUE(closing_at(2010, 3, 31).run().done);
    ASSERT_TRUE(dir.exists(closing::kClosedMark));
    GLOBALCLOSE();
    const std::string closed = books();
    struct Case {
        const char* what;
        int y, m, d;
        bool mark;
    };
    for (const Case& k : {Case{"again at its date", 2010, 3, 31, true}, Case{"at another date", 2010, 2, 28, true},
                          Case{"the mark lost", 2010, 3, 31, false}}) {
        SCOPED_TRACE(k.what);
        if (!k.mark) os::erase_file(dir.file(closing::kClosedMark));
        closing::FirstEditionClosing again = closing_at(k.y, k.m, k.d);
        closing::Summary s = again.run();
        EXPECT_FALSE(s.done);
        EXPECT_NE(s.message.find("its new year is the company S0110 (2010-2011)"), std::string::npos) << s.message;
        GLOBALCLOSE();
        std::string now = books(), then = closed;
        if (!k.mark) {
            const std::string mark = std::string(closing::kClosedMark) + "\n";
            then.erase(then.find(mark), mark.size());
        }
        EXPECT_EQ(now, then) << closingtest::books_apart(now, then);
    }
    EXPECT_FALSE(os::exists(os::join_path(prog, "S0210")));
    EXPECT_EQ(company_rows().size(), 2u);
}

// A half-made folder left without its journal (a stop while a refused
// closing threw it away) is taken up by the next closing of the same
// company under the same name; one another company's closing is building
// is passed over.
TEST_F(YearClosing, AHalfMadeFolderLeftBehindIsTakenUpAndAnotherCompanysIsPassedOver) {
    GLOBALCLOSE();
    snapshot();
    struct Case {
        const char* owner;
        const char* code;
    };
    for (const Case& k : {Case{"", "S0110"}, Case{"/elsewhere/R0109", "S0210"}}) {
        SCOPED_TRACE(k.code);
        restore();
        const std::string left = newdir() + closing::kBuildSuffix;
        ASSERT_TRUE(os::make_dir(left).ok());
        std::ofstream(os::resolve(os::join_path(left, closing::kBuildOwner)))
            << (*k.owner ? std::string(k.owner) : os::resolve(rt::settings().default_dir)) << "\n";
        std::ofstream(os::resolve(os::join_path(left, "SIHDR.DBF"))) << "half made";
        closing::Summary s = closing_at(2010, 3, 31).run();
        ASSERT_TRUE(s.done) << s.message;
        EXPECT_EQ(s.code, k.code);
        EXPECT_EQ(os::exists(left), std::string(k.code) != "S0110") << "only another company's is left";
        EXPECT_FALSE(os::exists(os::join_path(os::join_path(prog, k.code), closing::kBuildOwner)));
    }
}

// The file check before anything is made: the files a list names that the
// old company lacks are named in the refusal's first box, as the list holds
// them, then what to do; nothing is made or changed. The second edition's
// tables are checked first.
TEST_F(YearClosing, TheFileCheckNamesTheFilesTheOldCompanyLacksAndMakesNothing) {
    GLOBALCLOSE();
    snapshot();
    const std::string before = books();
    struct Case {
        std::vector<const char*> gone;
        const char* named;
    };
    for (const Case& k : {Case{{"FREE.DBF", "PDLINK.DBF"}, "FREE\r\nPDLINK\r\n"}, Case{{"C_NOTE.DBF"}, "C_NOTE\r\n"},
                          Case{{"FREE.DBF", "C_NOTE.DBF"}, "C_NOTE\r\n"}}) {
        SCOPED_TRACE(k.named);
        restore();
        for (const char* f : k.gone) os::erase_file(dir.file(f));
        const std::string without = books();
        closing::Summary s = closing_at(2010, 3, 31).run();
        EXPECT_FALSE(s.done);
        ASSERT_EQ(s.boxes.size(), 2u);
        EXPECT_EQ(s.boxes[0].caption, "Some Files Does not exist in Source Directory.");
        EXPECT_EQ(s.boxes[0].text, k.named);
        EXPECT_EQ(s.boxes[1].caption, "Information");
        EXPECT_EQ(s.boxes[1].text, "Please rectify the above problem and repeat the Process.");
        EXPECT_EQ(s.message, s.boxes[1].text);
        GLOBALCLOSE();
        const std::string now = books();
        EXPECT_EQ(now, without) << closingtest::books_apart(now, without);
    }
    restore();
    EXPECT_EQ(books(), before);
    // A file the new year's folder holds already is named in a box of its
    // own.
    closing::FirstEditionClosing c = closing_at(2010, 3, 31);
    c.NEWDIR = newdir();
    os::make_dir(newdir());
    ASSERT_TRUE(os::copy_file(dir.file("PRODUCT.DBF"), os::join_path(newdir(), "PRODUCT.DBF")).ok());
    rt::Array list = GETDATAFILESKN(Value(""));
    EXPECT_FALSE(c.CHECKEXIST(list));
    EXPECT_FALSE(c.DISPERRORLIST(list));
    ASSERT_EQ(c.boxes().size(), 2u);
    EXPECT_EQ(c.boxes()[0].caption, "Some Files already exist in Target Directory.");
    EXPECT_EQ(c.boxes()[0].text, "PRODUCT\r\n");
    EXPECT_EQ(c.boxes()[1].text, "Please rectify the above problem and repeat the Process.");
}

// Killed at its writes, and given a full disk from its writes on (every
// error answered as a Default answer lets the program go on), from the
// build through the commit, its journal marks and the company row: after
// each, the company opened and the closing run again end in the books of
// one uninterrupted closing, read back by dbfread: nothing lost, nothing
// doubled, no second year, no half-made folder.
TEST_F(YearClosing, KilledAtAWriteOrTheDiskFullFromAWriteOnTheRerunEndsInTheBooksOfOneClosing) {
    GLOBALCLOSE();
    snapshot();
    const closingtest::WriteTrials t = closingtest::write_trials(under_trial(), 12, 2);
    EXPECT_GT(t.writes, t.committed);
    if (testkit::random_trials() == 0) {
        EXPECT_GE(t.kills, (t.writes - t.committed) / 12);
        EXPECT_GE(t.fulls, (t.writes - t.committed) / 12);
    }
    testkit::report_random_trials(t.kills + t.fulls, t.faulty);
}

// Its journal refused after the commit (a disk full at its last writes):
// the closing stops saying that the next opening finishes it, which it does.
TEST_F(YearClosing, AJournalRefusedAfterTheCommitIsFinishedAtTheNextOpeningAsItsMessageSays) {
    GLOBALCLOSE();
    snapshot();
    EXPECT_EQ(closingtest::journal_refused_after_the_commit(under_trial()), "");
}

// Killed at each step of its commit, from the journal's word that the new
// year is built to the old year marked closed (the fields written, the
// moved documents taken out table by table, the journal's mark of the
// commit, the packing, the folder's name, the company row): the company
// opened as the program opens it then stands as it was before the closing
// (what the commit had begun given back, the half-made year gone) or closed
// as one uninterrupted closing leaves it, never half-changed; the user is
// told which, and the closing run again closes the year once.
TEST_F(YearClosing, ACommitCutShortIsGivenBackOrFinishedAtTheNextOpening) {
    GLOBALCLOSE();
    snapshot();
    std::vector<std::string> steps;
    {
        closing::FirstEditionClosing c = closing_at(2010, 3, 31);
        c.on_step = [&](const std::string& text) { steps.push_back(text); };
        ASSERT_TRUE(c.run().done);
    }
    GLOBALCLOSE();
    const std::string whole = books();
    restore();
    const std::string before = books();
    const size_t from = static_cast<size_t>(
        std::find(steps.begin(), steps.end(), "Committing the closing") - steps.begin());
    ASSERT_LT(from, steps.size());
    int given_back = 0, finished = 0;
    for (size_t at = from + 1; at <= steps.size(); ++at) {
        SCOPED_TRACE("killed at step " + std::to_string(at) + ": " + steps[at - 1]);
        ASSERT_TRUE(killed_at(static_cast<int>(at), [] { return closing_at(2010, 3, 31); }));
        ui.shown.clear();
        open_company();
        const std::string opened = books();
        if (opened == whole) {
            ++finished;
            EXPECT_NE(settled.find("it has now been finished, and the new year is the company S0110"),
                      std::string::npos)
                << settled;
        } else {
            EXPECT_EQ(closingtest::old_year_books(opened), closingtest::old_year_books(before))
                << closingtest::books_apart(closingtest::old_year_books(opened), closingtest::old_year_books(before));
            expect_old_year_whole_or_committed();
            if (!settled.empty()) {
                ++given_back;
                EXPECT_NE(settled.find("they have been given back, and this year is as it was before the closing"),
                          std::string::npos)
                    << settled;
                EXPECT_FALSE(os::exists(newdir() + closing::kBuildSuffix)) << "the half-made year is thrown away";
                EXPECT_FALSE(dir.exists(closing::kJournal));
            }
        }
        for (const testkit::Shown& b : ui.shown) ADD_FAILURE() << b.text;
        ui.shown.clear();
        closing::FirstEditionClosing again = closing_at(2010, 3, 31);
        const closing::Summary s = again.run();
        if (opened == whole)
            EXPECT_NE(s.message.find("its new year is the company S0110"), std::string::npos) << s.message;
        else
            EXPECT_TRUE(s.done) << s.message;
        GLOBALCLOSE();
        expect_closed();
        if (HasFailure()) return;
    }
    EXPECT_GE(given_back, 3) << "the fields written and two tables' rows taken out";
    EXPECT_GE(finished, 4);
}

// A commit cut short is settled only with the company alone: while
// another station has documents open for entry the opening says what
// stands and changes nothing; the next opening without it finishes it.
TEST_F(YearClosing, ACommitCutShortIsLeftWhileAnotherStationEntersDocuments) {
    GLOBALCLOSE();
    const pid_t pid = testkit::spawn([&] {
        closing::FirstEditionClosing c = closing_at(2010, 3, 31);
        c.on_step = [&](const std::string& text) {
            if (rt::upper(text).rfind("PACKING FILE", 0) == 0) ::raise(SIGKILL);
        };
        return c.run().done ? 0 : 1;
    });
    ASSERT_EQ(testkit::wait_for(pid), 128 + SIGKILL);
    GLOBALCLOSE();
    const std::string cut = books();
    {
        testkit::StationEnteringDocuments entry(dir.win());
        ASSERT_TRUE(entry.took());
        open_company();
        EXPECT_NE(settled.find("was stopped after it had written its changes into this year, and it could not be "
                               "finished now: Documents are open for entry"),
                  std::string::npos)
            << settled;
        EXPECT_EQ(books(), cut) << closingtest::books_apart(books(), cut);
    }
    open_company();
    EXPECT_NE(settled.find("it has now been finished"), std::string::npos) << settled;
    expect_closed();
}

// Two stations started together on the company: one closes the year, the
// other is refused with its reason; the books are one closing's.
TEST_F(YearClosing, TwoStationsStartedTogetherCloseTheYearOnce) {
    GLOBALCLOSE();
    snapshot();
    const closingtest::ClosingUnderTrial c = under_trial();
    c.put_back();
    ASSERT_TRUE(c.close({}).done);
    GLOBALCLOSE();
    const std::string whole = books();
    EXPECT_EQ(closingtest::two_stations(c, whole, 4), 0);
}

// A station opening the company at each step of a closing under way (its
// build, its commit, the old year marked closed) is kept out in words: no
// opening work, no window, no number of the new year beside the closing.
TEST_F(YearClosing, AStationOpeningTheCompanyDuringTheClosingIsKeptOut) {
    GLOBALCLOSE();
    snapshot();
    int steps = 0;
    EXPECT_EQ(closingtest::late_stations_kept_out(under_trial(), dir.win(),
                                                  "The year is being closed at another station", steps,
                                                  "the year closing"),
              "");
    EXPECT_GE(steps, 10);
    expect_closed();
}

TEST_F(YearClosing, IsRefusedWhileAnotherStationWorksInTheCompany) {
    {
        ASSERT_TRUE(GLOBALOPEN());
        GLOBALCLOSE();
        testkit::OtherStation other(dir.file("GLOBAL.DBF"), false);
        ASSERT_TRUE(other.ready());
        closing::FirstEditionClosing c(date(2010, 3, 31));
        closing::Summary s = c.run();
        EXPECT_FALSE(s.done);
        EXPECT_NE(s.message.find("Sharing By Others"), std::string::npos) << s.message;
        ui.shown.clear();
    }
    {
        const std::string folder = dir.win();
        GLOBALCLOSE();  // the station's process must not inherit this one's number table
        testkit::StationEnteringDocuments entry(folder);
        ASSERT_TRUE(entry.took());
        closing::FirstEditionClosing c(date(2010, 3, 31));
        closing::Summary s = c.run();
        EXPECT_FALSE(s.done);
        EXPECT_EQ(s.message.find("Sharing By Others"), std::string::npos) << "refused by the document hold";
        EXPECT_FALSE(s.message.empty());
        for (const testkit::Shown& b : ui.shown) ADD_FAILURE() << b.text;
        ui.shown.clear();
    }
    EXPECT_FALSE(dir.exists(closing::kJournal));
    EXPECT_FALSE(os::exists(newdir()) || os::exists(newdir() + closing::kBuildSuffix));
    EXPECT_EQ(company_rows().size(), 1u);
    EXPECT_EQ(rows(dir.str(), "SIHDR.DBF", "SINO").size(), 7u);
    closing::FirstEditionClosing late(date(2010, 4, 30));
    EXPECT_FALSE(late.run().done) << "a closing date outside the company's year";
}

// Stock lines of the new year in the old company are asked about; No
// stops the closing before anything is made.
TEST_F(YearClosing, NewYearStockInTheOldCompanyIsAskedAboutAndNoStopsIt) {
    closing::FirstEditionClosing c = closing_at(2010, 3, 31);
    c.confirm_new_year_data = [] { return false; };
    closing::Summary s = c.run();
    EXPECT_FALSE(s.done);
    EXPECT_EQ(s.message, "Please Delete Transactions\r\nFor Date > " + rt::dtoc(date(2010, 3, 31).date_value()) +
                  "\r\nFrom Existing Data\r\nand Run Closing again");
    EXPECT_FALSE(dir.exists(closing::kJournal));
    EXPECT_FALSE(os::exists(newdir()) || os::exists(newdir() + closing::kBuildSuffix));
    EXPECT_EQ(company_rows().size(), 1u);
    // With no line after the closing date nothing is asked.
    EXPECT_TRUE(c.CHECKNEWYEARDATA());
    EXPECT_FALSE(closing::FirstEditionClosing(date(2010, 4, 2)).CHECKNEWYEARDATA());
}

// "Re-Calculate Product Balances": the old year's balances are validated as
// the commit leaves them (the sales of the new year no longer count in it),
// the new year's over its own year; the old year is validated only once the
// closing has committed, so a closing killed anywhere (in the middle of a
// validation too) leaves the old year as it was or is finished by the next
// run with the same balances.
class ClosingRecalculated : public YearClosing {
protected:
    void SetUp() override {
        YearClosing::SetUp();
        set_global("ISKNRUNNING"_sym, Value(true));
        // The stock ledger: purchases and a sale of the old year, sales of
        // the new year entered in the old company.
        auto stock = open("STOCK");
        for (stock->go_top(); !stock->eof(); stock->skip(1))
            if (stock->RECLOCK(Value())) stock->delete_record();
        stock->commit();
        struct L {
            const char* sr;
            const char* batch;
            int y, m, d;
            double qty;
        };
        for (const L& l : {L{"P", "B1", 2010, 1, 5, 50}, L{"S", "B1", 2010, 3, 20, 8}, L{"S", "B1", 2010, 4, 2, 5},
                           L{"P", "B2", 2010, 2, 1, 30}, L{"S", "B2", 2010, 4, 3, 4}})
            add(*stock, {{"STSR", Value(l.sr)}, {"STSERIES", Value("A")}, {"STSEQNO", Value(1)},
                         {"STDATE", date(l.y, l.m, l.d)}, {"STPDCODE", Value("P1")}, {"STBHNO", Value(l.batch)},
                         {"STQTYIN", Value(l.qty)}});
        stock->CLOSE();
    }
    static closing::FirstEditionClosing recalculating() {
        closing::FirstEditionClosing c(date(2010, 3, 31));
        c.LRECALCPRODBAL = true;
        c.MTRANSHOLD = false;
        return c;
    }
    void expect_validated() {
        using V = std::vector<std::string>;
        EXPECT_EQ(rows(dir.str(), "BATCH.DBF", "BHNO,BHOPQTY,BHCURQTY"), (V{"B1|1|43", "B2|1|31", "B3|1|1", "B4|1|1"}));
        EXPECT_EQ(rows(dir.str(), "PRODUCT.DBF", "PDCODE,PDCURQTY"), (V{"P1|76"}));
        EXPECT_EQ(rows(dir.str(), "STOCK.DBF", "STSR,STBHNO,STQTYIN"), (V{"P|B1|50", "P|B2|30", "S|B1|8"}));
        // The new year opens with the old year's closing stock as just
        // recalculated, batch by batch and product by product (B3, expired
        // more than a year before, is not carried), and its balances take
        // the new year's sales.
        EXPECT_EQ(rows(newdir(), "BATCH.DBF", "BHNO,BHOPQTY,BHCURQTY"), (V{"B1|43|38", "B2|31|27", "B4|1|1"}));
        EXPECT_EQ(rows(newdir(), "PRODUCT.DBF", "PDCODE,PDOPQTY"), (V{"P1|75"})) << "76 less the expired B3";
        EXPECT_EQ(rows(newdir(), "STOCK.DBF", "STSR,STBHNO,STQTYIN,STDATE"), (V{"S|B1|5|2010-04-02", "S|B2|4|2010-04-03"}));
        EXPECT_FALSE(os::exists(newdir() + closing::kBalanceSuffix));
        EXPECT_FALSE(dir.exists(closing::kJournal));
        EXPECT_EQ(company_rows().size(), 2u) << testing::PrintToString(company_rows());
    }
};

TEST_F(ClosingRecalculated, TheOldYearIsValidatedAsTheCommitLeavesItAndTheNewOverItsOwnYear) {
    closing::FirstEditionClosing c = recalculating();
    std::vector<std::string> said;
    c.on_balance_message = [&](const std::string& t) { said.push_back(t); };
    closing::Summary s = c.run();
    ASSERT_TRUE(s.done) << s.message;
    expect_validated();
    EXPECT_NE(std::find(said.begin(), said.end(), "Please Wait... Validating Balances"), said.end());
    EXPECT_EQ(rt::access(GOGLOBALCONST, "STARTFY"_sym).date_value(), date(2009, 4, 1).date_value())
        << "the old year's dates are put back";
}

TEST_F(ClosingRecalculated, AClosingKilledInItsValidationsLeavesTheOldYearOrIsFinishedAlike) {
    GLOBALCLOSE();
    snapshot();
    int killed = 0;
    // Killed at each text of the balance runs (both years, in the build and
    // after the commit) and at each step from the commit on. One closing
    // stopped at each text in turn leaves the folders a kill at each text
    // leaves; each trial starts from one of them.
    const testkit::WriterCuts cuts = testkit::cuts_at_each_step(
        dir.str(),
        [&] {
            closing::FirstEditionClosing c = recalculating();
            c.on_balance_message = [](const std::string&) { testkit::SteppedWriter::stop_here(); };
            return c.run().done ? 0 : 1;
        },
        true);
    ASSERT_EQ(cuts.result, 0) << "the closing stopped at each text ran to its end";
    for (size_t i = 0; i < cuts.folders.size(); ++i) {
        SCOPED_TRACE("killed at balance text " + std::to_string(i + 1));
        GLOBALCLOSE();
        if (fingerprinted(*cuts.folders[i]))
            ASSERT_TRUE(killed_at(static_cast<int>(i) + 1, recalculating, true));
        else
            testkit::put_back(*cuts.folders[i], dir.str());
        ++killed;
        const auto companies = company_rows();
        const bool committed = dir.exists(closing::kJournal) &&
                               os::read_file(dir.file(closing::kJournal)).value.find("PHASE=BUILDING") == std::string::npos;
        if (!committed) {
            EXPECT_EQ(rows(dir.str(), "BATCH.DBF", "BHCURQTY"), (std::vector<std::string>{"0", "40", "60", "8"}));
            EXPECT_EQ(rows(dir.str(), "STOCK.DBF", "STQTYIN").size(), 5u);
            EXPECT_EQ(companies.size(), 1u);
        }
        // Once committed, the journal says that the closing validates.
        closing::FirstEditionClosing again = recalculating();
        if (committed) again.LRECALCPRODBAL = false;
        closing::Summary s = again.run();
        ASSERT_TRUE(s.done) << s.message;
        expect_validated();
        if (HasFailure()) return;
    }
    restore();
    for (const char* from : {"Committing the closing", "Taking the moved documents out of the old year",
                             "Naming the new year's folder"}) {
        SCOPED_TRACE(std::string("killed at ") + from);
        pid_t pid = testkit::spawn([&] {
            closing::FirstEditionClosing c = recalculating();
            c.on_step = [&](const std::string& step) {
                if (step == from) ::raise(SIGKILL);
            };
            return c.run().done ? 0 : 1;
        });
        ASSERT_EQ(testkit::wait_for(pid), 128 + SIGKILL);
        ++killed;
        closing::FirstEditionClosing again = recalculating();
        again.LRECALCPRODBAL = !(dir.exists(closing::kJournal) &&
                                 os::read_file(dir.file(closing::kJournal)).value.find("PHASE=BUILDING") == std::string::npos);
        ASSERT_TRUE(again.run().done);
        expect_validated();
        if (HasFailure()) return;
        restore();
    }
    EXPECT_GE(killed, 10);
}

// "Do You Want to Delete Packing slip in Last Year?": the slips with lines
// not yet invoiced leave the old year for the new one, numbered from 1 on
// the new year's first day with their stock lines and their note; the old
// year keeps only the invoiced lines, their quantities given back, once the
// closing has committed.
TEST_F(YearClosing, TheOlderSlipCarryTakesTheSlipsOutOfTheLastYear) {
    // The first edition's books, which the validation rebuilds.
    set_global("ISKNRUNNING"_sym, Value(true));
    auto slips = open("PKHDR");
    add(*slips, {{"PHSERIES", Value("A")}, {"PHSEQNO", Value(60)}, {"PHDATE", date(2010, 3, 23)}});
    slips->CLOSE();
    auto batches = open("BATCH");
    add(*batches, {{"BHPDCODE", Value("P2")},
                   {"BHNO", Value("C1")},
                   {"BHOPQTY", Value(26)},
                   {"BHCURQTY", Value(20)},
                   {"BHOPFRQTY", Value(2.5)},
                   {"BHCURFRQTY", Value(1)}});
    batches->CLOSE();
    auto lines = open("PACKING");
    add(*lines, {{"PKSERIES", Value("B")}, {"PKSEQNO", Value(103)}, {"PKISEQNO", Value(2)}, {"PKDATE", date(2010, 3, 25)},
                 {"PKPDCODE", Value("P2")}, {"PKBHNO", Value("C1")}, {"PKQTY", Value(3)}, {"PKFREEQTY", Value(1.5)},
                 {"PKREPLQTY", Value(2)}});
    lines->CLOSE();
    // Slip A57's note, its lines and its stock line.
    auto notes = open("CRDRHDR");
    add(*notes, {{"CHSERIES", Value("k")}, {"CHSSR", Value("A")}, {"CHSEQNO", Value(57)}, {"CHDATE", date(2010, 3, 20)}});
    notes->CLOSE();
    auto note_lines = open("CRDRDTL");
    for (const char* pd : {"KN1", "KN2"})
        add(*note_lines, {{"CDSERIES", Value("k")}, {"CDSSR", Value("A")}, {"CDSEQNO", Value(57)}, {"CDPDCODE", Value(pd)},
                          {"CDDATE", date(2010, 3, 20)}});
    note_lines->CLOSE();
    auto stock = open("STOCK");
    add(*stock, {{"STSR", Value("k")}, {"STSERIES", Value("A")}, {"STSEQNO", Value(57)}, {"STDATE", date(2010, 3, 20)},
                 {"STPDCODE", Value("KN1")}});
    // Slip B103's stock line of that batch: what left the batch with it.
    add(*stock, {{"STSR", Value("K")},
                 {"STSERIES", Value("B")},
                 {"STSEQNO", Value(103)},
                 {"STDATE", date(2010, 3, 25)},
                 {"STPDCODE", Value("P2")},
                 {"STBHNO", Value("C1")},
                 {"STQTYIN", Value(3)},
                 {"STFREEQTY", Value(1.5)},
                 {"STREPLQTY", Value(2)}});
    stock->CLOSE();
    closing::FirstEditionClosing c = closing_at(2010, 3, 31);
    c.MDELPACK = true;
    c.MTRANSHOLD = false;
    closing::Summary s = c.run();
    ASSERT_TRUE(s.done) << s.message;
    using V = std::vector<std::string>;
    EXPECT_EQ(rows(newdir(), "PKHDR.DBF", "PHSERIES,PHSEQNO,PHDATE,PHCRDRNO,PHREMARKS"),
              (V{"A|1|2010-04-01|-12|Old PS.NO : 57", "A|2|2010-04-01|0|Old PS.NO : 59",
                 "B|3|2010-04-01|0|Old PS.NO : 103"}));
    EXPECT_EQ(rows(newdir(), "PACKING.DBF", "PKSERIES,PKSEQNO,PKISEQNO,PKDATE"),
              (V{"A|1|1|2010-04-01", "A|1|2|2010-04-01", "A|2|1|2010-04-01", "B|3|1|2010-04-01", "B|3|2|2010-04-01"}));
    EXPECT_EQ(rows(dir.str(), "PKHDR.DBF", "PHSERIES,PHSEQNO"), (V{"A|57", "A|58"})) << "a slip left with invoiced lines only";
    EXPECT_EQ(rows(dir.str(), "PACKING.DBF", "PKSERIES,PKSEQNO,PKISEQNO"), (V{"A|57|3", "A|58|1"}));
    EXPECT_EQ(rows(newdir(), "CRDRHDR.DBF", "CHSERIES,CHSSR,CHSEQNO,CHDATE,CHPHSEQNO"),
              (V{"C|A|2|2010-04-02|None", "k|A|1|2010-04-01|1", "m|8|-3|2009-01-15|None", "o|A|-5|2010-02-10|None"}));
    EXPECT_EQ(rows(newdir(), "CRDRDTL.DBF", "CDSERIES,CDPDCODE,CDSEQNO,CDDATE"),
              (V{"C|ORPHAN|9|None", "C|P2|2|None", "C|P4|2|None", "C|P5|2|None", "k|KN1|1|2010-04-01",
                 "k|KN2|1|2010-04-01", "m|M3A|-3|2010-02-11", "o|N5A|-5|2010-02-11", "o|N5B|-5|2010-02-11"}));
    EXPECT_EQ(rows(dir.str(), "CRDRHDR.DBF", "CHSERIES").size(), 6u) << "the note left the old year";
    EXPECT_EQ(rows(newdir(), "STOCK.DBF", "STSR,STSEQNO,STDATE,STPDCODE"),
              (V{"K|1|2010-04-01|K57-1", "K|1|2010-04-01|K57-2", "K|3|2010-04-01|P2", "k|1|2010-04-01|KN1",
                 "|None|2010-04-01|NEW1", "|None|2010-04-02|NEW2"}));
    // The moved quantities (3 + 1 of the free 1.5 + 2 replaced) are back in
    // the old year's batch.
    EXPECT_EQ(rows(dir.str(), "BATCH.DBF", "BHPDCODE,BHNO,BHCURQTY,BHCURFRQTY"),
              (V{"P1|B1|60|3.0", "P1|B2|40|2.0", "P1|B3|8|0.0", "P1|B4|0|2.0", "P2|C1|26|2.5"}));
    EXPECT_FALSE(os::exists(newdir() + closing::kBalanceSuffix));
}

// Several principals: one pass each in the order of their codes, the
// second principal's tables under its prefix, the shared ones copied once;
// a principal without settings stops the closing before anything is made.
TEST_F(YearClosing, EachPrincipalIsClosedInItsOwnPass) {
    set_sys("MULTIPCOMP"_sym, Value(true));
    auto principals = open("PCOMPANY");
    for (auto [code, name] : {std::pair{"2", "Hestrel Division"}, {"1", "Sunrise Pharma"}})
        add(*principals, {{"PCCODE", Value(code)}, {"PCNAME", Value(name)}});
    principals->CLOSE();
    {
        auto params = settings::ParamTable::open();
        ASSERT_TRUE(params);
        for (const char* code : {"1", "2"})
            for (const char* name : {"STOCKCTRL", "DEFAULTSSR"}) ASSERT_TRUE(params->append("KNPARAM.DBF", code, name, "1"));
        extra_params = 4;
    }
    // Principal 2's documents on both sides of the closing date, its stock
    // ledger and masters.
    set_kn("PCOMP"_sym, Value("2"));
    auto inv = open("SIHDR");
    for (auto [no, d] : {std::pair{21, 31}, {22, 1}})
        add(*inv, {{"SISERIES", Value("H")}, {"SINO", Value(no)}, {"SIDATE", date(2010, d == 31 ? 3 : 4, d)}});
    inv->CLOSE();
    auto stock = open("STOCK");
    for (auto [code, m, d] : {std::tuple{"H-OLD", 3, 30}, {"H-NEW", 4, 3}})
        add(*stock, {{"STSR", Value("S")}, {"STDATE", date(2010, m, d)}, {"STPDCODE", Value(code)}});
    // The purchase its one batch holds: the batch in step with its line.
    add(*stock, {{"STSR", Value("P")},
                 {"STDATE", date(2010, 3, 1)},
                 {"STPDCODE", Value("H1")},
                 {"STBHNO", Value("HB")},
                 {"STQTYIN", Value(30)}});
    stock->CLOSE();
    auto products = open("PRODUCT");
    add(*products, {{"PDCODE", Value("H1")}, {"PDCURQTY", Value(30)}, {"PDCURFRQTY", Value(1)}});
    products->CLOSE();
    auto batches = open("BATCH");
    add(*batches, {{"BHPDCODE", Value("H1")}, {"BHNO", Value("HB")}, {"BHCURQTY", Value(30)}});
    batches->CLOSE();
    set_kn("PCOMP"_sym, Value("1"));
    ASSERT_TRUE(dir.exists("2SIHDR.DBF"));
    every_table("2");
    {
        // The second principal's table missing: named as its list holds it.
        ASSERT_TRUE(os::rename_file(dir.file("2FREE.DBF"), dir.file("2FREE.OLD")).ok());
        closing::Summary s = closing_at(2010, 3, 31).run();
        EXPECT_FALSE(s.done);
        ASSERT_EQ(s.boxes.size(), 2u);
        EXPECT_EQ(s.boxes[0].text, "2FREE\r\n");
        EXPECT_FALSE(os::exists(newdir() + closing::kBuildSuffix));
        EXPECT_FALSE(dir.exists(closing::kJournal));
        ASSERT_TRUE(os::rename_file(dir.file("2FREE.OLD"), dir.file("2FREE.DBF")).ok());
    }
    using V = std::vector<std::string>;
    // Stopped while the second principal's documents leave the old year,
    // while its table is packed, and before the folder is named: the next
    // run finishes the same year.
    GLOBALCLOSE();
    snapshot();
    for (const char* at : {"Deleting Record From File 2SIHDR", "Packing File 2SIHDR", "Naming the new year's folder"}) {
        SCOPED_TRACE(std::string("killed at ") + at);
        pid_t pid = testkit::spawn([&] {
            closing::FirstEditionClosing c = closing_at(2010, 3, 31);
            c.on_step = [&](const std::string& step) {
                if (step == at) ::raise(SIGKILL);
            };
            return c.run().done ? 0 : 1;
        });
        ASSERT_EQ(testkit::wait_for(pid), 128 + SIGKILL);
        closing::FirstEditionClosing again = closing_at(2010, 3, 31);
        ASSERT_TRUE(again.run().done);
        EXPECT_EQ(rows(dir.str(), "2SIHDR.DBF", "SINO"), (V{"21"}));
        EXPECT_EQ(rows(newdir(), "2SIHDR.DBF", "SINO"), (V{"22"}));
        EXPECT_EQ(rows(dir.str(), "SIHDR.DBF", "SINO").size(), 4u);
        EXPECT_EQ(company_rows().size(), 2u);
        restore();
    }

    closing::FirstEditionClosing c = closing_at(2010, 3, 31);
    closing::Summary s = c.run();
    ASSERT_TRUE(s.done) << s.message;
    EXPECT_EQ(rows(dir.str(), "2SIHDR.DBF", "SISERIES,SINO,SIDATE"), (V{"H|21|2010-03-31"}));
    EXPECT_EQ(rows(newdir(), "2SIHDR.DBF", "SISERIES,SINO,SIDATE"), (V{"H|22|2010-04-01"}));
    EXPECT_EQ(rows(newdir(), "SIHDR.DBF", "SISERIES,SINO,SIDATE"),
              (V{"A|3|2010-04-01", "A|4|2010-04-15", "B|1|2010-04-01"}))
        << "the first principal's pass as before";
    EXPECT_EQ(rows(dir.str(), "2STOCK.DBF", "STPDCODE"), (V{"H-OLD", "H1"}));
    EXPECT_EQ(rows(newdir(), "2STOCK.DBF", "STPDCODE,STDATE"), (V{"H-NEW|2010-04-03"}));
    EXPECT_EQ(rows(newdir(), "2STHIST.DBF", "STPDCODE"), (V{"H-OLD", "H1"}));
    EXPECT_EQ(rows(newdir(), "2PRODUCT.DBF", "PDCODE,PDOPQTY,PDOPFRQTY"), (V{"H1|30|1.0"}));
    EXPECT_EQ(rows(newdir(), "2BATCH.DBF", "BHNO,BHOPQTY"), (V{"HB|30"}));
    EXPECT_EQ(rows(newdir(), "PCOMPANY.DBF", "PCCODE").size(), 2u);
    EXPECT_EQ(rows(newdir(), "VATSUM.DBF", "VSDESC").size(), 3u) << "the shared steps made once";
    EXPECT_EQ(rows(newdir(), "BLEDGER.DBF", "GLVHNO").size(), 3u);
    EXPECT_TRUE(os::is_file(os::join_path(newdir(), "2SIHDR.CDX"))) << "each principal's tables indexed";
    expect_closed();
}

TEST_F(YearClosing, APrincipalWithoutSettingsStopsTheClosingBeforeAnythingIsMade) {
    set_sys("MULTIPCOMP"_sym, Value(true));
    auto principals = open("PCOMPANY");
    add(*principals, {{"PCCODE", Value("1")}, {"PCNAME", Value("Sunrise Pharma")}});
    add(*principals, {{"PCCODE", Value("3")}, {"PCNAME", Value("Orbix Care")}});
    principals->CLOSE();
    {
        auto params = settings::ParamTable::open();
        ASSERT_TRUE(params);
        for (const char* name : {"STOCKCTRL", "DEFAULTSSR"}) ASSERT_TRUE(params->append("KNPARAM.DBF", "1", name, "1"));
        ASSERT_TRUE(params->append("KNPARAM.DBF", "3", "STOCKCTRL", "1"));
    }
    closing::FirstEditionClosing c = closing_at(2010, 3, 31);
    closing::Summary s = c.run();
    EXPECT_FALSE(s.done);
    EXPECT_EQ(s.message, "File Does not exist of Principle 3-Orbix Care");
    EXPECT_FALSE(dir.exists(closing::kJournal));
    EXPECT_FALSE(os::exists(newdir()) || os::exists(newdir() + closing::kBuildSuffix));
    EXPECT_EQ(company_rows().size(), 1u);
    EXPECT_EQ(rows(dir.str(), "SIHDR.DBF", "SINO").size(), 7u);
}

TEST(ClosingLists, PrincipalPrefixesKindsAndTheLastRowDecides) {
    auto names = [](const rt::Array& l) {
        std::vector<std::string> out;
        for (const Value& r : l) out.push_back(rt::string_or_empty(r.array_value().get(1)) + ":" +
                                               std::to_string(r.array_value().get(5).as_int()));
        return out;
    };
    auto has = [](const std::vector<std::string>& l, const std::string& n) {
        return std::find(l.begin(), l.end(), n) != l.end();
    };
    GOSYSCONST = Value();
    GOKNCONST = Value();
    const auto two = names(GETDATAFILESKN(Value("2")));
    EXPECT_TRUE(has(two, "2PRODUCT:1"));
    EXPECT_TRUE(has(two, "FORMAT:1"));
    EXPECT_TRUE(has(two, "2SIHDR:0")) << "the first edition's transactions are only checked";
    EXPECT_FALSE(has(two, "2PRODMAS:1"));
    EXPECT_TRUE(has(names(GETDATAFILESKN(Value(""))), "PRODUCT:1"));

    testkit::TempDir from, to;
    auto put = [&](const char* name, const std::string& bytes) {
        std::ofstream(from.file(name)) << bytes;
    };
    dbf::Table::create(from.file("INV_DTL.DBF"), {{"TRANSR", 'C', 4, 0}});
    {
        auto t = dbf::Table::open(from.file("INV_DTL.DBF"), false, false);
        std::string rec(t->record_length(), ' ');
        t->append_record(rec.data());
        t->close();
    }
    put("CATMST.DBF", "catmst");
    put("QUERYDTL.FPT", "memo");
    rt::Array l;
    for (auto [n, k] : {std::pair{"CATMST  ", 1}, {"QUERYDTL.FPT", 3}, {"ABSENT", 1}, {"GONE.REP", 3},
                        {"INV_DTL", 1}, {"INV_DTL", 2}, {"SIHDR", 0}})
        l.add(Value(rt::Array{Value(n), Value(false), Value(false), Value(false), Value(k)}));
    EXPECT_EQ(closing::transfer_files(l, from.str(), to.str()), "");
    EXPECT_TRUE(to.exists("CATMST.DBF"));
    EXPECT_TRUE(to.exists("QUERYDTL.FPT"));
    EXPECT_FALSE(to.exists("ABSENT.DBF"));
    EXPECT_FALSE(to.exists("GONE.REP"));
    auto inv = dbf::Table::open(to.file("INV_DTL.DBF"), true, true);
    EXPECT_EQ(inv->count(), 0u) << "a whole copy followed by a structure copy leaves an empty table";
    // Tables to be made empty whose old tables are missing are named once
    // each in one notice, the old folder as the program names it; the rest
    // of the list is copied.
    testkit::TempDir next;
    rt::Array missing;
    for (auto [n, k] : {std::pair{"BANKLET", 2}, {"CATMST", 1}, {"RCHDR", 2}, {"BANKLET", 2}, {"QUERYDTL.FPT", 3}})
        missing.add(Value(rt::Array{Value(n), Value(false), Value(false), Value(false), Value(k)}));
    std::vector<std::string> notices;
    EXPECT_EQ(closing::transfer_files(missing, from.win(), next.win(), &notices), "");
    EXPECT_EQ(notices, std::vector<std::string>{"Not in " + from.win() +
                                                ", so not made empty in the new year: BANKLET.DBF, RCHDR.DBF"});
    EXPECT_TRUE(next.exists("CATMST.DBF"));
    EXPECT_TRUE(next.exists("QUERYDTL.FPT"));
    EXPECT_FALSE(next.exists("BANKLET.DBF"));
}

// A commit stopped before it took anything out of the old year, then the
// old company used before the closing is run again (an invoice of the new
// year entered, one of the old year's invoices changed): the rerun builds
// the new year again from the old one as it now stands, so the new invoice
// moves and the change is not written over.
TEST_F(YearClosing, WorkDoneInTheOldYearBetweenAStoppedCommitAndTheRerunIsKept) {
    GLOBALCLOSE();
    const pid_t pid = testkit::spawn([&] {
        closing::FirstEditionClosing c = closing_at(2010, 3, 31);
        c.on_step = [&](const std::string& text) {
            if (text == "Taking the moved documents out of the old year") ::raise(SIGKILL);
        };
        return c.run().done ? 0 : 1;
    });
    ASSERT_EQ(testkit::wait_for(pid), 128 + SIGKILL);
    ASSERT_NE(os::read_file(dir.file(closing::kJournal)).value.find("PHASE=BUILT"), std::string::npos);
    {
        auto inv = open("SIHDR");
        add(*inv, {{"SISERIES", Value("A")}, {"SINO", Value(9)}, {"SIDATE", date(2010, 4, 20)}});
        inv->go_to(1);
        ASSERT_TRUE(inv->RECLOCK(Value()));
        inv->put("SINO"_sym, Value(21));
        inv->COMMITANDUNLOCK();
        inv->CLOSE();
    }
    GLOBALCLOSE();
    closing::FirstEditionClosing again = closing_at(2010, 3, 31);
    closing::Summary s = again.run();
    ASSERT_TRUE(s.done) << s.message;
    EXPECT_EQ(s.code, "S0110");
    const auto old_year = rows(dir.str(), "SIHDR.DBF", "SISERIES,SINO,SIDATE");
    const auto new_year = rows(newdir(), "SIHDR.DBF", "SISERIES,SINO,SIDATE");
    EXPECT_NE(std::find(new_year.begin(), new_year.end(), "A|9|2010-04-20"), new_year.end())
        << testing::PrintToString(new_year);
    EXPECT_EQ(std::find(old_year.begin(), old_year.end(), "A|9|2010-04-20"), old_year.end());
    EXPECT_NE(std::find(old_year.begin(), old_year.end(), "A|21|2010-03-30"), old_year.end())
        << testing::PrintToString(old_year);
    EXPECT_EQ(old_year.size() + new_year.size(), 8u) << "nothing lost, nothing doubled";
    EXPECT_FALSE(dir.exists(closing::kJournal));
}

TEST_F(YearClosing, AQuitBeforeTheCommitLeavesTheOldYearAsItWasAndAfterItIsNotTaken) {
    struct Quit : util::Progress {
        int updates = 0, quit_at;
        std::vector<std::string> texts;
        explicit Quit(int at) : quit_at(at) {}
        void update(long, long, const std::string& text, bool) override {
            ++updates;
            texts.push_back(text);
        }
        bool ok() override { return updates < quit_at; }
        Value window() override { return Value(); }
    };
    Quit early(4);
    closing::FirstEditionClosing c = closing_at(2010, 3, 31);
    closing::Summary s = c.run(&early);
    EXPECT_FALSE(s.done);
    EXPECT_NE(s.message.find("cancelled"), std::string::npos) << s.message;
    EXPECT_FALSE(os::exists(newdir() + closing::kBuildSuffix));
    EXPECT_FALSE(dir.exists(closing::kJournal));
    EXPECT_EQ(rows(dir.str(), "SIHDR.DBF", "SINO").size(), 7u);
    EXPECT_EQ(company_rows().size(), 1u);

    Quit late(1000);
    // Quit pressed once the closing has committed: it runs to its end.
    closing::FirstEditionClosing d = closing_at(2010, 3, 31);
    d.on_step = [&](const std::string& step) {
        if (step == "Committing the closing") late.quit_at = 0;
    };
    s = d.run(&late);
    EXPECT_TRUE(s.done) << s.message;
    expect_closed();
    EXPECT_NE(std::find(late.texts.begin(), late.texts.end(), "Deleting Record From File SIHDR"), late.texts.end());
    EXPECT_NE(std::find(late.texts.begin(), late.texts.end(), "Packing File SIHDR"), late.texts.end());
}

TEST_F(YearClosing, ASeriesIsRegisteredOnce) {
    auto series = open("SERIES", Value(2), Value("SR_SR"));
    ASSERT_TRUE(series->used());
    EXPECT_TRUE(CHECKSERIES(*series, Value("9"), Value("01")));
    EXPECT_TRUE(CHECKSERIES(*series, Value("9"), Value("01")));
    EXPECT_TRUE(CHECKSERIES(*series, Value("9"), Value("02")));
    EXPECT_EQ(texts(*series, "SRLOCCODE"), (std::vector<std::string>{"01", "02"}));
    series->go_top();
    EXPECT_EQ(rt::rtrim(text(*series, "SRDESC")), "Transfered Series from Last Year");
}

TEST(ClosingSeries, CarriedDocumentsTakeTheirYearsDigit) {
    EXPECT_EQ(GETNEWSSR(Value("A"), date(2009, 5, 15)), "9");
    EXPECT_EQ(GETNEWSSR(Value("A"), date(2010, 2, 10)), "9");
    EXPECT_EQ(GETNEWSSR(Value("4"), date(2010, 2, 10)), "4");
    EXPECT_EQ(GETNEWSSR(Value(""), date(2010, 4, 1)), "0");
}

// A slip the new year already holds stops the slip carry (said, not
// silent); with the options off the returns, bills and held stock stay
// behind and the stock is not carried as opening balance.
TEST_F(YearClosing, ANewYearSlipStopsTheSlipCarryAndOptionsOffCarryLess) {
    auto slips = open("PKHDR");
    add(*slips, {{"PHSERIES", Value("A")}, {"PHSEQNO", Value(60)}, {"PHDATE", date(2010, 4, 3)}});
    slips->CLOSE();
    closing::FirstEditionClosing c(date(2010, 3, 31));
    c.MTRANSPKSLIP = true;
    c.MTRANSHOLD = c.MTRANSSTOCK = false;
    closing::Summary s = c.run();
    ASSERT_TRUE(s.done) << s.message;
    using V = std::vector<std::string>;
    ASSERT_FALSE(s.notices.empty());
    EXPECT_EQ(s.notices[0].rfind("Not in " + dir.win(), 0), 0u) << s.notices[0];
    s.notices.erase(s.notices.begin());
    EXPECT_EQ(s.notices, (V{"Packing Slip Can Not Transfered",
                            "Receipts exist in Old Company \r\nfor Date >" + rt::dtoc(date(2010, 3, 31).date_value()) + "\r\nPlease Delete them."}));
    EXPECT_EQ(rows(newdir(), "PKHDR.DBF", "PHSERIES,PHSEQNO"), (V{"A|60"})) << "only the slip of the new year";
    EXPECT_EQ(rows(dir.str(), "PACKING.DBF", "PKSTSEQNO"), (V{"0", "0", "0", "0", "44", "44"}));
    EXPECT_EQ(rows(newdir(), "CR2HDR.DBF", "CHSEQNO"), (V{}));
    EXPECT_EQ(rows(newdir(), "SPOSDTL.DBF", "SPNO"), (V{}));
    EXPECT_EQ(rows(dir.str(), "ADJHDR.DBF", "ADSR,ADSEQNO"), (V{"D|3", "D|4", "X|1"}));
    EXPECT_EQ(rows(newdir(), "ADJHDR.DBF", "ADSR"), (V{}));
    // The product's opening keeps the old closing quantity while its
    // current quantity goes to 0 (and with it the free opening, negative
    // quantities not being in use); the batches open and stand at 0.
    EXPECT_EQ(rows(newdir(), "PRODUCT.DBF", "PDOPQTY,PDOPFRQTY,PDCURQTY,PDCURFRQTY"), (V{"100|0.0|0|0.0"}));
    EXPECT_EQ(rows(newdir(), "BATCH.DBF", "BHNO,BHOPQTY,BHCURQTY"), (V{"B1|0|0", "B2|0|0", "B4|0|0"}));
    EXPECT_EQ(rows(dir.str(), "BATCH.DBF", "BHCURQTY"), (V{"0", "40", "60", "8"})) << "nothing given back";
}

// The stock books a clerk closes: one product in three batches, bought,
// sold and returned over the year, one batch sold out and long expired.
// The year closes with its books in step (each batch with its opening and
// its lines, the product with its batches) and the new year opens from
// them in step too.
class ClosingBooks : public YearClosing {
protected:
    void SetUp() override {
        YearClosing::SetUp();
        set_global("ISKNRUNNING"_sym, Value(true));
        for (const char* t : {"STOCK", "BATCH", "PRODUCT"}) {
            auto s = open(t);
            for (s->go_top(); !s->eof(); s->skip(1))
                if (s->RECLOCK(Value())) s->delete_record();
            s->CLOSE();
        }
        auto products = open("PRODUCT");
        add(*products, {{"PDCODE", Value("P1")},
                        {"PDNAME", Value("Crocin 500")},
                        {"PDOPQTY", Value(15)},
                        {"PDCURQTY", Value(64)}});
        products->CLOSE();
        struct B {
            const char* no;
            double opening, current;
            int ey;
        };
        auto batches = open("BATCH");
        for (const B& b : {B{"B1", 10, 40, 2011}, B{"B2", 0, 24, 2012}, B{"B3", 5, 0, 2008}})
            add(*batches, {{"BHPDCODE", Value("P1")},
                           {"BHNO", Value(b.no)},
                           {"BHOPQTY", Value(b.opening)},
                           {"BHCURQTY", Value(b.current)},
                           {"BHEXPIRY", date(b.ey, 1, 31)}});
        batches->CLOSE();
        // Purchases ("P"), sales ("S") and a sale return ("R", taken back
        // in), the last sale on the closing date itself.
        for (const Line& l :
             {Line{"P", "B1", 2009, 5, 1, 40}, Line{"S", "B1", 2009, 11, 3, 12}, Line{"R", "B1", 2010, 1, 10, 2},
              Line{"P", "B2", 2010, 2, 1, 30}, Line{"S", "B2", 2010, 3, 31, 6}, Line{"S", "B3", 2009, 6, 1, 5}})
            line(l);
    }
    struct Line {
        const char* sr;
        const char* batch;
        int y, m, d;
        double qty;
    };
    void line(const Line& l) {
        auto stock = open("STOCK");
        add(*stock, {{"STSR", Value(l.sr)},
                     {"STSERIES", Value("A")},
                     {"STSEQNO", Value(1)},
                     {"STDATE", date(l.y, l.m, l.d)},
                     {"STPDCODE", Value("P1")},
                     {"STBHNO", Value(l.batch)},
                     {"STQTYIN", Value(l.qty)}});
        stock->CLOSE();
    }
    // How far the books of the year in `folder` (its financial year given)
    // stand apart: each batch or product out of step with its drift in
    // thousandths; empty when the books are in step.
    std::vector<std::string> out_of_step(const std::string& folder, Value start, Value end) {
        const std::string keep = rt::settings().default_dir;
        const Value was_start = rt::access(GOGLOBALCONST, "STARTFY"_sym),
                    was_end = rt::access(GOGLOBALCONST, "ENDFY"_sym);
        rt::settings().default_dir = folder;
        set_global("STARTFY"_sym, start);
        set_global("ENDFY"_sym, end);
        auto products = make_server("PRODUCT", Value(true), Value("PD_CD"));
        auto batches = make_server("BATCH", Value(true), Value("BH_PB"));
        auto stock = make_server("STOCK", Value(true), Value("ST_PB"));
        std::set<kn_stock::BatchRef> all;
        for (batches->go_top(); !batches->eof(); batches->skip(1))
            all.emplace(rt::alltrim(text(*batches, "BHPDCODE")), rt::alltrim(text(*batches, "BHNO")));
        const kn_stock::StockDrift d = kn_stock::stock_drift(*stock, *batches, *products, all);
        for (auto* t : {&products, &batches, &stock}) (*t)->CLOSE();
        rt::settings().default_dir = keep;
        set_global("STARTFY"_sym, was_start);
        set_global("ENDFY"_sym, was_end);
        std::vector<std::string> out;
        for (const auto& [key, drift] : d.batches)
            if (drift) out.push_back("batch " + key + " " + std::to_string(drift));
        for (const auto& [key, drift] : d.products)
            if (drift) out.push_back("product " + key + " " + std::to_string(drift));
        return out;
    }
    std::vector<std::string> old_year_out_of_step() {
        return out_of_step(dir.str(), date(2009, 4, 1), date(2010, 3, 31));
    }
    std::vector<std::string> new_year_out_of_step() {
        return out_of_step(newdir(), date(2010, 4, 1), date(2011, 3, 31));
    }
};

TEST_F(ClosingBooks, SeveralBatchesWithAReturnCloseInStepAndOpenTheNewYear) {
    using V = std::vector<std::string>;
    ASSERT_EQ(old_year_out_of_step(), V{}) << "the books start in step";
    closing::FirstEditionClosing c(date(2010, 3, 31));
    closing::Summary s = c.run();
    ASSERT_TRUE(s.done) << s.message;
    EXPECT_EQ(old_year_out_of_step(), V{});
    EXPECT_EQ(rows(dir.str(), "BATCH.DBF", "BHNO,BHOPQTY,BHCURQTY"), (V{"B1|10|40", "B2|0|24", "B3|5|0"}));
    EXPECT_EQ(rows(dir.str(), "STOCK.DBF", "STSR,STBHNO,STQTYIN").size(), 6u);
    // The batches carried over open with their closing quantities; the one
    // sold out and expired more than a year before is dropped.
    EXPECT_EQ(rows(newdir(), "BATCH.DBF", "BHNO,BHOPQTY,BHCURQTY"), (V{"B1|40|40", "B2|24|24"}));
    EXPECT_EQ(rows(newdir(), "PRODUCT.DBF", "PDCODE,PDOPQTY,PDCURQTY"), (V{"P1|64|64"}));
    EXPECT_EQ(new_year_out_of_step(), V{});
}

// The new year opens from the old year's closing stock, batch by batch and
// product by product: with "Re-Calculate Product Balances" from the
// balances just recalculated (here the stored ones all stand at nothing,
// as a company whose balances were never kept leaves them), without it from
// the balances as they stand (books in step). A second product has two
// batches; the batch sold out and expired more than a year before is not
// carried. The count of balances opened is the rows that open with stock.
TEST_F(ClosingBooks, TheNewYearOpensFromTheOldYearsClosingStockRecalculatedOrNot) {
    using V = std::vector<std::string>;
    auto products = open("PRODUCT");
    add(*products, {{"PDCODE", Value("P2")}, {"PDNAME", Value("Dolo 650")}, {"PDCURQTY", Value(12)}});
    products->CLOSE();
    auto batches = open("BATCH");
    for (auto [no, current] : {std::pair{"C1", 7.0}, {"C2", 5.0}})
        add(*batches, {{"BHPDCODE", Value("P2")}, {"BHNO", Value(no)}, {"BHCURQTY", Value(current)},
                       {"BHEXPIRY", date(2012, 6, 30)}});
    batches->CLOSE();
    auto stock = open("STOCK");
    for (auto [sr, no, qty] : {std::tuple{"P", "C1", 10.0}, {"S", "C1", 3.0}, {"P", "C2", 5.0}})
        add(*stock, {{"STSR", Value(sr)}, {"STSERIES", Value("A")}, {"STSEQNO", Value(2)}, {"STDATE", date(2009, 8, 1)},
                     {"STPDCODE", Value("P2")}, {"STBHNO", Value(no)}, {"STQTYIN", Value(qty)}});
    stock->CLOSE();
    ASSERT_EQ(old_year_out_of_step(), V{});
    GLOBALCLOSE();
    snapshot();
    // {product|batch, quantity}: the old year's closing stock, the new
    // year's openings.
    auto closing_stock = [&](const std::string& folder, const char* batch_fields, const char* product_fields) {
        std::map<std::string, std::string> out;
        for (const std::string& r : rows(folder, "BATCH.DBF", batch_fields))
            out[r.substr(0, r.rfind('|'))] = r.substr(r.rfind('|') + 1);
        for (const std::string& r : rows(folder, "PRODUCT.DBF", product_fields))
            out[r.substr(0, r.rfind('|'))] = r.substr(r.rfind('|') + 1);
        return out;
    };
    for (bool recalculate : {true, false}) {
        SCOPED_TRACE(recalculate ? "recalculated" : "as they stand");
        restore();
        if (recalculate) {
            for (const char* t : {"BATCH", "PRODUCT"}) {
                auto s = open(t);
                for (s->go_top(); !s->eof(); s->skip(1))
                    edit(*s, {{t == std::string("BATCH") ? "BHCURQTY" : "PDCURQTY", Value(0)}});
                s->CLOSE();
            }
            ASSERT_NE(old_year_out_of_step(), V{});
        }
        closing::FirstEditionClosing c(date(2010, 3, 31));
        c.LRECALCPRODBAL = recalculate;
        closing::Summary s = c.run();
        ASSERT_TRUE(s.done) << s.message;
        EXPECT_EQ(old_year_out_of_step(), V{});
        EXPECT_EQ(new_year_out_of_step(), V{});
        const auto old_year = closing_stock(dir.str(), "BHPDCODE,BHNO,BHCURQTY", "PDCODE,PDCURQTY");
        const auto new_year = closing_stock(newdir(), "BHPDCODE,BHNO,BHOPQTY", "PDCODE,PDOPQTY");
        EXPECT_EQ(old_year, (std::map<std::string, std::string>{
                                {"P1", "64"}, {"P1|B1", "40"}, {"P1|B2", "24"}, {"P1|B3", "0"},
                                {"P2", "12"}, {"P2|C1", "7"}, {"P2|C2", "5"}}));
        auto carried = old_year;
        carried.erase("P1|B3");
        EXPECT_EQ(new_year, carried);
        EXPECT_EQ(s.balances, 6) << "two products and four batches open with stock";
        EXPECT_NE(s.message.find(" 6 balances opened"), std::string::npos) << s.message;
    }
}

// Sales and a return of the new year entered in the old company, and the
// balances re-calculated: the old year keeps its own lines and balances
// and stays in step, the new year takes the new lines and is in step over
// its own year.
TEST_F(ClosingBooks, NewYearLinesInTheOldCompanyLeaveBothYearsInStepWhenRecalculated) {
    using V = std::vector<std::string>;
    line(Line{"S", "B1", 2010, 4, 2, 4});
    line(Line{"R", "B2", 2010, 4, 5, 1});
    // The balances as the sales and the return of April left them.
    auto set_current = [&](const char* t, const char* field, std::map<std::string, double> to) {
        auto s = open(t);
        for (s->go_top(); !s->eof(); s->skip(1)) {
            const auto it = to.find(rt::alltrim(text(*s, t == std::string("BATCH") ? "BHNO" : "PDCODE")));
            if (it != to.end()) edit(*s, {{field, Value(it->second)}});
        }
        s->CLOSE();
    };
    set_current("BATCH", "BHCURQTY", {{"B1", 36}, {"B2", 25}});
    set_current("PRODUCT", "PDCURQTY", {{"P1", 61}});
    ASSERT_EQ(old_year_out_of_step(), (V{"batch P1/B1 -4000", "batch P1/B2 1000"}))
        << "April's lines are not the old year's: its balances stand apart from its own lines";
    closing::FirstEditionClosing c(date(2010, 3, 31));
    c.LRECALCPRODBAL = true;
    c.confirm_new_year_data = [] { return true; };
    closing::Summary s = c.run();
    ASSERT_TRUE(s.done) << s.message;
    EXPECT_EQ(old_year_out_of_step(), V{});
    EXPECT_EQ(rows(dir.str(), "BATCH.DBF", "BHNO,BHCURQTY"), (V{"B1|40", "B2|24", "B3|0"}));
    EXPECT_EQ(rows(dir.str(), "PRODUCT.DBF", "PDCODE,PDCURQTY"), (V{"P1|64"}));
    EXPECT_EQ(rows(newdir(), "STOCK.DBF", "STSR,STBHNO,STQTYIN,STDATE"), (V{"R|B2|1|2010-04-05", "S|B1|4|2010-04-02"}));
    EXPECT_EQ(new_year_out_of_step(), V{});
}

#ifdef VRQ_CHECKED
// A fault made on purpose: while the closing takes the moved rows out of
// the old year, a batch's balance is written by a writer the closing does
// not know of. Nothing mends it before the old year is done with, and the
// checked build stops there.
TEST_F(ClosingBooks, TheCheckedBuildStopsAClosingThatLeavesTheOldYearOutOfStep) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string batch_file = dir.file("BATCH.DBF");
    closing::FirstEditionClosing c(date(2010, 3, 31));
    c.on_step = [&](const std::string& step) {
        if (step != "Taking the moved documents out of the old year") return;
        auto t = dbf::Table::open(batch_file, false, false);
        const size_t qty = t->field_pos("BHCURQTY"), no = t->field_pos("BHNO");
        std::vector<char> rec(t->record_length());
        for (uint32_t r = 1; r <= t->count(); ++r) {
            t->read_record(r, rec.data());
            if (rec[0] == dbf::Table::kDeleted || rt::alltrim(rt::string_or_empty(t->get(rec.data(), no - 1))) != "B1")
                continue;
            t->put(rec.data(), qty - 1, Value(t->get(rec.data(), qty - 1).number_value() + 5));
            t->write_record(r, rec.data());
        }
        t->close();
    };
    EXPECT_DEATH(c.run(),
                 "invariant 'stock' broken at .*\nbatch P1/B1 balance moved 5 apart from its lines\n"
                 "product P1 balance moved -5 apart from its batches\n");
}
#endif
