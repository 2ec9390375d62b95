#pragma once

#include "printing/printer.h"

class QRandomGenerator;

// Fake beyond its first pages. The first pages go to the real printer it is given (the CUPS
// test queue), few enough not to flood it; every later page is painted into an image in
// memory, as a printer's driver renders it, and then taken or refused as the monkey's
// generator decides, so that the offer of a PDF file comes up as well.
class MonkeyPrinter : public Printer
{
public:
    // `real` may be null: then every page is painted.
    MonkeyPrinter(QRandomGenerator &random, Printer *real, int realPages);

    Result print(const PrintedPage &page) override;

    int sentToReal = 0;
    int painted = 0;
    int refused = 0;

private:
    QRandomGenerator &m_random;
    Printer *m_real;
    int m_realPages;
};
