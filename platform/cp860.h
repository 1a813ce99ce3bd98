// Code page 860 bytes as UTF-8 text: the one place where the suite's bytes
// become what a terminal shows.
#pragma once

extern const char *const cp860_utf8[256];
