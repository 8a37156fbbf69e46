// Written by cmake/declared_classes.py: the names are in src/shop/stock/names.cls.h.
#pragma once

#include "shop/stock/names.cls.h"
