#include "programrun.h"

#include "shell/runcstfrm.h"
#include "shell/starform6.h"

ProgramRun::ProgramRun(const Catalogue &catalogue, const Seams &seams)
{
    m_splash = new StarForm6([this, &catalogue, seams] {
        m_main = std::make_unique<Runcstfrm>(catalogue, seams);
        // main() leaves its event loop through a queued call; so does the run end.
        connect(
            m_main.get(), &Runcstfrm::programEnded, this, [this] { m_ended = true; },
            Qt::QueuedConnection);
        m_main->Form_Load();
    });
    m_splash->show();
    m_splash->activateWindow();
}

ProgramRun::~ProgramRun()
{
    // The splash deletes itself when it ends; a run given up before that takes it along.
    delete m_splash;
}
