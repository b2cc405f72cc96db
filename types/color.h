#pragma once

// COLORREF, 0x00BBGGRR as the system pickers hand it over, with RGB and
// GetRValue, GetGValue and GetBValue: the system's own on Windows.
#include "system_api.h"
