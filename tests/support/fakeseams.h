#pragma once

#include "fakes/fakes.h"
#include "seams/seams.h"
#include "support/fakeprinter.h"
#include "support/fakeurlopener.h"
#include "support/recordingmessageboxes.h"
#include "support/recordingpdffiledialog.h"

// A stand-in for each seam: a person answering message boxes and the file dialog as scripted
// (and recorded), scripted random numbers, a fixed clock, an open action and a printer that
// answer as told.
struct FakeSeams
{
    RecordingMessageBoxes messages;
    ScriptedRandom random;
    FixedClock clock;
    FakeUrlOpener urlOpener;
    FakePrinter printer;
    RecordingPdfFileDialog pdfFiles;

    Seams seams() { return {messages, random, clock, urlOpener, printer, pdfFiles}; }
};
