// A listing on the printer: a framed header on every page, 49 lines of the
// file on the first page and 50 on each later one, a page end after each.
#pragma once

namespace fendal {

// Sends the listing open in fp, named Name, to the open printer sink and
// closes the file.
void ListFilePrn(const char *Name);
void List_titulo(int pag, const char *Name);
void List_end();
void LptPrint(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace fendal
