// DAYBOOKDETAILSERVER: the columns of multi-column day books (BKDETAIL.DBF)
// as the day-book form's column grid shows them, with the description of
// each column: the name of its account or schedule, or its code-block text.
// The form lends it its open ACCOUNT (order AC_SR) and SCHEDULE (order
// SC_SR) tables; the server never closes them.
#pragma once

#include "accounts/daybooks/detailserver.names.h"
#include "tables/accounts/books.h"

class DAYBOOKDETAILSERVER : public BKDETAIL {
    RT_CLASS(DAYBOOKDETAILSERVER)
    RT_IVAR(ACCOUNT_, SCHEDULE_)
    RT_METHOD(PREINIT)
    RT_ACCESS(DESCRIPTION)
public:
    rt::Value ACCOUNT_, SCHEDULE_;

    rt::Value PREINIT(rt::Args a);
    std::string DESCRIPTION();
};
