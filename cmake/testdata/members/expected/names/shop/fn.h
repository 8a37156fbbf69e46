// Written by cmake/declared_classes.py: the names are in src/shop/names.fn.h.
#pragma once

#include "shop/names.fn.h"
