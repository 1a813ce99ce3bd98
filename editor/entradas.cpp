// Placeholders for the loads and seismic/wind entries, until their screens
// are built: the menu entries are there and say that nothing is done yet.
#include "entradas.h"

#include "mess.h"

void entrada_solicitacoes(char *) { SendMess(" SOLICITAÇÕES : ainda não disponível"); }

void entrada_sismo(char *) { SendMess(" SISMO/VENTO : ainda não disponível"); }
