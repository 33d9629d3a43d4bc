// The prescription-number rules live in data/ so that printing and issuing share them; this
// header keeps the older include working.
#pragma once

#include "data/NumeryRecepty.h"
