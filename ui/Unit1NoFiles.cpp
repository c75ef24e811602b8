// Interim: the file library has not landed on this branch yet.
#include "Unit1.h"
void TForm1::connectFileCommands() {}
void TForm1::setFileDialogs(FileDialogs* dialogs) {
    dialogs_ = dialogs ? dialogs : ownDialogs_.get();
}
