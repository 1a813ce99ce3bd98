// Numbered error reports and file error reports, in the running program's form.
#pragma once

void erro(int a, const char *nome_f);
void erro_fich(const char *a_name, const char *name_f);

// What a reader of a data file found wrong: values that are not what their
// records say, a load the structure cannot take, a settlement in a free
// direction, or too little memory for what the file holds. Each program
// numbers the kinds in its own error table.
enum class defeito { dados, carga, assentamento, memoria };
struct falha_fich {
    defeito tipo;
    const char *rotina;  // label of the routine that found it
};
// The running program's code for the kind of f.
int codigo_de(const falha_fich &f);
// Reports f with erro under that code; -1.
int reporta(const falha_fich &f);
