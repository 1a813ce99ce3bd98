// The Listings menu: printing a listing, and the Setup menu of the printing
// mode.
#pragma once

namespace fendal {

// Printing mode for the run: 0 condensed (at start), 1 normal.
extern int Set;

unsigned char Lists();

}  // namespace fendal
