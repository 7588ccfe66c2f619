// The current printer system, with a printer-less stand-in until one is set.
#include "platform/Printers.h"
#include "platform/FakePrinters.h"

namespace {
PrinterSystem* g_printer = nullptr;
}

PrinterSystem& Printer()
{
    if (!g_printer) {
        static FakePrinters none;
        return none;
    }
    return *g_printer;
}

void SetPrinterSystem(PrinterSystem* p)
{
    g_printer = p;
}
