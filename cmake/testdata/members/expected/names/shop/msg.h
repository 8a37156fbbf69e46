// Written by cmake/declared_classes.py: the names are in src/shop/names.msg.h.
#pragma once

#include "shop/names.msg.h"
