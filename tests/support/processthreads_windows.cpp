/*
 * Walks a snapshot of the system's threads, keeps those of this process and asks each for its
 * description, keyed by the decimal id. A thread that cannot be opened or has no description is
 * still listed, with an empty name.
 */
#include "support/processthreads.h"

#include <windows.h>
#include <tlhelp32.h>

namespace {

// Looked up at run time: MinGW declares it only for programs that require Windows 10.
using GetThreadDescriptionFunction = HRESULT(WINAPI *)(HANDLE, PWSTR *);

QString threadName(DWORD id)
{
    // Resolved once, on the first call; where the function is absent the pointer is null and names
    // stay empty.
    static const auto getDescription = reinterpret_cast<GetThreadDescriptionFunction>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"),
                                                "GetThreadDescription")));
    QString name;
    HANDLE thread = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (!thread)
        return name;
    PWSTR description = nullptr;
    if (getDescription && SUCCEEDED(getDescription(thread, &description)) && description) {
        name = QString::fromWCharArray(description);
        // The system allocates the description and leaves freeing it to the caller.
        LocalFree(description);
    }
    CloseHandle(thread);
    return name;
}

} // namespace

QMap<QString, QString> processThreads()
{
    QMap<QString, QString> named;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return named;
    THREADENTRY32 entry{};
    // Thread32First fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        // The thread snapshot covers the whole system, whatever process id it is given.
        if (entry.th32OwnerProcessID != GetCurrentProcessId())
            continue;
        named.insert(QString::number(entry.th32ThreadID), threadName(entry.th32ThreadID));
    }
    CloseHandle(snapshot);
    return named;
}
