// A data file refused by a reader of the model: the numbered error, in the
// solver's numbering (which the editor's table shares), and the label of the
// routine that found the fault. The reader reports nothing itself: each
// program tells it with erro, in its own terms.
#pragma once

struct recusa {
    int codigo = 0;                // 0: the file was accepted
    const char *rotina = nullptr;  // the routine's label, in capitals
    explicit operator bool() const { return codigo != 0; }
};
