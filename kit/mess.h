// The two status lines at the bottom of the screen: Message and Func.
#pragma once

extern int MessWin;
extern int FuncWin;

void DrawScreen();
void SendMess(const char *Message);
void SendFunc(const char *Func);
void CloseScreen();
