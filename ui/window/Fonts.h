#pragma once

#include <QFont>

// The window's small sans-serif at a pixel height. Arial's metrics (or those of Liberation
// Sans, made to match them) come closest to the fixed widths the side panel's controls
// were laid out for; any sans-serif serves.
QFont sansFont(int pixels, bool bold = false);
// "Courier New" (Liberation Mono answers for it) at a pixel height.
QFont courierFont(int pixels, bool bold = false);
