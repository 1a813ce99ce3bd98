#include "daecon.h"

#include "mess.h"

void c_daecon(const char *) { SendMess(" GEOMETRIA : ainda não disponível"); }
