#include "kit/relogio.h"

#include <cstdlib>

#include "platform/screen.h"
#include "platform/tick.h"

namespace relogio {

namespace {

// The tick handler alone touches these once the clock runs.
signed char horas_rel, minutos_rel, segundos_rel;
signed char contador1 = 18;  // ticks left until the next second
signed char ajuste1 = 4;     // seconds of 18 ticks left before one of 19
bool instalado;              // this program started the clock
bool libertar_registado;

constexpr unsigned char ATR_RELOGIO = 0x1F;

// The two decimal digits of 0 <= car <= 99.
void converte_string(int car, char *str)
{
    str[0] = (char)('0' + car / 10);
    str[1] = (char)('0' + car % 10);
    str[2] = 0;
}

// Writes s from 1-based column x of 1-based row y, every cell in atr.
void escreve_xy(int x, int y, const char *s, unsigned char atr)
{
    cell_info cells[SCREEN_COLS];
    int n = 0;
    for (; s[n] && x - 1 + n < SCREEN_COLS; n++) cells[n] = {(unsigned char)s[n], atr};
    screen_put_direct(y - 1, x - 1, cells, n);
}

void escreve_hora(int horas, int minutos, int segundos)
{
    char texto[11], dd[3];
    texto[0] = ' ';
    converte_string(horas, dd);
    texto[1] = dd[0], texto[2] = dd[1], texto[3] = ':';
    converte_string(minutos, dd);
    texto[4] = dd[0], texto[5] = dd[1], texto[6] = ':';
    converte_string(segundos, dd);
    texto[7] = dd[0], texto[8] = dd[1], texto[9] = ' ', texto[10] = 0;
    escreve_xy(63, 7, texto, ATR_RELOGIO);
}

// The running clock's time, shown here and kept for the programs started
// meanwhile.
void escreve_horas_rel()
{
    escreve_hora(horas_rel, minutos_rel, segundos_rel);
    clock_mark_show_time(horas_rel * 3600 + minutos_rel * 60 + segundos_rel);
}

// On every tick: 18 ticks a second, every fifth second 19, so that 91 ticks
// make five seconds (18.2 a second).
void residente()
{
    if (--contador1 != 0) return;
    if (ajuste1 != 0) {
        contador1 = 18;
        ajuste1--;
    } else {
        contador1 = 19;
        ajuste1 = 4;
    }
    if (++segundos_rel == 60) {
        segundos_rel = 0;
        if (++minutos_rel == 60) {
            minutos_rel = 0;
            if (++horas_rel == 24) horas_rel = 0;
        }
    }
    escreve_horas_rel();
}

void inic_programa() { clock_mark_set(); }

// The tick has room for one handler: it is free when nobody holds it.
bool vector_livre() { return !tick_attached(); }

void inic_relogio()
{
    time_of_day t = now_time();
    horas_rel = (signed char)t.hour;
    minutos_rel = (signed char)t.minute;
    segundos_rel = (signed char)t.second;
    contador1 = 18;
    ajuste1 = 4;
}

}  // namespace

bool prog_activo() { return clock_mark_found(); }

// The time is shown at once, not only from the first second on: here, and
// where the clock already runs (in a program started meanwhile, whose
// screen the running clock does not write into until its next second).
int clock()
{
    if (prog_activo()) {
        if (int t = clock_mark_shown_time(); t >= 0) escreve_hora(t / 3600, t / 60 % 60, t % 60);
        return 1;
    }
    inic_programa();
    if (!vector_livre()) {
        // A mark without a clock would leave every later program of the
        // suite with a dead clock window.
        clock_mark_clear();
        return 2;
    }
    inic_relogio();
    escreve_horas_rel();
    tick_attach(residente);
    instalado = true;
    if (!libertar_registado) libertar_registado = std::atexit(prog_libertar) == 0;
    return 0;
}

void prog_libertar()
{
    if (!instalado) return;
    tick_detach();
    clock_mark_clear();
    instalado = false;
}

}  // namespace relogio
