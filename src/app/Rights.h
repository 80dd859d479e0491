// Rights live with the session in data/; this name stays for the units of
// the main window and its tests that include it here.
#pragma once

#include "data/Rights.h"
