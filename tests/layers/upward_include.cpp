// Built only by layers_refuse_upward_include: the properties dialog's layer reaching up into the
// main window's must not compile.
#include "mainwindow/MainWindow.h"
