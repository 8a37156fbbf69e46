/*
 * Declares the layout of COMPANY.DBF, opens that table as the COMPANY class and tells from a data
 * folder which edition its company belongs to. The declarations feed static_class, which builds
 * the class and gives core the columns it loads the current company through. INIT settles the
 * folder, opens the table through DBFSERVER and puts the hidden-company filter on; SETFILTER then
 * keeps that condition joined to later filters. The functions in admin stand apart from an open
 * table: data_edition reads file headers and version rows straight from disk, and program_folder
 * is shared with INIT.
 */
#include "admin/company.h"

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <vector>

#include "admin/company.names.h"
#include "admin/names.field.h"
#include "admin/names.upper.h"
#include "core/appfolder.h"
#include "core/appinfo.h"
#include "core/companyfiles.h"
#include "core/context.h"
#include "core/curcompany.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/dbf/table.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace COMPANY_decl {

// COMPANY_decl::kTable takes its columns from here, and kCompanyColumns below names nearly the
// same ones, so a column renamed or dropped has to be followed there too.
constexpr core::FieldDecl kFields[] = {
    {"COISNO", &fsc::CHARACTER5},
    {"CONAME", &fsc::CHARACTER50},
    {"CODIR", &fsc::CHARACTER10},
    {"COADDRESS", &fsc::CHARACTER80},
    {"COADDRESS1", &fsc::CHARACTER136},
    {"COADDRESS2", &fsc::CHARACTER136},
    {"COSTATION", &fsc::CHARACTER20},
    {"COPHONE1", &fsc::CHARACTER20},
    {"COPHONE2", &fsc::CHARACTER20},
    {"CORESPHONE", &fsc::CHARACTER20},
    {"COMOBILE", &fsc::CHARACTER20},
    {"COSTATE", &fsc::CHARACTER20},
    {"COCOUNTRY", &fsc::CHARACTER20},
    {"COPIN", &fsc::CHARACTER10},
    {"COTELEX", &fsc::CHARACTER20},
    {"COFAX", &fsc::CHARACTER20},
    {"COEMAIL", &fsc::CHARACTER50},
    {"COSIGNAUTH", &fsc::CHARACTER20},
    {"COSTARTDT", &dbfsc::DATEFS},
    {"COENDDT", &dbfsc::DATEFS},
    {"COPASSWORD", &fsc::CHARACTER8},
    {"COSUPERPWD", &fsc::CHARACTER8},
    {"CORSTNO", &fsc::CHARACTER20},
    {"CORSTDATE", &dbfsc::DATEFS},
    {"COCSTNO", &fsc::CHARACTER20},
    {"COCSTDATE", &dbfsc::DATEFS},
    {"COLICNO", &fsc::CHARACTER20},
    {"COLICNO2", &fsc::CHARACTER20},
    {"COLICDATE", &dbfsc::DATEFS},
    {"COPANNO", &fsc::CHARACTER10},
    {"COTDSACNO", &fsc::CHARACTER10},
    {"COSTREGNO", &fsc::CHARACTER30},
    {"COFOODLIC", &fsc::CHARACTER50},
    {"COCIN", &fsc::CHARACTER50},
};
// CO_NM holds its keys in upper case, so a name has to be upper-cased before it is sought in that
// tag.
constexpr core::TagDecl kTags[] = {
    {"CO_NM", "UPPER(CONAME)", "", core::kKeyBlock},
    {"CO_SR", "COISNO       ", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"COMPANY.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace COMPANY_decl

namespace company_columns_cpp {

// The columns the current company's values are loaded from (core opens the
// table by its class name and reads these).
using C = CURCOMPANYCLASS;
using F = names::COMPANY::Fld;
// Each row pairs a member of the current company with the column it is filled from. The names need
// not match: CINNO comes from COCIN. COFOODLIC has no row, so this list does not load it.
constexpr core::CompanyColumn kCompanyColumns[] = {
    {&C::ISNO, &F::COISNO},         {&C::NAME, &F::CONAME},         {&C::DIR, &F::CODIR},
    {&C::ADDRESS, &F::COADDRESS},   {&C::ADDRESS1, &F::COADDRESS1}, {&C::ADDRESS2, &F::COADDRESS2},
    {&C::STATION, &F::COSTATION},   {&C::PHONE1, &F::COPHONE1},     {&C::PHONE2, &F::COPHONE2},
    {&C::RESPHONE, &F::CORESPHONE}, {&C::MOBILE, &F::COMOBILE},     {&C::STATE, &F::COSTATE},
    {&C::COUNTRY, &F::COCOUNTRY},   {&C::PIN, &F::COPIN},           {&C::TELEX, &F::COTELEX},
    {&C::FAX, &F::COFAX},           {&C::EMAIL, &F::COEMAIL},       {&C::SIGNAUTH, &F::COSIGNAUTH},
    {&C::STARTDT, &F::COSTARTDT},   {&C::ENDDT, &F::COENDDT},       {&C::PASSWORD, &F::COPASSWORD},
    {&C::SUPERPWD, &F::COSUPERPWD}, {&C::RSTNO, &F::CORSTNO},       {&C::RSTDATE, &F::CORSTDATE},
    {&C::CSTNO, &F::COCSTNO},       {&C::CSTDATE, &F::COCSTDATE},   {&C::LICNO, &F::COLICNO},
    {&C::LICNO2, &F::COLICNO2},     {&C::LICDATE, &F::COLICDATE},   {&C::PANNO, &F::COPANNO},
    {&C::TDSACNO, &F::COTDSACNO},   {&C::STREGNO, &F::COSTREGNO},   {&C::CINNO, &F::COCIN},
};

}  // namespace company_columns_cpp

namespace {

// FALSE as well when no application object has been set, so the table can be opened before there
// is one.
bool filter_company_on() {
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    return app.is_object() && core::company_filter_on(app);
}

bool has_folder(const std::string& name) { return name.find_first_of("\\/") != std::string::npos; }

}  // namespace

// Only the folder part of a[0] counts: a name such as D:\DATA\OTHER.DBF opens D:\DATA\COMPANY.DBF.
// Without a slash in a[0] the folder comes from a[8], and failing that from program_folder().
Value COMPANY::INIT(rt::Args a) {
    // The file is COMPANY.DBF in the folder the caller named, else in the
    // program folder (never in the default folder of the open company).
    std::string name = rt::alltrim(rt::string_or_name(a[0]));
    std::string folder;
    if (has_folder(name)) {
        folder = name.substr(0, name.find_last_of("\\/") + 1);
    } else {
        std::string given = rt::alltrim(rt::string_or_name(a[8]));
        Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
        if (!given.empty() && app.is_object()) given = core::add_exec_path(app, given);
        if (given.empty() || os::slash_ended(given) == os::slash_ended(rt::settings().default_dir))
            folder = admin::program_folder();
        else
            folder = given;
    }
    // The driver is always DBFCDX, whatever a[3] holds, and the folder argument goes on as NIL
    // because the folder is already part of the file name.
    Value args[9] = {
        Value(os::slash_ended(folder) + "COMPANY.DBF"), a[1], a[2], Value("DBFCDX"), a[4], a[5], a[6], a[7], Value()};
    DBFSERVER::INIT(rt::Args(args, 9));
    // Set only once the table is open. SETFILTER passes this text on unchanged while no filter is
    // in force, so the condition is not joined to itself.
    if (used() && filter_company_on()) SETFILTER(Value(), Value(admin::kHiddenCompanyFilter));
    return Value(this);
}

// While a filter is in force and the company filter is on, a new condition is joined to the
// hidden-company one instead of replacing it. That works on whichever form was given alone, the
// filter or its text; a call with both or with neither is passed on as it came.
Value COMPANY::SETFILTER(const Value& filter, const Value& text) {
    Value f = filter, t = text;
    std::string current = rt::string_or_empty(DBSERVER::filter());
    if (!rt::alltrim(current).empty() && filter_company_on()) {
        // The tail starts with the bracket that closes the one put before the caller's condition.
        // Without the pair, A .or. B would become A .or. (B .and. hidden), and rows matching A
        // would escape the hidden-company test.
        const std::string tail = ") .and.  " + std::string(admin::kHiddenCompanyFilter);
        if (f.is_string() && t.is_nil())
            f = Value("(" + std::string(f.string_value()) + tail);
        else if (t.is_string() && f.is_nil())
            t = Value("(" + std::string(t.string_value()) + tail);
    }
    return DBFSERVER::SETFILTER(f, t);
}

namespace admin {

namespace {

// The number of records a DBF file's header gives (deleted ones too); 0
// when the file is not there or has no header.
long records_of(const std::string& folder, const core::CompanyFile& file) {
    const std::string path = os::resolve(os::join_path(folder, file.name()));
    if (path.empty()) return 0;
    const dbf::FileCheck c = dbf::check_file(path);
    return c.has_header ? static_cast<long>(c.count) : 0;
}

// A file that is missing or has no header adds 0, so a folder holding only some of the tables
// still gives a usable sum.
long records_of(const std::string& folder, std::initializer_list<core::CompanyFile> files) {
    long n = 0;
    for (const core::CompanyFile& file : files) n += records_of(folder, file);
    return n;
}

bool any_file(const std::string& folder, std::initializer_list<core::CompanyFile> files) {
    for (const core::CompanyFile& file : files)
        if (os::is_file(os::join_path(folder, file.name()))) return true;
    return false;
}

core::CompanyFile table(const rt::Symbol& cls) { return core::CompanyFile::dbf(cls); }

// The edition whose versions opened the folder's company, from the package
// column of its version table's live rows: "" when there is no such table,
// no row, or rows of both editions.
std::string opened_by(const std::string& folder) {
    const std::string path = os::resolve(os::join_path(folder, table(names::admin::upper::VERINFO()).name()));
    if (path.empty()) return {};
    const dbf::FileCheck c = dbf::check_file(path);
    // A file with a fault or without a record length is not read at all; the caller then goes on
    // to its next sign.
    if (!c.has_header || !c.fault.empty() || c.record_length == 0) return {};
    const dbf::Field* package = nullptr;
    for (const dbf::Field& f : c.fields)
        if (f.name == names::admin::field::VERPKFLAG().view()) package = &f;
    // Keeps the column inside the record buffer, since the offset and length come from the file
    // itself.
    if (!package || package->offset + package->len > c.record_length) return {};
    std::ifstream in(path, std::ios::binary);
    std::vector<char> record(c.record_length);
    bool kn = false, qx = false;
    for (uint32_t i = 0; i < c.count; ++i) {
        // Widened before multiplying, so large files do not overflow 32 bits. With a header of 161
        // bytes and records of 40, row 2 (the third) starts at 161 + 2 * 40 = 241.
        in.seekg(static_cast<std::streamoff>(c.header_length) + static_cast<std::streamoff>(i) * c.record_length);
        // A file shorter than its header's count ends the loop here, and the rows read so far
        // decide.
        if (!in.read(record.data(), c.record_length)) break;
        // The first byte of a DBF record is its deletion mark.
        if (record[0] == dbf::Table::kDeleted) continue;
        const std::string p = rt::alltrim(std::string(record.data() + package->offset, package->len));
        kn = kn || p == "KN";
        qx = qx || p == "QX";
    }
    // Exactly one of the two was seen; both or neither gives no answer.
    if (kn != qx) return kn ? "KN" : "QX";
    return {};
}

}  // namespace

// The signs are tried from strongest to weakest: records in the editions' own tables, then the
// versions that opened the company, then which constants files exist. With 120 records in STOCK
// and none in the second group the answer is KN at once. Deleted records count too, because the
// sums come from the file headers.
std::string data_edition(const std::string& folder) {
    if (rt::alltrim(folder).empty()) return {};
    namespace U = names::admin::upper;
    const long first = records_of(
        folder, {table(U::STOCK()), table(U::CMHDR()), table(U::SIHDR()), table(U::SI2HDR()), table(U::PIHDR())});
    const long second = records_of(folder, {table(U::C_STOCK()), table(U::C_INVHDR()), table(U::C_PIHDR())});
    if (first > 0 || second > 0) {
        if (second == 0) return "KN";
        if (first == 0) return "QX";
        // Records in both groups end the search undecided; the weaker signs below are not asked.
        return {};
    }
    // This program keeps either package's constants in the first edition's
    // file, so a company it made for the second edition is known by the
    // versions that opened it before its constants file.
    if (std::string opened = opened_by(folder); !opened.empty()) return opened;
    using F = core::CompanyFiles;
    const bool kn = any_file(folder, {F::WUCONST_DBF, F::KNCONST_DBF});
    const bool qx = any_file(folder, {F::WQXCONST_DBF});
    if (kn != qx) return kn ? "KN" : "QX";
    return {};
}

// Any other code, the empty one included, comes back unchanged.
std::string edition_name(const std::string& edition) {
    if (edition == "KN") return "KESTRUNE";
    if (edition == "QX") return "BRASK";
    return edition;
}

// Falls back to the default folder when the application has no executable folder.
std::string program_folder() {
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    if (core::has_executable_dir(app)) return core::executable_dir(app);
    return rt::settings().default_dir;
}

}  // namespace admin

const rt::Class& COMPANY::static_class() {
    // The initialiser runs once, on the first call, so the columns are registered and the class
    // built a single time; later calls return the same class.
    static const rt::Class& c = []() -> const rt::Class& {
        // Whenever the class is there, core reads the current company through its columns.
        core::set_company_columns(company_columns_cpp::kCompanyColumns);
        return core::table_class<COMPANY>("COMPANY", DBFSERVER::static_class(), COMPANY_decl::kTable)
            .declared()
            .build();
    }();
    return c;
}
