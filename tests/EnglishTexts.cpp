#include "app/ProgramLanguage.h"

#include <QCoreApplication>

#include <memory>

// Every Qt Test suite reads the windows' English as the program shows it, counts in the singular
// included, also where the suite's main makes a plain application object instead of the
// program's own. Installed as the application object is made, removed as it goes.
namespace {

std::unique_ptr<ProgramLanguage> english;

void InstallEnglish()
{
    english = std::make_unique<ProgramLanguage>();
    english->Install(QString());
    qAddPostRoutine([] { english.reset(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallEnglish)
