/*
 * Prepares the variables that an accounts document's format lines read, and makes the default
 * lines of a format. A document print's data loop sends UPDATEFORFORMAT, which the class table
 * routes to update_for_format; that refreshes the inherited values first, then adds the range,
 * copies, company and remarks. DEFINEFMT works apart from this and hands the print's own format
 * fields to a function found by name.
 */
#include "formats/print/fmtreportac.h"

#include <algorithm>
#include <vector>

#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "formats/names.fn.h"
#include "formats/names.var.h"
#include "formats/print/fmtprintrun.h"
#include "formats/print/fmtreportac.names.h"
#include "formats/print/fmtreportkn.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/printer.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/replaceable.h"
#include "platform/runtime/strfuncs.h"
#include "reports/fmtreport.names.h"
#include "reports/tbwinreport.names.h"
#include "util/context.h"
#include "util/names.msg.h"
#include "util/params.h"

using rt::Value;

template class formats::DocumentFormatPrint<TBWINFMTREPORTAC>;

bool TBWINFMTREPORTAC::update_for_format() {
    using rt::dyn::set;
    // The base class update runs first, so where both write the same variable the values set below
    // remain.
    TBWINFMTREPORT::UPDATEFORFORMAT(Value());
    UPDATEFORDOSFORMAT();
    formats::print_run::set_copies_and_range(*this, names::TBWINFMTREPORTKN::Var::FIRST(),
                                             names::TBWINFMTREPORTKN::Var::LAST());
    // The company itself, not its principal.
    set(::names::formats::var::CPCOMPANY(), GOCURCOMPANY);
    set(::names::formats::var::PREMARKS(),
        Value(rt::string_or_empty(formats::print_run::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::REMARKS()))));
    return true;
}

bool TBWINFMTREPORTAC::DEFINEFMT() {
    // MFMTID, MFMTSR and MFMTDESC are passed as they stand, so they must be filled before this
    // call. Its result is dropped, and the method returns true whatever the function gave back.
    rt::call_function(::names::formats::fn::CREATEDEFAULTFMTAC(), {Value(MFMTID), Value(MFMTSR), Value(MFMTDESC)});
    return true;
}

const rt::Class& TBWINFMTREPORTAC::static_class() {
    using T = TBWINFMTREPORTAC;
    static const rt::Class& c = rt::ClassDef<T>("TBWINFMTREPORTAC", TBWINFMTREPORT::static_class())
                                    .creatable()
                                    .declared()
                                    .method("UPDATEFORFORMAT", &T::update_for_format)
                                    .build();
    return c;
}
