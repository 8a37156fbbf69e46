// Written by cmake/declared_classes.py: the names are in src/shop/names.cls.h.
#pragma once

#include "shop/names.cls.h"
