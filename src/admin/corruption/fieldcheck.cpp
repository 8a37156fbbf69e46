/*
 * Scans whole tables value by value and lists the text that holds characters foreign to its kind.
 * field_check opens the tables one after another, turns their values into text, picks a FieldKind
 * from the value's type and, for strings, from text_rule's reading of the field name, then asks
 * field_suspect, which tests byte by byte with allowed. The numeric_text_ok family puts the same
 * question with the answer reversed, so the listing and the callers of those tests judge by one
 * character set. No method here writes to a table or keeps state between calls.
 */
#include "admin/corruption/fieldcheck.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tabletools.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "util/files.h"

using rt::Value;

namespace corruption {

namespace fieldcheck_cpp {

// The double quote and the backquote are not among the signs, so a text such as 5" PIPE is listed
// as suspect.
constexpr const char* kMarks = "~!@#$^*()-_=+|\\;:'<,>.?/%[]{}&";

// Judges single characters, not the form of the whole: "1-2.3" passes as a Number because each of
// its characters does. The blank passes for every kind, so padding never makes a value suspect.
bool allowed(FieldKind kind, unsigned char c) {
    if (c == ' ') return true;
    const bool digit = c >= '0' && c <= '9';
    switch (kind) {
        case FieldKind::Text:
            // strchr also finds the terminating zero of kMarks, so without the c != 0 test a NUL
            // byte inside a field would pass as a sign. Bytes above 127 match no range and no
            // sign, so accented letters are suspect.
            return digit || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                   (c != 0 && std::strchr(kMarks, c) != nullptr);
        case FieldKind::DigitsOnly:
            return digit;
        case FieldKind::Number:
            return digit || c == '.' || c == '-';
        case FieldKind::Date:
            return digit || c == '/';
        case FieldKind::Logical:
            return c == 'T' || c == 'F';
    }
    return false;
}

bool ends_with(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// How a text field is judged by its name.
enum class TextRule { Skip, DigitsOnly, Text };
// Endings are compared first, whole names mostly after. VHNO must match whole, while any name
// ending in SEQNO is held to digits, except those ending in ISEQNO: STISEQNO is judged as ordinary
// text. The comparison minds case, so names must come in capitals.
TextRule text_rule(const std::string& name) {
    for (const char* t : {"GLISNO", "PDCD", "PTCD", "PATIENT"})
        if (ends_with(name, t)) return TextRule::Skip;
    if (name == "VHNO" || (ends_with(name, "SEQNO") && !ends_with(name, "ISEQNO")) || name == "SHINVNO" ||
        name == "NTNO" || name == "RCNO" || name == "SRNO")
        return TextRule::DigitsOnly;
    return TextRule::Text;
}

std::string n5(long n) { return rt::padl(std::to_string(n), 5); }
const std::string kSeparator(98, '_');

}  // namespace fieldcheck_cpp
using namespace fieldcheck_cpp;

// Stops at the first foreign character. An empty text has none and is therefore never suspect.
bool field_suspect(FieldKind kind, const std::string& text) {
    for (unsigned char c : text)
        if (!allowed(kind, c)) return true;
    return false;
}

bool numeric_text_ok(const std::string& text) { return !field_suspect(FieldKind::Number, text); }
bool date_text_ok(const std::string& text) { return !field_suspect(FieldKind::Date, text); }
bool logical_text_ok(const std::string& text) { return !field_suspect(FieldKind::Logical, text); }
bool digits_text_ok(const std::string& text) { return !field_suspect(FieldKind::DigitsOnly, text); }
bool character_text_ok(const std::string& text) { return !field_suspect(FieldKind::Text, text); }

// Whole names are compared here, not endings as in text_rule: a field XPDCD is skipped by the scan
// but is not exempt from this test.
bool exempt_from_type_test(const std::string& field_name) {
    static const char* const kExempt[] = {"GLISNO",   "PDCD",       "PTCD",     "PATIENT", "STISEQNO", "CDISEQNO",
                                          "SRNO",     "LDISEQNO",   "PKISEQNO", "BKISNO",  "BDBKISNO", "GPISNO",
                                          "LINKGLIS", "LINKEDGLIS", "TLISEQNO", "NOTE",    "FMTLINE"};
    return std::any_of(std::begin(kExempt), std::end(kExempt), [&](const char* e) { return field_name == e; });
}

// Takes the lowest free number, so with PRODUCT.001 and PRODUCT.003 present it answers
// PRODUCT.002. The folder is joined as it stands and must end with its separator; the answer is
// the bare name without the folder. The file is not created, so a second call before the copy
// exists gives the same name.
std::string next_backup_name(const std::string& folder, const std::string& stem) {
    for (int n = 1; n <= 999; ++n) {
        const std::string name = stem + "." + rt::padl(std::to_string(n), 3, '0');
        if (!core::file_exists(folder + name)) return name;
    }
    return {};
}

FieldListing field_check(const std::vector<std::string>& tables) {
    FieldListing out;
    // Counts the tables asked for, also those not checked, so the numbers in the listing follow
    // the caller's list.
    long number = 1;
    for (const std::string& name : tables) {
        const std::string file = name + ".DBF";
        out.lines.push_back(kSeparator);
        out.lines.push_back(n5(number) + ". File Name : " + file);
        ++number;
        const std::string path = DEFAULTDIR(Value(file));
        rt::Ref<DBFSERVER> t;
        if (core::file_exists(path))
            t = core::make_table(::names::core::cls::DBFSERVER(), {.file = path, .shared = false});
        // A missing file leaves t null and a failed open leaves it unused; both get the same line
        // and the scan goes on with the next table.
        if (!t || !t->used()) {
            out.lines.push_back(std::string(32, ' ') + "Not checked: the file is missing or in use");
            continue;
        }
        tables::send_status("File Name : " + file + " is in Process ...", 4);
        // Order 0 is the table's own record order, so the walk does not depend on an index and the
        // findings come by rising record number.
        t->lib_setorder(Value(0));
        const long fields = static_cast<long>(t->fcount());
        std::vector<std::string> names;
        // Field positions count from 1 and the vector from 0, hence names[f - 1] below. The names
        // are read once per table instead of once per record.
        for (long f = 1; f <= fields; ++f)
            names.push_back(rt::alltrim(t->field_name(Value(f))));
        long finding = 1;
        bool found = false;
        for (t->go_top(); !t->eof(); t->skip(1)) {
            const long record = t->recno();
            for (long f = 1; f <= fields; ++f) {
                const std::string& field = names[static_cast<size_t>(f - 1)];
                const Value v = t->field_get(Value(f));
                std::string text, shown, label = "  Corrupted Value : ";
                FieldKind kind = FieldKind::Text;
                if (v.is_string()) {
                    const TextRule rule = text_rule(field);
                    // Leaves only this field; the remaining fields of the record are still judged.
                    if (rule == TextRule::Skip) continue;
                    shown = std::string(v.string_value());
                    // Only the judged text is trimmed. The listing gets shown, the field with its
                    // padding as stored.
                    text = rt::alltrim(shown);
                    if (rule == TextRule::DigitsOnly) kind = FieldKind::DigitsOnly, label = " Corrupted Value : ";
                } else if (v.is_number()) {
                    kind = FieldKind::Number;
                    text = shown = rt::str(v);
                } else if (v.is_date()) {
                    kind = FieldKind::Date;
                    text = shown = rt::dtoc(v.date_value());
                } else if (v.is_logical()) {
                    kind = FieldKind::Logical;
                    text = shown = v.logical_value() ? "T" : "F";
                } else {
                    // Values of other types have no character set to be judged by and are passed
                    // over without a line.
                    continue;
                }
                if (!field_suspect(kind, text)) continue;
                // One line per suspect field, so a record with two bad fields gives two lines with
                // the same record number. The finding number starts again at 1 for each table.
                out.lines.push_back("   " + n5(finding) + ". Record No. " + n5(record) +
                                    "  Field Name : " + rt::padr(field, 15) + label + shown);
                ++finding;
                // The file is entered at its first finding only, before found is set, so a table
                // with three findings stands once in the closing list.
                if (!found) out.corrupted_files.push_back(file);
                found = true;
            }
        }
        // The table is open exclusively, so it is closed before the next one is opened and other
        // users can have it again.
        t->CLOSE();
        out.lines.push_back(found ? kSeparator : std::string(32, ' ') + "No Apparent Corruption detected");
    }
    if (!out.corrupted_files.empty()) {
        out.lines.push_back(kSeparator);
        out.lines.push_back("Corrupted File(s) List");
        for (size_t i = 0; i < out.corrupted_files.size(); ++i)
            out.lines.push_back(n5(static_cast<long>(i) + 1) + ". File Name : " + out.corrupted_files[i]);
        out.lines.push_back(kSeparator);
        out.lines.push_back("Total Corrupted File(s) : " + rt::padl(std::to_string(out.corrupted_files.size()), 10));
        out.lines.push_back(kSeparator);
    }
    return out;
}

}  // namespace corruption
