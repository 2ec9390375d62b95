#pragma once

#include <cups/cups.h>

// The CUPS library, loaded at the first print rather than with the program: it brings a
// dozen libraries of its own (TLS, Kerberos, service discovery) whose loading would hold
// up the splash window at every start, for a command that many runs never use.
class CupsLibrary
{
public:
    // The library with every function below found, loaded at the first call; null if it
    // cannot be loaded.
    static const CupsLibrary *get();

    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsGetJobs2) getJobs2 = nullptr;
    decltype(&cupsFreeJobs) freeJobs = nullptr;
    decltype(&cupsLastError) lastError = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    decltype(&cupsCancelJob2) cancelJob2 = nullptr;
};
