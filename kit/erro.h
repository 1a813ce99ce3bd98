// Numbered error reports and file error reports, in the running program's form.
#pragma once

void erro(int a, const char *nome_f);
void erro_fich(const char *a_name, const char *name_f);
// The same with a note of what to do: on a row of its own in the programs
// whose report is a window, after the error text in the others.
void erro_fich(const char *a_name, const char *name_f, const char *nota);
