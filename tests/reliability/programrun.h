#pragma once

#include "seams/seams.h"
#include "shell/starform6.h"

#include <QObject>
#include <QPointer>

#include <memory>

class Catalogue;
class Runcstfrm;

// One run of the program, wired as main() wires it: the splash window first, which opens
// the main window when it ends. The run is over when the main window says that the program
// ended; destroying the run then destroys the main window, as leaving main() does.
class ProgramRun : public QObject
{
    Q_OBJECT
public:
    ProgramRun(const Catalogue &catalogue, const Seams &seams);
    ~ProgramRun() override;

    StarForm6 *splash() const { return m_splash; }         // null once it has ended
    Runcstfrm *mainWindow() const { return m_main.get(); } // null until the splash ends
    bool ended() const { return m_ended; }

private:
    QPointer<StarForm6> m_splash;
    std::unique_ptr<Runcstfrm> m_main;
    bool m_ended = false;
};
