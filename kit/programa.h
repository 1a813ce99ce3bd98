// Which program of the suite is running: the kit's per-program differences
// (error tables, status-line formats, confirmation answers) are chosen from
// it once, at start.
#pragma once

enum class programa { korvan, quintaro, vesnado, orbexa, fendal, lumbrax, esbovin };

void programa_set(programa p);
programa programa_atual();

// How the running program shows its status lines and its error reports.
enum class aviso { nenhum, sino, tom };           // none, console bell, 800 Hz for 600 ms
enum class modo_erro { nenhum, linhas, janela };  // erro: not at all, status lines, own window
enum class modo_fich { alterna, linha, janela };  // erro_fich: alternating, one line, own window

struct forma_janela {
    unsigned char y1, x1, y2, x2;
    const char *title;
};

struct formas_programa {
    bool linhas;           // the program has status lines
    const char *mess_fmt;  // format of SendMess
    bool mess_cursor;      // SendMess moves the hardware cursor as well
    bool func;             // SendFunc shows labels; erro hides the cursor meanwhile
    bool larga_linhas;     // CloseScreen leaves the lines' picture on the screen

    modo_erro erro;
    const char *const *erros;  // message of code k at [k - 1]; "%s" takes the label
    int n_erros;
    int erro_em_uso;  // the code of "structure in use by another program", or 0
    aviso erro_som;
    forma_janela erro_janela;

    modo_fich fich;
    const char *fich_fmt1;  // alterna: (file); linha: (error text, file); janela: (label, file)
    const char *fich_fmt2;  // alterna, janela: (error text)
    aviso fich_som;
    bool fich_larga;  // the window is released, its picture left on the screen

    bool suces_tecla;  // suces waits for a key and blanks its notice after it
};

const formas_programa &formas();
