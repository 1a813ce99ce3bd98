// The two status lines at the bottom of the screen: Message and Func.
#pragma once

extern int MessWin;
extern int FuncWin;

void DrawScreen();
void SendMess(const char *Message);
// The same over the line's whole width, for the one-line file error reports
// whose text is longer than the usual 50 columns.
void SendMessLarga(const char *Message);
void SendFunc(const char *Func);
void CloseScreen();
