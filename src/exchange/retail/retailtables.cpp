/*
 * Copies twelve company tables into an export folder in fixed dBase layouts, numbering keys and
 * patients on the way. convert_tables runs one Converter over retail_tables; each entry gets a
 * temporary table, a field-by-field copy of its live records, the corrections listed for its file
 * name, and a swap into place. The patient table must come first, since filling it builds the
 * code-to-number map that the sales, return and receipt headers search later. An rt::Error during
 * the copy or a failed swap is recorded in the shared StepOutcome, and the next table still runs.
 */
#include "exchange/retail/retailtables.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <unordered_map>

#include "exchange/retail/files.h"
#include "exchange/retail/names.file.h"
#include "platform/dbf/files.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/common/names.cls.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/names.cls.h"

using rt::Value;

namespace exchange_retail {

int64_t key_number(std::string_view key, size_t pos) {
    auto code = [&](size_t i) -> int64_t {
        // The cast matters where char is signed: byte 0x80 would otherwise count as -128 instead
        // of 128. Positions past the end count as a blank, code 32, so a short key gives the same
        // number as one padded with blanks.
        return i < key.size() ? static_cast<unsigned char>(key[i]) : static_cast<unsigned char>(' ');
    };
    // The second character carries the larger weight. For "00000045" at position 6 the codes are
    // 52 and 53: -76 * 128 - 75 * 16384 + 2 = -1238526. Plain text thus gives negative numbers,
    // which the signed type has to hold.
    return (code(pos) - 128) * 128 + (code(pos + 1) - 128) * 16384 + 2;
}

// Only the first five characters count. The smallest sum a valid code can reach is 1, so a result
// of 0 can't be confused with a patient's number.
int64_t patient_number(std::string_view code) {
    if (code.size() < 5) return 0;
    int64_t digit[5];
    for (size_t i = 0; i < 5; ++i) {
        const int c = static_cast<unsigned char>(code[i]);
        // This test has to come before the range test below, which would turn 255 into 127 instead
        // of 0.
        if (c == 255)
            digit[i] = 0;
        else if (c >= 128)
            digit[i] = c - 128;
        else
            return 0;
    }
    // The codes 129, 130, 128, 128, 128 give 1 + 1 + 2 = 4; 255, 255, 129, 128, 128 give 1 + 128 =
    // 129.
    return 1 + digit[0] + digit[1] + 128 * digit[2] + 16384 * digit[3] + 2097152 * digit[4];
}

namespace {

using F = dbf::FieldDef;
F C(const char* n, int len) { return {n, 'C', len, 0}; }
// The length counts the sign and the decimal point as well as the digits, so N(5, 2) runs from
// -9.99 to 99.99.
F N(const char* n, int len, int dec = 0) { return {n, 'N', len, dec}; }
F D(const char* n) { return {n, 'D', 8, 0}; }
F L(const char* n) { return {n, 'L', 1, 0}; }

// PTCD is five characters wide, the same length the header lookup cuts its codes to; changing one
// without the other breaks the match. PTCD1 receives the number worked out from PTCD.
std::vector<F> patients() {
    return {C("PTCD", 5),      C("PTNAME", 40),   C("REGNO", 20),    C("ADDRESS1", 30), C("ADDRESS2", 30),
            C("ADDRESS3", 30), C("PHONE", 15),    C("ACISNO", 7),    C("DTCD", 7),      N("CURBAL", 12, 2),
            N("OPBAL", 12, 2), N("DUEOPBAL", 12, 2), C("RATEFLAG", 1), N("ADDPER", 5, 2), C("PTSTATUS", 1),
            C("MOBILENO", 50), C("EMAIL", 100),   N("DISCOUNT", 5, 2), C("CASHCR", 1),  C("REMARK", 80),
            D("DATEOFB"),      D("DATEOFMA"),     C("CATEGORY", 2),  D("ISSUEDT"),      D("EXPIRYDT"),
            C("BRANCHID", 2),  N("PTCD1", 20)};
}

// STOSEQNO is eight characters wide, so the correction that reads it from position 6 takes its
// last two. STOSEQNO1 and STISEQNO1 receive the numbers of the two text keys.
std::vector<F> stock_lines() {
    return {C("STSR", 1),         C("STSEQSR", 1),     N("STSEQNO", 6),      D("STDATE"),          C("STOSEQNO", 8),
            C("PDCD", 12),        C("BHNO", 20),       N("RATE", 13, 2),     N("STEXTDON", 11, 4), N("STQTYOUT", 7),
            N("TOTQTY1", 7),      N("STFREEQTY", 8, 2), N("SCHBASEQTY", 7, 2), N("SCHFREEQTY", 7, 2),
            N("STREPLQTY", 5),    C("TXCD", 7),        N("STBOXSIZE", 10),   N("DISCRT", 5, 2),    N("NETDISCRT", 5, 2),
            C("DISCTYPE", 1),     C("SDISCTYPE", 1),   N("SDISCRT", 7, 2),   N("LOTDISC", 8, 2),   C("PART", 50),
            C("STCARGO", 50),     C("STSTOCKIST", 7),  N("STMRP", 13, 2),    C("STLOCCODE", 2),    N("TOTQTY2", 4),
            N("CONVFACTOR", 4),   C("STISEQNO", 2),    C("STISEQSR", 1),     D("EXPIRY"),          N("TPR", 7, 2),
            N("NETRT", 13, 2),    L("NETRTINCTX"),     C("LT", 1),           N("LTRT", 5, 2),      C("CDISCBASIS", 1),
            N("NDISCBASIS", 7, 2), N("LOTNO", 15),     N("STISEQNO1", 10),   N("STOSEQNO1", 10),   C("STOSEQNO2", 20)};
}

std::vector<F> purchase_challan_lines(bool part) {
    std::vector<F> l{C("LDSSR", 1),       N("LDSEQNO", 6),     C("LDISEQNO", 2),     D("LDDATE"),
                     C("SUPCD", 7),       C("CHALANNO", 10),   C("PDCD", 12),        C("BHNO", 20),
                     N("TOTQTY1", 7),     N("TOTQTY2", 4),     N("SCHBASEQTY", 7, 2), N("SCHFREEQTY", 7, 2),
                     C("TXCD", 7),        N("CONVFACTOR", 4),  N("RATE", 13, 2),     N("TPR", 7, 2),
                     N("NETRT", 13, 2),   D("EXPIRY"),         C("LT", 1),           N("LTRT", 5, 2),
                     N("DISCRT", 5, 2),   C("PHSEQNO", 70),    N("PENDQTY1", 7),     N("PENDQTY2", 4),
                     C("PHSSR", 1),       C("DISCTYPE", 1),    N("NETDISCRT", 5, 2), N("SDISCRT", 7, 2),
                     C("SDISCTYPE", 1),   N("LOTDISC", 8, 2)};
    // PART goes in before LDISEQNO1, which stays the last column whether or not PART is there: 31
    // columns without it, 32 with it.
    if (part) l.push_back(C("PART", 50));
    l.push_back(N("LDISEQNO1", 10));
    return l;
}

std::vector<F> return_lines() {
    return {C("CNSERIES", 1),  C("CDSSR", 1),      N("CDSEQNO", 6),   C("CDISEQNO", 2),  D("CDDATE"),
            C("TYPE", 1),      N("BASEQTY", 7, 2), N("LOWUNIT", 4),   N("FREEQTY", 7, 2), N("AMOUNT", 10, 2),
            N("LESSBY", 8, 2), C("POSTAC", 7),     C("TAXAC", 7),     N("MRP", 13, 2),   N("TPR", 7, 2),
            C("REMARKS", 40),  C("CDRTTYPE", 1),   C("CDINVSTSR", 1), C("CDINVSSR", 1),  N("CDINVNO", 6),
            C("CDPARTYCD", 7), N("CDISEQNO1", 10)};
}

std::vector<F> sale_challan_lines(bool part) {
    std::vector<F> l{N("LDISEQNO1", 10),  C("PKSSR", 1),       N("PKSEQNO", 6),      C("PKISEQNO", 2),
                     D("PKDATE"),         C("CHALANNO", 10),   C("CUCD", 7),         C("PDCD", 12),
                     C("BHNO", 20),       N("TOTQTY1", 7),     N("TOTQTY2", 4),      N("SCHBASEQTY", 7, 2),
                     N("SCHFREEQTY", 7, 2), C("TXCD", 7),      N("CONVFACTOR", 4),   N("RATE", 13, 2),
                     N("TPR", 7, 2),      N("NETRT", 13, 2),   D("EXPIRY"),          C("LT", 1),
                     N("LTRT", 5, 2),     N("DISCRT", 5, 2),   C("DISCTYPE", 1),     N("NETDISCRT", 5, 2),
                     N("SDISCRT", 7, 2),  C("SDISCTYPE", 1),   N("LOTDISC", 8, 2)};
    // Here PART is 250 wide and lands at index 27, pushing SISEQNO and the four columns after it
    // one place on.
    if (part) l.push_back(C("PART", 250));
    for (const F& f : {C("SISEQNO", 70), N("PENDQTY1", 7), N("PENDQTY2", 4), C("SISSR", 1), N("PKISEQNO1", 10)})
        l.push_back(f);
    return l;
}

std::vector<F> ledger_lines() {
    return {C("GLVTSERIES", 2), C("GLVHNO", 6),       C("GLISNO", 2),       D("GLDATE"),    C("GLACISNO", 7),
            N("GLAMOUNT", 13, 2), C("GLREFVNO", 10),  N("GLLINK", 13, 2),   N("GLLINKED", 13, 2), D("GLDUEDATE"),
            C("GLEXPORTED", 1), C("GLPRTOLD", 1),     N("GLISNO1", 10)};
}

std::vector<F> particulars() {
    return {C("GPVTSERIES", 2), C("GPVHNO", 6), C("GPISNO", 2), C("GPSEQNO", 3), C("GPPART", 40), N("GPISNO1", 10)};
}

// A dBase field name holds at most ten characters, and LINKEGLIS1 fills them all. corrections_of
// uses the same spelling; a name that differs there resolves to no field and the correction is
// dropped.
std::vector<F> links() {
    return {C("LINKGLSR", 2),   C("LINKGLVN", 6),   C("LINKGLIS", 2),     C("LINKEDGLSR", 2), C("LINKEDGLVN", 6),
            C("LINKEDGLIS", 2), N("LINKAMOUNT", 13, 2), C("LINKREMARK", 40), N("LINKGLIS1", 10), N("LINKEGLIS1", 10)};
}

// PATIENT is 40 wide and may hold either a patient code or a typed name; PATIENT1 gets a number
// only when its first five characters match a known code.
std::vector<F> sales_headers() {
    return {C("SHSSR", 1),       N("SHINVNO", 6),    D("SHDATE"),        C("SHTIME", 5),     C("PATIENT", 40),
            C("DTCD", 7),        C("DTNAME", 25),    N("NETAMT", 10, 2), N("CASHRECD", 10, 2), N("PYMTRECD", 10, 2),
            N("OTHADJ", 9, 2),   D("DUEDT"),         C("SRSR", 1),       C("SRSSR", 1),      N("SRNO", 6),
            N("DISCPR", 6, 2),   N("DISCOUNT", 10, 2), N("RNDDIFF", 5, 2), C("RATEFLAG", 1),  N("ADDPER", 5, 2),
            C("URCD", 5),        C("SPCD", 5),       L("PRINTED"),       C("DISCAC", 7),     C("POSTAC", 7),
            C("REGNO", 20),      N("PATIENT1", 20)};
}

std::vector<F> return_headers() {
    return {C("SRSERIES", 1),    C("SRSSR", 1),      N("SRNO", 6),       D("SRDATE"),        C("PATIENT", 40),
            C("DTCD", 7),        C("DTNAME", 25),    N("NETAMT", 10, 2), C("POSTFLAG", 1),   C("SHSSR", 1),
            N("SHINVNO", 6),     N("OTHADJ", 9, 2),  N("CASHRECD", 10, 2), N("DISCPR", 5, 2), N("DISCOUNT", 10, 2),
            N("RNDDIFF", 5, 2),  N("RCNO", 6),       C("REFNO", 10),     D("REFDATE"),       C("RATEFLAG", 1),
            N("ADDPER", 5, 2),   C("URCD", 5),       C("SPCD", 5),       N("PATIENT1", 20)};
}

// PTCD is seven wide here but five in the patient table, so the lookup compares the first five
// characters only.
std::vector<F> receipt_headers() {
    return {N("RCNO", 6),         D("RCDATE"),         C("CASHBANKAC", 7), C("ACISNO", 7),     C("PTCD", 7),
            N("TOTAMT", 10, 2),   N("CASHRECD", 10, 2), N("AMTREFUND", 9, 2), N("REBATE", 9, 2), N("INTEREST", 9, 2),
            N("ADVAMT", 9, 2),    N("ADVADJAMT", 9, 2), C("CHEQUENO", 6),   D("CHEQUEDT"),      C("BANKNM", 30),
            C("URCD", 5),         N("PATIENT1", 20)};
}

std::vector<F> batches() {
    return {C("BHNO", 20),         C("BHPDCODE", 12),    D("BHSTOCKDT"),        D("BHEXPIRY"),
            N("BHMRP", 13, 2),     L("BHLTI"),           N("BHPPRICE", 13, 2),  N("BHTPRICE", 13, 2),
            N("BHSPRICE", 13, 2),  N("BHIPRICE", 13, 2), N("BHNPRICE", 13, 2),  N("BHOPQTY", 10),
            N("BHOPFRQTY", 12, 4), N("BHTRANSFER", 9),   N("BHFRTRANS", 10, 2), N("BHCURQTY", 10),
            N("BHCURFRQTY", 12, 4), N("BHEXDUTY", 9, 4), N("BHTPR", 7, 2),      N("BHBOXSIZE", 10),
            D("BHMFG"),            L("BHINACTIVE"),      C("BHSTXSEQNO", 7),    C("BHPTXSEQNO", 7),
            C("BHPART", 20),       N("BHOPQTY2", 9),     N("BHCURQTY2", 9),     C("LT", 1),
            N("LTRT", 5, 2),       L("PURRTINCTX"),      N("VATPERUNIT", 13, 2), N("WSALRT", 13, 2),
            N("ADJQTY1", 15),      N("ADJQTY2", 15),     N("LOTNO", 15),        C("REMARKS", 255)};
}

// What a table's records get after the append, each on the record of the
// data set (the value as cut to its field there).
struct Correction {
    // Key numbers two characters of the source, Patient numbers a whole code, and DateFloor
    // rewrites the target from its own value. PatientOfHeader calculates nothing: it searches the
    // map left by the patient table, so it depends on that table having been filled earlier in the
    // run.
    enum Kind { Key, DateFloor, Patient, PatientOfHeader } kind;
    const char* target;
    const char* source = nullptr;  // the key or code field
    size_t pos = 0;                // the key's first character (0-based)
    const char* unless_blank = nullptr;  // the field that must not be blank
};

// Names are compared exactly, case included. A final name changed in retail_tables but not here
// falls through to the empty list, and its table is written without corrections or any message.
std::vector<Correction> corrections_of(const std::string& final_name) {
    using K = Correction;
    auto floor = [](const char* f) { return Correction{K::DateFloor, f}; };
    if (final_name == "C_PatMst.dbf")
        return {{K::Patient, "PTCD1", "PTCD"}, floor("DATEOFB"), floor("DATEOFMA"), floor("ISSUEDT"),
                floor("EXPIRYDT")};
    // The line key is numbered even when blank, giving -1585150, while a blank order number leaves
    // STOSEQNO1 as the copy set it.
    if (final_name == "C_STOCK.dbf")
        return {{K::Key, "STISEQNO1", "STISEQNO"},
                {K::Key, "STOSEQNO1", "STOSEQNO", 6, "STOSEQNO"},
                floor("STDATE"),
                floor("EXPIRY")};
    if (final_name == "C_PKDTL.dbf") return {{K::Key, "LDISEQNO1", "LDISEQNO"}, floor("LDDATE"), floor("EXPIRY")};
    if (final_name == "C_CNDTL.dbf") return {{K::Key, "CDISEQNO1", "CDISEQNO"}, floor("CDDATE")};
    if (final_name == "C_SPKDTL.dbf") return {{K::Key, "PKISEQNO1", "PKISEQNO"}, floor("PKDATE"), floor("EXPIRY")};
    if (final_name == "GrLedger.dbf") return {{K::Key, "GLISNO1", "GLISNO"}, floor("GLDATE"), floor("GLDUEDATE")};
    if (final_name == "GLPART.dbf") return {{K::Key, "GPISNO1", "GPISNO", 0, "GPISNO"}};
    // Each side is gated by its series, not by the key being numbered. A filled series with a
    // blank key gives -1585150; a blank series leaves the number alone even if the key is filled.
    if (final_name == "Link.dbf")
        return {{K::Key, "LINKGLIS1", "LINKGLIS", 0, "LINKGLSR"}, {K::Key, "LINKEGLIS1", "LINKEDGLIS", 0, "LINKEDGLSR"}};
    if (final_name == "C_SiHdr.dbf")
        return {{K::PatientOfHeader, "PATIENT1", "PATIENT"}, floor("SHDATE"), floor("DUEDT")};
    if (final_name == "C_SrHdr.dbf")
        return {{K::PatientOfHeader, "PATIENT1", "PATIENT"}, floor("SRDATE"), floor("REFDATE")};
    if (final_name == "C_Rchdr.dbf")
        return {{K::PatientOfHeader, "PATIENT1", "PTCD"}, floor("RCDATE"), floor("CHEQUEDT")};
    if (final_name == "Batch.dbf") return {floor("BHSTOCKDT"), floor("BHEXPIRY"), floor("BHMFG")};
    return {};
}

// The kind of value a field type holds, for matching the company's field
// with the data set's.
char kind_of(char type) {
    // Types in one group can be copied into each other, such as an integer or currency field into
    // an N column. Memo types form a group of their own, so a memo is not copied into a C column.
    switch (type) {
        case 'N': case 'F': case 'I': case 'B': case 'Y': return 'N';
        case 'D': case 'T': return 'D';
        case 'L': return 'L';
        case 'M': case 'G': case 'P': return 'M';
        default: return 'C';
    }
}

// Whether a number is written into an N field of `len` and `dec` without
// running out of places.
bool fits(double v, uint32_t len, uint8_t dec) {
    char buf[64];
    // snprintf returns the length the full text would need even when the buffer cuts it, so a very
    // large number is still measured correctly. 12345.5 with four decimals prints as 12345.5000,
    // ten characters, and does not fit a length of 9.
    const int n = std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(dec), v);
    return n > 0 && static_cast<uint32_t>(n) <= len;
}

// Patient codes of the converted patient table and their numbers; the
// first record of a code is the one an index seek finds.
using PatientNumbers = std::unordered_map<std::string, int64_t>;

// One correction's positions, resolved once for the table of the data set.
struct Resolved {
    Correction c;
    size_t target = 0, source = 0, unless_blank = 0;  // 1-based; 0 none
};

class Converter {
public:
    // The outcome is held by reference and must outlive the converter; the folder name is copied.
    Converter(const std::string& folder, StepOutcome& out) : folder_(folder), out_(out) {}

    void run() {
        const auto tables = retail_tables();
        for (const RetailTable& t : tables) one(t);
    }

private:
    void one(const RetailTable& t) {
        if (!t.status.empty()) tables::send_status(t.status, 4);
        if (t.final_name == "C_SPKDTL.dbf") tables::send_status("Generating Challan:  Please Wait......", 4);
        const std::string source_path = company_table_file(t.cls);
        const std::string temp = file_in(folder_, t.temp_name);
        try {
            std::unique_ptr<dbf::Table> src;
            // With no source file src stays null, the fill is skipped, and the table created below
            // is put in place with no records.
            if (!source_path.empty() && dbf::file_exists(source_path))
                src = dbf::Table::open(dbf::resolve_path(source_path), true, true);
            dbf::Table::create(dbf::resolve_path(temp), t.layout);
            auto dst = dbf::Table::open(dbf::resolve_path(temp), false, false);
            if (src) fill(t, *src, *dst);
            // The table is committed and closed before put_in_place works on its file.
            dst->commit();
            dst->close();
        } catch (const rt::Error& e) {
            // Leaving the try block has already destroyed both table objects, so the half-written
            // file is erased after they are gone. Returning here skips put_in_place, so a partial
            // table never takes the final name.
            dbf::erase_file(temp);
            out_.fail(t.final_name + " was not written: " + e.text());
            return;
        }
        std::string problem;
        if (!put_in_place(folder_, t.temp_name, t.final_name, problem)) out_.fail(problem);
    }

    void fill(const RetailTable& t, dbf::Table& src, dbf::Table& dst) {
        // The company's field of each field of the data set (1-based; 0 when
        // the company has none or holds another kind of value there).
        std::vector<size_t> from(dst.field_count(), 0);
        // Matching is done once per table, not per record, so a mismatch of kinds is reported once
        // however many records there are.
        for (size_t i = 0; i < dst.field_count(); ++i) {
            const size_t p = src.field_pos(dst.fields()[i].name);
            if (p == 0) continue;
            if (kind_of(src.fields()[p - 1].type) != kind_of(dst.fields()[i].type)) {
                out_.fail(t.final_name + ": the company's field " + dst.fields()[i].name +
                          " holds another kind of value and was left blank");
                continue;
            }
            from[i] = p;
        }
        std::vector<Resolved> fixes;
        for (const Correction& c : corrections_of(t.final_name)) {
            // A source or gate the layout lacks becomes 0: correct() then skips the correction
            // when the source is missing, and treats a missing gate as no condition.
            Resolved r{c, dst.field_pos(c.target), c.source ? dst.field_pos(c.source) : 0,
                       c.unless_blank ? dst.field_pos(c.unless_blank) : 0};
            if (r.target) fixes.push_back(r);
        }
        const bool patients = t.final_name == "C_PatMst.dbf";
        const size_t ptcd = patients ? dst.field_pos(names::exchange_retail::file::DATASET_PATMST::PTCD()) : 0,
                     ptcd1 = patients ? dst.field_pos(names::exchange_retail::file::DATASET_PATMST::PTCD1()) : 0;
        // The map is emptied only here and survives the later calls to fill, which is how the
        // header tables get to see it.
        if (patients) patients_.clear();

        // A new record: blank texts and dates, numbers 0, logicals false.
        std::string blank(dst.record_length() + 1, ' ');
        // The template is built once and copied for each record. Columns without a company
        // counterpart keep its values, so a number nobody supplies is written as 0 rather than as
        // blanks.
        dst.blank_record(blank.data());
        for (size_t i = 0; i < dst.field_count(); ++i) {
            const char k = kind_of(dst.fields()[i].type);
            // put and get take 0-based positions while field_pos gives 1-based ones, hence the "-
            // 1" wherever a found position is used.
            if (k == 'N') dst.put(blank.data(), i, Value(0.0));
            if (k == 'L') dst.put(blank.data(), i, Value(false));
        }
        std::string in(src.record_length() + 1, ' '), rec = blank;
        std::map<std::string, uint32_t> too_wide;  // field -> how many values
        std::map<std::string, uint32_t> first_too_wide;
        const uint32_t count = src.count();
        for (uint32_t n = 1; n <= count; ++n) {
            src.read_record(n, in.data());
            // The first byte of a dBase record is its deletion mark. Skipping here also keeps
            // deleted patients out of the map, so a header naming one finds no match.
            if (in[0] == dbf::Table::kDeleted) continue;
            // Starting again from the template keeps a field skipped below from showing the
            // previous record's value.
            rec = blank;
            for (size_t i = 0; i < from.size(); ++i) {
                if (!from[i]) continue;
                Value v = src.get(in.data(), from[i] - 1);
                const dbf::Field& f = dst.fields()[i];
                // Only numbers are checked for width; text that is too long is cut to the column
                // without a report.
                if (f.type == 'N' && v.is_number() && !fits(v.number_value(), f.len, f.dec)) {
                    // The old count is 0 only the first time, so this keeps the first failing
                    // record. n is the position in the company table, deleted records included.
                    if (too_wide[f.name]++ == 0) first_too_wide[f.name] = n;
                    continue;
                }
                // A text column takes nothing but a string; for any other value the blank from the
                // template stays.
                if (kind_of(f.type) == 'C' && !v.is_string()) continue;
                dst.put(rec.data(), i, v);
            }
            // Corrections run after the whole record is copied because they read their sources
            // from the new record, where the text already has its final width.
            for (const Resolved& r : fixes) correct(dst, rec.data(), r);
            if (patients && ptcd && ptcd1) {
                std::string code(dst.raw(rec.data(), ptcd - 1));
                // This must follow the corrections, since it reads the number they have just put
                // in PTCD1. emplace leaves an existing entry alone, so the first record of a
                // repeated code wins.
                patients_.emplace(code, static_cast<int64_t>(dst.get(rec.data(), ptcd1 - 1).number_value()));
            }
            dst.append_record(rec.data());
        }
        for (const auto& [field, times] : too_wide)
            out_.fail(t.final_name + ": " + std::to_string(times) + " value(s) of " + field +
                      " are too wide for the field and were left blank (the first in record " +
                      std::to_string(first_too_wide[field]) + " of the company's table)");
    }

    void correct(dbf::Table& dst, char* rec, const Resolved& r) const {
        const size_t target = r.target - 1;
        switch (r.c.kind) {
            case Correction::Key: {
                if (!r.source) return;
                // Returning early keeps the copied value, or the template's 0 if nothing was
                // copied, instead of the -1585150 two blanks would give.
                if (r.unless_blank && rt::alltrim(dst.raw(rec, r.unless_blank - 1)).empty()) return;
                const auto key = dst.raw(rec, r.source - 1);
                dst.put(rec, target, Value(static_cast<double>(key_number(key, r.c.pos))));
                return;
            }
            case Correction::DateFloor: {
                const Value d = dst.get(rec, target);
                // The test for a value above 0 leaves empty dates empty instead of turning them
                // into 01/01/1900. That date itself is not below the floor and stays unchanged.
                if (d.is_date() && d.date_value() > 0 && d.date_value() < floor_) dst.put(rec, target, Value::date(floor_));
                return;
            }
            case Correction::Patient:
                if (r.source)
                    dst.put(rec, target, Value(static_cast<double>(patient_number(dst.raw(rec, r.source - 1)))));
                return;
            case Correction::PatientOfHeader: {
                if (!r.source) return;
                // A code is cut or padded to exactly five characters, the width of the map's keys.
                // "WALK-IN CUSTOMER" is searched as "WALK-".
                std::string code(dst.raw(rec, r.source - 1).substr(0, 5));
                code.resize(5, ' ');
                const auto it = patients_.find(code);
                // When no patient matches, the field keeps what the copy gave it, which is 0 if
                // the company table has no such field.
                if (it != patients_.end()) dst.put(rec, target, Value(static_cast<double>(it->second)));
                return;
            }
        }
    }

    std::string folder_;
    StepOutcome& out_;
    PatientNumbers patients_;
    // The day number of the floor is worked out once per converter, in the same unit as the date
    // values it is compared with.
    const int32_t floor_ = rt::ymd_to_day(1900, 1, 1);
};

}  // namespace

std::vector<RetailTable> retail_tables() {
    // The setting is read once per call and passed to both challan layouts, so the two agree on
    // whether PART is present.
    const bool part = tables::sys_int(names::SYSCONSTCLASS::Msg::EXTRAFWIDTH(), 0) > 0;
    // C_PatMst has to stay ahead of C_SiHdr, C_SrHdr and C_Rchdr, or their lookups would search an
    // empty map. An empty status text means no message is sent for that table.
    return {
        {"C_PatMst.dbf", "tPatMst.dbf", names::tables_qx_masters::cls::C_PATMST(),
         "Generating C_PatMst:  Please Wait......", patients()},
        {"C_STOCK.dbf", "tStock.dbf", names::tables_second_edition_stock::cls::C_STOCK(),
         "Generating C_STOCK:  Please Wait......", stock_lines()},
        {"C_PKDTL.dbf", "tPkDtl.dbf", names::tables_second_edition_stock::cls::C_PKDTL(),
         "Generating C_PKDTL:  Please Wait......", purchase_challan_lines(part)},
        {"C_CNDTL.dbf", "tCnDtl.dbf", names::tables_second_edition_sales::cls::C_CNDTL(),
         "Generating C_CNDTL:  Please Wait......", return_lines()},
        {"C_SPKDTL.dbf", "tSPKDtl.dbf", names::tables_second_edition_stock::cls::C_SPKDTL(),
         "Generating C_SPKDTL:  Please Wait......", sale_challan_lines(part)},
        {"GrLedger.dbf", "tGrLedger.dbf", names::tables_accounts::cls::GRLEDGER(),
         "Generating GrLedger:  Please Wait......", ledger_lines()},
        {"GLPART.dbf", "tGLPART.dbf", names::tables_accounts::cls::GLPART(), "Generating GLPart:  Please Wait......",
         particulars()},
        {"Link.dbf", "tLink.dbf", names::tables_accounts::cls::LINK(), "", links()},
        {"C_SiHdr.dbf", "tSiHdr.dbf", names::tables_second_edition_sales::cls::C_SIHDR(),
         "Generating Sales Invoice:  Please Wait......", sales_headers()},
        {"C_SrHdr.dbf", "tSrHdr.dbf", names::tables_second_edition_sales::cls::C_SRHDR(), "", return_headers()},
        {"C_Rchdr.dbf", "tRchdr.dbf", names::tables_second_edition_sales::cls::C_RCHDR(), "", receipt_headers()},
        {"Batch.dbf", "tBatch.dbf", names::tables_common::cls::BATCH(), "", batches()},
    };
}

// Each call makes a new converter, so no patient numbers carry over from an earlier run.
void convert_tables(const std::string& folder, StepOutcome& out) { Converter(folder, out).run(); }

}  // namespace exchange_retail
