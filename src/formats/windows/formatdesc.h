// The format as a whole: the description form FORMATDESC, in which the
// user adds a format (document type, Plain or Pre-Printed, description),
// changes its type and description, and removes or recalls it (its master
// row of the format table; a new format gets its default lines), and the
// lookup edit EFORMATDESCSLE, which picks a format by its description from
// the format list and can add the master row of a document type's format
// file.
#pragma once

#include <string>

#include "formats/windows/formatdesc.names.h"
#include "reports/names.fn.h"
#include "ui/framework/form.h"
#include "ui/lookups/tablesle.h"

namespace ui {
struct WindowDecl;
}

class FORMATDESC : public ui::TBFORM {
    RT_CLASS(FORMATDESC)
    RT_IVAR(MSTSR, OFORMAT)
public:
    std::string MSTSR{};
    rt::Value OFORMAT{};

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;

protected:
    // The layout the form is built on, and the function that gives a new
    // format its default lines (the accounts form has its own of both).
    virtual const ui::WindowDecl& layout() const;
    virtual rt::Symbol default_format_function() const { return names::reports::fn::CREATEDEFAULTFMT(); }

private:
    rt::Value ctl(const rt::Symbol& member);
    rt::Value get(const rt::Symbol& member);
    void put(const rt::Symbol& member, const rt::Value& v);
};

namespace formats_windows {
// The description form's layout under the accounts form's resource name
// "FormatDescAc".
const ui::WindowDecl& accounts_description_layout();
}  // namespace formats_windows

class EFORMATDESCSLE : public ui::EMPTYTBTABLESLE {
    RT_CLASS(EFORMATDESCSLE)
    RT_IVAR(MFMTSR, MPRNFMTSR)
    RT_METHOD(PREINIT, APPENDRECORD)
public:
    std::string MFMTSR{};
    std::string MPRNFMTSR{};

    rt::Value PREINIT(rt::Args a) override;
    // APPENDRECORD(document type, description, format file, stationery
    // kind, @new id): adds the master row when the table has no row of
    // that document type and file, and answers TRUE.
    bool APPENDRECORD(rt::Args a);
};
