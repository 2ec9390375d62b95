#pragma once

// The outside world reaches the windows through these few interfaces. main.cpp
// builds the real ones; tests hand in their own.
class Clock;
class MessageBoxes;
class PdfFileDialog;
class Printer;
class RandomSource;
class UrlOpener;

struct Seams
{
    MessageBoxes *messages = nullptr;
    RandomSource *random = nullptr;
    Clock *clock = nullptr;
    UrlOpener *urlOpener = nullptr;
    Printer *printer = nullptr;
    PdfFileDialog *pdfFiles = nullptr;
};
