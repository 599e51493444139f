// Screen-reader access for the drop-down lists: a list is named by its own
// accessible name ("Characters", "Attacks") and its chosen item is its value.
// Qt's own combo-box interface on Linux names a list by its current item.
#pragma once

void installListAccessibility();
