#include "results/ResultShare.h"

// Until the shared result files are read and written here, a commit with
// sharing on commits this PC's results alone.
bool Form8_ShareMerge(Document& d, Form8State& s)
{
    Q_UNUSED(d);
    Q_UNUSED(s);
    return true;
}

void Form8_ShareWrite(Document& d, Form8State& s)
{
    Q_UNUSED(d);
    Q_UNUSED(s);
}
