#include "application/WindowSystem.h"

#include "application/DestroyedWindowWatch.h"
#include "application/FileLimit.h"
#include "application/PlatformCheck.h"
#include "application/ProgramIdentity.h"
#include "application/QtTranslations.h"
#include "application/ScaleFactors.h"
#include "application/ScreenCheck.h"
#include "application/StartGuard.h"
#include "application/WindowMakingCheck.h"
#include "system/ProgramInvocation.h"
#include "system/ProgramFonts.h"

#include <QApplication>

namespace
{

// Qt's application object, as the window system the program holds.
class TQtWindowSystem : public TWindowSystem
{
  public:
    TQtWindowSystem(int& argumentCount, char** arguments) : application_(argumentCount, arguments)
    {
    }

  private:
    QApplication application_;
};

} // namespace

std::unique_ptr<TWindowSystem> StartWindowSystem()
{
    std::unique_ptr<TWindowSystem> application;
    if (QApplication::instance() == nullptr)
    {
        TStartGuard& guard = TStartGuard::OfProcess();
        // The environment's settings are checked before Qt starts, so that it neither hangs
        // for want of files, nor listens on the network, nor opens the window at a scale other
        // than the one asked for.
        for (const auto unusable : {TooFewFreeFiles, UnusableScaleFactor, UnusableAskedPlatform})
        {
            if (const auto refusal = unusable())
            {
                guard.RefuseStart(*refusal);
            }
        }
        // Qt keeps these for as long as it runs.
        static int argumentCount = 1;
        static char* arguments[] = {ProgramName(), nullptr};
        guard.BeginStart();
        application = std::make_unique<TQtWindowSystem>(argumentCount, arguments);
        for (const auto unusable : {UnusableStartedPlatform, UnusableScreen, UnusableWindowMaking})
        {
            if (const auto refusal = unusable())
            {
                guard.RefuseStart(*refusal);
            }
        }
        guard.HandOver();
    }
    LoadQtTranslations();
    LoadProgramFonts();
    WatchForDestroyedWindows();
    // Closing a window other than the main form does not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyProgramIdentity();
    return application;
}
