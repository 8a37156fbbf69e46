#include "admin/corruption/scans.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <functional>

#include "core/tabletools.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "tables/kit/values.h"
#include "util/files.h"

using rt::Value;

namespace corruption {

namespace scans_cpp {

bool bad_chars(std::string_view text) {
    for (unsigned char c : text)
        if (c < 32 || c > 126) return true;
    return false;
}

using rt::trim_view;

}  // namespace scans_cpp

bool CHECKSTRCURR(const std::string& text) { return scans_cpp::bad_chars(text); }

namespace scans_cpp {

// The current record of a scan, read field by field as the tests ask. Each
// field's place and type are found once a scan; a text field is read in
// place in the work area's record (no copy), a date as its day number, and
// other values are made once a record when a test asks for them.
class Rec {
public:
    explicit Rec(DBFSERVER& table) : t(table), area_(table.area()) {}
    DBFSERVER& t;

    // The record moved: fields are read afresh.
    void moved() { ++generation_; }
    const Value& get(const char* f) const { return value(slot(f)); }
    // A text field as stored (a number as its text, other values empty).
    std::string s(const char* f) const { return std::string(text(f)); }
    std::string_view view(const char* f) const { return text(f); }
    std::string tr(const char* f) const { return std::string(trim_view(text(f))); }
    // A number's text is never blank and has printable characters only, so
    // it need not be made for these two.
    bool empty(const char* f) const {
        Slot& sl = slot(f);
        return !is_number(sl) && trim_view(text(sl)).empty();
    }
    bool chr(const char* f) const {
        Slot& sl = slot(f);
        return !is_number(sl) && bad_chars(trim_view(text(sl)));
    }
    // The number text: a number in its default text form, trimmed; a text
    // field trimmed; anything else empty.
    std::string num(const char* f) const { return tr(f); }
    bool num_empty(const char* f) const { return empty(f); }
    bool num_chr(const char* f) const { return chr(f); }
    // Blank, or not a date at all.
    bool date_empty(const char* f) const {
        Slot& sl = slot(f);
        return sl.kind != Kind::day || sl.day == 0;
    }
    // The first character of a field as stored (0 when empty).
    unsigned char first(const char* f) const {
        std::string_view v = text(f);
        return v.empty() ? 0 : static_cast<unsigned char>(v[0]);
    }

private:
    // text: a character field, read in place; number: any number type;
    // day: a date; value: the rest (logical, memo), and a field the table
    // does not have (NIL).
    enum class Kind : unsigned char { text, number, day, value };
    struct Slot {
        const char* name = nullptr;
        size_t pos = 0;
        Kind kind = Kind::value;
        unsigned long generation = 0;
        std::string_view bytes;  // text: the field in the record buffer
        int32_t day = 0;         // day
        bool has_value = false;
        Value value;
        bool has_text = false;
        std::string number_text;  // a number's text
    };
    dbf::WorkArea* area_;
    mutable std::vector<Slot> slots_;
    unsigned long generation_ = 1;

    Kind kind_of(size_t pos) const {
        if (!pos) return Kind::value;
        switch (area_->table().fields()[pos - 1].type) {
            case 'C': return Kind::text;
            case 'N':
            case 'F':
            case 'I':
            case 'B':
            case 'Y': return Kind::number;
            case 'D':
            case 'T': return Kind::day;
            default: break;
        }
        return Kind::value;
    }
    Slot& slot(const char* f) const {
        Slot* found = nullptr;
        for (Slot& sl : slots_)
            if (sl.name == f) {
                found = &sl;
                break;
            }
        if (!found)
            for (Slot& sl : slots_)
                if (std::strcmp(sl.name, f) == 0) {
                    found = &sl;
                    break;
                }
        if (!found) {
            const size_t pos = area_ ? t.field_pos(Value(rt::Symbol(f))) : 0;
            Slot sl;
            sl.name = f;
            sl.pos = pos;
            sl.kind = kind_of(pos);
            slots_.push_back(std::move(sl));
            found = &slots_.back();
        }
        if (found->generation != generation_) {
            found->generation = generation_;
            found->has_value = found->has_text = false;
            if (found->kind == Kind::text) found->bytes = area_->field_bytes(found->pos);
            else if (found->kind == Kind::day)
                found->day = area_->field_day(found->pos);
        }
        return *found;
    }
    static bool is_number(const Slot& sl) { return sl.kind == Kind::number; }
    const Value& value(Slot& sl) const {
        if (!sl.has_value) {
            if (sl.kind == Kind::text) sl.value = Value(sl.bytes);
            else
                sl.value = sl.pos ? area_->get(sl.pos) : Value();
            sl.has_value = true;
        }
        return sl.value;
    }
    std::string_view text(const char* f) const { return text(slot(f)); }
    std::string_view text(Slot& sl) const {
        if (sl.kind == Kind::text) return sl.bytes;
        if (sl.kind == Kind::day) return {};
        const Value& v = value(sl);
        if (v.is_string()) return v.string_value();
        if (!v.is_number()) return {};
        if (!sl.has_text) {
            sl.number_text = rt::str(v);
            sl.has_text = true;
        }
        return sl.number_text;
    }
};

using Text = std::function<std::string(const Rec&)>;

struct Test {
    std::function<bool(const Rec&)> fails;
    std::string remark;
    Text key;
    // The line's message when it is not the remark with a blank in front.
    std::string message = {};
};

struct Scan {
    std::string table;
    Text code;
    Text name;
    std::vector<Test> tests;
    std::string found;
    std::string clean;
    bool rows = true;
};

Text field(const char* f) {
    return [f](const Rec& r) { return r.s(f); };
}
Text trimmed(const char* f) {
    return [f](const Rec& r) { return r.tr(f); };
}
Text number(const char* f) {
    return [f](const Rec& r) { return r.num(f); };
}
Text joined(Text a, Text b) {
    return [a, b](const Rec& r) { return a(r) + b(r); };
}
Text fixed(std::string s) {
    return [s](const Rec&) { return s; };
}

// Walks the records, makes the findings of one table; no heading. With
// `order`, the table is read once from its first record in record order and
// the findings are given in the order of the keys (equal keys in record
// order), kept in memory.
bool walk(const Scan& scan, DBFSERVER& t, std::string& text, rt::Array& rows, const OrderKey* order) {
    bool found = false;
    Rec r{t};
    auto judge = [&](std::string& out, rt::Array& out_rows) {
        r.moved();
        for (const Test& test : scan.tests) {
            if (!test.fails(r)) continue;
            out += "\r\n" + test.key(r) + (test.message.empty() ? " " + test.remark : test.message);
            found = true;
            if (scan.rows) {
                rt::Array row;
                row.add(Value(true));
                row.add(Value(scan.table));
                row.add(Value(scan.code(r)));
                row.add(Value(scan.name(r)));
                row.add(Value(test.remark));
                row.add(Value(static_cast<double>(t.recno())));
                out_rows.add(Value(row));
            }
            break;
        }
    };
    if (!order) {
        for (; !t.eof(); t.skip(1)) judge(text, rows);
        return found;
    }
    struct Finding {
        std::string key;
        std::string text;
        rt::Array rows;
    };
    std::vector<std::pair<std::string, size_t>> keys;  // every record's key, by record order
    std::vector<Finding> findings;
    std::string line;
    rt::Array line_rows;
    for (t.go_top(); !t.eof(); t.skip(1)) {
        std::string key = (*order)(t);
        line.clear();
        line_rows = rt::Array();
        judge(line, line_rows);
        if (line.empty()) continue;
        findings.push_back({std::move(key), line, line_rows});
    }
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.key < b.key; });
    for (const Finding& f : findings) {
        text += f.text;
        for (const Value& v : f.rows) rows.add(v);
    }
    return found;
}

bool run(const Scan& scan, DBFSERVER& t, std::string& text, rt::Array& rows, const OrderKey* order = nullptr) {
    const bool found = walk(scan, t, text, rows, order);
    text += "\r\n" + (found ? scan.found : scan.clean);
    return found;
}

// Tests of the form "the field's trimmed text has bad characters".
Test bad(const char* f, std::string remark, Text key) {
    return {[f](const Rec& r) { return r.chr(f); }, std::move(remark), std::move(key)};
}
Test bad_number(const char* f, std::string remark, Text key) {
    return {[f](const Rec& r) { return r.num_chr(f); }, std::move(remark), std::move(key)};
}

Scan batch_scan(const std::string& table, const std::string& length_remark, const std::string& mrp_remark,
                const std::string& mrp_message) {
    Text key = joined(field("BHPDCODE"), joined(fixed(","), field("BHNO")));
    Test length{[](const Rec& r) {
                    auto is_num_text_empty = [&](const char* f) { return !r.get(f).is_number(); };
                    return r.empty("BHPDCODE") || r.empty("BHNO") || is_num_text_empty("BHMRP") ||
                           is_num_text_empty("BHSPRICE") || is_num_text_empty("BHCURQTY") ||
                           !r.get("BHLTI").is_logical();
                },
                length_remark, key};
    Test mrp = bad_number("BHMRP", mrp_remark, key);
    mrp.message = mrp_message;
    return {table, field("BHPDCODE"), field("BHNO"), {length, mrp}, "", "", true};
}

// The customer and supplier scans: the fields of one party table.
struct Party {
    const char* table;
    const char* who;    // "Customer"
    const char* mixed;  // "Cu", as the address remarks spell it
    const char* name;
    const char* code;
    const char* address1;
    const char* address2;
    const char* station;
    bool code_keyed_by_code;  // the bad-code line starts with the code
};

Scan party_scan(const Party& p) {
    const std::string who = p.who, mixed = p.mixed;
    Test length{[p](const Rec& r) {
                    return r.empty(p.name) || r.empty(p.code) || r.s(p.address1).empty() || r.s(p.address2).empty() ||
                           r.s(p.station).empty();
                },
                "Length of " + who + " Name or " + who + " Code May be zero", field(p.name)};
    return {p.table,
            field(p.code),
            field(p.name),
            {length, bad(p.code, who + " Code may be not properly", field(p.code_keyed_by_code ? p.code : p.name)),
             bad(p.name, who + " Name may be not properly", field(p.name)),
             bad(p.address1, who + " " + mixed + "Address1 may be not properly", field(p.name)),
             bad(p.address2, who + " " + mixed + "Address2 may be not properly", field(p.name)),
             bad(p.station, who + " " + mixed + "Station may be not properly", field(p.name))},
            "Corruption in " + who,
            "No Corruption in " + who,
            true};
}

// The company's EXBATCH table beside the batch table, opened when its file
// is there (a plain open would not create it); null otherwise.
rt::Ref<DBFSERVER> open_exbatch() {
    rt::Ref<DBFSERVER> ex = rt::ref_cast<DBFSERVER>(
        rt::create("EXBATCH"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(false)}));
    if (!ex) return {};
    const std::string file = ex->pcomp_file(ex->DBFPATH() + rt::string_or_name(ex->CNAME));
    if (!core::file_exists(file)) return {};
    rt::send(*ex, "OPEN"_sym);
    return ex->used() ? ex : rt::Ref<DBFSERVER>();
}

}  // namespace scans_cpp
using namespace scans_cpp;

bool CHECKCORRUPTIONINPRODUCT(DBFSERVER& t, std::string& text, rt::Array& rows, const OrderKey* order) {
    Text key = field("PDNAME");
    Scan scan{"PRODUCT",
              field("PDCODE"),
              field("PDNAME"),
              {{[](const Rec& r) { return r.empty("PDNAME") || r.empty("PDCODE"); },
                "Length of Product Name or Product Code May be zero", key},
               bad("PDSTXSEQNO", "Sales Tax Type may be not properly", key),
               bad("PDPTXSEQNO", "Purchase Tax Type may be not properly", key)},
              "Corruption in Product",
              "No Corruption in Product"};
    return run(scan, t, text, rows, order);
}

bool CHECKCORRUPTIONINBATCH(DBFSERVER& t, std::string& text, rt::Array& rows, const OrderKey* order) {
    Scan batches =
        batch_scan("BATCH", "Length of Batch Name or Batch Code May be zero", "Batch Mrp may be not properly", "");
    const bool in_batch = walk(batches, t, text, rows, order);
    text += "\r\n" + std::string(in_batch ? "Corruption in Batch" : "No Corruption in Batch");
    text += "\r\nChecking ExBatch";
    bool in_ex = false;
    // A company without the table has nothing to scan; a plain open would
    // not create it.
    if (rt::Ref<DBFSERVER> ex = open_exbatch()) {
        ex->go_top();
        Scan expired = batch_scan("EXBATCH", "Length of ExBatch Name or Batch Code May be zero",
                                  " ExBatch Mrp may be not properly", " ExBatch Mrp may be not properly");
        in_ex = walk(expired, *ex, text, rows, nullptr);
        ex->CLOSE();
    }
    text += "\r\n" + std::string(in_ex ? "Corruption in ExBatch" : "No Corruption in ExBatch");
    return in_batch || in_ex;
}

bool CHECKCORRUPTIONINCUSTOMER(DBFSERVER& t, std::string& text, rt::Array& rows, const OrderKey* order) {
    return run(
        party_scan({"CUSTOMER", "Customer", "Cu", "CUNAME", "CUCODE", "CUADDRESS1", "CUADDRESS2", "CUSTATION", true}),
        t, text, rows, order);
}

bool CHECKCORRUPTIONINSUPPLIER(DBFSERVER& t, std::string& text, rt::Array& rows, const OrderKey* order) {
    return run(
        party_scan({"SUPPLIER", "Supplier", "Su", "SUNAME", "SUCODE", "SUADDRESS1", "SUADDRESS2", "SUSTATION", false}),
        t, text, rows, order);
}

bool CHECKCORRUPTIONINSTOCK(DBFSERVER& t, std::string& text, rt::Array& rows) {
    Text key = joined(field("STSR"), number("STSEQNO"));
    Scan scan{"STOCK",
              key,
              field("STPDCODE"),
              {{[](const Rec& r) {
                    return (r.empty("STSR") || r.num_empty("STSEQNO") || r.date_empty("STDATE") ||
                            r.empty("STPDCODE") || r.empty("STBHNO")) &&
                           tables::num(r.get("STQTYIN")) > 0;
                },
                "Length of stsr or StSeqno or stdate or stpdcode or stbhno or STQtyin May be zero", key},
               {[](const Rec& r) { return r.first("STSR") < 65 || r.first("STSR") > 122; }, "Stsr not proper", key},
               bad_number("STSEQNO", "stseqno may be not properly", key),
               {[](const Rec& r) { return r.date_empty("STDATE"); }, "StDate Not Proper", key}},
              "Corruption in Stock",
              "No Corruption in Stock"};
    return run(scan, t, text, rows);
}

bool CHECKCORRUPTIONINCRDRDTL(DBFSERVER& t, std::string& text, rt::Array& rows, int kind) {
    Text code = joined(trimmed("CDSERIES"), number("CDSEQNO"));
    Scan scan{kind == 1 ? "CRDRDTL" : "CR2DTL",
              code,
              trimmed("CDSTOCKIST"),
              {{[](const Rec& r) {
                    return r.num_empty("CDSEQNO") || r.empty("CDSERIES") || r.date_empty("CDDATE") ||
                           r.empty("CDSTOCKIST");
                },
                "Length of CDSEQNO or CDSERIES or CDdate or CDSTOCKIST  May be zero", code},
               bad("CDSERIES", "CDSERIES may be not properly", trimmed("CDSERIES")),
               bad_number("CDSEQNO", "CDSEQNO may be not properly", code),
               bad("CDSTOCKIST", "CDSTOCKIST may not Proper", trimmed("CDSTOCKIST"))},
              "Corruption in CRDRDTL",
              "No Corruption in CRDRDTL"};
    return run(scan, t, text, rows);
}

bool CHECKCORRUPTIONINCRDRHDR(DBFSERVER& t, std::string& text, rt::Array& rows, int kind) {
    Text code = joined(trimmed("CHSERIES"), number("CHSEQNO"));
    Scan scan{kind == 1 ? "CRDRHDR" : "CR2HDR",
              code,
              trimmed("CHSTOCKIST"),
              {{[](const Rec& r) {
                    return r.num_empty("CHSEQNO") || r.empty("CHSERIES") || r.date_empty("CHDATE") ||
                           r.empty("CHSTOCKIST");
                },
                "Length of CHSEQNO or CHSERIES or CHdate or CHSTOCKIST  May be zero", code},
               bad("CHSERIES", "CHSERIES may be not properly", trimmed("CHSERIES")),
               bad_number("CHSEQNO", "CHSEQNO may be not properly", code),
               bad("CHSTOCKIST", "CHSTOCKIST may not Proper", trimmed("CHSTOCKIST"))},
              "Corruption in CRDRHDR",
              "No Corruption in CRDRHDR"};
    return run(scan, t, text, rows);
}

bool CHECKCORRUPTIONINSALES(DBFSERVER& t, std::string& text, bool cash_memo, rt::Array& rows, int kind) {
    const char* no = cash_memo ? "CMNO" : "SINO";
    const char* cashcr = cash_memo ? "CMCASHCR" : "SICASHCR";
    const char* date = cash_memo ? "CMDATE" : "SIDATE";
    const char* stockist = cash_memo ? "CMSTOCKIST" : "SISTOCKIST";
    std::string table, letter;
    if (cash_memo && kind == 1) table = "CMHDR", letter = "C";
    if (!cash_memo && kind == 2) table = "SIHDR", letter = "S";
    if (!cash_memo && kind == 3) table = "TOHDR", letter = "O";
    if (!cash_memo && kind == 4) table = "SI2HDR", letter = "A";
    Text key = number(no);
    Scan scan{
        table,
        joined(fixed(letter), key),
        trimmed(stockist),
        {{[=](const Rec& r) { return r.num_empty(no) || r.empty(cashcr) || r.date_empty(date) || r.empty(stockist); },
          "Length of SINO or SISTOCKIST or SIdate or SICASHCR  May be zero", key},
         bad(cashcr, "SICASHCR may be not properly", key),
         bad_number(no, "SINO may be not properly", key),
         bad(stockist, "SISTOCKIST may not Proper", trimmed(stockist))},
        "Corruption in Sales Invoice",
        "No Corruption in Sales Invoice",
        !table.empty()};
    return run(scan, t, text, rows);
}

bool CHECKCORRUPTIONINPURCHASE(DBFSERVER& t, std::string& text, rt::Array& rows, int kind) {
    Text key = number("PISEQNO");
    Scan scan{kind == 1 ? "PIHDR" : "TIHDR",
              joined(fixed(kind == 1 ? "P" : "I"), key),
              trimmed("PISPCD"),
              {{[](const Rec& r) { return r.num_empty("PISEQNO") || r.date_empty("PIDATE") || r.empty("PISPCD"); },
                "Length of PISEQNO or PISPCD or PIDATE  May be zero", key},
               bad_number("PISEQNO", "PISEQNO may be not properly", key),
               bad("PISPCD", "PISPCD may not Proper", trimmed("PISPCD"))},
              "Corruption in Purchase Invoice",
              "No Corruption in Purchase Invoice"};
    return run(scan, t, text, rows);
}

bool CHECKCORRUPTIONINPACKINGHDR(DBFSERVER& t, std::string& text, rt::Array& rows) {
    Text key = number("PHSEQNO");
    Test length{[](const Rec& r) {
                    return r.num_empty("PHSEQNO") || r.empty("PHCASHCR") || r.date_empty("PHDATE") ||
                           r.empty("PHSTOCKIST");
                },
                " Length of PHSEQNO or PHSTOCKIST or PIDATE  May be zero", key,
                " Length of PHSEQNO or PHSTOCKIST or PIDATE  May be zero"};
    Scan scan{"PKHDR",
              key,
              trimmed("PHSTOCKIST"),
              {length, bad_number("PHSEQNO", "PHSEQNO may be not properly", key),
               bad("PHCASHCR", "PHCASHCR may not Proper", key),
               bad("PHSTOCKIST", "PHSTOCKIST may not Proper", trimmed("PHSTOCKIST"))},
              "Corruption in PKHDR ",
              "No Corruption in PKHDR "};
    return run(scan, t, text, rows);
}

bool CHECKCORRUPTIONINPACKINGDTL(DBFSERVER& t, std::string& text, rt::Array& rows) {
    Text key = number("PKSEQNO");
    Test seqno = bad_number("PKSEQNO", " PKSEQNO may be not properly", key);
    seqno.message = " PKSEQNO may be not properly";
    Scan scan{"PACKING",
              key,
              trimmed("PKSTOCKIST"),
              {{[](const Rec& r) {
                    return r.num_empty("PKSEQNO") || r.empty("PKPDCODE") || r.date_empty("PKDATE") ||
                           r.empty("PKBHNO") || r.empty("PKSTOCKIST");
                },
                "Length of PKSEQNO or PKSTOCKIST or PKDATE or PKBHNO or PKPDCODE May be zero", key},
               seqno,
               bad("PKSTOCKIST", "PKSTOCKIST may not Proper", trimmed("PKSTOCKIST"))},
              "Corruption in Packing ",
              "No Corruption in Packing"};
    return run(scan, t, text, rows);
}

bool CHECKCORRUPTIONINCHLNHDR(DBFSERVER& t, std::string& text, rt::Array& rows) {
    Text key = number("LHSEQNO");
    Scan scan{"CHLNHDR",
              key,
              trimmed("LHSPCD"),
              {{[](const Rec& r) { return r.num_empty("LHSEQNO") || r.date_empty("LHDATE") || r.empty("LHSPCD"); },
                "Length of LHSEQNO or LHSPCD or LHDATE  May be zero", key},
               bad_number("LHSEQNO", "LHSEQNO may be not properly", key),
               bad("LHSPCD", "LHSPCD may not Proper", trimmed("LHSPCD"))},
              "Corruption in Challan Hdr ",
              "No Corruption in Challan Hdr "};
    return run(scan, t, text, rows);
}

bool CHECKCORRUPTIONINACCOUNT(DBFSERVER& t, std::string& text, rt::Array& rows) {
    Scan scan{"ACCOUNT",
              trimmed("ACISNO"),
              trimmed("ACNAME"),
              {{[](const Rec& r) { return r.empty("ACISNO") || r.empty("ACNAME"); },
                "Length of ACISNO or ACNAME  May be zero", trimmed("ACNAME")}},
              "Corruption in Account ",
              "No Corruption in Account"};
    return run(scan, t, text, rows);
}

bool CHECKCORRUPTIONINGRLEDGER(DBFSERVER& t, std::string& text, rt::Array& rows) {
    Scan scan{"GRLEDGER",
              joined(trimmed("GLVTSERIES"), trimmed("GLVHNO")),
              trimmed("GLACISNO"),
              {{[](const Rec& r) {
                    return r.empty("GLVHNO") || r.date_empty("GLDATE") || r.empty("GLACISNO") || r.empty("GLVTSERIES");
                },
                "Length of GLVTSERIES or GLVHNO or GLdate or GLACISNO May be zero", trimmed("GLVHNO")},
               bad("GLVTSERIES", "GLVTSERIES may be not properly", trimmed("GLVTSERIES")),
               bad("GLVHNO", "GLVHNO may not Proper", trimmed("GLVHNO")),
               bad("GLACISNO", "GLACISNO may not Proper", trimmed("GLACISNO"))},
              "Corruption in GrLedger ",
              "No Corruption in GrLedger"};
    return run(scan, t, text, rows);
}

bool CHECKCORRUPTIONINVHEADER(DBFSERVER& t, std::string& text, rt::Array& rows) {
    Text key = trimmed("VHNO");
    Scan scan{"VHEADER",
              joined(trimmed("VHVTSERIES"), trimmed("VHNO")),
              trimmed("VHACISNO"),
              {{[](const Rec& r) { return r.empty("VHVTSERIES") || r.empty("VHNO") || r.date_empty("VHDATE"); },
                "Length of VHVTSERIES or VHNO or VHdate May be zero", key},
               bad("VHVTSERIES", "VHVTSERIES may be not properly", key),
               bad("VHNO", "VHNO may not Proper", key)},
              "Corruption in Vheader ",
              "No Corruption in Vheader"};
    return run(scan, t, text, rows);
}

bool CHECKCORRUPTIONINGLPART(DBFSERVER& t, std::string& text, rt::Array& rows) {
    Scan scan{"GLPART",
              joined(trimmed("GPVTSERIES"), trimmed("GPVHNO")),
              fixed(""),
              {{[](const Rec& r) { return r.empty("GPVHNO") || r.empty("GPVTSERIES"); },
                "Length of GPVTSERIES or GPVHNO  May be zero", trimmed("GPVHNO")},
               bad("GPVTSERIES", "GPVTSERIES may be not properly", trimmed("GPVTSERIES")),
               bad("GPVHNO", "GPVHNO may not Proper", trimmed("GPVHNO"))},
              "Corruption in GlPart ",
              "No Corruption in GlPart"};
    return run(scan, t, text, rows);
}

bool CHECKCORRUPTIONINLINK(DBFSERVER& t, std::string& text, rt::Array& rows) {
    Text code = joined(trimmed("LINKGLSR"), trimmed("LINKGLVN"));
    Scan scan{"LINK",
              code,
              fixed(""),
              {{[](const Rec& r) {
                    return r.empty("LINKGLSR") || r.empty("LINKGLVN") || r.empty("LINKEDGLSR") || r.empty("LINKEDGLVN");
                },
                "Length May be zero", code, " Length of LINKGLSR or LINKGLVN or LINKEDGLSR or LINKEDGLVN  May be zero"},
               bad("LINKGLSR", "LINKGLSR may be not properly", trimmed("LINKGLSR")),
               bad("LINKGLVN", "LINKGLVN may not Proper", trimmed("LINKGLVN")),
               bad("LINKEDGLVN", "LINKEDGLVN may be not properly", trimmed("LINKEDGLVN")),
               bad("LINKEDGLSR", "LINKEDGLSR may not Proper", trimmed("LINKEDGLSR"))},
              "Corruption in Link ",
              "No Corruption in Link"};
    return run(scan, t, text, rows);
}

// ---- The second edition ----------------------------------------------------------------------

namespace scans_cpp {

bool has_code(const Codes& codes, std::string_view code) { return codes.find(rt::rtrim_view(code)) != codes.end(); }

// A patient's name beginning with two characters 255 is a coded name.
bool patient_bad(const Rec& r) {
    const std::string p = r.s("PATIENT");
    const bool coded =
        p.size() >= 2 && static_cast<unsigned char>(p[0]) == 255 && static_cast<unsigned char>(p[1]) == 255;
    return !coded && r.chr("PATIENT");
}

}  // namespace scans_cpp

bool CHECKCORRUPTIONINCSTOCK(DBFSERVER& t, const Codes& products, std::string& text, rt::Array& rows) {
    Text num = number("STSEQNO");
    Scan scan{
        "C_STOCK",
        joined(field("STSR"), joined(trimmed("STSEQSR"), num)),
        field("PDCD"),
        {{[](const Rec& r) {
              const unsigned char sign = r.first("STISEQSR");
              return r.empty("STSR") || r.num_empty("STSEQNO") || r.date_empty("STDATE") || r.empty("PDCD") ||
                     r.empty("BHNO") || (r.empty("TXCD") && sign != '+' && sign != '-');
          },
          "Length of stsr or StSeqno or stdate or stpdcode or stbhno  May be zero", joined(field("STSR"), num)},
         {[](const Rec& r) { return r.chr("STSR") || r.first("STSR") == '0'; }, "Stsr not proper", trimmed("STSR")},
         bad("STSEQSR", "StSeqsr not proper", joined(field("STSR"), trimmed("STSEQSR"))),
         bad_number("STSEQNO", "stseqno may be not properly", joined(field("STSR"), num)),
         {[&products](const Rec& r) { return !has_code(products, r.view("PDCD")); }, "Product Code not found in Master",
          field("PDCD")}},
        "Corruption in Stock",
        "No Corruption in Stock"};
    return run(scan, t, text, rows);
}

bool CHECKCORRUPTIONINCSALES(DBFSERVER& t, std::string& text, rt::Array& rows) {
    Text num = number("SHINVNO");
    Scan scan{"C_SIHDR",
              joined(trimmed("SHSSR"), num),
              field("PATIENT"),
              {{[](const Rec& r) { return r.num_empty("SHINVNO") || r.empty("SHSSR") || r.date_empty("SHDATE"); },
                "Length of SHINVNO or Shssr or Shdate  May be zero", num},
               bad("SHSSR", "Shssr may be not properly", trimmed("SHSSR")),
               bad_number("SHINVNO", "SHINVNO may be not properly", num),
               {patient_bad, "Patient may not Proper", trimmed("PATIENT")}},
              "Corruption in Sales Invoice",
              "No Corruption in Sales Invoice"};
    return run(scan, t, text, rows);
}

bool CHECKCORRUPTIONINCPURCHASE(DBFSERVER& t, const Codes& suppliers, std::string& text, rt::Array& rows) {
    Text num = number("PHSEQNO");
    Scan scan{"C_PIHDR",
              joined(field("PHSSR"), num),
              field("SUPCD"),
              {{[](const Rec& r) { return r.num_empty("PHSEQNO") || r.empty("PHSSR") || r.date_empty("PHDATE"); },
                "Length of PhSEQNO or Phssr or Phdate  May be zero", num},
               bad("PHSSR", "Phssr may be not properly", trimmed("PHSSR")),
               bad_number("PHSEQNO", "PhSEQNO may be not properly", num),
               {[&suppliers](const Rec& r) { return r.tr("SUPCD") != "CANCL" && !has_code(suppliers, r.view("SUPCD")); },
                "SUPCD Not Found in master", trimmed("SUPCD")}},
              "Corruption in Purchase Invoice",
              "No Corruption in Purchase Invoice"};
    return run(scan, t, text, rows);
}

bool CHECKCORRUPTIONINCCRDRHDR(DBFSERVER& t, std::string& text, rt::Array& rows) {
    Text num = number("SRNO");
    Text series_num = joined(trimmed("SRSERIES"), num);
    Scan scan{"C_SRHDR",
              joined(trimmed("SRSERIES"), joined(trimmed("SRSSR"), num)),
              field("PATIENT"),
              {{[](const Rec& r) {
                    return r.num_empty("SRNO") || r.empty("SRSERIES") || r.date_empty("SRDATE") || r.empty("SRSSR");
                },
                "Length of SRNO or SRSERIES or SRdate or SRSSR  May be zero", series_num},
               bad("SRSERIES", "SRSERIES may be not properly", trimmed("SRSERIES")),
               bad_number("SRNO", "SRNO may be not properly", series_num),
               bad("SRSSR", "SRSSR may not Proper", trimmed("SRSSR")),
               {patient_bad, "Patient may not Proper", trimmed("PATIENT")}},
              "Corruption in C_SRHDR",
              "No Corruption in C_SRHDR"};
    return run(scan, t, text, rows);
}

bool CHECKCORRUPTIONINCCRDRDTL(DBFSERVER& t, std::string& text, rt::Array& rows) {
    Text num = number("CDSEQNO");
    Scan scan{"C_CNDTL",
              joined(trimmed("CNSERIES"), joined(trimmed("CDSSR"), num)),
              field("CDPARTYCD"),
              {{[](const Rec& r) {
                    return r.num_empty("CDSEQNO") || r.empty("CNSERIES") || r.date_empty("CDDATE") || r.empty("CDSSR");
                },
                "Length of CDSEQNO or CNSERIES or CDdate or CDSsr  May be zero", joined(trimmed("CNSERIES"), num)},
               bad("CNSERIES", "CNSERIES may be not properly", trimmed("CNSERIES")),
               bad_number("CDSEQNO", "CDSEQNO may be not properly", num),
               bad("CDSSR", "CDssr may be not properly", trimmed("CDSSR"))},
              "Corruption in CRDRDTL",
              "No Corruption in CRDRDTL"};
    return run(scan, t, text, rows);
}

Codes codes_of(DBFSERVER& t, const char* f) {
    Codes out;
    const rt::Symbol s(f);
    for (t.go_top(); !t.eof(); t.skip(1)) {
        Value v = t.get(s);
        if (v.is_string()) out.insert(rt::rtrim(v.string_value()));
    }
    return out;
}

}  // namespace corruption
