// Numbered error reports and file error reports, in the running program's form.
#pragma once

void erro(int a, const char *nome_f);
void erro_fich(const char *a_name, const char *name_f);
