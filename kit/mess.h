// The two status lines at the bottom of the screen: Message and Func.
#pragma once

extern int MessWin;
extern int FuncWin;

void DrawScreen();
// An empty Message shows the line's standing note.
void SendMess(const char *Message);
// The note the Message line shows when nothing else is said ("" unless
// set): what holds while an entry runs, such as the keys it takes. Shown at
// once when the line is blank.
void NotaMess(const char *nota);
// The same over the line's whole width, for the one-line file error reports
// whose text is longer than the usual 50 columns.
void SendMessLarga(const char *Message);
void SendFunc(const char *Func);
void CloseScreen();
