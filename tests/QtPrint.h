#pragma once
// Readable Qt values in failure messages live with the other test support.
#include "TestSupport.h"
