// The lookup edits of the designers over rows built in memory: table files
// of the program (FILESLE), field-spec classes (FIELDSPECSLE), lookup-edit
// classes (ACTCLASSSLE), report-column classes (TBCOLSLE) and table fields
// filled by their window (FIELDSLE). ARRAYSLE holds the rows (ASTRU,
// ADATA), the key field (CORDFIELD) and the list's columns (ACOLS); its
// list ARRAYSLEBROWSER shows them sorted by the key field.
//
// Functions: FILELIST (the program's tables as rows {name, prefix}),
// ARRAYVAL(array, i1, i2, i3, i4) and ARRAYVALPUT(object, field, array,
// i1, ...) for the designers' expressions.
#pragma once

#include <string>

#include "ui/lookups/tablesle.h"
#include "ui/picklists/designerlookups.names.h"
#include "ui/window/table.h"

namespace ui {

class ARRAYSLE : public EMPTYTBTABLESLE {
    RT_CLASS(ARRAYSLE)
    RT_IVAR(CORDFIELD, ASTRU, ADATA, ACOLS)
    RT_METHOD(PREINIT, SETORDER, TBSEEK)
    RT_ACCESS(ORDERKEYVAL)
public:
    std::string CORDFIELD;
    rt::Array ASTRU;
    rt::Array ADATA;
    rt::Array ACOLS;

    rt::Value PREINIT(rt::Args a) override;
    rt::Value ORDERKEYVAL() override;
    rt::Value SETORDER(rt::Args a) override;
    bool TBSEEK() override;

protected:
    // The rows of one key column, each name padded to the width.
    void class_rows(const char* base, int width);
};

class FILESLE : public ARRAYSLE {
    RT_CLASS(FILESLE)
    RT_METHOD(PREINIT)
public:
    rt::Value PREINIT(rt::Args a) override;
};

class FIELDSPECSLE : public ARRAYSLE {
    RT_CLASS(FIELDSPECSLE)
    RT_METHOD(PREINIT)
public:
    rt::Value PREINIT(rt::Args a) override;
};

class ACTCLASSSLE : public ARRAYSLE {
    RT_CLASS(ACTCLASSSLE)
    RT_METHOD(PREINIT)
public:
    rt::Value PREINIT(rt::Args a) override;
};

class TBCOLSLE : public ARRAYSLE {
    RT_CLASS(TBCOLSLE)
    RT_METHOD(PREINIT)
public:
    rt::Value PREINIT(rt::Args a) override;
};

class FIELDSLE : public ARRAYSLE {
    RT_CLASS(FIELDSLE)
    RT_METHOD(PREINIT)
public:
    rt::Value PREINIT(rt::Args a) override;
};

class ARRAYSLEBROWSER : public TBTABLE {
    RT_CLASS(ARRAYSLEBROWSER)
    RT_METHOD(POSTINIT)
public:
    rt::Value POSTINIT(rt::Args a) override;
};

// FILELIST as a C++ call.
rt::Array file_list();

void register_designer_lookups();

}  // namespace ui
