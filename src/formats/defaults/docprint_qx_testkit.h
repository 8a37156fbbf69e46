// The second edition's document print of the test kit: the kit's company
// as a second-edition company (its settings copies, the invoice tables of
// the edition), and the program's document print on TBWINFMTREPORTQX
// (QXDOCPRINT) for a list of documents, each through a run of its own, to
// DOS text or a PDF.
//
//   class MyTest : public docprint_kit::QxDocPrintFixture {};
//   const int32_t id = create_format("SI", kPlain, {"Single Copy"}, {true});
//   Pages pages = print_qx_dos(id, "SI", {invoice}, 80, 30);
//
// The sales invoice's run (run_qx_invoice) publishes the invoice's values
// and tables, prints the header, the items, the sale-return and NAC
// sections and the footer, and carries the total over pages by the layout
// counts the format's first line sets: a row goes to the next page when it
// and the footer no longer fit, the footer of a full page printing the
// total carried forward and the next page's header the total brought
// forward.
#pragma once

#include "tables/testkit.h"

// The document kit's fixture names the table helpers unqualified.
namespace docprint_kit {
using namespace tablestest;
}

#include "formats/defaults/docprint_testkit.h"
#include "formats/print/fmtreportqx.h"

namespace docprint_kit {

// A row of a second-edition invoice: a sale, a sale return or a NAC line.
struct QxItem {
    std::string name;  // product name as printed
    std::string pack;
    std::string batch;  // may be blank
    Value expiry;       // a date, or NIL for none
    double qty = 0;
    double amount = 0;
};

struct QxInvoice {
    std::string series = "A";  // SHSSR, the invoice's series
    int no = 1;
    Value date;
    std::string time = "10:30";
    std::string type = "CASH";  // mInvType
    std::string bill_prompt = "Bill No";
    std::string patient, doctor;
    std::vector<QxItem> items, returns, nac;
    double disc = 0;       // discount amount
    double tax = 0;        // tax amount
    double surcharge = 0;  // surcharge on tax
    double othadj = 0;     // other adjustment
    std::string tax_string;
    std::string note;  // the invoice's note (blank: none)
};

class QXDOCPRINT;
using QxRun = std::function<void(QXDOCPRINT&, const QxInvoice&, rt::dyn::PrivateFrame&)>;

// The kit's second-edition document print: the program's document print
// (formats::DocumentPrint) over the kit's invoices.
class QXDOCPRINT : public formats::DocumentPrint<QXDOCPRINT, TBWINFMTREPORTQX, QxInvoice> {
    RT_CLASS(QXDOCPRINT)
};

inline const rt::Class& QXDOCPRINT::static_class() {
    static const rt::Class& c = define("QXDOCPRINT");
    return c;
}

// The second-edition invoice's tables, opened for a run: the header
// (SHTBL), the stock line (STOCKTBL), the NAC line (NACDTLTBL) and the
// note (NOTETBL), one row each, changed per document and row.
struct QxInvoiceTables {
    rt::Ref<DBFSERVER> header, stock, nac, note;
    QxInvoiceTables() {
        header = tablestest::make_server("C_SIHDR", Value(true));
        stock = tablestest::make_server("C_STOCK", Value(true));
        nac = tablestest::make_server("C_NCDTL", Value(true));
        note = tablestest::make_server("C_NOTE", Value(true));
    }
    ~QxInvoiceTables() {
        for (auto* t : {&header, &stock, &nac, &note})
            if (*t) (*t)->CLOSE();
    }
};

// The number of non-comment lines of a block as the first line's layout
// count names it (HeadLines, ItemLines ...); 0 when unset.
inline int layout_count(const rt::Symbol& name) {
    const Value* v = rt::dyn::find(name);
    return v && v->is_number() ? static_cast<int>(v->number_value()) : 0;
}
inline int layout_count(const char* name) { return layout_count(rt::Symbol(name)); }

// The second edition's sales invoice: header, items, sale returns, NAC
// lines and footer, carried over pages by the layout counts.
inline void run_qx_invoice(QXDOCPRINT& p, const QxInvoice& d, rt::dyn::PrivateFrame& frame) {
    QxInvoiceTables t;
    for (const char* name : {"SHTBL",     "STOCKTBL",  "NACDTLTBL",   "NOTETBL",     "MINVTYPE",  "MINVNO",
                             "MINVDATE",  "MINVTIME",  "MBILLPROMPT", "MPATIENT",    "MDTNAME",   "MITEMS",
                             "MTABQTY",   "MPDNAME",   "MPACKING",    "MAMT",        "MTOTAMT",   "MNETAMT",
                             "MDISCAMT",  "MTAXAMT",   "MSCAMT",      "MOTHADJ",     "TAXSTRING", "LSTART",
                             "INVPG",     "FINISHED",  "HEADLINES",   "ITEMLINES",   "RETHLINES", "RETDLINES",
                             "NACHLINES", "NACDLINES", "FOOTLINES",   "SORTEDITEMS", "SORTEDBY",  "PRINTDUPLICATE"})
        frame.declare(rt::Symbol(name));
    tablestest::add(*t.header, {{"SHSSR", Value(d.series)}, {"SHINVNO", Value(d.no)}, {"SHDATE", d.date}});
    tablestest::add(*t.note, {{"NTSSR", Value(d.series)}, {"NTNO", Value(d.no)}, {"NOTE", Value(d.note)}});
    tablestest::add(*t.stock, {{"BHNO", Value("")}});
    tablestest::add(*t.nac, {{"BHNO", Value("")}});
    set("SHTBL", Value(t.header));
    set("STOCKTBL", Value(t.stock));
    set("NACDTLTBL", Value(t.nac));
    set("NOTETBL", Value(t.note));
    set("MINVTYPE", Value(d.type));
    set("MINVNO", Value(d.no));
    set("MINVDATE", d.date);
    set("MINVTIME", Value(d.time));
    set("MBILLPROMPT", Value(d.bill_prompt));
    set("MPATIENT", Value(d.patient));
    set("MDTNAME", Value(d.doctor));
    set("TAXSTRING", Value(d.tax_string));
    set("MDISCAMT", Value(d.disc));
    set("MTAXAMT", Value(d.tax));
    set("MSCAMT", Value(d.surcharge));
    set("MOTHADJ", Value(d.othadj));
    set("MITEMS", Value(0));
    set("MTOTAMT", Value(0.0));
    set("INVPG", Value(1));
    set("LSTART", Value(true));
    set("FINISHED", Value(false));
    set("PRINTDUPLICATE", Value(false));

    double total = 0;
    for (const QxItem& i : d.items) total += i.amount;
    for (const QxItem& i : d.returns) total -= i.amount;
    for (const QxItem& i : d.nac) total += i.amount;
    set("MNETAMT", Value(std::round(round2(total) - d.disc + d.tax + d.surcharge + d.othadj)));

    p.block("FirstLine");
    p.block("HeadLines");
    const int foot = layout_count("FOOTLINES");
    // Room for n more lines and the footer, else the footer with the total
    // carried forward and the next page's header.
    auto room = [&](int n) {
        if (p.lines_left() >= n + foot) return;
        // The footer names the page the invoice goes on to.
        set("INVPG", Value(static_cast<int>(num("INVPG")) + 1));
        p.block("FootLines");
        p.eject();
        set("LSTART", Value(false));
        p.block("HeadLines");
    };
    auto rows = [&](const std::vector<QxItem>& items, const char* head, const char* detail, DBFSERVER& table,
                    double sign) {
        const int detail_lines = layout_count(rt::upper(detail).c_str());
        bool first = true;
        for (const QxItem& i : items) {
            room(detail_lines + (first && head ? layout_count(rt::upper(head).c_str()) : 0));
            if (first && head) p.block(head);
            first = false;
            tablestest::edit(table,
                             {{"BHNO", Value(i.batch)}, {"EXPIRY", i.expiry.is_nil() ? Value::date(0) : i.expiry}});
            set("MITEMS", Value(static_cast<int>(num("MITEMS")) + 1));
            set("MTABQTY", Value(i.qty));
            set("MPDNAME", Value(i.name));
            set("MPACKING", Value(i.pack));
            set("MAMT", Value(i.amount));
            p.block(detail);
            set("MTOTAMT", Value(round2(num("MTOTAMT") + sign * i.amount)));
        }
    };
    rows(d.items, nullptr, "ItemLines", *t.stock, 1);
    rows(d.returns, "RetHLines", "RetDLines", *t.stock, -1);
    rows(d.nac, "NACHLines", "NACDLines", *t.nac, 1);
    set("FINISHED", Value(true));
    p.block("FootLines");
}

// The kit's company as a second-edition company: its settings copies for
// the formats (tax prompt, patient, doctor, batch prompt, expiry shown).
class QxDocPrintFixture : public DocPrintFixture {
protected:
    const char* edition() const override { return "QX"; }

    void SetUp() override {
        DocPrintFixture::SetUp();
        QXDOCPRINT::static_class();
        set_sys("PACKAGE"_sym, Value("QX"));
        set_sys("RSTPRMPT"_sym, Value("LST No."));
        set_sys("PTPRMPT"_sym, Value("Patient"));
        set_sys("DTPRMPT"_sym, Value("Doctor"));
        set_sys("BHPRMPT"_sym, Value("Batch No."));
        set_sys("USEEXPIRY"_sym, Value(true));
        // The second edition's formats print the address as one text.
        rt::assign(GOCURCOMPANY, "ADDRESS"_sym, Value("12, Main Road, Canada Corner"));
        for (const char* t : {"C_SIHDR", "C_STOCK", "C_NCDTL", "C_NOTE"}) open(t, Value(2))->CLOSE();
    }

    // A new format of the type on that stationery through CREATEFMT: the
    // combo boxes it asks answered by `answers` in order, its yes/no
    // questions by `yes_no`.
    int32_t create_qx_format(const char* code, int stationery, const std::vector<std::string>& answers,
                             const std::vector<bool>& yes_no) {
        for (bool b : yes_no) ui.yes_no_answers.push_back(b);
        const int32_t id = create_format(code, stationery, answers);
        EXPECT_TRUE(ui.yes_no_answers.empty());
        return id;
    }

    rt::Ref<QXDOCPRINT> make_qx_print(int32_t id, const char* code, const std::vector<QxInvoice>& docs, int width,
                                      int length, QxRun run) {
        auto r = rt::ref_cast<QXDOCPRINT>(rt::create("QXDOCPRINT"_sym));
        r->MFMTSR = code;
        r->MFMTID = id;
        r->documents = docs;
        r->run = std::move(run);
        r->PAGEWIDTH = width;
        r->PAGELENGTH = length;
        return r;
    }

    static bool run_qx_print(QXDOCPRINT& r, int target, const std::string& file) {
        r.DOSBASED = target == 3;
        rt::send(r, "SETPRINTINGDEVICE"_sym, {Value(r.PAGEWIDTH), Value(r.PAGELENGTH), Value(r.NORIENTATION)});
        r.PRINTOPT = target;
        r.kit_output_file = file;
        rt::send(r, "DIRECTRUN"_sym);
        r.kit_output_file.clear();
        return r.PRINTOPT != 0;
    }

    Pages print_qx_dos(int32_t id, const char* code, const std::vector<QxInvoice>& docs, int width, int length,
                       QxRun run = run_qx_invoice, const std::string& file = "DOC.TXT") {
        auto r = make_qx_print(id, code, docs, width, length, std::move(run));
        if (!run_qx_print(*r, 3, file)) return {};
        return dos_pages(dir.file(file), length);
    }

    Pages print_qx_pdf(int32_t id, const char* code, const std::vector<QxInvoice>& docs, int width, int length,
                       QxRun run = run_qx_invoice, const std::string& file = "DOC.PDF") {
        auto r = make_qx_print(id, code, docs, width, length, std::move(run));
        if (!run_qx_print(*r, 6, file)) return {};
        return pdf_pages(dir.file(file));
    }
};

}  // namespace docprint_kit
