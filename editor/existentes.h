// An entry that starts from the files a structure has, instead of from
// nothing: the question that offers it after the replace question, and how
// the screens offer what the files hold. Every field shows its stored value
// (Enter keeps it, a character typed replaces it, the editing keys change
// it), each choice starts on the stored option, and a record is confirmed
// as in a new entry. F10 keeps the rest of what the current screen offers
// (the rest of its record and of its list, and all they hold) as it is
// stored, and the entry goes on to the next screen.
#pragma once
#include <cstddef>
#include <vector>

namespace quintaro {

// A value stored for a field, or none ({}).
template <class T> struct guarda {
    bool ha = false;
    T v{};
    guarda() = default;
    guarda(T valor) : ha(true), v(valor) {}
    explicit operator bool() const { return ha; }
    const T &operator*() const { return v; }
    const T *operator->() const { return &v; }
    bool operator==(const T &x) const { return ha && v == x; }
};

// The replace question for the file ext of structure nome (1 ".dat", 2
// ".sol", 3 ".sis"; the Enter code of nome is taken off), then, when the
// file exists, " Partir dos dados existentes ? ". -1: the file is not to be
// replaced; 0: a new entry; 1: the entry starts from the stored files.
int substitui(char *nome, int ext);

// What the entry running offers.
struct oferta_guardada {
    bool activa = false;  // it starts from the stored files
    bool resto = false;   // F10 was pressed: the rest of the screen is kept
    bool mudou = false;   // a value of the record being entered is not the stored one
};
extern oferta_guardada guardados;

// While it lives an entry offers its stored data (when activa), and the
// Message line tells the keys meanwhile.
struct entrada_guardada {
    explicit entrada_guardada(bool activa);
    ~entrada_guardada();
    entrada_guardada(const entrada_guardada &) = delete;
    entrada_guardada &operator=(const entrada_guardada &) = delete;
};

// A screen begins: what F10 kept ends with the screen before.
void nova_lista();
// A value given for a field: not the stored one unless igual.
void marca(bool igual);
// The confirmation of a record (Sim true): not asked for a record F10 kept
// as stored. Não asks the record again from its first field.
bool confirma();
// The confirmation of a block of records; not asked after F10.
bool confirma_bloco();
// A record refused by a check (erro's report): F10's keeping stops there,
// so that the record is asked.
void recusa_registo(int codigo, const char *rotina);

// Member m of the stored record g (a pointer, null for none, or a guarda).
template <class R, class T> guarda<T> valor_de(const R *g, T R::*m)
{
    return g ? guarda<T>(g->*m) : guarda<T>();
}
template <class R, class T> guarda<T> valor_de(const guarda<R> &g, T R::*m)
{
    return g ? guarda<T>(g.v.*m) : guarda<T>();
}
// Item i of a stored list, when there is one.
template <class T> guarda<T> guardado_em(const std::vector<T> &v, size_t i)
{
    return i < v.size() ? guarda<T>(v[i]) : guarda<T>();
}
// Of a list whose records begin with their number (nodes, bars, supports),
// the first stored number, in the stored order, that is not yet given and
// is at most hi: the number the next record offers.
template <class Dado> guarda<int> primeiro_livre(const std::vector<int> &numeros, int hi, Dado dado)
{
    for (int n : numeros)
        if (n <= hi && !dado(n)) return n;
    return {};
}

}  // namespace quintaro
