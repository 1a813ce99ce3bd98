// Which program of the suite is running: the kit's per-program differences
// (error tables, status-line formats, confirmation answers) are chosen from
// it once, at start.
#pragma once

enum class programa { korvan, quintaro, vesnado, orbexa, fendal, lumbrax, esbovin };

void programa_set(programa p);
programa programa_atual();
