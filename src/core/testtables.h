// Table classes of the application-core tests, declared as the table
// subsystems declare theirs (core/tabledecl.h), with upgrade hooks; and
// helpers that build FIELDDESC and INDEXLIST rows by hand, for tables
// written the older way.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/pdbfserver.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/strfuncs.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

namespace testtables {

// What the hooks were called with, in order.
inline std::vector<std::string>& hook_log() {
    // The hooks only append to this list, and one copy serves the whole process. Entries of an
    // earlier test stay until a test clears them through the returned reference.
    static std::vector<std::string> log;
    return log;
}

// The declared structure of TESTCUST: version 2 adds the column REMARK.
inline int& cust_version() {
    // Returned by reference so that a test can set 2 and have the class describe the newer
    // structure. The value lasts for the process, so a test that raises it must put it back to 1.
    static int v = 1;
    return v;
}

// The row has three elements: the column's symbol, its name and its field spec.
inline rt::Value row(const char* sym, const char* name, rt::Value spec) {
    return rt::Value(rt::Array{rt::Value(rt::Symbol(sym)), rt::Value(name), spec});
}
// The same row with the caption as a fourth element. The two forms differ in length, so a reader
// of the rows can tell a column without a caption from one whose caption is empty.
inline rt::Value row(const char* sym, const char* name, rt::Value spec, const char* caption) {
    return rt::Value(rt::Array{rt::Value(rt::Symbol(sym)), rt::Value(name), spec, rt::Value(caption)});
}
// Five elements, with the key expression fourth and the condition last. A tag without a condition
// still carries an empty string there, so the row keeps its length.
inline rt::Value tag(const char* name, const char* key, const char* cond = "") {
    return rt::Value(rt::Array{rt::Value(name), rt::Value(true), rt::Value(true), rt::Value(key), rt::Value(cond)});
}
// The tags are nested as one array in the third element, so a file with no tags still gives a row
// of three.
inline rt::Value index_row(const char* file, std::initializer_list<rt::Value> tags) {
    return rt::Value(rt::Array{rt::Value(file), rt::Value(""), rt::Value(rt::Array(tags))});
}

// The declared structure of TESTCUST: every row but the last, and the last
// (REMARK) from version 2 on.
inline constexpr core::FieldDecl kCustFields[] = {
    {"CODE", &fsc::CHARACTER6, "Code"},
    {"CUNAME", "NAME", &fsc::CHARACTER30, "Name"},
    {"AMT", &fsc::NUMERIC8_2, ""},
    {"QTY", &fsc::QTY5},
    {"DAYS", &fsc::DAYS5, ""},
    {"DT", &fsc::DATEFSYYYY, "Date"},
    {"RATE", {&dbfsc::FIELDSPEC, "#RATE,'N',8,2"}, "Rate"},
    {"REMARK", &fsc::CHARACTER20, "Remark"},
};
// Key expressions use the column's name in the file, not its symbol: the column addressed as
// CUNAME is NAME in the key of CU_NAME.
inline constexpr core::TagDecl kCustTags[] = {
    {"CU_CODE", "CODE"}, {"CU_NAME", "UPPER(NAME)", "AMT > 0"}, {"CU_QTY", "STR(QTY,5)"}};
inline constexpr core::IndexDecl kCustIndexes[] = {{"TESTCUST.CDX", kCustTags}};
inline constexpr core::TableDecl kCustTable{{}, kCustIndexes};  // FIELDDESC is the class's own

// A table whose structure can change between two opens, with hooks that record their calls in
// hook_log(). Since its declaration leaves the fields empty, FIELDDESC supplies them at run time.
class TESTCUST : public DBFSERVER {
    RT_CLASS(TESTCUST)
public:
    rt::Array FIELDDESC() {
        // Version 1 drops the last declared row, so REMARK has to stay last in kCustFields: of the
        // 8 rows, version 1 gives 7 and version 2 gives all 8.
        std::span<const core::FieldDecl> all(kCustFields);
        return core::build_fields(cust_version() >= 2 ? all : all.first(all.size() - 1));
    }
    // C++ callers come through this virtual and senders of the message through the FIELDDESC
    // access; forwarding keeps both on the same version of the structure.
    rt::Array fielddesc() override { return FIELDDESC(); }
    rt::Value PRECHANGE(rt::Args a) {
        // Logs the number of rows passed in, such as "PRECHANGE 7", or 0 when the argument is no
        // array.
        hook_log().push_back("PRECHANGE " + std::to_string(a[0].is_array() ? a[0].array_value().size() : 0));
        return rt::Value(true);
    }
    // Fills the new column of the rows carried over from the old file.
    rt::Value POSTCHANGE(rt::Args a) {
        // Looks for REMARK among the rows passed in, by the name at position 1, trimmed because it
        // may be padded. Unlike in PRECHANGE, the first argument has to be an array.
        bool had_remark = false;
        for (const rt::Value& r : a[0].array_value())
            if (rt::alltrim(r.array_value().get(1).string_value()) == "REMARK") had_remark = true;
        hook_log().push_back(std::string("POSTCHANGE") + (a[1].is_nil() ? "" : " progress"));
        // A structure that already had the column keeps its contents; filling again would
        // overwrite them.
        if (had_remark) return rt::Value(true);
        // The walk below needs the table open, and CLOSE at the end leaves it closed again.
        rt::send(*this, "OPEN"_sym, {rt::Value(), rt::Value(false), rt::Value(false)});
        go_top();
        while (!eof()) {
            // REMARK is part of no tag's key or condition, so writing it can't move the row in an
            // index and disturb the walk. The row with code V1 gets "FILLED V1".
            put("REMARK"_sym, rt::Value("FILLED " + rt::alltrim(get("CODE"_sym).string_value())));
            skip(1);
        }
        commit();
        CLOSE();
        return rt::Value(true);
    }
    rt::Value POSTCHANGENEWDBF(rt::Args a) {
        // Records the call, and whether a progress object came with it, but touches no rows.
        hook_log().push_back(std::string("POSTCHANGENEWDBF") + (a[0].is_nil() ? "" : " progress"));
        return rt::Value(true);
    }
};

inline const rt::Class& TESTCUST::static_class() {
    // Built on the first call and kept. The hooks are registered by name because they are ordinary
    // member functions, not overrides: a message finds them only through this table.
    static const rt::Class& c = core::table_class<TESTCUST>("TESTCUST", DBFSERVER::static_class(), kCustTable)
                                    .access("FIELDDESC", &TESTCUST::FIELDDESC)
                                    .method("PRECHANGE", &TESTCUST::PRECHANGE)
                                    .method("POSTCHANGE", &TESTCUST::POSTCHANGE)
                                    .method("POSTCHANGENEWDBF", &TESTCUST::POSTCHANGENEWDBF)
                                    .build();
    return c;
}

// A table kept once per principal.
inline constexpr core::FieldDecl kPStockFields[] = {{"PCODE", &fsc::CHARACTER5, "Product"}};
inline constexpr core::TagDecl kPStockTags[] = {{"PS_CODE", "PCODE"}};
inline constexpr core::IndexDecl kPStockIndexes[] = {{"TESTPSTOCK.CDX", kPStockTags}};
inline constexpr core::TableDecl kPStockTable{kPStockFields, kPStockIndexes};

// Adds no members of its own; what sets it apart from the other test tables is its base class.
class TESTPSTOCK : public PDBFSERVER {
    RT_CLASS(TESTPSTOCK)
};

inline const rt::Class& TESTPSTOCK::static_class() {
    static const rt::Class& c =
        core::table_class<TESTPSTOCK>("TESTPSTOCK", PDBFSERVER::static_class(), kPStockTable).build();
    return c;
}

// A table without indexes whose file is named by its PREINIT, without extension.
inline constexpr core::FieldDecl kNoIdxFields[] = {{"TRNID", &fsc::CHARACTER1, "Type"},
                                                   {"SR", &fsc::CHARACTER5}};
inline constexpr core::TableDecl kNoIdxTable{kNoIdxFields, {}};

class TESTNOIDX : public DBFSERVER {
    RT_CLASS(TESTNOIDX)
public:
    rt::Value PREINIT(rt::Args a) {
        // The name is set before the base's PREINIT runs, so the base already finds it. An
        // argument that is no string leaves CNAME as it was.
        if (a[0].is_string()) CNAME = a[0];
        return DBFSERVER::PREINIT(a);
    }
};

inline const rt::Class& TESTNOIDX::static_class() {
    static const rt::Class& c = core::table_class<TESTNOIDX>("TESTNOIDX", DBFSERVER::static_class(), kNoIdxTable)
                                    .method("PREINIT", &TESTNOIDX::PREINIT)
                                    .build();
    return c;
}

// A table with a memo column: version 2 adds the column REMARK.
inline int& memo_version() {
    // Separate from cust_version(), so changing the structure of one table leaves the other alone.
    static int v = 1;
    return v;
}
inline constexpr core::FieldDecl kMemoFields[] = {{"CODE", &fsc::CHARACTER6, "Code"},
                                                  {"NOTE", &fsc::MEMO10, "Note"},
                                                  {"REMARK", &fsc::CHARACTER20, "Remark"}};
inline constexpr core::TagDecl kMemoTags[] = {{"ME_CODE", "CODE"}};
inline constexpr core::IndexDecl kMemoIndexes[] = {{"TESTMEMO.CDX", kMemoTags}};
inline constexpr core::TableDecl kMemoTable{{}, kMemoIndexes};  // FIELDDESC is the class's own

class TESTMEMO : public DBFSERVER {
    RT_CLASS(TESTMEMO)
public:
    rt::Array FIELDDESC() {
        // REMARK has to stay the last row here too: version 1 gives CODE and NOTE, version 2 all
        // three.
        std::span<const core::FieldDecl> all(kMemoFields);
        return core::build_fields(memo_version() >= 2 ? all : all.first(all.size() - 1));
    }
    rt::Array fielddesc() override { return FIELDDESC(); }
};

inline const rt::Class& TESTMEMO::static_class() {
    static const rt::Class& c = core::table_class<TESTMEMO>("TESTMEMO", DBFSERVER::static_class(), kMemoTable)
                                    .access("FIELDDESC", &TESTMEMO::FIELDDESC)
                                    .build();
    return c;
}

// Tests create these tables by symbol, so their classes must be built first. Calling this again is
// harmless, since each class is built once.
inline void register_test_tables() {
    TESTCUST::static_class();
    TESTPSTOCK::static_class();
    TESTNOIDX::static_class();
    TESTMEMO::static_class();
}

}  // namespace testtables
