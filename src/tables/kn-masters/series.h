// The series letters in use at each location, SERIES.
#pragma once

#include "core/dbfserver.h"

class SERIES : public DBFSERVER {
    RT_CLASS(SERIES)
};
