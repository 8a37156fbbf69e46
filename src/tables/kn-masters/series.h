// The series letters in use at each location, SERIES.
#pragma once

#include "core/dbfserver.h"
#include "tables/kn-masters/series.names.h"

class SERIES : public DBFSERVER {
    RT_CLASS(SERIES)
};
