/*
 * Writes the one-record table SYSPARA.dbf into an export folder and copies a fixed list of company
 * files beside it. One list of field and setting pairs drives the table: it supplies both the
 * layout and the settings read into the record. The record is built in a temporary file that takes
 * the final name only after it is closed. The copying works from a second list, of source and
 * target names. Both steps collect their problems in the caller's StepOutcome, so one bad setting
 * or file does not stop the others.
 */
#include "exchange/retail/dataset.h"

#include <cstdio>
#include <memory>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "exchange/retail/files.h"
#include "platform/dbf/files.h"
#include "platform/dbf/table.h"
#include "platform/os/files.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "settings/sysconst.names.h"
#include "tables/kit/status.h"
#include "util/context.h"

using rt::Value;

namespace exchange_retail {

namespace {

// A field of SYSPARA.dbf and the setting it carries.
struct Constant {
    // Name, type, length and decimals of the column, in that order.
    dbf::FieldDef field;
    bool global;  // GOGLOBALCONST, else GOSYSCONST
    rt::Symbol setting;
};

// An entry's position here is also its column in SYSPARA.dbf, because write_system_constants takes
// the layout from this list and puts value i into field i. Inserting or moving an entry shifts the
// columns after it.
std::vector<Constant> constants() {
    // Makes a text field of ten characters; n below makes a whole-number field, three digits wide
    // unless a length is given.
    auto c = [](const char* n, rt::Symbol s, bool global = false) { return Constant{{n, 'C', 10, 0}, global, s}; };
    auto n = [](const char* f, rt::Symbol s, bool global = false, int len = 3) {
        return Constant{{f, 'N', len, 0}, global, s};
    };
    // The field name cannot be derived from the setting name: CRCRDSCH carries POSTAC_SCH and
    // FRLOTNO carries FIRSTLOTNO. The last argument picks the object the setting is read from, so
    // a true left out looks for it in GOSYSCONST.
    return {c("DISCAC", names::SYSCONSTCLASS::Msg::DISCAC()),
            c("OTHADJAC", names::SYSCONSTCLASS::Msg::OTHADJAC()),
            c("SRTNAC", names::SYSCONSTCLASS::Msg::SRTNAC()),
            c("RNDOFAC", names::SYSCONSTCLASS::Msg::ROUNDOFFAC()),
            c("WDISCAC", names::SYSCONSTCLASS::Msg::WDISCAC()),
            c("WOTHADJ", names::SYSCONSTCLASS::Msg::WOTHADJAC()),
            c("WRNDOF", names::SYSCONSTCLASS::Msg::WROUNDOFFAC()),
            c("PDISCAC", names::SYSCONSTCLASS::Msg::PDISCAC()),
            c("POTHADJ", names::SYSCONSTCLASS::Msg::POTHADJAC()),
            c("PAMTDIFF", names::SYSCONSTCLASS::Msg::PAMTDIFFAC()),
            c("PTAXDIFF", names::SYSCONSTCLASS::Msg::PTAXDIFFAC()),
            c("REBATEAC", names::GLOBALCONSTCLASS::Msg::REBATEAC(), true),
            c("INTRAC", names::GLOBALCONSTCLASS::Msg::INTRAC(), true),
            c("EDUCESAC", names::GLOBALCONSTCLASS::Msg::EDUCESSAC(), true),
            c("HEDUCSAC", names::GLOBALCONSTCLASS::Msg::HEDUCESSAC(), true),
            n("SUPSCH", names::SYSCONSTCLASS::Msg::SUP_SCH()),
            n("PATSCH", names::SYSCONSTCLASS::Msg::PAT_SCH()),
            n("CUSTSCH", names::SYSCONSTCLASS::Msg::CUST_SCH()),
            n("DISCSCH", names::SYSCONSTCLASS::Msg::DISCAC_SCH()),
            n("CRCRDSCH", names::SYSCONSTCLASS::Msg::POSTAC_SCH()),
            n("PURCHSNO", names::GLOBALCONSTCLASS::Msg::PURCHSNO(), true),
            n("SALESNO", names::GLOBALCONSTCLASS::Msg::SALESNO(), true),
            n("EXPSNO", names::GLOBALCONSTCLASS::Msg::EXPSNO(), true),
            n("CLSTKSNO", names::GLOBALCONSTCLASS::Msg::CLSTKSNO(), true),
            n("OPSTKSNO", names::GLOBALCONSTCLASS::Msg::OPSTKSNO(), true),
            {{"RNDDATE", 'D', 8, 0}, false, names::SYSCONSTCLASS::Msg::RNDEFFDATE()},
            {{"ROUNDOFF", 'L', 1, 0}, false, names::SYSCONSTCLASS::Msg::ROUNDOFF()},
            n("FRLOTNO", names::SYSCONSTCLASS::Msg::FIRSTLOTNO(), false, 15)};
}

// Whether a value can be written into the field as it is.
bool suits(const dbf::FieldDef& f, const Value& v) {
    // Only numbers are measured. A text longer than its field passes here and is cut when it is
    // stored: DISC-ACCOUNT-TOO-LONG ends up as DISC-ACCOU.
    switch (f.type) {
        case 'C': return v.is_string();
        case 'N': {
            if (!v.is_number()) return false;
            char buf[64];
            // snprintf answers the length the whole text needs, even beyond the buffer, so a huge
            // number is refused too. In a field of three, -12 fits, 1000 does not, and 999.6 is
            // refused because it rounds to 1000. A minus sign takes up one of the places.
            return std::snprintf(buf, sizeof buf, "%.0f", v.number_value()) <= f.len;
        }
        case 'D': return v.is_date();
        case 'L': return v.is_logical();
        default: return false;
    }
}

}  // namespace

// Works in two stages: the table is created, filled and closed under a temporary name, then
// put_in_place gives it the final one. Settings that do not fit are reported but do not stop the
// file from being written.
void write_system_constants(const std::string& folder, StepOutcome& out) {
    const std::vector<Constant> all = constants();
    std::vector<dbf::FieldDef> layout;
    for (const Constant& c : all) layout.push_back(c.field);
    // Building under another name leaves an earlier SYSPARA.dbf as it was if creating or filling
    // the new one fails.
    const char* temp = "tSysPara.dbf";
    const std::string path = dbf::resolve_path(file_in(folder, temp));
    try {
        dbf::Table::create(path, layout);
        auto t = dbf::Table::open(path, false, false);
        std::string rec(t->record_length() + 1, ' ');
        // Fields skipped in the loop below keep the blanks set here.
        t->blank_record(rec.data());
        for (size_t i = 0; i < all.size(); ++i) {
            // A setting that is nil leaves its field blank without a word; one of the wrong type,
            // or a number too long, also leaves it blank but is reported. Either way the loop goes
            // on to the next field.
            const Value v = core::setting(all[i].global ? GOGLOBALCONST : GOSYSCONST, all[i].setting);
            if (suits(all[i].field, v))
                t->put(rec.data(), i, v);
            else if (!v.is_nil())
                out.fail("SYSPARA.dbf: the setting " + std::string(all[i].setting.name()) +
                         " does not fit the field " + all[i].field.name + " and was left blank");
        }
        // The single record is appended once the loop has filled it, so the file holds one record
        // however many settings were left out.
        t->append_record(rec.data());
        t->commit();
        t->close();
    } catch (const rt::Error& e) {
        // Removes the half-made temporary file; the return below then keeps put_in_place from
        // running on it.
        dbf::erase_file(path);
        out.fail("SYSPARA.dbf was not written: " + e.text());
        return;
    }
    std::string problem;
    // Runs after the table is closed, since the file is replaced by name and must be complete by
    // then.
    if (!put_in_place(folder, temp, "SYSPARA.dbf", problem)) out.fail(problem);
}

// Built once, on the first call, and shared by later ones; the pairs point at string literals, so
// they stay valid for the whole run. Each target starts out equal to its source, and two are then
// renamed.
const std::vector<std::pair<const char*, const char*>>& copied_files() {
    static const std::vector<std::pair<const char*, const char*>> list = [] {
        static const char* const sources[] = {
            "GROUP.Dbf",    "GROUP.Dbf",    "CATMST.Dbf",   "C_PDMST.Dbf",  "Product.Dbf",  "EXPDMST.Dbf",
            "PRODREL.Dbf",  "C_PDDTL.Dbf",  "EXBATCH.Dbf",  "TAXTYPE.Dbf",  "C_DOCTOR.Dbf", "SUPPLIER.Dbf",
            "CUSTOMER.Dbf", "GENMAST.Dbf",  "C_CATHDR.Dbf", "C_CATDTL.Dbf", "C_NOTE.Dbf",   "c_PIHDR.Dbf",
            "CMHDR.Dbf",    "EXPIHDR.Dbf",  "C_CNHDR.Dbf",  "CRDRHDR.Dbf",  "CRDRDTL.Dbf",  "EXSTOCK.Dbf",
            "C_STOCK1.Dbf", "C_SCHMST.Dbf", "SCHMAS.Dbf",   "C_DISMST.Dbf", "DISCMAS.Dbf",  "C_RCDTL.Dbf",
            "C_LOC.Dbf",    "C_SRTSTK.Dbf", "C_ADJHDR.Dbf", "C_PKHDR.Dbf",  "PKHDR.Dbf",    "C_FHHDR.Dbf",
            "C_FDDTL.Dbf",  "C_SVHDR.Dbf",  "C_SVDTL1.Dbf", "C_SVDTL2.Dbf", "C_UNIT.Dbf",   "C_SPMAS.Dbf",
            "REODATA.Dbf",  "C_PERHDR.Dbf", "PERDTL.Dbf",   "C_OPSTK.Dbf",  "POSTDUE.Dbf",  "C_TXVAT.Dbf",
            "DOCEXPO.Dbf",  "PDLINK.Dbf",   "COLLINK.Dbf",  "PRODCONV.Dbf", "C_NCHDR.Dbf",  "C_NCDTL.Dbf",
            "PANMST.Dbf",   "FORMAT.Dbf",   "POHDR.Dbf",    "PORDER.Dbf",   "CASHREG.Dbf",  "C_PATREM.Dbf",
            "C_PATCAT.Dbf", "C_COUNTER.Dbf", "LPEXPO.Dbf",  "PIHDRLP.Dbf",  "STOCKLP.Dbf",  "CNDTLLP.Dbf",
            "CCASHDTL.Dbf", "ACSUM.Dbf",    "TXSUM.Dbf",    "LOCDIR.Dbf",   "ACCMAST.Dbf",  "SCHMAST.Dbf",
            "TAXMAST.Dbf",  "P1.Dbf",       "R1.Dbf",       "CASHDTLC.Dbf", "VATPAY.Dbf",   "ITCDTL.Dbf",
            "DLYEXHDR.Dbf", "DLYEXDTL.Dbf", "MAILSCH.Dbf",  "MRWLMAIL.Dbf", "MRWLSMS.Dbf",  "MAILLINK.Dbf",
            "USER.Dbf",     "URMENU.Dbf",   "URFILE.Dbf",   "VERINFO.Dbf",  "TRNLOG.Dbf",   "REPMAST.Dbf",
            "REPDTL.Dbf",   "REPFILES.Dbf", "REPPARAM.Dbf", "REPNOTE.Dbf",  "QRYMAST.Dbf",  "QRYDTL.Dbf",
            "QRYFILES.Dbf", "QRYPARAM.Dbf", "QRYNOTE.Dbf",  "NAMEEXT.Dbf",  "NAME.Dbf",     "PLACE.Dbf",
            "PROF.Dbf",     "LETHDR.Dbf",   "LETDTL.Dbf",   "LETMAST.Dbf",  "INV_DTL.Dbf",  "VNTYPE.Dbf",
            "BKTYPE.Dbf",   "BKDETAIL.Dbf", "SCHEDULE.Dbf", "ACCOUNT.Dbf",  "VHEADER.Dbf",  "STDPART.Dbf",
            "VATSUM.Dbf",   "IHEADER.Dbf",  "IDETAIL.Dbf",  "BLEDGER.Dbf",  "ACADDRES.Dbf", "STATION.Dbf",
            "AREA.Dbf",     "REGION.Dbf",   "LOCALITY.Dbf", "PDCHDR.Dbf",   "PDCDTL.Dbf",   "GLHDR.Dbf",
            "GLDTL.Dbf",    "VATHDR.Dbf",   "VATDTL.Dbf",   "FBTMAST.Dbf",  "FBTAC.Dbf",    "INTCRDR.Dbf",
            "CLDTL.Dbf",    "CHQISSUE.Dbf", "TDSDTL.Dbf",   "TFRMHDR.Dbf",  "Brand.Dbf",    "UPC.Dbf",
            "KNPARAM.Dbf",  "SHDMAS.Dbf",   "IMCSVHDR.Dbf", "IMCSVDTL.Dbf", "GLLINK.Dbf",   "DXIHDR.Dbf",
            "DXIDTL.Dbf",   "DEPHDR.Dbf",   "DEPDTL.Dbf",   "QUERYDTL.FPT", "QUERYHDR.Dbf", "QUERYDTL.Dbf"};
        std::vector<std::pair<const char*, const char*>> l;
        for (const char* s : sources) l.emplace_back(s, s);
        // GROUP.Dbf stands first and second in the sources: entry 0 is copied as CGROUP.Dbf and
        // entry 1 under its own name.
        l[0].second = "CGROUP.Dbf";
        // Index 17 is c_PIHDR.Dbf, the last name of the third row of six. Both renamings go by
        // position, so a name inserted ahead of them would give the new target to the wrong file.
        l[17].second = "C_PIHDR.Dbf";
        return l;
    }();
    return list;
}

// Counts copies, not sources: a company that has only GROUP.Dbf gets two files and the answer 2.
int copy_other_files(const std::string& folder, StepOutcome& out) {
    tables::send_status("Generating Other Files:  Please Wait......", 4);
    const std::string company = rt::settings().default_dir;
    int copied = 0;
    for (const auto& [source, target] : copied_files()) {
        // Resolving the name finds the file whatever its letter case on disk, so GROUP.DBF serves
        // for GROUP.Dbf.
        const std::string from = dbf::resolve_path(file_in(company, source));
        if (!os::is_file(from)) continue;
        // A file of that name in another letter case is the one replaced.
        const std::string to = dbf::resolve_path(file_in(folder, target));
        // A failed copy is recorded with its system error and left out of the count, and the loop
        // carries on with the next file.
        const os::Status s = os::copy_file(from, to);
        if (s.ok())
            ++copied;
        else
            out.fail(std::string("The file ") + source + " could not be copied: " + os::error_text(s.code));
    }
    return copied;
}

}  // namespace exchange_retail
