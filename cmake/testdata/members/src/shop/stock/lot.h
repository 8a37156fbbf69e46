#pragma once

#include "core/dbfserver.h"

class LOT : public DBFSERVER {
    RT_CLASS(LOT)
    RT_ACCESS(LOTTEXT)
public:
    std::string LOTTEXT();
};
