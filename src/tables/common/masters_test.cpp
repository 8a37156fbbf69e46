#include <gtest/gtest.h>

#include "tables/common/medicine.h"
#include "tables/common/orderbook.h"
#include "tables/common/postdue.h"
#include "tables/common/vatform.h"
#include "tables/kn-masters/curates.h"
#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

// The smaller shared masters: medicine masters, the state VAT form, the
// batch views and the tables that carry only their layout.
class SharedMasters : public TablesFixture {
protected:
    static void add(DBFSERVER& s, std::vector<std::pair<const char*, Value>> fields) {
        ASSERT_TRUE(s.APPEND(Value()));
        for (const auto& [f, v] : fields) s.put(rt::Symbol(f), v);
        ASSERT_TRUE(s.COMMITANDUNLOCK());
    }
};

TEST_F(SharedMasters, ScheduleCreationMergesThePrincipalsGenericNamesAndCategories) {
    old_table("PCOMPANY.DBF", {"PCCODE C 1 0"}, {{{"PCCODE", Value("2")}}, {{"PCCODE", Value("3")}}});
    check("GENMAST");
    {
        auto g = open("GENMAST");
        add(*g, {{"GENCODE", Value("S0001")}, {"GENNAME", Value("PARACETAMOL")}});
    }
    old_table("2GENMAST.DBF", {"GENCODE C 5 0", "GENNAME C 50 0"},
              {{{"GENCODE", Value("G0007")}, {"GENNAME", Value("Paracetamol")}},
               {{"GENCODE", Value("G0008")}, {"GENNAME", Value("Ibuprofen")}}});
    old_table("2PRODUCT.DBF", {"PDCODE C 12 0", "PDGENCODE C 5 0"},
              {{{"PDCODE", Value("A")}, {"PDGENCODE", Value("G0007")}},
               {{"PDCODE", Value("B")}, {"PDGENCODE", Value("G0007")}},
               {{"PDCODE", Value("C")}, {"PDGENCODE", Value("G0008")}}});
    make_tag("2PRODUCT.DBF", "PD_GN", "PDGENCODE");
    old_table("3GENMAST.DBF", {"GENCODE C 5 0", "GENNAME C 50 0"},
              {{{"GENCODE", Value("H0001")}, {"GENNAME", Value("ibuprofen")}}});
    old_table("3PRODUCT.DBF", {"PDCODE C 12 0", "PDGENCODE C 5 0"},
              {{{"PDCODE", Value("D")}, {"PDGENCODE", Value("H0001")}}});
    make_tag("3PRODUCT.DBF", "PD_GN", "PDGENCODE");
    old_table("3CATMST.DBF",
              {"PDCATCD C 3 0", "PDCATNAME C 30 0", "DISCOUNT N 6 2", "SMARGIN N 6 2", "IMARGIN N 6 2", "TMARGIN N 6 2",
               "TXSCD C 7 0"},
              {{{"PDCATCD", Value("T")},
                {"PDCATNAME", Value("Tablet")},
                {"DISCOUNT", Value(2)},
                {"SMARGIN", Value(10)},
                {"TXSCD", Value("SV1")}}});

    check("SHDMAS");
    EXPECT_EQ(column("GENMAST", "GENCODE"), (Texts{"S0001", "G0008"}));
    EXPECT_EQ(column("GENMAST", "GENNAME"), (Texts{"PARACETAMOL", "IBUPROFEN"}));
    // The principals' products follow the company's code of their generic name.
    auto p2 = rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {Value(dir.win() + "2PRODUCT.DBF")}));
    EXPECT_EQ(column(*p2, "PDGENCODE"), (Texts{"S0001", "S0001", "G0008"}));
    p2->CLOSE();
    auto p3 = rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {Value(dir.win() + "3PRODUCT.DBF")}));
    EXPECT_EQ(column(*p3, "PDGENCODE"), (Texts{"G0008"}));
    p3->CLOSE();
    EXPECT_EQ(column("CATMST", "PDCATNAME"), (Texts{"TABLET"}));
    EXPECT_EQ(column("CATMST", "DISCOUNT"), (Texts{"2.00"}));
    EXPECT_EQ(column("CATMST", "SMARGIN"), (Texts{"10.00"}));
    EXPECT_EQ(column("CATMST", "TXSCD"), (Texts{"SV1"}));
    EXPECT_EQ(column("CATMST", "MINSM_SAL"), (Texts{"0.00"}));
    EXPECT_EQ(column("CATMST", "ALLOWCSALE"), (Texts{"F"}));
}

TEST_F(SharedMasters, ScheduleCreationWithoutPrincipalsMergesNothing) {
    check("SHDMAS");
    EXPECT_TRUE(dir.exists("SHDMAS.DBF"));
    EXPECT_TRUE(dir.exists("GENMAST.DBF"));
    EXPECT_EQ(column("GENMAST", "GENCODE"), Texts{});
}

TEST_F(SharedMasters, VatFormKeysAndTheWiderBillSeries) {
    check("DXIHDR");
    auto h = open("DXIHDR", Value(true), Value("DXH_SR"));
    add(*h, {{"SPFLAG", Value("S")}, {"SEQNO", Value(12)}, {"STOKIST", Value("C1")}});
    EXPECT_TRUE(h->seek(Value("S000012"), false));
    EXPECT_EQ(shown(h->get("STOKIST"_sym)), "C1");
    EXPECT_TRUE(rt::send(*h, "FIELDPOS"_sym, {Value("STOCKIST")}).as_int() > 0);
    h->lib_setorder(Value("DXH_FR"));
    EXPECT_TRUE(h->seek(Value("S" + std::string(16, ' ') + "C1"), false));

    global->TRANSERIES = Value("S1\\S2\\");
    global->TRANRETSR = Value("R1\\S1\\");
    old_table(
        "DXIDTL.DBF", {"SPFLAG C 1 0", "SEQNO N 6 0", "BILLSR C 2 0"},
        {{{"BILLSR", Value("S1")}}, {{"BILLSR", Value("R1")}}, {{"BILLSR", Value("X1")}}, {{"BILLSR", Value("S")}}});
    check("DXIDTL");
    EXPECT_EQ(column("DXIDTL", "BILLSR"), (Texts{"S11", "R1A", "X1", "S"}));
}

TEST_F(SharedMasters, VatFormLinesAlreadyThreeWideAreLeftAlone) {
    global->TRANSERIES = Value("S1\\");
    old_table("DXIDTL.DBF", {"SPFLAG C 1 0", "BILLSR C 3 0"}, {{{"BILLSR", Value("S1")}}});
    check("DXIDTL");
    EXPECT_EQ(column("DXIDTL", "BILLSR"), (Texts{"S1"}));
}

TEST_F(SharedMasters, BatchViewsOpenTheBatchFile) {
    check("BATCH");
    {
        auto b = open("BATCH");
        add(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}});
    }
    for (const char* view : {"BATCHPD", "C_BATCHPD"}) {
        auto v = rt::ref_cast<DBFSERVER>(rt::create(rt::Symbol(view), {Value("OTHER")}));
        ASSERT_TRUE(v->used()) << view;
        EXPECT_EQ(column(*v, "BHNO"), (Texts{"B1"}));
        for (const char* slot : {"PD1MSTTBL", "PIHDRTBL", "PKHDRTBL", "STOCKTBL", "SUPMSTTBL"})
            EXPECT_TRUE(rt::is_access(*v, rt::Symbol(slot))) << view << " " << slot;
        EXPECT_EQ(text(access(*v, "EXPDT")), "  /  ");  // the batch table's accesses
    }
}

TEST_F(SharedMasters, KeysOfTheLayoutOnlyTables) {
    check("POSTDUE");
    auto d = open("POSTDUE", Value(true), Value("PP_SR"));  // the tag is stored as Pp_sr
    add(*d, {{"PPSR", Value("P")}, {"PPDATE", date(2024, 3, 31)}});
    EXPECT_TRUE(d->seek(Value("P20240331"), false));

    check("CASHREG");
    auto c = open("CASHREG", Value(true), Value("CA_CD"));
    add(*c, {{"UDATE", date(2024, 1, 2)}, {"USERCD", Value("U1")}, {"SESSION", Value(3)}, {"ENTRYNO", Value(7)}});
    add(*c, {{"UDATE", date(2024, 1, 2)}, {"USERCD", Value("U1")}, {"SESSION", Value(3)}, {"ENTRYNO", Value(7)}});
    EXPECT_TRUE(c->seek(Value("20240102U1      3   7"), false));
    c->lib_setorder(Value("CA_SE"));
    EXPECT_TRUE(c->seek(Value("202401020003"), false));
    EXPECT_EQ(column(*c, "ENTRYNO"), (Texts{"7", "7"}));

    check("DOCEXPO");
    auto e = open("DOCEXPO", Value(true), Value("DOC_NO"));
    add(*e, {{"DOCSR", Value("S")}, {"DOCSEQNO", Value("45")}, {"DOCISEQNO", Value(7)}});
    EXPECT_TRUE(e->seek(Value("S45        00007"), false));
    EXPECT_EQ(e->fielddesc().at(1).array_value().size(), 3u);  // no captions

    global->BHNOWIDTH = Value(6);
    check("EXPMSG");
    auto m = open("EXPMSG", Value(true), Value("EX_PD"));
    add(*m, {{"EPDCODE", Value("P1")}, {"EBHNO", Value("B1")}});
    EXPECT_TRUE(m->seek(Value(rt::padr("P1", 12) + "    B1"), false));

    check("QUERYHDR");
    check("QUERYDTL");
    auto q = open("QUERYDTL", Value(true), Value("QD_SR"));
    std::string long_query(600, 'x');
    add(*q, {{"QRYCODE", Value(4)}, {"QRY", Value(long_query)}});
    EXPECT_TRUE(q->seek(Value(4), false));
    EXPECT_EQ(text(q->get("QRY"_sym)), long_query);
    auto h = open("QUERYHDR", Value(true), Value("QH_TN"));
    add(*h, {{"QRYTYPE", Value("R")}, {"QRYNAME", Value("Sales")}});
    EXPECT_TRUE(h->seek(Value("R" + rt::padr("SALES", 50)), false));

    check("IMCSVDTL");
    auto f = open("IMCSVDTL", Value(true), Value("ICD_FL"));
    add(*f, {{"FNAME", Value("Mrwl Format")}, {"MRWLFLD", Value("Invoice No")}});
    EXPECT_TRUE(f->seek(Value(rt::padr("MRWL FORMAT", 50) + "INVOICE NO"), false));
}

TEST_F(SharedMasters, PostingDueDatesPendingAndDone) {
    check("POSTDUE");
    auto d = rt::ref_cast<POSTDUE>(open("POSTDUE", Value(true), Value("PP_SR")));
    const Value day = date(2026, 4, 1);
    EXPECT_TRUE(d->UPDATESTATUS(day, Value("F")));  // nothing pending: nothing changes
    EXPECT_TRUE(column(*d, "PPSR").empty());
    d->UPDATESTATUS(day, Value("P"));
    d->UPDATESTATUS(day, Value("P"));
    EXPECT_EQ(column(*d, "PPSR"), (std::vector<std::string>{"P"}));
    d->SETORDER(Value("PP_SR"), Value());
    d->UPDATESTATUS(day, Value("F"));
    d->UPDATESTATUS(day, Value("P"));
    d->SETORDER(Value("PP_SR"), Value());
    d->UPDATESTATUS(day, Value("F"));
    EXPECT_EQ(column(*d, "PPSR"), (std::vector<std::string>{"F", "F"}));
    d->CLOSE();
}

TEST_F(SharedMasters, NamesFromRelatedTables) {
    for (const char* t :
         {"DXIHDR", "ACCOUNT", "GENMAST", "SHDMAS", "BRAND", "CURATES", "CUSTOMER", "PRODUCT", "C_FDDTL"})
        check(t);
    auto accounts = open("ACCOUNT", Value(true), Value("AC_SR"));
    add(*accounts, {{"ACISNO", Value("A1")}, {"ACNAME", Value("Apex")}, {"ACSTATION", Value("Pune")}});
    auto form = rt::ref_cast<DXIHDR>(open("DXIHDR"));
    form->ACCOUNTTBL = Value(accounts);
    add(*form, {{"STOKIST", Value("A1")}});
    EXPECT_EQ(shown(form->PARTYNAME()), "Apex");
    EXPECT_EQ(shown(form->PARTYSTATION()), "Pune");
    edit(*form, {{"STOKIST", Value("A9")}});
    EXPECT_EQ(shown(form->PARTYNAME()), "");

    auto schedules = open("SHDMAS", Value(true), Value("SHD_CD"));
    add(*schedules, {{"SHDCODE", Value("H1")}, {"SHDDESC", Value("Schedule H1")}});
    auto generics = rt::ref_cast<GENMAST>(open("GENMAST"));
    generics->SHDTBL = Value(schedules);
    add(*generics, {{"GENCODE", Value("G1")}, {"GENSHDCD", Value("H1")}});
    EXPECT_EQ(shown(generics->GENSHDNAME()), "Schedule H1");
    edit(*generics, {{"GENSHDCD", Value("h1")}});
    EXPECT_EQ(shown(generics->GENSHDNAME()), "");

    auto brands = rt::ref_cast<BRAND>(open("BRAND"));
    EXPECT_TRUE(brands->APPENDINBRAND(Value("Paracetamol"), Value("Calpol"), Value("TAB")));
    brands->COMMITANDUNLOCK();
    EXPECT_EQ(column(*brands, "BRAND"), (std::vector<std::string>{"Calpol"}));
    EXPECT_EQ(column(*brands, "COMPANY"), (std::vector<std::string>{""}));

    auto customers = open("CUSTOMER", Value(true), Value("CU_CD"));
    add(*customers, {{"CUCODE", Value("C1")}, {"CUNAME", Value("Apex Stores")}});
    auto products = open("PRODUCT", Value(true), Value("PD_CD"));
    add(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value("Syrup")}});
    auto rates = rt::ref_cast<CURATES>(open("CURATES"));
    rates->CUSTTBL = Value(customers);
    rates->PRODTBL = Value(products);
    add(*rates, {{"CUCODE", Value("C1")}, {"PDCODE", Value("P1")}});
    EXPECT_EQ(shown(rates->CUNAME()), "Apex Stores");
    EXPECT_EQ(shown(rates->PDNAME()), "Syrup");

    auto book = rt::ref_cast<C_FDDTL>(open("C_FDDTL"));
    book->PD1MSTTBL = Value(products);
    add(*book, {{"PDCD", Value("P1")}});
    EXPECT_EQ(shown(book->PDNAME()), "Syrup");
    rt::Array cols = book->PURCHORDERBROWSERCOLS();
    ASSERT_EQ(cols.size(), 7u);
    EXPECT_EQ(shown(cols.at(4).array_value().get(1)), "Pd Cd");
    EXPECT_EQ(shown(cols.at(7).array_value().get(2)), "RATE");
    EXPECT_EQ(cols.at(7).array_value().get(3).as_int(), 12);
    for (auto& t : std::initializer_list<rt::Ref<DBFSERVER>>{accounts, form, schedules, generics, brands, customers,
                                                             products, rates, book})
        t->CLOSE();
}
